// libFuzzer target: the IL10 image library reader. Any input must give a
// clear result; a library that is read must write back to the bytes it
// was read from (what follows its last image is not its own), and every
// one of its images must convert to pixels.
//
// Each input is read twice: as it stands, and behind a made header (the
// signature, the input's first four bytes as the count, a palette of
// zeros) so that the fuzzer reaches the image records without having to
// grow a 1,036-byte header first.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "media/image_library.h"

namespace {

void check(std::span<const uint8_t> bytes) {
    kalvor::media::ImageLibrary lib;
    if (kalvor::media::ReadImageLibrary(bytes, lib)) {
        const auto back = kalvor::media::WriteImageLibrary(lib);
        if (back.size() > bytes.size() || !std::equal(back.begin(), back.end(), bytes.begin())) std::abort();
        for (int i = 0; i < lib.count(); ++i) {
            const auto& e = lib.images[static_cast<std::size_t>(i)];
            if (kalvor::media::ImagePixels(lib, i).size() != static_cast<std::size_t>(e.width) * e.height) std::abort();
        }
    } else if (!lib.images.empty()) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    check({data, size});
    std::vector<uint8_t> behindHeader = {'I', 'L', '1', '0'};
    behindHeader.insert(behindHeader.end(), data, data + std::min<size_t>(size, 4));
    behindHeader.resize(kalvor::media::kImageLibraryHeaderBytes, 0);
    if (size > 4) behindHeader.insert(behindHeader.end(), data + 4, data + size);
    check(behindHeader);
    return 0;
}
