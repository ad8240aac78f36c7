// An image library: 8-bit palette images that share one 256-colour palette,
// kept as one "IL10" byte stream (little-endian):
//
//   offset 0     "IL10" (compared without regard to letter case)
//          4     count of images, int32 > 0
//          8     4 bytes carried unchanged
//         12     the palette: 256 entries of red, green, blue, one unused byte
//       1036     per image a 20-byte header - width (int32), height (int32),
//                name (length byte + 11 characters) - followed by its rows
//
// An image's rows run from the top down, one palette index per pixel, each
// row padded to a multiple of four bytes (BytesPerScanline). The reader
// trusts no count or size: each is bounded by the bytes really present
// before anything is allocated, and a failed read leaves an empty library.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "media/library_stream.h"

namespace kalvor::media {

inline constexpr int kImageLibraryHeaderBytes = 1036;
inline constexpr int kImageHeaderBytes = 20;
inline constexpr int kImageNameChars = 11;

// Bytes of one padded row of an image `width` pixels wide; 64-bit, since a
// width read from a file may be anything.
int64_t BytesPerScanline(int64_t width);

struct ImageEntry {
    int32_t width = 0;
    int32_t height = 0;
    std::array<uint8_t, 12> name{};  // length byte, then up to 11 characters; carried unchanged
    std::vector<uint8_t> rows;       // BytesPerScanline(width) * height bytes

    std::string nameText() const;
    void setName(const std::string& n);  // cut to 11 characters
    // Makes an image of that size with every pixel 0.
    void resize(int32_t w, int32_t h);
    int rowBytes() const { return static_cast<int>(BytesPerScanline(width)); }
    uint8_t index(int x, int y) const { return rows[static_cast<std::size_t>(y) * rowBytes() + x]; }
    void setIndex(int x, int y, uint8_t i) { rows[static_cast<std::size_t>(y) * rowBytes() + x] = i; }
};

struct ImageLibrary {
    std::array<char, 4> magic{'I', 'L', '1', '0'};  // as read; written back unchanged
    std::array<uint8_t, 4> carried{};               // header bytes 8..11
    std::array<std::array<uint8_t, 4>, 256> palette{};  // red, green, blue, unused
    std::vector<ImageEntry> images;

    int count() const { return static_cast<int>(images.size()); }
};

// Reads one IL10 stream into `lib`, which is emptied first and stays empty
// on failure.
MediaResult ReadImageLibrary(std::span<const uint8_t> bytes, ImageLibrary& lib);
MediaResult LoadImageLibraryFile(const std::string& path, ImageLibrary& lib);
// The IL10 stream of a library (header bytes as held, the count as it is).
std::vector<uint8_t> WriteImageLibrary(const ImageLibrary& lib);

// The colour table of a bitmap made from the library: palette entries 1..255
// as 0x00RRGGBB; entry 0 is always black, whatever the palette holds there.
std::array<uint32_t, 256> BitmapColours(const ImageLibrary& lib);
// Image `index` as 0x00RRGGBB pixels, row by row from the top, without the
// row padding; nothing for an index outside the library.
std::vector<uint32_t> ImagePixels(const ImageLibrary& lib, int index);

}  // namespace kalvor::media
