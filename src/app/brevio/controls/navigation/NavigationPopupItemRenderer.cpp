/*
 * Shows one title and description and sizes the row around them. draw runs three steps in a fixed
 * order: commitData fills the labels and picks the skin, resize measures the result, and layout
 * places the children from the size resize has set. The child pointers are filled once in
 * initialize; arrow_ and strip_ may stay null, so the later steps test them, while both labels are
 * always made.
 */
#include "app/brevio/controls/navigation/NavigationPopupItemRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/Scale3Image.h"

namespace vindel::brevio::controls::navigation {

using platform::controls::Label;
using platform::display::Image;
using platform::display::Scale3Image;

NavigationPopupItemRenderer::NavigationPopupItemRenderer() = default;
NavigationPopupItemRenderer::~NavigationPopupItemRenderer() = default;

void NavigationPopupItemRenderer::initialize() {
    // Both textures are required because commitData switches between them as the row's state
    // changes.
    if (bkgTitleArrow && bkgTitleArrowDisabled) {
        auto arrow = std::make_unique<Image>(bkgTitleArrow);
        arrow->setTouchable(false);
        arrow_ = &addChild(std::move(arrow));
    }
    if (bkgTitleTextures.texture) {
        auto strip = std::make_unique<Scale3Image>(bkgTitleTextures);
        strip->setTouchable(false);
        strip_ = &addChild(std::move(strip));
    }
    auto title = std::make_unique<Label>();
    title->addStyleName(LABEL_TITLE);
    title_ = &addChild(std::move(title));
    auto description = std::make_unique<Label>();
    description->addStyleName(LABEL_DESCRIPTION);
    description_ = &addChild(std::move(description));
}

void NavigationPopupItemRenderer::draw() {
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    if (dataInvalid) commitData();
    // New texts can change the measured sizes, so a data change also needs the two geometry steps.
    if (dataInvalid || isInvalid(INVALIDATION_FLAG_SIZE) || isInvalid(INVALIDATION_FLAG_STYLES)) {
        resize();
        layout();
    }
}

void NavigationPopupItemRenderer::commitData() {
    const NavigationPopupItem* row = hasItem() ? &item() : nullptr;
    const std::string title = row ? row->title : std::string();
    const std::string text = row ? row->description : std::string();
    // The comparison is exact: with unselectedMessage "Choose", the text "Choose" leaves the row
    // unchosen, while "choose" counts as a choice.
    chosen_ = text != unselectedMessage;

    title_->setText(title);
    if (arrow_) {
        const auto& texture = chosen_ ? bkgTitleArrow : bkgTitleArrowDisabled;
        // The two arrow textures may differ in size, and layout centres the arrow by its width, so
        // the image is resized with each swap.
        if (arrow_->texture() != texture) {
            arrow_->setTexture(texture);
            arrow_->readjustSize();
        }
    }
    if (strip_) {
        // Without disabled strip textures an unchosen row keeps the normal strip.
        const auto& textures = chosen_ || !bkgTitleDisabledTextures.texture ? bkgTitleTextures : bkgTitleDisabledTextures;
        strip_->setTextures(textures);
    }
    description_->setText(text);
    description_->setEnabled(chosen_);
}

void NavigationPopupItemRenderer::resize() {
    title_->validate();
    const bool hasWidth = !needsWidth();
    // The width is set before validation so that the height is measured at that width. A row 200
    // wide gives a description of 190, which layout centres with 5 on each side.
    if (hasWidth) description_->setWidth(explicitWidth() * 0.95);
    description_->validate();

    double width = hasWidth ? explicitWidth()
                            : std::max({strip_ ? strip_->width() : 0.0, title_->actualWidth(), description_->actualWidth()});
    double stripHeight = strip_ ? strip_->height() : title_->actualHeight();
    if (strip_) strip_->setWidth(width);
    // A strip of 30, a description of 20, a gap of 4 and a padding of 6 make 60; a minimum height
    // of 80 raises that to 80. An explicit height replaces the result, even below the minimum.
    double height = stripHeight + description_->actualHeight() + titleDescriptionGap + paddingBottom();
    height = std::max(height, minHeight());
    setSizeInternal(width, needsHeight() ? height : explicitHeight(), Invalidate::No);
}

void NavigationPopupItemRenderer::layout() {
    const double w = actualWidth();
    const double stripHeight = strip_ ? strip_->height() : title_->actualHeight();
    title_->setPosition((w - title_->actualWidth()) / 2, (stripHeight - title_->actualHeight()) / 2 - 1);
    // The arrow starts 3 above the strip's lower edge, so its top lies behind the strip when there
    // is one.
    if (arrow_) arrow_->setPosition((w - arrow_->width()) / 2, stripHeight - 3);
    description_->setPosition((w - description_->actualWidth()) / 2, stripHeight + titleDescriptionGap);
}

void NavigationPopupItemRenderer::dispose() {
    // The pointers are cleared before the base class disposes the children they refer to.
    arrow_ = nullptr;
    strip_ = nullptr;
    title_ = description_ = nullptr;
    BrevioControl::dispose();  // disposes the children
}

}  // namespace vindel::brevio::controls::navigation
