/*
 * Drives the question panels over a FakeWebView and a hand-moved clock, so waits of many seconds
 * pass at once and no browser engine is needed. addPanel puts a panel on the stage, records the
 * events and failure kinds it raises, and activates it. The tests then give it data, advance the
 * loop, and read from page() what was loaded, shown or scripted. Messages from the page go in
 * through pageSends, encoded as the page script would send them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakePage.h"
#include "TempDir.h"
#include "app/apps/evaluation/panel/QuestionPanel.h"
#include "app/apps/evaluation/panel/QuestionPanelWithTemplates.h"
#include "app/brevio/controls/QuestionWebView.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/NativeStage.h"

using namespace vindel;
using apps::evaluation::panel::QuestionFailure;
using apps::evaluation::panel::QuestionPanel;
using apps::evaluation::panel::QuestionPanelWithTemplates;
using brevio::controls::QuestionWebView;
using nlohmann::json;
using platform::webview::FakeWebView;
using webviewtest::AppScript;
using webviewtest::pageCall;
using webviewtest::pageLocation;
using webviewtest::sent;

namespace {

class PanelFixture : public ::testing::Test {
protected:
    // The factory and STAGE are static, so both must be in place before a panel builds its web
    // view; QuestionWebView throws when STAGE is null. The frame callback is what drives the
    // display stage whenever a test advances the loop.
    void SetUp() override {
        FakeWebView::installFactory();
        QuestionWebView::STAGE = &nativeStage;
        loop.setFrameCallback([this](double s) { stage.advanceTime(s); });
    }
    // The panels go first, while STAGE and the fake factory still stand, and only then are the
    // static settings put back for the next test.
    void TearDown() override {
        stage.removeChildren(platform::display::Dispose::Yes);
        QuestionWebView::STAGE = nullptr;
        platform::webview::WebView::resetFactory();
    }
    // The stage owns the panel, and the returned reference stays good until TearDown removes it.
    // The position 100, 50 and the size 400 x 300 are what the expected viewports and page sizes
    // below are worked out from.
    template <typename P>
    P& addPanel() {
        auto& p = stage.addChild(std::make_unique<P>(&loop));
        p.setPosition(100, 50);
        p.setSize(400, 300);
        for (auto type : {QuestionPanel::ERROR_EVENT, QuestionPanel::TITLE_ERROR_EVENT, QuestionPanel::ALL_LOADED_EVENT,
                          QuestionPanel::ALTERNATIVE_SELECTED_EVENT, QuestionPanel::REDIRECT_ERROR})
            p.addEventListener(type, [this](platform::events::Event& e) {
                events.push_back(e.type());
                // The pointer form of any_cast gives null instead of throwing when an event
                // carries no QuestionFailure, so failures can be shorter than events and their
                // indexes need not match.
                if (auto* f = std::any_cast<QuestionFailure>(&e.data)) failures.push_back(f->kind);
            });
        loop.advance(20, 16);
        p.activate();
        loop.advance(20, 16);
        return p;
    }
    // Needs a web view to exist already, so call it only after addPanel has activated the panel.
    FakeWebView& page() { return *FakeWebView::last(); }
    void pageSends(const json& message) { loop.atBoundary([&] { page().navigate(pageLocation(message)); }); }

    platform::runtime::NativeStage nativeStage;
    platform::runtime::ManualClock clock;
    // Keeps a reference to the clock and is used by the panels on the stage, hence the order:
    // clock, loop, stage. Members are destroyed in reverse, so the stage goes before the loop.
    platform::runtime::EventLoop loop{clock};
    platform::display::Stage stage{1024, 768, 0x7FB8E0};
    std::vector<std::string> events, failures;
};

TEST_F(PanelFixture, LoadsTheUrlWithItsSizeAndIsReadyOnDeviceReady) {
    auto& panel = addPanel<QuestionPanel>();
    panel.border = 5;
    panel.setData("http://school/question/forevaluation?id=9");
    loop.advance(20, 16);
    ASSERT_EQ(page().loads().size(), 1u);
    // The border comes off both sides: 400 - 2 * 5 = 390 and 300 - 2 * 5 = 290. The size joins the
    // query the address already has.
    EXPECT_EQ(page().loads()[0].content, "http://school/question/forevaluation?id=9&width=390&height=290");
    // The native view is moved in by one border: 100 + 5 = 105 and 50 + 5 = 55.
    EXPECT_EQ(page().viewport(), (platform::webview::Viewport{105, 55, 390, 290}));
    EXPECT_TRUE(panel.isWatchdogRunning());
    page().setTitle("Questão 1");
    pageSends(pageCall("___onDeviceReady", json::array(), 0));
    EXPECT_EQ(events, std::vector<std::string>{QuestionPanel::ALL_LOADED_EVENT});
    EXPECT_FALSE(panel.isWatchdogRunning());
    // The same URL again loads again.
    panel.setData("http://school/question/forevaluation?id=9");
    loop.advance(20, 16);
    EXPECT_EQ(page().loads().size(), 2u);
}

TEST_F(PanelFixture, WatchdogGivesThreeAttemptsOfGrowingLength) {
    auto& panel = addPanel<QuestionPanel>();
    panel.setData("http://school/q?id=1");
    loop.advance(20, 16);
    // 15010 ms after setData no attempt is gone yet: the first delay of 15 s runs from the load on
    // a later frame, not from the setData call.
    loop.advance(14990, 10);
    EXPECT_EQ(panel.attemptsLeft(), 3);
    loop.advance(20, 10);
    EXPECT_EQ(panel.attemptsLeft(), 2);
    // The native error 3228 takes nothing; the page is never loaded again.
    page().failLoad(3228, "frame load interrupted");
    EXPECT_EQ(panel.attemptsLeft(), 2);
    // The second delay is 30 s and the third 45 s. Only the end of the third raises an event, as
    // the empty list before it shows.
    loop.advance(30000, 10);
    EXPECT_EQ(panel.attemptsLeft(), 1);
    EXPECT_TRUE(events.empty());
    loop.advance(45000, 10);
    EXPECT_EQ(events, std::vector<std::string>{QuestionPanel::ERROR_EVENT});
    EXPECT_EQ(failures, std::vector<std::string>{QuestionPanel::TIMEOUT_ERROR});
    ASSERT_EQ(page().loads().size(), 2u);
    EXPECT_EQ(page().loads()[1].content, "<hmtl></html>");  // cleared
    EXPECT_GE(page().stopCount(), 1);
    // The address is dropped with the last attempt, along with the page.
    EXPECT_EQ(panel.data(), "");
    // The next question starts with the longer delay.
    EXPECT_EQ(panel.watchdogDelayMs(), 45000);
}

TEST_F(PanelFixture, TitleFailureCountsButOnlyTheLastFailureNamesTheEvent) {
    auto& panel = addPanel<QuestionPanel>();
    panel.setData("http://school/q?id=2");
    loop.advance(20, 16);
    page().completeLoad("Error 500");  // "Error" holds "Erro"
    EXPECT_EQ(panel.attemptsLeft(), 2);
    // The page still bears the failing title, so its ready message costs an attempt and raises no
    // ALL_LOADED_EVENT.
    pageSends(pageCall("___onDeviceReady", json::array(), 0));
    EXPECT_EQ(panel.attemptsLeft(), 1);
    page().completeLoad("Erro");
    EXPECT_EQ(events, std::vector<std::string>{QuestionPanel::TITLE_ERROR_EVENT});
    page().completeLoad("Erro");  // no attempt left: ignored
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(PanelFixture, AlternativeVerdictAndCancelTalkToThePage) {
    auto& panel = addPanel<QuestionPanel>();
    // Before activation there is no page: the callbacks run at once.
    int early = 0;
    // Never activated, so it has no web view to ask; both handlers must still run, or a caller
    // waiting on them would hang.
    QuestionPanel idle(&loop);
    idle.confirm(true, [&] { ++early; });
    idle.cancel([&] { ++early; });
    EXPECT_EQ(early, 2);

    panel.setData("http://school/question/forevaluation?id=9");
    loop.advance(20, 16);
    pageSends(pageCall("as_select", json::array({"C"}), 0));
    EXPECT_EQ(panel.alternative(), "C");
    EXPECT_EQ(events, std::vector<std::string>{QuestionPanel::ALTERNATIVE_SELECTED_EVENT});
    // Marks the end of what was sent so far, so the acknowledgement of as_select is not read as
    // part of the verdict.
    const auto from = page().scripts().size();
    int validated = 0;
    panel.confirm(false, [&] { ++validated; });
    panel.cancel();
    EXPECT_EQ(panel.alternative(), "");
    auto out = sent(page(), from);
    std::vector<json> calls;
    for (auto& s : out)
        if (s.kind == AppScript::Kind::Call) calls.push_back(s.call);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], (json{{"method", "js_validate"}, {"arguments", {false}}, {"callBack", "[SWVMethod]js_validate"}}));
    EXPECT_EQ(calls[1], (json{{"method", "js_cancel"}, {"arguments", json::array()}, {"callBack", nullptr}}));
    // The page answers by calling the name it was given in callBack. The handler of confirm still
    // runs although cancel was called in between.
    pageSends(pageCall("[SWVMethod]js_validate", json::array(), 1));
    EXPECT_EQ(validated, 1);
}

TEST_F(PanelFixture, SnapshotReplacesTheNativeViewBeforeTheHandlerRuns) {
    auto& panel = addPanel<QuestionPanel>();
    panel.setData("http://school/q?id=3");
    loop.advance(20, 16);
    panel.showWebView();
    loop.advance(20, 16);
    ASSERT_TRUE(page().isAttached());
    page().setPageColor(0x2E8B57FF);
    // Keeps the picture pending, which opens the gap in which the page must stay on screen and a
    // second request can arrive.
    page().holdSnapshots();
    std::vector<std::string> ran;
    bool attachedWhenCovered = true;
    panel.showSnapshot([&] {
        ran.push_back("first");
        attachedWhenCovered = page().isAttached();
    });
    loop.advance(40, 16);
    EXPECT_TRUE(ran.empty());  // the page stays live until its picture has come
    EXPECT_TRUE(page().isAttached());
    // Asked again meanwhile: both wait for the one picture on its way, in order.
    panel.showSnapshot([&] { ran.push_back("second"); });
    EXPECT_EQ(page().snapshotCount(), 1);
    page().releaseSnapshots();
    loop.advance(40, 16);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    // Seen from inside the first handler: the native view had already left the screen when it ran.
    EXPECT_FALSE(attachedWhenCovered);
    EXPECT_TRUE(panel.snapshotImage()->visible());
    EXPECT_EQ(panel.snapshotImage()->texture()->copyPixels().pixel(10, 10), 0x2E8B57FFu);
    // Writes a picture for a person to look at, where a headless renderer can be made; nothing is
    // checked against it.
    if (auto renderer = platform::render::Renderer::createHeadless(1024, 768))
        stage.snapshot(*renderer, testsupport::testOutputDir("webview") / "question-panel-snapshot.png");
    // Hidden page: the handler runs at once, no new picture.
    const int pictures = page().snapshotCount();
    bool now = false;
    panel.showSnapshot([&] { now = true; });
    EXPECT_TRUE(now);
    EXPECT_EQ(page().snapshotCount(), pictures);
    panel.showWebView();
    loop.advance(20, 16);
    EXPECT_TRUE(page().isAttached());
    EXPECT_FALSE(panel.snapshotImage()->visible());
}

TEST_F(PanelFixture, ErrorMarkHoldsBackOneReturnToTheLivePage) {
    auto& panel = addPanel<QuestionPanel>();
    panel.setData("http://school/q?id=4");
    panel.showWebView();
    loop.advance(20, 16);
    ASSERT_TRUE(page().isAttached());
    // While the mark stands, showWebView leaves the page off the screen; the call made after it
    // clears brings the page back.
    panel.setError();
    panel.showWebView();
    loop.advance(20, 16);
    EXPECT_FALSE(page().isAttached());
    loop.advance(300, 16);  // the mark clears after 0.25 s
    panel.showWebView();
    loop.advance(20, 16);
    EXPECT_TRUE(page().isAttached());
}

TEST_F(PanelFixture, TemplatePanelAssemblesTheTextPageAndReloadsItOnFailure) {
    auto& panel = addPanel<QuestionPanelWithTemplates>();
    // The width placeholder appears twice on purpose: only the first is filled in, so x keeps its
    // placeholder.
    panel.setTemplateMETADefault("<meta w=\"<!-- #vnd-width# -->\" h=\"<!-- #vnd-height# -->\" x=\"<!-- #vnd-width# -->\">");
    panel.setData("<p>\tDois\nmais dois</p>");
    loop.advance(20, 16);
    ASSERT_EQ(page().loads().size(), 1u);
    const std::string html = page().loads()[0].content;
    EXPECT_EQ(page().loads()[0].mimeType, "text/html");
    EXPECT_NE(html.find("<head><script type=\"text/javascript\">"), std::string::npos);
    EXPECT_NE(html.find("<meta w=\"400\" h=\"300\" x=\"<!-- #vnd-width# -->\">"), std::string::npos);
    // Tabs and line breaks are removed with nothing put in their place, so the two words around
    // the break join.
    EXPECT_NE(html.find("<p>Doismais dois</p>"), std::string::npos);
    EXPECT_NE(html.find("<!-- #vnd-css-main# -->"), std::string::npos);  // empty parts stay comments
    EXPECT_EQ(html.find('\n'), std::string::npos);
    loop.advance(3000, 10);
    EXPECT_EQ(page().loads().size(), 2u);  // the same page again
    EXPECT_EQ(page().loads()[1].content, html);
    loop.advance(7000, 10);
    EXPECT_TRUE(events.empty());
    loop.advance(11000, 10);
    EXPECT_EQ(events, std::vector<std::string>{QuestionPanel::ERROR_EVENT});
    // Native error 3228 counts here, and a new load starts at 3 s again.
    events.clear();
    panel.setData("<p>x</p>");
    loop.advance(20, 16);
    // Unlike QuestionPanel, which stays at its longest delay after a failure, this panel goes back
    // to its first.
    EXPECT_EQ(panel.watchdogDelayMs(), 3000);
    page().failLoad(3228, "interrupted");
    EXPECT_EQ(panel.attemptsLeft(), 2);
}

TEST_F(PanelFixture, TemplatePanelScalesTheNativeViewByTheRatios) {
    auto& panel = addPanel<QuestionPanelWithTemplates>();
    panel.setRatioWidth(2.5);
    panel.setRatioHeight(2.5);
    panel.setTemplateMETADefault("<meta content=\"width=<!-- #vnd-width# -->, height=<!-- #vnd-height# -->\">");
    panel.setData("<p>q</p>");
    loop.advance(20, 16);
    // The page is told 1.25 times the panel's size, half the ratio: 400 * 2.5 / 2 = 500 and 300 *
    // 2.5 / 2 = 375.
    EXPECT_NE(page().loads().back().content.find("width=500, height=375"), std::string::npos);
    // The native view takes the full ratio, in position as well as size: 400 * 2.5 = 1000, 300 *
    // 2.5 = 750, and x is 100 * 2.5 = 250.
    EXPECT_EQ(page().viewport().width, 1000);
    EXPECT_EQ(page().viewport().height, 750);
    EXPECT_EQ(page().viewport().x, 250);
}

}  // namespace
