#pragma once
// A row of a teacher's list of pupils: triggering it raises NAVIGATE_TO_OVERVIEW (bubbling, with
// the trigger event as data); its accessory sits at the right edge, centred. Nothing creates one yet.

#include "app/apps/performance/view/render/ItemRenderClasses.h"
#include "platform/events/Subscription.h"

namespace vindel::apps::performance::view::render {

class ItemRenderStudent : public platform::controls::DefaultListItemRenderer {
public:
    static constexpr int ID_INATIVO = 1;
    static constexpr int ID_ANDAMENTO = 2;
    static constexpr int ID_EXCELENTE = 3;
    static constexpr int ID_SATISFATORIO = 4;
    static constexpr int ID_ABAIXO = 5;

    ItemRenderStudent();

    double gap = 0;  // between the accessory and the right edge
    void setAccessory(std::unique_ptr<platform::display::DisplayObject> accessory);
    platform::display::DisplayObject* accessory() const { return accessory_; }

protected:
    void draw() override;

private:
    platform::display::DisplayObject* accessory_ = nullptr;
    platform::events::Subscription triggeredSub_;
};

}  // namespace vindel::apps::performance::view::render
