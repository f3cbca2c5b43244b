// The login screen's ways into the settings: the version-list rebuild that the settings popup's
// refresh button asks of the login mediator (against the school server), the settings callout
// with its options and about steps, the on-screen keyboard buttons, and the connectivity panel
// that the start-up check creates.

#include <gtest/gtest.h>

#include "LoginRig.h"
#include "app/brevio/utils/LocaleManager.h"
#include "StageTaps.h"
#include "TempDir.h"
#include "app/control/command/LoginCommand.h"
#include "app/control/command/ServerCommand.h"
#include "app/control/command/ServicesInformationCommand.h"
#include "app/control/command/ConnectionPopupCommand.h"
#include "app/control/event/CheckEndpointStatusEvent.h"
#include "app/control/event/ServiceInformationEvent.h"
#include "app/control/event/ShowConnectionPopupEvent.h"
#include "app/model/Constants.h"
#include "app/theme/panels/BusyPanelTheme.h"
#include "app/theme/popups/settings/SettingsPopupTheme.h"
#include "app/view/LoginSettingsCallout.h"
#include "app/view/panels/ConnectivityIndicatorPanel.h"
#include "app/view/popups/PopupBox.h"
#include "app/view/popups/advancesettings/ScreenServiceVersion.h"
#include "app/view/popups/advancesettings/ScreenSettings.h"
#include "app/view/popups/advancesettings/SettingsPopup.h"
#include "app/business/service/vo/endpoint/ServiceVersionVO.h"
#include "app/view/popups/advancesettings/StageConnectionPopups.h"
#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/controls/PopUpManager.h"
#include "platform/controls/TextInput.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/render/Renderer.h"

namespace vindel::logintest {
namespace {

namespace cmd = control::command;
namespace ev = control::event;
using model::Constants;
using view::popups::advancesettings::ScreenServiceVersion;
using view::popups::advancesettings::ScreenSettings;
using view::popups::advancesettings::SettingsPopup;
using view::popups::advancesettings::StageConnectionPopups;

using Rows = std::vector<std::vector<std::string>>;

// Flattens the list into plain name, service version and database version triples, so that
// EXPECT_EQ compares contents and prints them on a mismatch. A null list gives no rows, so a wait
// condition may call this before a list has been built.
Rows rows(const std::shared_ptr<std::vector<view::popups::vo::ServiceVersionPtr>>& list) {
    Rows out;
    if (!list) return out;
    for (const auto& row : *list) {
        out.push_back({row->name, row->serviceVersion, row->databaseVersion});
    }
    return out;
}

// The login rig plus what the settings popup needs: its skins, the command that opens it and the
// version command, over a storage folder of the test's own.
class SettingsRig {
public:
    // Everything is wired before the login screen is opened, so a test only has to construct the
    // rig and call openLogin. The two listeners capture this, so the rig must stay where it was
    // built and must drop them before it dies.
    SettingsRig() {
        // The flag is static and outlives a single test, so it is cleared here as well as in the
        // destructor. A popup left marked as open by an earlier test then can't affect this one.
        Constants::IS_CONNECTION_POPUP_OPEN = false;
        rig.ioc.addBean(std::make_shared<cmd::DiscoveryPlaces>(
            cmd::DiscoveryPlaces{storage.path(), storage.path() / "config.xml"}));
        rig.ioc.addBean(std::shared_ptr<cmd::ConnectionPopups>(
            std::make_shared<StageConnectionPopups>(*rig.stage, rig.ioc.dispatcher())));
        // The theme takes plain pointers into the login rig, and both are set before postConstruct
        // is called.
        settingsTheme.theme = &rig.theme;
        settingsTheme.popupsTheme = &rig.popupsTheme;
        settingsTheme.postConstruct();
        rig.model->offlineEndpoints = std::make_shared<std::vector<view::popups::vo::ConnectionEndpointPtr>>();
        rig.ioc.mapCommand<cmd::ConnectionPopupCommand>(ev::ShowConnectionPopupEvent::ID);
        // One command class serves all four service events. The loop goes over pointers to the
        // static event ids, so a further service needs only one more entry here.
        for (const auto* type : {&ev::ServiceInformationEvent::GET_USER_SERVICE_VERSION_EVENT,
                                 &ev::ServiceInformationEvent::GET_NAVIGATION_SERVICE_VERSION_EVENT,
                                 &ev::ServiceInformationEvent::GET_EVALUATION_SERVICE_VERSION_EVENT,
                                 &ev::ServiceInformationEvent::GET_BI_SERVICE_VERSION_EVENT})
            rig.ioc.mapCommand<cmd::ServicesInformationCommand>(*type);
        // Records each requested popup type in dispatch order. Comparing the whole vector in a
        // test therefore also proves that nothing else was asked for. The cast relies on this id
        // being dispatched only with a ShowConnectionPopupEvent.
        subs.push_back(rig.ioc.dispatcher().on(ev::ShowConnectionPopupEvent::ID, [this](platform::events::Event& e) {
            popupTypes.push_back(static_cast<ev::ShowConnectionPopupEvent&>(e).popupType);
        }));
        // Only the user service's event is counted, not all four, so a rebuild that asks each
        // service once adds 1 and not 4.
        subs.push_back(rig.ioc.dispatcher().on(ev::ServiceInformationEvent::GET_USER_SERVICE_VERSION_EVENT,
                                               [this](platform::events::Event&) { ++versionRuns; }));
    }
    // The order matters. The listeners go first, so none of them records anything during the last
    // 1000 ms, which let pending work run out. The stage's children are then disposed of while the
    // themes and the rig are still alive, because members are destroyed only after this body. The
    // static flag is cleared last, after anything above that might have touched it.
    ~SettingsRig() {
        subs.clear();
        rig.fastForward(1000);
        rig.stage->removeChildren(platform::display::Dispose::Yes);
        Constants::IS_CONNECTION_POPUP_OPEN = false;
    }

    // Finds the settings popup by walking the popup layer from its last child to its first, so the
    // topmost match wins. The popup sits as the panel inside a PopupBox, hence the two casts. With
    // three children the loop visits 2, 1 and 0; with none the body never runs and the result is
    // null. The pointer is borrowed and is valid only while the popup is open.
    SettingsPopup* popup() {
        auto& layer = platform::controls::PopUpManager::forStage(*rig.stage).layer();
        for (std::size_t i = layer.numChildren(); i-- > 0;)
            if (auto* box = dynamic_cast<view::popups::PopupBox*>(layer.childAt(i)))
                if (auto* p = dynamic_cast<SettingsPopup*>(box->panel())) return p;
        return nullptr;
    }
    // Gives null both when no popup is open and when the active screen is of another type, so an
    // ASSERT_NE on the result checks the two at once.
    template <class S>
    S* screen() {
        auto* p = popup();
        return p ? dynamic_cast<S*>(p->screenNavigator()->activeScreen()) : nullptr;
    }
    // The renderer is made at the first picture and kept for later ones. The result is false if no
    // headless renderer can be created, so a test that expects true here also fails on a machine
    // without one.
    bool snapshot(const std::string& name) {
        if (!renderer) renderer = platform::render::Renderer::createHeadless(1024, 768);
        return renderer && rig.stage->snapshot(*renderer, testsupport::testOutputDir("login") / (name + ".png"));
    }

    // Declared first and so destroyed last: the theme holding pointers into it and the
    // subscriptions on its dispatcher are gone before it is.
    LoginRig rig;
    testsupport::TempDir storage;
    theme::popups::settings::SettingsPopupTheme settingsTheme;
    // Filled by the listener from the constructor on. Tests clear it when they want to look at
    // later requests only.
    std::vector<std::string> popupTypes;
    int versionRuns = 0;
    std::vector<platform::events::Subscription> subs;
    std::unique_ptr<platform::render::Renderer> renderer;
};

// ---- Version list through the settings popup -----------------------------------------------------

struct RefreshCase {
    // Becomes part of the test's name and of the snapshot's file name. GoogleTest allows only
    // letters, digits and underscores in such a name, and it must be unique in the suite.
    const char* name;
    bool serverUp;
    // The rows in list order, each as name, service version and database version, the shape that
    // rows() returns.
    Rows expected;
};

// GoogleTest finds this by argument-dependent lookup. Without it, a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const RefreshCase& c, std::ostream* os) { *os << c.name; }

class VersionRefresh : public ::testing::TestWithParam<RefreshCase> {};

TEST_P(VersionRefresh, RefreshButtonRebuildsTheListUnderTheBusyOverlayAndThePopupShowsIt) {
    const auto& c = GetParam();
    SettingsRig s;
    auto& v = s.rig.openLogin();
    s.rig.tap(*v.btServerPopup);
    s.rig.fastForward(700);
    ASSERT_NE(s.screen<ScreenSettings>(), nullptr);
    // Opening the popup was itself a recorded request. Clearing here makes the later check for an
    // empty list speak only of what follows.
    s.popupTypes.clear();
    s.rig.tap(*s.screen<ScreenSettings>()->infoButton());
    s.rig.fastForward(700);
    auto* versions = s.screen<ScreenServiceVersion>();
    ASSERT_NE(versions, nullptr);

    // The server is stopped only now, so login and popup open the same way in both cases and just
    // the rebuild meets a dead server. In the other case the log is emptied, so that the requests
    // counted below all come from the refresh.
    if (!c.serverUp) s.rig.server.stop();
    else s.rig.server.clearLog();
    // Holding the old list keeps it alive, so the new one can't be allocated at the same address
    // and the pointer comparison after the tap is reliable.
    const auto before = s.rig.model->serviceInformation;
    s.rig.tap(*versions->refreshButton());
    EXPECT_TRUE(s.rig.isBusy());
    EXPECT_NE(s.rig.model->serviceInformation, before) << "a new list";
    // The list is replaced at the tap, before the answers are in, so the wait needs both the
    // overlay gone and four rows present. It also ends with the server down, because each service
    // then still gets a row, filled with dashes.
    ASSERT_TRUE(s.rig.runUntil([&] { return !s.rig.isBusy() && rows(s.rig.model->serviceInformation).size() == 4; }));
    s.rig.fastForward(600);

    EXPECT_EQ(rows(s.rig.model->serviceInformation), c.expected);
    // Compares the pointers and not the contents: the popup must show the very list that the model
    // holds.
    EXPECT_EQ(versions->provider(), s.rig.model->serviceInformation) << "the popup shows the new list";
    EXPECT_TRUE(s.popupTypes.empty()) << "the popup's own function ends the rebuild";
    if (c.serverUp) {
        std::vector<std::string> asked;
        // A log entry without a path is added as an empty string, so it still counts towards the
        // total of four.
        for (const auto& r : s.rig.requests("/api/User/v1/online/")) asked.push_back(r.value("path", ""));
        for (const auto& r : s.rig.requests("/api/Navigation/v1/online/")) asked.push_back(r.value("path", ""));
        for (const auto& r : s.rig.requests("/api/Evaluation/v1/online/")) asked.push_back(r.value("path", ""));
        for (const auto& r : s.rig.requests("/api/Intelligence/v1/online/")) asked.push_back(r.value("path", ""));
        EXPECT_EQ(asked.size(), 4u) << "one ask per service";
    }
    EXPECT_TRUE(s.snapshot(std::string("service-versions-") + c.name));
}

// The cases run as Server/VersionRefresh with up or down as the suffix. A service that can't be
// reached keeps its name and its place in the list and shows a dash for both versions.
INSTANTIATE_TEST_SUITE_P(
    Server, VersionRefresh,
    ::testing::Values(RefreshCase{"up", true,
                                  Rows{{"User", "2.3.1", "20240611"},
                                       {"Navigation", "2.3.4", "20240611"},
                                       {"Evaluation", "2.2.9", "20240611"},
                                       {"Report", "1.1.2", "20240611"}}},
                      RefreshCase{"down", false,
                                  Rows{{"User", "-", "-"},
                                       {"Navigation", "-", "-"},
                                       {"Evaluation", "-", "-"},
                                       {"Report", "-", "-"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain TEST without a parameter, so it runs in the suite VersionRefresh, apart from the
// Server/VersionRefresh cases.
TEST(VersionRefresh, ANewerRebuildDropsTheAnswersOfTheOlderOne) {
    SettingsRig s;
    s.rig.openLogin();
    int calls = 0;
    // The weights tell the callbacks apart: 1 means only the older one ran, 10 only the newer, and
    // 11 both. The second request is made before time moves on, while the first is still open.
    s.rig.mediator->requestServiceInformation([&] { ++calls; });
    s.rig.mediator->requestServiceInformation([&] { calls += 10; });
    ASSERT_TRUE(s.rig.runUntil([&] { return calls > 0; }));
    // Gives late answers to the older request time to arrive. They must neither call back nor add
    // rows, so the list has four rows and not eight.
    s.rig.fastForward(1000);
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(rows(s.rig.model->serviceInformation).size(), 4u);
}

// ---- Settings callout ---------------------------------------------------------------------------

platform::controls::Callout* openCallout(SettingsRig& s) {
    // Shows the callout directly at the button instead of tapping it. The login must be open
    // already, as both the mediator and the view are used. The returned pointer is borrowed and
    // dangles once the callout closes.
    auto& shown = platform::controls::Callout::show(s.rig.mediator->makeSettingsCallout(), *s.rig.view->btServerPopup);
    s.rig.fastForward(100);
    return &shown;
}

TEST(LoginSettingsCallout, StacksOptionsSeparatorAndAboutWithGapsOfTen) {
    SettingsRig s;
    s.rig.openLogin();
    auto* callout = openCallout(s);
    auto* panel = dynamic_cast<view::LoginSettingsCallout*>(callout->content());
    ASSERT_NE(panel, nullptr);
    auto* options = panel->optionsButton();
    auto* about = panel->aboutButton();
    auto* line = panel->separator();
    EXPECT_TRUE(options->hasStyleName(view::LoginSettingsCallout::BTN_OPTIONS_NAME));
    EXPECT_TRUE(about->hasStyleName(view::LoginSettingsCallout::BTN_ABOUT_NAME));
    EXPECT_EQ(options->label(), "Opções");
    EXPECT_EQ(about->label(), "Sobre");
    EXPECT_GT(options->actualHeight(), 0);
    EXPECT_DOUBLE_EQ(options->y(), 0);
    // The gap is measured from top edge to top edge of the line, whose own height isn't added.
    // With an options button 40 high, the line is at 50 and the about button at 60, not 61.
    EXPECT_DOUBLE_EQ(line->y(), options->actualHeight() + 10);
    EXPECT_DOUBLE_EQ(about->y(), line->y() + 10);
    const double widest = std::max(options->actualWidth(), about->actualWidth());
    EXPECT_DOUBLE_EQ(line->width(), widest);
    EXPECT_DOUBLE_EQ(line->height(), 1);
    EXPECT_EQ(line->color(), view::LoginSettingsCallout::SEPARATOR_COLOR);
    EXPECT_DOUBLE_EQ(panel->actualWidth(), widest);
    // Nothing is added below the last button: with about at 60 and 40 high, the panel is 100 high.
    EXPECT_DOUBLE_EQ(panel->actualHeight(), about->y() + about->actualHeight());
    EXPECT_TRUE(s.snapshot("login-settings-callout"));
}

TEST(LoginSettingsCallout, OptionsClosesTheCalloutThenAsksForTheOptionsPopup) {
    SettingsRig s;
    s.rig.openLogin();
    auto* callout = openCallout(s);
    // The tap destroys the callout, so the raw pointer can't be used to ask about it afterwards.
    // The weak reference turns null instead.
    platform::events::WeakRef<platform::controls::Callout> alive(callout);
    auto* panel = dynamic_cast<view::LoginSettingsCallout*>(callout->content());
    s.rig.tap(*panel->optionsButton());
    EXPECT_FALSE(alive.get()) << "the callout is gone";
    EXPECT_EQ(s.popupTypes, std::vector<std::string>{ev::ShowConnectionPopupEvent::TYPE_OPTIONS});
    s.rig.fastForward(700);
    EXPECT_NE(s.popup(), nullptr);
}

TEST(LoginSettingsCallout, AboutBuildsAMissingVersionListFirstThenAsksForTheAboutPopup) {
    SettingsRig s;
    s.rig.openLogin();
    auto* panel = dynamic_cast<view::LoginSettingsCallout*>(openCallout(s)->content());
    s.rig.tap(*panel->aboutButton());
    // The list is still missing here, so the tap starts a rebuild, and the popup is asked for only
    // when the rebuild is done.
    EXPECT_EQ(s.versionRuns, 1);
    EXPECT_TRUE(s.popupTypes.empty()) << "not before the list is there";
    ASSERT_TRUE(s.rig.runUntil([&] { return !s.popupTypes.empty(); }));
    EXPECT_EQ(rows(s.rig.model->serviceInformation).size(), 4u);
    EXPECT_EQ(s.popupTypes, std::vector<std::string>{ev::ShowConnectionPopupEvent::TYPE_ABOUT});
    EXPECT_FALSE(s.rig.isBusy());

    // With the list there, about opens the popup at once.
    s.popupTypes.clear();
    // The first popup has to be up before its close button can be tapped, and it has to be gone
    // before the second round starts.
    s.rig.fastForward(700);
    if (auto* p = s.popup()) s.rig.tap(*p->closeButton());
    s.rig.fastForward(1000);
    // The second callout has a panel of its own, so the pointer is fetched again and the old one
    // must not be used.
    panel = dynamic_cast<view::LoginSettingsCallout*>(openCallout(s)->content());
    s.rig.tap(*panel->aboutButton());
    EXPECT_EQ(s.popupTypes, std::vector<std::string>{ev::ShowConnectionPopupEvent::TYPE_ABOUT});
    // Still 1: the second tap used the list that was there and asked no service again.
    EXPECT_EQ(s.versionRuns, 1);
}

// ---- On-screen keyboard buttons -----------------------------------------------------------------

TEST(LoginKeyboardButtons, EachFocusesItsOwnInputAndWearsTheKeyOverTheInputsEnd) {
    SettingsRig s;
    // Must also come before openLogin, since the buttons are expected to exist as soon as the
    // screen is open.
    Constants::NEED_KEYBOARD_BTN = true;  // after the rig's reset; its end resets it again
    auto& v = s.rig.openLogin();
    ASSERT_NE(v.btKeyboardUser, nullptr);
    ASSERT_NE(v.btKeyboardPass, nullptr);
    // The password comes first and the user name second, so each tap has to move the focus away
    // from the other input or put it there itself, and an initial focus can't pass for a result.
    s.rig.tap(*v.btKeyboardPass);
    EXPECT_TRUE(v.inputPass->hasFocus());
    EXPECT_FALSE(v.inputUser->hasFocus());
    s.rig.tap(*v.btKeyboardUser);
    EXPECT_TRUE(v.inputUser->hasFocus());
    EXPECT_FALSE(v.inputPass->hasFocus());
    EXPECT_TRUE(s.rig.uncaught.empty()) << "no process is started off Windows";

    // The skin: the input's end piece with the keyboard icon drawn at (icon width / 2, icon height).
    auto back = s.rig.theme.assets->texture("menu/bg_textarea_login");
    auto icon = s.rig.theme.assets->texture("menu/icon_keyboard");
    ASSERT_TRUE(back && icon);
    auto* skin = dynamic_cast<platform::display::Image*>(v.btKeyboardUser->currentSkin());
    ASSERT_NE(skin, nullptr);
    // The skin must be a composed texture of its own, not the plain end piece.
    ASSERT_NE(skin->texture(), back);
    const auto pixels = skin->texture()->copyPixels();
    const auto backPixels = back->copyPixels(), iconPixels = icon->copyPixels();
    ASSERT_EQ(pixels.width(), backPixels.width());
    ASSERT_EQ(pixels.height(), backPixels.height());
    // For an icon 20 wide and 12 high the offset is (10, 12). An odd width is cut down to whole
    // pixels: 25 gives 12.
    const int ix = static_cast<int>(icon->width() / 2), iy = static_cast<int>(icon->height());
    EXPECT_EQ(pixels.pixel(1, pixels.height() - 2), backPixels.pixel(1, backPixels.height() - 2)) << "outside the icon";
    // The low byte is the alpha. A translucent pixel would blend with the end piece and could not
    // be compared for equality.
    ASSERT_EQ(iconPixels.pixel(1, 5) & 0xFF, 0xFFu) << "an opaque icon pixel";
    // With the offset (10, 12), icon pixel (1, 5) is looked for at (11, 17) of the skin.
    EXPECT_EQ(pixels.pixel(ix + 1, iy + 5), iconPixels.pixel(1, 5));
    // Keeps typed text from running under the button: one 40 wide gives a padding of 45.
    EXPECT_DOUBLE_EQ(v.inputUser->paddingRight, v.btKeyboardUser->actualWidth() + 5);
    EXPECT_TRUE(s.snapshot("login-keyboard-buttons"));
}

// ---- Connectivity panel -------------------------------------------------------------------------

TEST(ConnectivityPanel, TheStartUpCheckMakesTheOnePanelAndItsLevelIsDrawn) {
    SettingsRig s;
    theme::panels::ConnectivityIndicatorPanelTheme indicatorTheme;
    indicatorTheme.theme = &s.rig.theme;
    indicatorTheme.postConstruct();
    s.rig.ioc.mapCommand<cmd::ServerCommand>(ev::CheckEndpointStatusEvent::CHECK_ALL_ENDPOINTS_EVENT);
    // Starts with every service marked as unconnected, so the level found below must come from the
    // check itself.
    for (const auto& service : s.rig.model->serverRouter->servers()) service->connection = false;

    // Sends one check of all endpoints and waits for its end. A fault counts as an answer just
    // like a result, so true means only that the check finished, and the level has to be looked at
    // separately.
    auto check = [&] {
        bool answered = false;
        auto responder = business::service::makeResponder([&](const business::service::ServiceResult&) { answered = true; },
                                                          [&](const business::service::ServiceFault&) { answered = true; });
        ev::CheckEndpointStatusEvent e(ev::CheckEndpointStatusEvent::CHECK_ALL_ENDPOINTS_EVENT, true,
                                       std::type_index(typeid(cmd::LoginCommand)), responder);
        s.rig.dispatch(e);
        return s.rig.runUntil([&] { return answered; });
    };
    ASSERT_TRUE(check());
    auto panel = std::dynamic_pointer_cast<view::panels::ConnectivityIndicatorPanel>(s.rig.model->connectivityPanel);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Intensity(), 3);

    // A host that shows it: styled by its theme, drawn with the level's picture.
    s.rig.theme.applyTo(*panel);
    // Validates the panel first, so that its size and indicator are up to date, then saves a
    // picture with 10 pixels to spare each way: a 60 by 20 panel gets a 70 by 30 target. Without a
    // renderer or an indicator it just returns, so the picture is an extra and the texture
    // comparisons after it are the real checks.
    auto draw = [&](const std::string& name) {
        panel->validate();
        if (!s.renderer) s.renderer = platform::render::Renderer::createHeadless(1024, 768);
        if (!s.renderer || !panel->indicator()) return;
        platform::display::RenderTexture target(static_cast<int>(panel->actualWidth()) + 10,
                                                static_cast<int>(panel->actualHeight()) + 10);
        target.draw(*s.renderer, *panel);
        target.texture()->copyPixels().savePng(testsupport::testOutputDir("login") / (name + ".png"));
    };
    draw("connectivity-level-3");
    ASSERT_NE(panel->indicator(), nullptr);
    EXPECT_EQ(panel->indicator()->texture(), s.rig.theme.assets->texture("menu/barra_conexao_3"));

    // The ping fails: the next check drops the level to 0, and the same panel shows it.
    s.rig.server.setFault(
        nlohmann::json{{"route", "/api/User/v1/online/"}, {"kind", "status"}, {"status", 500}, {"times", 1}}.dump());
    ASSERT_TRUE(check());
    // Compares pointers: the second check must reuse the panel and not make another.
    EXPECT_EQ(s.rig.model->connectivityPanel, panel);
    // Only the user route fails, and only once, yet the level falls from 3 to 0 and not by a
    // single step.
    EXPECT_EQ(panel->Intensity(), 0);
    // Has to come before the texture check, because it validates the panel after the level has
    // changed.
    draw("connectivity-level-0");
    EXPECT_EQ(panel->indicator()->texture(), s.rig.theme.assets->texture("menu/barra_conexao_0"));
}

}  // namespace
}  // namespace vindel::logintest
