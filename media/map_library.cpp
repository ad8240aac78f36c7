/*
 * Reads and writes ML01 map libraries and copies each map's data without interpreting it.
 * ReadMapLibrary reads the last index and bounds the map count by the bytes present. It then
 * copies each 32-byte record and its data into a local list, which replaces lib.maps only after
 * the last map is read; any error clears the maps through fail. WriteMapLibrary writes the
 * signature, lastIndex() and each record back in the same layout.
 */
#include "media/map_library.h"

#include <algorithm>

namespace kalvor::media {

namespace {

MediaResult fail(MapLibrary& lib, std::string e) {
    lib.maps.clear();
    return MediaResult::failure(std::move(e));
}

}  // namespace

std::string MapEntry::nameText() const {
    // The length is capped at 15, so a corrupt length byte stays inside the 16-byte array.
    const std::size_t n = std::min<std::size_t>(name[0], kMapNameChars);
    return std::string(reinterpret_cast<const char*>(name.data() + 1), n);
}

void MapEntry::setName(const std::string& n) {
    name.fill(0);
    const std::size_t len = std::min<std::size_t>(n.size(), kMapNameChars);
    name[0] = static_cast<uint8_t>(len);
    std::copy_n(n.begin(), len, name.begin() + 1);
}

MediaResult ReadMapLibrary(std::span<const uint8_t> bytes, MapLibrary& lib) {
    lib.maps.clear();
    // Bytes 0..3, the signature, are skipped; only the last index at offset 4 is read.
    if (bytes.size() < 8) return fail(lib, "The map library ends before its last index");
    const int32_t last = le::i32(bytes.data() + 4);
    std::size_t pos = 8;
    std::vector<MapEntry> maps;
    // A negative last index means no maps; the read succeeds with an empty list.
    if (last >= 0) {
        // Each map takes its 32-byte record at least: a last index the
        // stream cannot hold is refused before anything is allocated.
        const int64_t count = static_cast<int64_t>(last) + 1;
        // count is computed in 64 bits, so a last index of INT32_MAX cannot overflow. Example: a
        // 100-byte stream leaves 92 bytes, room for 2 records, so a last index of 2 (three maps)
        // is refused.
        const std::size_t room = (bytes.size() - pos) / kMapRecordBytes;
        if (static_cast<uint64_t>(count) > room)
            return fail(lib, "The map library counts " + std::to_string(count) + " maps but holds at most " +
                                 std::to_string(room));
        maps.reserve(static_cast<std::size_t>(count));
        for (int64_t i = 0; i < count; ++i) {
            const std::string which = "map " + std::to_string(i);
            if (bytes.size() - pos < static_cast<std::size_t>(kMapRecordBytes))
                return fail(lib, "The map library ends inside the record of " + which);
            const uint8_t* r = bytes.data() + pos;
            MapEntry m;
            std::copy_n(r, 16, m.name.begin());
            m.width = le::i32(r + 16);
            m.height = le::i32(r + 20);
            const int32_t size = le::i32(r + 24);
            std::copy_n(r + 28, 4, m.unused.begin());
            pos += kMapRecordBytes;
            // A negative size is refused here, before the cast to size_t would turn it into a huge
            // value.
            if (size < 0) return fail(lib, "The map library's " + which + " has " + std::to_string(size) + " bytes of data");
            if (static_cast<std::size_t>(size) > bytes.size() - pos)
                return fail(lib, "The map library ends inside the data of " + which);
            m.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                          bytes.begin() + static_cast<std::ptrdiff_t>(pos) + size);
            pos += static_cast<std::size_t>(size);
            maps.push_back(std::move(m));
        }
    }
    // Whatever follows the last map is not the library's.
    lib.maps = std::move(maps);
    return {};
}

MediaResult LoadMapLibraryFile(const std::string& path, MapLibrary& lib) {
    lib.maps.clear();
    const auto bytes = ReadFileBytes(path);
    if (!bytes) return MediaResult::failure("The map library " + path + " cannot be opened");
    return ReadMapLibrary(*bytes, lib);
}

std::vector<uint8_t> WriteMapLibrary(const MapLibrary& lib) {
    std::size_t total = 8;
    for (const MapEntry& m : lib.maps) total += kMapRecordBytes + m.data.size();
    std::vector<uint8_t> out;
    out.reserve(total);
    for (char c : {'M', 'L', '0', '1'}) out.push_back(static_cast<uint8_t>(c));
    // An empty library gives -1, which is written as 0xFFFFFFFF and reads back as -1, so the
    // library is empty again.
    le::put32(out, static_cast<uint32_t>(lib.lastIndex()));
    for (const MapEntry& m : lib.maps) {
        out.insert(out.end(), m.name.begin(), m.name.end());
        le::put32(out, static_cast<uint32_t>(m.width));
        le::put32(out, static_cast<uint32_t>(m.height));
        // The size field is taken from the data held, so it always matches the bytes that follow.
        le::put32(out, static_cast<uint32_t>(m.data.size()));
        out.insert(out.end(), m.unused.begin(), m.unused.end());
        out.insert(out.end(), m.data.begin(), m.data.end());
    }
    return out;
}

}  // namespace kalvor::media
