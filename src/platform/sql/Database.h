#pragma once
// A connection to one SQLite database file, encrypted or plain.
//
// open() keys the file with a raw key: 16 bytes select AES-128-CBC, 32 bytes AES-256-CBC. The key is
// checked at once by reading the schema, so a wrong key or a file that is no database throws SqlError
// from open() instead of from the first statement. openPlain() is for files that are not encrypted.
// New files get a page size of 1024 bytes and no automatic compaction.
//
// Everything is synchronous: each call has done its work (or thrown SqlError) when it returns.
// Not thread-safe; use a connection on one thread.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "platform/sql/Row.h"
#include "platform/sql/SqlError.h"
#include "platform/sql/Statement.h"
#include "platform/sql/Value.h"

struct sqlite3;

namespace vindel::platform::sql {

enum class Mode {
    Read,    // read only; the file must exist
    Update,  // read and write; the file must exist
    Create,  // read and write; a missing file is made
};

struct OpenOptions {
    int pageSize = 1024;       // bytes; takes effect for new files (and must match for encrypted ones)
    bool autoCompact = false;  // SQLite's auto_vacuum; takes effect for new files
    bool readDamaged = false;  // open a file cut short too (for reading what is left of it)
    int busyTimeoutMs = 2000;  // a file another connection holds locked is retried this long, then SQLITE_BUSY
};

class Database {
public:
    static Database open(const std::filesystem::path& path, std::span<const std::uint8_t> key, Mode mode = Mode::Create,
                         const OpenOptions& options = {});
    // Readies the cipher library's ciphers and digests, which the first encrypted file opened would
    // otherwise do (about a millisecond): for a moment when nothing waits on the loop.
    static void prepareCipher();
    static Database openPlain(const std::filesystem::path& path, Mode mode = Mode::Create,
                              const OpenOptions& options = {});

    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    bool isOpen() const { return db_ != nullptr; }
    void close();
    const std::filesystem::path& path() const { return path_; }

    void exec(std::string_view sql);  // one or more statements without parameters
    Statement prepare(std::string_view sql);
    std::vector<Row> query(std::string_view sql, std::initializer_list<Value> params = {});
    int run(std::string_view sql, std::initializer_list<Value> params = {});  // answers the rows changed

    std::int64_t lastInsertRowId() const;
    int changes() const;  // rows changed by the last INSERT, UPDATE or DELETE
    bool inTransaction() const;

    // Runs fn inside BEGIN/COMMIT; anything fn throws rolls back and propagates.
    void transaction(const std::function<void()>& fn);

private:
    Database(sqlite3* db, std::filesystem::path path) : db_(db), path_(std::move(path)) {}
    static Database openWith(const std::filesystem::path& path, std::span<const std::uint8_t> key, bool encrypted,
                             Mode mode, const OpenOptions& options);
    [[noreturn]] void fail(int rc, const char* operation) const;
    sqlite3* handle() const;

    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
};

// Scoped transaction: rolls back on destruction unless committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();
    bool isActive() const { return active_; }

private:
    Database& db_;
    bool active_ = false;
};

}  // namespace vindel::platform::sql
