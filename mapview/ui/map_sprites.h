// The main map's pictures: 24 image lists filled once at program start, each
// a strip of equally sized pictures, and a lookup from a picture's file name
// to its place (list, position). The renderer resolves every name it draws
// once, when the lists are filled, and afterwards only copies pictures.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/bitmap_files.h"
#include "platform/image_list.h"
#include "state/table.h"

namespace kalvor {

struct BitmapTables;

// A picture of the main map's lists; list 0 is no picture.
struct SpriteRef {
    uint8_t list = 0;
    int16_t index = -1;
    bool valid() const { return list != 0 && index >= 0; }
};

// Main map list n (1..24) made from its picture files, each passing through
// the work bitmaps; `added` learns each file's index in the list.
ui::ImageList LoadMainMapList(ui::BitmapFiles& files, int n, ui::Bitmap& work, ui::Bitmap& mask,
                              const std::function<void(const std::string& file, int index)>& added = {});

class MapImageLists {
public:
    static constexpr int kListCount = 24;

    // Fills the 24 lists in their order from the picture files. Each picture
    // passes through the shared work bitmaps (its mask through the mask
    // bitmap), which are made here and live on for later windows.
    void load(ui::BitmapFiles& files, BitmapTables& tables);
    bool loaded() const { return loaded_; }

    const ui::ImageList& list(int n) const { return lists_[n]; }
    ui::ImageList& list(int n) { return lists_[n]; }
    // The place of a file in the lists; an invalid reference when no list
    // holds it.
    SpriteRef find(std::string_view file) const;
    const std::string& fileAt(SpriteRef r) const;
    int pictureCount() const;

    void draw(ui::Bitmap& target, int x, int y, SpriteRef r) const {
        if (r.valid()) lists_[r.list].draw(target, x, y, r.index);
    }

private:
    Arr<ui::ImageList, 1, kListCount> lists_;
    std::map<std::string, SpriteRef, std::less<>> byName_;
    Arr<std::vector<std::string>, 1, kListCount> names_;
    bool loaded_ = false;
};

}  // namespace kalvor
