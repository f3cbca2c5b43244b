/*
 * Stores text, formats and wrapping, and flags each change so that draw() later hands them to the
 * bitmap text renderer and takes the label's size from it. draw() relies on initialize() having
 * made the renderer.
 */
#include "platform/controls/Label.h"

namespace vindel::platform::controls {

Label::Label() = default;

void Label::setText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    invalidate(INVALIDATION_FLAG_DATA);
}
void Label::setTextFormat(display::BitmapTextFormat format) { format_ = std::move(format); invalidate(INVALIDATION_FLAG_STYLES); }
void Label::setDisabledTextFormat(display::BitmapTextFormat format) { disabledFormat_ = std::move(format); invalidate(INVALIDATION_FLAG_STYLES); }
void Label::setWordWrap(bool on) { if (wordWrap_ != on) { wordWrap_ = on; invalidate(INVALIDATION_FLAG_STYLES); } }

void Label::setTextRendererFactory(TextRendererFactory factory) {
    factory_ = std::move(factory);
    // Before initialisation there is nothing to replace. Afterwards the old renderer is disposed
    // of and createRenderer() runs the stored properties on the new one.
    if (renderer_) {
        removeChild(*renderer_, display::Dispose::Yes);
        renderer_ = nullptr;
        createRenderer();
    }
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Label::setTextRendererProperties(std::function<void(display::BitmapTextRenderer&)> fn) {
    properties_ = std::move(fn);
    // A live renderer gets the properties at once, but draw() sets format, wrapping, maximum width
    // and text again, so values given here for those don't last.
    if (renderer_ && properties_) properties_(*renderer_);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Label::createRenderer() {
    auto r = factory_ ? factory_() : std::make_unique<display::BitmapTextRenderer>();
    r->setTouchable(false);
    renderer_ = &addChild(std::move(r));
    if (properties_) properties_(*renderer_);
}

void Label::initialize() { createRenderer(); }

void Label::draw() {
    renderer_->setTextFormat(!isEnabled() && disabledFormat_ ? *disabledFormat_ : format_);
    renderer_->setWordWrap(wordWrap_);
    double limit = needsWidth() ? maxWidth() : explicitWidth();
    // A limit that is NaN or infinite means no limit.
    renderer_->setMaxWidth(std::isfinite(limit) ? limit : kInfinity);
    renderer_->setText(text_);
    setSizeInternal(renderer_->textWidth(), renderer_->textHeight(), Invalidate::No);
}

}  // namespace vindel::platform::controls
