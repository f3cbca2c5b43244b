#include "platform/json/Mapper.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <new>

#include "platform/json/ParsedText.h"

namespace vindel::platform::json {

void MappingError::prependKey(std::string_view key) {
    if (path.empty() || path.front() == '[') path.insert(0, key);
    else path.insert(0, std::string(key) + ".");
}

void MappingError::prependIndex(std::size_t index) {
    std::string segment = "[" + std::to_string(index) + "]";
    if (path.empty() || path.front() == '[') path.insert(0, segment);
    else path.insert(0, segment + ".");
}

namespace detail {

MappingError typeError(const char* expected, const nlohmann::json& got) {
    return MappingError{MappingError::Kind::Type, {}, std::string("expected ") + expected + ", got " + got.type_name()};
}

MappingError rangeError(const nlohmann::json& got) {
    return MappingError{MappingError::Kind::Type, {}, "number " + got.dump() + " out of range"};
}

MappingError typeError(const char* expected, const Node& got) {
    return MappingError{MappingError::Kind::Type, {}, std::string("expected ") + expected + ", got " + got.typeName()};
}

MappingError rangeError(const Node& got) {
    return MappingError{MappingError::Kind::Type, {}, "number " + got.numberText() + " out of range"};
}

}  // namespace detail

void ValueTraits<nlohmann::json>::visit(const nlohmann::json& v, ValueVisitor& out) {
    using Kind = nlohmann::json::value_t;
    switch (v.type()) {
    case Kind::null:
    case Kind::discarded: out.null(); break;
    case Kind::boolean: out.boolean(v.get<bool>()); break;
    case Kind::number_integer: out.integer(v.get<std::int64_t>()); break;
    case Kind::number_unsigned: {
        const auto n = v.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            out.integer(static_cast<std::int64_t>(n));
        else
            out.number(static_cast<double>(n));
        break;
    }
    case Kind::number_float: out.number(v.get<double>()); break;
    case Kind::string: out.text(v.get_ref<const std::string&>()); break;
    default: out.any(v); break;
    }
}

namespace {

template <typename J>
std::optional<MappingError> mapFieldsOf(Record& record, J& object) {
    const RecordInfo& info = record.recordInfo();
    const std::vector<Field>& fields = info.fields();

    // Match keys to members in one pass over both sorted sequences, then assign in declaration
    // order, so a setter may rely on the members declared before it.
    constexpr std::size_t kInline = 64;
    J* inlineFound[kInline];
    std::vector<J*> heapFound;
    J** found = inlineFound;
    if (fields.size() > kInline) {
        heapFound.resize(fields.size());
        found = heapFound.data();
    }
    std::fill(found, found + fields.size(), nullptr);

    auto& members = object.template get_ref<std::conditional_t<std::is_const_v<J>, const nlohmann::json::object_t&,
                                                                nlohmann::json::object_t&>>();
    auto member = members.begin();
    for (std::size_t index : info.writableByKey()) {
        const std::string& key = fields[index].name();
        int order = 1;
        while (member != members.end() && (order = member->first.compare(key)) < 0) ++member;
        if (member == members.end()) break;
        if (order == 0) found[index] = &member->second;
    }

    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& field = fields[i];
        if (!field.isWritable()) continue;
        if (!found[i]) {
            if (field.isRequired()) return MappingError{MappingError::Kind::Required, field.name(), "required key missing"};
            continue;
        }
        if (auto e = field.assign(record, *found[i])) {
            e->prependKey(field.name());
            return e;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<MappingError> mapFields(Record& record, const nlohmann::json& object) {
    return mapFieldsOf(record, object);
}

std::optional<MappingError> mapFields(Record& record, nlohmann::json& object) { return mapFieldsOf(record, object); }

std::optional<MappingError> mapFields(Record& record, const Node& object) {
    const RecordInfo& info = record.recordInfo();
    const std::vector<Field>& fields = info.fields();

    // Keys come in text order; the values are assigned in declaration order, so a setter may rely on
    // the members declared before it. A repeated key counts with its last value.
    // A slot is read only once its key was seen, so the slots are left uninitialised: records are
    // many and small, and clearing every slot of every record costs more than mapping them.
    static_assert(std::is_trivially_copyable_v<Node> && std::is_trivially_destructible_v<Node>);
    constexpr std::size_t kInline = 48;
    alignas(Node) unsigned char inlineFound[kInline * sizeof(Node)];
    bool inlinePresent[kInline];
    std::unique_ptr<unsigned char[]> heapFound;
    std::unique_ptr<bool[]> heapPresent;
    unsigned char* found = inlineFound;
    bool* present = inlinePresent;
    if (fields.size() > kInline) {
        heapFound = std::make_unique<unsigned char[]>(fields.size() * sizeof(Node));
        heapPresent = std::make_unique<bool[]>(fields.size());
        found = heapFound.get();
        present = heapPresent.get();
    }
    std::fill(present, present + fields.size(), false);
    const auto slot = [&](std::size_t i) { return reinterpret_cast<Node*>(found + i * sizeof(Node)); };
    object.collectMembers(info, found, present);

    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& field = fields[i];
        if (!field.isWritable()) continue;
        if (!present[i]) {
            if (field.isRequired()) return MappingError{MappingError::Kind::Required, field.name(), "required key missing"};
            continue;
        }
        if (auto e = field.assign(record, *std::launder(slot(i)))) {
            e->prependKey(field.name());
            return e;
        }
    }
    return std::nullopt;
}

bool nestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (c == '\\') ++i;
            else if (c == '"') inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

namespace {

bool isBlank(std::string_view text) {
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

MappingError noValue() { return MappingError{MappingError::Kind::Syntax, {}, "malformed JSON: no value in the text"}; }

// The first required member of a record given nothing (a null root): holds nothing it needs.
std::optional<MappingError> firstMissing(const Record& record) {
    for (const Field& field : record.recordInfo().fields())
        if (field.isWritable() && field.isRequired())
            return MappingError{MappingError::Kind::Required, field.name(), "required key missing"};
    return std::nullopt;
}

MappingError tooDeep() {
    return MappingError{MappingError::Kind::Syntax, {},
                        "malformed JSON: nested deeper than " + std::to_string(kMaxNesting) + " levels"};
}

// Parses `text` and reads its root with `read` (returning the mapping's failure); `fromTree` does the
// same from decode()'s tree. A text the fast parser refuses goes through decode(), so what is refused
// and how the failure reads stay decode()'s: integers beyond 64 bits, a leading byte order mark.
template <typename Read, typename FromTree>
std::optional<MappingError> parseWith(std::string_view text, Read read, FromTree fromTree) {
    if (isBlank(text)) return noValue();
    std::optional<MappingError> error;
    switch (detail::parseText(text, [&](const Node& root) { error = read(root); })) {
        case detail::ParseOutcome::Read: return error;
        case detail::ParseOutcome::TooDeep: return tooDeep();
        case detail::ParseOutcome::Refused: break;
    }
    auto decoded = decode(text);
    if (!decoded) return decoded.error();
    return fromTree(std::move(*decoded));
}

}  // namespace

Result<nlohmann::json> decode(std::string_view text) {
    if (isBlank(text)) return noValue();
    if (nestsDeeperThan(text)) return tooDeep();
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        return MappingError{MappingError::Kind::Syntax, {}, "malformed JSON at byte " + std::to_string(e.byte)};
    } catch (const nlohmann::json::exception& e) {
        // A number beyond the double range ("1e400") is refused with an out_of_range error.
        return MappingError{MappingError::Kind::Syntax, {}, std::string("malformed JSON: ") + e.what()};
    }
}

std::optional<MappingError> mapInto(Record& record, const nlohmann::json& value) {
    if (value.is_null()) return firstMissing(record);
    if (!value.is_object()) return detail::typeError("object", value);
    return mapFields(record, value);
}

std::optional<MappingError> mapInto(Record& record, nlohmann::json&& value) {
    if (value.is_null()) return firstMissing(record);
    if (!value.is_object()) return detail::typeError("object", value);
    return mapFields(record, value);
}

Result<bool> mapBoolean(const nlohmann::json& value) {
    if (!value.is_boolean()) return detail::typeError("boolean", value);
    return value.get<bool>();
}

std::optional<MappingError> parseInto(Record& record, std::string_view text) {
    return parseWith(
        text,
        [&](const Node& root) -> std::optional<MappingError> {
            if (root.isNull()) return firstMissing(record);
            if (!root.isObject()) return detail::typeError("object", root);
            return mapFields(record, root);
        },
        [&](nlohmann::json&& tree) { return mapInto(record, std::move(tree)); });
}

Result<bool> parseBoolean(std::string_view text) {
    bool value = false;
    auto error = parseWith(
        text,
        [&](const Node& root) -> std::optional<MappingError> {
            if (!root.isBoolean()) return detail::typeError("boolean", root);
            value = root.boolean();
            return std::nullopt;
        },
        [&](nlohmann::json&& tree) -> std::optional<MappingError> {
            auto b = mapBoolean(tree);
            if (!b) return b.error();
            value = *b;
            return std::nullopt;
        });
    if (error) return std::move(*error);
    return value;
}

}  // namespace vindel::platform::json
