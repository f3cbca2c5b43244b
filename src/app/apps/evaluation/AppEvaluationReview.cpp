/*
 * Runs the review round on top of AppEvaluation: the request for data goes out as an event, a
 * confirmed answer goes to the question panel, and absent panels are tolerated.
 */
#include "app/apps/evaluation/AppEvaluationReview.h"

#include "app/apps/evaluation/AppEvaluationEvent.h"
#include "app/apps/evaluation/InteractionPanel.h"
#include "app/apps/evaluation/panel/IQuestionPanel.h"

namespace vindel::apps::evaluation {

void AppEvaluationReview::requestData() { raise(AppEvaluationEvent::REQUEST_REVIEW_EVENT); }

void AppEvaluationReview::postConfirm() {
    // Without the interaction panel the question panel gets no verdict either.
    if (!interactionPanel_) return;
    interactionPanel_->lock();
    if (questionPanel_) questionPanel_->confirm(isCorrect);
    interactionPanel_->hideOptions(true);
}

void AppEvaluationReview::clear() {
    if (!questionPanel_) return;
    questionPanel_->clear();
    if (interactionPanel_) interactionPanel_->hideOptions(true);
}

void AppEvaluationReview::showSnapshot(std::function<void()> callback) {
    if (questionPanel_) questionPanel_->showSnapshot(std::move(callback));
}

}  // namespace vindel::apps::evaluation
