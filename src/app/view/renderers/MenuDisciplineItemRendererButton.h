#pragma once
// A board of the discipline signpost: a plain button of its own class, so the skin can style it by
// class and style name.

#include "platform/controls/Button.h"

namespace vindel::view::renderers {

class MenuDisciplineItemRendererButton : public platform::controls::Button {};

}  // namespace vindel::view::renderers
