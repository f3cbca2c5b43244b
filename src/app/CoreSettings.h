#pragma once
// The rules Core applies to what the configuration and the device report: which renderer the
// configured render mode asks for, the Android display-state fix and the high-density stage.

#include <optional>
#include <string_view>

#include "platform/render/Vertex.h"

namespace vindel {

// "cpu" draws in software; "auto", "direct", "gpu" (and any other text) ask for the GPU. Without a
// display there is no GPU to gain, so headless always draws in software.
platform::render::Backend rendererBackendFor(std::string_view renderMode, bool headless);

// Two Android kernels draw wrongly in full screen; the app leaves it there.
bool needsNormalDisplayState(bool isAndroid, std::string_view osName);

// On Android above 280 dpi each stage unit covers two pixels: the stage is half the full screen,
// rounded down, shown over the whole screen.
struct HighDensityStage {
    int stageWidth = 0;
    int stageHeight = 0;
};
std::optional<HighDensityStage> highDensityStage(bool isAndroid, int screenDpi, int fullWidth, int fullHeight);

// ("geral", "context", "lost", 1): the graphics context was created again after a loss.
void trackContextLost();

}  // namespace vindel
