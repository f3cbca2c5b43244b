/*
 * Sends each operation as one HTTP POST and passes the decoded reply to the call's responders.
 * call() builds the packet and stores the transfer in the PendingCall, while the callbacks hold
 * that call only weakly. answer() sorts a reply into result or fault, fail() delivers faults, and
 * dropResponders() empties the responder list once the callbacks are gone.
 */
#include "platform/remoting/RemoteObject.h"

#include <cassert>
#include <utility>

#include "platform/events/LifeGuard.h"
#include "platform/http/HttpClient.h"
#include "platform/remoting/Packet.h"

namespace vindel::platform::remoting {

namespace {
// The name a wins; b is tried when a is absent or not text, and with neither the answer is empty
// text.
std::string textField(const Value& v, const char* a, const char* b) {
    if (const Value* f = v.field(a); f && f->kind == Value::Kind::Text) return f->text;
    if (const Value* f = v.field(b); f && f->kind == Value::Kind::Text) return f->text;
    return {};
}
}  // namespace

RemoteObject::RemoteObject(http::HttpClient& client, std::string destination, ChannelSet channels)
    : client_(client), destination_(std::move(destination)), channels_(std::move(channels)) {
    assert(!channels_.empty() && "a remote object needs a channel");
}

RemoteObject::~RemoteObject() = default;

std::shared_ptr<PendingCall> RemoteObject::call(const std::string& operation, std::vector<Value> arguments) {
    auto pending = std::make_shared<PendingCall>();
    pending->source = source;
    pending->operation = operation;

    Packet packet;
    packet.headers.push_back({"DestinationId", false, Value::of(destination_)});
    // Each call takes the next number as its response id, and the arguments travel as one list
    // value.
    packet.messages.push_back({source + "." + operation, "/" + std::to_string(nextResponseId_++),
                               Value::list(std::move(arguments))});

    const Channel& channel = channels_.front();
    http::Request request;
    request.url = channel.url;
    request.method = "POST";
    request.contentType = CONTENT_TYPE;
    request.body = packet.encode();
    // The cast comes before the multiplication so that the product is computed in 64 bits.
    request.idleTimeoutMs = static_cast<std::int64_t>(channel.requestTimeoutSeconds) * 1000;

    // The call owns its transfer, so a strong pointer in the transfer's callbacks could close a
    // cycle and keep both alive.
    std::weak_ptr<PendingCall> weak = pending;
    // Shared because one callback writes it and another reads it later. It stays 0 if no status
    // arrives, which answer() reports as a fault.
    auto status = std::make_shared<int>(0);
    // Dies with the last copy of the callbacks below, whichever way the transfer ends.
    std::shared_ptr<void> release(nullptr, [weak](void*) { dropResponders(weak); });
    http::Callbacks callbacks;
    // Capturing release here is what ties it to the callbacks. A shared_ptr built with a deleter
    // runs it even for a null pointer, so dropResponders() still gets called.
    callbacks.onStatus = [status, release](int code, const http::Headers&) { *status = code; };
    callbacks.onComplete = events::whileAlive(*this, [this, weak, status](const std::string& body) {
        if (auto call = weak.lock()) answer(call, body, *status);
    });
    callbacks.onFailure = events::whileAlive(*this, [weak](const http::Failure& failure) {
        if (auto call = weak.lock())
            fail(call, {std::to_string(failure.number), "Channel.Call.Failed", failure.text});
    });
    // The call keeps its transfer; the caller keeps the call for as long as it wants the answer.
    pending->request_ = client_.send(std::move(request), std::move(callbacks));
    return pending;
}

void RemoteObject::dropResponders(const std::weak_ptr<PendingCall>& weak) {
    auto call = weak.lock();
    if (!call) return;
    // The member is emptied before the responders are destroyed, so code run by their destructors
    // finds a consistent, empty list.
    auto responders = std::exchange(call->responders_, {});
    responders.clear();  // may free the call's owner; `call` keeps the call itself until here
}

void RemoteObject::fail(const std::shared_ptr<PendingCall>& call, const Fault& fault) {
    // Works on a copy, since a responder may change the call's list while it runs. The transfer is
    // let go first, so responders see a call that no longer holds one.
    auto responders = call->responders_;
    call->request_.reset();
    for (const auto& r : responders)
        if (r.fault) r.fault(fault);
}

void RemoteObject::answer(const std::shared_ptr<PendingCall>& call, const std::string& body, int status) {
    // Tested before decoding, so an error page is reported by its HTTP status and not as a
    // malformed packet.
    if (status != 200) {
        fail(call, {std::to_string(status), "Channel.Call.Failed", "HTTP status " + std::to_string(status)});
        return;
    }
    auto packet = Packet::decode(body);
    if (!packet || packet->messages.empty()) {
        fail(call, {"Client.Data.Malformed", "Channel.Call.Failed", "the gateway's answer is no packet"});
        return;
    }
    // A request carries one message, so only the first one in the reply is looked at. It lives in
    // the local packet and stays valid after the transfer is released below.
    const PacketMessage& message = packet->messages.front();
    // Only the ending is compared, because the response id stands in front, as in "/1/onResult".
    if (message.target.ends_with("/onResult")) {
        auto responders = call->responders_;
        call->request_.reset();
        for (const auto& r : responders)
            if (r.result) r.result(message.body);
        return;
    }
    // Every other target counts as a fault, not just "/onStatus". The fields are looked up under
    // two sets of names, and one that is missing under both is left empty.
    fail(call, {textField(message.body, "faultCode", "code"), textField(message.body, "faultString", "description"),
                textField(message.body, "faultDetail", "details")});
}

}  // namespace vindel::platform::remoting
