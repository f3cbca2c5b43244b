/*
 * Draws a textured rectangle whose corner colours and alphas come from Quad. Both render() and
 * refreshFilter() go through drawTexture(), which yields the plain texture, or a filtered copy
 * built on first need and kept in filtered_. Changing the texture or the filter drops that copy,
 * so the next draw rebuilds it.
 */
#include "platform/display/Image.h"

#include <cassert>

#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Painter.h"

namespace vindel::platform::display {

Image::Image(TexturePtr texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0), texture_(std::move(texture)) {}

Image::~Image() = default;

void Image::setTexture(TexturePtr texture) {
    markChanged();
    if (texture == texture_) return;
    texture_ = std::move(texture);
    filtered_.reset();
}

void Image::readjustSize() {
    markChanged();
    if (texture_) setSize(texture_->width(), texture_->height());
}

void Image::setFilter(std::shared_ptr<const ColorMatrixFilter> filter) {
    markChanged();
    filter_ = std::move(filter);
    filtered_.reset();
}

void Image::refreshFilter() {
    markChanged();
    filtered_.reset();
    drawTexture();
}

const Texture* Image::drawTexture() {
    if (!texture_) return nullptr;
    if (!filter_) return texture_.get();
    if (!filtered_) {
        // The copy covers just the region, so its own region starts at 0,0; the frame is carried
        // over so that render() places the copy as it would the original.
        auto source = render::TextureSource::create(filter_->apply(texture_->copyPixels()));
        Rectangle r{0, 0, texture_->region().width, texture_->region().height};
        filtered_ = std::make_shared<const Texture>(std::move(source), r, texture_->frame());
    }
    return filtered_.get();
}

void Image::render(Painter& painter, double parentAlpha) {
    const Texture* tex = drawTexture();
    if (!tex) return;
    double x0 = 0, y0 = 0, x1 = width_, y1 = height_;
    // With a frame, the image's size stands for the frame and the region fills its part of it:
    // width_ 200 over a frame 100 wide gives sx 2, so frame x 10 and a region 50 wide draw from 20
    // to 120.
    if (const auto& frame = tex->frame(); frame && frame->width > 0 && frame->height > 0) {
        double sx = width_ / frame->width, sy = height_ / frame->height;
        x0 = frame->x * sx;
        y0 = frame->y * sy;
        x1 = x0 + tex->region().width * sx;
        y1 = y0 + tex->region().height * sy;
    }
    MeshVertex q[4] = {{x0, y0, 0, 0, colors_[0], alphas_[0]},
                       {x1, y0, 1, 0, colors_[1], alphas_[1]},
                       {x0, y1, 0, 1, colors_[2], alphas_[2]},
                       {x1, y1, 1, 1, colors_[3], alphas_[3]}};
    painter.setSmoothing(smoothing_);
    painter.drawQuad(tex, q, parentAlpha * alpha());
}

}  // namespace vindel::platform::display
