// The content viewer's web kinds on the themed headless stage: address completion, the ready delay,
// the web page panel's watchdog and prompts, the snapshot swap and the close handshake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewerRig.h"
#include "app/apps/contentviewer/panel/WebPanel.h"
#include "app/view/apps/AppKinds.h"
#include "platform/display/Image.h"

using namespace vindel;
using apps::contentviewer::panel::WebPanel;
using viewertest::AppContentViewer;
using viewertest::AppContentViewerEvent;
using viewertest::ViewerRig;
using Ev = AppContentViewerEvent;

namespace {

class WebViewer : public ::testing::Test {
protected:
    // An active viewer of that kind that has asked for its address.
    AppContentViewer& opened(int type = AppContentViewer::WEB_TYPE) {
        // After these two calls the viewer has raised its address request and its web view exists,
        // but no page is loading yet.
        auto& v = rig.addViewer(type);
        rig.activate();
        return v;
    }
    WebPanel& panel() { return *rig.viewer->webPanel(); }
    void loadPage(const std::string& url = "http://contents.local/page.html") {
        rig.viewer->load(url);
        rig.h.advanceMs(32);
    }
    // Counts text loads too, so the blank page put up after a failure or a cancel adds one.
    std::size_t loadCount() { return rig.page().loads().size(); }

    ViewerRig rig;
};

struct AddressCase {
    const char* name;
    int type;
    const char* address;
    const char* handed;
};
class AddressCompletion : public WebViewer, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(AddressCompletion, KindDecidesWhetherThePageSizeIsAppended) {
    const auto& c = GetParam();
    opened(c.type);
    loadPage(c.address);
    ASSERT_EQ(loadCount(), 1u);
    EXPECT_EQ(rig.page().loads()[0].content, c.handed);
}

// A 1000 x 600 panel less padding 5 and border 3 each side leaves 984 x 584.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AddressCompletion,
    ::testing::Values(AddressCase{"webPlain", 1, "http://c/p.html", "http://c/p.html"},
                      AddressCase{"webQuery", 1, "http://c/p?a=1", "http://c/p?a=1"},
                      AddressCase{"videoPlain", 2, "http://c/player", "http://c/player?width=984&height=584"},
                      AddressCase{"videoQuery", 2, "http://c/player?id=7", "http://c/player?id=7&width=984&height=584"},
                      AddressCase{"videoQueryLater", 2, "http://c/p/?x#y?", "http://c/p/?x#y?&width=984&height=584"},
                      AddressCase{"imagePlain", 4, "http://c/img", "http://c/img?width=984&height=584"}),
    [](const auto& info) { return std::string(info.param.name); });

// The address carries the exact inner width, 1000.4 - 10 - 6 = 984.4, while the viewport holds
// whole pixels. Rounding down to 984 would leave the last 0.4 pixel uncovered. The whole height of
// 584 is the same in both.
TEST_F(WebViewer, FractionalSizesRoundTheViewUpAndStayPlainInTheAddress) {
    rig.addViewer(AppContentViewer::IMAGE_TYPE, 1000.4, 600);
    rig.activate();
    loadPage("http://c/img");
    EXPECT_EQ(rig.page().loads().at(0).content, "http://c/img?width=984.4&height=584");
    EXPECT_EQ(rig.page().viewport().width, 985);  // 990.4 - 6, rounded up
    EXPECT_EQ(rig.page().viewport().height, 584);
}

TEST(ContentViewerKind, DescriptorsMakeItByKind) {
    view::apps::AppKinds::registerAll();
    auto made = view::apps::AppKinds::make("AppContentViewer", nullptr);
    auto* viewer = dynamic_cast<AppContentViewer*>(made.get());
    ASSERT_NE(viewer, nullptr);
    // No type was set after making it, so this is the default kind.
    EXPECT_EQ(viewer->type, AppContentViewer::WEB_TYPE);
}

// The top padding moves the panel down and shortens it: 600 - 91 = 509, less 16 for the panel's
// own padding and border gives 493, the height in both the address and the viewport. The viewport
// is in stage coordinates, so its top is 100 + 91 + 8 = 199. The background still spans the whole
// viewer.
TEST_F(WebViewer, APopupsPaddingsFrameThePanel) {
    auto& v = rig.addViewer(AppContentViewer::VIDEO_TYPE);
    v.setPaddingTop(91);  // a popup's header and description strip
    rig.h.advanceMs(32);
    rig.activate();
    loadPage("http://c/v");
    EXPECT_EQ(panel().y(), 91);
    EXPECT_EQ(panel().actualHeight(), 600 - 91);
    EXPECT_EQ(rig.page().loads().at(0).content, "http://c/v?width=984&height=493");
    EXPECT_EQ(rig.page().viewport(), (platform::webview::Viewport{12 + 8, 100 + 91 + 8, 984, 493}));
    EXPECT_EQ(v.background()->height(), 600);
}

// Activation counts only when its flag arrives on a viewer that has already been drawn. A flag set
// before the first draw is used up by that draw without effect, and a full redraw doesn't stand in
// for it. Otherwise the address would be requested before the host's opening zoom has ended.
TEST_F(WebViewer, AFullRedrawNeverActivates) {
    // Built by hand because addViewer draws at once and leaves no room to set the flag first. The
    // rig's viewer pointer stays null here, so panel() can't be used.
    auto made = std::make_unique<AppContentViewer>(&rig.h.loop);
    made->invalidate(AppContentViewer::INVALIDATION_FLAG_APP_ACTIVATE);  // before the first draw
    made->addEventListener(Ev::REQUEST_URL_EVENT, [this](platform::events::Event& e) { rig.raised.push_back({e.type(), {}}); });
    made->setSize(800, 500);
    auto& v = rig.h.stage.addChild(std::move(made));
    rig.h.advanceMs(48);
    ASSERT_NE(v.webPanel(), nullptr);
    EXPECT_EQ(v.webPanel()->webView(), nullptr);
    EXPECT_TRUE(rig.raised.empty());
    v.invalidate();  // a later full redraw
    rig.h.advanceMs(32);
    EXPECT_TRUE(rig.raised.empty());
    v.invalidate(AppContentViewer::INVALIDATION_FLAG_APP_ACTIVATE);
    rig.h.advanceMs(32);
    EXPECT_EQ(rig.raised.size(), 1u);
    EXPECT_NE(v.webPanel()->webView(), nullptr);
}

// Completion stops the watchdog and starts the one-second wait: nothing is raised after 980 ms,
// one event after 1020 ms. Even then the page stays hidden until the host calls showContent.
TEST_F(WebViewer, PageIsAnnouncedOneSecondAfterItCompletedAndShownOnlyThen) {
    auto& v = opened();
    EXPECT_EQ(rig.types(), std::vector<std::string>{Ev::REQUEST_URL_EVENT});
    v.load("");  // nothing to hand over
    rig.h.advanceMs(32);
    EXPECT_EQ(loadCount(), 0u);
    loadPage("http://contents.local/texto.pdf");
    ASSERT_EQ(loadCount(), 1u);
    EXPECT_EQ(rig.page().viewport(), (platform::webview::Viewport{12 + 8, 100 + 8, 984, 584}));
    EXPECT_FALSE(panel().webView()->visible());

    rig.page().completeLoad("Texto");
    EXPECT_TRUE(panel().isCompleted());
    EXPECT_FALSE(panel().isWatchdogRunning());
    rig.h.advanceMs(980);
    EXPECT_EQ(rig.count(Ev::CONTENT_READY_EVENT), 0);
    rig.h.advanceMs(40);
    EXPECT_EQ(rig.count(Ev::CONTENT_READY_EVENT), 1);
    EXPECT_FALSE(panel().webView()->visible());
    v.showContent();
    EXPECT_TRUE(panel().webView()->visible());
    EXPECT_TRUE(rig.h.snapshot("contentviewer-web"));
}

// The watchdog starts at 20 s and each time-out adds 20 s to the next wait: 20, 40, 60. The first
// two time-outs raise a prompt, the third an error with no way to go on.
TEST_F(WebViewer, WatchdogAsksTwiceWithGrowingDelaysThenFailsForGood) {
    opened();
    loadPage();
    // The 32 ms spent in loadPage count as well: 32 + 19950 = 19982 ms is just short of 20 s, and
    // 50 ms more passes it.
    rig.h.advanceMs(19'950);
    EXPECT_EQ(rig.count(Ev::ERROR_TIMEOUT_EVENT), 0);
    rig.h.advanceMs(50);
    ASSERT_EQ(rig.count(Ev::ERROR_TIMEOUT_EVENT), 1);
    auto prompt = rig.lastPrompt();
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->type(), control::event::ConfirmEvent::CONFIRM_EXIT_EVENT);
    EXPECT_FALSE(panel().isWatchdogRunning());  // waits for the answer
    EXPECT_EQ(panel().watchdogDelayMs(), 40'000);
    EXPECT_EQ(loadCount(), 1u);  // the page goes on loading; never reloaded

    prompt->okHandler();
    // The new wait starts at the answer, so time spent with the prompt open isn't taken from the
    // 40 s.
    EXPECT_TRUE(panel().isWatchdogRunning());
    rig.h.advanceMs(39'990);
    EXPECT_EQ(rig.count(Ev::ERROR_TIMEOUT_EVENT), 1);
    rig.h.advanceMs(20);
    ASSERT_EQ(rig.count(Ev::ERROR_TIMEOUT_EVENT), 2);
    EXPECT_EQ(panel().watchdogDelayMs(), 60'000);
    rig.lastPrompt()->okHandler();
    rig.h.advanceMs(59'990);
    EXPECT_EQ(rig.count(Ev::ERROR_EVENT), 0);
    rig.h.advanceMs(20);
    ASSERT_EQ(rig.count(Ev::ERROR_EVENT), 1);
    ASSERT_NE(rig.lastError(), nullptr);
    EXPECT_EQ(rig.lastError()->message, "[AppContentViewer.onError] ");
    EXPECT_EQ(rig.lastError()->errorID, 0);

    // Blank, hidden, address forgotten; the blank page's own completion and later failures change nothing.
    EXPECT_GE(rig.page().stopCount(), 1);
    EXPECT_EQ(rig.page().loads().back().kind, platform::webview::FakeWebView::Load::Kind::Text);
    EXPECT_FALSE(panel().webView()->visible());
    EXPECT_EQ(panel().url(), "");
    rig.page().completeLoad();
    rig.page().failLoad(-1002, "late");
    // Twice the ready delay, so an announcement started by the blank page's completion would have
    // shown by now.
    rig.h.advanceMs(2000);
    EXPECT_EQ(rig.types().size(), 4u);  // the request, two prompts, one error
    EXPECT_EQ(rig.count(Ev::CONTENT_READY_EVENT), 0);
}

// Cancelling ends the load at the first prompt: the host gets the cancel event and no error event
// is expected. The 1100 ms at the end outlast the one-second ready delay, which shows that the
// late completion started none.
TEST_F(WebViewer, GivingUpBlanksThePageAndTellsTheHost) {
    opened();
    loadPage();
    rig.h.advanceMs(20'016);
    auto prompt = rig.lastPrompt();
    ASSERT_TRUE(prompt);
    prompt->cancelHandler();
    EXPECT_EQ(rig.count(Ev::CANCEL_CONFIRM_USER_EVENT), 1);
    EXPECT_FALSE(panel().webView()->visible());
    EXPECT_EQ(rig.page().loads().back().kind, platform::webview::FakeWebView::Load::Kind::Text);
    rig.page().completeLoad("Página");  // the load that was given up
    rig.h.advanceMs(1100);
    EXPECT_EQ(rig.count(Ev::CONTENT_READY_EVENT), 0);
}

// The title test is case-sensitive and looks for "Erro" anywhere, so "Server Error" is a failure
// and "página sem erro" a normal completion. The ignored load error leaves both the failure count
// and the running watchdog untouched.
TEST_F(WebViewer, ErrorTitlesCountButLowerCaseAndError3228DoNot) {
    opened();
    loadPage();
    rig.page().failLoad(WebPanel::IGNORED_LOAD_ERROR, "frame load interrupted");
    EXPECT_EQ(panel().failureCount(), 0);
    EXPECT_TRUE(panel().isWatchdogRunning());
    rig.page().completeLoad("Server Error");  // "Error" holds "Erro"
    EXPECT_EQ(panel().failureCount(), 1);
    // Raised at once, with no clock step, because the page is still hidden and needs no picture
    // first.
    EXPECT_EQ(rig.count(Ev::ERROR_TIMEOUT_EVENT), 1);
    EXPECT_FALSE(panel().isCompleted());
    rig.page().completeLoad("página sem erro");
    EXPECT_TRUE(panel().isCompleted());
    // A good completion clears earlier failures, even with a prompt still unanswered.
    EXPECT_EQ(panel().failureCount(), 0);
}

// The prompt stays open while the page completes behind it. Continuing must not restart the
// watchdog then, or a page that has already loaded would later be reported as slow.
TEST_F(WebViewer, CompletionDuringThePromptMakesContinueANoOp) {
    opened();
    loadPage();
    rig.h.advanceMs(20'016);
    auto prompt = rig.lastPrompt();
    rig.page().completeLoad("Vídeo");
    EXPECT_EQ(panel().failureCount(), 0);
    prompt->okHandler();
    EXPECT_FALSE(panel().isWatchdogRunning());
    rig.h.advanceMs(1016);
    EXPECT_EQ(rig.count(Ev::CONTENT_READY_EVENT), 1);

    // A failure after completion (a link inside the page) still asks; continue then waits no more.
    rig.viewer->showContent();
    rig.page().failLoad(-1009, "offline");
    // The page is shown by now, so the prompt comes only after its picture has been taken, which
    // needs the clock to move.
    rig.h.advanceMs(32);
    ASSERT_EQ(rig.count(Ev::ERROR_TIMEOUT_EVENT), 2);
    rig.lastPrompt()->okHandler();
    EXPECT_FALSE(panel().isWatchdogRunning());
}

// With a visible page the failure first takes a snapshot, then swaps the picture in and detaches
// the web view, and only then raises the prompt. Continuing reverses the swap and brings back the
// live page.
TEST_F(WebViewer, APromptOverAShownPageWaitsForThePicture) {
    auto& v = opened();
    loadPage();
    rig.page().setPageColor(0x3366CCFF);
    rig.page().completeLoad("Jogo");
    rig.h.advanceMs(1016);
    v.showContent();
    ASSERT_TRUE(panel().webView()->visible());

    rig.page().failLoad(-1005, "connection lost");
    EXPECT_EQ(rig.count(Ev::ERROR_TIMEOUT_EVENT), 0);  // not before the page is covered
    EXPECT_TRUE(panel().webView()->visible());
    rig.h.advanceMs(32);
    EXPECT_EQ(rig.count(Ev::ERROR_TIMEOUT_EVENT), 1);
    EXPECT_EQ(rig.page().snapshotCount(), 1);
    EXPECT_TRUE(panel().isShowingPicture());
    EXPECT_FALSE(panel().webView()->visible());
    EXPECT_FALSE(rig.page().isAttached());
    EXPECT_TRUE(rig.h.snapshot("contentviewer-web-picture"));

    rig.lastPrompt()->okHandler();
    EXPECT_TRUE(panel().webView()->visible());
    EXPECT_FALSE(panel().isShowingPicture());
}

// The quarter second runs from the swap to the picture, not from the call: the picture is up after
// 32 ms, and the event follows within the next 250 ms.
TEST_F(WebViewer, ClosingSwapsToThePictureAndIsReadyAQuarterSecondLaterOnce) {
    auto& v = opened();
    loadPage();
    rig.page().completeLoad("Página");
    rig.h.advanceMs(1016);
    v.showContent();
    v.deactivate();
    // A repeated call must not start a second close, which would raise the ready event twice.
    v.deactivate();
    EXPECT_FALSE(v.touchable());
    rig.h.advanceMs(32);  // draw, then the snapshot on the next turn
    EXPECT_TRUE(panel().isShowingPicture());
    EXPECT_FALSE(panel().webView()->visible());
    EXPECT_EQ(rig.count(Ev::CLOSE_READY_EVENT), 0);
    rig.h.advanceMs(250);
    EXPECT_EQ(rig.count(Ev::CLOSE_READY_EVENT), 1);
    rig.h.advanceMs(1000);
    EXPECT_EQ(rig.count(Ev::CLOSE_READY_EVENT), 1);
}

// The page was never shown and a prompt is still unanswered, yet closing has to finish. The host
// waits for this event, so a failed load must not hold it back.
TEST_F(WebViewer, ClosingAfterAFailedLoadIsReadyAsAfterAShownPage) {
    auto& v = opened();
    loadPage();
    rig.page().failLoad(404, "Not Found");
    rig.h.advanceMs(20'016);
    v.deactivate();
    rig.h.advanceMs(32);
    rig.h.advanceMs(250);
    EXPECT_EQ(rig.count(Ev::CLOSE_READY_EVENT), 1);
}

// Without activation there is no web view to picture or wait for. The whole list is compared, so
// this also shows that no address was requested.
TEST_F(WebViewer, ClosingBeforeActivationIsReadyAtOnce) {
    auto& v = rig.addViewer(AppContentViewer::VIDEO_TYPE);
    v.deactivate();
    rig.h.advanceMs(16);
    EXPECT_EQ(rig.types(), std::vector<std::string>{Ev::CLOSE_READY_EVENT});
}

// Disposal comes 500 ms into the one-second ready delay, and the 1000 ms after it run well past
// the end of that delay. The test still holds the prompt, so its handlers can be called after the
// panel is gone and must do nothing.
TEST_F(WebViewer, DisposalCancelsTheReadyCallAndSilencesAnOpenPrompt) {
    auto& v = opened();
    loadPage();
    rig.h.advanceMs(20'016);
    auto prompt = rig.lastPrompt();
    rig.page().completeLoad("Página");
    rig.h.advanceMs(500);
    // Fetched before the removal, because page() can't be relied on once the viewer is disposed.
    auto disposed = rig.page().disposal();
    rig.h.stage.removeChild(v, platform::display::Dispose::Yes);
    rig.h.advanceMs(1000);
    EXPECT_EQ(rig.count(Ev::CONTENT_READY_EVENT), 0);
    EXPECT_TRUE(*disposed);
    prompt->okHandler();
    prompt->cancelHandler();
    EXPECT_EQ(rig.count(Ev::CANCEL_CONFIRM_USER_EVENT), 0);
    // A timer left in the loop could call into the disposed panel.
    EXPECT_EQ(rig.h.loop.pendingTimerCount(), 0u);
}

// A new address clears the failure count and starts the watchdog, but keeps the delay raised by
// the earlier time-out. The second page therefore gets 40 s: no failure at 32 + 39950 = 39982 ms,
// one at 40082 ms.
TEST_F(WebViewer, NewAddressStartsOverWithTheGrownDelay) {
    opened();
    loadPage("http://c/a");
    rig.h.advanceMs(20'016);
    EXPECT_EQ(panel().failureCount(), 1);
    loadPage("http://c/b");
    EXPECT_EQ(loadCount(), 2u);
    EXPECT_EQ(panel().failureCount(), 0);
    EXPECT_TRUE(panel().isWatchdogRunning());
    rig.h.advanceMs(39'950);
    EXPECT_EQ(panel().failureCount(), 0);
    rig.h.advanceMs(100);
    EXPECT_EQ(panel().failureCount(), 1);
}

// Activation creates the web view but doesn't load an address set earlier, so a host has to hand
// the address over after activating. This drives a bare panel, since the viewer itself asks for
// the address only on activation.
TEST_F(WebViewer, AnAddressBeforeActivationIsKeptButNeverLoaded) {
    auto& p = rig.h.stage.addChild(std::make_unique<WebPanel>(&rig.h.loop));
    p.setSize(400, 300);
    p.setUrl("http://c/early");
    rig.h.advanceMs(32);
    p.activate();
    rig.h.advanceMs(32);
    ASSERT_NE(p.webView(), nullptr);
    EXPECT_TRUE(rig.page().loads().empty());
    EXPECT_EQ(p.url(), "http://c/early");
    bool ready = false;
    p.close([&] { ready = true; });
    EXPECT_FALSE(ready);  // with a web view: a quarter second later
    rig.h.advanceMs(260);
    EXPECT_TRUE(ready);
}

}  // namespace
