#include "app/apps/academy/AppAcademy.h"

#include <algorithm>
#include <numbers>

#include "app/apps/academy/AcademyEvents.h"
#include "app/view/menus/MenuList.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/Label.h"

namespace vindel::apps::academy {

using platform::controls::Button;
using platform::controls::Label;
namespace ControlEvents = platform::controls::ControlEvents;

AppAcademy::AppAcademy() = default;
AppAcademy::~AppAcademy() = default;

void AppAcademy::setDataProvider(std::shared_ptr<platform::controls::ListCollection> data) {
    if (data == dataProvider_) return;
    dataProvider_ = std::move(data);
    invalidate(INVALIDATION_FLAG_DATA);
}

void AppAcademy::initialize() {
    auto untouchable = [this](std::unique_ptr<platform::display::DisplayObject>& part) -> platform::display::DisplayObject* {
        if (!part) return nullptr;
        auto& added = addChild(std::move(part));
        added.setTouchable(false);
        return &added;
    };
    background_ = untouchable(background);
    band_ = untouchable(listBackground);
    logo_ = untouchable(mirtoIcon);
    auto title = std::make_unique<Label>();
    title->addStyleName(TITLE_LABEL_NAME);
    title_ = &addChild(std::move(title));
    auto empty = std::make_unique<Label>();
    empty->addStyleName(EMPTY_LIST_LABEL_NAME);
    empty->setVisible(false);
    empty_ = &addChild(std::move(empty));
    auto list = std::make_unique<view::menus::MenuList>();
    list->addStyleName(LIST_NAME);
    list_ = &addChild(std::move(list));
    // The selected card is always the card of the current page.
    subs_.push_back(list_->on(ControlEvents::SCROLL, [this](platform::events::Event&) {
        list_->setSelectedIndex(list_->horizontalPageIndex());
    }));
    auto arrow = [this](std::function<void()> step) -> Button* {
        auto b = std::make_unique<Button>();
        b->addStyleName(NAVIGATION_BUTTON_NAME);
        b->setVisible(false);
        auto& added = addChild(std::move(b));
        subs_.push_back(added.on(ControlEvents::TRIGGERED, [step = std::move(step)](platform::events::Event&) { step(); }));
        return &added;
    };
    prev_ = arrow([this] { showPrevious(); });
    prev_->setRotation(std::numbers::pi);
    next_ = arrow([this] { showNext(); });
}

void AppAcademy::draw() {
    const bool all = isInvalid(INVALIDATION_FLAG_ALL);
    setSizeInternal(needsWidth() ? 0 : explicitWidth(), needsHeight() ? 0 : explicitHeight(), Invalidate::No);
    if (!all && isInvalid(INVALIDATION_FLAG_APP_ACTIVATE))
        dispatchEvent(AcademyEvents(AcademyEvents::REQUEST_PRACTICES_EVENT));
    if (isInvalid(INVALIDATION_FLAG_DATA)) takeData();
    if (isInvalid(INVALIDATION_FLAG_SIZE)) resize();
    if (isInvalid(INVALIDATION_FLAG_LAYOUT) || isInvalid(INVALIDATION_FLAG_SIZE)) layout();
}

void AppAcademy::takeData() {
    list_->setDataProvider(dataProvider_ ? dataProvider_ : std::make_shared<platform::controls::ListCollection>());
    const std::size_t count = dataProvider_ ? dataProvider_->length() : 0;
    if (dataProvider_) {
        list_->setSize(LIST_WIDTH, LIST_HEIGHT);
        list_->validate();
        const int page = count == 0 ? 0 : std::clamp(todayIndex, 0, static_cast<int>(count) - 1);
        list_->scrollToPageIndex(page, 0);
        // Page 0 is no scroll: select it here too, or the first card could never open.
        list_->setSelectedIndex(count == 0 ? -1 : list_->horizontalPageIndex());
    }
    empty_->setVisible(dataProvider_ && count == 0);
    prev_->setVisible(count > 0);
    next_->setVisible(count > 0);
}

void AppAcademy::showNext() {
    if (list_->horizontalPageIndex() < list_->horizontalPageCount() - 1)
        list_->scrollToPageIndex(list_->horizontalPageIndex() + 1, PAGE_SCROLL_SECONDS);
}

void AppAcademy::showPrevious() {
    if (list_->horizontalPageIndex() > 0) list_->scrollToPageIndex(list_->horizontalPageIndex() - 1, PAGE_SCROLL_SECONDS);
}

void AppAcademy::resize() {
    if (background_) {
        background_->setWidth(actualWidth());
        background_->setHeight(actualHeight());
    }
    if (band_) {
        band_->setWidth(actualWidth());
        band_->setHeight(BAND_HEIGHT);
    }
    title_->validate();
    empty_->validate();
    list_->setSize(LIST_WIDTH, LIST_HEIGHT);
    list_->setPivot(LIST_WIDTH / 2, LIST_HEIGHT / 2);
    for (auto* b : {prev_, next_}) {
        b->validate();
        b->setPivot(b->actualWidth() / 2, b->actualHeight() / 2);
    }
}

void AppAcademy::layout() {
    const double cx = actualWidth() / 2, cy = actualHeight() / 2;
    const double bandTop = cy - BAND_HEIGHT / 2;
    if (band_) band_->setPosition(0, bandTop);
    if (logo_) logo_->setPosition(0, bandTop - 47);
    title_->setPosition(cx - title_->actualWidth() / 2, bandTop + 20);
    empty_->setPosition(cx - empty_->actualWidth() / 2, cy - empty_->actualHeight() / 2);
    list_->setPosition(cx, cy);
    prev_->setPosition(cx - LIST_WIDTH / 2 - prev_->actualWidth() / 2 - 10, cy);
    next_->setPosition(cx + LIST_WIDTH / 2 + next_->actualWidth() / 2 + 10, cy);
}

}  // namespace vindel::apps::academy
