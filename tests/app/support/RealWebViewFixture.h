#pragma once
// A stage on the real loop with the real web view helper on a private X server, for tests that
// show pages in the app's own web views. Skips when the helper was not built or no X server runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "ScopedEnv.h"
#include "Xvfb.h"
#include "app/brevio/controls/QuestionWebView.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/NativeStage.h"
#include "platform/webview/ProcessWebView.h"
#include "MissingTool.h"

namespace vindel::apptest {

class RealWebViewFixture : public ::testing::Test {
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
        platform::webview::WebView::resetFactory();
        brevio::controls::QuestionWebView::STAGE = &nativeStage_;
        loop_.setFrameCallback([this](double s) {
            stage_.advanceTime(s);
            ++frames_;
        });
    }
    void TearDown() override {
        stage_.removeChildren(platform::display::Dispose::Yes);
        brevio::controls::QuestionWebView::STAGE = nullptr;
        env_.reset();
    }

    static inline testsupport::TestDisplay x_;

    platform::runtime::SystemClock clock_;
    platform::runtime::EventLoop loop_{clock_};
    platform::display::Stage stage_{1024, 768, 0x7FB8E0};
    platform::runtime::NativeStage nativeStage_;
    std::optional<ScopedEnv> env_;
    int frames_ = 0;
};

}  // namespace vindel::apptest
