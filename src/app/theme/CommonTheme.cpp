/*
 * Registers the class-default look of buttons, page indicators and callouts, then builds the
 * background skins. The theme and assetsDir members must be set before postConstruct, which uses
 * the first and hands both on. The registered lambdas capture this object, so it has to live as
 * long as controls can still be styled. Textures are looked up when a callout is styled, not when
 * its initialiser is registered.
 */
#include "app/theme/CommonTheme.h"

#include <random>

#include "app/theme/Theme.h"
#include "app/theme/resources/T.h"
#include "app/theme/views/BackgroundsTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/controls/PageIndicator.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale9Image.h"

namespace vindel::theme {

using namespace platform;
using resources::T;

namespace {
// One generator, seeded on first use, serves every call. Both bounds are inclusive, so the result
// is any 24-bit RGB value.
std::uint32_t randomColor() {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<std::uint32_t>(0, 0xFFFFFF)(generator);
}
}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// BackgroundsTheme, and unique_ptr needs the complete type to delete it.
CommonTheme::CommonTheme() = default;
CommonTheme::~CommonTheme() = default;

void CommonTheme::postConstruct() {
    theme->registerInitializer<controls::Button>([this](controls::Button& b) { buttonInitializer(b); });
    theme->registerInitializer<controls::PageIndicator>(
        [this](controls::PageIndicator& p) { pageIndicatorInitializer(p); });
    theme->registerInitializer<controls::Callout>([this](controls::Callout& c) { calloutInitializer(c); });
    backgrounds = std::make_unique<views::BackgroundsTheme>();
    backgrounds->theme = theme;
    backgrounds->assetsDir = assetsDir;
    backgrounds->postConstruct();
}

void CommonTheme::buttonInitializer(controls::Button& button) {
    button.setDefaultSkin(std::make_unique<display::Quad>(64, 64, randomColor()));
    button.setSkinForState(controls::Button::STATE_DOWN, std::make_unique<display::Quad>(64, 64, randomColor()));
    button.useHandCursor = true;
}

void CommonTheme::pageIndicatorInitializer(controls::PageIndicator&) {}

void CommonTheme::calloutInitializer(controls::Callout& callout) {
    // A popup styled before "init_theme" finds no skins; it keeps the toolkit's plain box then.
    if (theme->textures.calloutBoxTexture.texture)
        callout.setBackgroundSkin(std::make_unique<display::Scale9Image>(theme->textures.calloutBoxTexture));
    // Stays 0 when there is no arrow picture, which leaves only the 10 px gap as bottom padding.
    double arrowHeight = 0;
    if (auto pointer = theme->assets ? theme->assets->texture(T::COMMON_CALLOUT_PONTO) : nullptr) {
        // One image serves all four sides, unrotated.
        auto arrow = std::make_shared<display::Image>(pointer);
        arrowHeight = arrow->height();
        for (auto side : {controls::ArrowPosition::Top, controls::ArrowPosition::Right,
                          controls::ArrowPosition::Bottom, controls::ArrowPosition::Left})
            callout.setArrowSkin(side, arrow);
    }
    callout.paddingLeft = CALLOUT_PADDING;
    callout.paddingRight = CALLOUT_PADDING;
    callout.paddingTop = CALLOUT_PADDING;
    // An arrow 24 px high gives 24 + 10 = 34.
    callout.paddingBottom = arrowHeight + CALLOUT_ARROW_GAP;
    // These four are static members of Callout, so styling one callout sets them for all.
    controls::Callout::stagePaddingTop = CALLOUT_STAGE_PADDING;
    controls::Callout::stagePaddingRight = CALLOUT_STAGE_PADDING;
    controls::Callout::stagePaddingBottom = CALLOUT_STAGE_PADDING;
    controls::Callout::stagePaddingLeft = CALLOUT_STAGE_PADDING;
}

}  // namespace vindel::theme
