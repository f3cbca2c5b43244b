#pragma once
// The areas screen: one signpost card standing on a tiled strip of ground. The list holds a single
// item, the whole discipline list; both the list and the ground are anchored at their bottom centre
// so the transitions can zoom them about the middle of the ground line.

#include "app/view/menus/AbstractMenu.h"
#include "app/view/menus/MenuTransitionParts.h"
#include "platform/display/Texture.h"

namespace vindel::platform::display {
class TiledImage;
}

namespace vindel::view::menus {

class MenuDiscipline : public AbstractMenu, public MenuTransitionParts {
public:
    MenuDiscipline();

    platform::display::TexturePtr groundTexture;  // set by the skin; required

    int order() const override { return 1; }
    platform::display::TiledImage* background() const { return background_; }
    platform::display::DisplayObject* transitionGround() override;  // the ground zooms with the card

    void setScrollIndex(int pageIndex) override;
    void scrollToIndex(int pageIndex) override;  // 0.5 s
    void activate() override;                    // asks for the user's name box; the label stays as it is
    void deactivate() override;                  // hides and empties the list
    void dispose() override;

protected:
    void initialize() override;
    void resizeContent() override;
    void layoutContent() override;

private:
    platform::display::TiledImage* background_ = nullptr;
    double cardWidth_ = -1;  // the width last given to the cards
};

}  // namespace vindel::view::menus
