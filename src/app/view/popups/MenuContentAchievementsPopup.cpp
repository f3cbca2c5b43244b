/*
 * Shows a collection of attempts as list rows under fixed column headers, with a warning in place
 * of rows when the collection is empty. initialize() builds the children once, setProvider() only
 * stores the data and marks it invalid, and draw() then fills the list, sizes the parts and places
 * them, in that order. Closing goes through the owning box: close() asks it to deactivate, and the
 * end of that animation removes it.
 */
#include "app/view/popups/MenuContentAchievementsPopup.h"

#include <algorithm>

#include "app/model/Constants.h"
#include "app/view/popups/PopupBox.h"
#include "app/view/renderers/MenuContentAchievementsPopupItemRenderer.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/ListCollection.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"

namespace vindel::view::popups {

using platform::controls::Label;
using renderers::MenuContentAchievementsPopupItemRenderer;

// A null collection is stored too, but draw() then skips the refill, so the list and the warning
// keep their last state.
void MenuContentAchievementsPopup::setProvider(Attempts attempts) {
    if (attempts == provider_) return;
    provider_ = std::move(attempts);
    invalidate(INVALIDATION_FLAG_DATA);
}

// Children are added back to front: the background first, so that it lies behind the rest, and the
// header labels and lines after the list they stand over. Those are untouchable, so they do not
// take touches from the list.
void MenuContentAchievementsPopup::initialize() {
    AbstractPopup::initialize();
    if (background) {
        background->setTouchable(false);
        background_ = &addChild(std::move(background));
    }
    auto close = std::make_unique<platform::controls::Button>();
    close->addStyleName(BTN_CLOSE_POP);
    close->useHandCursor = true;
    btnClose_ = &addChild(std::move(close));
    closeSub_ = btnClose_->on(platform::controls::ControlEvents::TRIGGERED, [this](platform::events::Event&) { this->close(); });

    auto list = std::make_unique<platform::controls::List>();
    list->addStyleName(TRY_LIST);
    list->isSelectable = false;
    list->setItemRendererFactory([] { return std::make_unique<MenuContentAchievementsPopupItemRenderer>(); });
    list_ = &addChild(std::move(list));

    auto label = [this](const std::string& style) {
        auto l = std::make_unique<Label>();
        l->addStyleName(style);
        l->setTouchable(false);
        return &addChild(std::move(l));
    };
    // Without a separator texture no line is made and its slot stays null, which is why draw()
    // tests each separator before using it.
    auto line = [this]() -> platform::display::DisplayObject* {
        if (!separator) return nullptr;
        auto image = std::make_unique<platform::display::Image>(separator);
        image->setTouchable(false);
        return &addChild(std::move(image));
    };
    headers_[0] = label(TRY_HEADER_LABEL);
    warning_ = label(WARNING_LABEL);
    warning_->setVisible(false);
    separators_[0] = line();
    headers_[1] = label(QUESTIONS_HEADER_LABEL);
    separators_[1] = line();
    headers_[2] = label(PROFICIENCY_HEADER_LABEL);
    separators_[2] = line();
    headers_[3] = label(SCORE_HEADER_LABEL);
}

void MenuContentAchievementsPopup::draw() {
    const bool data = isInvalid(INVALIDATION_FLAG_DATA), size = isInvalid(INVALIDATION_FLAG_SIZE);
    if (data && provider_) {
        list_->setDataProvider(nullptr);
        list_->validate();
        warning_->setVisible(provider_->empty());
        auto rows = std::make_shared<platform::controls::Array>();
        for (const auto& attempt : *provider_) rows->push_back(attempt);
        list_->setDataProvider(std::make_shared<platform::controls::ListCollection>(rows));
    }
    const double w = std::max(minWidth(), needsWidth() ? actualWidth() : explicitWidth());
    const double h = std::max(minHeight(), needsHeight() ? actualHeight() : explicitHeight());
    if (size || data) {
        setSizeInternal(w, h, Invalidate::No);
        if (background_) {
            background_->setWidth(w);
            background_->setHeight(h);
        }
        list_->setSize(w, LIST_HEIGHT);
        // The widths match the x positions set further down: 10 + 110 = 120, 120 + 540 = 660 and
        // 660 + 110 = 770, which is where the three lines stand. The last header starts at 774,
        // just right of its line. Change both sets together.
        const double widths[4] = {110, 540, 110, 110};
        for (int i = 0; i < 4; ++i) headers_[i]->setWidth(widths[i]);
        warning_->setWidth(400);
        double lineHeight = HEADER_HEIGHT + MenuContentAchievementsPopupItemRenderer::RENDER_HEIGHT *
                                                static_cast<double>(attemptCount());
        // The lines start at y 10, so a capped one ends 12 px above the bottom edge: h 400 gives
        // 378, ending at 388. With no attempts a line is just the header height, 58.
        if (lineHeight > h) lineHeight = h - 22;
        for (auto* s : separators_)
            if (s) {
                s->setWidth(1);
                s->setHeight(lineHeight);
            }
    }
    if (size || data || isInvalid(INVALIDATION_FLAG_LAYOUT)) {
        // The button is placed from its right edge, so its width must be up to date first. The
        // negative y lets it stick out over the top edge.
        btnClose_->validate();
        btnClose_->setPosition(w - paddingRight() - btnClose_->actualWidth(), -21);
        list_->setPosition(0, 69);
        const double xs[4] = {10, 120, 660, 774};
        for (int i = 0; i < 4; ++i) headers_[i]->setPosition(xs[i], 30);
        const double lineXs[3] = {120, 660, 770};
        for (int i = 0; i < 3; ++i)
            if (separators_[i]) separators_[i]->setPosition(lineXs[i], 10);
        warning_->validate();
        headers_[0]->validate();
        const double innerW = w - paddingLeft() - paddingRight(), innerH = h - paddingTop() - paddingBottom();
        // Centred inside the padding, then moved down by one header height to clear the header
        // row: an inner height of 400, a warning of 40, a header of 30 and no padding give y 180 +
        // 30 = 210.
        warning_->setPosition(paddingLeft() + (innerW - warning_->actualWidth()) / 2,
                              paddingTop() + (innerH - warning_->actualHeight()) / 2 + headers_[0]->actualHeight());
    }
}

void MenuContentAchievementsPopup::close() {
    model::Constants::ADD_ACTIVATE_EVENT_BLOCKED = false;
    setTouchable(false);
    // The delayed call can fire after the popup has been destroyed, so it looks the popup up again
    // through a weak reference and does nothing if it is gone.
    platform::events::WeakRef<MenuContentAchievementsPopup> self(this);
    auto deactivateBox = [self] {
        if (auto* p = self.get())
            if (PopupBox* box = p->owner()) box->deactivate();
    };
    if (auto* s = stage()) s->juggler().delayCall(deactivateBox, CLOSE_DELAY);
    else deactivateBox();
    // Held weakly, so the popup does not keep the recheck alive; when its owner has dropped it,
    // closing simply goes without one.
    if (auto recheck = recheck_.lock()) recheck->checkEvaluation();
}

void MenuContentAchievementsPopup::onDeactivateTransitionEnd(platform::events::Event&) { closeBox(); }

void MenuContentAchievementsPopup::dispose() {
    // The press handler captures a plain this, so its subscription is dropped before the base
    // class tears the popup down.
    closeSub_ = {};
    AbstractPopup::dispose();
}

}  // namespace vindel::view::popups
