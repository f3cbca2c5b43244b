#pragma once
// The levels screen: one tree card per level on the level curve, paged one card at a time. The
// list is one card (W = floor(width / 3)) wide and does not clip, so the neighbours stand visible
// in the outer thirds and a drag may begin on them; the card in the middle slot is the page.

#include "app/view/menus/AbstractMenu.h"

namespace vindel::view::menus {

class MenuLevelLayout;

class MenuLevel : public AbstractMenu {
public:
    int order() const override { return 2; }

    MenuLevelLayout* levelLayout() const;
    double cardWidth() const { return cardWidth_; }

    void setScrollIndex(int pageIndex) override;
    void scrollToIndex(int pageIndex) override;  // 0.5 s
    void activate() override {}                  // the version label keeps its state
    void deactivate() override;                  // hides and empties the list

protected:
    void initialize() override;
    void resizeContent() override;
    void layoutContent() override;

private:
    double cardWidth_ = 0;
};

}  // namespace vindel::view::menus
