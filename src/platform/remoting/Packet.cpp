/*
 * Converts a Packet to bytes and back. Writer appends to a string and Reader moves a cursor over a
 * view; in both, value() and properties() call each other to follow nested data. Failure in Reader
 * sticks: the first short read or unknown marker clears ok, later reads give zero or empty text,
 * and decode() judges the outcome once at the end.
 */
#include "platform/remoting/Packet.h"

#include <bit>
#include <cstring>

namespace vindel::platform::remoting {

namespace {
// Undefined and the associative array are only read; Writer has no case that produces them.
enum Marker : std::uint8_t {
    kNumber = 0x00, kBoolean = 0x01, kString = 0x02, kObject = 0x03, kNull = 0x05, kUndefined = 0x06,
    kEcmaArray = 0x08, kObjectEnd = 0x09, kStrictArray = 0x0A, kLongString = 0x0C, kTypedObject = 0x10,
};
// Bounds the recursion so that deeply nested input can't exhaust the stack. The outermost value
// has depth 0, so depth 64 still passes and 65 fails.
constexpr int kMaxDepth = 64;

struct Writer {
    std::string out;
    void u8(std::uint8_t v) { out.push_back(static_cast<char>(v)); }
    void u16(std::uint16_t v) { u8(v >> 8); u8(v & 0xff); }
    void u32(std::uint32_t v) { u16(v >> 16); u16(v & 0xffff); }
    void shortText(const std::string& s) { u16(static_cast<std::uint16_t>(s.size())); out += s.substr(0, 0xffff); }
    void longText(const std::string& s) { u32(static_cast<std::uint32_t>(s.size())); out += s; }
    void number(double d) {
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        // Shifting sends the high byte first whatever the host's byte order; 1.0 goes out as 3F F0
        // and six zero bytes.
        for (int shift = 56; shift >= 0; shift -= 8) u8(static_cast<std::uint8_t>(bits >> shift));
    }
    void properties(const std::map<std::string, Value>& fields) {
        for (const auto& [name, field] : fields) {
            shortText(name);
            value(field);
        }
        // An empty name followed by the end marker closes the object, as bytes 00 00 09. Reader
        // needs both parts, because an empty name alone can be a real key.
        u16(0);
        u8(kObjectEnd);
    }
    void value(const Value& v) {
        switch (v.kind) {
            case Value::Kind::Null: u8(kNull); break;
            case Value::Kind::Boolean: u8(kBoolean); u8(v.boolean ? 1 : 0); break;
            case Value::Kind::Number: u8(kNumber); number(v.number); break;
            case Value::Kind::Text:
                // 65535 bytes is the most a two-byte length can state; longer text takes the
                // marker with four.
                if (v.text.size() <= 0xffff) { u8(kString); shortText(v.text); }
                else { u8(kLongString); longText(v.text); }
                break;
            case Value::Kind::List:
                u8(kStrictArray);
                u32(static_cast<std::uint32_t>(v.items.size()));
                for (const auto& item : v.items) value(item);
                break;
            case Value::Kind::Object:
                if (v.className.empty()) u8(kObject);
                else { u8(kTypedObject); shortText(v.className); }
                properties(v.fields);
                break;
        }
    }
};

struct Reader {
    std::string_view in;
    std::size_t at = 0;
    bool ok = true;

    bool need(std::size_t n) {
        // The cursor never passes the end, so the subtraction can't wrap. Comparing at + n with
        // the size instead could overflow for a huge n.
        if (!ok || in.size() - at < n) ok = false;
        return ok;
    }
    std::uint8_t u8() { return need(1) ? static_cast<std::uint8_t>(in[at++]) : 0; }
    // The high byte is read in its own statement because the operands of | have no fixed order.
    // Bytes 01 02 give 258.
    std::uint16_t u16() { std::uint16_t hi = u8(); return static_cast<std::uint16_t>((hi << 8) | u8()); }
    std::uint32_t u32() { std::uint32_t hi = u16(); return (hi << 16) | u16(); }
    std::string text(std::size_t n) {
        if (!need(n)) return {};
        std::string s(in.substr(at, n));
        at += n;
        return s;
    }
    double number() {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = (bits << 8) | u8();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    void properties(Value& object, int depth) {
        while (ok) {
            std::string name = text(u16());
            // Only peeks at the next byte; if it is not the end marker it stays in place as the
            // marker of the value for an empty key.
            if (name.empty() && need(1) && static_cast<std::uint8_t>(in[at]) == kObjectEnd) {
                ++at;
                return;
            }
            // A repeated name overwrites the earlier value.
            object.fields[name] = value(depth + 1);
        }
    }
    Value value(int depth = 0) {
        if (depth > kMaxDepth) { ok = false; return {}; }
        switch (u8()) {
            case kNumber: return Value::of(number());
            case kBoolean: return Value::of(u8() != 0);
            case kString: return Value::of(text(u16()));
            case kLongString: return Value::of(text(u32()));
            // Both become null, so an undefined value comes out as null if it is encoded again.
            case kNull:
            case kUndefined: return Value::null();
            case kObject: { Value v = Value::object({}); properties(v, depth); return v; }
            case kTypedObject: { Value v = Value::object({}, text(u16())); properties(v, depth); return v; }
            // The stated count is read past and not used, since the end marker closes the entries.
            // The result is a plain object and would be encoded as one.
            case kEcmaArray: { u32(); Value v = Value::object({}); properties(v, depth); return v; }
            case kStrictArray: {
                std::uint32_t n = u32();
                // A count larger than the bytes left is refused before the list starts to grow.
                if (!need(n)) return {};  // every item takes at least one byte
                Value v = Value::list({});
                for (std::uint32_t i = 0; i < n && ok; ++i) v.items.push_back(value(depth + 1));
                return v;
            }
            default: ok = false; return {};
        }
    }
};
}  // namespace

std::string Packet::encode() const {
    Writer w;
    w.u16(version);
    w.u16(static_cast<std::uint16_t>(headers.size()));
    for (const auto& h : headers) {
        w.shortText(h.name);
        w.u8(h.mustUnderstand ? 1 : 0);
        // The length goes in front of the value, so the value is written to a buffer of its own
        // first to learn its size.
        Writer body;
        body.value(h.value);
        w.u32(static_cast<std::uint32_t>(body.out.size()));
        w.out += body.out;
    }
    w.u16(static_cast<std::uint16_t>(messages.size()));
    for (const auto& m : messages) {
        w.shortText(m.target);
        w.shortText(m.response);
        Writer body;
        body.value(m.body);
        w.u32(static_cast<std::uint32_t>(body.out.size()));
        w.out += body.out;
    }
    return w.out;
}

std::optional<Packet> Packet::decode(std::string_view bytes) {
    Reader r{bytes};
    Packet p;
    p.version = r.u16();
    std::uint16_t headerCount = r.u16();
    // The test of ok ends the loop at the first failure, however large the stated count. A
    // half-read header may be added, but the whole packet is then discarded.
    for (std::uint16_t i = 0; i < headerCount && r.ok; ++i) {
        PacketHeader h;
        h.name = r.text(r.u16());
        h.mustUnderstand = r.u8() != 0;
        r.u32();  // length; the value is self-delimiting
        h.value = r.value();
        p.headers.push_back(std::move(h));
    }
    std::uint16_t messageCount = r.u16();
    for (std::uint16_t i = 0; i < messageCount && r.ok; ++i) {
        PacketMessage m;
        m.target = r.text(r.u16());
        m.response = r.text(r.u16());
        // Read to move past the length; as with headers, the value's own markers decide where it
        // ends.
        r.u32();
        m.body = r.value();
        p.messages.push_back(std::move(m));
    }
    // One check covers all reads above, because nothing sets ok back to true.
    if (!r.ok) return std::nullopt;
    return p;
}

}  // namespace vindel::platform::remoting
