/*
 * Checks how a date field masks its text, by sending keys to its editor on a test stage and by
 * calling the mask function directly. Field sets a process-wide platform text, then builds the
 * input, and resets the text when it ends. With the default platform the text is reshaped after
 * each key; with an iOS one it is reshaped on focus loss.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TaskStage.h"
#include "app/brevio/utils/Information.h"
#include "app/control/DateTextInput.h"
#include "platform/runtime/NativeEvents.h"

using namespace vindel;
using control::DateTextInput;
using control::MaskedTextInput;

namespace {

// The override is shared state, so keep one Field alive at a time: the first to end resets the
// text for both.
struct Field {
    tasktest::TaskStage s;
    DateTextInput* input = nullptr;
    explicit Field(const std::string& platform = "LNX 6.1") {
        brevio::utils::Information::setPlatformText(platform);
        input = &s.stage.addChild(std::make_unique<DateTextInput>());
        s.advanceMs(16);
    }
    ~Field() { brevio::utils::Information::resetOverrides(); }
    // Sends one event per byte, so the keys must be ASCII.
    void type(const std::string& keys) {
        for (char c : keys) input->editor()->handleTextInput(std::string(1, c));
    }
    void backspace() {
        platform::runtime::NativeKeyboardEvent e("keyDown", platform::runtime::Keys::BACKSPACE);
        input->editor()->handleKeyDown(e);
    }
};

struct TypingCase {
    const char* name;
    const char* keys;
    std::vector<std::string> shown;  // text after each key
    bool validSize;
};

// A valid size means the full ten characters: eight digits plus two slashes. In "1/1" the slash is
// refused and the second 1 lands beside the first, giving "11".
const TypingCase kTyping[] = {
    {"WholeDateDigitByDigit", "20112026",
     {"2", "20", "20/1", "20/11", "20/11/2", "20/11/20", "20/11/202", "20/11/2026"}, true},
    {"EleventhCharacterRefused", "201120269", {"2", "20", "20/1", "20/11", "20/11/2", "20/11/20", "20/11/202",
                                               "20/11/2026", "20/11/2026"}, true},
    {"SlashIsNotTypeableOffIOS", "1/1", {"1", "1", "11"}, false},
    {"LettersRefused", "2a0", {"2", "2", "20"}, false},
};

class DateTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(DateTyping, ShowsTheMaskedTextAfterEachKeyWithTheCaretAtTheEnd) {
    const auto& c = GetParam();
    Field f;
    std::vector<std::string> shown;
    for (const char* k = c.keys; *k; ++k) {
        f.type(std::string(1, *k));
        shown.push_back(f.input->text());
        // The third key turns "20" into "20/1", two characters more, so the caret has to move past
        // the inserted slash too.
        EXPECT_EQ(f.input->editor()->selectionEndIndex(), f.input->text().size());
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(f.input->isValidSize(), c.validSize);
}

INSTANTIATE_TEST_SUITE_P(Keys, DateTyping, ::testing::ValuesIn(kTyping),
                         [](const auto& info) { return std::string(info.param.name); });

struct RuleCase {
    const char* before;
    const char* after;
};
// Slashes already in place are not doubled, a short day is not padded, and an eleventh character
// is cut off.
const RuleCase kRule[] = {{"2", "2"},           {"201", "20/1"},           {"20/112", "20/11/2"},
                          {"20/11/", "20/11/"}, {"2/11/2026", "2/11/2026"}, {"20112026", "20/11/2026"},
                          {"", ""},             {"20/11/20261", "20/11/2026"}};

TEST(DateTextInputRule, InsertsSlashesAfterDayAndMonthAndKeepsTenCharacters) {
    for (const auto& c : kRule) EXPECT_EQ(DateTextInput::applyDateMask(c.before), c.after) << c.before;
}

TEST(DateTextInputEditing, DeletingKeepsUserSlashesAndRestoresTheSecondOneWithoutReflowing) {
    Field f;
    f.type("20112");
    ASSERT_EQ(f.input->text(), "20/11/2");
    f.backspace();
    EXPECT_EQ(f.input->text(), "20/11/");  // the slash stays

    f.input->setText("20/11/2026");
    f.input->editor()->selectRange(6, 6);  // caret after the second slash
    f.backspace();                         // deletes it: the mask puts it back at once
    EXPECT_EQ(f.input->text(), "20/11/2026");

    // The caret sits after "20", so the 0 goes and nine characters remain, one short of a valid
    // size.
    f.input->editor()->selectRange(2, 2);
    f.backspace();  // the first 0 goes; the middle is not reflowed
    EXPECT_EQ(f.input->text(), "2/11/2026");
    EXPECT_FALSE(f.input->isValidSize());
    EXPECT_EQ(f.input->editor()->selectionEndIndex(), 1u);  // a caret far from the end stays put
}

TEST(DateTextInputEditing, OnIOSSlashesMayBeTypedAndTheTextIsReshapedOnlyOnFocusLoss) {
    Field f("IOS 17.0");
    f.type("20112026");
    EXPECT_EQ(f.input->text(), "20112026");
    // type() goes straight to the editor, so the field must be given the focus before it can lose
    // it.
    f.input->setFocus();
    f.input->clearFocus();
    EXPECT_EQ(f.input->text(), "20/11/2026");

    f.input->setText("");
    f.type("1/1/2026");
    f.input->setFocus();
    f.input->clearFocus();
    EXPECT_EQ(f.input->text(), "1/1/2026");
    EXPECT_FALSE(f.input->isValidSize());
}

TEST(MaskedTextInput, WithAnEmptyMaskNeverRewritesAndNeverMovesTheCaret) {
    tasktest::TaskStage s;
    auto& in = s.stage.addChild(std::make_unique<MaskedTextInput>());
    s.advanceMs(16);
    in.setText("201120269");
    in.editor()->selectRange(2, 2);
    in.editor()->handleTextInput("5");
    // The 5 goes in at index 2 and the caret ends at 3. The text is ten characters long, yet
    // without a mask that is no valid size.
    EXPECT_EQ(in.text(), "2051120269");
    EXPECT_EQ(in.editor()->selectionEndIndex(), 3u);
    EXPECT_FALSE(in.isValidSize());
}

}  // namespace
