#pragma once
// The settings store: "settings.sqlite" in the storage directory, encrypted with a 16-byte key, one
// table "setting" of name/value texts. Synchronous: every operation has done its work (and called
// its callback) when it returns. The store catches nothing: a key that does not open the file, or a
// file that is no database, fails the constructor with SqlError; a failing statement raises SqlError
// out of the operation that ran it. Values are never traced.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings/Setting.h"
#include "app/settings/StoreFiles.h"
#include "platform/sql/Database.h"

namespace vindel::settings {

class Settings {
public:
    static constexpr std::string_view FILE_NAME = "settings.sqlite";
    static inline const std::string USER_LOGIN_SETTING = "userlogin";
    static inline const std::string USER_PASS_SETTING = "userpassword";
    static inline const std::string REMEMBER_USER_SETTING = "rememberuser";
    static inline const std::string STAY_CONNECTED_SETTING = "stayconnected";

    using Entries = std::map<std::string, Setting>;
    using Callback = std::function<void(const std::optional<Entries>& entries)>;  // nullopt: no row

    explicit Settings(std::span<const std::uint8_t> key, const StoreDirectories& dirs = StoreDirectories::runtime());

    void saveUserInfo(const std::string& login, const std::string& pass);
    // The login alone, for a remembered user who does not stay connected: any stored password goes.
    void saveUserLogin(const std::string& login);
    void saveRemeberUser(bool value);
    void saveStayConnected(bool value);
    void getSettings(const Callback& callback);
    void restoreDefaultSettings();

    bool isNewDB() const { return isNewDB_; }  // neither the storage file nor an install copy existed

private:
    enum Stmt { CreateTable, Insert, Delete, DeleteAll, Update, Select, SelectAll, StmtCount };
    platform::sql::Statement& statement(Stmt which);
    void upsert(std::vector<Setting> list);

    std::optional<platform::sql::Database> db_;
    bool isNewDB_ = false;
    // Prepared on first use: a copied file is used as it is, so a missing table shows at its statement.
    std::vector<std::optional<platform::sql::Statement>> statements_;
    std::vector<Setting> pending_;  // still to be written by the running save
};

}  // namespace vindel::settings
