// What the machines of a network game tell one another of the capitals and
// fortresses: a joined player's windows ask the host for the volunteers
// and garrison of a fortress (FortressRequest) and for the people or the
// forces of a capital (CapitalPeopleRequest, CapitalForcesRequest), and
// the host answers with its own values of them (FortressTile,
// CapitalPeople, CapitalForces); a building ordered in a capital travels
// as the builder's command (HostCapitalBuilding, JoinedCapitalBuilding),
// which the host passes on to the other joined players
// (PassedCapitalBuilding).
#include "armies/army_messages.h"
#include "core/command_list.h"
#include "core/message_handlers.h"
#include "core/message_payloads.h"
#include "core/messages.h"
#include "core/outbox.h"
#include "core/report_ledger.h"
#include "core/sim.h"
#include "state/game_state.h"
#include "state/guarded.h"
#include "state/local_player.h"

namespace kalvor {

// ---- At a joined machine: the host's answers ------------------------------------

void OnFortressTile(Sim& sim, const Received&, const msg::FortressTile& m, const record::Check& c) {
    if (!c.good(m, m.TileX) || !c.good(m, m.TileY)) return;
    GameState& s = sim.st();
    const int r = s.RegionLayer(m.TileX, m.TileY);
    if (isRegion(r)) s.RegionVolunteers[r] = m.Volunteers;
    s.GarrisonLayer(m.TileX, m.TileY) = m.Garrison;
}

void OnCapitalPeople(Sim& sim, const Received&, const msg::CapitalPeople& m, const record::Check& c) {
    if (!c.good(m, m.Region)) return;
    GameState& s = sim.st();
    if (c.good(m, m.Mood)) StoreSat(s.RegionMood[m.Region], m.Mood);
    s.RegionChristians[m.Region] = m.Christians;
    s.RegionMoslems[m.Region] = m.Moslems;
    s.RegionPagans[m.Region] = m.Pagans;
}

void OnCapitalForces(Sim& sim, const Received&, const msg::CapitalForces& m, const record::Check& c) {
    if (!c.good(m, m.Region)) return;
    GameState& s = sim.st();
    s.RegionVolunteers[m.Region] = m.Volunteers;
    s.RegionWall[m.Region] = m.Wall;
    StoreSat(s.RegionGarrison[m.Region], m.Garrison);
}

// ---- From a joined player, at the host -----------------------------------

// A request is answered from its own fields, the fortress or capital the
// asking player's window shows, with the host's values of it; the host's
// own windows have nothing to do with it. The asker is told only of what
// is its own: a fortress or the capital of a region its nation holds. Any
// other fortress, capital or tile is not its to see, and the request is
// refused.
void OnFortressRequest(Sim& sim, const Received& rc, const msg::FortressRequest& m, const record::Check& c) {
    GameState& s = sim.st();
    const int x = m.TileX, y = m.TileY;
    if (!c.good(m, m.TileX) || !c.good(m, m.TileY) || !inMap(x, y)) return RefuseMessage(s, rc.from);
    const int r = s.RegionLayer(x, y);
    if (!isRegion(r) || s.RegionOwner[r] != playerNation(rc.from) || !IsFortressOrCapitalOf(s, x, y, r))
        return RefuseMessage(s, rc.from);
    PostMessage(s, msgid::FortressTile,
                msg::FortressTile{.Volunteers = s.RegionVolunteers[r],
                                  .Garrison = s.GarrisonLayer(x, y),
                                  .TileX = static_cast<int16_t>(x),
                                  .TileY = static_cast<uint8_t>(y)},
                rc.from);
}

// A capital's people and forces are told only of the asker's own
// capitals: the others' are not his to see.
bool asksOfItsOwn(GameState& s, const Received& rc, const msg::CapitalRequest& m, const record::Check& c) {
    if (c.good(m, m.Region) && s.RegionOwner[m.Region] == playerNation(rc.from)) return true;
    RefuseMessage(s, rc.from);
    return false;
}

void OnCapitalPeopleRequest(Sim& sim, const Received& rc, const msg::CapitalRequest& m, const record::Check& c) {
    GameState& s = sim.st();
    if (asksOfItsOwn(s, rc, m, c)) TellHeldRegionPeople(s, m.Region, rc.from);
}

void OnCapitalForcesRequest(Sim& sim, const Received& rc, const msg::CapitalRequest& m, const record::Check& c) {
    GameState& s = sim.st();
    if (asksOfItsOwn(s, rc, m, c)) TellHeldRegionForces(s, m.Region, rc.from);
}

// ---- A building in a capital -------------------------------------------------------

// A capital build carries the square's new code.
void FillCapitalBuilding(const GameState& s, msg::CapitalBuilding& m) {
    if (isRegion(m.Region) && m.Column >= 1 && m.Column <= 12 && m.Row >= 1 && m.Row <= 12)
        m.GridCode = s.CityGrid[m.Region][m.Column][m.Row];
}

// A joined player's building that the host took: the builder is the
// capital's owner, and this machine lays the site out as the builder's
// own did. A capital of no other joined player, or squares this machine
// does not hold free, take nothing.
void OnPassedCapitalBuilding(Sim& sim, const Received&, const msg::CapitalBuilding& m, const record::Check& c) {
    if (!c.allGood()) return;
    GameState& s = sim.st();
    const int builder = s.RegionOwner[m.Region] - kComputerNationCount;
    if (builder < 2 || builder > kPlayerCount || builder == s.LocalPlayer) return;
    sim.issue(builder, cmd::BuildInCapital{.Region = m.Region, .Column = m.Column, .Row = m.Row,
                                           .Building = m.Building});
}

}  // namespace kalvor
