#pragma once
// A scroll bar: a value between minimum and maximum with a page size, a thumb sized by the page
// and a track behind it. Dragging the thumb or pressing the track changes the value ("change").
// Thumb and track buttons come from replaceable factories. TrackScrollBar adds decrement and
// increment buttons with replaceable factories that step the value.

#include <functional>
#include <memory>

#include "platform/controls/Button.h"
#include "platform/controls/Control.h"
#include "platform/display/ScaleTextures.h"

namespace vindel::platform::controls {

class ScrollBar : public Control {
public:
    using ButtonFactory = std::function<std::unique_ptr<Button>()>;

    ScrollBar();
    display::Direction direction = display::Direction::Vertical;
    double thickness = 6;  // across the direction when not sized explicitly

    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    double value() const { return value_; }
    double page() const { return page_; }
    double step = 10;
    void setRange(double minimum, double maximum, double page);
    void setValue(double value);  // clamped; "change" when it changes

    void setThumbFactory(ButtonFactory factory) { thumbFactory_ = std::move(factory); invalidate(INVALIDATION_FLAG_STYLES); }
    void setTrackFactory(ButtonFactory factory) { trackFactory_ = std::move(factory); invalidate(INVALIDATION_FLAG_STYLES); }
    Button* thumb() const { return thumb_; }
    Button* track() const { return track_; }

protected:
    void initialize() override;
    void draw() override;
    virtual void createButtons();
    virtual display::Rectangle trackArea() const;  // where the thumb runs
    void layoutThumb();

    ButtonFactory thumbFactory_, trackFactory_;
    Button* thumb_ = nullptr;
    Button* track_ = nullptr;

private:
    double minimum_ = 0, maximum_ = 0, value_ = 0, page_ = 0;
    double dragStart_ = 0, valueAtDragStart_ = 0;
    bool dragging_ = false;
};

class TrackScrollBar : public ScrollBar {
public:
    void setDecrementButtonFactory(ButtonFactory factory) { decrementFactory_ = std::move(factory); invalidate(INVALIDATION_FLAG_STYLES); }
    void setIncrementButtonFactory(ButtonFactory factory) { incrementFactory_ = std::move(factory); invalidate(INVALIDATION_FLAG_STYLES); }
    Button* decrementButton() const { return decrement_; }
    Button* incrementButton() const { return increment_; }

protected:
    void createButtons() override;
    void draw() override;
    display::Rectangle trackArea() const override;

private:
    ButtonFactory decrementFactory_, incrementFactory_;
    Button* decrement_ = nullptr;
    Button* increment_ = nullptr;
};

}  // namespace vindel::platform::controls
