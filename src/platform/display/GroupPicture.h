#pragma once
// One display object's content drawn once into a picture, then that picture drawn in its place.
//
// For an object that moves, scales and fades as one (a list in a screen change): on the software
// renderer a scaled or faded draw costs a new scaled picture and a blend per card, icon and text,
// every frame; the group costs one. Each frame the content is still walked (recorded, not drawn)
// in the picture's own space: when what it would draw differs from what the picture shows, the
// picture is made again. The picture is made at the object's output scale as if its own scale were
// `atScale` (its rest), so at rest it lands 1:1.
//
// Faded as one, overlapping children no longer show through each other (group alpha).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/display/FrameRecord.h"
#include "platform/display/Geometry.h"
#include "platform/display/Texture.h"

namespace vindel::platform::display {

class DisplayObject;
class Painter;

class GroupPicture {
public:
    // within: the part of the content (in the object's local space) the picture holds, such as what
    // the output can show of it while it tweens; nullopt = all it draws.
    GroupPicture(double atScale, std::optional<Rectangle> within) : atScale_(atScale), within_(within) {}

    double atScale() const { return atScale_; }
    // Draws the object's picture (its transform is the painter's) at `alpha`; content draws what the
    // object draws, its own alpha left out. False when it cannot stand in (rotated, mirrored, too
    // large): the object is drawn live then.
    bool draw(Painter& painter, const DisplayObject& object, double alpha, const std::function<void(Painter&)>& content);

    // The picture's pixels (null before the first draw) and how many times it was made.
    const std::shared_ptr<render::TextureSource>& source() const { return source_; }
    int made() const { return made_; }

private:
    double atScale_;
    std::optional<Rectangle> within_;
    FrameRecord record_;
    std::shared_ptr<render::TextureSource> source_;
    TexturePtr texture_;
    double shiftX_ = 0, shiftY_ = 0;  // the fraction of a pixel the content sits shifted by
    std::uint64_t shown_ = 0;         // what the picture shows
    std::uint64_t seen_ = 0;          // what the content drew last
    std::int64_t lastChange_ = -2;    // the frame it last changed in
    int made_ = 0;
};

}  // namespace vindel::platform::display
