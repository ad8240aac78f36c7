// The screen component's fifteen display modes; each name gives the width,
// the height and the bits per pixel, and the order is the modes' numbering.
#pragma once

#include <array>

namespace kalvor::media {

enum class DisplayMode {
    dm640x480x8,
    dm640x480x16,
    dm640x480x24,
    dm640x480x32,
    dm320x200x8,
    dm800x600x8,
    dm800x600x16,
    dm800x600x24,
    dm800x600x32,
    dm1024x768x8,
    dm1024x768x16,
    dm1024x768x24,
    dm1024x768x32,
    dm640x400x8,
    dm320x240x8,
};

inline constexpr int kDisplayModeCount = 15;

struct DisplayModeSize {
    int width = 0, height = 0, bits = 0;
    bool operator==(const DisplayModeSize&) const = default;
};

constexpr DisplayModeSize DisplayModeOf(DisplayMode m) {
    constexpr std::array<DisplayModeSize, kDisplayModeCount> sizes = {{
        {640, 480, 8}, {640, 480, 16}, {640, 480, 24}, {640, 480, 32}, {320, 200, 8},
        {800, 600, 8}, {800, 600, 16}, {800, 600, 24}, {800, 600, 32}, {1024, 768, 8},
        {1024, 768, 16}, {1024, 768, 24}, {1024, 768, 32}, {640, 400, 8}, {320, 240, 8},
    }};
    const int i = static_cast<int>(m);
    return i >= 0 && i < kDisplayModeCount ? sizes[static_cast<std::size_t>(i)] : DisplayModeSize{};
}

}  // namespace kalvor::media
