#pragma once
// A display object handed from its maker to whoever shows it ("add_view", "add_popup"): the
// receiver takes it out of the shared slot.

#include <memory>

#include "platform/display/DisplayObject.h"

namespace vindel::mediator {

using ViewHandoff = std::shared_ptr<std::unique_ptr<platform::display::DisplayObject>>;

}  // namespace vindel::mediator
