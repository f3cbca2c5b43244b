#pragma once
// A quad filled with a texture. The texture can be swapped; readjustSize() takes the new one's size.
// An optional colour-matrix filter is applied once to the texture's pixels and cached.

#include <memory>

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace vindel::platform::display {

class ColorMatrixFilter;

class Image : public Quad {
public:
    explicit Image(TexturePtr texture);
    ~Image() override;

    const TexturePtr& texture() const { return texture_; }
    void setTexture(TexturePtr texture);  // keeps the current size; call readjustSize() to take the new one
    void readjustSize();
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool on) { change(smoothing_, on); }

    void setFilter(std::shared_ptr<const ColorMatrixFilter> filter);
    const std::shared_ptr<const ColorMatrixFilter>& filter() const { return filter_; }
    // Drops the cached filter output and makes it again now (after a lost graphics context, say).
    void refreshFilter();
    const TexturePtr& filteredTexture() const { return filtered_; }  // null until drawn or refreshed

    void render(Painter& painter, double parentAlpha) override;

protected:
    const Texture* drawTexture();  // the texture to draw: the filtered copy when a filter is set

private:
    TexturePtr texture_;
    bool smoothing_ = true;
    std::shared_ptr<const ColorMatrixFilter> filter_;
    TexturePtr filtered_;
};

}  // namespace vindel::platform::display
