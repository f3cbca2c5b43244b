#pragma once
// The app host's role for the review of a module's questions (AppEvaluationReview, app 12): one
// question page after the other from Model.reviewQuestions, and the frame's review bar of test
// builds (a picker list of the questions with a snapshot of the page behind it, reload, next and
// previous). Without the bar the review still shows its first question.

#include "app/mediator/AppHostRole.h"

namespace vindel::apps::evaluation { class AppEvaluationReview; }
namespace vindel::view::panels { class QuestionReviewPanel; }

namespace vindel::mediator {

class AppHostReview : public AppHostRole {
public:
    using AppHostRole::AppHostRole;

    void initializeReviewBar(apps::evaluation::AppEvaluationReview& app);

    void onAppReviewStart(platform::events::Event* event = nullptr);
    void requestQuestion();
    void onAppReviewLoad(platform::events::Event& event);
    void onAppReviewReload(platform::events::Event& event);
    void onAppReviewNext(platform::events::Event& event);
    void onAppReviewPrevious(platform::events::Event& event);
    void onPickerListClosedTriggered(platform::events::Event& event);
    void onPickerListButtonTriggered(platform::events::Event& event);
    void onSnapShotTaken();

    bool nextPreviousPressed() const { return _nextPreviousPressed; }

private:
    void stepReview(int delta);
    apps::evaluation::AppEvaluationReview* reviewApp() const;
    view::panels::QuestionReviewPanel* reviewBar() const;

    bool _nextPreviousPressed = false;  // a review step's own selection change is still to come
};

}  // namespace vindel::mediator
