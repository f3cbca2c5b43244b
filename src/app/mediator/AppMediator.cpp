#include "app/mediator/AppMediator.h"
#include "app/mediator/EventPayload.h"

#include "platform/events/LifeGuard.h"
#include "platform/runtime/EventLoop.h"

#include "app/apps/achievement/AppAchievement.h"
#include "app/apps/achievement/AppAchievementsEvent.h"
#include "app/apps/academy/AcademyEvents.h"
#include "app/apps/academy/AppAcademy.h"
#include "app/apps/index/AppIndex.h"
#include "app/apps/index/AppIndexEvent.h"
#include "app/apps/performance/AppPerformance.h"
#include "app/apps/task/AppTask.h"
#include "app/apps/task/TaskEvents.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/business/service/ServiceFault.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/navigation/IndicationRecords.h"
#include "app/control/error/ServerError.h"
#include "app/control/error/VDLError.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/navigation/GetIndicationsEvent.h"
#include "app/mediator/AppPerformanceMediator.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/view/App.h"
#include "app/view/apps/AppKinds.h"
#include "app/view/popups/AchievementInfoPopup.h"
#include "app/view/popups/AlertPopup.h"
#include "app/view/popups/PopupBox.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Stage.h"
#include "platform/ioc/Container.h"
#include "platform/runtime/NativeEvents.h"

namespace vindel::mediator {

void checkEvaluationOverContents();  // AppMediatorMenu.cpp

using business::service::ServiceFault;
using control::error::ServerError;
using control::error::VDLError;
using control::event::AppEvent;
using control::event::MenuEvent;
using model::Constants;
namespace ControlEvents = platform::controls::ControlEvents;

AppMediator::AppMediator() {
    if (!_instance) _instance = this;
    nowMs = [] {
        return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::system_clock::now().time_since_epoch())
                                       .count());
    };
}

AppMediator::~AppMediator() {
    if (_instance == this) {
        _instance = nullptr;
        if (view::popups::AchievementInfoPopup::popupStack == &popupStack)
            view::popups::AchievementInfoPopup::popupStack = nullptr;
    }
}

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
    if (auto found = c.find<brevio::utils::LocaleManager>()) locale = found.get();
    if (auto found = c.find<platform::runtime::EventLoop>()) loop_ = found.get();
    if (_instance == this) {
        view::popups::AchievementInfoPopup::popupStack = &popupStack;
    }
    c.mapHandler(this, AppEvent::KEYDOWN, [this](platform::events::Event& e) { keyDown(e); });
    c.mapHandler(this, MenuEvent::INVALID_SESSION_INTERNAL_APP, [this](platform::events::Event&) { onInvalidSession(); });
    c.mapHandler(this, AppEvent::ADDPOPUP, [this](platform::events::Event& e) {
        const auto* handoff = payloadAs<ViewHandoff>(e.data);
        onInternalAppOpenedAsPopup(handoff ? *handoff : nullptr);
    });
    c.mapHandler(this, AppEvent::ACHIEVEMENT_INFO, [this](platform::events::Event& e) {
        onAppAchievementInformationTriggered(recordIn<business::service::vo::apps::achievements::AchievementVO>(e.data));
    });
    c.mapHandler(this, AppEvent::SHOW_MODULE, [this](platform::events::Event& e) {
        onAppAchievementShowModule(recordIn<business::service::vo::apps::achievements::AchievementVO>(e.data));
    });
    c.mapHandler(this, AppEvent::ERROR, [this](platform::events::Event& e) { onAppError(e); });
}

// ---- Helpers --------------------------------------------------------------------------------------

brevio::core::BrevioControl* AppMediator::mainApp() const {
    view::App* frame = view_.get();
    return frame && frame->main ? frame->main->target() : nullptr;
}

std::string AppMediator::text(const std::string& key) const {
    return locale ? locale->getString("locale", key) : key;
}

void AppMediator::send(platform::events::Event& request) {
    if (dispatcher) dispatcher->dispatchEvent(request);
}

void AppMediator::raiseLater(std::function<void()> thrower) {
    if (auto* loop = platform::runtime::EventLoop::current()) loop->defer(std::move(thrower));
    else thrower();
}

void AppMediator::raiseAfterBusy(std::function<void()> thrower) {
    removeBusy([thrower = std::move(thrower)] { raiseLater(thrower); });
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
    eventMap.removeAllForDispatcher(*frame);
    eventMap.addMap(*frame, AppEvent::ACTIVATE_TRANSITION_INIT, this, &AppMediator::onActivateTransitionInit);
    eventMap.addMap(*frame, AppEvent::ACTIVATE_TRANSITION_END, this, &AppMediator::onActivateTransitionEnd);
    eventMap.addMap(*frame, AppEvent::DEACTIVATE_TRANSITION_INIT, this, &AppMediator::onDeactivateTransitionInit);
    eventMap.addMap(*frame, AppEvent::DEACTIVATE_TRANSITION_END, this, &AppMediator::onDeactivateTransitionEnd);
    wireHeader(*frame);
    frame->setAndroidBackButtonHandler([this] { onAndroidBackButtonTriggered(); });
    frame->errorCallbackHandler = [this] {
        unlock();
        throw VDLError("[AppMediator.errorCallbackHandler] A view app não pôde ser inicializada", 50, {}, false);
    };
    initializeApp(mainApp());
    frame->activate();
}

void AppMediator::initializeApp(brevio::core::BrevioControl* app) {
    if (!app) return;
    using apps::task::TaskEvents;
    using apps::index::AppIndexEvent;
    using apps::achievement::AppAchievementsEvent;
    using apps::academy::AcademyEvents;
    if (auto* task = dynamic_cast<apps::task::AppTask*>(app)) {
        task->setDataTimeNow(nowMs());  // the local day comes from formatting it in the device's zone
        eventMap.addMap(*task, TaskEvents::REQUEST_TAKS_DATA, this, &AppMediator::onAppTaskRequest);
        eventMap.addMap(*task, TaskEvents::TASK_VISUALIZED_EVENT, this, &AppMediator::onAppTaskVisualized);
    } else if (auto* achievements = dynamic_cast<apps::achievement::AppAchievement*>(app)) {
        eventMap.addMap(*achievements, AppAchievementsEvent::REQUEST_ACHIEVEMENTS_EVENT, this,
                        &AppMediator::onAppAchievementRequestData);
        eventMap.addMap(*achievements, AppAchievementsEvent::LIST_ANIMATION_FINISHED_EVENT, this,
                        &AppMediator::onAppAchievementListAnimationFinished);
    } else if (auto* index = dynamic_cast<apps::index::AppIndex*>(app)) {
        eventMap.addMap(*index, AppIndexEvent::REQUEST_INDEX_SCHOOL_EVENT, this, &AppMediator::onAppIndexSchoolRequestLevel);
        eventMap.addMap(*index, AppIndexEvent::REQUEST_INDEX_VINDEL_EVENT, this, &AppMediator::onAppIndexVindelRequestLevel);
        eventMap.addMap(*index, AppIndexEvent::SELECT_LEVEL_EVENT, this, &AppMediator::onAppIndexToScreenAxisSkills);
        eventMap.addMap(*index, AppIndexEvent::SELECT_SKILL_EVENT, this, &AppMediator::onAppIndexToScreenModules);
        eventMap.addMap(*index, AppIndexEvent::SEARCH_MODULE_EVENT, this, &AppMediator::onAppIndexToScreenSearchModules);
        eventMap.addMap(*index, AppIndexEvent::SELECT_MODULE_EVENT, this, &AppMediator::onAppIndexRequestOpenModule);
        eventMap.addMap(*index, AppIndexEvent::NAVIGATE_ANIMATION_END, this, &AppMediator::onAppIndexNavigateAnimationEnd);
        appIndexisNavigationBarAnimating = false;
        addCrumb(text("btn_navbar_search"), [this] { onAppIndexBackToScreenLevels(); });
    } else if (auto* performance = dynamic_cast<apps::performance::AppPerformance*>(app)) {
        _performanceMediator = std::make_unique<AppPerformanceMediator>(
            view_.get(), model, eventMap, locale, [this] { lock(); }, [this] { unlock(); }, performance,
            [this] { showBusy(); }, [this](std::function<void()> done) { removeBusy(std::move(done)); }, dispatcher);
    } else if (auto* academy = dynamic_cast<apps::academy::AppAcademy*>(app)) {
        eventMap.addMap(*academy, AcademyEvents::REQUEST_PRACTICES_EVENT, this, &AppMediator::onAppAcademyRequestPractices);
        eventMap.addMap(*academy, AcademyEvents::OPEN_PRACTICE_EVENT, this, &AppMediator::onAppAcademyOpenPractice);
    } else {
        initializeOtherApp(app);
    }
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
    if (isQuestionSession(mainApp()) && dispatcher) dispatcher->dispatchEvent(AppEvent(AppEvent::EVALUATION_CLOSED));
    if (frame->main) frame->main->destroy();
    if (dispatcher) {
        dispatcher->dispatchEvent(AppEvent(AppEvent::REMOVEVIEW, false, static_cast<platform::display::DisplayObject*>(frame)));
        dispatcher->dispatchEvent(MenuEvent(MenuEvent::UNLOCK));
    }
}

// ---- Closing --------------------------------------------------------------------------------------

void AppMediator::onBtnCloseTriggered(platform::events::Event* event) {
    Constants::ADD_ACTIVATE_EVENT_BLOCKED = false;
    if (!Constants::NEEDED_LOGOUT) {
        const auto& discipline = model ? model->selectedDiscipline() : nullptr;
        std::weak_ptr<model::Model> m = model;
        control::event::navigation::GetIndicationsEvent request(
            discipline ? business::service::vo::textOf(discipline->Codigo()) : std::string(),
            guarded<business::service::vo::navigation::IndicationResponseVO>(
                [m](const std::shared_ptr<business::service::vo::navigation::IndicationResponseVO>& answer) {
                    auto model = m.lock();
                    if (model && answer) model->notifications = answer;
                },
                {}));
        send(request);
    }
    if (event) event->stopImmediatePropagation();
    removeBusy([this] {
        auto* app = mainApp();
        if (auto* achievements = dynamic_cast<apps::achievement::AppAchievement*>(app)) {
            // Over a module's contents the menu re-checks the module's evaluation first.
            checkEvaluationOverContents();
            eventMap.addMap(*achievements, apps::achievement::AppAchievementsEvent::CLOSE_READY_EVENT,
                            "AppMediator.onAppReadyToClose",
                            [this](platform::events::Event& e) { onAppReadyToClose(&e); });
            achievements->deactivate();
            return;
        }
        if (closeWithHandshake(app)) return;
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
                if (backToSkill) {
                    backToSkill = false;
                    MenuEvent back(MenuEvent::SKILLSELECTED, false, model ? model->selectedSkill() : nullptr);
                    back.extra = true;
                    dispatcher->dispatchEvent(back);
                } else if (mustUpdateContentMenu || isQuestionSession(mainApp())) {
                    mustUpdateContentMenu = false;
                    dispatcher->dispatchEvent(MenuEvent(MenuEvent::REFRESH_MODULE));
                } else if (isContentViewer(mainApp())) {
                    dispatcher->dispatchEvent(MenuEvent(MenuEvent::ANIMATE_INDICATION));
                }
            }
        }
        if (Constants::NEEDED_LOGOUT) {
            platform::events::EventDispatcher* bus = dispatcher;
            removeBusy([bus] {
                if (bus) bus->dispatchEvent(MenuEvent(MenuEvent::INVALID_SESSION));
            });
        }
    } catch (const std::exception& e) {
        raiseAfterBusy([message = std::string(e.what())] {
            throw VDLError("[AppMediator.onAppReadyToClose] " + message, "CloseApp", {}, false);
        });
    }
}

void AppMediator::onInvalidSession() { onBtnCloseTriggered(); }

void AppMediator::onPopupClose() { onBtnCloseTriggered(); }

void AppMediator::onDefaultRequestFault(const ServiceFault& fault) {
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
            if (Constants::NEEDED_LOGOUT) close = onClose;
            throw ServerError(fault, close);
        });
    });
}

void AppMediator::onAppError(platform::events::Event& event) {
    auto* app = mainApp();
    if (!view_.get() || !isQuestionSession(app)) return;
    questionSessionError(app);
    if (auto* alert = payloadAs<view::popups::AlertPopup*>(event.data); alert && *alert) {
        (*alert)->callback = whileAlive(*this, [this] { onBtnCloseTriggered(); });
    }
}

// ---- The back key and popups ---------------------------------------------------------------------

void AppMediator::keyDown(platform::events::Event& event) {
    auto* const* native = payloadAs<platform::runtime::NativeKeyboardEvent*>(event.data);
    if (!native || !*native || (*native)->keyCode != BACK_KEY) return;
    platform::runtime::NativeKeyboardEvent& key = **native;
    if (busy() || isBusy) {
        key.preventDefault();
        key.stopImmediatePropagation();
        return;
    }
    if (popupStack.empty()) return;
    platform::events::WeakRef<view::popups::PopupBox> box = popupStack.back();
    popupStack.pop_back();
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
    auto& box = view::popups::openPopup(*s, std::move(popup), animationSeconds);
    popupStack.emplace_back(&box);
}

}  // namespace vindel::mediator
