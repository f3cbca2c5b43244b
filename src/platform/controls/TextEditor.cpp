/*
 * Edits one line of text held as UTF-8, decoding it for each edit so that indices count characters
 * and not bytes. Typed text, Backspace and Delete meet in replaceSelection(), which filters,
 * limits and stores; cursor keys go through selectRange(). Both end in refreshView(), which lays
 * out text, caret and highlight again from the stored state. The selection is kept ordered and
 * within the text, which the edits rely on.
 */
#include "platform/controls/TextEditor.h"

#include "platform/display/Utf8.h"

#include <algorithm>
#include <limits>

#include "platform/controls/ControlEvents.h"
#include "platform/controls/FocusManager.h"
#include "platform/display/Stage.h"
#include "platform/runtime/NativeEvents.h"

namespace vindel::platform::controls {

namespace {
using display::decodeUtf8;
using display::encodeUtf8;
constexpr char32_t kReplacementMark = U'\uFFFD';
}  // namespace

// The container owns the three children; the raw pointers serve for updates and stay valid as long
// as they remain children.
TextEditor::TextEditor() {
    selection_ = &addChild(std::make_unique<display::Quad>(0, 0, 0x3399ff));
    selection_->setAlpha(0.4);
    selection_->setVisible(false);
    view_ = &addChild(std::make_unique<display::BitmapTextRenderer>());
    view_->setTouchable(false);
    caret_ = &addChild(std::make_unique<display::Quad>(1, 10, 0x000000));
    caret_->setVisible(false);
    caret_->setTouchable(false);
    selection_->setTouchable(false);
}

TextEditor::~TextEditor() = default;

std::size_t TextEditor::length() const { return decodeUtf8(text_).size(); }

void TextEditor::setText(std::string text) {
    auto chars = decodeUtf8(text);
    if (maxChars > 0 && chars.size() > maxChars) chars.resize(maxChars);
    text = encodeUtf8(chars);
    if (text == text_) return;
    text_ = std::move(text);
    // Clamping both ends keeps the range valid and ordered: with 2 to 8 selected, a five-character
    // text leaves 2 to 5.
    selBegin_ = std::min(selBegin_, chars.size());
    selEnd_ = std::min(selEnd_, chars.size());
    refreshView();
    dispatchEventWith(ControlEvents::CHANGE);
}

void TextEditor::selectRange(std::size_t begin, std::size_t end) {
    std::size_t n = length();
    selBegin_ = std::min(begin, n);
    selEnd_ = std::min(end, n);
    if (selBegin_ > selEnd_) std::swap(selBegin_, selEnd_);
    refreshView();
}

void TextEditor::selectAll() { selectRange(0, length()); }

// A rule widens the allowed set or, after "^", rejects at once. With "a-z^aeiou", 'b' passes and
// 'e' fails. With only excluded rules, as in "^0-9", everything else passes.
bool TextEditor::acceptsCharacter(char32_t c) const {
    if (restrict.empty()) return true;
    auto rules = decodeUtf8(restrict);
    bool allowed = false, anyAllowRule = false, excluding = false;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        char32_t a = rules[i];
        if (a == U'^' ) { excluding = !excluding; continue; }
        if (a == U'\\' && i + 1 < rules.size()) a = rules[++i];
        char32_t b = a;
        // For "0-9." this takes '0' to '9' as one range and moves i onto the '9', so the loop goes
        // on with '.'.
        if (i + 2 < rules.size() && rules[i + 1] == U'-') { b = rules[i + 2]; i += 2; }
        bool in = c >= a && c <= b;
        if (!excluding) { anyAllowRule = true; if (in) allowed = true; }
        else if (in) return false;
    }
    return anyAllowRule ? allowed : true;
}

void TextEditor::replaceSelection(const std::u32string& with) {
    auto chars = decodeUtf8(text_);
    std::u32string insert;
    for (char32_t c : with)
        if (acceptsCharacter(c)) insert.push_back(c);
    // The selected characters free their places: a limit of 10, 9 characters and 2 selected leave
    // room for 3. The inner min stops the unsigned subtraction from wrapping when the text is
    // already over the limit.
    std::size_t room = maxChars == 0 ? insert.size() : maxChars - std::min(maxChars, chars.size() - (selEnd_ - selBegin_));
    if (insert.size() > room) insert.resize(room);
    chars.replace(selBegin_, selEnd_ - selBegin_, insert);
    selBegin_ = selEnd_ = selBegin_ + insert.size();
    std::string next = encodeUtf8(chars);
    if (next != text_) {
        text_ = std::move(next);
        refreshView();
        dispatchEventWith(ControlEvents::CHANGE);
    } else {
        // The caret may have moved though the text is the same, as when a selected letter is
        // replaced by itself.
        refreshView();
    }
}

void TextEditor::handleTextInput(const std::string& utf8) {
    if (!isEditable) return;
    replaceSelection(decodeUtf8(utf8));
}

void TextEditor::handleKeyDown(runtime::NativeKeyboardEvent& e) {
    namespace K = runtime::Keys;
    std::size_t n = length();
    switch (e.keyCode) {
        case K::ENTER:
            dispatchEventWith(ControlEvents::ENTER, true);
            e.preventDefault();
            break;
        case K::BACKSPACE:
            if (!isEditable) break;
            // With nothing selected, the range first grows over the character before the caret, so
            // one deletion path serves both cases. At index 0 it stays empty and the text does not
            // change.
            if (selBegin_ == selEnd_ && selBegin_ > 0) --selBegin_;
            replaceSelection({});
            break;
        case K::DELETE:
            if (!isEditable) break;
            if (selBegin_ == selEnd_ && selEnd_ < n) ++selEnd_;
            replaceSelection({});
            break;
        case K::LEFT:
            // Without Shift, a selection from 2 to 5 collapses to 2 instead of moving to 1.
            if (e.shiftKey) selectRange(selBegin_ > 0 ? selBegin_ - 1 : 0, selEnd_);
            else { std::size_t p = selBegin_ != selEnd_ ? selBegin_ : (selBegin_ > 0 ? selBegin_ - 1 : 0); selectRange(p, p); }
            break;
        case K::RIGHT:
            if (e.shiftKey) selectRange(selBegin_, std::min(n, selEnd_ + 1));
            else { std::size_t p = selBegin_ != selEnd_ ? selEnd_ : std::min(n, selEnd_ + 1); selectRange(p, p); }
            break;
        case K::HOME: selectRange(0, e.shiftKey ? selEnd_ : 0); break;
        case K::END: selectRange(e.shiftKey ? selBegin_ : n, n); break;
        case K::A:
            if (e.ctrlKey) selectAll();
            break;
        default: break;
    }
}

void TextEditor::setFocus() {
    if (auto* s = stage()) FocusManager::forStage(*s).setFocus(this);
    else onFocusChanged(true);
}

void TextEditor::clearFocus() {
    if (auto* s = stage()) {
        auto& fm = FocusManager::forStage(*s);
        // Another control's focus is left alone.
        if (fm.focus() == this) fm.setFocus(nullptr);
    } else if (focused_) {
        onFocusChanged(false);
    }
}

void TextEditor::onFocusChanged(bool focused) {
    // Repeated calls with the same state send no second event.
    if (focused_ == focused) return;
    focused_ = focused;
    refreshView();
    dispatchEventWith(focused ? ControlEvents::FOCUS_IN : ControlEvents::FOCUS_OUT);
}

void TextEditor::setSize(double width, double height) {
    width_ = width;
    height_ = height;
    refreshView();
}

double TextEditor::measureTextHeight() const {
    view_->setText(text_.empty() ? std::string("A") : view_->text());
    return view_->textHeight();
}

// Reads the public fields afresh, so a change to textFormat or displayAsPassword shows only at the
// next call.
void TextEditor::refreshView() {
    view_->setTextFormat(textFormat);
    auto chars = decodeUtf8(text_);
    std::u32string shown = chars;
    if (displayAsPassword) {
        auto mask = decodeUtf8(passwordChar);
        shown.clear();
        for (std::size_t i = 0; i < chars.size(); ++i) shown += mask;
    } else {
        // Every character held shows: one the font cannot draw takes the replacement mark ("?" in a
        // font without one, as the generated fonts are), so nothing is sent that the field does not
        // show, and the caret steps over it as over a letter.
        const char32_t mark = view_->hasGlyph(kReplacementMark) ? kReplacementMark : U'?';
        for (char32_t& c : shown)
            if (!view_->hasGlyph(c)) c = mark;
    }
    view_->setMaxWidth(std::numeric_limits<double>::infinity());
    view_->setText(encodeUtf8(shown));
    double h = std::max(view_->textHeight(), 1.0);
    view_->setY(std::max(0.0, (height_ - h) / 2));
    // Caret and selection by measuring prefixes with the same renderer settings.
    auto prefixWidth = [&](std::size_t count) {
        if (count == 0) return 0.0;
        display::BitmapTextRenderer probe;
        probe.setTextFormat(textFormat);
        // Caret indices count stored characters, while each shows as the whole mask: three
        // characters with a two-character mask measure six.
        std::u32string part = shown.substr(0, displayAsPassword ? count * decodeUtf8(passwordChar).size() : count);
        probe.setText(encodeUtf8(part));
        return probe.textWidth();
    };
    double x0 = prefixWidth(selBegin_), x1 = selEnd_ == selBegin_ ? x0 : prefixWidth(selEnd_);
    // Text wider than the field scrolls so that the caret stays inside it, and the end of the text
    // is not left short of the field's right edge while anything is hidden on the left.
    const double room = std::max(1.0, width_ - 1);  // the caret's pixel stays inside
    // With a width of 100, room is 99: a caret at 150 scrolls by 51 and draws at 99.
    if (x1 - scrollX_ > room) scrollX_ = x1 - room;
    if (x1 < scrollX_) scrollX_ = x1;
    // If deleting at the end then cuts the text width to 120, the scroll drops from 51 to 21.
    scrollX_ = std::clamp(scrollX_, 0.0, std::max(0.0, view_->textWidth() - room));
    view_->setX(-scrollX_);
    caret_->setSize(1, h);
    caret_->setPosition(x1 - scrollX_, view_->y());
    caret_->setColor(textFormat.color);
    // The caret shows only for an empty range and the highlight only for a filled one, so never
    // both.
    caret_->setVisible(focused_ && selBegin_ == selEnd_);
    selection_->setSize(x1 - x0, h);
    selection_->setPosition(x0 - scrollX_, view_->y());
    selection_->setVisible(focused_ && selEnd_ > selBegin_);
    // Nothing of the text draws outside the field.
    setClipRect(display::Rectangle{0, std::min(0.0, view_->y()), width_, std::max(height_, view_->y() + h)});
}

void TextEditor::render(display::Painter& painter, double parentAlpha) {
    DisplayObjectContainer::render(painter, parentAlpha);
}

}  // namespace vindel::platform::controls
