#pragma once
// A headless stage driven by the loop with a manual clock, themed as the app themes it (common,
// popup and panel skins over the generated assets and the pt_BR bundles), with PNG snapshots.

#include <filesystem>
#include <memory>
#include <string>

#include "app/brevio/utils/LocaleManager.h"
#include "app/theme/CommonTheme.h"
#include "app/theme/Theme.h"
#include "app/theme/panels/BusyPanelTheme.h"
#include "app/theme/popups/PopupsTheme.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::viewtest {

std::filesystem::path appDir();
platform::display::AssetManager& sharedAssets();  // loaded once per binary
brevio::utils::LocaleManager& sharedLocale();

class ViewHarness {
public:
    explicit ViewHarness(double width = 1024, double height = 768);
    ~ViewHarness();

    void advanceMs(std::int64_t ms) { loop.advance(ms, 16); }
    // A press and release at a stage point (the same touch id 0).
    void tap(platform::display::Point stagePoint);
    void tapCentreOf(const platform::display::DisplayObject& object);
    platform::controls::PopUpManager& popups() { return platform::controls::PopUpManager::forStage(stage); }
    // Writes <build>/test-output/view/<name>.png; false when it failed.
    bool snapshot(const std::string& name);

    platform::runtime::ManualClock clock;
    platform::runtime::EventLoop loop{clock};
    platform::display::Stage stage;
    theme::Theme theme{stage};
    theme::CommonTheme common;
    theme::popups::PopupsTheme popupsTheme;
    theme::panels::BusyPanelTheme busyTheme;
    theme::panels::ConnectivityIndicatorPanelTheme connectivityTheme;

private:
    std::unique_ptr<platform::render::Renderer> renderer_;
};

}  // namespace vindel::viewtest
