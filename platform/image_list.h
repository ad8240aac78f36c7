// A list of equally sized pictures, each with an optional mask (black where
// the picture shows, white where what lies below stays visible).
#pragma once

#include "platform/toolkit_only.h"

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
    bool hasMask(int i) const { return !masks_[static_cast<size_t>(i)].empty(); }
    // Draws picture i at (x, y), through its mask when it has one. An index
    // outside the list draws nothing.
    void draw(Bitmap& target, int x, int y, int i) const;

private:
    Bitmap fit(const Bitmap& b, Color pad) const;
    int width_ = 16, height_ = 16;
    std::vector<Bitmap> pictures_;
    std::vector<Bitmap> masks_;
};

}  // namespace kalvor::ui
