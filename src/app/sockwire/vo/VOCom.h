#pragma once
// The record an object frame carries. `data` is an opaque payload: object frames are neither sent
// nor read by the app, so the payload stays text and the codec only needs to restore the three fields.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vindel::sockwire::vo {

struct VOCom {
    std::string id;       // 36-character unique id
    std::string command;
    std::string data;

    bool operator==(const VOCom&) const = default;

    // Three fields, each a 4-byte big-endian byte count followed by the bytes.
    std::vector<std::uint8_t> serialize() const;
    static std::optional<VOCom> deserialize(std::span<const std::uint8_t> bytes);

    // Hexadecimal digits in groups of 8, 4, 4, 4 and 12 joined by "-".
    static std::string newId();
};

}  // namespace vindel::sockwire::vo
