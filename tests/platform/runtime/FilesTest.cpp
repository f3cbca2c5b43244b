/*
 * Checks file reading, writing, copying and removing inside temporary directories, the confinement
 * of relative paths to a base directory, and the choice of storage and application directories
 * from environment variables. Failures are expected back as values that carry an error text, not
 * as exceptions. Input files are made with a plain stream, so a fault in the tested writer cannot
 * hide a fault in the reader. The asynchronous reads need a turn of the event loop before their
 * answers appear.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>

#include "ScopedEnv.h"
#include "TempDir.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Files.h"

using namespace vindel::platform::runtime;
using vindel::testsupport::TempDir;
namespace fs = std::filesystem;

namespace {
// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// caller goes on to read it.
void put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}
std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    // A directory iterator gives entries in no specified order; sorting makes the list comparable
    // with a fixed one.
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

TEST(Files, WriteReplacesAtomicallyAndLeavesNoTemporary) {
    TempDir dir;
    auto target = dir / "servers.xml";
    // The old text is longer than the new one on purpose: writing over it without truncation would
    // leave a tail behind "new".
    put(target, "old contents that are longer than the new ones");
    ASSERT_TRUE(Files::write(target, std::string_view("new")));
    EXPECT_EQ(Files::readText(target).value(), "new");
    // A temporary file left beside the target would show up here as a second name.
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"servers.xml"});
}

TEST(Files, WriteIntoMissingDirectoryFailsAsValue) {
    TempDir dir;
    Status s = Files::write(dir / "no-such-dir" / "x.txt", std::string_view("data"));
    EXPECT_FALSE(s.ok());
    EXPECT_NE(s.error().find("no-such-dir"), std::string::npos);
}

TEST(Files, BytesRoundTripWithZerosAndHighBytes) {
    TempDir dir;
    // The zeros would cut the data short if it were handled as a C string, and the last three
    // bytes are those of a byte order mark, which must come through as ordinary data.
    Bytes data{0x00, 0xFF, 0x10, 0x00, 0xEF, 0xBB, 0xBF};
    ASSERT_TRUE(Files::write(dir / "b.bin", data));
    EXPECT_EQ(Files::readBytes(dir / "b.bin").value(), data);
}

TEST(Files, ReadTextStripsOnlyALeadingByteOrderMark) {
    TempDir dir;
    // The mark stands at both ends; the one at the end is content and has to stay.
    put(dir / "bom.txt", "\xEF\xBB\xBFkey=valor\xC3\xA7\xEF\xBB\xBF");
    put(dir / "plain.txt", "key=value");
    EXPECT_EQ(Files::readText(dir / "bom.txt").value(), "key=valor\xC3\xA7\xEF\xBB\xBF");
    EXPECT_EQ(Files::readText(dir / "plain.txt").value(), "key=value");
}

TEST(Files, MissingOrUnreadableGivesErrorValues) {
    TempDir dir;
    auto missing = Files::readText(dir / "absent.txt");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("absent.txt"), std::string::npos);
    EXPECT_FALSE(Files::readBytes(dir.path()).ok());  // a directory
    EXPECT_FALSE(Files::copy(dir / "absent.txt", dir / "to.txt").ok());
    // A copy that fails for want of a source must not leave an empty destination behind.
    EXPECT_FALSE(Files::exists(dir / "to.txt"));
    EXPECT_FALSE(Files::remove(dir / "absent.txt").ok());
}

TEST(Files, CopyOverwritesAndRemoveDeletes) {
    TempDir dir;
    put(dir / "install.sqlite", "fresh");
    put(dir / "settings.sqlite", "stale and longer");
    ASSERT_TRUE(Files::copy(dir / "install.sqlite", dir / "settings.sqlite"));
    EXPECT_EQ(Files::readText(dir / "settings.sqlite").value(), "fresh");
    EXPECT_EQ(Files::readText(dir / "install.sqlite").value(), "fresh");
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"install.sqlite", "settings.sqlite"}));

    ASSERT_TRUE(Files::remove(dir / "settings.sqlite"));
    EXPECT_FALSE(Files::exists(dir / "settings.sqlite"));
}

TEST(Files, CopyOntoItselfKeepsTheData) {
    TempDir dir;
    put(dir / "a.txt", "keep me");
    // Opening the destination with truncation before reading the source would empty the file here,
    // since both are the same.
    ASSERT_TRUE(Files::copy(dir / "a.txt", dir / "a.txt"));
    EXPECT_EQ(Files::readText(dir / "a.txt").value(), "keep me");
}

struct ResolveCase {
    const char* name;
    const char* relative;
    const char* expected;  // nullptr: refused
};

// Lets GoogleTest print the case name in failure messages instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ResolveCase& c) { return out << c.name; }

class FilesResolveInside : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(FilesResolveInside, StaysInsideTheDirectory) {
    const auto& c = GetParam();
    auto r = Files::resolveInside("/data/app", c.relative);
    if (c.expected == nullptr) {
        EXPECT_FALSE(r.ok()) << r.value();
    } else {
        ASSERT_TRUE(r.ok()) << r.error();
        EXPECT_EQ(r.value(), fs::path(c.expected));
    }
}

// Steps upward are judged by where the path ends: "a/../b.xml" goes down one and up one and stays
// inside, while "a/../../x" goes up one too many. A path that names the base directory itself,
// empty or ".", is refused as well.
const ResolveCase kResolveCases[] = {
    {"plain", "ip.xml", "/data/app/ip.xml"},
    {"sub", "audios/birds/a.mp3", "/data/app/audios/birds/a.mp3"},
    {"inner_dots", "a/../b.xml", "/data/app/b.xml"},
    {"empty", "", nullptr},
    {"dot", ".", nullptr},
    {"absolute", "/etc/passwd", nullptr},
    {"parent", "../other/x", nullptr},
    {"climbs_later", "a/../../x", nullptr},
};
// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Names, FilesResolveInside, ::testing::ValuesIn(kResolveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Files, StorageDirectoryFollowsXdgAndIsCreated) {
    TempDir dir;
    // This override wins over the other variables, as the last block shows, so it has to be out of
    // the way for the first two.
    ScopedEnv noOverride("VINDEL_STORAGE_DIR", nullptr);
    {
        ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").c_str());
        auto s = Files::storageDirectory("app.vindel.mobile");
        ASSERT_TRUE(s.ok()) << s.error();
        EXPECT_EQ(s.value(), dir / "xdg" / "app.vindel.mobile");
        EXPECT_TRUE(fs::is_directory(s.value()));
        EXPECT_FALSE(Files::storageDirectory("../escape").ok());
    }
    {
        // The XDG rules accept absolute paths only, so this value is passed over and the default
        // below HOME is used.
        ScopedEnv relativeXdg("XDG_DATA_HOME", "relative/ignored");
        ScopedEnv home("HOME", dir.path().c_str());
        auto s = Files::storageDirectory("app.vindel.mobile");
        ASSERT_TRUE(s.ok()) << s.error();
        EXPECT_EQ(s.value(), dir / ".local" / "share" / "app.vindel.mobile");
    }
    {
        ScopedEnv override("VINDEL_STORAGE_DIR", (dir / "tests-store").c_str());
        // The override is the storage directory itself; the application name is not appended to
        // it.
        EXPECT_EQ(Files::storageDirectory("app.vindel.mobile").value(), dir / "tests-store");
    }
}

TEST(Files, ApplicationDirectoryHonoursTheOverride) {
    ScopedEnv app("VINDEL_APP_DIR", "/opt/vindel/resources");
    EXPECT_EQ(Files::applicationDirectory(), fs::path("/opt/vindel/resources"));
}

TEST(Files, AsyncReadAnswersOnALaterTurnNotInsideTheCall) {
    TempDir dir;
    put(dir / "config.xml", "first");
    ManualClock clock;
    EventLoop loop(clock);
    std::vector<std::string> answers;
    Files::readTextAsync(loop, dir / "config.xml", [&](Result<std::string> r) { answers.push_back(r.value()); });
    Files::readTextAsync(loop, dir / "absent.xml", [&](Result<std::string> r) { answers.push_back(r.error()); });
    // Neither the success nor the failure may call back from inside readTextAsync. Both answers
    // then arrive in one turn, in the order of the requests.
    EXPECT_TRUE(answers.empty());
    loop.runOnce();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], "first");
    EXPECT_NE(answers[1].find("absent.xml"), std::string::npos);
}
