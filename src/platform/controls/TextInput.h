#pragma once
// A text input: a background skin (and a disabled one), an optional icon, a prompt shown while the
// text is empty, and a TextEditor made by the editor factory. "change" and "enter" come from the
// editor; a "tab" that an editor subclass raises bubbles through the input.

#include <functional>
#include <memory>
#include <string>

#include "platform/controls/Control.h"
#include "platform/controls/TextEditor.h"
#include "platform/display/BitmapTextRenderer.h"
#include "platform/events/WeakRef.h"

namespace vindel::platform::controls {

class TextInput : public Control {
public:
    using EditorFactory = std::function<std::unique_ptr<TextEditor>()>;

    TextInput();
    ~TextInput() override;

    const std::string& text() const;
    void setText(std::string text);
    const std::string& prompt() const { return prompt_; }
    void setPrompt(std::string prompt);
    display::BitmapTextFormat promptFormat;
    display::BitmapTextFormat textFormat;
    bool displayAsPassword() const { return displayAsPassword_; }
    void setDisplayAsPassword(bool on) { displayAsPassword_ = on; invalidate(INVALIDATION_FLAG_STYLES); }
    const std::string& restrict() const { return restrict_; }
    void setRestrict(std::string r) { restrict_ = std::move(r); invalidate(INVALIDATION_FLAG_STYLES); }
    std::size_t maxChars() const { return maxChars_; }
    void setMaxChars(std::size_t n) { maxChars_ = n; invalidate(INVALIDATION_FLAG_STYLES); }
    double gap = 0;
    double paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;

    void setEditorFactory(EditorFactory factory);
    // Makes the prompt's renderer at initialisation (default: a plain bitmap-font renderer);
    // promptFormat still sets its look.
    using PromptRendererFactory = std::function<std::unique_ptr<display::BitmapTextRenderer>()>;
    void setPromptRendererFactory(PromptRendererFactory factory) { promptFactory_ = std::move(factory); }
    void setBackgroundSkin(std::unique_ptr<display::DisplayObject> skin);
    void setBackgroundDisabledSkin(std::unique_ptr<display::DisplayObject> skin);
    void setIcon(std::unique_ptr<display::DisplayObject> icon);
    TextEditor* editor() const { return editor_; }
    display::BitmapTextRenderer* promptRenderer() const { return promptRenderer_; }

    // Focus and selection (validates first so the editor exists).
    void setFocus();
    void clearFocus();
    bool hasFocus() const;
    void selectRange(std::size_t begin, std::size_t end);
    void selectAll();
    events::WeakRef<TextInput> nextTabFocus;  // where Tab goes from here (empty = display order)

    void setEnabled(bool enabled) override;
    events::WeakRef<TextInput> weakInput() { return events::WeakRef<TextInput>(this); }

protected:
    void initialize() override;
    void draw() override;

private:
    void swapSkin();
    EditorFactory editorFactory_;
    PromptRendererFactory promptFactory_;
    TextEditor* editor_ = nullptr;
    std::string pendingText_;
    bool displayAsPassword_ = false;
    std::string restrict_;
    std::size_t maxChars_ = 0;
    std::string prompt_;
    display::BitmapTextRenderer* promptRenderer_ = nullptr;
    std::unique_ptr<display::DisplayObject> backgroundSkin_, disabledSkin_;
    display::DisplayObject* shownSkin_ = nullptr;
    bool shownDisabled_ = false;
    display::DisplayObject* icon_ = nullptr;
};

}  // namespace vindel::platform::controls
