// The button-skin helpers of Util.
#include "app/brevio/controls/text/DropShadowTextRenderer.h"
#include "app/brevio/skins/Scale3ImageStateValueSelector.h"
#include "app/control/util/Util.h"
#include "platform/controls/Button.h"
#include "platform/controls/StateValueSelector.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"

namespace vindel::control::util {

namespace pc = platform::controls;
namespace pd = platform::display;

namespace {

template <class Selector, class Value>
void useSelector(pc::Button& button, const Value& defaultSkin, const Value& downSkin) {
    auto selector = std::make_shared<Selector>();
    selector->defaultValue = defaultSkin;
    selector->setValueForState(downSkin, pc::Button::STATE_DOWN);
    button.setStateToSkinFunction(selector->asStateFunction(selector));
    button.useHandCursor = true;
}

}  // namespace

void Util::buttonTheme(pc::Button& button, pd::TexturePtr defaultSkin, pd::TexturePtr downSkin) {
    useSelector<pc::ImageStateValueSelector>(button, defaultSkin, downSkin);
}

void Util::buttonThemeScale9(pc::Button& button, const pd::Scale9Textures& defaultSkin,
                             const pd::Scale9Textures& downSkin) {
    useSelector<pc::Scale9ImageStateValueSelector>(button, defaultSkin, downSkin);
}

void Util::buttonThemeScale3(pc::Button& button, const pd::Scale3Textures& defaultSkin,
                             const pd::Scale3Textures& downSkin) {
    useSelector<brevio::skins::Scale3ImageStateValueSelector>(button, defaultSkin, downSkin);
}

void Util::buttonThemeWithDown(pc::Button& button, pd::TexturePtr defaultTexture, pd::TexturePtr downTexture) {
    button.setDefaultSkin(std::make_unique<pd::Image>(std::move(defaultTexture)));
    auto down = std::make_unique<pd::DisplayObjectContainer>();
    auto& image = down->addChild(std::make_unique<pd::Image>(std::move(downTexture)));
    image.setPosition(2, 2);
    button.setSkinForState(pc::Button::STATE_DOWN, std::move(down));
    button.useHandCursor = true;
}

void Util::buttonLabelDefaultTheme(pc::Button& button, LabelFactory factory, pd::BitmapTextFormat format, bool hasShadow,
                                   double offsetX, double offsetY, std::uint32_t shadowColor) {
    button.setLabelFactory(std::move(factory));
    button.setDefaultLabelFormat(std::move(format));
    if (!hasShadow) return;
    button.setLabelProperties([offsetX, offsetY, shadowColor](pd::BitmapTextRenderer& renderer) {
        if (auto* shadow = dynamic_cast<brevio::controls::text::DropShadowTextRenderer*>(&renderer)) {
            shadow->dropShadowOffsetY = offsetY;
            shadow->dropShadowOffsetX = offsetX;
            shadow->dropShadowColor = shadowColor;
        }
    });
}

}  // namespace vindel::control::util
