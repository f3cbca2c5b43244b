/*
 * Turns native mouse, finger and wheel events into stage touches and scrolling. The constructor
 * subscribes one handler for pointer events and one for the wheel; pointer() tracks the left
 * button, and lets pressed() settle the text focus before a press goes to the stage. The wheel
 * bypasses touches: it collects the scrollers under the pointer and offers them the movement in
 * turn.
 */
#include "platform/controls/NativeInput.h"

#include "platform/controls/FocusManager.h"
#include "platform/controls/Scroller.h"
#include "platform/controls/TextEditor.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Stage.h"
#include "platform/runtime/NativeEvents.h"
#include "platform/runtime/NativeStage.h"

namespace vindel::platform::controls {

using runtime::NativeInputEvent;

NativeInput::NativeInput(runtime::NativeStage& native, display::Stage& stage) : native_(native), stage_(stage) {
    FocusManager::forStage(stage).attach(native);
    // The handlers capture this, so the object must stay at its address while subs_ holds them.
    for (const char* type : {NativeInputEvent::MOUSE_DOWN, NativeInputEvent::MOUSE_MOVE, NativeInputEvent::MOUSE_UP,
                             NativeInputEvent::TOUCH_BEGIN, NativeInputEvent::TOUCH_MOVE, NativeInputEvent::TOUCH_END})
        subs_.push_back(native.on<NativeInputEvent>(type, [this](NativeInputEvent& e) { pointer(e); }));
    subs_.push_back(native.on<NativeInputEvent>(NativeInputEvent::MOUSE_WHEEL, [this](NativeInputEvent& e) { wheel(e); }));
}

NativeInput::~NativeInput() { FocusManager::forStage(stage_).detach(); }

void NativeInput::pointer(const NativeInputEvent& e) {
    using display::TouchPhase;
    const std::string& type = e.type();
    if (e.isTouch()) {
        TouchPhase phase = type == NativeInputEvent::TOUCH_BEGIN ? TouchPhase::Began
                           : type == NativeInputEvent::TOUCH_END ? TouchPhase::Ended
                                                                 : TouchPhase::Moved;
        // The focus is settled first, so whatever focus the touch itself sets is not undone by
        // this same press.
        if (phase == TouchPhase::Began) pressed(e.x, e.y);
        stage_.handleFinger(e.touchId, phase, e.x, e.y);
        return;
    }
    // Only the left button touches; the others would start touches nothing ends.
    if (type == NativeInputEvent::MOUSE_DOWN) {
        // mouseDown_ keeps Began and Ended paired: a second down without an up is dropped, as is
        // an up whose down was not seen.
        if (e.button != 1 || mouseDown_) return;
        mouseDown_ = true;
        pressed(e.x, e.y);
        stage_.handleMouse(TouchPhase::Began, e.x, e.y);
    } else if (type == NativeInputEvent::MOUSE_UP) {
        if (e.button != 1 || !mouseDown_) return;
        mouseDown_ = false;
        stage_.handleMouse(TouchPhase::Ended, e.x, e.y);
    } else {
        stage_.handleMouse(mouseDown_ ? TouchPhase::Moved : TouchPhase::Hover, e.x, e.y);
    }
}

void NativeInput::pressed(double outputX, double outputY) {
    auto& focus = FocusManager::forStage(stage_);
    TextEditor* editor = focus.focus();
    if (!editor) return;
    display::DisplayObject* hit = stage_.hitTestStage(stage_.outputToStage({outputX, outputY}));
    // The editor's whole input counts as the field (its padding and skin too).
    display::DisplayObject* field = editor;
    // The nearest TextInput ancestor wins; an editor without one is its own field.
    for (auto* o = editor->parent(); o; o = o->parent())
        if (dynamic_cast<TextInput*>(o)) {
            field = o;
            break;
        }
    // A press that hits nothing also ends the editing.
    if (hit && (hit == field || field->isAncestorOf(hit))) return;
    focus.setFocus(nullptr);
}

namespace {

// The scrollers whose bounds hold the point, front to back and innermost first: a wheel turned over
// a list's empty space (where nothing takes touches) still means that list.
void scrollersAt(display::DisplayObject& o, display::Point p, display::Stage& stage, std::vector<Scroller*>& found) {
    // A hidden container rules out its whole subtree.
    if (!o.visible()) return;
    auto* c = dynamic_cast<display::DisplayObjectContainer*>(&o);
    // Children go before their parent, the last child first: with three children the indices are
    // 2, 1, 0. Testing before decrementing keeps the unsigned index from wrapping when there are
    // none.
    for (std::size_t i = c ? c->numChildren() : 0; i-- > 0;) scrollersAt(*c->childAt(i), p, stage, found);
    // A disabled scroller is left out, yet scrollers inside it have already been considered.
    if (auto* s = dynamic_cast<Scroller*>(&o); s && s->isEnabled() && s->bounds(&stage).contains(p)) found.push_back(s);
}

}  // namespace

void NativeInput::wheel(const NativeInputEvent& e) {
    if (e.wheelDelta == 0) return;
    const display::Point p = stage_.outputToStage({e.x, e.y});
    std::vector<Scroller*> under;
    scrollersAt(stage_, p, stage_, under);
    // A delta of 2 asks for 96 stage pixels. A scroller that returns false passes the movement on
    // to the next one, typically the one around it.
    for (Scroller* scroller : under)
        if (scroller->scrollByWheel(e.wheelDelta * WHEEL_STEP)) return;
}

}  // namespace vindel::platform::controls
