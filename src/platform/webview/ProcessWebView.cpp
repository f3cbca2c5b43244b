#include "platform/webview/ProcessWebView.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <utility>

#include "platform/crypto/Base64.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/NativeStage.h"

extern char** environ;

namespace vindel::platform::webview {

namespace {

std::string b64(std::string_view text) { return crypto::base64Encode(text); }
std::string unb64(std::string_view text) { return crypto::base64DecodeText(text).value_or(std::string{}); }

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

int toInt(const std::string& s) { return std::atoi(s.c_str()); }

// "snapshot SEQ W H B64RGBA": the pixels, or nullopt when the helper could not paint or the line
// does not hold what it says.
std::optional<render::Bitmap> decodePicture(const std::vector<std::string>& w) {
    constexpr int kLargest = 16384;
    const int width = toInt(w[2]), height = toInt(w[3]);
    if (width <= 0 || height <= 0 || width > kLargest || height > kLargest || w.size() < 5) return std::nullopt;
    auto bytes = crypto::base64Decode(w[4]);
    if (!bytes || bytes->size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) return std::nullopt;
    render::Bitmap picture(width, height);
    std::memcpy(picture.data(), bytes->data(), bytes->size());
    return picture;
}

}  // namespace

std::filesystem::path ProcessWebView::defaultHelperPath() {
    if (const char* env = std::getenv("VINDEL_WEBVIEW_HELPER"); env && *env) return env;
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto beside = self.parent_path() / "vindel-webview";
        if (std::filesystem::exists(beside, ec)) return beside;
    }
#ifdef VINDEL_WEBVIEW_BUILD_HELPER
    return VINDEL_WEBVIEW_BUILD_HELPER;
#else
    return "vindel-webview";
#endif
}

ProcessWebView::ProcessWebView(runtime::EventLoop* loop, std::filesystem::path helper) : loop_(loop) {
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pair[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pair[1], STDOUT_FILENO);
    const std::string program = helper.string();
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = -1;
    const int rc = program.find('/') != std::string::npos
                       ? posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ)
                       : posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pair[1]);
    if (rc != 0) {
        ::close(pair[0]);
        return;
    }
    fd_ = pair[0];
    pid_ = pid;
    fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
    if (loop_) loop_->addSource(this);
}

ProcessWebView::~ProcessWebView() { dispose(); }

void ProcessWebView::setStage(runtime::NativeStage* stage) {
    WebView::setStage(stage);
    if (stage && stage->nativeWindowId() != 0) send("parent " + std::to_string(stage->nativeWindowId()));
    send(stage ? "show" : "hide");
}

void ProcessWebView::setViewport(const Viewport& v) {
    WebView::setViewport(v);
    send("viewport " + std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.width) + " " +
         std::to_string(v.height));
}

void ProcessWebView::loadURL(const std::string& url) {
    if (!send((isScriptUrl(url) ? "script " : "url ") + b64(url))) reportMissing();
}

void ProcessWebView::loadString(const std::string& text, const std::string& mimeType) {
    if (!send("text " + b64(mimeType) + " " + b64(text))) reportMissing();
}

void ProcessWebView::assignFocus(std::string_view direction) { send("focus " + std::string(direction)); }

bool ProcessWebView::send(const std::string& line) {
    if (fd_ < 0) return false;
    std::string out = line + "\n";
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::send(fd_, out.data() + done, out.size() - done, MSG_NOSIGNAL);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd p{fd_, POLLOUT, 0};
            ::poll(&p, 1, 1000);
        } else {
            lost();
            return false;
        }
    }
    return true;
}

void ProcessWebView::readAvailable() {
    if (fd_ < 0) return;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
        if (n > 0) {
            inbox_.append(buf, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        lost();  // end of file or a hard error; the lines that came before are still handled
        break;
    }
    for (std::size_t nl; (nl = inbox_.find('\n')) != std::string::npos;) {
        lines_.push_back(inbox_.substr(0, nl));
        inbox_.erase(0, nl + 1);
    }
}

void ProcessWebView::prepare(std::vector<pollfd>& fds, int& timeoutMs) {
    if (fd_ >= 0) fds.push_back({fd_, POLLIN, 0});
    if (!lines_.empty()) timeoutMs = 0;
}

void ProcessWebView::dispatch(std::span<const pollfd>) {
    readAvailable();
    while (!lines_.empty()) {
        std::string line = std::move(lines_.front());
        lines_.pop_front();
        handle(line);  // a handler may throw: the loop's boundary catches it, the rest waits a turn
    }
}

void ProcessWebView::handle(const std::string& line) {
    const auto w = words(line);
    if (w.empty()) return;
    const std::string& kind = w[0];
    if (kind == "changing" && w.size() >= 3) {
        LocationChangeEvent e(WebViewEvents::LOCATION_CHANGING, unb64(w[2]), w.size() >= 4 && w[3] == "window");
        bool cancelled = false;
        try {
            dispatchEvent(e);
            cancelled = e.isDefaultPrevented();
        } catch (...) {
            send("decide " + w[1] + (e.isDefaultPrevented() ? " cancel" : " allow"));
            throw;
        }
        send("decide " + w[1] + (cancelled ? " cancel" : " allow"));
    } else if (kind == "changed" && w.size() >= 2) {
        location_ = unb64(w[1]);
        dispatchEvent(LocationChangeEvent(WebViewEvents::LOCATION_CHANGE, location_));
    } else if (kind == "complete") {
        dispatchEventWith(WebViewEvents::COMPLETE);
    } else if (kind == "title") {
        title_ = w.size() >= 2 ? unb64(w[1]) : std::string{};
    } else if (kind == "error" && w.size() >= 2) {
        dispatchEvent(WebViewErrorEvent(toInt(w[1]), w.size() >= 3 ? unb64(w[2]) : std::string{}));
    } else if (kind == "history" && w.size() >= 3) {
        back_ = w[1] == "1";
        forward_ = w[2] == "1";
    } else if (kind == "focusin") {
        dispatchEventWith(WebViewEvents::FOCUS_IN);
    } else if (kind == "focusout") {
        dispatchEventWith(WebViewEvents::FOCUS_OUT);
    } else if (kind == "snapshot" && w.size() >= 4) {
        answerSnapshot(toInt(w[1]), decodePicture(w));
    } else if (kind == "status" && w.size() >= 2) {
        std::vector<std::pair<std::string, std::string>> headers;
        if (w.size() >= 3 && !w[2].empty()) headers.emplace_back("Location", unb64(w[2]));
        dispatchEvent(ResponseStatusEvent(toInt(w[1]), std::move(headers)));
    }
}

void ProcessWebView::takeSnapshot(SnapshotHandler done) {
    if (!done || !loop_) return;  // without a loop nothing could ever answer
    const int seq = nextSeq_++;
    auto& slot = snapshots_[seq];
    slot.done = std::move(done);
    slot.timer = loop_->setTimeout(snapshotTimeoutMs, [this, seq] { answerSnapshot(seq, std::nullopt); });
    if (!send("snapshot " + std::to_string(seq))) failSnapshotsLater(std::exchange(snapshots_, {}));
}

void ProcessWebView::answerSnapshot(int seq, std::optional<render::Bitmap> picture) {
    auto found = snapshots_.find(seq);
    if (found == snapshots_.end()) return;  // given up on already, or never asked
    SnapshotHandler done = std::move(found->second.done);
    if (loop_) loop_->clearTimeout(found->second.timer);
    snapshots_.erase(found);
    done(std::move(picture));
}

void ProcessWebView::failSnapshotsLater(std::map<int, PendingSnapshot> pending) {
    events::WeakRef<ProcessWebView> life(this);
    for (auto& [seq, p] : pending) {
        if (!loop_) break;
        loop_->clearTimeout(p.timer);
        // Each on its own, so a handler that throws does not keep the others from running.
        loop_->defer([life, done = std::move(p.done)] {
            if (auto* self = life.get(); self && !self->disposed_) done(std::nullopt);
        });
    }
}

void ProcessWebView::lost() {
    failSnapshotsLater(std::exchange(snapshots_, {}));
    if (fd_ < 0) return;
    if (loop_) loop_->removeSource(this);
    ::close(fd_);
    fd_ = -1;
    if (pid_ > 0) {
        // The helper ends on end of input; give it a moment, then make sure.
        for (int i = 0; i < 50; ++i) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                return;
            }
            usleep(10'000);
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

void ProcessWebView::reportMissing() {
    if (reported_ || !loop_) return;
    reported_ = true;
    events::WeakRef<ProcessWebView> life(this);
    loop_->defer([life] {
        if (auto* self = life.get()) self->dispatchEvent(WebViewErrorEvent(kHelperMissingError, "web view helper not running"));
    });
}

void ProcessWebView::dispose() {
    disposed_ = true;
    for (auto& [seq, p] : snapshots_)
        if (loop_) loop_->clearTimeout(p.timer);
    snapshots_.clear();
    if (fd_ >= 0) send("quit");
    lost();
}

}  // namespace vindel::platform::webview
