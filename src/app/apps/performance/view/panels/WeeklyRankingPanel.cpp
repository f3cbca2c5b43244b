/*
 * Switches one list between several row collections by tab. Both a new provider and a tab press
 * end in a data invalidation, and draw then hands the list the collection at the selected index,
 * so the choice of rows is made in one place. Size and layout follow in the same pass, with the
 * panel taking its size from its background skin. The tab index doubles as the index into the
 * provider, so its lists must come in the order of the TAB_ constants.
 */
#include "app/apps/performance/view/panels/WeeklyRankingPanel.h"

#include <numbers>

#include "app/apps/performance/view/panels/AdoptSkin.h"
#include "platform/controls/ControlEvents.h"

namespace vindel::apps::performance::view::panels {

using platform::controls::ToggleButton;
using platform::display::DisplayObjectContainer;

void WeeklyRankingPanel::setDataProvider(Provider provider) {
    // Same pointer, no redraw: changed rankings must come in a new vector object to pass this
    // check.
    if (provider == data_) return;
    data_ = std::move(provider);
    invalidate(INVALIDATION_FLAG_DATA);
}

void WeeklyRankingPanel::initialize() {
    leafTop1_ = adoptSkin(*this, leafTop1);
    leafTop2_ = adoptSkin(*this, leafTop2);
    background_ = adoptSkin(*this, background);
    titleImage_ = adoptSkin(*this, titleImage);
    if (!container_) container_ = &addChild(std::make_unique<DisplayObjectContainer>());
    const char* names[] = {TAB_CLASS_BTN_NAME, TAB_SCHOOL_BTN_NAME, TAB_NATIONAL_BTN_NAME};
    for (int i = 0; i < 3; ++i) {
        if (!tabs_[i]) {
            auto tab = std::make_unique<ToggleButton>();
            tab->addStyleName(names[i]);
            tabs_[i] = &container_->addChild(std::move(tab));
        }
        if (i == TAB_CLASS) tabs_[i]->setSelected(true, ToggleButton::Notify::No);
        // The subscription is stored in the panel beside the tabs because the handler captures
        // this; i is captured by value, so each tab reports its own index after the loop has
        // ended.
        tabSubs_[i] = tabs_[i]->on(platform::controls::ControlEvents::TRIGGERED,
                                   [this, i](platform::events::Event&) { onTab(i); });
    }
    // Added before the list so that it lies beneath the rows.
    listBackground_ = adoptSkin(*container_, listBackground);
    if (!list_) {
        auto list = std::make_unique<platform::controls::List>();
        list->addStyleName(RANKING_LIST_NAME);
        list_ = &container_->addChild(std::move(list));
    }
}

void WeeklyRankingPanel::onTab(int index) {
    // Clearing every tab before selecting one keeps exactly one selected, even when the pressed
    // tab was already the current one.
    for (auto* tab : tabs_) tab->setSelected(false, ToggleButton::Notify::No);
    tabs_[index]->setSelected(true, ToggleButton::Notify::No);
    selectedTab_ = index;
    invalidate(INVALIDATION_FLAG_DATA);
}

void WeeklyRankingPanel::draw() {
    // A provider with fewer lists than the selected index needs leaves the list as it is: with two
    // lists, choosing the national tab (index 2) changes the tabs but not the rows.
    if (isInvalid(INVALIDATION_FLAG_DATA) && data_ && list_ && static_cast<std::size_t>(selectedTab_) < data_->size())
        list_->setDataProvider((*data_)[selectedTab_]);
    const bool size = isInvalid(INVALIDATION_FLAG_SIZE);
    if (size) {
        if (background_) setSizeInternal(background_->width(), background_->height(), Invalidate::No);
        if (titleImage_) titleImage_->setPivot(titleImage_->width() / 2, 0);
        list_->setSize(containerWidth, containerListHeight);
        if (listBackground_) {
            listBackground_->setWidth(containerWidth);
            listBackground_->setHeight(containerListHeight);
        }
    }
    if (size || isInvalid(INVALIDATION_FLAG_LAYOUT)) {
        const double w = actualWidth();
        if (leafTop1_) {
            leafTop1_->setRotation(std::numbers::pi / 4);
            leafTop1_->setPosition(75, -18);
        }
        if (leafTop2_) leafTop2_->setPosition(415, 13);
        if (titleImage_) titleImage_->setPosition(w / 2, paddingTop());
        double x = 0;
        for (auto* tab : tabs_) {
            // Validated first, since each tab's measured width decides where the next one starts.
            tab->validate();
            tab->setPosition(x, 0);
            x += tab->actualWidth();
        }
        list_->setPosition(0, 50);
        if (listBackground_) listBackground_->setPosition(0, 50);
        // Centres on the wider of the list and the tab row: tabs of 120, 130 and 150 make x = 400,
        // so with a containerWidth of 380 the pivot is 200.
        container_->setPivot(std::max<double>(containerWidth, x) / 2, 0);
        container_->setPosition(w / 2, 80);
    }
}

}  // namespace vindel::apps::performance::view::panels
