/*
 * Holds the stage's one focused text editor and routes native key and text events to it. The
 * reference is weak, so the handlers first check that the editor still exists and is on the stage.
 * Native text input is switched on and off to follow the focus, and an unhandled Tab moves the
 * focus on.
 */
#include "platform/controls/FocusManager.h"

#include <vector>

#include "platform/controls/StageService.h"
#include "platform/controls/TextEditor.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Stage.h"
#include "platform/runtime/NativeEvents.h"
#include "platform/runtime/NativeStage.h"

namespace vindel::platform::controls {

FocusManager::FocusManager(display::Stage& stage) : stage_(stage) {}

FocusManager& FocusManager::forStage(display::Stage& stage) { return stageService<FocusManager>(stage); }

void FocusManager::attach(runtime::NativeStage& native) {
    native_ = &native;
    keySub_ = native.on(runtime::NativeKeyboardEvent::KEY_DOWN, [this](events::Event& e) {
        if (auto* k = dynamic_cast<runtime::NativeKeyboardEvent*>(&e)) handleKeyDown(*k);
    });
    textSub_ = native.on(runtime::NativeTextEvent::TEXT_INPUT, [this](events::Event& e) {
        if (auto* t = dynamic_cast<runtime::NativeTextEvent*>(&e)) handleTextInput(t->text);
    });
}

void FocusManager::detach() {
    keySub_.reset();
    textSub_.reset();
    if (native_) native_->setTextInputEnabled(false);
    native_ = nullptr;
}

void FocusManager::switchTextInput() {
    const bool on = focus_.get() != nullptr;
    if (native_ && native_->isTextInputEnabled() != on) native_->setTextInputEnabled(on);
}

void FocusManager::setFocus(TextEditor* editor) {
    TextEditor* old = focus_.get();
    if (old == editor) return;
    // Stored before the callbacks, since losing focus may make the old editor's handler focus
    // something else. The check below then keeps a superseded editor from being told it gained
    // focus, and the final switch reads whatever focus resulted.
    focus_ = events::WeakRef<TextEditor>(editor);
    if (old) old->onFocusChanged(false);
    if (editor && focus_.get() == editor) editor->onFocusChanged(true);
    switchTextInput();
}

void FocusManager::handleKeyDown(runtime::NativeKeyboardEvent& event) {
    TextEditor* editor = focus_.get();
    if (editor && !editor->stage()) {
        setFocus(nullptr);
        editor = nullptr;
    }
    if (!editor) return;
    editor->handleKeyDown(event);
    // The editor sees Tab first and can keep it by preventing the default.
    if (event.keyCode == runtime::Keys::TAB && !event.isDefaultPrevented()) {
        event.preventDefault();
        moveFocus(event.shiftKey);
    }
}

void FocusManager::handleTextInput(const std::string& utf8) {
    TextEditor* editor = focus_.get();
    if (editor && !editor->stage()) {
        setFocus(nullptr);  // its screen went away
        return;
    }
    if (editor) editor->handleTextInput(utf8);
    else switchTextInput();  // the focused editor was destroyed
}

void FocusManager::moveFocus(bool backwards) {
    TextEditor* editor = focus_.get();
    TextInput* current = nullptr;
    // The focus belongs to an inner editor, so the parents are climbed to find the TextInput
    // around it.
    for (auto* o = editor ? editor->parent() : nullptr; o && !current; o = o->parent())
        current = dynamic_cast<TextInput*>(o);
    // An explicit successor applies going forwards only; if it is off the stage or disabled,
    // display order decides.
    if (current && !backwards)
        if (TextInput* next = current->nextTabFocus.get(); next && next->stage() && next->isEnabled()) {
            next->setFocus();
            return;
        }
    // Display order: every enabled text input on the stage.
    std::vector<TextInput*> inputs;
    std::vector<display::DisplayObject*> stack{&stage_};
    while (!stack.empty()) {
        auto* o = stack.back();
        stack.pop_back();
        // Skipping here also leaves out everything inside a hidden container.
        if (!o->visible()) continue;
        if (auto* in = dynamic_cast<TextInput*>(o); in && in->isEnabled()) inputs.push_back(in);
        if (auto* c = dynamic_cast<display::DisplayObjectContainer*>(o))
            for (std::size_t i = c->numChildren(); i-- > 0;) stack.push_back(c->childAt(i));
    }
    if (inputs.empty()) return;
    // With three inputs, going back from index 0 gives 0 + 3 - 1 = 2, the last; going forwards
    // from 2 gives 3, which wraps to 0. If the current input is not in the list, the first one
    // gets the focus in either direction.
    std::size_t at = 0;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        if (inputs[i] == current) at = backwards ? (i + inputs.size() - 1) : (i + 1);
    inputs[at % inputs.size()]->setFocus();
}

}  // namespace vindel::platform::controls
