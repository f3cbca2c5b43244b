// The generator run as the build runs it: two runs give the same bytes, and a bad call fails.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <map>

#include "TempDir.h"

extern char** environ;

namespace {

int runGenerator(std::vector<std::string> args) {
    args.insert(args.begin(), VINDEL_ASSETGEN);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> fullArgs(const std::filesystem::path& out) {
    return {"--out", out.string(), "--bundle", VINDEL_ASSETGEN_BUNDLE, "--regular", VINDEL_FONT_REGULAR,
            "--bold", VINDEL_FONT_BOLD, "--oblique", VINDEL_FONT_OBLIQUE, "--condensed-bold",
            VINDEL_FONT_CONDENSED_BOLD, "--icons", VINDEL_FONT_ICONS};
}

std::map<std::string, std::string> readTree(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    for (auto& e : std::filesystem::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        files[std::filesystem::relative(e.path(), root).string()] =
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return files;
}

TEST(Assetgen, TwoRunsWriteTheSameBytes) {
    vindel::testsupport::TempDir a, b;
    ASSERT_EQ(runGenerator(fullArgs(a.path())), 0);
    ASSERT_EQ(runGenerator(fullArgs(b.path())), 0);
    auto first = readTree(a.path()), second = readTree(b.path());
    ASSERT_GT(first.size(), 40u);
    ASSERT_EQ(first.size(), second.size());
    for (auto& [name, bytes] : first) {
        auto it = second.find(name);
        ASSERT_NE(it, second.end()) << name;
        EXPECT_TRUE(bytes == it->second) << name << " differs between runs";
    }
    EXPECT_TRUE(first.count("assets/atlas1.png") && first.count("assets/atlas2.xml") &&
                first.count("assets/fonts/MyriadPro_Bold_Big.fnt") && first.count("audios/birds/bem-te-vi.wav"));
}

TEST(Assetgen, MissingFontOrUnknownOptionFails) {
    vindel::testsupport::TempDir out;
    auto args = fullArgs(out.path());
    args[5] = (out.path() / "no-such-font.ttf").string();
    EXPECT_NE(runGenerator(args), 0);
    EXPECT_EQ(runGenerator({"--out", out.path().string(), "--colour", "pink"}), 2);
    EXPECT_FALSE(std::filesystem::exists(out.path() / "assets" / "assets.stamp"));
}

}  // namespace
