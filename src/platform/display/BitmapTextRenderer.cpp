/*
 * Breaks a string into lines and places its glyphs as textured quads. Setters store a value and
 * mark the layout stale; the measuring getters, the bounds and drawing validate first, so several
 * changes in a row cost one layout. A layout pass decodes the text, wraps or truncates it by
 * measured width, then hands each visible glyph to placeGlyph(), which queues it for render().
 */
#include "platform/display/BitmapTextRenderer.h"

#include "platform/display/Utf8.h"

#include <cmath>
#include <limits>

#include "platform/display/FontRegistry.h"
#include "platform/display/Painter.h"

namespace vindel::platform::display {

namespace {

struct Metrics {
    const BitmapFont& font;
    double scale;
    double letterSpacing;

    // A prev of 0 marks the start of a line and takes no kerning. Kerning is scaled but letter
    // spacing is not: advance 20, kerning -2, scale 0.5 and spacing 1 give 10.
    double advance(char32_t prev, char32_t c) const {
        const BitmapChar* ch = font.charFor(c);
        if (!ch) return 0;
        double k = prev ? font.kerning(prev, c) : 0;
        return (ch->xAdvance + k) * scale + letterSpacing;
    }
    double width(const std::u32string& line) const {
        double w = 0;
        char32_t prev = 0;
        for (char32_t c : line) {
            w += advance(prev, c);
            prev = c;
        }
        return w;
    }
};

void trimRight(std::u32string& s) {
    while (!s.empty() && s.back() == U' ') s.pop_back();
}

}  // namespace

BitmapTextRenderer::BitmapTextRenderer(const FontRegistry* fonts)
    : fonts_(fonts ? fonts : &FontRegistry::global()), maxWidth_(std::numeric_limits<double>::infinity()) {}

void BitmapTextRenderer::setText(std::string text) {
    // Setting the same text again keeps the finished layout; the other setters invalidate even
    // when the value is equal.
    if (text == text_) return;
    text_ = std::move(text);
    invalidate(INVALIDATION_FLAG_DATA);
}
void BitmapTextRenderer::setTextFormat(BitmapTextFormat format) {
    format_ = std::move(format);
    invalidate(INVALIDATION_FLAG_STYLES);
}
void BitmapTextRenderer::setWordWrap(bool on) {
    wordWrap_ = on;
    invalidate(INVALIDATION_FLAG_STYLES);
}
void BitmapTextRenderer::setMaxWidth(double w) {
    maxWidth_ = w;
    invalidate(INVALIDATION_FLAG_SIZE);
}
void BitmapTextRenderer::setTruncationText(std::string t) {
    truncationText_ = std::move(t);
    invalidate(INVALIDATION_FLAG_STYLES);
}
void BitmapTextRenderer::setPixelSnapping(bool on) {
    pixelSnapping_ = on;
    invalidate(INVALIDATION_FLAG_STYLES);
}

// With no registered font the answer is true, so false always means that a found font lacks the
// glyph. The font is looked up afresh because font_ is only updated by a layout.
bool BitmapTextRenderer::hasGlyph(char32_t c) const {
    const BitmapFontPtr font = fonts_->find(format_.font);
    return !font || font->charFor(c) != nullptr;
}

void BitmapTextRenderer::invalidate(const char*) {
    markChanged();
    invalid_ = true;
}

void BitmapTextRenderer::validate() {
    // A subclass may change the text while placing glyphs (a cut); lay out again until it settles.
    constexpr int kMaxLayoutPasses = 64;
    for (int pass = 0; invalid_ && pass < kMaxLayoutPasses; ++pass) {
        // Cleared before the layout, not after, so that an invalidation raised during the pass
        // survives and causes another one. If the passes run out, the flag stays set and the next
        // validate() continues.
        invalid_ = false;
        layout();
    }
}

double BitmapTextRenderer::textWidth() { validate(); return textWidth_; }
double BitmapTextRenderer::textHeight() { validate(); return textHeight_; }
int BitmapTextRenderer::numLines() { validate(); return lines_; }
bool BitmapTextRenderer::isTruncated() { validate(); return truncated_; }

void BitmapTextRenderer::layout() {
    beginLayout();
    glyphs_.reset();
    // Results are reset before the early return, so empty text or an unknown font measures zero
    // and leaves no old quads behind.
    textWidth_ = textHeight_ = 0;
    lines_ = 0;
    truncated_ = false;
    font_ = fonts_->find(format_.font);
    if (!font_ || text_.empty()) return;

    const BitmapFont& font = *font_;
    double scale = std::isnan(format_.size) || font.size() <= 0 ? 1.0 : format_.size / font.size();
    Metrics metrics{font, scale, format_.letterSpacing};
    // An infinite, NaN, zero or negative maximum width means no limit.
    bool limited = std::isfinite(maxWidth_) && maxWidth_ > 0;

    std::vector<std::u32string> lines;
    std::u32string all = decodeUtf8(text_);
    std::size_t start = 0;
    // The bound includes the end position so that a trailing newline yields a last empty line:
    // "a\n" gives two lines.
    while (start <= all.size()) {
        std::size_t end = all.find(U'\n', start);
        if (end == std::u32string::npos) end = all.size();
        std::u32string paragraph = all.substr(start, end - start);
        start = end + 1;

        std::u32string current;
        std::size_t lastSpace = std::u32string::npos;
        for (char32_t c : paragraph) {
            if (c == U'\r') continue;
            // A space never causes a wrap; it may hang over the edge and is trimmed later.
            // Requiring a non-empty line guarantees progress when a single glyph is wider than the
            // limit.
            if (wordWrap_ && limited && c != U' ' && !current.empty() && metrics.width(current + c) > maxWidth_) {
                // Wraps at the last space if there is one: when the d of "ab cd" overflows, "ab"
                // is finished and "c" starts the next line, to which d is then added. Without a
                // space the word is split before c.
                if (lastSpace != std::u32string::npos) {
                    std::u32string rest = current.substr(lastSpace + 1);
                    current.resize(lastSpace);
                    trimRight(current);
                    lines.push_back(current);
                    current = rest;
                } else {
                    lines.push_back(current);
                    current.clear();
                }
                // The index belonged to the finished line and would point at the wrong place in
                // the new one.
                lastSpace = std::u32string::npos;
            }
            if (c == U' ' && current.empty() && !lines.empty() && wordWrap_) continue;  // no leading space after a wrap
            current.push_back(c);
            if (c == U' ') lastSpace = current.size() - 1;
        }
        if (wordWrap_) trimRight(current);
        lines.push_back(current);
        if (end == all.size()) break;
    }

    if (!wordWrap_ && limited) {
        std::u32string suffix = decodeUtf8(truncationText_);
        for (auto& line : lines) {
            // Characters are dropped until the line and the suffix fit together. If nothing fits,
            // the suffix stands alone, even when it is wider than the limit.
            if (metrics.width(line) <= maxWidth_) continue;
            truncated_ = true;
            while (!line.empty() && metrics.width(line + suffix) > maxWidth_) line.pop_back();
            trimRight(line);
            line += suffix;
        }
    }

    std::vector<double> widths;
    for (auto& line : lines) {
        widths.push_back(metrics.width(line));
        textWidth_ = std::max(textWidth_, widths.back());
    }
    double lineHeight = font.lineHeight() * scale;
    double step = lineHeight + format_.leading;
    lines_ = static_cast<int>(lines.size());
    // Leading counts only between lines: three lines of 38 with leading 2 give 118. The loop above
    // pushes at least one line, so the gap count is never negative.
    textHeight_ = lines_ * lineHeight + (lines_ - 1) * format_.leading;

    double areaWidth = limited && format_.align != TextAlign::Left ? maxWidth_ : textWidth_;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        double x = 0;
        if (format_.align == TextAlign::Center) x = (areaWidth - widths[li]) / 2;
        else if (format_.align == TextAlign::Right) x = areaWidth - widths[li];
        double y = li * step;
        char32_t prev = 0;
        for (char32_t c : lines[li]) {
            const BitmapChar* ch = font.charFor(c);
            if (!ch) continue;
            if (prev) x += font.kerning(prev, c) * scale;
            if (ch->texture) {
                double gx = x + ch->xOffset * scale, gy = y + ch->yOffset * scale;
                // Only the quad position is rounded; x keeps its fraction so errors do not add up.
                // Advances of 10.4 put glyphs at 0, 10 and 21.
                if (pixelSnapping_) {
                    gx = std::round(gx);
                    gy = std::round(gy);
                }
                placeGlyph(ch->texture, c, gx, gy, scale, nullptr, 1.0);
            }
            x += ch->xAdvance * scale + format_.letterSpacing;
            prev = c;
        }
    }
}

// With a null target the quad is queued and parentAlpha is ignored, because render() applies alpha
// later. With a painter the glyph is drawn at once.
void BitmapTextRenderer::placeGlyph(const TexturePtr& glyph, char32_t, double x, double y, double scale,
                                    Painter* target, double parentAlpha) {
    Rectangle r{x, y, glyph->width() * scale, glyph->height() * scale};
    if (target) {
        target->drawRect(glyph.get(), r, format_.color, parentAlpha);
        return;
    }
    glyphs_.addQuad(glyph, r, format_.color);
}

Rectangle BitmapTextRenderer::localBounds() const {
    // Asking for bounds can run a pending layout, so this const call may rebuild the quads and the
    // stored measurements.
    auto* self = const_cast<BitmapTextRenderer*>(this);
    self->validate();
    double w = textWidth_;
    if (std::isfinite(maxWidth_) && maxWidth_ > 0 && format_.align != TextAlign::Left) w = maxWidth_;
    return {0, 0, w, textHeight_};
}

void BitmapTextRenderer::render(Painter& painter, double parentAlpha) {
    validate();
    // Alpha is multiplied in at draw time, so the queued quads do not depend on it.
    glyphs_.render(painter, parentAlpha * alpha());
}

}  // namespace vindel::platform::display
