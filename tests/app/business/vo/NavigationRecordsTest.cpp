/*
 * Checks the navigation records: the aliases each kind of node offers, child lists and lookup by
 * id, the age limit of a module's contents, the address built for a content, and the request and
 * answer envelopes. Addresses depend on static settings in Constants and on the platform text in
 * Information, which the whole process shares. The ContentAddress fixture therefore sets them
 * before each of its tests and resets them afterwards. A content keeps the address it computed
 * first, so the settings have to be in place before urlPath or isTrustable is called.
 */
#include <gtest/gtest.h>

#include "app/brevio/utils/Information.h"
#include "app/business/service/vo/navigation/NavigationRequestVO.h"
#include "app/business/service/vo/navigation/NavigationResponseVO.h"
#include "app/error/VDLError.h"
#include "app/model/Constants.h"
#include "platform/json/Mapper.h"
#include "platform/json/Writer.h"

namespace vindel::business::service::vo::navigation {
namespace {

using model::Constants;
using platform::json::parse;

// This fragment has no outer braces because node() splices it into an object. The sample values
// all differ, so a wrong alias shows up: Name is N, Description is D, NodeId is 7 and Level is 6.
constexpr const char* kIdentity =
    R"("Navigation":{"Level":6,"ChildNode":{"Code":"C","Name":"N","Description":"D","NodeId":7}})";

// The extra text must begin with a comma, since it is appended right after the identity block. The
// check is an EXPECT because ASSERT macros need a function that returns void.
template <class T>
T node(const std::string& more = "") {
    auto r = parse<T>("{" + std::string(kIdentity) + more + "}");
    EXPECT_TRUE(r.ok());
    return *r;
}

TEST(NodeAliases, EachKindAnswersItsOwn) {
    EXPECT_EQ(node<DisciplinaVO>().Nome(), "N");
    EXPECT_EQ(node<DisciplinaSerieVO>().Nome(), "D");  // a level's name is its title
    EXPECT_EQ(node<HabilidadeVO>().Descricao(), "D");
    EXPECT_EQ(node<ModuloVO>().Id(), 7);
    // Level sits beside ChildNode in the Navigation block, not inside it, so 6 is the level and 7
    // the node's own id.
    EXPECT_EQ(node<ModuloVO>().IdNivel(), 6);
    const auto content = node<ConteudoVO>(R"(,"MediaName":"M","Indicated":true,"IndicatedNode":false,"MediaType":21)");
    // A content takes its name from MediaName, so the N of its identity block must not appear
    // here.
    EXPECT_EQ(content.Nome(), "M");
    EXPECT_EQ(content.IdConteudo(), 7);
    // Indicated and IndicatedNode are sent with opposite values to show that the alias reads the
    // first.
    EXPECT_TRUE(content.Indicado());
    EXPECT_EQ(content.IdTipoMidia(), 21);
    EXPECT_TRUE(node<DisciplinaVO>().PermitirNavegacaoParaModulo());

    // The written forms carry exactly the aliases of their kind.
    const auto discipline = platform::json::toJson(node<DisciplinaVO>());
    EXPECT_FALSE(discipline.contains("IdNivel") || discipline.contains("Notificado"));
    const auto written = platform::json::toJson(content);
    EXPECT_TRUE(written.contains("IdConteudo"));
    EXPECT_FALSE(written.contains("Id") || written.contains("Descricao"));
    EXPECT_FALSE(written.contains("urlPath") || written.contains("isTrustable"));
    EXPECT_EQ(DisciplinaVO().Nome(), std::nullopt);  // no identity block
}

TEST(NodeLists, ChildrenAndFindById) {
    DisciplinaSerieVO built;
    EXPECT_FALSE(built.DisciplinaSerieEixos());
    // Setting children to nullopt counts as a list that arrived without entries. It gives an empty
    // collection, while a record whose children were never set gives a null pointer.
    built.setChildren(std::nullopt);
    ASSERT_TRUE(built.DisciplinaSerieEixos());
    EXPECT_TRUE(built.DisciplinaSerieEixos()->empty());

    auto level = parse<DisciplinaSerieVO>(R"({"Children":[{"Navigation":{"ChildNode":{"NodeId":1,"Name":"a"}}},
        {"Navigation":{"ChildNode":{"NodeId":1,"Name":"b"}}}]})");
    EXPECT_EQ(level->getDisciplinaSerieEixo(1)->Nome(), "a");  // the first of equal ids
    EXPECT_FALSE(level->getDisciplinaSerieEixo(2));
    // A lookup on a record without any children returns nothing instead of failing.
    EXPECT_FALSE(DisciplinaVO().getDisciplinaSerie(1));
}

TEST(ModuleContents, NeedRefreshAfterDataRefreshTime) {
    // The limit is static, so it is put back at the end of the test. The checks are EXPECTs, which
    // let the test run on to that reset after a failure.
    Constants::DATA_REFRESH_TIME = 15000;
    ModuloVO module;
    EXPECT_TRUE(module.needRefresh(0));
    module.setConteudos(std::make_shared<std::vector<Ptr<ConteudoVO>>>(), 1000);  // empty counts as a collection
    // The contents were fetched at 1000. At 16000 their age is exactly 15000 and still within the
    // limit; at 16001 it is 15001 and they are stale.
    EXPECT_FALSE(module.needRefresh(16000));
    EXPECT_TRUE(module.needRefresh(16001));
    // Without a collection a refresh is needed even when the given fetch time is the current time.
    module.setConteudos(nullptr, 16001);
    EXPECT_TRUE(module.needRefresh(16001));
    // Contents that came with a decoded record carry no fetch time: the menu fetches them again.
    module.setConteudos(std::make_shared<std::vector<Ptr<ConteudoVO>>>());
    EXPECT_TRUE(module.needRefresh(16001));
    Constants::reset();
}

// One row of the address table. The three flags select the settings, media and url go into the
// content record, and name becomes part of the test's name.
struct UrlCase {
    const char* name;
    bool offline, android, protectedUrl;
    int media;
    const char* url;
    const char* expected;  // nullptr: the access error
};

// Prepares the static settings from which content addresses are built. The patterns have numbered
// slots, {0} and {1}, and their hosts and paths differ so that an expected address shows which
// pattern was used.
class ContentAddress : public ::testing::TestWithParam<UrlCase> {
protected:
    void SetUp() override {
        // Start from the defaults, so that a setting missing from the list below cannot keep a
        // value from an earlier test.
        Constants::reset();
        Constants::AMAZON_URL = "https://cdn.example/";
        Constants::AMAZON_HOST = "cdn.example";
        Constants::CM_INDEX = "/index.html";
        Constants::VIDEO_PLAYER_URL = "player?v={0}";
        Constants::IMAGE_VIEWER_URL_OLD = "image?i={0}";
        Constants::YOUTUBE_PLAYER_URL = "yt?v={0}";
        Constants::LOG_AUTH_URL = "https://auth.example/?u={0}&t={1}";
        Constants::TKA = "TK";
        Constants::OFFLINE_MULTIMEDIA = "http://{0}/media/";
        Constants::OFFLINE_VIDEO_PLAYER_URL = "http://{0}/play?v={1}";
        Constants::OFFLINE_IMAGE_VIEWER_URL = "http://{0}/img?i={1}";
        Constants::SERVICE_ADDRESS = "10.0.0.2";
    }
    void TearDown() override {
        Constants::reset();
        brevio::utils::Information::resetOverrides();
    }
};

TEST_P(ContentAddress, FollowsConnectionPlatformAndMedia) {
    const UrlCase& c = GetParam();
    Constants::OFFLINE = c.offline;
    Constants::PROTECTED_URL = c.protectedUrl;
    // The first text selects the Android branch, the second the desktop one.
    brevio::utils::Information::setPlatformText(c.android ? "AND 4.4" : "Linux 6.1");
    ConteudoVO content;
    content.MediaType = c.media;
    content.URL = c.url;
    if (!c.expected) {
        // A try block is used instead of EXPECT_THROW because the number and message of the error
        // are checked too.
        try {
            content.urlPath();
            FAIL() << "no error";
        } catch (const control::error::VDLError& e) {
            EXPECT_EQ(e.errorID, 60);
            EXPECT_EQ(e.message, ConteudoVO::OFFLINE_URL_ERROR);
        }
        // isTrustable needs the address and so passes the same error on. The earlier failed call
        // on this record must not have left an address behind.
        EXPECT_THROW(content.isTrustable(), control::error::VDLError);
        return;
    }
    EXPECT_EQ(content.urlPath(), c.expected);
    // Only rows whose address starts from AMAZON_URL would notice a second computation; for the
    // others the repeated check holds anyway.
    Constants::AMAZON_URL = "changed";  // computed once
    EXPECT_EQ(content.urlPath(), c.expected);
}

const UrlCase kUrlCases[] = {
    {"CmLinkProtected", false, false, true, 25, "a", "https://auth.example/?u=https://cdn.example/a/index.html&t=TK"},
    {"CmLinkOpen", false, false, false, 25, "a", "https://cdn.example/a/index.html"},
    {"VideoAndroid", false, true, false, 19, "v.mp4", "https://cdn.example/v.mp4"},
    {"VideoDesktop", false, false, false, 19, "v.mp4", "https://cdn.example/player?v=https://cdn.example/v.mp4"},
    {"ImageDesktop", false, false, false, 20, "i.png", "https://cdn.example/image?i=https://cdn.example/i.png"},
    {"YoutubeDesktop", false, false, false, 27, "https://yt/x", "https://cdn.example/yt?v=https://yt/x"},
    {"YoutubeAndroid", false, true, false, 27, "https://yt/x", "https://yt/x"},
    {"LinkOnline", false, false, true, 22, "http://site/p", "http://site/p"},
    {"GameProtected", false, true, true, 28, "g", "https://auth.example/?u=https://cdn.example/g/index.html&t=TK"},
    {"AudioOffline", true, false, true, 21, "a.mp3", "http://10.0.0.2/media/a.mp3"},
    {"VideoOffline", true, false, false, 19, "v.mp4", "http://10.0.0.2/play?v=http://10.0.0.2/media/v.mp4"},
    {"ImageOffline", true, false, false, 20, "i.png", "http://10.0.0.2/img?i=http://10.0.0.2/media/i.png"},
    {"CmLinkOffline", true, false, true, 25, "a", "http://10.0.0.2/media/a"},
    {"LinkOffline", true, false, false, 22, "x", nullptr},
    {"CmAppOffline", true, false, false, 26, "{}", nullptr},
    {"YoutubeOffline", true, false, false, 27, "x", nullptr},
};
// The generator names each test after its row, so row names must be unique and made only of
// characters allowed in a test name.
INSTANTIATE_TEST_SUITE_P(Table, ContentAddress, ::testing::ValuesIn(kUrlCases),
                         [](const auto& info) { return std::string(info.param.name); });

// This runs once and not per table row. It uses the fixture for its settings only and must not
// call GetParam, because no row is attached.
TEST_F(ContentAddress, TrustedOnlyOnTheStorageHostItself) {
    // The host is compared as a whole. Letter case, the http scheme and port 8080 make no
    // difference, but cdn.example in a query, at the start of a longer host or before an @ does
    // not count, and neither does an address without a scheme.
    const std::pair<const char*, bool> cases[] = {
        {"https://cdn.example/a", true},          {"http://CDN.example:8080/a", true},
        {"http://other.example/a", false},        {"https://evil.example/?u=https://cdn.example/x", false},
        {"https://cdn.example.evil.example/", false}, {"https://cdn.example@evil.example/", false},
        {"cdn.example/a", false},
    };
    for (auto [address, trusted] : cases) {
        ConteudoVO link;
        // The link type keeps the address as given. With the storage address put in front, the
        // rows expected to be false would pass as true.
        link.MediaType = ConteudoVO::MIDIA_LINK;
        link.URL = address;
        EXPECT_EQ(link.isTrustable(), trusted) << address;
    }
}

TEST(NavigationRequest, SendsAllThirteenKeys) {
    NavigationRequestVO request;
    request.MinDepth = request.MaxDepth = 1;
    request.EnableOnly = true;
    request.NavigationTypeId = 1;
    request.Discipline = "";
    // Keys not set above go out with their initial values, such as -1 for Level and StartNode and
    // the range 1 to 9 for MinLevel and MaxLevel.
    EXPECT_EQ(platform::json::toJson(request), nlohmann::json::parse(R"({"MaxDepth":1,"EnableOnly":true,
        "Indicated":false,"Level":-1,"NodeCode":"","MinDepth":1,"NavigationTypeId":1,"StartNode":-1,"Discipline":"",
        "MinLevel":1,"MaxLevel":9,"isVindelIndex":false,"isProtectedURL":false})"));
}

TEST(NavigationEnvelopes, NullNavigationsGivesEmptyExceptForContents) {
    EXPECT_TRUE(parse<NavigationResponseLevelVO>(R"({"Navigations":null})")->NavigationsGetter()->empty());
    EXPECT_TRUE(parse<NavigationResponseDisciplineVO>(R"({"Navigations":null})")->NavigationsGetter()->empty());
    EXPECT_TRUE(parse<NavigationResponseSkillVO>(R"({"Navigations":null})")->NavigationsGetter()->empty());
    // The contents envelope gives a null pointer where the others give an empty list, so its
    // callers must check before looping.
    EXPECT_FALSE(parse<NavigationResponseContentVO>(R"({"Navigations":null})")->NavigationsGetter());
    // Null is accepted for Navigations, but leaving the key out fails the mapping.
    EXPECT_FALSE(parse<NavigationResponseLevelVO>(R"({"TotalScore":1})").ok()) << "an envelope without its list";

    auto skills = parse<NavigationResponseSkillVO>(R"({"Navigations":[{"Children":[{"IsAdvancedModule":true}]}]})");
    EXPECT_TRUE(skills->NavigationsGetter()->at(0)->Children.at(0)->IsAdvancedModule);
}

}  // namespace
}  // namespace vindel::business::service::vo::navigation
