/*
 * Works out how many typical tiles fit on one page, from the page size, paddings and gaps.
 */
#include "app/brevio/layouts/MenuTiledRowsLayout.h"

#include <algorithm>
#include <cmath>

namespace vindel::brevio::layouts {

int MenuTiledRowsLayout::getPerPageCount(double width, double height) {
    prepareTypicalItem();
    auto [tw, th] = tileSize();
    if (!typicalItem()) tw = th = 0;
    if (useSquareTiles) tw = th = std::max(tw, th);
    // A tile and gap of 0 divide by zero; the non-finite quotient counts as 1.
    auto count = [](double q) { return std::isfinite(q) ? std::max(1.0, std::trunc(q)) : 1.0; };
    // One gap is added because the last column has none after it: width 320, no paddings, tiles of
    // 100 and gaps of 10 give 330 / 110 = 3.
    double cols = count((width - paddingLeft - paddingRight + horizontalGap) / (tw + horizontalGap));
    double rows = count((height - paddingTop - paddingBottom + verticalGap) / (th + verticalGap));
    return static_cast<int>(cols * rows);
}

}  // namespace vindel::brevio::layouts
