#pragma once
// A scroll container: a clipped view port of content, scrolled by touch (a drag past a small
// threshold claims the touch from whatever was pressed inside) and by floating scroll bars that
// show while it scrolls. Scroll policies per axis: Auto (when the content is larger), On, Off.
// Subclasses fill viewPort() and report the content size with setContentSize().

#include <functional>
#include <memory>

#include "platform/controls/Control.h"
#include "platform/controls/ScrollBar.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Tween.h"

namespace vindel::platform::display {
class TouchEvent;
}

namespace vindel::platform::controls {

enum class ScrollPolicy { Auto, On, Off };

class Scroller : public Control {
public:
    using ScrollBarFactory = std::function<std::unique_ptr<ScrollBar>()>;

    Scroller();
    ~Scroller() override;

    ScrollPolicy horizontalScrollPolicy = ScrollPolicy::Auto;
    ScrollPolicy verticalScrollPolicy = ScrollPolicy::Auto;
    double minimumDragDistance = 6;  // stage pixels before a drag claims the touch
    bool floatingScrollBars = true;  // bars over the content, shown only while scrolling
    bool clipContent = true;         // false: content drawn (and touchable) outside the bounds
    double scrollBarHideDelaySeconds = 0.4;

    double horizontalScrollPosition() const { return scrollX_; }
    double verticalScrollPosition() const { return scrollY_; }
    void setHorizontalScrollPosition(double x);  // clamped to [0, max]; "scroll" when it moves
    void setVerticalScrollPosition(double y);
    double maxHorizontalScrollPosition() const;
    double maxVerticalScrollPosition() const;
    // Animated on the stage's juggler (duration 0: at once).
    void scrollToPosition(double x, double y, double durationSeconds = 0);
    void stopScrolling();
    // A wheel turn of `pixels` (positive: towards the start): vertical when it can scroll that
    // way, else horizontal. Answers false when it cannot move, so an outer scroller may.
    virtual bool scrollByWheel(double pixels);
    bool isScrolling() const { return dragging_ || animating_; }

    void setVerticalScrollBarFactory(ScrollBarFactory f) { vFactory_ = std::move(f); invalidate(INVALIDATION_FLAG_STYLES); }
    void setHorizontalScrollBarFactory(ScrollBarFactory f) { hFactory_ = std::move(f); invalidate(INVALIDATION_FLAG_STYLES); }
    ScrollBar* verticalScrollBar() const { return vBar_; }
    ScrollBar* horizontalScrollBar() const { return hBar_; }

    std::optional<double> numericProperty(std::string_view name) const override;
    bool setNumericProperty(std::string_view name, double value) override;

protected:
    void initialize() override;
    void draw() override;
    display::DisplayObjectContainer& viewPort() { return *viewPort_; }
    void setContentSize(double width, double height);
    double contentWidth() const { return contentWidth_; }
    double contentHeight() const { return contentHeight_; }
    // A new scroll position; the subclass refreshes what is visible.
    virtual void scrollPositionChanged() {}
    void layoutScroller();  // view port clip and scroll bars, after the subclass sized things

private:
    void onTouch(display::TouchEvent& e);
    void settled();
    void applyScroll();
    void showBars(bool show);

    display::DisplayObjectContainer* viewPort_ = nullptr;
    double scrollX_ = 0, scrollY_ = 0;
    double contentWidth_ = 0, contentHeight_ = 0;
    int touchId_ = -1;
    display::Point touchStart_, scrollStart_;
    bool dragging_ = false;
    bool animating_ = false;
    bool settlePending_ = false;  // a drag was released; "scrollComplete" follows once it rests
    std::shared_ptr<display::DelayedCall> settleCheck_;
    display::Tween* scrollTween_ = nullptr;
    ScrollBarFactory vFactory_, hFactory_;
    ScrollBar* vBar_ = nullptr;
    ScrollBar* hBar_ = nullptr;
    std::shared_ptr<display::DelayedCall> hideBars_;
};

}  // namespace vindel::platform::controls
