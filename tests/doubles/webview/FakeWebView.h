#pragma once
// A scripted web view for tests: no engine, no window. It records what the app asks of it, and
// the test plays the page: navigations (which the app may cancel), load results, a title.
//
// Script URLs ("javascript:...") are recorded in order in scripts() and handed to onScript, so a
// test can answer them as a page would; they never count as loads. Notices are raised at once,
// inside the call that caused them, unlike a real engine; tests wrap page actions in the loop's
// boundary where a handler may throw. A load commits at once: the location changes and LOCATION_CHANGE
// is raised inside the call. Snapshots answer as the engine does, on a later turn of the loop it
// was made with: the page colour over the viewport's size, or nullopt when painting
// fails; holdSnapshots() keeps the answers back until releaseSnapshots().

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/EventLoop.h"
#include "platform/webview/WebView.h"

namespace vindel::platform::webview {

class FakeWebView final : public WebView {
public:
    struct Load {
        enum class Kind { Url, Text };
        Kind kind = Kind::Url;
        std::string content;   // the URL or the text
        std::string mimeType;  // for Kind::Text
    };

    // Every fake made by the factory below, newest last (cleared by installFactory()).
    static std::vector<FakeWebView*>& instances();
    // Makes WebView::create() answer new fakes. Call WebView::resetFactory() when done.
    static void installFactory();
    static FakeWebView* last() { return instances().empty() ? nullptr : instances().back(); }

    explicit FakeWebView(runtime::EventLoop* loop);
    ~FakeWebView() override;

    // ---- What the app did ----------------------------------------------------------------------
    const std::vector<Load>& loads() const { return loads_; }
    const std::vector<std::string>& scripts() const { return scripts_; }
    std::function<void(const std::string& script)> onScript;  // runs for every script URL
    int stopCount() const { return stopCount_; }
    int reloadCount() const { return reloadCount_; }
    int snapshotCount() const { return snapshotCount_; }
    bool isAttached() const { return stage() != nullptr; }
    bool isDisposed() const { return *disposed_; }
    // Whether dispose() ran, readable after the owner has freed the fake.
    std::shared_ptr<const bool> disposal() const { return disposed_; }
    const std::string& focusDirection() const { return focus_; }

    // ---- Playing the page ----------------------------------------------------------------------
    // The page sets its location: LOCATION_CHANGING, then (unless cancelled) the location changes
    // and LOCATION_CHANGE follows. Answers whether the navigation went ahead. A new-window request
    // that goes ahead opens in this view, as the helper does.
    bool navigate(const std::string& location, bool newWindow = false);
    void completeLoad(const std::string& title = {});  // COMPLETE with that title
    void failLoad(int errorID, const std::string& text);
    void setTitle(std::string title) { title_ = std::move(title); }
    void setHistory(bool back, bool forward) { back_ = back; forward_ = forward; }
    void setPageColor(std::uint32_t rgba) { pageColor_ = rgba; }  // what snapshots paint
    void setPaintFails(bool fails) { paintFails_ = fails; }
    void holdSnapshots() { holding_ = true; }
    void releaseSnapshots();  // the held answers, on the next loop turn
    std::size_t heldSnapshots() const { return held_.size(); }

    // ---- WebView -------------------------------------------------------------------------------
    void loadURL(const std::string& url) override;
    void loadString(const std::string& text, const std::string& mimeType = "text/html") override;
    void stop() override { ++stopCount_; }
    void reload() override { ++reloadCount_; }
    void historyBack() override {}
    void historyForward() override {}
    bool isHistoryBackEnabled() const override { return back_; }
    bool isHistoryForwardEnabled() const override { return forward_; }
    void assignFocus(std::string_view direction = "none") override { focus_ = direction; }
    std::string title() const override { return title_; }
    std::string location() const override { return location_; }
    void takeSnapshot(SnapshotHandler done) override;
    void dispose() override {
        *disposed_ = true;
        held_.clear();
    }

private:
    void answerLater(SnapshotHandler done);

    runtime::EventLoop* loop_ = nullptr;
    std::vector<Load> loads_;
    std::vector<std::string> scripts_;
    std::string title_, location_, focus_ = "none";
    std::shared_ptr<bool> disposed_ = std::make_shared<bool>(false);
    bool back_ = false, forward_ = false, paintFails_ = false, holding_ = false;
    std::vector<SnapshotHandler> held_;
    std::uint32_t pageColor_ = 0xFFFFFFFF;
    int stopCount_ = 0, reloadCount_ = 0, snapshotCount_ = 0;
};

}  // namespace vindel::platform::webview
