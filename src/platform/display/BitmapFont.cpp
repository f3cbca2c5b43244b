/*
 * Turns font XML and an already loaded page texture into a glyph table and a kerning table, which
 * layout code then queries by code point. The parser checks the document, reads the font-wide
 * metrics, then the glyphs, then the kerning pairs; the first problem ends it with null and a
 * message. The page name can be read without a texture, so a caller can find the page before
 * parsing.
 */
#include "platform/display/BitmapFont.h"

#include <cmath>
#include <filesystem>
#include <pugixml.hpp>

namespace vindel::platform::display {

namespace {
std::string firstPageOf(const pugi::xml_document& doc) {
    for (auto page : doc.child("font").child("pages").children("page"))
        if (page.attribute("id").as_int(-1) == 0) return page.attribute("file").value();
    return {};
}
}  // namespace

std::string BitmapFont::pageFileOf(std::string_view xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return {};
    return firstPageOf(doc);
}

std::shared_ptr<BitmapFont> BitmapFont::parse(std::string_view xml, TexturePtr page, std::string* error) {
    // Failures return through here, so a partly filled font is dropped rather than handed out.
    auto fail = [error](std::string message) -> std::shared_ptr<BitmapFont> {
        if (error) *error = std::move(message);
        return nullptr;
    };
    if (!page) return fail("font without a page texture");
    pugi::xml_document doc;
    auto parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) return fail(std::string("font XML: ") + parsed.description());
    auto root = doc.child("font");
    if (!root) return fail("font XML: no <font> root");
    auto common = root.child("common");
    if (!common) return fail("font XML: no <common>");

    // Every metric is a plain number: "nan" or "inf" would reach the layout's pixel arithmetic.
    std::string notNumber;
    // Remembers only the first bad attribute, such as "char xadvance", and still returns its
    // value, so notNumber must be tested before the value is used. A missing attribute reads as 0
    // and passes.
    auto number = [&notNumber](pugi::xml_node node, const char* name) {
        const double v = node.attribute(name).as_double();
        if (!std::isfinite(v) && notNumber.empty()) notNumber = std::string(node.name()) + " " + name;
        return v;
    };

    auto font = std::make_shared<BitmapFont>();
    font->face_ = root.child("info").attribute("face").value();
    font->size_ = std::abs(number(root.child("info"), "size"));
    font->lineHeight_ = number(common, "lineHeight");
    font->baseline_ = number(common, "base");
    font->page_ = page;
    font->pageName_ = std::filesystem::path(firstPageOf(doc)).stem().string();
    auto notANumber = [&] { return fail("font XML: " + notNumber + " is not a number"); };
    if (!notNumber.empty()) return notANumber();
    if (font->size_ <= 0) font->size_ = font->lineHeight_;
    if (font->lineHeight_ <= 0) return fail("font XML: no line height");

    for (auto c : root.child("chars").children("char")) {
        if (c.attribute("page").as_int(0) != 0) continue;
        BitmapChar ch;
        ch.id = static_cast<char32_t>(c.attribute("id").as_uint());
        ch.xOffset = number(c, "xoffset");
        ch.yOffset = number(c, "yoffset");
        ch.xAdvance = number(c, "xadvance");
        ch.width = number(c, "width");
        ch.height = number(c, "height");
        Rectangle r{number(c, "x"), number(c, "y"), ch.width, ch.height};
        if (!notNumber.empty()) return notANumber();
        if (r.width > 0 && r.height > 0) {
            // Touching the page edge is allowed: on a page 256 wide, x 240 with width 16 fits,
            // width 17 fails.
            if (!(r.x >= 0 && r.y >= 0 && r.right() <= page->region().width && r.bottom() <= page->region().height))
                return fail("font XML: glyph " + std::to_string(ch.id) + " lies outside its page");
            ch.texture = Texture::subTexture(page, r);
        }
        // Glyphs without area are stored too, with a null texture, so their advance still moves
        // the pen. A repeated id replaces the earlier glyph.
        font->chars_[ch.id] = std::move(ch);
    }
    for (auto k : root.child("kernings").children("kerning")) {
        // The first code fills the high 32 bits and the second the low, so 65,86 and 86,65 are
        // different pairs. kerning() must build its key the same way.
        std::uint64_t key = (std::uint64_t(k.attribute("first").as_uint()) << 32) | k.attribute("second").as_uint();
        font->kerning_[key] = number(k, "amount");
        if (!notNumber.empty()) return notANumber();
    }
    return font;
}

const BitmapChar* BitmapFont::charFor(char32_t code) const {
    auto it = chars_.find(code);
    return it == chars_.end() ? nullptr : &it->second;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    auto it = kerning_.find((std::uint64_t(first) << 32) | second);
    return it == kerning_.end() ? 0 : it->second;
}

}  // namespace vindel::platform::display
