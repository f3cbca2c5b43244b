#include "app/view/menus/MenuModule.h"

#include "app/view/renderers/MenuModuleItemRenderer.h"
#include "platform/controls/VerticalLayout.h"

namespace vindel::view::menus {

void MenuModule::initialize() {
    setItemRenderType(ItemRendererType::of<renderers::MenuModuleItemRenderer>());
    auto layout = std::make_unique<platform::controls::VerticalLayout>();
    setLayout(std::move(layout));
    AbstractMenu::initialize();
    if (auto* list = menu()) list->verticalScrollPolicy = platform::controls::ScrollPolicy::On;
}

}  // namespace vindel::view::menus
