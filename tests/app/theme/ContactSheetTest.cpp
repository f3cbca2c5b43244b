// Writes every texture and a sample line of every font as PNGs into the build tree, for a person
// to look at: <build>/test-output/theme/contact-sheet.png and font-samples.png.

#include <gtest/gtest.h>

#include <algorithm>

#include "LoadedAssets.h"
#include "TempDir.h"
#include "app/theme/resources/Fonts.h"
#include "app/theme/resources/T.h"
#include "platform/render/Bitmap.h"

namespace vindel::theme {
namespace {

using platform::render::Bitmap;

// Alpha-composites src over dst at (x, y), scaled down to fit a cell of `cell` pixels.
void drawFitted(Bitmap& dst, const Bitmap& src, int x, int y, int cell) {
    // The cap at 1.0 means a small texture keeps its own size and is only centred. A 192x48 source
    // in a 96 cell gives k = 0.5, so it is drawn as 96x24 with 36 empty pixels above it.
    double k = std::min(1.0, static_cast<double>(cell) / std::max(src.width(), src.height()));
    // Truncation could take a thin side to nothing: a 400x2 strip in a 96 cell has k = 0.24 and a
    // height of 0.48. The floor of 1 keeps such a strip visible.
    int w = std::max(1, static_cast<int>(src.width() * k)), h = std::max(1, static_cast<int>(src.height() * k));
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // Nearest-pixel sampling. Dividing by k maps back to source coordinates, and the clamp
            // holds the index inside the source when the division rounds up to the full width or
            // height.
            std::uint32_t s = src.pixel(std::min(src.width() - 1, static_cast<int>(i / k)),
                                        std::min(src.height() - 1, static_cast<int>(j / k)));
            int dx = x + (cell - w) / 2 + i, dy = y + (cell - h) / 2 + j;
            if (dx >= dst.width() || dy >= dst.height()) continue;
            std::uint32_t d = dst.pixel(dx, dy);
            // Pixels are packed as RGBA with alpha in the lowest byte, so the shifts 24, 16 and 8
            // used below pick red, green and blue.
            double a = (s & 0xFF) / 255.0;
            // Blends one channel and puts it back in its place, dropping the fraction: source 0
            // over 101 at alpha 51 (0.2) gives 80.8, stored as 80.
            auto ch = [&](int shift) {
                return static_cast<std::uint32_t>(((s >> shift) & 0xFF) * a + ((d >> shift) & 0xFF) * (1 - a)) << shift;
            };
            // The result is written fully opaque whatever the source alpha was, which suits the
            // opaque sheets drawn on here.
            dst.setPixel(dx, dy, ch(24) | ch(16) | ch(8) | 0xFF);
        }
}

TEST(ContactSheet, EveryTextureAndEveryFontIsWrittenForReview) {
    auto& assets = testing::LoadedAssets::get().assets;
    std::vector<std::string> names = {
#define VINDEL_TEXTURE_NAME(constant, name, fetched) name,
#include "app/theme/resources/TextureNames.inc"
#undef VINDEL_TEXTURE_NAME
    };
    const int cell = 96, gap = 8, columns = 24;
    // Rounds up so that a partly filled last row still gets space: 455 names in 24 columns need 19
    // rows.
    int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
    Bitmap sheet(columns * (cell + gap) + gap, rows * (cell + gap) + gap, 0xEEF2F6FF);
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto texture = assets.texture(names[i]);
        ASSERT_NE(texture, nullptr) << names[i];
        Bitmap pixels = texture->copyPixels();
        // Each cell takes 104 pixels with its gap, so index 25 falls in column 1 of row 1, at
        // (112, 112).
        int x = gap + static_cast<int>(i % columns) * (cell + gap), y = gap + static_cast<int>(i / columns) * (cell + gap);
        sheet.fillRect(x, y, cell, cell, 0xFFFFFFFF);
        drawFitted(sheet, pixels, x, y, cell);
    }
    auto dir = testsupport::testOutputDir("theme");
    ASSERT_TRUE(sheet.savePng(dir / "contact-sheet.png"));

    const std::u32string sample = U"Olá! ÁREA, NÍVEL e MÓDULO: ação às 10:30 | VERSÃO DO SERVIÇO - 1+2/3 ...";
    const int lineHeight = 80;
    Bitmap fonts(1800, 20 + lineHeight * static_cast<int>(resources::Fonts::descriptors().size()), 0xFFFFFFFF);
    int row = 0;
    for (auto& d : resources::Fonts::descriptors()) {
        auto font = assets.font(d.fontName);
        ASSERT_NE(font, nullptr) << d.fontName;
        // baseY is the top of the row, not the text baseline; the glyph's yOffset is added to it.
        // Row 3 starts at 250.
        double penX = 10, baseY = 10 + row * lineHeight;
        for (char32_t c : sample) {
            const auto* glyph = font->charFor(c);
            ASSERT_NE(glyph, nullptr) << d.fontName;
            // A glyph without a texture, such as a space may be, draws nothing but still moves the
            // pen below.
            if (glyph->texture) {
                Bitmap g = glyph->texture->copyPixels();
                // Tint the white glyph with the app's ink colour.
                for (int y = 0; y < g.height(); ++y)
                    for (int x = 0; x < g.width(); ++x) g.setPixel(x, y, 0x3B4A5E00 | (g.pixel(x, y) & 0xFF));
                // Padding to a square whose side is also passed as the cell size makes drawFitted
                // use scale 1 and no centring. A narrow glyph passed directly would be shifted
                // right by half the difference between its sides, spoiling the spacing.
                int cellSize = std::max(g.width(), g.height());
                Bitmap padded(cellSize, cellSize, 0);
                padded.blit(g, 0, 0);
                drawFitted(fonts, padded, static_cast<int>(penX + glyph->xOffset) - (cellSize - cellSize) / 2,
                           static_cast<int>(baseY + glyph->yOffset), cellSize);
            }
            penX += glyph->xAdvance;
        }
        ++row;
    }
    ASSERT_TRUE(fonts.savePng(dir / "font-samples.png"));
    EXPECT_TRUE(std::filesystem::file_size(dir / "contact-sheet.png") > 0);
}

}  // namespace
}  // namespace vindel::theme
