// The credits popup with the real helper and browser engine on a private X server: the credits page,
// served by a loopback HTTP server, loads into the native web view, which comes over the popup's
// frame once the page is there and leaves the screen when the popup closes. Skips without the helper
// or an X server.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "LoopbackHttpServer.h"
#include "RealWebViewFixture.h"
#include "app/brevio/controls/QuestionWebView.h"
#include "app/model/Constants.h"
#include "app/view/popups/CreditsPopup.h"
#include "app/view/popups/PopupBox.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Quad.h"

using namespace vindel;
using view::popups::CreditsPopup;

namespace {

constexpr int kPatienceMs = 30000;  // the engine's first start is slow on a loaded machine

class CreditsPopupHelper : public apptest::RealWebViewFixture {};

TEST_F(CreditsPopupHelper, TheCreditsPageLoadsIntoTheNativeViewOverTheFrame) {
    testsupport::LoopbackHttpServer server(4);
    testsupport::ScriptedAnswer page;
    page.body = "<html><head><title>Créditos</title></head><body style='margin:0;background:#336699'>Equipe</body></html>";
    page.contentType = "text/html; charset=utf-8";
    server.answer("GET", "/creditos", page);
    model::Constants::POPUP_CREDITS_URL = server.url("/creditos");

    auto popup = std::make_unique<CreditsPopup>(&loop_);
    popup->setBackground(std::make_unique<platform::display::Quad>(700, 600, 0xFFFFFF));
    auto& box = view::popups::openPopup(stage_, std::move(popup));
    auto* credits = static_cast<CreditsPopup*>(box.panel());
    ASSERT_TRUE(loop_.runUntil([&] { return credits->webView() && credits->webView()->isShowingPage(); }, kPatienceMs));
    auto* native = credits->webView()->nativeView();
    ASSERT_NE(native, nullptr);
    EXPECT_TRUE(loop_.runUntil([&] { return native->title() == "Créditos"; }, kPatienceMs)) << native->title();
    EXPECT_EQ(native->location(), server.url("/creditos"));
    EXPECT_FALSE(credits->isWatchdogRunning());
    ASSERT_TRUE(native->viewport());
    EXPECT_EQ(native->viewport()->width, static_cast<int>(std::lround(credits->webView()->actualWidth())));

    credits->btnClose()->dispatchEventWith(platform::controls::ControlEvents::TRIGGERED);
    EXPECT_FALSE(credits->webView()->isShowingPage());
    ASSERT_TRUE(loop_.runUntil([&] { return platform::controls::PopUpManager::forStage(stage_).popUpCount() == 0; }, kPatienceMs));
}

}  // namespace
