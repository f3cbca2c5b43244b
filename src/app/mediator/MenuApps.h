#pragma once
// The apps the menu opens over itself and what leads to them: the discipline's indications (asked
// at each step into Model.notifications, shown as the bar's notification buttons; a mandatory
// diagnostic opens the quillo app before the levels), the quillo app and a homework's launch data,
// the apps bar (its list, with the school index where the discipline has one, and its taps, with
// the wait for an outside app to take the window) and the achievements app.

#include <functional>
#include <memory>
#include <string>

#include "app/mediator/MenuAppsBar.h"
#include "app/mediator/MenuRole.h"
#include "platform/events/Subscription.h"

namespace vindel::business::service::vo::navigation { class DisciplinaVO; class IndicationResponseVO; class ModuloVO; }
namespace vindel::view::apps { class AbstractApp; }
namespace vindel::platform::display { class DelayedCall; class DisplayObject; }

namespace vindel::mediator {

class MenuApps : public MenuRole {
public:
    explicit MenuApps(MenuHost& host);
    ~MenuApps();

    // The descriptor of the app with this id; null when the app list lacks it.
    static std::shared_ptr<view::apps::AbstractApp> appById(const model::Model& model, int id);
    // The homework launch data of a module (JSON, then Base64).
    static std::string homeworkLaunchData(const business::service::vo::navigation::ModuloVO& module);

    // A mandatory diagnostic among the discipline's indications opens the quillo app (once the pupil
    // confirms); otherwise the apps bar is built and the levels follow.
    void checkMandatoryDiagnostic(std::shared_ptr<business::service::vo::navigation::DisciplinaVO> discipline);
    void requestIndications();  // the discipline's indications into Model.notifications
    // The notification buttons for these indications (they follow Model.notifications).
    void currentUser(std::shared_ptr<business::service::vo::navigation::IndicationResponseVO> notifications);
    void onNotificationTriggered();
    void openVindelQuillo(int quilloType);

    void checkIndexAndAppsProvider(std::function<void()> followUp = {});
    void verifyAppPanelDataProvider();
    void onMenuAppItemTriggered(const platform::display::DisplayObject& renderer);
    void onAchievementTriggered(const platform::display::DisplayObject& button);

    MenuAppsBar& bar() { return bar_; }
    const MenuAppsBar& bar() const { return bar_; }

private:
    void endOutsideAppWait(int wait);

    MenuAppsBar bar_;
    // The wait for an outside app from the apps bar: its serial, the window's return, its bound.
    int outsideAppWait_ = 0;
    platform::events::Subscription outsideAppSub_;
    std::shared_ptr<platform::display::DelayedCall> outsideAppBound_;
};

}  // namespace vindel::mediator
