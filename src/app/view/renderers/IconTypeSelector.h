#pragma once
// A texture by integer type (bird types 0, -1, -2; proficiency codes), with a default for any type
// without one of its own.

#include <map>

#include "platform/display/Texture.h"

namespace vindel::view::renderers {

struct IconTypeSelector {
    std::map<int, platform::display::TexturePtr> values;
    platform::display::TexturePtr defaultValue;

    platform::display::TexturePtr valueFor(int type) const {
        auto it = values.find(type);
        return it != values.end() && it->second ? it->second : defaultValue;
    }
};

}  // namespace vindel::view::renderers
