// The image library component: an IL10 library (from a file or made in
// memory) and, once made, one bitmap per image for drawing on a canvas. A
// bitmap takes the library's palette with colour 0 always black.
#pragma once

#include "platform/toolkit_only.h"

#include <functional>
#include <string>
#include <vector>

#include "media/image_library.h"
#include "platform/bitmap.h"

namespace kalvor::media {

// Image `index` of the library as a bitmap; an empty bitmap for an index
// outside the library.
ui::Bitmap ImageBitmap(const ImageLibrary& lib, int index);

class ImageLib {
public:
    ImageLibrary& images() { return images_; }
    const ImageLibrary& images() const { return images_; }
    // Replaces the images with a copy of `lib` (the bitmaps follow when they
    // had been made).
    void setImages(const ImageLibrary& lib);
    int count() const { return images_.count(); }

    // The file the images came from; empty when they did not come from one.
    const std::string& fileName() const { return fileName_; }
    // Reads the file into the library. A damaged or missing file leaves the
    // library empty, no file name and no bitmaps, and says why.
    MediaResult loadFromFile(const std::string& path);
    // Reads the library again from its file.
    MediaResult reload();

    void makeBitmaps();
    void freeBitmaps();
    bool bitmapsMade() const { return made_; }
    const std::vector<ui::Bitmap>& bitmaps() const { return bitmaps_; }

    // Draws image `index` with its top-left corner at (x, y); an index
    // outside the library draws nothing.
    void draw(ui::Bitmap& canvas, int x, int y, int index) const;

    // Told, while the bitmaps are made, the last index and the image being
    // converted (a progress bar's maximum and position).
    std::function<void(int last, int position)> progress;

private:
    ImageLibrary images_;
    std::string fileName_;
    std::vector<ui::Bitmap> bitmaps_;
    bool made_ = false;
};

}  // namespace kalvor::media
