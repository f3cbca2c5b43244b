#include "app/settings/RecoverSettings.h"

#include <any>
#include <cassert>
#include <memory>

#include "app/business/service/vo/navigation/NavigationVO.h"
#include "app/business/service/vo/navigation/NodeVO.h"
#include "platform/json/Mapper.h"
#include "platform/json/Writer.h"
#include "platform/sql/ObjectCodecs.h"
#include "platform/sql/SqlError.h"

namespace vindel::settings {

using platform::sql::Database;
using platform::sql::Mode;
using platform::sql::ObjectCodecs;
using platform::sql::Statement;

namespace {
const char* const kSql[] = {
    R"(CREATE TABLE IF NOT EXISTS "recover" ("login" TEXT NOT NULL PRIMARY KEY, "disciplineNavigation" OBJECT,
       "axisNavigation" OBJECT, "levelNavigation" OBJECT, "skillNavigation" OBJECT, "moduleNavigation" OBJECT))",
    R"(INSERT INTO "recover" ("login", "disciplineNavigation", "axisNavigation", "levelNavigation",
       "skillNavigation", "moduleNavigation") VALUES (:login, :discipline, :axis, :level, :skill, :module))",
    R"(UPDATE "recover" SET "disciplineNavigation" = :discipline, "axisNavigation" = :axis,
       "levelNavigation" = :level, "skillNavigation" = :skill, "moduleNavigation" = :module WHERE "login" = :login)",
    R"(SELECT "disciplineNavigation", "axisNavigation", "levelNavigation", "skillNavigation", "moduleNavigation"
       FROM "recover" WHERE "login" = :login)",
    R"(SELECT "login", "disciplineNavigation", "axisNavigation", "levelNavigation", "skillNavigation",
       "moduleNavigation" FROM "recover")",
    R"(DELETE FROM "recover" WHERE "login" = :login)",
};

template <typename T>
void registerRecord(const std::string& alias) {
    using Shared = std::shared_ptr<T>;
    ObjectCodecs::registerAlias<Shared>(
        alias,
        [](const Shared& record) { return record ? platform::json::toText(*record) : std::string("null"); },
        [alias](std::string_view json) -> Shared {
            auto parsed = platform::json::parse<T>(json);
            if (!parsed) throw platform::sql::SqlError(0, "decode", "malformed " + alias + " object");
            return std::make_shared<T>(std::move(*parsed));
        });
}

// The columns go through the store's alias codecs, which take and give objects type-erased; a null
// navigation is a NULL column, and a column of another kind reads as none.
std::any column(const RecoverStateSetting::NavigationPtr& navigation) {
    return navigation ? std::any(navigation) : std::any();
}
RecoverStateSetting::NavigationPtr navigationIn(const std::any& column) {
    const auto* p = std::any_cast<RecoverStateSetting::NavigationPtr>(&column);
    return p ? *p : nullptr;
}
}  // namespace

void registerNavigationAliases() {
    registerRecord<business::service::vo::navigation::NavigationVO>("NavigationVO");
    registerRecord<business::service::vo::navigation::NodeVO>("NodeVO");
}

RecoverSettings::RecoverSettings(std::span<const std::uint8_t> key, const StoreDirectories& dirs)
    : statements_(StmtCount) {
    assert(key.size() == 16 && "the store key has 16 bytes");
    registerNavigationAliases();  // the store's own object columns; registering again replaces
    isNewDB = locateStore(dirs, FILE_NAME) == StoreOrigin::New;
    db_.emplace(Database::open(dirs.storage / FILE_NAME, key, Mode::Create, {.pageSize = 1024, .autoCompact = false}));
    if (isNewDB) statement(CreateTable).run();
}

Statement& RecoverSettings::statement(Stmt which) {
    auto& slot = statements_[which];
    if (!slot) slot.emplace(db_->prepare(kSql[which]));
    return *slot;
}

void RecoverSettings::bindObjects(Statement& stmt, const RecoverStateSetting& row) {
    stmt.bind("login", row.login)
        .bindObject("discipline", column(row.disciplineNavigation))
        .bindObject("axis", column(row.axisNavigation))
        .bindObject("level", column(row.levelNavigation))
        .bindObject("skill", column(row.skillNavigation))
        .bindObject("module", column(row.moduleNavigation));
}

void RecoverSettings::saveState(const std::string& login, const NavigationPtr& disciplineNavigation,
                                const NavigationPtr& axisNavigation, const NavigationPtr& levelNavigation,
                                const NavigationPtr& skillNavigation, const NavigationPtr& moduleNavigation) {
    pending_.clear();
    pending_.emplace_back(login, disciplineNavigation, axisNavigation, levelNavigation, skillNavigation,
                          moduleNavigation);
    while (!pending_.empty()) {
        RecoverStateSetting row = std::move(pending_.back());
        pending_.pop_back();
        bool exists = statement(Select).bind("login", row.login).one().has_value();
        Statement& write = statement(exists ? Update : Insert);
        bindObjects(write, row);
        write.run();
    }
}

void RecoverSettings::deleteState(const std::string& login) { statement(Delete).bind("login", login).run(); }

void RecoverSettings::getSettings(const Callback& callback) {
    auto rows = statement(SelectAll).all();
    if (rows.empty()) {
        if (callback) callback(std::nullopt);
        return;
    }
    Entries entries;
    for (const auto& row : rows) {
        std::string login = row.text("login");
        entries.insert_or_assign(
            login, RecoverStateSetting(login, navigationIn(row.object("disciplineNavigation")),
                                       navigationIn(row.object("axisNavigation")), navigationIn(row.object("levelNavigation")),
                                       navigationIn(row.object("skillNavigation")),
                                       navigationIn(row.object("moduleNavigation"))));
    }
    if (callback) callback(entries);
}

}  // namespace vindel::settings
