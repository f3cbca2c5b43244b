#pragma once
// A bitmap-font text renderer that draws a shadow copy of every glyph beneath the text: one
// shadow batch, filled with the layout and drawn before the glyphs at the glyph batch's place.

#include <cstdint>

#include "app/brevio/controls/text/CustomBitmapFontTextRenderer.h"
#include "platform/display/QuadBatch.h"

namespace vindel::brevio::controls::text {

class DropShadowTextRenderer : public platform::display::BitmapTextRenderer {
public:
    using BitmapTextRenderer::BitmapTextRenderer;

    double dropShadowOffsetX = 1;
    double dropShadowOffsetY = 1;
    std::uint32_t dropShadowColor = 0x000000;
    double dropShadowAlpha = 1;
    // With a value above 0 the shadow is drawn as an edge this wide all round each glyph instead
    // of once at the offset.
    double dropShadowOutline = 0;

    const platform::display::QuadBatch& shadowBatch() const { return _dropShadowCharacterBatch; }
    void settle();
    platform::display::Rectangle localBounds() const override;
    void render(platform::display::Painter& painter, double parentAlpha) override;

protected:
    void placeGlyph(const platform::display::TexturePtr& glyph, char32_t charCode, double x, double y, double scale,
                    platform::display::Painter* target, double parentAlpha) override;
    void addCharacterShadowToBatch(const platform::display::TexturePtr& glyph, double x, double y, double scale,
                                   platform::display::Painter* target, double parentAlpha);
    bool cutAt(double coordinate, double limit);

    platform::display::QuadBatch _dropShadowCharacterBatch;
    bool cutPending_ = false;
};

// Adds a second colour for the start of the text (up to the first colorCharSeparator) and a
// vertical limit.
class DropShadowMultiColorTextRenderer : public DropShadowTextRenderer {
public:
    using DropShadowTextRenderer::DropShadowTextRenderer;

    std::string colorCharSeparator = "-";
    std::uint32_t specialColor = 0x000000;
    double limitY = std::numeric_limits<double>::quiet_NaN();

protected:
    void placeGlyph(const platform::display::TexturePtr& glyph, char32_t charCode, double x, double y, double scale,
                    platform::display::Painter* target, double parentAlpha) override;

private:
    bool special_ = true;
    std::size_t cursor_ = 0;  // where the next glyph is looked for in the text
};

}  // namespace vindel::brevio::controls::text
