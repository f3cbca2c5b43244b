/*
 * Checks the encrypted name/value store of user settings through its public calls and the bytes it
 * leaves on disk. Each test gets its own temporary directory with a storage and an install folder;
 * a store is built over both, written with the save methods and read back whole through readAll.
 * Scopes and temporaries end a store before its file is reopened, copied from or inspected. The
 * last tests cover files the store did not make itself, where the error comes either from the
 * constructor or from the first statement.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/settings/Settings.h"
#include "app/settings/StoreKeys.h"
#include "platform/sql/Database.h"
#include "platform/sql/SqlError.h"
#include "support/TempDir.h"

using namespace vindel::settings;
using vindel::platform::sql::Database;
using vindel::platform::sql::SqlError;
using vindel::testsupport::TempDir;

namespace {

// No config file exists at this path, so this is the default key, the same on every machine.
const StoreKey kKey = StoreKeys::storeKey(std::filesystem::path("/nonexistent/config.xml"));

// Reads in binary mode so that no byte is translated on the way. A file that cannot be opened
// gives an empty string.
std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SettingsStore : public ::testing::Test {
protected:
    StoreDirectories dirs() const { return {dir_ / "storage", dir_ / "install"}; }
    std::filesystem::path file() const { return dir_ / "storage" / std::string(Settings::FILE_NAME); }

    // Counts the calls besides keeping the entries, so every read in these tests also checks that
    // the callback ran once and before getSettings returned.
    std::optional<Settings::Entries> readAll(Settings& store) {
        std::optional<Settings::Entries> got;
        int calls = 0;
        store.getSettings([&](const std::optional<Settings::Entries>& e) {
            got = e;
            ++calls;
        });
        EXPECT_EQ(calls, 1) << "the callback runs exactly once, inside getSettings";
        return got;
    }

    TempDir dir_;
};

}  // namespace

TEST_F(SettingsStore, FirstStartMakesAnEmptyTable) {
    Settings store(kKey, dirs());
    EXPECT_TRUE(store.isNewDB());
    EXPECT_FALSE(readAll(store).has_value());
    EXPECT_TRUE(std::filesystem::exists(file()));
}

TEST_F(SettingsStore, ValuesSurviveReopening) {
    {
        Settings store(kKey, dirs());
        store.saveUserInfo("ana.souza", "s3nha");
        store.saveRemeberUser(true);
        store.saveStayConnected(true);
    }
    Settings reopened(kKey, dirs());
    EXPECT_FALSE(reopened.isNewDB());
    auto entries = readAll(reopened);
    ASSERT_TRUE(entries);
    // Comparing the whole map also proves that no further rows exist. The flags are stored as the
    // texts "true" and "false".
    EXPECT_EQ(*entries, (Settings::Entries{
                            {"userlogin", Setting("userlogin", "ana.souza")},
                            {"userpassword", Setting("userpassword", "s3nha")},
                            {"rememberuser", Setting("rememberuser", "true")},
                            {"stayconnected", Setting("stayconnected", "true")},
                        }));
}

TEST_F(SettingsStore, FileIsUnreadableWithoutTheKeyOrWithAnotherKey) {
    { Settings(kKey, dirs()).saveUserInfo("ana.souza", "s3nha"); }
    EXPECT_EQ(fileBytes(file()).find("ana.souza"), std::string::npos) << "the values must not be in plain text";
    EXPECT_THROW(Database::openPlain(file()), SqlError);
    StoreKey other = kKey;
    // Flipping one bit of the first byte is enough to make a different key, and the file must
    // refuse it.
    other[0] ^= 0x01;
    EXPECT_THROW(Settings(other, dirs()), SqlError);
    EXPECT_THROW(Settings(StoreKeys::generateKey("any other password"), dirs()), SqlError);
}

TEST_F(SettingsStore, SavingAnExistingNameChangesOnlyItsValue) {
    Settings store(kKey, dirs());
    store.saveUserInfo("ana", "one");
    store.saveRemeberUser(true);
    // Both rows of the first saveUserInfo are overwritten. Four saves therefore leave three rows:
    // userlogin, userpassword and rememberuser.
    store.saveUserInfo("bia", "two");
    store.saveRemeberUser(false);
    auto entries = readAll(store);
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->size(), 3u);
    EXPECT_EQ(entries->at("userlogin").value, "bia");
    EXPECT_EQ(entries->at("userpassword").value, "two");
    EXPECT_EQ(entries->at("rememberuser").value, "false");
}

TEST_F(SettingsStore, StayConnectedOffForgetsThePassword) {
    Settings store(kKey, dirs());
    store.saveStayConnected(false);  // no password stored yet: only the flag row
    auto first = readAll(store);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), 1u);

    store.saveUserInfo("ana", "s3nha");
    store.saveStayConnected(true);
    // Switching the flag off removes the password row but keeps the login and writes "false" into
    // the flag row.
    store.saveStayConnected(false);
    auto entries = readAll(store);
    ASSERT_TRUE(entries);
    EXPECT_FALSE(entries->contains("userpassword"));
    EXPECT_EQ(entries->at("userlogin").value, "ana");
    EXPECT_EQ(entries->at("stayconnected").value, "false");
}

TEST_F(SettingsStore, RestoringTheDefaultsEmptiesTheTable) {
    Settings store(kKey, dirs());
    store.saveUserInfo("ana", "s3nha");
    store.saveRemeberUser(true);
    store.restoreDefaultSettings();
    EXPECT_FALSE(readAll(store).has_value());
}

TEST_F(SettingsStore, InstallCopyIsUsedWhenTheStorageFileIsMissing) {
    {
        // With the install folder given as its storage directory, this store puts its file where
        // an installer would.
        Settings shipped(kKey, {dir_ / "install", {}});
        shipped.saveRemeberUser(true);
    }
    Settings store(kKey, dirs());
    EXPECT_FALSE(store.isNewDB());
    auto entries = readAll(store);
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->at("rememberuser").value, "true");

    // From then on the storage file is used; the install copy is never read again.
    store.saveRemeberUser(false);
    // With the install copy gone, the value "false" read below can only come from the storage
    // file.
    std::filesystem::remove(dir_ / "install" / std::string(Settings::FILE_NAME));
    Settings again(kKey, dirs());
    EXPECT_EQ(readAll(again)->at("rememberuser").value, "false");
}

TEST_F(SettingsStore, CopiedFileWithoutTheTableRaisesFromTheStatement) {
    // An installed file is used unchanged: no table is made in it, so the first statement fails
    // and the error reaches the caller.
    std::filesystem::create_directories(dir_ / "install");
    { Database::open(dir_ / "install" / std::string(Settings::FILE_NAME), kKey).exec("CREATE TABLE other(x)"); }
    // The constructor succeeds because the key fits and the file is a valid database; only the
    // table is absent.
    Settings store(kKey, dirs());
    EXPECT_FALSE(store.isNewDB());
    EXPECT_THROW(store.saveRemeberUser(true), SqlError);
    bool called = false;
    EXPECT_THROW(store.getSettings([&](const auto&) { called = true; }), SqlError);
    EXPECT_FALSE(called) << "a read-all that fails calls no callback";
}

TEST_F(SettingsStore, FileThatIsNoDatabaseFailsTheConstructor) {
    std::filesystem::create_directories(dir_ / "storage");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the constructor opens the file.
    std::ofstream(file()) << "this is not a database, only some text that fills more than one page header";
    EXPECT_THROW(Settings(kKey, dirs()), SqlError);
}
