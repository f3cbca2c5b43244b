#pragma once
// The review variant (app 12): asks for the first review question at activation; a confirmed
// answer only shows the verdict in the page and slides the strip down (no progress refresh, no
// feedback, no next question). The frame's review bar drives clear(), data, showQuestion() and
// showSnapshot().

#include <functional>

#include "app/apps/evaluation/AppEvaluation.h"

namespace vindel::apps::evaluation {

class AppEvaluationReview : public AppEvaluation {
public:
    using AppEvaluation::AppEvaluation;
    void postConfirm() override;
    void clear();
    // Without a question panel the callback is never called.
    void showSnapshot(std::function<void()> callback);

protected:
    void requestData() override;
};

}  // namespace vindel::apps::evaluation
