// The host's handlers of the question session (AppEvaluation, app 1) and of its review variant
// (AppEvaluationReview, app 12) with the frame's review bar of test builds.
//
// The answers' progress trail comes in steps (a question, then what was shown after it); the app's
// progress line takes the steps' items one after the other, so the last one is the current question.

#include <algorithm>

#include "app/apps/evaluation/AppEvaluation.h"
#include "app/apps/evaluation/AppEvaluationReview.h"
#include "app/apps/evaluation/AppEvaluationEvent.h"
#include "app/business/service/ServiceFault.h"
#include "app/business/service/ServiceResponder.h"
#include "app/business/service/vo/apps/achievements/AchievementRecords.h"
#include "app/business/service/vo/evaluation/EvaluationResponses.h"
#include "app/business/service/vo/apps/achievements/AchievementVO.h"
#include "app/business/service/vo/navigation/DisciplinaSerieVO.h"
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
#include "app/mediator/EventPayload.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/tracker/Tracker.h"
#include "app/view/App.h"
#include "app/view/apps/InternalApp.h"
#include "app/view/panels/AppInteractionPanel.h"
#include "app/view/panels/InfoPanel.h"
#include "app/view/panels/QuestionReviewPanel.h"
#include "app/view/panels/components/QuestionReviewPickerList.h"
#include "app/control/util/Util.h"
#include "app/business/service/ServerRouter.h"
#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/ListCollection.h"
#include "platform/events/LifeGuard.h"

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
    // Null items are dropped, so steps {a, null} and {b} give [a, b] and the last entry is a real
    // item whenever there is one; onAppEvaluationRefreshData reads that entry. An answer without
    // step data gives an empty collection, not a null one.
    auto items = std::make_shared<platform::controls::Array>();
    if (const auto& steps = result.GraphicDataGetter())
        for (const auto& step : *steps)
            for (const auto& item : step)
                if (item) items->push_back(item);
    return std::make_shared<platform::controls::ListCollection>(items);
}

}  // namespace

// Runs for both variants, since the review is an AppEvaluation too: the shared events are wired
// first, and dynamic_cast then tells the two apart where they differ. Without a frame the event
// wiring still stands, but the header strip and the review bar are skipped.
void AppMediator::initializeEvaluation(AppEvaluation& app) {
    eventMap.addMap(app, AppEvaluationEvent::REQUEST_EVALUATION_EVENT, this, &AppMediator::onAppEvaluationStart);
    eventMap.addMap(app, AppEvaluationEvent::REQUEST_REVIEW_EVENT, "AppMediator.onAppReviewStart",
                    [this](platform::events::Event& e) { onAppReviewStart(&e); });
    // This handler takes an event pointer because onAppEvaluationStart also calls it directly,
    // with no event at hand; the lambda adapts it to the reference that the map delivers.
    eventMap.addMap(app, AppEvaluationEvent::REQUEST_NEXTQUESTION_EVENT, "AppMediator.onAppEvaluationNext",
                    [this](platform::events::Event& e) { onAppEvaluationNext(&e); });
    eventMap.addMap(app, AppEvaluationEvent::CONFIRM_EVENT, this, &AppMediator::onAppEvaluationConfirm);
    eventMap.addMap(app, AppEvaluationEvent::BACK_TO_MENU_EVENT, "AppMediator.onBtnCloseTriggered",
                    [this](platform::events::Event& e) { onBtnCloseTriggered(&e); });
    eventMap.addMap(app, AppEvaluationEvent::CONTENT_READY_EVENT, this, &AppMediator::onAppEvaluationContentReady);
    // Page and title errors end in the same retry question. A redirect error has its own handler
    // because it asks with a different confirm type.
    eventMap.addMap(app, AppEvaluationEvent::ERROR_EVENT, this, &AppMediator::onAppEvaluationError);
    eventMap.addMap(app, AppEvaluationEvent::TITLE_ERROR_EVENT, this, &AppMediator::onAppEvaluationError);
    eventMap.addMap(app, AppEvaluationEvent::REDIRECT_ERROR, this, &AppMediator::onAppEvaluationRedirectError);
    eventMap.addMap(app, AppEvaluationEvent::REFRESH_DATA_EVENT, this, &AppMediator::onAppEvaluationRefreshData);
    eventMap.addMap(app, AppEvaluationEvent::ACHIEVEMENTS_EVENT, this, &AppMediator::onAppEvaluationShowAchievement);
    // The ratios are relative to a 1024 x 768 layout: a full stage of 2048 x 1536 gives 2.0 for
    // both. The floating-point divisors keep the fraction when the stage is not an exact multiple.
    if (model::Constants::isRetina) {
        app.ratioWidth = model::Constants::FULL_STAGE_WIDTH / 1024.0;
        app.ratioHeight = model::Constants::FULL_STAGE_HEIGHT / 768.0;
    }
    view::App* frame = view_.get();
    if (!frame) return;
    frame->canFlatten = false;
    if (auto* header = frame->interaction(); header && header->info) {
        // A missing model, router or server entry all end as null here. The version fields are
        // then left alone, while the server address below is still set.
        auto service = model && model->serverRouter
                           ? model->serverRouter->getServerByName(business::service::ServerRouter::EVALUATION_SERVER)
                           : nullptr;
        if (service) {
            header->info->setAppVersion(service->versionDLL);
            header->info->setDatabaseVersion(service->versionMigration);
        }
        header->info->setServer(model::Constants::ENDPOINT);
        // The question session's strip shows after a 5 s hold (the review has none).
        if (loop_ && !dynamic_cast<apps::evaluation::AppEvaluationReview*>(&app)) header->info->revealOnHold(*loop_);
    }
    // Comes last because the bar hangs on the frame's header: the early return above has already
    // dealt with a missing frame.
    if (auto* review = dynamic_cast<apps::evaluation::AppEvaluationReview*>(&app)) initializeReviewBar(*review);
}

// Callers append "question/..." straight to the result, so the configured address has to bring its
// own trailing slash. With no viewer server the result is an empty string.
std::string AppMediator::viewerBaseUrl() const {
    auto viewer = model && model->serverRouter
                      ? model->serverRouter->getServerByName(business::service::ServerRouter::VIEWER_SERVER)
                      : nullptr;
    return viewer ? viewer->url() : std::string();
}

void AppMediator::raiseEvaluationNext(const std::string& operation, const std::string& cause) {
    // The text is built now and captured by value, because the throw happens later, when the
    // caller's strings may be gone. For example "onAppEvaluationStart" and "módulo sem avaliação"
    // give "[AppMediator.onAppEvaluationStart] módulo sem avaliação". The close callback is
    // wrapped in whileAlive so that it cannot reach a mediator that no longer exists.
    raiseAfterBusy([message = "[AppMediator." + operation + "] " + cause, close = whileAlive(*this, [this] { onPopupClose(); })] {
        throw EvaluationError(message, "EvaluationNext", close);
    });
}

// Decides between opening a new evaluation and going on with the one the module already has. Both
// ways lead to onAppEvaluationNext, which fetches the question.
void AppMediator::onAppEvaluationStart(platform::events::Event&) {
    const auto& module = model->selectedModule();
    if (!module) return raiseEvaluationNext("onAppEvaluationStart", "nenhum módulo selecionado");
    // The flag is tested before the id, so a module marked for opening gets a new evaluation even
    // if it still carries an old id.
    if (module->DeveAbrirAvaliacao) {
        lock();
        const auto& level = model->selectedLevel();
        // Missing login data sends user id 0, and a missing level sends an empty code, instead of
        // stopping the request.
        control::event::evaluation::OpenEvaluationEvent request(
            model->loginData ? model->loginData->IdUsuario() : 0, 1, level ? textOf(level->Codigo()) : std::string(),
            textOf(module->Codigo()), module->UserIndicationNodeId, module->Id(),
            guarded<eval::OpenResponseVO>(
                [this, module](const std::shared_ptr<eval::OpenResponseVO>& answer) {
                    // Tested before anything is written: after an empty answer the module stays
                    // marked for opening, and the next start tries again.
                    if (!answer) throw VDLError("[AppMediator.onAppEvaluationStart] VO de retorno está nulo", 30);
                    module->DeveAbrirAvaliacao = false;
                    // The id must be stored before onAppEvaluationNext runs, because that method
                    // reads it from the module and refuses 0. The lambda holds its own copy of the
                    // module pointer, so the answer lands on the module the request was made for.
                    module->idAvaliacao = answer->EvaluationId;
                    onAppEvaluationNext();
                },
                [this](const ServiceFault& f) { onDefaultRequestFault(f); }));
        send(request);
        return;
    }
    // An id of 0 means that the module has no evaluation to go on with.
    if (module->idAvaliacao != 0) return onAppEvaluationNext();
    raiseEvaluationNext("onAppEvaluationStart", "módulo sem avaliação");
}

void AppMediator::onAppEvaluationNext(platform::events::Event*) {
    auto* app = dynamic_cast<AppEvaluation*>(mainApp());
    const auto& module = model->selectedModule();
    if (!app || !module || module->idAvaliacao == 0) return raiseEvaluationNext("onAppEvaluationNext", "avaliação ausente");
    // The flag comes from the last answer, stored by onAppEvaluationConfirm. The session then ends
    // here without a close request, and the module keeps its evaluation id, so a later start can
    // resume the same evaluation.
    if (app->mustShowContent) {
        mustUpdateContentMenu = true;
        model->animateContentList = true;
        app->finalize();
        return;
    }
    lock();
    // The overlay may already be up when this is reached, so it is shown only when it is missing.
    if (!busy()) showBusy();
    // Only the evaluation id is sent. The server chooses what comes next and says through
    // MustClose when there are no more steps to take.
    control::event::evaluation::NextEvaluationEvent request(
        module->idAvaliacao,
        guarded<eval::NextResponseVO>([this](const std::shared_ptr<eval::NextResponseVO>& result) { onAppEvaluationResult(result); },
                                      [this](const ServiceFault& f) { onDefaultRequestFault(f); }));
    send(request);
}

// Takes the reply to the next-question request down one of two paths: load the question's page, or
// close the evaluation and finish the session.
void AppMediator::onAppEvaluationResult(const std::shared_ptr<eval::NextResponseVO>& result) {
    auto* app = dynamic_cast<AppEvaluation*>(mainApp());
    if (!app || !result) throw VDLError("[AppMediator.onAppEvaluationResult] VO de retorno está nulo", 10);
    const auto& module = model->selectedModule();
    if (!module) return raiseEvaluationNext("onAppEvaluationResult", "nenhum módulo selecionado");
    // Set before the paths split, because the closing path later reports session->points() to the
    // tracker.
    app->setPoints(result->Score);
    // A reply without result data leaves the progress line as it was.
    if (result->ResultData) app->setProgressData(progressOf(*result->ResultData));
    if (!result->MustClose) {
        if (view::App* frame = view_.get(); frame && frame->interaction() && frame->interaction()->info) {
            auto* info = frame->interaction()->info;
            info->setIdEvaluation(std::to_string(module->idAvaliacao));
            const auto& item = module->AvaliacaoConteudo;
            // The qualified call picks the base class's Nome even if the content type declares one
            // of its own. Without a content the question field is emptied, so it does not keep an
            // earlier name.
            info->setIdQuestion(item ? textOf(item->NavigationNodeResponseVO::Nome()) : std::string());
            info->validate();
        }
        // The address carries the evaluation id, not a question id: evaluation 42 asks for
        // "question/forevaluation?id=42". Control comes back through the app's events,
        // onAppEvaluationContentReady on success or one of the error handlers.
        app->setData(viewerBaseUrl() + "question/forevaluation?id=" + std::to_string(module->idAvaliacao));
        return;  // the overlay stays up until the page is ready
    }
    // The server ends the evaluation first, and the session is finalized only after its reply. If
    // an achievement was unlocked, a second request fetches its details in between.
    control::event::evaluation::CloseEvaluationEvent close(
        module->idAvaliacao,
        guarded<eval::CloseResponseVO>([this, module](const std::shared_ptr<eval::CloseResponseVO>& closed) {
                          if (!closed) throw VDLError("[AppMediator.onAppEvaluationResult] VO de retorno está nulo", 30);
                          // An unsuccessful close sends the user back to the skill; a successful
                          // one clears the flag, so an earlier failure does not linger.
                          backToSkill = !closed->Success;
                          model->animateContentList = true;
                          if (closed->ResultData) {
                              model->animateContentMenuNewHighScore = closed->ResultData->HaveGreaterScore;
                              model->animateContentMenuTrophyUnlocked = closed->ResultData->TrophyUnlocked;
                              model->animateContentMenuAchievementUnlocked = closed->ResultData->AchievementUnlocked;
                          }
                          mustUpdateContentMenu = true;
                          const bool success = closed->Success;
                          const int evaluationId = module->idAvaliacao;
                          // Shared ending for both outcomes, with and without an achievement. It
                          // runs only after the overlay is gone, so it looks the session up again
                          // instead of keeping the earlier pointer, and it carries its values by
                          // copy.
                          auto finish = [this, success, evaluationId](bool achievement, std::string name) {
                              // Releases the lock before the session is checked, so the input
                              // comes back even if the main app has changed in the meantime.
                              unlock();
                              auto* session = dynamic_cast<AppEvaluation*>(mainApp());
                              if (!session) return;
                              // A failed close finalizes without achievement data and is not
                              // reported to the tracker.
                              if (!success) return session->finalize();
                              // Only a pass that won the module's bird is reported.
                              if (achievement && tracker)
                                  tracker->trackEvent(tracker::TrackEventVO("avaliação", "finalizou")
                                                          .withLabel("id = " + std::to_string(evaluationId))
                                                          .withValue(session->points()));
                              session->finalize(achievement, name, true);
                          };
                          // Nothing was won, so no second request is needed and the session can
                          // finish at once.
                          if (!closed->ResultData || !closed->ResultData->AchievementUnlocked) {
                              removeBusy([finish] { finish(false, std::string()); });
                              return;
                          }
                          // The close reply only says that something was unlocked; the name and
                          // level come from this request. The overlay stays up until its reply has
                          // been handled.
                          control::event::user::GetModuleAchievementEvent bird(
                              textOf(module->Codigo()),
                              guarded<business::service::vo::apps::achievements::ModuleAchievementResponseVO>(
                                  [this, finish](const std::shared_ptr<business::service::vo::apps::achievements::ModuleAchievementResponseVO>& won) {
                                                if (!won || !won->Bird())
                                                    throw VDLError("[AppMediator.onAppEvaluationResult] VO de retorno está nulo", 30);
                                                // Stored before finish runs, so the level code is
                                                // already in the model when the session is
                                                // finalized.
                                                model->wonAchievementIdLevel = textOf(won->Bird()->LevelCode);
                                                std::string name = textOf(won->Bird()->AchievementTypeName);
                                                removeBusy([finish, name] { finish(true, name); });
                                  },
                                  [this](const ServiceFault& f) { onDefaultRequestFault(f); }));
                          send(bird);
                      },
                      [this](const ServiceFault& f) { onDefaultRequestFault(f); }));
    send(close);
}

void AppMediator::onAppEvaluationContentReady(platform::events::Event&) {
    // Counterpart of the lock and overlay set in onAppEvaluationNext. The question is shown from
    // the callback, after the overlay has been removed, and only if the session is still the main
    // app.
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
    // The cast sends whole units of time and cuts off any fraction: 12.9 goes out as 12.
    control::event::evaluation::AnswerEvaluationEvent request(
        module->idAvaliacao, app->chosenAlternative(), static_cast<int>(app->elapsedTime),
        guarded<eval::AnswerResponseVO>([this](const std::shared_ptr<eval::AnswerResponseVO>& answer) {
                          // The whole reply is handled after the overlay has been removed, and the
                          // session is looked up at that moment because it may have been replaced
                          // while waiting.
                          removeBusy([this, answer] {
                              auto* session = dynamic_cast<AppEvaluation*>(mainApp());
                              if (!answer) {
                                  // This already runs inside the overlay's removal callback, so
                                  // the error is handed to raiseLater instead of being thrown from
                                  // here.
                                  raiseLater([] { throw VDLError("[AppMediator.onAppEvaluationConfirm] VO de retorno está nulo", 30); });
                                  return;
                              }
                              if (!session) return;
                              if (answer->ResultData) {
                                  session->setProgressData(progressOf(*answer->ResultData));
                                  // Not acted on here: onAppEvaluationNext reads it when the user
                                  // moves on, and then ends the session instead of asking for
                                  // another question.
                                  session->mustShowContent = answer->ResultData->MustShowContent;
                              }
                              // Must be set before postConfirm, so that whatever follows sees this
                              // answer's verdict; onAppEvaluationRefreshData marks the progress
                              // item by it.
                              session->isCorrect = answer->IsCorrect;
                              session->postConfirm();
                          });
                      },
                      [this](const ServiceFault& f) { onDefaultRequestFault(f); }));
    send(request);
}

// Turns the pending last item of the progress line into a right or wrong one, without asking the
// server.
void AppMediator::onAppEvaluationRefreshData(platform::events::Event&) {
    auto* app = dynamic_cast<AppEvaluation*>(mainApp());
    const auto items = app ? app->progressData() : nullptr;
    std::shared_ptr<eval::GraphicItemDataVO> last;
    // The length test keeps the index from becoming -1 on an empty list.
    if (items && items->length() > 0) last = recordIn<eval::GraphicItemDataVO>(items->getItemAt(items->length() - 1));
    if (!last) {
        raiseAfterBusy([close = whileAlive(*this, [this] { onPopupClose(); })] {
            throw EvaluationError("[AppMediator.onAppEvaluationRefreshData] lista de progresso vazia", "EvaluationRefresh",
                                  close);
        });
        return;
    }
    // An item that already has a result is left alone. From here on app and items need no test,
    // since last could only be found through them.
    if (last->TypeId != eval::GraphicItemDataVO::TYPE_NEW) return;
    auto next = std::make_shared<eval::GraphicItemDataVO>();
    next->Id = last->Id;
    // Type 1 marks a correct answer and 2 a wrong one; feedback is switched on for the correct one
    // only.
    next->TypeId = app->isCorrect ? 1 : 2;
    next->LevelId = last->LevelId;
    next->showFeedback = app->isCorrect;
    // Replaces the entry in place, so the list keeps its length and the order of the earlier
    // items.
    items->setItemAt(next, items->length() - 1);
    app->forceDataInvalid();
}

void AppMediator::onAppEvaluationError(platform::events::Event&) {
    confirmRetry(control::event::ConfirmEvent::CONFIRM_QUESTION_RETRY_EVENT);
}

void AppMediator::onAppEvaluationRedirectError(platform::events::Event&) {
    confirmRetry(control::event::ConfirmEvent::CONFIRM_QUESTION_REDIRECT_EVENT);
}

// The question is asked only after the overlay has gone. Accepting leads to onRetryQuestionRequest
// and declining to onQuitAvaluation, both guarded in case the mediator ends while the question is
// open.
void AppMediator::confirmRetry(const std::string& type) {
    removeBusy([this, type] {
        control::event::ConfirmEvent ask(
            type, whileAlive(*this, [this] { onRetryQuestionRequest(); }),
            whileAlive(*this, [this] { onQuitAvaluation(); }));
        send(ask);
    });
}

void AppMediator::onRetryQuestionRequest() {
    if (!busy()) showBusy();
    // Invalidates the app in place and sends no next-question request, so the evaluation does not
    // move on.
    if (auto* app = dynamic_cast<AppEvaluation*>(mainApp())) app->invalidate();
}

void AppMediator::onQuitAvaluation() { onBtnCloseTriggered(); }

void AppMediator::onAppEvaluationShowAchievement(platform::events::Event&) {
    // The key is checked first because at() throws on a missing one.
    if (!model->apps || !model->apps->count(4)) return;
    if (auto app = view::apps::appAs<view::apps::InternalApp>(model->apps->at(4))) {
        // Set before addApp, so the app finds the flag already in place when it is added.
        model->showAchievementPopup = true;
        addApp(app);
    }
}

// ---- Review (app 12) ------------------------------------------------------------------------------

apps::evaluation::AppEvaluationReview* AppMediator::reviewApp() const {
    // Null whenever the main app is not the review; the review handlers use this as their guard.
    return dynamic_cast<apps::evaluation::AppEvaluationReview*>(mainApp());
}

// Null if the frame, its header or the bar is missing, so each caller tests the result before
// touching the bar.
view::panels::QuestionReviewPanel* AppMediator::reviewBar() const {
    view::App* frame = view_.get();
    auto* header = frame ? frame->interaction() : nullptr;
    return header ? header->review : nullptr;
}

// The bar exists only in test builds; without it the review still shows its first question.
void AppMediator::initializeReviewBar(apps::evaluation::AppEvaluationReview&) {
    auto* bar = reviewBar();
    if (!bar) return;
    namespace ControlEvents = platform::controls::ControlEvents;
    using Picker = view::panels::components::QuestionReviewPickerList;
    if (bar->list) {
        eventMap.addMap(*bar->list, ControlEvents::CHANGE, this, &AppMediator::onAppReviewLoad);
        eventMap.addMap(*bar->list, Picker::LIST_CLOSED_EVENT, this, &AppMediator::onPickerListClosedTriggered);
        eventMap.addMap(*bar->list, Picker::BUTTON_TRIGGERED_EVENT, this, &AppMediator::onPickerListButtonTriggered);
    }
    if (bar->btnLoad) eventMap.addMap(*bar->btnLoad, ControlEvents::TRIGGERED, this, &AppMediator::onAppReviewReload);
    if (bar->btnNext) eventMap.addMap(*bar->btnNext, ControlEvents::TRIGGERED, this, &AppMediator::onAppReviewNext);
    if (bar->btnPrevious)
        eventMap.addMap(*bar->btnPrevious, ControlEvents::TRIGGERED, this, &AppMediator::onAppReviewPrevious);
    // The list gets its own array of identifiers in the order of model->reviewQuestions, so a
    // position in the list is also an index into the model. Without questions the bar is still
    // shown, with an empty list.
    auto items = std::make_shared<platform::controls::Array>();
    if (model && model->reviewQuestions)
        for (const auto& id : *model->reviewQuestions) items->push_back(id);
    bar->setDataProvider(std::make_shared<platform::controls::ListCollection>(items));
    bar->setVisible(true);
    bar->invalidate(brevio::core::BrevioControl::INVALIDATION_FLAG_DATA);
}

void AppMediator::onAppReviewStart(platform::events::Event*) {
    removeBusy(whileAlive(*this, [this] {
        // Each start goes back to the first question, in the model and on the bar alike, so the
        // two agree before the page is requested.
        model->reviewQuestionIndex = 0;
        if (auto* bar = reviewBar()) bar->setIndex(0);
        requestQuestion();
    }));
}

// Shows the question at model->reviewQuestionIndex. Callers set the index first, and those that
// replace a question already on screen also clear the app.
void AppMediator::requestQuestion() {
    auto* app = reviewApp();
    if (!app) return;
    const auto& questions = model->reviewQuestions;
    if (!questions || questions->empty()) {
        raiseLater([] { throw VDLError("Não existe um conjunto de questões para esse módulo!", 30); });
        return;
    }
    // The empty case has returned above, so last is at least 0 and the clamp has a valid range.
    // With 5 questions last is 4: an index of 7 becomes 4, and -1 becomes 0.
    const int last = static_cast<int>(questions->size()) - 1;
    model->reviewQuestionIndex = std::clamp(model->reviewQuestionIndex, 0, last);
    const std::string& identifier = (*questions)[static_cast<std::size_t>(model->reviewQuestionIndex)];
    // The identifier comes from the server: encoded, it cannot add query parameters.
    app->setData(viewerBaseUrl() + "question/fornavigation?Identifier=" +
                 control::util::Util::encodeURIComponent(identifier));
    app->showQuestion();
}

void AppMediator::onAppReviewLoad(platform::events::Event&) {
    // The change came from stepReview, which requests the question itself; going on would load it
    // twice. The flag is used up here, so the next pick by the user is handled normally.
    if (_nextPreviousPressed) {
        _nextPreviousPressed = false;
        return;
    }
    auto* bar = reviewBar();
    auto* app = reviewApp();
    if (!bar || !bar->list || !app) return;
    model->reviewQuestionIndex = bar->list->selectedIndex();
    bar->setIndex(model->reviewQuestionIndex);
    app->clear();
    requestQuestion();
}

// Loads the current question again; the index stays as it is.
void AppMediator::onAppReviewReload(platform::events::Event&) {
    auto* app = reviewApp();
    if (!app) return;
    app->clear();
    requestQuestion();
}

void AppMediator::onAppReviewNext(platform::events::Event&) { stepReview(1); }

void AppMediator::onAppReviewPrevious(platform::events::Event&) { stepReview(-1); }

// Moves by one question and keeps three places in step: the model's index, the bar's index and the
// list's selection. It also works without a bar.
void AppMediator::stepReview(int delta) {
    auto* app = reviewApp();
    const auto& questions = model->reviewQuestions;
    if (!app || !questions || questions->empty()) return;
    const int index = model->reviewQuestionIndex + delta;
    // There is no wrap-around: with 5 questions, a step of 1 from index 4 or of -1 from index 0
    // changes nothing.
    if (index < 0 || index >= static_cast<int>(questions->size())) return;  // the bar disables these ends
    model->reviewQuestionIndex = index;
    if (auto* bar = reviewBar()) {
        bar->setIndex(index);
        // The flag may be raised only when the selection really changes. Setting the same index
        // might bring no change event, and the flag would then swallow the user's next pick.
        if (bar->list && bar->list->selectedIndex() != index) {
            // The selection's own "change" reaches onAppReviewLoad, which only clears the flag.
            _nextPreviousPressed = true;
            bar->list->setSelectedIndex(index);
        }
    }
    app->clear();
    requestQuestion();
}

void AppMediator::onPickerListButtonTriggered(platform::events::Event&) {
    auto* app = reviewApp();
    if (!app) return;
    // The list is opened from the snapshot's callback, not right away, so the snapshot is finished
    // before the list appears.
    app->showSnapshot(whileAlive(*this, [this] {
        onSnapShotTaken();
    }));
}

void AppMediator::onSnapShotTaken() {
    // The bar is looked up again because the snapshot may finish after the header has changed.
    if (auto* bar = reviewBar(); bar && bar->list) bar->list->openList();
}

void AppMediator::onPickerListClosedTriggered(platform::events::Event&) {
    if (_nextPreviousPressed) {
        _nextPreviousPressed = false;
        return;
    }
    // Closing the list brings the question back, after the snapshot that was taken before the list
    // opened.
    if (auto* app = reviewApp()) app->showQuestion();
}

}  // namespace vindel::mediator

