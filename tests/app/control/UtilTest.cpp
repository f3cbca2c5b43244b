/*
 * Covers the helpers of Util that need no stage: the version comparison, the query text builder,
 * the shared rectangles and the folding of repeated trail items. The first two run over tables in
 * which each row becomes a test of its own, named by a function next to the table. The rectangle
 * and grouping checks compare pointers, because there the identity of the returned objects matters
 * as well as their values. Grouping writes into the objects it is given, so the steps of that test
 * build on one another.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "app/control/util/Util.h"

namespace vindel::control::util {
namespace {

struct VersionCase {
    const char* version;
    int major, minor, rev;
    bool expected;
};
// Parts compare as numbers, so "4.10" passes 4.9 because 10 is above 9. Missing parts and parts
// that are no number count as 0: "4" is 4.0.0 and fails 4.1.0, "abc" passes 0.0.0 but fails 0.0.1,
// and "5.x.1" is 5.0.1.
const VersionCase kVersionCases[] = {
    {"4.4", 4, 4, 0, true},   {"4.3.1", 4, 4, 0, false}, {"10.0", 4, 4, 0, true},   {"4.1", 4, 1, 0, true},
    {"4", 4, 1, 0, false},    {"abc", 0, 0, 0, true},    {"abc", 0, 0, 1, false},   {"4.4.0.9", 4, 4, 1, false},
    {"5.x.1", 5, 0, 1, true}, {"", 0, 0, 0, true},       {"4.10", 4, 9, 0, true},   {"3.9.9", 4, 0, 0, false},
};
class CheckVersion : public ::testing::TestWithParam<VersionCase> {};
TEST_P(CheckVersion, AtLeastTheMinimum) {
    const VersionCase& c = GetParam();
    EXPECT_EQ(Util::checkVersion(c.version, c.major, c.minor, c.rev), c.expected)
        << c.version << " >= " << c.major << "." << c.minor << "." << c.rev;
}
// "4.3.1" against 4.4.0: v4_3_1_min4_4_0
std::string versionCaseName(const ::testing::TestParamInfo<VersionCase>& info) {
    std::string name = "v";
    // GoogleTest accepts only letters, digits and underscores in these names, so the dots are
    // replaced; an empty version gives v_min0_0_0. The cast is needed because isalnum is undefined
    // for negative char values.
    for (const char* c = info.param.version; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name + "_min" + std::to_string(info.param.major) + "_" + std::to_string(info.param.minor) + "_" +
           std::to_string(info.param.rev);
}
INSTANTIATE_TEST_SUITE_P(Versions, CheckVersion, ::testing::ValuesIn(kVersionCases), versionCaseName);

struct ParamsCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> params;
    bool encode;
    const char* expected;
};
// Values are escaped byte by byte, so the two-byte UTF-8 letter "ç" becomes %C3%A7, and a blank
// becomes %20, not a plus sign. Escaping '&', '=' and '#' keeps a value from splitting the query.
// Keys go out unchanged, so the caller must pass keys that already fit a URL.
const ParamsCase kParamsCases[] = {
    {"BlankAndSlash", {{"a", "x y/z"}}, true, "a=x%20y%2Fz"},
    {"Unreserved", {{"k", "A-z_0.!~*'()"}}, true, "k=A-z_0.!~*'()"},
    {"Utf8Bytes", {{"n", "ção"}}, true, "n=%C3%A7%C3%A3o"},
    {"Injection", {{"q", "a&b=c#d"}}, true, "q=a%26b%3Dc%23d"},
    {"KeysNotEncoded", {{"a b", "1"}, {"t", "true"}}, true, "a b=1&t=true"},
    {"NoEncode", {{"a", "x y"}}, false, "a=x y"},
    {"Empty", {}, true, ""},
};
class SerializeParams : public ::testing::TestWithParam<ParamsCase> {};
TEST_P(SerializeParams, QueryText) {
    EXPECT_EQ(Util::serializeURLParams(GetParam().params, GetParam().encode), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Params, SerializeParams, ::testing::ValuesIn(kParamsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Util, RectIsSharedPerDistinctValues) {
    EXPECT_EQ(Util::RECT(1, 11, 2, 3), Util::RECT(1, 11, 2, 3));
    // Both sets of values read "11123" when joined without a separator, so this pair would collide
    // in a cache with such a key.
    EXPECT_NE(Util::RECT(1, 11, 2, 3), Util::RECT(11, 1, 2, 3));
    EXPECT_EQ(Util::RECT(11, 1, 2, 3)->x, 11);
}

struct TrailItem {
    int IdTipoItem;
    std::string IdConteudo;
    // Starts at 1 because an item counts itself; each repeat folded into it adds one.
    int Amount = 1;
};
std::shared_ptr<TrailItem> item(int type, std::string content) {
    return std::make_shared<TrailItem>(TrailItem{type, std::move(content)});
}

TEST(Util, GroupingFoldsRunsOfTheSameContentInPlace) {
    auto a1 = item(3, "A"), a2 = item(3, "A"), a3 = item(3, "A"), q = item(1, "Q"), a4 = item(3, "A"), b = item(3, "B");
    std::vector<std::shared_ptr<TrailItem>> trail{a1, a2, a3, q, a4, b};
    auto grouped = Util::groupSameContent(trail);
    ASSERT_EQ(grouped.size(), 4u);
    EXPECT_EQ(grouped[0], a1);  // the input's own objects
    EXPECT_EQ(a1->Amount, 3);
    EXPECT_EQ(grouped[1], q);
    EXPECT_EQ(grouped[2], a4);  // separated by a question: not folded
    EXPECT_EQ(a4->Amount, 1);
    EXPECT_EQ(grouped[3], b);
    // The trail still holds the six objects, and a1 enters this pass with 3, so its two repeats
    // bring it to 5.
    Util::groupSameContentMenu(trail);
    EXPECT_EQ(a1->Amount, 5);  // grouping again counts the repeats again
}

}  // namespace
}  // namespace vindel::control::util
