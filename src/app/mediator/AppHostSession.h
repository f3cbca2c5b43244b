#pragma once
// The app host's role for the question session (AppEvaluation, app 1, and its review variant): it
// opens the module's evaluation when the module asks for it, asks the next question (or closes the
// evaluation once the server says so, then asks for the bird the pass won), sends the pupil's
// answer, keeps the progress line, offers a retry on a page error, and opens the achievements app
// over the frame for a won bird. The review's own steps are AppHostReview's.
//
// The answers' progress trail comes in steps (a question, then what was shown after it); the app's
// progress line takes the steps' items one after the other, so the last one is the current question.

#include <memory>
#include <string>

#include "app/mediator/AppHostRole.h"
#include "platform/events/EventDispatcher.h"

namespace vindel::apps::evaluation { class AppEvaluation; }
namespace vindel::business::service::vo::evaluation { struct NextResponseVO; }

namespace vindel::mediator {

class AppHostReview;

class AppHostSession : public AppHostRole {
public:
    AppHostSession(AppHost& host, AppHostReview& review) : AppHostRole(host), review_(review) {}

    static bool owns(const brevio::core::BrevioControl* app);  // a question session (or a review)
    // Takes `app` when it is a question session: wires its events, the frame header's diagnostics
    // strip and, for a review, the review bar.
    bool initialize(brevio::core::BrevioControl* app);
    // When `app` is a question session: its close-ready event (the page is gone) calls `ready`, a
    // listener named `key`.
    bool closeWithHandshake(brevio::core::BrevioControl* app, const std::string& key, platform::events::Listener ready);
    // An app error's alert over the session: its question panel shows the error state.
    void onAppError(brevio::core::BrevioControl* app);

    void onAppEvaluationStart(platform::events::Event& event);
    void onAppEvaluationNext(platform::events::Event* event = nullptr);
    void onAppEvaluationResult(const std::shared_ptr<business::service::vo::evaluation::NextResponseVO>& result);
    void onAppEvaluationContentReady(platform::events::Event& event);
    void onAppEvaluationConfirm(platform::events::Event& event);
    void onAppEvaluationRefreshData(platform::events::Event& event);
    void onAppEvaluationError(platform::events::Event& event);
    void onAppEvaluationRedirectError(platform::events::Event& event);
    void onRetryQuestionRequest();
    void onQuitAvaluation();
    void onAppEvaluationShowAchievement(platform::events::Event& event);

private:
    void initializeEvaluation(apps::evaluation::AppEvaluation& app);
    void raiseEvaluationNext(const std::string& operation, const std::string& cause);
    void confirmRetry(const std::string& type);

    AppHostReview& review_;
};

}  // namespace vindel::mediator
