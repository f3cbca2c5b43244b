#pragma once
// A headless stage themed as the app themes the task app (common, popup and task skins over the
// generated assets and the pt_BR bundles), on a manual clock, in a fixed time zone (UTC-3).

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "AppResources.h"
#include "TempDir.h"
#include "app/theme/CommonTheme.h"
#include "app/theme/Theme.h"
#include "app/theme/apps/AppTaskTheme.h"
#include "app/theme/popups/PopupsTheme.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::tasktest {

class TaskStage {
public:
    TaskStage() : stage(1024, 768, 0x7FB8E0) {
        setenv("TZ", "BRT3", 1);
        tzset();
        theme.assets = &apptest::sharedAssets();
        theme.locale = &apptest::sharedLocale();
        theme.initialize();
        common.theme = popupsTheme.theme = taskTheme.theme = &theme;
        common.postConstruct();
        popupsTheme.postConstruct();
        taskTheme.postConstruct();
        loop.setFrameCallback([this](double seconds) { stage.advanceTime(seconds); });
    }
    ~TaskStage() { stage.removeChildren(platform::display::Dispose::Yes); }

    void advanceMs(std::int64_t ms) { loop.advance(ms, 16); }
    void tap(platform::display::Point p) {
        stage.processTouch(0, platform::display::TouchPhase::Began, p);
        stage.processTouch(0, platform::display::TouchPhase::Ended, p);
    }
    void tapCentreOf(const platform::display::DisplayObject& o) {
        auto b = o.bounds(nullptr);
        tap({b.x + b.width / 2, b.y + b.height / 2});
    }
    std::size_t popupCount() { return platform::controls::PopUpManager::forStage(stage).popUpCount(); }
    bool snapshot(const std::string& name) {
        if (!renderer_) renderer_ = platform::render::Renderer::createHeadless(1024, 768);
        return renderer_ && stage.snapshot(*renderer_, testsupport::testOutputDir("task") / (name + ".png"));
    }

    platform::runtime::ManualClock clock;
    platform::runtime::EventLoop loop{clock};
    platform::display::Stage stage;
    theme::Theme theme{stage};
    theme::CommonTheme common;
    theme::popups::PopupsTheme popupsTheme;
    theme::apps::AppTaskTheme taskTheme;

private:
    std::unique_ptr<platform::render::Renderer> renderer_;
};

}  // namespace vindel::tasktest
