#include "realm/ui/map_clicks.h"

#include "app/ui/game.h"
#include "mapview/ui/main_map.h"
#include "realm/map_building.h"
#include "realm/ui/fortress_window.h"
#include "realm/ui/capital_window.h"

namespace kalvor {

void OpenRealmWindowAt(Game& game, int x, int y, int tx, int ty, int code) {
    GameState& s = game.st();
    if (!inMap(tx, ty) || s.ScoutingLayer(tx, ty) == 0) return;
    if (code >= 200) {
        if (game.w.stadtansicht2) game.w.stadtansicht2->OpenCapital(code - 200);
        return;
    }
    const int fort = s.FortificationLayer(tx, ty);
    if (fort >= fortification::kCastle && fort <= fortification::kNavalPort && game.w.bollwerke)
        game.w.bollwerke->OpenFortress(x, y);
}

bool StartMapBuilding(Game& game) {
    GameState& s = game.st();
    if (s.BuildType == 0) return false;
    StartBuildDrag(s);
    return true;
}

void DragMapBuilding(Game& game, int tx, int ty) {
    GameState& s = game.st();
    if (s.BuildType > 0 && game.w.Hauptkarte2) game.w.Hauptkarte2->setCursor(ui::Cursor::Cross);
    PlaceInstallationAt(game.sim(), tx, ty);
}

void EndMapBuilding(Game& game) {
    GameState& s = game.st();
    const bool was = s.BuildType != 0 || s.BuildButtonHeld != 0;
    EndBuildDrag(s);
    if (was && game.w.Hauptkarte2) game.w.Hauptkarte2->setCursor(ui::Cursor::Arrow);
}

}  // namespace kalvor
