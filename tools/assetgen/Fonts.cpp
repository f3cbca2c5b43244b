// The bitmap fonts: glyphs rasterised with FreeType into one page each (white on transparent, so
// text formats can tint them), described in the XML form of the BMFont text format.

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "Gen.h"

namespace vindel::assetgen {

namespace {

// One output font: its source file, size and weight, and the names under which its page and
// descriptor are published.
struct FontFace {
    const char* page;        // page texture name, "<font>_0"
    const char* descriptor;  // descriptor file
    const char* face;        // face name written into the descriptor
    // A pointer to member, because the table is static while the paths are known only at run time;
    // bakeFonts resolves it.
    std::string FontFiles::*file;
    int pixelSize;
    // Measured in pixels at size 32 and scaled in proportion for other sizes.
    double emboldenPx;  // extra stroke weight for the weights the family lacks
};

// Several entries share a source file and differ in size or added weight. The page name also goes
// into the descriptor with .png appended, so the image has to be saved under that same name.
const FontFace kFonts[] = {
    {"MyriadPro-Regular_0", "MyriadPro_Regular.fnt", "Vindel Sans", &FontFiles::regular, 32, 0},
    {"MyriadPro-Semibold_0", "MyriadPro_Semibold.fnt", "Vindel Sans Semibold", &FontFiles::regular, 32, 0.9},
    {"MyriadPro-Bold_0", "MyriadPro_Bold.fnt", "Vindel Sans Bold", &FontFiles::bold, 32, 0},
    {"MyriadPro-SemiboldCond_0", "MyriadPro_SemiboldCond.fnt", "Vindel Sans Semibold Condensed",
     &FontFiles::condensedBold, 32, 0},
    {"MyriadPro-It_0", "MyriadPro_It.fnt", "Vindel Sans Italic", &FontFiles::oblique, 32, 0},
    {"MyriadWebPro-Bold_0", "MyriadWebPro_Bold.fnt", "Vindel Sans Web Bold", &FontFiles::bold, 32, 0},
    {"MyriadPro-Bold_Big_0", "MyriadPro_Bold_Big.fnt", "Vindel Sans Bold Big", &FontFiles::bold, 64, 0},
    {"MyriadPro-Black_0", "MyriadPro_Black.fnt", "Vindel Sans Black", &FontFiles::bold, 32, 1.4},
};

// Printable ASCII first, then accented letters and punctuation. This order decides both the place
// of the glyphs on the page and their order in the descriptor.
std::vector<char32_t> charset() {
    std::vector<char32_t> cs;
    for (char32_t c = 32; c < 127; ++c) cs.push_back(c);
    for (char32_t c : std::u32string(U"áàâãéêíóôõúçÁÀÂÃÉÊÍÓÔÕÚÇüÜºª°–—‘’“”•…·"))
        cs.push_back(c);
    return cs;
}

// A rasterised glyph held apart from FreeType, whose glyph slot is overwritten by the next load.
// left and top are the bitmap's offsets from the pen position on the baseline, with top counted
// upwards.
struct Glyph {
    char32_t id;
    int w = 0, h = 0, left = 0, top = 0;
    double advance = 0;
    std::vector<std::uint8_t> alpha = {};
    int x = 0, y = 0;  // place on the page
};

}  // namespace

// Each table entry is rasterised, laid out on its own page and described in an XML file written at
// once. The page pictures are only returned, so saving them is left to the caller. The font paths
// must already be set.
std::vector<Picture> bakeFonts(const std::filesystem::path& dir) {
    FT_Library lib;
    if (FT_Init_FreeType(&lib)) throw std::runtime_error("FreeType init failed");
    std::vector<Picture> pages;
    for (const FontFace& desc : kFonts) {
        const std::string& file = fontFiles().*desc.file;
        FT_Face face;
        if (FT_New_Face(lib, file.c_str(), 0, &face)) throw std::runtime_error("cannot open font " + file);
        // A width of 0 makes FreeType use the height for both directions.
        FT_Set_Pixel_Sizes(face, 0, desc.pixelSize);
        std::vector<Glyph> glyphs;
        for (char32_t code : charset()) {
            FT_UInt index = FT_Get_Char_Index(face, code);
            // Index 0 means the font lacks the character, so it is left out instead of baked as a
            // placeholder box. Embedded bitmaps are refused because only outlines can be
            // emboldened.
            if (!index || FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL)) continue;
            // FreeType wants the strength in 1/64 pixel: 1.4 at size 32 becomes 89 after
            // truncation.
            double extra = desc.emboldenPx * desc.pixelSize / 32.0;
            if (extra > 0 && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
                // Sideways only: thickening upwards too closes the small gap under the dots of i and j.
                FT_Outline_EmboldenXY(&face->glyph->outline, static_cast<FT_Pos>(extra * 64), 0);
            if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) continue;
            FT_Bitmap& bm = face->glyph->bitmap;
            Glyph g{code};
            g.w = static_cast<int>(bm.width);
            g.h = static_cast<int>(bm.rows);
            g.left = face->glyph->bitmap_left;
            g.top = face->glyph->bitmap_top;
            // Emboldening the outline does not change the slot's advance, so the extra width is
            // added here; 1152 / 64 + 0.9 = 18.9 rounds to 19.
            g.advance = std::round(face->glyph->advance.x / 64.0 + extra);
            g.alpha.resize(static_cast<std::size_t>(g.w) * g.h);
            // Rows are copied one at a time because FreeType's pitch may differ from the width. A
            // space has no rows, yet its entry is kept for the advance.
            for (int y = 0; y < g.h; ++y)
                std::memcpy(&g.alpha[static_cast<std::size_t>(y) * g.w], bm.buffer + y * bm.pitch, g.w);
            glyphs.push_back(std::move(g));
        }
        // Shelf layout on a page as wide as 16 average glyphs.
        int pageWidth = desc.pixelSize * 16, x = 1, y = 1, shelf = 0;
        for (Glyph& g : glyphs) {
            // Keeps one free pixel at the page edges and two between glyphs, so that smooth
            // sampling does not pick up a neighbour. On a 512-pixel page at x = 500, a glyph 11
            // wide still fits exactly and one 12 wide wraps.
            if (x + g.w + 1 > pageWidth) {
                x = 1;
                y += shelf + 2;
                shelf = 0;
            }
            g.x = x;
            g.y = y;
            x += g.w + 2;
            shelf = std::max(shelf, g.h);
        }
        int pageHeight = y + shelf + 1;
        Picture page(desc.page, pageWidth, pageHeight);
        // Direct pixel access must sit between this flush and the mark_dirty call after the loops,
        // so that cairo's own view of the surface stays in step.
        cairo_surface_flush(page.surface);
        unsigned char* data = cairo_image_surface_get_data(page.surface);
        int stride = cairo_image_surface_get_stride(page.surface);
        std::memset(data, 0, static_cast<std::size_t>(stride) * pageHeight);
        for (Glyph& g : glyphs)
            for (int gy = 0; gy < g.h; ++gy)
                for (int gx = 0; gx < g.w; ++gx) {
                    std::uint8_t a = g.alpha[static_cast<std::size_t>(gy) * g.w + gx];
                    // The stride is in bytes, so the row is located before the cast and the column
                    // is added in whole pixels after it.
                    auto* px = reinterpret_cast<std::uint32_t*>(data + (g.y + gy) * stride) + g.x + gx;
                    *px = (static_cast<std::uint32_t>(a) << 24) | (a << 16) | (a << 8) | a;  // premultiplied white
                }
        cairo_surface_mark_dirty(page.surface);

        // FreeType metrics are in 1/64 pixel; rounding up keeps lines from being set too tight.
        int lineHeight = static_cast<int>(std::ceil(face->size->metrics.height / 64.0));
        int base = static_cast<int>(std::ceil(face->size->metrics.ascender / 64.0));
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<font>\n";
        xml += "  <info face=\"" + std::string(desc.face) + "\" size=\"" + std::to_string(desc.pixelSize) +
               "\" bold=\"0\" italic=\"0\" charset=\"\" unicode=\"1\" stretchH=\"100\" smooth=\"1\" aa=\"1\" "
               "padding=\"0,0,0,0\" spacing=\"2,2\"/>\n";
        xml += "  <common lineHeight=\"" + std::to_string(lineHeight) + "\" base=\"" + std::to_string(base) +
               "\" scaleW=\"" + std::to_string(pageWidth) + "\" scaleH=\"" + std::to_string(pageHeight) +
               "\" pages=\"1\" packed=\"0\"/>\n";
        xml += "  <pages>\n    <page id=\"0\" file=\"" + std::string(desc.page) + ".png\"/>\n  </pages>\n";
        // Counts the glyphs actually baked, which can be fewer than the character set asks for.
        xml += "  <chars count=\"" + std::to_string(glyphs.size()) + "\">\n";
        // The format measures yoffset down from the top of the line while FreeType measures top up
        // from the baseline, hence base - top: a base of 30 and a top of 23 give 7.
        for (Glyph& g : glyphs)
            xml += "    <char id=\"" + std::to_string(g.id) + "\" x=\"" + std::to_string(g.x) + "\" y=\"" +
                   std::to_string(g.y) + "\" width=\"" + std::to_string(g.w) + "\" height=\"" +
                   std::to_string(g.h) + "\" xoffset=\"" + std::to_string(g.left) + "\" yoffset=\"" +
                   std::to_string(base - g.top) + "\" xadvance=\"" + std::to_string(static_cast<int>(g.advance)) +
                   "\" page=\"0\" chnl=\"15\"/>\n";
        xml += "  </chars>\n";
        // Collected separately because the count has to be written before the entries.
        std::string kerns;
        int kernCount = 0;
        if (FT_HAS_KERNING(face)) {
            for (Glyph& a : glyphs)
                for (Glyph& b : glyphs) {
                    // Limits the pairs to ASCII, at most 95 * 95 = 9025 lookups per font.
                    if (a.id > 126 || b.id > 126) continue;
                    FT_Vector k;
                    // The default mode returns grid-fitted distances in 1/64 pixel, so -64 is
                    // written as -1. Pairs without an adjustment are omitted.
                    if (FT_Get_Kerning(face, FT_Get_Char_Index(face, a.id), FT_Get_Char_Index(face, b.id),
                                       FT_KERNING_DEFAULT, &k) == 0 && k.x != 0) {
                        kerns += "    <kerning first=\"" + std::to_string(a.id) + "\" second=\"" +
                                 std::to_string(b.id) + "\" amount=\"" + std::to_string(k.x / 64) + "\"/>\n";
                        ++kernCount;
                    }
                }
        }
        xml += "  <kernings count=\"" + std::to_string(kernCount) + "\">\n" + kerns + "  </kernings>\n</font>\n";
        writeText(dir / desc.descriptor, xml);
        // The face has to stay open until here, since the metrics and kerning above still read
        // from it.
        FT_Done_Face(face);
        pages.push_back(std::move(page));
    }
    // Comes after the loop because every face belongs to this library; the returned pages are
    // cairo surfaces and do not depend on it.
    FT_Done_FreeType(lib);
    return pages;
}

}  // namespace vindel::assetgen
