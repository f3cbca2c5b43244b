// An https server whose certificate cannot be verified, met at start-up: the pupil is told that
// the server's identity could not be confirmed, not that there is no server or no connection.
// The certificates come from authorities made for the test; the app trusts one of them.

#include <gtest/gtest.h>

#include <regex>

#include "AppUnderTest.h"
#include "ScopedEnv.h"
#include "TempDir.h"
#include "TlsLoopbackServer.h"
#include "app/base/Trace.h"
#include "app/view/popups/AlertPopup.h"
#include "app/view/popups/PopupBox.h"
#include "app/view/popups/advancesettings/ScreenSettings.h"
#include "app/view/popups/advancesettings/SettingsPopup.h"
#include "platform/controls/Label.h"
#include "platform/display/DisplayObjectContainer.h"

namespace vindel::e2etest {
namespace {

// "*.localhost" is this machine to the HTTP client, and ".com" makes it the production endpoint
// that the first search chooses when no school server answers.
const std::string kHost = "api.vindel.com.localhost";
const std::string kIdentityText =
    "Não foi possível confirmar a identidade do servidor, e por segurança a conexão não foi feita.\nInforme a "
    "equipe da escola.";

struct StartCase {
    const char* name;
    bool strangerIssues;             // the certificate comes from an authority the app does not trust
    std::vector<std::string> names;  // in the certificate
};

template <class T>
T* findIn(platform::display::DisplayObject* o) {
    if (auto* found = dynamic_cast<T*>(o)) return found;
    auto* parent = dynamic_cast<platform::display::DisplayObjectContainer*>(o);
    for (std::size_t i = 0; parent && i < parent->numChildren(); ++i)
        if (auto* found = findIn<T>(parent->childAt(i))) return found;
    return nullptr;
}

template <class T>
T* inPopups(AppUnderTest& app) {
    for (auto* box : app.popupBoxes())
        if (auto* found = findIn<T>(box)) return found;
    return nullptr;
}

view::popups::advancesettings::ScreenSettings* settingsScreen(AppUnderTest& app) {
    return inPopups<view::popups::advancesettings::ScreenSettings>(app);
}

class UnverifiedServer : public ::testing::TestWithParam<StartCase> {};

TEST_P(UnverifiedServer, IsToldAsAnUnconfirmedIdentityOnceAndNeverAsAMissingServer) {
    const StartCase& c = GetParam();
    testsupport::TempDir certs;
    testsupport::TestAuthority trusted(certs.path() / "trusted");
    testsupport::TestAuthority stranger(certs.path() / "stranger");
    testsupport::TlsLoopbackServer tls((c.strangerIssues ? stranger : trusted).issue("server", c.names), "{}");
    ScopedEnv trust("SSL_CERT_FILE", trusted.caFile().c_str());
    const std::string endpoint = "https://" + kHost + ":" + std::to_string(tls.port());
    // Every request the connector makes is traced with its URL: none may lack a host.
    std::vector<std::string> hostless;
    control::util::ScopedTraceSink watch([&](std::string_view line) {
        if (line.rfind("HTTPService", 0) == 0 && line.find(" /api/") != std::string_view::npos) hostless.emplace_back(line);
    });
    AppUnderTest app(SchoolServer::Absent, [&](const std::string& xml) {
        return std::regex_replace(xml, std::regex(R"(<com(_auth)?_endpoint>[^<]*<)"), "<com$1_endpoint>" + endpoint + "<");
    });

    ASSERT_TRUE(app.runUntil([&] { return !app.alerts().empty(); }, 60'000)) << "no alert";
    app.advanceMs(1000);  // anything else that would follow
    auto alerts = app.alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->title, "Aviso!");
    EXPECT_EQ(alerts[0]->message, kIdentityText);
    EXPECT_EQ(tls.handshakes(), 1) << "a server that cannot show who it is is asked once";
    EXPECT_EQ(tls.requests(), 0);
    app.snapshot(std::string("unverified-server-") + c.name);
    // Behind it the settings popup opens for another choice, and says the same.
    app.closeAlert(*alerts[0]);
    ASSERT_TRUE(app.runUntil([&] { return settingsScreen(app) != nullptr; }, 10'000)) << "no settings popup";
    app.advanceMs(1000);
    auto* label = settingsScreen(app)->notFoundLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->visible());
    EXPECT_EQ(label->text(), "Identidade do servidor não confirmada!");
    EXPECT_TRUE(app.alerts().empty());
    app.snapshot(std::string("unverified-server-popup-") + c.name);
    auto* popup = inPopups<view::popups::advancesettings::SettingsPopup>(app);
    ASSERT_TRUE(popup && popup->closeButton());
    app.tap(*popup->closeButton());
    EXPECT_TRUE(app.runUntil([&] { return settingsScreen(app) == nullptr; }, 5000));
    app.advanceMs(20'000);  // the start-up's checks and version asks have ended
    EXPECT_TRUE(hostless.empty()) << "no request is made without an endpoint; first: " << hostless.front();
}

INSTANTIATE_TEST_SUITE_P(Certificates, UnverifiedServer,
                         ::testing::Values(StartCase{"IssuerNobodyTrusts", true, {kHost}},
                                           StartCase{"AnotherHostsName", false, {"outro.vindel.example"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A server the app verifies is chosen at start-up and opens the login; the login goes to another
// host whose certificate comes from a stranger. It is sent once (not again as after a lost
// connection) and the pupil is told the identity could not be confirmed.
TEST(UnverifiedServer, ALoginToItIsSentOnceAndToldAsAnUnconfirmedIdentity) {
    testsupport::TempDir certs;
    testsupport::TestAuthority trusted(certs.path() / "trusted");
    testsupport::TestAuthority stranger(certs.path() / "stranger");
    const std::string authHost = "auth.vindel.com.localhost";
    testsupport::TlsLoopbackServer api(trusted.issue("api", {kHost}), "{}");
    testsupport::TlsLoopbackServer auth(stranger.issue("auth", {authHost}), "{}");
    ScopedEnv trust("SSL_CERT_FILE", trusted.caFile().c_str());
    AppUnderTest app(SchoolServer::Absent, [&](const std::string& xml) {
        std::string config = std::regex_replace(xml, std::regex(R"(<com_endpoint>[^<]*<)"),
                                                "<com_endpoint>https://" + kHost + ":" + std::to_string(api.port()) + "<");
        return std::regex_replace(config, std::regex(R"(<com_auth_endpoint>[^<]*<)"),
                                  "<com_auth_endpoint>https://" + authHost + ":" + std::to_string(auth.port()) + "<");
    });

    ASSERT_TRUE(app.reachLogin(true));
    EXPECT_TRUE(app.alerts().empty());
    EXPECT_GE(api.requests(), 1) << "the verified server answered its check";
    app.logIn("ana", "ana123");
    ASSERT_TRUE(app.runUntil([&] { return !app.alerts().empty(); }, 60'000)) << "no alert";
    app.advanceMs(20'000);  // past any retry and check of the endpoint
    auto alerts = app.alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->message, kIdentityText);
    EXPECT_EQ(auth.handshakes(), 1) << "the login is sent once";
    EXPECT_EQ(auth.requests(), 0);
}

}  // namespace
}  // namespace vindel::e2etest
