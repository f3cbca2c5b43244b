/*
 * Shortens text that runs past a limit and adds shadows and a second colour while glyphs are being
 * placed. settle drives the work: each validation may place glyphs through placeGlyph, and a cut
 * there replaces the text and sets cutPending_, which asks for another pass. localBounds and
 * render settle first, so they work on the shortened text. The shadow batch is filled during the
 * same passes as the glyph batch and has to be reset along with it.
 */
#include <cmath>
#include <utility>

#include "platform/display/Utf8.h"

#include "app/brevio/controls/text/CustomBitmapFontTextRenderer.h"
#include "app/brevio/controls/text/DropShadowTextRenderer.h"
#include "platform/display/Painter.h"

namespace vindel::brevio::controls::text {

namespace pd = platform::display;

namespace {
using platform::display::decodeUtf8;
using platform::display::encodeUtf8;
// Upper bound on the passes of one settle call, so it ends even if the text keeps changing.
constexpr int kMaxPasses = 256;
}  // namespace

// Counts characters, not bytes. "Navigation" with 6 placed and "..." as truncation keeps 5 and
// becomes "Navig..."; if that is cut with 7 placed, 7 - 4 = 3 are kept, giving "Nav...".
std::string cutText(const std::string& text, std::size_t placed, const std::string& truncation) {
    std::u32string t = decodeUtf8(text);
    std::size_t first = t.find(U"...");
    // The length test is needed: for two characters size() - 3 wraps round to npos and would equal
    // the result of a failed find.
    bool endsWithDots = t.size() >= 3 && first == t.size() - 3;
    std::u32string base = endsWithDots ? t.substr(0, t.size() - 3) : t;
    // Signed, because few placed glyphs give a negative count: 2 placed in a text ending in dots
    // gives -2, which becomes 0 and leaves only the truncation text.
    long keep = static_cast<long>(placed) - (endsWithDots ? 4 : 1);
    if (keep < 0) keep = 0;
    return encodeUtf8(base.substr(0, std::min<std::size_t>(base.size(), static_cast<std::size_t>(keep)))) + truncation;
}

// ---- CustomBitmapFontTextRenderer -----------------------------------------------------------

void CustomBitmapFontTextRenderer::beginLayout() {
    // The pass keeps its own decoded copy, since a cut replaces text() while glyph positions are
    // still being looked up.
    laidOut_ = decodeUtf8(text());
    cursor_ = placed_ = 0;
}

bool CustomBitmapFontTextRenderer::cutAt(double coordinate, double limit) {
    if (std::isnan(limit) || !(coordinate > limit)) return false;
    std::string next = cutText(text(), placed_, truncationText());
    // An unchanged text asks for no further pass, otherwise settle would repeat a cut that can
    // gain nothing. The glyph is still dropped.
    if (next != text()) {
        setText(next);
        cutPending_ = true;
    }
    return true;
}

void CustomBitmapFontTextRenderer::placeGlyph(const pd::TexturePtr& glyph, char32_t code, double x, double y, double scale,
                                              pd::Painter* target, double parentAlpha) {
    // The glyph's place in the text: spaces and line breaks before it have no glyph.
    std::size_t at = laidOut_.find(code, cursor_);
    if (at == std::u32string::npos) at = cursor_;
    // In "a b" the search for b starts at 1 and finds it at 2, so the cursor moves to 3 and the
    // space is counted.
    cursor_ = at + 1;
    if (cutAt(x, limitX)) return;
    // Set only after the limit test, so a cut counts just the characters that fitted. Drawing
    // straight to a target leaves the count alone.
    if (!target) placed_ = at + 1;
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
    // Settling can replace the text, so even this const query may change what text() returns.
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
    // Counts quads, so characters without a glyph are left out. In "a bcd" cut at d, 3 quads keep
    // 2 characters and give "a ...".
    std::string next = cutText(text(), glyphBatch().numQuads(), truncationText());
    if (next != text()) {
        setText(next);
        cutPending_ = true;
    }
    return true;
}

void DropShadowTextRenderer::placeGlyph(const pd::TexturePtr& glyph, char32_t code, double x, double y, double scale,
                                        pd::Painter* target, double parentAlpha) {
    // An empty glyph batch marks the start of a pass. Without the reset, shadows of the previous
    // layout would stay in the batch.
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
    auto add = [&](double dx, double dy) {
        pd::Rectangle r{x + dx, y + dy, glyph->width() * scale, glyph->height() * scale};
        if (target) {
            // Direct drawing applies the parent's alpha here; for batched shadows it is applied
            // when render draws the batch.
            target->drawRect(glyph.get(), r, dropShadowColor, dropShadowAlpha * parentAlpha);
            return;
        }
        _dropShadowCharacterBatch.setSmoothing(smoothing());
        _dropShadowCharacterBatch.addQuad(glyph, r, dropShadowColor, dropShadowAlpha);
    };
    if (dropShadowOutline <= 0) {
        add(dropShadowOffsetX, dropShadowOffsetY);
        return;
    }
    const double d = dropShadowOutline;
    // Eight copies, on four sides and four corners. A width of 2 shifts them by 2 along one axis
    // or both, and the drop shadow offsets are not used.
    for (auto [dx, dy] : {std::pair{-d, 0.0}, {d, 0.0}, {0.0, -d}, {0.0, d}, {-d, -d}, {d, -d}, {-d, d}, {d, d}}) add(dx, dy);
}

void DropShadowTextRenderer::settle() {
    for (int i = 0; i < kMaxPasses; ++i) {
        cutPending_ = false;
        validate();
        if (!cutPending_) break;
    }
    // A text without glyphs never reaches placeGlyph, so the old shadows have to be cleared here.
    if (glyphBatch().numQuads() == 0) _dropShadowCharacterBatch.reset();
}

pd::Rectangle DropShadowTextRenderer::localBounds() const {
    const_cast<DropShadowTextRenderer*>(this)->settle();
    return BitmapTextRenderer::localBounds();
}

void DropShadowTextRenderer::render(pd::Painter& painter, double parentAlpha) {
    // Must come first: the shadow batch drawn next is filled by the layout.
    settle();
    // The glyph batch sits at the renderer's origin; the shadows stand exactly there too.
    _dropShadowCharacterBatch.render(painter, parentAlpha * alpha());
    BitmapTextRenderer::render(painter, parentAlpha);
}

// ---- DropShadowMultiColorTextRenderer -------------------------------------------------------

void DropShadowMultiColorTextRenderer::placeGlyph(const pd::TexturePtr& glyph, char32_t code, double x, double y,
                                                  double scale, pd::Painter* target, double parentAlpha) {
    if (cutAt(y, limitY)) return;
    std::u32string sep = decodeUtf8(colorCharSeparator);
    std::u32string all = decodeUtf8(text());
    bool first = glyphBatch().numQuads() == 0;
    // The colour state starts again with each pass, as a cut text is laid out from its beginning.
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
    // Only a one-character separator ends the special colour. In "AB-12" A and B are special, and
    // the dash already takes the normal colour along with 1 and 2.
    if (!first && special_ && sep.size() == 1) {
        // Looks through the characters skipped since the last glyph. With a space as separator, "A
        // B" has none for the space itself, so it is found here when B is placed.
        for (std::size_t i = cursor_; i < at && i < all.size(); ++i)
            if (all[i] == sep[0]) special_ = false;
        if (code == sep[0]) special_ = false;
    }
    cursor_ = at + 1;
    pd::Rectangle r{x, y, glyph->width() * scale, glyph->height() * scale};
    // The base placeGlyph takes no colour, so the quad is drawn or batched here directly.
    std::uint32_t color = special_ ? specialColor : textFormat().color;
    if (target) target->drawRect(glyph.get(), r, color, parentAlpha);
    else glyphBatch().addQuad(glyph, r, color);
    addCharacterShadowToBatch(glyph, x, y, scale, target, parentAlpha);
}

}  // namespace vindel::brevio::controls::text
