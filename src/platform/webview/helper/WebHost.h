#pragma once
// The browser engine behind the helper's line protocol (see ProcessWebView.h for the lines): one
// borderless top-level window holding one web view, placed and sized in native pixels.
//
//  - With a parent window (an X11 window id), the viewport is relative to that window's client
//    area, the helper's window stays transient for it and follows it when it moves; without one,
//    the viewport is in screen pixels and the window is kept above.
//  - Navigations the page starts wait for the app's "decide"; the loads the app asks for itself
//    (url, text, reload, back, forward) are not announced. A new-window request is announced too,
//    marked as one, and, when allowed, opens in this same view.
//  - A frame inside the page navigates only to http, https, data and blob addresses and never
//    navigates the whole page: what the app is asked about a non-web address comes from the page
//    itself (or from a new-window request).
//  - Script URLs are percent-decoded and run in the current page in the order they arrive.
//  - Every document that commits is reported ("changed"), also at the address shown before; a
//    change within the page only when the address changes.
//  - A stop, or a navigation replaced by another, is not reported as a load error.
//  - A hidden window's page keeps running as a shown one does (no throttling of its timers) and is
//    laid out at the viewport's size, so it is ready to be shown or pictured as it stands.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <map>
#include <string>

#include "platform/webview/helper/LineChannel.h"

namespace vindel::platform::webview::helper {

class WebHost {
public:
    WebHost(LineChannel& channel, unsigned long parentWindow);  // parentWindow 0: none
    ~WebHost();
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    void handle(const std::string& line);

private:
    struct Pending {
        WebKitPolicyDecision* decision = nullptr;  // one reference held
        std::string uri;
        bool newWindow = false;
    };

    void placeWindow();
    void sizeHiddenView();
    void setParent(unsigned long parentWindow);  // 0: none (then kept above the other windows)
    void loadOwn(const std::string& uri);
    void runScript(const std::string& url);
    void decide(int seq, bool allow);
    void snapshot(const std::string& seq);
    void focus(const std::string& direction);
    void sendLocation(bool always = false);
    void sendHistory();
    void sendTitle();

    static gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision*, WebKitPolicyDecisionType, gpointer self);
    static void onLoadChanged(WebKitWebView*, WebKitLoadEvent, gpointer self);
    static gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError*, gpointer self);
    static void onNotify(GObject*, GParamSpec*, gpointer self);
    static gboolean onFocusIn(GtkWidget*, GdkEvent*, gpointer self);
    static gboolean onFocusOut(GtkWidget*, GdkEvent*, gpointer self);
    static void onWebProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer self);
    static void onSnapshot(GObject*, GAsyncResult*, gpointer job);
    static gboolean onFollowParent(gpointer self);

    LineChannel& channel_;
    unsigned long parentWindow_ = 0;
    GdkWindow* parent_ = nullptr;  // foreign window, one reference held
    GtkWidget* window_ = nullptr;
    WebKitWebView* view_ = nullptr;
    GCancellable* cancellable_ = nullptr;
    guint followSource_ = 0;

    bool shown_ = false;
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;  // native pixels
    int placedX_ = -1, placedY_ = -1, placedWidth_ = -1, placedHeight_ = -1;

    bool ownLoad_ = false;  // the next navigation was asked for by the app
    bool loadFailed_ = false;
    int nextSeq_ = 1;
    std::map<int, Pending> pending_;
    std::string location_, title_;
    int back_ = -1, forward_ = -1;  // last sent; -1 before the first
};

}  // namespace vindel::platform::webview::helper
