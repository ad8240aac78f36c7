// A list of equally sized pictures, each with an optional mask (black where
// the picture shows, white where what lies below stays visible).
#pragma once

#include "platform/toolkit_only.h"

#include <cstdint>
#include <vector>

#include "platform/bitmap.h"

namespace kalvor::ui {

class ImageList {
public:
    ImageList() = default;
    ImageList(int width, int height) : width_(width), height_(height) {}
    int width() const { return width_; }
    int height() const { return height_; }
    int count() const { return static_cast<int>(pictures_.size()); }

    // Adds a picture (cut or padded to the list's size); returns its index.
    int add(const Bitmap& picture);
    int add(const Bitmap& picture, const Bitmap& mask);
    // Adds a picture whose pixels of one colour are transparent.
    int addMasked(const Bitmap& picture, Color transparent);
    void clear();

    const Bitmap& picture(int i) const { return pictures_[static_cast<size_t>(i)]; }
    bool hasMask(int i) const {
        return !masks_[static_cast<size_t>(i)].empty() || !holes_[static_cast<size_t>(i)].empty();
    }
    // Draws picture i at (x, y), through its mask when it has one. An index
    // outside the list draws nothing.
    void draw(Bitmap& target, int x, int y, int i) const;

private:
    Bitmap fit(const Bitmap& b, Color pad) const;
    void addMask(const Bitmap& mask);
    int width_ = 16, height_ = 16;
    std::vector<Bitmap> pictures_;
    // Each picture's mask: one of only black and white pixels is kept as a
    // byte a pixel, 1 where it is white (a hole), in holes_; any other in
    // masks_. A picture without a mask has both empty.
    std::vector<Bitmap> masks_;
    std::vector<std::vector<uint8_t>> holes_;
};

}  // namespace kalvor::ui
