#pragma once
// Bitmap fonts by name, for text formats. One process-wide registry (global()); tests may make their own.

#include <map>
#include <string>

#include "platform/display/BitmapFont.h"

namespace vindel::platform::display {

class FontRegistry {
public:
    static FontRegistry& global();

    void add(const std::string& name, BitmapFontPtr font) { fonts_[name] = std::move(font); }
    void remove(const std::string& name) { fonts_.erase(name); }
    BitmapFontPtr find(const std::string& name) const;  // nullptr when unknown

private:
    std::map<std::string, BitmapFontPtr, std::less<>> fonts_;
};

}  // namespace vindel::platform::display
