#pragma once
// The pixels behind one GPU texture. The CPU copy is kept so the renderer can upload lazily and
// re-upload everything after a lost graphics context. Render textures rewrite the pixels and bump
// version(); the renderer re-uploads a source whose version changed.
//
// A software renderer's textures live in CPU memory already, so keeping both copies only doubles the
// atlases. Such a renderer may take custody of the pixels (lendPixels): the source then answers
// reads through it until the renderer hands them back (before it drops its texture) or new pixels
// replace them. Custody moves where the pixels live, never what they are; hence the mutable members.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/render/Bitmap.h"

namespace vindel::platform::render {

class TextureSource : public std::enable_shared_from_this<TextureSource> {
public:
    static std::shared_ptr<TextureSource> create(Bitmap pixels);
    // Pixels still being read elsewhere (a decoding thread): their size is known now, and the first
    // read of them waits for `arrive`. Pixels of another size arrive as transparent ones.
    static std::shared_ptr<TextureSource> pending(int width, int height, std::function<Bitmap()> arrive);

    std::uint64_t id() const { return id_; }  // unique for the process
    std::uint64_t version() const { return version_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The whole image. While a renderer holds the pixels this brings a copy home first.
    const Bitmap& pixels() const;
    // A part of the image (clipped to it; outside pixels transparent), without bringing it home.
    Bitmap copyRegion(int x, int y, int width, int height) const;

    void replacePixels(Bitmap pixels);  // bumps version(); ends any custody
    // Bumped by every replacePixels() of any source: a frame drawn before may show old pixels.
    static std::uint64_t contentRevision() { return contentRevision_; }

    // ---- Custody (renderers only) --------------------------------------------------------------
    using RegionReader = std::function<Bitmap(int x, int y, int width, int height)>;
    bool pixelsLent() const { return static_cast<bool>(reader_); }
    bool lentTo(const void* keeper) const { return reader_ && keeper_ == keeper; }
    // Drops the CPU copy; reads go to `reader` until takeBack() or replacePixels().
    void lendPixels(const void* keeper, RegionReader reader) const;
    void takeBack(Bitmap pixels) const;

    explicit TextureSource(Bitmap pixels);
    TextureSource(int width, int height, std::function<Bitmap()> arrive);

private:
    void settle() const;  // takes pending pixels in

    mutable std::function<Bitmap()> pending_;
    mutable Bitmap pixels_;
    mutable RegionReader reader_;
    mutable const void* keeper_ = nullptr;
    int width_;
    int height_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    static inline std::uint64_t contentRevision_ = 0;
};

}  // namespace vindel::platform::render
