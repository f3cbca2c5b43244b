/*
 * Fills the view with a two-colour gradient from a single quad, made 1 by 1 and stretched whenever
 * the size flag is set.
 */
#include "app/view/backgrounds/SimpleBackground.h"

#include "platform/display/Quad.h"

namespace vindel::view::backgrounds {

void SimpleBackground::initialize() {
    auto& q = addChild(std::make_unique<platform::display::Quad>(1, 1, TOP_COLOR));
    q.setVertexColor(2, BOTTOM_COLOR);
    q.setVertexColor(3, BOTTOM_COLOR);
    q.setTouchable(false);
    fill_ = &q;
}

void SimpleBackground::draw() {
    if (isInvalid(INVALIDATION_FLAG_SIZE) && fill_) fill_->setSize(actualWidth(), actualHeight());
}

}  // namespace vindel::view::backgrounds
