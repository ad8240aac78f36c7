// libFuzzer target: the SL10 sound library reader. Any input must give a
// clear result; a library that is read must write back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "media/sound_library.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kalvor::media::SoundLibrary lib;
    const std::span<const uint8_t> bytes(data, size);
    if (kalvor::media::ReadSoundLibrary(bytes, lib)) {
        const auto back = kalvor::media::WriteSoundLibrary(lib);
        if (back.size() != size || !std::equal(back.begin(), back.end(), data)) std::abort();
    } else if (!lib.entries.empty()) {
        std::abort();
    }
    return 0;
}
