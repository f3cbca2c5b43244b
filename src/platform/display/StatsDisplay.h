#pragma once
// The engine's statistics panel for debugging runs: frames per second and the draw calls of the
// last frame, drawn as seven-segment digits made of quads, so it needs no font and no asset.
// It takes no touches.

#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace vindel::platform::display {

class StatsDisplay : public DisplayObjectContainer {
public:
    StatsDisplay();

    // Counts one frame of `seconds`; the figures are redrawn twice a second.
    void frame(double seconds, int drawCalls);
    const std::string& text() const { return text_; }  // "fps draws", as drawn ("60 12")

private:
    void redraw(const std::string& text);

    std::string text_;
    double elapsed_ = 0;
    int frames_ = 0;
};

}  // namespace vindel::platform::display
