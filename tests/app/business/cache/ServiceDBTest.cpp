/*
 * Checks that ServiceDB, talking to a loopback gateway, stores the answers it passes on, and that
 * LocalDB can replay them later from the same storage directory. The gateway function decodes the
 * request packet and picks its reply by the target name. Listeners note outcomes in order,
 * together with the row count at that moment, which shows that storing comes before the caller is
 * told. Clock and sockets are real here, so the tests wait with a time limit instead of advancing
 * time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/business/cache/Cache.h"
#include "app/business/cache/DBC.h"
#include "app/business/cache/LocalDB.h"
#include "app/business/cache/ServiceDB.h"
#include "app/business/service/ServiceResult.h"
#include "app/business/service/vo/navigation/ContentRecords.h"
#include "app/business/service/vo/user/LoginRequestVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/base/Trace.h"
#include "platform/http/HttpClient.h"
#include "platform/remoting/Packet.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/sql/Database.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempDir.h"

using namespace vindel::business::cache;
namespace service = vindel::business::service;
namespace vo = vindel::business::service::vo;
using vindel::platform::remoting::Packet;
using vindel::platform::remoting::Value;
using vindel::settings::StoreDirectories;
using vindel::testsupport::LoopbackHttpServer;
using vindel::testsupport::RecordedRequest;
using vindel::testsupport::ScriptedAnswer;
using vindel::testsupport::TempDir;
namespace runtime = vindel::platform::runtime;

namespace {

// A gateway that answers Index with a typed login answer and the module reset with true.
ScriptedAnswer gateway(const RecordedRequest& r) {
    ScriptedAnswer a;
    a.contentType = "application/x-amf";
    auto request = Packet::decode(r.body);
    Packet answer;
    // A body that is no packet gets status 400 and no message; the code below relies on a decoded
    // request with at least one message.
    if (!request) {
        a.status = 400;
        return a;
    }
    const std::string& target = request->messages.at(0).target;
    const Value& args = request->messages.at(0).body;
    if (target == "ServidorVindelEF.Controllers.LoginController.Index") {
        // The field is dereferenced unchecked, so a login must carry lgn. It is echoed in the
        // school name: ana gives "Escola de ana", which the replay test later finds in storage.
        std::string lgn = args.items.at(0).field("lgn")->text;
        Value user = Value::object({{"UserSabiotalId", Value::of(77)}, {"SchoolName", Value::of("Escola de " + lgn)}});
        answer.messages.push_back({"/1/onResult", "null",
                                   Value::object({{"tka", Value::of("t")}, {"jds", Value::object({{"User", user}})}},
                                                 "LoginResponseVO")});
    } else if (target == "ServidorVindelEF.Controllers.NavegacaoController.ReiniciarModuloModularizacao") {
        answer.messages.push_back({"/1/onResult", "null", Value::of(true)});
    } else {
        // A target other than the two above gets a status message, which the client turns into a
        // fault with this code.
        answer.messages.push_back({"/1/onStatus", "null", Value::object({{"faultCode", Value::of("Server.NoOp")}})});
    }
    a.body = answer.encode();
    return a;
}

struct Seen {
    std::vector<std::string> order;
    service::ServiceAnswer value;
    service::ServiceFault fault;
    bool ended() const { return !order.empty(); }
};

class RecordingConnector : public ::testing::Test {
protected:
    void SetUp() override { server_.answerWith("POST", "/Gateway.aspx", gateway); }
    // No install directory is given, so there is no file to copy and the storage file gets its
    // tables without one.
    StoreDirectories dirs() const { return {dir_ / "storage", {}}; }

    // The db pointer is used just as a switch: when given, the result entry also carries the row
    // count, for example "result, rows=1". The callbacks use the fixture, which must outlive the
    // call.
    std::shared_ptr<Seen> listen(const service::ServiceCallPtr& call, ServiceDB* db = nullptr) {
        auto seen = std::make_shared<Seen>();
        call->addResponder(service::makeResponder(
            [seen, db, this](const service::ServiceResult& r) {
                seen->value = r.result;
                // The answer is already stored when the caller sees it.
                seen->order.push_back(db ? "result, rows=" + std::to_string(rows()) : "result");
            },
            [seen](const service::ServiceFault& f) {
                seen->fault = f;
                seen->order.push_back("fault");
            }));
        return seen;
    }
    // Opens its own connection, so it sees what has been committed to the file and nothing that is
    // still pending in the connector.
    std::int64_t rows() {
        auto db = vindel::platform::sql::Database::openPlain(dir_ / "storage" / "cache.sqlite");
        return db.query(R"(SELECT count(*) FROM "cache")").front().at(0).asInt64();
    }
    std::shared_ptr<const vo::user::LoginRequestVO> request(const std::string& user, const std::string& pass) {
        auto r = std::make_shared<vo::user::LoginRequestVO>();
        r->lgn = user;
        r->snh = pass;
        return r;
    }

    TempDir dir_;
    runtime::SystemClock clock_;
    runtime::EventLoop loop_{clock_};
    vindel::platform::http::HttpClient client_{loop_};
    LoopbackHttpServer server_;
    vindel::control::util::ScopedTraceSink quiet_{[](std::string_view) {}};
};

}  // namespace

TEST_F(RecordingConnector, RecordedLoginIsReplayedOffline) {
    {
        // The inner block ends the recording connector before the offline one opens the same
        // files.
        ServiceDB online(client_, "fluorine", server_.url("/Gateway.aspx"), dirs());
        auto seen = listen(online.login(request("ana", "pw")), &online);
        ASSERT_TRUE(loop_.runUntil([&] { return seen->ended(); }, 5000));
        ASSERT_EQ(seen->order, (std::vector<std::string>{"result, rows=1"}));
        auto answer = service::answerRecord<vo::user::LoginResponseVO>(seen->value);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->IdUsuario(), 77);

        auto reset = std::make_shared<vo::navigation::RestartModuleRequestVO>();
        reset->NodeCode = "MOD-1";
        auto resetSeen = listen(online.moduleReset(reset));
        ASSERT_TRUE(loop_.runUntil([&] { return resetSeen->ended(); }, 5000));
        EXPECT_EQ(service::answerValue<bool>(resetSeen->value), true);
        // One row for the login and one for the reset: the two answers have different keys and do
        // not replace each other.
        EXPECT_EQ(rows(), 2);

        // A gateway fault reaches the caller unchanged and stores nothing.
        auto faultSeen = listen(online.online());
        // The ping's target is not one the gateway knows, so it ends in the status branch.
        ASSERT_TRUE(loop_.runUntil([&] { return faultSeen->ended(); }, 5000));
        EXPECT_EQ(faultSeen->fault.faultCode, "Server.NoOp");
        EXPECT_EQ(rows(), 2);
        EXPECT_EQ(online.logout(), nullptr);
    }

    // Same directories, user and password as the recording; no request goes to the server from
    // here on.
    LocalDB offline(loop_, dirs());
    auto replay = listen(offline.login(request("ana", "pw")));
    ASSERT_TRUE(loop_.runUntil([&] { return replay->ended(); }, 5000));
    ASSERT_EQ(replay->order, (std::vector<std::string>{"result"}));
    auto answer = service::answerRecord<vo::user::LoginResponseVO>(replay->value);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->NomeEscola(), "Escola de ana");
}

TEST_F(RecordingConnector, AnswerArrivingAfterLogoutStoresNothing) {
    server_.answerWith("POST", "/Gateway.aspx", [](const RecordedRequest& r) {
        ScriptedAnswer a = gateway(r);
        // The delay keeps the answer on its way while logout runs below. Without it the answer
        // might be stored before the logout, and the row count would depend on timing.
        a.delayMs = 200;
        return a;
    });
    ServiceDB online(client_, "fluorine", server_.url("/Gateway.aspx"), dirs());
    auto seen = listen(online.login(request("ana", "pw")));
    online.logout();
    ASSERT_TRUE(loop_.runUntil([&] { return seen->ended(); }, 5000));
    // The caller still gets its result; logging out stops the storing and not the delivery.
    EXPECT_EQ(seen->order, (std::vector<std::string>{"result"}));
    EXPECT_EQ(rows(), 0);
}
