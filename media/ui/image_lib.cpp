/*
 * Turns library images into bitmaps and caches them in `ImageLib`. `made_` records whether the
 * cache exists. `setImages` and `loadFromFile` drop the cache and rebuild it only if it had been
 * built before. `draw` uses a cached bitmap when one exists and otherwise converts the image on
 * every call.
 */
#include "media/ui/image_lib.h"

namespace kalvor::media {

ui::Bitmap ImageBitmap(const ImageLibrary& lib, int index) {
    // An empty pixel vector means no such image; otherwise the pixels are row-major, `width` per
    // row, copied one row at a time.
    const std::vector<uint32_t> px = ImagePixels(lib, index);
    if (px.empty()) return {};
    const ImageEntry& e = lib.images[static_cast<std::size_t>(index)];
    ui::Bitmap b(e.width, e.height);
    for (int y = 0; y < e.height; ++y)
        std::copy_n(px.begin() + static_cast<std::ptrdiff_t>(y) * e.width, e.width, b.row(y));
    return b;
}

void ImageLib::setImages(const ImageLibrary& lib) {
    // Read before freeBitmaps clears made_.
    const bool remake = made_;
    freeBitmaps();
    images_ = lib;
    if (remake) makeBitmaps();
}

MediaResult ImageLib::loadFromFile(const std::string& path) {
    // The name is cleared first, so a failed load leaves none, and the bitmaps are not remade.
    fileName_.clear();
    const bool remake = made_;
    freeBitmaps();
    const MediaResult r = LoadImageLibraryFile(path, images_);
    if (!r) return r;
    fileName_ = path;
    if (remake) makeBitmaps();
    return r;
}

MediaResult ImageLib::reload() {
    if (fileName_.empty()) return MediaResult::failure("LoadFromFile must be called first");
    // A copy, because loadFromFile clears fileName_ before reading its path argument, which would
    // empty a reference to it.
    const std::string path = fileName_;
    return loadFromFile(path);
}

void ImageLib::makeBitmaps() {
    if (made_) return;
    bitmaps_.clear();
    bitmaps_.reserve(images_.images.size());
    for (int i = 0; i < count(); ++i) {
        // Called before each conversion: with 3 images it gets (2, 0), (2, 1), (2, 2).
        if (progress) progress(count() - 1, i);
        bitmaps_.push_back(ImageBitmap(images_, i));
    }
    made_ = true;
}

void ImageLib::freeBitmaps() {
    bitmaps_.clear();
    made_ = false;
}

void ImageLib::draw(ui::Bitmap& canvas, int x, int y, int index) const {
    if (index < 0 || index >= count()) return;
    // Also bounded by bitmaps_.size(), so draw falls back to converting when the cache holds fewer
    // entries than count().
    if (made_ && index < static_cast<int>(bitmaps_.size())) {
        canvas.draw(bitmaps_[static_cast<std::size_t>(index)], x, y);
        return;
    }
    canvas.draw(ImageBitmap(images_, index), x, y);
}

}  // namespace kalvor::media
