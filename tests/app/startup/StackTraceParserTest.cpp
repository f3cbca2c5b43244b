/*
 * Checks two pure text functions with fixed inputs: splitting an error's stack trace into a head
 * and a list of frames, and turning a screen's pixels and density into a size in inches. Neither
 * needs a running app, and the inputs aim at incomplete frames, missing separators and rounding.
 */
#include <gtest/gtest.h>

#include "app/control/command/InitApplicationCommand.h"
#include "app/control/command/StackTraceParser.h"

using vindel::control::command::InitApplicationCommand;
using vindel::control::command::StackTraceParser;

TEST(StackTraceParser, ReadsHeadAndFramesWithAndWithoutDebugInfo) {
    const std::string text =
        "TypeError: Error #1009: Cannot access a property\n"
        "\tat vindel.mediator::MenuMediator/onResult()[/src/vindel/mediator/MenuMediator.as:120]\n"
        "\tat Function/<anonymous>()\n"
        "\tat Login$0:init()[/src/vindel/view/Login.as:7]";
    auto trace = StackTraceParser::parseStackTrace("", text);
    EXPECT_EQ(trace.errorClassName, "TypeError");
    EXPECT_EQ(trace.message, "Error #1009: Cannot access a property");  // a further ": " stays in the message
    ASSERT_EQ(trace.lines.size(), 3u);
    EXPECT_EQ(trace.lines[0].method, "onResult()");
    EXPECT_EQ(trace.lines[0].packagePath, "vindel.mediator");
    EXPECT_EQ(trace.lines[0].className, "MenuMediator");
    EXPECT_EQ(trace.lines[0].file, "/src/vindel/mediator/MenuMediator.as");
    EXPECT_EQ(trace.lines[0].number, "120");
    EXPECT_EQ(trace.lines[1].method, "<anonymous>()");
    EXPECT_EQ(trace.lines[1].number, "");
    // Without a bracketed location the number stays empty, and the file is made from the class
    // name and the source extension.
    EXPECT_EQ(trace.lines[1].file, "Function" + StackTraceParser::SOURCE_EXTENSION);
    // The $0 suffix is dropped from the class name. With no package before it, the package path
    // takes the class name too.
    EXPECT_EQ(trace.lines[2].className, "Login");
    EXPECT_EQ(trace.lines[2].packagePath, "Login");
}

TEST(StackTraceParser, HeadWithoutSeparatorAndEmptyText) {
    // The leading mark and the trailing space are both removed; without a ": " the whole text is
    // message.
    auto trace = StackTraceParser::parseStackTrace("", "!boom ");
    EXPECT_EQ(trace.errorClassName, "");
    EXPECT_EQ(trace.message, "boom");
    EXPECT_TRUE(trace.lines.empty());
    EXPECT_EQ(StackTraceParser::parseStackTrace("", "").message, "");
}

struct InchCase { int w, h, dpi; const char* expected; };
class ScreenInches : public ::testing::TestWithParam<InchCase> {};
// 2048 / 264 is about 7.76 and gives 7.8; 500 / 400 is exactly 1.25 and must give 1.3, where
// rounding halves to even would give 1.2; 960 / 96 prints as 10, not 10.0.
TEST_P(ScreenInches, OneDecimalHalvesUpNoTrailingZero) {
    EXPECT_EQ(InitApplicationCommand::screenInches(GetParam().w, GetParam().h, GetParam().dpi), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Table, ScreenInches,
                         ::testing::Values(InchCase{2048, 1536, 264, "7.8x5.8"}, InchCase{960, 480, 96, "10x5"},
                                           InchCase{1000, 500, 400, "2.5x1.3"}),
                         [](const auto& info) {
                             // Builds names such as 2048x1536at264dpi, since test names may not
                             // contain spaces or punctuation.
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h) + "at" +
                                    std::to_string(info.param.dpi) + "dpi";
                         });
