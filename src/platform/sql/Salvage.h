#pragma once
// Rescue of a damaged database file: every table is made again in a new file with the same key
// and filled with the rows that can still be read (in storage order, up to the first unreadable
// one of each table); the new file then takes the old one's place. A file that does not open with
// the key (no database, another key, a first page lost) is left alone.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/sql/Database.h"

namespace vindel::platform::sql {

struct SalvageReport {
    bool opened = false;       // the damaged file opened with the key; otherwise nothing was changed
    std::size_t rowsKept = 0;  // rows copied into the file that replaced it
    bool complete = false;     // every row of every table could be read
};

// Throws SqlError when the new file cannot be written or put in place.
SalvageReport salvage(const std::filesystem::path& path, std::span<const std::uint8_t> key,
                      const OpenOptions& options = {});

}  // namespace vindel::platform::sql
