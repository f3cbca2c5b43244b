/*
 * Builds a text field out of a TextEditor, a prompt, an optional icon and a background skin, and
 * passes the editor's change and focus events on as its own. Property changes are stored and mark
 * the control invalid; draw() later copies them into the children and places these. Text set
 * before initialize() waits in pendingText_ and moves to the editor once that exists. The display
 * list owns the children shown, so the raw pointers here must be cleared or replaced whenever a
 * child is removed.
 */
#include "platform/controls/TextInput.h"

#include "platform/controls/ControlEvents.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/TouchEvent.h"

namespace vindel::platform::controls {

TextInput::TextInput() {
    promptFormat.color = 0x999999;
    textFormat.color = 0x000000;
    // A touch that ends on the input gives it focus, so a tap on the icon's area or the padding
    // works like one on the text.
    addEventListener(display::DisplayEvents::TOUCH, [this](events::Event& e) {
        auto* t = dynamic_cast<display::TouchEvent*>(&e);
        if (t && isEnabled() && t->getTouch(this, display::TouchPhase::Ended)) setFocus();
    });
}

TextInput::~TextInput() = default;

const std::string& TextInput::text() const { return editor_ ? editor_->text() : pendingText_; }

void TextInput::setText(std::string text) {
    if (editor_) editor_->setText(std::move(text));
    else pendingText_ = std::move(text);
    invalidate(INVALIDATION_FLAG_DATA);
}

void TextInput::setPrompt(std::string prompt) { prompt_ = std::move(prompt); invalidate(INVALIDATION_FLAG_DATA); }

void TextInput::setEditorFactory(EditorFactory factory) { editorFactory_ = std::move(factory); }

void TextInput::setBackgroundSkin(std::unique_ptr<display::DisplayObject> skin) {
    // Only a skin on show has to leave the display list; one still waiting in backgroundSkin_ is
    // destroyed by the assignment below. With shownSkin_ cleared, the next swapSkin() picks again.
    if (shownSkin_ && !shownDisabled_) {
        removeChild(*shownSkin_, display::Dispose::Yes);
        shownSkin_ = nullptr;
    }
    backgroundSkin_ = std::move(skin);
    invalidate(INVALIDATION_FLAG_SKIN);
}
void TextInput::setBackgroundDisabledSkin(std::unique_ptr<display::DisplayObject> skin) {
    if (shownSkin_ && shownDisabled_) {
        removeChild(*shownSkin_, display::Dispose::Yes);
        shownSkin_ = nullptr;
    }
    disabledSkin_ = std::move(skin);
    invalidate(INVALIDATION_FLAG_SKIN);
}
void TextInput::setIcon(std::unique_ptr<display::DisplayObject> icon) {
    if (icon_) removeChild(*icon_, display::Dispose::Yes);
    icon_ = icon ? &addChild(std::move(icon)) : nullptr;
    if (icon_) icon_->setTouchable(false);
    invalidate(INVALIDATION_FLAG_SKIN);
}

void TextInput::initialize() {
    auto editor = editorFactory_ ? editorFactory_() : std::make_unique<TextEditor>();
    editor_ = &addChild(std::move(editor));
    // The text goes in before the CHANGE listener is added, so the initial text is not announced
    // as a change.
    editor_->setText(pendingText_);
    pendingText_.clear();
    editor_->addEventListener(ControlEvents::CHANGE, [this](events::Event&) {
        invalidate(INVALIDATION_FLAG_DATA);
        dispatchEventWith(ControlEvents::CHANGE);
    });
    editor_->addEventListener(ControlEvents::FOCUS_IN, [this](events::Event&) { invalidate(INVALIDATION_FLAG_FOCUS); dispatchEventWith(ControlEvents::FOCUS_IN); });
    editor_->addEventListener(ControlEvents::FOCUS_OUT, [this](events::Event&) { invalidate(INVALIDATION_FLAG_FOCUS); dispatchEventWith(ControlEvents::FOCUS_OUT); });
    auto prompt = promptFactory_ ? promptFactory_() : std::make_unique<display::BitmapTextRenderer>();
    prompt->setTouchable(false);
    promptRenderer_ = &addChild(std::move(prompt));
}

// Keeps at most one skin in the display list and parks the other in its unique_ptr. A disabled
// input without a disabled skin falls back to the normal one.
void TextInput::swapSkin() {
    // The skin shown is owned by the display list; the other one waits in its member.
    bool wantDisabled = !isEnabled() && (disabledSkin_ || (shownSkin_ && shownDisabled_));
    // disabledSkin_ is empty while that skin is on show, which is why wantDisabled also looks at
    // shownDisabled_; testing the member alone would swap back on the next draw.
    if (shownSkin_ && shownDisabled_ == wantDisabled) return;
    if (shownSkin_) {
        auto back = removeChild(*shownSkin_);
        (shownDisabled_ ? disabledSkin_ : backgroundSkin_) = std::move(back);
        shownSkin_ = nullptr;
    }
    auto& want = wantDisabled ? disabledSkin_ : backgroundSkin_;
    if (!want) return;
    shownDisabled_ = wantDisabled;
    // Index 0 puts the skin behind the editor, the prompt and the icon.
    shownSkin_ = &addChildAt(std::move(want), 0);
    shownSkin_->setTouchable(false);
}

void TextInput::draw() {
    swapSkin();
    // textFormat and promptFormat are plain public fields, so assigning one queues no redraw; the
    // new value takes effect at the next draw.
    editor_->textFormat = textFormat;
    editor_->displayAsPassword = displayAsPassword_;
    editor_->restrict = restrict_;
    editor_->maxChars = maxChars_;
    editor_->isEditable = isEnabled();
    promptRenderer_->setTextFormat(promptFormat);
    promptRenderer_->setText(prompt_);
    promptRenderer_->setVisible(editor_->text().empty() && !prompt_.empty());

    double textH = std::max(editor_->measureTextHeight(), promptRenderer_->textHeight());
    double iconW = icon_ ? icon_->width() + gap : 0;
    double skinW = shownSkin_ ? shownSkin_->width() : 0, skinH = shownSkin_ ? shownSkin_->height() : 0;
    // With paddings of 10, an icon 20 wide and a gap of 5, the content asks for 10 + 25 + 100 + 10
    // = 145, which wins over a skin 120 wide.
    double w = needsWidth() ? std::max(skinW, paddingLeft + iconW + 100 + paddingRight) : explicitWidth();
    double h = needsHeight() ? std::max(skinH, paddingTop + textH + paddingBottom) : explicitHeight();
    setSizeInternal(w, h, Invalidate::No);
    w = actualWidth();
    h = actualHeight();
    if (shownSkin_) { shownSkin_->setWidth(w); shownSkin_->setHeight(h); }
    double x = paddingLeft;
    if (icon_) {
        icon_->setPosition(x, (h - icon_->height()) / 2);
        x += iconW;
    }
    editor_->setPosition(x, paddingTop);
    editor_->setSize(std::max(0.0, w - x - paddingRight), std::max(0.0, h - paddingTop - paddingBottom));
    // The prompt is centred between the paddings: at height 50, paddings of 5 and a prompt 20
    // high, y is 5 + (50 - 10 - 20) / 2 = 15. A prompt too tall for the space starts at
    // paddingTop.
    promptRenderer_->setPosition(x, paddingTop + std::max(0.0, (h - paddingTop - paddingBottom - promptRenderer_->textHeight()) / 2));
}

void TextInput::setFocus() {
    validate();
    if (editor_) editor_->setFocus(); }
void TextInput::clearFocus() { if (editor_) editor_->clearFocus(); }
bool TextInput::hasFocus() const { return editor_ && editor_->hasFocus(); }
void TextInput::selectRange(std::size_t b, std::size_t e) { validate(); if (editor_) editor_->selectRange(b, e); }
void TextInput::selectAll() { validate(); if (editor_) editor_->selectAll(); }

void TextInput::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    if (!enabled) clearFocus();
}

}  // namespace vindel::platform::controls
