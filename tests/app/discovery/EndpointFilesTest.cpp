#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "TempDir.h"
#include "app/control/command/EndpointFiles.h"

namespace vindel::control::command {
namespace {

std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void spill(const std::filesystem::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

ConnectionEndpointPtr endpoint(std::string ip, std::optional<std::string> name, std::string shown, std::string guid,
                               bool online = false) {
    auto e = std::make_shared<ConnectionEndpointVO>();
    e->ip = std::move(ip);
    e->name = std::move(name);
    e->message = ConnectionEndpointVO::Message{"", std::move(shown), std::move(guid)};
    e->online = online;
    return e;
}

class EndpointFilesTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    EndpointFiles files{dir.path()};
};

TEST_F(EndpointFilesTest, StoredChoiceHasTheFixedLayoutAndReadsBack) {
    ASSERT_TRUE(files.writeStoredChoice(*endpoint("10.0.0.5", std::nullopt, "ESCOLA", "g"), false, true));
    EXPECT_EQ(slurp(files.ipFile()),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n<ip>10.0.0.5</ip>\n<name>ESCOLA</name>\n"
              "<guid>g</guid>\n<is_online>0</is_online>\n<rememberuser>0</rememberuser>\n"
              "<stayconnected>1</stayconnected>\n</root>\n");
    auto back = EndpointFiles(dir.path()).readStoredChoice();  // a new run
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ip, "10.0.0.5");
    EXPECT_EQ(back->name, "ESCOLA");
    EXPECT_EQ(back->guid, "g");
    EXPECT_FALSE(back->isOnline);
}

// The same choice stored again leaves the file as it was; a changed one replaces it.
TEST_F(EndpointFilesTest, StoringTheSameChoiceAgainLeavesTheFileAlone) {
    auto school = endpoint("10.0.0.5", std::nullopt, "ESCOLA", "g");
    ASSERT_TRUE(files.writeStoredChoice(*school, false, true));
    const std::string first = slurp(files.ipFile());
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(files.ipFile(), old);

    ASSERT_TRUE(files.writeStoredChoice(*school, false, true));
    EXPECT_EQ(std::filesystem::last_write_time(files.ipFile()), old);
    EXPECT_EQ(slurp(files.ipFile()), first);

    ASSERT_TRUE(files.writeStoredChoice(*school, true, true));  // "remember user" now on
    EXPECT_NE(std::filesystem::last_write_time(files.ipFile()), old);
    EXPECT_NE(slurp(files.ipFile()).find("<rememberuser>1</rememberuser>"), std::string::npos);
}

TEST_F(EndpointFilesTest, EmptyGuidLeavesTheElementOut) {
    ASSERT_TRUE(files.writeStoredChoice(*endpoint("http://a.com", "ON", "ON", "", true), false, false));
    EXPECT_EQ(slurp(files.ipFile()).find("<guid>"), std::string::npos);
    EXPECT_TRUE(files.readStoredChoice()->isOnline);
}

TEST_F(EndpointFilesTest, HostileNamesNeitherCorruptNorChangeTheFile) {
    // XML specials and CR survive unchanged; characters XML cannot carry are left out.
    const std::string name = "A&B <x> \"q\" 'a'\r\n\x01\x1f\x7f" "fim";
    std::vector<ConnectionEndpointPtr> list{endpoint("http://a.com", "VINDEL ONLINE", "VINDEL ONLINE", "VINDEL ONLINE", true),
                                            endpoint("10.0.0.5", std::nullopt, name, "g")};
    ASSERT_TRUE(files.writeSavedList(list));
    ASSERT_TRUE(files.writeStoredChoice(*list[1], true, true));
    auto saved = files.readSavedList();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), 2u);
    EXPECT_EQ((*saved)[0].name, "VINDEL ONLINE");
    EXPECT_TRUE((*saved)[0].isOnline);
    const std::string cleaned = "A&B <x> \"q\" 'a'\r\n\x7f" "fim";
    EXPECT_EQ((*saved)[1].name, cleaned);
    EXPECT_EQ(files.readStoredChoice()->name, cleaned);
    EXPECT_NE(slurp(files.serversFile()).find("<name>A&amp;B &lt;x&gt;"), std::string::npos);
}

struct CorruptCase {
    const char* name;
    std::string content;
    FileRead status;
};

class CorruptStoredFile : public ::testing::TestWithParam<CorruptCase> {};

// Reading reports what it found and deletes nothing: the search decides what follows.
TEST_P(CorruptStoredFile, ReadsAsItIsAndStays) {
    testsupport::TempDir dir;
    EndpointFiles files(dir.path());
    spill(files.ipFile(), GetParam().content);
    spill(files.serversFile(), GetParam().content);
    const ChoiceRead choice = EndpointFiles::loadChoice(files.ipFile());
    EXPECT_EQ(choice.status, GetParam().status);
    if (choice.status == FileRead::Read) EXPECT_TRUE(choice.choice.ip.empty());
    EXPECT_EQ(files.loadSavedList().status, GetParam().status);
    EXPECT_FALSE(files.readStoredChoice()) << "no usable choice";
    EXPECT_TRUE(files.hasStoredChoice());
    EXPECT_TRUE(files.hasSavedList());
}

const CorruptCase kCorrupt[] = {
    {"Truncated", "<?xml version=\"1.0\"?>\n<root>\n<ip>10.0", FileRead::Unreadable},
    {"NotXml", "\x89PNG\r\n\x1a\n garbage", FileRead::Unreadable},
    {"Empty", "", FileRead::Unreadable},
    {"EmptyAddress", "<root><ip></ip><name>X</name><server><ip></ip></server></root>", FileRead::Read},
};
INSTANTIATE_TEST_SUITE_P(Files, CorruptStoredFile, ::testing::ValuesIn(kCorrupt),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EndpointFilesAbsent, MissingFilesReadAsAbsent) {
    testsupport::TempDir dir;
    EndpointFiles files(dir.path());
    EXPECT_EQ(EndpointFiles::loadChoice(files.ipFile()).status, FileRead::Absent);
    EXPECT_EQ(files.loadSavedList().status, FileRead::Absent);
    EXPECT_FALSE(files.readValidationCopy());
}

// Two copies of the app with one storage directory save their lists at the same moments while a
// third reads: every save succeeds and every read finds one whole list, never a mix or a cut.
TEST_F(EndpointFilesTest, TwoCopiesSavingAtOnceLeaveAWholeList) {
    std::vector<ConnectionEndpointPtr> few{endpoint("10.0.0.5", std::nullopt, "ESCOLA A", "a")};
    std::vector<ConnectionEndpointPtr> many;
    for (int i = 0; i < 40; ++i) many.push_back(endpoint("10.1.0." + std::to_string(i), std::nullopt, "ESCOLA B", "b"));
    ASSERT_TRUE(files.writeSavedList(few));

    std::atomic<int> failedSaves = 0, badReads = 0, running = 2;
    auto copy = [&](const std::vector<ConnectionEndpointPtr>& list) {
        const EndpointFiles own(dir.path());
        for (int i = 0; i < 300; ++i)
            if (!own.writeSavedList(list)) ++failedSaves;
        --running;
    };
    std::thread a(copy, std::cref(few)), b(copy, std::cref(many));
    int reads = 0;
    while (running > 0 || reads == 0) {
        auto read = EndpointFiles(dir.path()).loadSavedList();
        ++reads;
        const bool whole = read.status == FileRead::Read &&
                           (read.servers.size() == few.size() || read.servers.size() == many.size());
        if (!whole) ++badReads;
    }
    a.join();
    b.join();
    EXPECT_EQ(failedSaves, 0);
    EXPECT_EQ(badReads, 0) << "of " << reads << " reads";
    EXPECT_TRUE(files.readSavedList());
    // No temporary file is left beside the list.
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) entries += e.path() != files.serversFile();
    EXPECT_EQ(entries, 0);
}

}  // namespace
}  // namespace vindel::control::command
