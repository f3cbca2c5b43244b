/*
 * Feeds small XML texts to the atlas and font parsers together with a page bitmap built in memory,
 * so the images named in the XML need not exist. A parse that works gives an object to look
 * regions, glyphs and kerning up in; one that fails gives a false result and a message in the
 * caller's error string. The refusals are for numbers that are not finite and for rectangles that
 * leave the page.
 */
#include <gtest/gtest.h>

#include "platform/display/BitmapFont.h"
#include "platform/display/TextureAtlas.h"

namespace vindel::platform::display {
namespace {

// The tests depend on this size: the region "ok" fills it exactly, and the refused rectangles are
// placed against its edges.
TexturePtr page() { return Texture::fromBitmap(render::Bitmap(64, 48, 0xFFFFFFFF)); }

TEST(AtlasXml, ReadsRegionsAndTrimFrames) {
    std::string error;
    auto atlas = TextureAtlas::parse(R"(<atlas image="a.png"><region name="ok" x="0" y="0" width="64" height="48"/>
        <region name="bird" x="32" y="8" width="20" height="15" frameX="2" frameY="1" frameWidth="24" frameHeight="18"/></atlas>)",
                                     page(), &error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(atlas->texture("ok")->region().width, 64);
    // The width reported is that of the frame, 24, not of the 20 pixels stored in the page.
    EXPECT_EQ(atlas->texture("bird")->width(), 24);
}

// Regions that would cut pixels from outside the image or carry no number.
TEST(AtlasXml, RefusesRegionsThatAreNotInsideTheImage) {
    // With y 45 and height 4 the region ends at 49, one row past the page's 48. A nan needs its
    // own check, as comparing it with any bound is false. The two frame cases have a valid
    // rectangle, so only the frame numbers can cause their refusal.
    for (const char* region : {R"(x="nan" y="0" width="4" height="4")", R"(x="0" y="0" width="nan" height="4")",
                               R"(x="0" y="0" width="inf" height="4")", R"(x="-1" y="0" width="4" height="4")",
                               R"(x="0" y="45" width="4" height="4")",
                               R"(x="0" y="0" width="4" height="4" frameX="nan" frameWidth="6" frameHeight="6")",
                               R"(x="0" y="0" width="4" height="4" frameWidth="inf" frameHeight="6")"}) {
        std::string error;
        const std::string xml = std::string(R"(<atlas image="a.png"><region name="r" )") + region + "/></atlas>";
        EXPECT_FALSE(TextureAtlas::parse(xml, page(), &error)) << region;
        EXPECT_NE(error.find("region \"r\""), std::string::npos) << error;
    }
}

// The font element is left open: each test appends its own sections and the closing tag.
constexpr const char* kFontHead = R"(<font><info face="Sans" size="16"/><common lineHeight="19" base="15"/>)"
                                  R"(<pages><page id="0" file="fonts/sans.png"/></pages>)";

TEST(FontXml, ReadsMetricsGlyphsAndKerning) {
    std::string error;
    auto font = BitmapFont::parse(std::string(kFontHead) +
                                      R"(<chars><char id="65" x="0" y="0" width="10" height="12" xadvance="11"/></chars>)"
                                      R"(<kernings><kerning first="65" second="86" amount="-2"/></kernings></font>)",
                                  page(), &error);
    ASSERT_TRUE(font) << error;
    // The page name is the file without folder and extension.
    EXPECT_EQ(font->pageName(), "sans");
    EXPECT_EQ(font->charFor(U'A')->xAdvance, 11);
    // Code 86 is V, which has no char entry here: a kerning pair may name a glyph the font lacks.
    EXPECT_EQ(font->kerning(U'A', U'V'), -2);
}

TEST(FontXml, RefusesGlyphsOutsideThePageAndMetricsThatAreNotNumbers) {
    const std::string head = kFontHead;
    // The first glyph spans x 60 to 64 and just fits, so its negative y alone is at fault. The
    // last two texts do without the shared head because the bad number sits in the header itself.
    for (const std::string& xml :
         {head + R"(<chars><char id="32" x="60" y="-40" width="4" height="1"/></chars></font>)",
          head + R"(<chars><char id="32" x="nan" y="0" width="4" height="1"/></chars></font>)",
          head + R"(<chars><char id="32" x="0" y="0" width="4" height="1" xadvance="inf"/></chars></font>)",
          head + R"(<kernings><kerning first="65" second="86" amount="nan"/></kernings></font>)",
          std::string(R"(<font><common lineHeight="nan" base="15"/></font>)"),
          std::string(R"(<font><info size="inf"/><common lineHeight="19" base="15"/></font>)")}) {
        std::string error;
        EXPECT_FALSE(BitmapFont::parse(xml, page(), &error)) << xml;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace vindel::platform::display
