/*
 * Runs one app frame from its arrival to its removal by answering the frame's transition events
 * with locks, bus events and calls into the role members. The frame's initialize event trades the
 * bootstrap listener for the working ones, offers the app to the roles in a fixed order and then
 * starts the activation. The close button, the back key, a lost session and the alerts that close
 * the app meet in onBtnCloseTriggered, which takes the busy overlay down, gives a role the chance
 * of a handshake and ends in onAppReadyToClose. Much of this runs from callbacks, so view_ is read
 * again and tested for null.
 */
#include "app/mediator/AppMediator.h"

#include "app/apps/performance/AppPerformance.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/error/ServiceFault.h"
#include "app/business/service/vo/apps/achievements/AchievementRecords.h"
#include "app/business/service/vo/apps/achievements/AchievementVO.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/navigation/IndicationRecords.h"
#include "app/error/ServerError.h"
#include "app/error/VDLError.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/navigation/GetIndicationsEvent.h"
#include "app/mediator/AppPerformanceMediator.h"
#include "app/base/EventPayload.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/view/App.h"
#include "app/view/apps/AppKinds.h"
#include "app/view/panels/AppInteractionPanel.h"
#include "app/view/popups/AchievementInfoPopup.h"
#include "app/view/popups/AlertPopup.h"
#include "app/view/popups/PopupBox.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Stage.h"
#include "platform/events/LifeGuard.h"
#include "platform/ioc/Container.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/NativeEvents.h"

namespace vindel::mediator {

using business::service::ServiceFault;
using control::error::ServerError;
using control::error::VDLError;
using control::event::AppEvent;
using control::event::MenuEvent;
using model::Constants;
namespace ControlEvents = platform::controls::ControlEvents;

AppMediator::AppMediator(platform::runtime::EventLoop& loop) : loop_(loop) {}

// The roles die before the base's listener map does: their listeners go first.
AppMediator::~AppMediator() { eventMap.removeAllMappedEvents(); }

void AppMediator::wire(platform::ioc::Container& c, AppMediator* bean) {
    view::apps::AppKinds::registerAll();
    c.registerViewClass<view::App>();
    c.onViewAdded(bean, &AppMediator::viewAdded);
    c.onViewRemoved(bean, &AppMediator::viewRemoved);
}

void AppMediator::showAchievementInfo(const control::command::AchievementInfoPopup& p) {
    showAchievementInfoPopup(p.styleName, recordIn<view::popups::AchievementInfoPopup::Record>(p.data), p.allowModuleNavigation,
                             p.callback, p.animationDuraction);
}

void AppMediator::inject(platform::ioc::Container& c) {
    AbstractMediator::inject(c);
    // locale is a borrowed pointer and stays null when the container has no LocaleManager, in
    // which case text() answers with the bare key.
    if (auto found = c.find<brevio::utils::LocaleManager>()) locale = found.get();
    findMenu(c);
    c.mapHandler(this, AppEvent::KEYDOWN, [this](platform::events::Event& e) { keyDown(e); });
    c.mapHandler(this, MenuEvent::INVALID_SESSION_INTERNAL_APP, [this](platform::events::Event&) { onInvalidSession(); });
    c.mapHandler(this, AppEvent::ADDPOPUP, [this](platform::events::Event& e) {
        const auto* handoff = payloadAs<ViewHandoff>(e.data);
        onInternalAppOpenedAsPopup(handoff ? *handoff : nullptr);
    });
    c.mapHandler(this, AppEvent::ACHIEVEMENT_INFO, [this](platform::events::Event& e) {
        achievements_.onAppAchievementInformationTriggered(recordIn<business::service::vo::apps::achievements::AchievementVO>(e.data));
    });
    c.mapHandler(this, AppEvent::SHOW_MODULE, [this](platform::events::Event& e) {
        achievements_.onAppAchievementShowModule(recordIn<business::service::vo::apps::achievements::AchievementVO>(e.data));
    });
    c.mapHandler(this, AppEvent::ERROR, [this](platform::events::Event& e) { onAppError(e); });
}

// ---- Helpers --------------------------------------------------------------------------------------

brevio::core::BrevioControl* AppMediator::mainApp() const {
    // Looked up again on each call, because the frame is held weakly and its app is destroyed at
    // the end of the closing transition. Callers must test the result and not keep it across a
    // callback.
    view::App* frame = view_.get();
    return frame && frame->main ? frame->main->target() : nullptr;
}

std::string AppMediator::text(const std::string& key) const {
    return locale ? locale->getString("locale", key) : key;
}

void AppMediator::send(platform::events::Event& request) {
    if (dispatcher) dispatcher->dispatchEvent(request);
}

void AppMediator::raiseLater(std::function<void()> thrower) { loop_.defer(std::move(thrower)); }

// Two waits in a row: the overlay has to be gone first, then the thrower runs on a later turn of
// the loop. The exception therefore does not unwind through the overlay's own callback.
void AppMediator::raiseAfterBusy(std::function<void()> thrower) {
    removeBusy([this, thrower = std::move(thrower)] { raiseLater(thrower); });
}

void AppMediator::removeBusy(std::function<void()> handler) {
    // An empty handler is passed on empty; wrapping it would give the base a callable that looks
    // set but has nothing to call.
    AbstractMediator::removeBusy(handler ? whileAlive(*this, std::move(handler)) : std::function<void()>());
}

void AppMediator::openModule(const std::string& moduleCode, std::function<void()> deactivateView) {
    openMenuModule(moduleCode, std::move(deactivateView));
}

void AppMediator::lock() {
    AbstractMediator::lock();
    if (view::App* frame = view_.get()) frame->setTouchable(false);
}

void AppMediator::unlock() {
    if (view::App* frame = view_.get()) frame->setTouchable(true);
}

// ---- Frame life cycle -------------------------------------------------------------------------------

void AppMediator::viewAdded(view::App& frame) {
    view_ = &frame;
    eventMap.addMap(frame, ControlEvents::INITIALIZE, "AppMediator.initialize",
                    [this](platform::events::Event& e) { initialize(e); });
    // A frame that finished initializing before this hook ran will not announce it again, so the
    // step is run by hand with a locally built event; initialize does not read the event.
    if (frame.isInitialized()) {
        platform::events::Event e(ControlEvents::INITIALIZE);
        initialize(e);
    }
}

void AppMediator::viewRemoved(view::App& frame) {
    if (view_.get() == &frame) view_ = nullptr;
    eventMap.removeAllMappedEvents();
}

void AppMediator::initialize(platform::events::Event&) {
    view::App* frame = view_.get();
    if (!frame) return;
    // Drops the one-time listener set in viewAdded, so that a second initialize event cannot
    // register the listeners below twice.
    eventMap.removeAllForDispatcher(*frame);
    eventMap.addMap(*frame, AppEvent::ACTIVATE_TRANSITION_INIT, this, &AppMediator::onActivateTransitionInit);
    eventMap.addMap(*frame, AppEvent::ACTIVATE_TRANSITION_END, this, &AppMediator::onActivateTransitionEnd);
    eventMap.addMap(*frame, AppEvent::DEACTIVATE_TRANSITION_INIT, this, &AppMediator::onDeactivateTransitionInit);
    eventMap.addMap(*frame, AppEvent::DEACTIVATE_TRANSITION_END, this, &AppMediator::onDeactivateTransitionEnd);
    wireHeader(*frame);
    // The frame stores this callback and could call it after the mediator has died; whileAlive
    // turns such a call into nothing.
    frame->setAndroidBackButtonHandler(whileAlive(*this, [this] { onAndroidBackButtonTriggered(); }));
    frame->errorCallbackHandler = whileAlive(*this, [this] {
        unlock();
        throw VDLError("[AppMediator.errorCallbackHandler] A view app não pôde ser inicializada", 50, {}, false);
    });
    // The role wires its listeners before activate() starts the transition, so the app is ready
    // for the events that follow.
    initializeApp(mainApp());
    frame->activate();
}

void AppMediator::initializeApp(brevio::core::BrevioControl* app) {
    if (!app) return;
    // The first role that recognises the app claims it and the rest are not asked, because ||
    // stops at the first true. The order of the calls is therefore the order of precedence.
    if (tasks_.initialize(app) || achievements_.initialize(app) || index_.initialize(app)) return;
    if (auto* performance = dynamic_cast<apps::performance::AppPerformance*>(app)) {
        // The bare this captures rely on ownership: the performance mediator is a member of this
        // object. Assigning a new one destroys the previous one, after the new one has been built.
        _performanceMediator = std::make_unique<AppPerformanceMediator>(
            view_.get(), model, eventMap, locale, [this] { lock(); }, [this] { unlock(); }, performance,
            [this] { showBusy(); }, [this](std::function<void()> done) { removeBusy(std::move(done)); }, dispatcher, loop_);
        return;
    }
    if (practices_.initialize(app) || session_.initialize(app)) return;
    viewer_.initialize(app);
}

void AppMediator::wireHeader(view::App& frame) {
    if (auto* header = frame.interaction(); header && header->btnClose)
        eventMap.addMap(*header->btnClose, ControlEvents::TRIGGERED, "AppMediator.onBtnCloseTriggered",
                        [this](platform::events::Event& e) { onBtnCloseTriggered(&e); });
}

void AppMediator::onActivateTransitionInit(platform::events::Event&) { lock(); }

void AppMediator::onActivateTransitionEnd(platform::events::Event&) {
    unlock();
    if (dispatcher) dispatcher->dispatchEvent(MenuEvent(MenuEvent::HIDE));
    if (auto* app = mainApp()) app->invalidate(INVALIDATION_FLAG_APP_ACTIVATE);
    if (dispatcher) dispatcher->dispatchEvent(AppEvent(AppEvent::BG_DEACTIVATE));
}

void AppMediator::onDeactivateTransitionInit(platform::events::Event&) {
    lock();
    if (dispatcher) {
        dispatcher->dispatchEvent(MenuEvent(MenuEvent::LOCK));
        dispatcher->dispatchEvent(AppEvent(AppEvent::BG_ACTIVATE));
    }
}

void AppMediator::onDeactivateTransitionEnd(platform::events::Event&) {
    view::App* frame = view_.get();
    if (!frame) return;
    // Ownership is judged on the living app, so this test has to precede destroy() below.
    if (AppHostSession::owns(mainApp()) && dispatcher) dispatcher->dispatchEvent(AppEvent(AppEvent::EVALUATION_CLOSED));
    if (frame->main) frame->main->destroy();
    if (dispatcher) {
        // The cast decides the type stored in the event's data; a listener asking for a
        // DisplayObject pointer would not find an App pointer there. The frame may be gone once
        // this returns, so it is not touched afterwards.
        dispatcher->dispatchEvent(AppEvent(AppEvent::REMOVEVIEW, false, static_cast<platform::display::DisplayObject*>(frame)));
        dispatcher->dispatchEvent(MenuEvent(MenuEvent::UNLOCK));
    }
}

// ---- Closing --------------------------------------------------------------------------------------

void AppMediator::onBtnCloseTriggered(platform::events::Event* event) {
    Constants::ADD_ACTIVATE_EVENT_BLOCKED = false;
    if (!Constants::NEEDED_LOGOUT) {
        const auto& discipline = model ? model->selectedDiscipline() : nullptr;
        // The close does not wait for the answer to this request. The model is held weakly because
        // the answer can arrive after it has gone, and no fault handler is given, so a failure
        // leaves the old notifications in place.
        std::weak_ptr<model::Model> m = model;
        control::event::navigation::GetIndicationsEvent request(
            discipline ? business::service::vo::textOf(discipline->Codigo()) : std::string(),
            responderWhileAlive<business::service::vo::navigation::IndicationResponseVO>(
                *this,
                [m](const std::shared_ptr<business::service::vo::navigation::IndicationResponseVO>& answer) {
                    auto model = m.lock();
                    if (model && answer) model->notifications = answer;
                },
                {}));
        send(request);
    }
    // event is null when the close comes from code, as from onInvalidSession or onPopupClose.
    if (event) event->stopImmediatePropagation();
    removeBusy([this] {
        auto* app = mainApp();
        const std::string key = "AppMediator.onAppReadyToClose";
        auto ready = [this](platform::events::Event& e) { onAppReadyToClose(&e); };
        // At most one role starts a handshake: the first that returns true ends the chain, and
        // onAppReadyToClose then runs when the app reports through ready. When all three return
        // false the close goes on at once.
        if (achievements_.closeWithHandshake(app, key, ready) || session_.closeWithHandshake(app, key, ready) ||
            viewer_.closeWithHandshake(app, key, ready))
            return;
        onAppReadyToClose();
    });
}

void AppMediator::onAppReadyToClose(platform::events::Event*) {
    try {
        if (view::App* frame = view_.get()) {
            if (model) model->selectedContent(nullptr);
            if (dispatcher) dispatcher->dispatchEvent(MenuEvent(MenuEvent::SHOW));
            frame->deactivate();
            if (!Constants::NEEDED_LOGOUT && dispatcher) {
                // At most one of the messages below goes out, by precedence. With backToSkill and
                // mustUpdateContentMenu both true, SKILLSELECTED is sent and backToSkill is reset,
                // while mustUpdateContentMenu stays true for the next close.
                if (backToSkill) {
                    backToSkill = false;
                    MenuEvent back(MenuEvent::SKILLSELECTED, false, model ? model->selectedSkill() : nullptr);
                    back.extra = true;
                    dispatcher->dispatchEvent(back);
                } else if (mustUpdateContentMenu || AppHostSession::owns(mainApp())) {
                    mustUpdateContentMenu = false;
                    dispatcher->dispatchEvent(MenuEvent(MenuEvent::REFRESH_MODULE));
                } else if (AppHostViewer::owns(mainApp())) {
                    dispatcher->dispatchEvent(MenuEvent(MenuEvent::ANIMATE_INDICATION));
                }
            }
        }
        // Stands outside the frame test, so that a lost session is announced even when the frame
        // has already gone.
        if (Constants::NEEDED_LOGOUT) {
            platform::events::EventDispatcher* bus = dispatcher;
            removeBusy([bus] {
                if (bus) bus->dispatchEvent(MenuEvent(MenuEvent::INVALID_SESSION));
            });
        }
    } catch (const std::exception& e) {
        // Only the text is copied, since e does not live beyond this catch block while the thrower
        // runs later.
        raiseAfterBusy([message = std::string(e.what())] {
            throw VDLError("[AppMediator.onAppReadyToClose] " + message, "CloseApp", {}, false);
        });
    }
}

void AppMediator::onInvalidSession() { onBtnCloseTriggered(); }

void AppMediator::onPopupClose() { onBtnCloseTriggered(); }

void AppMediator::onDefaultRequestFault(const ServiceFault& fault) {
    // fault is captured by value because the reference may no longer be valid when the callbacks
    // run. The frame is unlocked before the error is raised, so it is usable again by the time the
    // alert shows, and closing that alert closes the app.
    removeBusy([this, fault] {
        unlock();
        raiseLater([fault, close = whileAlive(*this, [this] { onPopupClose(); })] { throw ServerError(fault, close); });
    });
}

void AppMediator::onMenuModuleFault(const ServiceFault& fault) {
    removeBusy([this, fault] {
        unlock();
        raiseLater([fault, onClose = whileAlive(*this, [this] { onPopupClose(); })] {
            // A lost session still ends through the frame's close; any other fault leaves the pupil here.
            std::function<void()> close;
            // NEEDED_LOGOUT is read when the error is thrown and not when the fault arrived, so a
            // change in between counts.
            if (Constants::NEEDED_LOGOUT) close = onClose;
            throw ServerError(fault, close);
        });
    });
}

void AppMediator::onAppError(platform::events::Event& event) {
    auto* app = mainApp();
    if (!view_.get() || !AppHostSession::owns(app)) return;
    session_.onAppError(app);
    if (auto* alert = payloadAs<view::popups::AlertPopup*>(event.data); alert && *alert) {
        (*alert)->callback = whileAlive(*this, [this] { onBtnCloseTriggered(); });
    }
}

// ---- The back key and popups ---------------------------------------------------------------------

void AppMediator::keyDown(platform::events::Event& event) {
    auto* const* native = payloadAs<platform::runtime::NativeKeyboardEvent*>(event.data);
    if (!native || !*native || (*native)->keyCode != BACK_KEY) return;
    platform::runtime::NativeKeyboardEvent& key = **native;
    // While an answer is pending the key is swallowed, native default included, so the user cannot
    // leave halfway.
    if (busy() || isBusy) {
        key.preventDefault();
        key.stopImmediatePropagation();
        return;
    }
    if (popupStack.empty()) return;
    // Popped before it is removed, so the stack does not keep a box that is on its way out. The
    // reference is weak: a box already closed by other means just uses up this key press.
    platform::events::WeakRef<view::popups::PopupBox> box = popupStack.pop();
    if (auto* b = box.get(); b && stage()) platform::controls::PopUpManager::forStage(*stage()).removePopUp(*b);
}

void AppMediator::onAndroidBackButtonTriggered() {
    view::App* frame = view_.get();
    if (!frame || !frame->active) return;
    if (hasAppPopups()) {
        closeTopAppPopup();
        return;
    }
    onBtnCloseTriggered();
}

void AppMediator::showAchievementInfoPopup(const std::string& styleName,
                                           const std::shared_ptr<business::service::vo::apps::achievements::ModuleAchievementResponseVO>& info,
                                           bool allowModuleNavigation, std::function<void()> callback,
                                           double animationSeconds) {
    platform::display::Stage* s = stage();
    if (!s) return;
    auto popup = std::make_unique<view::popups::AchievementInfoPopup>();
    if (!styleName.empty()) popup->addStyleName(styleName);
    popup->data = info;
    popup->allowModuleNavigation = allowModuleNavigation;
    popup->callback = std::move(callback);
    popup->popupStack = &popupStack;
    // openPopup takes ownership, so popup must be fully set up before this line and is empty after
    // it. The stack gets only the box's address, for keyDown to close.
    auto& box = view::popups::openPopup(*s, std::move(popup), animationSeconds);
    popupStack.push(&box);
}

}  // namespace vindel::mediator
