#pragma once
// An immutable view of a rectangle of pixels in a texture source: a whole image or an atlas region.
//
// A region may be trimmed: frame() then gives the untrimmed size and where the region sits in it
// (frame.x, frame.y = offset of the region inside the frame). width()/height() answer the frame size
// when there is one. Textures are shared as std::shared_ptr<const Texture>.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/render/Bitmap.h"
#include "platform/render/TextureSource.h"

namespace vindel::platform::display {

class Texture {
public:
    static std::shared_ptr<const Texture> fromBitmap(render::Bitmap pixels);
    static std::shared_ptr<const Texture> fromPngFile(const std::filesystem::path& file, std::string* error = nullptr);
    static std::shared_ptr<const Texture> fromSource(std::shared_ptr<render::TextureSource> source);
    // A region of parent (in parent's own pixel coordinates, trimmed offsets ignored).
    static std::shared_ptr<const Texture> subTexture(const std::shared_ptr<const Texture>& parent, Rectangle region,
                                                     std::optional<Rectangle> frame = std::nullopt);

    double width() const { return frame_ ? frame_->width : region_.width; }
    double height() const { return frame_ ? frame_->height : region_.height; }
    const Rectangle& region() const { return region_; }  // in source pixels
    const std::optional<Rectangle>& frame() const { return frame_; }
    const std::shared_ptr<render::TextureSource>& source() const { return source_; }

    // Source u, v (0..1) of a point given in 0..1 over this texture's region.
    Point sourceUV(double u, double v) const;
    // A copy of the region's pixels.
    render::Bitmap copyPixels() const;

    Texture(std::shared_ptr<render::TextureSource> source, Rectangle region, std::optional<Rectangle> frame);

private:
    std::shared_ptr<render::TextureSource> source_;
    Rectangle region_;
    std::optional<Rectangle> frame_;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace vindel::platform::display
