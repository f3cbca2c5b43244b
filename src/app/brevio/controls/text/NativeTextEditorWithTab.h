#pragma once
// The native-overlay editor with the same Tab step as TextFieldTextEditorWithTab.

#include "platform/controls/TextEditor.h"

namespace vindel::brevio::controls::text {

class NativeTextEditorWithTab : public platform::controls::NativeTextEditor {
public:
    void handleKeyDown(platform::runtime::NativeKeyboardEvent& event) override;
};

}  // namespace vindel::brevio::controls::text
