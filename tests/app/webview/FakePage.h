#pragma once
// Plays the page side of the bridge on a FakeWebView: sends page messages as the page script
// would, and reads back what the app sent (calls and acknowledgements) in order.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/crypto/Base64.h"
#include "doubles/webview/FakeWebView.h"

namespace vindel::webviewtest {

struct AppScript {
    enum class Kind { Call, Ack, Other } kind = Kind::Other;
    nlohmann::json call;  // for Call: the decoded message
    std::string ackId;    // for Ack
};

inline AppScript parseScript(const std::string& url) {
    static const std::string kCall = "javascript:StageWebViewBridge.doCall('";
    static const std::string kAck = "javascript:StageWebViewBridge.signalReadyToReceive(";
    AppScript out;
    if (url.rfind(kCall, 0) == 0 && url.size() >= kCall.size() + 2 && url.substr(url.size() - 2) == "')") {
        auto text = platform::crypto::base64DecodeText(url.substr(kCall.size(), url.size() - kCall.size() - 2));
        if (text) {
            out.kind = AppScript::Kind::Call;
            out.call = nlohmann::json::parse(*text);
        }
    } else if (url.rfind(kAck, 0) == 0 && url.back() == ')') {
        out.kind = AppScript::Kind::Ack;
        out.ackId = url.substr(kAck.size(), url.size() - kAck.size() - 1);
    }
    return out;
}

inline std::string pageLocation(const nlohmann::json& message, const std::string& prefix = "tuoba:") {
    return prefix + "[SWVData]" + platform::crypto::base64Encode(message.dump());
}

inline nlohmann::json pageCall(const std::string& method, nlohmann::json args, int id, bool wantsResult = false) {
    nlohmann::json m = nlohmann::json::object();
    m["method"] = method;
    if (wantsResult) m["callBack"] = "[SWVMethod]" + method;
    m["arguments"] = std::move(args);
    m["id"] = id;
    m["queued"] = 0;
    return m;
}

// Everything the app has sent, from index `from` on.
inline std::vector<AppScript> sent(const platform::webview::FakeWebView& view, std::size_t from = 0) {
    std::vector<AppScript> out;
    for (std::size_t i = from; i < view.scripts().size(); ++i) out.push_back(parseScript(view.scripts()[i]));
    return out;
}

}  // namespace vindel::webviewtest
