/*
 * Builds a server row once and refills it from its endpoint whenever the data is invalid.
 * initialize() moves the theme's skins into the child list and wires the buttons, whose events
 * bubble up with the endpoint as data. draw() first commits the data and then lays out the row,
 * because texts and icons decide the sizes that the positions depend on. The layout runs from the
 * left for icon, name and address, and from the right edge for the buttons.
 */
#include "app/view/popups/advancesettings/ConnectionPopupItemRenderer.h"

#include <cassert>
#include <cmath>

#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"

namespace vindel::view::popups::advancesettings {

using namespace platform::controls;
using platform::display::DisplayObject;
using platform::display::Image;

ConnectionPopupItemRenderer::ConnectionPopupItemRenderer() = default;
ConnectionPopupItemRenderer::~ConnectionPopupItemRenderer() = default;

void ConnectionPopupItemRenderer::setOwner(List* owner) {
    if (owner == owner_) return;
    owner_ = owner;
    // A row given to another list commits its data again at the next draw; the same owner costs
    // nothing.
    invalidate(INVALIDATION_FLAG_DATA);
}

void ConnectionPopupItemRenderer::initialize() {
    assert(exclamationIcon && "the theme gives the row its exclamation icon");
    auto label = [this](const char* name) -> Label& {
        auto l = std::make_unique<Label>();
        l->addStyleName(name);
        l->setTouchable(false);
        return addChild(std::move(l));
    };
    // A tap stops the button taking touches, so each row raises its event at most once.
    auto button = [this](const char* name, const char* raises) -> Button& {
        auto b = std::make_unique<Button>();
        b->addStyleName(name);
        auto& added = addChild(std::move(b));
        subs_.push_back(added.on(ControlEvents::TRIGGERED, [this, &added, raises](platform::events::Event&) {
            // Touches are blocked before the event goes out, so a listener that reacts at once
            // already finds the button inert.
            added.setTouchable(false);
            dispatchEventWith(raises, true, endpoint());
        }));
        return added;
    };
    // The order of the addChild() calls is the stacking order: the row background lies lowest and
    // the name box under its label.
    if (background) {
        background_ = &addChild(std::move(background));
        background_->setTouchable(false);
    }
    if (bkgServerName) {
        nameBox_ = &addChild(std::move(bkgServerName));
        nameBox_->setTouchable(false);
    }
    nameLabel_ = &label(LABEL_SERVER_NAME);
    addressLabel_ = &label(LABEL_IP_ADDRESS);
    // Where asserts are compiled out, a row without the icon still works; the layout has a branch
    // for it.
    if (exclamationIcon) {
        exclamation_ = &addChild(std::move(exclamationIcon));
        exclamation_->setTouchable(false);
    }
    notFoundLabel_ = &label(LABEL_SERVER_NOT_FOUND);
    connectBtn_ = &button(BUTTON_CONNECT_NAME, EVENT_SELECT_SERVER);
    removeBtn_ = &button(BUTTON_REMOVE_NAME, EVENT_REMOVE_SERVER);
    // Must come after the labels exist, as it uses them without a check.
    showNotFound(false);
}

void ConnectionPopupItemRenderer::showNotFound(bool notFound) {
    if (exclamation_) exclamation_->setVisible(notFound);
    notFoundLabel_->setVisible(notFound);
    // The address and the not-found text share one line, so exactly one of the two is visible.
    addressLabel_->setVisible(!notFound);
}

void ConnectionPopupItemRenderer::draw() {
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    if (dataInvalid) commitData();
    // New data also forces a layout, even at an unchanged row size, since a longer name moves its
    // neighbours.
    if (dataInvalid || isInvalid(INVALIDATION_FLAG_SIZE)) resizeAndLayout();
}

void ConnectionPopupItemRenderer::commitData() {
    auto item = endpoint();
    // A row without an item keeps its former content and is still laid out.
    if (!item) return;
    selected_ = item->selected;
    const auto& icon = item->selected ? iconServerConnected : iconServerDisconnected;
    // With no texture for this state, the icon already shown stays.
    if (icon) {
        if (!serverIcon_) {
            serverIcon_ = &addChild(std::make_unique<Image>(icon));
            serverIcon_->setTouchable(false);
        } else {
            serverIcon_->setTexture(icon);
            serverIcon_->readjustSize();
        }
    }
    // A message, when present, must have an entry at index 1: that is the name shown.
    if (item->message) nameLabel_->setText((*item->message)[1]);
    // An online server shows the fixed text in place of its address.
    addressLabel_->setText(item->online ? std::string(ONLINE_ADDRESS_TEXT) : IP_PREFIX + item->ip);
    removeBtn_->setVisible(item->custom);
    if (const auto& skin = item->selected ? iconConnected : iconDisconnected)
        connectBtn_->setDefaultSkin(std::make_unique<Image>(skin));
    showNotFound(item->failed);
}

void ConnectionPopupItemRenderer::resizeAndLayout() {
    const double W = actualWidth(), H = actualHeight();
    // The whole row: the generated band is shorter than the row.
    if (background_) {
        background_->setWidth(W);
        background_->setHeight(H);
    }
    // The labels are measured first; every width and height read below depends on it.
    for (Label* l : {nameLabel_, addressLabel_, notFoundLabel_}) l->validate();
    if (serverIcon_) serverIcon_->setScale(0.75);
    if (nameBox_) {
        nameBox_->setWidth(nameLabel_->width() + 2 * labelPadding);
        nameBox_->setHeight(nameLabel_->height() + 2);
    }
    // Scales are set as absolute values, so repeated layouts do not shrink the parts further.
    if (exclamation_) exclamation_->setScale(0.5);
    for (Button* b : {connectBtn_, removeBtn_}) {
        b->validate();
        b->setScale(0.5);
        // The pivot moves to the button's middle, so the positions given to the buttons below are
        // their centres.
        b->setPivot(b->actualWidth() / 2, b->actualHeight() / 2);
    }

    const double iconW = serverIcon_ ? serverIcon_->width() : 0, iconH = serverIcon_ ? serverIcon_->height() : 0;
    // With H 80, an icon 48 high and paddingTop 5 this gives 40 - 24 + 5 = 21. Without an icon
    // both sizes count as 0 and the text moves left.
    const double iconX = paddingLeft(), iconY = std::round(H / 2 - iconH / 2 + paddingTop());
    if (serverIcon_) serverIcon_->setPosition(iconX, iconY);
    const double boxX = iconX + iconW + paddingLeft(), boxY = iconY + paddingTop();
    const double boxW = nameLabel_->width() + 2 * labelPadding;
    if (nameBox_) nameBox_->setPosition(boxX, boxY);
    // Centres the name in its box: a label 100 wide with labelPadding 8 has a box of 116 and
    // starts 8 px inside it.
    nameLabel_->setPosition(std::round(boxX + (boxW - nameLabel_->width()) / 2), boxY);
    // The address lines up with the left edge of the box, not with the name's text.
    addressLabel_->setPosition(boxX, nameLabel_->y() + nameLabel_->height() + lineBreakHeight);
    if (exclamation_) {
        exclamation_->setPosition(addressLabel_->x(), addressLabel_->y());
        notFoundLabel_->setPosition(exclamation_->x() + exclamation_->width() + labelPadding / 2, exclamation_->y());
    } else {
        notFoundLabel_->setPosition(addressLabel_->x(), addressLabel_->y());
    }
    // With W 600 and paddingRight 30 the centre is at x 570. A remove button of width 40 with
    // labelPadding 8 then has its centre at 570 - 40 - 8 = 522.
    connectBtn_->setPosition(W - paddingRight(), paddingTop() + connectBtn_->height() / 2);
    removeBtn_->setPosition(connectBtn_->x() - removeBtn_->width() - labelPadding, paddingTop() + removeBtn_->height() / 2);
}

}  // namespace vindel::view::popups::advancesettings
