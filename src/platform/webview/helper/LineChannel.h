#pragma once
// The helper's end of the socket it shares with the app: whole lines in, whole lines out, driven by
// the GLib main loop.
//
// Guarantees:
//  - never blocks: lines to send wait in an outbox flushed whenever the socket takes more, and input
//    keeps being read meanwhile, so a large snapshot and a large page text can cross without either
//    side stalling;
//  - onLine runs once per complete line, without its line break, in arrival order;
//  - onClosed runs once, when the app closes its end or the socket fails.

#include <glib.h>

#include <functional>
#include <string>

namespace vindel::platform::webview::helper {

class LineChannel {
public:
    std::function<void(const std::string&)> onLine;
    std::function<void()> onClosed;

    explicit LineChannel(int fd);  // a stream socket, taken over (non-blocking, closed on destruction);
                                  // the process must ignore SIGPIPE
    ~LineChannel();
    LineChannel(const LineChannel&) = delete;
    LineChannel& operator=(const LineChannel&) = delete;

    void send(const std::string& line);  // the line break is added here
    bool isOpen() const { return fd_ >= 0; }

private:
    static gboolean onReadable(gint fd, GIOCondition condition, gpointer self);
    static gboolean onWritable(gint fd, GIOCondition condition, gpointer self);
    void flush();
    void close();

    int fd_ = -1;
    guint readSource_ = 0;
    guint writeSource_ = 0;
    std::string inbox_;
    std::string outbox_;
};

}  // namespace vindel::platform::webview::helper
