// Frames that draw only what changed must show exactly what a whole frame shows: the same scene is
// driven through a sequence of changes on two renderers, one drawing partial frames (straight into
// its memory, or into a kept frame texture as the accelerated renderers do) and one drawing every
// frame whole, and every frame's pixels are compared.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "TestAssets.h"
#include "platform/display/AssetManager.h"
#include "platform/display/BitmapTextRenderer.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/FrameRecord.h"
#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

#ifdef VINDEL_TEST_X11
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include "MissingTool.h"
#include "Xvfb.h"
#endif

using namespace vindel::platform::display;
namespace render = vindel::platform::render;

namespace {

// The output is 76800 pixels, which the area limits below are measured against.
constexpr int kW = 320, kH = 240;

// Every texel different, so a shifted or stale sample shows.
std::shared_ptr<const Texture> patterned(int w, int h) {
    // Alpha is the lowest byte. Every ninth column is half transparent, so what lies underneath
    // shows through, and an area blended twice or not cleared first comes out different.
    render::Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.setPixel(x, y, (std::uint32_t(x * 7 & 255) << 24) | (std::uint32_t(y * 5 & 255) << 16) |
                                 (std::uint32_t((x ^ y) * 3 & 255) << 8) | (x % 9 == 0 ? 0x80u : 0xffu));
    return Texture::fromBitmap(std::move(b));
}

// One of each thing a partial frame has to get right: a full background, whole and fractional
// positions, a fade, a turn, a flat quad, a clipped container and text. Building two of them from
// the same files gives two equal scenes, which stay equal as long as both go through the same
// steps.
struct Scene {
    explicit Scene(vindel::testsupport::TestAssets& files) : assets(&fonts) {
        assets.enqueue(files.dir.path());
        assets.loadQueue();
        auto tex = patterned(96, 64);
        back = &stage.addChild(std::make_unique<Image>(patterned(kW, kH)));
        layer = &stage.addChild(std::make_unique<DisplayObjectContainer>());
        bird = &layer->addChild(std::make_unique<Image>(tex));
        bird->setPosition(20, 30);
        cloud = &layer->addChild(std::make_unique<Image>(tex));
        cloud->setPosition(200.25, 12.5);
        cloud->setAlpha(0.7);
        spinner = &stage.addChild(std::make_unique<Image>(tex));
        spinner->setPosition(150, 150);
        spinner->setRotation(0.3);
        box = &stage.addChild(std::make_unique<Quad>(40, 30, 0x3366cc));
        box->setPosition(60, 160);
        clipped = &stage.addChild(std::make_unique<DisplayObjectContainer>());
        clipped->setClipRect(Rectangle{0, 0, 60, 40});
        clipped->setPosition(240, 180);
        // The 96x64 picture is larger than the 60x40 clip, so moving it later changes pixels
        // inside the clip while parts of it stay cut off.
        clipped->addChild(std::make_unique<Image>(tex));
        label = &stage.addChild(std::make_unique<BitmapTextRenderer>(&fonts));
        label->setTextFormat({"sans"});
        label->setText("Ola");
        label->setPosition(100, 100);
    }
    // Must outlive assets and the label, which both hold its address, so it is declared ahead of
    // assets and stage.
    FontRegistry fonts;
    AssetManager assets;
    Stage stage{kW, kH, 0x204060};
    Image* back = nullptr;
    DisplayObjectContainer* layer = nullptr;
    Image* bird = nullptr;
    Image* cloud = nullptr;
    Image* spinner = nullptr;
    Quad* box = nullptr;
    DisplayObjectContainer* clipped = nullptr;
    BitmapTextRenderer* label = nullptr;
};

// One change to a scene. act holds no state of its own, so the same step can be applied to several
// scenes with the same result.
struct Step {
    const char* what;
    std::function<void(Scene&)> act;
    bool small;  // a change of a few objects: the partial frame must not have drawn everything
};

// The steps build on each other and must run in this order on one scene: the quad added in the
// middle is removed two steps later, and the hidden box is shown again further down. The list is
// built once, on the first call, and shared by the software and the window test.
const std::vector<Step>& steps() {
    static const std::vector<Step> all = {
        {"the bird flies a whole pixel", [](Scene& s) { s.bird->setX(s.bird->x() + 1); }, true},
        {"the bird flies part of a pixel", [](Scene& s) { s.bird->setPosition(s.bird->x() + 0.4, 31.7); }, true},
        {"a cloud drifts and fades", [](Scene& s) { s.cloud->setX(196.6); s.cloud->setAlpha(0.4); }, true},
        {"the spinner turns", [](Scene& s) { s.spinner->setRotation(0.9); }, true},
        {"a quad comes in the middle", [](Scene& s) {
             // Named so that the later step can find it through the layer, since Scene keeps no
             // pointer to it.
             auto& q = s.layer->addChildAt(std::make_unique<Quad>(30, 30, 0xff8800), 1);
             q.setName("new");
             q.setPosition(30, 40);
         }, true},
        {"the bird goes behind it", [](Scene& s) { s.layer->setChildIndex(*s.bird, 2); }, true},
        {"the quad goes", [](Scene& s) { s.layer->removeChild(*s.layer->childByName("new"), Dispose::Yes); }, true},
        {"the text changes", [](Scene& s) { s.label->setText("Ola, Ana"); }, true},
        {"the box is hidden", [](Scene& s) { s.box->setVisible(false); }, true},
        {"the clipped child moves under its clip", [](Scene& s) { s.clipped->childAt(0)->setX(-7); }, true},
        {"the box comes back coloured per corner", [](Scene& s) {
             s.box->setVisible(true);
             s.box->setVertexColor(Quad::BottomRight, 0x00ff00);
         }, true},
        {"two changes far apart", [](Scene& s) { s.bird->setPosition(2, 2); s.clipped->setPosition(250, 190); }, true},
        {"the whole layer moves", [](Scene& s) { s.layer->setPosition(-3, 4); }, false},
        {"the stage colour changes", [](Scene& s) { s.stage.setColor(0x102030); s.back->setAlpha(0.5); }, false},
        {"the background pattern shifts", [](Scene& s) { s.back->setX(0.5); }, false},
        {"a bird flies off the edge", [](Scene& s) { s.bird->setPosition(-50, 200); }, true},
    };
    return all;
}

// Exact comparison, alpha included, with no tolerance. It stops at the first difference in row
// order and describes it in where, which is left as it was when the bitmaps are equal.
bool sameBitmaps(const render::Bitmap& a, const render::Bitmap& b, std::string& where) {
    // The comma operator sets the message and then returns false in one statement.
    if (a.width() != b.width() || a.height() != b.height()) return where = "size", false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                char buf[96];
                std::snprintf(buf, sizeof buf, "(%d, %d): %08x against %08x", x, y, a.pixel(x, y), b.pixel(x, y));
                where = buf;
                return false;
            }
    return true;
}

// Sums the areas of the stage's last frame, so areas that overlapped would count twice. An empty
// list, a frame that drew nothing, gives 0. The width is widened before the product.
long long drawnPixels(const Stage& stage) {
    long long n = 0;
    for (const auto& r : stage.lastDrawnAreas()) n += static_cast<long long>(r.width) * r.height;
    return n;
}

// Direct leaves the frame in the renderer's own memory; FrameTexture has it kept in a texture.
enum class Path { Direct, FrameTexture };
struct Setup {
    Path path;
    bool fastPaths;
};

class PartialFrames : public ::testing::TestWithParam<Setup> {};

// Two equal scenes take the same steps, each on a renderer of its own, and after every step the
// pixels must be identical. Errors do not wash out: a stale area left by one step stays in the
// partial renderer's picture and shows in the steps that follow, until something draws over it.
TEST_P(PartialFrames, EveryFrameMatchesTheWholeFrame) {
    vindel::testsupport::TestAssets files;
    Scene partial(files), whole(files);
    auto pr = render::Renderer::createHeadless(kW, kH, render::Backend::Software);
    auto wr = render::Renderer::createHeadless(kW, kH, render::Backend::Software);
    ASSERT_TRUE(pr && wr);
    pr->setFrameTexture(GetParam().path == Path::FrameTexture);
    pr->setFastPaths(GetParam().fastPaths);
    // Set the same on both renderers, so that a difference can come only from how much was drawn
    // and not from how a quad was filled.
    wr->setFastPaths(GetParam().fastPaths);
    whole.stage.setPartialFrames(false);

    // A partial frame patches the one before it, so both sides need a finished first frame before
    // any step.
    partial.stage.renderFrame(*pr);
    whole.stage.renderFrame(*wr);
    for (const Step& step : steps()) {
        SCOPED_TRACE(step.what);
        step.act(partial);
        step.act(whole);
        ASSERT_TRUE(partial.stage.needsRender());
        partial.stage.renderFrame(*pr);
        whole.stage.renderFrame(*wr);
        std::string where;
        EXPECT_TRUE(sameBitmaps(pr->readPixels(), wr->readPixels(), where)) << where;
        // Less than 25600 of 76800 pixels. Without this, a stage that always drew everything would
        // pass the comparison above.
        if (step.small) EXPECT_LT(drawnPixels(partial.stage), kW * kH / 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, PartialFrames,
                         ::testing::Values(Setup{Path::Direct, true}, Setup{Path::FrameTexture, true},
                                           Setup{Path::Direct, false}),
                         [](const auto& info) {
                             // Gives Direct, FrameTexture and DirectAllGeometry. The names must
                             // differ, or the test framework refuses the suite.
                             return std::string(info.param.path == Path::Direct ? "Direct" : "FrameTexture") +
                                    (info.param.fastPaths ? "" : "AllGeometry");
                         });

TEST(PartialFrames, AFrameWithNothingNewDrawsNothingAndANewOutputSizeDrawsAll) {
    vindel::testsupport::TestAssets files;
    Scene s(files);
    auto r = render::Renderer::createHeadless(kW, kH, render::Backend::Software);
    s.stage.renderFrame(*r);
    s.bird->setX(s.bird->x() + 3);
    s.stage.renderFrame(*r);
    // The 96x64 bird moved by 3 pixels touches about 99x64 = 6336 pixels, well inside the limit of
    // 15000.
    EXPECT_LT(drawnPixels(s.stage), 150 * 100);
    s.stage.renderFrame(*r);  // nothing changed since
    EXPECT_EQ(drawnPixels(s.stage), 0);
    // Nothing in the scene differs from the last frame, yet invalidate() must bring out all 76800
    // pixels.
    s.stage.invalidate();
    s.stage.renderFrame(*r);
    EXPECT_EQ(drawnPixels(s.stage), kW * kH);
    // Another stage drew into the renderer in between: its frame is not ours to patch.
    Scene other(files);
    other.stage.renderFrame(*r);
    s.bird->setX(s.bird->x() + 3);
    s.stage.renderFrame(*r);
    // Only the bird moved, but the pixels around it are the other stage's, so patching would leave
    // a mixture of both scenes.
    EXPECT_EQ(drawnPixels(s.stage), kW * kH);
}

#ifdef VINDEL_TEST_X11
// A GL window on X shows each partial frame by copying the areas it drew from the back buffer: what
// the X server then holds must be what it holds after a whole frame of the same scene.
// The video subsystem on X for one test, and the process as it was afterwards.
struct XVideo {
    // Changes state of the whole process, the DISPLAY variable and SDL's driver hint, which the
    // destructor puts back. If SDL does not start or gives no window, window stays null and the
    // caller has to check it.
    explicit XVideo(const std::string& display) {
        // Copied into a string before setenv() below, which may invalidate the pointer getenv()
        // returned.
        if (const char* old = std::getenv("DISPLAY")) oldDisplay = old;
        ::setenv("DISPLAY", display.c_str(), 1);
        // Override priority makes the hint win over a driver chosen in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
        started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (started) window = SDL_CreateWindow("frames", 0, 0, kW, kH, SDL_WINDOW_SHOWN);
    }
    // Undone in reverse: the window goes while the video subsystem still runs. A DISPLAY that was
    // not set before is removed again instead of being left empty.
    ~XVideo() {
        if (window) SDL_DestroyWindow(window);
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (oldDisplay) ::setenv("DISPLAY", oldDisplay->c_str(), 1);
        else ::unsetenv("DISPLAY");
    }
    std::optional<std::string> oldDisplay;
    bool started = false;
    SDL_Window* window = nullptr;
};

// With one window, each step is checked against itself: the partial frame is read back, then the
// same scene is drawn whole and read again. The order of the locals matters, since they are
// destroyed in reverse: renderer, scene, window, and the X server last.
TEST(PartialFrames, AGlWindowShowsWhatAWholeFrameShows) {
    auto x = vindel::testsupport::Xvfb::start("640x480x24");
    if (!x) {
        VINDEL_SKIP_OR_FAIL_UNDER_CI("no Xvfb");
    }
    // SDL counts its starts, so a second one would keep the running driver and ignore the hint for
    // X.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        GTEST_SKIP() << "video already started on another driver in this process";
    }
    XVideo video(x->display());
    vindel::testsupport::TestAssets files;
    Scene scene(files);
    auto r = video.window ? render::Renderer::createForWindow(video.window, render::Backend::Accelerated) : nullptr;
    SDL_SysWMinfo wm;
    // SDL reads the version in the struct to know its layout, so it has to be filled in before
    // SDL_GetWindowWMInfo() is called.
    SDL_VERSION(&wm.version);
    // The order of the tests matters: without a window r is null, and the null window is never
    // handed on to SDL.
    if (!r || r->backendName() != "opengl" || !SDL_GetWindowWMInfo(video.window, &wm)) {
        GTEST_SKIP() << "no GL window here";
    }
    // Read on the renderer's own connection: it has sent the copies by then.
    auto shown = [&] {
        // Asks the X server for what the window holds, not the renderer for what it drew; the copy
        // from the back buffer is the thing under test. If no image comes back, the loop is
        // skipped and the bitmap stays as it was built.
        XImage* image = XGetImage(wm.info.x11.display, wm.info.x11.window, 0, 0, kW, kH, AllPlanes, ZPixmap);
        render::Bitmap b(kW, kH);
        for (int y = 0; image && y < kH; ++y)
            for (int x = 0; x < kW; ++x) b.setPixel(x, y, std::uint32_t(XGetPixel(image, x, y) << 8) | 0xffu);
        if (image) XDestroyImage(image);
        return b;
    };
    scene.stage.renderFrame(*r);
    for (const Step& step : steps()) {
        SCOPED_TRACE(step.what);
        step.act(scene);
        scene.stage.renderFrame(*r);
        if (step.small) {
            EXPECT_LT(drawnPixels(scene.stage), kW * kH / 3);
        }
        // Has to be read before invalidate() and the whole frame replace what the window shows.
        const render::Bitmap partial = shown();
        scene.stage.invalidate();
        scene.stage.renderFrame(*r);
        std::string where;
        EXPECT_TRUE(sameBitmaps(partial, shown(), where)) << where;
    }
    // A resized window may show a stale, shifted buffer for its first frames at the new size (a
    // still screen drew only one): the stage keeps asking for whole frames until it settled.
    SDL_SetWindowSize(video.window, kW / 2, kH / 2);
    // Lets SDL take in the window's new size before the next frame is drawn.
    SDL_PumpEvents();
    scene.stage.invalidate();
    scene.stage.renderFrame(*r);
    EXPECT_TRUE(r->settling());
    int frames = 0;
    // The limit keeps a renderer that never settles from hanging the test; the check on frames
    // below then reports it.
    while (scene.stage.needsRender() && frames < 100) {
        scene.stage.renderFrame(*r);
        ++frames;
        // While settling, a frame may draw nothing or everything but not a part, since the buffer
        // it would patch may be stale.
        EXPECT_TRUE(scene.stage.lastDrawnAreas().empty() || drawnPixels(scene.stage) >= r->outputWidth() * r->outputHeight());
    }
    EXPECT_GT(frames, 1);
    EXPECT_LT(frames, 100);
    EXPECT_FALSE(r->settling());
}
#endif

// Draws that miss every changed area are not sent at all: clipping them away whole still costs
// their vertices and state changes, on every frame of a small animation.
TEST(PartialFrames, ASmallChangeSendsOnlyTheDrawsThatReachIt) {
    // Quads of 20x20 stand in cells of 40x40, so there are 20 pixels between neighbours and no
    // quad comes near the area another one changes.
    Stage stage(kW, kH, 0x204060);
    std::vector<Quad*> grid;
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 8; ++col) {
            // Colours alternate so neighbours never share a batch by accident.
            auto& q = stage.addChild(std::make_unique<Quad>(20, 20, (row + col) % 2 ? 0x3366cc : 0xcc6633));
            q.setPosition(col * 40 + 5, row * 40 + 5);
            grid.push_back(&q);
        }
    auto r = render::Renderer::createHeadless(kW, kH, render::Backend::Software);
    r->setFastPaths(false);  // every quad two triangles, so the count shows what was sent
    stage.renderFrame(*r);
    EXPECT_EQ(r->triangleCount(), 2 * int(grid.size()));
    // Index 9 is row 1, column 1. It goes from x 45 to 48, so the changed area ends at 68 while
    // its right neighbour begins at 85. Of the 48 quads, 96 triangles in the first frame, only
    // this one's two are sent again.
    grid[9]->setX(grid[9]->x() + 3);
    stage.renderFrame(*r);
    EXPECT_EQ(r->triangleCount(), 2);
}

TEST(ChangedAreas, OldAndNewBoundsOfWhatMovedCameOrWent) {
    // A draw of 10x10 pixels at (x, y). h stands for what was drawn: equal marks in both lists are
    // the same draw, unchanged.
    auto m = [](std::uint64_t h, int x, int y) { return DrawMark{h, {x, y, 10, 10}}; };
    using R = render::ClipRect;
    struct Case {
        const char* what;
        std::vector<DrawMark> last, now;
        std::vector<R> areas;
        std::vector<R> orElse;  // either draw of a swapped pair may count as the one that moved
    };
    // In "moved", mark 2 at x 50 gives way to mark 4 at x 52, and the two 10 pixel wide bounds
    // join to one area from 50 to 62, hence the width of 12.
    const std::vector<Case> cases = {
        {"same", {m(1, 0, 0), m(2, 50, 50)}, {m(1, 0, 0), m(2, 50, 50)}, {}},
        {"moved", {m(1, 0, 0), m(2, 50, 50), m(3, 200, 200)}, {m(1, 0, 0), m(4, 52, 50), m(3, 200, 200)},
         {R{50, 50, 12, 10}}},
        {"came", {m(1, 0, 0), m(3, 200, 200)}, {m(1, 0, 0), m(2, 100, 0), m(3, 200, 200)}, {R{100, 0, 10, 10}}},
        {"went", {m(1, 0, 0), m(2, 100, 0), m(3, 200, 200)}, {m(1, 0, 0), m(3, 200, 200)}, {R{100, 0, 10, 10}}},
        {"swapped", {m(1, 0, 0), m(2, 100, 0), m(3, 200, 200)}, {m(1, 0, 0), m(3, 200, 200), m(2, 100, 0)},
         {R{200, 200, 10, 10}}, {R{100, 0, 10, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto areas = changedAreas(c.last, c.now, 1000, 1000);
        // An empty list and no list mean different things: nothing to draw, as in the "same" row,
        // against draw the whole frame.
        ASSERT_TRUE(areas.has_value());
        // A row without an alternative is always held to areas. Testing orElse for emptiness first
        // matters, or an empty result would match an empty orElse and pass unchecked.
        if (c.orElse.empty() || *areas != c.orElse) EXPECT_EQ(*areas, c.areas);
    }
    // Everything different: a whole frame.
    std::vector<DrawMark> all, moved;
    // A hundred draws that each fill the output, with no mark in common between the two frames.
    for (int i = 0; i < 100; ++i) {
        all.push_back(DrawMark{std::uint64_t(i), {0, 0, 1000, 1000}});
        moved.push_back(DrawMark{std::uint64_t(i + 1000), {0, 0, 1000, 1000}});
    }
    EXPECT_FALSE(changedAreas(all, moved, 1000, 1000).has_value());
}

}  // namespace

// Draws wholly under a later opaque quad that covers the area drawn are left out: the picture is the
// one every draw makes, and fewer draws reach the renderer. A cover that lets anything through (a
// fade, a transparent texel, a turn) or leaves part of the area uncovered leaves every draw in.
TEST(PartialFrames, DrawsHiddenUnderAnOpaqueCoverAreLeftOut) {
    // Every texel has full alpha, except, when asked for, one in the middle. That single texel is
    // enough to make the picture unfit as a cover.
    auto opaque = [](int w, int h, bool oneClearTexel) {
        render::Bitmap b(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) b.setPixel(x, y, (std::uint32_t(x * 5 & 255) << 24) | (std::uint32_t(y * 3 & 255) << 16) | 0xff);
        if (oneClearTexel) b.setPixel(w / 2, h / 2, 0x00000000);
        return Texture::fromBitmap(std::move(b));
    };
    // cover adds the object under test between the lower draws and the top one. No area means the
    // whole output is drawn, and culls tells whether draws may be left out.
    struct Case {
        const char* what;
        std::function<void(DisplayObjectContainer&)> cover;
        std::optional<render::ClipRect> area;
        bool culls;
    };
    const std::vector<Case> cases = {
        {"an opaque picture over the whole output", [&](DisplayObjectContainer& c) { c.addChild(std::make_unique<Image>(opaque(kW, kH, false))); }, std::nullopt, true},
        {"a larger one, stretched, reaching past the edges", [&](DisplayObjectContainer& c) {
             // Scaled by 2.4 it measures 384x288 and spans x -20.5 to 363.5 and y -40.25 to
             // 247.75, so all of the 320x240 output lies inside it.
             auto& i = c.addChild(std::make_unique<Image>(opaque(160, 120, false)));
             i.setPosition(-20.5, -40.25);
             i.setScale(2.4);
         }, std::nullopt, true},
        {"an opaque quad over a small area", [](DisplayObjectContainer& c) {
             // The quad spans 50.5 to 150.5 by 40.5 to 120.5. The area, 60 to 100 by 50 to 80,
             // lies wholly inside; in the next row it runs on to x 160 and the last pixels are not
             // covered.
             c.addChild(std::make_unique<Quad>(100, 80, 0x336699)).setPosition(50.5, 40.5);
         }, render::ClipRect{60, 50, 40, 30}, true},
        {"the same quad, the area past its edge", [](DisplayObjectContainer& c) {
             c.addChild(std::make_unique<Quad>(100, 80, 0x336699)).setPosition(50.5, 40.5);
         }, render::ClipRect{60, 50, 100, 30}, false},
        {"a nearly opaque picture", [&](DisplayObjectContainer& c) {
             c.addChild(std::make_unique<Image>(opaque(kW, kH, false))).setAlpha(0.99);
         }, std::nullopt, false},
        {"a picture with one clear texel", [&](DisplayObjectContainer& c) { c.addChild(std::make_unique<Image>(opaque(kW, kH, true))); }, std::nullopt, false},
        {"a turned picture", [&](DisplayObjectContainer& c) {
             // Twice the output's size and shifted, so it still covers every pixel after the turn.
             // Only the rotation stands in the way of culling here.
             auto& i = c.addChild(std::make_unique<Image>(opaque(kW * 2, kH * 2, false)));
             i.setPosition(-100, -100);
             i.setRotation(0.1);
         }, std::nullopt, false},
    };
    auto r = render::Renderer::createHeadless(kW, kH, render::Backend::Software);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DisplayObjectContainer root;
        root.addChild(std::make_unique<Image>(patterned(kW, kH)));
        for (int i = 0; i < 5; ++i) root.addChild(std::make_unique<Quad>(30, 20, 0x20a040 + i)).setPosition(40.0 * i + 3, 60);
        c.cover(root);
        // Drawn after the cover and half transparent, so it must stay in, and it blends with
        // whatever the cover left beneath it.
        auto& top = root.addChild(std::make_unique<Image>(patterned(40, 30)));
        top.setPosition(70, 55);
        top.setAlpha(0.6);
        FrameRecord record;
        record.clear(kW, kH);
        {
            // The tree is walked once, and both frames below play the same record, so they differ
            // only in what culling leaves out. The inner block ends the painter before the record
            // is played.
            Painter painter(*r, {}, &record);
            root.render(painter, 1.0);
        }
        // Plays the record into a new frame, kept to the row's area if it has one, and returns the
        // pixels with the number of draw calls. Both are taken after flush() and before
        // endFrame(), in the same way for either run, so they can be compared.
        auto frame = [&](FrameRecord::Cull cull) {
            r->beginFrame(0x204060);
            if (c.area) r->setDamageClip(c.area);
            record.play(*r, c.area, cull);
            r->setDamageClip(std::nullopt);
            r->flush();
            const int calls = r->drawCallCount();
            render::Bitmap px = r->readPixels();
            r->endFrame();
            return std::pair{std::move(px), calls};
        };
        const auto [all, allCalls] = frame(FrameRecord::Cull::No);
        const auto [culled, culledCalls] = frame(FrameRecord::Cull::Yes);
        std::string where;
        EXPECT_TRUE(sameBitmaps(culled, all, where)) << where;
        // Equal pixels alone would also pass if nothing was ever culled, so a covering row must
        // save calls. In the other rows an equal count shows that no draw was dropped.
        if (c.culls) EXPECT_LT(culledCalls, allCalls);
        else EXPECT_EQ(culledCalls, allCalls);
    }
}
