#pragma once
// A headless 1024x768 stage themed as the app themes one app (common, popup and that app's skins over
// the generated assets and the pt_BR bundles), driven by the loop on a manual clock, with PNG snapshots.

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "AppResources.h"
#include "StageTaps.h"
#include "TempDir.h"
#include "app/theme/CommonTheme.h"
#include "app/theme/Theme.h"
#include "app/theme/popups/PopupsTheme.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::apptest {

template <class AppTheme>
class ThemedAppStage {
public:
    // Snapshots go to <build>/test-output/<outputDir>/; a `timeZone` (a TZ value) is set before anything
    // is built, for views that show local dates.
    explicit ThemedAppStage(std::string outputDir, const char* timeZone = nullptr)
        : stage(1024, 768, 0x7FB8E0), outputDir_(std::move(outputDir)) {
        if (timeZone) {
            setenv("TZ", timeZone, 1);
            tzset();
        }
        theme.assets = &sharedAssets();
        theme.locale = &sharedLocale();
        theme.initialize();
        common.theme = popupsTheme.theme = appTheme.theme = &theme;
        common.postConstruct();
        popupsTheme.postConstruct();
        appTheme.postConstruct();
        loop.setFrameCallback([this](double seconds) { stage.advanceTime(seconds); });
    }
    ~ThemedAppStage() { stage.removeChildren(platform::display::Dispose::Yes); }
    ThemedAppStage(const ThemedAppStage&) = delete;
    ThemedAppStage& operator=(const ThemedAppStage&) = delete;

    void advanceMs(std::int64_t ms) { loop.advance(ms, 16); }
    void tap(platform::display::Point p) { tapAt(stage, p); }
    void tapCentreOf(const platform::display::DisplayObject& o) { apptest::tapCentreOf(stage, o); }
    std::size_t popupCount() { return platform::controls::PopUpManager::forStage(stage).popUpCount(); }
    // false when it could not be written
    bool snapshot(const std::string& name) {
        if (!renderer_) renderer_ = platform::render::Renderer::createHeadless(1024, 768);
        return renderer_ && stage.snapshot(*renderer_, testsupport::testOutputDir(outputDir_) / (name + ".png"));
    }

    platform::runtime::ManualClock clock;
    platform::runtime::EventLoop loop{clock};
    platform::display::Stage stage;
    theme::Theme theme{stage};
    theme::CommonTheme common;
    theme::popups::PopupsTheme popupsTheme;
    AppTheme appTheme;

private:
    std::string outputDir_;
    std::unique_ptr<platform::render::Renderer> renderer_;
};

}  // namespace vindel::apptest
