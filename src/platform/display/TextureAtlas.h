#pragma once
// An image with named regions, described by XML:
//
//   <atlas image="main.png">
//     <region name="buttons/ok" x="0" y="0" width="64" height="32"/>
//     <region name="bird" x="64" y="0" width="40" height="30"
//             frameX="2" frameY="1" frameWidth="44" frameHeight="32"/>   <!-- optional trim frame -->
//   </atlas>
//
// frameX/frameY: where the stored region sits inside the untrimmed frame.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Texture.h"

namespace vindel::platform::display {

class TextureAtlas {
public:
    // nullptr with *error on malformed XML. Regions outside the image are an error too.
    static std::shared_ptr<TextureAtlas> parse(std::string_view xml, TexturePtr image, std::string* error = nullptr);
    static std::optional<std::string> imageFileOf(std::string_view xml);  // the "image" attribute

    explicit TextureAtlas(TexturePtr image) : image_(std::move(image)) {}

    const TexturePtr& image() const { return image_; }
    TexturePtr texture(const std::string& name) const;                 // nullptr when unknown
    std::vector<TexturePtr> textures(std::string_view prefix = {}) const;  // sorted by name
    std::vector<std::string> names(std::string_view prefix = {}) const;
    void addRegion(const std::string& name, Rectangle region, std::optional<Rectangle> frame = std::nullopt);

private:
    TexturePtr image_;
    std::map<std::string, TexturePtr, std::less<>> regions_;
};

using TextureAtlasPtr = std::shared_ptr<const TextureAtlas>;

}  // namespace vindel::platform::display
