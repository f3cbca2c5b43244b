#pragma once
// The app's text editor: the toolkit editor, plus a bubbling "tab" (data: the key event) on Tab,
// whose default it cancels so the focus stays for the listener to move.

#include "platform/controls/TextEditor.h"

namespace vindel::brevio::controls::text {

class TextFieldTextEditorWithTab : public platform::controls::TextEditor {
public:
    void handleKeyDown(platform::runtime::NativeKeyboardEvent& event) override;
};

// Raises "tab" on the Tab key and cancels its default (the step both editors share).
void raiseTab(platform::controls::TextEditor& editor, platform::runtime::NativeKeyboardEvent& event);

}  // namespace vindel::brevio::controls::text
