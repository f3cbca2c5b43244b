#pragma once
// The menu recovery store: "recover.sqlite" in the storage directory, one row per login with the
// navigation objects of the selected discipline, axis, level, skill and module (OBJECT columns in
// the alias envelope of platform/sql). Opened, located, copied and keyed like Settings, and as
// synchronous. Register the aliases (registerNavigationAliases) before reading rows.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings/RecoverStateSetting.h"
#include "app/settings/StoreFiles.h"
#include "platform/sql/Database.h"

namespace vindel::settings {

// The aliases "NavigationVO" and "NodeVO" for the shared records of those names.
void registerNavigationAliases();

class RecoverSettings {
public:
    static constexpr std::string_view FILE_NAME = "recover.sqlite";

    using Entries = std::map<std::string, RecoverStateSetting>;
    using Callback = std::function<void(const std::optional<Entries>& entries)>;  // nullopt: no row

    explicit RecoverSettings(std::span<const std::uint8_t> key,
                             const StoreDirectories& dirs = StoreDirectories::runtime());

    // Replaces all five objects of the login's row (an object not given is stored as null).
    using NavigationPtr = RecoverStateSetting::NavigationPtr;
    void saveState(const std::string& login, const NavigationPtr& disciplineNavigation = nullptr,
                   const NavigationPtr& axisNavigation = nullptr, const NavigationPtr& levelNavigation = nullptr,
                   const NavigationPtr& skillNavigation = nullptr, const NavigationPtr& moduleNavigation = nullptr);
    void deleteState(const std::string& login);  // no row is no error
    void getSettings(const Callback& callback);

    bool isNewDB = false;  // neither the storage file nor an install copy existed

private:
    enum Stmt { CreateTable, Insert, Update, Select, SelectAll, Delete, StmtCount };
    platform::sql::Statement& statement(Stmt which);
    void bindObjects(platform::sql::Statement& stmt, const RecoverStateSetting& row);

    std::optional<platform::sql::Database> db_;
    std::vector<std::optional<platform::sql::Statement>> statements_;
    std::vector<RecoverStateSetting> pending_;  // rows still to be written by the running save
};

}  // namespace vindel::settings
