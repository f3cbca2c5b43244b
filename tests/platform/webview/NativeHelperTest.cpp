// The real helper program with the real browser engine, driven through ProcessWebView on a private
// X server. Skips when the helper was not built or no X server can be had.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LoopbackHttpServer.h"
#include "ScopedEnv.h"
#include "TempDir.h"
#include "Xvfb.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/NativeStage.h"
#include "platform/runtime/Window.h"
#include "platform/webview/ProcessWebView.h"
#include "MissingTool.h"

#ifdef VINDEL_TEST_X11
#include <X11/Xlib.h>
#endif

using namespace vindel::platform;
using namespace vindel::platform::webview;
using vindel::testsupport::TestDisplay;

namespace {

constexpr int kPatienceMs = 30000;  // the engine's first start is slow on a loaded machine

// The X server is started once for the whole suite, while each test gets a ProcessWebView of its
// own, already staged with a 320x240 viewport. Tests act on the view and then turn loop_ until a
// handler or a title shows the result.
class NativeHelper : public ::testing::Test {
protected:
    static void SetUpTestSuite() { x_.start(); }
    static void TearDownTestSuite() { x_.stop(); }

    void SetUp() override {
#ifndef VINDEL_WEBVIEW_HELPER_BUILT
        VINDEL_SKIP_OR_FAIL_UNDER_CI("vindel-webview was not built (webkit2gtk-4.1 not found at configure time)");
#endif
        if (x_.name().empty()) VINDEL_SKIP_OR_FAIL_UNDER_CI("no X server: Xvfb could not be started and DISPLAY is not set");
        if (!std::filesystem::exists(ProcessWebView::defaultHelperPath()))
            VINDEL_SKIP_OR_FAIL_UNDER_CI("no helper at " << ProcessWebView::defaultHelperPath());
        // Must come before the view is made: the helper is a child process and takes DISPLAY from
        // the environment it is started with.
        env_.emplace("DISPLAY", x_.name().c_str());
        view_ = std::make_unique<ProcessWebView>(&loop_);
        ASSERT_TRUE(view_->isRunning());
        // Raised to the tests' own patience, so that a slow first paint is not reported as a
        // failed snapshot.
        view_->snapshotTimeoutMs = kPatienceMs;
        view_->setViewport({0, 0, 320, 240});
        view_->setStage(&stage_);
    }
    void TearDown() override {
        // The view goes first, while DISPLAY still names the test server and the loop and stage it
        // was given still exist.
        view_.reset();
        env_.reset();
    }

    // Runs a script URL and waits for the page title it sets (a prefix marks the answer).
    std::string titleAfter(const std::string& script, const std::string& prefix) {
        view_->loadURL(script);
        // rfind with position 0 matches only at the start of the title. The result of the wait is
        // not checked: after a timeout the title as it stands is returned, and the caller's
        // comparison shows it.
        loop_.runUntil([&] { return view_->title().rfind(prefix, 0) == 0; }, kPatienceMs);
        return view_->title();
    }

    // The picture of the viewport, taken while the loop runs.
    std::optional<render::Bitmap> snapshot() {
        // The outer optional says whether the callback has run, the inner one whether it brought a
        // picture. With a single optional, a failed snapshot would look like one still on its way.
        std::optional<std::optional<render::Bitmap>> answer;
        view_->takeSnapshot([&](std::optional<render::Bitmap> picture) { answer = std::move(picture); });
        // The extra second lets the view's own timeout, set to kPatienceMs in SetUp, answer before
        // this wait gives up.
        loop_.runUntil([&] { return answer.has_value(); }, kPatienceMs + 1000);
        return answer ? std::move(*answer) : std::nullopt;
    }

    static inline TestDisplay x_;

    runtime::SystemClock clock_;
    // Built from clock_, so it has to stay declared after it.
    runtime::EventLoop loop_{clock_};
    runtime::NativeStage stage_;
    std::optional<ScopedEnv> env_;
    std::unique_ptr<ProcessWebView> view_;
};

TEST_F(NativeHelper, PageNavigationIsAskedAndCancelledScriptsRunInOrderAndTheViewPaints) {
    vindel::testsupport::LoopbackHttpServer server(4);
    server.answer("GET", "/marker", {.status = 200, .headers = {}, .body = "<html><body>moved</body></html>",
                                     .contentType = "text/html", .delayMs = 0, .stallAfterBytes = {}});
    server.answer("GET", "/after", {.status = 200, .headers = {}, .body = "<html><head><title>After</title></head></html>",
                                    .contentType = "text/html", .delayMs = 0, .stallAfterBytes = {}});
    const std::string marker = server.url("/marker?x=1");
    std::vector<std::string> asked, changed;
    bool complete = false;
    auto a = view_->on(WebViewEvents::LOCATION_CHANGING, [&](events::Event& e) {
        const auto& location = static_cast<LocationChangeEvent&>(e).location;
        asked.push_back(location);
        // Only the marker address is refused; the later navigation to /after passes through the
        // same handler untouched.
        if (location.find("marker") != std::string::npos) e.preventDefault();
    });
    auto b = view_->on(WebViewEvents::COMPLETE, [&](events::Event&) { complete = true; });
    auto c = view_->on(WebViewEvents::LOCATION_CHANGE,
                       [&](events::Event& e) { changed.push_back(static_cast<LocationChangeEvent&>(e).location); });

    view_->loadString(
        "<html><head><title>Start</title></head><body style='margin:0;background:#3366cc'>"
        "<script>location.href = '" + marker + "';</script></body></html>",
        "text/html");
    // Completion of the page and the question about its navigation may come in either order, so
    // the wait needs both.
    ASSERT_TRUE(loop_.runUntil([&] { return complete && !asked.empty(); }, kPatienceMs));
    // The app's own load is not announced; the page's navigation is, with its full location.
    EXPECT_EQ(asked, std::vector<std::string>{marker});

    // The second script sees what the first left, and the percent escapes are read as the URL says.
    view_->loadURL("javascript:window.step%20=%20'one'");
    // The title can only read "at about:blank one" if the first script ran before the second and
    // the cancelled navigation left the document in place.
    EXPECT_EQ(titleAfter("javascript:document.title='at '+location.href+' '+window.step", "at "), "at about:blank one");
    EXPECT_EQ(view_->location(), "about:blank");

    const auto picture = snapshot();
    ASSERT_TRUE(picture) << "the engine did not paint";
    const render::Bitmap& bitmap = *picture;
    ASSERT_EQ(bitmap.width(), 320);
    ASSERT_EQ(bitmap.height(), 240);
    // Pixels read as red, green, blue and alpha from the high byte down, so the page's #3366cc
    // comes back opaque as 0x3366CCFF. The corner has the same colour because the body has no
    // margin.
    EXPECT_EQ(bitmap.pixel(160, 120), 0x3366CCFFu);
    EXPECT_EQ(bitmap.pixel(0, 0), 0x3366CCFFu);
    bitmap.savePng(vindel::testsupport::testOutputDir("webview") / "native-snapshot.png");

    // A navigation the app allows goes ahead; the cancelled one never reached the server.
    view_->loadURL("javascript:location.href='" + server.url("/after") + "'");
    ASSERT_TRUE(loop_.runUntil([&] { return view_->title() == "After"; }, kPatienceMs));
    EXPECT_EQ(asked, (std::vector<std::string>{marker, server.url("/after")}));
    // The string load counts as a change to about:blank. The cancelled navigation adds no entry,
    // although it was asked about.
    EXPECT_EQ(changed, (std::vector<std::string>{"about:blank", server.url("/after")}));
    for (const auto& request : server.requests()) EXPECT_NE(request.path, "/marker");
}

TEST_F(NativeHelper, AllowedNavigationLoadsFromAServerAndFailuresArriveAsErrors) {
    vindel::testsupport::LoopbackHttpServer server(4);
    // The page moves on from its onload handler, so /first is fully loaded before /second is
    // requested and both can complete.
    server.answer("GET", "/first", {.status = 200, .headers = {}, .body = "<html><head><title>First</title></head><body>"
                                            "<script>onload = () => { location.href = '/second'; };</script></body></html>",
                                    .contentType = "text/html", .delayMs = 0, .stallAfterBytes = {}});
    server.answer("GET", "/second", {.status = 200, .headers = {}, .body = "<html><head><title>Second</title></head><body></body></html>",
                                     .contentType = "text/html", .delayMs = 0, .stallAfterBytes = {}});
    std::vector<std::string> asked, changed;
    std::vector<int> statuses;
    int completes = 0;
    auto a = view_->on(WebViewEvents::LOCATION_CHANGING,
                       [&](events::Event& e) { asked.push_back(static_cast<LocationChangeEvent&>(e).location); });
    auto b = view_->on(WebViewEvents::LOCATION_CHANGE,
                       [&](events::Event& e) { changed.push_back(static_cast<LocationChangeEvent&>(e).location); });
    auto c = view_->on(WebViewEvents::HTTP_RESPONSE_STATUS,
                       [&](events::Event& e) { statuses.push_back(static_cast<ResponseStatusEvent&>(e).status); });
    auto d = view_->on(WebViewEvents::COMPLETE, [&](events::Event&) { ++completes; });

    view_->loadURL(server.url("/first"));
    // Title and completion are separate reports, so the wait does not rely on which of them
    // arrives first.
    ASSERT_TRUE(loop_.runUntil([&] { return completes >= 2 && view_->title() == "Second"; }, kPatienceMs));
    // The page asks for the relative /second, but the event carries the full URL. The app's own
    // load of /first is not in the list.
    EXPECT_EQ(asked, std::vector<std::string>{server.url("/second")});
    EXPECT_EQ(changed, (std::vector<std::string>{server.url("/first"), server.url("/second")}));
    // One status for each of the two pages, in the order of loading.
    EXPECT_EQ(statuses, (std::vector<int>{200, 200}));
    EXPECT_EQ(view_->location(), server.url("/second"));

    int errorId = 0;
    std::string text;
    auto e = view_->on(WebViewEvents::ERROR, [&](events::Event& ev) {
        errorId = static_cast<WebViewErrorEvent&>(ev).errorID;
        text = static_cast<WebViewErrorEvent&>(ev).text;
    });
    std::string closed;
    {
        vindel::testsupport::LoopbackHttpServer gone(1);
        // This server exists only to hand out a well-formed loopback address. It is gone when the
        // scope ends, so the load below finds nobody to answer.
        closed = gone.url("/closed");
    }
    view_->loadURL(closed);
    ASSERT_TRUE(loop_.runUntil([&] { return errorId != 0; }, kPatienceMs));
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(completes, 2);  // a failed load does not complete
}

// Leaves the status and the stall at the struct's defaults; the tests below count on a status of
// 200 and an answer that is not held back.
vindel::testsupport::ScriptedAnswer html(std::string body) {
    vindel::testsupport::ScriptedAnswer a;
    a.body = std::move(body);
    a.contentType = "text/html";
    return a;
}

// As the app loads its pages: into a hidden view, never shown yet or shown before. The pages go on
// only through their timers: a hundred zero-delay timeouts one after the other (an engine that
// throttles hidden pages stretches each one to most of a second), then an interval, then what the
// page does next.
TEST_F(NativeHelper, AHiddenViewLoadsPagesAndRunsTheirTimers) {
    vindel::testsupport::LoopbackHttpServer server(4);
    // step() runs 100 times and the last run starts the interval. Its callback returns at n = 1
    // and n = 2; at n = 3 it stops the interval and runs the code put in place of %s, which can
    // still read n.
    const std::string ticking =
        "<script>var steps = 0; (function step() { if (++steps < 100) { setTimeout(step, 0); return; }"
        " var n = 0; var t = setInterval(function () { if (++n < 3) return; clearInterval(t); %s }, 30); })();</script>";
    const auto page = [&](const std::string& title, const std::string& then) {
        // Works on a copy, so the %s in the shared text is still there for the next page.
        std::string script = ticking;
        script.replace(script.find("%s"), 2, then);
        return html("<html><head><title>" + title + "</title></head><body style='margin:0;background:#558822'>" + script +
                    "</body></html>");
    };
    server.answer("GET", "/first", page("First", "location.href = '/second';"));
    server.answer("GET", "/second", page("Second", "document.title = 'Second ticked ' + n + ' ' + innerWidth + 'x' + innerHeight;"));

    for (const bool shownBefore : {false, true}) {
        SCOPED_TRACE(shownBefore ? "shown before" : "never shown");
        // Both rounds use the same server, and the list of paths below must hold the requests of
        // this round only.
        server.clearRequests();
        std::unique_ptr<ProcessWebView> fresh;
        ProcessWebView* view = view_.get();
        if (!shownBefore) {
            // The fixture's view was given a stage in SetUp, so a view that was never shown has to
            // be a new one, with its own snapshot timeout.
            fresh = std::make_unique<ProcessWebView>(&loop_);
            view = fresh.get();
            view->snapshotTimeoutMs = kPatienceMs;
            view->setStage(nullptr);  // what a hidden question view does at once
            // Two sizes in quick succession: the later one must win, and the page proves it by
            // putting 320x240 in its title.
            view->setViewport({0, 0, 1, 1});
            view->setViewport({0, 0, 320, 240});
        } else {
            // Lets a page complete while the view is on its stage, so that hiding it afterwards is
            // a real change from shown to hidden.
            bool complete = false;
            auto done = view->on(WebViewEvents::COMPLETE, [&](events::Event&) { complete = true; });
            view->loadString("<html><body>shown</body></html>", "text/html");
            ASSERT_TRUE(loop_.runUntil([&] { return complete; }, kPatienceMs));
            view->setStage(nullptr);
        }
        view->loadURL(server.url("/first"));
        // Laid out at the viewport's size while hidden, too.
        ASSERT_TRUE(loop_.runUntil([&] { return view->title().rfind("Second ticked", 0) == 0; }, kPatienceMs))
            << "title: " << view->title();
        // The 3 is the interval's count and the size is the page's own innerWidth and innerHeight,
        // so one string covers both timers and layout.
        EXPECT_EQ(view->title(), "Second ticked 3 320x240");
        std::vector<std::string> paths;
        for (const auto& r : server.requests()) paths.push_back(r.path);
        // The exact list also rules out that a page was fetched twice.
        EXPECT_EQ(paths, (std::vector<std::string>{"/first", "/second"}));

        // Shown at last, it is pictured at once as it stands.
        view->setStage(&stage_);
        // Asked for by hand because the fixture's snapshot() works on view_, and view may be the
        // new one here.
        std::optional<std::optional<render::Bitmap>> answer;
        view->takeSnapshot([&](std::optional<render::Bitmap> picture) { answer = std::move(picture); });
        ASSERT_TRUE(loop_.runUntil([&] { return answer.has_value(); }, kPatienceMs + 1000));
        ASSERT_TRUE(*answer) << "the engine did not paint";
        ASSERT_EQ((*answer)->width(), 320);
        ASSERT_EQ((*answer)->height(), 240);
        EXPECT_EQ((*answer)->pixel(160, 120), 0x558822FFu);
    }
}

// A snapshot goes out and the loop goes on; the picture comes when the engine can paint it. Here the
// page's own thread is held by a synchronous request until the server lets it go, so no picture can
// come before that.
TEST_F(NativeHelper, ASnapshotIsAnsweredLaterWhileTheLoopRunsOn) {
    vindel::testsupport::LoopbackHttpServer server(4);
    auto hold = html("later");
    // Zero is a value here, not the same as unset: the answer stalls from the start and stays held
    // until releaseStalls() below.
    hold.stallAfterBytes = 0;
    server.answer("GET", "/hold", hold);
    server.answer("GET", "/page", html("<html><body style='margin:0;background:#884422'></body></html>"));
    bool complete = false;
    auto done = view_->on(WebViewEvents::COMPLETE, [&](events::Event&) { complete = true; });
    view_->loadURL(server.url("/page"));
    ASSERT_TRUE(loop_.runUntil([&] { return complete; }, kPatienceMs));
    // The third argument of open(), false, makes the request synchronous and so blocks the page's
    // script. The title is set on success and on failure alike, so the last wait ends either way
    // and shows what happened.
    view_->loadURL("javascript:var r = new XMLHttpRequest(); r.open('GET', '/hold', false);"
                   " try { r.send(); document.title = 'released ' + r.status; } catch (e) { document.title = 'released ' + e; }");
    // /page and /hold are the two requests. Once the second has arrived the page is known to be
    // blocked, and only then is the snapshot asked for.
    ASSERT_TRUE(loop_.runUntil([&] { return server.requestCount() == 2; }, kPatienceMs));

    std::optional<std::optional<render::Bitmap>> answer;
    view_->takeSnapshot([&](std::optional<render::Bitmap> picture) { answer = std::move(picture); });
    int ticks = 0;
    // Each run plans the next one 5 ms later, so the count shows that the loop keeps turning. The
    // function refers to itself by reference and must therefore outlive the turns of the loop that
    // call it.
    std::function<void()> tick = [&] {
        ++ticks;
        loop_.setTimeout(5, tick);
    };
    loop_.setTimeout(0, tick);
    ASSERT_TRUE(loop_.runUntil([&] { return ticks >= 5; }, kPatienceMs));
    EXPECT_FALSE(answer) << "the picture came while the page could not paint";
    // The request is still open: neither dropped nor already answered with a failure.
    EXPECT_EQ(view_->pendingSnapshots(), 1u);

    server.releaseStalls();
    // The same request is answered after the release; it is not asked for again.
    ASSERT_TRUE(loop_.runUntil([&] { return answer.has_value(); }, kPatienceMs));
    ASSERT_TRUE(*answer) << "the engine did not paint";
    EXPECT_EQ((*answer)->pixel(160, 120), 0x884422FFu);
    // The picture and the end of the script are independent, so the title gets a wait of its own.
    EXPECT_TRUE(loop_.runUntil([&] { return view_->title().rfind("released", 0) == 0; }, kPatienceMs)) << view_->title();
    EXPECT_EQ(view_->title(), "released 200");
}

}  // namespace

#ifdef VINDEL_TEST_X11
namespace {
// The absolute origin of an X11 window, and the helper's window found by its title.
std::optional<std::pair<int, int>> originOf(Display* dpy, ::Window w) {
    int x = 0, y = 0;
    ::Window child = 0;
    // Translates the window's own (0, 0) into root coordinates, which stays right when a window
    // manager has put the window inside a frame. The call fails if the two windows are on
    // different screens.
    if (!XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &x, &y, &child)) return std::nullopt;
    return std::make_pair(x, y);
}

::Window findTitled(Display* dpy, ::Window under, const char* title) {
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    // Zero stands for "not found" throughout, also when a window cannot be queried, for instance
    // because it closed during the search.
    if (!XQueryTree(dpy, under, &root, &parent, &children, &count)) return 0;
    ::Window found = 0;
    // Depth first: a child is tested before its own subtree is searched, and the first match ends
    // the loop.
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes;
        // The title alone is not enough: a window that is not mapped, or lies under an unmapped
        // parent, is passed over.
        if (XFetchName(dpy, children[i], &name) && name && std::string(name) == title &&
            XGetWindowAttributes(dpy, children[i], &attributes) && attributes.map_state == IsViewable)
            found = children[i];
        // Xlib allocates the name, so it is freed for each child, whether it matched or not.
        if (name) XFree(name);
        if (!found) found = findTitled(dpy, children[i], title);
    }
    // The list of children is allocated by XQueryTree and belongs to the caller; it is null for a
    // window without children.
    if (children) XFree(children);
    return found;
}
}  // namespace

// Over a real app window the viewport is in that window's pixels, wherever the window stands.
TEST_F(NativeHelper, TheViewportIsPlacedInTheAppWindowsPixels) {
    // Set before the window opens, because SDL picks its video driver at initialisation and only
    // the X11 one gives the window an X11 id.
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    runtime::WindowOptions options;
    options.width = 400;
    options.height = 300;
    auto window = runtime::Window::open(loop_, options);
    ASSERT_TRUE(window) << window.error();
    const ::Window appWindow = window.value()->stage().nativeWindowId();
    ASSERT_NE(appWindow, 0u) << "the stage does not know its X11 window";

    // A separate connection to the same server, so the positions are those the X server knows and
    // not what the view or the window claims.
    Display* dpy = XOpenDisplay(x_.name().c_str());
    ASSERT_NE(dpy, nullptr);
    bool complete = false;
    auto done = view_->on(WebViewEvents::COMPLETE, [&](events::Event&) { complete = true; });
    // The two offsets differ, so mixing up x and y would show.
    view_->setViewport({10, 20, 200, 100});
    view_->setStage(&window.value()->stage());
    view_->loadString("<html><body style='background:#cc3366'></body></html>", "text/html");
    ASSERT_TRUE(loop_.runUntil([&] { return complete; }, kPatienceMs));

    std::optional<std::pair<int, int>> app, helper;
    // The helper places its window in its own time, so both origins are read anew on each turn
    // until they agree. The result is not checked here, because the checks below tell a window
    // that was not found from one in the wrong place.
    loop_.runUntil(
        [&] {
            app = originOf(dpy, appWindow);
            const ::Window w = findTitled(dpy, DefaultRootWindow(dpy), "vindel-webview");
            helper = w ? originOf(dpy, w) : std::nullopt;
            return app && helper && helper->first == app->first + 10 && helper->second == app->second + 20;
        },
        kPatienceMs);
    ASSERT_TRUE(app && helper) << "the helper's window was not found on the X server";
    EXPECT_EQ(helper->first - app->first, 10);
    EXPECT_EQ(helper->second - app->second, 20);
    XCloseDisplay(dpy);
}
#endif
