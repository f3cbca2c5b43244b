/*
 * Turns changes to a control into as few draw() runs as possible. Setters record flags through
 * invalidate(), which puts an initialised control on its stage's ValidationQueue at most once at a
 * time. The queue, an owner or render() then reaches validate(), which runs draw() and swaps in
 * the flags raised meanwhile. Sizes take the same path: a setter stores the explicit value, and
 * setSizeInternal() settles the actual one and sends the resize event.
 */
#include "platform/controls/Control.h"

#include <algorithm>

#include "platform/controls/ControlEvents.h"
#include "platform/controls/ValidationQueue.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"

namespace vindel::platform::controls {

Control::Control() {
    // Off the stage, invalidate() can record flags but has no queue to join, so this listener
    // catches up on arrival. A new control starts wholly invalid and is therefore queued here even
    // if nothing was set on it.
    addEventListener(display::DisplayEvents::ADDED_TO_STAGE, [this](events::Event&) {
        if (!initialized_) initializeNow();
        if (isInvalid() && !queued_)
            if (auto* s = stage()) {
                queued_ = true;
                ValidationQueue::forStage(*s).add(*this);
            }
    });
}

Control::~Control() = default;

void Control::initializeNow() {
    if (initialized_) return;
    // Set before initialize() runs, so a nested call returns at once and an invalidate() made
    // inside it can already queue the control.
    initialized_ = true;
    initialize();
    dispatchEventWith(ControlEvents::INITIALIZE);
}

void Control::invalidate(std::string_view flag) {
    if (isDisposed()) return;
    markChanged();
    if (validating_) {
        // Invalidated while drawing: keep it for the next pass.
        if (flag.empty()) delayedAll_ = true;
        else delayedFlags_.emplace(flag);
    } else if (flag.empty()) {
        allInvalid_ = true;
    } else {
        flags_.emplace(flag);
    }
    if (!queued_ && initialized_)
        if (auto* s = stage()) {
            queued_ = true;
            ValidationQueue::forStage(*s).add(*this);
        }
}

bool Control::isInvalid(std::string_view flag) const {
    if (allInvalid_) return true;
    if (flag.empty()) return !flags_.empty();
    // Pending single flags do not count as the whole: with just "size" pending, "size" and the
    // empty flag answer true, "all" answers false.
    if (flag == INVALIDATION_FLAG_ALL) return false;
    return flags_.find(flag) != flags_.end();
}

void Control::validate() {
    if (isDisposed()) return;
    if (!initialized_) initializeNow();
    // The validating_ test stops a draw() that validates its own control from recursing.
    if (!isInvalid() || validating_) return;
    validating_ = true;
    ++drawCount_;
    try {
        draw();
    } catch (...) {
        // A draw that threw is spent: the control is not left mid-draw, nor redrawn every frame.
        validating_ = false;
        allInvalid_ = delayedAll_;
        flags_ = std::move(delayedFlags_);
        delayedFlags_.clear();
        delayedAll_ = false;
        throw;
    }
    validating_ = false;
    // The flags stay readable throughout draw() and are replaced after it, so what draw() itself
    // invalidated becomes the next pass's work.
    allInvalid_ = delayedAll_;
    flags_ = std::move(delayedFlags_);
    // A moved-from set has unspecified contents, hence the explicit clear.
    delayedFlags_.clear();
    delayedAll_ = false;
    if (!created_) {
        created_ = true;
        dispatchEventWith(ControlEvents::CREATION_COMPLETE);
    }
    if (isInvalid() && !queued_)
        if (auto* s = stage()) {
            queued_ = true;
            ValidationQueue::forStage(*s).add(*this);
        }
}

void Control::validateQueued() {
    // Cleared before validating, so an invalidate() during draw() can queue the control again.
    queued_ = false;
    validate();
}

int Control::depth() const {
    int d = 0;
    for (const DisplayObject* o = this; o->parent(); o = o->parent()) ++d;
    return d;
}

void Control::removeStyleName(std::string_view name) {
    auto it = styleNames_.find(name);
    if (it != styleNames_.end()) styleNames_.erase(it);
}

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    invalidate(INVALIDATION_FLAG_STATE);
}

void Control::setWidth(double w) {
    // NaN never equals itself; without the second test, setting NaN twice would invalidate again.
    if (explicitWidth_ == w || (std::isnan(w) && std::isnan(explicitWidth_))) return;
    explicitWidth_ = w;
    // The new width is readable at once. With NaN the old actual width stays until a draw()
    // measures.
    if (!std::isnan(w)) setSizeInternal(w, actualHeight_, Invalidate::No);
    invalidate(INVALIDATION_FLAG_SIZE);
}

void Control::setHeight(double h) {
    if (explicitHeight_ == h || (std::isnan(h) && std::isnan(explicitHeight_))) return;
    explicitHeight_ = h;
    if (!std::isnan(h)) setSizeInternal(actualWidth_, h, Invalidate::No);
    invalidate(INVALIDATION_FLAG_SIZE);
}

void Control::setMinWidth(double v) { if (minWidth_ != v) { minWidth_ = v; invalidate(INVALIDATION_FLAG_SIZE); } }
void Control::setMinHeight(double v) { if (minHeight_ != v) { minHeight_ = v; invalidate(INVALIDATION_FLAG_SIZE); } }
void Control::setMaxWidth(double v) { if (maxWidth_ != v) { maxWidth_ = v; invalidate(INVALIDATION_FLAG_SIZE); } }
void Control::setMaxHeight(double v) { if (maxHeight_ != v) { maxHeight_ = v; invalidate(INVALIDATION_FLAG_SIZE); } }

// An explicit size bypasses the limits: with a minimum of 100, an explicit 50 stays 50 while a
// measured 50 becomes 100. A NaN measurement counts as 0. The inner max keeps the clamp range
// valid when the limits cross: minimum 100 and maximum 80 give 100.
bool Control::setSizeInternal(double w, double h, Invalidate invalidation) {
    if (!std::isnan(explicitWidth_)) w = explicitWidth_;
    else w = std::clamp(std::isnan(w) ? 0.0 : w, minWidth_, std::max(minWidth_, maxWidth_));
    if (!std::isnan(explicitHeight_)) h = explicitHeight_;
    else h = std::clamp(std::isnan(h) ? 0.0 : h, minHeight_, std::max(minHeight_, maxHeight_));
    bool changed = w != actualWidth_ || h != actualHeight_;
    actualWidth_ = w;
    actualHeight_ = h;
    if (changed) {
        if (invalidation == Invalidate::Yes) invalidate(INVALIDATION_FLAG_SIZE);
        dispatchEventWith(ControlEvents::RESIZE);
    }
    return changed;
}

bool Control::isHitArea(display::Point p) const {
    double w = std::max(actualWidth_, minTouchWidth_), h = std::max(actualHeight_, minTouchHeight_);
    // A control 20 wide with a minimum touch width of 44 gets x = -12 and is hit from -12 up to,
    // but not including, 32.
    double x = (actualWidth_ - w) / 2, y = (actualHeight_ - h) / 2;
    return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h;
}

display::DisplayObject* Control::hitTest(display::Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (auto* hit = DisplayObjectContainer::hitTest(local)) return hit;
    // Inside the control's own area (or its minimum touch area) the control itself is hit, even
    // where no child covers it.
    if (isHitArea(local) && (actualWidth_ > 0 || minTouchWidth_ > 0)) return this;
    return nullptr;
}

void Control::render(display::Painter& painter, double parentAlpha) {
    // Catches a control invalidated after the queue's pass, so it is not painted from stale state.
    if (isInvalid() && !validating_) validate();
    DisplayObjectContainer::render(painter, parentAlpha);
}

std::optional<double> Control::numericProperty(std::string_view name) const {
    if (name == "width") return actualWidth_;
    if (name == "height") return actualHeight_;
    return DisplayObjectContainer::numericProperty(name);
}

bool Control::setNumericProperty(std::string_view name, double value) {
    if (name == "width") { setWidth(value); return true; }
    if (name == "height") { setHeight(value); return true; }
    return DisplayObjectContainer::setNumericProperty(name, value);
}

void Control::dispose() {
    if (isDisposed()) return;
    DisplayObjectContainer::dispose();
}

}  // namespace vindel::platform::controls
