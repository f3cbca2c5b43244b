#pragma once
// A frame with a close button and a web view showing the credits page (Constants::POPUP_CREDITS_URL)
// in the native web view, loaded once, with a 10 s watchdog. A failed load leaves the popup open
// with an empty page; the close button takes the page off the screen and closes the popup 0.1 s
// later on the frame clock. No callback.

#include <memory>

#include "app/view/popups/AbstractPopup.h"
#include "app/view/popups/WebView.h"
#include "platform/controls/Button.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::view::popups {

class CreditsPopup : public AbstractPopup {
public:
    static constexpr const char* BTN_CLOSE_POP = "vdl1-credits-btn-close-popup";
    static constexpr std::int64_t LOAD_TIMEOUT = 10000;  // ms
    static constexpr double CLOSE_DELAY = 0.1;           // s

    // The watchdog and the web view run on `loop`.
    explicit CreditsPopup(platform::runtime::EventLoop* loop) : loop_(loop) {}
    ~CreditsPopup() override;

    void setBackground(std::unique_ptr<platform::display::DisplayObject> background);  // set by the theme
    platform::display::DisplayObject* background() const { return background_; }
    platform::controls::Button* btnClose() const { return btnClose_; }
    platform::controls::Button* backButton() const override { return btnClose_; }
    WebView* webView() const { return webView_; }
    bool isWatchdogRunning() const { return watchdog_ != 0; }

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;
    void onDeactivateTransitionEnd(platform::events::Event& event) override;

private:
    void stopWatchdog();

    platform::display::DisplayObject* background_ = nullptr;
    std::unique_ptr<platform::display::DisplayObject> pendingBackground_;
    platform::controls::Button* btnClose_ = nullptr;
    WebView* webView_ = nullptr;
    platform::events::Subscription closeSub_, completeSub_, errorSub_;
    platform::runtime::EventLoop* loop_ = nullptr;
    platform::runtime::TimerId watchdog_ = 0;
};

}  // namespace vindel::view::popups
