#include "app/view/menus/MenuModule.h"

#include "app/view/renderers/MenuModuleItemRenderer.h"
#include "platform/controls/VerticalLayout.h"

namespace vindel::view::menus {

void MenuModule::initialize() {
    setItemRenderType(ItemRendererType::of<renderers::MenuModuleItemRenderer>());
    // Cards keep the size of their box, centred in the column.
    auto layout = std::make_unique<platform::controls::VerticalLayout>();
    layout->useVirtualLayout = false;
    layout->horizontalAlign = platform::controls::HorizontalAlign::Center;
    layout->gap = 10;
    setLayout(std::move(layout));
    MenuSkillModule::initialize();
}

}  // namespace vindel::view::menus
