/*
 * Sets up a stage with the app's skins over assets and texts shared across the test binary, then
 * lets the event loop drive its frames.
 */
#include "ViewHarness.h"

#include "AppResources.h"
#include "StageTaps.h"

#include "TempDir.h"
#include "app/theme/resources/EmbeddedResources.h"

namespace vindel::viewtest {

std::filesystem::path appDir() { return apptest::appDir(); }

platform::display::AssetManager& sharedAssets() { return apptest::sharedAssets(); }

brevio::utils::LocaleManager& sharedLocale() { return apptest::sharedLocale(); }

ViewHarness::ViewHarness(double width, double height) : stage(width, height, 0x7FB8E0) {
    theme.assets = &sharedAssets();
    theme.locale = &sharedLocale();
    theme.initialize();
    // The themes must have their Theme before postConstruct runs on them.
    for (auto* bean : {&common.theme, &popupsTheme.theme, &busyTheme.theme, &connectivityTheme.theme}) *bean = &theme;
    busyTheme.assetsDir = appDir() / "assets";
    common.postConstruct();
    popupsTheme.postConstruct();
    busyTheme.postConstruct();
    connectivityTheme.postConstruct();
    // Captures this, so the harness has to stay where it was built.
    loop.setFrameCallback([this](double seconds) { stage.advanceTime(seconds); });
}

// The stage is declared before the themes and so outlives them; emptying it here disposes of the
// children while the themes still exist.
ViewHarness::~ViewHarness() { stage.removeChildren(platform::display::Dispose::Yes); }

void ViewHarness::tap(platform::display::Point p) { apptest::tapAt(stage, p); }

void ViewHarness::tapCentreOf(const platform::display::DisplayObject& object) { apptest::tapCentreOf(stage, object); }

bool ViewHarness::snapshot(const std::string& name) {
    // Made on the first snapshot, at the stage's size, and then reused.
    if (!renderer_)
        renderer_ = platform::render::Renderer::createHeadless(static_cast<int>(stage.stageWidth()),
                                                               static_cast<int>(stage.stageHeight()));
    if (!renderer_) return false;
    return stage.snapshot(*renderer_, testsupport::testOutputDir("view") / (name + ".png"));
}

}  // namespace vindel::viewtest
