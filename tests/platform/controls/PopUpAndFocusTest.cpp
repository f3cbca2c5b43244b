/*
 * Tests what lies above or beside the plain display tree: popups and callouts, keyboard focus with
 * text editing, and the navigator that swaps screens. The popup and focus managers are looked up
 * per stage, so tests and controls on one stage share the same ones. Touches go through the stage,
 * while keys and typed text are handed straight to the focus manager, which passes them to the
 * focused input. The text tests also render the stage and count pixels to see what is really
 * shown.
 */
#include "ControlsFixture.h"
#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/FocusManager.h"
#include "platform/controls/PopUpManager.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/controls/TextInput.h"
#include "platform/display/BitmapFont.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/NativeEvents.h"

using namespace vindel::controls_test;
namespace rt = vindel::platform::runtime;

namespace {

class PopUps : public ControlsFixture {};

// By default a popup is modal and centred: (320 - 100) / 2 = 110 and (240 - 50) / 2 = 95. The
// touches at (10, 10) miss the box itself, so what stops them is the modal layer and not the
// popup.
TEST_F(PopUps, ModalPopUpBlocksTouchesBelowAndItsRemovalRestoresThem) {
    auto& below = stage.addChild(std::make_unique<pc::Button>());
    below.setDefaultSkin(quad(320, 240, 0x0000ff));
    int belowTriggered = 0;
    below.addEventListener(pc::ControlEvents::TRIGGERED, [&](auto&) { ++belowTriggered; });
    auto& popups = pc::PopUpManager::forStage(stage);
    auto& box = popups.addPopUp(quad(100, 50, 0xffffff));
    EXPECT_EQ(box.x(), 110);
    EXPECT_EQ(box.y(), 95);
    // Added after the popup: still below the popup layer.
    auto& late = stage.addChild(std::make_unique<pc::Button>());
    late.setDefaultSkin(quad(320, 240, 0x00ff00));
    frame();
    press(10, 10);
    release(10, 10);
    EXPECT_EQ(belowTriggered, 0);
    // What the touch meets is a child of the popup layer, although a full-size button was added to
    // the stage after the popup.
    EXPECT_EQ(stage.hitTestStage({10, 10})->parent(), &popups.layer());
    // Disposes of the box, so the reference must not be used after this line.
    popups.removePopUp(box, pd::Dispose::Yes);
    // This button covers the whole stage above the first one and would take the touch meant for
    // it.
    stage.removeChild(late, pd::Dispose::Yes);
    press(10, 10);
    release(10, 10);
    EXPECT_EQ(belowTriggered, 1);
    EXPECT_EQ(popups.popUpCount(), 0u);
}

TEST_F(PopUps, NonModalPopUpLetsTouchesThroughAroundIt) {
    auto& below = stage.addChild(std::make_unique<pc::Button>());
    below.setDefaultSkin(quad(320, 240, 0x0000ff));
    int triggered = 0;
    below.addEventListener(pc::ControlEvents::TRIGGERED, [&](auto&) { ++triggered; });
    pc::PopUpManager::forStage(stage).addPopUp(quad(10, 10, 0xffffff), pc::Modal::No, pc::Centered::No);
    frame();
    // Well clear of the 10 by 10 popup, with no modal cover in between, so the button below gets
    // the tap.
    press(100, 100);
    release(100, 100);
    EXPECT_EQ(triggered, 1);
}

TEST_F(PopUps, CalloutPointsAtItsOriginAndClosesOnATouchOutside) {
    auto& origin = stage.addChild(quad(20, 20, 0xffffff));
    origin.setPosition(150, 20);
    // With any direction allowed, the callout picks the side. The origin has just 20 px above it,
    // too little for content 30 high, and the test expects the callout below.
    auto& callout = pc::Callout::show(quad(60, 30, 0xff00ff), origin, pc::Callout::Any, pc::Modal::No);
    callout.setArrowSkin(pc::ArrowPosition::Top, std::shared_ptr<pd::DisplayObject>(quad(10, 6, 0xffffff)));
    frame();
    EXPECT_EQ(callout.arrowPosition(), pc::ArrowPosition::Top);
    // The origin ends at 20 + 20 = 40, and the callout must not overlap it.
    EXPECT_GE(callout.y(), 40);
    int closed = 0;
    callout.addEventListener(pc::ControlEvents::CLOSE, [&](auto&) { ++closed; });
    // The press alone closes the callout; no release is sent.
    press(300, 230);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(pc::PopUpManager::forStage(stage).popUpCount(), 0u);
}

// ---- Focus and text input -------------------------------------------------------------------

class Inputs : public ControlsFixture {
protected:
    pc::TextInput& input(double y) { return textInput(y); }
    // Skips the window and the event loop and gives the key to the focus manager as if it had
    // arrived there.
    void key(int code, bool shift = false) {
        rt::NativeKeyboardEvent e(rt::NativeKeyboardEvent::KEY_DOWN, code);
        e.shiftKey = shift;
        focus().handleKeyDown(e);
    }
    pc::FocusManager& focus() { return pc::FocusManager::forStage(stage); }
};

// With two inputs, Tab goes from the first to the second and wraps round to the first; Shift+Tab
// from the first wraps back to the last.
TEST_F(Inputs, TabMovesFocusBetweenInputsAndEnterRaisesEnter) {
    auto& user = input(10);
    auto& password = input(40);
    int enters = 0;
    password.addEventListener(pc::ControlEvents::ENTER, [&](auto&) { ++enters; });
    press(20, 15);
    release(20, 15);
    EXPECT_TRUE(user.hasFocus());
    key(rt::Keys::TAB);
    EXPECT_TRUE(password.hasFocus());
    EXPECT_FALSE(user.hasFocus());
    key(rt::Keys::TAB);
    EXPECT_TRUE(user.hasFocus());
    key(rt::Keys::TAB, true);
    EXPECT_TRUE(password.hasFocus());
    key(rt::Keys::ENTER);
    EXPECT_EQ(enters, 1);
    // Passing null clears the focus, which must also close the soft keyboard.
    focus().setFocus(nullptr);
    EXPECT_FALSE(focus().isSoftKeyboardOpen());
}

TEST_F(Inputs, NextTabFocusOverridesDisplayOrder) {
    auto& a = input(10);
    auto& b = input(40);
    auto& c = input(70);
    // Names the next input by a weak reference. Display order would lead from a to b, so reaching
    // c shows that the override wins.
    a.nextTabFocus = c.weakInput();
    a.setFocus();
    key(rt::Keys::TAB);
    EXPECT_TRUE(c.hasFocus());
    (void)b;
}

TEST_F(Inputs, TypingHonoursRestrictionMaximumLengthAndSelection) {
    auto& in = input(10);
    in.setRestrict("0-9.");
    in.setMaxChars(5);
    frame();
    in.setFocus();
    int changes = 0;
    in.addEventListener(pc::ControlEvents::CHANGE, [&](auto&) { ++changes; });
    // The restriction drops the letters, leaving 12.345678, and the limit of five characters cuts
    // that to 12.34.
    focus().handleTextInput("1a2.3b45678");
    EXPECT_EQ(in.text(), "12.34");
    key(rt::Keys::BACKSPACE);
    EXPECT_EQ(in.text(), "12.3");
    in.selectAll();
    focus().handleTextInput("9");
    EXPECT_EQ(in.text(), "9");
    // One change per edit and not per character: the typed run, the Backspace and the replacement.
    // Selecting the text is no change.
    EXPECT_EQ(changes, 3);
    // Moves the caret in front of the 9, so the next character goes there and not at the end.
    key(rt::Keys::LEFT);
    focus().handleTextInput("0");
    EXPECT_EQ(in.text(), "09");
}

TEST_F(Inputs, PasswordDisplayMasksAndPromptShowsOnlyWhileEmpty) {
    auto& in = input(10);
    in.setDisplayAsPassword(true);
    in.setPrompt("Senha");
    in.promptFormat = sans();
    frame();
    EXPECT_TRUE(in.promptRenderer()->visible());
    in.setText("abc");
    frame();
    EXPECT_FALSE(in.promptRenderer()->visible());
    // Masking affects the display; the text handed to the owner stays as typed.
    EXPECT_EQ(in.text(), "abc");
}

// Text longer than the field: nothing of it draws outside the field, and the caret stays inside it
// at the end of the text, after Home at its start, and after deleting back to a short text.
TEST_F(Inputs, LongTextIsClippedToTheFieldAndTheCaretStaysInView) {
    auto& field = input(10);  // (10, 10), 120 x 20
    auto renderer = vindel::platform::render::Renderer::createHeadless(320, 240);
    ASSERT_NE(renderer, nullptr);
    field.setFocus();
    const std::string text = "maria.eduarda.dos.santos.oliveira.pereira.silva";  // 47 characters
    focus().handleTextInput(text);
    ASSERT_EQ(field.text(), text);

    // Steps a frame so the edits are laid out, then renders without presenting and reads the
    // pixels back.
    auto drawn = [&] {
        frame();
        stage.renderFrame(*renderer, pd::Stage::Present::No);
        return renderer->readPixels();
    };
    // Finds the caret as the visible quad of width 1 among the editor's children and gives its x
    // on the stage. -1 means no caret is shown, which fails the range checks below.
    auto caretX = [&] {
        auto* editor = field.editor();
        for (std::size_t i = 0; i < editor->numChildren(); ++i)
            if (auto* q = dynamic_cast<pd::Quad*>(editor->childAt(i)); q && q->visible() && q->width() == 1)
                return editor->localToGlobal({q->x(), 0}).x;
        return -1.0;
    };
    // Counts black pixels in the field's rows, 10 to 29, from x0 up to but not including x1. The
    // shift drops the low eight bits and leaves the colour, and black is the text colour here, so
    // each hit belongs to the text or the caret.
    auto inkBetween = [](const vindel::platform::render::Bitmap& b, int x0, int x1) {
        int ink = 0;
        for (int y = 10; y < 30; ++y)
            for (int x = x0; x < x1; ++x) ink += (b.pixel(x, y) >> 8) == 0x000000;
        return ink;
    };

    auto atEnd = drawn();
    // The field ends at 10 + 120 = 130; everything to its right must still show the stage's
    // background colour.
    for (int y = 0; y < 40; ++y)
        for (int x = 130; x < 320; ++x)
            ASSERT_EQ(atEnd.pixel(x, y) >> 8, 0x202020u) << "text drawn past the field at (" << x << ", " << y << ")";
    EXPECT_GE(caretX(), 10);
    EXPECT_LT(caretX(), 130);
    EXPECT_GT(inkBetween(atEnd, 100, 130), 0) << "the end of the text, where the caret is, is not shown";

    // Home has to scroll the text back so that its first letters and the caret stand at the
    // field's left edge, x 10.
    key(rt::Keys::HOME);
    auto atStart = drawn();
    EXPECT_NEAR(caretX(), 10, 1);
    EXPECT_GT(inkBetween(atStart, 10, 20), 0) << "the start of the text is not shown";
    for (int x = 130; x < 320; ++x) ASSERT_EQ(atStart.pixel(x, 20) >> 8, 0x202020u);

    key(rt::Keys::END);
    // 47 characters less 43 leaves four, which fit easily. The text must then move back to the
    // left edge and not keep the offset the long one needed.
    for (int i = 0; i < 43; ++i) key(rt::Keys::BACKSPACE);
    ASSERT_EQ(field.text(), "mari");
    auto shortText = drawn();
    EXPECT_GT(inkBetween(shortText, 10, 20), 0) << "a short text stays scrolled away";
    EXPECT_LT(caretX(), 60);
}

// A character the field's font has no glyph for shows as the font's replacement mark ("?" in a font
// without one): what the field holds (and its owner sends) is all on screen, and the caret and
// Backspace step over it as over any letter.
TEST_F(Inputs, ACharacterWithoutAGlyphShowsAsTheReplacementMark) {
    auto renderer = vindel::platform::render::Renderer::createHeadless(320, 240);
    ASSERT_NE(renderer, nullptr);
    // Runs the same steps for both marks: first a font that has U+FFFD, then one that has just the
    // question mark to fall back on.
    for (char32_t mark : {U'\uFFFD', U'?'}) {
        SCOPED_TRACE(mark == U'?' ? "a font without U+FFFD" : "a font with U+FFFD");
        // 'a', 'n', 'x' and the mark, each a 6x10 box advancing 8, on the test font's page.
        std::string chars;
        // The four glyphs share one box on the page, so they look alike and each takes 8 px of the
        // line. That makes places easy to work out: character n starts at 8 * n.
        for (char32_t c : {U'a', U'n', U'x', mark})
            chars += "<char id=\"" + std::to_string(int(c)) +
                     "\" x=\"0\" y=\"0\" width=\"6\" height=\"10\" xoffset=\"0\" yoffset=\"1\" xadvance=\"8\" page=\"0\"/>\n";
        // Borrows the page of the loaded sans font, so no image file of its own is needed.
        auto marked = pd::BitmapFont::parse("<font><info face=\"Marked\" size=\"12\"/><common lineHeight=\"12\" base=\"10\"/>"
                                            "<pages><page id=\"0\" file=\"marked.png\"/></pages><chars>" + chars + "</chars></font>",
                                            pd::FontRegistry::global().find("sans")->page());
        ASSERT_TRUE(marked);
        // The text format finds its font by name in this registry, so the font must be there
        // before the input uses it.
        pd::FontRegistry::global().add("marked", marked);
        auto made = std::make_unique<pc::TextInput>();
        made->textFormat = pd::BitmapTextFormat("marked", 12, 0x000000);
        made->setBackgroundSkin(quad(120, 20, 0xffffff));
        made->setPosition(10, 10);
        auto& field = stage.addChild(std::move(made));
        frame();
        field.setFocus();
        // The emoji is four bytes of UTF-8 but one character, so the field holds five characters.
        focus().handleTextInput("ana\xF0\x9F\x98\x80x");  // "ana😀x"
        EXPECT_EQ(field.text(), "ana\xF0\x9F\x98\x80x") << "the field holds what was typed";

        // Gives the caret's x counted from the field's left edge, which is at 10; with no caret
        // found it returns -1.
        auto caretX = [&] {
            auto* editor = field.editor();
            for (std::size_t i = 0; i < editor->numChildren(); ++i)
                if (auto* q = dynamic_cast<pd::Quad*>(editor->childAt(i)); q && q->visible() && q->width() == 1)
                    return editor->localToGlobal({q->x(), 0}).x - 10;
            return -1.0;
        };
        frame();
        stage.renderFrame(*renderer, pd::Stage::Present::No);
        auto shot = renderer->readPixels();
        int inkedBoxes = 0;
        // Looks at six places, one more than there are characters. Place 3, the emoji, covers x 34
        // to 39. A place counts as inked above 20 black pixels, so a thin caret in the sixth,
        // empty one is not taken for a letter.
        for (int box = 0; box < 6; ++box) {
            int ink = 0;
            for (int y = 10; y < 30; ++y)
                for (int x = 10 + box * 8; x < 10 + box * 8 + 6; ++x) ink += (shot.pixel(x, y) >> 8) == 0x000000;
            inkedBoxes += ink > 20;
        }
        EXPECT_EQ(inkedBoxes, 5) << "each of the five characters shows";
        // Five characters of 8 px each put the caret at 40.
        EXPECT_NEAR(caretX(), 40, 1) << "the caret stands after the five";

        key(rt::Keys::LEFT);
        // Left moves the caret in front of the x, to 32. Backspace then removes the emoji as a
        // whole, not one of its bytes, and leaves the caret after three letters at 24. No frame is
        // stepped before the check, so the caret must move with the key itself.
        key(rt::Keys::BACKSPACE);
        EXPECT_EQ(field.text(), "anax");
        EXPECT_NEAR(caretX(), 24, 1);
        // Clean-up runs from the user to the used: the focus leaves the field, the field is
        // destroyed, then its font is removed. The registry is global, so a font left behind would
        // still be there for the next round and later tests.
        focus().setFocus(nullptr);
        stage.removeChild(field, pd::Dispose::Yes);
        pd::FontRegistry::global().remove("marked");
    }
}

// The input is on the stage but was never focused, so typed text must not find its way into it.
TEST_F(Inputs, KeysGoNowhereWithoutFocus) {
    auto& in = input(10);
    focus().handleTextInput("x");
    EXPECT_EQ(in.text(), "");
}

// ---- Screen navigator -----------------------------------------------------------------------

class Counted : public pc::Screen {
public:
    // Counts the live instances, which lets the test see when the navigator creates and destroys
    // screens. It is shared by the whole class, so the test must leave it at zero.
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
};

TEST_F(PopUps, ScreenNavigatorMakesFreshScreensAndDisposesTheOldAfterTheTransition) {
    auto& nav = stage.addChild(std::make_unique<pc::ScreenNavigator>());
    // The second entry maps an event to a screen: when this screen dispatches "next", the
    // navigator shows "b".
    nav.addScreen("a", {[] { return std::make_unique<Counted>(); }, {{"next", "b"}}, {}, {}});
    nav.addScreen("b", {[] { return std::make_unique<Counted>(); }, {}, {}, {}});
    nav.setTransition(pc::ScreenNavigator::fade(0.5));
    int changes = 0;
    nav.addEventListener(pc::ControlEvents::CHANGE, [&](auto&) { ++changes; });
    auto* first = nav.showScreen("a");
    // Longer than the half-second fade, so the first show is finished before the next step.
    frame(0.6);
    EXPECT_EQ(nav.showScreen("a"), first);  // already shown: no new screen
    first->dispatchEventWith("next");        // mapped to "b"
    EXPECT_EQ(nav.activeScreenID(), "b");
    EXPECT_EQ(Counted::alive, 2);  // the old one lives through the transition
    // 0.3 s into a fade of 0.5 s both screens still exist; the second step makes 0.6 s, and the
    // old one must be gone.
    frame(0.3);
    EXPECT_EQ(Counted::alive, 2);
    frame(0.3);
    EXPECT_EQ(Counted::alive, 1);
    // One change for showing "a" and one for "b"; asking again for the screen already shown raised
    // none.
    EXPECT_EQ(changes, 2);
    // Each show raises "change" then "transitionStart", the new screen already active.
    std::vector<std::string> order;
    nav.addEventListener(pc::ControlEvents::TRANSITION_START, [&](auto&) { order.push_back("start:" + nav.activeScreenID()); });
    nav.addEventListener(pc::ControlEvents::CHANGE, [&](auto&) { order.push_back("change"); });
    auto* again = nav.showScreen("a");
    // Checked without a frame in between, so both events must be sent during showScreen itself.
    EXPECT_EQ(order, (std::vector<std::string>{"change", "start:a"}));
    frame(0.6);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(dynamic_cast<pc::Screen*>(again)->screenID(), "a");
    nav.clearScreen();
    // No frame is stepped after clearing, so the last screen must be destroyed at once, without a
    // transition.
    EXPECT_EQ(Counted::alive, 0);
}

}  // namespace
