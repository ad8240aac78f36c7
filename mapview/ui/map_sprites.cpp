/*
 * Loads each numbered main map picture list from its files, with a mask read from a separate file,
 * made from the picture itself, or none. While it loads, it records for every file the list and
 * index it landed at. Later it maps a file name to that reference, and a reference back to its
 * file name.
 */
#include "mapview/ui/map_sprites.h"

#include <memory>

#include "core/ui/bitmap_tables.h"
#include "assets/manifest.h"

namespace kalvor {

ui::ImageList LoadMainMapList(ui::BitmapFiles& files, int n, ui::Bitmap& work, ui::Bitmap& mask,
                              const std::function<void(const std::string& file, int index)>& added) {
    const auto pictures = art::mainMapImageList(n);
    // All pictures of a list share the first picture's size, and 50 by 50 when the list is empty;
    // every file is read at that size.
    const int w = pictures.empty() ? 50 : pictures.front().width;
    const int h = pictures.empty() ? 50 : pictures.front().height;
    ui::ImageList l(w, h);
    for (const auto& p : pictures) {
        work = *files.read(p.file, w, h);
        int index;
        if (!p.maskFile.empty()) {
            // A mask file is black where the picture shows; anything not
            // white counts as black, as a monochrome copy would have it.
            mask = ui::makeMask(*files.read(p.maskFile, w, h), ui::kWhite);
            index = l.add(work, mask);
        } else if (p.ownMask) {
            // The picture is its own mask: its white pixels are holes.
            mask = ui::makeMask(work, ui::kWhite);
            index = l.add(work, mask);
        } else {
            index = l.add(work);
        }
        // The callback receives the index that add returned, so names and references follow the
        // list's own numbering.
        if (added) added(p.file, index);
    }
    return l;
}

void MapImageLists::load(ui::BitmapFiles& files, BitmapTables& tables) {
    // Both scratch bitmaps are made once in the shared tables and reused for every picture of
    // every list.
    if (!tables.SpriteWorkBitmap) tables.SpriteWorkBitmap = std::make_unique<ui::Bitmap>();
    if (!tables.SpriteMaskBitmap) tables.SpriteMaskBitmap = std::make_unique<ui::Bitmap>();
    ui::Bitmap& work = *tables.SpriteWorkBitmap;
    ui::Bitmap& mask = *tables.SpriteMaskBitmap;

    byName_.clear();
    // Lists are numbered from 1; slot 0 is never loaded or cleared here.
    for (int n = 1; n <= kListCount; ++n) {
        names_[n].clear();
        lists_[n] = LoadMainMapList(files, n, work, mask, [&](const std::string& file, int index) {
            byName_.emplace(file, SpriteRef{static_cast<uint8_t>(n), static_cast<int16_t>(index)});
            names_[n].push_back(file);
        });
    }
    loaded_ = true;
}

SpriteRef MapImageLists::find(std::string_view file) const {
    auto it = byName_.find(file);
    return it == byName_.end() ? SpriteRef{} : it->second;
}

const std::string& MapImageLists::fileAt(SpriteRef r) const {
    // A static empty string, so the returned reference stays valid for unknown or out-of-range
    // references.
    static const std::string none;
    if (!r.valid() || r.list > kListCount) return none;
    const auto& v = names_[r.list];
    return static_cast<size_t>(r.index) < v.size() ? v[static_cast<size_t>(r.index)] : none;
}

int MapImageLists::pictureCount() const {
    int n = 0;
    for (int i = 1; i <= kListCount; ++i) n += lists_[i].count();
    return n;
}

}  // namespace kalvor
