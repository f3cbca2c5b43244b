#include "platform/display/TiledImage.h"

#include "platform/display/Painter.h"

namespace vindel::platform::display {

TiledImage::TiledImage(TexturePtr texture, double width, double height) : Image(std::move(texture)) {
    setSize(width, height);
}

void TiledImage::render(Painter& painter, double parentAlpha) {
    const Texture* tex = drawTexture();
    if (!tex) return;
    double tw = tex->region().width * tileScale_, th = tex->region().height * tileScale_;
    if (tw <= 0 || th <= 0) return;
    double a = parentAlpha * alpha();
    painter.setSmoothing(smoothing());
    for (double ty = 0; ty < height_; ty += th) {
        double h = std::min(th, height_ - ty);
        for (double tx = 0; tx < width_; tx += tw) {
            double w = std::min(tw, width_ - tx);
            double u = w / tw, v = h / th;
            MeshVertex q[4] = {{tx, ty, 0, 0, colors_[0], alphas_[0]},
                               {tx + w, ty, u, 0, colors_[0], alphas_[0]},
                               {tx, ty + h, 0, v, colors_[0], alphas_[0]},
                               {tx + w, ty + h, u, v, colors_[0], alphas_[0]}};
            painter.drawQuad(tex, q, a);
        }
    }
}

}  // namespace vindel::platform::display
