#pragma once
// The diagnostics strip of the question-session frame: the refresh moment, the server address,
// the evaluation and question ids and the evaluation service's versions, on a white box with a
// grey border. Hidden and shown through its alpha by the host; flattened after each refresh.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "app/brevio/core/BrevioControl.h"
#include "platform/events/Subscription.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::platform::controls {
class Label;
}

namespace vindel::view::panels {

class InfoPanel : public brevio::core::BrevioControl {
public:
    // No skin is registered under it: the labels take the app-wide default label look.
    static constexpr const char* LABEL = "korvel.vindel.apps.evaluation.panels.Label";
    static constexpr std::int64_t HOLD_MS = 5000;

    InfoPanel();
    ~InfoPanel() override;

    // Each setter marks the texts changed, also for the same value.
    void setServer(std::string v);
    void setIdQuestion(std::string v);
    void setAppVersion(std::string v);
    void setIdEvaluation(std::string v);
    void setDatabaseVersion(std::string v);
    const std::string& server() const { return server_; }
    const std::string& idQuestion() const { return idQuestion_; }
    const std::string& appVersion() const { return appVersion_; }
    const std::string& idEvaluation() const { return idEvaluation_; }
    const std::string& databaseVersion() const { return databaseVersion_; }

    int sidePadding = 2;  // the border's width; half the side texts' distance from the edges
    // "<local date> <local time>" of the moment of a refresh; replaceable for tests.
    std::function<std::string()> localDateTime;

    // Reveal by holding (question-session frame only): a touch that begins on the hidden strip arms a
    // one-shot hold timer on `loop`; ending the touch drops it; when it fires the strip is refreshed
    // and shown. A touch that begins on the shown strip hides it.
    void revealOnHold(platform::runtime::EventLoop& loop, std::int64_t holdMs = HOLD_MS);
    bool isHolding() const { return timer_ != 0; }
    void refresh();  // invalidate the texts and validate now

    enum Line { Date, Server, Evaluation, Question, Service, Database };
    platform::controls::Label* label(Line line) const { return labels_[line]; }

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    void touched(platform::events::Event& e);
    void dropTimer();

    std::string server_, idQuestion_, appVersion_, idEvaluation_, databaseVersion_;
    std::array<platform::controls::Label*, 6> labels_{};
    bool backgroundMade_ = false;
    platform::runtime::EventLoop* loop_ = nullptr;
    std::int64_t holdMs_ = HOLD_MS;
    platform::runtime::TimerId timer_ = 0;
    platform::events::Subscription touchSub_;
};

}  // namespace vindel::view::panels
