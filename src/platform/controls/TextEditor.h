#pragma once
// Our own single-line text editor: text, caret, selection, key input, password display, a
// character restriction and a maximum length. It draws with a bitmap font (caret and selection as
// quads) and takes keys from the FocusManager while it has the focus.
//
// Events: "change" when the text changes, "enter" on Enter (bubbling, so the owning TextInput and
// its listeners hear it), "focusIn"/"focusOut". Tab is not handled here: handleKeyDown() leaves it
// to the FocusManager unless a subclass prevents its default.
//
// Restriction syntax: characters and ranges ("0-9."), "^" starts the excluded part, "\\" escapes.

#include <string>

#include "platform/display/BitmapTextFormat.h"
#include "platform/display/BitmapTextRenderer.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"

namespace vindel::platform::runtime {
class NativeKeyboardEvent;
}

namespace vindel::platform::controls {

class TextEditor : public display::DisplayObjectContainer {
public:
    TextEditor();
    ~TextEditor() override;

    const std::string& text() const { return text_; }  // UTF-8
    void setText(std::string text);                     // sends "change" when different
    display::BitmapTextFormat textFormat;
    bool displayAsPassword = false;
    std::string passwordChar = "*";
    std::string restrict;  // empty = any character
    std::size_t maxChars = 0;  // 0 = no limit; counted in characters
    bool isEditable = true;

    // Selection in characters: [begin, end); the caret stands at end.
    std::size_t selectionBeginIndex() const { return selBegin_; }
    std::size_t selectionEndIndex() const { return selEnd_; }
    void selectRange(std::size_t begin, std::size_t end);
    void selectAll();
    std::size_t length() const;  // characters

    bool hasFocus() const { return focused_; }
    void setFocus();    // through the stage's FocusManager when on a stage
    void clearFocus();

    // Input (the FocusManager calls these while this editor has the focus).
    virtual void handleKeyDown(runtime::NativeKeyboardEvent& event);
    void handleTextInput(const std::string& utf8);
    bool acceptsCharacter(char32_t c) const;

    void setSize(double width, double height);
    double measureTextHeight() const;
    display::Rectangle localBounds() const override { return {0, 0, width_, height_}; }
    void render(display::Painter& painter, double parentAlpha) override;

private:
    friend class FocusManager;
    void onFocusChanged(bool focused);
    void replaceSelection(const std::u32string& with);
    void refreshView();

    std::string text_;
    std::size_t selBegin_ = 0, selEnd_ = 0;
    bool focused_ = false;
    double width_ = 100, height_ = 20;
    double scrollX_ = 0;  // px of the text hidden left of the field
    display::BitmapTextRenderer* view_ = nullptr;
    display::Quad* caret_ = nullptr;
    display::Quad* selection_ = nullptr;
};

// The editor on a native text-input overlay on devices that have one. On the desktop it is the
// same editor drawn in the app.
class NativeTextEditor : public TextEditor {};

}  // namespace vindel::platform::controls
