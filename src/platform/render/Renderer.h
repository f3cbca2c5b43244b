#pragma once
// The one drawing back end: an SDL_Renderer behind an SDL-free interface.
//
// Draw calls are batched: consecutive draw() calls with the same texture source, smoothing, blend
// mode and clip rectangle go out as one geometry call when anything changes or on flush(). Textures
// are uploaded on first use from their TextureSource and cached while the source lives.
//
// On the software renderer a plain quad (axis-aligned, one colour; textured ones 1:1 on whole texels)
// goes out as a copy or a fill: far cheaper than rasterising its two triangles.
//
// Frames can be partial: the target keeps the last frame and only the changed areas are cleared and
// drawn again. Software targets keep their memory between frames; accelerated ones draw each frame
// into a texture kept for that and copy it to the window (a window's back buffer does not keep),
// except GL windows on X that can copy areas of the back buffer to the window: they never swap, so
// the back buffer keeps, and a partial frame shows only the areas it drew.
//
// VINDEL_WHOLE_FRAMES=1 in the environment draws as before both: every frame whole, every quad as
// geometry (for measuring the app against its old self).
//
// A lost graphics context (device or targets reset) is noticed through an SDL event watch or told by
// handleDeviceReset(); at the next beginFrame() every texture is dropped (and re-uploaded on use) and
// the listeners of onContextRestored() run. Everything runs on the loop thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/events/Subscription.h"
#include "platform/render/Bitmap.h"
#include "platform/render/TextureSource.h"
#include "platform/render/Vertex.h"

namespace vindel::platform::render {

class Renderer {
public:
    // Draws into an offscreen surface of the given size. Software: no window or video driver needed.
    // Accelerated: a hidden window on the current video driver (set SDL_VIDEODRIVER=offscreen when
    // there is no display); falls back to software. nullptr only when nothing works.
    static std::unique_ptr<Renderer> createHeadless(int width, int height, Backend backend = Backend::Software);
    // Draws into an existing SDL_Window (passed as void*: callers do not see SDL). Falls back to software.
    static std::unique_ptr<Renderer> createForWindow(void* sdlWindow, Backend backend = Backend::Accelerated);

    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    int outputWidth() const;
    int outputHeight() const;
    bool isAccelerated() const;
    std::string backendName() const;  // the driver's name ("software", "opengl", ...)

    // ---- Frames ------------------------------------------------------------------------------
    void beginFrame(std::uint32_t clearRgb = 0x000000, float clearAlpha = 1.0f);
    // Starts a frame over the last one, clearing nothing. False (and nothing started) when the last
    // frame is gone: none yet, a new output size, a lost context; draw a whole frame then.
    bool beginPartialFrame();
    void endFrame();  // flush and present
    // True for a few frames after the window's size changed; those are drawn and presented whole.
    bool settling() const;
    void flush();
    // Fills an area of the target with a colour, replacing what is there (for partial frames).
    void clearRect(const ClipRect& area, std::uint32_t rgb, float alpha = 1.0f);
    // Narrows every draw to `area` on top of setClip() without splitting batches otherwise; reset by
    // beginFrame(). nullopt = none.
    void setDamageClip(std::optional<ClipRect> area);

    // Frames drawn into a texture kept between frames, then copied to the output. On by itself for
    // accelerated renderers; tests turn it on for the software one.
    void setFrameTexture(bool on);
    bool usesFrameTexture() const;
    // Copies and fills for plain quads on the software renderer (on by default). Off: every quad
    // is geometry, as a reference for how the fast paths look.
    void setFastPaths(bool on);
    // Whether plain quads go out as copies and fills now (the software renderer, fast paths on).
    bool copiesPlainQuads() const;

    // Adds triangles to the batch. source may be null for untextured (solid) geometry.
    // indices: three per triangle into vertices; empty means vertices are already a triangle list.
    void draw(const TextureSource* source, bool smoothing, BlendMode blend, std::span<const Vertex> vertices,
              std::span<const int> indices = {});
    // A quad: corners top-left, top-right, bottom-left, bottom-right. Plain ones take a fast path.
    void drawQuad(const TextureSource* source, bool smoothing, BlendMode blend, std::span<const Vertex, 4> corners);
    // The target pixels a quad surely covers with opaque pixels (under its clip), whatever path draws
    // it: what lies under them there cannot show. Nullopt when it may let something through, or when
    // fast paths are off (reference frames draw everything).
    std::optional<ClipRect> opaqueCover(const TextureSource* source, BlendMode blend, std::span<const Vertex, 4> corners,
                                        const std::optional<ClipRect>& clip);
    // Creates the source's texture now, so the first frame that draws it does not wait for it.
    void upload(const TextureSource& source);
    void setClip(std::optional<ClipRect> clip);  // nullopt = whole target
    std::optional<ClipRect> clip() const;

    // Runs drawing() with output going into target's pixels (size = the target's size); the target is
    // cleared to transparent first. Nested calls are not supported.
    void renderInto(TextureSource& target, const std::function<void()>& drawing);
    // The same into a new transparent width x height picture, returned as pixels.
    Bitmap renderToPixels(int width, int height, const std::function<void()>& drawing);

    // The current target's pixels (what has been drawn so far this frame, after a flush).
    Bitmap readPixels();

    // ---- Statistics (per frame, reset by beginFrame) ----------------------------------------
    int drawCallCount() const;       // geometry calls, copies and fills sent
    int fastPathCount() const;       // of them, copies and fills
    int triangleCount() const;
    std::int64_t presentedFrameCount() const;  // endFrame() calls since creation

    // ---- Lost context ------------------------------------------------------------------------
    void handleDeviceReset();  // drop GPU textures (and the renderer when the device went away)
    [[nodiscard]] events::Subscription onContextRestored(std::function<void()> listener);
    int uploadedTextureCount() const;

    struct Impl;

private:
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace vindel::platform::render
