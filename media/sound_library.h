// A sound library: an ordered list of short PCM samples, each with its wave
// format, a name, a pan and a volume, kept as one "SL10" byte stream:
//
//   "SL10" (any letter case), count (int32 > 0), then per entry a 44-byte
//   header - the 18-byte wave format (tag, channels, rate, bytes per
//   second, block alignment, bits, extra size), two filler bytes, the name
//   (length byte + 11 characters), pan (-10000..10000), volume (hundredths
//   of a decibel, 0..-10000), size (int32 > 0) - followed by its data.
//
// All integers are little-endian. The reader trusts no count or size: each
// is bounded by the bytes that are really there before anything is
// allocated, and a failed read leaves an empty library.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kalvor::media {

struct WaveFormat {
    uint16_t formatTag = 1;  // 1 = PCM
    uint16_t channels = 1;
    uint32_t samplesPerSec = 22050;
    uint32_t avgBytesPerSec = 22050;
    uint16_t blockAlign = 1;
    uint16_t bitsPerSample = 8;
    uint16_t extraSize = 0;
};

inline constexpr int kSoundHeaderBytes = 44;
inline constexpr int kSoundNameChars = 11;

struct SoundEntry {
    WaveFormat format;
    std::array<uint8_t, 2> filler{};  // carried unchanged
    std::array<uint8_t, 12> name{};   // length byte, then up to 11 characters
    int32_t pan = 0;
    int32_t volume = 0;
    std::vector<uint8_t> data;

    std::string nameText() const;
    void setName(const std::string& n);  // cut to 11 characters
};

struct SoundLibrary {
    std::array<char, 4> magic{'S', 'L', '1', '0'};
    std::vector<SoundEntry> entries;
};

struct SoundReadResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
};

// Reads one SL10 stream into `lib`, which is emptied first and stays empty
// on failure.
SoundReadResult ReadSoundLibrary(std::span<const uint8_t> bytes, SoundLibrary& lib);
SoundReadResult LoadSoundLibraryFile(const std::string& path, SoundLibrary& lib);

// The SL10 stream of a library (magic and filler bytes as held).
std::vector<uint8_t> WriteSoundLibrary(const SoundLibrary& lib);

}  // namespace kalvor::media
