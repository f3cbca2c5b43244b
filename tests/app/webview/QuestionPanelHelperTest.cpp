// The question panel with the real helper and browser engine on a private X server, over a question
// page served by a loopback HTTP server: the page loads and runs its timers while the panel keeps
// the native view hidden, its bridge makes the panel ready and picks an alternative, and the
// picture that stands in for the shown page holds its pixels. Skips without the helper or an X server.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LoopbackHttpServer.h"
#include "RealWebViewFixture.h"
#include "ScopedEnv.h"
#include "Xvfb.h"
#include "app/apps/evaluation/panel/QuestionPanel.h"
#include "app/brevio/controls/QuestionWebView.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/NativeStage.h"
#include "platform/webview/ProcessWebView.h"

using namespace vindel;
using apps::evaluation::panel::QuestionPanel;
using brevio::controls::QuestionWebView;

namespace {

constexpr int kPatienceMs = 30000;  // the engine's first start is slow on a loaded machine

// A question page as the server sends it, with its own copy of the bridge. Its ready handler goes
// through a hundred zero-delay timeouts (an engine that throttles hidden pages stretches each one to
// most of a second) and then an interval before it reports the pupil's pick.
std::string questionPage() {
    return QuestionWebView::withBridgeScript(R"HTML(<html><head><title>Questão 7</title></head>
<body style="margin:0;background:#2e8b57"><script>
  StageWebViewBridge.ready(function () {
    var steps = 0, ticks = 0;
    (function step() {
      if (++steps < 100) { setTimeout(step, 0); return; }
      var timer = setInterval(function () {
        if (++ticks < 3) return;
        clearInterval(timer);
        StageWebViewBridge.call("as_select", null, "C");
      }, 30);
    })();
  });
  window.js_validate = function (ok) { document.title = "verdict " + ok; };
</script></body></html>)HTML");
}

class QuestionPanelHelper : public apptest::RealWebViewFixture {};

TEST_F(QuestionPanelHelper, AHiddenPageRunsItsTimersThenShowsAndIsPictured) {
    testsupport::LoopbackHttpServer server(4);
    testsupport::ScriptedAnswer page;
    page.body = questionPage();
    page.contentType = "text/html; charset=utf-8";
    server.answer("GET", "/question/forevaluation", page);
    auto& panel = stage_.addChild(std::make_unique<QuestionPanel>(&loop_));
    panel.setPosition(0, 0);
    panel.setSize(400, 300);
    std::vector<std::string> events;
    bool hiddenThroughout = true;
    for (auto type : {QuestionPanel::ERROR_EVENT, QuestionPanel::TITLE_ERROR_EVENT, QuestionPanel::ALL_LOADED_EVENT,
                      QuestionPanel::ALTERNATIVE_SELECTED_EVENT})
        panel.addEventListener(type, [&](platform::events::Event& e) {
            events.push_back(e.type());
            hiddenThroughout = hiddenThroughout && !panel.webView()->visible();
        });
    ASSERT_TRUE(loop_.runUntil([&] { return frames_ >= 2; }, kPatienceMs));  // drawn once, as the host does
    panel.activate();
    ASSERT_TRUE(loop_.runUntil([&] { return panel.webView() != nullptr; }, kPatienceMs));
    panel.setData(server.url("/question/forevaluation?id=7"));

    ASSERT_TRUE(loop_.runUntil([&] { return events.size() >= 2; }, kPatienceMs)) << "events: " << events.size();
    EXPECT_EQ(events, (std::vector<std::string>{QuestionPanel::ALL_LOADED_EVENT, QuestionPanel::ALTERNATIVE_SELECTED_EVENT}));
    EXPECT_TRUE(hiddenThroughout) << "the page ran only once it was shown";
    EXPECT_EQ(panel.alternative(), "C");
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/question/forevaluation?id=7&width=400&height=300");

    // Shown, then swapped for its picture: the handler runs once the picture holds the page.
    panel.showWebView();
    ASSERT_TRUE(loop_.runUntil([&] { return panel.webView()->visible(); }, kPatienceMs));
    bool covered = false, liveWhenCovered = true;
    panel.showSnapshot([&] {
        covered = true;
        liveWhenCovered = panel.webView()->visible();
    });
    ASSERT_TRUE(loop_.runUntil([&] { return covered; }, kPatienceMs + 5000));
    EXPECT_FALSE(liveWhenCovered);
    ASSERT_TRUE(panel.snapshotImage()->visible());
    const auto pixels = panel.snapshotImage()->texture()->copyPixels();
    ASSERT_EQ(pixels.width(), 400);
    EXPECT_EQ(pixels.pixel(200, 150), 0x2E8B57FFu);

    // The verdict reaches the page, and its answer comes back to the callback.
    bool answered = false;
    panel.confirm(true, [&] { answered = true; });
    ASSERT_TRUE(loop_.runUntil([&] { return answered; }, kPatienceMs));
    EXPECT_EQ(panel.webView()->title(), "verdict true");
}

}  // namespace
