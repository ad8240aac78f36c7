/*
 * Checks the sound library reader and writer in three ways. A two-entry stream built here must
 * survive a read and a write unchanged. Damaged streams must be refused with an error naming the
 * damage, and must leave the target library empty. The two generated game libraries must hold
 * short, audible, distinct mono sounds that match the files in the data folder. The cases rely on
 * this layout: an 8-byte lead starting with the signature, with a little-endian 32-bit count at
 * offset 4, then per entry a 44-byte header with a 32-bit data size at offset 40, followed by that
 * entry's data.
 */
#include "media/sound_library.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "assets/sounds.h"

namespace kalvor::media {
namespace {

// Builds two entries whose fields differ by index (entry 1 has pan -300 and volume -50, entry 0
// zeros), so a swapped or dropped field changes the bytes. Each entry has 4 data bytes, so the
// stream is 8 + 2 × (44 + 4) = 104 bytes.
std::vector<uint8_t> sampleStream() {
    SoundLibrary lib;
    for (int i = 0; i < 2; ++i) {
        SoundEntry e;
        e.setName("s" + std::to_string(i));
        // Filler bytes are set as well, so the round trip shows they are kept rather than zeroed.
        e.filler = {0xAB, static_cast<uint8_t>(i)};
        e.pan = -300 * i;
        e.volume = -50 * i;
        e.data = {0x80, 0xB7, 0x87, static_cast<uint8_t>(i)};
        lib.entries.push_back(e);
    }
    return WriteSoundLibrary(lib);
}

// Writes v little-endian into b[at..at+3]; the caller must keep at + 3 inside b, since vector's
// operator[] does no bounds check. For example, v = 0xFFFFFFFF makes all four bytes 0xFF.
void put32(std::vector<uint8_t>& b, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

TEST(SoundLibrary, ReadingAndWritingGiveTheSameBytes) {
    const std::vector<uint8_t> bytes = sampleStream();
    // An 8-byte lead plus two entries, each a 44-byte header and 4 data bytes: 104.
    EXPECT_EQ(bytes.size(), 8u + 2 * (44 + 4));
    SoundLibrary lib;
    ASSERT_TRUE(ReadSoundLibrary(bytes, lib));
    ASSERT_EQ(lib.entries.size(), 2u);
    EXPECT_EQ(lib.entries[1].nameText(), "s1");
    EXPECT_EQ(lib.entries[1].pan, -300);
    EXPECT_EQ(lib.entries[1].volume, -50);
    EXPECT_EQ(lib.entries[1].filler[0], 0xAB);
    // Writing what was read must reproduce every byte, the filler included.
    EXPECT_EQ(WriteSoundLibrary(lib), bytes);

    // Only the first two signature bytes are lowered. The read must accept them, and the write
    // must keep the lowered letters instead of normalising them.
    std::vector<uint8_t> lower = bytes;
    lower[0] = 's';
    lower[1] = 'l';
    ASSERT_TRUE(ReadSoundLibrary(lower, lib)) << "the signature is compared without regard to case";
    EXPECT_EQ(WriteSoundLibrary(lib), lower) << "and written back as read";
}

// Every count and size is bounded by the bytes present; a failed read
// leaves the library empty.
TEST(SoundLibrary, DamagedStreamsAreRefusedAndLeaveNothing) {
    const std::vector<uint8_t> good = sampleStream();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string error;
    };
    auto with = [&](auto change) {
        std::vector<uint8_t> b = good;
        change(b);
        return b;
    };
    // The 8-byte lead plus 40 bytes into the first header.
    const std::size_t size0 = 8 + 40;  // the first entry's size field
    // Each case changes the good stream once and names a fragment of the expected error. Cutting
    // to 8 + 48 + 20 = 76 bytes leaves room for one 44-byte header but not two, so the count check
    // fires first. The triple resize ends at 99 bytes: the first entry ends at 56, and the second
    // header needs up to 100, so it is one byte short.
    const std::vector<Case> cases = {
        {"another signature", with([](auto& b) { b[0] = 'X'; }), "Not a valid Sound Library File"},
        {"count 0", with([](auto& b) { put32(b, 4, 0); }), "TGMLSounds: GemMem Failed for FSounds"},
        {"negative count", with([](auto& b) { put32(b, 4, 0xFFFFFFFFu); }), "TGMLSounds: GemMem Failed for FSounds"},
        {"a count far beyond the bytes", with([](auto& b) { put32(b, 4, 0x7FFFFFFF); }), "holds at most 2"},
        {"size 0", with([&](auto& b) { put32(b, size0, 0); }), "TGMLSounds: GemMem Failed for Sound.Data"},
        {"a size beyond the bytes", with([&](auto& b) { put32(b, size0, 0x7FFFFFF0); }), "inside the data of sound 0"},
        {"cut inside a header: the count is more than the bytes hold",
         std::vector<uint8_t>(good.begin(), good.begin() + 8 + 48 + 20), "holds at most 1"},
        {"cut inside a header", with([](auto& b) { b.resize(8 + 48 + 40); b.resize(8 + 48 + 44, 0); b.resize(8 + 48 + 43); }),
         "inside the header of sound 1"},
        {"cut inside the data", std::vector<uint8_t>(good.begin(), good.end() - 2),
         "inside the data of sound 1"},
        {"a byte after the last sound", with([](auto& b) { b.push_back(0); }), "goes on after its last sound"},
        {"shorter than its count", std::vector<uint8_t>(good.begin(), good.begin() + 6), "ends before its count"},
        {"empty", {}, "ends before its count"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundLibrary lib;
        // Filling lib with a good read first means the emptiness check proves a failed read clears
        // the entries, not merely leaves an untouched empty library.
        ASSERT_TRUE(ReadSoundLibrary(good, lib));
        const SoundReadResult r = ReadSoundLibrary(c.bytes, lib);
        EXPECT_FALSE(r);
        // Only a fragment is matched, so the full message may say more, such as the counts.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        EXPECT_TRUE(lib.entries.empty());
    }
}

// The game's two libraries, made by the sound generator.
TEST(SoundLibrary, GeneratedLibrariesHoldShortDistinctSounds) {
    // Each library must have its expected count and equal its file in the build data folder.
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        const SoundLibrary made = art::makeSoundLibrary(n);
        ASSERT_EQ(static_cast<int>(made.entries.size()), n == 1 ? art::kSoundLibrary1Count : art::kSoundLibrary2Count);
        std::set<std::string> names;
        std::set<std::string> sounds;  // each sound's samples as bytes
        for (const SoundEntry& e : made.entries) {
            SCOPED_TRACE(e.nameText());
            EXPECT_EQ(e.format.formatTag, 1);
            EXPECT_EQ(e.format.channels, 1);
            EXPECT_EQ(e.format.samplesPerSec, 22050u);
            EXPECT_EQ(e.format.bitsPerSample, 8);
            EXPECT_EQ(e.pan, 0);
            EXPECT_EQ(e.volume, 0);
            // At 22050 samples per second and one byte per mono 8-bit sample, this allows 4410 to
            // 66150 bytes.
            EXPECT_GE(e.data.size(), 22050u / 5) << "at least a fifth of a second";
            EXPECT_LE(e.data.size(), 22050u * 3) << "at most three seconds";
            int peak = 0;
            // Samples are unsigned 8-bit values centred on 128, so the peak is the largest
            // distance from 128.
            for (uint8_t s : e.data) peak = std::max(peak, std::abs(int(s) - 128));
            EXPECT_GT(peak, 90) << "audible";
            EXPECT_LT(std::abs(int(e.data.back()) - 128), 24) << "ends near silence, without a click";
            names.insert(e.nameText());
            // Storing each sound's samples as a string lets the set catch two entries with
            // identical audio.
            sounds.insert(std::string(e.data.begin(), e.data.end()));
        }
        EXPECT_EQ(names.size(), made.entries.size());
        EXPECT_EQ(sounds.size(), made.entries.size());
        // The file in the data folder is this library.
        SoundLibrary file;
        const std::string path = std::string(KALVOR_BUILD_DATA_DIR) + "/" +
                                  (n == 1 ? art::kSoundLibrary1File : art::kSoundLibrary2File);
        ASSERT_TRUE(LoadSoundLibraryFile(path, file));
        // Comparing through the writer means every field must agree, not only those checked above.
        EXPECT_EQ(WriteSoundLibrary(file), WriteSoundLibrary(made));
    }
}

}  // namespace
}  // namespace kalvor::media
