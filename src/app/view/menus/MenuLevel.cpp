/*
 * Prepares the renderer type, the curve layout and page snapping before the base class
 * initialises, and touches the list itself only afterwards, when it exists. On a resize one card
 * width goes to both the layout and the list, which ties the page step to the card. layoutContent
 * then places the list by the pivot that resizeContent has set.
 */
#include "app/view/menus/MenuLevel.h"

#include <cmath>

#include "app/model/Constants.h"
#include "app/view/menus/MenuLevelLayout.h"
#include "app/view/renderers/MenuLevelItemRenderer.h"

namespace vindel::view::menus {

using model::Constants;

MenuLevelLayout* MenuLevel::levelLayout() const { return dynamic_cast<MenuLevelLayout*>(layout()); }

void MenuLevel::initialize() {
    setItemRenderType(ItemRendererType::of<renderers::MenuLevelItemRenderer>());
    setSnapToPages(true);
    auto curve = std::make_unique<MenuLevelLayout>();
    curve->horizontalAlign = platform::controls::HorizontalAlign::Center;
    curve->verticalAlign = platform::controls::VerticalAlign::Justify;
    curve->curveFactor = Constants::MENU_LEVEL_CURVE_FACTOR * Constants::HSCALE;
    curve->distanceState = 150 * Constants::HSCALE;
    setLayout(std::move(curve));
    AbstractMenu::initialize();
    if (auto* list = menu()) list->clipContent = false;
    if (auto* paging = menuPaging()) paging->pageThrowDurationSeconds = 0.2;
}

void MenuLevel::resizeContent() {
    const double w = actualWidth(), h = actualHeight();
    // Whole-pixel cards: a width of 1000 gives cards of 333, and the remaining 1 is split into
    // side paddings of 0.5 each.
    cardWidth_ = std::floor(w / 3);
    const double remainder = w - 3 * cardWidth_;
    setPaddingLeft(remainder / 2);
    setPaddingRight(remainder / 2);
    if (auto* curve = levelLayout()) curve->itemWidth = cardWidth_;
    if (auto* list = menu()) {
        const double listH = h - paddingTop() - paddingBottom();
        list->setSize(cardWidth_, listH);
        // With the pivot at the bottom centre, setPosition in layoutContent places that point and
        // a transition that scales the list grows or shrinks it about there.
        list->setPivot(cardWidth_ / 2, listH);
    }
}

void MenuLevel::layoutContent() {
    AbstractMenu::layoutContent();
    if (auto* list = menu()) list->setPosition(actualWidth() / 2, actualHeight() - paddingBottom() - 20);
}

void MenuLevel::setScrollIndex(int pageIndex) {
    // The target is clamped to the list's maximum scroll position, so the list is validated first;
    // a maximum from before the new items could cut the jump short.
    if (auto* list = menu()) list->validate();
    if (auto* paging = menuPaging()) paging->scrollToPageIndex(pageIndex, 0);
}

void MenuLevel::scrollToIndex(int pageIndex) {
    if (auto* paging = menuPaging()) paging->scrollToPageIndex(pageIndex, 0.5);
}

void MenuLevel::deactivate() {
    if (auto* list = menu()) list->setVisible(false);
    if (auto* plain = menuList()) plain->setDataProvider(nullptr);
}

}  // namespace vindel::view::menus
