/*
 * Builds the module list with selection off; its rows ignore selection too and raise an event
 * instead.
 */
#include "app/apps/index/ScreenModule.h"

namespace vindel::apps::index {

std::unique_ptr<platform::controls::Control> ScreenModule::createList() {
    auto list = std::make_unique<platform::controls::List>();
    list->addStyleName(NAME_LIST_MODULE);
    list->isSelectable = false;
    return list;
}

}  // namespace vindel::apps::index
