// Image libraries made by the tests themselves: a palette of distinct
// colours (entry 0 deliberately not black) and images whose pixels say
// where they are.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "media/image_library.h"

namespace kalvor::media::testing {

// Palette entry i: red i, green 255 - i, blue 7 i (mod 256); entry 0 is
// white, which no converted bitmap may show.
inline ImageLibrary MakeImageLibrary() {
    ImageLibrary lib;
    for (int i = 0; i < 256; ++i)
        lib.palette[static_cast<std::size_t>(i)] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                                                    static_cast<uint8_t>(7 * i), static_cast<uint8_t>(i ^ 0x5A)};
    lib.palette[0] = {255, 255, 255, 9};
    lib.carried = {1, 2, 3, 4};
    const int sizes[][2] = {{3, 2}, {4, 2}, {5, 2}, {120, 40}};
    int n = 0;
    for (const auto& s : sizes) {
        ImageEntry e;
        e.resize(s[0], s[1]);
        e.setName("img" + std::to_string(n++));
        e.name[11] = 0xEE;  // a byte past the name's length, carried along
        // Index 1 + x % 200 in every row but the last, whose first pixel is
        // 0 (transparent, black when converted).
        for (int y = 0; y < e.height; ++y)
            for (int x = 0; x < e.width; ++x) e.setIndex(x, y, static_cast<uint8_t>(1 + x % 200));
        e.setIndex(0, e.height - 1, 0);
        // The row padding holds bytes of its own, written back unchanged.
        for (int y = 0; y < e.height; ++y)
            for (int x = e.width; x < e.rowBytes(); ++x) e.rows[static_cast<std::size_t>(y * e.rowBytes() + x)] = 0xA0;
        lib.images.push_back(e);
    }
    return lib;
}

inline std::string WriteTestFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path dir = std::filesystem::path(KALVOR_TEST_OUTPUT_DIR) / "media";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
}

inline void Put32(std::vector<uint8_t>& b, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace kalvor::media::testing
