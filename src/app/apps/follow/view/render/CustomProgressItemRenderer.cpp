/*
 * Places the parts of one trail point in its cell. layout() centres the icon in its band and hangs
 * balloons and their marks on it; layoutLines() runs the two line pieces from the point's centre
 * to the cell borders. Both work from bandHeight() and currentLevel(), which keeps icon and lines
 * on the same centre.
 */
#include "app/apps/follow/view/render/CustomProgressItemRenderer.h"

#include "app/brevio/math/Geom.h"

namespace vindel::apps::follow::view::render {

using platform::display::Point;
using brevio::math::Geom;

Point CustomProgressItemRenderer::pointCentre() const {
    const double b = bandHeight();
    return {innerWidth() / 2, BAND_AREA_HEIGHT - (b * currentLevel() - b / 2)};
}

void CustomProgressItemRenderer::layout() {
    const double w = innerWidth();
    const double b = bandHeight();
    Display* icon = iconDisplay();
    if (!icon) return;
    // Higher levels sit nearer the top: with two 20 px bands a 16 px icon gets y 2 in band 2 and y
    // 22 in band 1, so its centre matches pointCentre().
    icon->setPosition((w - icon->width()) / 2, b * (bandCount() - currentLevel()) + (b - icon->height()) / 2);
    const double iconCentreX = icon->x() + icon->width() / 2;
    if (auto* top = topBackgroundDisplay()) {
        top->setPosition(iconCentreX - top->width() / 2, icon->y() - top->height());
        if (auto* mark = topIconDisplay()) {
            // Pivots are in unscaled units, hence the division by the scale; the position below
            // then places the mark's centre, whatever its size.
            mark->setPivot(mark->width() / 2 / mark->scaleX(), mark->height() / 2 / mark->scaleY());
            mark->setPosition(top->x() + 22, top->y() + 22);
        }
    }
    if (auto* bottom = bottomBackgroundDisplay()) {
        bottom->setPosition(iconCentreX - bottom->width() / 2, icon->y() + icon->height());
        if (auto* mark = bottomIconDisplay()) {
            mark->setPivot(mark->width() / 2 / mark->scaleX(), mark->height() / 2 / mark->scaleY());
            mark->setPosition(bottom->x() + 22, bottom->y() + 35);
        }
    }
}

void CustomProgressItemRenderer::layoutLines() {
    const double w = innerWidth();
    const double b = bandHeight();
    const Point p = pointCentre();
    auto place = [&](Display* line, double natural, int neighbour, double endX) {
        if (!line) return;
        if (neighbour <= 0) {
            line->setVisible(false);
            return;
        }
        line->setVisible(true);
        // Half the band difference gives the midpoint: from band 2 (y 10) towards band 1 the piece
        // ends at y 20, where the neighbour's piece, starting at y 30, ends too.
        const Point e{endX, p.y + (currentLevel() - neighbour) * b / 2};
        line->setRotation(0);
        // A line without a natural width gets scale 0, which avoids dividing by zero.
        line->setScaleX(natural > 0 ? Geom::distanceBetweenPoints(p, e) / natural + lineScaleOffset : 0);
        line->setRotation(Geom::angleBetweenPoints(p, e, false));
        line->setPosition(p.x, p.y);
    };
    place(leftLineDisplay(), leftLineUnscaledWidth_, prevLevel(), 0);
    place(rightLineDisplay(), rightLineUnscaledWidth_, nextLevel(), w);
}

}  // namespace vindel::apps::follow::view::render
