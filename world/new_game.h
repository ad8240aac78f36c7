// The start of a new game, once the nation story window is closed: the
// world is generated, the calendar and the turn start at 0, the date window
// and the tool bar come up and the game's windows take the places of the
// chosen screen size. The single player's and the host's story window run
// it from "Close"; a joined machine runs it on the host's start message.
#pragma once

#include <array>

namespace kalvor {

class Sim;
struct GameState;

void StartNewGame(Sim& sim);

// Where the game's windows go for one screen size.
struct ScreenLayout {
    int screenWidth, screenHeight;
    int mapWidth, mapHeight;      // the main map window
    int pictureWidth, pictureHeight;  // its picture
    int toolbarWidth, toolbarTop;
    int dateLeft;                 // the date window's left edge
    int viewColumns, viewRows;    // tiles in view
    // Left edges of the tool bar's fifteen icons in their order on the bar
    // (Image1, Image2, Image3, Image15, Image4 .. Image14); with
    // moveIcons false the icons stay where the tool bar's layout has them.
    bool moveIcons;
    std::array<int, 15> iconLeft;
};

// The icons' names in their order on the tool bar.
inline constexpr std::array<const char*, 15> kToolbarIconOrder = {
    "Image1", "Image2", "Image3", "Image15", "Image4",  "Image5",  "Image6", "Image7",
    "Image8", "Image9", "Image10", "Image11", "Image12", "Image13", "Image14"};

// The layout of screen mode 1..4 (640, 800, 1024 and 1280 pixels wide);
// nullptr for any other mode.
const ScreenLayout* ScreenLayoutFor(int screenMode);

// The view and screen sizes of the current screen mode go into the state;
// another mode changes nothing.
void ApplyScreenModeToState(GameState& st);

}  // namespace kalvor
