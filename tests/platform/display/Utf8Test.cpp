/*
 * Checks UTF-8 decoding to code points and encoding back, for valid Portuguese text and for broken
 * byte sequences.
 */
#include <gtest/gtest.h>

#include "platform/display/Utf8.h"

using vindel::platform::display::decodeUtf8;
using vindel::platform::display::encodeUtf8;

TEST(Utf8, PortugueseTextRoundTrips) {
    const std::string text = "Ação é você, Çá!";
    auto points = decodeUtf8(text);
    // Counts code points, not bytes: six of the 16 characters take two bytes, so the text is 22
    // bytes long.
    ASSERT_EQ(points.size(), 16u);
    EXPECT_EQ(points[1], U'ç');
    EXPECT_EQ(encodeUtf8(points), text);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharactersWithoutReadingPastTheEnd) {
    struct Case { const char* name; std::string bytes; std::u32string expected; };
    const Case cases[] = {
        {"cut two-byte", std::string("a\xc3"), U"a\uFFFD"},
        {"lone continuation", std::string("\x80" "b"), U"\uFFFDb"},
        {"bad continuation", std::string("\xc3(" ), U"\uFFFD("},
        {"invalid lead", std::string("\xff"), U"\uFFFD"},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeUtf8(c.bytes), c.expected) << c.name;
}
