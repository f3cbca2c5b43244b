/*
 * Opens a real SDL window and checks how SDL events become events on its stage. The tests push
 * made-up SDL events into SDL's queue, then run one turn of the loop, in which the window takes
 * them out and dispatches them to the listeners. The fixture opens the window and drains its first
 * events, so later records hold only what a test caused. SDL's queue and video system are shared
 * by the whole process, so leftovers of one test could reach the next. The last tests do without
 * the fixture because they need video to be down at their start.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "ScopedEnv.h"
#include "platform/runtime/Clipboard.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/NativeEvents.h"
#include "platform/runtime/Window.h"

using namespace vindel::platform::runtime;
using vindel::platform::events::Event;
using vindel::platform::events::Subscription;

namespace {

// Gives each test a fresh window on a manual clock, with helpers that address SDL events to that
// window and record what arrives on its stage.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto opened = Window::open(loop);
        ASSERT_TRUE(opened.ok()) << opened.error();
        window = std::move(opened).value();
        loop.runOnce();  // whatever the driver says about a new window
    }

    // Records every event of these types on the stage, as "type" strings.
    void record(std::initializer_list<const char*> types) {
        // The subscriptions are stored in the fixture so that they last beyond this call; dropping
        // one ends its listener.
        for (const char* type : types)
            subs.push_back(window->stage().on(type, [this](Event& e) { seen.push_back(e.type()); }));
    }

    // SDL copies the event into its queue and returns 1 when it was added, 0 when a filter dropped
    // it and a negative number on error.
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void pushWindowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = window->windowId();
        e.window.event = what;
        e.window.data1 = data1;
        e.window.data2 = data2;
        push(e);
    }
    void pushKey(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = window->windowId();
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        push(e);
    }

    // Members are destroyed in reverse order, so the subscriptions go before the window whose
    // stage they refer to, and the window goes before its loop and clock.
    ManualClock clock;
    EventLoop loop{clock};
    std::unique_ptr<Window> window;
    std::vector<Subscription> subs;
    std::vector<std::string> seen;
};

}  // namespace

TEST_F(WindowTest, OpensOffscreenWithTheDefaults) {
    EXPECT_FALSE(Window::videoDriver().empty());
    EXPECT_NE(window->nativeHandle(), nullptr);
    EXPECT_EQ(window->title(), "Vindel");
    EXPECT_EQ(window->width(), 1024);
    EXPECT_EQ(window->height(), 768);
    EXPECT_EQ(window->stage().stageWidth(), 1024);
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_FALSE(window->isClosed());
}

TEST_F(WindowTest, QuitBecomesACancelableClosing) {
    record({NativeStageEvent::CLOSING, NativeStageEvent::CLOSE});
    // Runs beside the recorder. Preventing the default vetoes the closing, so "closing" is seen
    // without a "close" after it.
    auto keepOpen = window->stage().on(NativeStageEvent::CLOSING, [](Event& e) { e.preventDefault(); });
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    loop.runOnce();
    EXPECT_EQ(seen, std::vector<std::string>{"closing"});
    EXPECT_FALSE(window->isClosed());

    // Dropping the subscription lifts the veto, so the same request now goes through to "close".
    keepOpen.reset();
    seen.clear();
    pushWindowEvent(SDL_WINDOWEVENT_CLOSE);  // the window's close button
    loop.runOnce();
    EXPECT_EQ(seen, (std::vector<std::string>{"closing", "close"}));
    EXPECT_TRUE(window->isClosed());

    seen.clear();
    push(quit);
    loop.runOnce();
    EXPECT_TRUE(seen.empty()) << "a closed window is not asked again";
}

TEST_F(WindowTest, HandlerMayDestroyTheWindow) {
    // The window is destroyed while its own stage is still dispatching this event. The recorded
    // subscriptions are cleared first, while the stage they belong to still exists.
    auto sub = window->stage().on(NativeStageEvent::CLOSING, [this](Event&) {
        subs.clear();
        window.reset();
    });
    pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    // This key is queued behind the close request and comes up when its window is already gone.
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    // Gives up the handle without unsubscribing; otherwise its destructor would run at the end of
    // the test, after the stage is gone.
    sub.release();  // dies with the stage
    loop.runOnce();
    EXPECT_EQ(window, nullptr);
    loop.runOnce();

    // Clears whatever is still queued, so the reopened window does not receive events meant for
    // the old one.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    auto again = Window::open(loop);
    EXPECT_TRUE(again.ok()) << again.error();
}

TEST_F(WindowTest, OnlyOneWindowAtATime) {
    auto second = Window::open(loop);
    EXPECT_FALSE(second.ok());
}

// Focus alone neither stops nor starts anything: an unfocused window in view keeps drawing.
// Leaving the view (hidden, minimised) deactivates and coming back activates, once per change.
TEST_F(WindowTest, LeavingAndComingBackIntoViewActivatesFocusDoesNot) {
    record({NativeStageEvent::ACTIVATE, NativeStageEvent::DEACTIVATE});
    ASSERT_TRUE(window->stage().isActive());
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    loop.runOnce();
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(window->stage().isActive());

    // Two ways of leaving the view in a row give a single "deactivate", and gaining focus does not
    // undo it. The return below is also told twice, by SHOWN and RESTORED, and gives one
    // "activate".
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    pushWindowEvent(SDL_WINDOWEVENT_HIDDEN);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    loop.runOnce();
    EXPECT_EQ(seen, (std::vector<std::string>{"deactivate"}));
    EXPECT_FALSE(window->stage().isActive());
    pushWindowEvent(SDL_WINDOWEVENT_SHOWN);
    pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    loop.runOnce();
    EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate"}));
    EXPECT_TRUE(window->stage().isActive());
}

TEST_F(WindowTest, LostWindowPixelsAskForAFrame) {
    record({NativeStageEvent::EXPOSE});
    // Each of these three asks for one frame; the move that follows adds none, since it leaves the
    // pixels intact.
    for (auto what : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}) pushWindowEvent(what);
    pushWindowEvent(SDL_WINDOWEVENT_MOVED);
    loop.runOnce();
    EXPECT_EQ(seen, (std::vector<std::string>{"expose", "expose", "expose"}));
}

TEST_F(WindowTest, ResizeCarriesTheNewSize) {
    std::vector<std::pair<int, int>> sizes;
    auto sub = window->stage().on<NativeStageEvent>(NativeStageEvent::RESIZE, [&](NativeStageEvent& e) {
        sizes.emplace_back(e.width, e.height);
    });
    // Resizes through SDL itself instead of pushing an event, so the window's real size changes
    // along with the notice and width and height can be checked too.
    SDL_SetWindowSize(static_cast<SDL_Window*>(window->nativeHandle()), 800, 600);
    loop.runOnce();
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{800, 600}}));
    EXPECT_EQ(window->stage().stageWidth(), 800);
    EXPECT_EQ(window->height(), 600);
}

TEST_F(WindowTest, KeysArriveWithTheirCodes) {
    std::vector<std::string> keys;
    // Makes a listener for one key event type and returns its subscription, which the caller has
    // to keep. A key is logged as type, code and an optional shift mark.
    auto sub = [&](const char* type) {
        return window->stage().on<NativeKeyboardEvent>(type, [&](NativeKeyboardEvent& e) {
            keys.push_back(e.type() + ":" + std::to_string(e.keyCode) + (e.shiftKey ? "+shift" : ""));
        });
    };
    auto down = sub(NativeKeyboardEvent::KEY_DOWN);
    auto up = sub(NativeKeyboardEvent::KEY_UP);
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    // SDL's code for this key is that of the small letter, 97. It arrives as 65, the capital's
    // code, with or without shift; shift itself travels in the flag.
    pushKey(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT);
    pushKey(SDL_KEYUP, SDLK_a);
    pushKey(SDL_KEYDOWN, SDLK_AC_BACK);
    pushKey(SDL_KEYDOWN, SDLK_KP_0);
    loop.runOnce();
        // Escape is the desktop's back key.
    EXPECT_EQ(keys, (std::vector<std::string>{"keyDown:" + std::to_string(Keys::BACK), "keyDown:65+shift", "keyUp:65",
                                              "keyDown:" + std::to_string(Keys::BACK), "keyDown:96"}));
}

TEST_F(WindowTest, MouseAndFingerInputInWindowPixels) {
    // Keeps copies, so the fields can be read after the dispatch is over.
    std::vector<NativeInputEvent> got;
    for (const char* type : {NativeInputEvent::MOUSE_DOWN, NativeInputEvent::MOUSE_UP, NativeInputEvent::TOUCH_BEGIN})
        subs.push_back(window->stage().on<NativeInputEvent>(type, [&](NativeInputEvent& e) { got.push_back(e); }));

    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    mouse.button.windowID = window->windowId();
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.x = 10;
    mouse.button.y = 20;
    push(mouse);
    mouse.button.which = SDL_TOUCH_MOUSEID;  // SDL's mouse copy of a touch: not a second input
    push(mouse);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.windowID = window->windowId();
    finger.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window: 0.5 of 1024 is 512 and 0.25 of 768 is
    // 192.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    push(finger);
    loop.runOnce();

    // Three events were pushed; the mouse copy of the touch is dropped, which leaves two.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type(), NativeInputEvent::MOUSE_DOWN);
    EXPECT_EQ(got[0].x, 10);
    EXPECT_EQ(got[0].y, 20);
    EXPECT_EQ(got[0].button, 1);
    EXPECT_FALSE(got[0].isTouch());
    EXPECT_EQ(got[1].type(), NativeInputEvent::TOUCH_BEGIN);
    EXPECT_FLOAT_EQ(got[1].x, 512);
    EXPECT_FLOAT_EQ(got[1].y, 192);
    EXPECT_EQ(got[1].touchId, 7);
}

TEST_F(WindowTest, ClipboardRoundTripsWithVideoUp) {
    Clipboard::setText("copiado: ação");
    EXPECT_EQ(Clipboard::text(), "copiado: ação");
    Clipboard::clear();
    EXPECT_FALSE(Clipboard::hasText());
}

TEST(Clipboard, WorksInProcessWithoutVideo) {
    // Holds only if the windows of earlier tests shut the video system down when they were
    // destroyed. Without that, the test would say nothing about working without video.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    Clipboard::setText("no window yet");
    EXPECT_EQ(Clipboard::text(), "no window yet");
}

TEST(Window, UnknownVideoDriverFailsAsValue) {
    // SDL reads this variable when video starts, so it must be set before the window is opened.
    ScopedEnv driver("SDL_VIDEODRIVER", "no-such-driver");
    ManualClock clock;
    EventLoop loop(clock);
    auto w = Window::open(loop);
    ASSERT_FALSE(w.ok());
    EXPECT_FALSE(w.error().empty());
}
