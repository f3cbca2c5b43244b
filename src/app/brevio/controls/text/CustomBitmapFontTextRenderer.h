#pragma once
// A bitmap-font text renderer that cuts its text at a horizontal limit: a glyph whose x lies past
// limitX (equal passes) is not drawn; the text becomes its first n - 1 characters (n - 4 when it
// already ends with "...") and the truncation text, and is laid out again until it fits. n counts
// the characters placed so far in the pass, spaces included (they have no glyph of their own), so
// a text with spaces is cut at the limit and not a few words before it.

#include <limits>
#include <string>
#include <cstddef>

#include "platform/display/BitmapTextRenderer.h"

namespace vindel::brevio::controls::text {

// The cut shared by the limited renderers. Answers the new text; placed = glyphs placed so far.
std::string cutText(const std::string& text, std::size_t placed, const std::string& truncation);

class CustomBitmapFontTextRenderer : public platform::display::BitmapTextRenderer {
public:
    using BitmapTextRenderer::BitmapTextRenderer;
    double limitX = std::numeric_limits<double>::quiet_NaN();  // NaN = no limit

    // Lays out until a pass cuts nothing more (validate() runs one pass).
    void settle();
    platform::display::Rectangle localBounds() const override;
    void render(platform::display::Painter& painter, double parentAlpha) override;

protected:
    void placeGlyph(const platform::display::TexturePtr& glyph, char32_t charCode, double x, double y, double scale,
                    platform::display::Painter* target, double parentAlpha) override;
    void beginLayout() override;
    // True when the glyph is past the limit: the text has been cut and the glyph must be dropped.
    bool cutAt(double coordinate, double limit);
    bool cutPending_ = false;

private:
    std::u32string laidOut_;   // the text of the current pass
    std::size_t cursor_ = 0;   // where the next glyph is looked for in laidOut_
    std::size_t placed_ = 0;   // characters up to the last glyph placed, spaces included
};

}  // namespace vindel::brevio::controls::text
