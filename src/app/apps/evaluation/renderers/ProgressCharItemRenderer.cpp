/*
 * Starts a point's burst when its record asks for it, and places the icon, badge and tip in the
 * band of the point's level. The height is split into bandCount() equal bands counted from the
 * bottom, so refreshData() and layout() both find a band's top as r * (bandCount() - level). With
 * 4 bands on a height of 200, level 3 has its top at 50 and its middle at 75.
 */
#include "app/apps/evaluation/renderers/ProgressCharItemRenderer.h"

#include "app/business/service/vo/evaluation/GraphicItemDataVO.h"
#include "app/base/EventPayload.h"
#include "platform/controls/List.h"

namespace vindel::apps::evaluation::renderers {

using business::service::vo::evaluation::GraphicItemDataVO;
using platform::display::Point;

void ProgressCharItemRenderer::refreshData() {
    ProgressItemRenderer::refreshData();
    const auto record = mediator::recordIn<GraphicItemDataVO>(data());
    // With no function set the flag stays up for a later refresh. Past this point it is used up,
    // even if the row proves to be out of view.
    if (!record || !record->showFeedback || !feedbackDisplayFunction) return;
    record->showFeedback = false;  // the burst plays once per record
    const double r = actualHeight() / bandCount();
    Point p{actualWidth() / 2, r * (bandCount() - currentLevel()) + r / 2};
    if (auto* list = owner()) {
        // Only inside the list's view port; a point past the clip is pulled back by the overflow.
        const double x = this->x() - list->horizontalScrollPosition();
        const double clipWidth = list->actualWidth();
        if (x + actualWidth() <= 0 || x >= clipWidth) return;
        // A row 100 wide at x 270 in a list 300 wide overflows by 70, so p.x goes from 50 to -20
        // and the burst lands at 250, half a row inside the clip.
        if (x + p.x > clipWidth) p.x -= x - clipWidth + actualWidth();
    }
    auto play = feedbackDisplayFunction;  // the call may replace the function
    play(p, *this);
}

void ProgressCharItemRenderer::layout() {
    const double ch = innerHeight(), cw = innerWidth();
    if (auto* bg = background()) bg->setPosition(paddingLeft, paddingTop);
    const double r = ch / bandCount();
    const double bandTop = r * (bandCount() - currentLevel());
    if (auto* icon = iconDisplay()) {
        icon->setPosition((cw - icon->width()) / 2, bandTop + (r - icon->height()) / 2);
        if (auto* label = labelControl(); label && label->visible()) {
            // Validated before it is placed, as the tip is below, where the measured size goes
            // into the centring.
            label->validate();
            label->setPosition(icon->x() + gapX, icon->y() + gapY);
        }
    }
    if (auto* tip = tipControl(); tip && tip->visible()) {
        tip->validate();
        tip->setPosition((actualWidth() - tip->actualWidth()) / 2, bandTop + (r - tip->actualHeight()) / 2);
    }
}

void ProgressCharItemRenderer::layoutLines() {
    placeLines(innerHeight(), innerWidth());
}

void ProgressCharItemRenderer::dispose() {
    feedbackDisplayFunction = nullptr;
    ProgressItemRenderer::dispose();
}

}  // namespace vindel::apps::evaluation::renderers
