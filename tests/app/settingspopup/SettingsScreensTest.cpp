// The popup and its three screens on a headless stage, driven by touches, without the command.

#include <gtest/gtest.h>

#include "PopupStage.h"
#include "StageTaps.h"
#include "app/view/panels/NavigationButtons.h"
#include "app/view/popups/PopupBox.h"
#include "app/view/popups/advancesettings/ConnectionPopupItemRenderer.h"
#include "app/view/popups/advancesettings/ScreenConnection.h"
#include "app/view/popups/advancesettings/ScreenServiceVersion.h"
#include "app/view/popups/advancesettings/ScreenSettings.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Image.h"
#include "platform/runtime/Clipboard.h"
#include "platform/runtime/Clock.h"

namespace vindel::settingspopuptest {
namespace {

using namespace view::popups::advancesettings;
using view::popups::vo::ConnectionEndpointPtr;
using view::popups::vo::ConnectionEndpointVO;
using view::popups::vo::ServiceVersionPtr;
using view::popups::vo::ServiceVersionVO;

// The name fills both text fields of the message. The other flags (failed, selected, custom) keep
// their defaults, and a test sets them on the returned object before it hands the list to the
// popup.
ConnectionEndpointPtr endpoint(std::string ip, std::string name, bool online = false) {
    auto e = std::make_shared<ConnectionEndpointVO>();
    e->ip = std::move(ip);
    e->message = ConnectionEndpointVO::Message{"", name, name};
    e->online = online;
    return e;
}

EndpointList listOf(std::initializer_list<ConnectionEndpointPtr> items) {
    return std::make_shared<std::vector<ConnectionEndpointPtr>>(items);
}

// Row i gets version "1.i" and database "20i", so row 2 reads Evaluation, 1.2, 202. There are five
// names, so n must lie between 0 and 5.
VersionList versions(int n) {
    const char* names[] = {"User", "Navigation", "Evaluation", "Intelligence", "Report"};
    auto list = std::make_shared<std::vector<ServiceVersionPtr>>();
    for (int i = 0; i < n; ++i)
        list->push_back(std::make_shared<ServiceVersionVO>(names[i], "1." + std::to_string(i), "20" + std::to_string(i)));
    return list;
}

// Opens the popup with recording lambdas in the place of real handlers: each one stores its
// arguments or raises a counter, so a test can tell both what a touch reported and how many times.
// Every test starts with the popup open and its first screen fully shown.
class SettingsScreens : public ::testing::Test {
protected:
    SettingsScreens() {
        auto p = std::make_unique<SettingsPopup>();
        p->settingChangedHandler = [this](bool stay, bool remember) { changes.emplace_back(stay, remember); };
        p->restoreConfigHandler = [this] { ++restores; };
        p->selectionHandler = [this](const ConnectionEndpointPtr& e) { selected.push_back(e); };
        p->removeHandler = [this](const ConnectionEndpointPtr& e) { removed.push_back(e); };
        p->insertionHandler = [this](const std::string& ip) { inserted.push_back(ip); };
        p->updateServerListHandler = [this] { ++searches; };
        p->updateServiceListHandler = [this] { ++versionRefreshes; };
        p->closeHandler = [this] { ++closes; };
        // The raw pointer is taken before ownership moves into openPopup(). It is good only while
        // the box holds the popup, so a test that closes the box asks ui.popup() afterwards.
        popup = p.get();
        view::popups::openPopup(*ui.stage, std::move(p));
        ui.frames(700);  // the box's opening and the first screen's fade
    }

    // Aims at the tick box at the left end and not at the middle of the whole control, which may
    // lie on the label. With bounds x 100, y 40 and height 30 the touch lands at (112, 55).
    void tapBoxOf(platform::controls::Button& check) {
        auto b = check.bounds(nullptr);
        apptest::tapAt(*ui.stage, {b.x + 12, b.y + b.height / 2});
    }
    // Dereferences without a check, so call it only while the settings screen is the active one;
    // on another screen activeScreen() gives nullptr.
    ScreenSettings& settingsScreen() { return *ui.activeScreen<ScreenSettings>(); }
    std::vector<std::string> crumbs() const {
        std::vector<std::string> out;
        for (const auto& c : popup->navProvider()) out.push_back(c.label);
        return out;
    }
    // For buttons that change the screen. The wait matters for what follows: crumb taps during a
    // fade are ignored, so a second goTo() right after a shorter wait could do nothing.
    void goTo(platform::controls::Button& button) {
        ui.tapCentreOf(button);
        ui.frames(600);  // past the 0.5 s fade
    }

    // The order of these three members counts: the loop refers to the clock and the stage to the
    // loop, and the stage's destructor still calls the loop. Members are destroyed in reverse, so
    // the loop is alive at that point.
    platform::runtime::ManualClock clock;
    platform::runtime::EventLoop loop{clock};
    PopupStage ui{loop};
    SettingsPopup* popup = nullptr;
    std::vector<std::pair<bool, bool>> changes;
    std::vector<ConnectionEndpointPtr> selected, removed;
    std::vector<std::string> inserted;
    int restores = 0, searches = 0, versionRefreshes = 0, closes = 0;
};

// Takes one screen through three states: no record yet, a record with a server name, and a record
// without one. The same screen object is kept throughout, so this also checks that new settings
// update the widgets in place.
TEST_F(SettingsScreens, OpensOnTheSettingsScreenDisconnectedWithoutARecord) {
    auto& s = settingsScreen();
    EXPECT_EQ(crumbs(), std::vector<std::string>{"Opções"});
    EXPECT_FALSE(s.connectedLabel()->visible());
    EXPECT_FALSE(s.connectedImage()->visible());
    EXPECT_TRUE(s.disconnectedImage()->visible());
    EXPECT_TRUE(s.notFoundLabel()->visible());  // says why nothing is connected
    EXPECT_EQ(s.notFoundLabel()->text(), "Nenhum servidor encontrado na rede!");
    EXPECT_FALSE(s.stayConnectedCheck()->isSelected());
    EXPECT_FALSE(s.rememberUserCheck()->isSelected());
    EXPECT_EQ(s.stayConnectedCheck()->label(), "Manter conectado");
    EXPECT_GE(popup->actualWidth(), 620);
    EXPECT_GE(popup->actualHeight(), 470);
    EXPECT_TRUE(ui.snapshot("settings-disconnected"));

    // The fields are server name, stay connected and remember user, in that order. Having a name
    // is what turns the screen to connected; the frames that follow let the widgets take up the
    // new values before they are read.
    popup->setSettings(std::make_shared<const ConnectionSettings>(ConnectionSettings{"ESCOLA MODELO", true, true}));
    ui.frames(50);
    EXPECT_TRUE(s.connectedLabel()->visible());
    EXPECT_EQ(s.serverNameLabel()->text(), "ESCOLA MODELO");
    EXPECT_TRUE(s.connectedImage()->visible());
    EXPECT_FALSE(s.disconnectedImage()->visible());
    EXPECT_FALSE(s.notFoundLabel()->visible());
    EXPECT_TRUE(s.stayConnectedCheck()->isSelected());
    EXPECT_TRUE(ui.snapshot("settings-connected"));

    // Nothing on the screen covers anything else: the wide restore button leaves the checks' labels free.
    auto apart = [&](const char* state) {
        const std::pair<const char*, platform::display::DisplayObject*> parts[] = {
            {"connected", s.connectedLabel()},     {"server name", s.serverNameLabel()},
            {"not found", s.notFoundLabel()},      {"disconnected picture", s.disconnectedImage()},
            {"server list", s.serverListButton()}, {"stay", s.stayConnectedCheck()},
            {"remember", s.rememberUserCheck()},   {"restore", s.restoreButton()},
            {"info", s.infoButton()},              {"copyright", s.copyrightLabel()}};
        for (std::size_t i = 0; i < std::size(parts); ++i)
            for (std::size_t j = i + 1; j < std::size(parts); ++j) {
                // Only parts that show together can cover each other, so a pair with a hidden
                // member is skipped.
                if (!parts[i].second->visible() || !parts[j].second->visible()) continue;
                const auto a = parts[i].second->bounds(nullptr), b = parts[j].second->bounds(nullptr);
                // Two boxes are apart if one ends before the other begins on at least one axis.
                // Touching edges pass: a box from x 0 to 100 beside one that starts at 100
                // satisfies 100 <= 100.
                EXPECT_TRUE(a.right() <= b.x || b.right() <= a.x || a.bottom() <= b.y || b.bottom() <= a.y)
                    << state << ": " << parts[i].first << " overlaps " << parts[j].first;
            }
    };
    apart("connected");
    // The layout is checked a second time without a server, because a different set of labels and
    // pictures is visible then and the first pass skipped those.
    popup->setSettings(std::make_shared<const ConnectionSettings>(ConnectionSettings{std::nullopt, false, false}));
    ui.frames(50);
    EXPECT_TRUE(s.notFoundLabel()->visible());
    apart("not connected");
}

// One touch on one check: the state before it, which check is touched, and the state of both
// checks after it.
struct CouplingCase {
    const char* name;
    bool stay, remember;  // before
    bool tapStay;         // else the remember check
    bool stayAfter, rememberAfter;
};
// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one that SettingsScreens already has.
class CheckCoupling : public SettingsScreens, public ::testing::WithParamInterface<CouplingCase> {};

// A touch that changes both checks must still reach the handler as one call carrying the final
// pair, not as one call per check. The list of changes is not cleared after setSettings(), so a
// size of 1 also proves that loading settings into the checks calls no handler.
TEST_P(CheckCoupling, OneTouchOneHandlerCall) {
    const auto& c = GetParam();
    popup->setSettings(std::make_shared<const ConnectionSettings>(ConnectionSettings{std::nullopt, c.stay, c.remember}));
    ui.frames(50);
    auto& s = settingsScreen();
    // On the box: at the minimum size the restore button overlaps the end of the second label.
    tapBoxOf(c.tapStay ? *s.stayConnectedCheck() : *s.rememberUserCheck());
    EXPECT_EQ(s.stayConnectedCheck()->isSelected(), c.stayAfter);
    EXPECT_EQ(s.rememberUserCheck()->isSelected(), c.rememberAfter);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(c.stayAfter, c.rememberAfter));
}

// The rule is that staying connected implies remembering the user. Ticking stay therefore ticks
// remember, and clearing remember clears stay. The other two touches leave the partner alone: from
// (true, true), clearing stay gives (false, true).
const CouplingCase kCoupling[] = {
    {"TickStayTicksRemember", false, false, true, true, true},
    {"ClearRememberClearsStay", true, true, false, false, false},
    {"ClearStayKeepsRemember", true, true, true, false, true},
    {"TickRememberAlone", false, false, false, false, true},
};
INSTANTIATE_TEST_SUITE_P(Touches, CheckCoupling, ::testing::ValuesIn(kCoupling),
                         [](const auto& info) { return std::string(info.param.name); });

// What the settings screen says while no server is in use depends on what the server list offers.
struct StateCase {
    const char* name;
    std::vector<bool> failed;  // one list entry each
    bool connected;
    const char* says;          // the visible state label's text, nullptr: neither shows
};
// Takes the parameter through the interface for the same reason as CheckCoupling: one fixture base
// only.
class ConnectionWords : public SettingsScreens, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ConnectionWords, SaysWhatTheListOffers) {
    const auto& c = GetParam();
    auto list = std::make_shared<std::vector<ConnectionEndpointPtr>>();
    for (std::size_t i = 0; i < c.failed.size(); ++i) {
        auto e = endpoint("10.0.0." + std::to_string(i + 2), "ESCOLA " + std::to_string(i));
        e->failed = c.failed[i];
        list->push_back(e);
    }
    popup->setProvider(list);
    popup->setSettings(std::make_shared<const ConnectionSettings>(
        ConnectionSettings{c.connected ? std::optional<std::string>("ESCOLA 0") : std::nullopt, false, false}));
    ui.frames(50);
    auto& s = settingsScreen();
    // Gathers the texts of both labels, so comparing with a single text also proves that the other
    // label is hidden. A null text expects an empty list, meaning that neither shows.
    std::vector<std::string> visible;
    for (auto* label : {s.notFoundLabel(), s.chooseServerLabel()})
        if (label->visible()) visible.push_back(label->text());
    EXPECT_EQ(visible, c.says ? std::vector<std::string>{c.says} : std::vector<std::string>{});
    EXPECT_EQ(s.connectedLabel()->visible(), c.connected);
}

// A failed server does not count as found: {true, true} reads the same as an empty list, while
// {false, true, false} still has two usable servers and invites a choice. Once connected, the
// server's name takes the place of both sentences.
const StateCase kStates[] = {
    {"EmptyList", {}, false, "Nenhum servidor encontrado na rede!"},
    {"OnlyFailedServers", {true, true}, false, "Nenhum servidor encontrado na rede!"},
    {"ServersToChoose", {false, true, false}, false, "Servidores encontrados: escolha um na lista."},
    {"ConnectedSaysTheName", {false, false}, true, nullptr},
};
INSTANTIATE_TEST_SUITE_P(States, ConnectionWords, ::testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });

// Walks from the settings to the server list, back, on to the service versions and back again,
// checking at each stop that the crumbs and the active screen agree. The first part taps a crumb
// while the fade is still running.
TEST_F(SettingsScreens, CrumbsFollowTheScreensAndTapsDuringAFadeDoNothing) {
    auto* listButton = settingsScreen().serverListButton();
    ui.tapCentreOf(*listButton);
    // 100 ms is well inside the 0.5 s fade. The assertion below guards that premise: without a
    // running transition the next tap would prove nothing.
    ui.frames(100);  // the fade runs
    ASSERT_TRUE(popup->screenNavigator()->transitionIsActive());
    // Brings the crumb's layout up to date first, because the tap is aimed at the centre of its
    // bounds.
    popup->navBar()->buttons().front()->validate();
    ui.tapCentreOf(*popup->navBar()->buttons().front());  // "Opções" during the fade
    // The navigator names the new screen as active from the start of the fade, so an accepted tap
    // on the first crumb would already show here as a different ID. The checks after the next 600
    // ms make sure that the tap was not merely put off.
    EXPECT_EQ(popup->screenNavigator()->activeScreenID(), ScreenConnection::ID_SCREEN_CONNECTION) << "right after tap";
    ui.frames(600);
    ASSERT_NE(ui.activeScreen<ScreenConnection>(), nullptr) << "closes " << closes << " popup " << (ui.popup() != nullptr) << " id " << popup->screenNavigator()->activeScreenID();
    EXPECT_EQ(crumbs(), (std::vector<std::string>{"Opções", "Servidores"}));

    // The second crumb takes the middle skin's padding and overlaps the first.
    auto& bar = *popup->navBar();
    ui.frames(20);
    ASSERT_EQ(bar.buttons().size(), 2u);
    EXPECT_EQ(bar.buttons()[0]->paddingLeft, 25);
    EXPECT_EQ(bar.buttons()[1]->paddingLeft, 45);
    // The second crumb starts 33 units before the first one ends: with the first at x 0 and 120
    // wide, the second sits at 87. Its larger left padding of 45 keeps its text clear of the
    // shared strip.
    EXPECT_DOUBLE_EQ(bar.buttons()[1]->x(), bar.buttons()[0]->x() + bar.buttons()[0]->actualWidth() - 33);

    goTo(*bar.buttons().front());
    ASSERT_NE(ui.activeScreen<ScreenSettings>(), nullptr);
    EXPECT_EQ(crumbs(), std::vector<std::string>{"Opções"});
    goTo(*popup->navBar()->buttons().front());  // already there: nothing
    EXPECT_EQ(crumbs(), std::vector<std::string>{"Opções"});

    goTo(*settingsScreen().infoButton());
    ASSERT_NE(ui.activeScreen<ScreenServiceVersion>(), nullptr);
    EXPECT_EQ(crumbs(), (std::vector<std::string>{"Opções", "Servidores"}));

    goTo(*popup->navBar()->buttons().front());
    // Restoring only calls the handler; the screen stays, so there is no fade to lead anywhere
    // else.
    goTo(*settingsScreen().restoreButton());
    EXPECT_EQ(restores, 1);
    EXPECT_NE(ui.activeScreen<ScreenSettings>(), nullptr) << "restore changes no screen";
}

// Uses one entry of each kind, then checks texts, icons and buttons per row before any touch
// changes something.
TEST_F(SettingsScreens, ServerRowsShowTheirStateAndRaiseEachEventOnce) {
    auto online = endpoint("http://vindel.com", "VINDEL ONLINE", true);
    auto heard = endpoint("192.168.0.7", "ESCOLA MODELO");
    heard->selected = true;
    auto failed = endpoint("10.0.0.9", "ESCOLA FECHADA");
    failed->failed = true;
    auto custom = endpoint("10.1.1.1", "PERSONALIZADO");
    custom->custom = true;
    // The order fixes the row numbers used below: 0 custom, 1 online, 2 heard and selected, 3
    // failed.
    popup->setProvider(listOf({custom, online, heard, failed}));
    goTo(*settingsScreen().serverListButton());
    auto* screen = ui.activeScreen<ScreenConnection>();
    ASSERT_NE(screen, nullptr);
    ui.frames(50);
    // Looks the row up again on every call and keeps no pointer, since a new provider replaces the
    // row objects. The cast gives nullptr when the list has no such row.
    auto row = [&](std::size_t i) { return dynamic_cast<ConnectionPopupItemRenderer*>(screen->list()->rowForIndex(i)); };
    ASSERT_NE(row(3), nullptr);
    EXPECT_TRUE(ui.snapshot("server-list"));

    // The online entry shows a fixed phrase where its web address would be; an ordinary entry
    // shows its address after "IP: ".
    EXPECT_EQ(row(1)->addressLabel()->text(), "Servidor Vindel Online");
    EXPECT_EQ(row(1)->nameLabel()->text(), "VINDEL ONLINE");
    EXPECT_EQ(row(2)->addressLabel()->text(), "IP: 192.168.0.7");
    // The connected icon follows the selected flag and not the online flag: row 1 is online but
    // not selected, and so gets the disconnected icon.
    EXPECT_EQ(row(2)->serverIcon()->texture(), ui.theme->textures.connectionListServerConnected);
    EXPECT_EQ(row(1)->serverIcon()->texture(), ui.theme->textures.connectionListServerDisconnected);
    EXPECT_FALSE(row(3)->addressLabel()->visible());
    EXPECT_TRUE(row(3)->notFoundLabel()->visible());
    EXPECT_TRUE(row(3)->exclamation()->visible());
    EXPECT_EQ(row(3)->notFoundLabel()->text(), "Servidor não encontrado");
    // Only the custom entry can be removed, and in this list that is row 0.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(row(i)->removeButton()->visible(), i == 0) << i;

    // The second tap comes with no frame in between and must not raise a second selection.
    ui.tapCentreOf(*row(2)->connectButton());
    ui.tapCentreOf(*row(2)->connectButton());
    ASSERT_EQ(selected.size(), 1u);
    // Compares shared pointers, so the handler has to receive the very object from the list and
    // not an equal copy.
    EXPECT_EQ(selected[0], heard);
    ui.tapCentreOf(*row(0)->removeButton());
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0], custom);
    ui.tapCentreOf(*screen->refreshButton());
    EXPECT_EQ(searches, 1);

    // The same list again keeps the rows; a new list makes them anew.
    auto* before = row(0);
    popup->setProvider(popup->provider());
    ui.frames(20);
    EXPECT_EQ(row(0), before);
    popup->setProvider(listOf({custom, online}));
    ui.frames(20);
    EXPECT_EQ(screen->list()->dataProvider()->length(), 2u);
}

TEST_F(SettingsScreens, ServerListTextsStayClearOfTheButtonsAndReadOnTheirSkins) {
    // A custom entry shows the remove button beside the connect button, which makes it the most
    // crowded kind of row.
    auto typed = endpoint("10.1.1.1", "PERSONALIZADO");
    typed->custom = true;
    popup->setProvider(listOf({typed}));
    goTo(*settingsScreen().serverListButton());
    auto* screen = ui.activeScreen<ScreenConnection>();
    ASSERT_NE(screen, nullptr);
    ui.frames(50);
    // Every box here is asked for with bounds(nullptr), so all of them are in the same coordinates
    // and can be compared directly, whatever their parents.
    const auto hint = screen->ipHeaderLabel()->bounds(nullptr), field = screen->ipInput()->bounds(nullptr);
    const auto add = screen->addButton()->bounds(nullptr), frame = popup->bounds(nullptr);
    EXPECT_EQ(screen->ipHeaderLabel()->text(), "Insira o número IP do servidor que deseja adicionar");
    EXPECT_LE(hint.x + hint.width, add.x) << "the hint runs under the add button";
    EXPECT_LE(hint.x + hint.width, frame.x + frame.width - popup->paddingRight());
    // One unit of overlap is allowed between the hint and the field.
    EXPECT_LE(hint.y + hint.height, field.y + 1) << "the hint covers the field";

    auto* row = dynamic_cast<ConnectionPopupItemRenderer*>(screen->list()->rowForIndex(0));
    ASSERT_NE(row, nullptr);
    const auto rowBox = row->bounds(nullptr);
    for (auto* button : {row->connectButton(), row->removeButton()}) {
        const auto b = button->bounds(nullptr);
        EXPECT_GE(b.y, rowBox.y);
        EXPECT_LE(b.x + b.width, rowBox.x + rowBox.width);
    }
    EXPECT_LE(row->removeButton()->bounds(nullptr).x + row->removeButton()->bounds(nullptr).width,
              row->connectButton()->bounds(nullptr).x) << "the remove button covers the connect button";
    const auto address = row->addressLabel()->bounds(nullptr);
    // Keeps at least 4 units free under the address: in a row that ends at y 200 the line must end
    // at 196 or higher.
    EXPECT_LE(address.y + address.height, rowBox.y + rowBox.height - 4) << "the address line runs over the row's edge";

    // White texts on generated skins: the name tag's body is dark, and the later crumb's left cap is
    // cut away at mid-height so the end of the crumb it overlaps stays visible.
    auto luminance = [](std::uint32_t rgba) {
        // The pixel holds red in its top byte, then green, blue and alpha. The weights are those
        // of Rec. 709 and add up to 1, so dividing by 255 gives 0 for black and 1 for white; a
        // grey of 51 in each channel gives 0.2.
        return (0.2126 * (rgba >> 24) + 0.7152 * ((rgba >> 16) & 0xFF) + 0.0722 * ((rgba >> 8) & 0xFF)) / 255;
    };
    const auto& tag = ui.theme->textures.connectionListServerNameBackground;
    ASSERT_TRUE(tag.texture);
    const auto tagPixels = tag.texture->copyPixels();
    // Samples the centre, which belongs to the tag's body and not to its border. Below 0.5 counts
    // as dark enough for white text.
    EXPECT_LT(luminance(tagPixels.pixel(tagPixels.width() / 2, tagPixels.height() / 2)), 0.5);
    const auto& crumb = ui.theme->textures.appNavBarMiddleBtnDefault;
    ASSERT_TRUE(crumb.texture);
    const auto crumbPixels = crumb.texture->copyPixels();
    // The low byte is alpha. Half of the first region lies inside the left cap, and at mid-height
    // that pixel must be fully transparent.
    EXPECT_EQ(crumbPixels.pixel(static_cast<int>(crumb.firstRegionSize / 2), crumbPixels.height() / 2) & 0xFF, 0u);
}

TEST_F(SettingsScreens, IpFieldFiltersAndAnyFilteredTextIsAdded) {
    goTo(*settingsScreen().serverListButton());
    auto* screen = ui.activeScreen<ScreenConnection>();
    ASSERT_NE(screen, nullptr);
    auto& editor = *screen->ipInput()->editor();
    // The filter drops the letters one by one and keeps the rest, where it could have refused the
    // whole input.
    editor.handleTextInput("ab1c0.0.d0.1");
    EXPECT_EQ(editor.text(), "10.0.0.1");
    editor.setText("");
    // The text typed here has 16 characters and the field takes 15, so only the final 4 is lost.
    // The field is emptied first because typed text adds to what is already there.
    editor.handleTextInput("123.123.123.1234");
    EXPECT_EQ(editor.text(), "123.123.123.123") << "a 16th character is refused";

    struct Row { const char* typed; bool added; };
    // No check beyond the filter: a wrong address fails when it is connected to.
    for (Row r : {Row{"", false}, Row{"999.999.999.999", true}, Row{"1..2.3", true}, Row{"10.0.0.1", true}}) {
        // Cleared for each row, so an address recorded by an earlier row cannot pass for this one.
        inserted.clear();
        screen->ipInput()->setText(r.typed);
        ui.tapCentreOf(*screen->addButton());
        EXPECT_EQ(!inserted.empty(), r.added) << r.typed;
        if (r.added) {
            EXPECT_EQ(inserted[0], r.typed);
            // An accepted address leaves the field empty. The first row shows that an empty field
            // adds nothing, so a further tap would not add the address again.
            EXPECT_EQ(screen->ipInput()->text(), "");
        }
    }
}

// Covers the three things the screen does with its list: showing it, copying it as a table, and
// rebuilding only when a different list arrives.
TEST_F(SettingsScreens, ServiceVersionsListAndCopyTheFirstFourRows) {
    popup->setServerVersions(versions(4));
    goTo(*settingsScreen().infoButton());
    auto* screen = ui.activeScreen<ScreenServiceVersion>();
    ASSERT_NE(screen, nullptr);
    ui.frames(20);
    EXPECT_EQ(screen->list()->dataProvider()->length(), 4u);
    EXPECT_EQ(screen->versionLabel1()->text(), "Versão ");
    EXPECT_TRUE(ui.snapshot("service-versions"));

    // A known text is put in first, so the comparison below cannot succeed on something left in
    // the clipboard earlier.
    platform::runtime::Clipboard::setText("before");
    ui.tapCentreOf(*screen->copyButton());
    EXPECT_EQ(platform::runtime::Clipboard::text(),
              "|_. Serviço |_. Versão |_. BD |\n| User | 1.0 | 200 |\n| Navigation | 1.1 | 201 |\n"
              "| Evaluation | 1.2 | 202 |\n| Intelligence | 1.3 | 203 |");
    // The table holds exactly four rows. A fifth is left out, so five versions give the same text
    // as four, and with three there is no table at all instead of a shorter one.
    EXPECT_EQ(ScreenServiceVersion::tableText(versions(5)), ScreenServiceVersion::tableText(versions(4)));
    EXPECT_EQ(ScreenServiceVersion::tableText(versions(3)), std::nullopt);

    // Handing over the same list object again must not rebuild the screen, while another list
    // rebuilds it once. The count is taken as a difference because opening the screen may already
    // have raised it.
    const int rebuilds = screen->rebuildCount();
    popup->setServerVersions(popup->serverVersions());
    ui.frames(20);
    EXPECT_EQ(screen->rebuildCount(), rebuilds);
    popup->setServerVersions(versions(3));
    ui.frames(20);
    EXPECT_EQ(screen->rebuildCount(), rebuilds + 1);
    // The screen now has three rows, too few for a table, so copying must leave the clipboard as
    // it was. The new text tells an untouched clipboard from one that still holds the earlier
    // table.
    platform::runtime::Clipboard::setText("kept");
    ui.tapCentreOf(*screen->copyButton());
    EXPECT_EQ(platform::runtime::Clipboard::text(), "kept");

    ui.tapCentreOf(*screen->refreshButton());
    EXPECT_EQ(versionRefreshes, 1);
}

// Both taps land before any frame runs, while the box is still there, so the second one tests that
// a closing popup ignores its button. The long wait then lets the box finish closing and leave the
// manager.
TEST_F(SettingsScreens, CloseRunsTheHandlerOnceAndRemovesTheBox) {
    ui.tapCentreOf(*popup->closeButton());
    ui.tapCentreOf(*popup->closeButton());
    EXPECT_EQ(closes, 1);
    ui.frames(1000);
    // Asks the stage and not the fixture's popup pointer, which must no longer be used once the
    // box is gone.
    EXPECT_EQ(ui.popup(), nullptr);
    EXPECT_EQ(ui.popups().popUpCount(), 0u);
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace vindel::settingspopuptest
