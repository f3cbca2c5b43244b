/*
 * Builds the level list with selection off, since a tapped row reports itself through its own
 * event.
 */
#include "app/apps/index/ScreenLevel.h"

namespace vindel::apps::index {

std::unique_ptr<platform::controls::Control> ScreenLevel::createList() {
    auto list = std::make_unique<platform::controls::List>();
    list->addStyleName(NAME_LIST_LEVELS);
    list->isSelectable = false;
    return list;
}

}  // namespace vindel::apps::index
