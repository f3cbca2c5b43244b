#pragma once
// The timed notice: a picture with a countdown "2", "1" in its top right corner. The countdown
// starts when the box has opened; when it ends the notice starts to close and runs its callback
// at once (while still shrinking); the box is removed when the closing animation ends. The user
// cannot close it. Steps run on the loop's one-shot timers.

#include <cstdint>
#include <memory>

#include "app/view/popups/AbstractPopup.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::view::popups {

class KhanPopup : public AbstractPopup {
public:
    static constexpr const char* LABEL_TIMER = "vdl1-khan-popup-label-timer";
    static constexpr std::int64_t TIMER_TIMEOUT = 1000;  // ms per countdown step
    static constexpr double LABEL_WIDTH = 30;

    // The countdown runs on `loop` (none: it never ends by itself).
    explicit KhanPopup(platform::runtime::EventLoop* loop, Callback callback = {});
    ~KhanPopup() override;

    void setIcon(std::unique_ptr<platform::display::Image> icon);  // set by the theme
    platform::display::Image* icon() const { return icon_; }
    platform::controls::Label* timerLabel() const { return label_; }
    int count() const { return count_; }

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;
    void onActivateTransitionEnd(platform::events::Event& event) override;
    void onDeactivateTransitionEnd(platform::events::Event& event) override;

private:
    void startTimer();
    void stopTimer();
    void onTimer();
    void close();

    platform::display::Image* icon_ = nullptr;
    std::unique_ptr<platform::display::Image> pendingIcon_;
    platform::controls::Label* label_ = nullptr;
    int count_ = 2;
    Callback callback_;
    platform::runtime::EventLoop* loop_ = nullptr;
    platform::runtime::TimerId timer_ = 0;
};

}  // namespace vindel::view::popups
