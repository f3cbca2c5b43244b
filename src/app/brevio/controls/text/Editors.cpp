/*
 * Gives both text editors the same Tab handling. Each override lets its toolkit base handle the
 * key first and then passes the event to raiseTab.
 */
#include "app/brevio/controls/text/NativeTextEditorWithTab.h"
#include "app/brevio/controls/text/TextFieldTextEditorWithTab.h"
#include "app/brevio/events/BrevioEventType.h"
#include "platform/runtime/NativeEvents.h"

namespace vindel::brevio::controls::text {

void raiseTab(platform::controls::TextEditor& editor, platform::runtime::NativeKeyboardEvent& event) {
    // Other keys leave here with their default untouched. For Tab the default is cancelled whether
    // or not a listener acted on the event.
    if (event.keyCode != platform::runtime::Keys::TAB) return;
    editor.dispatchEvent(events::BrevioEventType(events::BrevioEventType::TAB, true, event));
    event.preventDefault();
}

void TextFieldTextEditorWithTab::handleKeyDown(platform::runtime::NativeKeyboardEvent& event) {
    TextEditor::handleKeyDown(event);
    raiseTab(*this, event);
}

void NativeTextEditorWithTab::handleKeyDown(platform::runtime::NativeKeyboardEvent& event) {
    NativeTextEditor::handleKeyDown(event);
    raiseTab(*this, event);
}

}  // namespace vindel::brevio::controls::text
