/*
 * Carries the main map's presses and drags to the realm windows and to building orders. A press on
 * a scouted tile opens the capital or fortress window. A building drag runs StartMapBuilding on
 * the press, DragMapBuilding on each move and EndMapBuilding on release; DropMapBuilding runs the
 * same steps for one point.
 */
#include "realm/ui/map_clicks.h"

#include "state/game_state.h"
#include "state/guarded.h"
#include "core/ui/game.h"
#include "mapview/map_orders.h"
#include "mapview/ui/main_map.h"
#include "realm/map_building.h"
#include "realm/ui/fortress_window.h"
#include "realm/ui/capital_window.h"

namespace kalvor {

void OpenRealmWindowAt(Game& game, int x, int y, int tx, int ty, int code) {
    const GameState& s = game.st();
    // Tiles that are off the map or unscouted open nothing.
    if (!inMap(tx, ty) || s.ScoutingLayer(tx, ty) == 0) return;
    // Codes from 200 up name capitals by code - 200; for example, 203 opens capital 3.
    if (code >= 200) {
        if (game.w.stadtansicht2) game.w.stadtansicht2->OpenCapital(code - 200);
        return;
    }
    const int fort = s.FortificationLayer(tx, ty);
    // Only fortification values from castle to naval port, both included, open the fortress
    // window.
    if (fort >= fortification::kCastle && fort <= fortification::kNavalPort && game.w.bollwerke)
        game.w.bollwerke->OpenFortress(x, y);
}

bool StartMapBuilding(Game& game) {
    const GameState& s = game.st();
    if (s.BuildType == 0) return false;
    StartBuildDrag(s, game.local());
    return true;
}

// A marked tile under the held button gets its order; the mark goes, so
// that the drag orders each tile once, and the pointer's place counts as
// the map's last press (the square window reads it).
bool DragMapBuilding(Game& game, int x, int y, int tx, int ty) {
    const GameState& s = game.st();
    if (s.BuildType > 0 && game.w.Hauptkarte2) game.w.Hauptkarte2->setCursor(ui::Cursor::Cross);
    if (!MayPlaceInstallationAt(s, tx, ty)) return false;
    LocalState& view = game.local();
    view.BuildOptionLayer(tx, ty) = 0;
    StoreSat(view.MapClickX, x);
    StoreSat(view.MapClickY, y);
    // True only when the core applied the command, not merely when the tile was marked.
    return game.core()
        .issue(cmd::BuildOnMap{.Kind = s.BuildType, .X = static_cast<int16_t>(tx), .Y = static_cast<uint8_t>(ty)})
        .applied();
}

void EndMapBuilding(Game& game) {
    const GameState& s = game.st();
    // Whether a choice or a held button was active is read before the drag ends; only then is the
    // cursor put back.
    const bool was = s.BuildType != 0 || s.BuildButtonHeld != 0;
    EndBuildDrag(game.local());
    if (was && game.w.Hauptkarte2) game.w.Hauptkarte2->setCursor(ui::Cursor::Arrow);
}

void DropMapBuilding(Game& game, int x, int y) {
    THauptkarte2* map = game.w.Hauptkarte2;
    if (!map) return;
    if (StartMapBuilding(game)) {
        int tx, ty;
        TileUnderPress(game.st(), x, y, tx, ty);
        DragMapBuilding(game, x, y, tx, ty);
    }
    // The empty event runs the map's own release path, which ends the choice as any release over
    // the map does.
    map->Image211MouseUp(ui::Event{});
}

}  // namespace kalvor
