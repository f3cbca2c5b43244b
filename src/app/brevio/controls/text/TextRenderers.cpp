#include <cmath>

#include "app/brevio/controls/text/CustomBitmapFontTextRenderer.h"
#include "app/brevio/controls/text/DropShadowTextRenderer.h"
#include "platform/display/Painter.h"

namespace vindel::brevio::controls::text {

namespace pd = platform::display;

namespace {
std::u32string decode(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        char32_t cp;
        int n;
        if (c < 0x80) { cp = c; n = 1; }
        else if ((c >> 5) == 6) { cp = c & 0x1f; n = 2; }
        else if ((c >> 4) == 14) { cp = c & 0x0f; n = 3; }
        else { cp = c & 0x07; n = 4; }
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3f);
        out.push_back(cp);
        i += n;
    }
    return out;
}
std::string encode(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) out += char(c);
        else if (c < 0x800) { out += char(0xc0 | (c >> 6)); out += char(0x80 | (c & 0x3f)); }
        else if (c < 0x10000) { out += char(0xe0 | (c >> 12)); out += char(0x80 | ((c >> 6) & 0x3f)); out += char(0x80 | (c & 0x3f)); }
        else { out += char(0xf0 | (c >> 18)); out += char(0x80 | ((c >> 12) & 0x3f)); out += char(0x80 | ((c >> 6) & 0x3f)); out += char(0x80 | (c & 0x3f)); }
    }
    return out;
}
constexpr int kMaxPasses = 256;
}  // namespace

std::string cutText(const std::string& text, std::size_t placed, const std::string& truncation) {
    std::u32string t = decode(text);
    std::size_t first = t.find(U"...");
    bool endsWithDots = t.size() >= 3 && first == t.size() - 3;
    std::u32string base = endsWithDots ? t.substr(0, t.size() - 3) : t;
    long keep = static_cast<long>(placed) - (endsWithDots ? 4 : 1);
    if (keep < 0) keep = 0;
    return encode(base.substr(0, std::min<std::size_t>(base.size(), static_cast<std::size_t>(keep)))) + truncation;
}

// ---- CustomBitmapFontTextRenderer -----------------------------------------------------------

bool CustomBitmapFontTextRenderer::cutAt(double coordinate, double limit) {
    if (std::isnan(limit) || !(coordinate > limit)) return false;
    std::string next = cutText(text(), glyphBatch().numQuads(), truncationText());
    if (next != text()) {
        setText(next);
        cutPending_ = true;
    }
    return true;
}

void CustomBitmapFontTextRenderer::placeGlyph(const pd::TexturePtr& glyph, char32_t code, double x, double y, double scale,
                                              pd::Painter* target, double parentAlpha) {
    if (cutAt(x, limitX)) return;
    BitmapTextRenderer::placeGlyph(glyph, code, x, y, scale, target, parentAlpha);
}

void CustomBitmapFontTextRenderer::settle() {
    for (int i = 0; i < kMaxPasses; ++i) {
        cutPending_ = false;
        validate();
        if (!cutPending_) break;
    }
}

pd::Rectangle CustomBitmapFontTextRenderer::localBounds() const {
    const_cast<CustomBitmapFontTextRenderer*>(this)->settle();
    return BitmapTextRenderer::localBounds();
}

void CustomBitmapFontTextRenderer::render(pd::Painter& painter, double parentAlpha) {
    settle();
    BitmapTextRenderer::render(painter, parentAlpha);
}

// ---- DropShadowTextRenderer -----------------------------------------------------------------

bool DropShadowTextRenderer::cutAt(double coordinate, double limit) {
    if (std::isnan(limit) || !(coordinate > limit)) return false;
    std::string next = cutText(text(), glyphBatch().numQuads(), truncationText());
    if (next != text()) {
        setText(next);
        cutPending_ = true;
    }
    return true;
}

void DropShadowTextRenderer::placeGlyph(const pd::TexturePtr& glyph, char32_t code, double x, double y, double scale,
                                        pd::Painter* target, double parentAlpha) {
    if (!target && glyphBatch().numQuads() == 0) {
        // First glyph of a layout pass: the shadows are laid out anew with it.
        _dropShadowCharacterBatch.reset();
        _dropShadowCharacterBatch.setBatchable(glyphBatch().batchable());
        _dropShadowCharacterBatch.setTouchable(false);
    }
    BitmapTextRenderer::placeGlyph(glyph, code, x, y, scale, target, parentAlpha);
    addCharacterShadowToBatch(glyph, x, y, scale, target, parentAlpha);
}

void DropShadowTextRenderer::addCharacterShadowToBatch(const pd::TexturePtr& glyph, double x, double y, double scale,
                                                       pd::Painter* target, double parentAlpha) {
    pd::Rectangle r{x + dropShadowOffsetX, y + dropShadowOffsetY, glyph->width() * scale, glyph->height() * scale};
    if (target) {
        target->drawRect(glyph.get(), r, dropShadowColor, dropShadowAlpha * parentAlpha);
        return;
    }
    _dropShadowCharacterBatch.setSmoothing(smoothing());
    _dropShadowCharacterBatch.addQuad(glyph, r, dropShadowColor, dropShadowAlpha);
}

void DropShadowTextRenderer::settle() {
    for (int i = 0; i < kMaxPasses; ++i) {
        cutPending_ = false;
        validate();
        if (!cutPending_) break;
    }
    if (glyphBatch().numQuads() == 0) _dropShadowCharacterBatch.reset();
}

pd::Rectangle DropShadowTextRenderer::localBounds() const {
    const_cast<DropShadowTextRenderer*>(this)->settle();
    return BitmapTextRenderer::localBounds();
}

void DropShadowTextRenderer::render(pd::Painter& painter, double parentAlpha) {
    settle();
    // The glyph batch sits at the renderer's origin; the shadows stand exactly there too.
    _dropShadowCharacterBatch.render(painter, parentAlpha * alpha());
    BitmapTextRenderer::render(painter, parentAlpha);
}

// ---- DropShadowMultiColorTextRenderer -------------------------------------------------------

void DropShadowMultiColorTextRenderer::placeGlyph(const pd::TexturePtr& glyph, char32_t code, double x, double y,
                                                  double scale, pd::Painter* target, double parentAlpha) {
    if (cutAt(y, limitY)) return;
    std::u32string sep = decode(colorCharSeparator);
    std::u32string all = decode(text());
    bool first = glyphBatch().numQuads() == 0;
    if (first) {
        special_ = true;
        cursor_ = 0;
        _dropShadowCharacterBatch.reset();
        _dropShadowCharacterBatch.setBatchable(glyphBatch().batchable());
        _dropShadowCharacterBatch.setTouchable(false);
    }
    // Glyphs without pixels (spaces) never reach this step: look for a skipped separator too.
    std::size_t at = all.find(code, cursor_);
    if (at == std::u32string::npos) at = cursor_;
    if (!first && special_ && sep.size() == 1) {
        for (std::size_t i = cursor_; i < at && i < all.size(); ++i)
            if (all[i] == sep[0]) special_ = false;
        if (code == sep[0]) special_ = false;
    }
    cursor_ = at + 1;
    pd::Rectangle r{x, y, glyph->width() * scale, glyph->height() * scale};
    std::uint32_t color = special_ ? specialColor : textFormat().color;
    if (target) target->drawRect(glyph.get(), r, color, parentAlpha);
    else glyphBatch().addQuad(glyph, r, color);
    addCharacterShadowToBatch(glyph, x, y, scale, target, parentAlpha);
}

}  // namespace vindel::brevio::controls::text
