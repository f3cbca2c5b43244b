/*
 * Drives a real content viewer without a native window: the fake web view stands in for the page,
 * and time moves only when a test advances the harness. The usual order is addViewer, activate,
 * then viewer->load, after which the test scripts the outcome through page() and advances the
 * clock. What the viewer raises lands in one list, which the query methods read by count, by order
 * or from the newest entry backwards. The stage owns the viewer; the rig keeps a plain pointer to
 * it.
 */
#pragma once
// The content viewer on the themed headless stage with the manual clock and scripted web views.
// Every event the viewer raises is recorded in order, with its payload.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "ViewHarness.h"
#include "app/apps/contentviewer/AppContentViewer.h"
#include "app/apps/contentviewer/AppContentViewerEvent.h"
#include "app/brevio/controls/QuestionWebView.h"
#include "app/error/VDLError.h"
#include "app/control/event/ConfirmEvent.h"
#include "app/theme/apps/AppContentViewerTheme.h"
#include "platform/runtime/NativeStage.h"
#include "doubles/webview/FakeWebView.h"

namespace vindel::viewertest {

using apps::contentviewer::AppContentViewer;
using apps::contentviewer::AppContentViewerEvent;

struct Raised {
    std::string type;
    std::any data;
};

class ViewerRig {
public:
    ViewerRig() {
        // The factory has to be in place before a panel creates its web view, which happens on
        // activation.
        platform::webview::FakeWebView::installFactory();
        brevio::controls::QuestionWebView::STAGE = &nativeStage;
        skin.theme = &h.theme;
        skin.postConstruct();
    }
    ~ViewerRig() {
        // The viewer is disposed first, while the native stage pointer and the fake factory are
        // still set and the list its listeners write to is still alive. Both are global, so they
        // are put back for the next test.
        h.stage.removeChildren(platform::display::Dispose::Yes);
        brevio::controls::QuestionWebView::STAGE = nullptr;
        platform::webview::WebView::resetFactory();
    }

    // A viewer of that kind as the host makes it: type and listeners first, then the first draw.
    AppContentViewer& addViewer(int type, double width = 1000, double height = 600, double x = 12, double y = 100) {
        auto made = std::make_unique<AppContentViewer>(&h.loop);
        made->type = type;
        for (const char* t : {AppContentViewerEvent::REQUEST_URL_EVENT, AppContentViewerEvent::CONTENT_READY_EVENT,
                              AppContentViewerEvent::ERROR_EVENT, AppContentViewerEvent::ERROR_TIMEOUT_EVENT,
                              AppContentViewerEvent::CANCEL_CONFIRM_USER_EVENT, AppContentViewerEvent::CLOSE_READY_EVENT})
            made->addEventListener(t, [this](platform::events::Event& e) { raised.push_back({e.type(), e.data}); });
        made->setPosition(x, y);
        made->setSize(width, height);
        // A second call makes this point at the newer viewer. Once a test removes the viewer from
        // the stage, the pointer must not be used again.
        viewer = &h.stage.addChild(std::move(made));
        h.advanceMs(32);
        return *viewer;
    }
    // The host's invalidation after the opening zoom.
    void activate() {
        viewer->invalidate(AppContentViewer::INVALIDATION_FLAG_APP_ACTIVATE);
        h.advanceMs(32);
    }
    // Needs a web view to exist, so call it only after activation.
    platform::webview::FakeWebView& page() { return *platform::webview::FakeWebView::last(); }

    std::vector<std::string> types() const {
        std::vector<std::string> out;
        for (const auto& r : raised) out.push_back(r.type);
        return out;
    }
    int count(const std::string& type) const {
        int n = 0;
        for (const auto& r : raised) n += r.type == type;
        return n;
    }
    // The ConfirmEvent of the last slow-load prompt.
    std::shared_ptr<control::event::ConfirmEvent> lastPrompt() const {
        for (auto it = raised.rbegin(); it != raised.rend(); ++it)
            if (it->type == AppContentViewerEvent::ERROR_TIMEOUT_EVENT)
                return std::any_cast<std::shared_ptr<control::event::ConfirmEvent>>(it->data);
        return nullptr;
    }
    // Null when no error was raised. The pointer leads into the recorded list, so read it before
    // further events are recorded, as growth may move the entries.
    const control::error::VDLError* lastError() const {
        for (auto it = raised.rbegin(); it != raised.rend(); ++it)
            if (it->type == AppContentViewerEvent::ERROR_EVENT) return std::any_cast<control::error::VDLError>(&it->data);
        return nullptr;
    }

    viewtest::ViewHarness h;
    theme::apps::AppContentViewerTheme skin;
    platform::runtime::NativeStage nativeStage;
    AppContentViewer* viewer = nullptr;
    std::vector<Raised> raised;
};

}  // namespace vindel::viewertest
