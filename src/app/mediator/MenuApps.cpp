/*
 * Turns taps and server answers into events on the bus, with the model as the state shared between
 * them. An indications answer leads either to a confirmation and then the quillo app, or to an
 * index check that builds the apps bar and moves on to the levels. Launch settings go into the
 * model before the open event is dispatched, because the event itself carries a descriptor, a
 * point and callbacks. A tap in the bar locks the menu first; for an outside app, a numbered wait
 * decides which of several possible endings unlocks it again.
 */
#include "app/mediator/MenuApps.h"

#include <cstdio>

#include "app/business/service/vo/apps/index/IndexRecords.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/navigation/IndicationRecords.h"
#include "app/business/service/vo/navigation/NavigationResponseVO.h"
#include "app/control/command/LoginCommand.h"
#include "app/error/VDLError.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/CheckIndexEvent.h"
#include "app/control/event/ConfirmEvent.h"
#include "app/control/event/OpenAppEvent.h"
#include "app/control/event/navigation/GetIndicationsEvent.h"
#include "app/mediator/MenuWalk.h"
#include "app/model/Model.h"
#include "app/view/menus/Menu.h"
#include "app/view/renderers/AppListItemRenderer.h"
#include "platform/crypto/Base64.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/LifeGuard.h"

namespace vindel::mediator {

namespace nav = business::service::vo::navigation;
using platform::events::whileAlive;
namespace ev = control::event;
using business::service::ServiceFault;
using control::command::AbstractApp;
using control::command::ExternalApp;
using control::error::MenuError;
using control::event::AppEvent;
using control::event::ConfirmEvent;
using business::service::recordResponder;

namespace {
// Keys into model.apps, looked up through appById; an id the list lacks sends the open event out
// with a null descriptor.
constexpr int kAchievementsApp = 4;
constexpr int kQuilloApp = 17;

std::string jsonText(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    // The escape takes six characters and a terminating null, so eight bytes are
                    // enough.
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

// An absent text counts as empty, so the launch data can be put together without a check at each
// field.
std::string textOf(const business::service::vo::Text& t) { return t.value_or(std::string()); }

ev::Point eventPoint(platform::display::Point p) { return {p.x, p.y}; }
}  // namespace

MenuApps::MenuApps(MenuHost& host)
    : MenuRole(host),
      // Each new list of the apps bar goes to the view's bar (a list built before the view came
      // goes with the view's set-up).
      bar_(whileAlive(*this, [this](const MenuAppsBar::List& list) {
          if (auto* m = view()) m->setAppsDataProvider(list);
      })) {}

// The delayed call is also held by the stage's juggler, so dropping the pointer here would not be
// enough to stop it.
MenuApps::~MenuApps() {
    if (outsideAppBound_) outsideAppBound_->cancel();
}

// A model without an app list is treated like a list that lacks the id.
std::shared_ptr<AbstractApp> MenuApps::appById(const model::Model& model, int id) {
    if (!model.apps) return nullptr;
    auto it = model.apps->find(id);
    return it == model.apps->end() ? nullptr : it->second;
}

// ---- The quillo app -----------------------------------------------------------------------------

std::string MenuApps::homeworkLaunchData(const nav::ModuloVO& module) {
    // A module without navigation data still gets an identifier of the same form: code MAT at
    // level 2 gives MAT_N2, and no navigation gives _N0.
    const auto* navigation = module.Navigation.get();
    const std::string levelIdentifier =
        (navigation ? textOf(navigation->DisciplineCode) : std::string()) + "_N" +
        std::to_string(navigation ? navigation->Level : 0);
    // An IdNivel of 3 or more gives EvaluationTypeId 1, and 2 or less gives 3. Numbers are written
    // bare, while both texts go through jsonText so that a quote inside a code cannot break the
    // JSON.
    std::string json = "{\"EvaluationTypeId\":" + std::to_string(module.IdNivel() > 2 ? 1 : 3) +
                       ",\"LevelIdentifier\":" + jsonText(levelIdentifier) +
                       ",\"ModuleIdentifier\":" + jsonText(textOf(module.Codigo())) +
                       ",\"HomeworkId\":" + std::to_string(module.HomeworkId) +
                       ",\"UserIndicationNodeId\":" + std::to_string(module.UserIndicationNodeId) +
                       ",\"ModuleId\":" + std::to_string(module.Id()) + "}";
    return platform::crypto::base64Encode(std::string_view(json));
}

// ---- Indications ------------------------------------------------------------------------------

void MenuApps::checkMandatoryDiagnostic(std::shared_ptr<nav::DisciplinaVO> discipline) {
    // The first mandatory diagnostic decides, and the return ends the search. A null answer, an
    // answer without a list, or a list without such an indication falls through to the index check
    // and then the levels.
    auto onAnswer = whileAlive(*this, [this](const std::shared_ptr<nav::IndicationResponseVO>& answer) {
        if (answer && answer->IndicationsGetter()) {
            for (const auto& indication : *answer->IndicationsGetter()) {
                if (!indication || indication->IndicationTypeId != nav::NavigationNodeResponseVO::NODE_INDICATION_DIAGNOSTIC_MANDATORY)
                    continue;
                // The lambda holds its own copy of the indication pointer, so the launch data is
                // still there if the answer is released before it runs. quilloData is set before
                // the confirmation goes out, so that it is in place when the confirmation opens
                // the app.
                removeBusy(whileAlive(*this, [this, indication] {
                    walk().toMenuDiscipline();
                    model()->quilloData = indication->Base64;
                    ConfirmEvent confirm(ConfirmEvent::CONFIRM_DIGNOSTIC_OPENING, whileAlive(*this, [this] { openVindelQuillo(6); }));
                    bus()->dispatchEvent(confirm);
                }));
                return;
            }
        }
        checkIndexAndAppsProvider(whileAlive(*this, [this] { walk().toMenuLevel(); }));
    });
    auto onFault = whileAlive(*this, [this](const business::service::ServiceFault&) {
        // The overlay and the lock go before the throw, since nothing after it in this handler
        // would run and the menu would stay locked.
        removeBusy();
        unlock();
        throw MenuError("[MenuMediator.checkMandatoryDiagnostic] Não foi possível recuperar as indicações para teste de "
                        "diagnóstico obrigatório",
                        std::string("2032"));
    });
    ev::navigation::GetIndicationsEvent request(discipline->Codigo().value_or(std::string()),
                                    recordResponder<nav::IndicationResponseVO>(onAnswer, onFault));
    bus()->dispatchEvent(request);
}

// Stores the answer as it comes, even a null one, which currentUser treats as no indications. A
// fault is ignored, so the model keeps its previous notifications. Without a selected discipline
// or a bus nothing is asked.
void MenuApps::requestIndications() {
    auto discipline = model()->selectedDiscipline();
    if (!discipline || !bus()) return;
    auto onAnswer = whileAlive(*this, [this](const std::shared_ptr<nav::IndicationResponseVO>& answer) { model()->notifications = answer; });
    ev::navigation::GetIndicationsEvent request(discipline->Codigo().value_or(std::string()),
                                    recordResponder<nav::IndicationResponseVO>(onAnswer, [](const business::service::ServiceFault&) {}));
    bus()->dispatchEvent(request);
}

// ---- Notifications ------------------------------------------------------------------------------

void MenuApps::currentUser(std::shared_ptr<nav::IndicationResponseVO> notifications) {
    auto* menu = view();
    if (!menu || !menu->interaction) return;
    auto* bar = menu->interaction;
    auto hideRegular = [&] {
        menu->showNotification = false;
        if (bar->btnNotification && bar->btnNotification->visible()) bar->setBtnNotificationVisibility(false, nullptr);
    };
    // Unlike the regular button, this one is also left alone while walk().current() gives nothing;
    // the same condition guards showing it below.
    auto hideAdvanced = [&] {
        menu->showNotification = false;
        if (bar->btnNotificationAdvanced && bar->btnNotificationAdvanced->visible() && walk().current())
            bar->setBtnNotificationAdvanceVisibility(false, nullptr);
    };
    if (!notifications || !notifications->IndicationsGetter()) {
        hideRegular();
        hideAdvanced();
        return;
    }
    // The flags record which kinds are present, even where hasManager keeps a button from being
    // shown. Hiding waits until the whole list is read, because a later entry may still need the
    // button.
    bool regular = false, advanced = false;
    for (const auto& indication : *notifications->IndicationsGetter()) {
        if (!indication) continue;
        switch (indication->IndicationTypeId) {
            case nav::NavigationNodeResponseVO::NODE_INDICATION_SYSTEM:
            case nav::NavigationNodeResponseVO::NODE_INDICATION_TEACHER:
            case nav::NavigationNodeResponseVO::NODE_INDICATION_EVALUATION_HOMEWORK:
            case nav::NavigationNodeResponseVO::NODE_INDICATION_REMEDIAL:
                regular = true;
                if (model()->hasManager) {
                    menu->showNotification = true;
                    bar->setBtnNotificationVisibility(true, indication.get());
                }
                break;
            case nav::NavigationNodeResponseVO::NODE_INDICATION_ADVANCED:
            case nav::NavigationNodeResponseVO::NODE_INDICATION_EXTRA_CHALLENGE:
                advanced = true;
                if (model()->hasManager) {
                    menu->showNotification = true;
                    // Once the advanced button is visible, further advanced indications are not
                    // handed to it, whereas the regular button is handed each regular one in turn.
                    if (bar->btnNotificationAdvanced && !bar->btnNotificationAdvanced->visible() && walk().current())
                        bar->setBtnNotificationAdvanceVisibility(true, indication.get());
                }
                break;
            default: break;
        }
    }
    if (!regular) hideRegular();
    if (!advanced) hideAdvanced();
}

// Acts on the front entry of the list alone; an empty list or a null entry makes the tap do
// nothing.
void MenuApps::onNotificationTriggered() {
    const auto& notifications = model()->notifications;
    if (!notifications || !notifications->IndicationsGetter() || notifications->IndicationsGetter()->empty()) return;
    const auto indication = notifications->IndicationsGetter()->front();
    if (!indication) return;
    using N = nav::NavigationNodeResponseVO;
    const int type = indication->IndicationTypeId;
    // EvaluationTypeToOpen 3 leads to the module whatever the indication's type. If that module is
    // already selected the lock is skipped too, since no openModule would follow it.
    if (type == N::NODE_INDICATION_SYSTEM || indication->EvaluationTypeToOpen == 3) {
        auto module = model()->selectedModule();
        if (!module || module->Id() != indication->NodeId) {
            lock();
            openModule(indication->NodeId);
        }
        return;
    }
    // An unlisted type returns before the model is touched, so -1 never reaches openVindelQuillo.
    // A teacher's indication gives 1, for example, and an extra challenge gives 8.
    int quilloType = -1;
    switch (type) {
        case N::NODE_INDICATION_EVALUATION_HOMEWORK:
        case N::NODE_INDICATION_DIAGNOSTIC:
        case N::NODE_INDICATION_DIAGNOSTIC_MANDATORY: quilloType = 0; break;
        case N::NODE_INDICATION_PRACTICE: quilloType = 5; break;
        case N::NODE_INDICATION_ADVANCED: quilloType = 7; break;
        case N::NODE_INDICATION_EXTRA_CHALLENGE: quilloType = 8; break;
        case N::NODE_INDICATION_TEACHER:
        case N::NODE_INDICATION_REMEDIAL: quilloType = 1; break;
        default: return;
    }
    model()->quilloData = indication->Base64;
    openVindelQuillo(quilloType);
}

// The callers here set quilloData first, and the type is stored before the dispatch, because the
// event carries neither.
void MenuApps::openVindelQuillo(int quilloType) {
    model()->vindelQuilloType = quilloType;
    ev::OpenAppEvent open(appById(*model(), kQuilloApp), ev::Point{0, 0});
    bus()->dispatchEvent(open);
}

// ---- Apps bar -----------------------------------------------------------------------------------

void MenuApps::checkIndexAndAppsProvider(std::function<void()> followUp) {
    auto discipline = model()->selectedDiscipline();
    using business::service::vo::apps::index::CheckIndexResponseVO;
    // Both outcomes build the bar and run the follow-up, so a failed check costs the school index
    // at most and the move to the levels still happens. A null answer counts as no index.
    auto onAnswer = whileAlive(*this, [this, followUp](const std::shared_ptr<CheckIndexResponseVO>& answer) {
        bar_.build(*model(), answer && answer->exists);
        if (followUp) followUp();
    });
    auto onFault = whileAlive(*this, [this, followUp](const ServiceFault&) {
        bar_.build(*model(), false);
        if (followUp) followUp();
    });
    ev::CheckIndexEvent request(discipline ? textOf(discipline->Codigo()) : std::string(),
                                recordResponder<CheckIndexResponseVO>(onAnswer, onFault));
    bus()->dispatchEvent(request);
}

// Reuses the list already built; the server is asked only when there is none, as before the first
// build or after forget.
void MenuApps::verifyAppPanelDataProvider() {
    if (!bar_.refresh()) checkIndexAndAppsProvider();
}

void MenuApps::onMenuAppItemTriggered(const platform::display::DisplayObject& renderer) {
    // The apps bar's buttons stand for their app descriptors.
    auto* button = dynamic_cast<const view::renderers::AppListItemRenderer*>(&renderer);
    // A renderer of another type gives no app, and the event then goes out with a null descriptor.
    std::shared_ptr<AbstractApp> app = button ? button->app() : nullptr;
    lock();
    platform::display::Point anchor{renderer.x(), renderer.y()};
    // The origin becomes global when there is a parent, then moves to the bottom centre: a global
    // origin of 100,20 with width 80 and height 60 gives 140,80.
    if (renderer.parent()) anchor = renderer.parent()->localToGlobal(anchor);
    anchor.x += renderer.width() / 2;
    anchor.y += renderer.height();
    // Has to be worked out before app is moved into the event below, which leaves the pointer
    // null.
    const bool outside = std::dynamic_pointer_cast<ExternalApp>(app) != nullptr;
    ev::OpenAppEvent open(std::move(app), eventPoint(anchor), whileAlive(*this, [this] { onViewErrorCallbackHandler(); }));
    // Every ending hands back the number it was made with. The first tap gets 1 and its ending
    // raises the counter to 2, so a timer still holding 1 does nothing, and the next tap gets 3.
    if (outside) {
        // The window coming back is the usual end of the wait; the program may instead never take
        // the window (desktop focus rules), fail to start or end, and the wait is bounded.
        const int wait = ++outsideAppWait_;
        platform::events::EventDispatcher* source = reactivation();
        outsideAppSub_ = source->on(AppEvent::ACTIVATE, [this, wait](platform::events::Event&) { endOutsideAppWait(wait); });
        const double bound = host_.outsideAppWaitSeconds();
        // Without a stage there is no timer, and the wait relies on its other endings.
        if (auto* s = stage())
            outsideAppBound_ = s->juggler().delayCall(whileAlive(*this, [this, wait] { endOutsideAppWait(wait); }), bound);
        // The process may outlive the menu.
        open.endedHandler = whileAlive(*this, [this, wait] { endOutsideAppWait(wait); });
        // The listener, the timer and endedHandler are in place before this call, so an ending
        // during the dispatch finds them. startFailed is read straight afterwards, so a handler
        // has to set it before dispatchEvent returns.
        bus()->dispatchEvent(open);
        if (open.startFailed) endOutsideAppWait(wait);
        return;
    }
    bus()->dispatchEvent(open);
}

void MenuApps::endOutsideAppWait(int wait) {
    if (wait != outsideAppWait_) return;  // a later tap's wait, or this one already ended
    // Raised before the clean-up, so that another ending fired by it returns at the check above.
    ++outsideAppWait_;
    removeTimeout();
    outsideAppSub_ = {};
    // The member is emptied first, then the call is both cancelled and taken out of the juggler,
    // so it does not linger there after an early end.
    if (auto bound = std::exchange(outsideAppBound_, nullptr)) {
        bound->cancel();
        if (auto* s = stage()) s->juggler().remove(bound.get());
    }
    // The unlock is handed to removeBusy as its follow-up, so the menu stays locked until
    // removeBusy runs it.
    removeBusy(whileAlive(*this, [this] { unlock(); }));
}

// The anchor is the button's own origin in global coordinates, not the bottom centre used for the
// bar. showAchievementPopup is set before the dispatch so that the event's handler can read it.
void MenuApps::onAchievementTriggered(const platform::display::DisplayObject& button) {
    lock();
    platform::display::Point anchor{button.x(), button.y()};
    if (button.parent()) anchor = button.parent()->localToGlobal(anchor);
    model()->showAchievementPopup = true;
    ev::OpenAppEvent open(appById(*model(), kAchievementsApp), eventPoint(anchor), whileAlive(*this, [this] { onViewErrorCallbackHandler(); }));
    bus()->dispatchEvent(open);
}

}  // namespace vindel::mediator
