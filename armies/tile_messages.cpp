#include "armies/tile_messages.h"

#include <algorithm>

#include "armies/news_sounds.h"
#include "core/message_handlers.h"
#include "core/messages.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "state/game_state.h"
#include "state/local_player.h"
#include "state/net_role.h"

namespace kalvor {

msg::TileInstallations TileInstallationsAt(const GameState& st, int x, int y) {
    msg::TileInstallations m;
    m.Fortification = st.FortificationLayer(x, y);
    m.AgrarianDepot = st.AgrarianDepotLayer(x, y);
    m.ObservationPost = st.ObservationPostLayer(x, y);
    m.Settlement = st.SettlementLayer(x, y);
    m.TileX = static_cast<int16_t>(x);
    m.TileY = static_cast<uint8_t>(y);
    return m;
}

namespace {
// The month's check (multiplayer/desync_check.h) keeps in mind that the
// host may not have had tile (x, y) yet, and the installations it had
// before this machine changed them. `joinedWaiting`: the message took the
// place of the tile's message still waiting to leave.
void noteTileOnItsWay(GameState& s, int x, int y, const msg::TileInstallations& before, bool joinedWaiting) {
    // A message that took the place of the tile's one still waiting carries
    // both changes, at that one's place in the line: the tile's note from
    // then holds the installations the host may still have.
    if (joinedWaiting)
        for (int k = s.TilesOnTheirWay; k >= 1; --k)
            if (s.TileOnItsWayX[k] == x && s.TileOnItsWayY[k] == y) return;
    if (s.TilesOnTheirWay >= kTilesOnTheirWay) {
        s.MapComparedFrom = std::max<uint16_t>(s.MapComparedFrom, static_cast<uint16_t>(s.DesyncMonthsChecked + 1));
        return;
    }
    const int k = ++s.TilesOnTheirWay;
    s.TileOnItsWayX[k] = static_cast<uint16_t>(x);
    s.TileOnItsWayY[k] = static_cast<uint8_t>(y);
    s.TileOnItsWayBefore[k][1] = before.Fortification;
    s.TileOnItsWayBefore[k][2] = before.AgrarianDepot;
    s.TileOnItsWayBefore[k][3] = before.ObservationPost;
    s.TileOnItsWayBefore[k][4] = before.Settlement;
    s.TileOnItsWayUntil[k] = s.DesyncMonthsChecked;
}
}  // namespace

void QueueNetTile(GameState& st, int x, int y) {
    if (!RunningAs(st, NetRole::Host) || !inMap(x, y)) return;
    PostMessage(st, msgid::HostTileInstallations, TileInstallationsAt(st, x, y));
}

void QueueNetArmyTile(GameState& st, int army) {
    if (army < 1 || army > kArmySlotCount) return;
    QueueNetTile(st, st.ArmyPosX[army], st.ArmyPosY[army]);
}

void QueueNetBuildingTile(GameState& st, int x, int y, const msg::TileInstallations& before) {
    if (!NetworkGameRunning(st) || !inMap(x, y)) return;
    if (RoleOf(st) == NetRole::Host) {
        PostMessage(st, msgid::HostTileInstallations, TileInstallationsAt(st, x, y));
        return;
    }
    // The host takes a joined player's word only for a tile of its nation.
    if (st.OwnerLayer(x, y) != LocalNation(st)) return;
    const int waiting = OutboxWaiting(st);
    if (!PostMessage(st, msgid::JoinedTileInstallations, TileInstallationsAt(st, x, y))) return;
    noteTileOnItsWay(st, x, y, before, OutboxWaiting(st) == waiting);
}

// A joined player tells of its own tiles only; the host passes what it
// took on to the other joined players. The sounds tell of what the host
// decided (a structure lost or won in the war), not of another player's
// building.
void OnTileInstallations(Sim& sim, const Received& rc, const msg::TileInstallations& m, const record::Check& c) {
    if (!c.good(m, m.TileX) || !c.good(m, m.TileY)) return;
    GameState& s = sim.st();
    const int x = m.TileX, y = m.TileY;
    if (rc.from != 1 && s.OwnerLayer(x, y) != playerNation(rc.from)) {
        RefuseMessage(s, rc.from);
        return;
    }
    if (rc.type == msgid::HostTileInstallations) TileStructuresSound(sim, x, y);
    if (c.good(m, m.Fortification)) s.FortificationLayer(x, y) = m.Fortification;
    if (c.good(m, m.AgrarianDepot)) s.AgrarianDepotLayer(x, y) = m.AgrarianDepot;
    if (c.good(m, m.ObservationPost)) s.ObservationPostLayer(x, y) = m.ObservationPost;
    if (c.good(m, m.Settlement)) s.SettlementLayer(x, y) = m.Settlement;
    if (rc.type == msgid::JoinedTileInstallations && RunningAs(s, NetRole::Host)) {
        PostToOtherJoined(s, rc.from, msgid::PassedTileInstallations, TileInstallationsAt(s, x, y));
    }
}

}  // namespace kalvor
