/*
 * Checks how the login records go to and from JSON: a request with its authorization descriptor, a
 * parsed response read through its accessors, and a user record written out again. The response
 * tests get their record from loginWith, which wraps a profile in a full answer and parses it. The
 * request test changes the static Constants::OFFLINE, so it resets the constants at its start and
 * end.
 */
#include <gtest/gtest.h>

#include "app/business/service/vo/user/LoginRequestVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/model/Constants.h"
#include "platform/json/Mapper.h"
#include "platform/json/Writer.h"

namespace vindel::business::service::vo::user {
namespace {

// The text in user is pasted in unquoted, so it must be a complete JSON value. The two tokens
// differ on purpose, so that a test can tell which of them an accessor reads.
LoginResponseVO loginWith(const char* user) {
    auto r = platform::json::parse<LoginResponseVO>(std::string(R"({"tka":"content","jds":{"Token":"session","User":)") +
                                                    user + "}}");
    EXPECT_TRUE(r.ok());
    return *r;
}

TEST(LoginRequest, DescriptorTextAndClientIdFixedAtCreation) {
    model::Constants::reset();
    AuthorizationRequestVO online;
    online.Version = "";
    // The descriptor takes its client id while it is constructed: online, built before this line,
    // keeps 6, and local, built after it, gets 7.
    model::Constants::OFFLINE = true;
    AuthorizationRequestVO local;
    local.Version = "2.6";
    model::Constants::OFFLINE = false;  // a later change of endpoint keeps the id

    LoginRequestVO request;
    request.jdsSetter(online);
    // The descriptor has bare keys and single quotes, so it is not JSON itself and travels as a
    // string value inside the request.
    EXPECT_EQ(*request.jds, "{Version: '',ClientId: 6}");
    request.jdsSetter(local);
    EXPECT_EQ(*request.jds, "{Version: '2.6',ClientId: 7}");
    EXPECT_EQ(platform::json::stringify(nullptr), "");

    request.lgn = "ana";
    request.snh = "x";
    // Compared as parsed JSON, so key order does not matter. The test never sets ipb; its "2"
    // comes with the record.
    EXPECT_EQ(platform::json::toJson(request),
              nlohmann::json::parse(R"({"lgn":"ana","snh":"x","ipb":"2","jds":"{Version: '2.6',ClientId: 7}"})"));
    model::Constants::reset();
}

TEST(LoginResponse, GradeFromLevelId) {
    // Pairs of level id and expected grade. Id 27 is the special case giving 1, the ids tried from
    // 1 to 8 give the id plus one, and 0, 9 and -1 fall outside and give 0.
    const std::pair<int, int> cases[] = {{27, 1}, {1, 2}, {5, 6}, {8, 9}, {0, 0}, {9, 0}, {-1, 0}};
    for (auto [level, grade] : cases)
        EXPECT_EQ(loginWith(("{\"LevelId\":" + std::to_string(level) + "}").c_str()).IdNivel(), grade) << level;
}

TEST(LoginResponse, RolesFromRoleTypeId) {
    struct Case { int role; bool student, teacher, director, secretary, author, admin; };
    const Case cases[] = {
        {1, true, false, false, false, false, false}, {2, false, true, false, false, false, false},
        {3, false, false, true, false, false, false}, {4, false, false, false, true, false, false},
        {5, false, false, false, true, false, false}, {6, false, false, false, false, true, false},
        {7, false, false, false, false, false, true}, {8, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        const auto login = loginWith(("{\"RoleTypeId\":" + std::to_string(c.role) + "}").c_str());
        EXPECT_EQ(login.isStudent(), c.student) << c.role;
        EXPECT_EQ(login.isTeacher(), c.teacher) << c.role;
        EXPECT_EQ(login.isDirector(), c.director) << c.role;
        EXPECT_EQ(login.Secretary(), c.secretary) << c.role;
        EXPECT_EQ(login.isAuthor(), c.author) << c.role;
        EXPECT_EQ(login.isAdmin(), c.admin) << c.role;
        // The raw id is passed through even for 8, which matches none of the roles.
        EXPECT_EQ(login.IdTipoPapel(), c.role);
    }
}

TEST(LoginResponse, AliasesReadTheProfileAndTheContentToken) {
    const auto login = loginWith(R"({"UserSabiotalId":123,"SchoolId":5,"SchoolName":"Escola X","UserName":"Ana",
        "TaskCount":2,"HasManager":true,"Atualizado":true,"Ranking":true,"NotificationCount":4})");
    EXPECT_EQ(login.Token(), "content");  // not the session token of jds
    EXPECT_EQ(login.IdUsuario(), 123);
    EXPECT_EQ(login.IdEscola(), 5);
    EXPECT_EQ(login.NomeEscola(), "Escola X");
    EXPECT_EQ(login.NomeUsuario(), "Ana");
    EXPECT_EQ(login.TaskCount(), 2);
    EXPECT_EQ(login.QuantidadeNotificacao(), 4);
    EXPECT_TRUE(login.Gerenciador() && login.Atualizado() && login.showRakning());
    EXPECT_EQ(login.featuresPackCode(), "");
    EXPECT_EQ(loginWith(R"({"fpc":"1101"})").featuresPackCode(), "1101");

    // Accessors must cope with an absent profile and answer 0, false or empty text.
    LoginResponseVO bare;  // no profile at all
    EXPECT_EQ(bare.IdNivel(), 0);
    EXPECT_FALSE(bare.isStudent());
    EXPECT_EQ(bare.featuresPackCode(), "");
}

TEST(UserRecord, WrittenWithAllTwentyKeysUnsetOnesWithoutValue) {
    auto user = platform::json::parse<UserVO>(R"({"UserSabiotalId":1,"fpc":"11"})");
    ASSERT_TRUE(user.ok());
    const auto out = platform::json::toJson(*user);
    // Just two keys were read, yet the written record has the full set, with null for the unset
    // ones checked below.
    EXPECT_EQ(out.size(), 20u);
    EXPECT_TRUE(out.at("LevelCode").is_null());
    EXPECT_TRUE(out.at("ServerDate").is_null());
    EXPECT_EQ(out.at("fpc"), "11");
}

}  // namespace
}  // namespace vindel::business::service::vo::user
