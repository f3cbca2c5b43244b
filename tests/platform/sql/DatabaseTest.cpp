/*
 * Tests the SQLite wrapper against real files in temporary directories. The first group opens
 * keyed and plain databases, closes them and inspects the raw bytes or opens them again, to pin
 * down the file format and how opening fails. The Statements fixture then works on one keyed
 * database with a single table, covering binding, stepping, errors, transactions and closing. The
 * last test converts values without a database. Failures are expected as SqlError, which carries
 * the operation, SQLite's code and a message.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <openssl/evp.h>

#include "platform/sql/Database.h"
#include "support/TempDir.h"

using namespace vindel::platform::sql;
using vindel::testsupport::TempDir;

namespace {

constexpr int kNotADatabase = 26;       // SQLITE_NOTADB
constexpr int kCantOpen = 14;           // SQLITE_CANTOPEN
// An extended code: the low byte is the general constraint error, 19, and 6 * 256 + 19 = 1555.
// SqlError therefore has to report extended codes, not just primary ones.
constexpr int kPrimaryKeyViolation = 1555;  // SQLITE_CONSTRAINT_PRIMARYKEY

const std::array<std::uint8_t, 16> kKey = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                           0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
// Differs from kKey in the first byte alone, so one wrong byte must be enough to be refused.
const std::array<std::uint8_t, 16> kOtherKey = {0x01, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                                0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};

// Reads in binary mode, so no byte is translated. A file that cannot be opened gives an empty
// string, which is why callers check the size before they rely on the content.
std::string fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The length is given so that the closing NUL counts as the 16th byte. Built without it, the
// string would stop at 15 characters and could not equal a 16-byte prefix.
const std::string kSqliteHeader("SQLite format 3\0", 16);

// Call it once per file: the table may exist already, but a second insert of the same name would
// break the primary key. The stored value is a marker that can be searched for in the raw bytes.
void writeSettings(Database& db) {
    db.exec(R"(CREATE TABLE IF NOT EXISTS "setting"("name" TEXT NOT NULL PRIMARY KEY, "value" TEXT NOT NULL))");
    db.run(R"(INSERT INTO "setting" VALUES (?, ?))", {"userlogin", "marker-login-0451"});
}

}  // namespace

// ---- Encryption --------------------------------------------------------------------------------

TEST(EncryptedDatabase, FileIsUnreadableWithoutTheKeyAndReadsBackWithIt) {
    TempDir dir;
    auto path = dir / "settings.sqlite";
    {
        // The block closes the database before the file is read, so the bytes on disk are
        // complete. With no mode given, open creates the file.
        auto db = Database::open(path, kKey);
        writeSettings(db);
    }
    auto bytes = fileBytes(path);
    ASSERT_GE(bytes.size(), 1024u);
    EXPECT_EQ(bytes.size() % 1024, 0u) << "page size 1024";
    EXPECT_NE(bytes.substr(0, 16), kSqliteHeader);
    EXPECT_EQ(bytes.find("marker-login-0451"), std::string::npos) << "a stored text is visible in the file";
    EXPECT_EQ(bytes.find("CREATE TABLE"), std::string::npos);

    // Opening the file again shows that the key alone is enough to get the content back.
    auto db = Database::open(path, kKey, Mode::Update);
    auto rows = db.query(R"(SELECT "name", "value" FROM "setting")");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text("value"), "marker-login-0451");
}

TEST(EncryptedDatabase, EncryptsPagesWithTheRawKeyUnderAes128) {
    TempDir dir;
    auto path = dir / "k.sqlite";
    {
        auto db = Database::open(path, kKey);
        writeSettings(db);
        EXPECT_EQ(db.query("PRAGMA auto_vacuum")[0].at(0).asInt64(), 0);
    }
    // Page 1: 16 bytes of salt, the encrypted rest of the page, then the page's IV and MAC in its
    // reserved tail. Decrypting it with the key bytes themselves proves no passphrase derivation
    // got in between: the plain page header then shows page size 1024 and the reserved tail size.
    auto page = fileBytes(path).substr(0, 1024);
    ASSERT_EQ(page.size(), 1024u);
    constexpr int kReserve = 48;  // IV 16 + HMAC-SHA1 20, rounded up to the AES block
    const auto* bytes = reinterpret_cast<const unsigned char*>(page.data());
    // Decryption starts at file offset 16, so plain[n] is page byte n + 16. SQLite keeps the page
    // size in bytes 16 and 17 and the reserved size in byte 20, which are plain[0], plain[1] and
    // plain[4].
    std::vector<unsigned char> plain(1024);
    int outLen = 0;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // The IV is the first part of the reserved tail, at 1024 - 48 = 976.
    ASSERT_EQ(EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, kKey.data(), bytes + 1024 - kReserve), 1);
    // The page is encrypted in whole blocks, 1024 - 48 - 16 = 960 bytes or 60 blocks, with no
    // padding. With padding left on, OpenSSL would hold back the last block and wait for a final
    // call.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    ASSERT_EQ(EVP_DecryptUpdate(ctx, plain.data(), &outLen, bytes + 16, 1024 - kReserve - 16), 1);
    EVP_CIPHER_CTX_free(ctx);
    EXPECT_EQ(plain[0], 0x04);  // page size, big-endian: 1024
    EXPECT_EQ(plain[1], 0x00);
    EXPECT_EQ(plain[4], kReserve);
}

TEST(EncryptedDatabase, RefusesAWrongKeyAPlainOpenAndANonDatabase) {
    TempDir dir;
    auto path = dir / "settings.sqlite";
    {
        auto db = Database::open(path, kKey);
        writeSettings(db);
    }
    // SQLite by itself reads a file at first use, not at opening. Expecting the operation "open"
    // pins down that the wrapper finds a wrong key before it returns a Database.
    auto expectNotADatabase = [](auto&& openIt, const char* what) {
        try {
            openIt();
            ADD_FAILURE() << what << ": opened";
        } catch (const SqlError& e) {
            EXPECT_EQ(e.code(), kNotADatabase) << what << ": " << e.what();
            EXPECT_EQ(e.operation(), "open");
            EXPECT_NE(std::string(e.what()).find("not a database"), std::string::npos) << e.what();
        }
    };
    expectNotADatabase([&] { Database::open(path, kOtherKey, Mode::Update); }, "other key");
    expectNotADatabase([&] { Database::openPlain(path, Mode::Update); }, "no key");

    auto text = dir / "notes.sqlite";
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is opened. Its 4096 bytes make four full pages, so the length gives no reason for refusal.
    std::ofstream(text) << std::string(4096, 'x');
    expectNotADatabase([&] { Database::open(text, kKey, Mode::Update); }, "text file, keyed");
    expectNotADatabase([&] { Database::openPlain(text, Mode::Update); }, "text file, plain");

    // The failed attempts left the file intact for the right key.
    EXPECT_EQ(Database::open(path, kKey).query(R"(SELECT * FROM "setting")").size(), 1u);
}

TEST(EncryptedDatabase, RejectsKeysOfOtherLengths) {
    TempDir dir;
    std::array<std::uint8_t, 15> shortKey{};
    EXPECT_THROW(Database::open(dir / "a.sqlite", shortKey), SqlError);
    // The key length has to be checked before the file is created; a late check would leave an
    // empty file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "a.sqlite"));
}

TEST(PlainDatabase, WritesAnOrdinaryFileWithSmallPages) {
    TempDir dir;
    auto path = dir / "cache.sqlite";
    {
        auto db = Database::openPlain(path);
        writeSettings(db);
        EXPECT_EQ(db.query("PRAGMA page_size")[0].at(0).asInt64(), 1024);
    }
    EXPECT_EQ(fileBytes(path).substr(0, 16), kSqliteHeader);
}

TEST(PlainDatabase, ExistingFileModesDoNotCreate) {
    TempDir dir;
    for (auto mode : {Mode::Read, Mode::Update}) {
        try {
            Database::openPlain(dir / "missing.sqlite", mode);
            ADD_FAILURE() << "opened a missing file";
        } catch (const SqlError& e) {
            // SQLite keeps the primary code in the low byte, so the mask accepts any extended form
            // of "cannot open".
            EXPECT_EQ(e.code() & 0xff, kCantOpen) << e.what();
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.sqlite"));
}

// ---- Statements --------------------------------------------------------------------------------

class Statements : public ::testing::Test {
protected:
    void SetUp() override {
        db_.exec("CREATE TABLE t(id INTEGER PRIMARY KEY, i INTEGER, r REAL, s TEXT, b BLOB)");
    }
    // Must stay above db_: db_'s initialiser uses it, and destruction in reverse order closes the
    // database before the directory object goes.
    TempDir dir_;
    Database db_ = Database::open(dir_ / "t.sqlite", kKey);
};

TEST_F(Statements, EveryValueKindRoundTrips) {
    // The length keeps the embedded NUL; text handled as a C string would come back as "a".
    const std::string textWithNul("a\0b", 3);
    const Blob bytes = {0x00, 0xff, 0x10, 0x00};
    struct Case {
        Value i, r, s, b;
    };
    const std::vector<Case> cases = {
        {std::numeric_limits<std::int64_t>::max(), 0.1, "ação \"quoted\" 'single'", bytes},
        {std::numeric_limits<std::int64_t>::min(), -1e300, textWithNul, Blob{}},
        {Value(), Value(), Value(), Value()},
        {Value(), Value(), "", Value()},
    };
    auto insert = db_.prepare("INSERT INTO t(i, r, s, b) VALUES (?, ?, ?, ?)");
    // One statement serves all rows, so binding NULL must replace the value left by the row
    // before.
    for (const auto& c : cases) insert.bindAll({c.i, c.r, c.s, c.b}).run();

    // typeof() asks SQLite itself what was stored, which does not depend on how Value compares
    // blobs. Ordering by id brings the rows back in the order of `cases`.
    auto rows = db_.query("SELECT i, r, s, b, typeof(b) AS bt FROM t ORDER BY id");
    ASSERT_EQ(rows.size(), cases.size());
    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(rows[k]["i"], cases[k].i);
        EXPECT_EQ(rows[k]["r"], cases[k].r);
        EXPECT_EQ(rows[k]["s"], cases[k].s);
        EXPECT_EQ(rows[k]["b"], cases[k].b);
    }
    EXPECT_EQ(rows[1].text("bt"), "blob") << "an empty blob is not NULL";
    // Row 3 holds an empty text and row 2 a NULL; optionalText() must keep the two apart.
    EXPECT_TRUE(rows[3].optionalText("s").has_value());
    EXPECT_FALSE(rows[2].optionalText("s").has_value());
}

// The SQL uses the prefixes :, @ and $. A bare name has to find its parameter under each of them,
// and an unknown name throws instead of being ignored.
TEST_F(Statements, NamedParametersBindWithOrWithoutPrefix) {
    auto insert = db_.prepare("INSERT INTO t(i, s) VALUES (:num, @name)");
    insert.bind("num", 7).bind("@name", "seven").run();
    insert.bind(":num", 8).bind("name", "eight").run();

    auto find = db_.prepare("SELECT s FROM t WHERE i = $num");
    EXPECT_EQ(find.bind("num", 8).one()->text("s"), "eight");
    EXPECT_EQ(find.bind("num", 7).one()->text("s"), "seven");
    EXPECT_THROW(find.bind("nope", 1), SqlError);
}

TEST_F(Statements, TextThatLooksLikeSqlStaysData) {
    const std::string hostile = R"(x'); DROP TABLE t; --)";
    // The text is bound, not pasted into the SQL, so its quote cannot end the literal. The count
    // from sqlite_master shows that the table still exists.
    db_.run("INSERT INTO t(s) VALUES (?)", {hostile});
    auto rows = db_.query("SELECT s FROM t WHERE s = ?", {hostile});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text("s"), hostile);
    EXPECT_EQ(db_.query("SELECT count(*) AS n FROM sqlite_master WHERE name = 't'")[0].int64("n"), 1);
}

TEST_F(Statements, ReportsRowIdsChangesAndReusesAStatementRowAfterRow) {
    auto insert = db_.prepare("INSERT INTO t(i) VALUES (?)");
    for (int k = 1; k <= 3; ++k) {
        // Positions start at 1, as in SQLite.
        insert.bind(1, k * 10);
        EXPECT_EQ(insert.run(), 1);
        EXPECT_EQ(db_.lastInsertRowId(), k);
    }
    // Matches the rows with 20 and 30. run() returns the same count that changes() reports
    // afterwards.
    EXPECT_EQ(db_.run("UPDATE t SET s = 'x' WHERE i >= ?", {20}), 2);
    EXPECT_EQ(db_.changes(), 2);
    EXPECT_EQ(db_.run("DELETE FROM t"), 3);

    // Stepping by hand, then binding again without an explicit reset.
    db_.run("INSERT INTO t(i) VALUES (1), (1), (2)");
    auto count = db_.prepare("SELECT id FROM t WHERE i = ?");
    count.bind(1, 1);
    // Stops on the first of two matching rows, so the statement is still in the middle of its
    // result. SQLite refuses to bind in that state, so bind() has to reset the statement first;
    // the new value then matches one row.
    ASSERT_TRUE(count.step());
    count.bind(1, 2);
    EXPECT_EQ(count.all().size(), 1u);
}

TEST_F(Statements, ErrorsCarryTheDatabaseCodeAndMessage) {
    try {
        db_.prepare("SELEC nothing");
        ADD_FAILURE() << "prepared";
    } catch (const SqlError& e) {
        EXPECT_EQ(e.operation(), "prepare");
        EXPECT_EQ(e.code(), 1);
        EXPECT_NE(e.message().find("syntax error"), std::string::npos) << e.message();
    }

    auto insert = db_.prepare("INSERT INTO t(id) VALUES (?)");
    insert.bind(1, 1).run();
    try {
        // Bindings survive a run, so this inserts id 1 again.
        insert.run();
        ADD_FAILURE() << "duplicate key inserted";
    } catch (const SqlError& e) {
        EXPECT_EQ(e.operation(), "step");
        EXPECT_EQ(e.code(), kPrimaryKeyViolation);
        EXPECT_NE(e.message().find("UNIQUE"), std::string::npos) << e.message();
    }
    // The failed step must leave the statement ready to be bound and run again.
    EXPECT_EQ(insert.bind(1, 2).run(), 1) << "a statement stays usable after a failed step";

    EXPECT_THROW(db_.prepare("SELECT 1; SELECT 2"), SqlError) << "a second statement would be ignored";
    EXPECT_THROW(db_.query("SELECT * FROM nowhere"), SqlError);
    // An unknown column throws; a NULL in its place would hide a misspelt name.
    EXPECT_THROW(db_.query("SELECT 1 AS a")[0]["b"], SqlError);
}

// Tries the three ways out of a transaction. The first commits a row, which gets id 1. The second
// inserts a row, then fails on that id, so its good insert is undone too and the error reaches the
// caller. The third leaves its scope without a commit and is rolled back. One row remains, with i
// = 1.
TEST_F(Statements, TransactionsCommitOrRollBack) {
    db_.transaction([&] { db_.run("INSERT INTO t(i) VALUES (1)"); });
    EXPECT_THROW(db_.transaction([&] {
        db_.run("INSERT INTO t(i) VALUES (2)");
        db_.run("INSERT INTO t(id) VALUES (1)");  // duplicate key
    }),
                 SqlError);
    {
        Transaction tx(db_);
        db_.run("INSERT INTO t(i) VALUES (3)");
        EXPECT_TRUE(db_.inTransaction());
    }  // not committed
    EXPECT_FALSE(db_.inTransaction());
    auto rows = db_.query("SELECT i FROM t");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].int64("i"), 1);
}

TEST_F(Statements, ClosedDatabaseRefusesWorkButLiveStatementsFinish) {
    db_.run("INSERT INTO t(i) VALUES (5)");
    // Prepared before close(). It must still be able to read its row afterwards, while new work on
    // the database throws.
    auto select = db_.prepare("SELECT i FROM t");
    db_.close();
    EXPECT_THROW(db_.exec("SELECT 1"), SqlError);
    EXPECT_EQ(select.all().size(), 1u);
}

// ---- Value conversions -------------------------------------------------------------------------

TEST(Value, ConvertsBetweenStorageClassesLikeSqlite) {
    struct Case {
        const char* name;
        Value value;
        std::int64_t asInt;
        double asReal;
        std::string asText;
    };
    // Reals lose their fraction as integers, 2.5 giving 2, and a whole real keeps ".0" as text so
    // that it differs from an integer. Text counts by its leading number, so "7 dwarves" is 7, and
    // an exponent counts for integers too, so "1e3" is 1000. The text "true" has no number and
    // gives 0, while the bool is held as 1.
    const Case cases[] = {
        {"null", Value(), 0, 0.0, ""},
        {"integer", 42, 42, 42.0, "42"},
        {"real", 2.5, 2, 2.5, "2.5"},
        {"whole real", 3.0, 3, 3.0, "3.0"},
        {"numeric text", "12", 12, 12.0, "12"},
        {"real text", "1e3", 1000, 1000.0, "1e3"},
        {"prefix text", "7 dwarves", 7, 7.0, "7 dwarves"},
        {"word", "true", 0, 0.0, "true"},
        {"bool", true, 1, 1.0, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.asInt64(), c.asInt);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asReal);
        EXPECT_EQ(c.value.asText(), c.asText);
    }
}
