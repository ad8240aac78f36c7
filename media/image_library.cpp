/*
 * Reads, writes and renders IL10 image libraries. ReadImageLibrary checks the header and bounds
 * the image count by the bytes present. It then copies each image's header and padded rows into a
 * local library, which replaces `lib` only after every image has been read; on failure, fail
 * clears the images. WriteImageLibrary writes the same fields back in the same order.
 * BitmapColours and ImagePixels turn palette indices into 0x00RRGGBB colours, and BytesPerScanline
 * sets the row stride for all of these.
 */
#include "media/image_library.h"

#include <algorithm>
#include <cctype>

namespace kalvor::media {

namespace {

// Only the images are cleared here. The magic, carried bytes and palette keep whatever `lib`
// already held.
MediaResult fail(ImageLibrary& lib, std::string e) {
    lib.images.clear();
    return MediaResult::failure(std::move(e));
}

// The smallest image a record can hold: one pixel, padded to four bytes.
constexpr std::size_t kSmallestImageBytes = kImageHeaderBytes + 4;

}  // namespace

// Counts the row's bits, rounds them up to whole 32-bit words, then converts to bytes. Width 5
// gives (40 + 31) / 32 = 2 words, so 8 bytes; width 4 gives 1 word, so 4 bytes.
int64_t BytesPerScanline(int64_t width) { return (width * 8 + 31) / 32 * 4; }

std::string ImageEntry::nameText() const {
    // The length byte is capped at 11, so a corrupt length never reads past the 12-byte array.
    const std::size_t n = std::min<std::size_t>(name[0], kImageNameChars);
    return std::string(reinterpret_cast<const char*>(name.data() + 1), n);
}

void ImageEntry::setName(const std::string& n) {
    name.fill(0);
    const std::size_t len = std::min<std::size_t>(n.size(), kImageNameChars);
    name[0] = static_cast<uint8_t>(len);
    std::copy_n(n.begin(), len, name.begin() + 1);
}

void ImageEntry::resize(int32_t w, int32_t h) {
    // Negative sizes become 0, and a zero side gives an empty row buffer.
    width = std::max(w, 0);
    height = std::max(h, 0);
    rows.assign(static_cast<std::size_t>(BytesPerScanline(width) * height), 0);
}

MediaResult ReadImageLibrary(std::span<const uint8_t> bytes, ImageLibrary& lib) {
    lib.images.clear();
    if (bytes.size() < static_cast<std::size_t>(kImageLibraryHeaderBytes))
        return fail(lib, "The image library ends inside its header");
    constexpr char kSig[] = "IL10";
    for (int i = 0; i < 4; ++i)
        if (std::toupper(bytes[static_cast<std::size_t>(i)]) != kSig[i]) return fail(lib, "Not a valid Image Library File");
    const int32_t count = le::i32(bytes.data() + 4);
    if (count <= 0) return fail(lib, "TGMLImage: GemMem Failed for FImages");
    // Every image needs its header and at least one padded row: a count the
    // stream cannot hold is refused before anything is allocated.
    const std::size_t room = (bytes.size() - kImageLibraryHeaderBytes) / kSmallestImageBytes;
    if (static_cast<std::size_t>(count) > room)
        return fail(lib, "The image library counts " + std::to_string(count) + " images but holds at most " +
                             std::to_string(room));

    // The images are read into a fresh library, so `lib` is overwritten only once every image is
    // complete.
    ImageLibrary read;
    std::copy_n(bytes.begin(), 4, read.magic.begin());
    std::copy_n(bytes.begin() + 8, 4, read.carried.begin());
    for (std::size_t i = 0; i < 256; ++i) std::copy_n(bytes.begin() + 12 + 4 * static_cast<std::ptrdiff_t>(i), 4, read.palette[i].begin());
    read.images.reserve(static_cast<std::size_t>(count));
    std::size_t pos = kImageLibraryHeaderBytes;
    for (int32_t i = 0; i < count; ++i) {
        const std::string which = "image " + std::to_string(i);
        // pos never passes bytes.size(), so this subtraction cannot wrap.
        if (bytes.size() - pos < static_cast<std::size_t>(kImageHeaderBytes))
            return fail(lib, "The image library ends inside the header of " + which);
        const uint8_t* h = bytes.data() + pos;
        ImageEntry e;
        e.width = le::i32(h);
        e.height = le::i32(h + 4);
        std::copy_n(h + 8, 12, e.name.begin());
        pos += kImageHeaderBytes;
        if (e.width < 0 || e.height < 0)
            return fail(lib, "The image library's " + which + " measures " + std::to_string(e.width) + " by " +
                                 std::to_string(e.height) + " pixels");
        // Width and height are known to be non-negative here, and even the largest 32-bit sides
        // give only about 2^62, so the product fits in int64_t.
        const int64_t size = BytesPerScanline(e.width) * e.height;
        // Reached when the width or the height is zero.
        if (size == 0) return fail(lib, "TGMLImage: GemMem Failed for ImgHdr.Bits");
        if (static_cast<uint64_t>(size) > bytes.size() - pos)
            return fail(lib, "The image library ends inside the rows of " + which);
        e.rows.assign(bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                      bytes.begin() + static_cast<std::ptrdiff_t>(pos + static_cast<std::size_t>(size)));
        pos += static_cast<std::size_t>(size);
        read.images.push_back(std::move(e));
    }
    // Whatever follows the last image is not the library's.
    lib = std::move(read);
    return {};
}

MediaResult LoadImageLibraryFile(const std::string& path, ImageLibrary& lib) {
    lib.images.clear();
    const auto bytes = ReadFileBytes(path);
    if (!bytes) return MediaResult::failure("The image library " + path + " cannot be opened");
    return ReadImageLibrary(*bytes, lib);
}

std::vector<uint8_t> WriteImageLibrary(const ImageLibrary& lib) {
    std::size_t total = kImageLibraryHeaderBytes;
    for (const ImageEntry& e : lib.images) total += kImageHeaderBytes + e.rows.size();
    std::vector<uint8_t> out;
    out.reserve(total);
    for (char c : lib.magic) out.push_back(static_cast<uint8_t>(c));
    // The count written comes from the images held, not from the count that was read.
    le::put32(out, static_cast<uint32_t>(lib.images.size()));
    out.insert(out.end(), lib.carried.begin(), lib.carried.end());
    for (const auto& p : lib.palette) out.insert(out.end(), p.begin(), p.end());
    for (const ImageEntry& e : lib.images) {
        le::put32(out, static_cast<uint32_t>(e.width));
        le::put32(out, static_cast<uint32_t>(e.height));
        out.insert(out.end(), e.name.begin(), e.name.end());
        out.insert(out.end(), e.rows.begin(), e.rows.end());
    }
    return out;
}

std::array<uint32_t, 256> BitmapColours(const ImageLibrary& lib) {
    std::array<uint32_t, 256> c{};
    // The loop starts at 1, so entry 0 stays 0, which is black.
    for (std::size_t i = 1; i < 256; ++i) {
        const auto& p = lib.palette[i];
        c[i] = static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
    }
    return c;
}

std::vector<uint32_t> ImagePixels(const ImageLibrary& lib, int index) {
    if (index < 0 || index >= lib.count()) return {};
    const ImageEntry& e = lib.images[static_cast<std::size_t>(index)];
    // Checks that the buffer really holds height padded rows, since rows can be changed directly.
    if (e.width <= 0 || e.height <= 0 || e.rows.size() < static_cast<std::size_t>(e.rowBytes()) * e.height) return {};
    const std::array<uint32_t, 256> colours = BitmapColours(lib);
    std::vector<uint32_t> px(static_cast<std::size_t>(e.width) * e.height);
    for (int y = 0; y < e.height; ++y)
        for (int x = 0; x < e.width; ++x) px[static_cast<std::size_t>(y) * e.width + x] = colours[e.index(x, y)];
    return px;
}

}  // namespace kalvor::media
