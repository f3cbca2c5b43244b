/*
 * Registers three background screens with the view's navigator and turns bus events into screen
 * changes or step moves on the current screen. viewAdded leads to initialize, at once or through
 * the INITIALIZE event. The show handlers only ask the navigator for a screen; current_ follows in
 * onChange when the navigator reports CHANGE. view_ and current_ are weak references, so the
 * handlers test them before use.
 */
#include "app/mediator/BackgroundMediator.h"

#include "app/control/util/DeviceServices.h"
#include "app/control/event/AppEvent.h"
#include "app/base/EventPayload.h"
#include "app/view/backgrounds/Background.h"
#include "app/view/backgrounds/BackgroundFadeTransition.h"
#include "app/view/backgrounds/LoginBackground.h"
#include "app/view/backgrounds/MenuBackground.h"
#include "app/view/backgrounds/SimpleBackground.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/ioc/Container.h"

namespace vindel::mediator {

using control::event::AppEvent;
using view::backgrounds::AbstractBackground;
using view::backgrounds::Background;

BackgroundMediator::BackgroundMediator() = default;
BackgroundMediator::~BackgroundMediator() = default;

void BackgroundMediator::wire(platform::ioc::Container& c, BackgroundMediator* bean) {
    c.registerViewClass<Background>();
    c.onViewAdded(bean, &BackgroundMediator::viewAdded);
    c.onViewRemoved(bean, &BackgroundMediator::viewRemoved);
}

void BackgroundMediator::inject(platform::ioc::Container& c) {
    AbstractMediator::inject(c);
    // Must be set before initialize runs, because the login screen's factory takes its copy there.
    devices_ = control::util::devicesOf(c);
    auto on = [&](const std::string& type, std::function<void(platform::events::Event&)> fn) {
        c.mapHandler(this, type, std::move(fn));
    };
    on(AppEvent::BG_SHOWLOGINBG, [this](platform::events::Event&) { showLoginBackground(); });
    on(AppEvent::BG_SHOWMENUBG, [this](platform::events::Event&) { showMenuBackground(); });
    on(AppEvent::BG_SHOWSIMPLEBG, [this](platform::events::Event&) { showSimpleBackground(); });
    on(AppEvent::BG_NAVIGATENEXT, [this](platform::events::Event&) { navigateNext(); });
    on(AppEvent::BG_NAVIGATEPREVIOUS, [this](platform::events::Event&) { navigatePrevious(); });
    on(AppEvent::BG_NAVIGATETO, [this](platform::events::Event& e) {
        // A payload that holds no int counts as step 0.
        const int* step = payloadAs<int>(e.data);
        navigateTo(step ? *step : 0);
    });
    on(AppEvent::BG_DEACTIVATE, [this](platform::events::Event&) { deactivate(); });
    on(AppEvent::BG_ACTIVATE, [this](platform::events::Event&) { activate(); });
}

void BackgroundMediator::viewAdded(Background& view) {
    view_ = &view;
    // A view that is already initialized is set up directly; the return keeps the event from being
    // mapped as well, so initialize does not run twice.
    if (view.isInitialized()) {
        platform::events::Event e(platform::controls::ControlEvents::INITIALIZE);
        initialize(e);
        return;
    }
    eventMap.addMap(view, platform::controls::ControlEvents::INITIALIZE, this, &BackgroundMediator::initialize);
}

// The CHANGE subscription and the fade go first because both were made on this view's navigator;
// only then are the references cleared.
void BackgroundMediator::viewRemoved(Background&) {
    changeSub_.reset();
    fade_.reset();
    eventMap.removeAllMappedEvents();
    view_.reset();
    current_.reset();
}

void BackgroundMediator::initialize(platform::events::Event&) {
    auto* v = view_.get();
    if (!v || !v->navigator) return;
    auto* nav = v->navigator;
    // Reads juggler when a screen is made, not when it is registered, so a clock set in between
    // still reaches the screen.
    auto clockOf = [this](platform::display::DisplayObject& made) {
        if (auto* bg = dynamic_cast<AbstractBackground*>(&made)) bg->juggler = juggler;
    };
    // The factory holds its own shared pointer to the services, so it does not depend on this
    // mediator's member.
    nav->addScreen(AbstractBackground::BG_LOGIN,
                   {[devices = devices_] { return std::make_unique<view::backgrounds::LoginBackground>(devices); }, {}, {},
                    clockOf});
    nav->addScreen(AbstractBackground::BG_MENU,
                   {[] { return std::make_unique<view::backgrounds::MenuBackground>(); }, {}, {}, clockOf});
    nav->addScreen(AbstractBackground::BG_SIMPLE,
                   {[] { return std::make_unique<view::backgrounds::SimpleBackground>(); }, {}, {}, clockOf});
    fade_ = std::make_unique<view::backgrounds::BackgroundFadeTransition>(nav, juggler);
    fade_->duration = FADE_DURATION;
    // Subscribed before the first show, so that a CHANGE raised by that show already sets
    // current_.
    changeSub_ = nav->on(platform::controls::ControlEvents::CHANGE, [this](platform::events::Event&) { onChange(); });
    show(AbstractBackground::BG_LOGIN);
}

// Stops the old background before starting the new one. If the old one is already destroyed its
// weak reference is null and the step is skipped. An active screen of another type makes current_
// null, and step events are then ignored until the next change.
void BackgroundMediator::onChange() {
    auto* v = view_.get();
    if (!v || !v->navigator) return;
    if (auto* old = current_.get()) old->deactivate();
    current_ = dynamic_cast<AbstractBackground*>(v->navigator->activeScreen());
    if (auto* now = current_.get()) now->activate();
}

// An id the navigator does not know is ignored, which also covers requests that come before
// initialize has registered the screens.
void BackgroundMediator::show(const std::string& id) {
    auto* v = view_.get();
    if (!v || !v->navigator || !v->navigator->hasScreen(id)) return;
    v->navigator->showScreen(id);
}

void BackgroundMediator::showLoginBackground() { show(AbstractBackground::BG_LOGIN); }
void BackgroundMediator::showMenuBackground() { show(AbstractBackground::BG_MENU); }
void BackgroundMediator::showSimpleBackground() { show(AbstractBackground::BG_SIMPLE); }

void BackgroundMediator::navigateNext() {
    if (auto* c = current_.get()) c->navigateNext();
}
void BackgroundMediator::navigatePrevious() {
    if (auto* c = current_.get()) c->navigatePrevious();
}
void BackgroundMediator::navigateTo(int index) {
    if (auto* c = current_.get()) c->navigateTo(index, view::backgrounds::Animate::Yes);
}
// Hides the background but leaves current_ set, so activate can bring the same one back.
void BackgroundMediator::deactivate() {
    if (auto* c = current_.get()) {
        c->deactivate();
        c->setVisible(false);
    }
}
void BackgroundMediator::activate() {
    if (auto* c = current_.get()) {
        c->activate();
        c->setVisible(true);
    }
}

}  // namespace vindel::mediator
