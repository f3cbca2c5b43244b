/*
 * Turns index records into list rows and tap events. Skin parts wait in public owning members
 * until initialize moves them into the display tree; draw then uses the raw pointers kept from
 * that step. Level and skill rows take their text from the record through labelFunction and send
 * that record up with a bubbling event when triggered, while the axis header shows text fixed at
 * construction.
 */
#include "app/apps/index/IndexRows.h"

#include "app/apps/index/AppIndexEvent.h"
#include "app/apps/index/ItemRenderModule.h"
#include "app/business/service/vo/apps/index/IndexRecords.h"
#include "app/base/EventPayload.h"
#include "platform/controls/ControlEvents.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/TouchEvent.h"

namespace vindel::apps::index {

using business::service::vo::textOf;
using business::service::vo::apps::index::ClientIndexItemResponseVO;
using business::service::vo::apps::index::LevelIndexResponseVO;

// The move empties `accessory`, so the skin must set it before this runs. Being untouchable, it
// leaves touches to the row.
void IndexListRow::initialize() {
    DefaultListItemRenderer::initialize();
    if (accessory) {
        accessory->setTouchable(false);
        accessory_ = &addChild(std::move(accessory));
    }
}

// The base lays out first, then the accessory is placed. In a 400 by 60 row, a 30 by 20 accessory
// with a gap of 20 lands at x 350, y 20.
void IndexListRow::draw() {
    DefaultListItemRenderer::draw();
    if (accessory_)
        accessory_->setPosition(actualWidth() - accessory_->width() - accessoryGap,
                                (actualHeight() - accessory_->height()) / 2);
}

ItemRenderLevel::ItemRenderLevel() {
    labelFunction = [](const std::any& item) {  // the toolkit's label hook takes the untyped item
        const auto level = mediator::recordIn<LevelIndexResponseVO>(item);
        return level ? textOf(level->LevelName) : std::string();
    };
}

void ItemRenderLevel::trigger() {
    DefaultListItemRenderer::trigger();
    dispatchEventWith(AppIndexEvent::SELECT_LEVEL_EVENT, true, data());
}

ItemRenderSkill::ItemRenderSkill() {
    labelFunction = [](const std::any& item) {  // the toolkit's label hook takes the untyped item
        const auto skill = mediator::recordIn<ClientIndexItemResponseVO>(item);
        return skill ? textOf(skill->ItemName) : std::string();
    };
    // A touch on the name belongs to the name button: the row's own press never sees it.
    guard_ = on(platform::display::DisplayEvents::TOUCH, [this](platform::events::Event& e) {
        // The listener is set up in the constructor, before initialize makes the button, hence the
        // null check.
        auto* t = dynamic_cast<platform::display::TouchEvent*>(&e);
        if (t && nameButton_ && t->interactsWith(nameButton_)) e.stopImmediatePropagation();
    }, 1);
}

void ItemRenderSkill::initialize() {
    IndexListRow::initialize();
    auto b = std::make_unique<platform::controls::Button>();
    b->addStyleName(BTNMORETEXT_NAME);
    nameButton_ = &addChild(std::move(b));
    nameButton_->addEventListener(platform::controls::ControlEvents::TRIGGERED, [this](platform::events::Event&) {
        // The record is read at tap time, so a row that was given other data shows its current
        // name.
        if (const auto skill = mediator::recordIn<ClientIndexItemResponseVO>(data()))
            showNameCallout(*nameButton_, textOf(skill->ItemName), actualWidth() - 100);
    });
}

void ItemRenderSkill::draw() {
    IndexListRow::draw();
    if (auto* l = labelRenderer()) {
        // Needs the accessory already placed by the base draw: with it at x 350, a border of 10
        // and the label at 60, the name may take 280.
        if (accessory_) l->setMaxWidth(std::max(0.0, accessory_->x() - labelRightBorder - l->x()));
        auto b = l->bounds();
        nameButton_->setSize(b.width, b.height);
        nameButton_->setPosition(b.x, b.y);
    }
}

void ItemRenderSkill::trigger() {
    DefaultListItemRenderer::trigger();
    dispatchEventWith(AppIndexEvent::SELECT_SKILL_EVENT, true, data());
}

ItemRenderAxis::ItemRenderAxis(std::string header) : header_(std::move(header)) {}

void ItemRenderAxis::initialize() {
    if (background) bg_ = &addChild(std::move(background));
    if (icon) icon_ = &addChild(std::move(icon));
    auto l = std::make_unique<platform::controls::Label>();
    l->addStyleName(NAME_AXIS_LABEL);
    l->setText(header_);
    label_ = &addChild(std::move(l));
}

void ItemRenderAxis::draw() {
    const double w = needsWidth() ? actualWidth() : explicitWidth();
    const double h = needsHeight() ? 55 : explicitHeight();
    setSizeInternal(w, h, Invalidate::No);
    if (bg_) {
        bg_->setWidth(w);
        bg_->setHeight(h);
    }
    // Validated first, because the centring below needs the label's measured height.
    label_->validate();
    if (icon_) icon_->setPosition(iconOffsetX, (h - icon_->height()) / 2);
    // With offsets of 10 and 8 and an icon 24 wide the text starts at 42; without an icon it
    // starts at 8.
    const double lx = icon_ ? iconOffsetX + icon_->width() + labelOffsetX : labelOffsetX;
    label_->setPosition(lx, (h - label_->actualHeight()) / 2);
}

}  // namespace vindel::apps::index
