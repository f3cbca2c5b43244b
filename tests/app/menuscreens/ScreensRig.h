#pragma once
// A headless 1024 x 768 stage on a manual clock, themed with the menu skins over the generated
// assets and the shipped bundles, and a started container on the stage so cards get the bus. The
// fixture curriculum of the school server gives the records.

#include <memory>
#include <string>
#include <vector>

#include "app/business/service/vo/navigation/DisciplinaSerieVO.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/control/event/MenuEvent.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Scale3Image.h"
#include "app/theme/Theme.h"
#include "app/theme/menus/MenuDisciplineTheme.h"
#include "app/theme/menus/MenuLevelTheme.h"
#include "app/theme/menus/MenuModuleTheme.h"
#include "app/theme/menus/MenusTheme.h"
#include "platform/display/Stage.h"
#include "platform/ioc/Container.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::screenstest {

namespace nav = business::service::vo::navigation;

class ScreensRig {
public:
    explicit ScreensRig(bool themed = true);
    ~ScreensRig();

    void advanceMs(std::int64_t ms) { loop.advance(ms, 16); }
    bool snapshot(const std::string& name);  // <build>/test-output/menuscreens/<name>.png
    void tap(platform::display::Point p);
    void tapCentreOf(const platform::display::DisplayObject& o);
    void drag(platform::display::Point from, platform::display::Point to, int steps = 8);

    platform::runtime::ManualClock clock;
    platform::runtime::EventLoop loop{clock};
    std::shared_ptr<platform::display::Stage> stage;
    std::unique_ptr<theme::Theme> theme;
    theme::menus::MenusTheme menusTheme;
    theme::menus::MenuDisciplineTheme disciplineTheme;
    theme::menus::MenuLevelTheme levelTheme;
    theme::menus::MenuModuleTheme moduleTheme;
    platform::ioc::Container container;
    std::vector<control::event::MenuEvent> heard;  // copies of the selections raised on the bus

private:
    std::unique_ptr<platform::render::Renderer> renderer_;
    std::vector<platform::events::Subscription> subs_;
};

// The fixture curriculum's records, as the app maps the tree answers.
std::vector<std::shared_ptr<nav::DisciplinaVO>> fixtureDisciplines();
std::vector<std::shared_ptr<nav::DisciplinaSerieVO>> fixtureLevels(const std::string& disciplineCode);  // with axes
std::vector<std::shared_ptr<nav::ModuloVO>> fixtureModules(const std::string& disciplineCode);

}  // namespace vindel::screenstest
