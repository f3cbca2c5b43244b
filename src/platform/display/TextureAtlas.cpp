#include "platform/display/TextureAtlas.h"

#include <cmath>

#include <pugixml.hpp>

namespace vindel::platform::display {

std::optional<std::string> TextureAtlas::imageFileOf(std::string_view xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return std::nullopt;
    auto root = doc.child("atlas");
    if (!root || !root.attribute("image")) return std::nullopt;
    return std::string(root.attribute("image").value());
}

std::shared_ptr<TextureAtlas> TextureAtlas::parse(std::string_view xml, TexturePtr image, std::string* error) {
    auto fail = [error](std::string message) -> std::shared_ptr<TextureAtlas> {
        if (error) *error = std::move(message);
        return nullptr;
    };
    if (!image) return fail("atlas without an image");
    pugi::xml_document doc;
    auto parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) return fail(std::string("atlas XML: ") + parsed.description());
    auto root = doc.child("atlas");
    if (!root) return fail("atlas XML: no <atlas> root");
    auto atlas = std::make_shared<TextureAtlas>(image);
    for (auto region : root.children("region")) {
        std::string name = region.attribute("name").value();
        if (name.empty()) return fail("atlas XML: region without a name");
        Rectangle r{region.attribute("x").as_double(), region.attribute("y").as_double(),
                    region.attribute("width").as_double(), region.attribute("height").as_double()};
        // Stated as what must hold, so a coordinate that is not a number ("nan") fails too.
        if (!(r.x >= 0 && r.y >= 0 && r.width >= 0 && r.height >= 0 && r.right() <= image->region().width &&
              r.bottom() <= image->region().height))
            return fail("atlas XML: region \"" + name + "\" lies outside the image");
        std::optional<Rectangle> frame;
        if (region.attribute("frameWidth")) {
            frame = Rectangle{region.attribute("frameX").as_double(), region.attribute("frameY").as_double(),
                              region.attribute("frameWidth").as_double(), region.attribute("frameHeight").as_double()};
            if (!std::isfinite(frame->x) || !std::isfinite(frame->y) || !(frame->width >= 0 && frame->height >= 0) ||
                !std::isfinite(frame->width) || !std::isfinite(frame->height))
                return fail("atlas XML: region \"" + name + "\" has a frame that is not a size");
        }
        atlas->addRegion(name, r, frame);
    }
    return atlas;
}

void TextureAtlas::addRegion(const std::string& name, Rectangle region, std::optional<Rectangle> frame) {
    regions_[name] = Texture::subTexture(image_, region, frame);
}

TexturePtr TextureAtlas::texture(const std::string& name) const {
    auto it = regions_.find(name);
    return it == regions_.end() ? nullptr : it->second;
}

std::vector<std::string> TextureAtlas::names(std::string_view prefix) const {
    std::vector<std::string> out;
    for (auto it = regions_.lower_bound(prefix); it != regions_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->first);
    return out;
}

std::vector<TexturePtr> TextureAtlas::textures(std::string_view prefix) const {
    std::vector<TexturePtr> out;
    for (auto it = regions_.lower_bound(prefix); it != regions_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->second);
    return out;
}

}  // namespace vindel::platform::display
