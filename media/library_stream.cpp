#include "media/library_stream.h"

#include <fstream>

namespace kalvor::media {

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The file in blocks rather than byte by byte: the libraries are
    // megabytes, read whenever a window that draws or sounds from them
    // is made. A file that is not a regular one (a pipe) has no size to
    // ask for, so the blocks go on until its end.
    std::vector<uint8_t> bytes;
    constexpr std::size_t kBlock = std::size_t{1} << 16;
    for (;;) {
        const std::size_t have = bytes.size();
        bytes.resize(have + kBlock);
        in.read(reinterpret_cast<char*>(bytes.data() + have), static_cast<std::streamsize>(kBlock));
        bytes.resize(have + static_cast<std::size_t>(in.gcount()));
        if (!in) break;
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace kalvor::media
