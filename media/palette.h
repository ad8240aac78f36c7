// The 256-colour palette of an 8-bit screen and its cycling: a range of
// entries whose colours rotate by a step every few frames (water, fire).
#pragma once

#include <array>
#include <cstdint>

namespace kalvor::media {

struct PaletteEntry {
    uint8_t red = 0, green = 0, blue = 0, flags = 0;
    bool operator==(const PaletteEntry&) const = default;
};
using Palette = std::array<PaletteEntry, 256>;

inline constexpr uint32_t Rgb(const PaletteEntry& e) {
    return static_cast<uint32_t>(e.red) << 16 | static_cast<uint32_t>(e.green) << 8 | e.blue;
}

// The entry whose colour lies nearest to `rgb` (0x00RRGGBB), the lowest
// index among equals: how a picture of any colours lands on an 8-bit
// surface.
int NearestPaletteIndex(const Palette& palette, uint32_t rgb);

// Palette cycling. The table holds the cycled range twice over, so that the
// range's colours read from any offset wrap round by themselves.
struct PaletteCycle {
    std::array<PaletteEntry, 512> table{};
    int step = 0;
    int offset = 0;        // 0 .. last - first
    int delay = 0;         // frames left out between two steps
    int frameCounter = 0;
    int first = 0, last = 0;
    bool active = false;

    int length() const { return last - first + 1; }
    // Cycles entries first..last of `palette` (0 <= first <= last <= 255)
    // by `step` entries every delay + 1 frames; false, and nothing cycles,
    // for a range outside the palette or a negative delay.
    bool start(const Palette& palette, int first, int last, int step, int delay);
    void stop() { active = false; }
    // One frame: true when the step came and `palette` was changed.
    bool advance(Palette& palette);
};

}  // namespace kalvor::media
