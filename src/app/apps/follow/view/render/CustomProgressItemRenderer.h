#pragma once
// A point of the answer trail: the icon in one of `levels` bands of a fixed 40-pixel area at the
// top of the cell (band 1 the lower), balloons above or below it, and two line pieces that meet
// the neighbours' pieces on the cell borders, midway between the two points' heights.

#include "app/brevio/charts/ProgressItemRenderer.h"

namespace vindel::apps::follow::view::render {

class CustomProgressItemRenderer : public brevio::charts::ProgressItemRenderer {
public:
    static constexpr double BAND_AREA_HEIGHT = 40;  // px, whatever the cell's height

    double bandHeight() const { return BAND_AREA_HEIGHT / bandCount(); }
    // The point's centre in the cell: y 10 in band 2 and y 30 in band 1 with two bands.
    platform::display::Point pointCentre() const;

protected:
    void layout() override;
    void layoutLines() override;
};

}  // namespace vindel::apps::follow::view::render
