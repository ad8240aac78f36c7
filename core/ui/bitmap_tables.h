// Pictures shared between windows: filled by several windows as they are
// made, released together when the program ends. Entries are 1-based and
// empty until filled; releasing an empty entry does nothing. A picture
// from the data folder is the one the game's picture files keep (no copy);
// the sprite work pictures are drawn on and are the game's own.
#pragma once

#include <memory>

#include "platform/bitmap.h"
#include "state/table.h"

namespace kalvor {

using BitmapSlot = std::shared_ptr<const ui::Bitmap>;
using WorkBitmapSlot = std::unique_ptr<ui::Bitmap>;

struct BitmapTables {
    Arr<BitmapSlot, 1, 19> CityViewBitmaps;
    Arr<BitmapSlot, 1, 30> ToolbarBitmaps;
    Arr<BitmapSlot, 1, 33> PictureBitmaps;
    Arr<BitmapSlot, 1, 84> OrnamentBitmaps;
    Arr<BitmapSlot, 1, 41> CitizenBitmaps;
    WorkBitmapSlot SpriteWorkBitmap;
    WorkBitmapSlot SpriteMaskBitmap;
    // The window pictures (PictureBitmaps 6..18) the game's program let go
    // of once the windows wore them: a later dressing of the windows reads
    // their files again. Tests keep every picture.
    Arr<bool, 1, 33> PicturesLetGo{};

    // How many entries are filled now (tests check that the end releases
    // everything).
    int filledCount() const;
};

}  // namespace kalvor
