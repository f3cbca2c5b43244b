#include "platform/sql/Statement.h"

#include <sqlcipher/sqlite3.h>

#include <string>
#include <utility>

#include "platform/sql/ObjectCodecs.h"
#include "platform/sql/SqlError.h"

namespace vindel::platform::sql {

Statement::Statement(sqlite3_stmt* stmt) : stmt_(stmt) {}

Statement::Statement(Statement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)), stepped_(other.stepped_), names_(std::move(other.names_)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
        stepped_ = other.stepped_;
        names_ = std::move(other.names_);
    }
    return *this;
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::fail(int rc, const char* operation) const {
    sqlite3* db = stmt_ ? sqlite3_db_handle(stmt_) : nullptr;
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    int code = db ? sqlite3_extended_errcode(db) : rc;
    // A bind error does not always update the connection's message.
    if (db && (code & 0xff) != (rc & 0xff)) {
        code = rc;
        message = sqlite3_errstr(rc);
    }
    throw SqlError(code, operation, message);
}

void Statement::readyForBinding() {
    if (stepped_) {
        sqlite3_reset(stmt_);
        stepped_ = false;
    }
}

int Statement::indexOf(std::string_view name) const {
    std::string key(name);
    if (!key.empty() && (key[0] == ':' || key[0] == '@' || key[0] == '$')) {
        if (int i = sqlite3_bind_parameter_index(stmt_, key.c_str())) return i;
    } else {
        for (char prefix : {':', '@', '$'}) {
            std::string prefixed = std::string(1, prefix) + key;
            if (int i = sqlite3_bind_parameter_index(stmt_, prefixed.c_str())) return i;
        }
    }
    throw SqlError(SQLITE_RANGE, "bind", "no parameter named \"" + key + "\" in: " + sql());
}

Statement& Statement::bind(int index, const Value& value) {
    readyForBinding();
    int rc = SQLITE_OK;
    switch (value.type()) {
        case ValueType::Null: rc = sqlite3_bind_null(stmt_, index); break;
        case ValueType::Integer: rc = sqlite3_bind_int64(stmt_, index, value.asInt64()); break;
        case ValueType::Real: rc = sqlite3_bind_double(stmt_, index, value.asDouble()); break;
        case ValueType::Text: {
            auto text = value.asText();
            rc = sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        case ValueType::Blob: {
            auto blob = value.asBlob();
            // A zero-length blob must still bind as a blob, not as NULL.
            rc = blob.empty() ? sqlite3_bind_zeroblob(stmt_, index, 0)
                              : sqlite3_bind_blob64(stmt_, index, blob.data(), blob.size(), SQLITE_TRANSIENT);
            break;
        }
    }
    if (rc != SQLITE_OK) fail(rc, "bind");
    return *this;
}

Statement& Statement::bind(std::string_view name, const Value& value) { return bind(indexOf(name), value); }

Statement& Statement::bindObject(int index, const std::any& object) {
    if (!object.has_value()) return bind(index, Value());
    return bind(index, Value(ObjectCodecs::encode(object)));
}

Statement& Statement::bindObject(std::string_view name, const std::any& object) {
    return bindObject(indexOf(name), object);
}

Statement& Statement::bindAll(std::initializer_list<Value> values) {
    int i = 1;
    for (const auto& v : values) bind(i++, v);
    return *this;
}

void Statement::clearBindings() {
    readyForBinding();
    sqlite3_clear_bindings(stmt_);
}

int Statement::parameterCount() const { return sqlite3_bind_parameter_count(stmt_); }

bool Statement::step() {
    stepped_ = true;
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // The error code of the step is final; reset so the statement can be used again.
    std::string message = sqlite3_errmsg(sqlite3_db_handle(stmt_));
    int code = sqlite3_extended_errcode(sqlite3_db_handle(stmt_));
    sqlite3_reset(stmt_);
    stepped_ = false;
    throw SqlError(code, "step", message);
}

Row Statement::row() const {
    int n = sqlite3_column_count(stmt_);
    if (!names_) {
        auto names = std::make_shared<std::vector<std::string>>();
        names->reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const char* name = sqlite3_column_name(stmt_, i);
            names->emplace_back(name ? name : "");
        }
        names_ = std::move(names);
    }
    std::vector<Value> values;
    values.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        switch (sqlite3_column_type(stmt_, i)) {
            case SQLITE_INTEGER: values.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(stmt_, i))); break;
            case SQLITE_FLOAT: values.emplace_back(sqlite3_column_double(stmt_, i)); break;
            case SQLITE_TEXT: {
                auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
                values.emplace_back(std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i))));
                break;
            }
            case SQLITE_BLOB: {
                auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, i));
                auto size = static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i));
                values.emplace_back(p ? Blob(p, p + size) : Blob());
                break;
            }
            default: values.emplace_back(); break;
        }
    }
    return Row(names_, std::move(values));
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    stepped_ = false;
}

std::vector<Row> Statement::all() {
    reset();
    std::vector<Row> rows;
    while (step()) rows.push_back(row());
    reset();
    return rows;
}

std::optional<Row> Statement::one() {
    reset();
    std::optional<Row> first;
    if (step()) first = row();
    reset();
    return first;
}

int Statement::run() {
    reset();
    while (step()) {
    }
    reset();
    return sqlite3_changes(sqlite3_db_handle(stmt_));
}

std::string Statement::sql() const {
    const char* text = sqlite3_sql(stmt_);
    return text ? text : "";
}

}  // namespace vindel::platform::sql
