// The pictures chosen by the local player's people: event pictures, the
// ornament set, and the frames of the windows that wear them.
#pragma once

#include "platform/toolkit_only.h"

namespace kalvor {

class Game;
namespace ui {
class Bitmap;
}

// Dresses the windows once: fixed backgrounds, the money and persons
// pictures of the people's group, the event pictures, the people's ornament
// frame, and the parchment with border strips on the event windows. A
// window or picture control that does not exist is passed over.
void LoadPeopleGraphics(Game& game);
// Loads the 24 pieces both tiled ornament sets share into their entries.
void LoadOrnamentSet(Game& game);
// Draws a framed ornament set (entries 1..83) around the 21 windows.
void DrawFormOrnaments(Game& game);
// The fortress window's bottom ornament edge at height y of its picture,
// which the window draws where it ends each time it opens: the framed sets'
// bottom piece across the picture, or the tiled sets' top piece twice.
void DrawFortressBottomEdge(Game& game, ui::Bitmap& picture, int y);

}  // namespace kalvor
