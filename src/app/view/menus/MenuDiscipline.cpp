/*
 * Shows a paged list, one card to a page, over a strip of tiled ground. initialize() builds the
 * ground from groundTexture and then lets the base class initialise. resizeContent() sets sizes
 * and pivots, and layoutContent() places list and ground by those pivots, so the two must agree on
 * the anchor points.
 */
#include "app/view/menus/MenuDiscipline.h"

#include "app/error/ErrorCodes.h"
#include "app/error/VDLError.h"
#include "app/control/event/MenuEvent.h"
#include "app/model/Constants.h"
#include "app/view/renderers/MenuDisciplineItemRenderer.h"
#include "platform/controls/Layout.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/Stage.h"
#include "platform/display/TiledImage.h"

namespace vindel::view::menus {

using model::Constants;
using platform::controls::HorizontalAlign;
using platform::controls::HorizontalLayout;
using platform::controls::VerticalAlign;

MenuDiscipline::MenuDiscipline() {
    setItemRenderType(ItemRendererType::of<renderers::MenuDisciplineItemRenderer>());
    setSnapToPages(true);
    auto layout = std::make_unique<HorizontalLayout>();
    layout->useVirtualLayout = true;
    layout->horizontalAlign = HorizontalAlign::Center;
    layout->verticalAlign = VerticalAlign::Justify;
    setLayout(std::move(layout));
}

void MenuDiscipline::initialize() {
    // The ground joins before the base class initialises, so that whatever the base adds comes in
    // front of it.
    if (!background_ && groundTexture) {
        const double stageHeight = stage() ? stage()->stageHeight() : 768;
        auto ground = std::make_unique<platform::display::TiledImage>(groundTexture, groundTexture->width(),
                                                                      groundTexture->height());
        // One tile is as tall as the whole strip, so the picture repeats only sideways: a strip
        // 200 high with a texture 100 high gives a scale of 2.
        ground->setTileScale(stageHeight * (Constants::GROUND_SIZE - 0.1) / groundTexture->height());
        ground->setTouchable(false);
        background_ = &addChild(std::move(ground));
        AbstractMenu::initialize();
        if (menu()) menu()->clipContent = false;
        return;
    }
    // Reached without a texture or with a ground already made; only a missing ground is an error,
    // thrown before the base class initialises.
    if (!background_)
        throw control::error::AppsError("[groundTexture] deve ser setado no tema!", control::error::ErrorCodes::PROPERTY_NOTSET);
    AbstractMenu::initialize();
}

void MenuDiscipline::resizeContent() {
    AbstractMenu::resizeContent();
    const double innerW = actualWidth() - paddingLeft() - paddingRight();
    const double innerH = actualHeight() - paddingTop() - paddingBottom();
    if (background_ && groundTexture) {
        const double stageHeight = stage() ? stage()->stageHeight() : 768;
        const double h = stageHeight * (Constants::GROUND_SIZE - 0.1);
        // Back to scale 1 first, so a scale left by a zoom does not enter the size and pivot. At a
        // width of 1024 the strip is 1536 wide and, centred at 512, runs from -256 to 1280.
        background_->setScale(1);
        background_->setSize(1.5 * actualWidth(), h);
        background_->setPivot(background_->width() / 2, background_->height());
    }
    if (auto* list = menu()) {
        list->setSize(innerW, innerH);
        list->setPivot(innerW / 2, innerH);
    }
    // One card is one page: as wide as the list, so the signpost stands in the middle.
    if (auto* plain = menuList(); plain && innerW != cardWidth_) {
        // cardWidth_ starts at -1, so the first pass sets the properties; later passes skip this
        // while the width is unchanged.
        cardWidth_ = innerW;
        plain->setItemRendererProperties([innerW](platform::controls::Control& card) { card.setWidth(innerW); });
    }
}

void MenuDiscipline::layoutContent() {
    AbstractMenu::layoutContent();
    if (background_) background_->setPosition(actualWidth() / 2, actualHeight());
    if (auto* list = menu()) list->setPosition(actualWidth() / 2, actualHeight() - paddingBottom());
}

// Null before initialize() and after dispose().
platform::display::DisplayObject* MenuDiscipline::transitionGround() { return background_; }

void MenuDiscipline::setScrollIndex(int pageIndex) {
    if (auto* paging = menuPaging()) paging->scrollToPageIndex(pageIndex, 0);
}

void MenuDiscipline::scrollToIndex(int pageIndex) {
    if (auto* paging = menuPaging()) paging->scrollToPageIndex(pageIndex, 0.5);
}

void MenuDiscipline::activate() {
    control::event::MenuEvent event(control::event::MenuEvent::SET_USERNAME_VISIBILITY, true, true);
    dispatchEvent(event);
}

void MenuDiscipline::deactivate() {
    if (auto* list = menu()) list->setVisible(false);
    if (auto* plain = menuList()) plain->setDataProvider(nullptr);
}

// The texture is released last, once the base class has finished with the image that draws it.
void MenuDiscipline::dispose() {
    AbstractMenu::dispose();
    background_ = nullptr;
    groundTexture.reset();
}

}  // namespace vindel::view::menus
