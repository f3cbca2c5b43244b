// The page bridge script as the app inserts it, run by the real browser engine in the helper on a
// private X server: start-up, page calls queued behind their acknowledgements, and an app call
// whose result comes back through the page's callback. Skips without the helper or an X server.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ScopedEnv.h"
#include "Xvfb.h"
#include "app/brevio/controls/QuestionWebView.h"
#include "app/brevio/events/QuestionWebViewEvent.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/NativeStage.h"
#include "platform/webview/PercentDecode.h"
#include "platform/webview/ProcessWebView.h"
#include "MissingTool.h"

using namespace vindel;
using brevio::controls::QuestionWebView;
using brevio::events::QuestionWebViewEvent;
using nlohmann::json;

namespace {

constexpr int kPatienceMs = 30000;  // the engine's first start is slow on a loaded machine

// The page records every acknowledgement it is given, then lets the bridge handle it. Its ready
// handler makes two calls at once: the second has to wait for the first one's acknowledgement.
// The app answers the DOM-ready call and then acknowledges it, in two script URLs, and the bridge
// runs the answer (which runs the ready handler) on a later turn of the page, which may come before
// or after the acknowledgement. So the page holds the app's calls until that acknowledgement has
// come: the ready handler then always meets a bridge that is ready to send.
const char* kPage = R"HTML(<html><head><title>Bridge</title></head><body>
<script>
  var acks = [];
  var held = [];
  var take = StageWebViewBridge.signalReadyToReceive;
  var run = StageWebViewBridge.doCall;
  StageWebViewBridge.doCall = function (text) {
    if (acks.indexOf(-1) === -1) { held.push(text); } else { run(text); }
  };
  StageWebViewBridge.signalReadyToReceive = function (id) {
    acks.push(id);
    take(id);
    while (held.length > 0) { run(held.shift()); }
  };
  StageWebViewBridge.domLoaded(function () { return { page: "bridge", "acentuação": "sim" }; });
  StageWebViewBridge.ready(function () {
    StageWebViewBridge.call("note", function (r) { document.title = "answered " + r; }, 1, "um");
    StageWebViewBridge.call("note", null, 2, "dois");
  });
  window.quiz = { double: function (n) { return n * 2; } };
</script></body></html>)HTML";

class BridgeScript : public ::testing::Test {
protected:
    static void SetUpTestSuite() { x_.start(); }
    static void TearDownTestSuite() { x_.stop(); }

    void SetUp() override {
#ifndef VINDEL_WEBVIEW_HELPER_BUILT
        VINDEL_SKIP_OR_FAIL_UNDER_CI("vindel-webview was not built (webkit2gtk-4.1 not found at configure time)");
#endif
        if (x_.name().empty()) VINDEL_SKIP_OR_FAIL_UNDER_CI("no X server: Xvfb could not be started and DISPLAY is not set");
        if (!std::filesystem::exists(platform::webview::ProcessWebView::defaultHelperPath()))
            VINDEL_SKIP_OR_FAIL_UNDER_CI("no helper at " << platform::webview::ProcessWebView::defaultHelperPath());
        env_.emplace("DISPLAY", x_.name().c_str());
        platform::webview::WebView::resetFactory();  // the real helper, not a scripted page
        QuestionWebView::STAGE = &stage_;
        view_ = std::make_unique<QuestionWebView>(&loop_, 0, 0, 320, 240);
        view_->setVisible(true);
    }
    void TearDown() override {
        view_.reset();
        QuestionWebView::STAGE = nullptr;
        env_.reset();
    }

    // Runs a script URL in the page and waits for the title it sets (a prefix marks the answer).
    std::string titleAfter(const std::string& script, const std::string& prefix) {
        view_->loadURL(script);
        loop_.runUntil([&] { return view_->title().rfind(prefix, 0) == 0; }, kPatienceMs);
        return view_->title();
    }

    static inline testsupport::TestDisplay x_;

    platform::runtime::SystemClock clock_;
    platform::runtime::EventLoop loop_{clock_};
    platform::runtime::NativeStage stage_;
    std::optional<ScopedEnv> env_;
    std::unique_ptr<QuestionWebView> view_;
};

// Consecutive repeats dropped: an acknowledgement is sent again every 500 ms until the next message.
std::vector<json> collapsed(const json& values) {
    std::vector<json> out;
    for (const auto& v : values)
        if (out.empty() || out.back() != v) out.push_back(v);
    return out;
}

TEST_F(BridgeScript, StartsUpQueuesPageCallsBehindAcknowledgementsAndAnswersAppCalls) {
    ASSERT_EQ(QuestionWebView::bridgeScript().find_first_of("\n\t"), std::string::npos) << "runs as one line";

    std::vector<std::string> heard;  // bridge notices and page calls, in arrival order
    json domData;
    auto a = view_->on(QuestionWebViewEvent::DOM_LOADED, [&](platform::events::Event& e) {
        heard.push_back(e.type());
        const auto& data = static_cast<QuestionWebViewEvent&>(e).domLoadedData;
        if (data) domData = *data;
    });
    auto b = view_->on(QuestionWebViewEvent::DEVICE_READY, [&](platform::events::Event& e) { heard.push_back(e.type()); });
    struct Seen { json id, queued, arguments; };
    std::vector<Seen> notes;
    view_->addJSEventListener("note", [&](const std::vector<json>& args) {
        const auto& message = *view_->lastMessage();
        // A call sent again after an older acknowledgement runs again; count each call once.
        if (notes.empty() || notes.back().id != message["id"]) {
            notes.push_back({message["id"], message["queued"], json(args)});
            heard.push_back("note " + args.at(0).dump());
        }
        return json(args.at(0).get<int>() * 10);
    });

    view_->loadString(kPage);
    ASSERT_TRUE(loop_.runUntil([&] { return heard.size() >= 4; }, kPatienceMs)) << heard.size();
    EXPECT_EQ(heard, (std::vector<std::string>{QuestionWebViewEvent::DOM_LOADED, "note 1", "note 2",
                                               QuestionWebViewEvent::DEVICE_READY}));
    EXPECT_EQ(domData, json({{"page", "bridge"}, {"acentuação", "sim"}}));
    ASSERT_EQ(notes.size(), 2u);
    // Ordinary calls count from 0; the second waited in the queue behind the device-ready call.
    EXPECT_EQ(notes[0].id, 0);
    EXPECT_EQ(notes[0].queued, 0);
    EXPECT_EQ(notes[0].arguments, json({1, "um"}));
    EXPECT_EQ(notes[1].id, 1);
    EXPECT_EQ(notes[1].queued, 1);
    EXPECT_EQ(notes[1].arguments, json({2, "dois"}));
    EXPECT_EQ(view_->lastMessage()->value("method", ""), QuestionWebView::ON_DEVICE_READY);
    EXPECT_EQ(view_->lastMessage()->value("id", 0), 2);

    // The first call asked for its result: the app answered through the page's callback.
    ASSERT_TRUE(loop_.runUntil([&] { return view_->title() == "answered 10"; }, kPatienceMs)) << view_->title();
    // Every call was acknowledged, the DOM-ready call (-1) first, in order.
    const std::string acks = titleAfter("javascript:document.title='acks '+JSON.stringify(acks)", "acks ");
    EXPECT_EQ(collapsed(json::parse(acks.substr(5))), (std::vector<json>{-1, 0, 1, 2})) << acks;

    // An app call of a dotted page function; its result comes back to the app's callback.
    std::optional<json> doubled;
    view_->call("quiz.double", [&](const std::vector<json>& args) {
        doubled = args.empty() ? json() : args[0];
        return json();
    }, {json(21)});
    ASSERT_TRUE(loop_.runUntil([&] { return doubled.has_value(); }, kPatienceMs));
    EXPECT_EQ(*doubled, 42);
    EXPECT_EQ(view_->lastMessage()->value("method", ""), std::string(QuestionWebView::METHOD_MARKER) + "quiz.double");
    EXPECT_EQ(view_->lastMessage()->value("id", 0), 3);
    EXPECT_FALSE(view_->hasError());

    // An acknowledgement older than the last call sends that call again, and the app runs it again.
    doubled.reset();
    view_->loadURL("javascript:StageWebViewBridge.signalReadyToReceive(0)");
    ASSERT_TRUE(loop_.runUntil([&] { return doubled.has_value(); }, kPatienceMs));
    EXPECT_EQ(*doubled, 42);
    EXPECT_EQ(view_->lastMessage()->value("id", 0), 3);
}

// The page's own alert stands in for the browser's, which holds the page until someone dismisses it.
TEST_F(BridgeScript, AnAppCallOfAnUnknownFunctionShowsTheFailureAlertAndGetsNoAnswer) {
    bool ready = false;
    auto a = view_->on(QuestionWebViewEvent::DEVICE_READY, [&](platform::events::Event&) { ready = true; });
    view_->loadString("<html><head></head><body><script>"
                      "window.alert = function (t) { document.title = 'alert ' + encodeURIComponent(t); };"
                      "window.echo = function (v) { return v; };"
                      "</script></body></html>");
    ASSERT_TRUE(loop_.runUntil([&] { return ready; }, kPatienceMs));
    for (const std::string name : {"noSuchFunction", "[SWVMethod]neverStored"}) {
        SCOPED_TRACE(name);
        bool answered = false;
        view_->call(name, [&](const std::vector<json>&) {
            answered = true;
            return json();
        });
        ASSERT_TRUE(loop_.runUntil([&] { return view_->title().rfind("alert ", 0) == 0; }, kPatienceMs));
        const std::string alert = platform::webview::percentDecode(view_->title());  // titles collapse blanks
        const auto cut = alert.find("    ------     ");
        ASSERT_NE(cut, std::string::npos) << alert;
        EXPECT_EQ(json::parse(alert.substr(cut + 15)).value("method", ""), name);
        // The page runs the app's calls and sends their answers in order: once a later call's answer
        // is back, an answer to the failed call would have come before it.
        std::optional<json> echoed;
        view_->call("echo", [&](const std::vector<json>& args) {
            echoed = args.empty() ? json() : args[0];
            return json();
        }, {json(name)});
        ASSERT_TRUE(loop_.runUntil([&] { return echoed.has_value(); }, kPatienceMs));
        EXPECT_EQ(*echoed, name);
        EXPECT_FALSE(answered);
        view_->loadURL("javascript:document.title=''");
        loop_.runUntil([&] { return view_->title().empty(); }, kPatienceMs);
    }
}

}  // namespace
