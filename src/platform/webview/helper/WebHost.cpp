/*
 * Drives one WebKitGTK view in a borderless window of its own: handle() turns each line from the
 * app into engine calls, and the engine's signals go back as lines through the channel.
 * placeWindow() is where the window is shown, moved, sized or hidden, from the last viewport, the
 * shown flag and the parent's origin. Loads the app asked for set ownLoad_, which lets one
 * navigation pass without a question; other navigations wait in pending_ until decide() settles
 * them. The last sent address, title and history state are kept, so repeats are mostly left out.
 * It all runs on the GTK main loop.
 */
#include "platform/webview/helper/WebHost.h"

#include <gdk/gdkx.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/webview/PercentDecode.h"

namespace vindel::platform::webview::helper {

namespace {

// The result has no line breaks, so it fits as one word of a line. Empty text adds no word at all,
// which the reading side of this protocol has to take as an empty field.
std::string b64(std::string_view text) {
    if (text.empty()) return {};
    gchar* out = g_base64_encode(reinterpret_cast<const guchar*>(text.data()), text.size());
    std::string s(out);
    g_free(out);
    return s;
}

// The string is built from the decoded size and not up to a terminator, so zero bytes inside the
// text survive.
std::string unb64(const std::string& text) {
    if (text.empty()) return {};
    gsize size = 0;
    guchar* out = g_base64_decode(text.c_str(), &size);
    std::string s(reinterpret_cast<const char*>(out), size);
    g_free(out);
    return s;
}

// Splits on any run of blanks, so an empty last field yields no word: "url " gives one word, and
// handle() then reads its argument as empty.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// What the answer to a snapshot needs, held apart from the host because the engine may call back
// after the host is destroyed.
struct SnapshotJob {
    LineChannel* channel;
    std::string seq;
};

// Cairo's premultiplied native-endian ARGB to straight RGBA bytes.
std::string rgbaBytes(cairo_surface_t* image) {
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    // In RGB24 the top byte of a pixel is undefined, so alpha is taken as 255 and not read.
    const bool opaque = cairo_image_surface_get_format(image) == CAIRO_FORMAT_RGB24;
    const unsigned char* data = cairo_image_surface_get_data(image);
    std::string out(static_cast<std::size_t>(width) * height * 4, '\0');
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    for (int y = 0; y < height; ++y) {
        // Rows are found by the stride, which may be larger than width * 4; the output has no such
        // padding, so 3 x 2 pixels give exactly 24 bytes.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x, dst += 4) {
            const std::uint32_t p = row[x];
            const unsigned a = opaque ? 255u : p >> 24;
            unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Undoes the premultiplication, with a / 2 added to round to nearest: a red of 64 at
            // alpha 128 becomes (64 * 255 + 64) / 128 = 128. Alpha 255 needs no change, and alpha
            // 0 would divide by zero.
            if (a != 0 && a != 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            // A colour above its alpha would not fit in a byte: 101 at alpha 100 gives 258, which
            // is held at 255 so that it does not wrap round to 2.
            dst[0] = static_cast<unsigned char>(r > 255 ? 255 : r);
            dst[1] = static_cast<unsigned char>(g > 255 ? 255 : g);
            dst[2] = static_cast<unsigned char>(b > 255 ? 255 : b);
            dst[3] = static_cast<unsigned char>(a);
        }
    }
    return out;
}

// The app loads its pages into a hidden view and waits on what their timers do (the page bridge
// sends on timers), so a hidden page must run as a shown one does: the engine's throttling of
// hidden pages, which stretches their timers to a second and more, is turned off.
void keepHiddenPagesRunning(WebKitSettings* settings) {
#if WEBKIT_CHECK_VERSION(2, 42, 0)
    static constexpr const char* kThrottles[] = {"HiddenPageDOMTimerThrottling", "HiddenPageDOMTimerThrottlingAutoIncreases",
                                                 "HiddenPageCSSAnimationSuspension"};
    // Features are matched by name at run time, so a name this engine does not list is skipped
    // without an error. The list is owned here and released after the loop; the features in it are
    // only borrowed.
    WebKitFeatureList* all = webkit_settings_get_all_features();
    for (gsize i = 0; i < webkit_feature_list_get_length(all); ++i) {
        WebKitFeature* feature = webkit_feature_list_get(all, i);
        for (const char* name : kThrottles)
            if (std::strcmp(webkit_feature_get_identifier(feature), name) == 0)
                webkit_settings_set_feature_enabled(settings, feature, FALSE);
    }
    webkit_feature_list_unref(all);
#else
    (void)settings;
#endif
}

// Runs first in every document, in a world of its own the page cannot reach. A frame inside the
// page may navigate only to web addresses (a content policy on its parent, so a frame cannot send
// the app what looks like the page's own navigation), and may never navigate the whole page (every
// frame element is sandboxed without top navigation, and kept so). A policy read from a meta
// element stays after the element is gone, so the document is left as the page wrote it.
constexpr const char* kFrameGuardWorld = "vindel-frame-guard";
// A document without a head gets one just long enough to hold the policy. A frame without a
// sandbox attribute receives the wide list, which lacks top navigation; one with its own list
// keeps it minus those tokens, so "allow-scripts allow-top-navigation" becomes "allow-scripts".
// The observer handles frames added later and changes to the attribute. The guard's own edits wake
// it again, but that second pass finds nothing to change, so it settles.
constexpr const char* kFrameGuard = R"JS((function () {
  var d = document, root = d.documentElement, ns = "http://www.w3.org/1999/xhtml";
  if (!root) return;
  var head = d.head, made = !head;
  if (made) { head = d.createElementNS(ns, "head"); root.insertBefore(head, root.firstChild); }
  var policy = d.createElementNS(ns, "meta");
  policy.httpEquiv = "Content-Security-Policy";
  policy.content = "frame-src http: https: data: blob:";
  head.appendChild(policy);
  head.removeChild(policy);
  if (made) root.removeChild(head);
  var open = "allow-scripts allow-same-origin allow-forms allow-popups allow-popups-to-escape-sandbox allow-modals allow-downloads allow-pointer-lock allow-presentation";
  var top = ["allow-top-navigation", "allow-top-navigation-by-user-activation", "allow-top-navigation-to-custom-protocols"];
  function guard(frame) {
    if (frame.getAttribute("sandbox") === null) { frame.setAttribute("sandbox", open); return; }
    top.forEach(function (token) { if (frame.sandbox.contains(token)) frame.sandbox.remove(token); });
  }
  function scan(node) {
    if (node.nodeType !== 1) return;
    if (node.localName === "iframe" || node.localName === "frame") guard(node);
    if (node.querySelectorAll) Array.prototype.forEach.call(node.querySelectorAll("iframe, frame"), guard);
  }
  new MutationObserver(function (records) {
    records.forEach(function (r) {
      if (r.type === "attributes") scan(r.target);
      else Array.prototype.forEach.call(r.addedNodes, scan);
    });
  }).observe(d, {childList: true, subtree: true, attributes: true, attributeFilter: ["sandbox"]});
})();)JS";

void guardFrames(WebKitWebView* view) {
    WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(view);
    // Injected into all frames, so frames nested in frames are guarded as well, and at document
    // start, before the page's own scripts run. The two null lists mean that no address is left
    // out.
    WebKitUserScript* script = webkit_user_script_new_for_world(kFrameGuard, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                                                WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
                                                                kFrameGuardWorld, nullptr, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
}

}  // namespace

// Builds the window and view, and configures the engine before any page is loaded. Signal handlers
// get the bare host pointer, which is why the destructor has to disconnect them.
WebHost::WebHost(LineChannel& channel, unsigned long parentWindow) : channel_(channel), parentWindow_(parentWindow) {
    cancellable_ = g_cancellable_new();
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window_), "vindel-webview");
    gtk_window_set_decorated(GTK_WINDOW(window_), FALSE);
    gtk_window_set_skip_taskbar_hint(GTK_WINDOW(window_), TRUE);
    gtk_window_set_skip_pager_hint(GTK_WINDOW(window_), TRUE);
    gtk_window_set_resizable(GTK_WINDOW(window_), TRUE);
    // The window is the app's to close: a close request from the desktop only hides it.
    g_signal_connect(window_, "delete-event", G_CALLBACK(gtk_widget_hide_on_delete), nullptr);

    view_ = WEBKIT_WEB_VIEW(webkit_web_view_new());
    gtk_widget_set_size_request(GTK_WIDGET(view_), 1, 1);
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    WebKitSettings* settings = webkit_web_view_get_settings(view_);
    webkit_settings_set_enable_javascript(settings, TRUE);
    // A script may open a window only in answer to a user's action; such a request then arrives in
    // onDecidePolicy().
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    keepHiddenPagesRunning(settings);
    guardFrames(view_);

    g_signal_connect(view_, "decide-policy", G_CALLBACK(&WebHost::onDecidePolicy), this);
    g_signal_connect(view_, "load-changed", G_CALLBACK(&WebHost::onLoadChanged), this);
    g_signal_connect(view_, "load-failed", G_CALLBACK(&WebHost::onLoadFailed), this);
    g_signal_connect(view_, "notify::title", G_CALLBACK(&WebHost::onNotify), this);
    g_signal_connect(view_, "notify::uri", G_CALLBACK(&WebHost::onNotify), this);
    g_signal_connect(view_, "focus-in-event", G_CALLBACK(&WebHost::onFocusIn), this);
    g_signal_connect(view_, "focus-out-event", G_CALLBACK(&WebHost::onFocusOut), this);
    g_signal_connect(view_, "web-process-terminated", G_CALLBACK(&WebHost::onWebProcessTerminated), this);
    gtk_widget_show(GTK_WIDGET(view_));
    // Realizing creates the GDK window without showing it. setParent() below needs that window to
    // tie it to the parent.
    gtk_widget_realize(window_);

    setParent(parentWindow_);
}

// Runs at construction and again for each "parent" command, so it first undoes the previous
// parent: its timer, then its reference. With 0, or on a display other than X11, there is no
// parent and the viewport is placed in screen coordinates.
void WebHost::setParent(unsigned long parentWindow) {
    if (followSource_) g_source_remove(followSource_);
    followSource_ = 0;
    if (parent_) g_object_unref(parent_);
    parent_ = nullptr;
    parentWindow_ = parentWindow;
    GdkDisplay* display = gdk_display_get_default();
    if (parentWindow_ && GDK_IS_X11_DISPLAY(display)) {
        // The parent belongs to another process and may vanish at any moment. Without the trap,
        // GDK's default handling of the resulting X error would end the helper.
        gdk_x11_display_error_trap_push(display);
        parent_ = gdk_x11_window_foreign_new_for_display(display, parentWindow_);
        if (parent_) gdk_window_set_transient_for(gtk_widget_get_window(window_), parent_);
        gdk_x11_display_error_trap_pop_ignored(display);
        // Polls the parent's position five times a second, so the window catches up when the app
        // window is moved.
        if (parent_) followSource_ = g_timeout_add(200, &WebHost::onFollowParent, this);
    }
    // Without a parent to be stacked over, the window asks to stay above all others instead.
    gtk_window_set_keep_above(GTK_WINDOW(window_), parent_ ? FALSE : TRUE);
    placedX_ = placedY_ = -1;  // place again against the new origin
    placeWindow();
}

WebHost::~WebHost() {
    // Cancelled first, so that scripts and snapshots still under way finish with a cancelled
    // error; onSnapshot() then returns without using the channel.
    g_cancellable_cancel(cancellable_);
    if (followSource_) g_source_remove(followSource_);
    // Each unanswered navigation is refused and the reference taken in onDecidePolicy() is given
    // back.
    for (auto& [seq, p] : pending_) {
        webkit_policy_decision_ignore(p.decision);
        g_object_unref(p.decision);
    }
    pending_.clear();
    // Destroying the window can still raise signals such as a loss of focus, which must not reach
    // a host that is half gone.
    g_signal_handlers_disconnect_by_data(view_, this);
    gtk_widget_destroy(window_);
    if (parent_) g_object_unref(parent_);
    g_object_unref(cancellable_);
}

// ---- Commands ----------------------------------------------------------------------------------

void WebHost::handle(const std::string& line) {
    // Unknown commands, and those whose required words are missing, do nothing.
    const auto w = words(line);
    if (w.empty()) return;
    const std::string& kind = w[0];
    const auto arg = [&](std::size_t i) { return i < w.size() ? w[i] : std::string{}; };
    if (kind == "show") {
        shown_ = true;
        placeWindow();
    } else if (kind == "hide") {
        shown_ = false;
        placeWindow();
    } else if (kind == "viewport" && w.size() >= 5) {
        // atoi() gives 0 for a word that is not a number, so a malformed width or height hides the
        // window.
        x_ = std::atoi(w[1].c_str());
        y_ = std::atoi(w[2].c_str());
        width_ = std::atoi(w[3].c_str());
        height_ = std::atoi(w[4].c_str());
        placeWindow();
    } else if (kind == "url") {
        loadOwn(unb64(arg(1)));
    } else if (kind == "text") {
        std::string mime = unb64(arg(1));
        const std::string text = unb64(arg(2));
        if (mime.empty()) mime = "text/html";
        GBytes* bytes = g_bytes_new(text.data(), text.size());
        // Set before the load starts, because the engine's policy question for it must find the
        // flag already up.
        ownLoad_ = true;
        // The bytes are always declared as UTF-8, and with no base address relative links in the
        // text have nothing to resolve against.
        webkit_web_view_load_bytes(view_, bytes, mime.c_str(), "UTF-8", nullptr);
        g_bytes_unref(bytes);
    } else if (kind == "script") {
        runScript(unb64(arg(1)));
    } else if (kind == "stop") {
        webkit_web_view_stop_loading(view_);
    } else if (kind == "reload") {
        // With no page there is nothing to reload, and a flag left up would let the page's next
        // navigation through unasked. The checks in "back" and "forward" serve the same end.
        if (webkit_web_view_get_uri(view_)) {
            ownLoad_ = true;
            webkit_web_view_reload(view_);
        }
    } else if (kind == "back") {
        if (webkit_web_view_can_go_back(view_)) {
            ownLoad_ = true;
            webkit_web_view_go_back(view_);
        }
    } else if (kind == "forward") {
        if (webkit_web_view_can_go_forward(view_)) {
            ownLoad_ = true;
            webkit_web_view_go_forward(view_);
        }
    } else if (kind == "focus") {
        focus(arg(1));
    } else if (kind == "decide" && w.size() >= 3) {
        // Only the exact word "allow" lets the navigation go on; anything else cancels it.
        decide(std::atoi(w[1].c_str()), w[2] == "allow");
    } else if (kind == "snapshot" && w.size() >= 2) {
        // The number stays text, since it is only sent back with the answer.
        snapshot(w[1]);
    } else if (kind == "parent" && w.size() >= 2) {
        setParent(std::strtoul(w[1].c_str(), nullptr, 10));
    } else if (kind == "quit") {
        gtk_main_quit();
    }
}

// Brings the window in line with the current state and may be called at any time. The viewport is
// relative to the parent: with the parent's origin at 100, 50 and a viewport at 10, 20 the window
// goes to 110, 70. An empty viewport hides the window just as "hide" does.
void WebHost::placeWindow() {
    if (!shown_ || width_ <= 0 || height_ <= 0) {
        gtk_widget_hide(window_);
        sizeHiddenView();
        return;
    }
    int x = x_, y = y_;
    if (parent_) {
        GdkDisplay* display = gdk_display_get_default();
        int ox = 0, oy = 0;
        gdk_x11_display_error_trap_push(display);
        gdk_window_get_origin(parent_, &ox, &oy);
        gdk_x11_display_error_trap_pop_ignored(display);
        x += ox;
        y += oy;
    }
    const bool visible = gtk_widget_get_visible(window_);
    // The follow timer comes through here every 200 ms, so an unchanged place must cost no window
    // requests. A hidden window goes on even when its numbers match, to be moved and shown again.
    if (visible && x == placedX_ && y == placedY_ && width_ == placedWidth_ && height_ == placedHeight_) return;
    if (width_ != placedWidth_ || height_ != placedHeight_) gtk_window_resize(GTK_WINDOW(window_), width_, height_);
    gtk_window_move(GTK_WINDOW(window_), x, y);
    if (!visible) gtk_widget_show(window_);
    placedX_ = x;
    placedY_ = y;
    placedWidth_ = width_;
    placedHeight_ = height_;
}

// A hidden window gets no size of its own, so its page would be laid out (and first pictured) at
// whatever size it had last, 1 x 1 for a view never shown: the view is given the viewport's size.
void WebHost::sizeHiddenView() {
    if (width_ <= 0 || height_ <= 0) return;
    GtkAllocation now;
    gtk_widget_get_allocation(GTK_WIDGET(view_), &now);
    // Already laid out at this size, so the page is spared another layout.
    if (now.width == width_ && now.height == height_) return;
    GtkRequisition minimum;
    // GTK expects a widget to be asked for its preferred size before it is given an allocation and
    // warns otherwise; the answer itself is not used.
    gtk_widget_get_preferred_size(GTK_WIDGET(view_), &minimum, nullptr);
    GtkAllocation wanted{0, 0, width_, height_};
    gtk_widget_size_allocate(GTK_WIDGET(view_), &wanted);
}

gboolean WebHost::onFollowParent(gpointer self) {
    auto* host = static_cast<WebHost*>(self);
    // A hidden window has no place to keep up with; "show" computes it afresh.
    if (host->shown_) host->placeWindow();
    return G_SOURCE_CONTINUE;
}

// Also used for new-window requests the app has allowed. An empty address loads a blank page.
void WebHost::loadOwn(const std::string& uri) {
    ownLoad_ = true;
    webkit_web_view_load_uri(view_, uri.empty() ? "about:blank" : uri.c_str());
}

void WebHost::runScript(const std::string& url) {
    std::string_view code(url);
    constexpr std::string_view scheme = "javascript:";
    // The scheme is matched without regard to case, so "JavaScript:f()" leaves "f()". Text without
    // the scheme is run whole.
    if (code.size() >= scheme.size() && g_ascii_strncasecmp(code.data(), scheme.data(), scheme.size()) == 0)
        code.remove_prefix(scheme.size());
    const std::string script = percentDecode(code);
    // Evaluations reach the page in the order they are started; the result is of no interest.
    webkit_web_view_evaluate_javascript(
        view_, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr, cancellable_,
        [](GObject* view, GAsyncResult* result, gpointer) {
            // The finish call is needed to collect the outcome, and whatever it returns is owned
            // here. A script that throws is dropped silently: the app gets no line about it.
            GError* error = nullptr;
            if (JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error))
                g_object_unref(value);
            if (error) g_error_free(error);
        },
        nullptr);
}

void WebHost::decide(int seq, bool allow) {
    auto found = pending_.find(seq);
    if (found == pending_.end()) return;  // already settled by the engine or answered twice
    // The entry leaves the map before the engine is told, so a second answer with the same number
    // finds nothing.
    Pending p = std::move(found->second);
    pending_.erase(found);
    if (!allow) {
        webkit_policy_decision_ignore(p.decision);
    } else if (p.newWindow) {
        // There is no second view to open, so the engine's request is refused and the address is
        // loaded in this view. Going through loadOwn() keeps the app from being asked about it
        // again.
        webkit_policy_decision_ignore(p.decision);
        loadOwn(p.uri);
    } else {
        webkit_policy_decision_use(p.decision);
    }
    // Gives back the reference that kept the decision alive while the app made up its mind.
    g_object_unref(p.decision);
}

// Brings the window to the front before the view takes the keyboard. A word other than "up" or
// "down" stops there, without moving focus within the view.
void WebHost::focus(const std::string& direction) {
    gtk_window_present(GTK_WINDOW(window_));
    gtk_widget_grab_focus(GTK_WIDGET(view_));
    if (direction == "up") gtk_widget_child_focus(GTK_WIDGET(view_), GTK_DIR_TAB_FORWARD);
    else if (direction == "down") gtk_widget_child_focus(GTK_WIDGET(view_), GTK_DIR_TAB_BACKWARD);
}

void WebHost::snapshot(const std::string& seq) {
    // Ownership passes to onSnapshot(), which frees the job on every path, including cancellation.
    auto* job = new SnapshotJob{&channel_, seq};
    webkit_web_view_get_snapshot(view_, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, cancellable_,
                                 &WebHost::onSnapshot, job);
}

void WebHost::onSnapshot(GObject* view, GAsyncResult* result, gpointer data) {
    std::unique_ptr<SnapshotJob> job(static_cast<SnapshotJob*>(data));
    GError* error = nullptr;
    cairo_surface_t* surface = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(view), result, &error);
    const bool cancelled = error && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
    if (error) g_error_free(error);
    // Checked before the job is used: after the host's destruction the channel pointer may no
    // longer be good.
    if (cancelled) {
        if (surface) cairo_surface_destroy(surface);
        return;  // the host is gone
    }
    // A failure is answered too, with size 0 0, so the app need not wait for its timeout.
    if (!surface) {
        job->channel->send("snapshot " + job->seq + " 0 0");
        return;
    }
    cairo_surface_t* image = surface;
    // Pixels can be read directly only from an image surface, so any other kind is painted into
    // one of the view's size.
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) {
        GtkAllocation a;
        gtk_widget_get_allocation(GTK_WIDGET(view), &a);
        image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(a.width, 0), std::max(a.height, 0));
        cairo_t* cr = cairo_create(image);
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    // Finishes pending drawing; Cairo requires this before the pixel memory is read.
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const cairo_format_t format = cairo_image_surface_get_format(image);
    // rgbaBytes() reads each pixel as 32 bits with eight per channel, which holds for these two
    // formats alone.
    if (width <= 0 || height <= 0 || (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)) {
        job->channel->send("snapshot " + job->seq + " 0 0");
    } else {
        job->channel->send("snapshot " + job->seq + " " + std::to_string(width) + " " + std::to_string(height) + " " +
                           b64(rgbaBytes(image)));
    }
    // The copy is released only when one was made; otherwise both names stand for the same
    // surface, which must be released once.
    if (image != surface) cairo_surface_destroy(image);
    cairo_surface_destroy(surface);
}

// ---- Engine notices ----------------------------------------------------------------------------

gboolean WebHost::onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                 gpointer self) {
    auto* host = static_cast<WebHost*>(self);
    // Responses are only reported, never held: one "status" line for the main document, while
    // responses for frames and other resources pass without notice.
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
        auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
        if (!webkit_response_policy_decision_is_main_frame_main_resource(response)) return FALSE;
        WebKitURIResponse* r = webkit_response_policy_decision_get_response(response);
        const guint status = webkit_uri_response_get_status_code(r);
        if (status == 0) return FALSE;  // not HTTP
        std::string line = "status " + std::to_string(status);
        if (SoupMessageHeaders* headers = webkit_uri_response_get_http_headers(r)) {
            // Of all the headers only Location is passed on; without it the line ends after the
            // code.
            if (const char* location = soup_message_headers_get_one(headers, "Location")) line += " " + b64(location);
        }
        host->channel_.send(line);
        return FALSE;  // the engine's own handling
    }
    auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(navigation);
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const bool newWindow = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
    // The flag is spent on one navigation, so whatever the page starts afterwards is asked about.
    // A new-window request is never taken for the app's own load and leaves the flag up.
    if (host->ownLoad_ && !newWindow) {
        host->ownLoad_ = false;
        return FALSE;
    }
    const int seq = host->nextSeq_++;
    // The extra reference keeps the decision valid after this handler returns. Returning TRUE
    // below tells the engine that the answer will come later, so the navigation stands still until
    // decide() is called with this number.
    host->pending_[seq] = Pending{WEBKIT_POLICY_DECISION(g_object_ref(decision)), uri ? uri : "", newWindow};
    host->channel_.send("changing " + std::to_string(seq) + " " + b64(uri ? uri : "") + (newWindow ? " window" : ""));
    return TRUE;
}

void WebHost::onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
    auto* host = static_cast<WebHost*>(self);
    switch (event) {
    case WEBKIT_LOAD_STARTED:
        // Clears a flag that no policy question used up, so that it cannot excuse a later
        // navigation by the page, and forgets the previous load's failure.
        host->ownLoad_ = false;
        host->loadFailed_ = false;
        break;
    case WEBKIT_LOAD_COMMITTED:
        host->sendLocation(true);  // a new document, even at the same address
        host->sendHistory();
        break;
    case WEBKIT_LOAD_FINISHED:
        host->ownLoad_ = false;
        host->sendLocation();
        host->sendHistory();
        // WebKit reports a load as finished even after it failed, so the failure noted in
        // onLoadFailed() holds back "complete".
        if (!host->loadFailed_) host->channel_.send("complete");
        break;
    default:
        break;
    }
}

gboolean WebHost::onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError* error, gpointer self) {
    auto* host = static_cast<WebHost*>(self);
    host->ownLoad_ = false;
    host->loadFailed_ = true;
    // Loads that were cancelled or cut short by a policy decision still count as failed, so no
    // "complete" follows, but they send no error line either.
    const bool quiet = g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
                       g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
    if (!quiet) host->channel_.send("error " + std::to_string(error->code) + " " + b64(error->message ? error->message : ""));
    return TRUE;  // no error page of the engine's own
}

void WebHost::onNotify(GObject*, GParamSpec* property, gpointer self) {
    // Serves both the title and the address. Address changes during a load are passed over here,
    // because onLoadChanged() reports the address once the document commits.
    auto* host = static_cast<WebHost*>(self);
    if (std::strcmp(g_param_spec_get_name(property), "title") == 0) {
        host->sendTitle();
    } else if (!webkit_web_view_is_loading(host->view_)) {
        host->sendLocation();  // a change within the page (fragment, history state)
        host->sendHistory();
    }
}

gboolean WebHost::onFocusIn(GtkWidget*, GdkEvent*, gpointer self) {
    // Returning FALSE lets the event go on to the view's own handler, which the engine needs to
    // take the keyboard.
    static_cast<WebHost*>(self)->channel_.send("focusin");
    return FALSE;
}

gboolean WebHost::onFocusOut(GtkWidget*, GdkEvent*, gpointer self) {
    static_cast<WebHost*>(self)->channel_.send("focusout");
    return FALSE;
}

void WebHost::onWebProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer self) {
    auto* host = static_cast<WebHost*>(self);
    // The termination reason is sent in the place of an engine error number. Nothing is reloaded
    // here; that is left to the app.
    host->channel_.send("error " + std::to_string(static_cast<int>(reason)) + " " + b64("web page process ended"));
}

// Sends the address when it differs from the last one sent, or whenever "always" is set. A reload
// thus sends one line at commit, and the finish that follows at the same address sends none.
void WebHost::sendLocation(bool always) {
    const char* uri = webkit_web_view_get_uri(view_);
    const std::string now = uri ? uri : "";
    if (now == location_ && !always) return;
    location_ = now;
    channel_.send("changed " + b64(location_));
}

void WebHost::sendHistory() {
    const int back = webkit_web_view_can_go_back(view_) ? 1 : 0;
    const int forward = webkit_web_view_can_go_forward(view_) ? 1 : 0;
    // One line carries both flags, sent when either differs: going from 0 0 to 1 0 sends "history
    // 1 0".
    if (back == back_ && forward == forward_) return;
    back_ = back;
    forward_ = forward;
    channel_.send("history " + std::to_string(back) + " " + std::to_string(forward));
}

void WebHost::sendTitle() {
    const char* title = webkit_web_view_get_title(view_);
    // A page without a title counts as having an empty one, so leaving a titled page for it clears
    // the app's copy.
    const std::string now = title ? title : "";
    if (now == title_) return;
    title_ = now;
    channel_.send("title " + b64(title_));
}

}  // namespace vindel::platform::webview::helper
