#pragma once
// A native web view with a snapshot bitmap and the app side of the page bridge.
//
// The native view lies above every stage object, so owners show the snapshot (getSnapShot(), then
// on ON_GET_SNAPSHOT bitmapData() as a texture) while stage content must cover or slide over the page.
//
// Page bridge, app side. A page message is a navigation to
//     <prefix>[SWVData]<Base64 of the UTF-8 JSON {method, callBack?, arguments, id, queued}>
// (prefix "tuoba:", or "about:" on iOS): the navigation is cancelled, the named app function runs
// with the arguments, its result goes back when "callBack" asks for it, and the message is
// acknowledged with "javascript:StageWebViewBridge.signalReadyToReceive(<id>)" at once and then 4
// more times 500 ms apart, until the next page message. App calls go out as
//     javascript:StageWebViewBridge.doCall('<Base64 of {method, arguments, callBack}>')
// in the order they are made. Messages may arrive twice; each delivery runs its function.
//
// Only the page the app loaded may call: a page message is a navigation of the main frame whose
// decoded location starts with the prefix and marker, while the view shows the document the app's
// last load committed (the same address, fragment aside), or a page of the trusted host when one
// is set. A message from elsewhere (a page a link led to, a new-window request) is cancelled and
// ignored; frames inside a page cannot send one at all (the web view keeps them from it).
//
// Errors are VDLErrors with the code as id: 6601 no STAGE at construction, 6602 the native view is
// gone, 6603 a page message without "id" (the view hides for good), 6604 a page call of an unknown
// function (written to the trace, never thrown). A page message that cannot be decoded, or an app
// function that throws, is still acknowledged and then thrown from the native notice, so it reaches
// the loop's uncaught-error path.
//
// Timers run on the loop it is made with (acknowledgements). The snapshot notice is raised once
// the native view's picture has arrived (or failed, or timed out), on a later turn of that loop. Listeners of the native view's notices (WebViewEvents) go on nativeView();
// the wrapper itself raises only the three QuestionWebViewEvent types.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/events/EventDispatcher.h"
#include "platform/render/Bitmap.h"
#include "platform/runtime/EventLoop.h"
#include "platform/webview/WebView.h"

namespace vindel::platform::display { class Image; }
namespace vindel::platform::runtime { class NativeStage; }

namespace vindel::brevio::controls {

class QuestionWebView : public platform::events::EventDispatcher {
public:
    using Value = nlohmann::json;
    // Arguments in order; a null result means "nothing".
    using JSFunction = std::function<Value(const std::vector<Value>& arguments)>;

    static constexpr const char* DATA_MARKER = "[SWVData]";
    static constexpr const char* METHOD_MARKER = "[SWVMethod]";
    static constexpr const char* ON_DOM_READY = "___onDomReady";
    static constexpr const char* ON_DEVICE_READY = "___onDeviceReady";
    static constexpr int ACK_INTERVAL_MS = 500;
    static constexpr int ACK_REPEATS = 4;  // after the first

    // The native stage every wrapper attaches to; the start-up command sets it once from the
    // container's bean. Static: the one window of the process, reached by web views that panels
    // and popups deep inside the apps make without a container.
    static inline platform::runtime::NativeStage* STAGE = nullptr;

    // The page bridge script, line feeds and tabs removed (made once per process).
    static const std::string& bridgeScript();
    // "about:" on iOS, else "tuoba:".
    static std::string messagePrefix();
    // The text with the bridge script element after every "<head>".
    static std::string withBridgeScript(const std::string& html);
    // The Base64 text of a page message at `location`, or nullopt when it holds none.
    static std::optional<std::string> messagePayload(const std::string& location);
    // Whether `location` shows the document at `page` (the fragments aside).
    static bool isSameDocument(const std::string& location, const std::string& page);
    // Whether `location` is an http(s) address on exactly `host` (any port).
    static bool isOnHost(const std::string& location, const std::string& host);
    // The payload as its JSON object; throws VDLError (REFERENCE) when it is not Base64 of one (or
    // of one nested deeper than platform::json::kMaxNesting).
    static Value decodeMessage(const std::string& payload);

    explicit QuestionWebView(platform::runtime::EventLoop* loop, unsigned x = 0, unsigned y = 0, unsigned width = 400,
                             unsigned height = 400);
    ~QuestionWebView() override;

    // ---- Bridge --------------------------------------------------------------------------------
    void addJSEventListener(const std::string& name, JSFunction callback);  // replaces an earlier one
    void call(const std::string& functionName, JSFunction callback = {}, std::vector<Value> arguments = {});
    const std::optional<Value>& lastMessage() const { return lastMessage_; }
    // Pages of this host may call too, wherever the pupil went on it; empty: none.
    void setTrustedHost(std::string host) { trustedHost_ = std::move(host); }
    // Whether a page message arriving now would be taken.
    bool acceptsPageCalls() const;

    // ---- Loading (6602 once the native view is gone) --------------------------------------------
    void loadURL(const std::string& url);
    // "text/html" texts get the bridge script after every "<head>"; other types load unchanged.
    void loadString(const std::string& text, const std::string& mimeType = "text/html");
    void reload();
    void stop();
    void historyBack();
    void historyForward();
    void assignFocus(const std::string& direction = "none");
    std::string title() const;
    std::string location() const;
    bool isHistoryBackEnabled() const;
    bool isHistoryForwardEnabled() const;

    // ---- Placement, native stage pixels -------------------------------------------------------
    int x() const { return viewport_ ? viewport_->x : 0; }
    int y() const { return viewport_ ? viewport_->y : 0; }
    void setX(int v);
    void setY(int v);
    int width() const { return viewport_ ? viewport_->width : 0; }
    int height() const { return viewport_ ? viewport_->height : 0; }
    void setWidth(unsigned v) { setSize(v, static_cast<unsigned>(height())); }
    void setHeight(unsigned v) { setSize(static_cast<unsigned>(width()), v); }
    void setSize(unsigned width, unsigned height);
    std::optional<platform::webview::Viewport> viewport() const { return viewport_; }
    void setViewport(const platform::webview::Viewport& v);

    // ---- Visibility and snapshot --------------------------------------------------------------
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool snapShotVisible() const { return snapShotVisible_; }
    void setSnapShotVisible(bool visible);
    bool isBitmapShowing() const { return bitmapShowing_; }  // the snapshot stands in for the page
    bool hasError() const { return error_; }
    // Asks the native view for a picture of the page and answers the bitmap at once (reused while the
    // viewport keeps its size; black when new). The picture is painted into it later, just before
    // ON_GET_SNAPSHOT; a picture the engine could not paint leaves the bitmap as it was.
    const platform::render::Bitmap& getSnapShot();
    const platform::render::Bitmap& bitmapData() const { return bitmap_; }
    // Shows bitmapData() in `picture`, which keeps its present size once it has one.
    void showSnapshotIn(platform::display::Image& picture) const;

    platform::webview::WebView* nativeView() const { return view_.get(); }
    void dispose();

private:
    void requireView() const;
    void onLocationChanging(platform::events::Event& e);
    void onLocationChange(platform::events::Event& e);
    void trustNextDocument(std::string expected);
    void handleMessage(const std::string& payload);
    void acknowledge();
    void applyVisibility();
    void sendCall(const Value& message);

    std::unique_ptr<platform::webview::WebView> view_;
    platform::events::Subscription changingSub_, changeSub_;
    std::string trustedPage_;     // the document the app's last load committed
    bool awaitingCommit_ = false;  // the app's load has not committed yet
    std::string trustedHost_;
    std::optional<platform::webview::Viewport> viewport_;
    platform::render::Bitmap bitmap_;
    bool visible_ = true, snapShotVisible_ = false, error_ = false, bitmapShowing_ = false;
    std::map<std::string, JSFunction> functions_;
    std::optional<Value> lastMessage_;
    platform::runtime::EventLoop* loop_ = nullptr;
    platform::runtime::TimerId ackTimer_ = 0;
    int ackCount_ = 0;
};

}  // namespace vindel::brevio::controls
