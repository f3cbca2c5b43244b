/*
 * Builds an app's frame, lays it out and zooms it in and out. Initialisation adds the background,
 * the app control and the header in that order, so the header lies on top, then puts the pivot at
 * the frame's centre and records the resting position. The zooms rely on that position, so
 * activate must come after set-up. Both zooms announce their start and end as events and jump
 * straight to the end state when there is no clock.
 */
#include "app/view/App.h"

#include <exception>

#include "app/error/VDLError.h"
#include "app/control/event/AppEvent.h"
#include "app/view/apps/AppPopup.h"
#include "app/view/panels/AppInteractionPanel.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

namespace vindel::view {

using control::error::AppsError;
using control::error::VDLError;
using control::event::AppEvent;
using platform::display::Transition;

App::App() { setVisible(false); }

App::~App() = default;

// The panel is owned by pendingInteraction_ until setUp hands it to the child list. The plain
// pointer stays valid across that move.
void App::setInteraction(std::unique_ptr<panels::AppInteractionPanel> panel) {
    pendingInteraction_ = std::move(panel);
    interaction_ = pendingInteraction_.get();
}

// Null when no clock was given and the frame is off the stage, so callers must test the result.
platform::display::Juggler* App::clock() {
    if (juggler) return juggler;
    return stage() ? &stage()->juggler() : nullptr;
}

void App::initialize() {
    // The handler as the opener set it: a frame whose set-up failed is removed before its alert
    // closes, and the host never replaces the handler of a frame that did not initialise.
    auto callback = [handler = errorCallbackHandler] {
        if (handler) handler();
    };
    try {
        setUp();
    } catch (VDLError& e) {
        // An error that brings its own handler keeps it; only a missing one is filled in. The bare
        // throw passes on the same object with its derived type.
        if (!e.callbackHandler) e.callbackHandler = callback;
        throw;
    } catch (const std::exception& e) {
        const auto* traced = dynamic_cast<const platform::runtime::TracedError*>(&e);
        // Other exceptions become an AppsError. One that is not a TracedError, such as a
        // std::runtime_error, gets the id "Error 0".
        const std::string id = std::string("Error ") + std::to_string(traced ? traced->errorId() : 0);
        throw AppsError(std::string("[Apps.initialize] ") + e.what(), id, callback);
    }
}

void App::setUp() {
    if (bg) background_ = &addChild(std::move(bg));
    if (!main) {
        throw AppsError("É obrigatório seta a propriedade [main] da view app!", 10, [handler = errorCallbackHandler] {
            if (handler) handler();
        });
    }
    main->create(loop);
    // An owned target becomes a child of this frame. If none is handed over, the frame just points
    // at the target and does not add it.
    if (auto owned = main->takeTarget()) control_ = &addChild(std::move(owned));
    else control_ = main->target();
    // A panel set before now wins; otherwise one is made from the app's id and title.
    if (!interaction_) setInteraction(std::make_unique<panels::AppInteractionPanel>(main->id, main->title));
    if (pendingInteraction_) {
        pendingInteraction_->descriptionLabelName = descriptionLabelName;
        pendingInteraction_->addStyleName(interactionPanelName);
        addChild(std::move(pendingInteraction_));
    }
    // Centred: the frame still covers the stage, and every scale acts about the stage centre.
    const double w = stage() ? stage()->stageWidth() : actualWidth();
    const double h = stage() ? stage()->stageHeight() : actualHeight();
    setSize(w, h);
    // Pivot and position move by the same amount, so the frame stays where it was. At 1024 x 768
    // from (0, 0) both become (512, 384), and the top left corner is still at (0, 0).
    setPivot(w / 2, h / 2);
    setPosition(x() + w / 2, y() + h / 2);
    centred_ = {x(), y()};
}

void App::draw() {
    setSizeInternal(needsWidth() ? actualWidth() : explicitWidth(), needsHeight() ? actualHeight() : explicitHeight(), Invalidate::No);
    const bool size = isInvalid(INVALIDATION_FLAG_SIZE);
    if (!size && !isInvalid(INVALIDATION_FLAG_LAYOUT) && !isInvalid(INVALIDATION_FLAG_STYLES)) return;
    const double fw = actualWidth(), fh = actualHeight();
    const double w = std::max(0.0, fw - paddingLeft() - paddingRight());
    const double h = std::max(0.0, fh - paddingTop() - paddingBottom());
    if (background_) {
        background_->setWidth(w);
        background_->setHeight(h);
    }
    double band = 0;
    if (interaction_) {
        // The panel is validated before its header height is read, because the app control's room
        // depends on it.
        interaction_->setSize(w, h);
        interaction_->validate();
        band = interaction_->headerHeight;
    }
    if (control_) {
        // A fullscreen app runs under the header and gets the band as top padding; others are
        // shortened. With h 768 and a band of 80, the control is 768 high with 80 of padding, or
        // 688 high.
        if (main && main->fullscreen) {
            control_->setSize(w, h);
            control_->setPaddingTop(band);
        } else {
            control_->setSize(w, std::max(0.0, h - band));
        }
        control_->validate();
        // Aligned to the bottom by the height measured in validate: 688 in a 768 frame puts its
        // top at 80, just under the band.
        control_->setPosition(paddingLeft(), fh - control_->actualHeight());
    }
    for (auto& ref : stack) {
        // A popup that has since been destroyed gives null and is skipped.
        if (auto* popup = ref.get()) {
            popup->setSize(fw, fh);
            popup->setPosition(0, 0);
        }
    }
}

void App::activate() {
    platform::events::WeakRef<App> self(this);
    setVisible(true);
    setScale(ZOOM_IN_START_SCALE);
    dispatchEventWith(AppEvent::ACTIVATE_TRANSITION_INIT);
    // A listener may have destroyed the frame during the dispatch, so no member may be touched
    // before this test.
    if (!self) return;
    auto done = [self] {
        if (auto* frame = self.get()) {
            frame->active = true;
            frame->dispatchEventWith(AppEvent::ACTIVATE_TRANSITION_END);
        }
    };
    auto* j = clock();
    if (!j) {
        setScale(1);
        setPosition(centred_.x, centred_.y);
        done();
        return;
    }
    // An older zoom still running would pull at the same scale and position.
    j->removeTweens(this);
    auto& tween = j->tween(*this, ZOOM_SECONDS, Transition::EaseOut).scaleTo(1);
    if (animationStartPoint) {
        // The pivot is the centre, so the frame's centre starts on the tapped point and travels to
        // its resting place.
        setPosition(animationStartPoint->x, animationStartPoint->y);
        tween.moveTo(centred_.x, centred_.y);
    }
    tween.onComplete(done);
}

void App::deactivate() {
    platform::events::WeakRef<App> self(this);
    // Cleared before the event, so listeners already see the frame as inactive.
    active = false;
    dispatchEventWith(AppEvent::DEACTIVATE_TRANSITION_INIT);
    if (!self) return;
    auto done = [self] {
        if (auto* frame = self.get()) frame->dispatchEventWith(AppEvent::DEACTIVATE_TRANSITION_END);
    };
    auto* j = clock();
    if (!j) {
        setScale(0);
        done();
        return;
    }
    j->removeTweens(this);
    auto& tween = j->tween(*this, ZOOM_SECONDS, Transition::EaseOut).scaleTo(0);
    if (animationStartPoint) tween.moveTo(animationStartPoint->x, animationStartPoint->y);
    tween.onComplete(done);
}

void App::dispose() {
    // Comes first, while the stage's clock can still be reached; a tween left behind would go on
    // driving this frame.
    if (auto* j = clock()) j->removeTweens(this);
    Canvas::dispose();
    main.reset();
    interaction_ = nullptr;
    pendingInteraction_.reset();
    control_ = nullptr;
    background_ = nullptr;
    // Drops weak references only; the popups themselves live on.
    stack.clear();
}

}  // namespace vindel::view
