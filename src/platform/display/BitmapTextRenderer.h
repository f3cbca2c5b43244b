#pragma once
// Text drawn with a bitmap font: alignment, word wrap at a maximum width, explicit line breaks,
// truncation with a suffix ("...") when a line does not fit and wrapping is off, line height from
// the font (scaled to the format size) plus leading.
//
// Layout runs lazily when something was invalidated. It calls placeGlyph() once per drawn glyph in
// text order; the default adds the glyph to glyphBatch(). Subclasses override placeGlyph() to move,
// tint or drop glyphs; glyphBatch().numQuads() is the number placed so far.

#include <string>

#include "platform/display/BitmapFont.h"
#include "platform/display/BitmapTextFormat.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/QuadBatch.h"

namespace vindel::platform::display {

class FontRegistry;

class BitmapTextRenderer : public DisplayObject {
public:
    // Invalidation flags.
    static constexpr const char* INVALIDATION_FLAG_DATA = "data";
    static constexpr const char* INVALIDATION_FLAG_STYLES = "styles";
    static constexpr const char* INVALIDATION_FLAG_SIZE = "size";

    explicit BitmapTextRenderer(const FontRegistry* fonts = nullptr);  // nullptr = FontRegistry::global()

    const std::string& text() const { return text_; }  // UTF-8
    void setText(std::string text);
    const BitmapTextFormat& textFormat() const { return format_; }
    void setTextFormat(BitmapTextFormat format);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    double maxWidth() const { return maxWidth_; }
    void setMaxWidth(double w);  // infinity = no limit
    const std::string& truncationText() const { return truncationText_; }
    void setTruncationText(std::string t);
    bool pixelSnapping() const { return pixelSnapping_; }
    void setPixelSnapping(bool on);
    bool smoothing() const { return glyphs_.smoothing(); }
    void setSmoothing(bool on) { glyphs_.setSmoothing(on); }
    bool separateBatch() const { return !glyphs_.batchable(); }
    void setSeparateBatch(bool on) { glyphs_.setBatchable(!on); }

    void invalidate(const char* flag = nullptr);  // nullptr = everything
    void validate();                              // lays out now when invalid, again while placing changed the text

    // Measured text size (validates).
    double textWidth();
    double textHeight();
    int numLines();
    bool isTruncated();

    // Whether the format's font draws c (true while the font is unknown: nothing draws then).
    bool hasGlyph(char32_t c) const;

    Rectangle localBounds() const override;
    void render(Painter& painter, double parentAlpha) override;

protected:
    // One glyph in text order: its texture, code, top-left position (local), scale to the format
    // size, the painter when drawing directly (nullptr during layout) and the parent alpha.
    virtual void placeGlyph(const TexturePtr& glyph, char32_t charCode, double x, double y, double scale,
                            Painter* target, double parentAlpha);
    // Called at the start of every layout pass, before the first placeGlyph().
    virtual void beginLayout() {}

    QuadBatch& glyphBatch() { return glyphs_; }
    const BitmapFontPtr& font() const { return font_; }

private:
    void layout();

    const FontRegistry* fonts_;
    std::string text_;
    BitmapTextFormat format_;
    bool wordWrap_ = false;
    double maxWidth_;
    std::string truncationText_ = "...";
    bool pixelSnapping_ = true;
    bool invalid_ = true;
    BitmapFontPtr font_;
    QuadBatch glyphs_;
    double textWidth_ = 0, textHeight_ = 0;
    int lines_ = 0;
    bool truncated_ = false;
};

}  // namespace vindel::platform::display
