// The popup opened by ConnectionPopupCommand through its event on the bus, over the app's discovery
// wiring (real school server on loopback, real stored files and the encrypted settings store),
// driven by touches on a headless stage.

#include "DiscoveryRig.h"
#include "PopupStage.h"
#include "app/control/command/ConnectionPopupCommand.h"
#include "app/control/command/EndpointFiles.h"
#include "app/control/event/ShowConnectionPopupEvent.h"
#include "app/settings/Settings.h"
#include "app/view/panels/NavigationButtons.h"
#include "app/view/popups/ConfirmPopup.h"
#include "app/view/popups/PopupBox.h"
#include "app/view/popups/advancesettings/ConnectionPopupItemRenderer.h"
#include "app/view/popups/advancesettings/ScreenConnection.h"
#include "app/view/popups/advancesettings/ScreenServiceVersion.h"
#include "app/view/popups/advancesettings/ScreenSettings.h"
#include "app/view/AppFrameMaker.h"
#include "app/view/popups/advancesettings/StageConnectionPopups.h"
#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/controls/TextInput.h"
#include "platform/net/UdpSocket.h"
#include "AppResources.h"

namespace vindel::discoverytest {
namespace {

using namespace view::popups::advancesettings;
using model::Constants;
using settingspopuptest::PopupStage;

// A fixed key, used for every run of a test, so a store written before restart() can be opened
// after it.
const std::array<std::uint8_t, 16> kKey{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// Drives the popup as a user would, by touches and frames, then checks the Model, the bus notices
// and the stored files. Tests that span two runs call restart() and then wire(), because the
// popup's registrations belong to one container.
class PopupHandlers : public DiscoveryRig {
protected:
    // The Constants flags are static and outlive a test, so they are reset first. The server must
    // be running before the config is written, since its port goes into the address pattern, and
    // wire() comes last.
    PopupHandlers() {
        Constants::IS_CONNECTION_POPUP_OPEN = false;
        Constants::IGNORE_LOCAL_SERVER_ERROR = false;
        server = std::make_unique<testsupport::SchoolServerProcess>();
        writeConfig("http://vindel.com", "http://{0}:" + std::to_string(server->port()));
        wire();
    }
    ~PopupHandlers() override { Constants::IS_CONNECTION_POPUP_OPEN = false; }

    // The popup's wiring on top of the discovery rig's, for this run's container and Model.
    void wire() {
        container->addBean(ui.stage);
        vindel::view::addCommandViews(*container);
        // The locale is shared by the tests and not owned here. The empty deleter keeps the
        // container from destroying it.
        container->addBean(std::shared_ptr<brevio::utils::LocaleManager>(&settingspopuptest::sharedLocale(), [](auto*) {}));
        container->addBean(std::shared_ptr<cmd::ConnectionPopups>(std::make_shared<StageConnectionPopups>(*ui.stage, bus())));
        container->mapCommand<cmd::ConnectionPopupCommand>(ev::ShowConnectionPopupEvent::ID);
        // Storage and key are the same on each call, so the Model of a second run finds the flags
        // saved by the first.
        model->createSettings(kKey, settings::StoreDirectories{storage.path(), appDir.path()});
        // The list is present but empty, so tests can push endpoints into it. One test resets it
        // to null to have the saved list read instead.
        model->offlineEndpoints = std::make_shared<std::vector<view::popups::vo::ConnectionEndpointPtr>>();
        // Keeps every login switch in order, so a test can compare the whole sequence and not just
        // the last state.
        subs.push_back(bus().on(ev::AppEvent::LOGIN_STATE_SWITCH, [this](platform::events::Event& e) {
            loginStates.push_back(std::any_cast<bool>(e.data));
        }));
    }

    // The frames after the event let the popup's opening play out before a test looks for a screen
    // or taps on it.
    void open() {
        bus().dispatchEvent(ev::ShowConnectionPopupEvent(ev::ShowConnectionPopupEvent::TYPE_OPTIONS));
        ui.frames(700);
    }
    void tap(const platform::display::DisplayObject& o) { ui.tapCentreOf(o); }
    // Call this only while the settings screen is active, since the screen pointer is used at
    // once.
    void goToServers() {
        tap(*ui.activeScreen<ScreenSettings>()->serverListButton());
        ui.frames(600);
    }
    ScreenConnection& servers() { return *ui.activeScreen<ScreenConnection>(); }
    // Null when the list has no such row or the row is of another type, so tests assert on it
    // before tapping. Fetch it again after frames have run instead of keeping the pointer.
    ConnectionPopupItemRenderer* row(std::size_t i) {
        return dynamic_cast<ConnectionPopupItemRenderer*>(servers().list()->rowForIndex(i));
    }
    // setText replaces what the field held, so several addresses can be added one after another.
    void add(const std::string& ip) {
        servers().ipInput()->setText(ip);
        tap(*servers().addButton());
        ui.frames(50);
    }
    void close() {
        tap(*ui.popup()->closeButton());
        ui.frames(1000);
    }
    // Built anew over the storage directory on each call, apart from the objects the app itself
    // uses.
    cmd::EndpointFiles files() const { return cmd::EndpointFiles(storage.path()); }
    // A missing list file and an empty list both come back as an empty vector.
    std::vector<std::string> savedIps() const {
        std::vector<std::string> out;
        if (auto list = files().readSavedList())
            for (const auto& s : *list) out.push_back(s.ip);
        return out;
    }
    // The OK button of the confirmation on top.
    void confirmOk() {
        // Walks the layer from the last child to the first, because later children lie on top.
        // With three children it visits 2, 1, 0, and with none it goes straight to the failure.
        // Only a PopupBox whose panel is a ConfirmPopup counts, so the settings popup beneath is
        // passed over.
        auto& layer = ui.popups().layer();
        for (std::size_t i = layer.numChildren(); i-- > 0;)
            if (auto* box = dynamic_cast<view::popups::PopupBox*>(layer.childAt(i)))
                if (auto* c = dynamic_cast<view::popups::ConfirmPopup*>(box->panel())) {
                    // Lets the confirmation finish appearing before its button is tapped.
                    ui.frames(400);
                    auto* ok = c->buttons().front();
                    tap(*ok);
                    ui.frames(600);
                    return;
                }
        // Marks the test as failed but does not stop it; the checks after the call still run.
        ADD_FAILURE() << "no confirmation shown";
    }

    // Built after the base class, whose loop it uses, and before the constructor body, so ui.stage
    // exists when wire() registers it.
    PopupStage ui{loop};
    std::vector<bool> loginStates;
};

TEST_F(PopupHandlers, OneAtATimeAndTheCoupledChecksReachTheStoreOnClose) {
    open();
    ASSERT_NE(ui.popup(), nullptr);
    EXPECT_TRUE(Constants::IS_CONNECTION_POPUP_OPEN);
    EXPECT_EQ(loginStates, std::vector<bool>{false}) << "no working endpoint";
    // A second event while the popup is open must not stack another one; the count stays at 1.
    open();
    EXPECT_EQ(ui.popups().popUpCount(), 1u);

    auto& s = *ui.activeScreen<ScreenSettings>();
    auto b = s.stayConnectedCheck()->bounds(nullptr);
    // Touches near the left edge, on the box of the check, not at the centre of the whole control.
    // Bounds at x 100, y 50 with height 30 give the point (112, 65).
    ui.stage->processTouch(0, platform::display::TouchPhase::Began, {b.x + 12, b.y + b.height / 2});
    ui.stage->processTouch(0, platform::display::TouchPhase::Ended, {b.x + 12, b.y + b.height / 2});
    EXPECT_TRUE(model->stayConnected);
    // One tap set both flags: staying connected also turns on remembering the user.
    EXPECT_TRUE(model->rememberUser);
    close();
    EXPECT_FALSE(Constants::IS_CONNECTION_POPUP_OPEN);
    EXPECT_EQ(ui.popups().popUpCount(), 0u);

    restart();  // a new run reads the store
    wire();
    EXPECT_TRUE(model->stayConnected);
    EXPECT_TRUE(model->rememberUser);
    open();
    // The check box takes its state from the Model when the screen is built.
    EXPECT_TRUE(ui.activeScreen<ScreenSettings>()->stayConnectedCheck()->isSelected()) << "opens with the stored flags";
}

TEST_F(PopupHandlers, ConnectsToTheSchoolServerOnLoopback) {
    auto school = std::make_shared<view::popups::vo::ConnectionEndpointVO>();
    school->ip = "127.0.0.1";
    // An endpoint with a message stands for a school server that the search has already heard
    // from, so no discovery is needed here.
    school->message = view::popups::vo::ConnectionEndpointVO::Message{"r", "ESCOLA MODELO", "g-1"};
    model->offlineEndpoints->push_back(school);
    open();
    goToServers();
    ui.frames(50);
    ASSERT_NE(row(0), nullptr);
    tap(*row(0)->connectButton());
    // The check goes to a real server process, so the loop is pumped until a notice arrives; the
    // server's output is printed if none does.
    ASSERT_TRUE(pumpUntil([&] { return !notices.empty(); })) << server->output();
    EXPECT_EQ(notices.front(), ev::AppEvent::ENDPOINT_CONNECTED);
    ui.frames(50);
    // The row is fetched a second time because connecting may have rebuilt the list.
    ASSERT_NE(row(0), nullptr);
    EXPECT_TRUE(row(0)->isItemSelected());
    EXPECT_EQ(files().readStoredChoice()->ip, "127.0.0.1");
    EXPECT_EQ(Constants::SERVICE_ADDRESS, "127.0.0.1");
    EXPECT_TRUE(ui.snapshot("server-list-connected"));
}

TEST_F(PopupHandlers, TypedServersAreSavedRemovedAndAWrongOneFailsAtItsCheck) {
    open();
    goToServers();
    // Not a valid IPv4 address, as each part is above 255. It is still accepted into the list, and
    // the failure shows only when the connection is tried.
    add("999.999.999.999");
    ASSERT_EQ(endpoints().size(), 1u);
    EXPECT_TRUE(endpoints()[0]->custom);
    ASSERT_NE(row(0), nullptr);
    tap(*row(0)->connectButton());
    ASSERT_TRUE(pumpUntil([&] { return !notices.empty(); }));
    EXPECT_EQ(notices, std::vector<std::string>{ev::AppEvent::ENDPOINT_FAILED});
    EXPECT_TRUE(endpoints()[0]->failed);
    // A failed check must leave neither an endpoint in use nor a stored choice that the next start
    // would pick up.
    EXPECT_TRUE(Constants::ENDPOINT.empty());
    EXPECT_FALSE(files().hasStoredChoice());
    EXPECT_NE(ui.popup(), nullptr) << "the popup stays open";

    add("10.0.0.5");
    add("10.0.0.6");
    ASSERT_EQ(endpoints().size(), 1u) << "one custom entry";
    EXPECT_EQ(endpoints()[0]->ip, "10.0.0.6");
    EXPECT_EQ(savedIps(), std::vector<std::string>{"10.0.0.6"}) << "every typed address is saved";
    close();

    restart();
    wire();
    // Without a list in memory, the event below has to bring the entry back from the saved file.
    model->offlineEndpoints.reset();
    bus().dispatchEvent(ev::FindEndpointEvent(0, 0, true, nullptr));
    // The condition is never true, so this just runs the loop up to the limit of 50.
    pumpUntil([] { return false; }, 50);
    ASSERT_FALSE(endpoints().empty());
    EXPECT_EQ(endpoints()[0]->ip, "10.0.0.6");
    EXPECT_TRUE(endpoints()[0]->custom);

    open();
    goToServers();
    ui.frames(50);
    ASSERT_NE(row(0), nullptr);
    tap(*row(0)->removeButton());
    ui.frames(50);
    // Removing the row also removes the address from the file, not only from the screen.
    EXPECT_TRUE(savedIps().empty());
}

TEST_F(PopupHandlers, RefreshSearchesTheNetworkAndTheVersionsComeFromThePings) {
    open();
    goToServers();
    tap(*servers().refreshButton());
    EXPECT_TRUE(model->serverSearchRunning);
    // Goes 100 past the search timeout, so the timer has fired and the running flag must be off
    // again.
    loop.advance(cmd::EndpointChoice::TIMER_TIMEOUT + 100, 50);
    EXPECT_FALSE(model->serverSearchRunning);

    // The version refresh goes to whoever asks the pings (the login mediator), then back.
    std::function<void()> done;
    // Plays the part of the login mediator: it keeps the callback carried by the event, points the
    // app at the test server and asks for the versions. The handler captures done by reference,
    // and sub, declared after it, is destroyed first.
    auto sub = bus().on(ev::ServiceInformationEvent::REFRESH_SERVICE_LIST, [&](platform::events::Event& e) {
        done = std::any_cast<std::function<void()>>(e.data);
        heldPings = nullptr;
        Constants::ENDPOINT = server->baseUrl();
        bus().dispatchEvent(ev::CheckEndpointStatusEvent(ev::CheckEndpointStatusEvent::GET_SERVICES_VERSION_INFO));
    });
    // The first button of the navigation bar leads back to the settings screen, where the info
    // button is.
    tap(*ui.popup()->navBar()->buttons().front());
    ui.frames(600);
    tap(*ui.activeScreen<ScreenSettings>()->infoButton());
    ui.frames(600);
    auto* versions = ui.activeScreen<ScreenServiceVersion>();
    ASSERT_NE(versions, nullptr);
    tap(*versions->refreshButton());
    ASSERT_TRUE(done);
    // The answers arrive one by one, so the test waits for all four services before it reports
    // back.
    ASSERT_TRUE(pumpUntil([&] { return model->serviceInformation && model->serviceInformation->size() == 4; }));
    // Tells the version screen that the data is there. The list is checked only after this call
    // and some frames.
    done();
    ui.frames(50);
    EXPECT_EQ(versions->list()->dataProvider()->length(), 4u);
    EXPECT_TRUE(ui.snapshot("service-versions-from-pings"));
}

// Another copy of the app holds the discovery port: the refresh cannot listen, and the settings say
// the app is open elsewhere instead of "no server found". Once the port is free, the refresh is
// the way out again.
TEST_F(PopupHandlers, APortHeldByAnotherCopyIsSaidAndARefreshAfterItsReleaseListensAgain) {
    Constants::IGNORE_LOCAL_SERVER_ERROR = true;  // the offer of this machine's server is another road
    // The port is a static value shared with other tests, so it is kept here and put back at the
    // end.
    const int savedPort = Constants::UDP_PORT_IN;
    auto holder = std::make_unique<platform::net::UdpSocket>(loop);
    const int port = apptest::freeUdpPort();
    // Bound without address reuse, so the discovery socket cannot share the port and its own bind
    // fails.
    ASSERT_TRUE(holder->bind(static_cast<std::uint16_t>(port), {.reuseAddress = false}).ok());
    Constants::UDP_PORT_IN = port;
    // Does one full round: to the server list, refresh, past the search timeout, back to the
    // settings. It returns the message shown there, so the same steps can be compared with the
    // port held and with it free.
    auto refreshThenSettings = [&] {
        goToServers();
        tap(*servers().refreshButton());
        loop.advance(cmd::EndpointChoice::TIMER_TIMEOUT + 100, 50);
        tap(*ui.popup()->navBar()->buttons().front());
        ui.frames(600);
        return ui.activeScreen<ScreenSettings>()->notFoundLabel()->text();
    };
    open();
    EXPECT_EQ(refreshThenSettings(), "O Vindel já está aberto em outra janela!");
    EXPECT_TRUE(ui.snapshot("settings-discovery-port-in-use"));
    // A tap on a check box rebuilds the settings; the port is still held, and the text says so.
    auto b = ui.activeScreen<ScreenSettings>()->stayConnectedCheck()->bounds(nullptr);
    ui.stage->processTouch(0, platform::display::TouchPhase::Began, {b.x + 12, b.y + b.height / 2});
    ui.stage->processTouch(0, platform::display::TouchPhase::Ended, {b.x + 12, b.y + b.height / 2});
    ui.frames(50);
    // Proves that the touch landed on the check box; otherwise the unchanged text below would say
    // nothing about a rebuild.
    ASSERT_TRUE(model->stayConnected);
    EXPECT_EQ(ui.activeScreen<ScreenSettings>()->notFoundLabel()->text(), "O Vindel já está aberto em outra janela!");
    // Destroying the holder closes its socket and frees the port, so the next refresh can bind it
    // and ends with the ordinary "no server" text.
    holder.reset();
    EXPECT_EQ(refreshThenSettings(), "Nenhum servidor encontrado na rede!");
    Constants::UDP_PORT_IN = savedPort;
}

// The pupil closes the popup while the check of a typed server runs: its failure turns the login
// off (ENDPOINT_FAILED) and leaves the popup closed.
TEST_F(PopupHandlers, APopupClosedWhileItsCheckRunsStaysClosedWhenTheCheckFails) {
    // The delay of 1500 ms holds the error back long enough for the popup to be closed while the
    // request is still open.
    server->setFault(R"({"route": "/api/User/v1/online/", "kind": "status", "status": 500, "delayMs": 1500})");
    open();
    goToServers();
    add("127.0.0.1");
    ASSERT_NE(row(0), nullptr);
    tap(*row(0)->connectButton());
    close();
    // Guards the setup: if the answer had already come, the test would not cover a check that
    // outlives its popup.
    ASSERT_TRUE(notices.empty()) << "closed before the answer";
    ASSERT_FALSE(Constants::IS_CONNECTION_POPUP_OPEN);
    ASSERT_TRUE(pumpUntil([&] { return !notices.empty(); })) << server->output();
    EXPECT_EQ(notices, std::vector<std::string>{ev::AppEvent::ENDPOINT_FAILED});
    // Gives a popup wrongly opened by the late failure time to appear before the checks look for
    // it.
    ui.frames(700);
    EXPECT_FALSE(Constants::IS_CONNECTION_POPUP_OPEN);
    EXPECT_EQ(ui.popups().popUpCount(), 0u);
    EXPECT_FALSE(model->showConnectionOnStartup) << "no start-up answer either";
}

TEST_F(PopupHandlers, RestoreDefaultsDeletesTheFilesAndClearsTheChecks) {
    // The flags are set in the Model and the stored flag in the database before opening, so the
    // restore has something to clear in both.
    model->stayConnected = model->rememberUser = true;
    model->settings->saveStayConnected(true);
    open();
    goToServers();
    add("10.0.0.5");
    // Makes sure the list file exists, so that its absence after the restore means it was deleted.
    ASSERT_TRUE(files().hasSavedList());
    tap(*ui.popup()->navBar()->buttons().front());
    ui.frames(600);
    tap(*ui.activeScreen<ScreenSettings>()->restoreButton());
    confirmOk();
    EXPECT_FALSE(files().hasSavedList());
    EXPECT_FALSE(files().hasStoredChoice());
    EXPECT_FALSE(model->stayConnected);
    EXPECT_FALSE(ui.activeScreen<ScreenSettings>()->stayConnectedCheck()->isSelected());
    EXPECT_FALSE(ui.activeScreen<ScreenSettings>()->rememberUserCheck()->isSelected());
    ASSERT_FALSE(notices.empty());
    // Looks at the last notice only, since the restore has to end with the login turned off
    // whatever came before.
    EXPECT_EQ(notices.back(), ev::AppEvent::ENDPOINT_FAILED);
    EXPECT_NE(ui.popup(), nullptr) << "the popup stays open";
}

}  // namespace
}  // namespace vindel::discoverytest
