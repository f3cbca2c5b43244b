/*
 * Checks both directions of the bridge between the app and a question page, with a FakeWebView in
 * place of the engine and a clock moved by hand. A page speaks by navigating to a location that
 * carries an encoded message; the view cancels that navigation, runs the registered function, and
 * sends script URLs back with the answer and an acknowledgement. The tests play the page through
 * pageNavigates and read the replies, in order, with sent. They also cover which pages may call at
 * all, how the bridge script gets into loaded text, and the snapshot and disposal rules.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FakePage.h"
#include "app/brevio/controls/QuestionWebView.h"
#include "app/brevio/events/QuestionWebViewEvent.h"
#include "app/brevio/utils/Information.h"
#include "app/error/VDLError.h"
#include "platform/crypto/Base64.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/NativeStage.h"

using namespace vindel;
using brevio::controls::QuestionWebView;
using brevio::events::QuestionWebViewEvent;
using nlohmann::json;
using platform::webview::FakeWebView;
using webviewtest::AppScript;
using webviewtest::pageCall;
using webviewtest::pageLocation;
using webviewtest::sent;

namespace {

class WebViewFixture : public ::testing::Test {
protected:
    void SetUp() override {
        FakeWebView::installFactory();
        QuestionWebView::STAGE = &nativeStage;
        // Errors raised while the loop dispatches end up here and not in the test body, so tests
        // of bad messages read their ids from uncaught.
        loop.setUncaughtErrorHandler([this](const platform::runtime::UncaughtError& e) { uncaught.push_back(e.errorId); });
    }
    // STAGE, the factory and the platform text are static and would carry over into later tests,
    // such as the iOS prefix one test sets.
    void TearDown() override {
        QuestionWebView::STAGE = nullptr;
        platform::webview::WebView::resetFactory();
        brevio::utils::Information::resetOverrides();
    }
    // The view shows a question page the app loaded, whose messages it takes.
    FakeWebView& questionPage(QuestionWebView& view) {
        view.loadURL("http://school/question?id=1");
        return *FakeWebView::last();
    }
    // The page navigates, as the engine would report it: inside the loop's dispatch boundary.
    bool pageNavigates(FakeWebView& page, const std::string& location) {
        // True when the view let the navigation go ahead, false when it cancelled it. A message
        // location is always expected to be cancelled, whether or not its function runs.
        bool went = false;
        loop.atBoundary([&] { went = page.navigate(location); });
        return went;
    }

    platform::runtime::NativeStage nativeStage;
    platform::runtime::ManualClock clock;
    // Holds a reference to the clock, so the clock has to be declared before it.
    platform::runtime::EventLoop loop{clock};
    std::vector<int> uncaught;
};

TEST_F(WebViewFixture, ConstructionNeedsTheNativeStage) {
    // Undoes what SetUp did, since STAGE is read when the view is built.
    QuestionWebView::STAGE = nullptr;
    try {
        QuestionWebView view(&loop, 0, 0, 1, 1);
        FAIL() << "built without a stage";
    } catch (const control::error::VDLError& e) {
        EXPECT_EQ(e.errorID, 6601);
    }
}

TEST_F(WebViewFixture, PageCallRunsTheFunctionAnswersAndIsAcknowledged) {
    QuestionWebView view(&loop, 0, 0, 1, 1);
    auto& page = questionPage(view);
    std::vector<json> got;
    view.addJSEventListener("sum", [&](const std::vector<json>& args) {
        got = args;
        return json(args.at(0).get<int>() + args.at(1).get<int>());
    });
    // A UTF-8 argument survives the Base64 JSON round trip.
    EXPECT_FALSE(pageNavigates(page, pageLocation(pageCall("sum", json::array({2, 3, "ação"}), 7, true))));
    EXPECT_EQ(got, (std::vector<json>{2, 3, "ação"}));
    auto out = sent(page);
    // One message gives two scripts, and their order counts: the answer first, then the
    // acknowledgement.
    ASSERT_EQ(out.size(), 2u);
    ASSERT_EQ(out[0].kind, AppScript::Kind::Call);
    // An answer is itself a call, to the name the page put in callBack, with the result 2 + 3 = 5
    // as its one argument. Its own callBack is null, so the page owes nothing in return.
    EXPECT_EQ(out[0].call["method"], "[SWVMethod]sum");
    EXPECT_EQ(out[0].call["arguments"], json::array({5}));
    EXPECT_TRUE(out[0].call["callBack"].is_null());
    EXPECT_EQ(out[1].kind, AppScript::Kind::Ack);
    EXPECT_EQ(out[1].ackId, "7");
    EXPECT_TRUE(uncaught.empty());
}

TEST_F(WebViewFixture, AcknowledgesFiveTimesUntilTheNextMessage) {
    QuestionWebView view(&loop, 0, 0, 1, 1);
    auto& page = questionPage(view);
    int runs = 0;
    view.addJSEventListener("tick", [&](const std::vector<json>&) { ++runs; return json(); });
    pageNavigates(page, pageLocation(pageCall("tick", json::array(), 0)));
    // Acknowledgements at 0, 500, 1000 and 1500 ms make four; the next millisecond reaches 2000
    // and brings the fifth and last.
    loop.advance(1999);
    EXPECT_EQ(page.scripts().size(), 4u);
    loop.advance(1);
    loop.advance(5000);
    EXPECT_EQ(page.scripts().size(), 5u);  // at 0, 500, 1000, 1500, 2000 ms, then no more
    // A delivered-again message runs again and starts its own series.
    pageNavigates(page, pageLocation(pageCall("tick", json::array(), 0)));
    // Long enough for the acknowledgements at 0 and 500 ms. The message with id 1 then ends that
    // series, which is why the expected list has two zeros before five ones.
    loop.advance(700);
    pageNavigates(page, pageLocation(pageCall("tick", json::array(), 1)));
    loop.advance(5000);
    // One run for each of the three deliveries: the view does not filter out an id it has seen
    // before.
    EXPECT_EQ(runs, 3);
    // The first five scripts are the series already checked above.
    auto acks = sent(page, 5);
    std::vector<std::string> ids;
    for (auto& a : acks) ids.push_back(a.ackId);
    EXPECT_EQ(ids, (std::vector<std::string>{"0", "0", "1", "1", "1", "1", "1"}));
}

TEST_F(WebViewFixture, MalformedMessagesAreDroppedAndReachTheUncaughtPath) {
    QuestionWebView view(&loop, 0, 0, 1, 1);
    auto& page = questionPage(view);
    view.addJSEventListener("f", [](const std::vector<json>&) { return json(); });
    // Gives the view a good message to fall back on: its id 3 is what gets acknowledged after each
    // bad one.
    pageNavigates(page, pageLocation(pageCall("f", json::array(), 3)));
    const auto before = page.scripts().size();
    // Not Base64, Base64 of no JSON, JSON that is not an object, and an object nested so deep that
    // keeping it ran the stack out: each cancelled, none crashes.
    const int deep = 1'000'000;
    const std::string nested = R"({"method":"f","id":4,"arguments":)" + std::string(deep, '[') + std::string(deep, ']') + "}";
    for (const std::string& bad : std::vector<std::string>{"tuoba:[SWVData]@@@", "tuoba:[SWVData]" + platform::crypto::base64Encode("{oops"),
                                  "tuoba:[SWVData]" + platform::crypto::base64Encode("[1]"),
                                  "tuoba:[SWVData]" + platform::crypto::base64Encode(nested)}) {
        // The location is cut short in the failure text because the nested one runs to millions of
        // characters.
        EXPECT_FALSE(pageNavigates(page, bad)) << bad.substr(0, 40);
    }
    // One error for each bad text, so every one was reported and none stopped the next from being
    // handled.
    EXPECT_EQ(uncaught, (std::vector<int>{30, 30, 30, 30}));
    // The previous message is acknowledged again, so the page is not left waiting.
    auto again = sent(page, before);
    // One acknowledgement for each bad message and no time passes between them, so none comes from
    // the repeat timer. The id 4 inside the nested text is never acknowledged.
    ASSERT_EQ(again.size(), 4u);
    for (auto& a : again) EXPECT_EQ(a.ackId, "3");
}

TEST_F(WebViewFixture, AMessageIsALocationThatStartsWithThePrefixAndMarker) {
    const std::string b = "QUJD";
    // An empty payload means an ordinary navigation. Prefix and marker may be percent-escaped but
    // must open the location, and a second marker ends the payload, so what follows it is dropped.
    // The payload comes back still encoded.
    const struct {
        std::string location;
        std::optional<std::string> payload;
    } cases[] = {
        {"tuoba:[SWVData]" + b, b},
        {"tuoba:%5BSWVData%5D" + b, b},
        {"%74uoba:%5BSWVData%5D" + b, b},
        {"tuoba:[SWVData]" + b + "tuoba:[SWVData]REVG", b},
        {"http://x/?u=tuoba:[SWVData]" + b, std::nullopt},
        {"http://x/%74uoba:%5BSWVData%5D" + b, std::nullopt},
        {"xtuoba:[SWVData]" + b, std::nullopt},
        {"tuoba:" + b, std::nullopt},
        {"about:[SWVData]" + b, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(QuestionWebView::messagePayload(c.location), c.payload) << c.location;
}

TEST_F(WebViewFixture, TrustedDocumentsAndHostsCompareExactly) {
    // The part after # is ignored, but the query and the whole path count. An empty address
    // matches nothing, not even another empty one, so a view that has loaded nothing has no
    // document to match.
    EXPECT_TRUE(QuestionWebView::isSameDocument("http://s/q?id=1#part", "http://s/q?id=1"));
    EXPECT_FALSE(QuestionWebView::isSameDocument("http://s/q?id=2", "http://s/q?id=1"));
    EXPECT_FALSE(QuestionWebView::isSameDocument("http://s/q/more", "http://s/q"));
    EXPECT_FALSE(QuestionWebView::isSameDocument("", ""));
    const std::string host = "cdn.school.example";
    // The host is compared whole and without regard to letter case, and a port may follow it. Text
    // before an @ is not the host, nor is a name that merely begins with the right one. An address
    // with no scheme, or with file, is refused.
    const struct {
        std::string location;
        bool on;
    } cases[] = {
        {"https://cdn.school.example/c/1.html", true},
        {"HTTP://CDN.School.Example:8443/c", true},
        {"https://cdn.school.example.evil.example/", false},
        {"https://evil.example/?u=https://cdn.school.example/", false},
        {"https://cdn.school.example@evil.example/", false},
        {"file://cdn.school.example/c", false},
        {"cdn.school.example/c", false},
    };
    for (const auto& c : cases) EXPECT_EQ(QuestionWebView::isOnHost(c.location, host), c.on) << c.location;
    // With no host set, no address counts as being on it.
    EXPECT_FALSE(QuestionWebView::isOnHost("https://cdn.school.example/", ""));
}

TEST_F(WebViewFixture, OnlyThePageTheAppLoadedMayCall) {
    QuestionWebView view(&loop, 0, 0, 1, 1);
    auto& page = questionPage(view);
    int runs = 0;
    view.addJSEventListener("f", [&](const std::vector<json>&) { ++runs; return json(); });
    // Each call builds a message with the next id, counting the refused ones too, so no two
    // messages here share an id.
    auto message = [n = 0]() mutable { return pageLocation(pageCall("f", json::array(), n++)); };

    // The marker inside an ordinary address is no message: the navigation goes ahead.
    EXPECT_TRUE(pageNavigates(page, "http://school/next?u=tuoba:[SWVData]" + platform::crypto::base64Encode("{}")));
    // From the page the link led to, a message is cancelled and runs nothing.
    EXPECT_FALSE(view.acceptsPageCalls());
    EXPECT_FALSE(pageNavigates(page, message()));
    EXPECT_EQ(runs, 0);
    // A refused message gets no acknowledgement either.
    EXPECT_TRUE(sent(page).empty());

    // Loaded by the app again: taken; a move within the page keeps it; a new window never counts.
    view.loadURL("http://school/question?id=2");
    EXPECT_FALSE(pageNavigates(page, message()));
    EXPECT_TRUE(pageNavigates(page, "http://school/question?id=2#part2"));
    EXPECT_FALSE(pageNavigates(page, message()));
    EXPECT_EQ(runs, 2);
    bool went = true;
    // The second argument marks a navigation that asks for a new window. The page itself may still
    // call, as the run just before shows, yet this message is cancelled without running.
    loop.atBoundary([&] { went = page.navigate(message(), true); });
    EXPECT_FALSE(went);
    EXPECT_EQ(runs, 2);

    // A text the app loaded may call; the page a link led it to may not.
    view.loadString("<html><head></head></html>");
    EXPECT_FALSE(pageNavigates(page, message()));
    EXPECT_EQ(runs, 3);
    view.loadString("<html><head></head></html>");
    EXPECT_TRUE(pageNavigates(page, "http://elsewhere.example/"));
    EXPECT_FALSE(pageNavigates(page, message()));
    EXPECT_EQ(runs, 3);
    view.loadString("<html><head></head></html>");

    // A function the app does not know runs nothing, answers nothing, but is acknowledged.
    const auto before = page.scripts().size();
    EXPECT_FALSE(pageNavigates(page, pageLocation(pageCall("nope", json::array(), 9, true))));
    auto out = sent(page, before);
    // The page asked for a result, but none is sent. The acknowledgement alone lets its queue move
    // on to the next call.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, AppScript::Kind::Ack);
    EXPECT_EQ(out[0].ackId, "9");
    EXPECT_TRUE(uncaught.empty());
}

TEST_F(WebViewFixture, PagesOfTheTrustedHostMayCallWhereverThePupilWent) {
    QuestionWebView view(&loop, 0, 0, 1, 1);
    // Adds to the exact-document rule: with a host set, a page reached by a link may still call as
    // long as it is on that host.
    view.setTrustedHost("cdn.school.example");
    view.loadURL("https://cdn.school.example/c/1.html");
    auto& page = *FakeWebView::last();
    int runs = 0;
    view.addJSEventListener("f", [&](const std::vector<json>&) { ++runs; return json(); });
    EXPECT_TRUE(pageNavigates(page, "https://cdn.school.example/c/2.html"));
    EXPECT_FALSE(pageNavigates(page, pageLocation(pageCall("f", json::array(), 0))));
    EXPECT_EQ(runs, 1);
    // The move itself is allowed, since it is an ordinary navigation; what changes is that
    // messages from there no longer run.
    EXPECT_TRUE(pageNavigates(page, "https://cdn.school.example.evil.example/c/2.html"));
    EXPECT_FALSE(pageNavigates(page, pageLocation(pageCall("f", json::array(), 1))));
    EXPECT_EQ(runs, 1);
}

TEST_F(WebViewFixture, IosUsesItsOwnPrefix) {
    // Set before the view is built, so that the view works with the iOS prefix from its start.
    brevio::utils::Information::setPlatformText("IOS 17.0");
    QuestionWebView view(&loop, 0, 0, 1, 1);
    auto& page = questionPage(view);
    int runs = 0;
    view.addJSEventListener("f", [&](const std::vector<json>&) { ++runs; return json(); });
    EXPECT_FALSE(pageNavigates(page, pageLocation(pageCall("f", json::array(), 0), "about:")));
    // With the iOS prefix in force this is no message but a plain address, so the navigation goes
    // ahead and nothing runs.
    EXPECT_TRUE(pageNavigates(page, pageLocation(pageCall("f", json::array(), 1), "tuoba:")));
    EXPECT_EQ(runs, 1);
}

TEST_F(WebViewFixture, MessageWithoutIdRunsThenFailsTheViewForGood) {
    QuestionWebView view(&loop, 0, 0, 1, 1);
    view.setVisible(true);
    auto& page = questionPage(view);
    ASSERT_TRUE(page.isAttached());
    int runs = 0;
    view.addJSEventListener("f", [&](const std::vector<json>&) { ++runs; return json("r"); });
    json noId = pageCall("f", json::array(), 0, true);
    // pageCall always writes an id, so it has to be taken out afterwards.
    noId.erase("id");
    pageNavigates(page, pageLocation(noId));
    // The function runs and its answer is sent before the missing id is noticed; only then does
    // the error follow.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(uncaught, std::vector<int>{6603});
    ASSERT_EQ(page.scripts().size(), 1u);  // the answer went, no acknowledgement
    EXPECT_FALSE(page.isAttached());
    // Showing the view again does not bring the page back after the failure.
    view.setVisible(true);
    EXPECT_FALSE(page.isAttached());
    // A well-formed message still runs its function, but the failed view sends nothing more, not
    // even the acknowledgement.
    pageNavigates(page, pageLocation(pageCall("f", json::array(), 1)));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(page.scripts().size(), 1u);
}

TEST_F(WebViewFixture, DomReadyAndDeviceReadyRaiseTheirEvents) {
    QuestionWebView view(&loop, 0, 0, 1, 1);
    auto& page = questionPage(view);
    std::vector<std::string> types;
    json payload;
    for (auto type : {QuestionWebViewEvent::DOM_LOADED, QuestionWebViewEvent::DEVICE_READY})
        view.addEventListener(type, [&](platform::events::Event& e) {
            types.push_back(e.type());
            // Only the DOM-ready event carries page data. The check keeps the later device-ready
            // event from touching payload.
            auto& data = static_cast<QuestionWebViewEvent&>(e).domLoadedData;
            if (data) payload = *data;
        });
    pageNavigates(page, pageLocation(pageCall("___onDomReady", json::array({{{"q", 1}}}), -1, true)));
    auto out = sent(page);
    ASSERT_EQ(out.size(), 2u);
    // The DOM-ready call asks for a result and gets an answer with no arguments. Its
    // acknowledgement carries the id -1 it came with.
    EXPECT_EQ(out[0].call["method"], "[SWVMethod]___onDomReady");
    EXPECT_EQ(out[0].call["arguments"], json::array());
    EXPECT_EQ(out[1].ackId, "-1");
    pageNavigates(page, pageLocation(pageCall("___onDeviceReady", json::array(), 0)));
    EXPECT_EQ(types, (std::vector<std::string>{QuestionWebViewEvent::DOM_LOADED, QuestionWebViewEvent::DEVICE_READY}));
    EXPECT_EQ(payload, (json{{"q", 1}}));
}

TEST_F(WebViewFixture, AppCallsGoOutInOrderAndTheirAnswersRunTheCallback) {
    QuestionWebView view(&loop, 0, 0, 1, 1);
    auto& page = questionPage(view);
    json answer;
    // The callback is kept under the name sent in callBack, and it runs when the page calls that
    // name. The call after it has an empty function, so its callBack is null and the page is asked
    // for no answer.
    view.call("js_validate", [&](const std::vector<json>& args) { answer = args.empty() ? json() : args[0]; return json(); },
              {true});
    view.call("a.b.c", {}, {1, "two"});
    auto out = sent(page);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].call, (json{{"method", "js_validate"}, {"arguments", {true}}, {"callBack", "[SWVMethod]js_validate"}}));
    EXPECT_EQ(out[1].call, (json{{"method", "a.b.c"}, {"arguments", {1, "two"}}, {"callBack", nullptr}}));
    pageNavigates(page, pageLocation(pageCall("[SWVMethod]js_validate", json::array({"ok"}), 0)));
    EXPECT_EQ(answer, "ok");
}

TEST_F(WebViewFixture, BridgeScriptGoesAfterEveryHeadOfHtmlOnly) {
    QuestionWebView view(&loop, 0, 0, 1, 1);
    auto& page = *FakeWebView::last();
    const std::string element = "<script type=\"text/javascript\">" + QuestionWebView::bridgeScript() + "</script>";
    // Both heads get the script. The texts after it stay untouched, each for its own reason: no
    // head at all, a tag in capitals, which the search does not match, and a type other than HTML.
    view.loadString("<html><head><title>t</title></head><head></head></html>");
    view.loadString("<hmtl></html>");
    view.loadString("<HEAD>x", "text/html");
    view.loadString("<head>plain", "text/plain");
    ASSERT_EQ(page.loads().size(), 4u);
    EXPECT_EQ(page.loads()[0].content, "<html><head>" + element + "<title>t</title></head><head>" + element + "</head></html>");
    EXPECT_EQ(page.loads()[0].mimeType, "text/html");
    EXPECT_EQ(page.loads()[1].content, "<hmtl></html>");
    EXPECT_EQ(page.loads()[2].content, "<HEAD>x");
    EXPECT_EQ(page.loads()[3].content, "<head>plain");
    const auto& script = QuestionWebView::bridgeScript();
    EXPECT_EQ(script.find('\n'), std::string::npos);
    EXPECT_EQ(script.find('\t'), std::string::npos);
    EXPECT_NE(script.find("StageWebViewBridge"), std::string::npos);
}

TEST_F(WebViewFixture, VisibilityAndSnapshotSwap) {
    QuestionWebView view(&loop, 0, 0, 1, 1);
    auto& page = questionPage(view);
    view.setVisible(false);
    view.setX(10);
    view.setY(20);
    view.setSize(30, 40);
    EXPECT_EQ(page.viewport(), (platform::webview::Viewport{10, 20, 30, 40}));
    EXPECT_FALSE(page.isAttached());
    view.setVisible(true);
    EXPECT_EQ(page.stage(), &nativeStage);
    // Takes the native view off the screen while the bitmap stands in for it.
    view.setSnapShotVisible(true);
    EXPECT_FALSE(page.isAttached());
    EXPECT_TRUE(view.isBitmapShowing());

    int notices = 0;
    view.addEventListener(QuestionWebViewEvent::ON_GET_SNAPSHOT, [&](platform::events::Event&) { ++notices; });
    page.setPageColor(0x336699FF);
    page.holdSnapshots();
    // The bitmap comes back at once, before the engine has painted, and is filled in later.
    // ON_GET_SNAPSHOT tells when to read it.
    const auto* first = &view.getSnapShot();
    EXPECT_EQ(first->width(), 30);
    // The last pixel of a 30 x 40 bitmap, so the checks on it also show that the picture covers
    // the whole size.
    EXPECT_EQ(first->pixel(29, 39), 0x000000FFu);  // black until the picture comes
    const auto* data = first->data();
    loop.runOnce();
    EXPECT_EQ(notices, 0);  // not before the engine answers
    page.releaseSnapshots();
    loop.runOnce();
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(view.bitmapData().pixel(29, 39), 0x336699FFu);
    // This call also asks for a new picture, which accounts for the second notice after the next
    // loop turn.
    EXPECT_EQ(view.getSnapShot().data(), data);  // same size: the bitmap is reused
    loop.runOnce();
    EXPECT_EQ(notices, 2);

    // A picture the engine could not paint leaves the bitmap as it was, and is still announced.
    page.setPageColor(0xFF0000FFu);
    // The page colour was changed just before, so a bitmap that had been painted after all would
    // show a different pixel below.
    page.setPaintFails(true);
    view.getSnapShot();
    loop.runOnce();
    EXPECT_EQ(notices, 3);
    EXPECT_EQ(view.bitmapData().pixel(0, 0), 0x336699FFu);
    // One pixel wider, so the old bitmap no longer fits and the next snapshot has the new width.
    view.setSize(31, 40);
    EXPECT_EQ(view.getSnapShot().width(), 31);
}

TEST_F(WebViewFixture, AfterDisposeLoadsAndCallsRaise6602) {
    QuestionWebView view(&loop, 0, 0, 1, 1);
    // Taken before dispose, so the check afterwards does not have to go through the native view.
    auto disposed = FakeWebView::last()->disposal();
    view.dispose();
    EXPECT_TRUE(*disposed);
    for (auto action : std::vector<std::function<void()>>{[&] { view.loadURL("http://x"); }, [&] { view.loadString("<head>"); },
                                                          [&] { view.call("f"); }}) {
        try {
            action();
            // Records the failure and carries on with the other actions, where FAIL would leave
            // the test at the first one.
            ADD_FAILURE() << "no error";
        } catch (const control::error::VDLError& e) {
            EXPECT_EQ(e.errorID, 6602);
        }
    }
}

}  // namespace
