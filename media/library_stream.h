// What the media library's stream readers share: the outcome of a read or
// of a component's set-up, little-endian fields, and the whole of a file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kalvor::media {

// Success, or the reason for a failure in words the player can be shown.
struct MediaResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
    static MediaResult failure(std::string why) { return {false, std::move(why)}; }
};

namespace le {
inline uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t u32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
inline int32_t i32(const uint8_t* p) { return static_cast<int32_t>(u32(p)); }
inline void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
}  // namespace le

// The bytes of a file, or nothing when it cannot be read.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path);

}  // namespace kalvor::media
