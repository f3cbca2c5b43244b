/*
 * Turns touches and property changes into a state name, and that name into a skin, an icon and a
 * label format when the button is drawn. The setters store their value and invalidate a flag;
 * draw() reads the flags, refreshes the skin, icon and label in that order, then places them. A
 * skin or icon on show belongs to the display list, and its slot gets it back before another takes
 * its place. A press is followed by its touch id and dropped when another object claims that
 * touch. ToggleButton adds its selection to the lookup name and flips it after a completed press.
 */
#include "platform/controls/Button.h"

#include <algorithm>

#include "platform/controls/ControlEvents.h"
#include "platform/controls/ExclusiveTouch.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace vindel::platform::controls {

namespace {
// No state may use this as its name: returnShown() would file that state's object as the
// function's.
constexpr const char* kFromFunction = "\x01";

// A control gets an explicit size and is validated at once, so its own layout is done before the
// button finishes drawing; other objects are simply stretched.
void sizeObject(display::DisplayObject& o, double w, double h) {
    if (auto* c = dynamic_cast<Control*>(&o)) {
        c->setSize(w, h);
        c->validate();
        return;
    }
    o.setWidth(w);
    o.setHeight(h);
}

display::Rectangle objectSize(display::DisplayObject& o) {
    if (auto* c = dynamic_cast<Control*>(&o)) {
        // Validated first because a control's actual size may still be out of date when it has
        // pending changes.
        c->validate();
        return {0, 0, c->actualWidth(), c->actualHeight()};
    }
    return {0, 0, o.width(), o.height()};
}
}  // namespace

Button::Button() {
    addEventListener(display::DisplayEvents::TOUCH, [this](events::Event& e) {
        if (auto* t = dynamic_cast<display::TouchEvent*>(&e)) onTouch(*t);
    });
    // onTouch() does nothing without a stage, so a press held during removal would otherwise keep
    // its id and its "down" look.
    addEventListener(display::DisplayEvents::REMOVED_FROM_STAGE, [this](events::Event&) { cancelTouch(); });
}

Button::~Button() = default;

void Button::setLabel(std::string label) {
    if (label_ == label) return;
    label_ = std::move(label);
    invalidate(INVALIDATION_FLAG_DATA);
}

void Button::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    // Runs after the base class has stored the flag: cancelTouch() then sees a disabled button and
    // leaves the state alone, and the next line picks the final one.
    if (!enabled) cancelTouch();
    setCurrentState(enabled ? STATE_UP : STATE_DISABLED);
}

void Button::setCurrentState(const std::string& state) {
    // Touch moves call this again and again with the same state; only a real change costs a
    // redraw.
    if (state_ == state) return;
    state_ = state;
    invalidate(INVALIDATION_FLAG_STATE);
}

// ---- Skins and icons ------------------------------------------------------------------------

namespace {
// Takes the shown object off the display list and puts it back where shownKey says it came from,
// then clears both. While an object is shown its place in the slot is empty, so this must run
// before the slot is changed or another object is shown.
void returnShown(display::DisplayObjectContainer& owner, display::DisplayObject*& shown, std::string& shownKey,
                 std::unique_ptr<display::DisplayObject>& byDefault,
                 std::map<std::string, std::unique_ptr<display::DisplayObject>>& byState,
                 std::unique_ptr<display::DisplayObject>& fromFunction) {
    if (!shown) return;
    // An object that has since moved to another parent is no longer the button's to take back; it
    // is merely forgotten.
    auto back = shown->parent() == &owner ? owner.removeChild(*shown) : nullptr;
    if (back) {
        if (shownKey.empty()) byDefault = std::move(back);
        else if (shownKey == kFromFunction) fromFunction = std::move(back);
        else byState[shownKey] = std::move(back);
    }
    shown = nullptr;
    shownKey.clear();
}
}  // namespace

// Picks the object for the present state, makes it a child at the given index and returns it, or
// nullptr when there is nothing to show. A state function takes precedence over the stored
// objects, which stay in the slot unused. The caller must store the result as the new shown
// pointer, since the old one may have left the display list.
display::DisplayObject* Button::refreshSlot(Slot& slot, display::DisplayObject* shown, std::size_t index) {
    if (slot.function) {
        std::unique_ptr<display::DisplayObject> old;
        if (shown && shown->parent() == this) old = removeChild(*shown);
        else old = std::move(slot.fromFunction);
        // Called through a copy, so a callback that replaces the slot's function does not destroy
        // the one still running.
        auto fn = slot.function;
        // The function receives ownership of the old object: it can return it for reuse, or let it
        // be destroyed.
        auto next = fn(*this, state_, std::move(old));
        slot.shownKey = kFromFunction;
        // A null result shows nothing; there is no fallback to the default object here.
        if (!next) return nullptr;
        return &addChildAt(std::move(next), index);
    }
    // The full key is tried before the plain state, then the default. A selected toggle held down
    // looks for "downAndSelected", then "down", and with neither leaves chosen empty.
    std::string key = skinStateKey();
    std::string chosen;
    // The object on show has been taken out of byState, so the map alone would miss it; shownKey
    // tells that it still serves this state.
    if (slot.byState.count(key) || (slot.shownKey == key && shown)) chosen = key;
    else if (slot.byState.count(state_) || (slot.shownKey == state_ && shown)) chosen = state_;
    if (shown && slot.shownKey == chosen) return shown;
    returnShown(*this, shown, slot.shownKey, slot.byDefault, slot.byState, slot.fromFunction);
    std::unique_ptr<display::DisplayObject> next =
        chosen.empty() ? std::move(slot.byDefault) : std::move(slot.byState[chosen]);
    // Moving the pointer out leaves a null entry behind, which count() would take for an available
    // object on the next refresh.
    if (!chosen.empty()) slot.byState.erase(chosen);
    slot.shownKey = chosen;
    if (!next) {
        if (chosen.empty()) return nullptr;
        // A state without its own object falls back to the default.
        slot.shownKey.clear();
        next = std::move(slot.byDefault);
        if (!next) return nullptr;
    }
    return &addChildAt(std::move(next), index);
}

void Button::setDefaultSkin(std::unique_ptr<display::DisplayObject> skin) {
    // Brings the shown object home before the new one is stored. Otherwise an old default still on
    // show would later be put back over its replacement. As it is, the assignment below destroys
    // the old default.
    returnShown(*this, currentSkin_, skins_.shownKey, skins_.byDefault, skins_.byState, skins_.fromFunction);
    skins_.byDefault = std::move(skin);
    invalidate(INVALIDATION_FLAG_SKIN);
}
void Button::setSkinForState(const std::string& state, std::unique_ptr<display::DisplayObject> skin) {
    returnShown(*this, currentSkin_, skins_.shownKey, skins_.byDefault, skins_.byState, skins_.fromFunction);
    skins_.byState[state] = std::move(skin);
    invalidate(INVALIDATION_FLAG_SKIN);
}
void Button::setStateToSkinFunction(StateFunction fn) {
    // The stored objects are kept, so passing an empty function returns the button to them.
    returnShown(*this, currentSkin_, skins_.shownKey, skins_.byDefault, skins_.byState, skins_.fromFunction);
    skins_.function = std::move(fn);
    invalidate(INVALIDATION_FLAG_SKIN);
}
void Button::setDefaultIcon(std::unique_ptr<display::DisplayObject> icon) {
    returnShown(*this, currentIcon_, icons_.shownKey, icons_.byDefault, icons_.byState, icons_.fromFunction);
    icons_.byDefault = std::move(icon);
    invalidate(INVALIDATION_FLAG_SKIN);
}
void Button::setIconForState(const std::string& state, std::unique_ptr<display::DisplayObject> icon) {
    returnShown(*this, currentIcon_, icons_.shownKey, icons_.byDefault, icons_.byState, icons_.fromFunction);
    icons_.byState[state] = std::move(icon);
    invalidate(INVALIDATION_FLAG_SKIN);
}
void Button::setStateToIconFunction(StateFunction fn) {
    returnShown(*this, currentIcon_, icons_.shownKey, icons_.byDefault, icons_.byState, icons_.fromFunction);
    icons_.function = std::move(fn);
    invalidate(INVALIDATION_FLAG_SKIN);
}

// ---- Label ----------------------------------------------------------------------------------

void Button::setLabelFactory(LabelFactory factory) {
    labelFactory_ = std::move(factory);
    // The present renderer came from the former factory. It is disposed of here, and the STYLES
    // flag makes refreshLabel() build another.
    if (labelRenderer_) {
        removeChild(*labelRenderer_, display::Dispose::Yes);
        labelRenderer_ = nullptr;
    }
    invalidate(INVALIDATION_FLAG_STYLES);
}
void Button::setLabelProperties(std::function<void(display::BitmapTextRenderer&)> fn) {
    labelProperties_ = std::move(fn);
    // Applied at once to an existing renderer; one made later gets it in refreshLabel().
    if (labelRenderer_ && labelProperties_) labelProperties_(*labelRenderer_);
    invalidate(INVALIDATION_FLAG_STYLES);
}
void Button::setDefaultLabelFormat(display::BitmapTextFormat format) {
    defaultFormat_ = std::move(format);
    invalidate(INVALIDATION_FLAG_STYLES);
}
void Button::setLabelFormatForState(const std::string& state, display::BitmapTextFormat format) {
    stateFormats_[state] = std::move(format);
    invalidate(INVALIDATION_FLAG_STYLES);
}

// Creates the renderer when there is none and brings its format, text and depth up to date. Format
// and text are set after labelProperties_ has run, so they win over what that callback sets for
// them.
void Button::refreshLabel() {
    if (!labelRenderer_) {
        auto r = labelFactory_ ? labelFactory_() : std::make_unique<display::BitmapTextRenderer>();
        // Keeps touches on the button itself instead of its label.
        r->setTouchable(false);
        labelRenderer_ = &addChild(std::move(r));
        if (labelProperties_) labelProperties_(*labelRenderer_);
    }
    // Formats follow the same order as skins: "downAndSelected", then "down", then the default
    // format.
    std::string key = skinStateKey();
    auto it = stateFormats_.find(key);
    if (it == stateFormats_.end()) it = stateFormats_.find(state_);
    labelRenderer_->setTextFormat(it != stateFormats_.end() ? it->second : defaultFormat_);
    labelRenderer_->setText(label_);
    labelRenderer_->setVisible(!label_.empty());
    // Skins and icons may have been added since the last refresh; the label has to stay in front
    // of them.
    setChildIndex(*labelRenderer_, numChildren() - 1);
}

// ---- Drawing --------------------------------------------------------------------------------

void Button::initialize() { refreshLabel(); }

void Button::draw() {
    bool all = isInvalid(INVALIDATION_FLAG_ALL);
    if (all || isInvalid(INVALIDATION_FLAG_STATE) || isInvalid(INVALIDATION_FLAG_SKIN) ||
        isInvalid(INVALIDATION_FLAG_SELECTED)) {
        // The skin goes first because the icon's index depends on it: 1 above a skin, 0 without
        // one.
        currentSkin_ = refreshSlot(skins_, currentSkin_, 0);
        currentIcon_ = refreshSlot(icons_, currentIcon_, currentSkin_ ? 1 : 0);
        // Skins come and go with the state: the button itself must stay the touch's target.
        if (currentSkin_) currentSkin_->setTouchable(false);
        if (currentIcon_) currentIcon_->setTouchable(false);
    }
    if (all || isInvalid(INVALIDATION_FLAG_DATA) || isInvalid(INVALIDATION_FLAG_STYLES) ||
        isInvalid(INVALIDATION_FLAG_STATE) || isInvalid(INVALIDATION_FLAG_SELECTED))
        refreshLabel();
    layoutContent();
}

// Measures label and icon, derives the button's size, stretches the skin to it, then aligns label
// and icon as one block. With a 60x12 label, a 16x16 icon on the left, gap 8, padding 10 and no
// skin, the block is 84x16 and the button 104x36; the icon lands at (10, 10) and the label at (34,
// 12).
void Button::layoutContent() {
    double lw = 0, lh = 0, iw = 0, ih = 0;
    bool hasLabel = labelRenderer_ && !label_.empty();
    if (hasLabel) {
        // A button that sizes itself lets the label take the width it wants; an explicit width
        // limits it to the space between the paddings, never below zero.
        labelRenderer_->setMaxWidth(needsWidth() ? kInfinity
                                                 : std::max(0.0, explicitWidth() - paddingLeft - paddingRight));
        // A centred or right-aligned label wider than its text lays its lines out in its whole width.
        lw = labelRenderer_->localBounds().width;
        lh = labelRenderer_->textHeight();
    }
    if (currentIcon_) {
        auto r = objectSize(*currentIcon_);
        iw = r.width;
        ih = r.height;
    }
    bool both = hasLabel && currentIcon_;
    bool stacked = iconPosition == IconPosition::Top || iconPosition == IconPosition::Bottom;
    double cw = stacked ? std::max(lw, iw) : lw + iw + (both ? gap : 0);
    double ch = stacked ? lh + ih + (both ? gap : 0) : std::max(lh, ih);
    // A manually placed icon adds nothing to the block, so it neither enlarges the button nor
    // shifts the label.
    if (iconPosition == IconPosition::Manual) { cw = lw; ch = lh; }

    double sw = 0, sh = 0;
    if (currentSkin_) {
        // The skin's own size is its minimum unless the button is sized explicitly.
        auto r = objectSize(*currentSkin_);
        sw = r.width;
        sh = r.height;
    }
    double w = needsWidth() ? std::max(sw, paddingLeft + cw + paddingRight) : explicitWidth();
    double h = needsHeight() ? std::max(sh, paddingTop + ch + paddingBottom) : explicitHeight();
    // This runs inside draw(), so the new size must not invalidate the button again. The size is
    // then read back, and the skin and the alignment use what the control reports.
    setSizeInternal(w, h, Invalidate::No);
    w = actualWidth();
    h = actualHeight();
    if (currentSkin_) {
        currentSkin_->setPosition(0, 0);
        sizeObject(*currentSkin_, w, h);
    }

    double availW = w - paddingLeft - paddingRight, availH = h - paddingTop - paddingBottom;
    auto alignX = [&](double size) {
        switch (horizontalAlign) {
            case HorizontalAlign::Left: case HorizontalAlign::Justify: return paddingLeft;
            case HorizontalAlign::Right: return paddingLeft + availW - size;
            default: return paddingLeft + (availW - size) / 2;
        }
    };
    auto alignY = [&](double size) {
        switch (verticalAlign) {
            case VerticalAlign::Top: case VerticalAlign::Justify: return paddingTop;
            case VerticalAlign::Bottom: return paddingTop + availH - size;
            default: return paddingTop + (availH - size) / 2;
        }
    };
    // In the example above, an explicit width of 124 leaves 104 between the paddings, so a centred
    // block of 84 starts at 10 + (104 - 84) / 2 = 20.
    double cx = alignX(cw), cy = alignY(ch);
    double lx = cx, ly = cy, ix = cx, iy = cy;
    switch (iconPosition) {
        case IconPosition::Left: ix = cx; lx = cx + iw + (both ? gap : 0); iy = cy + (ch - ih) / 2; ly = cy + (ch - lh) / 2; break;
        case IconPosition::Right: lx = cx; ix = cx + lw + (both ? gap : 0); iy = cy + (ch - ih) / 2; ly = cy + (ch - lh) / 2; break;
        case IconPosition::Top: iy = cy; ly = cy + ih + (both ? gap : 0); ix = cx + (cw - iw) / 2; lx = cx + (cw - lw) / 2; break;
        case IconPosition::Bottom: ly = cy; iy = cy + lh + (both ? gap : 0); ix = cx + (cw - iw) / 2; lx = cx + (cw - lw) / 2; break;
        case IconPosition::Manual: ix = 0; iy = 0; break;
    }
    if (hasLabel) labelRenderer_->setPosition(lx + labelOffsetX, ly + labelOffsetY);
    if (currentIcon_) currentIcon_->setPosition(ix + iconOffsetX, iy + iconOffsetY);
}

// ---- Touch ----------------------------------------------------------------------------------

void Button::cancelTouch() {
    // Forgetting the id means the rest of this touch can no longer trigger the button.
    touchId_ = -1;
    claimSub_.reset();
    if (isEnabled()) setCurrentState(STATE_UP);
}

void Button::onTouch(display::TouchEvent& e) {
    if (!isEnabled()) return;
    auto* s = stage();
    if (!s) return;
    // While a press is held only its own touch matters; a second finger neither changes the state
    // nor triggers.
    if (touchId_ >= 0) {
        const display::Touch* t = e.getTouch(this, std::nullopt, touchId_);
        if (!t) return;
        auto* claimer = ExclusiveTouch::forStage(*s).claimer(touchId_);
        if (claimer && claimer != this) {
            cancelTouch();
            return;
        }
        // Tested afresh at the current position, to learn whether the finger is still over the
        // button.
        display::DisplayObject* hit = s->hitTestStage({t->globalX, t->globalY});
        bool inside = hit && isAncestorOf(hit);
        if (!inside) {
            // The minimum touch area counts as inside too.
            inside = isHitArea(globalToLocal({t->globalX, t->globalY})) && (!hit || !hit->isAncestorOf(this) || hit == this);
        }
        if (t->phase == display::TouchPhase::Moved) {
            // Leaving the button does not end the press: dragging back in shows "down" again, and
            // a release there still triggers.
            setCurrentState(inside ? STATE_DOWN : STATE_UP);
        } else if (t->phase == display::TouchPhase::Ended) {
            // The press is fully wound up before trigger(), because a listener may disable or
            // destroy the button. No member is touched after that call.
            touchId_ = -1;
            claimSub_.reset();
            setCurrentState(STATE_UP);
            if (inside) trigger();
        }
        return;
    }
    if (const display::Touch* t = e.getTouch(this, display::TouchPhase::Began)) {
        auto& claims = ExclusiveTouch::forStage(*s);
        if (auto* claimer = claims.claimer(t->id); claimer && claimer != this) return;
        touchId_ = t->id;
        setCurrentState(STATE_DOWN);
        events::WeakRef<DisplayObject> self(this);
        // Drops the press as soon as another object claims the touch, without waiting for the next
        // touch event. Changes that concern other touch ids are ignored.
        claimSub_ = claims.on(ControlEvents::CHANGE, [this, self](events::Event& ev) {
            if (!self) return;
            auto* id = std::any_cast<int>(&ev.data);
            if (id && *id == touchId_ && stage() && ExclusiveTouch::forStage(*stage()).claimer(*id) != this) cancelTouch();
        });
        return;
    }
    if (const display::Touch* t = e.getTouch(this, display::TouchPhase::Hover)) {
        (void)t;
        setCurrentState(STATE_HOVER);
    } else if (state_ == STATE_HOVER) {
        // Only "hover" is undone when no touch hovers any more; other states are left as they are.
        setCurrentState(STATE_UP);
    }
}

void Button::trigger() { dispatchEventWith(ControlEvents::TRIGGERED, true); }

// ---- ToggleButton and CheckBox --------------------------------------------------------------

void ToggleButton::setSelected(bool selected, Notify notify) {
    // Setting the present value again sends no "change", which also stops two toggles that mirror
    // each other from looping.
    if (selected_ == selected) return;
    selected_ = selected;
    invalidate(INVALIDATION_FLAG_SELECTED);
    if (notify == Notify::Yes) dispatchEventWith(ControlEvents::CHANGE);
}

std::string ToggleButton::skinStateKey() const {
    return selected_ ? currentState() + "AndSelected" : currentState();
}

// Sends "triggered" first and flips afterwards, so its listeners still see the old selection. The
// weak reference covers a listener that destroys the button.
void ToggleButton::trigger() {
    events::WeakRef<DisplayObject> self(this);
    Button::trigger();
    if (self && isToggle) setSelected(!selected_);
}

// Only layout defaults differ from a toggle; the ticked and unticked icons come through the icon
// slots, for example under "upAndSelected" and "up".
CheckBox::CheckBox() {
    iconPosition = IconPosition::Left;
    horizontalAlign = HorizontalAlign::Left;
    gap = 8;
}

}  // namespace vindel::platform::controls
