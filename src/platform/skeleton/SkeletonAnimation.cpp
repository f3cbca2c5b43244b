/*
 * Joins a skeleton and its animation state to the display tree. advanceTime() advances the state,
 * whose notices go out again as events, and then refreshPose() applies the state, rebuilds the
 * quads and marks the object changed if the difference could be seen. render() and the bounds read
 * the same quads, so drawing and bounds agree on the last updated pose.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"

namespace vindel::platform::skeleton {

// The returned function shares ownership of the atlas, so it may outlive the caller's pointer. A
// null atlas or an unknown name gives nullopt, which the reader reports as an error.
RegionResolver atlasRegions(std::shared_ptr<const display::TextureAtlas> atlas) {
    return [atlas = std::move(atlas)](const std::string& name) -> std::optional<AtlasRegion> {
        display::TexturePtr texture = atlas ? atlas->texture(name) : nullptr;
        if (!texture) return std::nullopt;
        AtlasRegion r;
        r.width = static_cast<float>(texture->width());
        r.height = static_cast<float>(texture->height());
        r.texture = std::move(texture);  // u, v 0..1 cover the region
        return r;
    };
}

SkeletonReadResult SkeletonAnimation::readData(std::string_view json,
                                               std::shared_ptr<const display::TextureAtlas> atlas, float scale) {
    return SkeletonJson::read(json, scale, atlasRegions(std::move(atlas)));
}

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) : skeleton_(data), state_(data) {
    notices_ = state_.addListener([this](const AnimationNotice& n) {
        const char* type = n.kind == AnimationNotice::Kind::Start      ? ANIMATION_START
                           : n.kind == AnimationNotice::Kind::Complete ? ANIMATION_COMPLETE
                                                                       : ANIMATION_END;
        dispatchEventWith(type, false, n.entry->name());
    });
}

SkeletonAnimation::~SkeletonAnimation() = default;

namespace {

// The box around quads under a transform (an empty box at the origin when there are none).
display::Rectangle quadBounds(const std::vector<SkeletonQuad>& quads, const display::Matrix& toTarget) {
    // Transforms every corner rather than a finished box, so the result stays tight when the
    // target is rotated.
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const auto& q : quads)
        for (const auto& v : q.vertices) {
            const display::Point p = toTarget.apply({v.x, v.y});
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    // With no quads the minimum is still +infinity; subtracting would give an infinite negative
    // size.
    if (minX > maxX) return {toTarget.tx, toTarget.ty, 0, 0};
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

void SkeletonAnimation::refreshPose() {
    // Copied first because updateWorldTransform() overwrites the quads that the comparison below
    // needs.
    posed_ = skeleton_.quads();
    state_.apply(skeleton_);
    skeleton_.updateWorldTransform();
    // A pose held still, or one nobody sees, asks for no frame; being shown again does.
    if (skeleton_.quads() == posed_) return;
    for (const DisplayObject* o = this; o; o = o->parent())
        if (!o->visible() || o->alpha() <= 0) return;
    const display::Stage* s = stage();
    if (!s) return;
    // Moving wholly outside the stage, before and after, shows nothing either.
    const display::Matrix toStage = transformationMatrixTo(s);
    const display::Rectangle area{0, 0, s->stageWidth(), s->stageHeight()};
    const display::Rectangle now = quadBounds(skeleton_.quads(), toStage);
    const display::Rectangle before = quadBounds(posed_, toStage);
    // The old place counts too: on a stage 800 wide, a quad moving from x 790..810 to 810..830
    // must still be erased.
    if (now.intersected(area).isEmpty() && before.intersected(area).isEmpty()) return;
    markChanged();
}

void SkeletonAnimation::advanceTime(double seconds) {
    // An event handler may destroy this object during update(), so the token is taken beforehand
    // and held in a local; no member may be touched once it has expired.
    const std::weak_ptr<void> alive = lifeToken();
    state_.update(seconds);
    if (alive.expired()) return;
    refreshPose();
}

namespace {

// Packs the colour as 0xRRGGBB, clamping and rounding each channel: (1, 0.5, 0) gives 255, 128, 0,
// which is 0xFF8000. Alpha travels separately in the vertex.
std::uint32_t rgb(const Color& c) {
    auto channel = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

}  // namespace

void SkeletonAnimation::render(display::Painter& painter, double parentAlpha) {
    const double alphaHere = parentAlpha * alpha();
    for (const auto& q : skeleton_.quads()) {
        // The region's texture is type-erased. The cast holds for regions made by atlasRegions();
        // any other resolver used for data shown here must also supply a display::Texture.
        const auto* texture = static_cast<const display::Texture*>(q.region->texture.get());
        const auto& v = q.vertices;
        auto corner = [](const SkeletonVertex& s) {
            return display::MeshVertex{s.x, s.y, s.u, s.v, rgb(s.color), std::clamp(s.color.a, 0.0f, 1.0f)};
        };
        // Painter corners: top-left, top-right, bottom-left, bottom-right.
        const display::MeshVertex corners[4] = {corner(v[0]), corner(v[1]), corner(v[3]), corner(v[2])};
        painter.drawQuad(texture, corners, alphaHere);
    }
}

display::Rectangle SkeletonAnimation::localBounds() const { return boundsUnder(display::Matrix{}); }

display::Rectangle SkeletonAnimation::boundsUnder(const display::Matrix& toTarget) const {
    return quadBounds(skeleton_.quads(), toTarget);
}

}  // namespace vindel::platform::skeleton
