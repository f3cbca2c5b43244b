#include "platform/sql/Salvage.h"

#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace vindel::platform::sql {

namespace fs = std::filesystem;

namespace {

std::string quoted(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

struct SchemaEntry {
    std::string name;
    std::string sql;
};

}  // namespace

SalvageReport salvage(const fs::path& path, std::span<const std::uint8_t> key, const OpenOptions& options) {
    SalvageReport report;
    std::optional<Database> damaged;
    std::vector<SchemaEntry> tables, indexes;
    try {
        OpenOptions reading = options;
        reading.readDamaged = true;
        damaged.emplace(Database::open(path, key, Mode::Read, reading));
        for (const auto& row : damaged->query("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND "
                                              "name NOT LIKE 'sqlite_%'")) {
            SchemaEntry entry{row.text("name"), row.text("sql")};
            if (row.text("type") == "table") tables.push_back(std::move(entry));
            else if (row.text("type") == "index") indexes.push_back(std::move(entry));
        }
    } catch (const SqlError&) {
        return report;
    }
    report.opened = true;
    report.complete = true;

    fs::path fresh = path;
    fresh += ".salvage";
    std::error_code ec;
    fs::remove(fresh, ec);
    try {
        Database out = Database::open(fresh, key, Mode::Create, options);
        for (const auto& table : tables) {
            out.exec(table.sql);
            std::optional<Statement> insert;
            try {
                Statement read = damaged->prepare("SELECT * FROM " + quoted(table.name));
                while (read.step()) {
                    const Row row = read.row();
                    if (!insert) {
                        std::string sql = "INSERT OR IGNORE INTO " + quoted(table.name) + " VALUES (";
                        for (std::size_t i = 0; i < row.size(); ++i) sql += i ? ", ?" : "?";
                        insert.emplace(out.prepare(sql + ")"));
                    }
                    for (std::size_t i = 0; i < row.size(); ++i) insert->bind(static_cast<int>(i + 1), row.at(i));
                    report.rowsKept += static_cast<std::size_t>(insert->run());
                }
            } catch (const SqlError&) {
                report.complete = false;  // the rest of this table is lost
            }
        }
        for (const auto& index : indexes) {
            try {
                out.exec(index.sql);
            } catch (const SqlError&) {
                report.complete = false;
            }
        }
    } catch (...) {
        fs::remove(fresh, ec);
        throw;
    }
    damaged.reset();
    fs::rename(fresh, path, ec);
    if (ec) {
        fs::remove(fresh, ec);
        throw SqlError(0, "salvage", "cannot replace " + path.string());
    }
    return report;
}

}  // namespace vindel::platform::sql
