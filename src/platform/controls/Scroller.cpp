/*
 * Moves a view port behind a fixed clip window and keeps the scroll bars in step with it. Touch
 * drags, wheel turns, tweens and bar changes end in the two position setters, which clamp, store
 * the position and hand over to applyScroll. A touch is watched from its press but claimed only
 * once it has moved far enough along an axis that may scroll. The end of a movement is announced
 * separately from its steps, after a drag, a tween, a wheel turn or a direct jump. Layout expects
 * the content size to be reported first, since the scroll limits derive from it.
 */
#include "platform/controls/Scroller.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/ControlEvents.h"
#include "platform/controls/ExclusiveTouch.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace vindel::platform::controls {

Scroller::Scroller() {
    viewPort_ = &addChild(std::make_unique<display::DisplayObjectContainer>());
    addEventListener(display::DisplayEvents::TOUCH, [this](events::Event& e) {
        if (auto* t = dynamic_cast<display::TouchEvent*>(&e)) onTouch(*t);
    });
}

Scroller::~Scroller() {
    // The juggler may still hold the delayed hide, which would outlive its target.
    if (hideBars_) hideBars_->cancel();
}

double Scroller::maxHorizontalScrollPosition() const { return std::max(0.0, contentWidth_ - actualWidth()); }
double Scroller::maxVerticalScrollPosition() const { return std::max(0.0, contentHeight_ - actualHeight()); }

void Scroller::setHorizontalScrollPosition(double x) {
    x = std::clamp(x, 0.0, maxHorizontalScrollPosition());
    if (x == scrollX_) return;
    scrollX_ = x;
    applyScroll();
}

void Scroller::setVerticalScrollPosition(double y) {
    y = std::clamp(y, 0.0, maxVerticalScrollPosition());
    if (y == scrollY_) return;
    scrollY_ = y;
    applyScroll();
}

void Scroller::applyScroll() {
    viewPort_->setPosition(-scrollX_, -scrollY_);
    // The clip lies in the view port's own space, so it shifts opposite to the view port's
    // position. At scrollY_ 30 the view port sits at -30 and the clip starts at 30, which keeps
    // the window at the scroller's top edge.
    viewPort_->setClipRect(clipContent ? std::optional<display::Rectangle>(display::Rectangle{scrollX_, scrollY_, actualWidth(), actualHeight()}) : std::nullopt);
    // The bar's change listener calls back into the setter. The position is already stored, so the
    // same value coming back finds no difference and the loop ends.
    if (vBar_) vBar_->setValue(scrollY_);
    if (hBar_) hBar_->setValue(scrollX_);
    showBars(true);
    scrollPositionChanged();
    dispatchEventWith(ControlEvents::SCROLL);
}

void Scroller::showBars(bool show) {
    if (!floatingScrollBars) return;
    for (ScrollBar* bar : {vBar_, hBar_})
        if (bar) bar->setAlpha(show ? 1.0 : 0.0);
    if (!show) return;
    // Restarts the delay, so the bars fade out of use a full delay after the latest movement.
    if (hideBars_) hideBars_->cancel();
    if (auto* s = stage()) {
        events::WeakRef<DisplayObject> self(this);
        hideBars_ = s->juggler().delayCall([this, self] {
            // Bars stay up if scrolling is still going on when the delay runs out; the end of a
            // drag or tween calls showBars again and starts a new delay.
            if (self && !isScrolling()) showBars(false);
        }, scrollBarHideDelaySeconds, this);
    }
}

void Scroller::scrollToPosition(double x, double y, double durationSeconds) {
    // A tween still running would go on writing the position against the new target.
    stopScrolling();
    x = std::clamp(x, 0.0, maxHorizontalScrollPosition());
    y = std::clamp(y, 0.0, maxVerticalScrollPosition());
    auto* s = stage();
    if (durationSeconds <= 0 || !s) {
        // Taken before the setters run, since they change the values compared.
        const bool moves = x != scrollX_ || y != scrollY_;
        setHorizontalScrollPosition(x);
        setVerticalScrollPosition(y);
        // A released drag still waiting to settle is completed here even when the target equals
        // the current position, and clearing the flag keeps the delayed check from announcing it
        // again.
        if (moves || settlePending_) settled();
        return;
    }
    animating_ = true;
    events::WeakRef<DisplayObject> self(this);
    auto& tween = s->juggler().tween(*this, durationSeconds, display::Transition::EaseOut);
    // The tween reaches the position by name through setNumericProperty, so the strings must match
    // those there. Its steps pass through the ordinary setters, with their clamping and scroll
    // events.
    tween.animate("horizontalScrollPosition", x).animate("verticalScrollPosition", y);
    tween.onComplete([this, self] {
        if (!self) return;
        // State is cleared before settled, so a listener sees the scroller at rest and may start
        // another scroll without its tween pointer being overwritten here.
        animating_ = false;
        scrollTween_ = nullptr;
        showBars(true);
        settled();
    });
    scrollTween_ = &tween;
}

// Drops the animation where it stands and raises no completion event.
void Scroller::stopScrolling() {
    if (scrollTween_)
        if (auto* s = stage()) s->juggler().removeTweens(this);
    scrollTween_ = nullptr;
    animating_ = false;
}

std::optional<double> Scroller::numericProperty(std::string_view name) const {
    if (name == "horizontalScrollPosition") return scrollX_;
    if (name == "verticalScrollPosition") return scrollY_;
    return Control::numericProperty(name);
}

bool Scroller::setNumericProperty(std::string_view name, double value) {
    if (name == "horizontalScrollPosition") { setHorizontalScrollPosition(value); return true; }
    if (name == "verticalScrollPosition") { setVerticalScrollPosition(value); return true; }
    return Control::setNumericProperty(name, value);
}

void Scroller::onTouch(display::TouchEvent& e) {
    auto* s = stage();
    if (!s || !isEnabled()) return;
    auto& claims = ExclusiveTouch::forStage(*s);
    // A negative id means no touch is followed. Once one is, other fingers are ignored until it
    // ends or is given up.
    if (touchId_ < 0) {
        const display::Touch* t = e.getTouch(this, display::TouchPhase::Began);
        if (!t) return;
        // Touches on the bars belong to the bars.
        for (ScrollBar* bar : {vBar_, hBar_})
            if (bar && t->target.get() && bar->isAncestorOf(t->target.get())) return;
        if (auto* other = claims.claimer(t->id); other && other != this) return;
        // Pressing halts a running animation under the finger. The touch is not claimed yet, so a
        // pressed child keeps it until the drag threshold is passed.
        stopScrolling();
        touchId_ = t->id;
        touchStart_ = {t->globalX, t->globalY};
        scrollStart_ = {scrollX_, scrollY_};
        dragging_ = false;
        return;
    }
    const display::Touch* t = e.getTouch(this, std::nullopt, touchId_);
    if (!t) return;
    if (auto* other = claims.claimer(touchId_); other && other != this) {
        // A scroller nested inside took the drag.
        touchId_ = -1;
        dragging_ = false;
        return;
    }
    double dx = t->globalX - touchStart_.x, dy = t->globalY - touchStart_.y;
    // Policy On counts as scrollable even when the content fits, so such an axis can still claim a
    // drag.
    bool canH = horizontalScrollPolicy == ScrollPolicy::On ||
                (horizontalScrollPolicy == ScrollPolicy::Auto && maxHorizontalScrollPosition() > 0);
    bool canV = verticalScrollPolicy == ScrollPolicy::On ||
                (verticalScrollPolicy == ScrollPolicy::Auto && maxVerticalScrollPosition() > 0);
    if (t->phase == display::TouchPhase::Moved) {
        if (!dragging_) {
            // Distance counts only along an axis that may scroll: with the default of 6, a
            // sideways move of 20 does not start a drag in a purely vertical scroller.
            bool far = (canH && std::abs(dx) >= minimumDragDistance) || (canV && std::abs(dy) >= minimumDragDistance);
            if (!far) return;
            // A refused claim drops the touch, and the rest of the gesture is ignored.
            if (!claims.claimTouch(touchId_, *this)) { touchId_ = -1; return; }
            dragging_ = true;
        }
        // Movement in the scroller's own space (it may be scaled).
        display::Point a = globalToLocal(touchStart_), b = globalToLocal({t->globalX, t->globalY});
        // Subtracted because content follows the finger: moving up by 10 scrolls on by 10. Taken
        // from the start of the gesture, so after pulling past an end the content moves again only
        // when the finger is back in range.
        if (canH) setHorizontalScrollPosition(scrollStart_.x - (b.x - a.x));
        if (canV) setVerticalScrollPosition(scrollStart_.y - (b.y - a.y));
    } else if (t->phase == display::TouchPhase::Ended) {
        const bool dragged = dragging_;
        // A claim exists only if the drag began, so a plain tap has none to remove.
        if (dragging_) claims.removeClaim(touchId_);
        touchId_ = -1;
        dragging_ = false;
        showBars(true);
        if (dragged) {
            // Listeners of this touch may still start a settle (a page snap); look once they have run.
            settlePending_ = true;
            events::WeakRef<DisplayObject> self(this);
            settleCheck_ = s->juggler().delayCall([this, self] {
                // Skips the event if a listener started a tween, which announces its own end, or
                // jumped at once, which already cleared the flag.
                if (self && settlePending_ && !isScrolling()) settled();
            }, 0, this);
        }
    }
}

bool Scroller::scrollByWheel(double pixels) {
    if (!isEnabled() || dragging_) return false;
    const bool canV = verticalScrollPolicy != ScrollPolicy::Off && maxVerticalScrollPosition() > 0;
    const bool canH = horizontalScrollPolicy != ScrollPolicy::Off && maxHorizontalScrollPosition() > 0;
    if (!canV && !canH) return false;
    stopScrolling();
    // One axis takes the turn, with vertical preferred. At an end the clamped position equals this
    // value and the answer is false.
    const double before = canV ? scrollY_ : scrollX_;
    if (canV) setVerticalScrollPosition(scrollY_ - pixels);
    else setHorizontalScrollPosition(scrollX_ - pixels);
    if ((canV ? scrollY_ : scrollX_) == before) return false;
    showBars(true);
    settled();  // a wheel notch ends where it lands, as a released drag does
    return true;
}

void Scroller::settled() {
    // Cleared before dispatching, so a flag set by a listener's own scrolling is not lost.
    settlePending_ = false;
    dispatchEventWith(ControlEvents::SCROLL_COMPLETE);
}

// Only stores the size. Limits, clip and bars catch up in layoutScroller, which the subclass calls
// afterwards.
void Scroller::setContentSize(double width, double height) {
    contentWidth_ = width;
    contentHeight_ = height;
}

void Scroller::initialize() {}

void Scroller::draw() { layoutScroller(); }

void Scroller::layoutScroller() {
    bool wantV = verticalScrollPolicy == ScrollPolicy::On ||
                 (verticalScrollPolicy == ScrollPolicy::Auto && maxVerticalScrollPosition() > 0);
    bool wantH = horizontalScrollPolicy == ScrollPolicy::On ||
                 (horizontalScrollPolicy == ScrollPolicy::Auto && maxHorizontalScrollPosition() > 0);
    auto makeBar = [this](ScrollBar*& bar, bool want, const ScrollBarFactory& factory, display::Direction dir) {
        // A style change discards the old bar first, so the branch below can build a new one from
        // the current factory.
        if (isInvalid(INVALIDATION_FLAG_STYLES) && bar) {
            removeChild(*bar, display::Dispose::Yes);
            bar = nullptr;
        }
        if (want && !bar) {
            auto made = factory ? factory() : std::make_unique<ScrollBar>();
            made->direction = dir;
            bar = &addChild(std::move(made));
            if (floatingScrollBars) bar->setAlpha(0);
            bar->addEventListener(ControlEvents::CHANGE, [this, dir, b = bar](events::Event&) {
                if (dir == display::Direction::Vertical) setVerticalScrollPosition(b->value());
                else setHorizontalScrollPosition(b->value());
            });
        } else if (!want && bar) {
            removeChild(*bar, display::Dispose::Yes);
            bar = nullptr;
        }
    };
    makeBar(vBar_, wantV, vFactory_, display::Direction::Vertical);
    makeBar(hBar_, wantH, hFactory_, display::Direction::Horizontal);
    // Shrunken content pulls the position back without a scroll event: at 500, content of 300 in a
    // view of 200 gives 100.
    scrollX_ = std::clamp(scrollX_, 0.0, maxHorizontalScrollPosition());
    scrollY_ = std::clamp(scrollY_, 0.0, maxVerticalScrollPosition());
    viewPort_->setPosition(-scrollX_, -scrollY_);
    viewPort_->setClipRect(clipContent ? std::optional<display::Rectangle>(display::Rectangle{scrollX_, scrollY_, actualWidth(), actualHeight()}) : std::nullopt);
    if (vBar_) {
        vBar_->validate();
        vBar_->setHeight(actualHeight());
        // The page is the view height, so range plus page equals the content height and the thumb
        // shows the visible share.
        vBar_->setRange(0, maxVerticalScrollPosition(), actualHeight());
        vBar_->setValue(scrollY_);
        // Brings the bar's actual width up to date before it is used to align the bar with the
        // right edge.
        vBar_->validate();
        vBar_->setPosition(actualWidth() - vBar_->actualWidth(), 0);
    }
    if (hBar_) {
        hBar_->validate();
        hBar_->setWidth(actualWidth());
        hBar_->setRange(0, maxHorizontalScrollPosition(), actualWidth());
        hBar_->setValue(scrollX_);
        hBar_->validate();
        hBar_->setPosition(0, actualHeight() - hBar_->actualHeight());
    }
}

}  // namespace vindel::platform::controls
