// Text drawing with a free sans font (Liberation Sans, else DejaVu Sans),
// at sizes near the classic 8-point dialog font. Works without a display.
#pragma once

#include "platform/toolkit_only.h"

#include <string>
#include <string_view>

#include "platform/bitmap.h"

namespace kalvor::ui {

struct FontSpec {
    int size = 11;  // pixel height; 11 is about 8 points on a 96 dpi screen
    bool bold = false;
    bool operator==(const FontSpec&) const = default;
};

int textWidth(std::string_view text, FontSpec font = {});
int textHeight(FontSpec font = {});
// Draws text with its top-left corner at (x, y), anti-aliased over what is
// already on the bitmap, inside the bitmap's clip rectangle.
void drawText(Bitmap& target, int x, int y, std::string_view text, Color color, FontSpec font = {});
// Path of the font file in use ("" when no font was found: text is then
// drawn as small boxes so layouts stay visible).
const std::string& fontPath();

}  // namespace kalvor::ui
