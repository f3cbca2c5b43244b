/*
 * Covers popups whose course depends on time or on a web page: a countdown that closes itself, a
 * credits page guarded by a watchdog, and a question frame around a web view. They are given the
 * harness's loop, so advanceMs moves their timers along with the stage's frames. Several settings
 * are static (credits address, loader, native stage, view factory) and must be in place before the
 * popup that uses them opens.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ViewHarness.h"
#include "app/model/Constants.h"
#include "app/view/popups/CreditsPopup.h"
#include "app/view/popups/KhanPopup.h"
#include "app/view/popups/PopupBox.h"
#include "app/brevio/controls/text/DropShadowTextRenderer.h"
#include "app/view/popups/PopupQuestion.h"
#include "app/control/event/AppEvent.h"
#include "app/brevio/controls/QuestionWebView.h"
#include "platform/runtime/NativeStage.h"
#include "doubles/webview/FakeWebView.h"

using namespace vindel;
using namespace vindel::view::popups;
using viewtest::ViewHarness;

TEST(KhanPopup, CountsDownThenRunsCallbackWhileShrinkingAndRemovesTheBox) {
    ViewHarness h;
    // Neither starting value is an expected result, so a callback that never runs fails both
    // checks below.
    std::int64_t calledAt = -1;
    std::size_t popupsAtCall = 0;
    auto& box = openPopup(h.stage, std::make_unique<KhanPopup>(&h.loop, [&] {
        calledAt = h.clock.nowMs();
        popupsAtCall = h.popups().popUpCount();
    }));
    auto* khan = static_cast<KhanPopup*>(box.panel());
    ASSERT_NE(khan->icon(), nullptr);
    EXPECT_DOUBLE_EQ(khan->minWidth(), khan->icon()->width());  // the picture's size
    // Just past the 300 ms opening, so the countdown has begun and still shows its first number.
    h.advanceMs(320);
    EXPECT_EQ(khan->timerLabel()->text(), "2");
    ASSERT_TRUE(h.snapshot("khan"));
    h.advanceMs(1000);
    EXPECT_EQ(khan->timerLabel()->text(), "1");
    h.advanceMs(1000);
    // 300 ms of opening plus two counts of 1000 ms.
    EXPECT_NEAR(static_cast<double>(calledAt), 2300, 40);
    EXPECT_EQ(popupsAtCall, 1u);  // still shrinking
    h.advanceMs(400);
    EXPECT_EQ(h.popups().popUpCount(), 0u);
}

TEST(KhanPopup, WithoutCallbackClosesAfterItsCountdown) {
    ViewHarness h;
    openPopup(h.stage, std::make_unique<KhanPopup>(&h.loop));
    // Covers 300 ms of opening, 2000 ms of countdown and the closing, with some time to spare.
    h.advanceMs(3000);
    EXPECT_EQ(h.popups().popUpCount(), 0u);
}

TEST(CreditsPopup, AFailedLoadLeavesItOpenUntilTheCloseButton) {
    ViewHarness h;
    model::Constants::POPUP_CREDITS_URL = "http://127.0.0.1:9/creditos";
    auto& box = openPopup(h.stage, std::make_unique<CreditsPopup>(&h.loop));
    auto* credits = static_cast<CreditsPopup*>(box.panel());
    h.advanceMs(400);
    ASSERT_NE(credits->webView(), nullptr);
    EXPECT_EQ(credits->webView()->location(), "http://127.0.0.1:9/creditos");
    EXPECT_EQ(credits->webView()->loadCount(), 1);
    EXPECT_DOUBLE_EQ(credits->actualWidth(), 700);
    // 97 % of the panel's 700, which is 679.
    EXPECT_DOUBLE_EQ(credits->webView()->actualWidth(), 700 * 0.97);
    ASSERT_TRUE(h.snapshot("credits"));
    h.advanceMs(11000);  // error reported, watchdog expired: still open
    EXPECT_EQ(h.popups().popUpCount(), 1u);
    // Neither the error nor the expired watchdog starts another load.
    EXPECT_EQ(credits->webView()->loadCount(), 1);
    h.tapCentreOf(*credits->btnClose());
    h.advanceMs(90);
    // After 90 ms the box is still closing; it leaves the manager when the transition ends.
    EXPECT_EQ(h.popups().popUpCount(), 1u);
    h.advanceMs(400);
    EXPECT_EQ(h.popups().popUpCount(), 0u);
}

TEST(CreditsPopup, ACompletedLoadStopsTheWatchdog) {
    ViewHarness h;
    // The loader is shared by all web views, so it is put back at the end. The check in between is
    // an EXPECT, which does not return early and skip that.
    auto saved = WebView::loader;
    WebView::loader = [](WebView& v, const std::string&) { v.reportComplete(); };
    auto& box = openPopup(h.stage, std::make_unique<CreditsPopup>(&h.loop));
    h.advanceMs(100);
    EXPECT_FALSE(static_cast<CreditsPopup*>(box.panel())->isWatchdogRunning());
    WebView::loader = saved;
}

TEST(CreditsPopup, ShowsTheCreditsPageInTheNativeViewOverItsFrameOnceLoaded) {
    ViewHarness h;
    platform::webview::FakeWebView::installFactory();
    platform::runtime::NativeStage native;
    // A static pointer to a local object: it has to be cleared before native goes out of scope.
    brevio::controls::QuestionWebView::STAGE = &native;
    model::Constants::POPUP_CREDITS_URL = "https://school.example/creditos";
    auto& box = openPopup(h.stage, std::make_unique<CreditsPopup>(&h.loop));
    auto* credits = static_cast<CreditsPopup*>(box.panel());
    h.advanceMs(400);
    ASSERT_EQ(platform::webview::FakeWebView::instances().size(), 1u);
    auto& page = *platform::webview::FakeWebView::last();
    ASSERT_EQ(page.loads().size(), 1u);
    EXPECT_EQ(page.loads()[0].content, "https://school.example/creditos");
    EXPECT_FALSE(page.isAttached());  // nothing over the frame until the page is there

    page.completeLoad("Créditos");
    // Gives the stage a frame in which to attach the loaded page.
    h.advanceMs(20);
    EXPECT_TRUE(page.isAttached());
    EXPECT_FALSE(credits->isWatchdogRunning());
    // The page lies over the web view's rectangle, in stage pixels.
    auto* web = credits->webView();
    const auto a = web->localToGlobal({0, 0}), b = web->localToGlobal({web->actualWidth(), web->actualHeight()});
    // The position is rounded from the top left corner and the size from the difference of the
    // corners: a left edge at 172.5 becomes 173, while a width of 679 stays 679.
    EXPECT_EQ(page.viewport(), (platform::webview::Viewport{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
                                                            static_cast<int>(std::lround(b.x - a.x)),
                                                            static_cast<int>(std::lround(b.y - a.y))}));
    // Two empty rectangles would also match above, so the width is checked on its own.
    EXPECT_GT(page.viewport().width, 600);

    // Closing takes the page off at once; the box's end releases the native view.
    h.tapCentreOf(*credits->btnClose());
    EXPECT_FALSE(page.isAttached());
    // The native view goes with the box, so page must not be used after this.
    h.advanceMs(500);
    EXPECT_EQ(h.popups().popUpCount(), 0u);
    EXPECT_TRUE(platform::webview::FakeWebView::instances().empty());
    brevio::controls::QuestionWebView::STAGE = nullptr;
    platform::webview::WebView::resetFactory();
}

TEST(PopupQuestion, HeaderTitleCastsABlackShadowTwoPixelsDownRight) {
    ViewHarness h;
    auto& q = h.stage.addChild(std::make_unique<PopupQuestion>());
    q.setSize(600, 400);
    h.advanceMs(20);
    ASSERT_NE(q.header(), nullptr);
    // The cast gives null for any other kind of renderer, and the assertion then stops the test
    // before the shadow fields are read.
    auto* title = dynamic_cast<vindel::brevio::controls::text::DropShadowTextRenderer*>(q.header()->titleRenderer());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Questão");
    EXPECT_EQ(title->dropShadowOffsetX, 2);
    EXPECT_EQ(title->dropShadowOffsetY, 2);
    EXPECT_EQ(title->dropShadowColor, 0x000000u);
    // Brings the text's layout up to date before its quads are counted.
    title->settle();
    EXPECT_GT(title->shadowBatch().numQuads(), 0u) << "the shadow is laid out with the title";
    EXPECT_EQ(title->textFormat().size, 30);
}

TEST(PopupQuestion, PlacesTheWebViewInsideTheBorderAndReleasesItOnClose) {
    ViewHarness h;
    auto& q = h.stage.addChild(std::make_unique<PopupQuestion>());
    q.setSize(600, 400);
    q.setPosition(100, 50);
    q.showQuestion();  // no web view: nothing happens
    auto& view = q.addChild(std::make_unique<WebView>(&h.loop));
    // The popup owns the view as a child; this field is a bare pointer to it, which closing resets
    // to null.
    q.webview = &view;
    q.validate();
    q.showQuestion();
    // The popup's x of 100 plus a border of 10. Below, y adds the 55 high header, giving 115, and
    // the size loses the border on both sides: 600 - 20 = 580 and 400 - 55 - 20 = 325.
    EXPECT_EQ(view.viewPort().x, 110);
    EXPECT_EQ(view.viewPort().y, 50 + 55 + 10);
    EXPECT_EQ(view.viewPort().width, 580);
    EXPECT_EQ(view.viewPort().height, 400 - 55 - 20);
    ASSERT_TRUE(h.snapshot("popup-question"));
    int closes = 0;
    // Listened for on the stage, not on the popup, so the event has to get that far.
    auto sub = h.stage.on(control::event::AppEvent::POPUP_QUESTION_CLOSE_EVENT, [&](platform::events::Event&) { ++closes; });
    h.tapCentreOf(*q.btnClose());
    EXPECT_EQ(q.webview, nullptr);
    EXPECT_EQ(closes, 1);
}
