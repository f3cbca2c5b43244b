/*
 * Checks the keyed store of navigation positions per login against real files in a temporary
 * directory. Tests build RecoverSettings over a storage and an install directory, write with
 * saveState and read everything back through readAll, which turns the getSettings callback into a
 * return value. Where a test needs a file left by an earlier run, the first store lives in an
 * inner scope or as a temporary, so it is destroyed before the next one opens the file.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/business/service/vo/navigation/NavigationVO.h"
#include "app/settings/RecoverSettings.h"
#include "app/settings/StoreKeys.h"
#include "platform/sql/SqlError.h"
#include "support/TempDir.h"

using namespace vindel::settings;
using vindel::business::service::vo::navigation::NavigationVO;
using vindel::business::service::vo::navigation::NodeVO;
using vindel::platform::sql::SqlError;
using vindel::testsupport::TempDir;

namespace {

// The path does not exist, so storeKey falls back to its default key and the tests do not depend
// on a config file of the machine.
const StoreKey kKey = StoreKeys::storeKey(std::filesystem::path("/nonexistent/config.xml"));

// Derives the texts from the arguments, so a mixed-up column or field shows in the result: nodeId
// 11 gives Code "C11", and -1 gives "C-1".
std::shared_ptr<NavigationVO> nav(int level, int nodeId, const std::string& name) {
    auto node = std::make_shared<NodeVO>();
    node->Code = "C" + std::to_string(nodeId);
    node->Description = "Descrição de " + name;
    node->Name = name;
    node->NodeId = nodeId;
    node->NodeTypeId = 2;
    auto n = std::make_shared<NavigationVO>();
    n->Level = level;
    n->ChildNode = node;
    n->DisciplineCode = "MAT";
    n->Enable = true;
    return n;
}

class RecoverStore : public ::testing::Test {
protected:
    // Runs before each test body, so the aliases are registered before a store writes or reads
    // navigation objects.
    void SetUp() override { registerNavigationAliases(); }
    StoreDirectories dirs() const { return {dir_ / "storage", dir_ / "install"}; }

    // The lambda captures a local by reference, which works because the callback runs inside
    // getSettings. An empty result means the store passed none.
    std::optional<RecoverSettings::Entries> readAll(RecoverSettings& store) {
        std::optional<RecoverSettings::Entries> got;
        store.getSettings([&](const std::optional<RecoverSettings::Entries>& e) { got = e; });
        return got;
    }

    TempDir dir_;
};

}  // namespace

TEST_F(RecoverStore, RestoresNavigationObjectsWithEveryFieldAfterReopening) {
    {
        RecoverSettings store(kKey, dirs());
        EXPECT_TRUE(store.isNewDB);
        // The negative id, the accents and the quotes and braces are values that a careless text
        // encoding would damage.
        store.saveState("ana", nav(3, -1, "Matemática"), nav(3, 11, "Números \"e\" {operações}"), nav(3, 12, "Nível"),
                        nav(3, 13, "Hab 12"), nav(3, 14, "Módulo"));
    }
    RecoverSettings store(kKey, dirs());
    auto entries = readAll(store);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 1u);
    const RecoverStateSetting& row = entries->at("ana");
    EXPECT_EQ(row.login, "ana");
    auto discipline = row.disciplineNavigation;
    ASSERT_TRUE(discipline && discipline->ChildNode);
    EXPECT_EQ(discipline->Level, 3);
    EXPECT_EQ(discipline->DisciplineCode, "MAT");
    EXPECT_TRUE(discipline->Enable);
    EXPECT_EQ(discipline->ChildNode->NodeId, -1);
    EXPECT_EQ(discipline->ChildNode->NodeTypeId, 2);
    EXPECT_EQ(discipline->ChildNode->Code, "C-1");
    EXPECT_EQ(discipline->ChildNode->Name, "Matemática");
    EXPECT_EQ(discipline->ChildNode->Description, "Descrição de Matemática");
    EXPECT_EQ(row.axisNavigation->ChildNode->Name, "Números \"e\" {operações}");
    EXPECT_EQ(row.moduleNavigation->ChildNode->NodeId, 14);
}

TEST_F(RecoverStore, EverySaveReplacesAllFiveColumns) {
    RecoverSettings store(kKey, dirs());
    store.saveState("ana", nav(1, 1, "a"), nav(1, 2, "b"), nav(1, 3, "c"), nav(1, 4, "d"), nav(1, 5, "e"));
    // Four arguments are left out here. The checks below expect their columns to be emptied, not
    // to keep nodes 2 to 5 from the first save.
    store.saveState("ana", nav(2, 9, "only discipline"));
    auto entries = readAll(store);
    ASSERT_TRUE(entries);
    const RecoverStateSetting& row = entries->at("ana");
    EXPECT_EQ(row.disciplineNavigation->ChildNode->NodeId, 9);
    EXPECT_FALSE(row.axisNavigation);
    EXPECT_FALSE(row.levelNavigation);
    EXPECT_FALSE(row.skillNavigation);
    EXPECT_FALSE(row.moduleNavigation);
}

TEST_F(RecoverStore, OneRowPerLoginComparedAsExactText) {
    RecoverSettings store(kKey, dirs());
    store.saveState("ana", nav(1, 1, "a"));
    store.saveState("ana", nav(1, 2, "a"));
    // Differs from "ana" only in case and still gets its own row: three saves end as two rows.
    store.saveState("Ana", nav(1, 3, "a"));
    auto entries = readAll(store);
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->size(), 2u);
    EXPECT_EQ(entries->at("ana").disciplineNavigation->ChildNode->NodeId, 2);
    EXPECT_EQ(entries->at("Ana").disciplineNavigation->ChildNode->NodeId, 3);
}

TEST_F(RecoverStore, DeletingRowsDownToNoneCallsBackWithNone) {
    RecoverSettings store(kKey, dirs());
    // An empty table is reported as no value at all, not as an empty map.
    EXPECT_FALSE(readAll(store).has_value());
    store.saveState("ana", nav(1, 1, "a"));
    store.deleteState("bia");  // no row: no error, nothing changes
    EXPECT_EQ(readAll(store)->size(), 1u);
    store.deleteState("ana");
    EXPECT_FALSE(readAll(store).has_value());
}

TEST_F(RecoverStore, AnotherKeyDoesNotOpenTheFile) {
    { RecoverSettings(kKey, dirs()).saveState("ana"); }
    // The constructor itself throws, before any row is asked for.
    EXPECT_THROW(RecoverSettings(StoreKeys::generateKey(StoreKeys::DEFAULT_KEY_PASSWORD), dirs()), SqlError);
}

TEST_F(RecoverStore, InstallCopyIsUsedWhenTheStorageFileIsMissing) {
    { RecoverSettings(kKey, {dir_ / "install", {}}).saveState("shipped", nav(1, 7, "x")); }
    // The store above had the install directory as its storage directory, so its file lies where
    // this one looks second.
    RecoverSettings store(kKey, dirs());
    EXPECT_FALSE(store.isNewDB);
    EXPECT_TRUE(readAll(store)->contains("shipped"));
}
