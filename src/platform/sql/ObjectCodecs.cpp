/*
 * Turns registered C++ objects into alias envelopes and back, through one table of codecs keyed by
 * alias. Encoding scans the table for the object's type, since that is not the key; decoding cuts
 * the text apart with split() and looks the alias up directly. The same two text constants build
 * and parse the envelope, so changing either makes text already stored unreadable.
 */
#include "platform/sql/ObjectCodecs.h"

#include <cassert>
#include <map>

#include "platform/sql/SqlError.h"

namespace vindel::platform::sql {

namespace {
constexpr int kMismatch = 20;  // SQLITE_MISMATCH
constexpr std::string_view kHead = "{\"$alias\":\"";
constexpr std::string_view kMiddle = "\",\"value\":";

struct Codec {
    std::type_index type;
    ObjectCodecs::Encoder encode;
    ObjectCodecs::Decoder decode;
};

// Built on first call, so other files can register from their static initialisers. The transparent
// std::less<> lets a string_view be looked up without making a std::string.
std::map<std::string, Codec, std::less<>>& registry() {
    static std::map<std::string, Codec, std::less<>> codecs;
    return codecs;
}

bool isAliasChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '$';
}

bool isValidAlias(std::string_view alias) {
    if (alias.empty()) return false;
    for (char c : alias)
        if (!isAliasChar(c)) return false;
    return true;
}

struct Envelope {
    std::string_view alias;
    std::string_view value;
};

// For {"$alias":"pt","value":[1,2]} this gives alias pt and value [1,2]. Both are views into
// stored and must not outlive it. The value itself is not checked, so malformed JSON reaches the
// decoder.
std::optional<Envelope> split(std::string_view stored) {
    if (!stored.starts_with(kHead) || !stored.ends_with('}')) return std::nullopt;
    auto rest = stored.substr(kHead.size());
    auto quote = rest.find('"');
    if (quote == std::string_view::npos) return std::nullopt;
    auto alias = rest.substr(0, quote);
    if (!isValidAlias(alias)) return std::nullopt;
    // Keeps the closing quote, because kMiddle begins with it.
    rest = rest.substr(quote);
    if (!rest.starts_with(kMiddle)) return std::nullopt;
    rest = rest.substr(kMiddle.size());
    if (rest.empty()) return std::nullopt;
    return Envelope{alias, rest.substr(0, rest.size() - 1)};
}
}  // namespace

void ObjectCodecs::registerAlias(const std::string& alias, std::type_index type, Encoder encode, Decoder decode) {
    assert(isValidAlias(alias) && "class aliases use letters, digits, '_', '.' and '$' only");
    assert(encode && decode);
    auto& codecs = registry();
    // One alias per type: a type registered again under a new alias drops the old one.
    for (auto it = codecs.begin(); it != codecs.end();) {
        if (it->second.type == type && it->first != alias)
            it = codecs.erase(it);
        else
            ++it;
    }
    // An alias that belonged to another type is taken over, leaving that type without one. Text
    // stored under an alias dropped above no longer decodes.
    codecs.insert_or_assign(alias, Codec{type, std::move(encode), std::move(decode)});
}

void ObjectCodecs::unregisterAlias(const std::string& alias) { registry().erase(alias); }

bool ObjectCodecs::isRegistered(std::string_view alias) { return registry().find(alias) != registry().end(); }

std::optional<std::string> ObjectCodecs::aliasOf(std::type_index type) {
    for (const auto& [alias, codec] : registry())
        if (codec.type == type) return alias;
    return std::nullopt;
}

std::string ObjectCodecs::encode(const std::any& object) {
    if (!object.has_value()) throw SqlError(kMismatch, "encode object", "no object to encode");
    auto type = std::type_index(object.type());
    // The match is on the exact type held, so a derived class needs its own alias. The encoder
    // runs while codec refers into the table: it may encode nested objects, but must not remove
    // its own alias.
    for (const auto& [alias, codec] : registry()) {
        if (codec.type != type) continue;
        std::string out;
        auto json = codec.encode(object);
        out.reserve(kHead.size() + alias.size() + kMiddle.size() + json.size() + 1);
        out.append(kHead).append(alias).append(kMiddle).append(json).push_back('}');
        return out;
    }
    throw SqlError(kMismatch, "encode object", std::string("no class alias registered for type ") + object.type().name());
}

std::any ObjectCodecs::decode(std::string_view stored) {
    auto envelope = split(stored);
    if (!envelope) throw SqlError(kMismatch, "decode object", "stored value is not an aliased object");
    auto it = registry().find(envelope->alias);
    if (it == registry().end())
        throw SqlError(kMismatch, "decode object", "unknown class alias \"" + std::string(envelope->alias) + "\"");
    return it->second.decode(envelope->value);
}

// The registry is not consulted, so an alias that is not registered is returned too.
std::optional<std::string> ObjectCodecs::aliasIn(std::string_view stored) {
    auto envelope = split(stored);
    if (!envelope) return std::nullopt;
    return std::string(envelope->alias);
}

}  // namespace vindel::platform::sql
