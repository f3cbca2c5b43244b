/*
 * Sets up everything the achievements tests share: the stage, the themes, the frame loop that
 * drives the stage and a bus that records events. The constructor puts that bus into the global
 * Model::DISPATCHER and the destructor sets it back to null, so two rigs must not be alive at
 * once.
 */
#include "AppsRig.h"

#include "AppResources.h"
#include "StageTaps.h"
#include "TempDir.h"

#include "app/control/event/AppEvent.h"
#include "app/model/Model.h"
#include "app/theme/resources/EmbeddedResources.h"

namespace vindel::achievementstest {

using control::event::AppEvent;

AppsRig::AppsRig() : stage(std::make_shared<platform::display::Stage>(1024, 768, 0x9FD3F0)) {
    // The locale is shared by the whole test process, so the bundle is loaded by the first rig
    // only.
    static const bool bundle = [] {
        apptest::sharedLocale().loadBundleFile(apptest::appDir(), "pt_BR", "achievements");
        return true;
    }();
    (void)bundle;
    theme = std::make_unique<theme::Theme>(*stage);
    // Assets and locale have to be in place before initialize(), and the two app themes get their
    // theme pointer before postConstruct().
    theme->assets = &apptest::sharedAssets();
    theme->locale = &apptest::sharedLocale();
    theme->initialize();
    achievementTheme.theme = theme.get();
    achievementTheme.assetsDir = theme::resources::EmbeddedResources::assetsDir(apptest::appDir());
    academyTheme.theme = theme.get();
    achievementTheme.postConstruct();
    academyTheme.postConstruct();
    model::Model::DISPATCHER = &bus;
    for (const auto* type : {&AppEvent::ACHIEVEMENT_INFO, &AppEvent::SHOW_MODULE})
        subs_.push_back(bus.on(*type, [this](platform::events::Event& e) {
            busLog.push_back(e.type());
            busData.push_back(e.data);
            // Only an AppEvent adds an entry here, so the indexes match busLog as long as each
            // logged event is one.
            if (auto* a = dynamic_cast<AppEvent*>(&e)) busExtra.push_back(a->extra);
        }));
    loop.setFrameCallback([this](double seconds) { stage->advanceTime(seconds); });
}

AppsRig::~AppsRig() {
    // The children are disposed of first, while the theme and the bus still exist.
    stage->removeChildren(platform::display::Dispose::Yes);
    model::Model::DISPATCHER = nullptr;
}

bool AppsRig::snapshot(const std::string& name) {
    // Created on the first snapshot and kept for later ones; without a renderer the snapshot
    // reports false.
    if (!renderer_) renderer_ = platform::render::Renderer::createHeadless(1024, 768);
    if (!renderer_) return false;
    return stage->snapshot(*renderer_, testsupport::testOutputDir("achievements") / (name + ".png"));
}

void AppsRig::tap(platform::display::Point p) { apptest::tapAt(*stage, p); }

void AppsRig::tapCentreOf(const platform::display::DisplayObject& o) { apptest::tapCentreOf(*stage, o); }

}  // namespace vindel::achievementstest
