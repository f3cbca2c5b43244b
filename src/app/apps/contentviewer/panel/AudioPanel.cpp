/*
 * Plays one streamed sound and watches over its loading. load() opens the stream and arms a timer;
 * progress notices lead to LOADED_EVENT, while an expiry either asks the user through a
 * ConfirmEvent or reports the final failure. The buttons drive togglePlay() and stopPlay(), which
 * share playing_, resumeMs_ and the current channel. Each play makes a new channel, so a pause is
 * a remembered position plus a stop. draw() sizes the background around the buttons before it
 * places them.
 */
#include "app/apps/contentviewer/panel/AudioPanel.h"

#include <algorithm>

#include "app/apps/contentviewer/panel/AudioPlayerEvent.h"
#include "app/error/VDLError.h"
#include "app/control/event/ConfirmEvent.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/events/LifeGuard.h"
#include "platform/runtime/SoundChannel.h"
#include "platform/runtime/SoundStream.h"

namespace vindel::apps::contentviewer::panel {

using control::event::ConfirmEvent;
using platform::controls::Button;
using platform::runtime::SoundChannel;
using platform::runtime::SoundStream;
namespace pd = platform::display;

AudioPanel::AudioPanel(platform::runtime::EventLoop* loop) : loop_(loop) {
    // Set here and not in load(), so the delay and the failure count carry on over all loads of
    // one panel.
    delayMs_ = TIMEOUT;
    failures_ = LOAD_ATTEMPTS;
}

AudioPanel::~AudioPanel() {
    // If dispose() has not run, the pending timer must still be cleared, because its callback
    // holds a bare pointer to this panel.
    if (!disposed_) {
        stopWatchdog();
        if (channel_) channel_->stop();
    }
}

void AudioPanel::setBackground(std::unique_ptr<pd::DisplayObject> background) {
    if (background_) removeChild(*background_, pd::Dispose::Yes);
    // Index 0 keeps the background beneath the buttons. Null leaves the panel without one, and
    // layout() then works from the padding.
    background_ = background ? &addChildAt(std::move(background), 0) : nullptr;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void AudioPanel::initialize() {
    auto make = [this](const char* styleName) -> Button& {
        auto button = std::make_unique<Button>();
        button->addStyleName(styleName);
        return addChild(std::move(button));
    };
    // Play and pause share one slot and one handler: playing_ decides what a press does, and
    // showPlay() shows one of the two.
    play_ = &make(PLAY_BUTTON_NAME);
    pause_ = &make(PAUSE_BUTTON_NAME);
    stop_ = &make(STOP_BUTTON_NAME);
    pause_->setVisible(false);
    namespace ce = platform::controls::ControlEvents;
    buttonSubs_.push_back(play_->on(ce::TRIGGERED, [this](platform::events::Event&) { togglePlay(); }));
    buttonSubs_.push_back(pause_->on(ce::TRIGGERED, [this](platform::events::Event&) { togglePlay(); }));
    buttonSubs_.push_back(stop_->on(ce::TRIGGERED, [this](platform::events::Event&) { stopPlay(); }));
}

bool AudioPanel::isWatchdogRunning() const { return loop_ && watchdog_ && loop_->isPending(watchdog_); }

// ---- Loading -----------------------------------------------------------------------------------

bool AudioPanel::load(const std::string& url) {
    if (url.empty() || disposed_) return false;
    // The new stream is opened before the old one is touched, so a failed open leaves the current
    // sound as it was.
    auto made = SoundStream::open(url);
    if (!made) {
        dispatchEventWith(AudioPlayerEvent::ERROR_EVENT, false, control::error::VDLError(made.error));
        return false;
    }
    if (channel_) channel_->stop();
    // Otherwise the end of the old channel could still reset the player through onPlaybackEnd().
    endSub_.reset();
    if (sound_) sound_->close();
    sound_ = std::move(made.stream);
    progressSub_ = sound_->on(SoundStream::PROGRESS, [this](platform::events::Event& e) { onProgress(e); });
    completeSub_ = sound_->on(SoundStream::COMPLETE, [this](platform::events::Event&) { dropWatchdog(); });
    errorSub_ = sound_->on(SoundStream::IO_ERROR, [this](platform::events::Event& e) { onStreamError(e); });
    channel_.reset();  // the first play makes the channel
    // A second load while the watchdog exists does not restart its time, and once a sound has been
    // ready no new one is made.
    if (!watchdogMade_ && !ready_) {
        watchdogMade_ = true;
        startWatchdog();
    }
    return true;
}

void AudioPanel::onProgress(platform::events::Event& e) {
    const auto& p = static_cast<const platform::runtime::SoundStreamProgressEvent&>(e);
    // READY_BYTES is 5,120,000. With 9,000,000 bytes stated, 5,120,000 still wait and 5,120,001
    // pass; a file of 300,000 passes when complete, and a stated total of 0 passes at once.
    if (p.bytesLoaded <= READY_BYTES && p.bytesLoaded < p.bytesTotal) return;
    progressSub_.reset();
    // ready_ outlasts a later load(), so a second sound does not raise LOADED_EVENT again.
    if (ready_) return;
    ready_ = true;
    // A sound that plays is loaded enough: no slow-load prompt over it, no failure after it.
    dropWatchdog();
    dispatchEventWith(LOADED_EVENT);
}

void AudioPanel::onStreamError(platform::events::Event& e) {
    const auto& err = static_cast<const platform::runtime::SoundStreamErrorEvent&>(e);
    dispatchEventWith(LOAD_ERROR_EVENT, false, PanelFailure{std::string(err.className()), err.text, err.errorID});
}

// ---- Watchdog ----------------------------------------------------------------------------------

void AudioPanel::startWatchdog() {
    if (!loop_ || !watchdogMade_) return;
    stopWatchdog();
    watchdog_ = loop_->setTimeout(delayMs_, [this] {
        // The timer has fired, so its id is forgotten before onExpired() calls stopWatchdog().
        watchdog_ = 0;
        onExpired();
    });
}

void AudioPanel::stopWatchdog() {
    if (loop_ && watchdog_) loop_->clearTimeout(watchdog_);
    watchdog_ = 0;
}

// Unlike stopWatchdog(), this also bars a restart: startWatchdog() does nothing until load() makes
// the watchdog anew.
void AudioPanel::dropWatchdog() {
    stopWatchdog();
    watchdogMade_ = false;
}

void AudioPanel::onExpired() {
    // If the user goes on each time, the waits are 20, 30 and 40 seconds; the third expiry makes
    // failures_ 3 and ends the asking.
    ++failures_;
    stopWatchdog();
    if (failures_ >= FINAL_FAILURE) {
        dropWatchdog();
        dispatchEventWith(ERROR_EVENT, false, PanelFailure{TIMEOUT_ERROR, {}, 0});
        return;
    }
    delayMs_ += TIMEOUT_MULTIPLIER;
    // The listener shares the confirm and may keep it longer than the panel lives, hence the
    // guards on both answers. No timer runs while the question is open.
    auto confirm = std::make_shared<ConfirmEvent>(
        ConfirmEvent::CONFIRM_EXIT_EVENT,
        whileAlive(*this, [this] { onContinue(); }),
        whileAlive(*this, [this] { dispatchEventWith(CANCEL_CONFIRM_USER_EVENT); }));
    dispatchEventWith(ERROR_TIMEOUT_EVENT, false, confirm);
}

void AudioPanel::onContinue() {
    // The sound may have become ready behind the prompt; the watchdog is then dropped and the
    // answer changes nothing.
    if (watchdogMade_) startWatchdog();
}

// ---- Player ------------------------------------------------------------------------------------

void AudioPanel::showPlay(bool play) {
    if (play_) play_->setVisible(play);
    if (pause_) pause_->setVisible(!play);
}

void AudioPanel::togglePlay() {
    if (!sound_) return;
    if (playing_) {
        if (channel_) {
            // The position is read while the channel still plays. Paused at 12500 ms, the next
            // press starts a new channel from 12500.
            resumeMs_ = channel_->position();
            channel_->stop();
        }
        showPlay(true);
    } else {
        channel_ = sound_->play(resumeMs_);
        endSub_ = channel_->on(SoundChannel::SOUND_COMPLETE, [this](platform::events::Event&) { onPlaybackEnd(); });
        showPlay(false);
    }
    playing_ = !playing_;
}

void AudioPanel::stopPlay() {
    if (!sound_) return;
    if (channel_) channel_->stop();
    resumeMs_ = 0;
    playing_ = false;
    showPlay(true);
}

// Same end state as stopPlay(), so the next play starts from 0; the channel has already run out
// and needs no stop.
void AudioPanel::onPlaybackEnd() {
    resumeMs_ = 0;
    playing_ = false;
    showPlay(true);
}

// The handler runs before close() returns. The stream stays open until dispose() or the next
// successful load().
void AudioPanel::close(Handler readyHandler) {
    if (channel_) channel_->stop();
    resumeMs_ = 0;
    playing_ = false;
    if (readyHandler) readyHandler();
}

// ---- Draw --------------------------------------------------------------------------------------

void AudioPanel::draw() {
    const bool size = isInvalid(INVALIDATION_FLAG_SIZE), state = isInvalid(INVALIDATION_FLAG_STATE);
    const bool data = isInvalid(INVALIDATION_FLAG_DATA), activating = isInvalid(INVALIDATION_FLAG_ACTIVATE);
    // resize() goes first because layout() centres on the background size it sets.
    if (size || state || activating || data) resize();
    if (size || state || isInvalid(INVALIDATION_FLAG_LAYOUT) || data || activating) layout();
}

void AudioPanel::resize() {
    if (!play_ || !pause_ || !stop_) return;
    for (auto* b : {play_, pause_, stop_}) b->validate();
    const double contentW = play_->width() + gap + stop_->width();
    const double contentH = std::max(play_->height(), stop_->height());
    if (background_) {
        background_->setWidth(contentW + 2 * border);
        background_->setHeight(contentH + 2 * border);
    }
}

void AudioPanel::layout() {
    if (!play_ || !pause_ || !stop_) return;
    double left = paddingLeft(), top = paddingTop(), bandH = actualHeight() - paddingTop();
    if (background_) {
        background_->setPosition((actualWidth() - background_->width()) / 2, (actualHeight() - background_->height()) / 2);
        // With a panel 200 wide, buttons of 40, gap 10 and border 5, the background is 100 wide at
        // x 50, play sits at 55 and stop at 105.
        left = background_->x() + border;
        top = background_->y();
        bandH = background_->height();
    }
    auto centre = [&](Button& b, double x) { b.setPosition(x, top + (bandH - b.height()) / 2); };
    centre(*play_, left);
    centre(*pause_, left);
    centre(*stop_, pause_->x() + pause_->width() + gap);
}

void AudioPanel::dispose() {
    if (disposed_) return;
    disposed_ = true;
    // Listeners go before the channel and stream are stopped, so nothing raised by stopping them
    // reaches a half-closed panel.
    buttonSubs_.clear();
    endSub_.reset();
    progressSub_.reset();
    completeSub_.reset();
    errorSub_.reset();
    if (channel_) channel_->stop();
    channel_.reset();
    if (sound_) sound_->close();
    sound_.reset();
    stopWatchdog();
    watchdogMade_ = false;
    background_ = nullptr;
    play_ = pause_ = stop_ = nullptr;
    BrevioControl::dispose();
}

}  // namespace vindel::apps::contentviewer::panel
