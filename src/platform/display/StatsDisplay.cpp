#include "platform/display/StatsDisplay.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/display/Quad.h"

namespace vindel::platform::display {

namespace {

constexpr double kUnit = 2;       // px: the thickness of a segment
constexpr double kDigitWidth = 4 * kUnit;
constexpr double kDigitHeight = 7 * kUnit;
constexpr double kGap = 2 * kUnit;
constexpr double kPadding = 3 * kUnit;
constexpr double kRedrawSeconds = 0.5;

// Segments a b c d e f g as bits 0..6 for the digits 0..9.
constexpr unsigned kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

struct Segment {
    double x, y, w, h;
};
constexpr Segment kLayout[7] = {
    {kUnit, 0, 2 * kUnit, kUnit},               // a: top
    {3 * kUnit, kUnit, kUnit, 2 * kUnit},       // b: top right
    {3 * kUnit, 4 * kUnit, kUnit, 2 * kUnit},   // c: bottom right
    {kUnit, 6 * kUnit, 2 * kUnit, kUnit},       // d: bottom
    {0, 4 * kUnit, kUnit, 2 * kUnit},           // e: bottom left
    {0, kUnit, kUnit, 2 * kUnit},               // f: top left
    {kUnit, 3 * kUnit, 2 * kUnit, kUnit},       // g: middle
};

}  // namespace

StatsDisplay::StatsDisplay() {
    setTouchable(false);
    redraw("0 0");
}

void StatsDisplay::frame(double seconds, int drawCalls) {
    elapsed_ += seconds;
    ++frames_;
    if (elapsed_ + 1e-9 < kRedrawSeconds) return;  // thirty 1/60 s frames add up to a hair under 0.5
    char text[32];
    std::snprintf(text, sizeof text, "%d %d", static_cast<int>(std::lround(frames_ / elapsed_)), drawCalls);
    elapsed_ = 0;
    frames_ = 0;
    redraw(text);
}

void StatsDisplay::redraw(const std::string& text) {
    text_ = text;
    removeChildren(Dispose::Yes);
    const double width = kPadding * 2 + static_cast<double>(text.size()) * (kDigitWidth + kGap) - kGap;
    auto& back = addChild(std::make_unique<Quad>(width, kDigitHeight + kPadding * 2, 0x000000));
    back.setAlpha(0.6);
    double x = kPadding;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            for (int s = 0; s < 7; ++s) {
                if (!(kSegments[c - '0'] & (1u << s))) continue;
                const Segment& seg = kLayout[s];
                auto& quad = addChild(std::make_unique<Quad>(seg.w, seg.h, 0x7CFC00));
                quad.setPosition(x + seg.x, kPadding + seg.y);
            }
        }
        x += kDigitWidth + kGap;
    }
}

}  // namespace vindel::platform::display
