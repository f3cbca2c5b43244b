#pragma once
// A sound player: streams one sound from an address, reports it ready as soon as enough has come,
// and plays, pauses, resumes and stops it with three buttons.
//
// Ready (LOADED_EVENT, once): more than READY_BYTES arrived, or all the bytes the stream stated
// (a stream without a length is ready at its first piece). A load watchdog guards the way there:
// it starts at TIMEOUT and grows by TIMEOUT_MULTIPLIER at each expiry that asks the user; the
// first two expiries raise ERROR_TIMEOUT_EVENT with a ConfirmEvent (continue / give up), the third
// raises ERROR_EVENT. Once the sound is ready, or the whole file has come, the watchdog is dropped:
// a playing sound is never reported as a failed load. A stream error raises LOAD_ERROR_EVENT.
// A stream that cannot be made raises AudioPlayerEvent::ERROR_EVENT and load() answers false.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/apps/contentviewer/panel/PanelFailure.h"
#include "app/brevio/core/BrevioControl.h"
#include "platform/events/Subscription.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::platform::controls { class Button; }
namespace vindel::platform::runtime {
class SoundChannel;
class SoundStream;
}

namespace vindel::apps::contentviewer::panel {

class AudioPanel : public brevio::core::BrevioControl {
public:
    using Handler = std::function<void()>;

    static constexpr const char* LOADED_EVENT = "LOADED_EVENT";
    static constexpr const char* LOAD_ERROR_EVENT = "LOAD_ERROR_EVENT";        // data: PanelFailure
    static constexpr const char* ERROR_TIMEOUT_EVENT = "ERROR_TIMEOUT_EVENT";  // data: shared_ptr<ConfirmEvent>
    static constexpr const char* ERROR_EVENT = "ERROR_EVENT";                  // data: PanelFailure
    static constexpr const char* CANCEL_CONFIRM_USER_EVENT = "CANCEL_CONFIRM_USER_EVENT";
    static constexpr const char* TIMEOUT_ERROR = "TIMEOUT_ERROR";
    static constexpr const char* PLAY_BUTTON_NAME = "vindel-apps-contentviewer-play";
    static constexpr const char* PAUSE_BUTTON_NAME = "vindel-apps-contentviewer-pause";
    static constexpr const char* STOP_BUTTON_NAME = "vindel-apps-contentviewer-stop";
    static constexpr const char* INVALIDATION_FLAG_ACTIVATE = "audioplayer-activate";
    static constexpr std::uint64_t READY_BYTES = 5000 * 1024;
    static constexpr int FINAL_FAILURE = 3;

    static constexpr int TIMEOUT = 20000;             // ms, first watchdog delay
    static constexpr int TIMEOUT_MULTIPLIER = 10000;  // ms added per expiry that asks
    static constexpr int LOAD_ATTEMPTS = 0;           // failure count the panel starts from

    // Its watchdog (and its web view) run on `loop`; none: no watchdog.
    explicit AudioPanel(platform::runtime::EventLoop* loop);
    ~AudioPanel() override;

    // ---- Skin --------------------------------------------------------------------------------
    void setBackground(std::unique_ptr<platform::display::DisplayObject> background);
    platform::display::DisplayObject* background() const { return background_; }
    double border = 0;  // between the background's edge and the buttons
    int gap = 0;        // between the play/pause slot and the stop button

    // ---- Operations --------------------------------------------------------------------------
    void activate() { invalidate(INVALIDATION_FLAG_ACTIVATE); }
    bool load(const std::string& url);
    void close(Handler readyHandler);
    void dispose() override;

    // ---- For owners and tests ----------------------------------------------------------------
    platform::controls::Button* playButton() const { return play_; }
    platform::controls::Button* pauseButton() const { return pause_; }
    platform::controls::Button* stopButton() const { return stop_; }
    platform::runtime::SoundStream* sound() const { return sound_.get(); }
    platform::runtime::SoundChannel* channel() const { return channel_.get(); }
    bool isPlaying() const { return playing_; }
    double resumePositionMs() const { return resumeMs_; }
    bool isReady() const { return ready_; }
    int failureCount() const { return failures_; }
    int watchdogDelayMs() const { return delayMs_; }
    bool hasWatchdog() const { return watchdogMade_; }
    bool isWatchdogRunning() const;

    void togglePlay();  // the play and pause buttons' handler
    void stopPlay();    // the stop button's handler

protected:
    void initialize() override;
    void draw() override;

private:
    void resize();
    void layout();
    void startWatchdog();
    void stopWatchdog();
    void dropWatchdog();
    void onProgress(platform::events::Event& e);
    void onStreamError(platform::events::Event& e);
    void onExpired();
    void onContinue();
    void onPlaybackEnd();
    void showPlay(bool play);

    platform::display::DisplayObject* background_ = nullptr;
    platform::controls::Button* play_ = nullptr;
    platform::controls::Button* pause_ = nullptr;
    platform::controls::Button* stop_ = nullptr;
    std::unique_ptr<platform::runtime::SoundStream> sound_;
    std::shared_ptr<platform::runtime::SoundChannel> channel_;
    platform::events::Subscription progressSub_, completeSub_, errorSub_, endSub_;
    std::vector<platform::events::Subscription> buttonSubs_;
    platform::runtime::EventLoop* loop_ = nullptr;
    platform::runtime::TimerId watchdog_ = 0;
    bool watchdogMade_ = false;
    int delayMs_ = 0;
    int failures_ = 0;
    bool playing_ = false;
    bool ready_ = false;
    double resumeMs_ = 0;
    bool disposed_ = false;
};

}  // namespace vindel::apps::contentviewer::panel
