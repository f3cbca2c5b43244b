/*
 * Exercises the central model: its service registry, the selections that feed the breadcrumb, the
 * end of a session, the restoring of stored login choices and the detection of the Android
 * version. The selection tests build small navigation records, pass them to setters and read the
 * texts back from the shared slot map. The session tests fill the model, call logout and dispose
 * in that order, and check what is cleared and what stays. The storage tests write a settings
 * database, close it and let a new model open it with the same key. The version tests prepare the
 * platform text and a properties file before construction, because the constructor itself reads
 * them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "app/business/service/vo/bi/BIRecords.h"
#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/business/service/vo/navigation/DisciplinaSerieEixoVO.h"
#include "app/business/service/vo/navigation/DisciplinaSerieVO.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/navigation/HabilidadeVO.h"
#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/brevio/utils/Information.h"
#include "app/control/util/android/NativeDeviceInfo.h"
#include "app/control/util/android/NativeDeviceProperties.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/settings/Settings.h"
#include "app/settings/StoreKeys.h"
#include "support/TempDir.h"

using namespace vindel::model;
namespace nav = vindel::business::service::vo::navigation;
using vindel::settings::Settings;
using vindel::settings::StoreDirectories;
using vindel::settings::StoreKey;
using vindel::settings::StoreKeys;
using vindel::testsupport::TempDir;

namespace {

// Builds any record type that has a Navigation member. The name, description and id belong to the
// child node, while the level belongs to the navigation record around it.
template <class T>
std::shared_ptr<T> node(int id, const std::string& name, const std::string& description = {}, int level = 0) {
    auto child = std::make_shared<nav::NodeVO>();
    child->NodeId = id;
    child->Name = name;
    child->Description = description;
    auto record = std::make_shared<T>();
    record->Navigation = std::make_shared<nav::NavigationVO>();
    record->Navigation->ChildNode = child;
    record->Navigation->Level = level;
    return record;
}

// Holds the five slots the selections write to; there is no slot 2. Each slot gets its own object,
// so a write to one cannot show up in another.
std::shared_ptr<std::map<int, NavigationBarDataPtr>> breadcrumb() {
    auto data = std::make_shared<std::map<int, NavigationBarDataPtr>>();
    for (int slot : {0, 1, 3, 4, 5}) (*data)[slot] = std::make_shared<NavigationBarData>("slot", nullptr, "initial");
    return data;
}

}  // namespace

TEST(ModelRegistry, FillsTheEightServicesInOrder) {
    Model model;
    const auto& servers = model.serverRouter->servers();
    std::vector<std::string> names;
    for (const auto& s : servers) names.push_back(s->servicename);
    // Comparing whole vectors fixes the order and the number of services as well as their names.
    EXPECT_EQ(names, (std::vector<std::string>{"User", "Navigation", "authV1", "TokenSabiota", "Evaluation", "Report",
                                               "Viewer", "Intelligence"}));
    EXPECT_EQ(model.serverRouter->getServerByName("authV1")->version, "");
    EXPECT_FALSE(model.serverRouter->getServerByName("TokenSabiota")->hasController);
    EXPECT_FALSE(model.serverRouter->getServerByName("Viewer")->isInAPI);
    EXPECT_EQ(model.serverRouter->getServerByName("Intelligence")->version, "v1");
}

// The order of selections matters here: the module's slot takes its axis and skill from the
// selections made before it.
TEST(ModelSelections, WriteTheirBreadcrumbSlots) {
    Model model;
    model.navigationData = breadcrumb();
    auto& slots = *model.navigationData;

    model.selectedDiscipline(node<nav::DisciplinaVO>(1, "Matemática"));
    EXPECT_EQ(slots[0]->label, "Matemática");
    EXPECT_EQ(slots[0]->description, "Matemática");

    // With an empty name the label is made from the level, "Nível 3", and the description is the
    // bare number as text.
    model.selectedLevel(node<nav::DisciplinaSerieVO>(2, "", "", 3));
    EXPECT_EQ(slots[1]->label, "Nível 3");
    EXPECT_EQ(slots[1]->description, "3");

    model.selectedAxis(node<nav::DisciplinaSerieEixoVO>(3, "Números"));
    EXPECT_EQ(slots[3]->description, "Números");

    model.selectedSkill(node<nav::HabilidadeVO>(4, "Hab 12", "Somar frações"));
    // The word before the first blank is dropped from the name, so "Hab 12" contributes "12",
    // followed by a bar and the description.
    EXPECT_EQ(slots[4]->description, "12 | Somar frações");

    model.selectedModule(node<nav::ModuloVO>(5, "Frações I"));
    EXPECT_EQ(slots[5]->description, "Frações I");
    EXPECT_EQ(slots[5]->axis, "Números");
    EXPECT_EQ(slots[5]->skill, "Somar frações");

    // Null leaves the item as it was.
    model.selectedDiscipline(nullptr);
    model.selectedSkill(nullptr);
    // The stored selection does become null; only the text in the breadcrumb stays behind.
    EXPECT_EQ(model.selectedDiscipline(), nullptr);
    EXPECT_EQ(slots[0]->label, "Matemática");
    EXPECT_EQ(slots[4]->description, "12 | Somar frações");
}

TEST(ModelSelections, SkillTextAndModuleWithoutAxisOrSkill) {
    // A name without a blank is used whole, so "H7" stays. With several blanks only the first word
    // goes: "Hab 1 2" gives "1 2".
    EXPECT_EQ(Model::skillText(*node<nav::HabilidadeVO>(1, "H7", "desc")), "H7 | desc");
    EXPECT_EQ(Model::skillText(*node<nav::HabilidadeVO>(1, "Hab 1 2", "d")), "1 2 | d");

    Model model;
    model.navigationData = breadcrumb();
    // With no axis or skill selected, the slot gets empty strings for both, which also replaces
    // anything it held before.
    model.selectedModule(node<nav::ModuloVO>(5, "Mod"));
    EXPECT_EQ((*model.navigationData)[5]->axis, "");
    EXPECT_EQ((*model.navigationData)[5]->skill, "");
}

// Selections can be made before the breadcrumb exists. The setter has to cope with a missing map
// and with a map that lacks its slot.
TEST(ModelSelections, BeforeTheBreadcrumbExistsOnlyTheValueIsStored) {
    Model model;
    auto discipline = node<nav::DisciplinaVO>(1, "Português");
    model.selectedDiscipline(discipline);
    EXPECT_EQ(model.selectedDiscipline(), discipline);

    model.navigationData = std::make_shared<std::map<int, NavigationBarDataPtr>>();  // no slot 0 yet
    model.selectedDiscipline(discipline);
    // The lookup must not create the slot. Using operator[] on the map would insert a null entry
    // and make this fail.
    EXPECT_TRUE(model.navigationData->empty());
}

TEST(ModelLogin, GetDisciplinaFindsTheFirstMatchOrNothing) {
    Model model;
    // Before login there is no list at all, and the lookup answers with null instead of
    // dereferencing it.
    EXPECT_EQ(model.getDisciplina(1), nullptr);
    // Both records have id 1, so the result shows that the earlier one in the list wins.
    auto a = node<nav::DisciplinaVO>(1, "A");
    auto b = node<nav::DisciplinaVO>(1, "B");
    model.loginDisciplines = std::make_shared<std::vector<std::shared_ptr<nav::DisciplinaVO>>>(
        std::vector<std::shared_ptr<nav::DisciplinaVO>>{a, b});
    EXPECT_EQ(model.getDisciplina(1), a);
    EXPECT_EQ(model.getDisciplina(99), nullptr);
}

// Nearly every field is moved away from its cleared value first, so that the checks after dispose
// can tell a reset from a field that was never set. The router and guid pointers are kept to show
// that the same objects survive, not equal replacements.
TEST(ModelLogin, LogoutThenDisposeClearsTheSessionAndKeepsTheConnection) {
    Model model;
    model.navigationData = breadcrumb();
    auto router = model.serverRouter;
    auto guid = model.guid;
    ASSERT_NE(guid, nullptr);
    // Marks one service as connected, to show that ending the session does not lose the connection
    // state.
    router->getServerByName("User")->connection = true;
    model.loginUser = "ana";
    model.loginPassword = "s3nha";
    model.loginData = std::make_shared<vindel::business::service::vo::user::LoginResponseVO>();
    model.isStudent = false;
    model.rememberUser = true;
    model.stayConnected = true;
    model.allowRequests = false;
    model.apps = std::make_shared<AppCatalogue>();
    model.loginDisciplines = std::make_shared<std::vector<std::shared_ptr<nav::DisciplinaVO>>>();
    model.reviewQuestions = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"q1"});
    (*model.proficiencyChartData)[7] = std::make_shared<vindel::business::service::vo::bi::BICustomCubeResponseVO>();
    model.animateContentList = model.menuContentViewerOpened = model.showAchievementPopup = true;
    model.refreshServiceInfo = model.isVindelQuilloPractice = true;
    model.validTasks = 4;
    model.unviewedTasks = 3;
    model.totalScore = 120;
    model.vindelQuilloType = 2;
    model.quilloData = "payload";
    model.currentEvalQuilloData = "state";
    model.wonAchievementIdLevel = "MAT_N3";
    model.navigationModuleCode = "MAT_M13111";
    // One null entry is enough, since only the survival of the list itself is checked.
    model.offlineEndpoints = std::make_shared<std::vector<std::shared_ptr<vindel::view::popups::vo::ConnectionEndpointVO>>>(1);
    model.selectedDiscipline(node<nav::DisciplinaVO>(1, "Matemática"));
    model.selectedContent(std::make_shared<nav::ConteudoVO>());

    // Logout alone drops the login data and the selections and puts isStudent back to true. The
    // remaining session data is checked only after dispose.
    model.logout();
    EXPECT_EQ(model.loginData, nullptr);
    EXPECT_TRUE(model.isStudent);
    EXPECT_EQ(model.selectedDiscipline(), nullptr);
    EXPECT_EQ(model.selectedContent(), nullptr);
    EXPECT_EQ((*model.navigationData)[0]->label, "Matemática") << "the breadcrumb texts stay";

    // Set back to true between the two calls, because the check further down expects dispose to
    // leave it that way.
    model.allowRequests = true;
    model.dispose();
    // Null or empty.
    EXPECT_EQ(model.apps, nullptr);
    EXPECT_EQ(model.loginDisciplines, nullptr);
    EXPECT_EQ(model.reviewQuestions, nullptr);
    EXPECT_EQ(model.notifications, nullptr);
    // Unlike the lists above, this map is emptied but still exists, so code can use it after
    // dispose without a null check. The assertion guards the dereference that follows.
    ASSERT_NE(model.proficiencyChartData, nullptr);
    EXPECT_TRUE(model.proficiencyChartData->empty());
    // False.
    EXPECT_FALSE(model.isFirstLogin);
    EXPECT_FALSE(model.hasManager);
    EXPECT_FALSE(model.Atualizado);
    EXPECT_FALSE(model.animateContentList);
    EXPECT_FALSE(model.menuContentViewerOpened);
    EXPECT_FALSE(model.showAchievementPopup);
    EXPECT_FALSE(model.refreshServiceInfo);
    EXPECT_FALSE(model.isVindelQuilloPractice);
    // The pupil's figures and launch data: none reaches the next pupil.
    EXPECT_EQ(model.validTasks, 0);
    EXPECT_EQ(model.unviewedTasks, 0);
    EXPECT_EQ(model.totalScore, 0);
    EXPECT_EQ(model.vindelQuilloType, 0);
    // Optional fields must end without a value, which is not the same as holding an empty one;
    // plain strings such as wonAchievementIdLevel end as "".
    EXPECT_FALSE(model.quilloData.has_value());
    EXPECT_FALSE(model.currentEvalQuilloData.has_value());
    EXPECT_EQ(model.wonAchievementIdLevel, "");
    EXPECT_FALSE(model.navigationModuleCode.has_value());
    // Unchanged.
    EXPECT_TRUE(model.isStudent);
    EXPECT_TRUE(model.rememberUser);
    EXPECT_TRUE(model.stayConnected);
    EXPECT_TRUE(model.allowRequests);
    EXPECT_EQ(model.loginUser, "ana");
    EXPECT_NE(model.offlineEndpoints, nullptr);
    EXPECT_NE(model.navigationData, nullptr);
    // The same router must remain, with its eight services still registered, so the model can
    // serve another login without being rebuilt.
    EXPECT_EQ(model.serverRouter, router);
    EXPECT_EQ(model.guid, guid);
    EXPECT_EQ(router->servers().size(), 8u);
    EXPECT_TRUE(router->getServerByName("User")->connection);
    // Our choice: the typed password does not outlive the session.
    EXPECT_FALSE(model.loginPassword.has_value());
}

// The name outlives dispose only when rememberUser is true. A new model for each value keeps the
// two runs apart.
TEST(ModelLogin, WithoutRememberUserTheNameGoesAtLogout) {
    for (const bool remembered : {false, true}) {
        Model model;
        model.loginUser = "ana";
        model.rememberUser = remembered;
        model.dispose();
        EXPECT_EQ(model.loginUser.has_value(), remembered) << "remember user " << remembered;
    }
}

// ---- createSettings: what the stored rows make of the four fields ------------------------------

struct StoredCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> rows;
    bool rememberUser;
    bool stayConnected;
    std::optional<std::string> loginUser;
    std::optional<std::string> loginPassword;
};

// The flags decide which stored values are loaded. With rememberuser alone the name comes back but
// the password does not, although its row exists; with stayconnected as well, both do. A stay flag
// without any login rows is still loaded as true and leaves name and password unset.
const StoredCase kStoredCases[] = {
    {"NoRows", {}, false, false, std::nullopt, std::nullopt},
    {"RememberWithoutStay",
     {{"rememberuser", "true"}, {"userlogin", "ana"}, {"userpassword", "pw"}},
     true, false, "ana", std::nullopt},
    {"Both",
     {{"rememberuser", "true"}, {"stayconnected", "true"}, {"userlogin", "ana"}, {"userpassword", "pw"}},
     true, true, "ana", "pw"},
    {"CapitalisedFlagReadsFalse", {{"rememberuser", "True"}, {"userlogin", "ana"}}, false, false, std::nullopt,
     std::nullopt},
    {"StayWithoutPasswordRow", {{"stayconnected", "true"}}, false, true, std::nullopt, std::nullopt},
};

class ModelCreateSettings : public ::testing::TestWithParam<StoredCase> {};

TEST_P(ModelCreateSettings, LoadsTheRememberedChoices) {
    const StoredCase& c = GetParam();
    TempDir dir;
    StoreDirectories dirs{dir / "storage", {}};
    // The key is derived with a path to a file that does not exist. The same key is used for
    // seeding, for the direct edit and for the model, since the store opens only with the key it
    // was created with.
    StoreKey key = StoreKeys::storeKey(dir / "no-config.xml");
    {
        // Lives in its own block so that the store is closed before the database is opened again
        // below.
        Settings seed(key, dirs);
        // Written through the store's own operations where they exist.
        for (const auto& [name, value] : c.rows) {
            // Only the exact text "true" counts, so the "True" case is seeded as false here. That
            // still creates the row which the direct update later changes.
            if (name == "rememberuser") seed.saveRemeberUser(value == "true");
            if (name == "stayconnected") seed.saveStayConnected(value == "true");
        }
        // Name and password are saved in a single call, so both are collected first. A case
        // without a login row skips the call, and no user rows are written.
        std::string login, pass;
        for (const auto& [name, value] : c.rows) {
            if (name == "userlogin") login = value;
            if (name == "userpassword") pass = value;
        }
        if (!login.empty()) seed.saveUserInfo(login, pass);
    }
    if (std::string(c.name) == "CapitalisedFlagReadsFalse") {
        // The store writes only "true"/"false"; a capitalised value comes from an older file.
        auto db = vindel::platform::sql::Database::open(dirs.storage / "settings.sqlite", key);
        // Puts the capitalised value in place directly, as the flag's save call takes a bool and
        // cannot produce it.
        db.run(R"(UPDATE "setting" SET "value" = 'True' WHERE "name" = 'rememberuser')");
    }
    Model model;
    model.createSettings(key, dirs);
    ASSERT_NE(model.settings, nullptr);
    EXPECT_EQ(model.rememberUser, c.rememberUser);
    EXPECT_EQ(model.stayConnected, c.stayConnected);
    EXPECT_EQ(model.loginUser, c.loginUser);
    EXPECT_EQ(model.loginPassword, c.loginPassword);
}

INSTANTIATE_TEST_SUITE_P(Rows, ModelCreateSettings, ::testing::ValuesIn(kStoredCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The store is created under one key, with the temporary closed at the end of its statement, and
// then opened with another. The error must reach the caller, and rememberUser stays false although
// the store holds true.
TEST(ModelCreateSettingsKey, AWrongKeyRaisesToTheCaller) {
    TempDir dir;
    StoreDirectories dirs{dir / "storage", {}};
    { Settings(StoreKeys::storeKey(dir / "none.xml"), dirs).saveRemeberUser(true); }
    Model model;
    EXPECT_ANY_THROW(model.createSettings(StoreKeys::generateKey("x"), dirs));
    EXPECT_FALSE(model.rememberUser);
}

// ---- The Android version from the build properties ----------------------------------------------

namespace {

using vindel::brevio::utils::Information;
using vindel::control::util::android::NativeDeviceInfo;
using vindel::control::util::android::NativeDeviceProperties;

// A null properties text means that no file is written, which differs from a file without a
// version line.
struct AndroidVersionCase {
    const char* name;
    const char* platform;
    const char* properties;                // the file's text; null: no file
    std::optional<std::string> expected;   // ANDROID_VERSION after the Model is built
};
// One ".0" is added when the version has fewer than two dots: "4.4" becomes "4.4.0", but "9"
// becomes only "9.0". A carriage return at the end of the line is not part of the value. When the
// platform text does not name Android, the file has no effect even if it holds a version.
const AndroidVersionCase kAndroidVersionCases[] = {
    {"TwoPartsGainAThird", "AND 1,0", "ro.build.version.release=4.4\n", "4.4.0"},
    {"NoDotGainsOne", "AND 1,0", "ro.build.version.release=9\n", "9.0"},
    {"ThreePartsStay", "AND 1,0", "ro.build.version.release=4.4.2\r\n", "4.4.2"},
    {"NoVersionLine", "AND 1,0", "ro.product.model=Tab\n", std::nullopt},
    {"NoFile", "AND 1,0", nullptr, std::nullopt},
    {"NotAndroid", "LNX 1,0", "ro.build.version.release=4.4\n", std::nullopt},
};

class ModelAndroidVersion : public ::testing::TestWithParam<AndroidVersionCase> {
protected:
    // The version is static, so a value left by an earlier case could otherwise pass for this
    // one's result, above all where nullopt is expected.
    void SetUp() override {
        Constants::ANDROID_VERSION.reset();
    }
    // The platform text is overridden for the whole process; without this, later tests would run
    // with the fake one.
    void TearDown() override {
        Information::resetOverrides();
        Constants::ANDROID_VERSION.reset();
    }
    TempDir tmp;
};

TEST_P(ModelAndroidVersion, IsReadBeforeTheConstructorReturns) {
    const auto& c = GetParam();
    // The path is handed to the model in every case, including the one where nothing is written
    // there.
    const auto properties = tmp.path() / "build.prop";
    // Binary mode keeps the "\r\n" exactly as given. The temporary stream is closed at the end of
    // the statement, so the text is on disk before the model reads it.
    if (c.properties) std::ofstream(properties, std::ios::binary) << c.properties;
    // Must come before the model is built, as the constructor already looks at the platform.
    Information::setPlatformText(c.platform);
    Model model({}, nullptr, properties);
    EXPECT_EQ(Constants::ANDROID_VERSION, c.expected);
}
INSTANTIATE_TEST_SUITE_P(Versions, ModelAndroidVersion, ::testing::ValuesIn(kAndroidVersionCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
