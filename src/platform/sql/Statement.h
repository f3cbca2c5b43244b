#pragma once
// A prepared statement. Parameters are bound by 1-based position (`?`, `?NNN`) or by name
// (`:name`, `@name`, `$name`; the name may be given with or without its prefix). Bindings stay until
// changed or cleared; binding after a step resets the statement first, so one statement can be
// reused row after row. Bound values are always data, never SQL.
//
// The statement keeps its connection alive (SQLite closes a connection lazily once its last statement
// is finalized), but it must only be used on the thread of its Database.

#include <any>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sql/Row.h"
#include "platform/sql/Value.h"

struct sqlite3_stmt;

namespace vindel::platform::sql {

class Statement {
public:
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    Statement& bind(int index, const Value& value);
    Statement& bind(std::string_view name, const Value& value);
    // An OBJECT parameter: the alias envelope of the object (ObjectCodecs), NULL for an empty any.
    Statement& bindObject(int index, const std::any& object);
    Statement& bindObject(std::string_view name, const std::any& object);
    Statement& bindAll(std::initializer_list<Value> values);  // positions 1..n
    void clearBindings();
    int parameterCount() const;

    bool step();      // true while a row is available (read it with row())
    Row row() const;  // the current row; only valid after step() answered true
    void reset();     // back to before the first row; bindings are kept

    std::vector<Row> all();    // every row from the start; leaves the statement reset
    std::optional<Row> one();  // the first row, if any; leaves the statement reset
    int run();                 // steps to the end, answers the rows changed; leaves it reset

    std::string sql() const;

private:
    friend class Database;
    explicit Statement(sqlite3_stmt* stmt);
    void readyForBinding();
    int indexOf(std::string_view name) const;
    [[noreturn]] void fail(int rc, const char* operation) const;

    sqlite3_stmt* stmt_ = nullptr;
    bool stepped_ = false;
    mutable std::shared_ptr<const std::vector<std::string>> names_;
};

}  // namespace vindel::platform::sql
