#include "platform/sql/Row.h"

#include <algorithm>

#include "platform/sql/ObjectCodecs.h"
#include "platform/sql/SqlError.h"

namespace vindel::platform::sql {

namespace {
constexpr int kMisuse = 21;  // SQLITE_MISUSE, without pulling sqlite3.h into this file
}

Row::Row(std::shared_ptr<const std::vector<std::string>> names, std::vector<Value> values)
    : names_(std::move(names)), values_(std::move(values)) {}

bool Row::hasColumn(std::string_view name) const {
    return std::find(names_->begin(), names_->end(), name) != names_->end();
}

const Value& Row::at(std::size_t index) const {
    if (index >= values_.size())
        throw SqlError(kMisuse, "column", "no column at index " + std::to_string(index));
    return values_[index];
}

const Value& Row::operator[](std::string_view name) const {
    auto it = std::find(names_->begin(), names_->end(), name);
    if (it == names_->end()) throw SqlError(kMisuse, "column", "no column named \"" + std::string(name) + "\"");
    return values_[static_cast<std::size_t>(it - names_->begin())];
}

std::optional<std::string> Row::optionalText(std::string_view name) const {
    const auto& v = (*this)[name];
    if (v.isNull()) return std::nullopt;
    return v.asText();
}

std::any Row::object(std::string_view name) const {
    const auto& v = (*this)[name];
    if (v.isNull()) return {};
    return ObjectCodecs::decode(v.asText());
}

}  // namespace vindel::platform::sql
