/*
 * Keeps a header bar, a background and a separately created web view lined up as one panel.
 * initialize() builds the children, draw() sizes and places them, and showQuestion() works out the
 * web view's rectangle from the header and border, so the header must exist by then. The close
 * button and dispose() both end in releaseWebView(), which clears the pointer so that a second
 * call does nothing.
 */
#include "app/view/popups/PopupQuestion.h"

#include <algorithm>
#include <cmath>

#include "app/control/event/AppEvent.h"
#include "app/model/Constants.h"
#include "platform/controls/ControlEvents.h"

namespace vindel::view::popups {

PopupQuestion::~PopupQuestion() = default;

void PopupQuestion::setBackground(std::unique_ptr<platform::display::DisplayObject> background) {
    // A background still pending is not a child yet and is destroyed by the assignment below; only
    // one already added has to be removed here.
    if (background_ && !pendingBackground_ && background_->parent() == this)
        removeChild(*background_, platform::display::Dispose::Yes);
    pendingBackground_ = std::move(background);
    background_ = pendingBackground_.get();
    invalidate(INVALIDATION_FLAG_SIZE);
}

void PopupQuestion::initialize() {
    // Index 0 keeps the background behind the header.
    if (pendingBackground_) addChildAt(std::move(pendingBackground_), 0);
    auto header = std::make_unique<platform::controls::Header>();
    header->addStyleName(HEADER);
    auto button = std::make_unique<platform::controls::Button>();
    button->addStyleName(HEADER_BTN_CLOSE);
    btnClose_ = button.get();
    header->addRightItem(std::move(button));
    header_ = &addChild(std::move(header));
    closeSub_ = btnClose_->on(platform::controls::ControlEvents::TRIGGERED, [this](platform::events::Event&) {
        // The web view goes before the event is sent, so listeners already find webview null.
        releaseWebView();
        dispatchEventWith(control::event::AppEvent::POPUP_QUESTION_CLOSE_EVENT, true);
    });
}

void PopupQuestion::draw() {
    const bool size = isInvalid(INVALIDATION_FLAG_SIZE), data = isInvalid(INVALIDATION_FLAG_DATA);
    if (size) {
        const double w = std::max(minWidth(), actualWidth()), h = std::max(minHeight(), actualHeight());
        if (background_) {
            background_->setWidth(w);
            background_->setHeight(h - headerHeight);
        }
        header_->setSize(w, headerHeight);
        setSizeInternal(w, h, Invalidate::No);
    }
    if (size || data) {
        header_->setPosition(0, 0);
        if (background_) background_->setPosition(0, headerHeight);
    }
}

void PopupQuestion::showQuestion() {
    if (!webview) return;
    // With border 10 and a 55 px header the area starts at (10, 65) in the panel; a 600 x 400
    // panel leaves 580 x 325, or 1160 x 650 once doubled.
    const auto origin = localToGlobal({static_cast<double>(border), header_->y() + header_->actualHeight() + border});
    double x = std::trunc(origin.x), y = std::trunc(origin.y);
    double w = std::trunc(explicitWidth() - 2 * border);
    double h = std::trunc(explicitHeight() - header_->actualHeight() - 2 * border);
    if (model::Constants::isRetina) {
        x *= 2;
        y *= 2;
        w *= 2;
        h *= 2;
    }
    webview->setViewPort({x, y, w, h});
    invalidate(INVALIDATION_FLAG_SIZE);
}

void PopupQuestion::releaseWebView() {
    if (!webview) return;
    webview->setViewPort({});
    if (auto* p = webview->parent()) p->removeChild(*webview, platform::display::Dispose::Yes);
    else webview->dispose();
    webview = nullptr;
}

void PopupQuestion::dispose() {
    BrevioControl::dispose();
    releaseWebView();
}

}  // namespace vindel::view::popups
