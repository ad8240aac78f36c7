// The commands of the realm's windows: building in a capital's grid and on
// the map, recruitment in capitals and fortresses.
#include "core/command_list.h"

#include "core/message_payloads.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "realm/city_building.h"
#include "realm/map_building.h"
#include "realm/recruitment.h"
#include "state/local_player.h"
#include "state/net_role.h"

namespace kalvor {

namespace {
// Why the fortress refuses an order, by the code its window shows.
const char* fortressRefusal(int code) {
    // Training codes, and any other code not listed, fall to the default text, so an order on a
    // fortress that is already training reads as that.
    switch (code) {
        case fortcode::kNoGold: return "not enough gold for the army";
        case fortcode::kNoVolunteers: return "not enough volunteers for the army";
        case fortcode::kTooSmall: return "the army is too small";
        case fortcode::kShipsNeedPort: return "ships are built in naval ports only";
        case fortcode::kNoSlot: return "every army slot of the player is in use";
        default: return "the fortress trains an army already";
    }
}
}  // namespace

Refusal CheckBuildInCapital(const GameState& s, int player, const cmd::BuildInCapital& c) {
    // A non-null reason from the grid check becomes the refusal's text; an empty Refusal lets the
    // order through.
    if (const char* why = CityBuildingRefusal(s, player, c.Region, c.Column, c.Row, c.Building)) return {why};
    return {};
}
int ApplyBuildInCapital(Sim& sim, int player, const cmd::BuildInCapital& c) {
    const int slot = OrderCityBuilding(sim, player, c.Region, c.Column, c.Row, c.Building);
    // The host has taken a joined player's building: each other joined
    // player still in the game hears of it from the host, as of the host's
    // own.
    GameState& s = sim.st();
    if (player != s.LocalPlayer && RunningAs(s, NetRole::Host)) {
        // The grid code is read after OrderCityBuilding has run, so the message carries the square
        // as the order left it.
        const msg::CapitalBuilding m{.GridCode = s.CityGrid[c.Region][c.Column][c.Row],
                                     .Region = c.Region,
                                     .Column = c.Column,
                                     .Row = c.Row,
                                     .Building = c.Building};
        PostToOtherJoined(s, player, msgid::PassedCapitalBuilding, m);
    }
    return slot;
}

Refusal CheckBuildOnMap(const GameState& s, int, const cmd::BuildOnMap& c) {
    const int n = LocalNation(s);
    // Gold is checked for this machine's nation, not for `player`; no nation or gold of zero or
    // less refuses before the tile is looked at.
    if (n == 0 || s.NationGold[n] <= 0) return {"there can not be built without gold"};
    if (!BuildOptionAt(s, c.Kind, c.X, c.Y)) return {"the installation may not stand there"};
    return {};
}
int ApplyBuildOnMap(Sim& sim, int, const cmd::BuildOnMap& c) {
    PlaceInstallation(sim, c.Kind, c.X, c.Y);
    // The result is always 0; everything the order does happens in PlaceInstallation.
    return 0;
}

Refusal CheckRecruitInCapital(const GameState& s, int player, const cmd::RecruitInCapital& c) {
    // The region's owner must be the player's nation; after that the CapitalRefusal value rides
    // along as the refusal's code.
    if (s.RegionOwner[c.Region] != playerNation(player)) return {"not a capital of the realm"};
    const CapitalRefusal r = CapitalOrderRefusal(s, c.Region, c.Kind, c.Count);
    if (r != CapitalRefusal::None) return {"the capital refuses the order", static_cast<int>(r)};
    return {};
}
int ApplyRecruitInCapital(Sim& sim, int, const cmd::RecruitInCapital& c) {
    return static_cast<int>(OrderCapitalArmy(sim, c.Region, c.Kind, c.Count, c.Forced != 0));
}

Refusal CheckRecruitInFortress(const GameState& s, int player, const cmd::RecruitInFortress& c) {
    // Only tiles owned by the player's nation, with a fortification code from kCastle to
    // kNavalPort, take fortress orders.
    const int fort = s.FortificationLayer(c.X, c.Y);
    if (s.OwnerLayer(c.X, c.Y) != playerNation(player) || fort < fortification::kCastle ||
        fort > fortification::kNavalPort)
        return {"not a fortress of the realm"};
    // A non-zero code is the refusal: its text from fortressRefusal, and the code itself for the
    // window to show.
    if (const int code = FortressOrderRefusal(s, c.X, c.Y, c.Kind, c.Count)) return {fortressRefusal(code), code};
    return {};
}
int ApplyRecruitInFortress(Sim& sim, int, const cmd::RecruitInFortress& c) {
    // Returns the tile's new code: slot + 20 for a training army, or the refusal code when the
    // order fails.
    return OrderFortressArmy(sim, c.X, c.Y, c.Kind, c.Count, c.Forced != 0);
}

}  // namespace kalvor
