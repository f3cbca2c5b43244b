#pragma once
// The pixels behind one GPU texture. The CPU copy is kept so the renderer can upload lazily and
// re-upload everything after a lost graphics context. Render textures rewrite the pixels and bump
// version(); the renderer re-uploads a source whose version changed.

#include <cstdint>
#include <memory>

#include "platform/render/Bitmap.h"

namespace vindel::platform::render {

class TextureSource {
public:
    static std::shared_ptr<TextureSource> create(Bitmap pixels);

    std::uint64_t id() const { return id_; }  // unique for the process
    std::uint64_t version() const { return version_; }
    int width() const { return pixels_.width(); }
    int height() const { return pixels_.height(); }
    const Bitmap& pixels() const { return pixels_; }

    void replacePixels(Bitmap pixels);  // bumps version()

    explicit TextureSource(Bitmap pixels);

private:
    Bitmap pixels_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

}  // namespace vindel::platform::render
