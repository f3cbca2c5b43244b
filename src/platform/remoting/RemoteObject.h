#pragma once
// The client side of remote calls to named controllers of a gateway over HTTP: set `source` to the
// controller, then call an operation by name with its arguments. Each call POSTs one packet to the
// first channel of the channel set and returns its PendingCall at once; the answer (a result value
// or a fault) reaches every responder registered on it, in order of registration, on a later loop
// turn. Destroying the RemoteObject drops the calls still under way: they are never answered.
// A call lets go of its responders once its transfer is gone (answered, dropped, or ended by the
// HTTP client's teardown), so responders that hold the call's owner form no lasting cycle.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/WeakRef.h"
#include "platform/remoting/Value.h"

namespace vindel::platform::http { class HttpClient; class HttpRequest; }

namespace vindel::platform::remoting {

struct Channel {
    std::string id;                    // e.g. "my-amf"
    std::string url;                   // the gateway's address
    int requestTimeoutSeconds = 30;    // idle time without an answer byte
    int connectTimeoutSeconds = 30;
};
using ChannelSet = std::vector<Channel>;

struct Fault {
    std::string faultCode;     // the gateway's code, or the channel's ("Channel.Call.Failed", "2032", ...)
    std::string faultString;
    std::string faultDetail;
};

struct CallResponder {
    std::function<void(const Value& result)> result;
    std::function<void(const Fault& fault)> fault;
};

class PendingCall {
public:
    std::string source;
    std::string operation;
    void addResponder(CallResponder responder) { responders_.push_back(std::move(responder)); }

private:
    friend class RemoteObject;
    std::vector<CallResponder> responders_;
    std::shared_ptr<http::HttpRequest> request_;
};

class RemoteObject : public events::Weakable {
public:
    static constexpr const char* CONTENT_TYPE = "application/x-amf";

    RemoteObject(http::HttpClient& client, std::string destination, ChannelSet channels);
    ~RemoteObject();

    std::string source;  // controller the next call goes to

    std::shared_ptr<PendingCall> call(const std::string& operation, std::vector<Value> arguments = {});

    const std::string& destination() const { return destination_; }

private:
    void answer(const std::shared_ptr<PendingCall>& call, const std::string& body, int status);
    static void fail(const std::shared_ptr<PendingCall>& call, const Fault& fault);
    static void dropResponders(const std::weak_ptr<PendingCall>& call);

    http::HttpClient& client_;
    std::string destination_;
    ChannelSet channels_;
    int nextResponseId_ = 1;
};

}  // namespace vindel::platform::remoting
