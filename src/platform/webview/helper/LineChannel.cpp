/*
 * Carries whole lines both ways over a non-blocking socket watched by the GLib main loop. send()
 * appends to the outbox and writes at once; a write watch exists only while the socket is full.
 * onReadable() drains the socket into the inbox, then cuts out complete lines and hands them to
 * onLine. End of input, a failed write and destruction all go through close(), and fd_ at -1 marks
 * a closed channel.
 */
#include "platform/webview/helper/LineChannel.h"

#include <fcntl.h>
#include <glib-unix.h>
#include <unistd.h>

#include <cerrno>

namespace vindel::platform::webview::helper {

LineChannel::LineChannel(int fd) : fd_(fd) {
    fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
    readSource_ = g_unix_fd_add(fd_, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), &LineChannel::onReadable, this);
}

LineChannel::~LineChannel() {
    // Dropped first so that close() does not call back into an owner that may itself be going
    // away.
    onClosed = nullptr;
    close();
}

void LineChannel::send(const std::string& line) {
    if (fd_ < 0) return;
    outbox_ += line;
    outbox_ += '\n';
    flush();
}

void LineChannel::flush() {
    while (fd_ >= 0 && !outbox_.empty()) {
        const ssize_t n = ::write(fd_, outbox_.data(), outbox_.size());
        if (n > 0) {
            outbox_.erase(0, static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Watched only while bytes are left over: an idle socket is nearly always writable and
            // would wake the loop without end.
            if (!writeSource_) writeSource_ = g_unix_fd_add(fd_, G_IO_OUT, &LineChannel::onWritable, this);
            return;
        } else {
            close();
            return;
        }
    }
    if (writeSource_) {
        g_source_remove(writeSource_);
        writeSource_ = 0;
    }
}

gboolean LineChannel::onWritable(gint, GIOCondition, gpointer self) {
    auto* channel = static_cast<LineChannel*>(self);
    channel->writeSource_ = 0;  // flush() adds a new watch when the socket is full again
    channel->flush();
    return G_SOURCE_REMOVE;
}

gboolean LineChannel::onReadable(gint, GIOCondition, gpointer self) {
    auto* channel = static_cast<LineChannel*>(self);
    char buf[65536];
    bool ended = false;
    for (;;) {
        const ssize_t n = ::read(channel->fd_, buf, sizeof buf);
        if (n > 0) {
            channel->inbox_.append(buf, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        ended = true;  // end of file or a hard error
        break;
    }
    // Lines that arrived before the end are still handled, in order.
    for (std::size_t nl; channel->fd_ >= 0 && (nl = channel->inbox_.find('\n')) != std::string::npos;) {
        // The line leaves the inbox before onLine runs. If a send() made by the handler closes the
        // channel, the loop condition ends the loop and the remaining lines are dropped.
        std::string line = channel->inbox_.substr(0, nl);
        channel->inbox_.erase(0, nl + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (channel->onLine) channel->onLine(line);
    }
    if (ended && channel->fd_ >= 0) {
        channel->readSource_ = 0;  // removed by returning G_SOURCE_REMOVE
        channel->close();
        return G_SOURCE_REMOVE;
    }
    return channel->fd_ >= 0 ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
}

void LineChannel::close() {
    if (fd_ < 0) return;
    if (readSource_) g_source_remove(readSource_);
    if (writeSource_) g_source_remove(writeSource_);
    readSource_ = writeSource_ = 0;
    ::close(fd_);
    fd_ = -1;
    if (auto closed = std::move(onClosed)) closed();
}

}  // namespace vindel::platform::webview::helper
