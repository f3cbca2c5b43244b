#pragma once
// The app host's role for the practices app (the academy): the pupil's practices with today's among
// them, and the opening of a practice in the external quillo app or the external viewer app.

#include <memory>
#include <string>

#include "app/mediator/AppHostRole.h"

namespace vindel::business::service::vo::apps::academy { struct PracticeVO; class PracticeResponseVO; }

namespace vindel::mediator {

class AppHostLaunch;

class AppHostPractices : public AppHostRole {
public:
    AppHostPractices(AppHost& host, AppHostLaunch& launch) : AppHostRole(host), launch_(launch) {}

    // Takes `app` when it is the practices app: wires its events.
    bool initialize(brevio::core::BrevioControl* app);

    void onAppAcademyRequestPractices(platform::events::Event& event);
    void onAppAcademyRequestPracticesResult(
        const std::shared_ptr<business::service::vo::apps::academy::PracticeResponseVO>& result);
    void onAppAcademyOpenPractice(platform::events::Event& event);

private:
    void openPractice(std::shared_ptr<business::service::vo::apps::academy::PracticeVO> practice);
    // "AchievementData" after the busy overlay; its alert closes the app.
    void raisePracticesError(const char* operation, const std::string& message);

    AppHostLaunch& launch_;
};

}  // namespace vindel::mediator
