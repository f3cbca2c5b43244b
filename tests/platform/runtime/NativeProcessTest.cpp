/*
 * Starts real child processes and checks what they receive, how their end is reported and which
 * URLs are handed to an external opener. Small shell scripts act as the children and write what
 * they saw into a temporary directory, where the tests read it after waitForExit. Waiting first
 * matters, since the output file may be missing or incomplete while the child still runs. The URL
 * tests put a recording script in the opener's place, so no browser is started.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempDir.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/NativeProcess.h"
#include "platform/runtime/UrlOpener.h"

using namespace vindel::platform::runtime;
using vindel::testsupport::TempDir;
namespace fs = std::filesystem;

namespace {

// A read failure comes back as its error text in angle brackets, so a comparison fails with the
// cause in its message.
std::string slurp(const fs::path& path) {
    auto text = Files::readText(path);
    return text ? text.value() : "<" + text.error() + ">";
}

// Writes each of its arguments followed by a NUL into `out` (the shell is only the test's helper).
NativeProcess startRecorder(const fs::path& out, const std::vector<std::string>& args) {
    // With "sh -c", the first argument after the script becomes $0 and the rest become "$@". The
    // output path therefore travels as $0 and does not mix with the arguments being recorded;
    // printf repeats its format for each of them.
    std::vector<std::string> all{"-c", "printf '%s\\0' \"$@\" > \"$0\"", out.string()};
    all.insert(all.end(), args.begin(), args.end());
    auto p = NativeProcess::start("/bin/sh", all);
    // The fatal ASSERT macros need a function returning void, so the non-fatal form is used in
    // this helper.
    EXPECT_TRUE(p.ok()) << p.error();
    return std::move(p).value();
}

}  // namespace

TEST(NativeProcess, ArgumentsArriveUntouched) {
    TempDir dir;
    // Passing through a shell or being joined and split again would change these: words would
    // break apart, $HOME and * would expand and the empty argument would vanish.
    std::vector<std::string> args{"two words", "it's", "\"quoted\"", "$HOME", "*", "", "; rm -rf x", "line\nbreak"};
    auto p = startRecorder(dir / "args", args);
    EXPECT_EQ(p.waitForExit(), 0);
    std::string expected;
    for (const auto& a : args) expected += a + '\0';
    EXPECT_EQ(slurp(dir / "args"), expected);
}

TEST(NativeProcess, StartFailuresAreValues) {
    auto byPath = NativeProcess::start("/no/such/program", {"x"});
    ASSERT_FALSE(byPath.ok());
    EXPECT_NE(byPath.error().find("/no/such/program"), std::string::npos);
    EXPECT_FALSE(NativeProcess::start("vindel-no-such-tool-on-path", {}).ok());
    EXPECT_FALSE(NativeProcess::start("", {}).ok());

    TempDir dir;
    // The file exists but has not been given execute permission, so finding the path is not enough
    // for a start.
    ASSERT_TRUE(Files::write(dir / "not-executable", std::string_view("#!/bin/sh\n")));
    EXPECT_FALSE(NativeProcess::start(dir / "not-executable", {}).ok());
}

TEST(NativeProcess, ReportsExitCodesAndSignals) {
    auto fails = NativeProcess::start("/bin/false", {});
    ASSERT_TRUE(fails.ok());
    EXPECT_EQ(fails.value().waitForExit(), 1);
    // The result stays available after the wait: the process counts as ended and exitCode gives
    // the same 1 again.
    EXPECT_FALSE(fails.value().isRunning());
    EXPECT_EQ(fails.value().exitCode(), 1);

    // $$ is the shell's own process id, so the child ends by SIGTERM, number 15. Such an end is
    // reported in the shell manner as 128 + 15 = 143, apart from ordinary small exit codes.
    auto killed = NativeProcess::start("/bin/sh", {"-c", "kill -TERM $$"});
    ASSERT_TRUE(killed.ok());
    EXPECT_EQ(killed.value().waitForExit(), 128 + 15);

    auto bare = NativeProcess::start("true", {});  // found on PATH
    ASSERT_TRUE(bare.ok()) << bare.error();
    EXPECT_EQ(bare.value().waitForExit(), 0);
}

TEST(NativeProcess, AWatchedEndIsReportedOnTheLoopOnceWithItsCode) {
    SystemClock clock;
    EventLoop loop(clock);
    TempDir dir;
    // Runs until the test lets it go, so the watch is seen waiting first.
    const fs::path go = dir / "go";
    auto p = NativeProcess::start("/bin/sh", {"-c", "while [ ! -e \"$0\" ]; do sleep 0.02; done; exit 3", go.string()});
    ASSERT_TRUE(p.ok()) << p.error();
    std::vector<int> ends;
    // The process object is moved into the watch, so the test holds no handle to it from here on
    // and learns of the end only through the callback.
    NativeProcess::watchExit(std::move(p).value(), loop, [&](int code) { ends.push_back(code); }, 20);
    // A condition that stays false makes the loop run for the whole 200 ms.
    loop.runUntil([] { return false; }, 200);
    EXPECT_TRUE(ends.empty()) << "still running";
    ASSERT_TRUE(Files::write(go, std::string_view("")));
    // The limit of 5 s turns a lost notice into a failure instead of a hang.
    ASSERT_TRUE(loop.runUntil([&] { return !ends.empty(); }, 5000));
    // More turns after the first report give a wrongly repeated one time to show up.
    loop.runUntil([] { return false; }, 200);
    EXPECT_EQ(ends, std::vector<int>{3});
    EXPECT_EQ(loop.pendingTimerCount(), 0u) << "the watch ends with the process";
}

TEST(NativeProcess, ChildGetsNoneOfTheAppsDescriptorsAndTheGivenDirectory) {
    TempDir dir;
    int leaked = ::open("/dev/null", O_RDONLY);  // without O_CLOEXEC, like a careless socket
    ASSERT_GE(leaked, 0);
    // The copy sits at a known number that can be searched for in the child's list, and dup2
    // leaves close-on-exec off on it.
    ASSERT_EQ(::dup2(leaked, 47), 47);
    // Both output names are relative, so they land in the given directory only if the child really
    // runs there. $$ makes ls list the shell's descriptors and not its own.
    auto p = NativeProcess::start("/bin/sh", {"-c", "pwd > out; ls /proc/$$/fd > fds"}, dir.path());
    ::close(47);
    ::close(leaked);
    ASSERT_TRUE(p.ok()) << p.error();
    EXPECT_EQ(p.value().waitForExit(), 0);
    // The temporary directory may be reached through a symlink, so the expected path is resolved
    // before the comparison.
    EXPECT_EQ(slurp(dir / "out"), fs::canonical(dir.path()).string() + "\n");
    std::istringstream fds(slurp(dir / "fds"));
    for (std::string fd; std::getline(fds, fd);) EXPECT_NE(fd, "47");
}

TEST(UrlOpener, PassesTheUrlAsTheOnlyArgument) {
    TempDir dir;
    auto opener = dir / "opener";
    // The script records the argument count and the first argument in a file beside itself, which
    // it finds through $0.
    ASSERT_TRUE(Files::write(opener, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$(dirname \"$0\")/opened\"\n"));
    fs::permissions(opener, fs::perms::owner_all);
    // The space, quotes, &, ; and $(id) would split the URL or run a command if a shell
    // interpreted it. The leading "1|" in the result proves a single argument.
    std::string url = "https://example.org/a b?x='1'&y=\"2\";$(id)";
    auto p = UrlOpener(opener.string()).open(url);
    ASSERT_TRUE(p.ok()) << p.error();
    EXPECT_EQ(p.value().waitForExit(), 0);
    EXPECT_EQ(slurp(dir / "opened"), "1|" + url);
}

TEST(UrlOpener, RefusesWhatIsNotAUrl) {
    // A leading dash would be read as an option by the opener. The other rows lack a scheme, start
    // it with a digit, or contain whitespace or a line break.
    for (const char* bad : {"", "-n", "--help", "no scheme here", ":nothing", "1http://x", "http://a\nb", "ht tp://x"})
        EXPECT_FALSE(UrlOpener::isOpenable(bad)) << bad;
    for (const char* good : {"https://example.org/", "mailto:a@b.org", "vindel-app+x.y://open?x=1"})
        EXPECT_TRUE(UrlOpener::isOpenable(good)) << good;
    auto refused = UrlOpener("/bin/true").open("-n");
    EXPECT_FALSE(refused.ok());
}

struct SchemeCase {
    const char* url;
    bool opened;
};
// The opener below is given the app schemes "vindellumet", "FILE" and "javascript".
const SchemeCase kSchemes[] = {
    {"https://escola.example/aula?x=1", true},
    {"HTTP://escola.example", true},
    {"https://user@escola.example:8080/", true},
    {"vindellumet://abrir?p=eyJ0ayI6IngifQ==", true},
    {"VindelLumet:abrir", true},
    {"http:escola.example", false},   // no host
    {"https://", false},
    {"https://:8080/", false},
    {"file:///etc/passwd", false},    // never, even named as an app scheme
    {"File:///home/aluno/.ssh/id_rsa", false},
    {"javascript:alert(document.cookie)", false},
    {"data:text/html,<script>alert(1)</script>", false},
    {"vbscript:msgbox(1)", false},
    {"ms-msdt:/id PCWDiagnostic", false},  // a scheme nobody named
    {"mailto:a@b.org", false},
    {"intent://scan/#Intent;end", false},
};

TEST(UrlOpener, OpensOnlyWebAddressesAndTheNamedAppSchemes) {
    TempDir dir;
    auto opener = dir / "opener";
    // The script appends, so the file collects the accepted URLs. Waiting for each child before
    // the next start keeps them in table order.
    ASSERT_TRUE(Files::write(opener, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/opened\"\n"));
    fs::permissions(opener, fs::perms::owner_all);
    // "FILE" and "javascript" are named to show that naming does not unlock them. "vindellumet"
    // also admits "VindelLumet:abrir", because schemes are compared without regard to case.
    const UrlOpener urls(opener.string(), {"vindellumet", "FILE", "javascript"});
    std::string expected;
    for (const auto& c : kSchemes) {
        EXPECT_EQ(urls.allows(c.url), c.opened) << c.url;
        auto p = urls.open(c.url);
        ASSERT_EQ(p.ok(), c.opened) << c.url;
        if (!c.opened) {
            EXPECT_EQ(p.error().find(std::string(c.url).substr(std::string(c.url).find(':'))), std::string::npos)
                << "the refusal names the scheme only: " << p.error();
            continue;
        }
        EXPECT_EQ(p.value().waitForExit(), 0);
        expected += std::string(c.url) + "\n";
    }
    EXPECT_EQ(slurp(dir / "opened"), expected) << "refused URLs never reach the opener";
    EXPECT_FALSE(UrlOpener(opener.string()).allows("vindellumet://abrir")) << "app schemes only when named";
}
