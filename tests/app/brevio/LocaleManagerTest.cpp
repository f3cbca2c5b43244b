/*
 * Checks how LocaleManager parses bundle text, looks up and fills strings along its locale chain,
 * and loads bundle files through a queue. The parsing and lookup tests hand text straight to
 * parseBundle() and read it back with getString(), which gives empty text for whatever it cannot
 * find. The queue tests write real files to a temporary directory and drive the loads with an
 * event loop on a manual clock. Nothing loads there until the loop is advanced, so checks placed
 * before and after that step see the queue waiting and finished.
 */
#include <gtest/gtest.h>

#include "app/brevio/utils/LocaleManager.h"
#include "app/base/Trace.h"
#include "app/model/ConfigFile.h"

#include <fstream>
#include <memory>

#include "TempDir.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::brevio::utils {
namespace {

using control::util::ScopedTraceSink;

// An expected "" covers both an empty value and a missing entry, since getString() answers the
// same for the two. The locale chain test further down tells them apart.
struct ParseCase {
    const char* name;
    const char* content;
    const char* key;
    const char* expected;
};
// The file holds a backslash and an n, which become a line break before the value is trimmed; so
// breaks at either end of "\n middle \n" vanish with the blanks. A line splits at its first equals
// sign, and having one makes it an entry even if it starts with a hash.
const ParseCase kParseCases[] = {
    {"EscapedBreakInside", "#pt_BR\nk=one\\ntwo", "k", "one\ntwo"},
    {"EscapedBreakAtEndsIsTrimmed", "#pt_BR\nk=\\n middle \\n", "k", "middle"},
    {"BlanksAroundKeyAndValue", "#pt_BR\n  k \t=  v  \r\n", "k", "v"},
    {"EmptyKey", "=x", "", "x"},
    {"EmptyValueIsFound", "k=", "k", ""},
    {"NoHeadLine", "k=v", "k", "v"},
    {"DuplicateKeepsLast", "k=1\nk=2", "k", "2"},
    {"TabBeforeEquals", "#audios\nid_3\t=bird", "id_3", "bird"},
    {"HashLineWithEqualsIsAnEntry", "#k=v", "#k", "v"},
    {"ByteOrderMark", "\xEF\xBB\xBF#pt_BR\nk=v", "k", "v"},
    {"SecondEqualsKept", "url=http://h/?a=1&b=2", "url", "http://h/?a=1&b=2"},
    {"SectionLineSkipped", "#login\nk=v", "#login", ""},
};
class BundleParsing : public ::testing::TestWithParam<ParseCase> {};
TEST_P(BundleParsing, Entry) {
    // Skipped lines are reported through the trace, which this sink swallows for the length of the
    // test.
    ScopedTraceSink quiet([](std::string_view) {});
    LocaleManager locale({"pt_BR"});
    locale.parseBundle("pt_BR", "locale", GetParam().content);
    EXPECT_EQ(locale.getString("locale", GetParam().key), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Lines, BundleParsing, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The parameters fill {0}, {1} and so on by position.
struct PlaceholderCase {
    const char* name;
    const char* text;
    std::vector<std::string> params;
    const char* expected;
};
// A placeholder with no matching parameter stays in the text as written: one parameter for "{0} e
// {1}" gives "a e {1}". Inserted text is not filled again, so a parameter that is itself "{0}"
// comes out unchanged.
const PlaceholderCase kPlaceholderCases[] = {
    {"OneOfTwo", "{0} e {1}", {"a"}, "a e {1}"},
    {"NoParams", "{0} e {1}", {}, "{0} e {1}"},
    {"Twice", "{0}-{0}", {"x"}, "x-x"},
    {"ParamHoldingPlaceholder", "{0}", {"{0}"}, "{0}"},
    {"Six", "{0}{1}{2}{3}{4}{5}", {"a", "b", "c", "d", "e", "f"}, "abcdef"},
};
class Placeholders : public ::testing::TestWithParam<PlaceholderCase> {};
TEST_P(Placeholders, Filled) {
    LocaleManager locale({"pt_BR"});
    // The case text becomes the value of a one-line bundle, so it goes through the parser before
    // the placeholders are filled.
    locale.parseBundle("pt_BR", "locale", std::string("k=") + GetParam().text);
    EXPECT_EQ(locale.getString("locale", "k", GetParam().params), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Lookup, Placeholders, ::testing::ValuesIn(kPlaceholderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LocaleManager, MissingKeyBundleOrLocaleGivesEmptyText) {
    LocaleManager locale({"pt_BR"});
    locale.parseBundle("pt_BR", "locale", "k=v");
    // Parsing accepts a locale outside the chain; its entries are merely not consulted by the
    // lookup.
    locale.parseBundle("en_US", "locale", "only=here");
    EXPECT_EQ(locale.getString("locale", "absent"), "");
    EXPECT_EQ(locale.getString("errors", "k"), "");
    EXPECT_EQ(locale.getString("locale", "only"), "");  // en_US is not in the chain
    // Parameters do not change the answer for a missing key.
    EXPECT_EQ(locale.getString("locale", "absent", {"x"}), "");
}

TEST(LocaleManager, FirstLocaleOfTheChainWinsEvenWhenEmpty) {
    LocaleManager locale({"pt_BR", "en_US"});
    // An entry with an empty value counts as found and ends the search, so the en_US text for k is
    // not used. Only a key absent from pt_BR, such as other, falls through to the next locale.
    locale.parseBundle("pt_BR", "locale", "k=");
    locale.parseBundle("en_US", "locale", "k=fallback\nother=en");
    EXPECT_EQ(locale.getString("locale", "k"), "");
    EXPECT_EQ(locale.getString("locale", "other"), "en");
}

TEST(LocaleManager, ReparsingOneBundleReplacesOnlyThatBundle) {
    LocaleManager locale({"pt_BR"});
    locale.parseBundle("pt_BR", "locale", "a=1");
    locale.parseBundle("pt_BR", "errors", "old=1");
    // Parsing a bundle name again starts that bundle afresh instead of merging, so old disappears,
    // while the bundle named locale keeps its entry.
    locale.parseBundle("pt_BR", "errors", "new=2");
    EXPECT_EQ(locale.getString("locale", "a"), "1");
    EXPECT_EQ(locale.getString("errors", "old"), "");
    EXPECT_EQ(locale.getString("errors", "new"), "2");
}

TEST(LocaleManager, GarbageLineIsSkippedWithATrace) {
    std::vector<std::string> traces;
    ScopedTraceSink sink([&](std::string_view line) { traces.emplace_back(line); });
    LocaleManager locale({"pt_BR"});
    locale.parseBundle("pt_BR", "locale", "#pt_BR\n\n#Geral\nthis line is broken\nk=v\n");
    EXPECT_EQ(locale.getString("locale", "k"), "v");
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("line 4"), std::string::npos) << traces[0];
}

TEST(LocaleManager, ShippedBundlesCarryTheQuotedTexts) {
    // Declared ahead of the loads so that traces from the real files stay out of the test output.
    ScopedTraceSink quiet([](std::string_view) {});
    LocaleManager locale({"pt_BR"});
    // These are the bundles in the application directory, not test copies, so rewording one of the
    // texts quoted below means changing it here too.
    const auto dir = model::ConfigFile::applicationDirectory();
    for (const char* bundle : {"locale", "errors", "achievements"})
        ASSERT_TRUE(locale.loadBundleFile(dir, "pt_BR", bundle)) << bundle;
    EXPECT_EQ(locale.getString("errors", "NoSession_msg"), "Sessão inválida.\nPor favor, autentique novamente.");
    // The parameter fills the placeholder inside the square brackets, and the escaped break in
    // front of them comes out as a real one.
    EXPECT_EQ(locale.getString("errors", "UnexpectedError_msg", {"String"}),
              "Não foi possível completar a operação. Informe a equipe da escola. \n[String]");
    EXPECT_EQ(locale.getString("errors", "LoginEmpty_title"), "Informação Inválida");
    EXPECT_EQ(locale.getString("locale", "popup_confirm_msg"), "Tem certeza que deseja sair?");
    EXPECT_EQ(locale.getString("locale", "btn_confirm_exit_cancel"), "Não");
    EXPECT_FALSE(locale.getString("achievements", "id_1").empty());
    // A file that does not exist is reported by the return value, not by an exception.
    EXPECT_FALSE(locale.loadBundleFile(dir, "pt_BR", "absent"));
}

// ---- Loading queue, on real files ----------------------------------------------------------------

// An app dir of bundle files and a manager whose queue runs on a manual-clock loop.
struct BundleFiles {
    // The manager keeps working with this loop, and the body runs after all members below are
    // built, so the address handed over is that of a finished loop.
    BundleFiles() { locale.setLoadingContext(&loop, dir.path()); }

    // Uses the layout the loader expects, <dir>/locale/pt_BR/<bundle>.txt. Binary mode keeps line
    // ends and deliberately malformed bytes exactly as given.
    void write(const std::string& bundle, const std::string& content) {
        std::filesystem::create_directories(dir.path() / "locale" / "pt_BR");
        std::ofstream(dir.path() / "locale" / "pt_BR" / (bundle + ".txt"), std::ios::binary) << content;
    }
    // Records each completion as "<bundle>:<ok|failed>", and the loop time it came at.
    LocaleManager::BundleComplete recorder() {
        // The callback captures this, so the BundleFiles object must outlive any load it was
        // queued with.
        return [this](const std::string&, const std::string& bundle, bool success) {
            log.push_back(bundle + (success ? ":ok" : ":failed"));
            times.push_back(loop.nowMs());
        };
    }
    // Each report at least 1 ms after the one before.
    bool spacedApart() const {
        // Compares neighbours: times 1, 2, 3 pass and 1, 1, 2 fail. With fewer than two reports
        // there is no pair to compare and the answer is true.
        for (std::size_t i = 1; i < times.size(); ++i)
            if (times[i] < times[i - 1] + 1) return false;
        return true;
    }
    // Moves the manual clock 50 ms at no real cost, ample for the handful of loads queued here at
    // about a millisecond apiece.
    void settle() { loop.advance(50); }

    // Order matters in this block. The loop needs the clock, the manager needs the loop, and
    // destruction runs backwards, so the manager is gone before the loop it points to.
    ScopedTraceSink quiet{[](std::string_view) {}};
    testsupport::TempDir dir;
    platform::runtime::ManualClock clock;
    platform::runtime::EventLoop loop{clock};
    LocaleManager locale{{"pt_BR"}};
    std::vector<std::string> log;
    std::vector<std::int64_t> times;
};

// One file at a time in queue order, a millisecond apart, never answered inside the call; a
// missing file fails only its own entry, and a bundle already held loads without a file.
TEST(BundleQueue, LoadsInOrderOneAtATimeAndReportsEachEntry) {
    BundleFiles f;
    f.write("first", "#pt_BR\na=1\n");
    f.write("second", "b=2\n");
    // Parsed by hand with no file on disk, so its later success can only come from the bundle
    // already in memory.
    f.locale.parseBundle("pt_BR", "held", "h=1");
    // A start value other than "" makes the check below prove that the first callback ran and
    // looked, not that it was skipped.
    std::string secondSeenByFirst = "unset";
    // The lookup happens inside the completion, before it is recorded, so it shows what was loaded
    // at the moment of the first report.
    f.locale.addBundle("pt_BR", "first", [&, record = f.recorder()](const std::string& l, const std::string& b, bool ok) {
        secondSeenByFirst = f.locale.getString("second", "b");
        record(l, b, ok);
    });
    f.locale.addBundle("pt_BR", "missing", f.recorder());
    f.locale.addBundle("pt_BR", "second", f.recorder());
    f.locale.addBundle("pt_BR", "held", f.recorder());
    EXPECT_TRUE(f.log.empty()) << "nothing reports inside addBundle";
    f.settle();

    EXPECT_EQ(f.log, (std::vector<std::string>{"first:ok", "missing:failed", "second:ok", "held:ok"}));
    EXPECT_TRUE(f.spacedApart());
    EXPECT_EQ(secondSeenByFirst, "") << "the second file is read only after the first has reported";
    EXPECT_EQ(f.locale.getString("first", "a"), "1");
    EXPECT_EQ(f.locale.getString("second", "b"), "2");
    EXPECT_EQ(f.locale.queuedLoads(), 0u);
    // An idle queue leaves no timer running in the loop.
    EXPECT_EQ(f.loop.pendingTimerCount(), 0u);
}

// A line that is not UTF-8 fails the load: the lines before it stay, the rest is not read, and
// the queue goes on.
TEST(BundleQueue, BadLineFailsTheLoadKeepsEarlierEntriesAndTheQueueGoesOn) {
    BundleFiles f;
    // The byte C3 opens a two-byte UTF-8 sequence, but 28 is not a valid second byte, so the third
    // line cannot be decoded.
    f.write("broken", "#pt_BR\nbefore=yes\nbad=\xC3\x28\nafter=no\n");
    f.write("next", "n=1");
    f.locale.addBundle("pt_BR", "broken", f.recorder());
    f.locale.addBundle("pt_BR", "next", f.recorder());
    f.settle();
    EXPECT_EQ(f.log, (std::vector<std::string>{"broken:failed", "next:ok"}));
    // Entries are stored as the lines are read, so a failed load can still leave usable text
    // behind.
    EXPECT_EQ(f.locale.getString("broken", "before"), "yes");
    EXPECT_EQ(f.locale.getString("broken", "bad"), "");
    EXPECT_EQ(f.locale.getString("broken", "after"), "");
    EXPECT_EQ(f.locale.getString("next", "n"), "1");
}

// A required group goes ahead of the waiting entries (not of the one being read) in its own
// order, and the flag and the group's callback follow the group's outcome.
TEST(BundleQueue, RequiredBundlesJumpTheWaitingEntries) {
    for (bool withFailure : {false, true}) {
        SCOPED_TRACE(withFailure ? "one of the group fails" : "all of the group load");
        BundleFiles f;
        // Every bundle holds one key named after itself, so looking up r1 in r1 tells whether that
        // file has been loaded yet.
        for (const char* b : {"reading", "waiting", "r1", "r2"}) f.write(b, std::string(b) + "=1");
        std::string loadedAtFirstReport;
        f.locale.addBundle("pt_BR", "reading", [&](const std::string&, const std::string&, bool ok) {
            loadedAtFirstReport = f.locale.getString("r1", "r1") + "," + f.locale.getString("r2", "r2");
            f.log.push_back(ok ? "reading:ok" : "reading:failed");
        });
        f.locale.addBundle("pt_BR", "waiting", [&](const std::string&, const std::string&, bool ok) {
            // Adds the state of r1 to the log entry, which shows that the group was served before
            // this earlier request.
            f.log.push_back(std::string(ok ? "waiting:ok" : "waiting:failed") + " r1=" + f.locale.getString("r1", "r1"));
        });
        // In the failing round the second name has no file, while r1 stays good; the group then
        // reports false although part of it loaded.
        f.locale.addRequiredBundles({{"pt_BR", "r1"}, {"pt_BR", withFailure ? "absent" : "r2"}}, [&](bool all) {
            f.log.push_back(std::string("group:") + (all ? "all" : "failed") + " r1=" + f.locale.getString("r1", "r1"));
        });
        EXPECT_FALSE(f.locale.requiredBundlesReady());
        // The load being read and the two of the group are spaced a millisecond apart, so 2 ms is
        // too short for the group to finish.
        f.loop.advance(2);
        EXPECT_FALSE(f.locale.requiredBundlesReady()) << "the group is still loading";
        f.settle();
        const std::string group = withFailure ? "group:failed r1=1" : "group:all r1=1";
        EXPECT_EQ(f.log, (std::vector<std::string>{"reading:ok", group, "waiting:ok r1=1"}));
        // A lone comma means both lookups came back empty when the first bundle reported.
        EXPECT_EQ(loadedAtFirstReport, ",") << "the group waits for the load being read";
        // After a failed group the flag stays down, yet the waiting entry has been loaded all the
        // same.
        EXPECT_EQ(f.locale.requiredBundlesReady(), !withFailure);
    }
}

TEST(BundleQueue, GroupWithoutCallbackStillRestoresTheFlag) {
    BundleFiles f;
    f.write("r", "r=1");
    // The callback is optional, and the ready flag has to follow the outcome without it.
    f.locale.addRequiredBundles({{"pt_BR", "r"}});
    EXPECT_FALSE(f.locale.requiredBundlesReady());
    f.settle();
    EXPECT_TRUE(f.locale.requiredBundlesReady());
    EXPECT_EQ(f.locale.getString("r", "r"), "1");
}

// A completion that throws (the loop's boundary catches it) does not stall the entries behind it;
// a manager destroyed with loads queued leaves nothing behind that calls it.
TEST(BundleQueue, ThrowingCompletionAndEarlyDestructionLeaveTheLoopSound) {
    BundleFiles f;
    f.write("a", "a=1");
    f.write("b", "b=1");
    int uncaught = 0;
    f.loop.setUncaughtErrorHandler([&](const platform::runtime::UncaughtError&) { ++uncaught; });
    // The first completion throws instead of recording, so the log holds the second bundle alone
    // and the error is counted by the loop's handler.
    f.locale.addBundle("pt_BR", "a", [](const std::string&, const std::string&, bool) { throw std::runtime_error("x"); });
    f.locale.addBundle("pt_BR", "b", f.recorder());
    f.settle();
    EXPECT_EQ(f.log, std::vector<std::string>{"b:ok"});
    EXPECT_EQ(uncaught, 1);

    auto doomed = std::make_unique<LocaleManager>(std::vector<std::string>{"pt_BR"});
    doomed->setLoadingContext(&f.loop, f.dir.path());
    // The recorder belongs to f, not to the doomed manager, so a late call would still be visible
    // as a further log entry.
    doomed->addBundle("pt_BR", "a", f.recorder());
    doomed->addBundle("pt_BR", "b", f.recorder());
    // Destroyed before the loop has moved, with both loads still outstanding. Neither may report
    // afterwards, not even as a failure.
    doomed.reset();
    f.settle();
    EXPECT_EQ(f.log.size(), 1u);
    EXPECT_EQ(f.loop.pendingTimerCount(), 0u);
}

TEST(BundleQueue, DiagnosticsTraceTheStepsAndMissedLookupsOnlyWhenOn) {
    std::vector<std::string> traces;
    BundleFiles f;
    // Has to come after f, whose own quiet sink would otherwise take the lines. The vector is
    // declared before both and so outlives the sink that writes to it.
    ScopedTraceSink sink([&](std::string_view line) { traces.emplace_back(line); });
    f.write("a", "a=1");
    // A completion callback may be left out here as well.
    f.locale.addBundle("pt_BR", "a");
    f.settle();
    f.locale.getString("a", "absent");
    // With diagnostics off, neither a successful load nor a missed lookup leaves a trace.
    EXPECT_TRUE(traces.empty());

    f.locale.setDiagnostics(true);
    f.locale.addBundle("pt_BR", "missing");
    f.settle();
    f.locale.getString("a", "absent");
    // Stops the test on an empty list, since front() and back() below need at least one element.
    ASSERT_FALSE(traces.empty());
    EXPECT_NE(traces.front().find("missing"), std::string::npos) << traces.front();
    // The lookup was the last step, so its line comes last and names the miss as bundle/key.
    EXPECT_NE(traces.back().find("a/absent"), std::string::npos) << traces.back();
}

}  // namespace
}  // namespace vindel::brevio::utils
