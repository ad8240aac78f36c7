/*
 * Holds the window layouts of the four screen modes and the start of a new game. ScreenLayoutFor
 * maps a mode to its row, ApplyScreenModeToState copies that row's view and screen sizes into the
 * state, and StartNewGame uses both after the world is generated. StartNewGame hides the story
 * window, runs InitNewWorld, shows the date and main map windows, then resets the calendar and the
 * turn. The state already holds the mode's sizes when the ScreenLayout notice goes out.
 */
#include "world/new_game.h"

#include "core/sim.h"
#include "world/gen/init_new_world.h"

namespace kalvor {

namespace {
// One row per screen mode 1..4.
constexpr ScreenLayout kScreenLayouts[4] = {
    {.screenWidth = 640, .screenHeight = 480, .mapWidth = 640, .mapHeight = 425, .pictureWidth = 640,
     .pictureHeight = 425, .toolbarWidth = 640, .toolbarTop = 425, .dateLeft = 266, .viewColumns = 13,
     .viewRows = 9, .moveIcons = true,
     .iconLeft = {0, 43, 86, 129, 172, 215, 258, 301, 344, 387, 430, 473, 516, 559, 602}},
    {.screenWidth = 800, .screenHeight = 600, .mapWidth = 801, .mapHeight = 546, .pictureWidth = 800,
     .pictureHeight = 546, .toolbarWidth = 800, .toolbarTop = 546, .dateLeft = 346, .viewColumns = 16,
     .viewRows = 11, .moveIcons = false,
     .iconLeft = {7, 57, 106, 176, 225, 275, 324, 384, 446, 497, 552, 608, 663, 713, 762}},
    {.screenWidth = 1024, .screenHeight = 768, .mapWidth = 1024, .mapHeight = 713, .pictureWidth = 1024,
     .pictureHeight = 713, .toolbarWidth = 1024, .toolbarTop = 713, .dateLeft = 458, .viewColumns = 21,
     .viewRows = 15, .moveIcons = true,
     .iconLeft = {20, 84, 147, 230, 294, 358, 421, 495, 571, 636, 705, 775, 844, 908, 971}},
    {.screenWidth = 1280, .screenHeight = 1024, .mapWidth = 1280, .mapHeight = 969, .pictureWidth = 1280,
     .pictureHeight = 969, .toolbarWidth = 1280, .toolbarTop = 969, .dateLeft = 586, .viewColumns = 26,
     .viewRows = 20, .moveIcons = true,
     .iconLeft = {36, 116, 195, 294, 374, 454, 533, 623, 715, 796, 881, 967, 1052, 1132, 1211}},
};

}  // namespace

const ScreenLayout* ScreenLayoutFor(int screenMode) {
    // Mode 3 gives kScreenLayouts[2], the 1024x768 row; 0 or 5 give nullptr.
    return screenMode >= 1 && screenMode <= 4 ? &kScreenLayouts[screenMode - 1] : nullptr;
}

void ApplyScreenModeToState(GameState& s) {
    const ScreenLayout* l = ScreenLayoutFor(s.ScreenMode);
    // An unknown mode leaves all four fields as they were.
    if (!l) return;
    // The casts keep every value: the largest are 26 columns, 20 rows and 1280x1024 pixels.
    s.ViewColumns = static_cast<uint8_t>(l->viewColumns);
    s.ViewRows = static_cast<uint8_t>(l->viewRows);
    s.ScreenWidth = static_cast<uint16_t>(l->screenWidth);
    s.ScreenHeight = static_cast<uint16_t>(l->screenHeight);
}

void StartNewGame(Sim& sim) {
    GameState& s = sim.st();
    sim.hide(WindowId::nationtext);
    InitNewWorld(sim);
    sim.bringToFront(WindowId::annual);
    sim.show(WindowId::annual);
    // Set after InitNewWorld, so whatever the generator left in Month and Year is replaced by 0.
    s.Month = 0;
    s.Year = 0;
    sim.show(WindowId::hauptkarte);
    s.ScrollDirection = 100;  // the main map redraws
    // Must run before the notice so the state holds the new sizes by then.
    ApplyScreenModeToState(s);
    // The windows take the places of the screen size.
    sim.notify({NoticeKind::ScreenLayout});
    s.TurnStep = 0;
}

}  // namespace kalvor
