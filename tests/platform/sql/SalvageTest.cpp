/*
 * Runs salvage() on a keyed database file that was cut short and on a file that is no database.
 * The first must be replaced in place by a whole file with the rows that could still be read, the
 * second must be left as it is. fill() and count() each open their own connection and close it on
 * return, so no handle is open while a test cuts or salvages the file.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sql/Database.h"
#include "platform/sql/Salvage.h"
#include "support/TempDir.h"

using namespace vindel::platform::sql;
using vindel::testsupport::TempDir;

namespace {

const std::array<std::uint8_t, 16> kKey = {0x10, 0x21, 0x32, 0x43, 0x54, 0x65, 0x76, 0x87,
                                           0x98, 0xa9, 0xba, 0xcb, 0xdc, 0xed, 0xfe, 0x0f};

// A table spread over many pages: the first rows lie in the first pages of the file.
void fill(const std::filesystem::path& path, int rows) {
    Database db = Database::open(path, kKey);
    db.exec(R"(CREATE TABLE "setting" ("name" TEXT NOT NULL PRIMARY KEY, "value" TEXT NOT NULL))");
    // A single transaction spares a commit for each inserted row.
    db.transaction([&] {
        for (int i = 0; i < rows; ++i)
            db.run(R"(INSERT INTO "setting" VALUES (?, ?))", {"name" + std::to_string(i), std::string(200, 'v')});
    });
}

// Throws SqlError when the file is damaged, so the test uses it both to prove the damage and to
// check the repair.
std::int64_t count(const std::filesystem::path& path) {
    Database db = Database::open(path, kKey, Mode::Read);
    return db.query(R"(SELECT count(*) AS n FROM "setting")").at(0).int64("n");
}

}  // namespace

TEST(Salvage, ACutFileKeepsItsFirstRowsInAWholeFileUnderTheSameKey) {
    TempDir dir;
    const auto path = dir.path() / "store.sqlite";
    fill(path, 300);
    // 300 rows with values of 200 bytes need at least 60,000 bytes, so the 12,288 bytes left can
    // hold only the beginning of the table.
    std::filesystem::resize_file(path, 12 * 1024);
    EXPECT_THROW(count(path), SqlError);

    const SalvageReport report = salvage(path, kKey);
    EXPECT_TRUE(report.opened);
    EXPECT_FALSE(report.complete);
    ASSERT_GT(report.rowsKept, 0u);
    EXPECT_LT(report.rowsKept, 300u);
    // The reported number is checked against what a new connection really finds in the file.
    EXPECT_EQ(count(path), static_cast<std::int64_t>(report.rowsKept));
    Database db = Database::open(path, kKey);
    EXPECT_EQ(db.query(R"(SELECT value FROM "setting" WHERE name = 'name0')").size(), 1u);
    // The primary key came along: a second row of a name is refused.
    EXPECT_THROW(db.run(R"(INSERT INTO "setting" VALUES ('name0', 'x'))"), SqlError);
    // No working file may stay behind next to the store.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "store.sqlite.salvage"));
}

TEST(Salvage, AFileThatDoesNotOpenIsLeftAlone) {
    TempDir dir;
    const auto path = dir.path() / "store.sqlite";
    std::ofstream(path, std::ios::binary) << std::string(4096, '\x5a');
    const SalvageReport report = salvage(path, kKey);
    EXPECT_FALSE(report.opened);
    EXPECT_EQ(report.rowsKept, 0u);
    EXPECT_EQ(std::filesystem::file_size(path), 4096u);
}
