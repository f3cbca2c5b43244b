#pragma once
// Base of most wire records, and the few types every record group shares.
//
// A record's public members are the server's JSON keys letter for letter; each class lists them once
// with VINDEL_RECORD (platform/json/Record.h), which the mapper, the writer, the query writer, the
// request-id flattener and stringify all read.
//
// Conventions of the records:
//   Text            a text that may be absent (written as null, mapped from null as absent)
//   Ptr<T>          a nested record, shared by reference; null = no object
//   Collection<T>   a client-side list kept behind a getter; null = none (never built)
// Write-only list setters take std::optional<std::vector<...>>: a JSON null reaches them as "no
// vector" (nullopt), a missing key does not call them at all.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Record.h"
#include "platform/json/Stringify.h"

// A shared list is a JSON list: null when absent, its elements otherwise.
namespace vindel::platform::json {
template <typename T>
struct ValueTraits<std::shared_ptr<std::vector<T>>> {
    static constexpr ValueType type = ValueType::List;
    static void visit(const std::shared_ptr<std::vector<T>>& v, ValueVisitor& out) {
        if (!v) out.null();
        else ValueTraits<std::vector<T>>::visit(*v, out);
    }
    template <typename J>
    static std::optional<MappingError> read(std::shared_ptr<std::vector<T>>& out, J& v) {
        if (detail::isNull(v)) {
            out.reset();
            return std::nullopt;
        }
        auto made = std::make_shared<std::vector<T>>();
        if (auto e = ValueTraits<std::vector<T>>::read(*made, v)) return e;
        out = std::move(made);
        return std::nullopt;
    }
};
}  // namespace vindel::platform::json

namespace vindel::business::service::vo {

using Record = platform::json::Record;
using Text = std::optional<std::string>;

template <class T>
using Ptr = std::shared_ptr<T>;

template <class T>
using Collection = std::shared_ptr<std::vector<T>>;

// A new collection with the items in order; no vector gives an empty one.
template <class T>
Collection<T> collectionOf(const std::optional<std::vector<T>>& items) {
    return std::make_shared<std::vector<T>>(items ? *items : std::vector<T>{});
}

// A new collection, or none for no vector (the monitoring and contents setters).
template <class T>
Collection<T> collectionOrNone(const std::optional<std::vector<T>>& items) {
    if (!items) return nullptr;
    return std::make_shared<std::vector<T>>(*items);
}

inline std::string textOf(const Text& t) { return t.value_or(std::string()); }

class AbstractVO : public Record {
public:
    VINDEL_RECORD(AbstractVO, Record)

protected:
    // One-line quoted-object text of a record's declared fields; "" for no record.
    static std::string stringify(const Record* record) { return platform::json::stringify(record); }

    // The text after the last "::" of a type name, when it occurs after the first character.
    static std::string simple_type(std::string_view typeName) {
        const auto at = typeName.rfind("::");
        if (at == std::string_view::npos || at == 0) return std::string(typeName);
        return std::string(typeName.substr(at + 2));
    }
};

}  // namespace vindel::business::service::vo
