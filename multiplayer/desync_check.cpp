#include "multiplayer/desync_check.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "armies/tile_messages.h"
#include "core/outbox.h"
#include "state/game_state.h"
#include "state/state_schema.h"
#include "state/nations.h"
#include "state/players.h"

namespace kalvor {

namespace {

// The players' entries of a per-nation field.
constexpr LeftOutField PlayersOnly(std::string_view name) {
    return {name, playerNation(1), playerNation(kPlayerCount)};
}

// The shared fields that a machine works out on its own between two of the
// host's monthly corrections, left out of the month's comparison.
constexpr LeftOutField kLeftOut[] = {
    // Every machine moves every army, step by step under its own processor
    // class, and finds its contacts; the host's army list puts place,
    // target and contact right once a month, and the march goes on at once
    // on every machine while the rest of the chain is on its way.
    {"ArmyPosX"}, {"ArmyPosY"}, {"ArmyTargetX"}, {"ArmyTargetY"}, {"ArmyStepDirection"}, {"ArmyProgressX"},
    {"ArmyProgressY"}, {"ArmyTrailX"}, {"ArmyTrailY"}, {"ArmyAtHome"}, {"ArmyRestCount"}, {"ArmyExhaustion"},
    {"ArmyForcedMarch"}, {"ArmyMarchFactor"}, {"ArmyTerrainSpeed"}, {"ArmyContactKind"}, {"ArmyContactArmy"},
    {"ArmyContactRegion"}, {"ArmyContactX"}, {"ArmyContactY"}, {"ArmyRetreating"}, {"ArmyAlarmCounter"},
    {"ArmyStrengthIndex"},
    // Only the host fights the battles and sieges, feeds, pays and musters
    // the armies; it sends their outcomes (an army raised or removed, a
    // tile taken, a fortification broken, the nations' totals), not each
    // army's figures.
    {"ArmySize"}, {"ArmyAwaitingMuster"}, {"ArmyAiOrder"}, {"ArmyFieldPower"}, {"ArmySiegePower"},
    {"ArmyCondition"}, {"ArmySupply"}, {"ArmyMotivation"}, {"ArmyExperience"}, {"ArmyHomeRegion"},
    // Each machine's date window runs its own clock: its months and the
    // steps of its yearly turn come when its own timers say, a moment
    // before or after the host's.
    {"Month"}, {"Year"}, {"TurnStep"}, {"TurnNation"},
    // The tiles' owners, borders, fortress zones and force centres follow
    // the armies' marches on each machine.
    {"OwnerLayer"}, {"BorderLayer"}, {"FortZoneLayer"}, {"ForceCentreLayer"},
    // Each machine's yearly step changes its own player's regions and
    // drifts the computer nations' relations towards its own player; the
    // host's growth of the regions' faiths and volunteers is not sent.
    {"RegionChristians"}, {"RegionMoslems"}, {"RegionPagans"}, {"RegionVolunteers"}, {"DiplomacyMatrix"},
    // Each player's machine counts its own people and volunteers in its
    // yearly step and recruitments; the others hold the host's count of
    // the world turn. The computer nations' are the host's alone, and so
    // is every nation's count of regions (the monthly chain brings it).
    PlayersOnly("NationSubjects"), PlayersOnly("NationVolunteers"),
    // Each machine lays out the capitals' grids itself (its own) and sizes
    // every capital from its grid month by month.
    {"RegionCitySize"},
    // Every machine feeds and forages every army on its map month by month,
    // from the home region's and the foraged region's people; the host's
    // chain puts the inhabitants right, and a machine's own month (a
    // moment apart from the host's) may fall between the chain's first
    // message and its last.
    {"RegionInhabitants"},
    // A player's army in training is its own machine's: its slot takes
    // owner and kind at the order, and the others learn them when it
    // stands on the map (the host announces it, a joined player sends it).
    {"ArmyOwner", firstPlayerArmySlot(1), lastPlayerArmySlot(kPlayerCount)},
    {"ArmyKind", firstPlayerArmySlot(1), lastPlayerArmySlot(kPlayerCount)},
    // A player's military totals are tallied on its own machine whenever
    // its yearly step or its troops window asks, and its events move its
    // armies' motivation; the others have them as it last sent them. The
    // computer nations' are the host's alone and are compared.
    PlayersOnly("TroopsLightInfantry"), PlayersOnly("TroopsHeavyInfantry"), PlayersOnly("TroopsEliteInfantry"),
    PlayersOnly("TroopsLightCavalry"), PlayersOnly("TroopsHeavyCavalry"), PlayersOnly("TroopsMountedArchers"),
    PlayersOnly("TroopsArchers"), PlayersOnly("TroopsEliteArchers"), PlayersOnly("TroopsCatapults"),
    PlayersOnly("TroopsSiegeTowers"), PlayersOnly("TroopsRamDevices"), PlayersOnly("TroopsMobileLadders"),
    PlayersOnly("TroopsGalleys"), PlayersOnly("TroopsSailingShips"), PlayersOnly("TroopsCamelWarriors"),
    PlayersOnly("TroopsMountainWarriors"), PlayersOnly("NationStrength"), PlayersOnly("NationDevices"),
    PlayersOnly("NationShips"), PlayersOnly("NationFieldPower"), PlayersOnly("NationSiegePower"),
    PlayersOnly("NationNavalPower"), PlayersOnly("NationArmyMotivation"),
};

// A hash of 0 would read as "no hash"; every table hashes to something.
uint32_t placeHash(uint32_t h) { return h == 0 ? 1 : h; }

// The tables' hashes in the message's places: one table a place, the
// tables beyond the last place mixed into it.
std::vector<uint32_t> placed(const GameState& s) {
    std::vector<uint32_t> out(msg::kMonthTableHashes, 0);
    const std::vector<TableHash> tables = SharedTableHashes(s, kLeftOut);
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const std::size_t at = std::min<std::size_t>(i, msg::kMonthTableHashes - 1);
        out[at] = at == i ? tables[i].hash : (out[at] * 0x9E3779B1u) ^ tables[i].hash;
    }
    for (uint32_t& h : out) h = placeHash(h);
    return out;
}
}  // namespace

void PutMonthHashes(const GameState& s, msg::MonthProsperity& m) {
    const std::vector<uint32_t> h = placed(s);
    for (int i = 1; i <= msg::kMonthTableHashes; ++i) m.TableHash[i] = h[static_cast<std::size_t>(i - 1)];
}

std::span<const LeftOutField> MonthCheckLeftOut() { return kLeftOut; }

namespace {
const std::vector<TableHash>& hashedTables() {
    static const std::vector<TableHash> names = [] {
        const auto st = std::make_unique<GameState>();
        return SharedTableHashes(*st, kLeftOut);
    }();
    return names;
}
}  // namespace

int HashedTableCount() { return static_cast<int>(hashedTables().size()); }

const char* HashedTableName(int place) {
    const std::vector<TableHash>& names = hashedTables();
    if (place < 1 || place > static_cast<int>(names.size())) return "";
    if (place == msg::kMonthTableHashes && names.size() > msg::kMonthTableHashes) return "the last tables";
    return names[static_cast<std::size_t>(place - 1)].table;
}

std::string DifferingTableNames(uint32_t places) {
    std::string names;
    for (int p = 1; p <= kArmiesPlace; ++p) {
        if ((places >> (p - 1) & 1u) == 0) continue;
        if (!names.empty()) names += ", ";
        names += p == kArmiesPlace ? "the armies" : HashedTableName(p);
    }
    return names;
}

void BeginArmyList(GameState& s) {
    // The list begins at the first slot when the last one came to its end.
    s.ArmyListWhole = s.ArmyListEnded;
    s.ArmyListEnded = 0;
    s.OwnArmyListed.fill(0);
}

void NoteListedArmy(GameState& s, int army) {
    if (const int k = playerArmySlotPlace(s.LocalPlayer, army); k != 0) s.OwnArmyListed[k] = 1;
}

void EndArmyList(GameState& s) { s.ArmyListEnded = 1; }

namespace {
constexpr const char* kMapTable = "MapLayers";

// The map's place among the hashes; 0 when the map shares the last place
// with other tables.
int mapPlace() {
    static const int place = [] {
        for (int p = 1; p < msg::kMonthTableHashes; ++p)
            if (std::strcmp(HashedTableName(p), kMapTable) == 0) return p;
        return 0;
    }();
    return place;
}

// Tile (x, y)'s installations as they stood before this machine changed
// them, by note k of the tiles on their way.
msg::TileInstallations noted(const GameState& s, int k) {
    msg::TileInstallations t;
    t.Fortification = s.TileOnItsWayBefore[k][1];
    t.AgrarianDepot = s.TileOnItsWayBefore[k][2];
    t.ObservationPost = s.TileOnItsWayBefore[k][3];
    t.Settlement = s.TileOnItsWayBefore[k][4];
    t.TileX = static_cast<int16_t>(s.TileOnItsWayX[k]);
    t.TileY = s.TileOnItsWayY[k];
    return t;
}

void setInstallations(GameState& s, const msg::TileInstallations& t) {
    s.FortificationLayer(t.TileX, t.TileY) = t.Fortification;
    s.AgrarianDepotLayer(t.TileX, t.TileY) = t.AgrarianDepot;
    s.ObservationPostLayer(t.TileX, t.TileY) = t.ObservationPost;
    s.SettlementLayer(t.TileX, t.TileY) = t.Settlement;
}

// The tiles whose messages still wait in this machine's outbox.
std::vector<std::pair<int, int>> tilesWaiting(const GameState& s) {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < OutboxWaiting(s); ++i) {
        const OutgoingMessage m = OutboxEntry(s, i);
        if (m.type != msgid::JoinedTileInstallations) continue;
        msg::TileInstallations t;
        DecodePayload(m.payload, t);
        out.emplace_back(t.TileX, t.TileY);
    }
    return out;
}

// At a month's check: a tile whose message still waits may be on its way
// for the next check too; one that left before the last check reached the
// host before this month's hashes were laid out, and is let go.
void keepTilesOnTheirWay(GameState& s) {
    const uint16_t now = s.DesyncMonthsChecked;
    const std::vector<std::pair<int, int>> waiting = tilesWaiting(s);
    int kept = 0;
    for (int k = 1; k <= s.TilesOnTheirWay; ++k) {
        uint16_t until = s.TileOnItsWayUntil[k];
        if (std::find(waiting.begin(), waiting.end(), std::pair<int, int>{s.TileOnItsWayX[k], s.TileOnItsWayY[k]}) !=
            waiting.end())
            until = static_cast<uint16_t>(now + 1);
        if (until < now) continue;
        ++kept;
        s.TileOnItsWayX[kept] = s.TileOnItsWayX[k];
        s.TileOnItsWayY[kept] = s.TileOnItsWayY[k];
        s.TileOnItsWayBefore[kept] = s.TileOnItsWayBefore[k];
        s.TileOnItsWayUntil[kept] = until;
    }
    s.TilesOnTheirWay = static_cast<uint8_t>(kept);
    // Tiles the list had no room for: the map waits while any of them may
    // still be waiting to leave.
    if (s.MapComparedFrom > now && !waiting.empty())
        s.MapComparedFrom = static_cast<uint16_t>(now + 2);
}

// Whether the host's hash of the map is that of this machine's map as it
// stood before the last of the tiles on their way: the host has had the
// messages up to some tile and not those after it. The map is put back as
// it stands.
bool mapFitsBeforeTilesOnTheirWay(GameState& s, uint32_t hostHash) {
    const int n = s.TilesOnTheirWay;
    std::vector<msg::TileInstallations> standing(static_cast<std::size_t>(n) + 1);
    bool fits = false;
    int k = n;
    for (; k >= 1 && !fits; --k) {
        standing[static_cast<std::size_t>(k)] = TileInstallationsAt(s, s.TileOnItsWayX[k], s.TileOnItsWayY[k]);
        setInstallations(s, noted(s, k));
        fits = placeHash(SharedTableHash(s, kMapTable, kLeftOut)) == hostHash;
    }
    for (int j = k + 1; j <= n; ++j) setInstallations(s, standing[static_cast<std::size_t>(j)]);
    return fits;
}

// Whether an army of this machine's player that the host has had time to
// hear of is missing from the month's list (a list that names every army).
// It was reported before the check two months back: its message had a
// whole month to reach the host before the host made this list.
bool ownArmyMissing(const GameState& s) {
    if (s.ArmyListWhole == 0 || s.ArmyListEnded == 0) return false;
    for (int k = 1; k <= kPlayerArmySlots; ++k) {
        const int a = firstPlayerArmySlot(s.LocalPlayer) + k - 1;
        const uint16_t reported = s.OwnArmyReported[k];
        if (s.ArmySize[a] != 0 && s.ArmyPosX[a] != 0 && reported != 0 && reported < s.DesyncMonthsChecked &&
            s.OwnArmyListed[k] == 0)
            return true;
    }
    return false;
}
}  // namespace

bool CheckMonthHashes(GameState& s, const msg::MonthProsperity& m) {
    bool sent = false;
    for (int i = 1; i <= msg::kMonthTableHashes; ++i) sent = sent || m.TableHash[i] != 0;
    if (!sent) return true;
    const std::vector<uint32_t> mine = placed(s);
    // Every table that differs: one that differs for a moment must not hide
    // another behind it.
    uint32_t differing = 0;
    for (int i = 1; i <= msg::kMonthTableHashes; ++i)
        if (mine[static_cast<std::size_t>(i - 1)] != m.TableHash[i]) differing |= 1u << (i - 1);
    if (ownArmyMissing(s)) differing |= 1u << (kArmiesPlace - 1);
    // The tiles this machine sent shortly before the host's month may have
    // reached the host after it laid out its hashes: the map agrees when
    // it agrees without them. So does a map of more tiles than the list
    // held, until they have surely arrived.
    keepTilesOnTheirWay(s);
    if (const int map = mapPlace(); map != 0 && (differing >> (map - 1) & 1u) != 0 &&
                                    (s.DesyncMonthsChecked < s.MapComparedFrom ||
                                     mapFitsBeforeTilesOnTheirWay(s, m.TableHash[map])))
        differing &= ~(1u << (map - 1));
    if (s.DesyncMonthsChecked < UINT16_MAX) ++s.DesyncMonthsChecked;
    if (differing == 0) return true;
    if (s.DesyncMonthsDiffering < UINT16_MAX) ++s.DesyncMonthsDiffering;
    s.DesyncTables = static_cast<uint16_t>(differing);
    std::fprintf(stderr, "kalvor: month %d of %d: this machine's world differs from the host's in %s\n", s.Month,
                 700 + s.Year, DifferingTableNames(differing).c_str());
    return false;
}

}  // namespace kalvor
