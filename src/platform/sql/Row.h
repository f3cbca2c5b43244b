#pragma once
// One result row, detached from its statement: it stays valid after the statement steps on or is
// destroyed. Columns are found by 0-based index or by their result name (exact, case-sensitive);
// asking for a column the row does not have throws SqlError.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sql/Value.h"

namespace vindel::platform::sql {

class Row {
public:
    Row(std::shared_ptr<const std::vector<std::string>> names, std::vector<Value> values);

    std::size_t size() const { return values_.size(); }
    const std::vector<std::string>& columnNames() const { return *names_; }
    bool hasColumn(std::string_view name) const;

    const Value& at(std::size_t index) const;
    const Value& operator[](std::string_view name) const;
    const Value& operator[](std::size_t index) const { return at(index); }

    bool isNull(std::string_view name) const { return (*this)[name].isNull(); }
    std::int64_t int64(std::string_view name) const { return (*this)[name].asInt64(); }
    double real(std::string_view name) const { return (*this)[name].asDouble(); }
    std::string text(std::string_view name) const { return (*this)[name].asText(); }
    std::optional<std::string> optionalText(std::string_view name) const;  // nullopt for NULL
    Blob blob(std::string_view name) const { return (*this)[name].asBlob(); }

    // An OBJECT column: the restored object of its registered alias, or an empty any for NULL.
    // Throws SqlError when the stored alias is unknown or the stored text is malformed.
    std::any object(std::string_view name) const;

private:
    std::shared_ptr<const std::vector<std::string>> names_;
    std::vector<Value> values_;
};

}  // namespace vindel::platform::sql
