#pragma once
// The focus of one stage: which text input takes keys. Focus on the stage itself (nullptr) is the
// soft keyboard closed. Keys come from the native stage (attach()) or are handed in by tests.
// Tab, when the focused editor did not prevent its default, moves the focus to the input's
// nextTabFocus, else to the next enabled text input in display order (Shift+Tab: previous).

#include "platform/events/Subscription.h"
#include "platform/events/WeakRef.h"

namespace vindel::platform::display {
class Stage;
}
namespace vindel::platform::runtime {
class NativeKeyboardEvent;
class NativeStage;
}  // namespace vindel::platform::runtime

namespace vindel::platform::controls {

class TextEditor;
class TextInput;

class FocusManager {
public:
    explicit FocusManager(display::Stage& stage);
    static FocusManager& forStage(display::Stage& stage);

    // Key-down and typed text while attached; the window's text input is on while an editor has
    // the focus.
    void attach(runtime::NativeStage& native);
    void detach();
    void setFocus(TextEditor* editor);           // nullptr = the stage
    TextEditor* focus() const { return focus_.get(); }
    bool isSoftKeyboardOpen() const { return focus_.get() != nullptr; }

    void handleKeyDown(runtime::NativeKeyboardEvent& event);
    void handleTextInput(const std::string& utf8);
    void moveFocus(bool backwards);

private:
    display::Stage& stage_;
    void switchTextInput();

    events::WeakRef<TextEditor> focus_;
    runtime::NativeStage* native_ = nullptr;
    events::Subscription keySub_, textSub_;
};

}  // namespace vindel::platform::controls
