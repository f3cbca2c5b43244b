// vindel-webview: hosts the browser engine for the app in its own process and window.
//
//   vindel-webview [--parent XID]
//
// Speaks the app's line protocol on the socket it gets as standard input (and output). XID, or
// $VINDEL_WEBVIEW_PARENT when no option is given, is the X11 window the viewport is relative to
// (decimal or 0x-hex). Ends when the app says "quit" or closes its end of the socket.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/webview/helper/LineChannel.h"
#include "platform/webview/helper/WebHost.h"

using namespace vindel::platform::webview::helper;

namespace {

unsigned long parseWindow(const char* text) {
    if (!text || !*text) return 0;
    char* end = nullptr;
    const unsigned long id = std::strtoul(text, &end, 0);
    return end && *end == '\0' ? id : 0;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned long parent = parseWindow(std::getenv("VINDEL_WEBVIEW_PARENT"));
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--parent") == 0 && i + 1 < argc) {
            parent = parseWindow(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--parent XID]   (the app's socket on standard input)\n", argv[0]);
            return 2;
        }
    }

    // The socket moves to a private descriptor that the engine's own processes do not inherit, and
    // standard output goes to standard error, so no library's printing can corrupt the protocol.
    const int socket = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);
    if (socket < 0) {
        std::perror("vindel-webview: standard input");
        return 1;
    }
    if (const int null = open("/dev/null", O_RDONLY); null >= 0) {
        dup2(null, STDIN_FILENO);
        close(null);
    }
    dup2(STDERR_FILENO, STDOUT_FILENO);
    signal(SIGPIPE, SIG_IGN);

    // The viewport is in native pixels, and parent window ids are X11 ids.
    setenv("GDK_SCALE", "1", 1);
    if (std::getenv("DISPLAY")) setenv("GDK_BACKEND", "x11", 0);
    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "vindel-webview: no display to open\n");
        close(socket);
        return 1;
    }

    LineChannel channel(socket);
    auto host = std::make_unique<WebHost>(channel, parent);
    channel.onLine = [&host](const std::string& line) {
        if (host) host->handle(line);
    };
    channel.onClosed = [] {
        if (gtk_main_level() > 0) gtk_main_quit();
    };
    channel.send("ready");
    if (channel.isOpen()) gtk_main();
    channel.onLine = nullptr;
    host.reset();
    return 0;
}
