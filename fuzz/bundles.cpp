// The text bundles ("<locale>/<bundle>.txt"): read as the loading queue reads them (UTF-8 checked)
// and as a direct parse does, then every key of the text looked up with placeholders filled.

#include <string>
#include <vector>

#include "AppSupport.h"
#include "FuzzSupport.h"
#include "app/brevio/utils/LocaleManager.h"

using namespace vindel;
using brevio::utils::LocaleManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::textOf(data, size);
    LocaleManager strict({"pt_BR"});
    const bool whole = strict.parseBundle("pt_BR", "errors", text, true);
    LocaleManager lax({"pt_BR"});
    VINDEL_FUZZ_CHECK(lax.parseBundle("pt_BR", "errors", text));

    const std::vector<std::string> parameters{"{1}", "x", "{0}{0}"};
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto nl = rest.find('\n');
        const std::string_view line = rest.substr(0, nl);
        rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string key(line.substr(0, eq));
        const std::string a = strict.getString("errors", key, parameters);
        const std::string b = lax.getString("errors", key, parameters);
        // A text that is UTF-8 throughout reads the same either way.
        if (whole) VINDEL_FUZZ_CHECK(a == b);
    }
    return 0;
}
