/*
 * Lays the game's windows out for one of four screen sizes and starts a new game. ScreenLayoutFor
 * picks the row for a screen mode. ApplyScreenLayout then sizes the main map, its picture and the
 * tool bar, places the tool bar icons and the date window, and stores the view's columns, rows and
 * screen size before resizing the backdrop. StartGame generates the world first, moves the set-up
 * windows away, shows the game windows, and runs ApplyScreenLayout between placing the main map
 * and fixing its bounds. Each window and control goes through a null check, so a missing one is
 * skipped.
 */
#include "world/game_start.h"

#include "app/game.h"
#include "app/start.h"
#include "mapview/hauptkarte.h"
#include "mapview/hauptkarte2.h"
#include "savegame/hintergrund.h"
#include "turn/annual.h"
#include "world/gen/init_new_world.h"
#include "world/nationtext.h"
#include "world/startwerte.h"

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

// A control of a window, when the window's layout has it.
ui::Control* part(GameWindow* w, const char* name) { return w ? w->find(name) : nullptr; }
}  // namespace

const ScreenLayout* ScreenLayoutFor(int screenMode) {
    // Modes 1..4 map to rows 0..3; any other mode, such as 0, gives nullptr.
    return screenMode >= 1 && screenMode <= 4 ? &kScreenLayouts[screenMode - 1] : nullptr;
}

void ApplyScreenLayout(Game& game) {
    GameState& s = game.st();
    const ScreenLayout* l = ScreenLayoutFor(s.ScreenMode);
    // Without a layout nothing changes, not even the view size in the state.
    if (!l) return;
    GameWindow* map = game.w.Hauptkarte2;
    GameWindow* bar = game.w.hauptkarte;
    ui::Control* picture = part(map, "Image211");
    if (map) {
        map->setHeight(l->mapHeight);
        map->setWidth(l->mapWidth);
    }
    if (picture) picture->setWidth(l->pictureWidth);
    if (bar) bar->setWidth(l->toolbarWidth);
    if (picture) picture->setHeight(l->pictureHeight);
    if (bar) bar->setTop(l->toolbarTop);
    // Only modes 1, 3 and 4 move the icons; at 800 x 600 they keep their places. Icon i of
    // kToolbarIconOrder takes iconLeft[i].
    if (l->moveIcons)
        for (size_t i = 0; i < kToolbarIconOrder.size(); ++i)
            if (ui::Control* icon = part(bar, kToolbarIconOrder[i])) icon->setLeft(l->iconLeft[i]);
    if (game.w.annual) game.w.annual->setLeft(l->dateLeft);
    // For mode 3 the map view becomes 21 columns by 15 rows on a 1024 x 768 screen.
    s.ViewColumns = static_cast<uint8_t>(l->viewColumns);
    s.ViewRows = static_cast<uint8_t>(l->viewRows);
    s.ScreenWidth = static_cast<uint16_t>(l->screenWidth);
    s.ScreenHeight = static_cast<uint16_t>(l->screenHeight);
    // The screen takes the chosen size; the backdrop follows it.
    game.desktop().resize(l->screenWidth, l->screenHeight);
}

void StartGame(Game& game) {
    GameState& s = game.st();
    Windows& w = game.w;
    if (w.nationtext) w.nationtext->hide();
    // The world is generated before any game window is shown.
    InitNewWorld(game);
    // The set-up's invisible windows go out of sight.
    if (w.startwerte) w.startwerte->setBounds(w.startwerte->left(), -30, w.startwerte->width(), 10);
    if (w.start) w.start->setBounds(w.start->left(), -30, w.start->width(), 5);
    if (w.annual) {
        w.annual->bringToFront();
        w.annual->show();
    }
    s.Month = 0;
    s.Year = 0;
    if (w.hauptkarte) w.hauptkarte->show();
    s.ScrollDirection = 100;  // the main map redraws
    if (w.Hauptkarte2) w.Hauptkarte2->setLeft(0);
    if (ui::Control* picture = part(w.Hauptkarte2, "Image211")) picture->setLeft(1);
    ApplyScreenLayout(game);
    // Comes after ApplyScreenLayout, so the map keeps the width and height the layout gave it
    // while it moves to -1.
    if (w.Hauptkarte2) w.Hauptkarte2->setBounds(-1, 0, w.Hauptkarte2->width(), w.Hauptkarte2->height());
    // The backdrop's button that brings the map back comes into view.
    if (ui::Control* back = part(w.hintergrund, "Button1")) back->setTop(227);
    s.TurnStep = 0;
}

}  // namespace kalvor
