/*
 * Runs the cache classes against real SQLite files in a temporary directory. DBC writes gateway
 * answers into the storage file under a user and a key, and LocalDB later looks them up and
 * answers as a service call would. The fixture lays down an install file with the tables, and
 * tests that want rows seed them through a DBC. LocalDB returns its call before the answer exists,
 * so a test attaches a listener first and then drives the loop. The row counts are read through a
 * separate connection to the storage file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/business/cache/Cache.h"
#include "app/business/cache/DBC.h"
#include "app/business/cache/LocalDB.h"
#include "app/business/cache/ServiceDB.h"
#include "app/business/service/ServiceResult.h"
#include "app/business/service/vo/evaluation/EvaluationRequests.h"
#include "app/business/service/vo/navigation/ContentRecords.h"
#include "app/business/service/vo/navigation/LegacyRecords.h"
#include "app/business/service/vo/user/LoginRequestVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/base/Trace.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/sql/Database.h"
#include "support/TempDir.h"

using namespace vindel::business::cache;
namespace service = vindel::business::service;
namespace vo = vindel::business::service::vo;
using vindel::platform::runtime::EventLoop;
using vindel::platform::runtime::ManualClock;
using vindel::platform::sql::Database;
using vindel::settings::StoreDirectories;
using vindel::testsupport::TempDir;

namespace {

// A login answer as the gateway gives it for a user id.
std::shared_ptr<vo::user::LoginResponseVO> loginAnswer(int userId, const std::string& school) {
    auto user = std::make_shared<vo::user::UserVO>();
    user->UserSabiotalId = userId;
    user->SchoolName = school;
    auto jds = std::make_shared<vo::user::AuthorizationResponseVO>();
    jds->User = user;
    auto answer = std::make_shared<vo::user::LoginResponseVO>();
    answer->jds = jds;
    answer->tka = "content-token";
    return answer;
}

std::shared_ptr<const vo::user::LoginRequestVO> loginRequest(const std::string& user, const std::string& pass) {
    auto r = std::make_shared<vo::user::LoginRequestVO>();
    r->lgn = user;
    r->snh = pass;
    return r;
}

// Counting both outcomes lets a test tell silence (0 + 0) from a second answer (a sum above 1);
// value and fault hold just the latest of each.
struct Outcome {
    int results = 0;
    int faults = 0;
    service::ServiceAnswer value;
    service::ServiceFault fault;
};

// Registers a responder that records what the call answers.
std::shared_ptr<Outcome> listen(const service::ServiceCallPtr& call) {
    // Both callbacks hold the same Outcome by shared pointer, so it stays valid for a late answer
    // even if the test has dropped its own copy. The call is dereferenced unchecked and must not
    // be null.
    auto out = std::make_shared<Outcome>();
    call->addResponder(service::makeResponder(
        [out](const service::ServiceResult& r) {
            ++out->results;
            out->value = r.result;
        },
        [out](const service::ServiceFault& f) {
            ++out->faults;
            out->fault = f;
        }));
    return out;
}

class CacheDatabase : public ::testing::Test {
protected:
    // Just the install side is prepared, so storage stays absent until a test opens a DBC. The
    // directory has to come first because SQLite creates a missing file but not a missing folder.
    void SetUp() override {
        // The shipped file, as the build makes it.
        std::filesystem::create_directories(dir_ / "install");
        auto db = Database::openPlain(dir_ / "install" / "cache.sqlite");
        DBC::createTables(db);
    }
    StoreDirectories dirs() const { return {dir_ / "storage", dir_ / "install"}; }
    // Needs a storage file that already has its tables, so call it after a DBC has been opened. A
    // count(*) query yields one row even on an empty table, which is why front() can be read
    // unchecked.
    std::int64_t count(const std::string& sql) {
        auto db = Database::openPlain(dir_ / "storage" / "cache.sqlite");
        return db.query(sql).front().at(0).asInt64();
    }
    // Records a login answer for a user, as demo 1 does.
    void record(const std::string& user, const std::string& pass, int userId) {
        // The user must be set before cacheData, since an answer with no user logged in is
        // dropped. The DBC goes out of scope here, so later readers open the file afresh.
        DBC dbc(dirs());
        dbc.user.emplace(user, pass);
        dbc.cacheData(loginAnswer(userId, "Escola " + user), Cache::TYPE_LOGIN);
    }

    TempDir dir_;
    ManualClock clock_;
    // The loop refers to clock_, so clock_ has to be declared before it and is destroyed after it.
    EventLoop loop_{clock_};
    vindel::control::util::ScopedTraceSink quiet_{[](std::string_view) {}};
};

}  // namespace

TEST_F(CacheDatabase, InstalledFileIsCopiedBeforeFirstUseAndAnExistingOneKept) {
    EXPECT_FALSE(std::filesystem::exists(dir_ / "storage" / "cache.sqlite"));
    record("ana", "pw", 41);
    EXPECT_EQ(count(R"(SELECT count(*) FROM "cache")"), 1);
    { DBC again(dirs()); }
    // Copying the empty install file over storage a second time would bring this count back to 0.
    EXPECT_EQ(count(R"(SELECT count(*) FROM "cache")"), 1) << "an existing file is used unchanged";
}

TEST_F(CacheDatabase, SecondLoginOfTheSameUserReplacesItsLoginRow) {
    record("ana", "pw", 41);
    record("ana", "pw", 41);
    EXPECT_EQ(count(R"(SELECT count(*) FROM "user")"), 1);
    EXPECT_EQ(count(R"(SELECT count(*) FROM "cache" WHERE "type" = 'login')"), 1);
    // The password is kept only as a digest.
    EXPECT_EQ(count(R"(SELECT count(*) FROM "user" WHERE "password" LIKE '%pw%' AND "password" = 'pw')"), 0);
}

TEST_F(CacheDatabase, AnswerArrivingAfterLogoutStoresNothing) {
    DBC dbc(dirs());
    // The user is set and then logged out before the answer comes, as with a slow reply. cacheData
    // has to drop it without raising an error.
    dbc.user.emplace("ana", "pw");
    dbc.logout();
    dbc.cacheData(loginAnswer(41, "x"), Cache::TYPE_LOGIN);
    EXPECT_EQ(count(R"(SELECT count(*) FROM "cache")"), 0);
}

TEST_F(CacheDatabase, OfflineLoginAnswersTheRecordedObject) {
    record("ana", "pw", 41);
    auto local = std::make_shared<LocalDB>(loop_, dirs());
    auto call = local->login(loginRequest("ana", "pw"));
    ASSERT_NE(call, nullptr);
    auto out = listen(call);  // registered after the call returned: still hears the answer
    EXPECT_EQ(out->results + out->faults, 0) << "never answers inside the call";
    // The token holds the pending call and is null again once the answer has been delivered, as
    // the last check shows.
    EXPECT_EQ(local->currentToken, call);
    ASSERT_TRUE(loop_.runUntil([&] { return out->results + out->faults > 0; }, 1000));
    ASSERT_EQ(out->results, 1);
    auto answer = service::answerRecord<vo::user::LoginResponseVO>(out->value);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->IdUsuario(), 41);
    EXPECT_EQ(answer->NomeEscola(), "Escola ana");
    EXPECT_EQ(answer->tka, "content-token");
    EXPECT_EQ(local->currentToken, nullptr);
}

struct MissCase {
    const char* name;
    const char* user;
    const char* pass;
};
// Each row departs from the recorded pair ana / pw in one field: the password's case, the user, or
// the user's case. Both comparisons must therefore respect case.
const MissCase kMisses[] = {{"WrongPassword", "ana", "PW"}, {"UnknownUser", "bia", "pw"}, {"OtherCase", "Ana", "pw"}};

class OfflineLoginMiss : public CacheDatabase, public ::testing::WithParamInterface<MissCase> {};

TEST_P(OfflineLoginMiss, FailsWithNoCacheObject) {
    record("ana", "pw", 41);
    auto local = std::make_shared<LocalDB>(loop_, dirs());
    auto out = listen(local->login(loginRequest(GetParam().user, GetParam().pass)));
    ASSERT_TRUE(loop_.runUntil([&] { return out->results + out->faults > 0; }, 1000));
    ASSERT_EQ(out->faults, 1);
    EXPECT_EQ(out->fault.faultCode, "NoCacheObject");
    EXPECT_EQ(out->fault.faultString, "NoCacheObject#LocalDB.dbcCallback");
    EXPECT_FALSE(out->fault.faultDetail.has_value());
}

INSTANTIATE_TEST_SUITE_P(Users, OfflineLoginMiss, ::testing::ValuesIn(kMisses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CacheDatabase, TheFourTrueOperationsAnswerWithoutTheDatabase) {
    // No install copy and a storage "file" that cannot be opened: the database is unusable.
    std::filesystem::remove(dir_ / "install" / "cache.sqlite");
    // A directory standing at the database's path makes SQLite's open fail, so a call that touched
    // the database could not answer true.
    std::filesystem::create_directories(dir_ / "storage" / "cache.sqlite");
    auto local = std::make_shared<LocalDB>(loop_, dirs());
    std::vector<std::shared_ptr<Outcome>> outs = {
        listen(local->moduleReset(std::make_shared<vo::navigation::RestartModuleRequestVO>())),
        listen(local->contentClose(std::make_shared<vo::navigation::ConteudoRequisicaoVO>())),
        listen(local->notificationVisualized(nullptr)),
        listen(local->achievementVisualized(nullptr)),
    };
    loop_.advance(5);
    // Comparing with true fails both for an answer of false and for one that holds no truth value.
    for (const auto& out : outs) {
        ASSERT_EQ(out->results, 1);
        EXPECT_EQ(service::answerValue<bool>(out->value), true);
    }
}

TEST_F(CacheDatabase, LookupsUseTheKeyOfTheirOwnCall) {
    DBC seed(dirs());
    seed.user.emplace("ana", "pw");
    seed.cacheData(loginAnswer(41, "login"), Cache::TYPE_LOGIN);
    // Both seeds are login records, stored under different keys; their school names tell which row
    // a lookup brought back.
    seed.cacheData(loginAnswer(41, "module 7"), Cache::TYPE_CONTENT + "7");

    auto local = std::make_shared<LocalDB>(loop_, dirs());
    auto login = listen(local->login(loginRequest("ana", "pw")));
    auto request = std::make_shared<vo::navigation::ModuloRequisicaoVO>();
    request->IdModulo = 7;
    auto module = listen(local->moduleOpen(request));
    // A new request object leaves the first one at 7 while its call is still unanswered. No row
    // exists for 8, so that lookup must end in a fault and not pick up the row of 7.
    request = std::make_shared<vo::navigation::ModuloRequisicaoVO>();
    request->IdModulo = 8;
    auto missing = listen(local->moduleOpen(request));
    auto never = listen(local->notifications());
    loop_.advance(5);
    auto loginAnswered = service::answerRecord<vo::user::LoginResponseVO>(login->value);
    auto moduleAnswered = service::answerRecord<vo::user::LoginResponseVO>(module->value);
    ASSERT_TRUE(loginAnswered && moduleAnswered);
    EXPECT_EQ(loginAnswered->NomeEscola(), "login");
    EXPECT_EQ(moduleAnswered->NomeEscola(), "module 7");
    EXPECT_EQ(missing->faults, 1);
    EXPECT_EQ(never->results + never->faults, 0);
    EXPECT_EQ(local->logout(), nullptr);
}

TEST_F(CacheDatabase, EveryKindOfGatewayAnswerComesBackAsItsOwnKind) {
    registerRemotingValueAlias();  // truth values and plain values, as the recording connector does
    auto authorization = std::make_shared<vo::user::AuthorizationResponseVO>();
    authorization->Token = "tok";
    using Value = vindel::platform::remoting::Value;
    const std::vector<GatewayAnswer> answers = {false, loginAnswer(41, "Escola"), authorization,
                                                std::make_shared<Value>(Value::of("texto"))};
    DBC dbc(dirs());
    dbc.user.emplace("ana", "pw");
    std::vector<GatewayAnswer> back;
    // The answers go in under k0 to k3. getCachedData runs its callback before it returns, so
    // capturing locals by reference is enough and no loop is driven. A failed ASSERT inside the
    // callback leaves just the callback; the size check after the loop then stops the test.
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const std::string key = "k" + std::to_string(i);
        dbc.cacheData(answers[i], key);
        dbc.getCachedData(key, [&](const std::optional<GatewayAnswer>& a) {
            ASSERT_TRUE(a) << key;
            back.push_back(*a);
        });
    }
    ASSERT_EQ(back.size(), answers.size());
    for (std::size_t i = 0; i < answers.size(); ++i) EXPECT_EQ(back[i].index(), answers[i].index()) << i;
    // A stored false has to come back as a value, distinct from finding nothing.
    EXPECT_FALSE(std::get<bool>(back[0]));
    EXPECT_EQ(std::get<1>(back[1])->NomeEscola(), "Escola");
    EXPECT_EQ(std::get<2>(back[2])->Token, "tok");
    EXPECT_EQ(std::get<3>(back[3])->text, "texto");

    // Starting from a filled value means that a callback which is not called at all fails the
    // check too.
    std::optional<GatewayAnswer> none = GatewayAnswer(true);
    dbc.getCachedData("never stored", [&](const std::optional<GatewayAnswer>& a) { none = a; });
    EXPECT_FALSE(none);

    // Through a responder's answer and back, each kind stays itself; other kinds are no gateway answer.
    for (std::size_t i = 0; i < answers.size(); ++i) {
        auto again = gatewayAnswerIn(serviceAnswer(answers[i]));
        ASSERT_TRUE(again) << i;
        EXPECT_EQ(again->index(), answers[i].index()) << i;
    }
    EXPECT_FALSE(gatewayAnswerIn(service::ServiceAnswer(std::string("no gateway answer"))));
    EXPECT_FALSE(gatewayAnswerIn(service::ServiceAnswer(std::make_shared<vo::navigation::ModuloRequisicaoVO>())));
    EXPECT_FALSE(gatewayAnswerIn(service::ServiceAnswer()));
}
