/*
 * Drives the menu mediator through a MenuRig: opening and repairing its two store files, setting
 * up and activating the view, ending a session and sorting request faults. Each test builds its
 * own rig; store tests may write files into the rig's directories before start() so that the start
 * finds them. Outcomes are read from the model, the view, the bus log, or by opening a store file
 * a second time with a known key. The two session flags are static and outlive a rig, so the tests
 * that set them run in fixtures that clear them before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "MenuRig.h"
#include "app/error/ServiceFault.h"
#include "app/business/service/vo/navigation/NavigationVO.h"
#include "app/error/ServerError.h"
#include "app/control/event/MenuEvent.h"
#include "app/model/Constants.h"
#include "app/settings/Settings.h"
#include "app/view/menus/AbstractMenu.h"
#include "app/base/Trace.h"
#include "platform/sql/Database.h"

using namespace vindel;
using control::event::MenuEvent;
using menutest::MenuRig;
using model::Constants;
using settings::RecoverSettings;
using settings::Settings;
using settings::StoreKey;
using settings::StoreKeys;
using view::menus::AbstractMenu;

namespace {

// Has to equal the first key the rig's own store options give: tests seed rows under it before
// start() and read rows back under it afterwards.
StoreKey firstKey() { return StoreKeys::storeKey(std::filesystem::path("/nonexistent/config.xml")); }

// Opens a second Settings object on the same file, apart from the one the model holds, so a value
// found here has really reached the store. An empty result means the store had no rows to give.
std::optional<Settings::Entries> readSettings(const settings::StoreDirectories& dirs, const StoreKey& key) {
    Settings store(key, dirs);
    std::optional<Settings::Entries> got;
    // The callback writes to a local by reference, so this relies on getSettings calling it before
    // it returns.
    store.getSettings([&](const auto& e) { got = e; });
    return got;
}

// Only Level is filled. That is enough here, because the tests ask whether a row or a path level
// is present and not what its node holds.
std::shared_ptr<business::service::vo::navigation::NavigationVO> navigation(int level) {
    auto vo = std::make_shared<business::service::vo::navigation::NavigationVO>();
    vo->Level = level;
    return vo;
}

// Both flags are static, so a value left by one test would steer the mediator in the next.
// Clearing on both sides covers leftovers from before as well as what the test itself sets.
struct SessionFlags : ::testing::Test {
    void SetUp() override { Constants::NEEDED_LOGOUT = Constants::ADD_ACTIVATE_EVENT_BLOCKED = false; }
    void TearDown() override { SetUp(); }
};

}  // namespace

// ---- Stores and their key chain ------------------------------------------------------------------

TEST(MenuStores, FirstStartCreatesBothStoresEmpty) {
    MenuRig rig;
    rig.start();
    EXPECT_TRUE(std::filesystem::exists(rig.dirs().storage / "settings.sqlite"));
    EXPECT_TRUE(std::filesystem::exists(rig.dirs().storage / "recover.sqlite"));
    ASSERT_NE(rig.mediator->recoverSettings(), nullptr);
    EXPECT_NE(rig.model->settings, nullptr);
    // A new recover store gives no value at all, not an empty map.
    EXPECT_FALSE(rig.mediator->stores().savedPaths().has_value());
}

// Seeds both files under a key the rig does not use, then starts. The start must end with working
// stores under the first key instead of failing or keeping files it cannot read.
TEST(MenuStores, StoreMadeUnderAnotherKeyIsReplacedAndChoicesAreWrittenAgain) {
    MenuRig rig;
    StoreKey other = firstKey();
    // XOR with a non-zero value always changes the byte, so this key differs from the first one in
    // exactly one place while its length stays valid.
    other[3] ^= 0x5A;
    {
        // The block destroys both seeding objects before start(), so the rig opens files that this
        // test no longer uses.
        Settings foreign(other, rig.dirs());
        foreign.saveUserInfo("old.login", "old-pass");
        RecoverSettings recover(other, rig.dirs());
        recover.saveState("old.login", navigation(1));
    }
    rig.start();

    // Both files were made anew under the first key: the foreign rows are gone.
    EXPECT_FALSE(readSettings(rig.dirs(), firstKey()).has_value());
    EXPECT_FALSE(rig.mediator->stores().savedPaths().has_value());

    // What the login writes now lands in the new store and survives reopening.
    rig.model->settings->saveUserInfo("ana.souza", "s3nha");
    rig.model->settings->saveRemeberUser(true);
    auto entries = readSettings(rig.dirs(), firstKey());
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->at(Settings::USER_LOGIN_SETTING).value, "ana.souza");
    // The flag is stored as text, hence the word and not a number.
    EXPECT_EQ(entries->at(Settings::REMEMBER_USER_SETTING).value, "true");
}

TEST(MenuStores, RowsOpenedUnderTheFirstKeyAreReadOnce) {
    MenuRig rig;
    {
        RecoverSettings recover(firstKey(), rig.dirs());
        recover.saveState("ana.souza", navigation(7));
    }
    rig.start();
    // No one has logged in yet: the rows are read when the stores open, and matching them to a
    // pupil comes later.
    ASSERT_TRUE(rig.mediator->stores().savedPaths());
    EXPECT_EQ(rig.mediator->stores().savedPaths()->count("ana.souza"), 1u);
}

TEST(MenuStores, UnopenableFirstKeyFallsBackToTheDerivedKey) {
    MenuRig rig;
    rig.start();
    // A first key that nothing can open (wrong length for the cipher) forces the third attempt.
    auto options = menutest::storeOptions([&] { return rig.dirs(); });
    // Replaces only the source of the key. The directories stay the rig's, so the new opening
    // meets the files that start() has already made under the first key.
    options.storeKey = [] { return StoreKey{}; };
    // The MenuStores object is a temporary that is gone after this statement, so the settings it
    // puts into the model must live on without it.
    mediator::MenuStores(options).open(*rig.model);
    auto derived = StoreKeys::generateKey(StoreKeys::DEFAULT_KEY_PASSWORD);
    rig.model->settings->saveStayConnected(true);
    auto entries = readSettings(rig.dirs(), derived);
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->at(Settings::STAY_CONNECTED_SETTING).value, "true");
}

// A store file broken between runs: reported once (a trace line), repaired on its own, and what can
// still be read of it kept.
struct BrokenStoreCase {
    const char* name;
    std::string_view file;      // the broken one
    bool cut;                   // cut short after many rows (else overwritten with bytes of no database)
    std::string_view repair;    // what the trace line says
};
// gtest finds this overload by argument lookup and prints the case name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const BrokenStoreCase& c, std::ostream* os) { *os << c.name; }

class BrokenStore : public ::testing::TestWithParam<BrokenStoreCase> {};

// Seeds both stores, damages one, and starts the rig with a trace sink in place. Then it checks
// the one report, what survived in each store, and that a second opening is quiet.
TEST_P(BrokenStore, IsReportedOnceAndRepairedKeepingWhatIsStillValid) {
    const auto& c = GetParam();
    MenuRig rig;
    {
        Settings store(firstKey(), rig.dirs());
        store.saveUserInfo("ana.souza", "s3nha");
        store.saveRemeberUser(true);
        RecoverSettings recover(firstKey(), rig.dirs());
        recover.saveState("ana.souza", navigation(7));
        recover.saveState("bia.lima", navigation(3));
    }
    const auto path = rig.dirs().storage / std::string(c.file);
    if (c.cut) {
        {
            // Rows enough for several pages, written after the real ones.
            auto db = platform::sql::Database::open(path, firstKey());
            // The filler must fit the table of the file being cut: two columns in the settings
            // table, the login alone in the recover table.
            const std::string table = c.file == Settings::FILE_NAME ? "setting" : "recover";
            db.transaction([&] {
                // Each row carries 200 filler characters, so 300 rows take at least 60,000 bytes,
                // far more than the 12 * 1024 = 12,288 the cut leaves. The cut is therefore sure
                // to lose data.
                for (int i = 0; i < 300; ++i)
                    db.run("INSERT INTO \"" + table + "\" (" + (table == "setting" ? "name, value" : "login") + ") VALUES (" +
                               (table == "setting" ? "?, ?" : "?") + ")",
                           table == "setting" ? std::initializer_list<platform::sql::Value>{"pad" + std::to_string(i), std::string(200, 'p')}
                                              : std::initializer_list<platform::sql::Value>{"pad" + std::to_string(i) + std::string(200, 'p')});
            });
        }
        // Runs after the inner block has destroyed db, so the cut does not happen under this
        // test's own open connection. The beginning of the file, written first, is what remains.
        std::filesystem::resize_file(path, 12 * 1024);
    } else {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the rig opens the file.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(3000, '\x5a');
    }

    // Declared before the sink, so it outlives the lambda that refers to it. Only trace lines
    // naming a store file are kept; others would upset the count.
    std::vector<std::string> lines;
    control::util::ScopedTraceSink sink([&](std::string_view line) {
        if (line.find(".sqlite") != std::string_view::npos) lines.emplace_back(line);
    });
    rig.start();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(c.file), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.repair), std::string::npos) << lines[0];

    // The other store is untouched; the broken one keeps its first rows when it was only cut.
    const bool settingsKept = c.file != Settings::FILE_NAME || c.cut;
    // A store keeps its rows unless it is the damaged one and was overwritten. For
    // SettingsNoDatabase settingsKept is false and recoverKept true; for either cut case both are
    // true.
    const bool recoverKept = c.file != RecoverSettings::FILE_NAME || c.cut;
    EXPECT_EQ(rig.model->rememberUser, settingsKept);
    EXPECT_EQ(rig.model->loginUser.value_or(""), settingsKept ? "ana.souza" : "");
    ASSERT_EQ(rig.mediator->stores().savedPaths().has_value(), recoverKept);
    if (recoverKept) EXPECT_EQ(rig.mediator->stores().savedPaths()->count("ana.souza"), 1u);

    // Both stores work again, and the next start has nothing to report.
    rig.model->settings->saveStayConnected(true);
    rig.mediator->recoverSettings()->saveState("caio", navigation(1));
    // From here on the list holds only what the second opening reports.
    lines.clear();
    // Opening again stands for the next start, so the flag and the row just saved must come back
    // from the files.
    rig.mediator->openStores();
    // gtest builds the message only when the check fails, and then the list has an entry, so
    // lines[0] is never read from an empty list.
    EXPECT_TRUE(lines.empty()) << lines[0];
    EXPECT_TRUE(rig.model->stayConnected);
    ASSERT_TRUE(rig.mediator->stores().savedPaths());
    EXPECT_EQ(rig.mediator->stores().savedPaths()->count("caio"), 1u);
}

// Two files times two kinds of damage. The name field becomes part of the test name, so it must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenStore,
    ::testing::Values(BrokenStoreCase{"SettingsNoDatabase", Settings::FILE_NAME, false, "made anew"},
                      BrokenStoreCase{"SettingsCutShort", Settings::FILE_NAME, true, "repaired"},
                      BrokenStoreCase{"RecoverNoDatabase", RecoverSettings::FILE_NAME, false, "made anew"},
                      BrokenStoreCase{"RecoverCutShort", RecoverSettings::FILE_NAME, true, "repaired"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Set-up and activation -----------------------------------------------------------------------

TEST(MenuSetUp, ViewStartsHiddenWithScreensAndBreadcrumbSlots) {
    MenuRig rig;
    rig.start();
    EXPECT_FALSE(rig.menu->visible());
    for (const auto* id : {&AbstractMenu::MENU_DISCIPLINE, &AbstractMenu::MENU_LEVEL, &AbstractMenu::MENU_SKILL,
                           &AbstractMenu::MENU_MODULE, &AbstractMenu::MENU_CONTENT})
        EXPECT_TRUE(rig.menu->navigator->hasScreen(*id)) << *id;
    ASSERT_TRUE(rig.model->navigationData);
    // Comparing the whole map also catches an extra slot: number 2 has no entry.
    std::map<int, std::string> labels;
    for (const auto& [slot, item] : *rig.model->navigationData) labels[slot] = item->label;
    EXPECT_EQ(labels, (std::map<int, std::string>{
                          {0, "Áreas"}, {1, "Eixos"}, {3, "Habilidades"}, {4, "Módulos"}, {5, "Módulo"}}));
}

TEST(MenuSetUp, ActivationShowsTheAreasScreenTheQuitButtonAndSendsMenuReady) {
    MenuRig rig;
    rig.start();
    rig.loginAndActivate("ana.souza");
    EXPECT_TRUE(rig.menu->visible());
    EXPECT_TRUE(rig.menu->touchable());
    EXPECT_EQ(rig.menu->navigator->activeScreenID(), AbstractMenu::MENU_DISCIPLINE);
    EXPECT_EQ(rig.mediator->getCurrent(), rig.menu->navigator->activeScreen());
    EXPECT_TRUE(rig.menu->interaction->btnQuit->visible());
    EXPECT_EQ(std::count(rig.busLog.begin(), rig.busLog.end(), "MENU_READY"), 1);
}

// ---- Session end ---------------------------------------------------------------------------------

TEST(MenuSessionEnd, QuitAsksFirstThenLogsOutAndLeavesNoScreen) {
    MenuRig rig;
    rig.start();
    // The store and the model hold this flag separately. Both are switched on, so the checks below
    // show that the logout clears both.
    rig.model->settings->saveStayConnected(true);
    rig.model->stayConnected = true;
    rig.loginAndActivate("ana.souza");
    rig.mediator->recoverSettings()->saveState("ana.souza", navigation(1));

    // The tap only brings up the question; the rig keeps the confirm handler in confirmOk, and
    // calling it plays the pupil's answer.
    rig.tapCentreOf(*rig.menu->interaction->btnQuit);
    ASSERT_EQ(rig.busLog.back(), "VDL1.CONFIRM_EXIT_EVENT");
    EXPECT_TRUE(rig.menu->visible()) << "nothing happens before the pupil confirms";
    ASSERT_TRUE(rig.confirmOk);
    rig.confirmOk();
    rig.advanceMs(menutest::kTransitionMs);  // the areas screen animates away

    EXPECT_FALSE(rig.model->stayConnected);
    EXPECT_EQ(readSettings(rig.dirs(), firstKey())->at(Settings::STAY_CONNECTED_SETTING).value, "false");
    EXPECT_NE(std::find(rig.busLog.begin(), rig.busLog.end(), "VDL1.LOGOUT_EVENT"), rig.busLog.end());
    EXPECT_EQ(rig.model->loginData, nullptr);
    EXPECT_EQ(rig.menu->navigator->activeScreen(), nullptr);
    EXPECT_FALSE(rig.menu->visible());
    EXPECT_EQ(rig.mediator->getCurrent(), nullptr);
    std::optional<RecoverSettings::Entries> rows;
    rig.mediator->recoverSettings()->getSettings([&](const auto& r) { rows = r; });
    EXPECT_FALSE(rows) << "the pupil's saved path is deleted at logout";
}

// After start() without an activation the navigator has no screen. loginUser is set by hand so
// that a logout, if one ran, would leave a trace.
TEST_F(SessionFlags, InvalidSessionBeforeAnyScreenOnlyClearsTheFlag) {
    MenuRig rig;
    rig.start();
    rig.model->loginUser = "ana.souza";
    Constants::NEEDED_LOGOUT = true;
    MenuEvent invalid(MenuEvent::INVALID_SESSION);
    rig.dispatch(invalid);
    EXPECT_FALSE(Constants::NEEDED_LOGOUT);
    EXPECT_EQ(std::count(rig.busLog.begin(), rig.busLog.end(), "VDL1.LOGOUT_EVENT"), 0);
    EXPECT_EQ(rig.model->loginUser, "ana.souza");
}

TEST_F(SessionFlags, InvalidSessionWithAScreenLogsOutWithoutAsking) {
    MenuRig rig;
    rig.start();
    rig.loginAndActivate("ana.souza");
    Constants::NEEDED_LOGOUT = true;
    MenuEvent invalid(MenuEvent::INVALID_SESSION);
    rig.dispatch(invalid);
    rig.advanceMs(menutest::kTransitionMs);
    EXPECT_FALSE(Constants::NEEDED_LOGOUT);
    EXPECT_EQ(std::count(rig.busLog.begin(), rig.busLog.end(), "VDL1.CONFIRM_EXIT_EVENT"), 0);
    EXPECT_EQ(std::count(rig.busLog.begin(), rig.busLog.end(), "VDL1.LOGOUT_EVENT"), 1);
    EXPECT_FALSE(rig.menu->visible());
}

// The first pupil has a saved path down to a module, the second has none. Whatever path the second
// login shows could only have come from the first.
TEST(MenuSessionEnd, NextLoginNeverSeesThePreviousPupilsPath) {
    MenuRig rig;
    {
        RecoverSettings recover(firstKey(), rig.dirs());
        recover.saveState("ana.souza", navigation(1), navigation(2), navigation(3), navigation(4), navigation(5));
    }
    rig.start();
    rig.loginAndActivate("ana.souza");
    EXPECT_TRUE(rig.mediator->path().module());
    // Goes straight to the confirmed logout, without the button and the question.
    rig.mediator->onQuitConfirm();
    rig.advanceMs(50);

    rig.loginAndActivate("bruno.lima");  // no saved row
    EXPECT_FALSE(rig.mediator->path().discipline());
    EXPECT_FALSE(rig.mediator->path().module());
    EXPECT_EQ(rig.menu->navigator->activeScreenID(), AbstractMenu::MENU_DISCIPLINE);
}

// ---- Request faults ------------------------------------------------------------------------------

struct FaultCase {
    const char* name;
    // In most cases a code, then '#', then a text for the pupil; one case has no '#' at all.
    std::optional<std::string> detail;
    // The value NEEDED_LOGOUT holds at the moment the fault arrives.
    bool neededLogout;
    bool onContents;
    bool raises;              // a ServerError reaches the boundary
    bool callbackEndsSession; // its callback sends "menuview_invalidsession"
    bool blocks;              // ADD_ACTIVATE_EVENT_BLOCKED set
};

class ContentFault : public ::testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override { Constants::NEEDED_LOGOUT = Constants::ADD_ACTIVATE_EVENT_BLOCKED = false; }
    void TearDown() override { SetUp(); }
};

TEST_P(ContentFault, DecidesBySessionFlagCodeAndScreen) {
    const auto& c = GetParam();
    MenuRig rig;
    rig.start();
    rig.loginAndActivate("ana.souza");
    if (c.onContents) rig.menu->navigator->showScreen(AbstractMenu::MENU_CONTENT);
    rig.advanceMs(50);
    // Locks the menu first, so that finding it touchable afterwards proves the handler unlocked
    // it.
    rig.mediator->view()->setTouchable(false);
    // Set last, so that the login and the screen change above run with the flag off.
    Constants::NEEDED_LOGOUT = c.neededLogout;

    business::service::ServiceFault fault;
    fault.faultDetail = c.detail;
    fault.errorID = 2032;
    std::optional<control::error::ServerError> raised;
    try {
        rig.mediator->onContentFault(fault);
    } catch (const control::error::ServerError& e) {
        raised = e;
    }
    EXPECT_TRUE(rig.menu->touchable()) << "the menu is unlocked whatever follows";
    EXPECT_EQ(raised.has_value(), c.raises);
    EXPECT_EQ(Constants::ADD_ACTIVATE_EVENT_BLOCKED, c.blocks);
    if (raised && raised->callbackHandler) {
        // Cleared before the callback runs, so that the event it sends or leaves out depends on
        // the callback alone. Errors without a callback skip this part.
        Constants::NEEDED_LOGOUT = false;
        raised->callbackHandler();
        EXPECT_EQ(std::count(rig.busLog.begin(), rig.busLog.end(), "menuview_invalidsession"),
                  c.callbackEndsSession ? 1 : 0);
    }
}

// Code 120 raises on both screens but sets the block only on the contents. Code 004.1 with the
// flag raises an error whose callback ends the session, while 004.2 without the flag raises
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, ContentFault,
    ::testing::Values(FaultCase{"SessionFlagEndsSession", "004.1#Sessão expirada", true, false, true, true, false},
                      FaultCase{"SessionCodeWithoutFlagRaisesNothing", "004.2#Sessão", false, false, false, false, false},
                      FaultCase{"OtherCodeOnAreas", "120#Falhou", false, false, true, false, false},
                      FaultCase{"OtherCodeOnContentsBlocksThenUnblocks", "120#Falhou", false, true, true, false, true},
                      FaultCase{"DetailWithoutHashUsesTheErrorNumber", "Falhou", false, false, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });
