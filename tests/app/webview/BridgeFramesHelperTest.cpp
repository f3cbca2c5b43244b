// The page bridge with the real helper and browser engine on a private X server, over pages served
// by a loopback HTTP server: a frame inside the question page tries the bridge (its own location
// and the whole page's), and a link leads the page elsewhere, where the new page tries it too. Only
// the question page's own calls reach the app. Skips without the helper or an X server.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LoopbackHttpServer.h"
#include "RealWebViewFixture.h"
#include "app/brevio/controls/QuestionWebView.h"
#include "platform/crypto/Base64.h"
#include "platform/webview/WebViewEvents.h"

using namespace vindel;
using brevio::controls::QuestionWebView;
using nlohmann::json;

namespace {

constexpr int kPatienceMs = 30000;  // the engine's first start is slow on a loaded machine

// A page message written by hand, as a page without the bridge script would.
const char* kSend = R"JS(function send(arg) {
    location.href = "tuoba:[SWVData]" + btoa(JSON.stringify({method: "probe", arguments: [arg], id: 0, queued: 0}));
  })JS";

std::string questionPage() {
    return QuestionWebView::withBridgeScript(R"HTML(<html><head><title>Questão</title></head><body>
<iframe id="inner" src="/inner"></iframe>
<a id="away" href="/away">outro lugar</a>
<script>
  window.addEventListener("message", function (e) {
    if (e.data === "inner tried") StageWebViewBridge.call("probe", null, "main");
  });
  window.followLink = function () { document.getElementById("away").click(); };
</script></body></html>)HTML");
}

// The frame sends for itself, then for the whole page, then tells the page it is done.
std::string innerPage() {
    return std::string("<html><head></head><body>frame<script>") + kSend + R"JS(
  setTimeout(function () { send("inner"); }, 50);
  setTimeout(function () {
    top.location.href = "tuoba:[SWVData]" + btoa(JSON.stringify({method: "probe", arguments: ["inner top"], id: 1, queued: 0}));
  }, 150);
  setTimeout(function () { parent.postMessage("inner tried", "*"); }, 400);
</script></body></html>)JS";
}

std::string awayPage() {
    return std::string("<html><head><title>Longe</title></head><body><script>") + kSend +
           R"JS(
  setTimeout(function () { send("away"); }, 50);
</script></body></html>)JS";
}

// What a bridge location carries ("method argument"), or "" for any other location.
std::string described(const std::string& location) {
    const auto payload = QuestionWebView::messagePayload(location);
    if (!payload) return {};
    const auto text = platform::crypto::base64DecodeText(*payload);
    if (!text) return "?";
    const json m = json::parse(*text, nullptr, false);
    if (!m.is_object()) return "?";
    std::string out = m.value("method", std::string("?"));
    if (auto a = m.find("arguments"); a != m.end() && a->is_array() && !a->empty() && a->at(0).is_string())
        out += " " + a->at(0).get<std::string>();
    return out;
}

class BridgeFramesHelper : public apptest::RealWebViewFixture {};

TEST_F(BridgeFramesHelper, OnlyTheLoadedPagesMainFrameReachesTheApp) {
    testsupport::LoopbackHttpServer server(4);
    for (const auto& [path, body] : {std::pair{"/question", questionPage()}, std::pair{"/inner", innerPage()},
                                     std::pair{"/away", awayPage()}}) {
        testsupport::ScriptedAnswer page;
        page.body = body;
        page.contentType = "text/html; charset=utf-8";
        server.answer("GET", path, page);
    }

    QuestionWebView view(&loop_, 0, 0, 1, 1);
    view.setSize(320, 240);
    view.setVisible(false);
    std::vector<std::string> probes, asked;
    view.addJSEventListener("probe", [&](const std::vector<json>& args) {
        probes.push_back(args.empty() ? std::string() : args[0].get<std::string>());
        return json();
    });
    auto watch = view.nativeView()->on(platform::webview::WebViewEvents::LOCATION_CHANGING, [&](platform::events::Event& e) {
        if (auto d = described(static_cast<platform::webview::LocationChangeEvent&>(e).location); !d.empty()) asked.push_back(d);
    });
    view.loadURL(server.url("/question"));

    // The page calls once the frame has tried both ways; the frame's tries never reach the app.
    // (The page may deliver a call twice: each delivery counts.)
    const auto onlyMain = [&] {
        for (const auto& p : probes)
            if (p != "main") return false;
        return true;
    };
    const auto count = [&](const std::string& what) { return std::count(asked.begin(), asked.end(), what); };
    ASSERT_TRUE(loop_.runUntil([&] { return !probes.empty(); }, kPatienceMs)) << "asked: " << ::testing::PrintToString(asked);
    EXPECT_TRUE(onlyMain()) << ::testing::PrintToString(probes);
    EXPECT_EQ(count("probe inner") + count("probe inner top"), 0) << ::testing::PrintToString(asked);
    EXPECT_GE(count("___onDomReady"), 1);
    bool framed = false;
    for (const auto& r : server.requests()) framed = framed || r.target == "/inner";
    EXPECT_TRUE(framed);

    // A link leads the page elsewhere; the page there is asked about but not taken.
    view.loadURL("javascript:followLink()");
    ASSERT_TRUE(loop_.runUntil([&] { return count("probe away") > 0; }, kPatienceMs)) << ::testing::PrintToString(asked);
    EXPECT_EQ(view.location(), server.url("/away"));
    EXPECT_FALSE(view.acceptsPageCalls());
    EXPECT_TRUE(onlyMain()) << ::testing::PrintToString(probes);
}

}  // namespace
