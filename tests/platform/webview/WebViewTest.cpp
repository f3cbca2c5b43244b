/*
 * Tests the web view's events, loads and snapshots, first on the in-memory FakeWebView and then on
 * ProcessWebView with shell scripts in the helper's place. The process tests turn an EventLoop
 * until a handler or callback has changed a local variable, mostly with a time limit so that a
 * lost answer fails instead of hanging. Where a snapshot answer is an optional inside an optional,
 * the outer one tells that the callback ran and the inner one whether there was a picture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ScopedEnv.h"
#include "platform/crypto/Base64.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "doubles/webview/FakeWebView.h"
#include "platform/webview/ProcessWebView.h"

using namespace vindel::platform;
using namespace vindel::platform::webview;

namespace {

TEST(FakeWebView, CancelledNavigationKeepsThePage) {
    FakeWebView view{nullptr};
    // Loaded before the handlers are attached, so this address does not appear in changed.
    view.loadURL("http://school/page");
    std::vector<std::string> changed;
    auto a = view.on(WebViewEvents::LOCATION_CHANGING, [](events::Event& e) {
        if (static_cast<LocationChangeEvent&>(e).location.find("stay") != std::string::npos) e.preventDefault();
    });
    auto b = view.on(WebViewEvents::LOCATION_CHANGE,
                     [&](events::Event& e) { changed.push_back(static_cast<LocationChangeEvent&>(e).location); });
    // navigate() plays a navigation the page starts itself and returns false when a handler has
    // cancelled it.
    EXPECT_FALSE(view.navigate("http://school/stay"));
    EXPECT_EQ(view.location(), "http://school/page");
    EXPECT_TRUE(view.navigate("http://school/next"));
    EXPECT_EQ(changed, std::vector<std::string>{"http://school/next"});
}

TEST(FakeWebView, ScriptUrlsRunInOrderAndAreNotLoads) {
    FakeWebView view{nullptr};
    std::vector<std::string> ran;
    view.onScript = [&](const std::string& s) { ran.push_back(s); };
    view.loadString("<html></html>", "text/html");
    view.loadURL("javascript:one()");
    view.loadURL("javascript:two()");
    EXPECT_EQ(ran, (std::vector<std::string>{"javascript:one()", "javascript:two()"}));
    // Only the string load is recorded; the two script URLs went to onScript instead.
    ASSERT_EQ(view.loads().size(), 1u);
    EXPECT_EQ(view.loads()[0].kind, FakeWebView::Load::Kind::Text);
}

// The real client over its real socket, against a scripted stand-in for the helper.
class ProcessClient : public ::testing::Test {
protected:
    // The order of these members matters: each is built from the one before, and the view is
    // destroyed first, while its loop still exists.
    runtime::SystemClock clock;
    runtime::EventLoop loop{clock};
    ProcessWebView view{&loop, std::string(VINDEL_WEBVIEW_TEST_DIR) + "/scripted-helper.sh"};
};

TEST_F(ProcessClient, NavigationAsksTheAppAndReportsCompletion) {
    ASSERT_TRUE(view.isRunning());
    std::vector<std::string> asked;
    std::vector<bool> windows;
    bool complete = false;
    auto a = view.on(WebViewEvents::LOCATION_CHANGING, [&](events::Event& e) {
        asked.push_back(static_cast<LocationChangeEvent&>(e).location);
        windows.push_back(static_cast<LocationChangeEvent&>(e).newWindow);
    });
    auto b = view.on(WebViewEvents::COMPLETE, [&](events::Event&) { complete = true; });
    view.loadURL("http://127.0.0.1/new-window");
    ASSERT_TRUE(loop.runUntil([&] { return complete; }, 5000));
    // Without this reset the second wait would end at once on the first page's completion.
    complete = false;
    view.loadURL("http://127.0.0.1/q?id=1&width=2");
    ASSERT_TRUE(loop.runUntil([&] { return complete; }, 5000));
    // The scripted helper asks about the app's own loads too. The second address shows that & and
    // = in a query cross the socket unchanged.
    EXPECT_EQ(asked, (std::vector<std::string>{"http://127.0.0.1/new-window", "http://127.0.0.1/q?id=1&width=2"}));
    EXPECT_EQ(windows, (std::vector<bool>{true, false}));
    EXPECT_EQ(view.location(), "http://127.0.0.1/q?id=1&width=2");
    EXPECT_EQ(view.title(), "Pagina");
    EXPECT_TRUE(view.isHistoryBackEnabled());
}

TEST_F(ProcessClient, CancelledNavigationNeverCompletes) {
    bool complete = false, asked = false;
    auto a = view.on(WebViewEvents::LOCATION_CHANGING, [&](events::Event& e) {
        asked = true;
        e.preventDefault();
    });
    auto b = view.on(WebViewEvents::COMPLETE, [&](events::Event&) { complete = true; });
    view.loadURL("http://127.0.0.1/x");
    ASSERT_TRUE(loop.runUntil([&] { return asked; }, 5000));
    // The script's answer line proves the helper has read the decision and moved on.
    view.loadURL("javascript:x");
    ASSERT_TRUE(loop.runUntil([&] { return !view.title().empty(); }, 5000));
    EXPECT_FALSE(complete);
    // The only navigation was refused, so no location was ever taken over.
    EXPECT_EQ(view.location(), "");
}

TEST_F(ProcessClient, SnapshotArrivesLaterWithTheHelpersPixelsAndErrorsArriveAsNotices) {
    std::optional<std::optional<render::Bitmap>> answer;
    view.takeSnapshot([&](std::optional<render::Bitmap> picture) { answer = std::move(picture); });
    // Even a fast helper's answer has to wait for the loop, so a caller may rely on takeSnapshot()
    // returning before its callback runs.
    EXPECT_FALSE(answer) << "answered inside the request";
    ASSERT_TRUE(loop.runUntil([&] { return answer.has_value(); }, 5000));
    ASSERT_TRUE(*answer);
    ASSERT_EQ((*answer)->width(), 1);
    EXPECT_EQ((*answer)->pixel(0, 0), 0xFF0000FFu);
    int errorId = 0;
    std::string text;
    auto a = view.on(WebViewEvents::ERROR, [&](events::Event& e) {
        errorId = static_cast<WebViewErrorEvent&>(e).errorID;
        text = static_cast<WebViewErrorEvent&>(e).text;
    });
    view.loadString("<p>", "text/html");
    ASSERT_TRUE(loop.runUntil([&] { return errorId != 0; }, 5000));
    EXPECT_EQ(errorId, 404);
    EXPECT_EQ(text, "no text here");
}

// A helper that never answers costs the caller a bounded wait, on the loop, and ends in a failure.
struct SilentCase {
    const char* name;
    const char* onSnapshot;  // what the helper does with the request
    int timeoutMs;
    int minTicks;  // loop timers seen before the failure: the bound is waited out on the loop
};
class UnansweredSnapshot : public ::testing::TestWithParam<SilentCase> {};

TEST_P(UnansweredSnapshot, IsReportedAsAFailureWhileTheLoopRunsOn) {
    const auto& c = GetParam();
    // Set before the view is built, because the helper script inherits its environment when it
    // starts.
    ScopedEnv mode("VINDEL_TEST_ON_SNAPSHOT", c.onSnapshot);
    runtime::SystemClock clock;
    runtime::EventLoop loop{clock};
    ProcessWebView view{&loop, std::string(VINDEL_WEBVIEW_TEST_DIR) + "/unanswering-helper.sh"};
    ASSERT_TRUE(view.isRunning());
    view.snapshotTimeoutMs = c.timeoutMs;
    int ticks = 0;
    std::function<void()> tick = [&] {
        ++ticks;
        loop.setTimeout(10, tick);
    };
    loop.setTimeout(0, tick);
    int calls = 0;
    // Starts out with a picture, so finding it empty later proves that the callback delivered the
    // failure.
    std::optional<render::Bitmap> picture{render::Bitmap(1, 1)};
    view.takeSnapshot([&](std::optional<render::Bitmap> p) {
        ++calls;
        picture = std::move(p);
    });
    // The 20 seconds are far below the 600 seconds allowed in the endsOnTheRequest case, so that
    // case passes only if the helper's exit itself ends the request.
    ASSERT_TRUE(loop.runUntil([&] { return calls > 0; }, 20000)) << "the caller was left waiting";
    EXPECT_FALSE(picture);
    EXPECT_GE(ticks, c.minTicks);
    // An answered request must also leave the list of waiting ones.
    EXPECT_EQ(view.pendingSnapshots(), 0u);
    // Each request is answered once, and the next one fails the same way.
    view.takeSnapshot([&](std::optional<render::Bitmap> p) {
        ++calls;
        picture = std::move(p);
    });
    ASSERT_TRUE(loop.runUntil([&] { return calls > 1; }, 20000));
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(picture);
}

// ignoresTheRequest runs into its 150 ms limit, long enough for the 10 ms timer to be seen at
// least once. endsOnTheRequest may fail before any tick, hence the minimum of 0.
INSTANTIATE_TEST_SUITE_P(Helpers, UnansweredSnapshot,
                         ::testing::Values(SilentCase{"ignoresTheRequest", "ignore", 150, 1},
                                           SilentCase{"endsOnTheRequest", "exit", 600'000, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProcessClientDispose, DropsTheSnapshotsStillWaiting) {
    runtime::SystemClock clock;
    runtime::EventLoop loop{clock};
    ProcessWebView view{&loop, std::string(VINDEL_WEBVIEW_TEST_DIR) + "/unanswering-helper.sh"};
    view.snapshotTimeoutMs = 1;
    bool called = false;
    view.takeSnapshot([&](std::optional<render::Bitmap>) { called = true; });
    view.dispose();
    bool turned = false;
    // Runs past the 1 ms snapshot limit, so a request that survived dispose() would have been
    // answered by now. The timer count of 0 shows that its timeout was cancelled as well.
    loop.setTimeout(5, [&] { turned = true; });
    ASSERT_TRUE(loop.runUntil([&] { return turned; }, 5000));
    EXPECT_FALSE(called);
    EXPECT_EQ(loop.pendingTimerCount(), 0u);
}

TEST(ProcessClientMissing, LoadsReportTheMissingHelperOnce) {
    runtime::SystemClock clock;
    runtime::EventLoop loop{clock};
    ProcessWebView view{&loop, "/nonexistent/vindel-webview"};
    EXPECT_FALSE(view.isRunning());
    std::vector<int> errors;
    auto a = view.on(WebViewEvents::ERROR, [&](events::Event& e) { errors.push_back(static_cast<WebViewErrorEvent&>(e).errorID); });
    view.loadURL("http://x/");
    view.loadURL("http://y/");
    // One turn of the loop delivers the error, and two failed loads still give a single entry.
    loop.runOnce();
    EXPECT_EQ(errors, std::vector<int>{ProcessWebView::kHelperMissingError});
    std::optional<std::optional<render::Bitmap>> answer;
    view.takeSnapshot([&](std::optional<render::Bitmap> picture) { answer = std::move(picture); });
    // The failure without a helper keeps to the same rule as a real answer: nothing during the
    // call, then an empty picture on the next turn.
    EXPECT_FALSE(answer);
    loop.runOnce();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(*answer);
}

}  // namespace
