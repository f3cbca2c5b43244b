#include <gtest/gtest.h>

#include <vector>

#include "TestAssets.h"
#include "platform/display/AssetManager.h"
#include "platform/display/BitmapTextRenderer.h"
#include "platform/display/FontRegistry.h"

using namespace vindel::platform::display;

namespace {

struct Placed {
    char32_t code;
    double x, y;
};

// Records the placement step, as subclasses that move glyphs do.
class RecordingText : public BitmapTextRenderer {
public:
    using BitmapTextRenderer::BitmapTextRenderer;
    std::vector<Placed> placed;
    std::vector<std::size_t> countBefore;

protected:
    void placeGlyph(const TexturePtr& glyph, char32_t code, double x, double y, double scale, Painter* target,
                    double parentAlpha) override {
        placed.push_back({code, x, y});
        countBefore.push_back(glyphBatch().numQuads());
        BitmapTextRenderer::placeGlyph(glyph, code, x, y, scale, target, parentAlpha);
    }
};

class BitmapText : public ::testing::Test {
protected:
    BitmapText() : assets(&fonts) {
        assets.enqueue(files.atlasPng);
        assets.enqueue(files.atlasXml);
        assets.enqueue(files.fontXml);
        assets.loadQueue();
    }
    std::u32string codes(const RecordingText& t) {
        std::u32string s;
        for (auto& p : t.placed) s += p.code;
        return s;
    }
    vindel::testsupport::TestAssets files;
    FontRegistry fonts;
    AssetManager assets;
};

TEST_F(BitmapText, FontIsRegisteredUnderItsPageName) {
    ASSERT_TRUE(assets.errors().empty()) << assets.errors().front();
    auto font = fonts.find("sans");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->face(), "Sans");
    EXPECT_DOUBLE_EQ(font->lineHeight(), 12);
    EXPECT_DOUBLE_EQ(font->kerning(U'A', U'V'), -2);
    // The page is an atlas region: glyph textures live inside the atlas image.
    EXPECT_EQ(font->charFor(U'A')->texture->source(), assets.atlas("atlas")->image()->source());
}

TEST_F(BitmapText, WrapsAtWordsWithinTheMaximumWidth) {
    RecordingText text(&fonts);
    text.setTextFormat({"sans"});
    text.setWordWrap(true);
    text.setMaxWidth(60);  // 7 glyphs of 8 px
    text.setText("Hello big world");
    EXPECT_EQ(text.numLines(), 3);  // "Hello" / "big" / "world": "big world" is 72 px
    EXPECT_EQ(codes(text), U"Hellobigworld");
    EXPECT_DOUBLE_EQ(text.placed[5].y, 12 + 1);  // "big" starts line two (line height 12, yoffset 1)
    EXPECT_DOUBLE_EQ(text.placed[5].x, 0);
    EXPECT_LE(text.textWidth(), 60);
    EXPECT_DOUBLE_EQ(text.textHeight(), 36);
    // A word longer than the width breaks inside.
    text.setText("Abcdefghij");
    EXPECT_EQ(text.numLines(), 2);
}

TEST_F(BitmapText, TruncatesWithTheSuffixWhenWrappingIsOff) {
    RecordingText text(&fonts);
    text.setTextFormat({"sans"});
    text.setMaxWidth(50);
    text.setText("Truncate me please");
    EXPECT_TRUE(text.isTruncated());
    EXPECT_EQ(codes(text), U"Tru...");  // 3 letters + "..." = 48 px; 4 would be 56
    EXPECT_LE(text.textWidth(), 50);
    text.setMaxWidth(1000);
    EXPECT_FALSE(text.isTruncated());
}

TEST_F(BitmapText, PlacementStepSeesKerningScaleAlignmentAndTheRunningCount) {
    RecordingText text(&fonts);
    text.setTextFormat({"sans", 24, 0xff0000, TextAlign::Center});  // twice the native size
    text.setMaxWidth(100);
    text.setText("AVA");
    text.validate();  // layout is lazy
    ASSERT_EQ(text.placed.size(), 3u);
    // Advances 16 px each, A->V kerning -4 at this size: width 44, centred in 100 -> starts at 28.
    EXPECT_DOUBLE_EQ(text.placed[0].x, 28);
    EXPECT_DOUBLE_EQ(text.placed[1].x, 28 + 16 - 4);
    EXPECT_DOUBLE_EQ(text.textWidth(), 44);
    EXPECT_EQ(text.countBefore, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_DOUBLE_EQ(text.textHeight(), 24);
}

}  // namespace
