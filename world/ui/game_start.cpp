#include "world/ui/game_start.h"

#include "state/game_state.h"
#include "core/ui/game.h"
#include "mapview/ui/tool_bar.h"
#include "mapview/ui/main_map.h"
#include "savegame/ui/backdrop.h"
#include "turn/ui/date_window.h"
#include "world/new_game.h"
#include "core/ui/empty_window.h"

namespace kalvor {

namespace {
// A control of a window, when the window's layout has it.
ui::Control* part(GameWindow* w, const char* name) { return w ? w->find(name) : nullptr; }
}  // namespace

void ApplyScreenLayout(Game& game) {
    Windows& w = game.w;
    // The set-up's invisible windows go out of sight.
    if (w.startwerte) w.startwerte->setBounds(w.startwerte->left(), -30, w.startwerte->width(), 10);
    if (GameWindow* start = game.window(WindowId::start)) start->setBounds(start->left(), -30, start->width(), 5);
    const ScreenLayout* l = ScreenLayoutFor(game.st().ScreenMode);
    GameWindow* map = w.Hauptkarte2;
    GameWindow* bar = w.hauptkarte;
    ui::Control* picture = part(map, "Image211");
    if (map) map->setLeft(0);
    if (picture) picture->setLeft(1);
    if (l) {
        if (map) {
            map->setHeight(l->mapHeight);
            map->setWidth(l->mapWidth);
        }
        if (picture) picture->setWidth(l->pictureWidth);
        if (bar) bar->setWidth(l->toolbarWidth);
        if (picture) picture->setHeight(l->pictureHeight);
        if (bar) bar->setTop(l->toolbarTop);
        if (l->moveIcons)
            for (size_t i = 0; i < kToolbarIconOrder.size(); ++i)
                if (ui::Control* icon = part(bar, kToolbarIconOrder[i])) icon->setLeft(l->iconLeft[i]);
        if (w.annual) w.annual->setLeft(l->dateLeft);
        // The screen takes the chosen size; the backdrop follows it.
        game.desktop().resize(l->screenWidth, l->screenHeight);
    }
    if (map) map->setBounds(-1, 0, map->width(), map->height());
    // The backdrop's button that brings the map back comes into view.
    if (ui::Control* back = part(w.hintergrund, "Button1")) back->setTop(227);
}

}  // namespace kalvor
