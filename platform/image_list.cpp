#include "platform/image_list.h"

namespace kalvor::ui {

Bitmap ImageList::fit(const Bitmap& b, Color pad) const {
    if (b.width() == width_ && b.height() == height_) return b;
    Bitmap r(width_, height_, pad);
    r.draw(b, 0, 0);
    return r;
}

int ImageList::add(const Bitmap& picture) {
    pictures_.push_back(fit(picture, kBlack));
    masks_.emplace_back();
    return count() - 1;
}

int ImageList::add(const Bitmap& picture, const Bitmap& mask) {
    pictures_.push_back(fit(picture, kBlack));
    masks_.push_back(fit(mask, kWhite));
    return count() - 1;
}

int ImageList::addMasked(const Bitmap& picture, Color transparent) {
    Bitmap p = fit(picture, transparent);
    Bitmap m = makeMask(p, transparent);
    pictures_.push_back(std::move(p));
    masks_.push_back(std::move(m));
    return count() - 1;
}

void ImageList::clear() {
    pictures_.clear();
    masks_.clear();
}

void ImageList::draw(Bitmap& target, int x, int y, int i) const {
    if (i < 0 || i >= count()) return;
    const Bitmap& mask = masks_[static_cast<size_t>(i)];
    if (mask.empty()) target.draw(pictures_[static_cast<size_t>(i)], x, y);
    else target.drawMasked(pictures_[static_cast<size_t>(i)], mask, x, y);
}

}  // namespace kalvor::ui
