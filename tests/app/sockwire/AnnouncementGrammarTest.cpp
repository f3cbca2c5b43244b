/*
 * Checks how UDPSocketData::_getMessage finds an announcement of the form r[name|guid] in a
 * received text. Each row gives an input and either the expected match, as whole text, name and
 * guid, or nullopt. The table fixes the limits of the grammar, so a change to the accepted
 * characters shows up as a named case.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/sockwire/sockets/udp/UDPSocketData.h"

namespace vindel::sockwire::sockets::udp {
namespace {

struct GrammarCase {
    const char* name;
    std::string text;
    std::optional<AnnouncementMatch> expected;
};

using M = AnnouncementMatch;
using namespace std::string_literals;

// The guid takes as much as it can and then backs up to the last bracket it can end on: "r[A|b]c]"
// gives "b]c", while in "r[A|b]:c]" the colon stops the run and leaves "b". The s suffix keeps
// text after a NUL, which a plain literal would lose. "\x01" "B" is split because B is a hex digit
// and would join the escape.
const GrammarCase kCases[] = {
    {"PlainAnnouncement", "r[ESCOLA 1|abc-123]", M{"r[ESCOLA 1|abc-123]", "ESCOLA 1", "abc-123"}},
    {"TextAroundIgnored", "xx r[Sala_2|g1] yy", M{"r[Sala_2|g1]", "Sala_2", "g1"}},
    {"GuidGreedyToLastBracket", "r[A|b]c]", M{"r[A|b]c]", "A", "b]c"}},
    {"ColonStopsGuidRun", "r[A|b]:c]", M{"r[A|b]", "A", "b"}},
    {"LineFeedIsNameChar", "r[A|b]\n]", M{"r[A|b]\n]", "A", "b]\n"}},
    {"LoneBracketGuid", "r[A|]]", M{"r[A|]]", "A", "]"}},
    {"FirstOfTwoCounts", "r[A|1]r[B|2]", M{"r[A|1]", "A", "1"}},
    {"BracketsInName", "r[x[y]|g]", M{"r[x[y]|g]", "x[y]", "g"}},
    {"NestedStartMatchesAtZero", "r[r[a|b]", M{"r[r[a|b]", "r[a", "b"}},
    {"SecondStartAfterColon", "r[a:r[b|c]", M{"r[b|c]", "b", "c"}},
    {"BackslashAllowed", "r[a\\b|c]", M{"r[a\\b|c]", "a\\b", "c"}},
    {"ControlCharInName", "r[A\x01" "B|g]", M{"r[A\x01" "B|g]", "A\x01" "B", "g"}},
    {"NulInName", "r[A\0B|g]"s, M{"r[A\0B|g]"s, "A\0B"s, "g"}},
    {"CapitalR", "R[A|b]", std::nullopt},
    {"EmptyName", "r[|b]", std::nullopt},
    {"EmptyGuid", "r[A|]", std::nullopt},
    {"NoClosingBracket", "r[A|b", std::nullopt},
    {"SecondBarEndsGuid", "r[A|b|c]", std::nullopt},
    {"BraceInGuid", "r[A|b}c]", std::nullopt},
    {"AtInName", "r[a@b|c]", std::nullopt},
    {"AccentedName", "r[S\xC3\xA3o|x]", std::nullopt},
    {"TildeGuid", "r[A|~]", std::nullopt},
    {"ColonInName", "r[ESCOLA:1|g]", std::nullopt},
    {"Empty", "", std::nullopt},
    {"Binary", "\xFF\xFE\x00\x01r\xC0[A|b]"s, std::nullopt},
};

class AnnouncementGrammar : public ::testing::TestWithParam<GrammarCase> {};

TEST_P(AnnouncementGrammar, MatchesFirstAnnouncement) {
    EXPECT_EQ(UDPSocketData::_getMessage(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnnouncementGrammar, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vindel::sockwire::sockets::udp
