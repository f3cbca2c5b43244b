/*
 * Shows an app in a zooming popup over a fading black backdrop. initialize() builds the tree,
 * draw() sizes and places it, and activate() and deactivate() run the transitions and announce
 * their start and end by events. The app's control, the header and the description share one
 * container, so a single scale tween moves them together while the backdrop only fades. The app,
 * the description image and the label style have to be set before initialisation, which reads
 * them.
 */
#include "app/view/apps/AppPopup.h"

#include <cmath>

#include "app/error/VDLError.h"
#include "app/control/event/AppEvent.h"
#include "app/view/App.h"
#include "platform/controls/Button.h"
#include "platform/controls/Header.h"
#include "platform/controls/Label.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

namespace vindel::view::apps {

using control::event::AppEvent;
using platform::display::Transition;

namespace {
// A plain control that takes the size it is given.
class Container final : public brevio::core::BrevioControl {
protected:
    // A dimension that was not set keeps its current value; nothing is measured from the children.
    void draw() override {
        setSizeInternal(needsWidth() ? actualWidth() : explicitWidth(), needsHeight() ? actualHeight() : explicitHeight(), Invalidate::No);
    }
};
}  // namespace

AppPopup::AppPopup(int appId, std::string appTitle, std::string appDescription)
    : id(appId), title(std::move(appTitle)), description(std::move(appDescription)) {}

AppPopup::~AppPopup() = default;

// An id without a case, such as 2, gives null, and initialize() then adds only the common header
// style.
const char* AppPopup::headerStyleFor(int appId) {
    switch (appId) {
        case 1: return App::HEADER_EVALUATION;
        case 4: return App::HEADER_ACHIEVEMENT;
        case 5: return App::HEADER_TASK;
        case 7: return App::HEADER_CONTENTVIEWER;
        case 10: return App::HEADER_INDEX_SCHOOL;
        case 11: return App::HEADER_INDEX_VINDEL;
        case 12: return App::HEADER_REVIEW;
        default: return nullptr;
    }
}

double AppPopup::descriptionBandHeight() const { return std::round(headerHeight * DESCRIPTION_BAND_SHARE); }

// A juggler set from outside wins over the stage's. Off stage without one the result is null, so
// callers have to check.
platform::display::Juggler* AppPopup::clock() {
    if (juggler) return juggler;
    return stage() ? &stage()->juggler() : nullptr;
}

void AppPopup::initialize() {
    auto shade = std::make_unique<platform::display::Quad>(1, 1, 0x000000);
    shade->setAlpha(0);
    backdrop_ = &addChild(std::move(shade));
    container_ = &addChild(std::make_unique<Container>());
    if (!app) throw control::error::AppsError("Propriedade [app] do AppPopup deve estar setado!", 10);

    app->create(loop);
    // If the app gives up ownership, the container owns the control; otherwise the pointer is only
    // borrowed and not added here.
    if (auto owned = app->takeTarget()) control_ = &container_->addChild(std::move(owned));
    else control_ = app->target();

    auto band = std::make_unique<platform::controls::Header>();
    band->addStyleName(App::HEADER);
    if (const char* second = headerStyleFor(id)) band->addStyleName(second);
    band->setTitle(title);
    header = &container_->addChild(std::move(band));
    auto close = std::make_unique<platform::controls::Button>();
    close->addStyleName(App::HEADER_BTN_CLOSE);
    // Taken before the move below empties the unique_ptr.
    btnClose = close.get();
    header->addRightItem(std::move(close));

    // Without an image strip_ stays null, and layout() reserves no band for it.
    if (descriptionImage) strip_ = &container_->addChild(std::move(descriptionImage));

    auto label = std::make_unique<platform::controls::Label>();
    label->setText("· " + description);
    if (!descriptionLabelName.empty()) label->addStyleName(descriptionLabelName);
    label->setTouchable(false);
    lblDescription = &container_->addChild(std::move(label));
}

void AppPopup::draw() {
    const bool all = isInvalid(INVALIDATION_FLAG_ALL);
    const bool size = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool styles = isInvalid(INVALIDATION_FLAG_STYLES);
    setSizeInternal(needsWidth() ? actualWidth() : explicitWidth(), needsHeight() ? actualHeight() : explicitHeight(), Invalidate::No);
    if (styles && header) {
        header->paddingTop = header->paddingRight = header->paddingBottom = 0;
        header->paddingLeft = 10;
        header->invalidate(INVALIDATION_FLAG_LAYOUT);
    }
    // Sizes come before positions, because layout() reads them. A layout flag alone moves things
    // without resizing.
    if (size || styles) resize();
    if (size || styles || isInvalid(INVALIDATION_FLAG_LAYOUT)) layout();
    // Each full invalidation plays the entry transition. It comes last because a listener may
    // destroy the popup during it.
    if (all) activate();
}

void AppPopup::resize() {
    const double w = actualWidth(), h = actualHeight();
    if (backdrop_) backdrop_->setSize(w, h);
    if (container_) {
        container_->setSize(w, h);
        // Centres the zoom together with the position set in layout(). At 800 by 600 both are
        // (400, 300), so scale 1 fills the popup and scale 0.5 covers x from 200 to 600.
        if (w != 0 || h != 0) container_->setPivot(w / 2, h / 2);
    }
    if (btnClose) btnClose->setHeight(headerHeight);
    if (header) {
        header->setSize(w, headerHeight);
        header->validate();
    }
    if (control_) {
        // The control gets the full height; layout() keeps its content clear of the header through
        // top padding.
        control_->setSize(w, h);
    }
    if (strip_) {
        strip_->setWidth(w);
        strip_->setHeight(descriptionBandHeight());
    }
    if (lblDescription) {
        // Paddings wider than the popup give 0: a width of 100 with 60 on each side would
        // otherwise be -20.
        const double room = std::max(0.0, w - paddingLeft() - paddingRight());
        lblDescription->setWidth(room);
        lblDescription->setMaxWidth(room);
    }
}

void AppPopup::layout() {
    const double w = actualWidth(), h = actualHeight();
    if (backdrop_) backdrop_->setPosition((w - backdrop_->width()) / 2, (h - backdrop_->height()) / 2);
    if (container_) container_->setPosition(w / 2, h / 2);
    const double band = descriptionBandHeight();
    if (strip_) strip_->setPosition(0, headerHeight);
    if (control_) {
        // With a header of 50 and a band of 25 the padding is 75 with a strip and 50 without.
        control_->setPaddingTop(headerHeight + (strip_ ? band : 0));
        control_->validate();
    }
    if (lblDescription) {
        lblDescription->validate();
        lblDescription->setPosition(paddingLeft(), headerHeight + (band - lblDescription->actualHeight()) / 2);
    }
}

void AppPopup::activate() {
    platform::events::WeakRef<AppPopup> self(this);
    dispatchEventWith(AppEvent::ACTIVATE_TRANSITION_INIT);
    // A listener of the event above may have destroyed the popup.
    if (!self) return;
    auto* j = clock();
    if (!backdrop_ || !container_ || !j) {
        // With nothing to animate the end event is still sent, so listeners waiting for it can go
        // on.
        dispatchEventWith(AppEvent::ACTIVATE_TRANSITION_END);
        return;
    }
    // Clears tweens of a transition still running, so that two don't pull at the same alpha or
    // scale.
    j->removeTweens(backdrop_);
    j->removeTweens(container_);
    backdrop_->setAlpha(0);
    container_->setScale(ZOOM_IN_START_SCALE);
    j->tween(*backdrop_, ZOOM_SECONDS, Transition::EaseOut).fadeTo(BACKDROP_ALPHA);
    // Only this tween reports the end, as both last equally long. The weak reference covers a
    // popup destroyed before the callback runs.
    j->tween(*container_, ZOOM_SECONDS, Transition::EaseOut).scaleTo(1).onComplete([self] {
        if (auto* popup = self.get()) popup->dispatchEventWith(AppEvent::ACTIVATE_TRANSITION_END);
    });
}

void AppPopup::deactivate() {
    platform::events::WeakRef<AppPopup> self(this);
    dispatchEventWith(AppEvent::DEACTIVATE_TRANSITION_INIT);
    if (!self) return;
    auto* j = clock();
    if (!backdrop_ || !container_ || !j) {
        dispatchEventWith(AppEvent::DEACTIVATE_TRANSITION_END);
        return;
    }
    j->removeTweens(backdrop_);
    j->removeTweens(container_);
    // Unlike activate(), this sets no start values: closing halfway through the entry continues
    // from the current alpha and scale.
    j->tween(*backdrop_, ZOOM_SECONDS, Transition::EaseOut).fadeTo(0);
    j->tween(*container_, ZOOM_SECONDS, Transition::EaseOut).scaleTo(0).onComplete([self] {
        if (auto* popup = self.get()) popup->dispatchEventWith(AppEvent::DEACTIVATE_TRANSITION_END);
    });
}

void AppPopup::dispose() {
    // Done first, while the stage's juggler can still be reached and the tween targets still
    // exist.
    if (auto* j = clock()) {
        if (backdrop_) j->removeTweens(backdrop_);
        if (container_) j->removeTweens(container_);
    }
    BrevioControl::dispose();
    if (app) app->destroy();
    app.reset();
    // The cleared pointers make the null checks in resize(), layout() and the transitions skip the
    // children that are gone.
    btnClose = nullptr;
    header = nullptr;
    lblDescription = nullptr;
    container_ = nullptr;
    backdrop_ = nullptr;
    strip_ = nullptr;
    control_ = nullptr;
}

}  // namespace vindel::view::apps
