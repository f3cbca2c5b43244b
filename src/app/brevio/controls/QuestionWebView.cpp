/*
 * Carries calls between the app and a web page over navigations, and decides whether the native
 * view or its snapshot is showing. A page call arrives as a location about to change, is unpacked
 * by messagePayload(), checked by acceptsPageCalls(), run by handleMessage() from the table of
 * named functions, and confirmed by acknowledge(). Calls to the page leave through sendCall() as
 * script addresses. loadURL() and loadString() set which document may call, and the commit notice
 * settles its final address. STAGE must be set before a view is made, and after dispose() the
 * native view is gone for good.
 */
#include "app/brevio/controls/QuestionWebView.h"

#include <cctype>
#include <iostream>

#include "app/brevio/events/QuestionWebViewEvent.h"
#include "app/brevio/utils/Information.h"
#include "app/business/service/UrlParts.h"
#include "app/error/ErrorCodes.h"
#include "app/error/VDLError.h"
#include "platform/crypto/Base64.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/json/Mapper.h"
#include "platform/webview/PercentDecode.h"

namespace vindel::brevio::controls {

namespace pw = platform::webview;
using control::error::VDLError;
using events::QuestionWebViewEvent;

namespace {

// The included file supplies the initializer itself, so it must consist of string literals and
// nothing else.
const char kEmbeddedScript[] =
#include "app/brevio/controls/QuestionWebViewScript.inc"
    ;

// Joins the script into one line. The script must therefore end its statements with semicolons and
// hold no // comments, since such a comment would swallow everything after it. Carriage returns
// are kept.
std::string stripLineBreaksAndTabs(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\n' && c != '\t') out += c;
    return out;
}

[[noreturn]] void raise(int code, const std::string& message) { throw VDLError(message, code); }

}  // namespace

const std::string& QuestionWebView::bridgeScript() {
    static const std::string script = stripLineBreaksAndTabs(kEmbeddedScript);
    return script;
}

std::string QuestionWebView::messagePrefix() { return utils::Information::isIOS() ? "about:" : "tuoba:"; }

// The search runs over the original text and resumes behind each match, so inserted script is
// never searched. The match is exact: "<HEAD>" or a head tag with attributes gets no script, and a
// text without "<head>" comes back unchanged.
std::string QuestionWebView::withBridgeScript(const std::string& html) {
    static constexpr std::string_view kHead = "<head>";
    const std::string element = "<script type=\"text/javascript\">" + bridgeScript() + "</script>";
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = html.find(kHead, from)) != std::string::npos; from = at + kHead.size()) {
        out.append(html, from, at + kHead.size() - from);
        out += element;
    }
    out.append(html, from, std::string::npos);
    return out;
}

// Decoding comes first because the brackets of the marker may arrive percent-encoded. A second
// marker ends the payload: with the "tuoba:" prefix, "tuoba:[SWVData]QUJDtuoba:[SWVData]REVG"
// yields "QUJD".
std::optional<std::string> QuestionWebView::messagePayload(const std::string& location) {
    const std::string decoded = pw::percentDecode(location);
    const std::string mark = messagePrefix() + DATA_MARKER;
    if (decoded.compare(0, mark.size(), mark) != 0) return std::nullopt;
    const auto next = decoded.find(mark, mark.size());
    return decoded.substr(mark.size(), next == std::string::npos ? std::string::npos : next - mark.size());
}

// "page.html#a" and "page.html#b" count as the same document. An empty `page`, as before the first
// load or after dispose(), matches nothing, not even an empty location.
bool QuestionWebView::isSameDocument(const std::string& location, const std::string& page) {
    const auto withoutFragment = [](const std::string& s) { return std::string_view(s).substr(0, s.find('#')); };
    return !page.empty() && withoutFragment(location) == withoutFragment(page);
}

// The host must match as a whole, so a subdomain does not count. Only the wanted host is lowered
// here; the comparison relies on the parsed one being in lower case.
bool QuestionWebView::isOnHost(const std::string& location, const std::string& host) {
    if (host.empty()) return false;
    const auto parts = business::service::UrlParts::parse(location);
    if (!parts || (parts->scheme != "http" && parts->scheme != "https")) return false;
    std::string wanted = host;
    for (auto& ch : wanted) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return parts->host == wanted;
}

QuestionWebView::QuestionWebView(platform::runtime::EventLoop* loop, unsigned x, unsigned y, unsigned width,
                                 unsigned height)
    : loop_(loop) {
    if (!STAGE) raise(6601, "QuestionWebView::Objeto 'STAGE' não pode estar nulo!");
    // Set before the placement calls at the end, because setX(), setY() and setSize() do nothing
    // without a viewport.
    viewport_ = pw::Viewport{0, 0, static_cast<int>(width), static_cast<int>(height)};
    view_ = pw::WebView::create(loop_);
    (void)bridgeScript();
    // The view ends up detached here; it is applyVisibility() that attaches it, through
    // setVisible() or setSnapShotVisible().
    if (utils::Information::isIOS()) {
        view_->setStage(STAGE);
        view_->setStage(nullptr);
    }
    // The page's argument, when it sent one, travels in the event's type-erased payload.
    addJSEventListener(ON_DEVICE_READY, [this](const std::vector<Value>& args) {
        dispatchEvent(QuestionWebViewEvent(QuestionWebViewEvent::DEVICE_READY, args.empty() ? std::nullopt : std::optional(args[0])));
        return Value();
    });
    addJSEventListener(ON_DOM_READY, [this](const std::vector<Value>& args) {
        dispatchEvent(QuestionWebViewEvent(QuestionWebViewEvent::DOM_LOADED, args.empty() ? std::nullopt : std::optional(args[0])));
        return Value();
    });
    // The handlers capture `this`, so the subscriptions are kept as members and dispose() can end
    // them before the view goes.
    changingSub_ = view_->on(pw::WebViewEvents::LOCATION_CHANGING, [this](platform::events::Event& e) { onLocationChanging(e); });
    changeSub_ = view_->on(pw::WebViewEvents::LOCATION_CHANGE, [this](platform::events::Event& e) { onLocationChange(e); });
    setX(static_cast<int>(x));
    setY(static_cast<int>(y));
    setSize(width, height);
}

QuestionWebView::~QuestionWebView() { dispose(); }

// ---- Bridge ------------------------------------------------------------------------------------

void QuestionWebView::addJSEventListener(const std::string& name, JSFunction callback) {
    functions_[name] = std::move(callback);
}

// The answer comes back as an ordinary page call named after the function: "getText" is answered
// under "[SWVMethod]getText". The entry stays in the table, and a later call of the same function
// with a callback replaces it, so two overlapping calls share the newer callback.
void QuestionWebView::call(const std::string& functionName, JSFunction callback, std::vector<Value> arguments) {
    Value message = Value::object();
    message["method"] = functionName;
    message["arguments"] = Value(std::move(arguments));
    if (callback) {
        const std::string answer = METHOD_MARKER + functionName;
        message["callBack"] = answer;
        functions_[answer] = std::move(callback);
    } else {
        message["callBack"] = nullptr;
    }
    sendCall(message);
}

void QuestionWebView::sendCall(const Value& message) {
    requireView();
    // Invalid UTF-8 is replaced, where the default handler would throw. Base64 contains no quotes
    // or backslashes, so the text fits the single-quoted script argument as it is.
    const std::string text = message.dump(-1, ' ', false, Value::error_handler_t::replace);
    view_->loadURL("javascript:StageWebViewBridge.doCall('" + platform::crypto::base64Encode(text) + "')");
}

void QuestionWebView::onLocationChanging(platform::events::Event& e) {
    const auto& change = static_cast<pw::LocationChangeEvent&>(e);
    auto payload = messagePayload(change.location);
    if (!payload) return;
    // Cancelled before the sender is checked and before anything can throw, so that a refused or
    // broken message never becomes a real navigation.
    e.preventDefault();
    if (change.newWindow || !acceptsPageCalls()) {
        std::cerr << "[QuestionWebView] mensagem recusada de uma página que o app não abriu: "
                  << (view_ ? view_->location() : std::string()) << "\n";
        return;
    }
    handleMessage(*payload);
}

// The first document to commit after the app's own load is the one it loaded, wherever the
// server's redirects took it.
void QuestionWebView::onLocationChange(platform::events::Event& e) {
    // Only the first commit after a load by the app is recorded. Without the flag, each link
    // followed in the page would make its target the trusted document.
    if (!awaitingCommit_) return;
    awaitingCommit_ = false;
    trustedPage_ = static_cast<pw::LocationChangeEvent&>(e).location;
}

// Until the commit arrives the requested address stands in for the document, so a page already
// showing that address can call.
void QuestionWebView::trustNextDocument(std::string expected) {
    trustedPage_ = std::move(expected);
    awaitingCommit_ = true;
}

// Asks the view for its location at each message, since the page may have moved on since the load.
bool QuestionWebView::acceptsPageCalls() const {
    if (!view_) return false;
    const std::string here = view_->location();
    return isSameDocument(here, trustedPage_) || isOnHost(here, trustedHost_);
}

QuestionWebView::Value QuestionWebView::decodeMessage(const std::string& payload) {
    const auto text = platform::crypto::base64DecodeText(payload);
    if (!text) raise(control::error::ErrorCodes::REFERENCE, "QuestionWebView::Mensagem da página em Base64 inválido");
    // Too deep a message would run the stack out when it is kept (a copy recurses once per level).
    if (platform::json::nestsDeeperThan(*text))
        raise(control::error::ErrorCodes::REFERENCE, "QuestionWebView::Mensagem da página não é um objeto JSON");
    // The last argument turns parse exceptions off; malformed text comes back as a discarded
    // value. Arrays and plain values parse but are refused as well.
    Value message = Value::parse(*text, nullptr, false);
    if (message.is_discarded() || !message.is_object())
        raise(control::error::ErrorCodes::REFERENCE, "QuestionWebView::Mensagem da página não é um objeto JSON");
    return message;
}

void QuestionWebView::handleMessage(const std::string& payload) {
    // A new message ends the repeats for the one before it and starts the count again.
    if (loop_ && ackTimer_) loop_->clearTimeout(ackTimer_);
    ackTimer_ = 0;
    ackCount_ = 0;
    try {
        Value message = decodeMessage(payload);
        lastMessage_ = message;
        // A missing or non-string name becomes an empty one and then fails the lookup, so it ends
        // in the trace like an unknown function.
        const auto method = message.value("method", Value()).is_string() ? message["method"].get<std::string>() : std::string();
        const auto found = functions_.find(method);
        if (found == functions_.end() || !found->second) {
            std::cerr << "[QuestionWebView] 6604: a página chamou uma função não definida no app: " << message.dump() << "\n";
        } else {
            std::vector<Value> args;
            // Anything but an array counts as no arguments.
            if (auto it = message.find("arguments"); it != message.end() && it->is_array()) args.assign(it->begin(), it->end());
            auto fn = found->second;  // the function may replace its own entry
            const Value result = fn(args);
            // Only a string asks for an answer. A result of 7 goes back as "arguments":[7], a null
            // result as an empty array. The answer carries a null callBack, so it asks for no
            // reply itself.
            if (auto cb = message.find("callBack"); cb != message.end() && cb->is_string()) {
                Value answer = Value::object();
                answer["method"] = *cb;
                answer["arguments"] = result.is_null() ? Value::array() : Value::array({result});
                answer["callBack"] = nullptr;
                sendCall(answer);
            }
        }
    } catch (...) {
        // Confirms before passing the error on. If acknowledge() throws as well, its error
        // replaces the first one.
        acknowledge();
        throw;
    }
    acknowledge();
}

void QuestionWebView::acknowledge() {
    // The view can be gone by now if the called function disposed this object. After a 6603 error_
    // stays set, so that error is not raised again.
    if (!view_ || !lastMessage_ || error_) return;
    if (loop_ && ackTimer_) loop_->clearTimeout(ackTimer_);
    ackTimer_ = 0;
    const auto id = lastMessage_->find("id");
    if (id == lastMessage_->end()) {
        // error_ is set before hiding because applyVisibility() reads it: from then on
        // setVisible(true) shows neither page nor snapshot.
        error_ = true;
        setVisible(false);
        raise(6603, "QuestionWebView::Não está usando a versão correta do arquivo JS!");
    }
    // dump() writes the id as a literal, so a string id keeps its quotes and a number stays bare.
    view_->loadURL("javascript:StageWebViewBridge.signalReadyToReceive(" + id->dump() + ")");
    // Counts 0 to 3 each start a timer and the fifth run, at count 4, does not: signals go out at
    // 0, 500, 1000, 1500 and 2000 ms. Without a loop there is just the first.
    if (ackCount_ < ACK_REPEATS && loop_) {
        ackTimer_ = loop_->setTimeout(ACK_INTERVAL_MS, [this] {
            ackTimer_ = 0;
            acknowledge();
        });
    }
    ++ackCount_;
}

// ---- Loading -----------------------------------------------------------------------------------

void QuestionWebView::requireView() const {
    if (!view_) raise(6602, "QuestionWebView::Objeto 'mView' não pode estar nulo!");
}

void QuestionWebView::loadURL(const std::string& url) {
    requireView();
    // A script address runs inside the current page, so it must not change which document is
    // trusted. For other addresses trust is set before the load, so that a commit notice finds the
    // flag ready.
    if (!pw::WebView::isScriptUrl(url)) trustNextDocument(url);
    view_->loadURL(url);
}

void QuestionWebView::loadString(const std::string& text, const std::string& mimeType) {
    requireView();
    // A loaded text has no address of its own to expect; the commit notice replaces this value
    // with the one the view reports.
    trustNextDocument("about:blank");
    view_->loadString(mimeType == "text/html" ? withBridgeScript(text) : text, mimeType);
}

// Unlike the loads, these calls do nothing once the view is gone, and the queries answer empty or
// false. Reloading and moving through the history leave the trusted document as it is.
void QuestionWebView::reload() { if (view_) view_->reload(); }
void QuestionWebView::stop() { if (view_) view_->stop(); }
void QuestionWebView::historyBack() { if (view_) view_->historyBack(); }
void QuestionWebView::historyForward() { if (view_) view_->historyForward(); }
void QuestionWebView::assignFocus(const std::string& direction) { if (view_) view_->assignFocus(direction); }
std::string QuestionWebView::title() const { return view_ ? view_->title() : std::string(); }
std::string QuestionWebView::location() const { return view_ ? view_->location() : std::string(); }
bool QuestionWebView::isHistoryBackEnabled() const { return view_ && view_->isHistoryBackEnabled(); }
bool QuestionWebView::isHistoryForwardEnabled() const { return view_ && view_->isHistoryForwardEnabled(); }

// ---- Placement and visibility ------------------------------------------------------------------

void QuestionWebView::setViewport(const pw::Viewport& v) {
    viewport_ = v;
    if (view_) view_->setViewport(v);
}

void QuestionWebView::setX(int v) {
    // dispose() clears the viewport, so late placement calls from an owner are ignored.
    if (!viewport_) return;
    auto next = *viewport_;
    next.x = v;
    setViewport(next);
}

void QuestionWebView::setY(int v) {
    if (!viewport_) return;
    auto next = *viewport_;
    next.y = v;
    setViewport(next);
}

void QuestionWebView::setSize(unsigned width, unsigned height) {
    if (!viewport_) return;
    auto next = *viewport_;
    next.width = static_cast<int>(width);
    next.height = static_cast<int>(height);
    setViewport(next);
}

void QuestionWebView::setVisible(bool visible) {
    visible_ = visible;
    applyVisibility();
}

void QuestionWebView::setSnapShotVisible(bool visible) {
    snapShotVisible_ = visible;
    applyVisibility();
}

void QuestionWebView::applyVisibility() {
    // While visible and without error, exactly one of the two states holds: the native view is
    // attached, or the bitmap stands in for it. Nothing is drawn here; owners read
    // isBitmapShowing() and show the bitmap themselves.
    const bool live = visible_ && !error_ && !snapShotVisible_;
    bitmapShowing_ = visible_ && !error_ && snapShotVisible_;
    if (view_) view_->setStage(live ? STAGE : nullptr);
}

const platform::render::Bitmap& QuestionWebView::getSnapShot() {
    // A 400 x 400 bitmap is reused until the viewport changes, say to 400 x 300. The returned
    // reference is to the member, so a later call can replace what it shows.
    if (view_ && viewport_ && (bitmap_.empty() || bitmap_.width() != viewport_->width || bitmap_.height() != viewport_->height))
        bitmap_ = platform::render::Bitmap(viewport_->width, viewport_->height, 0x000000FF);
    // The picture comes on a later turn, when this object may no longer exist, so the callbacks
    // hold a weak reference and not `this`.
    platform::events::WeakRef<QuestionWebView> self(this);
    const auto announce = [self] {
        if (auto* w = self.get()) w->dispatchEvent(QuestionWebViewEvent(QuestionWebViewEvent::ON_GET_SNAPSHOT));
    };
    if (view_) {
        // The engine paints in its own time; frames and input go on meanwhile.
        view_->takeSnapshot([self, announce](std::optional<platform::render::Bitmap> picture) {
            auto* w = self.get();
            if (!w) return;
            // dispose() may have emptied the bitmap while the picture was on its way.
            if (picture && !w->bitmap_.empty()) w->bitmap_.blit(*picture, 0, 0);  // a failed picture leaves the bitmap as it was
            announce();
        });
    } else if (loop_) {
        // Without a view the notice is still raised, and still on a later turn, so a caller may
        // add its listener after asking. Nothing is painted then.
        loop_->defer(announce);
    }
    return bitmap_;
}

void QuestionWebView::showSnapshotIn(platform::display::Image& picture) const {
    // The size is read before the texture is exchanged and put back afterwards, so a new texture
    // cannot resize the picture. A picture without a size yet is left as the texture makes it.
    const double w = picture.width(), h = picture.height();
    picture.setTexture(platform::display::Texture::fromBitmap(bitmap_));
    if (w > 0 && h > 0) {
        picture.setWidth(w);
        picture.setHeight(h);
    }
    picture.setVisible(true);
}

// The timer and the subscriptions go first because their callbacks use this object; notices raised
// while the view is taken down then find no listener. A second run, as from the destructor, finds
// no timer and no view. The table of functions is kept, but sending to the page raises 6602 from
// here on.
void QuestionWebView::dispose() {
    if (loop_ && ackTimer_) loop_->clearTimeout(ackTimer_);
    ackTimer_ = 0;
    lastMessage_.reset();
    changingSub_.reset();
    changeSub_.reset();
    trustedPage_.clear();
    awaitingCommit_ = false;
    if (view_) {
        view_->setStage(nullptr);
        view_->dispose();
        view_.reset();
    }
    bitmap_ = platform::render::Bitmap();
    bitmapShowing_ = false;
    viewport_.reset();
    error_ = false;
}

}  // namespace vindel::brevio::controls
