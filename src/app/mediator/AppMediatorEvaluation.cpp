// The host's handlers of the question session (AppEvaluation and its review variant).
//
// NOT YET BUILT: the question-session app classes (apps/evaluation/AppEvaluation.h and
// AppEvaluationReview.h) are being finished elsewhere. This unit is compiled only with
// VINDEL_HOST_EVALUATION defined; to join it:
//   1. declare the operations below in AppMediator.h (section "Question session"), with the
//      private helpers initializeEvaluation, raiseEvaluationNext, confirmRetry and viewerBaseUrl
//      (the "Viewer" service's base URL);
//   2. in AppMediatorKinds.cpp make isQuestionSession() a dynamic_cast to AppEvaluation,
//      closeWithHandshake() map "apps.evaluation.CLOSE_READY_EVENT" and call deactivate(),
//      questionSessionError() call app->onAppError(), and initializeOtherApp() call
//      initializeEvaluation() for an AppEvaluation;
//   3. define VINDEL_HOST_EVALUATION (or drop the guard) and check the member names against the
//      app's header. The review bar's handlers are still to be written.
#ifdef VINDEL_HOST_EVALUATION

#include "app/apps/evaluation/AppEvaluation.h"
#include "app/apps/evaluation/AppEvaluationEvent.h"
#include "app/business/service/ServiceFault.h"
#include "app/business/service/ServiceResponder.h"
#include "app/business/service/vo/apps/achievements/AchievementRecords.h"
#include "app/business/service/vo/evaluation/EvaluationResponses.h"
#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/control/error/VDLError.h"
#include "app/control/event/ConfirmEvent.h"
#include "app/control/event/evaluation/AnswerEvaluationEvent.h"
#include "app/control/event/evaluation/CloseEvaluationEvent.h"
#include "app/control/event/evaluation/NextEvaluationEvent.h"
#include "app/control/event/evaluation/OpenEvaluationEvent.h"
#include "app/control/event/user/GetModuleAchievementEvent.h"
#include "app/mediator/AppMediator.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/view/App.h"
#include "app/view/apps/InternalApp.h"

namespace vindel::mediator {

using apps::evaluation::AppEvaluation;
using apps::evaluation::AppEvaluationEvent;
using business::service::ServiceFault;
using business::service::makeResponder;
using business::service::vo::textOf;
using control::error::EvaluationError;
using control::error::VDLError;
namespace eval = business::service::vo::evaluation;

namespace {

template <class T>
std::shared_ptr<T> answerAs(const std::any& value) {
    if (auto* p = std::any_cast<std::shared_ptr<T>>(&value)) return *p;
    return nullptr;
}

}  // namespace

void AppMediator::initializeEvaluation(AppEvaluation& app) {
    eventMap.addMap(app, AppEvaluationEvent::REQUEST_EVALUATION_EVENT, this, &AppMediator::onAppEvaluationStart);
    eventMap.addMap(app, AppEvaluationEvent::REQUEST_NEXTQUESTION_EVENT, "AppMediator.onAppEvaluationNext",
                    [this](platform::events::Event& e) { onAppEvaluationNext(&e); });
    eventMap.addMap(app, AppEvaluationEvent::CONFIRM_EVENT, this, &AppMediator::onAppEvaluationConfirm);
    eventMap.addMap(app, AppEvaluationEvent::BACK_TO_MENU_EVENT, "AppMediator.onBtnCloseTriggered",
                    [this](platform::events::Event& e) { onBtnCloseTriggered(&e); });
    eventMap.addMap(app, AppEvaluationEvent::CONTENT_READY_EVENT, this, &AppMediator::onAppEvaluationContentReady);
    eventMap.addMap(app, AppEvaluationEvent::ERROR_EVENT, this, &AppMediator::onAppEvaluationError);
    eventMap.addMap(app, AppEvaluationEvent::TITLE_ERROR_EVENT, this, &AppMediator::onAppEvaluationError);
    eventMap.addMap(app, AppEvaluationEvent::REDIRECT_ERROR, this, &AppMediator::onAppEvaluationRedirectError);
    eventMap.addMap(app, AppEvaluationEvent::REFRESH_DATA_EVENT, this, &AppMediator::onAppEvaluationRefreshData);
    eventMap.addMap(app, AppEvaluationEvent::ACHIEVEMENTS_EVENT, this, &AppMediator::onAppEvaluationShowAchievement);
    if (model::Constants::isRetina) {
        app.ratioWidth = model::Constants::FULL_STAGE_WIDTH / 1024.0;
        app.ratioHeight = model::Constants::FULL_STAGE_HEIGHT / 768.0;
    }
    if (view::App* frame = view_.get()) frame->canFlatten = false;
}

void AppMediator::raiseEvaluationNext(const std::string& operation, const std::string& cause) {
    std::weak_ptr<int> token = life_;
    raiseAfterBusy([this, token, message = "[AppMediator." + operation + "] " + cause] {
        throw EvaluationError(message, "EvaluationNext", [this, token] { if (!token.expired()) onPopupClose(); });
    });
}

void AppMediator::onAppEvaluationStart(platform::events::Event&) {
    const auto& module = model->selectedModule();
    if (!module) return raiseEvaluationNext("onAppEvaluationStart", "nenhum módulo selecionado");
    if (module->DeveAbrirAvaliacao) {
        lock();
        const auto& level = model->selectedLevel();
        control::event::evaluation::OpenEvaluationEvent request(
            model->loginData ? model->loginData->IdUsuario() : 0, 1, level ? textOf(level->Codigo()) : std::string(),
            textOf(module->Codigo()), module->UserIndicationNodeId, module->Id(),
            makeResponder(alive([this, module](const std::any& v) {
                              auto answer = answerAs<eval::OpenResponseVO>(v);
                              if (!answer) throw VDLError("[AppMediator.onAppEvaluationStart] VO de retorno está nulo", 30);
                              module->DeveAbrirAvaliacao = false;
                              module->idAvaliacao = answer->EvaluationId;
                              onAppEvaluationNext();
                          }),
                          aliveFault([this](const ServiceFault& f) { onDefaultRequestFault(f); })));
        send(request);
        return;
    }
    if (module->idAvaliacao != 0) return onAppEvaluationNext();
    raiseEvaluationNext("onAppEvaluationStart", "módulo sem avaliação");
}

void AppMediator::onAppEvaluationNext(platform::events::Event*) {
    auto* app = dynamic_cast<AppEvaluation*>(mainApp());
    const auto& module = model->selectedModule();
    if (!app || !module || module->idAvaliacao == 0) return raiseEvaluationNext("onAppEvaluationNext", "avaliação ausente");
    if (app->mustShowContent) {
        mustUpdateContentMenu = true;
        model->animateContentList = true;
        app->finalize();
        return;
    }
    lock();
    if (!busy()) showBusy();
    control::event::evaluation::NextEvaluationEvent request(
        module->idAvaliacao, makeResponder(alive([this](const std::any& v) { onAppEvaluationResult(v); }),
                                           aliveFault([this](const ServiceFault& f) { onDefaultRequestFault(f); })));
    send(request);
}

void AppMediator::onAppEvaluationResult(const std::any& value) {
    auto* app = dynamic_cast<AppEvaluation*>(mainApp());
    auto result = answerAs<eval::NextResponseVO>(value);
    if (!app || !result) throw VDLError("[AppMediator.onAppEvaluationResult] VO de retorno está nulo", 10);
    const auto& module = model->selectedModule();
    app->points = result->Score;
    if (result->ResultData) app->progressData = result->ResultData->GraphicDataGetter();
    if (!result->MustClose) {
        app->data = viewerBaseUrl() + "question/forevaluation?id=" + std::to_string(module->idAvaliacao);
        return;  // the overlay stays up until the page is ready
    }
    control::event::evaluation::CloseEvaluationEvent close(
        module->idAvaliacao,
        makeResponder(alive([this, module](const std::any& v) {
                          auto closed = answerAs<eval::CloseResponseVO>(v);
                          if (!closed) throw VDLError("[AppMediator.onAppEvaluationResult] VO de retorno está nulo", 30);
                          backToSkill = !closed->Success;
                          model->animateContentList = true;
                          if (closed->ResultData) {
                              model->animateContentMenuNewHighScore = closed->ResultData->HaveGreaterScore;
                              model->animateContentMenuTrophyUnlocked = closed->ResultData->TrophyUnlocked;
                              model->animateContentMenuAchievementUnlocked = closed->ResultData->AchievementUnlocked;
                          }
                          mustUpdateContentMenu = true;
                          const bool success = closed->Success;
                          auto finish = [this, success](bool achievement, std::string name) {
                              unlock();
                              auto* session = dynamic_cast<AppEvaluation*>(mainApp());
                              if (!session) return;
                              if (success) session->finalize(achievement, name, true);
                              else session->finalize();
                          };
                          if (!closed->ResultData || !closed->ResultData->AchievementUnlocked) {
                              removeBusy([finish] { finish(false, std::string()); });
                              return;
                          }
                          control::event::user::GetModuleAchievementEvent bird(
                              textOf(module->Codigo()),
                              makeResponder(alive([this, finish](const std::any& b) {
                                                auto won = answerAs<business::service::vo::apps::achievements::ModuleAchievementResponseVO>(b);
                                                if (!won || !won->Bird)
                                                    throw VDLError("[AppMediator.onAppEvaluationResult] VO de retorno está nulo", 30);
                                                model->wonAchievementIdLevel = textOf(won->Bird->LevelCode);
                                                std::string name = textOf(won->Bird->AchievementTypeName);
                                                removeBusy([finish, name] { finish(true, name); });
                                            }),
                                            aliveFault([this](const ServiceFault& f) { onDefaultRequestFault(f); })));
                          send(bird);
                      }),
                      aliveFault([this](const ServiceFault& f) { onDefaultRequestFault(f); })));
    send(close);
}

void AppMediator::onAppEvaluationContentReady(platform::events::Event&) {
    removeBusy([this] {
        unlock();
        if (auto* app = dynamic_cast<AppEvaluation*>(mainApp())) app->showQuestion();
    });
}

void AppMediator::onAppEvaluationConfirm(platform::events::Event&) {
    auto* app = dynamic_cast<AppEvaluation*>(mainApp());
    const auto& module = model->selectedModule();
    if (!app || !module) return;
    showBusy();
    control::event::evaluation::AnswerEvaluationEvent request(
        module->idAvaliacao, app->chosenAlternative(), app->elapsedTime,
        makeResponder(alive([this](const std::any& v) {
                          auto answer = answerAs<eval::AnswerResponseVO>(v);
                          removeBusy([this, answer] {
                              auto* session = dynamic_cast<AppEvaluation*>(mainApp());
                              if (!answer) {
                                  raiseLater([] { throw VDLError("[AppMediator.onAppEvaluationConfirm] VO de retorno está nulo", 30); });
                                  return;
                              }
                              if (!session) return;
                              if (answer->ResultData) {
                                  session->progressData = answer->ResultData->GraphicDataGetter();
                                  session->mustShowContent = answer->ResultData->MustShowContent;
                              }
                              session->isCorrect = answer->IsCorrect;
                              session->postConfirm();
                          });
                      }),
                      aliveFault([this](const ServiceFault& f) { onDefaultRequestFault(f); })));
    send(request);
}

void AppMediator::onAppEvaluationRefreshData(platform::events::Event&) {
    auto* app = dynamic_cast<AppEvaluation*>(mainApp());
    auto& items = app ? app->progressData : nullptr;
    if (!items || items->empty() || !items->back()) {
        std::weak_ptr<int> token = life_;
        raiseAfterBusy([this, token] {
            throw EvaluationError("[AppMediator.onAppEvaluationRefreshData] lista de progresso vazia", "EvaluationRefresh",
                                  [this, token] { if (!token.expired()) onPopupClose(); });
        });
        return;
    }
    auto last = items->back();
    if (last->TypeId != 0) return;
    auto next = std::make_shared<eval::GraphicItemDataVO>();
    next->Id = last->Id;
    next->TypeId = app->isCorrect ? 1 : 2;
    next->LevelId = last->LevelId;
    next->showFeedback = app->isCorrect;
    items->back() = next;
    app->forceDataInvalid();
}

void AppMediator::onAppEvaluationError(platform::events::Event&) {
    confirmRetry(control::event::ConfirmEvent::CONFIRM_QUESTION_RETRY_EVENT);
}

void AppMediator::onAppEvaluationRedirectError(platform::events::Event&) {
    confirmRetry(control::event::ConfirmEvent::CONFIRM_QUESTION_REDIRECT_EVENT);
}

void AppMediator::confirmRetry(const std::string& type) {
    std::weak_ptr<int> token = life_;
    removeBusy([this, token, type] {
        control::event::ConfirmEvent ask(
            type, [this, token] { if (!token.expired()) onRetryQuestionRequest(); },
            [this, token] { if (!token.expired()) onQuitAvaluation(); });
        send(ask);
    });
}

void AppMediator::onRetryQuestionRequest() {
    if (!busy()) showBusy();
    if (auto* app = dynamic_cast<AppEvaluation*>(mainApp())) app->invalidate();
}

void AppMediator::onQuitAvaluation() { onBtnCloseTriggered(); }

void AppMediator::onAppEvaluationShowAchievement(platform::events::Event&) {
    if (!model->apps || !model->apps->count(4)) return;
    if (auto app = view::apps::appAs<view::apps::InternalApp>(model->apps->at(4))) {
        model->showAchievementPopup = true;
        addApp(app);
    }
}

}  // namespace vindel::mediator

#endif  // VINDEL_HOST_EVALUATION
