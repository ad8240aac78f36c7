// Scrolling backgrounds: pictures whose band (the scroll region) is drawn
// onto the screen's back buffer every frame, rotated sideways by a step, the
// columns that leave one edge coming back at the other.
#pragma once

#include "platform/toolkit_only.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/background_scroll.h"
#include "media/library_stream.h"
#include "media/surface.h"
#include "platform/bitmap.h"

namespace kalvor::media {

class Screen;

struct BackgroundImageItem {
    Screen* screen = nullptr;  // the background's screen, set by init()
    ui::Bitmap image;
    uint16_t step = 1;
    ScrollDirection direction = ScrollDirection::Scrollleft;
    ScrollRegion region;
    std::string name;
    bool autoscroll = true;
    std::unique_ptr<Surface> surface;
    // The picture stretched over the whole back buffer instead of kept at
    // its own size.
    bool stretch = true;
    int32_t position = 0;

    // The picture's surface; the scroll position starts at 0 (a band that
    // begins further right shows from its first column until the position
    // reaches it).
    MediaResult makeSurface();
    // One frame: moves the position and draws the band.
    void scroll();
};

class Background {
public:
    // Must be set before init().
    Screen* gmlScreen = nullptr;
    std::vector<BackgroundImageItem> images;
    static constexpr const char* kVersion = "1.0";

    // Makes every picture's surface for gmlScreen.
    MediaResult init();
    // Scrolls every item that scrolls by itself.
    void scroll();
};

}  // namespace kalvor::media
