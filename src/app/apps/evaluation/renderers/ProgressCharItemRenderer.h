#pragma once
// One point of the session's progress line: the base chart cell with its label as a badge on the
// icon (offset gapX, gapY from the icon's top-left), no label row under the icons, and the burst
// started through feedbackDisplayFunction when its record asks for it (once per record).

#include <functional>

#include "app/brevio/charts/ProgressItemRenderer.h"
#include "platform/display/Geometry.h"

namespace vindel::apps::evaluation::renderers {

class ProgressCharItemRenderer : public brevio::charts::ProgressItemRenderer {
public:
    // Plays the burst at a point given in this renderer's coordinates.
    using FeedbackDisplayFunction = std::function<void(platform::display::Point, ProgressCharItemRenderer&)>;

    int gapX = 0;
    int gapY = 0;
    FeedbackDisplayFunction feedbackDisplayFunction;

    void dispose() override;

protected:
    void refreshData() override;
    void layout() override;
    void layoutLines() override;
};

}  // namespace vindel::apps::evaluation::renderers
