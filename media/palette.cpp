/*
 * Matches colours to a 256-entry palette and rotates a range of its entries. NearestPaletteIndex
 * scans every entry by squared RGB distance. PaletteCycle::start copies the range twice into its
 * table, and each later advance, one call per frame, writes a shifted window of that table back
 * over entries first..last.
 */
#include "media/palette.h"

namespace kalvor::media {

int NearestPaletteIndex(const Palette& palette, uint32_t rgb) {
    const int r = static_cast<int>(rgb >> 16 & 255), g = static_cast<int>(rgb >> 8 & 255), b = static_cast<int>(rgb & 255);
    int best = 0;
    // Above the largest real distance, 3 * 255 * 255 = 195075, so entry 0 always becomes the first
    // candidate.
    int bestDistance = 1 << 30;
    for (int i = 0; i < 256; ++i) {
        const PaletteEntry& e = palette[static_cast<std::size_t>(i)];
        const int dr = e.red - r, dg = e.green - g, db = e.blue - b;
        const int d = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lowest index among equals.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
            if (d == 0) break;
        }
    }
    return best;
}

bool PaletteCycle::start(const Palette& palette, int firstEntry, int lastEntry, int cycleStep, int frameDelay) {
    active = false;
    if (firstEntry < 0 || lastEntry > 255 || firstEntry > lastEntry || frameDelay < 0) return false;
    first = firstEntry;
    last = lastEntry;
    step = cycleStep;
    delay = frameDelay;
    offset = 0;
    frameCounter = 0;
    for (int i = 0; i < length(); ++i) {
        table[static_cast<std::size_t>(i)] = palette[static_cast<std::size_t>(first + i)];
        table[static_cast<std::size_t>(i + length())] = palette[static_cast<std::size_t>(first + i)];
    }
    active = true;
    return true;
}

bool PaletteCycle::advance(Palette& palette) {
    if (!active) return false;
    // With delay 2, the step comes on frames 3, 6, 9 and so on.
    if (++frameCounter <= delay) return false;
    // The offset wraps by the range's length, first to last inclusive, in
    // both directions and for steps longer than the range.
    offset = ((offset + step % length()) % length() + length()) % length();
    for (int i = 0; i < length(); ++i)
        palette[static_cast<std::size_t>(first + i)] = table[static_cast<std::size_t>(offset + i)];
    frameCounter = 0;
    return true;
}

}  // namespace kalvor::media
