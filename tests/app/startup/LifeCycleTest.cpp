/*
 * Drives a running app through deactivation, reactivation, closing, loss of the graphics context
 * and the back key, and checks what the engine, the settings store and the analytics record show
 * afterwards. Most checks share one app that is started once and moved on in simulated time, so
 * each has to leave it usable for the next. The window checks build an app of their own, and the
 * last one uses a bare engine with a headless renderer.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include <string>
#include <vector>

#include "AppRig.h"
#include "app/Main.h"
#include "app/brevio/controls/QuestionWebView.h"
#include "app/control/event/AchievementInfoEvent.h"
#include "app/control/event/AppEvent.h"
#include "app/mediator/AppMediator.h"
#include "app/model/Model.h"
#include "app/settings/Settings.h"
#include "app/base/Trace.h"
#include "TempDir.h"
#include "app/Core.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/ioc/Container.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/SoundSystem.h"
#include "platform/runtime/NativeEvents.h"

using namespace vindel;
using control::event::AppEvent;
using startuptest::AppRig;

namespace {

// One app serves the whole suite, while a new fixture object is made for each test. Counters and
// model values therefore carry over, and tests compare with a value read at their beginning or set
// what they need first.
class LifeCycle : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        rig_ = new AppRig();
        started_ = rig_->start();
    }
    static void TearDownTestSuite() {
        delete rig_;
        rig_ = nullptr;
    }
    static AppRig& app() { return *rig_; }

    void SetUp() override {
        // A failed start cannot be asserted in the suite's set-up with effect on each test, so the
        // result is kept and checked here; a fatal failure in SetUp skips the test body.
        ASSERT_TRUE(started_) << "the login screen never came up";
        for (const auto& type : {AppEvent::DEACTIVATE, AppEvent::ACTIVATE})
            subs.push_back(app().core->engine()->on(type, [this, type](platform::events::Event&) { heard.push_back(type); }));
    }

    static inline AppRig* rig_ = nullptr;
    static inline bool started_ = false;
    std::vector<std::string> heard;
    // The callbacks capture this, and the engine lives longer than the fixture object, so the
    // subscriptions are held by that same object.
    std::vector<platform::events::Subscription> subs;
};

}  // namespace

TEST_F(LifeCycle, DeactivateStopsTheFrameClockUntilActivateAndEachSendsItsEngineEventOnce) {
    int fired = 0;
    // Due after half a second of engine time. It has to fire before the test ends, because it
    // refers to a local counter.
    app().stage().juggler().delayCall([&] { ++fired; }, 0.5);

    app().core->onActivate();  // before any deactivation: nothing
    EXPECT_TRUE(heard.empty());

    app().core->onDeactivate();
    EXPECT_EQ(heard, std::vector<std::string>{AppEvent::DEACTIVATE});
    EXPECT_FALSE(app().core->engine()->isStarted());
    const auto frames = app().core->engine()->frameCount();
    // Four times the delay passes while the engine is stopped; neither the call nor the frame
    // count may move.
    app().advanceMs(2000);
    EXPECT_EQ(fired, 0) << "a delayed call advanced while the engine was stopped";
    EXPECT_EQ(app().core->engine()->frameCount(), frames);

    app().core->onActivate();
    app().core->onActivate();  // the one-time listener is gone: no second REACTIVATE
    EXPECT_EQ(heard, (std::vector<std::string>{AppEvent::DEACTIVATE, AppEvent::ACTIVATE}));
    EXPECT_TRUE(app().core->engine()->isStarted());
    // 600 ms exceeds the 500 ms delay, which did not run down during the stop, so the call fires
    // exactly once now.
    app().advanceMs(600);
    EXPECT_EQ(fired, 1);
    EXPECT_GT(app().core->engine()->frameCount(), frames);
}

TEST_F(LifeCycle, ClosingTheWindowTurnsStayConnectedOffAndForgetsTheStoredPassword) {
    auto model = app().core->model();
    ASSERT_TRUE(model);
    ASSERT_TRUE(model->settings) << "the menu mediator did not open the settings store";
    // Stores a login, a password and the flag first, so that closing has something to remove and
    // something to keep.
    model->settings->saveUserInfo("ana", "segredo");
    model->settings->saveStayConnected(true);
    model->stayConnected = true;

    app().core->onClosing();

    EXPECT_FALSE(model->stayConnected);
    // Stays empty unless the callback runs, which tells an unanswered request from an empty store.
    // It is read straight after the call, so the answer must arrive synchronously.
    std::optional<settings::Settings::Entries> stored;
    model->settings->getSettings([&](const auto& entries) { stored = entries; });
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->count(settings::Settings::USER_PASS_SETTING), 0u);
    // The flag's entry remains with another value, whereas the password's entry is gone
    // altogether. Both this and the login are read with at(), which throws if the key is missing.
    ASSERT_EQ(stored->count(settings::Settings::STAY_CONNECTED_SETTING), 1u);
    EXPECT_NE(stored->at(settings::Settings::STAY_CONNECTED_SETTING).value, "true");
    EXPECT_EQ(stored->at(settings::Settings::USER_LOGIN_SETTING).value, "ana");
}

// Another copy keeps the settings store locked while this one closes: the save is given up after
// the store's short wait, with a trace line, instead of raising the store's error (which kept the
// window open).
TEST_F(LifeCycle, ClosingWithTheStoreLockedByAnotherCopyGivesTheSaveUpWithATraceLine) {
    auto model = app().core->model();
    ASSERT_TRUE(model && model->settings);
    model->stayConnected = true;
    const std::filesystem::path file = app().tmp.path() / "storage" / std::string(settings::Settings::FILE_NAME);
    ASSERT_TRUE(std::filesystem::exists(file));
    // Two pipes keep the processes in step: the first brings back whether the lock was obtained,
    // the second makes the child wait while it holds the lock.
    int locked[2], release[2];
    ASSERT_EQ(::pipe(locked), 0);
    ASSERT_EQ(::pipe(release), 0);
    // A real second process is needed, because record locks belong to a process and do not
    // conflict with that process's own.
    const pid_t other = ::fork();
    // The child must close its copy of the release pipe's write end; otherwise its read would
    // never see end of file. It leaves through _exit, so no test clean-up or static destructor
    // runs twice.
    if (other == 0) {
        // The other copy: a reader's lock on the store's shared bytes, as the database takes it,
        // held until the test closes its end of the pipe.
        ::close(release[1]);
        const int fd = ::open(file.c_str(), O_RDWR);
        struct flock lock {};
        lock.l_type = F_RDLCK;
        lock.l_whence = SEEK_SET;
        // Covers bytes 1073741826 to 1073742335. A lock may lie beyond the end of the file, so the
        // size of the store does not matter. Other readers can share it, but a write lock on the
        // same bytes is refused.
        lock.l_start = 0x40000000 + 2;
        lock.l_len = 510;
        // F_SETLK returns at once instead of waiting, so a lock that cannot be had is reported as
        // n.
        char c = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0 ? 'y' : 'n';
        (void)!::write(locked[1], &c, 1);
        (void)!::read(release[0], &c, 1);
        ::_exit(0);
    }
    ASSERT_GT(other, 0);
    char c = 0;
    // Blocks until the child has answered; without this the app could close before the lock is in
    // place.
    ASSERT_EQ(::read(locked[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    std::vector<std::string> lines;
    {
        // Collects trace lines during the closing alone, so the line found below comes from that
        // call.
        control::util::ScopedTraceSink sink([&](std::string_view line) { lines.emplace_back(line); });
        EXPECT_NO_THROW(app().core->onClosing());
    }
    ::close(release[1]);
    ::waitpid(other, nullptr, 0);
    // The fourth end, release[1], is closed already: that gave the child its end of file and let
    // waitpid return.
    for (int fd : {locked[0], locked[1], release[0]}) ::close(fd);
    // The value in memory changes even though the store could not be written.
    EXPECT_FALSE(model->stayConnected);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("settings not saved at closing") != std::string::npos; }))
        << "no trace line says the save was given up";
}

TEST_F(LifeCycle, StartUpSetsTheAmbientAudioModeAndHandsTheConfiguredRenderModeToTheEngine) {
    ASSERT_NE(app().core->sounds(), nullptr);
    EXPECT_EQ(app().core->sounds()->audioPlaybackMode(), platform::runtime::AudioPlaybackMode::Ambient);
    EXPECT_EQ(app().core->engine()->renderMode, "auto");
    EXPECT_EQ(app().core->engine()->profile, "auto");
}

TEST_F(LifeCycle, EachRecreatedGraphicsContextIsReportedOnce) {
    using Kind = platform::analytics::RecordedAnalyticsCall::Kind;
    // Counts the reports in this category and checks the contents of each one on the way; events
    // of other categories are skipped.
    auto contextEvents = [] {
        int n = 0;
        for (const auto& call : app().analyticsOf(Kind::Event)) {
            if (call.category != "geral") continue;
            EXPECT_EQ(call.action, "context");
            EXPECT_EQ(call.label, "lost");
            EXPECT_EQ(call.value, 1);
            ++n;
        }
        return n;
    };
    // Earlier tests may have recorded events in the shared app, so only the difference counts.
    const int before = contextEvents();
    app().advanceMs(200);
    EXPECT_EQ(contextEvents(), before) << "the first context is not a re-creation";

    app().core->engine()->renderer()->handleDeviceReset();
    app().advanceMs(200);
    EXPECT_EQ(contextEvents(), before + 1);
    // A second reset must be reported as well, which a notice sent once per run would miss.
    app().core->engine()->renderer()->handleDeviceReset();
    app().advanceMs(200);
    EXPECT_EQ(contextEvents(), before + 2);
}

// The command reaches the host through the container the app built: the box opens on the stage.
TEST_F(LifeCycle, AnAchievementInfoEventOpensItsBoxOnTheAppHostsPopupStack) {
    auto* c = app().core->root()->container();
    ASSERT_TRUE(c);
    auto host = c->find<mediator::AppMediator>();
    ASSERT_TRUE(host);
    // The stack may already hold popups, so the test waits for growth and then checks that exactly
    // one was added.
    const auto before = host->popupStack.size();
    control::event::AchievementInfoEvent info;
    app().loop.atBoundary([&] { c->dispatcher().dispatchEvent(info); });
    ASSERT_TRUE(app().runUntil([&] { return host->popupStack.size() > before; }));
    ASSERT_EQ(host->popupStack.size(), before + 1);
    EXPECT_TRUE(host->popupStack.top().get()) << "the box is on the stage";
    app().closeAllPopups();
}

TEST(WindowKeys, BackKeyReachesTheAppHostAsTheKeyboardEventItIs) {
    AppRig::Options options;
    options.window = platform::runtime::WindowOptions{};
    AppRig rig(options);
    ASSERT_TRUE(rig.window) << "no window under the offscreen driver";
    ASSERT_TRUE(rig.start());
    ASSERT_TRUE(rig.core->root()->container());
    auto host = rig.core->root()->container()->find<mediator::AppMediator>();
    ASSERT_TRUE(host);
    // Sends the key to the window's native stage and returns whether somebody prevented its
    // default action. The event is a local that is read right after the call, so atBoundary must
    // have run the lambda by then.
    auto pressBack = [&] {
        platform::runtime::NativeKeyboardEvent key(platform::runtime::NativeKeyboardEvent::KEY_DOWN,
                                                  mediator::AppMediator::BACK_KEY);
        rig.loop.atBoundary([&] { rig.window->stage().dispatchEvent(key); });
        return key.isDefaultPrevented();
    };
    // Start-up without a server leaves its alert up, and the newest popup takes the key first.
    if (!rig.messagePopups().empty()) EXPECT_TRUE(pressBack()) << "a popup on top let the key through";
    // With the popups gone the host decides alone: it lets the key pass when idle and holds it
    // when busy.
    rig.closeAllPopups();
    EXPECT_FALSE(pressBack()) << "nothing holds the key";
    host->isBusy = true;  // an answer in flight
    EXPECT_TRUE(pressBack()) << "the host swallows the window's key";
    host->isBusy = false;
}

TEST(WindowStage, TheQuestionWebViewGetsTheWindowsNativeStageAtStartUp) {
    // The pointer is static, so it is cleared first to prove that this start-up sets it, and
    // cleared again at the end because the window dies with the rig.
    brevio::controls::QuestionWebView::STAGE = nullptr;
    AppRig::Options options;
    options.window = platform::runtime::WindowOptions{};
    AppRig rig(options);
    ASSERT_TRUE(rig.window) << "no window under the offscreen driver";
    ASSERT_TRUE(rig.start());
    EXPECT_EQ(brevio::controls::QuestionWebView::STAGE, &rig.window->stage());
    brevio::controls::QuestionWebView::STAGE = nullptr;
}

TEST(EngineFrames, AStillStageIsNeitherDrawnNorPresentedWhileTheClockGoesOn) {
    DisplayEngine engine(64, 48, platform::render::Renderer::createHeadless(64, 48));
    ASSERT_NE(engine.renderer(), nullptr);
    auto& quad = engine.stage().addChild(std::make_unique<platform::display::Quad>(8, 8));
    int fired = 0;
    engine.stage().juggler().delayCall([&] { ++fired; }, 0.1);
    engine.start();
    engine.frame(0.016);
    const auto presented = engine.renderer()->presentedFrameCount();
    EXPECT_EQ(presented, 1);
    // Together with the first frame this makes 11 frames of 0.016 s, or 0.176 s, which is past the
    // 0.1 s delay. The frame counter and the juggler advance although nothing is presented.
    for (int i = 0; i < 10; ++i) engine.frame(0.016);
    EXPECT_EQ(engine.renderer()->presentedFrameCount(), presented);
    EXPECT_EQ(engine.frameCount(), 11);
    EXPECT_EQ(fired, 1) << "the clock stood still with the drawing";

    // One changed property leads to one more presented frame.
    quad.setX(3);
    engine.frame(0.016);
    EXPECT_EQ(engine.renderer()->presentedFrameCount(), presented + 1);
    engine.stage().invalidate();  // what the window's "expose" does
    engine.frame(0.016);
    EXPECT_EQ(engine.renderer()->presentedFrameCount(), presented + 2);
    // A stopped and restarted engine draws its first frame again (the window may show anything).
    engine.stop();
    engine.start();
    engine.frame(0.016);
    EXPECT_EQ(engine.renderer()->presentedFrameCount(), presented + 3);
    // Screenshots draw the stage afresh, changed or not.
    const auto shot = testsupport::testOutputDir("startup") / "engine-still.png";
    EXPECT_TRUE(engine.snapshot(shot));
    EXPECT_EQ(engine.renderer()->presentedFrameCount(), presented + 4);
}
