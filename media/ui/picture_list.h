// A picture list: named pictures of any colours, which the screen turns into
// surfaces in place of an image library's.
#pragma once

#include "platform/toolkit_only.h"

#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace kalvor::media {

class Screen;

struct PictureItem {
    ui::Bitmap image;
    std::string name;
    int width = 0, height = 0;
    // Sets the picture and records its size.
    void setImage(const ui::Bitmap& b) {
        image = b;
        width = b.width();
        height = b.height();
    }
};

class PictureList {
public:
    Screen* gmlScreen = nullptr;
    bool useTransparent = false;  // kept only
    std::vector<PictureItem> images;
};

}  // namespace kalvor::media
