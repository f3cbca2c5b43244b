/*
 * Builds a themed stage without a window and runs it on the caller's event loop. The constructor
 * wires assets, locale and skins and hooks the stage to the loop's frames, so tweens and layout
 * move only as the loop advances. The destructor takes that hook away again. Popup lookup, taps
 * and snapshots all work on this one stage.
 */
#include "PopupStage.h"

#include "AppResources.h"
#include "StageTaps.h"

#include "TempDir.h"
#include "app/theme/resources/EmbeddedResources.h"
#include "app/view/popups/PopupBox.h"
#include "platform/display/AssetManager.h"

namespace vindel::settingspopuptest {

namespace {
using apptest::appDir;

using apptest::sharedAssets;
}  // namespace

brevio::utils::LocaleManager& sharedLocale() { return apptest::sharedLocale(); }

PopupStage::PopupStage(platform::runtime::EventLoop& loop)
    : stage(std::make_shared<platform::display::Stage>(1024, 768, 0x7FB8E0)), loop_(loop) {
    theme = std::make_unique<theme::Theme>(*stage);
    theme->assets = &sharedAssets();
    theme->locale = &sharedLocale();
    theme->initialize();
    // The three skins share one Theme, and these pointers are set before any postConstruct() runs.
    common.theme = popupsTheme.theme = settingsTheme.theme = theme.get();
    settingsTheme.popupsTheme = &popupsTheme;
    common.postConstruct();
    popupsTheme.postConstruct();
    settingsTheme.postConstruct();
    // The callback captures this while the loop belongs to the caller, so the destructor has to
    // clear it.
    loop_.setFrameCallback([this](double seconds) { stage->advanceTime(seconds); });
}

PopupStage::~PopupStage() {
    loop_.setFrameCallback(nullptr);
    stage->removeChildren(platform::display::Dispose::Yes);
}

void PopupStage::tapCentreOf(const platform::display::DisplayObject& object) { apptest::tapCentreOf(*stage, object); }

view::popups::advancesettings::SettingsPopup* PopupStage::popup() const {
    auto& layer = platform::controls::PopUpManager::forStage(*stage).layer();
    // Goes from the topmost child down; testing before the decrement lets an empty layer end the
    // loop without wrapping the unsigned index.
    for (std::size_t i = layer.numChildren(); i-- > 0;)
        if (auto* box = dynamic_cast<view::popups::PopupBox*>(layer.childAt(i)))
            if (auto* p = dynamic_cast<view::popups::advancesettings::SettingsPopup*>(box->panel())) return p;
    return nullptr;
}

bool PopupStage::snapshot(const std::string& name) {
    // Created on the first snapshot and reused; after a failed creation the next call tries again.
    if (!renderer_)
        renderer_ = platform::render::Renderer::createHeadless(static_cast<int>(stage->stageWidth()),
                                                               static_cast<int>(stage->stageHeight()));
    if (!renderer_) return false;
    return stage->snapshot(*renderer_, testsupport::testOutputDir("settingspopup") / (name + ".png"));
}

}  // namespace vindel::settingspopuptest
