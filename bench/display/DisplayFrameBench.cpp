// One frame of a 1024x768 stage with 500 atlas images and 2,000 glyphs of text, on the accelerated
// renderer (offscreen window; falls back to software without a GPU) and on the software renderer,
// next to an empty frame; and a static frame: the same stage when nothing changed since the last
// frame, as the app's engine runs it (clock advanced, drawn only when needed).
// Side by side, with their ratios printed at the end: the software frame with its fast paths
// (copies and fills) against all geometry, and a frame where one image moves drawn partially
// against the same frame drawn whole, on both renderers.
// Run: SDL_VIDEODRIVER=offscreen ./bench_display

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/display/BitmapFont.h"
#include "platform/display/BitmapTextRenderer.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureAtlas.h"
#include "platform/render/Renderer.h"

using namespace vindel::platform::display;
namespace render = vindel::platform::render;

namespace {

// The stage under test with the font and atlas its children use. fonts is declared before stage,
// so it is destroyed after it: the text renderers on the stage are given a pointer to fonts.
struct Scene {
    FontRegistry fonts;
    Stage stage{1024, 768, 0x336699};
    std::shared_ptr<TextureAtlas> atlas;

    // Draws the atlas bitmap in code, so the bench needs no asset files. An unpopulated scene
    // still builds atlas and font and only leaves the stage without children, so the empty frame
    // differs from the full one just in what is on the stage.
    explicit Scene(bool populated) {
        render::Bitmap img(256, 256);
        // Sixteen 30x30 squares on a 32 px pitch, four to a row, which leaves a 2 px gap between
        // neighbours. Only the top byte of the colour changes, from 0x20 to 0x2f, so the addition
        // never carries out of it.
        for (int i = 0; i < 16; ++i)
            img.fillRect((i % 4) * 32, (i / 4) * 32, 30, 30, 0x204060ffu + (static_cast<std::uint32_t>(i) << 24));
        std::string chars;
        // Characters 32 to 126 in 7x11 cells, 16 to a row, below the squares. 'A' (65) is index
        // 33: column 1, row 2, so x = 8 and y = 128 + 24 = 152. The space gets a filled cell like
        // the others.
        for (int c = 32; c < 127; ++c) {
            int x = (c - 32) % 16 * 8, y = 128 + (c - 32) / 16 * 12;
            img.fillRect(x, y, 7, 11, 0xffffffff);
            // The font is parsed against the "font" region, which starts at y = 128 in the atlas,
            // so the y written here is relative to that: 24 for 'A', not 152.
            chars += "<char id=\"" + std::to_string(c) + "\" x=\"" + std::to_string(x) + "\" y=\"" +
                     std::to_string(y - 128) + "\" width=\"7\" height=\"11\" xoffset=\"0\" yoffset=\"0\" xadvance=\"8\"/>";
        }
        // The bitmap is moved into the texture, so all drawing into img has to be done before
        // this.
        atlas = std::make_shared<TextureAtlas>(Texture::fromBitmap(std::move(img)));
        for (int i = 0; i < 16; ++i) atlas->addRegion("r" + std::to_string(i), {double(i % 4 * 32), double(i / 4 * 32), 30, 30});
        // 95 characters fill six rows of 12 px, 72 px in all, which fits in the 96 px of this
        // region.
        atlas->addRegion("font", {0, 128, 128, 96});
        std::string xml = "<font><info face=\"B\" size=\"12\"/><common lineHeight=\"12\" base=\"10\"/>"
                          "<pages><page id=\"0\" file=\"font.png\"/></pages><chars>" + chars + "</chars></font>";
        fonts.add("font", BitmapFont::parse(xml, atlas->texture("font")));
        if (!populated) return;
        for (int i = 0; i < 500; ++i) {
            auto& im = stage.addChild(std::make_unique<Image>(atlas->texture("r" + std::to_string(i % 16))));
            // The multipliers scatter the images in a fixed pattern, the same in every run: image
            // 30 lands at x = 1110 % 1000 = 110 and y = 1590 % 740 = 110.
            im.setPosition((i * 37) % 1000, (i * 53) % 740);
            im.setRotation(i * 0.01);
        }
        const std::string line = "The quick brown fox jumps over the lazy dog, again and again, 0123456789 times..";
        for (int i = 0; i < 25; ++i) {  // 25 x 80 = 2,000 glyphs
            auto& t = stage.addChild(std::make_unique<BitmapTextRenderer>(&fonts));
            // Must be the name the font was added under in fonts.
            t.setTextFormat({"font"});
            t.setText(line.substr(0, 80));
            t.setPosition(10, 10 + i * 30);
        }
    }
};

// Milliseconds per frame by benchmark, for the ratios.
std::map<std::string, double> msPerFrame;

// Times whole frames of an unchanged stage. The benchmarks that main compares pass their own name
// as key, under which the mean time per frame is kept.
void frame(benchmark::State& state, render::Backend backend, bool populated, bool fastPaths = true,
           const char* key = "") {
    auto renderer = render::Renderer::createHeadless(1024, 768, backend);
    if (!renderer) {
        // Returning before the loop leaves no entry in msPerFrame, so ratio() leaves out the line
        // that needs it.
        state.SkipWithError("no renderer");
        return;
    }
    renderer->setFastPaths(fastPaths);
    Scene scene(populated);
    scene.stage.setPartialFrames(false);  // whole frames: what drawing the whole stage costs
    scene.stage.renderFrame(*renderer);  // uploads and lays out once
    // A clock of the bench's own beside the library's, because main needs the figures after the
    // run. It starts after the first frame, which keeps the set-up out of the mean.
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) scene.stage.renderFrame(*renderer);
    // The library may call a benchmark several times while it settles the iteration count; each
    // call overwrites the entry, so the last one stands.
    msPerFrame[key] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / double(state.iterations());
    state.SetLabel(renderer->backendName() + ", draw calls " + std::to_string(renderer->drawCallCount()) +
                   ", triangles " + std::to_string(renderer->triangleCount()));
}

// The engine's frame on an unchanged stage: the clock ticks, nothing is drawn or presented.
void staticFrame(benchmark::State& state, render::Backend backend) {
    auto renderer = render::Renderer::createHeadless(1024, 768, backend);
    if (!renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    Scene scene(true);
    // Draws the first frame outside the loop, so that it is not counted in drawn.
    scene.stage.renderFrame(*renderer);
    std::int64_t drawn = 0;
    for (auto _ : state) {
        scene.stage.advanceTime(1.0 / 60);
        if (scene.stage.needsRender()) {
            scene.stage.renderFrame(*renderer);
            ++drawn;
        }
    }
    state.SetLabel(renderer->backendName() + ", frames drawn " + std::to_string(drawn));
}

// One image moves a pixel every frame; the rest stays.
void movingFrame(benchmark::State& state, render::Backend backend, bool partial, const char* key) {
    auto renderer = render::Renderer::createHeadless(1024, 768, backend);
    if (!renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    Scene scene(true);
    scene.stage.setPartialFrames(partial);
    // The images were added before the texts, so child 250 is image 250, which starts at x = 9250
    // % 1000 = 250.
    auto* mover = scene.stage.childAt(250);
    scene.stage.renderFrame(*renderer);
    double pixels = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Keeps the image within the stage's width however many iterations run: it steps up to
        // 901, then jumps back to 100.
        mover->setX(mover->x() > 900 ? 100 : mover->x() + 1);
        scene.stage.renderFrame(*renderer);
        // Summed as double, since the total grows with the iterations: one area of the full stage
        // alone adds 1024 x 768 = 786,432. The sum is taken inside the timed loop in both modes.
        for (const auto& r : scene.stage.lastDrawnAreas()) pixels += double(r.width) * r.height;
    }
    msPerFrame[key] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / double(state.iterations());
    state.SetLabel(renderer->backendName() + ", px drawn/frame " +
                   std::to_string(static_cast<long long>(pixels / double(state.iterations()))));
}

// The key has to match the string main passes to ratio() exactly; a mismatch raises no error, the
// line is just not printed.
void BM_FrameSoftwareAllGeometry(benchmark::State& s) { frame(s, render::Backend::Software, true, false, "BM_FrameSoftwareAllGeometry"); }
void BM_MovingFrameSoftwareWhole(benchmark::State& s) { movingFrame(s, render::Backend::Software, false, "BM_MovingFrameSoftwareWhole"); }
void BM_MovingFrameSoftwarePartial(benchmark::State& s) { movingFrame(s, render::Backend::Software, true, "BM_MovingFrameSoftwarePartial"); }
void BM_MovingFrameAcceleratedWhole(benchmark::State& s) { movingFrame(s, render::Backend::Accelerated, false, "BM_MovingFrameAcceleratedWhole"); }
void BM_MovingFrameAcceleratedPartial(benchmark::State& s) { movingFrame(s, render::Backend::Accelerated, true, "BM_MovingFrameAcceleratedPartial"); }

void BM_StaticFrameAccelerated(benchmark::State& s) { staticFrame(s, render::Backend::Accelerated); }
void BM_StaticFrameSoftware(benchmark::State& s) { staticFrame(s, render::Backend::Software); }

void BM_FrameAccelerated(benchmark::State& s) { frame(s, render::Backend::Accelerated, true); }
void BM_EmptyFrameAccelerated(benchmark::State& s) { frame(s, render::Backend::Accelerated, false); }
void BM_FrameSoftware(benchmark::State& s) { frame(s, render::Backend::Software, true, true, "BM_FrameSoftware"); }
void BM_EmptyFrameSoftware(benchmark::State& s) { frame(s, render::Backend::Software, false); }

// Benchmarks run in the order they are registered here.
BENCHMARK(BM_EmptyFrameAccelerated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameAccelerated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StaticFrameAccelerated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyFrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StaticFrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameSoftwareAllGeometry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MovingFrameSoftwareWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MovingFrameSoftwarePartial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MovingFrameAcceleratedWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MovingFrameAcceleratedPartial)->Unit(benchmark::kMillisecond);

// Prints before / after, so 12 ms against 3 ms gives 4.0x and a figure below 1 means the second
// way is slower.
void ratio(const char* what, const char* before, const char* after) {
    auto b = msPerFrame.find(before), a = msPerFrame.find(after);
    // A benchmark filter on the command line can leave either side without a time; the comparison
    // is then skipped. The last test keeps the division from a zero.
    if (b == msPerFrame.end() || a == msPerFrame.end() || a->second <= 0) return;
    std::printf("%-44s %8.3f ms -> %8.3f ms  %6.1fx\n", what, b->second, a->second, b->second / a->second);
}

}  // namespace

int main(int argc, char** argv) {
    // The final 0 keeps a value the caller has already set. It has to come before the benchmarks
    // run, as they create the renderers.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nSide by side (ms per frame):\n");
    // The ratios can only follow the run, which fills msPerFrame.
    ratio("software frame: all geometry -> fast paths", "BM_FrameSoftwareAllGeometry", "BM_FrameSoftware");
    ratio("one image moves, software: whole -> partial", "BM_MovingFrameSoftwareWhole", "BM_MovingFrameSoftwarePartial");
    ratio("one image moves, accelerated: whole -> partial", "BM_MovingFrameAcceleratedWhole",
          "BM_MovingFrameAcceleratedPartial");
    benchmark::Shutdown();
    return 0;
}
