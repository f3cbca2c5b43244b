#include "platform/json/Node.h"

#include <bit>
#include <memory>
#include <new>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "platform/json/Mapper.h"
#include "platform/json/ParsedText.h"
#include "platform/json/RecordInfo.h"

namespace vindel::platform::json {

namespace dom = simdjson::dom;

static_assert(sizeof(dom::element) == 16 && std::is_trivially_copyable_v<dom::element>,
              "Node keeps a parser element in 16 bytes");

struct NodeAccess {
    static Node make(dom::element e) {
        Node n;
        fill(n, e);
        return n;
    }
    [[gnu::always_inline]] static void fill(Node& n, dom::element e) {
        switch (e.type()) {
            case dom::element_type::NULL_VALUE: n.kind_ = Node::Kind::Null; break;
            case dom::element_type::BOOL:
                n.kind_ = Node::Kind::Boolean;
                n.value_.boolean = e.get_bool().value_unsafe();
                break;
            case dom::element_type::INT64:
                n.kind_ = Node::Kind::Integer;
                n.value_.integer = e.get_int64().value_unsafe();
                break;
            case dom::element_type::UINT64:
                n.kind_ = Node::Kind::Unsigned;
                n.value_.unsignedInteger = e.get_uint64().value_unsafe();
                break;
            case dom::element_type::DOUBLE:
                n.kind_ = Node::Kind::Number;
                n.value_.number = e.get_double().value_unsafe();
                break;
            case dom::element_type::STRING: {
                n.kind_ = Node::Kind::Text;
                const std::string_view text = e.get_string().value_unsafe();
                n.value_.text = {text.data(), text.size()};
                break;
            }
            case dom::element_type::ARRAY:
                n.kind_ = Node::Kind::List;
                n.value_.element = std::bit_cast<std::array<std::byte, 16>>(e);
                break;
            case dom::element_type::OBJECT:
                n.kind_ = Node::Kind::Object;
                n.value_.element = std::bit_cast<std::array<std::byte, 16>>(e);
                break;
        }
    }
    static dom::element element(const Node& n) { return std::bit_cast<dom::element>(n.value_.element); }
};

namespace {

dom::element of(const Node& n) { return NodeAccess::element(n); }

}  // namespace

std::size_t Node::size() const {
    if (kind_ == Kind::List) {
        const dom::array items = of(*this).get_array().value_unsafe();
        return items.size();
    }
    if (kind_ == Kind::Object) {
        const dom::object members = of(*this).get_object().value_unsafe();
        return members.size();
    }
    return 0;
}

bool Node::forEachElement(void* context, Element each) const {
    const dom::array items = of(*this).get_array().value_unsafe();
    for (dom::element item : items)
        if (!each(context, NodeAccess::make(item))) return false;
    return true;
}

void Node::forEachMember(void* context, Member each) const {
    const dom::object members = of(*this).get_object().value_unsafe();
    for (dom::key_value_pair member : members) each(context, member.key, NodeAccess::make(member.value));
}

void Node::collectMembers(const RecordInfo& info, unsigned char* slots, bool* present) const {
    const dom::object members = of(*this).get_object().value_unsafe();
    int previous = -1;
    for (dom::key_value_pair member : members) {
        const int index = info.writableIndexOf(member.key, previous);
        if (index < 0) continue;
        NodeAccess::fill(*new (slots + static_cast<std::size_t>(index) * sizeof(Node)) Node, member.value);
        present[index] = true;
        previous = index;
    }
}

const char* Node::typeName() const {
    switch (kind_) {
        case Kind::Null: return "null";
        case Kind::Boolean: return "boolean";
        case Kind::Integer:
        case Kind::Unsigned:
        case Kind::Number: return "number";
        case Kind::Text: return "string";
        case Kind::List: return "array";
        case Kind::Object: return "object";
    }
    return "null";
}

std::string Node::numberText() const { return toJson().dump(); }

nlohmann::json Node::toJson() const {
    switch (kind_) {
        case Kind::Null: return nullptr;
        case Kind::Boolean: return boolean();
        // Like the text reader of the writer's library: a non-negative integer is unsigned.
        case Kind::Integer: {
            const std::int64_t n = integer();
            return n >= 0 ? nlohmann::json(static_cast<std::uint64_t>(n)) : nlohmann::json(n);
        }
        case Kind::Unsigned: return unsignedInteger();
        case Kind::Number: return number();
        case Kind::Text: return std::string(text());
        case Kind::List: {
            nlohmann::json out = nlohmann::json::array();
            auto& items = out.get_ref<nlohmann::json::array_t&>();
            items.reserve(size());
            forEachElement([&](const Node& item) {
                items.push_back(item.toJson());
                return true;
            });
            return out;
        }
        case Kind::Object: {
            nlohmann::json out = nlohmann::json::object();
            auto& members = out.get_ref<nlohmann::json::object_t&>();
            forEachMember([&](std::string_view key, const Node& value) { members[std::string(key)] = value.toJson(); });
            return out;
        }
    }
    return nullptr;
}

namespace detail {

namespace {

// One parser per thread, reused: making one costs page faults for about ten bytes per byte of text.
// Between answers it keeps room for kKeptTextBytes; a bigger answer grows it and the next small one
// lets that memory go. Texts beyond kSharedTextBytes get a parser of their own.
constexpr std::size_t kKeptTextBytes = 1 << 20;
constexpr std::size_t kSharedTextBytes = 64 << 20;

struct SharedParser {
    dom::parser parser;
    bool busy = false;  // a setter that parses text while its record is being mapped
};

ParseOutcome parseWith(dom::parser& parser, std::string_view text, void* context, RootReader read) {
    dom::element root;
    // The parser copies the text into padded room of its own, kept between answers.
    const simdjson::error_code error = parser.parse(text.data(), text.size(), true).get(root);
    if (error == simdjson::DEPTH_ERROR) return ParseOutcome::TooDeep;
    if (error) return ParseOutcome::Refused;
    read(context, NodeAccess::make(root));
    return ParseOutcome::Read;
}

}  // namespace

ParseOutcome parseText(std::string_view text, void* context, RootReader read) {
    thread_local SharedParser shared;
    if (text.size() > kSharedTextBytes || shared.busy) {
        dom::parser own;
        if (own.allocate(text.size(), kMaxNesting) != simdjson::SUCCESS) return ParseOutcome::Refused;
        return parseWith(own, text, context, read);
    }
    const bool grown = shared.parser.capacity() > kKeptTextBytes && text.size() <= kKeptTextBytes;
    if (grown || shared.parser.max_depth() != kMaxNesting) {
        shared.parser = dom::parser{};
        if (shared.parser.allocate(kKeptTextBytes, kMaxNesting) != simdjson::SUCCESS) return ParseOutcome::Refused;
    }
    shared.busy = true;
    struct Release {
        bool& busy;
        ~Release() { busy = false; }
    } release{shared.busy};
    return parseWith(shared.parser, text, context, read);
}

}  // namespace detail

}  // namespace vindel::platform::json
