#include "app/settings/Settings.h"

#include <cassert>

namespace vindel::settings {

using platform::sql::Database;
using platform::sql::Mode;
using platform::sql::Statement;

namespace {
const char* const kSql[] = {
    R"(CREATE TABLE IF NOT EXISTS "setting" ("name" TEXT NOT NULL PRIMARY KEY, "value" TEXT NOT NULL))",
    R"(INSERT INTO "setting" ("name", "value") VALUES (:name, :value))",
    R"(DELETE FROM "setting" WHERE "name" = :name)",
    R"(DELETE FROM "setting")",
    R"(UPDATE "setting" SET "value" = :value WHERE "name" = :name)",
    R"(SELECT "value" FROM "setting" WHERE "name" = :name)",
    R"(SELECT "name", "value" FROM "setting")",
};

const char* flag(bool value) { return value ? "true" : "false"; }
}  // namespace

Settings::Settings(std::span<const std::uint8_t> key, const StoreDirectories& dirs)
    : statements_(StmtCount) {
    assert(key.size() == 16 && "the store key has 16 bytes");
    isNewDB_ = locateStore(dirs, FILE_NAME) == StoreOrigin::New;
    db_.emplace(Database::open(dirs.storage / FILE_NAME, key, Mode::Create, {.pageSize = 1024, .autoCompact = false}));
    if (isNewDB_) statement(CreateTable).run();
}

Statement& Settings::statement(Stmt which) {
    auto& slot = statements_[which];
    if (!slot) slot.emplace(db_->prepare(kSql[which]));
    return *slot;
}

void Settings::upsert(std::vector<Setting> list) {
    pending_ = std::move(list);
    while (!pending_.empty()) {
        Setting current = std::move(pending_.back());
        pending_.pop_back();
        bool exists = statement(Select).bind("name", current.name).one().has_value();
        if (exists) statement(Update).bind("name", current.name).bind("value", current.value).run();
        else statement(Insert).bind("name", current.name).bind("value", current.value).run();
    }
}

void Settings::saveUserInfo(const std::string& login, const std::string& pass) {
    // Written last first: the password row, then the login row.
    upsert({Setting(USER_LOGIN_SETTING, login), Setting(USER_PASS_SETTING, pass)});
}

void Settings::saveUserLogin(const std::string& login) {
    statement(Delete).bind("name", USER_PASS_SETTING).run();
    upsert({Setting(USER_LOGIN_SETTING, login)});
}

void Settings::saveRemeberUser(bool value) { upsert({Setting(REMEMBER_USER_SETTING, flag(value))}); }

void Settings::saveStayConnected(bool value) {
    if (!value) statement(Delete).bind("name", USER_PASS_SETTING).run();
    upsert({Setting(STAY_CONNECTED_SETTING, flag(value))});
}

void Settings::getSettings(const Callback& callback) {
    auto rows = statement(SelectAll).all();
    if (rows.empty()) {
        if (callback) callback(std::nullopt);
        return;
    }
    Entries entries;
    for (const auto& row : rows) {
        std::string name = row.text("name");
        entries.insert_or_assign(name, Setting(name, row.text("value")));
    }
    if (callback) callback(entries);
}

void Settings::restoreDefaultSettings() {
    pending_.clear();
    statement(DeleteAll).run();
}

}  // namespace vindel::settings
