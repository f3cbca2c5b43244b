/*
 * Looks up fonts by name without adding an entry for unknown ones; global() builds its registry on
 * first call.
 */
#include "platform/display/FontRegistry.h"

namespace vindel::platform::display {

FontRegistry& FontRegistry::global() {
    static FontRegistry registry;
    return registry;
}

BitmapFontPtr FontRegistry::find(const std::string& name) const {
    auto it = fonts_.find(name);
    return it == fonts_.end() ? nullptr : it->second;
}

}  // namespace vindel::platform::display
