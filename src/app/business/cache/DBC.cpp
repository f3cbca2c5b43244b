#include "app/business/cache/DBC.h"

#include <any>
#include <chrono>
#include <cstddef>
#include <ctime>
#include <memory>

#include "app/business/service/vo/user/AuthorizationResponseVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/base/Trace.h"
#include "platform/crypto/KeyDerivation.h"
#include "platform/json/Mapper.h"
#include "platform/json/Writer.h"
#include "platform/sql/ObjectCodecs.h"

namespace vindel::business::cache {

using control::util::trace;
using platform::sql::Database;
using platform::sql::ObjectCodecs;
using platform::sql::SqlError;
namespace user_vo = service::vo::user;

namespace {
// Fewer rounds than the account default: every lookup checks the digest of each candidate row.
constexpr int kDigestIterations = 10'000;

void traceError(const SqlError& e) {
    trace("Error Occurred with id: " + std::to_string(e.code()) + " operation " + e.operation() + " message " +
          e.message());
}

std::string now() {
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

template <typename T>
void registerRecord(const std::string& alias) {
    using Shared = std::shared_ptr<T>;
    if (ObjectCodecs::isRegistered(alias)) return;
    ObjectCodecs::registerAlias<Shared>(
        alias, [](const Shared& r) { return r ? platform::json::toText(*r) : std::string("null"); },
        [alias](std::string_view json) -> Shared {
            auto parsed = platform::json::parse<T>(json);
            if (!parsed) throw SqlError(0, "decode", "malformed " + alias + " object");
            return std::make_shared<T>(std::move(*parsed));
        });
}

// The user id an answer carries, when it is a record that has one.
std::optional<int> idUsuarioOf(const GatewayAnswer& data) {
    if (auto* login = std::get_if<std::shared_ptr<user_vo::LoginResponseVO>>(&data); login && *login)
        return (*login)->IdUsuario();
    return std::nullopt;
}

// The store's codecs work by class alias on type-erased objects: the answer crosses that boundary here.
std::any storedObject(const GatewayAnswer& answer) {
    return std::visit([](const auto& value) { return std::any(value); }, answer);
}
template <std::size_t I = 0>
std::optional<GatewayAnswer> storedAnswer(const std::any& object) {
    if constexpr (I == std::variant_size_v<GatewayAnswer>) {
        return std::nullopt;
    } else {
        using T = std::variant_alternative_t<I, GatewayAnswer>;
        if (const auto* p = std::any_cast<T>(&object)) return GatewayAnswer(std::in_place_index<I>, *p);
        return storedAnswer<I + 1>(object);
    }
}
}  // namespace

void registerCacheAliases() {
    registerRecord<user_vo::LoginResponseVO>("LoginResponseVO");
    registerRecord<user_vo::AuthorizationResponseVO>("AuthorizationResponseVO");
}

void DBC::createTables(Database& db) {
    db.exec(R"(CREATE TABLE IF NOT EXISTS "user" ("userid" INTEGER PRIMARY KEY, "username" TEXT NOT NULL,
                 "password" TEXT NOT NULL);
               CREATE TABLE IF NOT EXISTS "cache" ("userid" INTEGER NOT NULL REFERENCES "user"("userid"),
                 "object" OBJECT, "date" TEXT NOT NULL, "type" TEXT NOT NULL);
               CREATE INDEX IF NOT EXISTS "cache_user_type" ON "cache" ("userid", "type");)");
}

DBC::DBC(const settings::StoreDirectories& dirs) {
    registerCacheAliases();
    try {
        bool isNew = settings::locateStore(dirs, FILE_NAME) == settings::StoreOrigin::New;
        db_.emplace(Database::openPlain(dirs.storage / FILE_NAME));
        // Without an installed file the tables are made here, so the cache works on any install.
        if (isNew) createTables(*db_);
    } catch (const SqlError& e) {
        traceError(e);
    } catch (const std::exception& e) {
        trace("Error Occurred with id: 0 operation open message", e.what());
    }
}

bool DBC::resolveUserId(const GatewayAnswer& data) {
    if (user->userid != 0) return true;
    std::optional<int> idUsuario = idUsuarioOf(data);
    auto candidates = db_->query(R"(SELECT "userid", "password" FROM "user" WHERE "username" = ?)", {user->username});
    for (const auto& row : candidates) {
        if (idUsuario && row.int64("userid") != *idUsuario) continue;
        if (platform::crypto::verifyPassword(user->password, row.text("password"))) {
            user->userid = static_cast<int>(row.int64("userid"));
            return true;
        }
    }
    std::string digest = platform::crypto::hashPassword(user->password, kDigestIterations);
    if (idUsuario && *idUsuario > 0)
        db_->run(R"(INSERT INTO "user" ("userid", "username", "password") VALUES (?, ?, ?))",
                 {*idUsuario, user->username, digest});
    else
        db_->run(R"(INSERT INTO "user" ("username", "password") VALUES (?, ?))", {user->username, digest});
    std::int64_t rowId = db_->lastInsertRowId();
    if (rowId <= 0) return false;
    user->userid = static_cast<int>(rowId);
    return true;
}

void DBC::cacheData(const GatewayAnswer& data, const std::string& type) {
    if (!user || !db_) return;
    try {
        auto remove = db_->prepare(R"(DELETE FROM "cache" WHERE "userid" = :userid AND "type" = :type)");
        auto insert = db_->prepare(
            R"(INSERT INTO "cache" ("userid", "object", "date", "type") VALUES (:userid, :object, :date, :type))");
        if (!resolveUserId(data)) return;
        remove.bind("userid", user->userid).bind("type", type).run();
        insert.bind("userid", user->userid).bindObject("object", storedObject(data)).bind("date", now()).bind("type", type).run();
    } catch (const SqlError& e) {
        traceError(e);
    }
}

void DBC::getCachedData(const std::string& type,
                        const std::function<void(const std::optional<GatewayAnswer>&)>& callback) {
    if (!user) {
        callback(std::nullopt);
        return;
    }
    if (!db_) return;
    std::optional<GatewayAnswer> found;
    try {
        auto rows = db_->query(R"(SELECT c."object" AS "object", u."password" AS "password" FROM "cache" c
                                  JOIN "user" u ON c."userid" = u."userid"
                                  WHERE u."username" = ? AND c."type" = ? ORDER BY c.rowid)",
                               {user->username, type});
        for (const auto& row : rows) {
            if (platform::crypto::verifyPassword(user->password, row.text("password"))) {
                found = storedAnswer(row.object("object"));
                break;
            }
        }
    } catch (const SqlError& e) {
        traceError(e);
        return;
    }
    callback(found);
}

}  // namespace vindel::business::cache
