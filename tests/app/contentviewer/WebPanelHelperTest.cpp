// The content viewer's web page panel with the real helper and browser engine on a private X
// server, over a page served by a loopback HTTP server: the page loads and runs its timers while the
// panel keeps it hidden, and closing a shown page swaps it for a picture of its pixels before the
// panel reports ready. Skips without the helper or an X server.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "LoopbackHttpServer.h"
#include "RealWebViewFixture.h"
#include "ScopedEnv.h"
#include "Xvfb.h"
#include "app/apps/contentviewer/panel/WebPanel.h"
#include "app/brevio/controls/QuestionWebView.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/NativeStage.h"
#include "platform/webview/ProcessWebView.h"

using namespace vindel;
using apps::contentviewer::panel::WebPanel;
using brevio::controls::QuestionWebView;

namespace {

constexpr int kPatienceMs = 30000;  // the engine's first start is slow on a loaded machine

// The page's title changes only through its timers: a hundred zero-delay timeouts (an engine that
// throttles hidden pages stretches each one to most of a second), then an interval.
const char* kPage = R"HTML(<html><head><title>Conteúdo</title></head>
<body style="margin:0;background:#cc6633"><script>
  var steps = 0;
  (function step() {
    if (++steps < 100) { setTimeout(step, 0); return; }
    var n = 0;
    var timer = setInterval(function () {
      if (++n < 3) return;
      clearInterval(timer);
      document.title = "ticked " + n;
    }, 30);
  })();
</script></body></html>)HTML";

class WebPanelHelper : public apptest::RealWebViewFixture {};

TEST_F(WebPanelHelper, AHiddenPageRunsItsTimersAndClosingPicturesTheShownPage) {
    testsupport::LoopbackHttpServer server(4);
    testsupport::ScriptedAnswer page;
    page.body = kPage;
    page.contentType = "text/html; charset=utf-8";
    server.answer("GET", "/content/page.html", page);

    auto& panel = stage_.addChild(std::make_unique<WebPanel>(&loop_));
    panel.setSize(320, 240);
    int completes = 0, failures = 0;
    panel.addEventListener(WebPanel::COMPLETE_EVENT, [&](platform::events::Event&) { ++completes; });
    for (auto type : {WebPanel::ERROR_EVENT, WebPanel::ERROR_TIMEOUT_EVENT})
        panel.addEventListener(type, [&](platform::events::Event&) { ++failures; });
    ASSERT_TRUE(loop_.runUntil([&] { return frames_ >= 2; }, kPatienceMs));  // drawn once, as the host does
    panel.activate();
    ASSERT_TRUE(loop_.runUntil([&] { return panel.webView() != nullptr; }, kPatienceMs));
    panel.setUrl(server.url("/content/page.html"));

    ASSERT_TRUE(loop_.runUntil([&] { return panel.webView()->title() == "ticked 3"; }, kPatienceMs))
        << "title: " << panel.webView()->title();
    EXPECT_FALSE(panel.webView()->visible());  // it ran while hidden
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(failures, 0);

    panel.show();
    ASSERT_TRUE(panel.webView()->visible());
    bool ready = false;
    panel.close([&] { ready = true; });
    ASSERT_TRUE(loop_.runUntil([&] { return ready; }, kPatienceMs + 5000));
    EXPECT_FALSE(panel.webView()->visible());
    ASSERT_TRUE(panel.isShowingPicture());
    const auto pixels = panel.snapshotImage()->texture()->copyPixels();
    ASSERT_EQ(pixels.width(), 320);
    EXPECT_EQ(pixels.pixel(160, 120), 0xCC6633FFu);
}

}  // namespace
