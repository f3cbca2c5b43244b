#pragma once
// A headless 1024x768 stage on a manual clock, themed with the achievements and practices skins over
// the generated assets and the shipped bundles, with a bus in Model::DISPATCHER that logs what it hears.

#include <memory>
#include <string>
#include <vector>

#include "app/brevio/utils/LocaleManager.h"
#include "app/theme/Theme.h"
#include "platform/display/AssetManager.h"
#include "app/theme/apps/AppAcademyTheme.h"
#include "app/theme/apps/AppAchievementTheme.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::achievementstest {

class AppsRig {
public:
    AppsRig();
    ~AppsRig();
    void advanceMs(std::int64_t ms) { loop.advance(ms, 16); }
    bool snapshot(const std::string& name);  // <build>/test-output/achievements/<name>.png
    void tap(platform::display::Point p);
    void tapCentreOf(const platform::display::DisplayObject& o);

    platform::runtime::ManualClock clock;
    platform::runtime::EventLoop loop{clock};
    std::shared_ptr<platform::display::Stage> stage;
    std::unique_ptr<theme::Theme> theme;
    theme::apps::AppAchievementTheme achievementTheme;
    theme::apps::AppAcademyTheme academyTheme;
    platform::events::EventDispatcher bus;
    std::vector<std::string> busLog;
    std::vector<std::any> busData;
    std::vector<bool> busExtra;  // AppEvent::extra: whether the achievement was viewed already

private:
    std::unique_ptr<platform::render::Renderer> renderer_;
    std::vector<platform::events::Subscription> subs_;
};

}  // namespace vindel::achievementstest
