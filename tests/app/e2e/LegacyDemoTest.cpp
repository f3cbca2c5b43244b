// The legacy demo modes through the app's own wiring: the whole app started with "demo" 2 answers
// a login from the cache database (the install copy the build writes, copied into the storage
// directory), and with "demo" 1 sends its calls to the endpoint's gateway.

#include <gtest/gtest.h>

#include <regex>

#include "AppUnderTest.h"
#include "LoopbackHttpServer.h"
#include "app/Main.h"
#include "app/business/cache/Cache.h"
#include "app/business/cache/DBC.h"
#include "app/error/ServiceFault.h"
#include "app/business/service/ServiceResponder.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/control/event/LoginEvent.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/settings/StoreFiles.h"
#include "platform/ioc/Container.h"
#include "platform/runtime/Files.h"

namespace vindel::e2etest {
namespace {

namespace user = business::service::vo::user;
using control::event::LoginEvent;
using model::Constants;

// Gives AppUnderTest a function that rewrites the configuration text: with mode 2, <demo>0</demo>
// becomes <demo>2</demo>. Text without the element comes back unchanged, so the tests check
// Constants::DEMO after start-up.
std::function<std::string(const std::string&)> demo(int mode) {
    return [mode](const std::string& config) {
        return std::regex_replace(config, std::regex(R"(<demo>\d+</demo>)"), "<demo>" + std::to_string(mode) + "</demo>");
    };
}

// What the responder received. done is set on both outcomes, and fault has a value only when the
// call failed, so wait for done before reading the others.
struct Answer {
    bool done = false;
    business::service::ServiceAnswer result;
    std::optional<business::service::ServiceFault> fault;
};

// Dispatches the login event straight to the app's container, past the login screen. Both
// callbacks hold the shared Answer by value, so it stays alive for a late reply even if the caller
// ignores the returned pointer.
std::shared_ptr<Answer> logIn(AppUnderTest& app, const std::string& name, const std::string& password) {
    auto answer = std::make_shared<Answer>();
    LoginEvent e(LoginEvent::LOGIN_EVENT, name, password,
                 business::service::makeResponder(
                     [answer](const business::service::ServiceResult& r) {
                         answer->done = true;
                         answer->result = r.result;
                     },
                     [answer](const business::service::ServiceFault& f) {
                         answer->done = true;
                         answer->fault = f;
                     }));
    // The lambda refers to the local event, so the dispatch has to run before this function
    // returns.
    app.loop.atBoundary([&] { app.core->root()->container()->dispatcher().dispatchEvent(e); });
    return answer;
}

// The mode is a process-wide setting: the tests after these run online again.
struct OnlineAfterwards {
    // Tests declare this object first, so it is destroyed after the app. Being a destructor, it
    // also runs when an ASSERT leaves the test early.
    ~OnlineAfterwards() { Constants::DEMO = 0; }
};

// Waits for the root object and then for its start to finish; root() is tested first because it
// can still be null in the first rounds.
bool started(AppUnderTest& app) {
    return app.runUntil([&] { return app.core->root() && app.core->root()->hasStarted(); }, 60'000);
}

TEST(LegacyDemo, OfflineModeAnswersTheLoginFromTheCacheDatabase) {
    OnlineAfterwards reset;
    AppUnderTest app(SchoolServer::Absent, demo(2));
    ASSERT_TRUE(started(app));
    ASSERT_EQ(Constants::DEMO, 2);
    const auto dirs = settings::StoreDirectories::runtime();
    ASSERT_TRUE(platform::runtime::Files::exists(dirs.install / business::cache::DBC::FILE_NAME))
        << "the build writes the install copy";

    // What demo 1 would have recorded for this pupil.
    {
        // The recorder lives in its own block, so it is gone before the app looks anything up. The
        // credentials set on it are those the login is recorded under, as the two lookups below
        // show.
        business::cache::DBC recorder;
        recorder.user.emplace("ana", "ana123");
        auto u = std::make_shared<user::UserVO>();
        u->UserSabiotalId = 41;
        u->SchoolName = "Escola do Cache";
        auto jds = std::make_shared<user::AuthorizationResponseVO>();
        jds->User = u;
        jds->Token = "cached-token";
        auto login = std::make_shared<user::LoginResponseVO>();
        login->jds = jds;
        login->tka = "cached-tka";
        recorder.cacheData(login, business::cache::Cache::TYPE_LOGIN);
    }
    EXPECT_TRUE(platform::runtime::Files::exists(dirs.storage / business::cache::DBC::FILE_NAME));

    // The wrong password comes first, while loginData is still empty; after a successful login the
    // check that it stays empty would mean nothing.
    auto wrong = logIn(app, "ana", "not-her-password");
    ASSERT_TRUE(app.runUntil([&] { return wrong->done; }, 5000));
    ASSERT_TRUE(wrong->fault) << "a password never recorded finds nothing";
    EXPECT_EQ(wrong->fault->faultCode, "NoCacheObject");
    EXPECT_FALSE(app.core->model()->loginData);

    // The returned answer is not needed here, since success is read from the model, where a login
    // through the app's own wiring ends up.
    logIn(app, "ana", "ana123");
    ASSERT_TRUE(app.runUntil([&] { return app.core->model()->loginData != nullptr; }, 5000));
    const auto& login = app.core->model()->loginData;
    // The recorded UserVO comes back through the login's own accessors: SchoolName as NomeEscola()
    // and UserSabiotalId 41 as IdUsuario().
    EXPECT_EQ(login->NomeEscola().value_or(""), "Escola do Cache");
    EXPECT_EQ(login->IdUsuario(), 41);
    EXPECT_EQ(Constants::TOKEN, "cached-token");
    EXPECT_EQ(Constants::TKA, "cached-tka");
}

TEST(LegacyDemo, RecordingModeCallsTheEndpointsGateway) {
    OnlineAfterwards reset;
    // Declared before the app, so the gateway is still there while the app is being destroyed.
    testsupport::LoopbackHttpServer gateway;
    AppUnderTest app(SchoolServer::Absent, demo(1));
    ASSERT_TRUE(started(app));
    ASSERT_EQ(Constants::DEMO, 1);
    // Set only after start-up, so the gateway sees no earlier call and its first request is the
    // login.
    Constants::ENDPOINT = gateway.baseUrl();
    Constants::OFFLINE = true;
    auto answer = logIn(app, "ana", "ana123");
    // Waits for the request to arrive, not for an answer: this test is about where the call goes
    // and in what form.
    ASSERT_TRUE(app.runUntil([&] { return !gateway.requests().empty(); }, 5000));
    const auto first = gateway.requests().front();
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.path, "/Gateway.aspx");
    EXPECT_EQ(first.header("Content-Type"), "application/x-amf");
    // AMF writes strings as plain UTF-8 bytes, so the controller's name can be searched for in the
    // binary body.
    EXPECT_NE(first.body.find("ServidorVindelEF.Controllers.LoginController"), std::string::npos);
}

}  // namespace
}  // namespace vindel::e2etest
