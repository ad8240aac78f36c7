// libFuzzer target: the IL10 image library reader. Any input must give a
// clear result; a library that is read must write back to the same bytes,
// and every one of its images must convert to pixels.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "media/image_library.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kalvor::media::ImageLibrary lib;
    const std::span<const uint8_t> bytes(data, size);
    if (kalvor::media::ReadImageLibrary(bytes, lib)) {
        const auto back = kalvor::media::WriteImageLibrary(lib);
        if (back.size() != size || !std::equal(back.begin(), back.end(), data)) std::abort();
        for (int i = 0; i < lib.count(); ++i) {
            const auto& e = lib.images[static_cast<std::size_t>(i)];
            if (kalvor::media::ImagePixels(lib, i).size() != static_cast<std::size_t>(e.width) * e.height) std::abort();
        }
    } else if (!lib.images.empty()) {
        std::abort();
    }
    return 0;
}
