// Writes the install copy of the cache database: an empty "cache.sqlite" with its two tables.
// Run by the build into the app dir of the build tree.
#include <cstdio>
#include <filesystem>

#include "app/business/cache/DBC.h"
#include "platform/sql/Database.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <path of cache.sqlite>\n", argv[0]);
        return 2;
    }
    try {
        std::filesystem::path target = argv[1];
        std::filesystem::path temporary = target;
        temporary += ".new";
        std::filesystem::remove(temporary);
        {
            auto db = vindel::platform::sql::Database::openPlain(temporary);
            vindel::business::cache::DBC::createTables(db);
        }
        std::filesystem::rename(temporary, target);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
