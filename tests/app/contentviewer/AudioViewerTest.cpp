// The content viewer's audio kind: the audio panel streaming from a real loopback HTTP server,
// its ready rule, the player buttons, its load watchdog and its failures.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackHttpServer.h"
#include "ToneWav.h"
#include "ViewerRig.h"
#include "app/apps/contentviewer/panel/AudioPanel.h"
#include "platform/controls/Button.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpSoundStream.h"
#include "platform/runtime/SoundChannel.h"
#include "platform/runtime/SoundStream.h"
#include "platform/runtime/SoundSystem.h"

using namespace vindel;
using apps::contentviewer::panel::AudioPanel;
using platform::runtime::SoundStream;
using testsupport::LoopbackHttpServer;
using testsupport::ScriptedAnswer;
using testsupport::toneWav;
using viewertest::AppContentViewer;
using viewertest::ViewerRig;
using Ev = viewertest::AppContentViewerEvent;

namespace {

// Fixture that joins a real local server to a viewer run by a manual clock. Members are built in
// the order declared and destroyed in reverse: the client and the sound system both take the rig's
// loop, so they must stay below the rig.
class AudioViewer : public ::testing::Test {
protected:
    // Both bodies run while the members exist: streams are installed after the client and sounds
    // are built, and uninstalled before they are destroyed.
    AudioViewer() { platform::http::installSoundStreams(client, &sounds); }
    ~AudioViewer() override { platform::http::uninstallSoundStreams(); }

    // Turns the loop without moving the manual clock until pred holds (the network needs real time).
    bool waitFor(const std::function<bool()>& pred, int realMs = 5000) {
        // The deadline is on the real clock, since the manual one stands still here and would
        // never reach it. A condition that already holds returns true without turning the loop.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            rig.h.loop.runOnce();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    AudioPanel& panel() { return *rig.viewer->audioPanel(); }
    // Leaves the viewer just after its load has begun. The 16 ms are part of the manual time a
    // test has used, which matters when it counts up to a watchdog limit. panel() may be called
    // from here on, as it reads the rig's viewer.
    AppContentViewer& openedOn(const std::string& url) {
        auto& v = rig.addViewer(AppContentViewer::AUDIO_TYPE, 800, 500, 112, 134);
        rig.activate();
        v.load(url);
        rig.h.advanceMs(16);
        return v;
    }

    LoopbackHttpServer server;  // outlives the client
    ViewerRig rig;
    platform::http::HttpClient client{rig.h.loop};
    platform::runtime::SoundSystem sounds{rig.h.loop, "dummy"};
};

TEST_F(AudioViewer, StreamsFromTheServerThenPlaysPausesResumesAndStops) {
    // The tone has to outlast the 12'500 ms played before the pause.
    const auto wav = toneWav(15'000);
    server.answer("GET", "/audio/canção.wav", ScriptedAnswer{.body = wav, .contentType = "audio/wav"});
    auto& v = openedOn(server.url("/audio/canção.wav"));
    EXPECT_EQ(rig.types(), std::vector<std::string>{Ev::REQUEST_URL_EVENT});
    EXPECT_TRUE(panel().hasStyleName(AppContentViewer::AUDIOPLAYER_NAME));
    EXPECT_TRUE(panel().isWatchdogRunning());

    // Waiting takes real time but no manual time, so the watchdog cannot run out during the
    // transfer.
    ASSERT_TRUE(waitFor([&] { return panel().isReady(); }));
    EXPECT_EQ(panel().sound()->bytesLoaded(), wav.size());
    EXPECT_FALSE(panel().hasWatchdog());
    // A ready panel is not announced at once: the event is still absent after 990 ms and has come
    // once by 1'020 ms.
    rig.h.advanceMs(990);
    EXPECT_EQ(rig.count(Ev::CONTENT_READY_EVENT), 0);
    rig.h.advanceMs(30);
    EXPECT_EQ(rig.count(Ev::CONTENT_READY_EVENT), 1);

    auto& play = *panel().playButton();
    auto& pause = *panel().pauseButton();
    auto& stop = *panel().stopButton();
    // Skin: the buttons 20 apart inside a margin of 50, centred in the panel.
    auto* bg = panel().background();
    ASSERT_NE(bg, nullptr);
    // Only play and stop count towards the width, with one gap of 20 and two margins of 50. Play
    // and pause are shown one at a time, so they need a single place.
    EXPECT_DOUBLE_EQ(bg->width(), play.width() + 20 + stop.width() + 100);
    EXPECT_DOUBLE_EQ(play.x(), bg->x() + 50);
    EXPECT_DOUBLE_EQ(stop.x(), pause.x() + pause.width() + 20);
    // The viewer is 800 wide, so its middle is at 400; half a unit of difference is allowed.
    EXPECT_NEAR(bg->x() + bg->width() / 2, 400, 0.5);
    EXPECT_TRUE(play.visible());
    EXPECT_FALSE(pause.visible());
    EXPECT_TRUE(rig.h.snapshot("contentviewer-audio"));

    rig.h.tapCentreOf(play);
    // Stops the test if playback has not begun, because the channel is used on the next line.
    ASSERT_TRUE(panel().isPlaying());
    EXPECT_TRUE(panel().channel()->isPlaying()) << panel().sound()->decodeError();
    EXPECT_TRUE(pause.visible());
    EXPECT_FALSE(play.visible());
    rig.h.advanceMs(12'500);
    rig.h.tapCentreOf(pause);
    EXPECT_FALSE(panel().isPlaying());
    // The pause position may differ a little from the time advanced, so it is kept as it is and
    // the resumed position is compared with that value.
    EXPECT_NEAR(panel().resumePositionMs(), 12'500, 20);
    const double paused = panel().resumePositionMs();
    rig.h.tapCentreOf(play);
    EXPECT_DOUBLE_EQ(panel().channel()->position(), paused);  // resumes where it paused

    rig.h.tapCentreOf(stop);
    EXPECT_FALSE(panel().isPlaying());
    // This is what sets stop apart from pause: the position is dropped, and the next play begins
    // at 0.
    EXPECT_EQ(panel().resumePositionMs(), 0);
    EXPECT_TRUE(play.visible());
    rig.h.tapCentreOf(play);
    EXPECT_DOUBLE_EQ(panel().channel()->position(), 0);

    // The end of playback shows play again and starts over next time.
    rig.h.advanceMs(3000);
    // The completion event is sent by hand after 3 seconds, so the test need not play the tone to
    // its end.
    panel().channel()->dispatchEventWith(platform::runtime::SoundChannel::SOUND_COMPLETE);
    EXPECT_FALSE(panel().isPlaying());
    EXPECT_EQ(panel().resumePositionMs(), 0);
    EXPECT_TRUE(play.visible());
    EXPECT_FALSE(pause.visible());

    rig.h.tapCentreOf(play);
    // Taken before the viewer is deactivated, so the very channel that was playing can be asked
    // afterwards whether it stopped.
    auto* channel = panel().channel();
    v.deactivate();
    rig.h.advanceMs(16);
    EXPECT_EQ(rig.count(Ev::CLOSE_READY_EVENT), 1);  // at once, playback stopped
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_FALSE(panel().isPlaying());
}

TEST_F(AudioViewer, SlowServerMeetsTheWatchdogAt20Then30Then40Seconds) {
    // The answer is held back for 120 seconds, longer than the 20 + 30 + 40 = 90 seconds of the
    // three waits.
    server.answer("GET", "/slow.mp3", ScriptedAnswer{.body = toneWav(500), .delayMs = 120'000});
    openedOn(server.url("/slow.mp3"));
    rig.h.advanceMs(19'950);
    EXPECT_EQ(rig.count(Ev::ERROR_TIMEOUT_EVENT), 0);
    // With the 16 ms from opening, the clock stood at 19'966 before this step and stands at 20'026
    // after it, so the first limit falls in between.
    rig.h.advanceMs(60);
    ASSERT_EQ(rig.count(Ev::ERROR_TIMEOUT_EVENT), 1);
    auto first = rig.lastPrompt();
    EXPECT_EQ(first->type(), control::event::ConfirmEvent::CONFIRM_EXIT_EVENT);
    // The longer delay is set as soon as the prompt appears, but counting starts again only when
    // the user agrees to go on.
    EXPECT_EQ(panel().watchdogDelayMs(), 30'000);
    EXPECT_FALSE(panel().isWatchdogRunning());
    first->cancelHandler();  // giving up is the host's to act on: the panel stops nothing
    EXPECT_EQ(rig.count(Ev::CANCEL_CONFIRM_USER_EVENT), 1);
    first->okHandler();
    EXPECT_TRUE(panel().isWatchdogRunning());
    rig.h.advanceMs(30'010);
    ASSERT_EQ(rig.count(Ev::ERROR_TIMEOUT_EVENT), 2);
    EXPECT_EQ(panel().watchdogDelayMs(), 40'000);
    rig.lastPrompt()->okHandler();
    rig.h.advanceMs(39'980);
    EXPECT_EQ(rig.count(Ev::ERROR_EVENT), 0);
    // The third limit is passed at 40'020 ms. It ends in an error with no text and ID 0 instead of
    // another prompt.
    rig.h.advanceMs(40);
    ASSERT_EQ(rig.count(Ev::ERROR_EVENT), 1);
    EXPECT_EQ(rig.lastError()->message, "[AppContentViewer.onError] ");
    EXPECT_EQ(rig.lastError()->errorID, 0);
    // A timer left behind could still fire after the failure, so none may remain.
    EXPECT_EQ(rig.h.loop.pendingTimerCount(), 0u);
}

struct FailureCase {
    const char* name;
    const char* path;  // served path, or a whole address when it has a scheme
    const char* message;
    int errorID;
};
// The parameter comes through the interface class because the fixture is already a Test;
// TestWithParam would bring in a second Test base.
class AudioFailures : public AudioViewer, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AudioFailures, EndTheLoadAsTheViewersError) {
    const auto& c = GetParam();
    server.answer("GET", "/gone.wav", ScriptedAnswer{.status = 404, .body = "not here"});
    // A colon marks a whole address: "/gone.wav" has none and gets the server's address in front,
    // while the ftp one is used as it stands. A served path must therefore contain no colon.
    const std::string address = std::string(c.path).find(':') != std::string::npos ? c.path : server.url(c.path);
    openedOn(address);
    ASSERT_TRUE(waitFor([&] { return rig.count(Ev::ERROR_EVENT) > 0; }));
    EXPECT_EQ(rig.lastError()->message, c.message);
    EXPECT_EQ(rig.lastError()->errorID, c.errorID);
    EXPECT_EQ(rig.count(Ev::CONTENT_READY_EVENT), 0);
}

// The first case fails after the server has answered and carries ID 2032; the second fails before
// any request can be made and carries 0. Both must arrive as the viewer's error event.
INSTANTIATE_TEST_SUITE_P(
    Streams, AudioFailures,
    ::testing::Values(FailureCase{"notFound", "/gone.wav", "[AppContentViewer.onError] HTTP status 404", 2032},
                      FailureCase{"cannotBeMade", "ftp://127.0.0.1/a.wav",
                                  "[AppContentViewer.onError] not an http address: ftp://127.0.0.1/a.wav", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Ready rule, on a stream the test feeds itself ----------------------------------------------

struct ReadyCase {
    const char* name;
    // 0 means that the sender gave no length.
    std::uint64_t total;
    std::vector<std::size_t> pieces;
    std::vector<int> loadedAfterEach;  // LOADED_EVENTs heard after each piece
};
class ReadyRule : public ::testing::TestWithParam<ReadyCase> {};

// Replaces the way streams are opened, so the test decides how many bytes arrive and when. Neither
// a network nor waiting is involved: the count is read right after each piece.
TEST_P(ReadyRule, ReadyOnceWhenEnoughHasArrived) {
    const auto& c = GetParam();
    ViewerRig rig;
    // Ownership of the stream goes out with the opener's result; this pointer is just for feeding
    // it.
    SoundStream* fed = nullptr;
    SoundStream::setOpener([&](const std::string&) {
        auto s = std::make_unique<SoundStream>(nullptr);
        fed = s.get();
        return platform::runtime::SoundStreamResult{std::move(s), {}};
    });
    auto& p = rig.h.stage.addChild(std::make_unique<AudioPanel>(&rig.h.loop));
    int loaded = 0;
    auto sub = p.on(AudioPanel::LOADED_EVENT, [&](platform::events::Event&) { ++loaded; });
    ASSERT_TRUE(p.load("mem://sound"));
    ASSERT_NE(fed, nullptr);
    std::vector<int> heard;
    for (auto n : c.pieces) {
        fed->received(std::string(n, '\x80'), c.total);
        // Records the running total, not the events of one piece, so {1, 1} means that the second
        // piece added none.
        heard.push_back(loaded);
    }
    EXPECT_EQ(heard, c.loadedAfterEach);
    // The opener is shared by all streams and its lambda refers to this test's locals, so it is
    // replaced before they go out of scope.
    SoundStream::setOpener({});
}

// Exactly 5'120'000 bytes of a larger file are not enough, but one more is. A smaller file must be
// complete: 1'000'000 + 1'999'999 is one byte short of 3'000'000. Without a stated length, the
// first 10 bytes will do.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, ReadyRule,
    ::testing::Values(ReadyCase{"atThresholdOfLarger", 6'000'000, {5'120'000}, {0}},
                      ReadyCase{"oneByteOver", 6'000'000, {5'120'000, 1}, {0, 1}},
                      ReadyCase{"smallWholeFile", 3'000'000, {1'000'000, 1'999'999, 1}, {0, 0, 1}},
                      ReadyCase{"noLengthStated", 0, {10, 10}, {1, 1}},
                      ReadyCase{"onlyOnce", 20'000'000, {6'000'000, 6'000'000}, {1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Play and stop must do nothing on a panel that has loaded nothing, and an empty address is
// refused without starting a timer. With no playback to end, close calls back before it returns,
// which is why the flag is read directly.
TEST(AudioPanelAlone, NothingHappensWithoutAnAddress) {
    ViewerRig rig;
    auto& p = rig.h.stage.addChild(std::make_unique<AudioPanel>(&rig.h.loop));
    rig.h.advanceMs(32);
    p.togglePlay();
    p.stopPlay();
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(p.channel(), nullptr);
    EXPECT_FALSE(p.load(""));
    EXPECT_FALSE(p.hasWatchdog());
    EXPECT_EQ(rig.h.loop.pendingTimerCount(), 0u);
    bool ready = false;
    p.close([&] { ready = true; });
    EXPECT_TRUE(ready);
}

}  // namespace
