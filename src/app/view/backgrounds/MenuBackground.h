#pragma once
// One picture twice the view's height that slides between its lower half (level 1) and its upper
// half (level 2); shown behind the skill and module screens. Without a texture it does nothing.

#include "app/view/backgrounds/AbstractBackground.h"
#include "platform/display/Texture.h"

namespace vindel::platform::display {
class Image;
}

namespace vindel::view::backgrounds {

class MenuBackground : public AbstractBackground {
public:
    platform::display::TexturePtr backgroundTexture;  // set by the theme

    void navigateNext() override;
    void navigatePrevious() override;
    void navigateTo(int index, Animate animate) override final;
    void activate() override;
    void deactivate() override;

    platform::display::Image* image() const { return image_; }
    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    platform::display::Image* image_ = nullptr;
};

}  // namespace vindel::view::backgrounds
