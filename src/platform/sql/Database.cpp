#include "platform/sql/Database.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sqlcipher/sqlite3.h>

#include "platform/crypto/Bytes.h"

#include <cassert>
#include <string>
#include <utility>

namespace vindel::platform::sql {

namespace {
int openFlags(Mode mode) {
    switch (mode) {
        case Mode::Read: return SQLITE_OPEN_READONLY;
        case Mode::Update: return SQLITE_OPEN_READWRITE;
        case Mode::Create: return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    }
    return SQLITE_OPEN_READWRITE;
}

// Runs one setup statement on a raw handle, closing the handle and throwing when it fails.
void setup(sqlite3* db, const std::string& sql, const std::filesystem::path& path, const char* operation) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    if (rc == SQLITE_OK) return;
    std::string message = err ? err : sqlite3_errstr(rc);
    int code = sqlite3_extended_errcode(db);
    sqlite3_free(err);
    sqlite3_close_v2(db);
    throw SqlError(code, operation, message + ": " + path.string());
}
}  // namespace

Database Database::open(const std::filesystem::path& path, std::span<const std::uint8_t> key, Mode mode,
                        const OpenOptions& options) {
    if (key.size() != 16 && key.size() != 32)
        throw SqlError(SQLITE_MISUSE, "open", "an encryption key has 16 or 32 bytes, not " + std::to_string(key.size()));
    return openWith(path, key, true, mode, options);
}

void Database::prepareCipher() {
    // The calls the cipher makes on a file's first page: key derivations, page HMACs, AES-CBC. The
    // library builds its tables of each kind on the first use of it.
    const unsigned char secret[16] = {}, salt[16] = {};
    unsigned char out[64];
    PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(secret), sizeof secret, salt, sizeof salt, 1, 32, out);
    PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(secret), sizeof secret, salt, sizeof salt, 1, EVP_sha512(), 32, out);
    unsigned int length = 0;
    HMAC(EVP_sha1(), secret, sizeof secret, salt, sizeof salt, out, &length);
    HMAC(EVP_sha512(), secret, sizeof secret, salt, sizeof salt, out, &length);
    if (EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new()) {
        const unsigned char key[32] = {}, iv[16] = {};
        EVP_CipherInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key, iv, 0);
        EVP_CIPHER_CTX_reset(ctx);
        EVP_CipherInit_ex(ctx, EVP_aes_128_cbc(), nullptr, key, iv, 0);
        EVP_CIPHER_CTX_free(ctx);
    }
}

Database Database::openPlain(const std::filesystem::path& path, Mode mode, const OpenOptions& options) {
    return openWith(path, {}, false, mode, options);
}

Database Database::openWith(const std::filesystem::path& path, std::span<const std::uint8_t> key, bool encrypted,
                            Mode mode, const OpenOptions& options) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, openFlags(mode), nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        int code = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close_v2(db);
        throw SqlError(code, "open", message + ": " + path.string());
    }
    sqlite3_extended_result_codes(db, 1);
    // Another copy of the program may hold the file for a moment (both writing as they close).
    sqlite3_busy_timeout(db, options.busyTimeoutMs);

    if (encrypted) {
        // A raw key ("x'<hex>'") is used as the cipher key itself, without a password derivation.
        // The cipher must follow the key and precede the first page read; its key length must match
        // the raw key, or the key would silently be taken as a passphrase.
        setup(db, "PRAGMA key = \"x'" + crypto::toHex(key) + "'\";", path, "open");
        setup(db, key.size() == 16 ? "PRAGMA cipher = 'aes-128-cbc';" : "PRAGMA cipher = 'aes-256-cbc';", path,
              "open");
        setup(db, "PRAGMA cipher_page_size = " + std::to_string(options.pageSize) + ";", path, "open");
    }
    // A file shorter than its header says only opens with the schema writable.
    if (options.readDamaged) setup(db, "PRAGMA writable_schema = ON;", path, "open");
    // Reading the schema proves the key (or, plain, that this is a database at all).
    setup(db, "SELECT count(*) FROM sqlite_master;", path, "open");
    if (mode != Mode::Read) {
        // Both only take effect while the file has no table yet (cipher_page_size covers encrypted files).
        if (!encrypted) setup(db, "PRAGMA page_size = " + std::to_string(options.pageSize) + ";", path, "open");
        setup(db, options.autoCompact ? "PRAGMA auto_vacuum = FULL;" : "PRAGMA auto_vacuum = NONE;", path, "open");
    }
    setup(db, "PRAGMA synchronous = FULL;", path, "open");
    return Database(db, path);
}

Database::Database(Database&& other) noexcept : db_(std::exchange(other.db_, nullptr)), path_(std::move(other.path_)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        close();
        db_ = std::exchange(other.db_, nullptr);
        path_ = std::move(other.path_);
    }
    return *this;
}

Database::~Database() { close(); }

void Database::close() {
    // v2: statements still alive keep the connection until they are finalized.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

sqlite3* Database::handle() const {
    if (!db_) throw SqlError(SQLITE_MISUSE, "use", "the database is closed: " + path_.string());
    return db_;
}

void Database::fail(int rc, const char* operation) const {
    std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    int code = db_ ? sqlite3_extended_errcode(db_) : rc;
    throw SqlError(code, operation, message);
}

void Database::exec(std::string_view sql) {
    std::string text(sql);
    char* err = nullptr;
    int rc = sqlite3_exec(handle(), text.c_str(), nullptr, nullptr, &err);
    if (rc == SQLITE_OK) return;
    std::string message = err ? err : sqlite3_errstr(rc);
    sqlite3_free(err);
    throw SqlError(sqlite3_extended_errcode(db_), "exec", message);
}

Statement Database::prepare(std::string_view sql) {
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(handle(), sql.data(), static_cast<int>(sql.size()), &stmt, &tail);
    if (rc != SQLITE_OK) fail(rc, "prepare");
    if (!stmt) throw SqlError(SQLITE_MISUSE, "prepare", "no statement in: " + std::string(sql));
    Statement prepared(stmt);
    // More than one statement in the text would silently run only the first.
    std::string_view rest(tail, static_cast<std::size_t>(sql.data() + sql.size() - tail));
    if (rest.find_first_not_of(" \t\r\n;") != std::string_view::npos)
        throw SqlError(SQLITE_MISUSE, "prepare", "more than one statement in: " + std::string(sql));
    return prepared;
}

std::vector<Row> Database::query(std::string_view sql, std::initializer_list<Value> params) {
    auto stmt = prepare(sql);
    stmt.bindAll(params);
    return stmt.all();
}

int Database::run(std::string_view sql, std::initializer_list<Value> params) {
    auto stmt = prepare(sql);
    stmt.bindAll(params);
    return stmt.run();
}

std::int64_t Database::lastInsertRowId() const { return sqlite3_last_insert_rowid(handle()); }

int Database::changes() const { return sqlite3_changes(handle()); }

bool Database::inTransaction() const { return sqlite3_get_autocommit(handle()) == 0; }

void Database::transaction(const std::function<void()>& fn) {
    Transaction tx(*this);
    fn();
    tx.commit();
}

Transaction::Transaction(Database& db) : db_(db) {
    db_.exec("BEGIN;");
    active_ = true;
}

Transaction::~Transaction() {
    if (!active_) return;
    try {
        rollback();
    } catch (...) {
        // Destructors must not throw; a failed rollback leaves SQLite to roll back on close.
    }
}

void Transaction::commit() {
    assert(active_);
    db_.exec("COMMIT;");
    active_ = false;
}

void Transaction::rollback() {
    assert(active_);
    active_ = false;
    // SQLite may already have rolled back on its own after some errors.
    if (db_.inTransaction()) db_.exec("ROLLBACK;");
}

}  // namespace vindel::platform::sql
