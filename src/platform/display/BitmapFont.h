#pragma once
// A bitmap font read from the XML form of the BMFont text format:
//
//   <font><info face="Sans" size="32"/><common lineHeight="38" base="30"/>
//     <pages><page id="0" file="sans.png"/></pages>
//     <chars><char id="65" x=".." y=".." width=".." height=".." xoffset=".." yoffset=".." xadvance=".." page="0"/></chars>
//     <kernings><kerning first="65" second="86" amount="-2"/></kernings></font>
//
// Glyphs on page 0 only; the page texture may itself be an atlas region. The font is known by its
// page name (the page file's base name), which is how text formats refer to it.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/display/Texture.h"

namespace vindel::platform::display {

struct BitmapChar {
    char32_t id = 0;
    TexturePtr texture;  // null for glyphs without pixels (space)
    double xOffset = 0, yOffset = 0, xAdvance = 0;
    double width = 0, height = 0;
};

class BitmapFont {
public:
    // nullptr with *error on malformed XML.
    static std::shared_ptr<BitmapFont> parse(std::string_view xml, TexturePtr page, std::string* error = nullptr);
    static std::string pageFileOf(std::string_view xml);  // page 0's file attribute ("" when missing)

    const std::string& face() const { return face_; }
    const std::string& pageName() const { return pageName_; }  // base name of page 0's file
    double size() const { return size_; }                      // native size in pixels
    double lineHeight() const { return lineHeight_; }
    void setLineHeight(double v) { lineHeight_ = v; }  // for a copy that replaces the registered font
    double baseline() const { return baseline_; }
    const TexturePtr& page() const { return page_; }

    const BitmapChar* charFor(char32_t code) const;  // nullptr when the font lacks it
    double kerning(char32_t first, char32_t second) const;

private:
    std::string face_, pageName_;
    double size_ = 0, lineHeight_ = 0, baseline_ = 0;
    TexturePtr page_;
    std::unordered_map<char32_t, BitmapChar> chars_;
    std::unordered_map<std::uint64_t, double> kerning_;
};

using BitmapFontPtr = std::shared_ptr<const BitmapFont>;

}  // namespace vindel::platform::display
