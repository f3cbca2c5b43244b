/*
 * Runs a module's evaluation from the menu: starting it, reading its result when the pupil comes
 * back, resetting the module, opening its review and feeding the proficiency charts. Starting and
 * resetting are chains of bus requests that keep the module, the model and the contents screen in
 * step, with MenuContents doing the reloads. The return is caught by a subscription taken in
 * addActiveEvent, or by an explicit end call, and both lead to one check. A global flag,
 * ADD_ACTIVATE_EVENT_BLOCKED, keeps that subscription from being taken again while a check is
 * unresolved.
 */
#include "app/mediator/MenuEvaluation.h"

#include "app/business/service/vo/bi/BIRecords.h"
#include "app/business/service/vo/evaluation/EvaluationResponses.h"
#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/navigation/IndicationRecords.h"
#include "app/business/service/vo/navigation/NavigationResponseVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/control/event/bi/GetModuleProficiency.h"
#include "app/error/ErrorCodes.h"
#include "app/error/ServerError.h"
#include "app/error/VDLError.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/ModuleResetEvent.h"
#include "app/control/event/ModuleReviewEvent.h"
#include "app/control/event/OpenAppEvent.h"
#include "app/control/event/evaluation/FindEvaluationEvent.h"
#include "app/control/event/evaluation/OpenEvaluationEvent.h"
#include "app/control/event/navigation/GetContentsEvent.h"
#include "app/control/event/navigation/GetIndicationsEvent.h"
#include "app/base/EventPayload.h"
#include "app/mediator/MenuApps.h"
#include "app/mediator/MenuContents.h"
#include "app/mediator/MenuWalk.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/view/menus/AbstractMenu.h"
#include "app/view/popups/AlertPopup.h"
#include "app/view/popups/PopupBox.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/LifeGuard.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"

namespace vindel::mediator {

namespace nav = business::service::vo::navigation;
namespace eval = business::service::vo::evaluation;
using platform::events::whileAlive;
namespace ev = control::event;
using business::service::ServiceFault;
using control::error::ErrorCodes;
using control::error::MenuError;
using control::error::ServerError;
using control::error::VDLError;
using control::event::AppEvent;
using control::event::MenuEvent;
using business::service::recordResponder;
using model::Constants;
using view::menus::AbstractMenu;

namespace {
// Pause between a successful check and the module's reload.
constexpr double kRecheckRefreshDelaySeconds = 0.5;
constexpr const char* kLostConnectionFallback =
    "A conexão com o servidor foi perdida.\nPor favor, verifique a conexão do seu dispositivo.";
// The id by which the review app is looked up among the model's apps.
constexpr int kReviewApp = 12;

const std::string kNull = " VO de retorno está nulo";

std::string textOf(const business::service::vo::Text& t) { return t.value_or(std::string()); }

ev::Point eventPoint(platform::display::Point p) { return {p.x, p.y}; }
}  // namespace

// Levels below 3 give type 3, the others type 1: level 2 gives 3 and level 3 gives 1. The find and
// open requests must agree on it, so they take it from here.
int MenuEvaluation::typeOf(const nav::ModuloVO& module) { return module.IdNivel() < 3 ? 3 : 1; }

// ---- Evaluation ---------------------------------------------------------------------------------

void MenuEvaluation::onMenuContentEvaluationStartTriggered(std::shared_ptr<MenuEvent> prepared) {
    // Covers what is thrown while the start is being prepared. Errors thrown in the answer
    // callbacks come later and are outside this try.
    try {
        auto module = model()->selectedModule();
        if (!module || !prepared)
            throw MenuError("[MenuMediator.onMenuContentEvaluationStartTriggered]" + kNull, ErrorCodes::REFERENCE);
        // Only the selected module's own evaluation item starts: a board still holding another
        // module's item must not open that one under this module.
        const auto card = recordIn<nav::ConteudoVO>(prepared->data);
        // Compared by pointer, not by id: once storeContents has replaced the evaluation card, an
        // item from the older list no longer matches, even for the same module. The tap is then
        // dropped without an error.
        if (!card || card != module->AvaliacaoConteudo) return;
        // Level 3 gives 1 and level 2 gives 0. Type and data are placed in the model before the
        // event goes out, so its handlers find them there.
        model()->vindelQuilloType = module->IdNivel() > 2 ? 1 : 0;
        model()->quilloData = model()->currentEvalQuilloData;
        // The server has to open the evaluation first when the module says so, except when its
        // card is a reset card, which goes straight to the prepared event.
        const bool mustOpen = module->DeveAbrirAvaliacao &&
                              !(module->AvaliacaoConteudo && module->AvaliacaoConteudo->ContentType == nav::ConteudoVO::CONTENT_RESET);
        if (!mustOpen) {
            bus()->dispatchEvent(*prepared);
            return;
        }
        lock();
        showBusy();
        auto onOpen = whileAlive(*this, [this, module, prepared](const std::shared_ptr<eval::OpenResponseVO>& answer) {
            if (!answer)
                throw MenuError("[MenuMediator.onMenuContentEvaluationStartTriggered.OpenEvaluationEvent]" + kNull,
                                ErrorCodes::REFERENCE);
            // Cleared once the server has opened the evaluation, so the next start skips this
            // request. After a fault it stays set and the next start tries again.
            module->DeveAbrirAvaliacao = false;
            module->idAvaliacao = answer->EvaluationId;
            // The event was held back until now, so its handlers see the evaluation id just
            // stored.
            bus()->dispatchEvent(*prepared);
        });
        auto level = model()->selectedLevel();
        ev::evaluation::OpenEvaluationEvent request(
            model()->loginData ? model()->loginData->IdUsuario() : 0, typeOf(*module),
            level ? textOf(level->Codigo()) : std::string(), textOf(module->Codigo()), module->UserIndicationNodeId,
            module->Id(), recordResponder<eval::OpenResponseVO>(onOpen, whileAlive(*this, [this](const ServiceFault& f) {
                // The launch type and data were already placed above; a refused opening must drop
                // them before the fault is reported.
                model()->clearPendingLaunch();
                onContentFault(f);
            })));
        bus()->dispatchEvent(request);
    } catch (const VDLError& e) {
        model()->clearPendingLaunch();
        const std::string message = e.message;
        // The message is copied since the exception does not outlive this block. Unlocking comes
        // before the throw, because nothing after the throw would run.
        removeBusy(whileAlive(*this, [this, message] {
            unlock();
            throw VDLError(message, std::string(ErrorCodes::OPEN_CONTENT));
        }));
    }
}

// Prepares for the pupil's return from an evaluation. It does nothing unless the contents screen
// is both the active and the walk's current one, and the flag is clear.
void MenuEvaluation::addActiveEvent() {
    auto* screen = activeMenu();
    if (!screen || walk().current() != screen || activeScreenId() != AbstractMenu::MENU_CONTENT ||
        Constants::ADD_ACTIVATE_EVENT_BLOCKED)
        return;
    // Scrolling is made immediate for the time away; refreshMenuContent restores the default
    // duration when it finds 0.
    screen->setScrollDuration(0);
    showBusy();
    platform::events::EventDispatcher* source = reactivation();
    // The subscription is kept in a member. Its being active is also the sign, read by
    // outsideEvaluationEnded, that a return is still awaited.
    reactivateSub_ = source->on(AppEvent::ACTIVATE, [this](platform::events::Event&) { onEngineReactivate(); });
}

void MenuEvaluation::outsideEvaluationEnded() {
    // Window and evaluation can report the return in either order. Whichever is first clears the
    // subscription, so the check is not run twice.
    if (reactivateSub_.active()) onEngineReactivate();  // the window came back first otherwise
}

void MenuEvaluation::onEngineReactivate() {
    // The timer of the outside opening is stopped first; left running, it would later take down
    // the overlay that checkEvaluation puts up.
    removeTimeout();
    reactivateSub_ = {};
    // Without an overlay nothing is being waited for, so the return needs no check.
    if (!busy()) return;
    removeBusy(whileAlive(*this, [this] {
        // The pupil may have moved to another screen by the time the overlay is gone. The check is
        // skipped there, but the input is released in both cases.
        if (activeScreenId() == AbstractMenu::MENU_CONTENT) checkEvaluation();
        unlock();
    }));
}

// Asks the server again for the evaluation's state. The overlay and the flag stay on until there
// is an answer with result data or the pupil leaves through the alert.
void MenuEvaluation::checkEvaluation() {
    auto module = model()->selectedModule();
    if (!module) return;
    forceShowBusy();
    Constants::ADD_ACTIVATE_EVENT_BLOCKED = true;
    auto onFind = whileAlive(*this, [this, module](const std::shared_ptr<eval::FindEvaluationResponseVO>& answer) {
        // An answer without result data is treated like a failed request: both offer another try,
        // and the module's fields stay as they were.
        if (!answer || !answer->ResultData) {
            showRecheckAlert();
            return;
        }
        Constants::ADD_ACTIVATE_EVENT_BLOCKED = false;
        forceRemoveBusy();
        module->idAvaliacao = answer->EvaluationId;
        module->UserIndicationNodeId = answer->UserIndicationNodeId;
        model()->currentEvalQuilloData = answer->ResultData->Base64;
        // Held on its own for the delayed step, which needs the progress and not the rest of the
        // answer.
        auto progress = answer->ResultData;
        auto later = whileAlive(*this, [this, progress] {
            // Stored before the reload, because refreshMenuModule does not request the evaluation
            // and fills the chart from this field.
            model()->currentEvaluationProgress = progress;
            contents().refreshMenuModule();
        });
        // The delayed call's handle is kept in a member. Without a stage there is no juggler to
        // wait with, so the reload starts at once.
        if (auto* s = stage()) recheckDelay_ = s->juggler().delayCall(later, kRecheckRefreshDelaySeconds);
        else later();
    });
    auto level = model()->selectedLevel();
    ev::evaluation::FindEvaluationEvent request(model()->loginData ? model()->loginData->IdUsuario() : 0,
                                                typeOf(*module), level ? textOf(level->Codigo()) : std::string(),
                                                textOf(module->Codigo()), module->Id(),
                                                recordResponder<eval::FindEvaluationResponseVO>(
                                                    onFind, whileAlive(*this, [this](const ServiceFault&) { showRecheckAlert(); })));
    bus()->dispatchEvent(request);
}

// Reached from a refused request and from an answer without data. Trying again calls
// checkEvaluation, which may lead back here, so the alert can appear repeatedly until one attempt
// succeeds or the pupil goes back.
void MenuEvaluation::showRecheckAlert() {
    // Set here too, so that the block holds for as long as the alert is open.
    Constants::ADD_ACTIVATE_EVENT_BLOCKED = true;
    auto* s = stage();
    if (!s) return;
    // The blocked overlay stays up while the pupil tries again; offline that may never succeed, so
    // the alert also leads back to the contents screen.
    auto alert = std::make_unique<view::popups::AlertPopup>(view::popups::AlertPopup::BTNTRYAGAIN_NAME);
    alert->title = text("popup_version_warning_title", "Aviso!");
    alert->message = text("popup_lostconnection_msg", kLostConnectionFallback);
    alert->callback = whileAlive(*this, [this] { checkEvaluation(); });
    alert->hasBackButton = true;
    alert->backCallback = whileAlive(*this, [this] { leaveRecheck(); });
    view::popups::openPopup(*s, std::move(alert), 0.3);
}

void MenuEvaluation::leaveRecheck() {
    // The evaluation's state stays unread: the next hand-over or the next visit reads it again.
    Constants::ADD_ACTIVATE_EVENT_BLOCKED = false;
    // Takes down the overlay that checkEvaluation put up with forceShowBusy, then frees the input
    // so that the contents screen can be used again.
    forceRemoveBusy();
    unlock();
}

void MenuEvaluation::onEvaluationClosed() { Constants::ADD_ACTIVATE_EVENT_BLOCKED = false; }

// The confirmed way into a reset. The block is lifted first, so that the evaluation opened at the
// end of the reset can subscribe to the pupil's return.
void MenuEvaluation::unblockAndResetModule(std::shared_ptr<nav::ModuloVO> module) {
    Constants::ADD_ACTIVATE_EVENT_BLOCKED = false;
    resetModule(std::move(module));
}

// Runs six steps in order: open the evaluation, reset the module, reload its contents, find the
// evaluation, read the indications, open the evaluation card. The callbacks are built from the
// last to the first, as each captures the next. A refused step goes to the shared fault and the
// later ones are not started.
void MenuEvaluation::resetModule(std::shared_ptr<nav::ModuloVO> module) {
    if (!module) throw MenuError("[MenuMediator.resetModule]" + kNull, ErrorCodes::REFERENCE);
    showBusy();
    auto fault = whileAlive(*this, [this](const ServiceFault& f) { onContentFault(f); });
    // User id and level code are read once and captured, so the later steps ask about the same
    // pupil and level even if the selection changes during the chain.
    const int userId = model()->loginData ? model()->loginData->IdUsuario() : 0;
    auto level = model()->selectedLevel();
    const std::string levelCode = level ? textOf(level->Codigo()) : std::string();
    // A shared box for a card that is not known yet. onContents fills it and onIndications reads
    // it; a plain pointer captured now would be copied while null and stay so.
    auto evaluationCard = std::make_shared<std::shared_ptr<nav::ConteudoVO>>();

    auto onIndications = whileAlive(*this, [this, evaluationCard](const std::shared_ptr<nav::IndicationResponseVO>& answer) {
        model()->notifications = answer;
        // Opens the card as if it had been tapped. There was no tap, so no origin is passed and
        // the zoom starts from (0, 0).
        contents().onMenuContentItemTriggered(*evaluationCard, std::nullopt);
    });
    auto onFind = whileAlive(*this, [this, module, onIndications, fault](const std::shared_ptr<eval::FindEvaluationResponseVO>& answer) {
        // An empty answer is tolerated: progress and indication id keep their values and the chain
        // goes on.
        if (answer) {
            model()->currentEvaluationProgress = answer->ResultData;
            module->UserIndicationNodeId = answer->UserIndicationNodeId;
        }
        // Shows the contents stored by onContents, and comes after the progress above so that the
        // chart is drawn with it.
        contents().refreshMenuContent();
        ev::navigation::GetIndicationsEvent request(
            model()->selectedDiscipline() ? textOf(model()->selectedDiscipline()->Codigo()) : std::string(),
            recordResponder<nav::IndicationResponseVO>(onIndications, fault));
        bus()->dispatchEvent(request);
    });
    auto onContents = whileAlive(*this, [this, module, userId, levelCode, onFind, fault,
                       evaluationCard](const std::shared_ptr<nav::NavigationResponseContentVO>& answer) {
        if (answer) {
            MenuContents::storeContents(*module, answer, "[MenuMediator.resetModule.GetContentsEvent]", nowMs());
            *evaluationCard = answer->Evaluation;
        }
        // Makes the following refreshMenuContent scroll to the indicated card and mark it as
        // unviewed.
        model()->animateContentListIndication = true;
        ev::evaluation::FindEvaluationEvent request(userId, typeOf(*module), levelCode, textOf(module->Codigo()),
                                                    module->Id(), recordResponder<eval::FindEvaluationResponseVO>(onFind, fault));
        bus()->dispatchEvent(request);
    });
    // The reset's answer says only that it was done (true from the cache, a plain object from the
    // server), so it is read for being there.
    auto onReset = whileAlive(*this, [this, module, onContents, fault](const business::service::ServiceResult& answer) {
        // monostate means that no result came at all. Other values pass, whatever their type,
        // which is why this step uses makeResponder and not a typed record responder.
        if (std::holds_alternative<std::monostate>(answer.result)) throw MenuError("[MenuMediator.resetModule.GetContentsEvent]" + kNull, ErrorCodes::REFERENCE);
        ev::navigation::GetContentsEvent request(model()->loginData && model()->loginData->isStudent(), module,
                                                 recordResponder<nav::NavigationResponseContentVO>(onContents, fault));
        bus()->dispatchEvent(request);
    });
    auto onOpen = whileAlive(*this, [this, module, userId, onReset, fault](const std::shared_ptr<eval::OpenResponseVO>& answer) {
        if (!answer) throw MenuError("[MenuMediator.resetModule.OpenEvaluationEvent]" + kNull, ErrorCodes::REFERENCE);
        // The module is changed only after the evaluation was opened, so a refused opening leaves
        // it as it was.
        module->DeveAbrirAvaliacao = false;
        module->idAvaliacao = answer->EvaluationId;
        ev::ModuleResetEvent request(userId, model()->loginData ? model()->loginData->IdEscola() : 0, module->Id(),
                                     textOf(module->Codigo()), business::service::makeResponder(onReset, fault));
        bus()->dispatchEvent(request);
    });
    ev::evaluation::OpenEvaluationEvent request(userId, typeOf(*module), levelCode, textOf(module->Codigo()),
                                                module->UserIndicationNodeId, module->Id(),
                                                recordResponder<eval::OpenResponseVO>(onOpen, fault));
    bus()->dispatchEvent(request);
}

void MenuEvaluation::onMenuModuleReviewTriggered() {
    auto module = model()->selectedModule();
    // The overlay and the lock go up before the request is sent, so an answer given at once finds
    // them there to remove.
    showBusy();
    lock();
    auto onAnswer = whileAlive(*this, [this](const std::shared_ptr<eval::QuestionsResponseVO>& answer) {
        // Ends the wait for the questions and puts up a new overlay for the opening of the review
        // app.
        removeBusy();
        unlock();
        showBusy();
        try {
            auto questions = std::make_shared<std::vector<std::string>>();
            // An empty answer gives an empty list and an absent question an empty string, so the
            // model's list is never null after this point.
            if (answer && answer->QuestionsGetter())
                for (const auto& q : *answer->QuestionsGetter()) questions->push_back(q.value_or(std::string()));
            model()->reviewQuestions = questions;
            auto* screen = activeMenu();
            // The app opens from the review button; with no active screen the default point is
            // used.
            const platform::display::Point anchor = screen ? screen->reviewButtonCentre() : platform::display::Point{};
            ev::OpenAppEvent open(MenuApps::appById(*model(), kReviewApp), eventPoint(anchor), whileAlive(*this, [this] { onViewErrorCallbackHandler(); }));
            bus()->dispatchEvent(open);
        } catch (const VDLError& e) {
            throw MenuError("[MenuMediator.onModuleReviewResult] " + e.message, e.id);
        }
    });
    auto onFault = whileAlive(*this, [this](const ServiceFault& f) {
        // The fault is captured by value, because it is thrown after the overlay has gone and the
        // reference may no longer be valid then.
        removeBusy(whileAlive(*this, [this, f] {
            unlock();
            throw ServerError(f);
        }));
    });
    try {
        if (!module) throw MenuError("[MenuMediator.onMenuModuleReviewTriggered]" + kNull, ErrorCodes::REFERENCE);
        ev::ModuleReviewEvent request(model()->loginData ? model()->loginData->IdUsuario() : 0,
                                      model()->loginData ? model()->loginData->IdEscola() : 0, textOf(module->Codigo()),
                                      recordResponder<eval::QuestionsResponseVO>(onAnswer, onFault));
        bus()->dispatchEvent(request);
    } catch (const VDLError& e) {
        throw MenuError("[MenuMediator.onMenuModuleReviewTriggered] " + e.message, e.id);
    }
}

// ---- Proficiency charts -------------------------------------------------------------------------

void MenuEvaluation::onMenuModuleProficiencyChartRequest(ProficiencyChartCallout* callout, std::shared_ptr<nav::ModuloVO> module) {
    namespace bi = business::service::vo::bi;
    // Both are needed: the module gives the cache key and the callout receives the answer.
    if (!callout || !module)
        throw MenuError("[MenuMediator.onMenuModuleProficiencyChartRequest]" + kNull, ErrorCodes::REFERENCE);
    // Sorts the answer's rows into class, school and national values. A group without a row keeps
    // its default value, and if a name occurs twice the later row wins.
    auto use = [callout](const std::shared_ptr<bi::BICustomCubeResponseVO>& answer) {
        ProficiencyChartCallout::Values classValues, schoolValues, nationalValues;
        if (answer && answer->ItemsGetter())
            for (const auto& item : *answer->ItemsGetter()) {
                if (!item) continue;
                std::string name = item->XAxisName.value_or(std::string());
                // Names are compared in capitals, so "Turma" matches "TURMA". The cast to unsigned
                // char is needed because toupper is undefined for negative values, which accented
                // bytes can have.
                for (auto& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                if (name == "TURMA") classValues = item;
                else if (name == "ESCOLA") schoolValues = item;
                else if (name == "NACIONAL") nationalValues = item;
            }
        callout->setChartsData(classValues, schoolValues, nationalValues);
    };
    if (!model()->proficiencyChartData) model()->proficiencyChartData = std::make_shared<model::ProficiencyCharts>();
    const int id = module->Id();
    // Charts are cached by module id. A hit is shown at once, within this call, and sends no
    // request; a new answer is not fetched while the entry stays.
    if (auto it = model()->proficiencyChartData->find(id); it != model()->proficiencyChartData->end()) {
        use(it->second);
        return;
    }
    auto cache = model()->proficiencyChartData;
    // Holds the cache itself and not this object, so an answer can still be stored after the
    // mediator is gone.
    auto store = [cache, id](const std::shared_ptr<bi::BICustomCubeResponseVO>& answer) { (*cache)[id] = answer; };
    std::function<void(const std::shared_ptr<bi::BICustomCubeResponseVO>&)> onAnswer;
    std::function<void(const ServiceFault&)> onFault;
    // A callout gone by the answer gets nothing; one that is no display object lives as long as its caller.
    if (auto* owner = dynamic_cast<const platform::events::Weakable*>(callout)) {
        auto show = whileAlive(*owner, use);
        // Storing is left outside the guard: if the callout has closed by then, the answer is
        // still kept for the next time the module's chart is asked for.
        onAnswer = [store, show](const auto& answer) {
            store(answer);
            show(answer);
        };
        onFault = whileAlive(*owner, [callout](const ServiceFault&) { callout->showFailedMessage(); });
    } else {
        onAnswer = [store, use](const auto& answer) {
            store(answer);
            use(answer);
        };
        // This callout's life cannot be watched, so its caller must keep it alive until the answer
        // or the fault has arrived.
        onFault = [callout](const ServiceFault&) { callout->showFailedMessage(); };
    }
    // A fault stores nothing in the cache, so the next request for this module asks the server
    // again.
    ev::bi::GetModuleProficiency request(id, recordResponder<bi::BICustomCubeResponseVO>(onAnswer, onFault));
    bus()->dispatchEvent(request);
}

}  // namespace vindel::mediator
