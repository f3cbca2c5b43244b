#pragma once
// The web view the app runs with: a client of the helper program `vindel-webview`, which hosts the
// browser engine in its own process and window, laid over the app window.
//
// The two talk over one socket pair (the helper's stdin and stdout), one line per message, words
// split by one space, every free text in Base64 so a line never holds a blank or a line break:
//   app -> helper:  parent XID | show | hide | viewport X Y W H | url B64 | text B64MIME B64TEXT | script B64 |
//                   stop | reload | back | forward | focus DIR | decide SEQ allow|cancel |
//                   snapshot SEQ | quit
//   helper -> app:  ready | changing SEQ B64LOC [window] | changed B64LOC | complete | title B64 |
//                   error ID B64TEXT | history 0|1 0|1 | focusin | focusout | status CODE B64LOC |
//                   snapshot SEQ W H B64RGBA   (W = H = 0 when it could not paint)
// The viewport is relative to the parent window (the stage's X11 window), sent before "show".
// A "changing" holds the engine's navigation until the app's "decide" with the same SEQ; "window"
// marks a request for a new window.
// Notices arrive through the event loop that was current at construction. A snapshot is one request
// line and, turns later, one answer line: the loop keeps running in between. A snapshot whose answer
// has not come within snapshotTimeoutMs, or whose helper went away, gets nullopt; a late answer is
// dropped.
// Without an event loop at construction nothing is ever reported, snapshots included.
// When the helper cannot be started or goes away, every later load reports one ERROR notice
// (kHelperMissingError) on the next loop turn.

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LoopSource.h"
#include "platform/webview/WebView.h"

namespace vindel::platform::webview {

class ProcessWebView final : public WebView, private runtime::LoopSource {
public:
    static constexpr int kHelperMissingError = 6700;

    // The helper used by default: $VINDEL_WEBVIEW_HELPER, else `vindel-webview` beside the running
    // program, else the one built in this build tree.
    static std::filesystem::path defaultHelperPath();

    // The loop it reads the helper on and times snapshots with (null: the helper is never read).
    explicit ProcessWebView(runtime::EventLoop* loop, std::filesystem::path helper = defaultHelperPath());
    ~ProcessWebView() override;

    bool isRunning() const { return fd_ >= 0; }
    int snapshotTimeoutMs = 3000;  // counted from the request, on the loop's clock

    void setStage(runtime::NativeStage* stage) override;
    void setViewport(const Viewport& viewport) override;
    void loadURL(const std::string& url) override;
    void loadString(const std::string& text, const std::string& mimeType = "text/html") override;
    void stop() override { send("stop"); }
    void reload() override { send("reload"); }
    void historyBack() override { send("back"); }
    void historyForward() override { send("forward"); }
    bool isHistoryBackEnabled() const override { return back_; }
    bool isHistoryForwardEnabled() const override { return forward_; }
    void assignFocus(std::string_view direction = "none") override;
    std::string title() const override { return title_; }
    std::string location() const override { return location_; }
    void takeSnapshot(SnapshotHandler done) override;
    std::size_t pendingSnapshots() const { return snapshots_.size(); }
    void dispose() override;

private:
    void prepare(std::vector<pollfd>& fds, int& timeoutMs) override;
    void dispatch(std::span<const pollfd> fds) override;

    struct PendingSnapshot {
        SnapshotHandler done;
        runtime::TimerId timer = 0;
    };

    bool send(const std::string& line);
    void readAvailable();  // takes what the socket holds; on end of input the helper is lost
    void handle(const std::string& line);
    void answerSnapshot(int seq, std::optional<render::Bitmap> picture);
    void failSnapshotsLater(std::map<int, PendingSnapshot> pending);
    void lost();
    void reportMissing();

    runtime::EventLoop* loop_ = nullptr;
    int fd_ = -1;
    int pid_ = -1;
    std::string inbox_;                 // bytes after the last complete line
    std::deque<std::string> lines_;     // complete lines not yet handled
    std::string title_, location_;
    bool back_ = false, forward_ = false;
    bool reported_ = false;
    bool disposed_ = false;
    int nextSeq_ = 1;
    std::map<int, PendingSnapshot> snapshots_;  // by request number
};

}  // namespace vindel::platform::webview
