/*
 * Runs a question session between AppEvaluation and the server. A start opens an evaluation if the
 * module needs one, then onAppEvaluationNext asks for the next step. The result either loads a
 * question page, which unlocks the host once it is ready, or closes the evaluation, asks for a won
 * bird and finalizes the app. In between, a confirmed answer updates the progress line and the
 * app's mustShowContent, which steers the following next. The evaluation id lives in the selected
 * module, and handlers look the main app up afresh because it may change while a request runs.
 */
#include "app/mediator/AppHostSession.h"

#include "app/apps/evaluation/AppEvaluation.h"
#include "app/apps/evaluation/AppEvaluationEvent.h"
#include "app/apps/evaluation/AppEvaluationReview.h"
#include "app/business/service/ServerRouter.h"
#include "app/error/ServiceFault.h"
#include "app/business/service/vo/apps/achievements/AchievementRecords.h"
#include "app/business/service/vo/apps/achievements/AchievementVO.h"
#include "app/business/service/vo/evaluation/EvaluationResponses.h"
#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/business/service/vo/navigation/DisciplinaSerieVO.h"
#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/error/VDLError.h"
#include "app/control/event/ConfirmEvent.h"
#include "app/control/event/evaluation/AnswerEvaluationEvent.h"
#include "app/control/event/evaluation/CloseEvaluationEvent.h"
#include "app/control/event/evaluation/NextEvaluationEvent.h"
#include "app/control/event/evaluation/OpenEvaluationEvent.h"
#include "app/control/event/user/GetModuleAchievementEvent.h"
#include "app/mediator/AppHostReview.h"
#include "app/mediator/AppHostSupport.h"
#include "app/base/EventPayload.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/tracker/Tracker.h"
#include "app/view/App.h"
#include "app/model/apps/InternalApp.h"
#include "app/view/panels/AppInteractionPanel.h"
#include "app/view/panels/InfoPanel.h"
#include "platform/controls/ListCollection.h"
#include "platform/ioc/EventMap.h"

namespace vindel::mediator {

using apps::evaluation::AppEvaluation;
using apps::evaluation::AppEvaluationEvent;
using business::service::ServiceFault;
using business::service::vo::textOf;
using control::error::EvaluationError;
using control::error::VDLError;
namespace eval = business::service::vo::evaluation;

namespace {

// The progress line of an answer: every item of every step, in order.
std::shared_ptr<platform::controls::ListCollection> progressOf(const eval::NextResultDataVO& result) {
    // The steps are flattened: [[a, b], [c]] becomes a, b, c, and null items are left out. Without
    // graphic data the result is an empty collection, not null.
    auto items = std::make_shared<platform::controls::Array>();
    if (const auto& steps = result.GraphicDataGetter())
        for (const auto& step : *steps)
            for (const auto& item : step)
                if (item) items->push_back(item);
    return std::make_shared<platform::controls::ListCollection>(items);
}

}  // namespace

bool AppHostSession::owns(const brevio::core::BrevioControl* app) {
    // The cast also accepts classes derived from AppEvaluation, and a null app gives false.
    return dynamic_cast<const AppEvaluation*>(app) != nullptr;
}

bool AppHostSession::initialize(brevio::core::BrevioControl* app) {
    auto* session = dynamic_cast<AppEvaluation*>(app);
    if (!session) return false;
    initializeEvaluation(*session);
    return true;
}

bool AppHostSession::closeWithHandshake(brevio::core::BrevioControl* app, const std::string& key,
                                        platform::events::Listener ready) {
    auto* session = dynamic_cast<AppEvaluation*>(app);
    if (!session) return false;
    // The listener has to be in place before deactivate, because the app may report that it is
    // ready inside that call. For another kind of app the method returns false with nothing
    // mapped, and `ready` will not be called.
    listeners().addMap(*session, AppEvaluationEvent::CLOSE_READY_EVENT, key, std::move(ready));
    session->deactivate();
    return true;
}

void AppHostSession::onAppError(brevio::core::BrevioControl* app) {
    if (auto* session = dynamic_cast<AppEvaluation*>(app)) session->onAppError();
}

void AppHostSession::initializeEvaluation(AppEvaluation& app) {
    auto& map = listeners();
    map.addMap(app, AppEvaluationEvent::REQUEST_EVALUATION_EVENT, this, &AppHostSession::onAppEvaluationStart);
    // Some events go through a lambda with a key of its own, since their target sits in the review
    // role or the host, or takes a pointer where the map passes a reference.
    map.addMap(app, AppEvaluationEvent::REQUEST_REVIEW_EVENT, "AppMediator.onAppReviewStart",
               [this](platform::events::Event& e) { review_.onAppReviewStart(&e); });
    map.addMap(app, AppEvaluationEvent::REQUEST_NEXTQUESTION_EVENT, "AppMediator.onAppEvaluationNext",
               [this](platform::events::Event& e) { onAppEvaluationNext(&e); });
    map.addMap(app, AppEvaluationEvent::CONFIRM_EVENT, this, &AppHostSession::onAppEvaluationConfirm);
    map.addMap(app, AppEvaluationEvent::BACK_TO_MENU_EVENT, "AppMediator.onBtnCloseTriggered",
               [this](platform::events::Event& e) { host_.closeApp(&e); });
    map.addMap(app, AppEvaluationEvent::CONTENT_READY_EVENT, this, &AppHostSession::onAppEvaluationContentReady);
    // A failed page and a failed title share one handler and so lead to the same retry question. A
    // failed redirect has its own handler because it asks with another confirm type.
    map.addMap(app, AppEvaluationEvent::ERROR_EVENT, this, &AppHostSession::onAppEvaluationError);
    map.addMap(app, AppEvaluationEvent::TITLE_ERROR_EVENT, this, &AppHostSession::onAppEvaluationError);
    map.addMap(app, AppEvaluationEvent::REDIRECT_ERROR, this, &AppHostSession::onAppEvaluationRedirectError);
    map.addMap(app, AppEvaluationEvent::REFRESH_DATA_EVENT, this, &AppHostSession::onAppEvaluationRefreshData);
    map.addMap(app, AppEvaluationEvent::ACHIEVEMENTS_EVENT, this, &AppHostSession::onAppEvaluationShowAchievement);
    if (model::Constants::isRetina) {
        // The ratios relate the full stage to a 1024 x 768 base: a stage 2048 wide and 1536 high
        // gives 2.0 for both.
        app.ratioWidth = model::Constants::FULL_STAGE_WIDTH / 1024.0;
        app.ratioHeight = model::Constants::FULL_STAGE_HEIGHT / 768.0;
    }
    view::App* frame = host_.frame();
    if (!frame) return;
    frame->canFlatten = false;
    if (auto* header = frame->interaction(); header && header->info) {
        const auto& m = model();
        // The model, the router or the evaluation server may be absent. The versions are then left
        // as they were, and the panel still gets the endpoint.
        auto service = m && m->serverRouter
                           ? m->serverRouter->getServerByName(business::service::ServerRouter::EVALUATION_SERVER)
                           : nullptr;
        if (service) {
            header->info->setAppVersion(service->versionDLL);
            header->info->setDatabaseVersion(service->versionMigration);
        }
        header->info->setServer(model::Constants::ENDPOINT);
        // The question session's strip shows after a 5 s hold (the review has none).
        if (!dynamic_cast<apps::evaluation::AppEvaluationReview*>(&app)) header->info->revealOnHold(host_.loop());
    }
    // A review app is an AppEvaluation too, so it has passed through all the wiring above and gets
    // its bar on top of that.
    if (auto* review = dynamic_cast<apps::evaluation::AppEvaluationReview*>(&app)) review_.initializeReviewBar(*review);
}

void AppHostSession::raiseEvaluationNext(const std::string& operation, const std::string& cause) {
    // The message and the alert's callback are made now and held by value, because the thrower
    // runs after the overlay has gone, when `operation` and `cause` may no longer exist.
    raiseAfterBusy([message = "[AppMediator." + operation + "] " + cause, close = closeOnAlert()] {
        throw EvaluationError(message, "EvaluationNext", close);
    });
}

void AppHostSession::onAppEvaluationStart(platform::events::Event&) {
    const auto& module = model()->selectedModule();
    if (!module) return raiseEvaluationNext("onAppEvaluationStart", "nenhum módulo selecionado");
    // An evaluation is opened once per request of the module. If the server answers with id 57,
    // the flag goes to false and the id is kept, so a later start skips this block and goes
    // straight to the next question.
    if (module->DeveAbrirAvaliacao) {
        lock();
        const auto& level = model()->selectedLevel();
        // Without a login the user id is sent as 0, and without a selected level its code is sent
        // empty. The callback holds its own pointer to the module, so the id lands in the module
        // that was asked for even if the selection changes meanwhile.
        control::event::evaluation::OpenEvaluationEvent request(
            model()->loginData ? model()->loginData->IdUsuario() : 0, 1, level ? textOf(level->Codigo()) : std::string(),
            textOf(module->Codigo()), module->UserIndicationNodeId, module->Id(),
            guarded<eval::OpenResponseVO>(
                [this, module](const std::shared_ptr<eval::OpenResponseVO>& answer) {
                    if (!answer) throw VDLError("[AppMediator.onAppEvaluationStart] VO de retorno está nulo", 30);
                    // The null check comes first, so a null answer leaves the flag set and a later
                    // start will ask again.
                    module->DeveAbrirAvaliacao = false;
                    module->idAvaliacao = answer->EvaluationId;
                    onAppEvaluationNext();
                },
                [this](const ServiceFault& f) { onDefaultRequestFault(f); }));
        send(request);
        return;
    }
    // An id of 0 means that the module has no evaluation.
    if (module->idAvaliacao != 0) return onAppEvaluationNext();
    raiseEvaluationNext("onAppEvaluationStart", "módulo sem avaliação");
}

void AppHostSession::onAppEvaluationNext(platform::events::Event*) {
    auto* app = dynamic_cast<AppEvaluation*>(mainApp());
    const auto& module = model()->selectedModule();
    if (!app || !module || module->idAvaliacao == 0) return raiseEvaluationNext("onAppEvaluationNext", "avaliação ausente");
    // The last confirmed answer may have asked for content instead of another question. The
    // session then ends here without a request, and the menu's update and animation flags are set
    // before finalize so that they are in place when the app leaves.
    if (app->mustShowContent) {
        host_.setMustUpdateContentMenu(true);
        model()->animateContentList = true;
        app->finalize();
        return;
    }
    lock();
    // This method is reached from the start's answer as well as from the app's own event, so the
    // overlay may or may not be up already.
    if (!busy()) showBusy();
    control::event::evaluation::NextEvaluationEvent request(
        module->idAvaliacao,
        guarded<eval::NextResponseVO>([this](const std::shared_ptr<eval::NextResponseVO>& result) { onAppEvaluationResult(result); },
                                      [this](const ServiceFault& f) { onDefaultRequestFault(f); }));
    send(request);
}

void AppHostSession::onAppEvaluationResult(const std::shared_ptr<eval::NextResponseVO>& result) {
    auto* app = dynamic_cast<AppEvaluation*>(mainApp());
    // The app is tested together with the answer: if another app has become the main one, this
    // counts as a failure too.
    if (!app || !result) throw VDLError("[AppMediator.onAppEvaluationResult] VO de retorno está nulo", 10);
    const auto& module = model()->selectedModule();
    if (!module) return raiseEvaluationNext("onAppEvaluationResult", "nenhum módulo selecionado");
    // Score and progress are applied before MustClose is looked at, so the closing answer updates
    // them as well.
    app->setPoints(result->Score);
    if (result->ResultData) app->setProgressData(progressOf(*result->ResultData));
    // With more questions to come, the panel gets the ids and the app gets the page's address. The
    // lock also stays on until onAppEvaluationContentReady.
    if (!result->MustClose) {
        if (view::App* frame = host_.frame(); frame && frame->interaction() && frame->interaction()->info) {
            auto* info = frame->interaction()->info;
            info->setIdEvaluation(std::to_string(module->idAvaliacao));
            // A module without evaluation content shows an empty question id.
            const auto& item = module->AvaliacaoConteudo;
            // The qualified call takes the base class's name even if a derived class has a Nome of
            // its own.
            info->setIdQuestion(item ? textOf(item->NavigationNodeResponseVO::Nome()) : std::string());
            info->validate();
        }
        // For evaluation 57 the address ends in "question/forevaluation?id=57". The id is a
        // number, so it needs no encoding.
        app->setData(viewerBaseUrl(model().get()) + "question/forevaluation?id=" + std::to_string(module->idAvaliacao));
        return;  // the overlay stays up until the page is ready
    }
    // The server has no more questions, so the evaluation is closed there before the app is
    // finalized. The lock and the overlay stay on through this request, and through the one for
    // the bird if it follows.
    control::event::evaluation::CloseEvaluationEvent close(
        module->idAvaliacao,
        guarded<eval::CloseResponseVO>([this, module](const std::shared_ptr<eval::CloseResponseVO>& closed) {
                          if (!closed) throw VDLError("[AppMediator.onAppEvaluationResult] VO de retorno está nulo", 30);
                          // A failed evaluation leads back to the skill, a passed one does not.
                          host_.setBackToSkill(!closed->Success);
                          model()->animateContentList = true;
                          // Without result data the three animation flags in the model keep the
                          // values they had.
                          if (closed->ResultData) {
                              model()->animateContentMenuNewHighScore = closed->ResultData->HaveGreaterScore;
                              model()->animateContentMenuTrophyUnlocked = closed->ResultData->TrophyUnlocked;
                              model()->animateContentMenuAchievementUnlocked = closed->ResultData->AchievementUnlocked;
                          }
                          host_.setMustUpdateContentMenu(true);
                          // Both values are copied out here because finish runs later, when the
                          // overlay is gone and perhaps after a second request.
                          const bool success = closed->Success;
                          const int evaluationId = module->idAvaliacao;
                          // The common end of both paths, with and without a bird. It runs from
                          // removeBusy, so the app is finalized with the overlay already down.
                          auto finish = [this, success, evaluationId](bool achievement, std::string name) {
                              // Unlocking comes before the app is looked up, so the host is freed
                              // even when the session is no longer the main app.
                              unlock();
                              auto* session = dynamic_cast<AppEvaluation*>(mainApp());
                              if (!session) return;
                              // A failure finalizes without arguments. A pass without a bird calls
                              // finalize(false, "", true), and one with a bird passes true and the
                              // bird's name.
                              if (!success) return session->finalize();
                              // Only a pass that won the module's bird is reported.
                              if (const auto& tracker = host_.appTracker(); achievement && tracker)
                                  tracker->trackEvent(tracker::TrackEventVO("avaliação", "finalizou")
                                                          .withLabel("id = " + std::to_string(evaluationId))
                                                          .withValue(session->points()));
                              session->finalize(achievement, name, true);
                          };
                          // Missing result data counts as no achievement, so the second request is
                          // made only when the server reports one.
                          if (!closed->ResultData || !closed->ResultData->AchievementUnlocked) {
                              removeBusy([finish] { finish(false, std::string()); });
                              return;
                          }
                          // The closing answer says only that an achievement was unlocked; its
                          // name and level code come from this further request, made with the
                          // module's code.
                          control::event::user::GetModuleAchievementEvent bird(
                              textOf(module->Codigo()),
                              guarded<business::service::vo::apps::achievements::ModuleAchievementResponseVO>(
                                  [this, finish](const std::shared_ptr<business::service::vo::apps::achievements::ModuleAchievementResponseVO>& won) {
                                                if (!won || !won->Bird())
                                                    throw VDLError("[AppMediator.onAppEvaluationResult] VO de retorno está nulo", 30);
                                                // The level code is in the model before finish runs,
                                                // so it is there by the time the app is finalized.
                                                // The name is copied for the same delayed call.
                                                model()->wonAchievementIdLevel = textOf(won->Bird()->LevelCode);
                                                std::string name = textOf(won->Bird()->AchievementTypeName);
                                                removeBusy([finish, name] { finish(true, name); });
                                  },
                                  [this](const ServiceFault& f) { onDefaultRequestFault(f); }));
                          send(bird);
                      },
                      [this](const ServiceFault& f) { onDefaultRequestFault(f); }));
    send(close);
}

void AppHostSession::onAppEvaluationContentReady(platform::events::Event&) {
    // This ends the wait begun by onAppEvaluationNext: the overlay goes, then the lock, and then
    // the page is shown.
    removeBusy([this] {
        unlock();
        if (auto* app = dynamic_cast<AppEvaluation*>(mainApp())) app->showQuestion();
    });
}

void AppHostSession::onAppEvaluationConfirm(platform::events::Event&) {
    auto* app = dynamic_cast<AppEvaluation*>(mainApp());
    const auto& module = model()->selectedModule();
    // A confirm that arrives without a session or a module is dropped before the overlay goes up,
    // so there is nothing to take down.
    if (!app || !module) return;
    showBusy();
    // The time is cut to a whole number, not rounded: 12.9 would be sent as 12.
    control::event::evaluation::AnswerEvaluationEvent request(
        module->idAvaliacao, app->chosenAlternative(), static_cast<int>(app->elapsedTime),
        guarded<eval::AnswerResponseVO>([this](const std::shared_ptr<eval::AnswerResponseVO>& answer) {
                          // The answer is handled after the overlay has gone, and the app is
                          // looked up at that point because it may have closed meanwhile.
                          removeBusy([this, answer] {
                              auto* session = dynamic_cast<AppEvaluation*>(mainApp());
                              // The null answer is tested before the session, so the error is
                              // raised even if the app has gone.
                              if (!answer) {
                                  raiseLater([] { throw VDLError("[AppMediator.onAppEvaluationConfirm] VO de retorno está nulo", 30); });
                                  return;
                              }
                              if (!session) return;
                              // mustShowContent is stored here and read by the following
                              // onAppEvaluationNext, which then finalizes the app instead of
                              // asking for a question. Without result data it keeps its value.
                              if (answer->ResultData) {
                                  session->setProgressData(progressOf(*answer->ResultData));
                                  session->mustShowContent = answer->ResultData->MustShowContent;
                              }
                              session->isCorrect = answer->IsCorrect;
                              // postConfirm comes last, when the progress line, mustShowContent
                              // and isCorrect already describe this answer.
                              session->postConfirm();
                          });
                      },
                      [this](const ServiceFault& f) { onDefaultRequestFault(f); }));
    send(request);
}

void AppHostSession::onAppEvaluationRefreshData(platform::events::Event&) {
    auto* app = dynamic_cast<AppEvaluation*>(mainApp());
    const auto items = app ? app->progressData() : nullptr;
    // Stays null when there is no session, no progress line or an empty one, and all three are
    // reported as the same error below.
    std::shared_ptr<eval::GraphicItemDataVO> last;
    if (items && items->length() > 0) last = recordIn<eval::GraphicItemDataVO>(items->getItemAt(items->length() - 1));
    if (!last) {
        raiseAfterBusy([close = closeOnAlert()] {
            throw EvaluationError("[AppMediator.onAppEvaluationRefreshData] lista de progresso vazia", "EvaluationRefresh",
                                  close);
        });
        return;
    }
    // Other types are left alone, so the line changes only while it ends in a TYPE_NEW item. From
    // here on `app` is not null, because `last` can only have come from it.
    if (last->TypeId != eval::GraphicItemDataVO::TYPE_NEW) return;
    // The entry is replaced, not edited, so others that hold the old item do not see it change. An
    // item with Id 8 and LevelId 3 keeps both; a correct answer gives it type 1 with feedback, a
    // wrong one type 2 without.
    auto next = std::make_shared<eval::GraphicItemDataVO>();
    next->Id = last->Id;
    next->TypeId = app->isCorrect ? 1 : 2;
    next->LevelId = last->LevelId;
    next->showFeedback = app->isCorrect;
    items->setItemAt(next, items->length() - 1);
    // The item was swapped inside the same collection and no new one was set, so the app is told
    // explicitly that its data has changed.
    app->forceDataInvalid();
}

void AppHostSession::onAppEvaluationError(platform::events::Event&) {
    confirmRetry(control::event::ConfirmEvent::CONFIRM_QUESTION_RETRY_EVENT);
}

void AppHostSession::onAppEvaluationRedirectError(platform::events::Event&) {
    confirmRetry(control::event::ConfirmEvent::CONFIRM_QUESTION_REDIRECT_EVENT);
}

void AppHostSession::confirmRetry(const std::string& type) {
    // The overlay is taken down before the question is asked, so it does not cover the dialog.
    // Both replies are bound to this role's life, since the user may answer after it has ended.
    removeBusy([this, type] {
        control::event::ConfirmEvent ask(
            type, whileAlive(*this, [this] { onRetryQuestionRequest(); }),
            whileAlive(*this, [this] { onQuitAvaluation(); }));
        send(ask);
    });
}

void AppHostSession::onRetryQuestionRequest() {
    // confirmRetry took the overlay down, so it goes up again for the new attempt. The evaluation
    // is not advanced: no request for a next question is sent, and the app is just invalidated
    // with the data it has.
    if (!busy()) showBusy();
    if (auto* app = dynamic_cast<AppEvaluation*>(mainApp())) app->invalidate();
}

void AppHostSession::onQuitAvaluation() { host_.closeApp(); }

void AppHostSession::onAppEvaluationShowAchievement(platform::events::Event&) {
    // Without app 4 in the catalogue the popup is skipped silently, unlike a missing external app,
    // which raises an error.
    if (!model()->apps || !model()->apps->count(4)) return;
    if (auto app = view::apps::appAs<view::apps::InternalApp>(model()->apps->at(4))) {
        // The flag is set before the app is added, so that it can be read while the app starts. It
        // stays untouched when the entry is not an InternalApp.
        model()->showAchievementPopup = true;
        host_.addApp(app);
    }
}

}  // namespace vindel::mediator
