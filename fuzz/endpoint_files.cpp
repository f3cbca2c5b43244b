// The endpoint search's stored files: "ip.xml" (the chosen endpoint) and "servers.xml" (the known
// endpoints); and the element text the files are written with, which must read back as written
// (less the characters XML cannot carry and blank-only texts).

#include <string>

#include "AppSupport.h"
#include "FuzzSupport.h"
#include "app/control/command/EndpointFiles.h"

using namespace vindel;
using control::command::EndpointFiles;
using control::command::FileRead;

namespace {

std::string carried(std::string_view text) {
    std::string out;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') out += ch;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::textOf(data, size);

    auto choice = EndpointFiles::parseChoice(text);
    VINDEL_FUZZ_CHECK(choice.status != FileRead::Absent);
    auto list = EndpointFiles::parseSavedList(text);
    VINDEL_FUZZ_CHECK(list.status == choice.status);
    for (const auto& server : list.servers) VINDEL_FUZZ_CHECK(!server.ip.empty());

    // The input as a name in a written file.
    const std::string file = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n<server>\n<ip>10.0.0.1</ip>\n<name>" +
                             EndpointFiles::elementText(text) + "</name>\n<is_online>0</is_online>\n</server>\n</root>\n";
    auto written = EndpointFiles::parseSavedList(file);
    VINDEL_FUZZ_CHECK(written.status == FileRead::Read && written.servers.size() == 1);
    // A text of blanks only reads back empty: the reader skips blank-only element text (a CR is
    // written as a reference, so it is no blank there).
    std::string expected = carried(text);
    if (expected.find_first_not_of(" \t\n") == std::string::npos) expected.clear();
    VINDEL_FUZZ_CHECK(written.servers[0].name == expected);
    return 0;
}
