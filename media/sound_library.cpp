/*
 * Reads and writes the SL10 sound library stream: entries in a `SoundLibrary` become bytes and
 * bytes become entries again. The reader clears `lib` first, builds entries in a local vector and
 * moves them in only after the whole stream checks out. Every error goes through `fail`, so a
 * failed read always leaves the library empty. The writer emits fields in the same order and
 * widths the reader decodes, so its output reads back with the same offsets.
 * `LoadSoundLibraryFile` only fetches the file's bytes and hands them to the reader.
 */
#include "media/sound_library.h"

#include "media/library_stream.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace kalvor::media {

namespace {

// Little-endian decode: bytes {0x34, 0x12} give 0x1234. The caller must already have checked that
// 2 (or 4 for u32) bytes remain.
uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t u32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
// Low byte first, the mirror of u16 and u32.
void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Every error path of the reader returns through here, so `ok` false always comes with an empty
// `entries`.
SoundReadResult fail(SoundLibrary& lib, std::string e) {
    lib.entries.clear();
    return {false, std::move(e)};
}

}  // namespace

std::string SoundEntry::nameText() const {
    // `name[0]` is the stored length byte and comes straight from the file, so it is capped at 11
    // to stay inside the 12-byte array; a length byte of 200 yields 11 characters.
    const std::size_t n = std::min<std::size_t>(name[0], kSoundNameChars);
    return std::string(reinterpret_cast<const char*>(name.data() + 1), n);
}

void SoundEntry::setName(const std::string& n) {
    // Zeroing the whole array first drops any bytes of a longer earlier name, which would
    // otherwise be written out again.
    name.fill(0);
    const std::size_t len = std::min<std::size_t>(n.size(), kSoundNameChars);
    name[0] = static_cast<uint8_t>(len);
    std::copy_n(n.begin(), len, name.begin() + 1);
}

SoundReadResult ReadSoundLibrary(std::span<const uint8_t> bytes, SoundLibrary& lib) {
    lib.entries.clear();
    // 8 bytes are the 4-byte magic and the 4-byte count.
    if (bytes.size() < 8) return fail(lib, "The sound library ends before its count");
    // The magic is stored exactly as read, so writing it back keeps its letter case even though
    // the check below ignores case.
    for (int i = 0; i < 4; ++i) lib.magic[static_cast<std::size_t>(i)] = static_cast<char>(bytes[static_cast<std::size_t>(i)]);
    constexpr char kSig[] = "SL10";
    for (int i = 0; i < 4; ++i)
        if (std::toupper(static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)])) != kSig[i])
            return fail(lib, "Not a valid Sound Library File");
    // Read as signed, so a count with its top bit set becomes negative and is refused on the next
    // line.
    const int32_t count = static_cast<int32_t>(u32(bytes.data() + 4));
    if (count <= 0) return fail(lib, "TGMLSounds: GemMem Failed for FSounds");
    // Every entry needs at least its header and one data byte: a count the
    // stream cannot hold is refused before anything is allocated.
    const std::size_t room = (bytes.size() - 8) / (kSoundHeaderBytes + 1);
    // Example: a 100-byte stream leaves 92 bytes, and 92 / 45 gives room 2, so a count of 3 fails
    // here.
    if (static_cast<std::size_t>(count) > room)
        return fail(lib, "The sound library counts " + std::to_string(count) + " sounds but holds at most " +
                             std::to_string(room));
    std::vector<SoundEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    // `pos` is the offset of the next unread byte, starting just past the magic and count. Each
    // advance is checked first, so it never passes `bytes.size()` and the subtractions below do
    // not wrap.
    std::size_t pos = 8;
    for (int32_t i = 0; i < count; ++i) {
        if (bytes.size() - pos < kSoundHeaderBytes)
            return fail(lib, "The sound library ends inside the header of sound " + std::to_string(i));
        const uint8_t* h = bytes.data() + pos;
        SoundEntry e;
        // Header offsets: the wave format takes 0..17, filler 18..19, name 20..31, pan 32, volume
        // 36 and size 40, 44 bytes in all.
        e.format = {u16(h), u16(h + 2), u32(h + 4), u32(h + 8), u16(h + 12), u16(h + 14), u16(h + 16)};
        std::copy_n(h + 18, 2, e.filler.begin());
        // The name bytes are kept raw; only `nameText` limits the length byte.
        std::copy_n(h + 20, 12, e.name.begin());
        e.pan = static_cast<int32_t>(u32(h + 32));
        e.volume = static_cast<int32_t>(u32(h + 36));
        const int32_t size = static_cast<int32_t>(u32(h + 40));
        pos += kSoundHeaderBytes;
        if (size <= 0) return fail(lib, "TGMLSounds: GemMem Failed for Sound.Data");
        if (static_cast<std::size_t>(size) > bytes.size() - pos)
            return fail(lib, "The sound library ends inside the data of sound " + std::to_string(i));
        e.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                      bytes.begin() + static_cast<std::ptrdiff_t>(pos) + size);
        pos += static_cast<std::size_t>(size);
        entries.push_back(std::move(e));
    }
    // Trailing bytes fail the whole read instead of being ignored.
    if (pos != bytes.size()) return fail(lib, "The sound library goes on after its last sound");
    lib.entries = std::move(entries);
    return {};
}

SoundReadResult LoadSoundLibraryFile(const std::string& path, SoundLibrary& lib) {
    // Cleared here too, so a file that cannot be opened also leaves an empty library.
    lib.entries.clear();
    const std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(path);
    if (!bytes) return {false, "The sound library " + path + " cannot be opened"};
    return ReadSoundLibrary(*bytes, lib);
}

std::vector<uint8_t> WriteSoundLibrary(const SoundLibrary& lib) {
    std::vector<uint8_t> out;
    // The exact size is summed first (8 plus 44 and the data per entry), so the vector allocates
    // once.
    std::size_t total = 8;
    for (const SoundEntry& e : lib.entries) total += kSoundHeaderBytes + e.data.size();
    out.reserve(total);
    for (char c : lib.magic) out.push_back(static_cast<uint8_t>(c));
    put32(out, static_cast<uint32_t>(lib.entries.size()));
    for (const SoundEntry& e : lib.entries) {
        const WaveFormat& f = e.format;
        put16(out, f.formatTag);
        put16(out, f.channels);
        put32(out, f.samplesPerSec);
        put32(out, f.avgBytesPerSec);
        put16(out, f.blockAlign);
        put16(out, f.bitsPerSample);
        put16(out, f.extraSize);
        out.insert(out.end(), e.filler.begin(), e.filler.end());
        out.insert(out.end(), e.name.begin(), e.name.end());
        put32(out, static_cast<uint32_t>(e.pan));
        put32(out, static_cast<uint32_t>(e.volume));
        // The size comes from the data actually held, not from any stored field.
        put32(out, static_cast<uint32_t>(e.data.size()));
        out.insert(out.end(), e.data.begin(), e.data.end());
    }
    return out;
}

}  // namespace kalvor::media
