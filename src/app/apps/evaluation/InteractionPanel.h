#pragma once
// The layer of the question session over the question page: the points and progress strip at the
// top (Notification) and the answer strip at the bottom (Option). It turns the strip's taps into
// the session's events (forwarded unchanged, after starting the slide-down for a cancel and
// locking itself for a back), slides the answer strip, and raises HIDE_OPTION_COMPLETED_EVENT when
// an animated slide-down ends. Touch is shut off with lock(); the answer strip alone becomes
// touchable again whenever it finishes sliding up.

#include <functional>
#include <memory>
#include <string>

#include "app/apps/evaluation/Notification.h"
#include "app/apps/evaluation/Option.h"
#include "app/brevio/core/BrevioControl.h"
#include "app/brevio/events/EventMap.h"

namespace vindel::platform::controls { class ListCollection; }

namespace vindel::apps::evaluation {

class InteractionPanel : public brevio::core::BrevioControl {
public:
    static inline const std::string HIDE_OPTION_COMPLETED_EVENT = "InteractionPanel.HIDE_OPTION_COMPLETED_EVENT";
    static constexpr const char* INVALIDATION_FLAG_APP_ACTIVATE = "app-activate";
    static constexpr double SLIDE_SECONDS = 0.5;

    InteractionPanel();
    ~InteractionPanel() override;

    std::function<void(Notification&)> notificationAreaFunction;  // configures the strip once (skin)
    double notificationExplicitHeight = platform::controls::kNaN;
    std::function<void(Option&)> optionAreaFunction;
    double optionExplicitHeight = platform::controls::kNaN;

    int points() const { return points_; }
    void setPoints(int points);
    const std::shared_ptr<platform::controls::ListCollection>& progressData() const { return progressData_; }
    void setProgressData(std::shared_ptr<platform::controls::ListCollection> data);

    void activate() { invalidate(INVALIDATION_FLAG_APP_ACTIVATE); }
    void lock();
    void unlock();
    void showOptions();
    void hideOptions(bool animate = true);
    void setToResumeState();
    void setToQuestionState(bool animate = true);
    void showNotifications();
    void forceDataInvalid();

    Notification* notification() const { return notification_; }
    Option* option() const { return option_; }

    // A layer over the page and the end panel: only the strips take touches, never the gaps.
    platform::display::DisplayObject* hitTest(platform::display::Point local) override;
    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    void forward(platform::events::Event& e);
    void resize();
    void layout();
    double notificationLaidOutY() const;

    brevio::events::EventMap map_;
    Notification* notification_ = nullptr;
    Option* option_ = nullptr;
    int points_ = 0;
    std::shared_ptr<platform::controls::ListCollection> progressData_;
};

}  // namespace vindel::apps::evaluation
