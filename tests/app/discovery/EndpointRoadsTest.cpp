// The start-up roads around the plain search: the stored files that cannot be used, the iOS
// validation file fetched from a real local web server, the Windows ping of this machine, and the
// steps that only a server search request would run.

#include "DiscoveryRig.h"

#include <filesystem>
#include <sstream>

#include "app/brevio/utils/Information.h"
#include "app/control/command/EndpointFiles.h"
#include "app/sockwire/events/ClientEvent.h"

namespace vindel::discoverytest {
namespace {

using brevio::utils::Information;
using model::Constants;
namespace fs = std::filesystem;

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class EndpointRoads : public DiscoveryRig {
protected:
    ~EndpointRoads() override {
        Information::resetOverrides();
    }
    cmd::EndpointFiles files() const { return cmd::EndpointFiles(storage.path()); }
    void spill(const std::string& name, const std::string& text) {
        std::ofstream(storage.path() / name, std::ios::binary) << text;
    }
    // The production address stays on this machine: a search's end checks it.
    void startServer() {
        server = std::make_unique<testsupport::SchoolServerProcess>();
        com = "http://vindel.com.localhost:" + std::to_string(server->port());
        writeConfig(com, "http://{0}:" + std::to_string(server->port()));
    }
    std::string com = "http://vindel.com.localhost:1";
};

// ---- Stored files that cannot be used ------------------------------------------------------------

struct StoredFileCase {
    const char* name;
    std::string file, content;
    std::string message;  // the start of the raised message
    bool fileStays;
};

void PrintTo(const StoredFileCase& c, std::ostream* os) { *os << c.name; }

class StoredFileFailure : public EndpointRoads, public ::testing::WithParamInterface<StoredFileCase> {};

TEST_P(StoredFileFailure, RaisesItsErrorAnswersOnceAndKeepsOrDeletesTheFile) {
    const auto& c = GetParam();
    if (!c.file.empty()) {
        writeConfig(com, "http://{0}:62827");
        spill(c.file, c.content);
    }
    find(0);
    ASSERT_EQ(uncaught.size(), 1u);
    EXPECT_EQ(uncaught[0].rfind(c.message, 0), 0u) << uncaught[0];
    ASSERT_EQ(answers.size(), 1u) << "start-up goes on to the login screen";
    EXPECT_FALSE(answers[0].isResult);
    if (!c.file.empty()) EXPECT_EQ(fs::exists(storage.path() / c.file), c.fileStays);
    EXPECT_FALSE(model->serverSearchRunning);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoredFileFailure,
    ::testing::Values(
        StoredFileCase{"ChoiceWithoutAddress", "ip.xml", "<root><ip></ip><name>ESCOLA</name></root>",
                       "[UDPSocketCommand._extractIPFromFile] O arquivo com informações do servidor offline está mal "
                       "formado e foi deletado.",
                       false},
        StoredFileCase{"NoConfiguration", "", "",
                       "[UDPSocketCommand._configureInitialEndpoints] Houve um erro na configuração inicial", true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- iOS: the validation file --------------------------------------------------------------------

std::string document(const std::string& version) {
    return "<?xml version=\"1.0\"?>\n<validation>\n<version>" + version +
           "</version>\n<ip>10.0.0.9</ip>\n<name>ESCOLA &amp; CIA</name>\n<guid>g-9</guid>\n"
           "<is_online>0</is_online>\n</validation>\n";
}

class ValidationFile : public EndpointRoads {
protected:
    ValidationFile() {
        Information::setPlatformText("IOS 17.0");
        Constants::APP_VERSION_LABEL = "4.0.7";
        startServer();
        places->validationSite = server->baseUrl();
    }
    void serve(const std::string& body, const std::string& kind = "status") {
        nlohmann::json fault{{"route", cmd::FindEndpointCommand::VALIDATION_PATH}, {"kind", kind}, {"status", 200},
                             {"contentType", "application/xml"}, {"body", body}};
        if (kind == "stall") fault["afterBytes"] = 0;
        server->setFault(fault.dump());
    }
    void storeOldChoice() {
        spill("ip.xml", "<root><ip>10.0.0.5</ip><name>A</name><guid>a</guid><is_online>0</is_online></root>");
    }
};

TEST_F(ValidationFile, OfTheAppsVersionIsCopiedAndItsChoiceTakenWithoutAPing) {
    const std::string body = document("4.0.7");
    serve(body);
    storeOldChoice();
    find(0);
    ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); })) << server->output();
    ASSERT_TRUE(answers[0].isResult);
    auto chosen = endpointOf(answers[0]);
    EXPECT_EQ(chosen->ip, "10.0.0.9");
    EXPECT_EQ((*chosen->message)[1], "ESCOLA & CIA");
    EXPECT_EQ((*chosen->message)[2], "g-9");
    EXPECT_EQ(slurp(files().validationCopy()), body) << "a byte-for-byte copy";
    ASSERT_FALSE(endpoints().empty());
    EXPECT_EQ(endpoints()[0]->ip, "http://vindel.net") << "the default online entry of the validation file";
    EXPECT_EQ(files().readStoredChoice()->ip, "10.0.0.9");
    EXPECT_FALSE(model->serverSearchRunning);
    EXPECT_TRUE(uncaught.empty());
}

struct WithoutFileCase {
    const char* name;
    std::string body;   // "" : nothing served (404)
    std::string kind;
};

void PrintTo(const WithoutFileCase& c, std::ostream* os) { *os << c.name; }

class ValidationFileNotApplying : public ValidationFile, public ::testing::WithParamInterface<WithoutFileCase> {};

TEST_P(ValidationFileNotApplying, ForgetsTheCopyAndTheStoredChoiceAndSearches) {
    const auto& c = GetParam();
    if (!c.body.empty()) serve(c.body, c.kind);
    spill(cmd::EndpointFiles::VALIDATION_FILE, document("4.0.7"));  // a copy of an earlier run
    storeOldChoice();
    find(0);
    ASSERT_TRUE(pumpUntil([&] { return model->serverSearchRunning || !answers.empty(); })) << server->output();
    EXPECT_TRUE(model->serverSearchRunning) << "the first-run search";
    EXPECT_FALSE(files().hasValidationCopy());
    EXPECT_FALSE(files().hasStoredChoice());
    EXPECT_TRUE(uncaught.empty());
    ASSERT_FALSE(endpoints().empty());
    EXPECT_EQ(endpoints()[0]->ip, com);
}

INSTANTIATE_TEST_SUITE_P(Answers, ValidationFileNotApplying,
                         ::testing::Values(WithoutFileCase{"OtherVersion", document("3.9.0"), "status"},
                                           WithoutFileCase{"NotXml", "<html><body>oops", "status"},
                                           WithoutFileCase{"NotServed", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ValidationFile, ThatComesAfterTheGuardIsIgnoredAndNotStored) {
    serve(document("4.0.7"), "stall");
    find(0);
    ASSERT_TRUE(pumpUntil([&] {
        return nlohmann::json::parse(server->requestLog()).size() == 1;
    })) << server->output();
    EXPECT_FALSE(model->serverSearchRunning);
    loop.advance(3001, 10);
    EXPECT_TRUE(model->serverSearchRunning) << "the guard went on without the file";
    server->releaseStalls();
    pumpUntil([] { return false; }, 300);
    EXPECT_FALSE(files().hasValidationCopy());
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(uncaught.empty());
}

// A copy that cannot be replaced or deleted (a folder in its place) fails with its step's error.
TEST_F(ValidationFile, ThatCannotBeCopiedRaisesTheStorageError) {
    serve(document("4.0.7"));
    fs::create_directories(storage.path() / cmd::EndpointFiles::VALIDATION_FILE / "held");
    find(0);
    ASSERT_TRUE(pumpUntil([&] { return !uncaught.empty(); })) << server->output();
    EXPECT_EQ(uncaught[0].rfind("[UDPSocketCommand._onValidationFileExists] Não foi possível criar o arquivo", 0), 0u)
        << uncaught[0];
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(EndpointRoads, ACopyThatCannotBeDeletedFailsGoingOnWithoutTheFile) {
    writeConfig(com, "http://{0}:62827");
    fs::create_directories(storage.path() / cmd::EndpointFiles::VALIDATION_FILE / "held");
    find(0);
    ASSERT_EQ(uncaught.size(), 1u);
    EXPECT_EQ(uncaught[0], "[UDPSocketCommand._onValidationFileDoesntExist] Houve um erro ao validar arquivo de servidor.");
    EXPECT_EQ(answers.size(), 1u);
}

// ---- Windows: the ping of this machine -----------------------------------------------------------

class ThisMachine : public EndpointRoads {
protected:
    ThisMachine() { Information::setPlatformText("WIN 10.0"); }
};

TEST_F(ThisMachine, AnsweringWinsOverTheSavedListAndTheStoredChoice) {
    startServer();
    spill("servers.xml",
          "<root><server><ip>10.0.0.5</ip><name>PERSONALIZADO</name><is_online>0</is_online></server></root>");
    spill("ip.xml", "<root><ip>10.0.0.5</ip><name>A</name><guid>a</guid><is_online>0</is_online></root>");
    find(0);
    ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); })) << server->output();
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0].isResult);
    auto chosen = endpointOf(answers[0]);
    EXPECT_EQ(chosen->ip, "localhost");
    EXPECT_EQ((*chosen->message)[1], "ESTA MÁQUINA");
    EXPECT_TRUE(chosen->selected);
    ASSERT_EQ(endpoints().size(), 2u);
    EXPECT_EQ(endpoints()[0]->ip, "10.0.0.5") << "the custom entry stands first";
    EXPECT_FALSE(endpoints()[0]->selected);
    EXPECT_EQ(Constants::ENDPOINT, "http://localhost:" + std::to_string(server->port()));
    EXPECT_EQ(files().readStoredChoice()->ip, "localhost");
    EXPECT_NE(server->requestLog().find("online/"), std::string::npos);
    pumpUntil([] { return false; }, 50);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(ThisMachine, SilentGoesOnWithoutItAndReportsAConfiguringFailureAsAFault) {
    // Nothing listens on this machine's port; the stored choice can be neither read nor deleted.
    writeConfig(com, "http://{0}:1");
    fs::create_directories(storage.path() / "ip.xml" / "inside");
    find(0);
    ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); }));
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_FALSE(answers[0].isResult);
    EXPECT_EQ(answers[0].fault->faultCode, "90");
    EXPECT_NE(answers[0].fault->faultDetail.value_or("").find("Erro ao acessar arquivo com informações do servidor."),
              std::string::npos);
    EXPECT_TRUE(uncaught.empty()) << "answered, not raised";
    EXPECT_FALSE(model->showConnectionOnStartup);
}

TEST_F(ThisMachine, WithoutConfigurationTheAddressesCannotBeSet) {
    find(0);  // no config.xml at all
    ASSERT_EQ(uncaught.size(), 1u);
    EXPECT_EQ(uncaught[0], "[UDPSocketCommand._setIP] Houve um erro ao configurar IP do servidor.");
    ASSERT_EQ(answers.size(), 1u);
}

// ---- Steps that only a server search request runs ------------------------------------------------

class ProbeCommand : public cmd::FindEndpointCommand {
public:
    ProbeCommand() { last = this; }
    static inline ProbeCommand* last = nullptr;
    sockwire::sockets::udp::UDPClientSocket* socket() { return search_.socket(); }
    void findOthers() { _ipConfiguredFindOthersSearch(); }
};

class NeverRunSteps : public EndpointRoads {
protected:
    NeverRunSteps() {
        ProbeCommand::last = nullptr;
        mapFindCommand = [](platform::ioc::Container& c) { c.mapCommand<ProbeCommand>(ev::FindEndpointEvent::ID); };
        restart();
    }
};

TEST_F(NeverRunSteps, TheSocketsAnswerTimeOutEndsTheSearchWithItsError) {
    writeConfig(com, "http://{0}:62827");
    find(0);
    ASSERT_TRUE(model->serverSearchRunning);
    ASSERT_TRUE(ProbeCommand::last && ProbeCommand::last->socket());
    std::vector<std::string> busy;
    auto sub = bus().on(ev::AppEvent::REMOVE_BUSY, [&](platform::events::Event& e) { busy.push_back(e.type()); });
    loop.atBoundary([] {
        ProbeCommand::last->socket()->dispatchEvent(
            sockwire::events::ClientEvent(sockwire::events::ClientEvent::SERVER_TIMEOUT));
    });
    EXPECT_FALSE(model->serverSearchRunning);
    EXPECT_EQ(busy.size(), 1u);
    ASSERT_EQ(uncaught.size(), 1u);
    EXPECT_EQ(uncaught[0].rfind("[UDPSocketCommand._onEnpointSearchTimeOut]", 0), 0u) << uncaught[0];
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(NeverRunSteps, AStoredChoiceMissingFromTheListMarksItUnavailable) {
    model->selectedEndpointUnavailable = false;
    writeConfig(com, "http://{0}:62827");
    find(0);  // the first-run search, then a stored choice that nobody announced
    spill("ip.xml", "<root><ip>10.0.0.77</ip><name>E</name><guid>e</guid><is_online>0</is_online></root>");
    loop.atBoundary([] { ProbeCommand::last->findOthers(); });
    EXPECT_TRUE(model->selectedEndpointUnavailable);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].isResult);
    model->selectedEndpointUnavailable = false;
}

TEST_F(NeverRunSteps, AStoredChoiceInTheListIsChecked) {
    std::vector<HeldPing> pings;
    heldPings = &pings;
    writeConfig(com, "http://{0}:62827");
    find(0);
    spill("ip.xml", "<root><ip>" + com + "</ip><name>VINDEL ONLINE</name><guid>x</guid><is_online>1</is_online></root>");
    loop.atBoundary([] { ProbeCommand::last->findOthers(); });
    heldPings = nullptr;
    ASSERT_EQ(pings.size(), 1u);
    EXPECT_EQ(pings[0].service, "User");
    EXPECT_EQ(Constants::ENDPOINT, com);
    EXPECT_FALSE(Constants::OFFLINE);
}

}  // namespace
}  // namespace vindel::discoverytest
