// Text drawing with a free sans font (Liberation Sans, else DejaVu Sans),
// at sizes near the classic 8-point dialog font. Works without a display.
// The window layouts were drawn for that dialog font: 13 pixels a line and
// about 5 pixels a character. Liberation Sans runs wider than it at the
// same height, so the default size is the one whose widths match.
#pragma once

#include "platform/toolkit_only.h"

#include <string>
#include <string_view>

#include "platform/bitmap.h"

namespace kalvor::ui {

struct FontSpec {
    int size = 10;  // pixel size of the em; 10 gives the dialog font's widths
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
