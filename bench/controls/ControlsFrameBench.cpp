// Frame time of a 1,000-row list at rest and while it scrolls (validation, row recycling and a
// software-rendered frame). Compare the two: scrolling should cost at most twice the rest frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/controls/List.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Renderer.h"

namespace pc = vindel::platform::controls;
namespace pd = vindel::platform::display;

namespace {

struct Scene {
    pd::Stage stage{480, 320, 0x202020};
    std::unique_ptr<vindel::platform::render::Renderer> renderer =
        vindel::platform::render::Renderer::createHeadless(480, 320);
    pc::List* list = nullptr;

    Scene() {
        auto data = std::make_shared<pc::Array>();
        for (int i = 0; i < 1000; ++i) data->push_back(std::string("Row ") + std::to_string(i));
        auto l = std::make_unique<pc::List>();
        l->setDataProvider(std::make_shared<pc::ListCollection>(data));
        l->setItemRendererFactory([] {
            auto row = std::make_unique<pc::DefaultListItemRenderer>();
            row->setDefaultSkin(std::make_unique<pd::Quad>(10, 24, 0x444444));
            row->setIconForState(pc::Button::STATE_UP, std::make_unique<pd::Quad>(16, 16, 0x88aaff));
            return row;
        });
        l->setSize(480, 320);
        list = &stage.addChild(std::move(l));
        frame();
    }
    void frame() {
        stage.advanceTime(1.0 / 60);
        stage.renderFrame(*renderer);
    }
};

void BM_ListAtRest(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.frame();
}

void BM_ListScrolling(benchmark::State& state) {
    Scene scene;
    double y = 0, step = 7;  // not a multiple of the row height: rows recycle on most frames
    for (auto _ : state) {
        y += step;
        if (y > scene.list->maxVerticalScrollPosition() || y < 0) { step = -step; y += 2 * step; }
        scene.list->setVerticalScrollPosition(y);
        scene.frame();
    }
    state.counters["rows"] = static_cast<double>(scene.list->rowsCreated());
}

}  // namespace

BENCHMARK(BM_ListAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListScrolling)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
