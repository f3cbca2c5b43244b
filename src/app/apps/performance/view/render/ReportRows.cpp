/*
 * Fills and places two kinds of list row on top of the default list item renderer. One takes its
 * caption and skins from a report record, the other holds an accessory and turns a trigger into a
 * navigation event. Both let the base draw first, then move their own part to suit the row's size.
 */
#include "app/apps/performance/PerformanceEvents.h"
#include "app/apps/performance/view/render/ItemRenderClasses.h"
#include "app/apps/performance/view/render/ItemRenderStudent.h"
#include "app/base/EventPayload.h"
#include "platform/controls/ControlEvents.h"

namespace vindel::apps::performance::view::render {

void ItemRenderClasses::setData(std::any data) {
    // The base stores the value first, because the record is read back through data() below.
    DefaultListItemRenderer::setData(std::move(data));
    const auto* row = mediator::payloadAs<ReportRow>(this->data());
    if (!row) return;
    if (!row->Name.empty()) setLabel(row->Name);
    if (row->Status) {
        if (defaultSkinFunction) setDefaultSkin(defaultSkinFunction(*row));
        if (downSkinFunction) setSkinForState(STATE_DOWN, downSkinFunction(*row));
    }
}

void ItemRenderClasses::draw() {
    DefaultListItemRenderer::draw();
    // The name centred, 2 above the middle.
    if (auto* l = labelRenderer()) l->setPosition((actualWidth() - l->width()) / 2, (actualHeight() - l->height()) / 2 - 2);
}

void ItemRenderStudent::setAccessory(std::unique_ptr<platform::display::DisplayObject> accessory) {
    // The child list owns the accessory and accessory_ just points at it, so the old one is
    // disposed of before the pointer changes. Passing null clears the slot.
    if (accessory_) removeChild(*accessory_, platform::display::Dispose::Yes);
    accessory_ = accessory ? &addChild(std::move(accessory)) : nullptr;
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void ItemRenderStudent::draw() {
    DefaultListItemRenderer::draw();
    if (accessory_)
        accessory_->setPosition(actualWidth() - accessory_->width() - gap, actualHeight() / 2 - accessory_->height() / 2);
}

ItemRenderStudent::ItemRenderStudent() {
    triggeredSub_ = on(platform::controls::ControlEvents::TRIGGERED, [this](platform::events::Event& e) {
        std::shared_ptr<platform::events::Event> trigger(e.clone());
        PerformanceEvents navigate(PerformanceEvents::NAVIGATE_TO_OVERVIEW, true, std::move(trigger));
        dispatchEvent(navigate);
    });
}

}  // namespace vindel::apps::performance::view::render
