/*
 * Turns a value in a range into a thumb position and turns presses and drags back into a value.
 * Range and value changes are clamped and invalidate the control, and the next draw sizes the bar
 * first, then the track, then the thumb. Touch handlers go through setValue, so user input and
 * program calls share one clamp and one change event. The derived bar overrides the button
 * creation and the track area, and the inherited layout and drag code then work on its shortened
 * track.
 */
#include "platform/controls/ScrollBar.h"

#include <algorithm>

#include "platform/controls/ControlEvents.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

namespace vindel::platform::controls {

namespace {
std::unique_ptr<Button> plainButton(std::uint32_t color, double alpha) {
    auto b = std::make_unique<Button>();
    auto skin = std::make_unique<display::Quad>(6, 6, color);
    skin->setAlpha(alpha);
    b->setDefaultSkin(std::move(skin));
    return b;
}
}  // namespace

ScrollBar::ScrollBar() = default;

// An inverted range collapses to the single value minimum, which also keeps the clamp bounds
// ordered. The current value is pulled into the new range without a change event: value 80 with
// range 0 to 50 becomes 50 silently.
void ScrollBar::setRange(double minimum, double maximum, double page) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    page_ = std::max(0.0, page);
    value_ = std::clamp(value_, minimum_, maximum_);
    invalidate(INVALIDATION_FLAG_DATA);
}

void ScrollBar::setValue(double value) {
    value = std::clamp(value, minimum_, maximum_);
    // Compared after clamping, so pushing past an end raises no event.
    if (value == value_) return;
    value_ = value;
    invalidate(INVALIDATION_FLAG_DATA);
    dispatchEventWith(ControlEvents::CHANGE);
}

void ScrollBar::initialize() { createButtons(); }

void ScrollBar::createButtons() {
    auto track = trackFactory_ ? trackFactory_() : plainButton(0x000000, 0.0);
    // The child list owns the button; track_ is a plain pointer to it. The track goes in before
    // the thumb so that the thumb lies on top.
    track_ = &addChild(std::move(track));
    auto thumb = thumbFactory_ ? thumbFactory_() : plainButton(0x000000, 0.5);
    thumb_ = &addChild(std::move(thumb));
    track_->addEventListener(display::DisplayEvents::TOUCH, [this](events::Event& e) {
        auto* t = dynamic_cast<display::TouchEvent*>(&e);
        const display::Touch* touch = t ? t->getTouch(track_, display::TouchPhase::Began) : nullptr;
        if (!touch) return;
        display::Point p = touch->location(*this);
        bool vertical = direction == display::Direction::Vertical;
        double at = vertical ? p.y : p.x, thumbAt = vertical ? thumb_->y() : thumb_->x();
        // Pages towards the press. With value 40, page 20 and step 10, a press before the thumb
        // gives 20 and one after it gives 60. A page of 0 still moves by step.
        setValue(value_ + (at < thumbAt ? -std::max(page_, step) : std::max(page_, step)));
    });
    thumb_->addEventListener(display::DisplayEvents::TOUCH, [this](events::Event& e) {
        auto* t = dynamic_cast<display::TouchEvent*>(&e);
        const display::Touch* touch = t ? t->getTouch(thumb_) : nullptr;
        if (!touch) return;
        bool vertical = direction == display::Direction::Vertical;
        // Measured in the bar's space, because the thumb's own space moves along with the drag.
        display::Point p = touch->location(*this);
        double at = vertical ? p.y : p.x;
        if (touch->phase == display::TouchPhase::Began) {
            dragging_ = true;
            dragStart_ = at;
            valueAtDragStart_ = value_;
        } else if (touch->phase == display::TouchPhase::Moved && dragging_) {
            auto area = trackArea();
            double run = (vertical ? area.height - thumb_->actualHeight() : area.width - thumb_->actualWidth());
            // Works from the value at the start of the drag, so clamping and rounding do not add
            // up. With a track of 100, a thumb of 20 and a range of 200, moving 8 adds 8 / 80 *
            // 200 = 20. A thumb that fills the track leaves no run to divide by.
            if (run > 0) setValue(valueAtDragStart_ + (at - dragStart_) / run * (maximum_ - minimum_));
        } else if (touch->phase == display::TouchPhase::Ended) {
            dragging_ = false;
        }
    });
}

display::Rectangle ScrollBar::trackArea() const { return {0, 0, actualWidth(), actualHeight()}; }

void ScrollBar::draw() {
    if (isInvalid(INVALIDATION_FLAG_STYLES) && !isInvalid(INVALIDATION_FLAG_ALL)) {
        // Disposing the children leaves the button pointers stale until createButtons, which is
        // virtual, sets them again.
        removeChildren(display::Dispose::Yes);
        createButtons();
    }
    bool vertical = direction == display::Direction::Vertical;
    double w = needsWidth() ? (vertical ? thickness : 100) : explicitWidth();
    double h = needsHeight() ? (vertical ? 100 : thickness) : explicitHeight();
    // Must come before trackArea, which reads the actual size.
    setSizeInternal(w, h, Invalidate::No);
    auto area = trackArea();
    track_->setPosition(area.x, area.y);
    track_->setSize(area.width, area.height);
    track_->validate();
    layoutThumb();
}

void ScrollBar::layoutThumb() {
    auto area = trackArea();
    bool vertical = direction == display::Direction::Vertical;
    double range = maximum_ - minimum_;
    double extent = vertical ? area.height : area.width;
    // The thumb covers the page's share of the whole: track 100, page 50 and range 150 give 100 *
    // 50 / 200 = 25. With nothing to show it fills the track.
    double size = range + page_ > 0 ? extent * page_ / (range + page_) : extent;
    // Keeps the thumb at least twice as long as the bar is thick, unless the track is shorter than
    // that; the inner min keeps the clamp bounds ordered.
    size = std::clamp(size, std::min(extent, vertical ? area.width * 2 : area.height * 2), extent);
    double ratio = range > 0 ? (value_ - minimum_) / range : 0;
    double offset = (extent - size) * ratio;
    if (vertical) {
        thumb_->setSize(area.width, size);
        thumb_->setPosition(area.x, area.y + offset);
    } else {
        thumb_->setSize(size, area.height);
        thumb_->setPosition(area.x + offset, area.y);
    }
    thumb_->validate();
}

// ---- TrackScrollBar -------------------------------------------------------------------------

void TrackScrollBar::createButtons() {
    // The base buttons come first, so the step buttons are later children than track and thumb.
    ScrollBar::createButtons();
    auto dec = decrementFactory_ ? decrementFactory_() : plainButton(0x808080, 1.0);
    auto inc = incrementFactory_ ? incrementFactory_() : plainButton(0x808080, 1.0);
    decrement_ = &addChild(std::move(dec));
    increment_ = &addChild(std::move(inc));
    decrement_->addEventListener(ControlEvents::TRIGGERED, [this](events::Event&) { setValue(value() - step); });
    increment_->addEventListener(ControlEvents::TRIGGERED, [this](events::Event&) { setValue(value() + step); });
}

// A vertical bar of 6 by 100 gets a track from y 6 with length 88. A bar too short for both
// buttons gets length 0, not a negative one.
display::Rectangle TrackScrollBar::trackArea() const {
    bool vertical = direction == display::Direction::Vertical;
    double w = actualWidth(), h = actualHeight();
    double d = vertical ? w : h;  // square step buttons
    return vertical ? display::Rectangle{0, d, w, std::max(0.0, h - 2 * d)} : display::Rectangle{d, 0, std::max(0.0, w - 2 * d), h};
}

void TrackScrollBar::draw() {
    // Sets the actual size that the button placement below reads, and lays out the thumb through
    // the overridden trackArea.
    ScrollBar::draw();
    bool vertical = direction == display::Direction::Vertical;
    double w = actualWidth(), h = actualHeight();
    double d = vertical ? w : h;
    decrement_->setSize(d, d);
    increment_->setSize(d, d);
    decrement_->setPosition(0, 0);
    increment_->setPosition(vertical ? 0 : w - d, vertical ? h - d : 0);
}

}  // namespace vindel::platform::controls
