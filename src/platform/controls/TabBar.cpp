/*
 * Builds a row of tabs from a collection and keeps one index as the source of truth for which is
 * selected. New data only invalidates, and the tabs are rebuilt in the next draw(), whereas a
 * selection change updates the existing tabs at once and then dispatches CHANGE. Taps and code
 * both go through setSelectedIndex().
 */
#include "platform/controls/TabBar.h"

#include <algorithm>

#include "platform/controls/ControlEvents.h"

namespace vindel::platform::controls {

TabBar::TabBar() = default;

void TabBar::setDataProvider(std::shared_ptr<ListCollection> data) {
    data_ = std::move(data);
    invalidate(INVALIDATION_FLAG_DATA);
    // Replacing data while index 0 is selected sends no CHANGE, though the item behind it may
    // differ.
    const int first = data_ && data_->length() > 0 ? 0 : -1;
    if (first != selected_) {
        selected_ = first;
        refreshSelection();
        dispatchEventWith(ControlEvents::CHANGE);
    }
}

void TabBar::setSelectedIndex(int index) {
    const int count = data_ ? static_cast<int>(data_->length()) : 0;
    index = count == 0 ? -1 : std::clamp(index, 0, count - 1);
    if (index == selected_) return;
    selected_ = index;
    refreshSelection();
    dispatchEventWith(ControlEvents::CHANGE);
}

void TabBar::rebuildTabs() {
    // Subscriptions go before the tabs they listen to are disposed.
    tabSubs_.clear();
    for (auto* tab : tabs_) removeChild(*tab, display::Dispose::Yes);
    tabs_.clear();
    const std::size_t count = data_ ? data_->length() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        auto tab = factory_ ? factory_() : std::make_unique<ToggleButton>();
        tab->isToggle = false;  // the bar decides the selection
        if (!customTabStyleName.empty()) tab->addStyleName(customTabStyleName);
        tab->setLabel(labelFunction ? labelFunction(data_->getItemAt(i)) : std::string());
        auto& added = addChild(std::move(tab));
        tabSubs_.push_back(added.on(ControlEvents::TRIGGERED, [this, i](events::Event&) {
            setSelectedIndex(static_cast<int>(i));
        }));
        tabs_.push_back(&added);
    }
    // The selection lives in the bar, so new tabs need it applied.
    refreshSelection();
}

void TabBar::refreshSelection() {
    for (std::size_t i = 0; i < tabs_.size(); ++i)
        tabs_[i]->setSelected(static_cast<int>(i) == selected_, ToggleButton::Notify::No);
}

void TabBar::draw() {
    if (isInvalid(INVALIDATION_FLAG_DATA)) rebuildTabs();
    const double w = needsWidth() ? 0 : explicitWidth();
    const double h = needsHeight() ? 0 : explicitHeight();
    double x = 0;
    if (!tabs_.empty()) {
        // With a width of 300 and four tabs the share is 75; a tab limited to 50 takes 50 and the
        // next starts right after it.
        const double share = w / static_cast<double>(tabs_.size());
        for (auto* tab : tabs_) {
            tab->setSize(std::min(share, tab->maxWidth()), h);
            tab->validate();
            tab->setPosition(x, 0);
            x += tab->actualWidth();
        }
    }
    setSizeInternal(w, h, Invalidate::No);
}

}  // namespace vindel::platform::controls
