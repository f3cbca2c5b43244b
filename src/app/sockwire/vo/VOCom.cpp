/*
 * Packs a record of three strings into one byte block and back, and makes random ids. Writing and
 * reading use a matching pair of helpers, so the order id, command, data has to stay the same in
 * both directions.
 */
#include "app/sockwire/vo/VOCom.h"

#include <random>

namespace vindel::sockwire::vo {

namespace {

void putText(std::vector<std::uint8_t>& out, const std::string& text) {
    auto n = static_cast<std::uint32_t>(text.size());
    // Most significant byte first: a 5-byte text gives 0, 0, 0, 5 and then its bytes.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(n >> shift));
    out.insert(out.end(), text.begin(), text.end());
}

bool takeText(std::span<const std::uint8_t>& in, std::string& text) {
    if (in.size() < 4) return false;
    std::uint32_t n = (std::uint32_t(in[0]) << 24) | (std::uint32_t(in[1]) << 16) | (std::uint32_t(in[2]) << 8) | in[3];
    in = in.subspan(4);
    // Checked before the copy, so a count larger than the remaining input fails instead of reading
    // past the end.
    if (in.size() < n) return false;
    text.assign(reinterpret_cast<const char*>(in.data()), n);
    in = in.subspan(n);
    return true;
}

}  // namespace

std::vector<std::uint8_t> VOCom::serialize() const {
    std::vector<std::uint8_t> out;
    putText(out, id);
    putText(out, command);
    putText(out, data);
    return out;
}

std::optional<VOCom> VOCom::deserialize(std::span<const std::uint8_t> bytes) {
    VOCom record;
    if (!takeText(bytes, record.id) || !takeText(bytes, record.command) || !takeText(bytes, record.data))
        return std::nullopt;
    // Bytes left over after the third field reject the whole block.
    if (!bytes.empty()) return std::nullopt;
    return record;
}

std::string VOCom::newId() {
    static std::mt19937_64 engine{std::random_device{}()};
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string id;
    for (int group : {8, 4, 4, 4, 12}) {
        if (!id.empty()) id += '-';
        for (int i = 0; i < group; ++i) id += kHex[engine() & 15];
    }
    return id;
}

}  // namespace vindel::sockwire::vo
