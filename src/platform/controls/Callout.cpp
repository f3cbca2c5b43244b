/*
 * Shows content in a pop-up beside an origin object, with an arrow pointing at it. show() hands
 * the callout to the stage's pop-up manager and validates it, and draw() then sizes it round its
 * content before position() chooses a side and keeps it within the stage. The arrow is not a
 * child: position() works out its place and render() paints it separately. While on the stage the
 * callout also listens to the stage's touches, to close when one begins outside it.
 */
#include "platform/controls/Callout.h"

#include <algorithm>
#include <cassert>

#include "platform/controls/ControlEvents.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace vindel::platform::controls {

// Shared by all callouts and read in position(), so a change shows the next time a callout is
// drawn.
double Callout::stagePaddingTop = 0, Callout::stagePaddingRight = 0, Callout::stagePaddingBottom = 0,
       Callout::stagePaddingLeft = 0;

Callout::Callout() {
    addEventListener(display::DisplayEvents::ADDED_TO_STAGE, [this](events::Event& e) {
        if (e.target() != this) return;
        // The listener sits on the stage because touches outside the callout would not reach the
        // callout itself. It is held only while the callout is on the stage.
        stageTouch_ = stage()->on(display::DisplayEvents::TOUCH, [this](events::Event& ev) {
            auto* t = dynamic_cast<display::TouchEvent*>(&ev);
            if (!t || !closeOnTouchBeganOutside) return;
            for (const auto& touch : t->touches())
                if (touch.phase == display::TouchPhase::Began && touch.target.get() && !isAncestorOf(touch.target.get())) {
                    close();
                    // close() may have destroyed the callout, so the loop must not go on.
                    return;
                }
        });
    });
    addEventListener(display::DisplayEvents::REMOVED_FROM_STAGE, [this](events::Event& e) {
        if (e.target() == this) stageTouch_.reset();
    });
}

Callout::~Callout() = default;

// The origin must be on a stage. The pop-up manager owns the callout, so the returned reference is
// valid only until it is closed with disposal.
Callout& Callout::show(std::unique_ptr<display::DisplayObject> content, display::DisplayObject& origin, unsigned directions,
                       Modal modal) {
    auto callout = std::make_unique<Callout>();
    callout->setContent(std::move(content));
    // Held weakly: the origin may go away while the callout is open, and position() then leaves
    // the callout where it is.
    callout->origin_ = events::WeakRef<display::DisplayObject>(&origin);
    callout->directions_ = directions;
    display::Stage* s = origin.stage();
    assert(s && "the origin must be on the stage");
    auto& shown = PopUpManager::forStage(*s).addPopUp(std::move(callout), modal, Centered::No);
    // Gives the callout its size and place before the caller gets it.
    shown.validate();
    return shown;
}

void Callout::setContent(std::unique_ptr<display::DisplayObject> content) {
    // The previous content is destroyed; passing null just empties the callout.
    if (content_) removeChild(*content_, display::Dispose::Yes);
    content_ = content ? &addChild(std::move(content)) : nullptr;
    invalidate(INVALIDATION_FLAG_DATA);
}

void Callout::setBackgroundSkin(std::unique_ptr<display::DisplayObject> skin) {
    if (background_) removeChild(*background_, display::Dispose::Yes);
    // Index 0 keeps the background behind content that was added earlier.
    background_ = skin ? &addChildAt(std::move(skin), 0) : nullptr;
    invalidate(INVALIDATION_FLAG_SKIN);
}

void Callout::setArrowSkin(ArrowPosition side, std::shared_ptr<display::DisplayObject> skin) {
    arrows_[static_cast<int>(side)] = std::move(skin);
    invalidate(INVALIDATION_FLAG_SKIN);
}

// Ends touch watching first, so a touch cannot close the callout a second time, then sends "close"
// while it is still in place.
void Callout::close(display::Dispose dispose) {
    events::WeakRef<DisplayObject> self(this);
    stageTouch_.reset();
    dispatchEventWith(ControlEvents::CLOSE);
    // A listener may have destroyed or removed the callout already, which leaves nothing to do.
    if (!self || !parent()) return;
    if (auto* s = stage(); s && PopUpManager::forStage(*s).isPopUp(this)) {
        // Removing may destroy this object: nothing touches members afterwards.
        PopUpManager::forStage(*s).removePopUp(*this, dispose);
        return;
    }
    parent()->removeChild(*this, dispose);
}

// The size is the content plus the paddings: 100x40 with paddings of 10 gives 120x60. The
// background is stretched to that and does not influence it. position() comes last because it
// needs the final size.
void Callout::draw() {
    double cw = 0, ch = 0;
    if (auto* c = dynamic_cast<Control*>(content_)) {
        c->validate();
        cw = c->actualWidth();
        ch = c->actualHeight();
    } else if (content_) {
        cw = content_->width();
        ch = content_->height();
    }
    setSizeInternal(paddingLeft + cw + paddingRight, paddingTop + ch + paddingBottom, Invalidate::No);
    if (content_) content_->setPosition(paddingLeft, paddingTop);
    if (background_) {
        background_->setPosition(0, 0);
        background_->setWidth(actualWidth());
        background_->setHeight(actualHeight());
    }
    position();
}

void Callout::position() {
    auto* origin = origin_.get();
    auto* s = stage();
    if (!origin || !s) return;
    // Compared directly with the stage's edges; all coordinates stay in stage space until
    // globalToLocal() converts the result for the parent.
    display::Rectangle o = origin->bounds(nullptr);
    double w = actualWidth(), h = actualHeight();
    double left = stagePaddingLeft, top = stagePaddingTop;
    double right = s->stageWidth() - stagePaddingRight, bottom = s->stageHeight() - stagePaddingBottom;
    double spaceBelow = bottom - o.bottom(), spaceAbove = o.top() - top;
    double spaceRight = right - o.right();
    double gx = 0, gy = 0;
    // Below the origin (arrow on top) when it fits and is allowed, else above, right, left.
    if ((directions_ & Down) && spaceBelow >= h) {
        arrowPosition_ = ArrowPosition::Top;
        gx = o.x + (o.width - w) / 2;
        gy = o.bottom();
    } else if ((directions_ & Up) && spaceAbove >= h) {
        arrowPosition_ = ArrowPosition::Bottom;
        gx = o.x + (o.width - w) / 2;
        gy = o.top() - h;
    } else if ((directions_ & RightSide) && spaceRight >= w) {
        arrowPosition_ = ArrowPosition::Left;
        gx = o.right();
        gy = o.y + (o.height - h) / 2;
    } else {
        // The last resort, taken without looking at directions_ or the space on the left.
        arrowPosition_ = ArrowPosition::Right;
        gx = o.left() - w;
        gy = o.y + (o.height - h) / 2;
    }
    // On a 320-wide stage without paddings, a 120-wide callout under an origin at x 280, 20 wide,
    // wants x 230 and is moved to 200. The inner max keeps the range valid when the callout is
    // wider than the space; it then starts at the left edge.
    gx = std::clamp(gx, left, std::max(left, right - w));
    gy = std::clamp(gy, top, std::max(top, bottom - h));
    display::Point local = parent() ? parent()->globalToLocal({gx, gy}) : display::Point{gx, gy};
    setPosition(local.x, local.y);
    // The arrow points at the origin's centre, along the side it sits on.
    auto& arrow = arrows_[static_cast<int>(arrowPosition_)];
    double aw = arrow ? arrow->width() : 0, ah = arrow ? arrow->height() : 0;
    // Measured from the clamped position, so the arrow still finds the origin. In that example a
    // 20-wide arrow gets 290 - 200 - 10 = 80, and its centre is at 290 again.
    double cx = std::clamp(o.x + o.width / 2 - gx - aw / 2, 0.0, std::max(0.0, w - aw));
    double cy = std::clamp(o.y + o.height / 2 - gy - ah / 2, 0.0, std::max(0.0, h - ah));
    switch (arrowPosition_) {
        case ArrowPosition::Top: arrowAt_ = {cx, -ah}; break;
        case ArrowPosition::Bottom: arrowAt_ = {cx, h}; break;
        case ArrowPosition::Left: arrowAt_ = {-aw, cy}; break;
        case ArrowPosition::Right: arrowAt_ = {w, cy}; break;
    }
}

void Callout::renderArrow(display::Painter& painter, double alpha) {
    auto& arrow = arrows_[static_cast<int>(arrowPosition_)];
    // Must return before push(), which needs its matching pop().
    if (!arrow || !arrow->visible()) return;
    painter.push();
    painter.prependMatrix(display::Matrix::translation(arrowAt_.x, arrowAt_.y));
    arrow->render(painter, alpha * arrow->alpha());
    painter.pop();
}

void Callout::render(display::Painter& painter, double parentAlpha) {
    Control::render(painter, parentAlpha);
    // Painted after the callout's own content, so it lies on top, and with the callout's alpha
    // multiplied in because it does not inherit it as a child would.
    renderArrow(painter, parentAlpha * alpha());
}

}  // namespace vindel::platform::controls
