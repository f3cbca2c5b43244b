#pragma once
// Hands the window's input to the display tree: mouse and fingers become the stage's touches
// (the mouse and the first finger are touch 0; moves with no button down are hover), in output
// coordinates mapped through the stage's viewport; the wheel scrolls the innermost scroller under
// the pointer that can move; keys and typed text go to the stage's focus manager, which switches
// the window's text input on while an editor has the focus. A press outside the focused editor's
// input ends its editing.
//
// One per window and stage; both must outlive it.

#include <vector>

#include "platform/events/Subscription.h"

namespace vindel::platform::display {
class Stage;
}
namespace vindel::platform::runtime {
class NativeInputEvent;
class NativeStage;
}  // namespace vindel::platform::runtime

namespace vindel::platform::controls {

class NativeInput {
public:
    NativeInput(runtime::NativeStage& native, display::Stage& stage);
    ~NativeInput();
    NativeInput(const NativeInput&) = delete;
    NativeInput& operator=(const NativeInput&) = delete;

    static constexpr double WHEEL_STEP = 48;  // stage pixels a wheel notch scrolls

private:
    void pointer(const runtime::NativeInputEvent& e);
    void wheel(const runtime::NativeInputEvent& e);
    void pressed(double outputX, double outputY);

    runtime::NativeStage& native_;
    display::Stage& stage_;
    bool mouseDown_ = false;
    std::vector<events::Subscription> subs_;
};

}  // namespace vindel::platform::controls
