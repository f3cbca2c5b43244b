/*
 * Shows one text row and turns a completed tap into a selection. The selected state lives both in
 * the row and in its owner list: touched updates the row first, then the list, then raises the
 * change event. Changing the state only invalidates the row, and draw applies the highlight.
 */
#include "app/view/renderers/QuestionReviewPickerItemRenderer.h"

#include "platform/controls/ControlEvents.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace vindel::view::renderers {

using platform::display::TouchPhase;

QuestionReviewPickerItemRenderer::QuestionReviewPickerItemRenderer() {
    redrawOnEveryItem();
    touchSub_ = on(platform::display::DisplayEvents::TOUCH, [this](platform::events::Event& e) { touched(e); });
}

void QuestionReviewPickerItemRenderer::setItemSelected(bool selected) {
    // An unchanged state causes no redraw.
    if (selected_ == selected) return;
    selected_ = selected;
    invalidate(INVALIDATION_FLAG_SELECTED);
}

void QuestionReviewPickerItemRenderer::initialize() {
    auto l = std::make_unique<platform::controls::Label>();
    l->addStyleName(LABEL);
    l->setTouchable(false);
    label_ = &addChild(std::move(l));
}

void QuestionReviewPickerItemRenderer::draw() {
    if (isInvalid(INVALIDATION_FLAG_DATA)) {
        label_->setText(item());
    }
    label_->validate();
    const double w = needsWidth() ? label_->actualWidth() : explicitWidth();
    // Without an explicit height the row is half as high again as its text: a label of 20 gives
    // 30, with 5 above and below.
    const double h = needsHeight() ? label_->actualHeight() * 1.5 : explicitHeight();
    setSizeInternal(w, h, Invalidate::No);
    label_->setPosition((actualWidth() - label_->actualWidth()) / 2, (actualHeight() - label_->actualHeight()) / 2);
    if (!highlight_) {
        // Created once the size is known, at least 1 by 1, and put at index 0 to stay behind the
        // label.
        auto q = std::make_unique<platform::display::Quad>(std::max(1.0, actualWidth()), std::max(1.0, actualHeight()), HIGHLIGHT_COLOR);
        q->setTouchable(false);
        highlight_ = &addChildAt(std::move(q), 0);
    }
    highlight_->setVisible(selected_);
}

void QuestionReviewPickerItemRenderer::touched(platform::events::Event& e) {
    auto* touch = dynamic_cast<platform::display::TouchEvent*>(&e);
    if (!touch || !isEnabled()) return;
    const auto* t = touch->getTouch(this, TouchPhase::Ended);
    if (!t) return;
    const auto local = t->location(*this);
    // A finger lifted outside the row cancels the tap.
    if (local.x < 0 || local.y < 0 || local.x > actualWidth() || local.y > actualHeight()) return;
    const bool isListSelection = owner_ && owner_->selectedIndex() == static_cast<int>(index_);
    // A row that is both highlighted and the list's selection is left as it is, though the change
    // event still follows.
    if (!isListSelection || !selected_) setItemSelected(!selected_);
    // Listeners to the list's selection may destroy this row, so it is checked before dispatching.
    platform::events::WeakRef<QuestionReviewPickerItemRenderer> self(this);
    if (owner_ && selected_) owner_->setSelectedIndex(static_cast<int>(index_));
    if (self) dispatchEventWith(platform::controls::ControlEvents::CHANGE, true);
}

void QuestionReviewPickerItemRenderer::dispose() {
    touchSub_.reset();
    BrevioControl::dispose();
    label_ = nullptr;
    highlight_ = nullptr;
}

}  // namespace vindel::view::renderers
