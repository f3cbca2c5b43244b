// The window's own input, pushed into SDL's queue as the window system would, reaching the
// display tree through NativeInput: nothing here taps the stage or the focus manager directly.

#include <SDL.h>

#include "ControlsFixture.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/FocusManager.h"
#include "platform/controls/List.h"
#include "platform/controls/NativeInput.h"
#include "platform/controls/TextInput.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Window.h"

using namespace vindel::controls_test;
namespace rt = vindel::platform::runtime;

namespace {

// The fixture's 320x240 stage letterboxed into the 1024x768 window: 3.2 window pixels a stage pixel.
class NativeInputTest : public ControlsFixture {
protected:
    // 1024 / 320 and 768 / 240 are both 3.2, so one factor serves both axes and the scaled stage
    // fills the window without bars. The helpers count on a window of that size.
    static constexpr double S = 3.2;

    // The order matters: the window must be open before its size can set the viewport, and
    // NativeInput connects the window's stage to the display stage. If opening fails, the
    // assertion leaves here and the test body is skipped.
    void SetUp() override {
        auto opened = rt::Window::open(loop);
        ASSERT_TRUE(opened.ok()) << opened.error();
        window = std::move(opened).value();
        // One turn of the loop before a test pushes anything of its own.
        loop.runOnce();
        stage.setViewport(window->width(), window->height(), pd::ScaleMode::ShowAll);
        input = std::make_unique<pc::NativeInput>(window->stage(), stage);
    }
    // NativeInput was built on the window's stage, so it goes before the window. Both pointers may
    // be empty here if SetUp stopped early, and resetting an empty pointer does nothing.
    void TearDown() override {
        input.reset();
        window.reset();
    }

    // SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a negative
    // number on an error. It copies the event, so the callers' local variables may go out of
    // scope. The assertion leaves just this helper, not the test.
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void button(Uint32 type, double stageX, double stageY, Uint8 which = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = window->windowId();
        e.button.button = which;
        // Takes stage coordinates and turns them into whole window pixels: stage (20, 15) becomes
        // window (64, 48). Nothing is delivered until the loop turns.
        e.button.x = int(stageX * S);
        e.button.y = int(stageY * S);
        push(e);
    }
    void motion(double stageX, double stageY, bool leftDown) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = window->windowId();
        e.motion.x = int(stageX * S);
        e.motion.y = int(stageY * S);
        // A motion event carries the buttons held during it; the mask is what tells a drag from a
        // hover.
        e.motion.state = leftDown ? SDL_BUTTON_LMASK : 0;
        push(e);
    }
    // Press and release are queued together and handled in the same turn of the loop.
    void click(double x, double y) {
        button(SDL_MOUSEBUTTONDOWN, x, y);
        button(SDL_MOUSEBUTTONUP, x, y);
        turn();
    }
    // Sends the key press alone. SDL reports typed characters in separate text events, which is
    // what text() is for.
    void key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = window->windowId();
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        push(e);
        turn();
    }
    void text(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = window->windowId();
        // The event holds its text in a fixed array; snprintf cuts a longer string to fit and ends
        // it with a zero.
        std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
        push(e);
        turn();
    }
    // Delivers the queued events first and then steps a frame, so the controls are redrawn with
    // what the input changed.
    void turn() {
        loop.runOnce();
        frame();
    }
    pc::TextInput& field(double y) { return textInput(y); }

    // Declared before the loop, which is constructed with it. The loop in turn comes before the
    // window, so it is still there when the window is destroyed.
    rt::ManualClock clock;
    rt::EventLoop loop{clock};
    std::unique_ptr<rt::Window> window;
    std::unique_ptr<pc::NativeInput> input;
};

// Walks through a login form as a user would: click into the first field, type, Tab to the second,
// type, Return, then click elsewhere. The platform's text input must be on just while a field has
// focus, so it is checked before, during and after.
TEST_F(NativeInputTest, ClicksFocusFieldsTypedTextAndTabFillThemAndAClickOutsideEndsEditing) {
    auto& user = field(10);
    auto& password = field(40);
    int enters = 0;
    password.addEventListener(pc::ControlEvents::ENTER, [&](auto&) { ++enters; });
    EXPECT_FALSE(window->stage().isTextInputEnabled());

    // The first field covers x 10 to 130 and y 10 to 30, so this point is inside it.
    click(20, 15);
    ASSERT_TRUE(user.hasFocus());
    EXPECT_TRUE(window->stage().isTextInputEnabled());
    // Asks SDL itself, in addition to the window's stage, so the request is known to have reached
    // the platform.
    EXPECT_TRUE(SDL_IsTextInputActive());
    text("a");
    text("çã");  // composed by the keyboard layout: one UTF-8 text event
    key(SDLK_TAB);
    ASSERT_TRUE(password.hasFocus());
    text("x1");
    key(SDLK_RETURN);
    EXPECT_EQ(user.text(), "açã");
    EXPECT_EQ(password.text(), "x1");
    EXPECT_EQ(enters, 1);

    // Focus must go away although no other control takes it.
    click(300, 200);  // empty stage
    EXPECT_FALSE(password.hasFocus());
    EXPECT_FALSE(window->stage().isTextInputEnabled());
    EXPECT_FALSE(SDL_IsTextInputActive());
    text("z");  // typed with nothing focused goes nowhere
    EXPECT_EQ(password.text(), "x1");
}

// The button covers x 200 to 260 and y 100 to 130, so (230, 115) is its centre. The trigger count
// must rise for a left click on it and stay put for a hover, a right click, a drag off it and a
// click elsewhere.
TEST_F(NativeInputTest, LeftButtonPressesThroughTheLetterboxHoverAndOtherButtonsDoNot) {
    auto b = std::make_unique<pc::Button>();
    b->setDefaultSkin(quad(60, 30, 0x808080));
    b->setPosition(200, 100);
    auto& target = stage.addChild(std::move(b));
    frame();
    int triggered = 0;
    target.addEventListener(pc::ControlEvents::TRIGGERED, [&](auto&) { ++triggered; });

    motion(230, 115, false);
    turn();
    EXPECT_EQ(target.currentState(), pc::Button::STATE_HOVER);
    motion(5, 5, false);
    turn();
    EXPECT_NE(target.currentState(), pc::Button::STATE_HOVER);

    button(SDL_MOUSEBUTTONDOWN, 230, 115, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONUP, 230, 115, SDL_BUTTON_RIGHT);
    turn();
    EXPECT_EQ(triggered, 0);

    click(230, 115);
    EXPECT_EQ(triggered, 1);
    // Pressed on it, dragged off and released: not a tap.
    button(SDL_MOUSEBUTTONDOWN, 230, 115);
    // The left button is held during this motion, so it drags the press off the target.
    motion(150, 20, true);
    button(SDL_MOUSEBUTTONUP, 150, 20);
    turn();
    EXPECT_EQ(triggered, 1);
    // Window pixel (230, 115) lies at stage (72, 36), outside the button: the mapping applies.
    button(SDL_MOUSEBUTTONDOWN, 230 / S, 115 / S);
    // Dividing by S undoes the factor in button(), so the event lands on window pixel (230, 115),
    // give or take a pixel of rounding.
    button(SDL_MOUSEBUTTONUP, 230 / S, 115 / S);
    turn();
    EXPECT_EQ(triggered, 1);
}

TEST_F(NativeInputTest, FingersAndTheWheelScrollAList) {
    auto data = std::make_shared<pc::Array>();
    for (int i = 0; i < 100; ++i) data->push_back(std::string("Item") + std::to_string(i));
    auto made = std::make_unique<pc::List>();
    made->setDataProvider(std::make_shared<pc::ListCollection>(data));
    made->setItemRendererFactory([] {
        auto row = std::make_unique<pc::DefaultListItemRenderer>();
        row->setDefaultSkin(quad(100, 20, 0x404040));
        row->setDefaultLabelFormat(sans());
        return row;
    });
    made->setSize(150, 100);
    made->setPosition(10, 10);
    auto& list = stage.addChild(std::move(made));
    frame();

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = window->windowId();
    wheel.wheel.y = -2;
    wheel.wheel.preciseY = -2;  // towards the user: down the list
    // The wheel event sets no pointer position, so the pointer is moved over the list first: stage
    // (50, 50) lies in the list and on its rows.
    SDL_WarpMouseInWindow(static_cast<SDL_Window*>(window->nativeHandle()), int(50 * S), int(50 * S));
    push(wheel);
    turn();
    EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), 2 * pc::NativeInput::WHEEL_STEP);
    // Over the list's empty right end, where no row takes touches, the wheel still means the list.
    SDL_WarpMouseInWindow(static_cast<SDL_Window*>(window->nativeHandle()), int(150 * S), int(50 * S));
    // The rows are 100 px wide and end at x 110, while the list reaches 160, so stage x 150 is
    // inside the list but beside the rows. One step up from two steps down leaves one.
    wheel.wheel.y = 1;
    wheel.wheel.preciseY = 1;
    push(wheel);
    turn();
    EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), pc::NativeInput::WHEEL_STEP);

    // A finger drag upwards scrolls on; the finger is touch 0 as the mouse is.
    auto finger = [&](Uint32 type, double y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.windowID = window->windowId();
        e.tfinger.fingerId = 42;
        // SDL gives finger positions as fractions of the window from 0 to 1, so x is 50 * 3.2 /
        // 1024 = 0.15625 in a window of the expected size.
        e.tfinger.x = float(50 * S / window->width());
        e.tfinger.y = float(y * S / window->height());
        push(e);
        // Each phase of the touch gets its own turn, so the list sees the finger move over several
        // frames.
        turn();
    };
    const double before = list.verticalScrollPosition();
    finger(SDL_FINGERDOWN, 90);
    finger(SDL_FINGERMOTION, 60);
    finger(SDL_FINGERMOTION, 40);
    finger(SDL_FINGERUP, 40);
    // The finger rises from 90 to 40, so the list moves on by 50. The tolerance covers the
    // rounding of the fractions.
    EXPECT_NEAR(list.verticalScrollPosition(), before + 50, 0.5);
}

}  // namespace
