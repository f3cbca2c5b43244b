#pragma once
// The cache database "cache.sqlite": answers of the legacy gateway stored per user and key, so that
// the offline connector can replay them. The file lives in the storage directory and is copied from
// the install directory when missing there (the installed file brings the tables); it is plain, not
// encrypted, and synchronous.
//
// Database errors are written to the trace ("Error Occurred with id: ...") and never raised: a failed
// step stores nothing further, and a failed lookup calls no callback. Passwords are kept in the file
// only as salted one-way digests and never traced.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/business/cache/GatewayAnswer.h"
#include "app/business/cache/User.h"
#include "app/settings/StoreFiles.h"
#include "platform/sql/Database.h"

namespace vindel::business::cache {

// Class aliases of the answer records the cache stores (login answers and the like); idempotent.
void registerCacheAliases();

class DBC {
public:
    static constexpr std::string_view FILE_NAME = "cache.sqlite";

    explicit DBC(const settings::StoreDirectories& dirs = settings::StoreDirectories::runtime());

    std::optional<User> user;  // the current user, none when logged out

    // Stores the answer under the key for the current user (nothing without one).
    void cacheData(const GatewayAnswer& data, const std::string& type);
    // Calls back once with the current user's answer under the key, or with none (also for a stored
    // object that is no gateway answer).
    void getCachedData(const std::string& type, const std::function<void(const std::optional<GatewayAnswer>&)>& callback);
    void logout() { user.reset(); }

    // The tables an install copy provides (the build writes the shipped file with them).
    static void createTables(platform::sql::Database& db);

private:
    bool resolveUserId(const GatewayAnswer& data);

    std::optional<platform::sql::Database> db_;
};

}  // namespace vindel::business::cache
