// The endpoint search over the config.xml that ships in the sources: a first run without a school
// server takes the production entry and logs in at its login host, and each configured online
// address reaches the login host of its own environment. Pings are held, so nothing leaves the machine.

#include "DiscoveryRig.h"

#include "app/business/service/OnlineResponseVO.h"
#include "app/business/service/ServiceResult.h"
#include "app/business/service/ServerRouter.h"
#include "app/model/ConfigFile.h"
#include "platform/net/UdpSocket.h"

namespace vindel::discoverytest {
namespace {

using business::service::ServerRouter;
using model::Constants;

const std::filesystem::path kShipped = std::filesystem::path(VINDEL_SOURCE_APP_DIR) / "config.xml";

// A key that config.xml lacks reads as an empty string here, so two missing keys would compare
// equal.
std::string shipped(const char* key) { return model::ConfigFile::readElement(key, kShipped).value_or(""); }

class ShippedConfig : public DiscoveryRig {
protected:
    ShippedConfig() {
        heldPings = &pings;
        places->configPath = kShipped;
    }
    // The rig holds a pointer to pings, a member that dies before the base class does, so it is
    // cleared here. TEST_MODE is static and would otherwise stay on for the tests that run later
    // in the process.
    ~ShippedConfig() override {
        heldPings = nullptr;
        Constants::TEST_MODE = false;
    }
    std::string loginHost(const std::string& name) { return model->serverRouter->getServerByName(name)->ip; }
    // Ends a first-run search that hears nobody, and answers the check of the entry it chose.
    void firstRunChoosesAndIsAnswered() {
        int quietPort = 0;  // a free port nobody announces on
        {
            // Binding to port 0 lets the system pick a free port. The inner scope ends the probe
            // before find() is given that port.
            platform::net::UdpSocket probe(loop);
            ASSERT_TRUE(probe.bind(0).ok());
            quietPort = probe.localPort();
        }
        find(quietPort);
        // The search has to stop waiting for a school server within this time; otherwise no ping
        // is held and the next assertion ends the helper.
        loop.advance(5001, 10);
        ASSERT_EQ(pings.size(), 1u) << "the first choice is checked";
        EXPECT_EQ(pings[0].service, "User");
        auto vo = std::make_shared<business::service::OnlineResponseVO>();
        // The tests read answers straight after this call without turning the loop, so the result
        // must reach them synchronously.
        pings[0].responder->callResult(business::service::ServiceResult(vo));
    }
    std::vector<HeldPing> pings;
};

TEST_F(ShippedConfig, FirstRunWithoutASchoolServerTakesTheProductionEntryAndItsLoginHost) {
    const std::string production = shipped("com_endpoint");
    firstRunChoosesAndIsAnswered();
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0].isResult) << "the connection popup instead of the online entry";
    EXPECT_EQ(endpointOf(answers[0])->ip, production);
    EXPECT_EQ((*endpointOf(answers[0])->message)[1], "VINDEL ONLINE");
    EXPECT_EQ(Constants::ENDPOINT, production);
    EXPECT_FALSE(Constants::OFFLINE);
    EXPECT_FALSE(model->showConnectionOnStartup);
    for (const auto& name : {ServerRouter::AUTHENTICATION_SERVER, ServerRouter::TOKEN_SERVER})
        EXPECT_EQ(loginHost(name), shipped("com_auth_endpoint")) << name;
}

TEST_F(ShippedConfig, ATestBuildListsEveryEnvironmentAndStillTakesProduction) {
    // Set before the search starts, since the list of endpoints depends on it.
    Constants::TEST_MODE = true;
    firstRunChoosesAndIsAnswered();
    EXPECT_EQ(endpoints().size(), 8u);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0].isResult);
    EXPECT_EQ(endpointOf(answers[0])->ip, shipped("com_endpoint")) << "only production holds \".com\"";
}

// Both fields are element names in config.xml, not addresses; shipped() turns them into values.
struct Environment {
    const char* endpoint;
    const char* auth;
};
const Environment kEnvironments[] = {
    {"com_endpoint", "com_auth_endpoint"},
    {"net_endpoint", "net_auth_endpoint"},
    {"dev_endpoint", "dev_auth_endpoint"},
    {"quorm_endpoint", "quorm_auth_endpoint"},
};

TEST_F(ShippedConfig, EachStoredOnlineChoiceLogsInAtTheLoginHostOfItsEnvironment) {
    for (const auto& e : kEnvironments) {
        SCOPED_TRACE(e.endpoint);
        const std::string address = shipped(e.endpoint);
        // Calling back() on an empty string is undefined, so a missing key has to end the test
        // here.
        ASSERT_FALSE(address.empty());
        EXPECT_NE(address.back(), '/') << "an address is scheme and host";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before restart(). Opening it truncates, so each pass replaces the choice stored
        // by the one before.
        std::ofstream(storage.path() / "ip.xml") << "<root><ip>" << address
                                                 << "</ip><name>VINDEL ONLINE</name><guid>VINDEL ONLINE</guid>"
                                                    "<is_online>1</is_online></root>";
        restart();
        answers.clear();
        // No time passes and no ping is answered after this call, unlike in the first run: the
        // stored choice has to produce its answer within find().
        find(0);
        ASSERT_EQ(answers.size(), 1u);
        ASSERT_TRUE(answers[0].isResult);
        EXPECT_EQ(Constants::ENDPOINT, address) << "a configured address is kept as it is";
        EXPECT_EQ(loginHost(ServerRouter::AUTHENTICATION_SERVER), shipped(e.auth));
    }
}

}  // namespace
}  // namespace vindel::discoverytest
