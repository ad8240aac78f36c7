// libFuzzer target: the ML01 map library reader. Any input must give a clear
// result; a library that is read must write back to the bytes it was read
// from (what follows its last map is not its own), except that the
// signature is always written "ML01" and any negative last index as -1.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "media/map_library.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kalvor::media::MapLibrary lib;
    const std::span<const uint8_t> bytes(data, size);
    if (kalvor::media::ReadMapLibrary(bytes, lib)) {
        const std::vector<uint8_t> back = kalvor::media::WriteMapLibrary(lib);
        if (back.size() > size) std::abort();
        std::vector<uint8_t> expected(data, data + back.size());
        std::memcpy(expected.data(), "ML01", 4);
        if (lib.maps.empty()) std::fill(expected.begin() + 4, expected.begin() + 8, 0xFF);
        if (back != expected) std::abort();
    } else if (!lib.maps.empty()) {
        std::abort();
    }
    return 0;
}
