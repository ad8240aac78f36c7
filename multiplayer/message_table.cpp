// The table of the network messages the game sends today, with what a
// receiving machine does with each. The start transfer's messages after
// the first (3..711, 766..778) and the agents', colonies' and people's
// messages join as rows when their parts are built.
#include <algorithm>

#include "armies/army_records.h"
#include "armies/fort_zones.h"
#include "core/sim.h"
#include "multiplayer/message_payloads.h"
#include "multiplayer/messages.h"
#include "multiplayer/net_role.h"
#include "multiplayer/outbox.h"
#include "multiplayer/uploads.h"
#include "realm/city_building.h"
#include "turn/world_phases.h"
#include "world/guarded.h"

namespace kalvor {

namespace {
using namespace msg;
using Check = record::Check;

// Wraps isRegion. It guards each place where a region number taken from a tile layer, a message or
// SelectedCity is about to index a per-region array.
bool region(int r) { return isRegion(r); }
// Wraps isArmySlot. onArmyList uses it to skip list entries that name no army slot.
bool army(int a) { return isArmySlot(a); }

// ---- From the host -------------------------------------------------------

void onSettings(Sim& sim, const Received&, const Settings& m, const Check& c) {
    GameState& s = sim.st();
    // Writes a setting only when the check accepts the message's value, narrowing it to a byte; a
    // rejected setting keeps the value this machine already had.
    auto take = [&](uint8_t& field, const auto& v) {
        if (c.good(m, v)) field = static_cast<uint8_t>(v);
    };
    take(s.RandomProduction, m.RandomProduction);
    take(s.InvisibleLandscape, m.InvisibleLandscape);
    take(s.AllArmiesVisible, m.AllArmiesVisible);
    // The optional aims are read from indices 1 to 8, one take each, and index 0 is left alone.
    for (int a = 1; a <= 8; ++a) take(s.OptionalAims[a], m.OptionalAims[a]);
    take(s.AiRegionDistribution, m.AiRegionDistribution);
    take(s.AiProsperity, m.AiProsperity);
    take(s.AiInhabitants, m.AiInhabitants);
    take(s.AiMood, m.AiMood);
    take(s.AiCapital, m.AiCapital);
    take(s.OwnInhabitants, m.OwnInhabitants);
    take(s.OwnProsperity, m.OwnProsperity);
    take(s.OwnMood, m.OwnMood);
    take(s.OwnCapital, m.OwnCapital);
    take(s.MapType, m.MapType);
    take(s.AiAggressionPlayers, m.AiAggressionPlayers);
    take(s.AiAggressionAi, m.AiAggressionAi);
    take(s.RelativesFrequency, m.RelativesFrequency);
    take(s.CharactersFrequency, m.CharactersFrequency);
    take(s.InventionsFrequency, m.InventionsFrequency);
    take(s.EconomyFrequency, m.EconomyFrequency);
    take(s.SeaPercent, m.SeaPercent);
    take(s.DominantLandscape, m.DominantLandscape);
    take(s.StartRegionCount, m.StartRegionCount);
    take(s.Difficulty, m.Difficulty);
    take(s.MapHeight, m.MapHeight);
    // MapWidth passes the same check but is assigned without the uint8_t cast that take applies.
    if (c.good(m, m.MapWidth)) s.MapWidth = m.MapWidth;
    // The settings windows show the host's settings.
    for (WindowId w : {WindowId::starteinstellungen, WindowId::auswahl, WindowId::auswahl2, WindowId::auswahl3})
        sim.refresh(w);
}

// Copies both per-region arrays for regions 1 to kRegionCount with no check: First becomes gold
// and Second becomes cereals.
void onRegionGoods(Sim& sim, const Received&, const RegionGoodsPair& m, const Check&) {
    GameState& s = sim.st();
    for (int r = 1; r <= kRegionCount; ++r) {
        s.RegionGoodGold[r] = m.First[r];
        s.RegionGoodCereals[r] = m.Second[r];
    }
}

// Inhabitants come in two messages. This one (712) fills regions 1 to 50, and the game speed is
// applied, with the options window refreshed, only if the check accepts it.
void onMonthInhabitants(Sim& sim, const Received&, const MonthInhabitants& m, const Check& c) {
    GameState& s = sim.st();
    for (int r = 1; r <= 50; ++r) s.RegionInhabitants[r] = m.Inhabitants[r];
    if (c.good(m, m.GameSpeed)) {
        s.GameSpeed = m.GameSpeed;
        sim.refresh(WindowId::optionen);
    }
}

void onMonthInhabitantsRest(Sim& sim, const Received&, const MonthInhabitantsRest& m, const Check&) {
    // The second half is offset by 50, so region 51 reads Inhabitants[1] and region 100 reads
    // Inhabitants[50].
    for (int r = 51; r <= 100; ++r) sim.st().RegionInhabitants[r] = m.Inhabitants[r - 50];
}

// One handler serves every number from 714 to 729. It reads entries from 1 to kArmyListEntries
// until the end marker, and a rejected entry is skipped without stopping the entries after it.
void onArmyList(Sim& sim, const Received&, const ArmyList& m, const Check& c) {
    GameState& s = sim.st();
    for (int g = 1; g <= kArmyListEntries; ++g) {
        const int a = m.Army[g];
        if (a == kArmyListEnd) break;
        if (!army(a) || !c.good(m, m.Army[g])) continue;
        // An entry whose place or target lies off the map is not applied.
        if (!c.good(m, m.PosX[g]) || !c.good(m, m.PosY[g]) || !c.good(m, m.TargetX[g]) || !c.good(m, m.TargetY[g]))
            continue;
        // The place and target are written only once all four coordinates have passed the check
        // above, so an army never gets half of a new position.
        s.ArmyPosX[a] = static_cast<uint16_t>(m.PosX[g]);
        s.ArmyPosY[a] = m.PosY[g];
        s.ArmyTargetX[a] = static_cast<uint16_t>(m.TargetX[g]);
        s.ArmyTargetY[a] = m.TargetY[g];
        // Contact kind and forced march are checked one by one, so a bad value keeps the old one
        // while the position still moves.
        if (c.good(m, m.ContactKind[g])) s.ArmyContactKind[a] = m.ContactKind[g];
        if (c.good(m, m.ForcedMarch[g])) s.ArmyForcedMarch[a] = m.ForcedMarch[g];
        // Strength index and progress are copied as sent, without a check.
        s.ArmyStrengthIndex[a] = m.StrengthIndex[g];
        s.ArmyProgressX[a] = m.ProgressX[g];
        s.ArmyProgressY[a] = m.ProgressY[g];
    }
}

void onRegionOwners(Sim& sim, const Received&, const RegionOwners& m, const Check& c) {
    // Each owner is checked alone, so a rejected entry leaves that region's owner unchanged while
    // the other regions still update.
    for (int r = 1; r <= kRegionCount; ++r)
        if (c.good(m, m.Owner[r])) sim.st().RegionOwner[r] = m.Owner[r];
}

void onRegionProsperities(Sim& sim, const Received&, const RegionProsperities& m, const Check&) {
    // Prosperity is copied for every region with no check.
    for (int r = 1; r <= kRegionCount; ++r) sim.st().RegionProsperity[r] = m.Prosperity[r];
}

// Nation n's relations, on both sides of the table.
void onRelations(Sim& sim, const Received&, const Relations& m, const Check& c) {
    // The table is kept symmetric. For example, Nation 3 with Relation[5] = v writes both [5][3]
    // and [3][5], and Relation[3] writes the diagonal cell [3][3].
    if (!c.good(m, m.Nation)) return;
    GameState& s = sim.st();
    const int n = m.Nation;
    for (int i = 1; i <= kNationCount; ++i) {
        // A rejected relation leaves both mirrored cells as they were.
        if (!c.good(m, m.Relation[i])) continue;
        s.DiplomacyMatrix[i][n] = m.Relation[i];
        s.DiplomacyMatrix[n][i] = m.Relation[i];
    }
}

void onFortressTile(Sim& sim, const Received&, const FortressTile& m, const Check& c) {
    if (!c.good(m, m.TileX) || !c.good(m, m.TileY)) return;
    GameState& s = sim.st();
    // The region is looked up from the tile. Volunteers are stored only when the tile lies in a
    // region, but the tile's garrison is written either way.
    const int r = s.RegionLayer(m.TileX, m.TileY);
    if (region(r)) s.RegionVolunteers[r] = m.Volunteers;
    s.GarrisonLayer(m.TileX, m.TileY) = m.Garrison;
}

void onCapitalPeople(Sim& sim, const Received&, const CapitalPeople& m, const Check& c) {
    if (!c.good(m, m.Region)) return;
    GameState& s = sim.st();
    // Mood is stored through StoreSat and only when checked, while the three faith counts are
    // copied as sent.
    if (c.good(m, m.Mood)) StoreSat(s.RegionMood[m.Region], m.Mood);
    s.RegionChristians[m.Region] = m.Christians;
    s.RegionMoslems[m.Region] = m.Moslems;
    s.RegionPagans[m.Region] = m.Pagans;
}

void onCapitalForces(Sim& sim, const Received&, const CapitalForces& m, const Check& c) {
    if (!c.good(m, m.Region)) return;
    GameState& s = sim.st();
    // Volunteers and the wall are copied unchecked, and the garrison goes through StoreSat.
    s.RegionVolunteers[m.Region] = m.Volunteers;
    s.RegionWall[m.Region] = m.Wall;
    StoreSat(s.RegionGarrison[m.Region], m.Garrison);
}

void onNewArmy(Sim& sim, const Received&, const NewArmy& m, const Check& c) {
    if (!c.good(m, m.Army)) return;
    GameState& s = sim.st();
    // Size is written as soon as the army slot passes; owner and kind are each written only if
    // their own check passes.
    s.ArmySize[m.Army] = m.Size;
    if (c.good(m, m.Nation)) s.ArmyOwner[m.Army] = m.Nation;
    if (c.good(m, m.Kind)) s.ArmyKind[m.Army] = m.Kind;
}

void onArmyDetails(Sim& sim, const Received&, const ArmyDetails& m, const Check& c) {
    if (!c.good(m, m.Army)) return;
    GameState& s = sim.st();
    const int a = m.Army;
    // Only the army, AtHome and HomeRegion are checked; every other figure is copied, and size,
    // motivation and experience are narrowed to uint16_t.
    s.ArmyCondition[a] = m.Condition;
    s.ArmyRestCount[a] = m.RestCount;
    s.ArmyExhaustion[a] = m.Exhaustion;
    if (c.good(m, m.AtHome)) s.ArmyAtHome[a] = m.AtHome;
    if (c.good(m, m.HomeRegion)) s.ArmyHomeRegion[a] = m.HomeRegion;
    s.ArmySize[a] = static_cast<uint16_t>(m.Size);
    s.ArmyMotivation[a] = static_cast<uint16_t>(m.Motivation);
    s.ArmyExperience[a] = static_cast<uint16_t>(m.Experience);
    s.ArmySupply[a] = m.Supply;
}

void onTileInstallations(Sim& sim, const Received&, const TileInstallations& m, const Check& c) {
    // The tile must pass first; after that each of the four installation layers is written only
    // when its own value passes.
    if (!c.good(m, m.TileX) || !c.good(m, m.TileY)) return;
    GameState& s = sim.st();
    const int x = m.TileX, y = m.TileY;
    if (c.good(m, m.Fortification)) s.FortificationLayer(x, y) = m.Fortification;
    if (c.good(m, m.AgrarianDepot)) s.AgrarianDepotLayer(x, y) = m.AgrarianDepot;
    if (c.good(m, m.ObservationPost)) s.ObservationPostLayer(x, y) = m.ObservationPost;
    if (c.good(m, m.Settlement)) s.SettlementLayer(x, y) = m.Settlement;
}

void onNationEvent(Sim& sim, const Received&, const NationEvent& m, const Check&) {
    // Kind and Arg go to ReceiveRandomEvent unchecked, and the same handler serves both 740 from
    // the host and 760 from a joined player.
    ReceiveRandomEvent(sim.st(), m.Kind, m.Arg);
}

// Carries no payload: its arrival alone triggers ReceiveSecession.
void onSecession(Sim& sim, const Received&, const Empty&, const Check&) { ReceiveSecession(sim); }

void onEndNews(Sim& sim, const Received&, const EndNews& m, const Check& c) {
    // Nothing is stored unless Player passes; the warning and end codes are then recorded against
    // that player as the enemy's end news.
    if (!c.good(m, m.Player)) return;
    GameState& s = sim.st();
    s.EnemyWarningCode = m.WarningCode;
    s.EnemyEndCode = m.EndCode;
    s.EnemyEndNation = m.Player;
}

void onArmyRemoved(Sim& sim, const Received&, const ArmyRemoved& m, const Check& c) {
    if (!c.good(m, m.Army)) return;
    // A rejected reason does not stop the removal: the army is still removed, with
    // removal::kBattle as the reason.
    RemoveArmy(sim.st(), m.Army, c.good(m, m.Reason) ? m.Reason : removal::kBattle);
}

void onTileTaken(Sim& sim, const Received&, const TileTaken& m, const Check& c) {
    if (!c.good(m, m.Army) || !c.good(m, m.TileX) || !c.good(m, m.TileY)) return;
    GameState& s = sim.st();
    // The tile takes the owner this machine already holds for the army, not one carried in the
    // message, so it depends on earlier army messages having set ArmyOwner.
    s.OwnerLayer(m.TileX, m.TileY) = s.ArmyOwner[m.Army];
    s.ArmyMotivation[m.Army] = m.Motivation;
    s.ArmyExperience[m.Army] = m.Experience;
}

void onFortChanged(Sim& sim, const Received&, const FortChanged& m, const Check& c) {
    if (!c.good(m, m.Army) || !c.good(m, m.TileX) || !c.good(m, m.TileY) || !c.good(m, m.FortValue)) return;
    GameState& s = sim.st();
    // The old fortification is read before it is overwritten, because the zone to unmark is the
    // one that belonged to the old value; reading it afterwards would unmark the new value's zone.
    const int old = s.FortificationLayer(m.TileX, m.TileY);
    s.FortificationLayer(m.TileX, m.TileY) = m.FortValue;
    s.ArmyMotivation[m.Army] = m.Motivation;
    s.ArmyExperience[m.Army] = m.Experience;
    UnmarkFortZone(s, m.TileX, m.TileY, FortZoneOf(old));
}

// The end message: the program closes on the third second after it.
void onGameEnds(Sim& sim, const Received&, const Empty&, const Check&) { sim.notify({NoticeKind::NetworkGameEnds}); }

// ---- From a joined player, at the host -----------------------------------

// The answers are built from the host's own fortress click and capital.
void onFortressRequest(Sim& sim, const Received&, const Empty&, const Check&) {
    GameState& s = sim.st();
    // The host's stored click becomes a tile by integer division: with ViewOriginX 10 and
    // FortressClickX 120, 120 / 50 = 2, plus 1, gives x = 13.
    const int x = s.ViewOriginX + s.FortressClickX / 50 + 1, y = s.ViewOriginY + s.FortressClickY / 50 + 1;
    // A click that falls off the map sends no answer at all.
    if (!inMap(x, y)) return;
    const int r = s.RegionLayer(x, y);
    // The answer goes out as 733, which receivers route to onFortressTile; Volunteers is 0 when
    // the tile lies in no region.
    PostMessage(s, 733,
                FortressTile{.Volunteers = region(r) ? s.RegionVolunteers[r] : 0,
                             .Garrison = s.GarrisonLayer(x, y),
                             .TileX = static_cast<int16_t>(x),
                             .TileY = static_cast<uint8_t>(y)});
}

void onCapitalPeopleRequest(Sim& sim, const Received&, const Empty&, const Check&) {
    GameState& s = sim.st();
    // The host answers about its own SelectedCity, not a region named in the request, which
    // carries nothing; with no valid selection nothing is sent.
    const int r = s.SelectedCity;
    if (!region(r)) return;
    // Mood is cast to uint16_t before widening, so the stored bits are sent as a value from 0 to
    // 65535.
    PostMessage(s, 734,
                CapitalPeople{.Mood = static_cast<int32_t>(static_cast<uint16_t>(s.RegionMood[r])),
                              .Christians = s.RegionChristians[r],
                              .Moslems = s.RegionMoslems[r],
                              .Pagans = s.RegionPagans[r],
                              .Region = static_cast<uint8_t>(r)});
}

void onCapitalForcesRequest(Sim& sim, const Received&, const Empty&, const Check&) {
    GameState& s = sim.st();
    const int r = s.SelectedCity;
    if (!region(r)) return;
    // Posted as 735, which receivers apply through onCapitalForces.
    PostMessage(s, 735,
                CapitalForces{.Volunteers = s.RegionVolunteers[r],
                              .Wall = s.RegionWall[r],
                              .Garrison = static_cast<int32_t>(s.RegionGarrison[r]),
                              .Region = static_cast<uint8_t>(r)});
}

void onRegionUpload(Sim& sim, const Received&, const RegionUpload& m, const Check& c) {
    // Only the region number is checked; the seven figures after it are copied as sent.
    if (!c.good(m, m.Region)) return;
    GameState& s = sim.st();
    const int r = m.Region;
    s.RegionProsperity[r] = m.Prosperity;
    s.RegionMood[r] = m.Mood;
    s.RegionInhabitants[r] = m.Inhabitants;
    s.RegionMoslems[r] = m.Moslems;
    s.RegionChristians[r] = m.Christians;
    s.RegionPagans[r] = m.Pagans;
    s.RegionVolunteers[r] = m.Volunteers;
}

void onNationUpload(Sim& sim, const Received&, const NationUpload& m, const Check& c) {
    // StoreNationUpload receives the check too, but it is reached only after Player passes.
    if (c.good(m, m.Player)) StoreNationUpload(sim.st(), m, c);
}

void onRaisedArmy(Sim& sim, const Received&, const RaisedArmy& m, const Check& c) {
    // All six index-like fields must pass before anything is written, so one bad field drops the
    // whole message. This differs from onNewArmy, which applies the fields that pass.
    if (!c.good(m, m.Army) || !c.good(m, m.PosX) || !c.good(m, m.PosY) || !c.good(m, m.Kind) || !c.good(m, m.Owner) ||
        !c.good(m, m.HomeRegion))
        return;
    GameState& s = sim.st();
    const int a = m.Army;
    s.ArmySize[a] = m.Size;
    s.ArmyMotivation[a] = m.Motivation;
    s.ArmyExperience[a] = m.Experience;
    s.ArmyPosX[a] = static_cast<uint16_t>(m.PosX);
    s.ArmyPosY[a] = m.PosY;
    s.ArmyKind[a] = m.Kind;
    s.ArmyOwner[a] = m.Owner;
    s.ArmyHomeRegion[a] = m.HomeRegion;
}

// ---- Keys and fills --------------------------------------------------------

uint32_t once(const Empty&) { return 0; }
// Each keyed row takes one of these. once and onceSettings give every message of their type the
// same key, 0, while the others key by the tile, region, player or nation they carry.
uint32_t onceSettings(const Settings&) { return 0; }
// TileX 3 and TileY 7 give 3 * 256 + 7 = 775. While TileY stays below 256, no two tiles share a
// key.
uint32_t tileKey(const TileInstallations& m) { return static_cast<uint32_t>(m.TileX) * 256u + m.TileY; }
// One key per region number.
uint32_t regionKey(const RegionUpload& m) { return m.Region; }
uint32_t uploadKey(const NationUpload& m) { return m.Player; }
uint32_t relationsKey(const Relations& m) { return m.Nation; }

// A capital build carries the square's new code.
void fillCapitalBuilding(const GameState& s, CapitalBuilding& m) {
    // Only a valid region with column and row each from 1 to 12 is filled; otherwise GridCode
    // keeps whatever the message already held.
    if (region(m.Region) && m.Column >= 1 && m.Column <= 12 && m.Row >= 1 && m.Row <= 12)
        m.GridCode = s.CityGrid[m.Region][m.Column][m.Row];
}

using F = MessageFrom;
using A = Addressing;

// Built once, on the first call, as a function-local static. Some handlers sit under several
// numbers, such as onRelations under 732, 750, 761 and 786, with each row naming who sends it and
// to whom.
const std::vector<MessageRow>& table() {
    static const std::vector<MessageRow> rows = {
        // The start.
        MessageRow::handled<Settings, onSettings, onceSettings>(
            {.first = 1, .name = "new-game settings", .from = F::Host, .to = A::All, .keyed = true}),
        MessageRow::handled<RegionGoodsPair, onRegionGoods>(
            {.first = 2, .name = "region gold and cereals", .from = F::Host, .to = A::All}),
        // The host's monthly chain.
        MessageRow::handled<MonthInhabitants, onMonthInhabitants>(
            {.first = 712, .name = "inhabitants 1..50 and speed", .from = F::Host, .to = A::All}),
        MessageRow::handled<MonthInhabitantsRest, onMonthInhabitantsRest>(
            {.first = 713, .name = "inhabitants 51..100", .from = F::Host, .to = A::All}),
        MessageRow::handled<ArmyList, onArmyList>(
            {.first = 714, .last = 729, .name = "army list", .from = F::Host, .to = A::All}),
        MessageRow::handled<RegionOwners, onRegionOwners>(
            {.first = 730, .name = "region owners", .from = F::Host, .to = A::All}),
        MessageRow::handled<RegionProsperities, onRegionProsperities>(
            {.first = 731, .name = "region prosperity", .from = F::Host, .to = A::All}),
        // What only the host decides.
        MessageRow::handled<Relations, onRelations, relationsKey>(
            {.first = 732, .name = "relations", .from = F::Host, .to = A::All, .keyed = true}),
        MessageRow::handled<FortressTile, onFortressTile>(
            {.first = 733, .name = "fortress tile", .from = F::Host, .to = A::All}),
        MessageRow::handled<CapitalPeople, onCapitalPeople>(
            {.first = 734, .name = "capital's people", .from = F::Host, .to = A::All}),
        MessageRow::handled<CapitalForces, onCapitalForces>(
            {.first = 735, .name = "capital's forces", .from = F::Host, .to = A::All}),
        MessageRow::handled<NewArmy, onNewArmy>({.first = 736, .name = "army raised", .from = F::Host, .to = A::All}),
        MessageRow::handled<ArmyDetails, onArmyDetails>(
            {.first = 737, .name = "army details", .from = F::Host, .to = A::All}),
        MessageRow::handled<TileInstallations, onTileInstallations, tileKey>(
            {.first = 738, .name = "tile installations", .from = F::Host, .to = A::All, .keyed = true}),
        MessageRow::carrying<CapitalBuilding, CommandId::BuildInCapital, fillCapitalBuilding>(
            {.first = 739, .name = "capital building", .from = F::Host, .to = A::All}),
        MessageRow::handled<NationEvent, onNationEvent>(
            {.first = 740, .name = "random event", .from = F::Host, .to = A::All}),
        MessageRow::handled<Empty, onSecession>({.first = 741, .name = "secession", .from = F::Host, .to = A::All}),
        MessageRow::handled<EndNews, onEndNews>({.first = 743, .name = "end or warning", .from = F::Host, .to = A::All}),
        // From a joined player to the host.
        MessageRow::handled<Empty, onFortressRequest, once>(
            {.first = 744, .name = "fortress request", .from = F::Joined, .to = A::Host, .keyed = true}),
        MessageRow::handled<Empty, onCapitalPeopleRequest, once>(
            {.first = 745, .name = "capital's people request", .from = F::Joined, .to = A::Host, .keyed = true}),
        MessageRow::handled<Empty, onCapitalForcesRequest, once>(
            {.first = 746, .name = "capital's forces request", .from = F::Joined, .to = A::Host, .keyed = true}),
        MessageRow::handled<RegionUpload, onRegionUpload, regionKey>(
            {.first = 747, .name = "region upload", .from = F::Joined, .to = A::Host, .keyed = true}),
        MessageRow::carrying<ArmySelected, CommandId::RequestArmyDetails>(
            {.first = 748, .name = "army selected", .from = F::Joined, .to = A::Host}),
        MessageRow::handled<NationUpload, onNationUpload, uploadKey>(
            {.first = 749, .name = "nation upload", .from = F::Joined, .to = A::Host, .keyed = true}),
        MessageRow::handled<Relations, onRelations, relationsKey>(
            {.first = 750, .name = "relations", .from = F::Joined, .to = A::Host, .keyed = true}),
        MessageRow::carrying<CapitalBuilding, CommandId::BuildInCapital, fillCapitalBuilding>(
            {.first = 751, .name = "capital building", .from = F::Joined, .to = A::Host}),
        MessageRow::handled<TileInstallations, onTileInstallations, tileKey>(
            {.first = 752, .name = "tile installations", .from = F::Joined, .to = A::Host, .keyed = true}),
        MessageRow::carrying<ArmyOrder, CommandId::OrderArmy>(
            {.first = 753, .name = "army order", .from = F::Joined, .to = A::Host}),
        MessageRow::handled<NationEvent, onNationEvent>(
            {.first = 760, .name = "realm event", .from = F::Joined, .to = A::Host}),
        MessageRow::handled<Relations, onRelations, relationsKey>(
            {.first = 761, .name = "own relations", .from = F::Joined, .to = A::Host, .keyed = true}),
        MessageRow::handled<EndNews, onEndNews>({.first = 765, .name = "end or warning", .from = F::Joined, .to = A::Host}),
        // The host's again.
        MessageRow::handled<ArmyRemoved, onArmyRemoved>(
            {.first = 779, .name = "army removed", .from = F::Host, .to = A::All}),
        MessageRow::handled<TileTaken, onTileTaken>({.first = 780, .name = "tile taken", .from = F::Host, .to = A::All}),
        MessageRow::handled<FortChanged, onFortChanged>(
            {.first = 781, .name = "fortification changed", .from = F::Host, .to = A::All}),
        MessageRow::handled<RaisedArmy, onRaisedArmy>(
            {.first = 782, .name = "army raised by a joined player", .from = F::Joined, .to = A::Host}),
        MessageRow::handled<Relations, onRelations, relationsKey>(
            {.first = 786, .name = "own relations", .from = F::Host, .to = A::All, .keyed = true}),
        MessageRow::handled<Empty, onGameEnds>({.first = 792, .name = "end of the game", .from = F::Host, .to = A::All}),
    };
    // Every call returns the same vector, so the span and row pointers handed out below stay valid
    // for the program's life.
    return rows;
}

}  // namespace

// A read-only view over the static rows, in table order.
std::span<const MessageRow> MessageTable() { return table(); }

// Scans the rows in order and returns the first whose holds accepts the type, so a range row such
// as 714..729 answers for each number in it; returns nullptr when no row accepts the type.
const MessageRow* FindMessage(uint16_t type) {
    for (const MessageRow& r : table())
        if (r.holds(type)) return &r;
    return nullptr;
}

}  // namespace kalvor
