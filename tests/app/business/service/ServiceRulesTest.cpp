// Pure rules of the service layer: base URLs, coded messages, HTML test, redirect targets, query
// encoding, error dumps, and request ids.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "app/business/service/CodedMessage.h"
#include "app/business/service/HTTPService.h"
#include "app/business/service/ServiceResponder.h"
#include "app/business/service/ServerRouter.h"
#include "app/business/service/UrlParts.h"
#include "app/business/service/vo/evaluation/EvaluationRequests.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/control/event/ContentEvent.h"
#include "app/control/event/GetAchievementsEvent.h"
#include "app/control/event/evaluation/AnswerEvaluationEvent.h"
#include "app/control/event/evaluation/CloseEvaluationEvent.h"
#include "app/control/event/navigation/GetContentsEvent.h"
#include "app/control/event/navigation/GetModuleAncestryEvent.h"
#include "app/control/util/Guid.h"
#include "app/model/Constants.h"
#include "platform/runtime/Clock.h"

namespace vindel::business::service {
namespace {

using model::Constants;

// The constants are static and shared by all tests in the process, so they are reset on both
// sides: before, against leftovers of another test, and after, so that ENDPOINT does not leak into
// the next one.
struct RouterTest : ::testing::Test {
    void SetUp() override { Constants::reset(); }
    void TearDown() override { Constants::reset(); }
};
struct CommandA {};
struct CommandB : CommandA {};

// A URL is put together on each url() call as endpoint, "/api/", name, version. Without isInAPI
// the "api" part goes, without hasController the name goes, and an empty version adds no segment.
// So "User" with "v1" gives /api/User/v1/, while the token server gives just /api/.
TEST_F(RouterTest, BaseUrlsFollowEndpointAndOverrides) {
    ServerRouter r;
    r.addServer("User", "v1", {typeid(CommandA)}, {});
    auto auth = r.addServer("authV1", "", {}, {});
    auto token = r.addServer("TokenSabiota", "", {}, {}, {.hasController = false});
    auto viewer = r.addServer("Viewer", "v1", {}, {}, {.isInAPI = false});
    // Set after the servers were added, which shows that addServer does not freeze the endpoint.
    Constants::ENDPOINT = "http://10.0.0.5:62827";
    EXPECT_EQ(r.getServerByName("User")->url(), "http://10.0.0.5:62827/api/User/v1/");
    EXPECT_EQ(auth->url(), "http://10.0.0.5:62827/api/authV1/");
    EXPECT_EQ(token->url(), "http://10.0.0.5:62827/api/");
    EXPECT_EQ(viewer->url(), "http://10.0.0.5:62827/Viewer/v1/");
    // A server's own ip takes the place of ENDPOINT for that server alone: the change on the next
    // line moves User but not auth.
    auth->ip = "https://auth.example";
    Constants::ENDPOINT = "http://other";
    EXPECT_EQ(auth->url(), "https://auth.example/api/authV1/");
    EXPECT_EQ(r.getServerByName("User")->url(), "http://other/api/User/v1/");
    // An empty endpoint still gives a usable path, relative to the root.
    Constants::ENDPOINT.clear();
    EXPECT_EQ(viewer->url(), "/Viewer/v1/");
    // Names are compared with letter case.
    EXPECT_EQ(r.getServerByName("user"), nullptr);
    EXPECT_NE(r.getServerByClass(typeid(CommandA)), nullptr);
    EXPECT_EQ(r.getServerByClass(typeid(CommandB)), nullptr);  // a subclass is another class
    // A second server under a taken name is created and returned, but the lookup keeps finding the
    // first.
    auto second = r.addServer("User", "v2", {}, {});
    EXPECT_NE(r.getServerByName("User"), second);
}

// A coded text is a code, '#' and a message, neither of them empty. The code takes letters,
// digits, '.' and '_', so the space in "00 4#a" rules it out. The message may hold another '#' but
// no line break, and the bytes E2 80 A8 are the Unicode line separator, which counts as one.
TEST(CodedMessageTest, MatchesWholeTextsOnly) {
    const std::vector<std::pair<std::string, bool>> rows = {
        {"004.1#Sessao", true},   {"A_b.9#x", true},        {"E#m#second", true},
        {"#msg", false},          {"004#", false},          {"004.1#a\nb", false},
        {"00 4#a", false},        {"004#a\xE2\x80\xA8", false}, {"plain", false},
    };
    for (const auto& [text, coded] : rows) EXPECT_EQ(CodedMessage::matches(text), coded) << text;
    EXPECT_EQ(CodedMessage::code("120.1#msg#x"), "120.1");
    // The message ends at the second '#'; the "x" after it is in neither part.
    EXPECT_EQ(CodedMessage::message("120.1#msg#x"), "msg");
}

// A tag counts when a known name is followed by a space and the tag closes on the same line.
// Letter case is ignored, and line breaks elsewhere in the text do no harm. Bare tags such as
// <body> fail, and <abbr title=x> must not pass as an <a> tag.
TEST(HtmlTest, NeedsATagWithAttributesOnOneLine) {
    EXPECT_TRUE(HTTPService::isHtml("<html>\n<BODY class='x'>"));
    EXPECT_TRUE(HTTPService::isHtml("text <a href=x>"));
    EXPECT_FALSE(HTTPService::isHtml("<html><body>plain</body></html>"));
    EXPECT_FALSE(HTTPService::isHtml("<div \n>"));
    EXPECT_FALSE(HTTPService::isHtml("<abbr title=x>"));
}

// Relative locations are joined to the base path up to its last slash, after the base query is cut
// off.
TEST(UrlPartsTest, ResolvesLocationsAndParsesHostsExactly) {
    const std::string base = "http://h:81/api/User/v1/online/?q=1";
    EXPECT_EQ(UrlParts::resolve(base, "https://x/y"), "https://x/y");
    EXPECT_EQ(UrlParts::resolve(base, "//cdn/z"), "http://cdn/z");
    EXPECT_EQ(UrlParts::resolve(base, "/root"), "http://h:81/root");
    EXPECT_EQ(UrlParts::resolve(base, "next"), "http://h:81/api/User/v1/online/next");
    // The two steps up remove "online" and "v1" from /api/User/v1/online/, which leaves /api/User/
    // to take "v2/a"; the new query stays.
    EXPECT_EQ(UrlParts::resolve(base, "../../v2/a?b=1"), "http://h:81/api/User/v2/a?b=1");
    EXPECT_EQ(UrlParts::resolve(base, "?z"), "http://h:81/api/User/v1/online/?z");
    // The host is read from the authority part alone, so a URL inside the query cannot stand in
    // for it. The next two rows show that a known name as a mere prefix is not cut out, and that
    // user info, port and letter case are dropped.
    EXPECT_EQ(UrlParts::hostOf("https://evil.example/?u=https://store.example/x"), "evil.example");
    EXPECT_EQ(UrlParts::hostOf("https://store.example.evil.example/"), "store.example.evil.example");
    EXPECT_EQ(UrlParts::hostOf("HTTPS://User@Store.Example:8443/p"), "store.example");
}

TEST(UrlPartsTest, OriginsCompareSchemeHostAndPort) {
    const std::vector<std::tuple<const char*, const char*, bool>> rows = {
        {"http://h/a", "HTTP://H:80/b?c", true},       // the default port and letter case
        {"https://h/a", "https://h:443/", true},
        {"http://h:8080/a", "http://h:8081/a", false},  // another port of the same host
        {"http://h/a", "https://h/a", false},
        {"http://h/a", "http://h.evil/a", false},
        {"http://h/a", "http://evil@h/a", true},        // user info is no part of the origin
        {"http://h/a", "/a", false},                    // not absolute
    };
    for (const auto& [a, b, same] : rows) EXPECT_EQ(UrlParts::sameOrigin(a, b), same) << a << " " << b;
}

// Reserved characters in a value are percent-encoded, so '&' and '=' cannot start another
// parameter. A space becomes %20, not '+', and a non-ASCII letter is encoded byte by byte from its
// UTF-8 form: "ç" gives %C3%A7. A null request gives an empty text, without the '?'.
TEST(QueryTextTest, ValuesCannotBreakTheUrl) {
    vo::evaluation::QuestionsRequestVO r;
    r.Identifier = "a&b=c #d ç";
    EXPECT_EQ(HTTPService::toStrParams(&r), "?Identifier=a%26b%3Dc%20%23d%20%C3%A7");
    EXPECT_EQ(HTTPService::toStrParams(nullptr), "");
}

// The first dump yields its Content, already a coded message. The second, an internal server
// error, yields a fixed coded message and its Content "x" is ignored. A dump that lacks the
// expected parts yields a fixed plain text.
TEST(AuthenticationDumpTest, ReadsStatusReasonAndContent) {
    EXPECT_EQ(HTTPService::_processAuthenticationError(
                  "StatusCode: 400, ReasonPhrase: 'Bad', Version: 1.1, Content: Auth9#Senha, Headers: {}"),
              "Auth9#Senha");
    EXPECT_EQ(HTTPService::_processAuthenticationError(
                  "StatusCode: 500, ReasonPhrase: 'Internal Server Error', Version: 1.1, Content: x, Headers: {}"),
              "ErroInterno#Erro interno serviço USER");
    EXPECT_EQ(HTTPService::_processAuthenticationError("StatusCode: 503"), "Unrecognizable Authentication Error");
    // Only a text answer is read as a dump: an object mentioning the word is a normal answer.
    EXPECT_TRUE(HTTPService::unstringfy(R"({"jds":{"User":{"UserName":"StatusCode"}}})").object);
}

// The status number of a login answer beyond the int range was converted as it came (undefined).
TEST(AuthenticationDumpTest, StatusBeyondTheIntRangeReadsAsZero) {
    // The first three lie outside -2147483648 to 2147483647, one of them written as text. The last
    // is the greatest int and must come through unchanged, so that reading everything as zero
    // would fail.
    for (const char* sta : {"1e10", "-3e9", "\"99999999999\"", "2147483647"}) {
        const auto unwrapped = HTTPService::unstringfy(std::string(R"({"jds":{"User":{}},"sta":)") + sta + "}");
        ASSERT_TRUE(unwrapped.object) << sta;
        // Follows the path of a login answer: unstringfy unwraps the text into an object,
        // authenticationExtract builds the record, and answerRecord reads it back. An out-of-range
        // status is no error; the record is still built.
        const auto built = HTTPService::authenticationExtract(*unwrapped.object);
        ASSERT_FALSE(built.error) << sta;
        const auto login = answerRecord<vo::user::LoginResponseVO>(built.value);
        ASSERT_TRUE(login) << sta;
        EXPECT_EQ(login->sta, std::string_view(sta) == "2147483647" ? 2147483647 : 0) << sta;
    }
}

// ---- Request ids ------------------------------------------------------------------------------------

struct GuidTest : ::testing::Test {
    void SetUp() override {
        Constants::reset();
        Constants::GUID_REFRESH_TIME = 15000;
    }
    void TearDown() override { Constants::reset(); }
    // Must stay declared before guid, which is built from it: members are initialised in the order
    // of their declaration.
    platform::runtime::ManualClock clock;
    control::util::Guid guid{clock};
};

using control::event::evaluation::CloseEvaluationEvent;

// The refresh time counts from the last use, not from the first, so each reuse prolongs the id.
// Uses fall at 0, 10000, 20000 and 35000 ms and share one id; the next, at 50001 ms, comes 15001
// ms after the last and gets a new one.
TEST_F(GuidTest, StableWithinTheRefreshTimeOfTheLastUse) {
    CloseEvaluationEvent e(7);
    const std::string first = guid.getGuid(e);
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    clock.advance(10000);
    EXPECT_EQ(guid.getGuid(e), first);
    clock.advance(10000);  // 10 s after the last use, 20 s after the first
    EXPECT_EQ(guid.getGuid(e), first);
    clock.advance(15000);  // exactly the refresh time: kept
    EXPECT_EQ(guid.getGuid(e), first);
    // Reuse leaves the initial time stamp alone: it still marks the first use, 35000 ms ago.
    EXPECT_EQ(guid.guids().at(e.type()).initialTimeStamp, clock.wallMs() - 35000);
    clock.advance(15001);
    EXPECT_NE(guid.getGuid(e), first);
}

// There is one entry per event type, compared by its flattened fields. Changing 7 to 8 replaces
// the entry, and its initial time stamp starts again at the current time.
TEST_F(GuidTest, AnyFieldChangeGivesANewIdButEmptyValuesCollide) {
    const std::string seven = guid.getGuid(CloseEvaluationEvent(7));
    clock.advance(5);
    const std::string eight = guid.getGuid(CloseEvaluationEvent(8));
    EXPECT_NE(eight, seven);
    EXPECT_EQ(guid.guids().at(CloseEvaluationEvent(8).type()).initialTimeStamp, clock.wallMs());
    EXPECT_NE(guid.getGuid(CloseEvaluationEvent(8, business::service::makeResponder([](const business::service::ServiceResult&) {}))),
              eight);  // a responder flattens as {}, none as void
    // Zero flattens to void like a missing value, so an event with id 0 has the same text as one
    // without an id.
    const CloseEvaluationEvent zero(0);
    EXPECT_EQ(control::util::Guid::toStrParams(&zero), "{responder=void,evaluationId=void}");
    using control::event::GetAchievementsEvent;
    // Both non-empty lists flatten to levels={}, whatever they hold, so the second event is given
    // the id of the first.
    EXPECT_EQ(guid.getGuid(GetAchievementsEvent({"a", "b"})), guid.getGuid(GetAchievementsEvent({"c"})));
}

// Each field reads by its own type: texts as they are, zero numbers and false as empty, the module
// code as text or id, a point by its coordinates, a callback as {}, a list by whether it says anything.
TEST_F(GuidTest, FieldsReadByTheirType) {
    using namespace control::event;
    using navigation::GetModuleAncestryEvent;
    const ContentEvent tapped(ContentEvent::CONTENT_OPEN_EVENT, {1.5, 0}, [] {});
    const ContentEvent plain(ContentEvent::CONTENT_OPEN_EVENT);
    const GetModuleAncestryEvent byCode(GetModuleAncestryEvent::TYPE_BY_CODE, std::string("MAT_M13111"));
    const GetModuleAncestryEvent byId(GetModuleAncestryEvent::TYPE_BY_ID, 42);
    const GetModuleAncestryEvent noId(GetModuleAncestryEvent::TYPE_BY_ID, 0);
    const navigation::GetContentsEvent contents(true, nullptr);
    const GetAchievementsEvent oneEmpty({""});
    const GetAchievementsEvent two({"a", "b"});
    // Held by base pointer, so the fields have to be found from the event's real type. Note y=void
    // for the coordinate 0, and levels=void for a list whose one text is empty.
    const std::pair<const AbstractEvent*, std::string> cases[] = {
        {&tapped, "{responder=void,anchorPoint={x=1.5,y=void},errorCallbackHandler={}}"},
        {&plain, "{responder=void,anchorPoint={x=void,y=void},errorCallbackHandler=void}"},
        {&byCode, "{responder=void,moduleCode=MAT_M13111}"},
        {&byId, "{responder=void,moduleCode=42}"},
        {&noId, "{responder=void,moduleCode=void}"},
        {&contents, "{responder=void,endDepth=6,startDepth=6,indicated=true,node=void}"},
        {&oneEmpty, "{responder=void,levels=void}"},
        {&two, "{responder=void,levels={}}"},
    };
    for (const auto& [event, expected] : cases)
        EXPECT_EQ(control::util::Guid::toStrParams(event), expected) << event->type();
}

// Some events do more than look up their own entry: they always take a new id or drop the entry of
// a related event. The clock moves by 1 ms at a time, far below the refresh time, so expiry cannot
// explain the new ids.
TEST_F(GuidTest, RelationsResetIds) {
    using control::event::ContentEvent;
    using control::event::evaluation::AnswerEvaluationEvent;
    using control::event::navigation::GetContentsEvent;
    GetContentsEvent contents(false, nullptr);
    const std::string c1 = guid.getGuid(contents);
    clock.advance(1);
    EXPECT_NE(guid.getGuid(contents), c1);  // always new, retries included
    const std::string close = guid.getGuid(CloseEvaluationEvent(3));
    const std::string answer = guid.getGuid(AnswerEvaluationEvent(1, "x", 2));
    clock.advance(1);
    // The same answer sent again still gets a new id.
    EXPECT_NE(guid.getGuid(AnswerEvaluationEvent(1, "x", 2)), answer);
    // Answering has removed the entry for closing, so the close below starts with a new id
    // although its fields are unchanged.
    EXPECT_EQ(guid.guids().count(CloseEvaluationEvent(3).type()), 0u);
    clock.advance(1);
    EXPECT_NE(guid.getGuid(CloseEvaluationEvent(3)), close);
    // Puts an entry for the contents back in place, so that its absence after the open event
    // proves that opening content removed it.
    guid.getGuid(contents);
    guid.getGuid(ContentEvent(ContentEvent::CONTENT_OPEN_EVENT));
    EXPECT_EQ(guid.guids().count(GetContentsEvent::ID), 0u);
}

}  // namespace
}  // namespace vindel::business::service
