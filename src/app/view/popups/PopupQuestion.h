#pragma once
// A panel with a header bar (title and close button) over a frame in which a web view is placed.
// Nothing in the app creates it yet; it is kept with its skins for the question pages.

#include <memory>

#include "app/brevio/core/BrevioControl.h"
#include "app/view/popups/WebView.h"
#include "platform/controls/Button.h"
#include "platform/controls/Header.h"

namespace vindel::view::popups {

class PopupQuestion : public brevio::core::BrevioControl {
public:
    static constexpr const char* HEADER = "br.com.korvel.vindel.apps.performance.view.PopupQuestion.Header";
    static constexpr const char* HEADER_BTN_CLOSE =
        "br.com.korvel.vindel.apps.performance.view.PopupQuestion.HeaderBtnClose";

    ~PopupQuestion() override;

    int border = 0;        // px around the web view's area; the theme sets 10
    int headerHeight = 0;  // px; the theme sets 55
    void setBackground(std::unique_ptr<platform::display::DisplayObject> background);
    platform::display::DisplayObject* background() const { return background_; }
    platform::controls::Header* header() const { return header_; }
    platform::controls::Button* btnClose() const { return btnClose_; }

    // Set by the creator; the popup places it and disposes it when closed.
    WebView* webview = nullptr;

    // Places the web view over the frame, in stage pixels (doubled on retina screens).
    void showQuestion();

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    void releaseWebView();

    platform::display::DisplayObject* background_ = nullptr;
    std::unique_ptr<platform::display::DisplayObject> pendingBackground_;
    platform::controls::Header* header_ = nullptr;
    platform::controls::Button* btnClose_ = nullptr;
    platform::events::Subscription closeSub_;
};

}  // namespace vindel::view::popups
