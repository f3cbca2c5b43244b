/*
 * Checks percentDecode against a table: an escape with two hex digits becomes one byte, and plus
 * signs and broken escapes stay as written.
 */
#include "platform/webview/PercentDecode.h"

#include <gtest/gtest.h>

namespace vindel::platform::webview {
namespace {

struct DecodeCase {
    const char* name;
    std::string_view in;
    std::string out;
};

// NulByte gives its length because a string made from the literal alone would end at the NUL. In
// NoDoubleDecode, %25 yields a percent sign that must not join the following 41 into a new escape.
const DecodeCase kDecodeCases[] = {
    {"Plain", "abc", "abc"},
    {"BothCases", "%3c%3E", "<>"},
    {"AtTheEnd", "a%41", "aA"},
    {"PlusKept", "a+b%20c", "a+b c"},
    {"LonePercent", "100%", "100%"},
    {"ShortAtEnd", "x%4", "x%4"},
    {"NotHex", "%zz%4g", "%zz%4g"},
    {"NulByte", "a%00b", std::string("a\0b", 3)},
    {"NoDoubleDecode", "%2541", "%41"},
};

class PercentDecodeCases : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(PercentDecodeCases, DecodesAsABrowser) { EXPECT_EQ(percentDecode(GetParam().in), GetParam().out); }

INSTANTIATE_TEST_SUITE_P(Text, PercentDecodeCases, ::testing::ValuesIn(kDecodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vindel::platform::webview
