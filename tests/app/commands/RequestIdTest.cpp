// The request id (the "GUID" header) on the wire, as the school server logged it: every send of a
// command-base request carries the id Guid gives for it, a redirect the same; the requests made
// outside the command base (pings, version queries) carry the header empty, which the server's
// parser keeps no value of, so its log shows none (HTTPServiceTest sees the empty line itself).

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CommandHarness.h"
#include "RequestLog.h"
#include "app/business/service/ServerRouter.h"
#include "app/control/command/ServicePing.h"
#include "app/control/command/ServicesInformationCommand.h"
#include "app/control/event/ServiceInformationEvent.h"
#include "app/control/event/navigation/GetDisciplinesEvent.h"
#include "app/control/util/Guid.h"
#include "app/model/Constants.h"

namespace vindel::testing {
namespace {

using control::event::navigation::GetDisciplinesEvent;
using model::Constants;
using testsupport::loggedHeader;

const std::string kTree = "/api/Navigation/v1/navigation/tree";
const std::string kPing = "/api/Navigation/v1/online/";

class RequestIds : public ::testing::Test {
protected:
    RequestIds() { Constants::GUID_REFRESH_TIME = 15000; }  // as config.xml ships it
    ~RequestIds() override { Constants::GUID_REFRESH_TIME = 0; }

    std::vector<std::optional<std::string>> idsTo(const std::string& path) {
        std::vector<std::optional<std::string>> ids;
        for (const auto& entry : h.log())
            if (entry.value("path", "") == path) ids.push_back(loggedHeader(entry, "GUID"));
        return ids;
    }

    CommandHarness h;
};

// ---- Sends of one request -------------------------------------------------------------------

struct SendsCase {
    const char* name;
    std::string fault;               // on the tree route, once
    std::vector<std::string> paths;  // what went out
};

class RequestIdSends : public RequestIds, public ::testing::WithParamInterface<SendsCase> {};

TEST_P(RequestIdSends, EverySendOfTheRequestCarriesItsIdAndThePingBetweenNone) {
    h.markAllConnected(true);
    h.server.setFault(GetParam().fault);
    GetDisciplinesEvent e(false);
    auto answers = h.request(e, 15000);
    ASSERT_EQ(answers->results.size(), 1u);
    ASSERT_EQ(h.paths(), GetParam().paths);
    // Within the refresh time Guid gives the same request the id of its sends again.
    const std::string id = h.model->guid->getGuid(e);
    ASSERT_FALSE(id.empty());
    for (const auto& entry : h.log()) {
        const bool ofTheRequest = entry.value("path", "") == kTree;
        EXPECT_EQ(loggedHeader(entry, "GUID"), ofTheRequest ? std::optional(id) : std::nullopt) << entry.dump();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sends, RequestIdSends,
    ::testing::Values(
        // Cut mid-answer: the endpoint check pings, then the request goes again.
        SendsCase{"ResendAfterACut",
                  nlohmann::json{{"route", kTree}, {"kind", "cut"}, {"afterBytes", 20}, {"times", 1}}.dump(),
                  {kTree, kPing, kTree}},
        SendsCase{"Redirect",
                  nlohmann::json{{"route", kTree}, {"kind", "redirect"}, {"location", "{{SERVER}}" + kTree},
                                 {"status", 307}, {"times", 1}}
                      .dump(),
                  {kTree, kTree}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RequestIds, TheSameRequestKeepsItsIdAChangedOneGetsANewOne) {
    h.markAllConnected(true);
    GetDisciplinesEvent first(false), again(false), changed(true);
    for (GetDisciplinesEvent* e : {&first, &again, &changed}) ASSERT_EQ(h.request(*e)->results.size(), 1u);
    const auto ids = idsTo(kTree);
    ASSERT_EQ(ids.size(), 3u);
    ASSERT_TRUE(ids[0] && !ids[0]->empty());
    EXPECT_EQ(ids[1], ids[0]);
    ASSERT_TRUE(ids[2] && !ids[2]->empty());
    EXPECT_NE(ids[2], ids[0]);
}

// ---- Requests outside the command base --------------------------------------------------------

struct OutsideCase {
    const char* name;
    void (*send)(CommandHarness& h, const business::service::ServiceResponderPtr& responder);
};

class OutsideRequests : public RequestIds, public ::testing::WithParamInterface<OutsideCase> {};

// They used to send whatever id was stored last, another request's.
TEST_P(OutsideRequests, SendTheHeaderEmptyAfterACommandRequest) {
    h.markAllConnected(true);
    GetDisciplinesEvent e(false);
    ASSERT_EQ(h.request(e)->results.size(), 1u);
    auto answers = std::make_shared<Answers>();
    GetParam().send(h, h.responder(answers));
    ASSERT_TRUE(h.runUntil([&] { return answers->total() > 0; }));
    ASSERT_EQ(answers->results.size(), 1u);
    EXPECT_EQ(h.paths(), (std::vector<std::string>{kTree, kPing}));
    EXPECT_EQ(idsTo(kPing), (std::vector<std::optional<std::string>>{std::nullopt}));
    const auto tree = idsTo(kTree);
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_TRUE(tree[0] && !tree[0]->empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, OutsideRequests,
    ::testing::Values(
        // The registry's ping delegate, as the endpoint checks send it.
        OutsideCase{"Ping",
                    [](CommandHarness& h, const business::service::ServiceResponderPtr& responder) {
                        auto entry = h.model->serverRouter->getServerByName(business::service::ServerRouter::NAVIGATION_SERVER);
                        ASSERT_TRUE(control::command::pingService(*h.services, entry, 0, responder, {}));
                    }},
        OutsideCase{"VersionQuery",
                    [](CommandHarness& h, const business::service::ServiceResponderPtr& responder) {
                        using control::event::ServiceInformationEvent;
                        const auto& type = ServiceInformationEvent::GET_NAVIGATION_SERVICE_VERSION_EVENT;
                        h.ioc.mapCommand<control::command::ServicesInformationCommand>(type);
                        ServiceInformationEvent ask(type, responder);
                        h.loop.atBoundary([&] { h.ioc.dispatcher().dispatchEvent(ask); });
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vindel::testing
