#pragma once
// Many textured or solid quads drawn as one object. Quads are given in the batch's local space.
// batchable() = false forces the renderer to start a new batch before and after this object.

#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Painter.h"
#include "platform/display/Texture.h"

namespace vindel::platform::display {

class QuadBatch : public DisplayObject {
public:
    struct Entry {
        TexturePtr texture;  // null = solid
        MeshVertex corners[4];  // top-left, top-right, bottom-left, bottom-right
    };

    QuadBatch() = default;

    // A texture (or solid colour) over a local rectangle, optionally transformed further.
    void addQuad(TexturePtr texture, const Rectangle& rect, std::uint32_t color = 0xffffff, double alpha = 1.0,
                 const Matrix& transform = {});
    // A batch on no tree (a renderer's own glyph batch) shows only through its owner, which asks
    // for the frame itself.
    void addEntry(Entry entry) {
        if (parent()) markChanged();
        entries_.push_back(std::move(entry));
    }
    void reset() {
        if (!entries_.empty() && parent()) markChanged();
        entries_.clear();
    }
    std::size_t numQuads() const { return entries_.size(); }
    const std::vector<Entry>& entries() const { return entries_; }

    bool batchable() const { return batchable_; }
    void setBatchable(bool on) { change(batchable_, on); }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool on) { change(smoothing_, on); }

    Rectangle localBounds() const override;
    void render(Painter& painter, double parentAlpha) override;

private:
    std::vector<Entry> entries_;
    bool batchable_ = true;
    bool smoothing_ = true;
};

}  // namespace vindel::platform::display
