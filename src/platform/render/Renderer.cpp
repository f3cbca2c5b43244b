#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/SoftwareGeometry.h"
#include "platform/render/Stretch.h"

namespace vindel::platform::render {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
// Uploaded textures not drawn for this many frames are released (their source may be gone).
constexpr std::uint64_t kEvictAfterFrames = 300;
// Pictures made for copies last while drawn; together they stay within a few screens' worth of pixels.
constexpr std::uint64_t kScaledEvictAfterFrames = 60;
constexpr std::int64_t kScaledPixelBudget = 4 * 1024 * 1024;

SDL_BlendMode toSdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::None: return SDL_BLENDMODE_NONE;
        case BlendMode::Add: return SDL_BLENDMODE_ADD;
        case BlendMode::Normal: break;
    }
    return SDL_BLENDMODE_BLEND;
}

std::optional<ClipRect> intersect(const std::optional<ClipRect>& a, const std::optional<ClipRect>& b) {
    if (!a) return b;
    if (!b) return a;
    int x0 = std::max(a->x, b->x), y0 = std::max(a->y, b->y);
    int x1 = std::min(a->x + a->width, b->x + b->width), y1 = std::min(a->y + a->height, b->y + b->height);
    return ClipRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

// Pixel edge the software rasteriser puts at coordinate v >= 0: it drops the fraction.
int pixelEdge(float v) { return static_cast<int>(std::floor(v)); }
}  // namespace

struct Renderer::Impl {
    SDL_Window* window = nullptr;
    bool ownsWindow = false;
    SDL_Surface* surface = nullptr;  // headless software target
    SDL_Renderer* sdl = nullptr;
    bool videoInit = false;

    struct Cached {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        std::uint64_t lastFrame = 0;
        std::weak_ptr<const TextureSource> lentBy;  // set while this texture holds the only pixels
    };
    std::unordered_map<std::uint64_t, Cached> cache;
    std::uint64_t frame = 0;

    // Pictures made once and copied 1:1 while drawn: texture regions scaled for scaled quads (SDL's
    // blended scaled blit is slow, and cut by a clip it re-derives its source rectangle and samples
    // other texels), and shaded quads. Sourceless keys are shadings.
    struct ScaledKey {
        std::uint64_t source = 0, version = 0;
        int x = 0, y = 0, w = 0, h = 0, dw = 0, dh = 0;
        // The part of the dw x dh picture that is made (a quad past the target's edges); 0 x 0 = all.
        int vx = 0, vy = 0, vw = 0, vh = 0;
        std::int64_t pixels() const { return vw > 0 ? std::int64_t(vw) * vh : std::int64_t(dw) * dh; }
        friend bool operator==(const ScaledKey&, const ScaledKey&) = default;
    };
    struct ScaledKeyHash {
        std::size_t operator()(const ScaledKey& k) const {
            std::size_t h = std::hash<std::uint64_t>()(k.source) ^ (std::hash<std::uint64_t>()(k.version) << 1);
            for (int v : {k.x, k.y, k.w, k.h, k.dw, k.dh, k.vx, k.vy, k.vw, k.vh}) h = h * 1000003u ^ std::hash<int>()(v);
            return h;
        }
    };
    struct Scaled {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastFrame = 0;
    };
    std::unordered_map<ScaledKey, Scaled, ScaledKeyHash> scaled;
    std::int64_t scaledPixels = 0;

    // Software: SDL blends a picture with an alpha channel under an alpha modulation (a fade) by its
    // generic per-pixel path, and a translucent fill much the same, many times slower than a picture
    // without an alpha channel at one alpha. Pictures of opaque regions and of translucent fills are
    // kept without one, in the output's own channel order.
    std::optional<Uint32> opaqueFormat;  // UNKNOWN when the output has no such twin
    std::unordered_map<ScaledKey, bool, ScaledKeyHash> opaqueRegions;  // by source, version, region
    // It blends a picture with an alpha channel under an alpha modulation (a fade) by its generic
    // per-pixel path too, and even copies one so. A large faded one is blended at its full alpha over
    // a copy of what lies under it, kept in this picture without an alpha channel (as large as the
    // largest of them, while fades draw), which then goes back at the fade's alpha.
    SDL_Texture* fadeScratch = nullptr;
    int fadeScratchWidth = 0, fadeScratchHeight = 0;
    // The last draw, when it was an opaque solid fill of the output: a shading over it can be drawn as
    // one opaque picture of the two (a sky's colour and its gradient). Any other draw forgets it.
    struct OpaqueFill {
        SDL_Rect rect;
        Vertex colour;
    };
    std::optional<OpaqueFill> lastFill;
    SDL_Texture* stretchScratch = nullptr;  // a faded picture's scaled texels, before they are blended
    int stretchScratchWidth = 0, stretchScratchHeight = 0;
    std::uint64_t fadeScratchFrame = 0;
    std::vector<std::uint8_t> underPixels;

    // Current batch.
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    SDL_Texture* batchTexture = nullptr;
    bool batchSmoothing = true;
    BlendMode batchBlend = BlendMode::Normal;
    bool batchOpen = false;
    std::optional<ClipRect> clip;
    std::optional<ClipRect> damage;  // narrows clip for partial frames
    bool clipEmpty = false;          // clip and damage leave nothing: drawing is dropped
    int intoWidth = 0, intoHeight = 0;  // size of the renderInto() target; 0 = the output

    int drawCalls = 0;
    int fastCalls = 0;
    bool fastPaths = true;
    bool wholeFrames = false;  // never keeps the last frame
    std::optional<bool> software;  // of the current SDL renderer

    // Frames kept between frames.
    std::optional<bool> frameTextureSetting;
    SDL_Texture* frameTexture = nullptr;
    int frameTextureWidth = 0, frameTextureHeight = 0;
    bool lastFrameKept = false;
    int keptWidth = 0, keptHeight = 0;

    // GL windows on X that can copy part of the back buffer to the window present that way instead
    // of swapping: the back buffer never swaps, so it keeps the last frame too, and a partial frame
    // copies only the areas it drew from the frame texture to the back buffer and on to the window
    // (not the whole window twice a frame).
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    CopySubBuffer copySubBuffer = nullptr;
    void* (*currentGlxDisplay)() = nullptr;
    unsigned long (*currentGlxDrawable)() = nullptr;
    SDL_GLContext glContext = nullptr;
    bool presentWhole = true;               // this frame drew outside its damage areas
    int copiedWidth = 0, copiedHeight = 0;  // the output size the copies were made for
    bool copyWholeNext = true;              // the window was swapped at a stale size
    int settleFrames = 0;                   // frames still drawn and swapped whole after a resize
    std::vector<SDL_Rect> presentAreas;     // the areas a partial frame drew
    std::int64_t presented = 0;
    int triangles = 0;

    bool lost = false;
    bool deviceLost = false;
    struct Listener {
        std::uint64_t id;
        std::function<void()> fn;
    };
    std::vector<Listener> listeners;
    std::uint64_t nextListener = 1;
    std::shared_ptr<char> life = std::make_shared<char>(0);

    ~Impl() {
        SDL_DelEventWatch(&Impl::watch, this);
        dropTextures();
        dropFrameTexture();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
        if (window && ownsWindow) SDL_DestroyWindow(window);
        if (videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }

    static int SDLCALL watch(void* self, SDL_Event* event) {
        if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) {
            auto* impl = static_cast<Impl*>(self);
            impl->lost = true;
            if (event->type == SDL_RENDER_DEVICE_RESET) impl->deviceLost = true;
        }
        return 0;
    }

    void dropFrameTexture() {
        if (frameTexture) SDL_DestroyTexture(frameTexture);
        frameTexture = nullptr;
        frameTextureWidth = frameTextureHeight = 0;
        lastFrameKept = false;
    }

    bool wantsFrameTexture() { return frameTextureSetting.value_or(!isSoftware()); }

    void findCopySubBuffer() {
        copySubBuffer = nullptr;
        if (!sdl || !window || wholeFrames) return;
        const char* driver = SDL_GetCurrentVideoDriver();
        SDL_RendererInfo info;
        if (!driver || std::string_view(driver) != "x11" || SDL_GetRendererInfo(sdl, &info) != 0 || !info.name ||
            std::string_view(info.name) != "opengl" || SDL_GL_GetCurrentWindow() != window || !SDL_GL_GetCurrentContext())
            return;
        using Extensions = const char* (*)(void*, int);
        auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
        currentGlxDisplay = reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
        currentGlxDrawable = reinterpret_cast<unsigned long (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
        auto copyArea = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
        if (!extensions || !currentGlxDisplay || !currentGlxDrawable || !copyArea) return;
        void* display = currentGlxDisplay();
        const char* list = display ? extensions(display, 0) : nullptr;
        if (!list || !currentGlxDrawable()) return;
        glContext = SDL_GL_GetCurrentContext();
        const std::string_view all(list), name("GLX_MESA_copy_sub_buffer");
        for (std::size_t at = all.find(name); at != std::string_view::npos; at = all.find(name, at + 1)) {
            const std::size_t end = at + name.size();
            if ((at == 0 || all[at - 1] == ' ') && (end == all.size() || all[end] == ' ')) copySubBuffer = copyArea;
        }
    }

    // Shows the frame texture's drawn areas in the window; false when it cannot (the context moved).
    bool presentByCopy() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl, &w, &h);
        // GL learns a window's new size only at a swap: after a resize frames are swapped while the
        // window settles, and the first copy after them is whole.
        if (w != copiedWidth || h != copiedHeight || settleFrames > 0) {
            copiedWidth = w;
            copiedHeight = h;
            copyWholeNext = true;
            return false;
        }
        const bool whole = presentWhole || copyWholeNext;
        copyWholeNext = false;
        const SDL_Rect all{0, 0, w, h};
        if (whole) copy(frameTexture, &all, &all, SDL_BLENDMODE_NONE);
        else
            for (const SDL_Rect& r : presentAreas) copy(frameTexture, &r, &r, SDL_BLENDMODE_NONE);
        SDL_RenderFlush(sdl);
        // Another renderer's window may have the GL thread now.
        if (SDL_GL_GetCurrentWindow() != window && SDL_GL_MakeCurrent(window, glContext) != 0) return false;
        void* display = currentGlxDisplay();
        const unsigned long drawable = currentGlxDrawable();
        if (!display || !drawable) {
            copiedWidth = copiedHeight = 0;
            return false;
        }
        // GLX counts rows from the bottom.
        if (whole) copySubBuffer(display, drawable, 0, 0, w, h);
        else
            for (const SDL_Rect& r : presentAreas) copySubBuffer(display, drawable, r.x, h - r.y - r.h, r.w, r.h);
        return true;
    }

    // Reads the size just presented. A resized window may show a stale or shifted buffer for its
    // first frames at the new size (seen with GL under X): a few more are drawn and presented whole.
    void notePresentedSize() {
        constexpr int kSettleFrames = 30;
        const int oldWidth = keptWidth, oldHeight = keptHeight;
        windowOutputSize(keptWidth, keptHeight);
        if (!window) return;
        if (oldWidth > 0 && (keptWidth != oldWidth || keptHeight != oldHeight)) settleFrames = kSettleFrames;
        else if (settleFrames > 0) --settleFrames;
    }

    void notePresentArea(const ClipRect& area) {
        if (presentWhole || intoWidth > 0 || area.width <= 0 || area.height <= 0) return;
        const SDL_Rect r{area.x, area.y, area.width, area.height};
        for (const SDL_Rect& known : presentAreas)
            if (known.x == r.x && known.y == r.y && known.w == r.w && known.h == r.h) return;
        presentAreas.push_back(r);
    }

    // The output's size, whatever the current target.
    void windowOutputSize(int& w, int& h) {
        SDL_Texture* target = SDL_GetRenderTarget(sdl);
        if (target) SDL_SetRenderTarget(sdl, nullptr);
        SDL_GetRendererOutputSize(sdl, &w, &h);
        if (target) SDL_SetRenderTarget(sdl, target);
    }

    // Copies a texture's area with the given blending and modulation. A texture keeps its
    // modulation between draws, and SDL's software geometry sets it for the quads it draws as
    // rectangles and leaves it so: every copy sets all of it, none takes what a texture was left with.
    void copy(SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect* to, SDL_BlendMode blend,
              const Vertex& tint = Vertex{}) {
        // A picture without an alpha channel over at full alpha covers what is under it.
        if (blend == SDL_BLENDMODE_BLEND && tint.a == 255 && !hasAlphaChannel(texture)) blend = SDL_BLENDMODE_NONE;
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_RenderCopy(sdl, texture, from, to);
    }

    // Common start of every frame; draws go to the frame texture when one is used.
    void startFrame() {
        restoreIfLost();
        lastFill.reset();
        ++frame;
        if (frame % 60 == 0) {
            for (auto it = cache.begin(); it != cache.end();) {
                // A texture holding its source's only pixels stays while the source lives.
                if (frame - it->second.lastFrame > kEvictAfterFrames && it->second.lentBy.expired()) {
                    release(it->second);
                    it = cache.erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (auto it = scaled.begin(); it != scaled.end();) {
            if (frame - it->second.lastFrame > kScaledEvictAfterFrames) {
                dropScaled(it->first, it->second);
                it = scaled.erase(it);
            } else {
                ++it;
            }
        }
        if (fadeScratch && frame - fadeScratchFrame > kScaledEvictAfterFrames) dropFadeScratch();
        drawCalls = 0;
        fastCalls = 0;
        triangles = 0;
        presentWhole = true;
        presentAreas.clear();
        clip.reset();
        damage.reset();
        if (wantsFrameTexture()) {
            int w = 0, h = 0;
            windowOutputSize(w, h);
            if (!frameTexture || frameTextureWidth != w || frameTextureHeight != h) {
                dropFrameTexture();
                frameTexture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
                frameTextureWidth = w;
                frameTextureHeight = h;
            }
            if (frameTexture) SDL_SetRenderTarget(sdl, frameTexture);
        } else if (frameTexture) {
            SDL_SetRenderTarget(sdl, nullptr);
            dropFrameTexture();
        }
        applyClip();
    }

    void dropFadeScratch() {
        if (fadeScratch) SDL_DestroyTexture(fadeScratch);
        fadeScratch = nullptr;
        fadeScratchWidth = fadeScratchHeight = 0;
        if (stretchScratch) SDL_DestroyTexture(stretchScratch);
        stretchScratch = nullptr;
        stretchScratchWidth = stretchScratchHeight = 0;
        underPixels = {};
    }

    // Draws the part `window` of texture's `from` scaled to w x h (1:1 when from is w x h) at `to`
    // (inside the output) under an alpha modulation: the same sum as SDL's own blend of it,
    // under (1 - a pa) + picture a pa, at its fast paths. False when it cannot (nothing drawn).
    bool fadedCopy(const TextureSource& source, SDL_Texture* texture, const SDL_Rect& from, int w, int h,
                   const SDL_Rect& window, const SDL_Rect& to, const Vertex& tint) {
        const Uint32 format = opaquePictureFormat();
        if (format == SDL_PIXELFORMAT_UNKNOWN || intoWidth > 0 || tint.r != 255 || tint.g != 255 || tint.b != 255)
            return false;
        if (!fadeScratch || fadeScratchWidth < to.w || fadeScratchHeight < to.h) {
            const int sw = std::max(fadeScratchWidth, to.w), sh = std::max(fadeScratchHeight, to.h);
            dropFadeScratch();
            fadeScratch = SDL_CreateTexture(sdl, format, SDL_TEXTUREACCESS_TARGET, sw, sh);
            if (!fadeScratch) return false;
            fadeScratchWidth = sw;
            fadeScratchHeight = sh;
        }
        fadeScratchFrame = frame;
        const SDL_Rect part{0, 0, to.w, to.h};
        underPixels.resize(static_cast<std::size_t>(to.w) * to.h * 4);
        // Read as the output holds it when that is the scratch's layout (a plain copy, no conversion).
        const Uint32 readAs = outputMatchesOpaqueFormat() ? outputFormat() : format;
        if (SDL_RenderReadPixels(sdl, &to, readAs, underPixels.data(), to.w * 4) != 0 ||
            SDL_UpdateTexture(fadeScratch, &part, underPixels.data(), to.w * 4) != 0)
            return false;
        SDL_Texture* previous = SDL_GetRenderTarget(sdl);
        // Cut to the window's size, the scratch samples as a picture of that size (scaledCopy()).
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        const SDL_Rect whole{-window.x, -window.y, w, h};
        SDL_Texture* picture = texture;
        SDL_Rect pictureFrom = from, pictureTo = whole;
        // Stretched as it is first (only the part shown), then blended 1:1: SDL's scaled blend is
        // several times slower than the two.
        if ((from.w != w || from.h != h) && isSoftware() && stretchInto(to.w, to.h) &&
            stretchOnto(source, texture, from, w, h, window, stretchScratch, part)) {
            picture = stretchScratch;
            pictureFrom = pictureTo = part;
        }
        SDL_SetRenderTarget(sdl, fadeScratch);
        SDL_RenderSetClipRect(sdl, &part);
        copy(picture, &pictureFrom, &pictureTo, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(sdl, previous);
        applyClip();
        Vertex fade;
        fade.a = tint.a;
        copy(fadeScratch, &part, &to, SDL_BLENDMODE_BLEND, fade);
        return true;
    }

    // A stretch scratch of at least w x h; false when none can be made.
    bool stretchInto(int w, int h) {
        if (stretchScratch && stretchScratchWidth >= w && stretchScratchHeight >= h) return true;
        const int sw = std::max(stretchScratchWidth, w), sh = std::max(stretchScratchHeight, h);
        if (stretchScratch) SDL_DestroyTexture(stretchScratch);
        stretchScratch = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, sw, sh);
        stretchScratchWidth = stretchScratch ? sw : 0;
        stretchScratchHeight = stretchScratch ? sh : 0;
        return stretchScratch != nullptr;
    }

    void dropTextures() {
        dropFadeScratch();
        for (auto& [key, c] : scaled) dropScaled(key, c);
        scaled.clear();
        for (auto& [id, c] : cache) release(c);
        cache.clear();
    }

    void dropScaled(const ScaledKey& key, Scaled& c) {
        if (c.texture) SDL_DestroyTexture(c.texture);
        c.texture = nullptr;
        scaledPixels -= key.pixels();
    }

    SDL_Texture* findScaled(const ScaledKey& key) {
        auto it = scaled.find(key);
        if (it == scaled.end()) return nullptr;
        it->second.lastFrame = frame;
        return it->second.texture;
    }

    Uint32 opaquePictureFormat() {
        if (opaqueFormat) return *opaqueFormat;
        Uint32 out = SDL_PIXELFORMAT_UNKNOWN;
        if (surface) out = surface->format->format;
        else if (window) out = SDL_GetWindowPixelFormat(window);
        switch (out) {
            case SDL_PIXELFORMAT_RGB888:
            case SDL_PIXELFORMAT_BGR888:
            case SDL_PIXELFORMAT_RGBX8888:
            case SDL_PIXELFORMAT_BGRX8888: break;
            default: out = twinOf(out);
        }
        opaqueFormat = out;
        return out;
    }

    // Whether the output, drawn to directly, lays its pixels out as opaquePictureFormat() does but
    // for the alpha byte.
    bool outputMatchesOpaqueFormat() {
        if (SDL_GetRenderTarget(sdl) || (!surface && !(window && isSoftware()))) return false;
        const Uint32 out = outputFormat();
        return SDL_BITSPERPIXEL(out) == 32 && opaquePictureFormat() != SDL_PIXELFORMAT_UNKNOWN &&
               (out == opaquePictureFormat() || (SDL_ISPIXELFORMAT_ALPHA(out) && twinOf(out) == opaquePictureFormat()));
    }

    Uint32 outputFormat() const { return surface ? surface->format->format : SDL_GetWindowPixelFormat(window); }

    static Uint32 twinOf(Uint32 format) {
        switch (format) {
            case SDL_PIXELFORMAT_ARGB8888: return SDL_PIXELFORMAT_RGB888;
            case SDL_PIXELFORMAT_ABGR8888: return SDL_PIXELFORMAT_BGR888;
            case SDL_PIXELFORMAT_RGBA8888: return SDL_PIXELFORMAT_RGBX8888;
            case SDL_PIXELFORMAT_BGRA8888: return SDL_PIXELFORMAT_BGRX8888;
            default: return SDL_PIXELFORMAT_UNKNOWN;
        }
    }

    static bool hasAlphaChannel(SDL_Texture* texture) {
        Uint32 format = 0;
        return SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0 || SDL_ISPIXELFORMAT_ALPHA(format);
    }

    // Whether every texel of the region is opaque; read once per source version.
    bool regionOpaque(const TextureSource& source, const SDL_Rect& r) {
        const ScaledKey key{source.id(), source.version(), r.x, r.y, r.w, r.h, 0, 0};
        if (auto it = opaqueRegions.find(key); it != opaqueRegions.end()) return it->second;
        if (opaqueRegions.size() > 4096) opaqueRegions.clear();
        const Bitmap px = source.copyRegion(r.x, r.y, r.w, r.h);
        bool opaque = !px.empty() && px.width() == r.w && px.height() == r.h;
        const std::uint8_t* p = px.data();
        for (std::size_t i = 3; opaque && i < px.byteSize(); i += 4) opaque = p[i] == 255;
        opaqueRegions.emplace(key, opaque);
        return opaque;
    }

    // The picture again without its alpha channel (every texel opaque); null when it cannot be made.
    SDL_Texture* withoutAlpha(SDL_Texture* picture, int w, int h) {
        const Uint32 format = opaquePictureFormat();
        if (format == SDL_PIXELFORMAT_UNKNOWN) return nullptr;
        SDL_Texture* twin = SDL_CreateTexture(sdl, format, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!twin) return nullptr;
        SDL_Texture* previous = SDL_GetRenderTarget(sdl);
        SDL_SetRenderTarget(sdl, twin);
        SDL_RenderSetClipRect(sdl, nullptr);
        copy(picture, nullptr, nullptr, SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(sdl, previous);
        applyClip();
        return twin;
    }

    // A w x h picture of one opaque colour (for translucent fills, drawn at their alpha), made on
    // first use; null when the output has no alpha-less twin format.
    SDL_Texture* solid(const Vertex& colour, int w, int h) {
        const Uint32 format = opaquePictureFormat();
        if (format == SDL_PIXELFORMAT_UNKNOWN) return nullptr;
        const std::uint64_t rgb = std::uint64_t(colour.r) << 16 | std::uint64_t(colour.g) << 8 | colour.b;
        // Sourceless like a shading, told apart by a window no picture has.
        const ScaledKey key{0, rgb, 0, 0, 0, 0, w, h, -1, -1, 0, 0};
        if (SDL_Texture* found = findScaled(key)) return found;
        if (!makeRoomForScaled(w, h)) return nullptr;
        SDL_Texture* picture = filledPicture(format, colour, w, h, nullptr);
        if (picture) keepScaled(key, picture);
        return picture;
    }

    // A new w x h target picture in `format` of one opaque colour, `over` (if any) blended on it.
    SDL_Texture* filledPicture(Uint32 format, const Vertex& colour, int w, int h, SDL_Texture* over) {
        SDL_Texture* picture = SDL_CreateTexture(sdl, format, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!picture) return nullptr;
        SDL_Texture* previous = SDL_GetRenderTarget(sdl);
        SDL_SetRenderTarget(sdl, picture);
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, colour.r, colour.g, colour.b, 255);
        SDL_RenderFillRect(sdl, nullptr);
        if (over) copy(over, nullptr, nullptr, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(sdl, previous);
        applyClip();
        return picture;
    }

    // Room for a w x h picture, the least recently drawn going first; false when it can never fit.
    bool makeRoomForScaled(int w, int h) {
        const std::int64_t pixels = std::int64_t(w) * h;
        if (pixels > kScaledPixelBudget) return false;
        while (scaledPixels + pixels > kScaledPixelBudget && !scaled.empty()) {
            auto oldest = std::min_element(scaled.begin(), scaled.end(), [](const auto& a, const auto& b) {
                return a.second.lastFrame < b.second.lastFrame;
            });
            dropScaled(oldest->first, oldest->second);
            scaled.erase(oldest);
        }
        return true;
    }

    void keepScaled(const ScaledKey& key, SDL_Texture* texture) {
        scaled.emplace(key, Scaled{texture, frame});
        scaledPixels += key.pixels();
    }

    // A source's texels as this renderer reads them on the CPU: its own copy, or the streaming texture
    // it keeps them in (locked until released). Empty when another renderer keeps them.
    struct Texels {
        const std::uint8_t* data = nullptr;
        int pitch = 0;
        SDL_Texture* locked = nullptr;
    };
    Texels texelsOf(const TextureSource& source, SDL_Texture* texture) {
        if (!source.pixelsLent()) {
            const Bitmap& px = source.pixels();
            if (px.empty()) return {};
            return {px.data(), px.width() * 4, nullptr};
        }
        void* pixels = nullptr;
        int pitch = 0;
        if (!source.lentTo(this) || !texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return {};
        return {static_cast<const std::uint8_t*>(pixels), pitch, texture};
    }

    // Writes the window of src stretched to w x h into `into` (a streaming texture whose texels lie as
    // RGBA32's do) at `at`, the window's size. False when the texels cannot be read here or written.
    bool stretchOnto(const TextureSource& source, SDL_Texture* texture, const SDL_Rect& src, int w, int h,
                     const SDL_Rect& window, SDL_Texture* into, const SDL_Rect& at) {
        if (src.x < 0 || src.y < 0 || src.x + src.w > source.width() || src.y + src.h > source.height()) return false;
        Texels texels = texelsOf(source, texture);
        if (!texels.data) return false;
        void* out = nullptr;
        int pitch = 0;
        bool made = SDL_LockTexture(into, &at, &out, &pitch) == 0;
        if (made) {
            made = stretchWindow(texels.data, texels.pitch, {src.x, src.y, src.w, src.h}, w, h,
                                 {window.x, window.y, window.w, window.h}, static_cast<std::uint8_t*>(out), pitch);
            SDL_UnlockTexture(into);
        }
        if (texels.locked) SDL_UnlockTexture(texels.locked);
        return made;
    }

    // The window of src stretched to w x h as a new streaming picture of the window's size in the given
    // format (whose texels lie as RGBA32's do). False when the texels cannot be read here (nothing made);
    // true with a null picture when it could not be made.
    bool stretchedOnCpu(const TextureSource& source, SDL_Texture* texture, const SDL_Rect& src, int w, int h,
                        const SDL_Rect& window, Uint32 format, SDL_Texture*& picture) {
        picture = SDL_CreateTexture(sdl, format, SDL_TEXTUREACCESS_STREAMING, window.w, window.h);
        if (!picture) return true;
        if (stretchOnto(source, texture, src, w, h, window, picture, SDL_Rect{0, 0, window.w, window.h})) return true;
        SDL_DestroyTexture(picture);
        picture = nullptr;
        return false;
    }

    // The region src of texture scaled to w x h, made on first use. Call between batches. Given a
    // window (a part of the w x h picture), only that part is made, as a picture of its own size.
    SDL_Texture* scaledCopy(const TextureSource& source, SDL_Texture* texture, const SDL_Rect& src, int w, int h,
                            const SDL_Rect* window = nullptr) {
        ScaledKey key{source.id(), source.version(), src.x, src.y, src.w, src.h, w, h};
        SDL_Rect whole{0, 0, w, h};
        if (window) {
            key.vx = window->x, key.vy = window->y, key.vw = window->w, key.vh = window->h;
            whole = {-window->x, -window->y, w, h};
        }
        const int pw = window ? window->w : w, ph = window ? window->h : h;
        if (SDL_Texture* found = findScaled(key)) return found;
        if (!makeRoomForScaled(pw, ph)) return nullptr;
        if (isSoftware()) {
            const bool opaque = regionOpaque(source, src);
            // Opaque texels go straight into a picture without an alpha channel when it lays them out alike.
            const Uint32 format = opaque && opaquePictureFormat() == twinOf(SDL_PIXELFORMAT_RGBA32)
                                      ? opaquePictureFormat()
                                      : Uint32(SDL_PIXELFORMAT_RGBA32);
            SDL_Texture* picture = nullptr;
            if (stretchedOnCpu(source, texture, src, w, h, window ? *window : SDL_Rect{0, 0, w, h}, format, picture)) {
                if (picture && opaque && format == SDL_PIXELFORMAT_RGBA32)
                    if (SDL_Texture* twin = withoutAlpha(picture, pw, ph)) {
                        SDL_DestroyTexture(picture);
                        picture = twin;
                    }
                if (picture) keepScaled(key, picture);
                return picture;
            }
        }
        SDL_Texture* picture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pw, ph);
        if (!picture) return nullptr;
        SDL_Texture* previous = SDL_GetRenderTarget(sdl);
        SDL_SetRenderTarget(sdl, picture);
        SDL_RenderSetClipRect(sdl, nullptr);
        // Nearest, as the rasteriser samples whatever the quad's smoothing.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        // The texels as they are: the copies of the picture carry each draw's own modulation.
        copy(texture, &src, &whole, SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(sdl, previous);
        applyClip();
        // Made from the picture above, so it samples the same texels.
        if (isSoftware() && regionOpaque(source, src))
            if (SDL_Texture* twin = withoutAlpha(picture, pw, ph)) {
                SDL_DestroyTexture(picture);
                picture = twin;
            }
        keepScaled(key, picture);
        return picture;
    }

    // A w x h picture of a quad shaded from top to bottom whose top edge sits `offset` below the
    // picture's top, made on first use. Rows take the colour at their centres.
    // The key of a shading's picture; `under` the opaque colour it lies on, if any.
    static ScaledKey shadingKey(const Vertex& top, const Vertex& bottom, float span, float offset, int w, int h,
                                const Vertex* under) {
        auto rgba = [](const Vertex& v) {
            return std::uint64_t(v.r) << 24 | std::uint64_t(v.g) << 16 | std::uint64_t(v.b) << 8 | v.a;
        };
        int spanBits = 0, offsetBits = 0;
        std::memcpy(&spanBits, &span, sizeof span);
        std::memcpy(&offsetBits, &offset, sizeof offset);
        if (!under) return ScaledKey{0, rgba(top) << 32 | rgba(bottom), spanBits, offsetBits, 0, 0, w, h};
        // Told apart from the plain shading by a window no picture has.
        const int rgb = int(under->r) << 16 | int(under->g) << 8 | under->b;
        return ScaledKey{0, rgba(top) << 32 | rgba(bottom), spanBits, offsetBits, rgb, 0, w, h, -2, -2, 0, 0};
    }

    SDL_Texture* shading(const Vertex& top, const Vertex& bottom, float span, float offset, int w, int h) {
        const ScaledKey key = shadingKey(top, bottom, span, offset, w, h, nullptr);
        if (SDL_Texture* found = findScaled(key)) return found;
        if (!makeRoomForScaled(w, h)) return nullptr;
        SDL_Texture* picture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!picture) return nullptr;
        auto mix = [](std::uint8_t a, std::uint8_t b, float t) {
            return static_cast<std::uint8_t>(std::lround(float(a) + (float(b) - float(a)) * t));
        };
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
        for (int row = 0; row < h; ++row) {
            const float t = std::clamp((float(row) + 0.5f - offset) / span, 0.0f, 1.0f);
            const std::uint8_t c[4] = {mix(top.r, bottom.r, t), mix(top.g, bottom.g, t), mix(top.b, bottom.b, t),
                                       mix(top.a, bottom.a, t)};
            std::uint8_t* line = px.data() + static_cast<std::size_t>(row) * w * 4;
            for (int x = 0; x < w; ++x) std::memcpy(line + x * 4, c, 4);
        }
        SDL_UpdateTexture(picture, nullptr, px.data(), w * 4);
        keepScaled(key, picture);
        return picture;
    }

    // The shading above drawn over an opaque colour, as one opaque picture; made on first use (by SDL's
    // own blend, so it holds what the two drawn one after the other do). Null when it cannot be made.
    SDL_Texture* shadingOver(const Vertex& colour, const Vertex& top, const Vertex& bottom, float span, float offset,
                             int w, int h) {
        const Uint32 format = opaquePictureFormat();
        if (format == SDL_PIXELFORMAT_UNKNOWN) return nullptr;
        const ScaledKey key = shadingKey(top, bottom, span, offset, w, h, &colour);
        if (SDL_Texture* found = findScaled(key)) return found;
        SDL_Texture* gradient = shading(top, bottom, span, offset, w, h);
        if (!gradient || !makeRoomForScaled(w, h)) return nullptr;
        SDL_Texture* picture = filledPicture(format, colour, w, h, gradient);
        if (picture) keepScaled(key, picture);
        return picture;
    }

    // Destroys an entry's texture, first handing its pixels back when it kept the only copy.
    void release(Cached& c) {
        if (auto source = c.lentBy.lock(); source && source->lentTo(this) && c.texture)
            source->takeBack(readTexture(c.texture, 0, 0, source->width(), source->height()));
        c.lentBy.reset();
        if (c.texture) SDL_DestroyTexture(c.texture);
        c.texture = nullptr;
    }

    static Bitmap readTexture(SDL_Texture* texture, int x, int y, int w, int h) {
        Bitmap out(w, h);
        SDL_Rect rect{x, y, w, h};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture, &rect, &pixels, &pitch) != 0) return out;
        for (int row = 0; row < h; ++row)
            std::memcpy(out.data() + static_cast<std::size_t>(row) * w * 4,
                        static_cast<const std::uint8_t*>(pixels) + static_cast<std::size_t>(row) * pitch,
                        static_cast<std::size_t>(w) * 4);
        SDL_UnlockTexture(texture);
        return out;
    }

    // A software renderer's streaming texture in our pixel format is plain memory that locking hands
    // out as it is, so it can stand in for the source's CPU copy.
    bool canKeepOnlyCopy() {
        if (canKeep) return *canKeep;
        SDL_RendererInfo info;
        bool ok = SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        bool format = false;
        for (Uint32 i = 0; ok && i < info.num_texture_formats; ++i)
            format = format || info.texture_formats[i] == SDL_PIXELFORMAT_RGBA32;
        canKeep = ok && format;
        return *canKeep;
    }
    std::optional<bool> canKeep;

    bool createSdlRenderer(bool accelerated) {
        if (surface) {
            sdl = SDL_CreateSoftwareRenderer(surface);
        } else if (window) {
            Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (accelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
            sdl = SDL_CreateRenderer(window, -1, flags);
            if (!sdl && accelerated) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
        return sdl != nullptr;
    }

    SDL_Texture* textureFor(const TextureSource& source) {
        auto& c = cache[source.id()];
        c.lastFrame = frame;
        if (c.texture && c.version == source.version()) return c.texture;
        // New pixels of the same size go into the texture the old ones had (no new surface to clear).
        SDL_Texture* reuse = nullptr;
        if (c.texture && !source.lentTo(this)) std::swap(reuse, c.texture);
        release(c);
        if (source.width() <= 0 || source.height() <= 0) {
            if (reuse) SDL_DestroyTexture(reuse);
            return nullptr;
        }
        // Pixels another renderer keeps are copied, not taken from it.
        Bitmap borrowed;
        if (source.pixelsLent()) borrowed = source.copyRegion(0, 0, source.width(), source.height());
        const Bitmap& px = source.pixelsLent() ? borrowed : source.pixels();
        auto owner = source.weak_from_this();
        const bool keep = !source.pixelsLent() && !owner.expired() && canKeepOnlyCopy();
        const int access = keep ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
        if (reuse) {
            int w = 0, h = 0, was = -1;
            Uint32 format = 0;
            if (SDL_QueryTexture(reuse, &format, &was, &w, &h) != 0 || format != SDL_PIXELFORMAT_RGBA32 ||
                was != access || w != px.width() || h != px.height()) {
                SDL_DestroyTexture(reuse);
                reuse = nullptr;
            }
        }
        c.texture = reuse ? reuse : SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, access, px.width(), px.height());
        if (!c.texture) return nullptr;
        SDL_UpdateTexture(c.texture, nullptr, px.data(), px.width() * 4);
        c.version = source.version();
        if (keep) {
            c.lentBy = owner;
            SDL_Texture* texture = c.texture;
            source.lendPixels(this, [texture](int x, int y, int w, int h) { return readTexture(texture, x, y, w, h); });
        }
        return c.texture;
    }

    void flush() {
        if (!batchOpen || indices.empty() || clipEmpty) {
            vertices.clear();
            indices.clear();
            batchOpen = false;
            return;
        }
        if (batchTexture) {
            SDL_SetTextureBlendMode(batchTexture, toSdl(batchBlend));
            SDL_SetTextureScaleMode(batchTexture, batchSmoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        } else {
            SDL_SetRenderDrawBlendMode(sdl, toSdl(batchBlend));
        }
        if (isSoftware()) {
            // Its rasteriser cannot take every triangle: see SoftwareGeometry.h.
            RasterTarget target;
            if (intoWidth > 0) {
                target.width = intoWidth;
                target.height = intoHeight;
            } else {
                SDL_GetRendererOutputSize(sdl, &target.width, &target.height);
            }
            if (batchTexture)
                SDL_QueryTexture(batchTexture, nullptr, nullptr, &target.textureWidth, &target.textureHeight);
            fitForSoftwareRaster(vertices, indices, target);
            if (indices.empty()) {
                vertices.clear();
                batchOpen = false;
                return;
            }
        }
        if (!damage && intoWidth == 0) presentWhole = true;
        SDL_RenderGeometry(sdl, batchTexture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                           static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
        ++drawCalls;
        triangles += static_cast<int>(indices.size() / 3);
        vertices.clear();
        indices.clear();
        batchOpen = false;
    }

    bool isSoftware() {
        if (!software) {
            SDL_RendererInfo info;
            software = SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        }
        return *software;
    }

    void applyClip() {
        auto effective = intersect(clip, damage);
        // An empty rectangle would turn SDL's clipping off: such draws are dropped instead.
        clipEmpty = effective && (effective->width <= 0 || effective->height <= 0);
        if (effective && !clipEmpty) {
            SDL_Rect r{effective->x, effective->y, effective->width, effective->height};
            SDL_RenderSetClipRect(sdl, &r);
        } else {
            SDL_RenderSetClipRect(sdl, nullptr);
        }
    }

    // A copy or a fill for a plain quad on the software renderer; false when it is not plain.
    // `under`: the opaque fill drawn just before, if any.
    bool drawPlainQuad(const TextureSource* source, BlendMode blend, std::span<const Vertex, 4> q,
                       const std::optional<OpaqueFill>& under) {
        constexpr float kEdge = 1e-3f;
        const Vertex &tl = q[0], &tr = q[1], &bl = q[2], &br = q[3];
        if (!near(tl.y, tr.y, kEdge) || !near(bl.y, br.y, kEdge) || !near(tl.x, bl.x, kEdge) ||
            !near(tr.x, br.x, kEdge) || !(tr.x > tl.x) || !(bl.y > tl.y))
            return false;
        // A scaled quad past the target's edges is copied as far as the target shows it (geometry
        // is cut there and samples otherwise); 1:1 and shaded ones stay geometry past the origin.
        const bool pastOrigin = tl.x < 0 || tl.y < 0;
        auto sameColour = [](const Vertex& a, const Vertex& b) {
            return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
        };
        SDL_Rect dst{pixelEdge(tl.x), pixelEdge(tl.y), 0, 0};
        dst.w = pixelEdge(tr.x) - dst.x;
        dst.h = pixelEdge(bl.y) - dst.y;
        // A solid quad shaded top to bottom (a sky's gradient): a picture of its rows, or one fill a row.
        if (!source && sameColour(tl, tr) && sameColour(bl, br) && !sameColour(tl, bl)) {
            if (pastOrigin) return false;
            flush();
            if (clipEmpty || dst.w <= 0 || dst.h <= 0) return true;
            if (blend == BlendMode::Normal && under && dst.x >= under->rect.x && dst.y >= under->rect.y && dst.x + dst.w <= under->rect.x + under->rect.w &&
                dst.y + dst.h <= under->rect.y + under->rect.h)
                if (SDL_Texture* picture = shadingOver(under->colour, tl, bl, bl.y - tl.y, tl.y - float(dst.y), dst.w, dst.h)) {
                    copy(picture, nullptr, &dst, SDL_BLENDMODE_NONE);
                    ++drawCalls;
                    ++fastCalls;
                    return true;
                }
            if (SDL_Texture* picture = shading(tl, bl, bl.y - tl.y, tl.y - float(dst.y), dst.w, dst.h)) {
                copy(picture, nullptr, &dst, toSdl(blend));
                ++drawCalls;
                ++fastCalls;
                return true;
            }
            auto area = intersect(clip, damage);
            int y0 = dst.y, y1 = dst.y + dst.h;
            if (area) y0 = std::max(y0, area->y), y1 = std::min(y1, area->y + area->height);
            SDL_SetRenderDrawBlendMode(sdl, toSdl(blend));
            const float span = bl.y - tl.y;
            auto mix = [](std::uint8_t a, std::uint8_t b, float t) {
                return static_cast<Uint8>(std::lround(float(a) + (float(b) - float(a)) * t));
            };
            for (int row = y0; row < y1; ++row) {
                const float t = std::clamp((float(row) + 0.5f - tl.y) / span, 0.0f, 1.0f);
                SDL_SetRenderDrawColor(sdl, mix(tl.r, bl.r, t), mix(tl.g, bl.g, t), mix(tl.b, bl.b, t), mix(tl.a, bl.a, t));
                SDL_Rect line{dst.x, row, dst.w, 1};
                SDL_RenderFillRect(sdl, &line);
            }
            ++drawCalls;
            ++fastCalls;
            return true;
        }
        for (const Vertex& v : q)
            if (!sameColour(v, tl)) return false;
        if (!source) {
            flush();
            if (clipEmpty || dst.w <= 0 || dst.h <= 0) return true;
            // Opaque over is a plain fill, which SDL does far faster than a blended one.
            const bool opaque = blend == BlendMode::Normal && tl.a == 255;
            if (blend == BlendMode::Normal && tl.a == 0) return true;  // leaves every pixel as it is
            // A large translucent one (a veil, a fade): its colour's opaque picture at its alpha.
            if (blend == BlendMode::Normal && !opaque && intoWidth == 0 && std::int64_t(dst.w) * dst.h >= 64 * 64) {
                int targetW = 0, targetH = 0;
                SDL_GetRendererOutputSize(sdl, &targetW, &targetH);
                const SDL_Rect target{0, 0, targetW, targetH};
                SDL_Rect shown;
                if (!SDL_IntersectRect(&dst, &target, &shown)) return true;
                if (SDL_Texture* picture = solid(tl, shown.w, shown.h)) {
                    Vertex tint = tl;
                    tint.r = tint.g = tint.b = 255;
                    copy(picture, nullptr, &shown, SDL_BLENDMODE_BLEND, tint);
                    ++drawCalls;
                    ++fastCalls;
                    return true;
                }
            }
            SDL_SetRenderDrawBlendMode(sdl, toSdl(opaque ? BlendMode::None : blend));
            SDL_SetRenderDrawColor(sdl, tl.r, tl.g, tl.b, tl.a);
            SDL_RenderFillRect(sdl, &dst);
            if (opaque && intoWidth == 0) lastFill = OpaqueFill{dst, tl};
            ++drawCalls;
            ++fastCalls;
            return true;
        }
        // Textured, not mirrored: a copy, scaled unless 1:1 over whole texels.
        if (!near(tl.u, bl.u, 1e-6f) || !near(tr.u, br.u, 1e-6f) || !near(tl.v, tr.v, 1e-6f) ||
            !near(bl.v, br.v, 1e-6f))
            return false;
        const float tw = static_cast<float>(source->width()), th = static_cast<float>(source->height());
        const float u0 = tl.u * tw, u1 = tr.u * tw, v0 = tl.v * th, v1 = bl.v * th;
        if (!(u1 > u0) || !(v1 > v0)) return false;
        constexpr float kTexel = 1e-2f;
        const bool oneToOne = near(u0, std::round(u0), kTexel) && near(u1, std::round(u1), kTexel) &&
                              near(v0, std::round(v0), kTexel) && near(v1, std::round(v1), kTexel) &&
                              near(u1 - u0, tr.x - tl.x, kTexel) && near(v1 - v0, bl.y - tl.y, kTexel);
        SDL_Rect src;
        if (oneToOne) {
            src = {static_cast<int>(std::round(u0)), static_cast<int>(std::round(v0)), 0, 0};
            src.w = static_cast<int>(std::round(u1)) - src.x;
            src.h = static_cast<int>(std::round(v1)) - src.y;
            if (src.w != dst.w || src.h != dst.h) return false;
            if (pastOrigin) return false;  // a copy cut there sits a texel off the rasteriser's
        } else {
            // The rasteriser drops the fractions of the corners' texels, then spreads one texel less
            // than they span over the quad (the last one barely shows): a copy of that many samples
            // the same texels, while the rasteriser takes the quad whole (uncut at the target's edge).
            const int x0 = static_cast<int>(u0), y0 = static_cast<int>(v0);
            const int x1 = static_cast<int>(u1), y1 = static_cast<int>(v1);
            if (x0 >= source->width() || y0 >= source->height() || x1 > source->width() || y1 > source->height() ||
                dst.w > 0xffff || dst.h > 0xffff)
                return false;
            // A region within two texels (the stretched middle of a three- or nine-slice image)
            // spreads its first texel.
            src = {x0, y0, std::max(1, x1 - x0 - 1), std::max(1, y1 - y0 - 1)};
        }
        SDL_Texture* texture = textureFor(*source);
        if (!texture) return true;
        flush();
        if (clipEmpty || dst.w <= 0 || dst.h <= 0) return true;
        if (blend == BlendMode::Normal && tl.a == 0) return true;  // leaves every pixel as it is
        SDL_Rect from = src;
        SDL_Rect to = dst;
        const bool largeFade = blend == BlendMode::Normal && tl.a < 255 && std::int64_t(dst.w) * dst.h >= 64 * 64;
        if (src.w != dst.w || src.h != dst.h) {
            // Only the part inside the target is scaled: the same part whatever the clip or damage
            // area, so a cut draw shows what the uncut one shows there.
            int targetW = intoWidth, targetH = intoHeight;
            if (targetW <= 0) SDL_GetRendererOutputSize(sdl, &targetW, &targetH);
            SDL_Rect shown;
            const SDL_Rect target{0, 0, targetW, targetH};
            if (!SDL_IntersectRect(&dst, &target, &shown)) return true;
            const bool inside = shown.x == dst.x && shown.y == dst.y && shown.w == dst.w && shown.h == dst.h;
            const SDL_Rect window{shown.x - dst.x, shown.y - dst.y, shown.w, shown.h};
            // Opaque regions fade fast from their pictures without an alpha channel.
            if (largeFade && std::int64_t(shown.w) * shown.h >= 64 * 64 && !regionOpaque(*source, src) &&
                fadedCopy(*source, texture, src, dst.w, dst.h, window, shown, tl)) {
                ++drawCalls;
                ++fastCalls;
                return true;
            }
            SDL_Texture* scaled = scaledCopy(*source, texture, src, dst.w, dst.h, inside ? nullptr : &window);
            if (!scaled) return false;
            // Into a texture with alpha of its own a faded opaque picture must blend that alpha too.
            if (intoWidth > 0 && tl.a < 255 && !hasAlphaChannel(scaled)) return false;
            texture = scaled;
            from = {0, 0, shown.w, shown.h};
            to = shown;
        }
        copy(texture, &from, &to, toSdl(blend), tl);
        ++drawCalls;
        ++fastCalls;
        return true;
    }

    // Draws into a new width x height picture, starting from `from`'s pixels or transparent, and
    // returns what it holds (empty when it could not be made).
    Bitmap renderInto(int width, int height, const std::function<void()>& drawing, const TextureSource* from) {
        flush();
        lastFill.reset();
        SDL_Texture* previous = SDL_GetRenderTarget(sdl);
        auto savedClip = clip;
        auto savedDamage = damage;
        SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!texture) return {};
        damage.reset();
        SDL_SetRenderTarget(sdl, texture);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
        SDL_RenderClear(sdl);
        // Start from the current content so repeated draws accumulate.
        if (from)
            if (SDL_Texture* old = textureFor(*from)) copy(old, nullptr, nullptr, SDL_BLENDMODE_NONE);
        clip.reset();
        applyClip();
        intoWidth = width;
        intoHeight = height;
        drawing();
        flush();
        intoWidth = intoHeight = 0;
        Bitmap out(width, height, Bitmap::Unfilled{});
        if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), out.width() * 4) != 0)
            out = Bitmap(width, height);
        SDL_SetRenderTarget(sdl, previous);
        SDL_DestroyTexture(texture);
        clip = savedClip;
        damage = savedDamage;
        applyClip();
        return out;
    }

    void restoreIfLost() {
        if (!lost) return;
        dropTextures();
        if (SDL_GetRenderTarget(sdl)) SDL_SetRenderTarget(sdl, nullptr);
        dropFrameTexture();
        if (deviceLost) {
            if (sdl) SDL_DestroyRenderer(sdl);
            sdl = nullptr;
            software.reset();
            createSdlRenderer(true);
            findCopySubBuffer();
        }
        lost = deviceLost = false;
        auto snapshot = listeners;
        for (auto& l : snapshot) l.fn();
    }
};

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    SDL_AddEventWatch(&Impl::watch, impl_.get());
    if (const char* whole = std::getenv("VINDEL_WHOLE_FRAMES"); whole && std::string_view(whole) == "1") {
        impl_->wholeFrames = true;
        impl_->fastPaths = false;
    }
    impl_->findCopySubBuffer();
}

Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::createHeadless(int width, int height, Backend backend) {
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    auto impl = std::make_unique<Impl>();
    if (backend == Backend::Accelerated) {
        bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!ok && !std::getenv("SDL_VIDEODRIVER")) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
            ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        }
        if (ok) {
            impl->videoInit = true;
            impl->window = SDL_CreateWindow("vindel", 0, 0, width, height, SDL_WINDOW_HIDDEN);
            impl->ownsWindow = impl->window != nullptr;
            if (impl->window) {
                Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
                impl->sdl = SDL_CreateRenderer(impl->window, -1, flags);
            }
            if (impl->sdl) {
                SDL_RendererInfo info;
                SDL_GetRendererInfo(impl->sdl, &info);
                if (!(info.flags & SDL_RENDERER_ACCELERATED)) {
                    SDL_DestroyRenderer(impl->sdl);
                    impl->sdl = nullptr;
                }
            }
            if (!impl->sdl && impl->window) {
                SDL_DestroyWindow(impl->window);
                impl->window = nullptr;
                impl->ownsWindow = false;
            }
        }
        if (impl->sdl) return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
    }
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!impl->surface || !impl->createSdlRenderer(false)) return nullptr;
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

std::unique_ptr<Renderer> Renderer::createForWindow(void* sdlWindow, Backend backend) {
    assert(sdlWindow);
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    auto impl = std::make_unique<Impl>();
    impl->window = static_cast<SDL_Window*>(sdlWindow);
    if (!impl->createSdlRenderer(backend == Backend::Accelerated)) return nullptr;
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

int Renderer::outputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->sdl, &w, &h);
    return w;
}

int Renderer::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->sdl, &w, &h);
    return h;
}

bool Renderer::isAccelerated() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(impl_->sdl, &info) != 0) return false;
    return (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

std::string Renderer::backendName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(impl_->sdl, &info) != 0) return "unknown";
    return info.name ? info.name : "unknown";
}

void Renderer::beginFrame(std::uint32_t clearRgb, float clearAlpha) {
    impl_->startFrame();
    SDL_SetRenderDrawBlendMode(impl_->sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(impl_->sdl, (clearRgb >> 16) & 0xff, (clearRgb >> 8) & 0xff, clearRgb & 0xff,
                           static_cast<Uint8>(std::clamp(clearAlpha, 0.0f, 1.0f) * 255.0f + 0.5f));
    SDL_RenderClear(impl_->sdl);
}

bool Renderer::beginPartialFrame() {
    auto& im = *impl_;
    if (im.lost || !im.lastFrameKept || im.wholeFrames || im.settleFrames > 0) return false;
    int w = 0, h = 0;
    im.windowOutputSize(w, h);
    if (w != im.keptWidth || h != im.keptHeight || im.wantsFrameTexture() != (im.frameTexture != nullptr)) return false;
    im.startFrame();
    im.presentWhole = false;
    return true;
}

bool Renderer::settling() const { return impl_->settleFrames > 0; }

void Renderer::endFrame() {
    auto& im = *impl_;
    im.flush();
    im.clip.reset();
    im.damage.reset();
    im.applyClip();
    bool kept = true;
    if (im.frameTexture && SDL_GetRenderTarget(im.sdl) == im.frameTexture) {
        SDL_SetRenderTarget(im.sdl, nullptr);
        SDL_RenderSetClipRect(im.sdl, nullptr);
        SDL_SetTextureScaleMode(im.frameTexture, SDL_ScaleModeNearest);
        if (im.copySubBuffer && im.presentByCopy()) {
            ++im.presented;
            im.lastFrameKept = true;
            im.notePresentedSize();
            return;
        }
        im.copy(im.frameTexture, nullptr, nullptr, SDL_BLENDMODE_NONE);
    } else if (!im.isSoftware()) {
        kept = false;  // a window's back buffer is undefined after presenting
    }
    SDL_RenderPresent(im.sdl);
    ++im.presented;
    im.lastFrameKept = kept;
    im.notePresentedSize();
}

void Renderer::clearRect(const ClipRect& area, std::uint32_t rgb, float alpha) {
    auto& im = *impl_;
    im.flush();
    im.lastFill.reset();
    SDL_Rect r{area.x, area.y, area.width, area.height};
    if (r.w <= 0 || r.h <= 0) return;
    im.notePresentArea(area);
    SDL_RenderSetClipRect(im.sdl, nullptr);
    SDL_SetRenderDrawBlendMode(im.sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(im.sdl, (rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff,
                           static_cast<Uint8>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f));
    SDL_RenderFillRect(im.sdl, &r);
    im.applyClip();
}

void Renderer::setDamageClip(std::optional<ClipRect> area) {
    if (area == impl_->damage) return;
    impl_->lastFill.reset();
    impl_->flush();
    if (area) impl_->notePresentArea(*area);
    impl_->damage = area;
    impl_->applyClip();
}

void Renderer::setFrameTexture(bool on) {
    impl_->frameTextureSetting = on;
    impl_->lastFrameKept = false;
}

bool Renderer::usesFrameTexture() const { return impl_->wantsFrameTexture(); }

void Renderer::setFastPaths(bool on) { impl_->fastPaths = on; }

bool Renderer::copiesPlainQuads() const { return impl_->fastPaths && impl_->isSoftware(); }

void Renderer::drawQuad(const TextureSource* source, bool smoothing, BlendMode blend, std::span<const Vertex, 4> corners) {
    auto& im = *impl_;
    const auto under = std::exchange(im.lastFill, std::nullopt);
    if (im.fastPaths && im.isSoftware() && !im.lost && im.drawPlainQuad(source, blend, corners, under)) return;
    static constexpr int kQuad[6] = {0, 1, 2, 1, 3, 2};
    draw(source, smoothing, blend, corners, kQuad);
}

std::optional<ClipRect> Renderer::opaqueCover(const TextureSource* source, BlendMode blend,
                                              std::span<const Vertex, 4> q, const std::optional<ClipRect>& clip) {
    auto& im = *impl_;
    if (!im.fastPaths || im.lost || (blend != BlendMode::Normal && blend != BlendMode::None)) return std::nullopt;
    constexpr float kEdge = 1e-3f;
    const Vertex &tl = q[0], &tr = q[1], &bl = q[2], &br = q[3];
    if (!near(tl.y, tr.y, kEdge) || !near(bl.y, br.y, kEdge) || !near(tl.x, bl.x, kEdge) || !near(tr.x, br.x, kEdge) ||
        !(tr.x > tl.x) || !(bl.y > tl.y))
        return std::nullopt;
    if (blend == BlendMode::Normal) {
        for (const Vertex& v : q)
            if (v.a != 255) return std::nullopt;
        if (source) {
            // Not mirrored, and every texel it can sample opaque.
            const float tw = float(source->width()), th = float(source->height());
            const float u0 = tl.u * tw, u1 = tr.u * tw, v0 = tl.v * th, v1 = bl.v * th;
            if (!near(tl.u, bl.u, 1e-6f) || !near(tr.u, br.u, 1e-6f) || !near(tl.v, tr.v, 1e-6f) ||
                !near(bl.v, br.v, 1e-6f) || !(u1 > u0) || !(v1 > v0))
                return std::nullopt;
            const int x0 = std::max(0, int(std::floor(u0)) - 1), y0 = std::max(0, int(std::floor(v0)) - 1);
            const int x1 = std::min(source->width(), int(std::ceil(u1)) + 1);
            const int y1 = std::min(source->height(), int(std::ceil(v1)) + 1);
            if (x1 <= x0 || y1 <= y0 || !im.regionOpaque(*source, SDL_Rect{x0, y0, x1 - x0, y1 - y0})) return std::nullopt;
        }
    }
    int targetW = im.intoWidth, targetH = im.intoHeight;
    if (targetW <= 0) SDL_GetRendererOutputSize(im.sdl, &targetW, &targetH);
    // An edge inside the target may land a pixel either way (a copy or the rasteriser): a pixel in
    // from it is surely covered; an edge at or past the target's is covered up to it.
    auto inner = [](float edge, int limit, int inward) {
        const float e = inward > 0 ? std::ceil(edge) : std::floor(edge);
        if (inward > 0) return edge <= 0 ? 0 : int(e) + 1;
        return edge >= float(limit) ? limit : int(e) - 1;
    };
    const int left = inner(tl.x, targetW, 1), right = inner(tr.x, targetW, -1);
    const int top = inner(tl.y, targetH, 1), bottom = inner(bl.y, targetH, -1);
    ClipRect cover{left, top, right - left, bottom - top};
    if (clip) {
        const int cx0 = std::max(cover.x, clip->x), cy0 = std::max(cover.y, clip->y);
        const int cx1 = std::min(cover.x + cover.width, clip->x + clip->width);
        const int cy1 = std::min(cover.y + cover.height, clip->y + clip->height);
        cover = {cx0, cy0, cx1 - cx0, cy1 - cy0};
    }
    if (cover.width <= 0 || cover.height <= 0) return std::nullopt;
    return cover;
}

void Renderer::flush() { impl_->flush(); }

void Renderer::upload(const TextureSource& source) {
    if (!impl_->lost) impl_->textureFor(source);  // a lost context makes it again on the next frame
}

void Renderer::draw(const TextureSource* source, bool smoothing, BlendMode blend, std::span<const Vertex> vertices,
                    std::span<const int> indices) {
    impl_->lastFill.reset();
    if (vertices.empty()) return;
    SDL_Texture* texture = source ? impl_->textureFor(*source) : nullptr;
    if (source && !texture) return;
    auto& im = *impl_;
    if (im.batchOpen && (im.batchTexture != texture || im.batchBlend != blend || im.batchSmoothing != smoothing))
        im.flush();
    im.batchOpen = true;
    im.batchTexture = texture;
    im.batchBlend = blend;
    im.batchSmoothing = smoothing;
    int base = static_cast<int>(im.vertices.size());
    im.vertices.insert(im.vertices.end(), vertices.begin(), vertices.end());
    if (indices.empty()) {
        for (std::size_t i = 0; i < vertices.size(); ++i) im.indices.push_back(base + static_cast<int>(i));
    } else {
        for (int i : indices) {
            assert(i >= 0 && static_cast<std::size_t>(i) < vertices.size() && "index outside this draw's vertices");
            im.indices.push_back(base + i);
        }
    }
}

void Renderer::setClip(std::optional<ClipRect> clip) {
    if (clip == impl_->clip) return;
    impl_->lastFill.reset();
    impl_->flush();
    impl_->clip = clip;
    impl_->applyClip();
}

std::optional<ClipRect> Renderer::clip() const { return impl_->clip; }

void Renderer::renderInto(TextureSource& target, const std::function<void()>& drawing) {
    if (target.width() <= 0 || target.height() <= 0) return;
    Bitmap out = impl_->renderInto(target.width(), target.height(), drawing, &target);
    if (!out.empty()) target.replacePixels(std::move(out));
}

Bitmap Renderer::renderToPixels(int width, int height, const std::function<void()>& drawing) {
    if (width <= 0 || height <= 0) return {};
    return impl_->renderInto(width, height, drawing, nullptr);
}

Bitmap Renderer::readPixels() {
    impl_->flush();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->sdl, &w, &h);
    Bitmap out(w, h);
    auto savedClip = impl_->clip;
    SDL_RenderSetClipRect(impl_->sdl, nullptr);
    SDL_RenderReadPixels(impl_->sdl, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), w * 4);
    impl_->clip = savedClip;
    impl_->applyClip();
    return out;
}

int Renderer::drawCallCount() const { return impl_->drawCalls; }
int Renderer::fastPathCount() const { return impl_->fastCalls; }
int Renderer::triangleCount() const { return impl_->triangles; }
std::int64_t Renderer::presentedFrameCount() const { return impl_->presented; }

void Renderer::handleDeviceReset() {
    impl_->lost = true;
    impl_->deviceLost = true;
}

events::Subscription Renderer::onContextRestored(std::function<void()> listener) {
    auto id = impl_->nextListener++;
    impl_->listeners.push_back({id, std::move(listener)});
    std::weak_ptr<char> life = impl_->life;
    Impl* im = impl_.get();
    return events::Subscription([life, im, id] {
        if (life.expired()) return;
        std::erase_if(im->listeners, [id](const Impl::Listener& l) { return l.id == id; });
    });
}

int Renderer::uploadedTextureCount() const {
    int n = 0;
    for (auto& [id, c] : impl_->cache)
        if (c.texture) ++n;
    return n;
}

}  // namespace vindel::platform::render
