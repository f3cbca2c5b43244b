/*
 * Tests remoting from the bytes up: packets survive encoding and decoding, damaged ones are
 * refused, values convert to and from JSON, and calls travel over HTTP to a loopback server with
 * scripted answers. The call tests share a fixture holding the event loop, client and server. Each
 * one creates a call, adds responders and then runs the loop, which is where answers are
 * delivered; adding responders after call() therefore loses nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/http/HttpClient.h"
#include "platform/remoting/Packet.h"
#include "platform/remoting/RemoteObject.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "support/LoopbackHttpServer.h"

using namespace vindel::platform::remoting;
using namespace vindel::platform;
using vindel::testsupport::LoopbackHttpServer;
using vindel::testsupport::RecordedRequest;
using vindel::testsupport::ScriptedAnswer;

namespace {

// Covers number, text, boolean, null, list and nested object, plus a class name on the outer one.
// The quotes inside Nome make the JSON test depend on correct escaping.
Value sampleObject() {
    return Value::object({{"IdUsuario", Value::of(41)},
                          {"Nome", Value::of("Ana \"A\" Souza")},
                          {"Ativo", Value::of(true)},
                          {"Nada", Value::null()},
                          {"Notas", Value::list({Value::of(9.5), Value::of(-1)})},
                          {"Escola", Value::object({{"Id", Value::of(3)}})}},
                         "LoginResponseVO");
}

// The end of the target decides the outcome of a call: /1/onResult delivers the body as a result,
// /1/onStatus as a fault.
std::string answerPacket(const std::string& target, Value body) {
    Packet p;
    p.messages.push_back({target, "null", std::move(body)});
    return p.encode();
}

}  // namespace

TEST(RemotingPacket, RoundTripsHeadersMessagesAndEveryValueKind) {
    Packet p;
    p.headers.push_back({"DestinationId", true, Value::of("gateway")});
    // 70000 characters do not fit a 16-bit length, which stops at 65535, so the encoder needs its
    // longer string form here.
    p.messages.push_back({"Ctl.Op", "/1", Value::list({sampleObject(), Value::of(std::string(70000, 'x'))})});
    auto back = Packet::decode(p.encode());
    ASSERT_TRUE(back);
    ASSERT_EQ(back->headers.size(), 1u);
    EXPECT_EQ(back->headers[0].name, "DestinationId");
    EXPECT_TRUE(back->headers[0].mustUnderstand);
    ASSERT_EQ(back->messages.size(), 1u);
    EXPECT_EQ(back->messages[0].target, "Ctl.Op");
    EXPECT_EQ(back->messages[0].body, p.messages[0].body);
    // Checked on its own, so a lost class name is caught whether or not value equality looks at
    // it.
    EXPECT_EQ(back->messages[0].body.items[0].className, "LoginResponseVO");
}

TEST(RemotingPacket, RejectsTruncatedAndMalformedBytes) {
    Packet p;
    p.messages.push_back({"Ctl.Op", "/1", sampleObject()});
    std::string bytes = p.encode();
    // The cuts leave nothing, a piece of the header, half the packet, and all but one byte. The
    // last shows that even a single missing byte at the very end is noticed.
    for (std::size_t cut : {std::size_t(0), std::size_t(3), bytes.size() / 2, bytes.size() - 1})
        EXPECT_FALSE(Packet::decode(std::string_view(bytes).substr(0, cut))) << "cut at " << cut;
    std::string unknownMarker = answerPacket("/1/onResult", Value::null());
    // A null body is just its type marker, the packet's last byte, so this swaps in a type the
    // decoder does not know.
    unknownMarker[unknownMarker.size() - 1] = '\x7f';
    EXPECT_FALSE(Packet::decode(unknownMarker));
    // A list claiming more items than bytes must not allocate them.
    std::string hugeList = answerPacket("/1/onResult", Value::list({}));
    // An empty list ends in its four-byte item count. Overwriting it claims 2147483647 items with
    // no bytes behind them.
    hugeList.replace(hugeList.size() - 4, 4, "\x7f\xff\xff\xff");
    EXPECT_FALSE(Packet::decode(hugeList));
}

TEST(RemotingValue, ConvertsToAndFromJsonText) {
    auto back = Value::fromJsonText(sampleObject().toJsonText());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->field("IdUsuario")->number, 41);
    EXPECT_EQ(back->field("Nome")->text, "Ana \"A\" Souza");
    EXPECT_EQ(back->field("Notas")->items[0].number, 9.5);
    // Whole numbers are written without a decimal part: 41, not 41.0.
    EXPECT_NE(sampleObject().toJsonText().find("\"IdUsuario\":41"), std::string::npos);
    EXPECT_FALSE(Value::fromJsonText("{broken"));
}

class RemoteCalls : public ::testing::Test {
protected:
    struct Outcome {
        int results = 0;
        int faults = 0;
        Value result;
        Fault fault;
        // Each responder appends its own number on a result or a fault alike, so {1, 2} proves
        // that both ran, once each, in the order they were added.
        std::vector<int> order;
        bool ended() const { return results + faults > 0; }
    };

    // Call this before running the loop. The callbacks share ownership of the Outcome, so it stays
    // valid for a late answer even if the test has let go of it.
    std::shared_ptr<Outcome> listen(PendingCall& call) {
        auto out = std::make_shared<Outcome>();
        call.addResponder({[out](const Value& v) { ++out->results; out->result = v; out->order.push_back(1); },
                           [out](const Fault& f) { ++out->faults; out->fault = f; out->order.push_back(1); }});
        call.addResponder({[out](const Value&) { out->order.push_back(2); }, [out](const Fault&) { out->order.push_back(2); }});
        return out;
    }

    RemoteObject remote(const std::string& url) { return RemoteObject(client, "fluorine", {{"my-amf", url, 30, 30}}); }

    // Declaration order matters: the loop is built on the clock and the client on the loop.
    // Members are destroyed in reverse, so the client goes before the loop it uses.
    runtime::SystemClock clock;
    runtime::EventLoop loop{clock};
    http::HttpClient client{loop};
    LoopbackHttpServer server;
};

TEST_F(RemoteCalls, SendsTheControllerOperationAndArgumentsAndDeliversTheResultToEveryResponder) {
    // Echoes the decoded target and arguments back as the result, which lets the test check what
    // was sent by looking at what arrives. A request that does not decode is answered with null.
    server.answerWith("POST", "/Gateway.aspx", [](const RecordedRequest& r) {
        ScriptedAnswer a;
        a.contentType = RemoteObject::CONTENT_TYPE;
        auto request = Packet::decode(r.body);
        Value echo = request ? Value::object({{"target", Value::of(request->messages[0].target)},
                                              {"args", request->messages[0].body}})
                             : Value::null();
        a.body = answerPacket("/1/onResult", echo);
        return a;
    });
    auto ro = remote(server.url("/Gateway.aspx"));
    // The source and the operation name are joined with a dot to form the message target.
    ro.source = "Servidor.Controllers.LoginController";
    auto call = ro.call("Index", {Value::object({{"lgn", Value::of("ana")}})});
    auto out = listen(*call);
    EXPECT_FALSE(out->ended()) << "never answers inside call()";
    // Asserted so that a call which never ends fails here, before the checks below read an Outcome
    // nobody filled in.
    ASSERT_TRUE(loop.runUntil([&] { return out->ended(); }, 5000));
    ASSERT_EQ(out->results, 1);
    EXPECT_EQ(out->result.field("target")->text, "Servidor.Controllers.LoginController.Index");
    // Arguments travel as a list even when there is only one, hence item 0.
    EXPECT_EQ(out->result.field("args")->items.at(0).field("lgn")->text, "ana");
    EXPECT_EQ(out->order, (std::vector<int>{1, 2}));
    EXPECT_EQ(server.requests().at(0).header("Content-Type"), RemoteObject::CONTENT_TYPE);
}

struct FaultCase {
    const char* name;
    int status;
    std::string body;
    std::string code;
};

// RemoteCalls is a plain fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class RemoteFaults : public RemoteCalls, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(RemoteFaults, EndInAFault) {
    const FaultCase& c = GetParam();
    ScriptedAnswer a;
    a.status = c.status;
    a.body = c.body;
    server.answer("POST", "/Gateway.aspx", a);
    auto ro = remote(server.url("/Gateway.aspx"));
    ro.source = "C";
    auto call = ro.call("Online");
    auto out = listen(*call);
    ASSERT_TRUE(loop.runUntil([&] { return out->ended(); }, 5000));
    EXPECT_EQ(out->faults, 1);
    EXPECT_EQ(out->fault.faultCode, c.code);
    EXPECT_EQ(out->order, (std::vector<int>{1, 2}));
}

// Three sources of a fault code: the gateway's own faultCode passes through unchanged, a failing
// HTTP status becomes its number as text, and a successful status whose body is no packet gives
// Client.Data.Malformed.
INSTANTIATE_TEST_SUITE_P(
    Answers, RemoteFaults,
    ::testing::Values(
        FaultCase{"GatewayStatus", 200,
                  answerPacket("/1/onStatus", Value::object({{"faultCode", Value::of("Server.Processing")},
                                                             {"faultString", Value::of("boom")}})),
                  "Server.Processing"},
        FaultCase{"HttpError", 500, "oops", "500"},
        FaultCase{"NoPacket", 200, "<html>not a packet</html>", "Client.Data.Malformed"}),
    [](const auto& info) { return std::string(info.param.name); });

// A responder that keeps its own call is a loop only the transfer's end may break: the client's
// teardown with the call still under way lets go of the responders, and so of the call.
TEST_F(RemoteCalls, AnUnansweredCallLetsGoOfItsRespondersWhenTheClientGoesAway) {
    server.answer("POST", "/Gateway.aspx", ScriptedAnswer{.body = "late", .delayMs = 10000});  // cut short by the server's stop
    // A client of its own, so the test can destroy it midway while the fixture's loop lives on.
    auto own = std::make_unique<http::HttpClient>(loop);
    RemoteObject ro(*own, "fluorine", {{"my-amf", server.url("/Gateway.aspx"), 30, 30}});
    auto call = ro.call("Online");
    bool answered = false;
    call->addResponder({[call, &answered](const Value&) { answered = true; },
                        [call, &answered](const Fault&) { answered = true; }});
    // Watches the call without owning it. After the reset below, the test itself holds no owning
    // pointer, so expiry depends on the responders being dropped.
    std::weak_ptr<PendingCall> watched = call;
    call.reset();
    // Waits until the server has the request, so the transfer is truly under way when the client
    // goes. The answer is held back for 10 seconds and so does not end the call first.
    ASSERT_TRUE(loop.runUntil([&] { return server.requestCount() == 1; }, 5000));
    own.reset();
    EXPECT_TRUE(watched.expired());
    EXPECT_FALSE(answered);
}

TEST_F(RemoteCalls, RefusedConnectionIsAnIOFault) {
    auto ro = remote("http://127.0.0.1:1/Gateway.aspx");
    auto call = ro.call("Online");
    auto out = listen(*call);
    ASSERT_TRUE(loop.runUntil([&] { return out->ended(); }, 5000));
    // The connection fails before there is any HTTP status to report, so the code is this fixed
    // one and not a status number as in the HttpError case.
    EXPECT_EQ(out->fault.faultCode, "2032");
}
