#include "platform/display/GroupPicture.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObject.h"
#include "platform/display/Painter.h"
#include "platform/render/Renderer.h"

namespace vindel::platform::display {

namespace {
// Larger groups are drawn live: a picture that big costs more than it saves.
constexpr std::int64_t kMaxPixels = 2048 * 2048;

// Blending over a transparent picture leaves each pixel's colour multiplied by its coverage; the
// picture is drawn with straight alpha, so the colours are divided back.
void straighten(render::Bitmap& px) {
    std::uint8_t* p = px.data();
    for (std::size_t i = 0; i + 3 < px.byteSize(); i += 4) {
        const unsigned a = p[i + 3];
        if (a == 0 || a == 255) continue;
        for (int c = 0; c < 3; ++c) p[i + c] = static_cast<std::uint8_t>(std::min(255u, (p[i + c] * 255u + a / 2) / a));
    }
}
}  // namespace

bool GroupPicture::draw(Painter& painter, const DisplayObject& object, double alpha,
                        const std::function<void(Painter&)>& content) {
    const Matrix& m = painter.matrix();
    if (m.b != 0 || m.c != 0 || !(m.a > 0) || !(m.d > 0) || !(object.scaleX() > 0) || !(object.scaleY() > 0) ||
        !(atScale_ > 0))
        return false;
    // Output pixels per local unit at rest.
    const double kx = m.a * atScale_ / object.scaleX(), ky = m.d * atScale_ / object.scaleY();
    if (!std::isfinite(kx) || !std::isfinite(ky)) return false;
    // What the content draws, found by recording it far from the picture's origin (a record keeps
    // only the bounds inside its output), kept to the part of it asked for.
    constexpr double kFar = 8192;
    record_.clear(int(2 * kFar), int(2 * kFar));
    {
        Painter recorder(painter.renderer(), Matrix::translation(kFar, kFar) * Matrix::scaling(kx, ky), &record_);
        content(recorder);
    }
    // What it draws, fingerprinted from this same record: it stands where it stood relative to the
    // object whatever the picture's place, so the content is recorded again only to make the picture.
    std::uint64_t f = 1469598103934665603ull;
    auto mix = [&](std::uint64_t v) { f = (f ^ v) * 1099511628211ull; };
    Rectangle drawn;
    bool any = false;
    for (const DrawMark& mark : record_.marks()) {
        mix(mark.hash);
        if (mark.bounds.width <= 0 || mark.bounds.height <= 0) continue;
        const Rectangle r{mark.bounds.x - kFar, mark.bounds.y - kFar, double(mark.bounds.width), double(mark.bounds.height)};
        drawn = any ? drawn.united(r) : r;
        any = true;
    }
    if (!any) return false;
    if (within_)
        drawn = drawn.intersected({within_->x * kx, within_->y * ky, within_->width * kx, within_->height * ky});
    if (drawn.width <= 0 || drawn.height <= 0) return true;  // nothing of it can show
    const double px0 = std::floor(drawn.x), py0 = std::floor(drawn.y);
    const double w = std::ceil(drawn.right()) - px0, h = std::ceil(drawn.bottom()) - py0;
    if (!(w >= 1 && h >= 1) || w * h > double(kMaxPixels)) return false;
    // A pixel more each way: the content sits in it shifted by the fraction of a pixel at which the
    // object stood when the picture was made, so that there it lands exactly where it would live.
    const int pw = static_cast<int>(w) + 1, ph = static_cast<int>(h) + 1;
    mix(static_cast<std::uint64_t>(pw) << 32 | static_cast<std::uint32_t>(ph));
    mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(px0)));
    mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(py0)));
    const std::uint64_t fingerprint = f;

    const std::int64_t frame = painter.renderer().presentedFrameCount();
    const bool changed = source_ && fingerprint != seen_;
    // Changed in the last frame too: an animation inside. Drawn live until it settles.
    const bool unsettled = changed && lastChange_ + 1 >= frame;
    seen_ = fingerprint;
    if (changed) lastChange_ = frame;
    if (!source_ || fingerprint != shown_) {
        if (source_ && unsettled) return alpha <= 0;  // live until it settles; faded out, nothing to draw
        const double ox = m.a * (px0 / kx) + m.tx, oy = m.d * (py0 / ky) + m.ty;
        shiftX_ = ox - std::floor(ox);
        shiftY_ = oy - std::floor(oy);
        const Matrix inPicture = Matrix::translation(shiftX_ - px0, shiftY_ - py0) * Matrix::scaling(kx, ky);
        record_.clear(pw, ph);
        {
            Painter recorder(painter.renderer(), inPicture, &record_);
            content(recorder);
        }
        render::Renderer& renderer = painter.renderer();
        render::Bitmap px = renderer.renderToPixels(pw, ph, [&] { record_.play(renderer); });
        if (px.width() != pw || px.height() != ph) return false;
        straighten(px);
        if (!source_ || source_->width() != pw || source_->height() != ph) {
            source_ = render::TextureSource::create(std::move(px));
            texture_ = Texture::fromSource(source_);
        } else {
            source_->replacePixels(std::move(px));
        }
        shown_ = fingerprint;
        ++made_;
    }

    if (alpha <= 0) return true;  // made ahead, while nothing of it shows
    // Texels above or left of the output's origin are left out, whole ones: a quad reaching past the
    // origin would be rasterised rather than copied.
    auto firstShown = [](double outputEdge, double texel, int texels) {
        return outputEdge >= 0 ? 0 : std::min<double>(texels, std::ceil(-outputEdge / texel - 1e-6));
    };
    const double left = px0 - shiftX_, top = py0 - shiftY_;
    const double tx = firstShown(m.a * (left / kx) + m.tx, m.a / kx, pw);
    const double ty = firstShown(m.d * (top / ky) + m.ty, m.d / ky, ph);
    if (tx >= pw || ty >= ph) return true;
    const double x0 = (left + tx) / kx, y0 = (top + ty) / ky, x1 = (left + pw) / kx, y1 = (top + ph) / ky;
    const double u0 = tx / pw, v0 = ty / ph;
    const MeshVertex q[4] = {{x0, y0, u0, v0, 0xffffff, 1},
                             {x1, y0, 1, v0, 0xffffff, 1},
                             {x0, y1, u0, 1, 0xffffff, 1},
                             {x1, y1, 1, 1, 0xffffff, 1}};
    painter.drawQuad(texture_.get(), q, alpha);
    return true;
}

}  // namespace vindel::platform::display
