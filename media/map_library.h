// A map library: a list of named data blocks (maps), each with a width and a
// height, kept as one "ML01" byte stream (little-endian):
//
//   offset 0   signature, written "ML01", not compared when read
//          4   last index, int32: the library holds last index + 1 maps, and
//              any negative value means an empty library
//          8   per map a 32-byte record - name (length byte + 15
//              characters), width (int32), height (int32), size of the data
//              (int32), 4 bytes that mean nothing - followed by its data
//
// Widths and heights are carried unchanged; nothing here reads the data.
// The reader trusts no count or size: each is bounded by the bytes really
// present before anything is allocated, and a failed read leaves an empty
// library.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "media/library_stream.h"

namespace kalvor::media {

inline constexpr int kMapRecordBytes = 32;
inline constexpr int kMapNameChars = 15;

struct MapEntry {
    std::array<uint8_t, 16> name{};  // length byte, then up to 15 characters
    int32_t width = 0;
    int32_t height = 0;
    // The record's last four bytes: read and written back as they stand,
    // zero for a map made here.
    std::array<uint8_t, 4> unused{};
    std::vector<uint8_t> data;

    std::string nameText() const;
    void setName(const std::string& n);  // cut to 15 characters
};

struct MapLibrary {
    std::vector<MapEntry> maps;
    // The index of the last map, -1 for an empty library.
    int32_t lastIndex() const { return static_cast<int32_t>(maps.size()) - 1; }
};

MediaResult ReadMapLibrary(std::span<const uint8_t> bytes, MapLibrary& lib);
MediaResult LoadMapLibraryFile(const std::string& path, MapLibrary& lib);
std::vector<uint8_t> WriteMapLibrary(const MapLibrary& lib);

}  // namespace kalvor::media
