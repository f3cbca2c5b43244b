#include "DiscoveryRig.h"

#include "SchoolServerProcess.h"
#include "app/control/command/EndpointFiles.h"
#include "platform/net/UdpSocket.h"

namespace vindel::discoverytest {
namespace {

using model::Constants;

int freeUdpPort(platform::runtime::EventLoop& loop) {
    platform::net::UdpSocket probe(loop);
    EXPECT_TRUE(probe.bind(0).ok());
    return probe.localPort();
}

class EndpointSearch : public DiscoveryRig {
protected:
    testsupport::SchoolServerProcess* startServer(bool announce) {
        std::vector<std::string> args;
        if (announce)
            args = {"--announce", "127.0.0.1:" + std::to_string(portIn), "--announce-interval-ms", "50"};
        server = std::make_unique<testsupport::SchoolServerProcess>(args);
        writeConfig("http://vindel.com.localhost:" + std::to_string(server->port()),
                    "http://{0}:" + std::to_string(server->port()));
        return server.get();
    }

    // Sends one datagram to the app's port from a loopback address of our choice.
    void announceFrom(const std::string& address, std::string_view text) {
        platform::net::UdpSocket sender(loop);
        platform::net::BindOptions options;
        options.address = address;
        ASSERT_TRUE(sender.bind(0, options).ok());
        ASSERT_TRUE(sender.send("127.0.0.1", static_cast<std::uint16_t>(portIn), text).ok());
    }

    cmd::EndpointFiles files() const { return cmd::EndpointFiles(storage.path()); }

    int portIn = freeUdpPort(loop);
};

TEST_F(EndpointSearch, HearsTheSchoolServerWaitsOutTheQuietTimeAndReachesIt) {
    startServer(true);
    find(portIn);
    ASSERT_TRUE(pumpUntil([&] { return endpoints().size() == 2; })) << server->output();
    EXPECT_TRUE(model->serverSearchRunning);
    // It keeps announcing; repeats from the same address do not extend the quiet time.
    pumpUntil([] { return false; }, 200);
    loop.advance(4990, 10);
    EXPECT_TRUE(model->serverSearchRunning);
    EXPECT_EQ(endpoints().size(), 2u);
    loop.advance(20, 1);
    EXPECT_FALSE(model->serverSearchRunning);

    ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); }));
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0].isResult);
    auto chosen = endpointOf(answers[0]);
    EXPECT_EQ(chosen->ip, "127.0.0.1");
    EXPECT_EQ((*chosen->message)[1], "ESCOLA VINDEL");
    EXPECT_EQ((*chosen->message)[2], "vindel-school-0001");
    EXPECT_TRUE(chosen->selected);
    EXPECT_EQ(Constants::ENDPOINT, server->baseUrl());
    EXPECT_TRUE(Constants::OFFLINE);
    EXPECT_EQ(Constants::SERVICE_ADDRESS, "127.0.0.1");
    EXPECT_EQ(notices, (std::vector<std::string>{ev::AppEvent::ENDPOINT_CONNECTED}));

    auto saved = files().readSavedList();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), 2u);
    EXPECT_EQ((*saved)[0].name, "VINDEL ONLINE");
    EXPECT_EQ((*saved)[1].name, "ESCOLA VINDEL");
    EXPECT_EQ(files().readStoredChoice()->ip, "127.0.0.1");

    EXPECT_NE(server->requestLog().find("online/"), std::string::npos) << "the check reached its HTTP address";

    // The next run reuses the stored choice at once: no socket, no ping.
    server->clearLog();
    restart();
    answers.clear();
    find(portIn);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].isResult);
    EXPECT_EQ(endpointOf(answers[0])->ip, "127.0.0.1");
    EXPECT_FALSE(model->serverSearchRunning);
    EXPECT_EQ(Constants::ENDPOINT, server->baseUrl());
    pumpUntil([] { return false; }, 100);
    EXPECT_EQ(server->requestLog(), "[]");
}

TEST_F(EndpointSearch, TwoServersHeardLeaveTheChoiceToTheUser) {
    startServer(true);
    find(portIn);
    ASSERT_TRUE(pumpUntil([&] { return endpoints().size() == 2; }));
    announceFrom("127.0.0.2", "r[OUTRA ESCOLA|g-2]");
    ASSERT_TRUE(pumpUntil([&] { return endpoints().size() == 3; }));
    loop.advance(5001, 10);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].isResult);
    EXPECT_TRUE(model->showConnectionOnStartup);
    EXPECT_EQ(notices, (std::vector<std::string>{ev::AppEvent::ENDPOINT_FAILED}));
    EXPECT_TRUE(files().hasSavedList());
    EXPECT_FALSE(files().hasStoredChoice());
    EXPECT_TRUE(Constants::ENDPOINT.empty());

    // With the saved list and no stored choice, the next run fails the choice at once.
    restart();
    answers.clear();
    find(portIn);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].isResult);
    EXPECT_FALSE(model->serverSearchRunning);
}

TEST_F(EndpointSearch, NothingHeardChoosesTheOnlineEndpoint) {
    startServer(false);
    find(portIn);
    loop.advance(4999, 10);
    EXPECT_TRUE(answers.empty());
    loop.advance(2, 1);
    ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); })) << server->output();
    ASSERT_TRUE(answers[0].isResult);
    const std::string com = "http://vindel.com.localhost:" + std::to_string(server->port());
    EXPECT_EQ(endpointOf(answers[0])->ip, com);
    EXPECT_EQ(Constants::ENDPOINT, com);
    EXPECT_FALSE(Constants::OFFLINE);
    EXPECT_EQ(model->serverRouter->getServerByName("authV1")->ip, "http://auth.vindel.com");
    auto stored = files().readStoredChoice();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->isOnline);
}

TEST_F(EndpointSearch, CheckThatOutlastsTheGuardFailsOnceAndTheLateAnswerChangesNothing) {
    startServer(true);
    server->setFault(R"({"route": "*", "kind": "delay", "delayMs": 800})");
    find(portIn);
    ASSERT_TRUE(pumpUntil([&] { return endpoints().size() == 2; }));
    loop.advance(5001, 10);  // the search ends and the check starts
    loop.advance(3000, 10);  // the guard ends it before the answer
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].isResult);
    EXPECT_TRUE(Constants::ENDPOINT.empty());
    pumpUntil([] { return false; }, 1200);  // the late answer arrives
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(Constants::ENDPOINT.empty());
    EXPECT_FALSE(files().hasStoredChoice());
}

TEST_F(EndpointSearch, TakenPortLeavesTheSearchDeafButItStillEnds) {
    platform::net::UdpSocket holder(loop);
    platform::net::BindOptions exclusive;
    exclusive.reuseAddress = false;
    ASSERT_TRUE(holder.bind(static_cast<std::uint16_t>(portIn), exclusive).ok());
    startServer(false);
    find(portIn);
    loop.advance(5001, 10);
    EXPECT_FALSE(model->serverSearchRunning);
    EXPECT_TRUE(files().hasSavedList());
}

TEST_F(EndpointSearch, StoredChoiceWithoutGuidCannotBeChosen) {
    writeConfig("http://vindel.com", "http://{0}:62827");
    std::ofstream(storage.path() / "ip.xml") << "<root><ip>10.0.0.5</ip><name>ESCOLA</name><is_online>0</is_online></root>";
    find(portIn);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].isResult);
    EXPECT_TRUE(model->showConnectionOnStartup);
    EXPECT_FALSE(model->serverSearchRunning);
}

TEST_F(EndpointSearch, StoredOnlineChoiceNoLongerConfiguredMovesToTheProductionAddress) {
    writeConfig("http://vindel.com", "http://{0}:62827");
    std::ofstream(storage.path() / "ip.xml")
        << "<root><ip>http://old.vindel.com</ip><name>VINDEL ONLINE</name><guid>VINDEL ONLINE</guid>"
           "<is_online>1</is_online></root>";
    find(portIn);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0].isResult);
    EXPECT_EQ(endpointOf(answers[0])->ip, "http://vindel.com");
    EXPECT_EQ(Constants::ENDPOINT, "http://vindel.com");
    EXPECT_FALSE(Constants::OFFLINE);
    EXPECT_EQ(files().readStoredChoice()->ip, "http://vindel.com");
}

// A host that announces from ever new loopback addresses (127.0.0.x are all this machine) and
// from a new port each time.
class HostileAnnouncer : public EndpointSearch {
protected:
    std::string address(int i) const { return "127.0." + std::to_string(1 + i / 250) + "." + std::to_string(2 + i % 250); }
    void announce(int i) { announceFrom(address(i), "r[ESCOLA " + std::to_string(i) + "|g-" + std::to_string(i) + "]"); }
};

TEST_F(HostileAnnouncer, NewSendersRestartTheQuietTimeButNotPastTheSearchLimit) {
    writeConfig("http://vindel.com.localhost:1", "http://{0}:1");
    find(portIn);
    // A new sender every 4 s keeps the 5 s quiet time from ever running out.
    for (int i = 0; i < 4; ++i) {
        if (i > 0) loop.advance(4000, 10);
        announce(i);
        ASSERT_TRUE(pumpUntil([&] { return endpoints().size() == 2u + i; }));
    }
    loop.advance(2980, 10);  // 14.98 s into the search
    EXPECT_TRUE(model->serverSearchRunning);
    announce(4);
    ASSERT_TRUE(pumpUntil([&] { return endpoints().size() == 6u; }));
    loop.advance(30, 1);
    EXPECT_FALSE(model->serverSearchRunning) << "ended at 15 s although the last sender came at 14.98 s";
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].isResult) << "several servers: the user chooses";
    auto saved = files().readSavedList();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), 6u);
}

TEST_F(HostileAnnouncer, TheSearchTimeIsASettingOfTheConfiguration) {
    writeConfig("http://vindel.com.localhost:1", "http://{0}:1");
    std::string config;
    {
        std::ifstream in(appDir.path() / "config.xml");
        config.assign(std::istreambuf_iterator<char>(in), {});
    }
    config.insert(config.find("</config>"), "<udp_search_time>7000</udp_search_time>\n");
    std::ofstream(appDir.path() / "config.xml") << config;
    find(portIn);
    announce(0);
    ASSERT_TRUE(pumpUntil([&] { return endpoints().size() == 2u; }));
    loop.advance(4000, 10);
    announce(1);
    ASSERT_TRUE(pumpUntil([&] { return endpoints().size() == 3u; }));
    loop.advance(2990, 10);
    EXPECT_TRUE(model->serverSearchRunning);
    loop.advance(20, 1);
    EXPECT_FALSE(model->serverSearchRunning);
}

TEST_F(HostileAnnouncer, OneSearchKeepsAtMostItsShareOfServers) {
    writeConfig("http://vindel.com.localhost:1", "http://{0}:1");
    find(portIn);
    for (int i = 0; i < 20; ++i) announce(i);
    ASSERT_TRUE(pumpUntil([&] { return endpoints().size() == 21u; }));
    // Each loop turn reads every waiting datagram: the flood below is read in the turn that fills
    // the list, repeats from known addresses among it.
    for (int i = 20; i < 70; ++i) {
        announce(i);
        if (i % 5 == 0) announce(i - 20);
    }
    const auto cap = std::size_t{1 + 32};
    ASSERT_TRUE(pumpUntil([&] { return endpoints().size() == cap; }));
    const auto list = endpoints();
    for (int i = 0; i < 32; ++i) EXPECT_EQ(list[1 + i]->ip, address(i));
    loop.advance(5001, 10);
    EXPECT_FALSE(model->serverSearchRunning);
    EXPECT_EQ(endpoints().size(), cap);
    auto saved = files().readSavedList();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), cap);
}

// ---- Stored files broken between runs ------------------------------------------------------------

const std::string kChoiceUnreadable =
    "[UDPSocketCommand._extractIPFromFile] Erro ao acessar arquivo com informações do servidor.";
const std::string kListUnreadable =
    "[UDPSocketCommand._extractIPFromFile] Erro ao acessar arquivo com informações dos servidores.";
const std::string kValidChoice =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n<ip>127.0.0.1</ip>\n<name>ESCOLA</name>\n<guid>g</guid>\n"
    "<is_online>0</is_online>\n</root>\n";

struct BrokenFile {
    const char* name;
    std::string content;
};
void PrintTo(const BrokenFile& c, std::ostream* os) { *os << c.name; }

using namespace std::string_literals;
const BrokenFile kBrokenChoices[] = {
    {"Truncated", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n<ip>127.0.0.5</ip>\n<na"},
    {"Random", "\x9b\x13\xfe<\x00\x7f]]>&\xc3(r[X|y]\x01\x02"s},
    {"Empty", ""},
};

class BrokenStoredChoice : public EndpointSearch, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenStoredChoice, IsReportedOnceDeletedAndTheNetworkSearchedAsOnAFirstRun) {
    startServer(true);
    std::ofstream(files().ipFile(), std::ios::binary) << GetParam().content;
    find(portIn);
    ASSERT_EQ(uncaught.size(), 1u);
    EXPECT_EQ(uncaught[0].rfind(kChoiceUnreadable, 0), 0u) << uncaught[0];
    EXPECT_FALSE(files().hasStoredChoice());
    EXPECT_TRUE(answers.empty()) << "the search goes on";
    ASSERT_TRUE(model->serverSearchRunning);
    ASSERT_TRUE(pumpUntil([&] { return endpoints().size() == 2; })) << server->output();
    loop.advance(5001, 10);
    ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); }));
    ASSERT_TRUE(answers[0].isResult);
    EXPECT_EQ(endpointOf(answers[0])->ip, "127.0.0.1");
    ASSERT_TRUE(files().readStoredChoice());
    EXPECT_EQ(files().readStoredChoice()->ip, "127.0.0.1");

    // The next run reuses the rewritten choice and reports nothing.
    restart();
    answers.clear();
    find(portIn);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].isResult);
    EXPECT_EQ(uncaught.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenStoredChoice, ::testing::ValuesIn(kBrokenChoices),
                         [](const auto& info) { return std::string(info.param.name); });

struct BrokenListCase {
    const char* name;
    std::string content;
    std::vector<std::string> kept;  // addresses left in the repaired file
};
void PrintTo(const BrokenListCase& c, std::ostream* os) { *os << c.name; }

const BrokenListCase kBrokenLists[] = {
    {"Random", "\x00\x01garbage<server>\xff"s, {}},
    {"Empty", "", {}},
    {"CutInAnEntry",
     "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n<server>\n<ip>http://vindel.com</ip>\n<name>VINDEL "
     "ONLINE</name>\n<is_online>1</is_online>\n</server>\n<server>\n<ip>10.0.0.7</ip>\n<name>ESCOLA</name>\n"
     "<is_online>0</is_online>\n</server>\n<server>\n<ip>10.0",
     {"http://vindel.com", "10.0.0.7"}},
};

class BrokenSavedList : public EndpointSearch, public ::testing::WithParamInterface<BrokenListCase> {};

TEST_P(BrokenSavedList, IsReportedOnceRepairedAndKeepsTheStoredChoice) {
    writeConfig("http://vindel.com", "http://{0}:62827");
    std::ofstream(files().ipFile(), std::ios::binary) << kValidChoice;
    std::ofstream(files().serversFile(), std::ios::binary) << GetParam().content;
    find(portIn);
    ASSERT_EQ(uncaught.size(), 1u);
    EXPECT_EQ(uncaught[0].rfind(kListUnreadable, 0), 0u) << uncaught[0];
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0].isResult) << "the stored choice is reused";
    EXPECT_EQ(endpointOf(answers[0])->ip, "127.0.0.1");
    EXPECT_EQ(files().readStoredChoice()->ip, "127.0.0.1");
    EXPECT_FALSE(model->serverSearchRunning);

    std::vector<std::string> listed, saved;
    for (const auto& e : endpoints()) listed.push_back(e->ip);
    EXPECT_EQ(listed, GetParam().kept);
    EXPECT_EQ(files().hasSavedList(), !GetParam().kept.empty());
    if (auto list = files().readSavedList())
        for (const auto& server : *list) saved.push_back(server.ip);
    EXPECT_EQ(saved, GetParam().kept);

    restart();
    answers.clear();
    find(portIn);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].isResult);
    EXPECT_EQ(uncaught.size(), 1u) << "reported once";
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenSavedList, ::testing::ValuesIn(kBrokenLists),
                         [](const auto& info) { return std::string(info.param.name); });

struct DatagramCase {
    const char* name;
    std::string text;
    bool accepted;
};

const DatagramCase kDatagrams[] = {
    {"Announcement", "r[ESCOLA 2|g-2]", true},
    {"GreedyGuid", "r[A|b]c]", true},
    {"NoAnnouncement", "hello there", false},
    {"Oversized", "r[A|b]" + std::string(1000, 'x'), false},
    {"Binary", "\xFF\xD8\xFF\xE0\x00\x10JFIF\x00"s, false},
    {"AccentedName", "r[S\xC3\xA3o Paulo|g]", false},
    {"EmptyName", "r[|g]", false},
    {"EmptyGuid", "r[A|]", false},
    {"CapitalR", "R[A|g]", false},
    {"ColonInName", "r[http://evil|g]", false},
};

class AnnouncementDatagrams : public EndpointSearch, public ::testing::WithParamInterface<DatagramCase> {};

TEST_P(AnnouncementDatagrams, OnlyWellFormedAnnouncementsJoinTheList) {
    writeConfig("http://vindel.com.localhost:1", "http://{0}:1");
    find(portIn);
    announceFrom("127.0.0.3", GetParam().text);
    announceFrom("127.0.0.9", "r[SENTINEL|s]");  // arrives after the case
    ASSERT_TRUE(pumpUntil([&] { return endpoints().size() >= 2 && endpoints().back()->ip == "127.0.0.9"; }));
    bool heard = false;
    for (const auto& e : endpoints()) heard = heard || e->ip == "127.0.0.3";
    EXPECT_EQ(heard, GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnnouncementDatagrams, ::testing::ValuesIn(kDatagrams),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FailureNotice, MatchesWholeAddresses) {
    using C = cmd::ServerStatusCommand;
    EXPECT_TRUE(C::urlBelongsTo("http://10.0.0.1:62827/api/User/v1/", "10.0.0.1"));
    EXPECT_FALSE(C::urlBelongsTo("http://10.0.0.12:62827/api/User/v1/", "10.0.0.1"));
    EXPECT_FALSE(C::urlBelongsTo("http://localhost.evil:1/", "localhost"));
    EXPECT_TRUE(C::urlBelongsTo("http://localhost:62827/x/", "localhost"));
    EXPECT_TRUE(C::urlBelongsTo("https://vindel.com/api/User/v1/", "https://vindel.com"));
    EXPECT_FALSE(C::urlBelongsTo("https://vindel.com.evil/api/", "https://vindel.com"));
}

}  // namespace
}  // namespace vindel::discoverytest
