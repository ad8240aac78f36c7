/*
 * Raises armies for the local nation in capitals and fortresses. An order is checked first, and
 * the last failing test decides the reason. It is then paid in gold, partly given back from
 * weapon-part stocks, and its men are taken from the volunteers. A free army slot of the local
 * player is filled at position 0, 0, and a rate derived from the order sets how fast progress
 * climbs to 220. Capital training is kept per region and fortress training per slot, with the
 * tile's recruitment code set to slot + 20; both share FortressRecruitPenalty, indexed by army
 * minus 255. The clock rows at the end advance both, place finished armies and time the refusal
 * notices.
 */
#include "realm/recruitment.h"

#include "armies/army_messages.h"
#include "core/sim.h"
#include "core/message_payloads.h"
#include "state/net_role.h"
#include "core/outbox.h"
#include "armies/army_records.h"
#include "turn/computers/ai_common.h"
#include "core/game_clock.h"
#include "state/guarded.h"
#include "state/local_player.h"

namespace kalvor {

namespace {
// recruitKind looks rows up at index kind - 1 for kinds 1..16, so the rows follow the same kind
// numbers as playerPower's switch.
constexpr RecruitKind kKinds[16] = {
    {"light infantry", 5, 10, 1, 2, 4, 28},      {"heavy infantry", 10, 40, 1, 2, 6, 28},
    {"elite infantry", 15, 100, 1, 4, 8, 28},    {"light cavalry", 10, 40, 2, 2, 6, 29},
    {"heavy cavalry", 15, 70, 2, 2, 8, 29},      {"mounted archers", 10, 60, 2, 4, 4, 29},
    {"archers", 5, 30, 1, 4, 2, 28},             {"elite archers", 10, 110, 1, 8, 2, 28},
    {"catapults", 70, 110, 3, 3000, 300, 30},    {"siege-tower", 70, 100, 3, 2500, 300, 30},
    {"ram-device", 15, 80, 3, 2500, 50, 30},     {"siege-ladders", 15, 70, 3, 2500, 100, 30},
    {"galleys", 90, 90, 3, 2000, 200, 31},       {"sailing ships", 200, 120, 3, 4000, 400, 31},
    {"camel warriors", 10, 50, 2, 2, 6, 29},     {"mountain warriors", 6, 50, 1, 2, 4, 28},
};

// Training ends when progress reaches this. With RecruitStep's steps of 1..7, that takes 220 ticks
// at the slowest class and 32 at the fastest (7 * 32 = 224).
constexpr int kFullProgress = 220;

// The field and siege values the capital gives a new army of player p.
uint16_t playerPower(const GameState& s, int p, int kind, bool siege) {
    // Players 1..6 only; any other player, or a kind outside 1..16, gets 0.
    if (p < 1 || p > 6) return 0;
    const TroopKindValueTable& t = s;
    switch (kind) {
        case 1: return siege ? t.SiegePowerLightInfantry[p] : t.FieldPowerLightInfantry[p];
        case 2: return siege ? t.SiegePowerHeavyInfantry[p] : t.FieldPowerHeavyInfantry[p];
        case 3: return siege ? t.SiegePowerEliteInfantry[p] : t.FieldPowerEliteInfantry[p];
        case 4: return siege ? t.SiegePowerLightCavalry[p] : t.FieldPowerLightCavalry[p];
        case 5: return siege ? t.SiegePowerHeavyCavalry[p] : t.FieldPowerHeavyCavalry[p];
        case 6: return siege ? t.SiegePowerMountedArchers[p] : t.FieldPowerMountedArchers[p];
        case 7: return siege ? t.SiegePowerArchers[p] : t.FieldPowerArchers[p];
        case 8: return siege ? t.SiegePowerEliteArchers[p] : t.FieldPowerEliteArchers[p];
        case 9: return siege ? t.SiegePowerCatapults[p] : t.FieldPowerCatapults[p];
        case 10: return siege ? t.SiegePowerSiegeTowers[p] : t.FieldPowerSiegeTowers[p];
        case 11: return siege ? t.SiegePowerRamDevices[p] : t.FieldPowerRamDevices[p];
        case 12: return siege ? t.SiegePowerMobileLadders[p] : t.FieldPowerMobileLadders[p];
        case 13: return siege ? t.SiegePowerGalleys[p] : t.FieldPowerGalleys[p];
        case 14: return siege ? t.SiegePowerSailingShips[p] : t.FieldPowerSailingShips[p];
        case 15: return siege ? t.SiegePowerCamelWarriors[p] : t.FieldPowerCamelWarriors[p];
        case 16: return siege ? t.SiegePowerMountainWarriors[p] : t.FieldPowerMountainWarriors[p];
        default: return 0;
    }
}

// The first of the local player's twenty slots without men; 0 when all
// are in use.
int freePlayerSlot(const GameState& s) {
    const int p = s.LocalPlayer;
    // A player outside 1..kPlayerCount has no slots, so an order that passes every other test
    // refuses with NoSlot.
    if (p < 1 || p > kPlayerCount) return 0;
    for (int a = firstPlayerArmySlot(p); a <= lastPlayerArmySlot(p); ++a)
        if (s.ArmySize[a] == 0) return a;
    return 0;
}

// The fields every newly raised army of nation n takes, with `men` men
// (pieces for devices and ships already divided).
void fillArmy(GameState& s, int a, int kind, int n, int region, int size) {
    s.ArmyOwner[a] = static_cast<uint8_t>(n);
    s.ArmyKind[a] = static_cast<uint8_t>(kind);
    s.ArmyHomeRegion[a] = static_cast<uint8_t>(region);
    s.ArmySize[a] = static_cast<uint16_t>(size);
    // Supply comes from the size. A device army counts pieces, so 3 catapults give 300 / 62 = 4;
    // 620 foot soldiers give 620 / 62 = 10.
    s.ArmySupply[a] = troop::isDeviceKind(kind) ? size * 100 / 62 : size / 62;
    s.ArmyCondition[a] = 100;
    s.ArmyMotivation[a] = s.NationArmyMotivation[n];
    s.ArmyExperience[a] = s.NationArmyExperience[n];
    s.ArmyExhaustion[a] = 0;
    // Position 0, 0 keeps the army off the map while it trains. RebuildCapitalRecruitSlots relies
    // on ArmyPosX 0 to find capital trainees, and placeArmy sets the real tile.
    s.ArmyPosX[a] = 0;
    s.ArmyPosY[a] = 0;
    s.ArmyTargetX[a] = 0;
    s.ArmyTargetY[a] = 0;
}

// Tells the other players of a newly placed army: the host announces it
// (NewArmy), a joined player sends the whole army (RaisedArmy).
void notifyArmy(GameState& s, int a) {
    if (RunningAs(s, NetRole::Host)) {
        QueueNetArmyState(s, a, LocalNation(s));
    } else if (RunningAs(s, NetRole::Joined)) {
        PostNetRaisedArmy(s, a);
    }
}

// The army stands on (x, y): its forced cut applied, announced, its sound
// played when the gate allows.
void placeArmy(Sim& sim, int a, int x, int y) {
    GameState& s = sim.st();
    s.ArmyPosX[a] = static_cast<uint16_t>(x);
    s.ArmyPosY[a] = static_cast<uint8_t>(y);
    s.ArmyProgressX[a] = 50;
    s.ArmyProgressY[a] = 50;
    // Its owner sees it at once; the sight count of the turn takes over.
    if (s.ArmySeenCount[a] == 0) s.ArmySeenCount[a] = 1;
    // Player army slots map to 1..120 by subtracting 255. A forced order's penalty lowers
    // experience once: penalty 28 on experience 500 gives 972 * 500 / 1000 = 486. It is then
    // cleared, so a later placement cannot apply it again.
    const int slot = a - 255;
    if (slot >= 1 && slot <= kFortressRecruitSlots && s.FortressRecruitPenalty[slot] > 0) {
        s.ArmyExperience[a] = static_cast<uint16_t>((1000 - s.FortressRecruitPenalty[slot]) * s.ArmyExperience[a] / 1000);
        s.FortressRecruitPenalty[slot] = 0;
    }
    // The outbox lays the message out at once: announced after the cut, a
    // joined player's army reaches the host with the experience it holds.
    notifyArmy(s, a);
    if (const RecruitKind* k = recruitKind(s.ArmyKind[a]); k && TakeSoundGate(s)) sim.playSound(2, k->sound);
}

// The maximum the volunteers allow, widened by the special regions that
// give more volunteers for the kind's group.
int64_t widened(const GameState& s, int kind, int64_t v) {
    // Each special-region flag adds half of v. With both at 0 the result is v, with one at 1 it is
    // 1.5 v (1000 becomes 1500), and with both at 1 it is 2 v.
    auto extra = [&](int i, int j) { return v * (2 + s.SpecialRegionOwned[i] + s.SpecialRegionOwned[j]) / 2; };
    if (troop::isFootKind(kind)) return extra(2, 4);
    if (troop::isShipKind(kind)) return extra(5, 6);
    if (kind == troop::kCamelWarriors) return extra(14, 15);
    return v;
}

// A tile whose recruitment code is a training code.
bool training(int code) { return code >= fortcode::kFirstTraining && code <= fortcode::kLastTraining; }
}  // namespace

// Any kind outside 1..16 gives nullptr, which every caller checks before reading a field.
const RecruitKind* recruitKind(int kind) { return kind >= 1 && kind <= 16 ? &kKinds[kind - 1] : nullptr; }

// Device orders count each piece as 100 men, so 3 catapults are 300 men for gold, volunteers and
// the 65535 limit; fillArmy gets men / 100 back as the size.
int64_t RecruitMen(int kind, int count) { return troop::isDeviceKind(kind) ? int64_t{count} * 100 : count; }

// Lower rates train faster: rate 50 gives a step of 4, so 220 / 4 = 55 ticks. Rate 0 gives 0 and
// never finishes, which is how idle capital regions stand still.
int RecruitStep(int rate) {
    if (rate <= 0) return 0;
    if (rate <= 33) return 7;
    if (rate <= 40) return 6;
    if (rate <= 49) return 5;
    if (rate <= 64) return 4;
    if (rate <= 91) return 3;
    if (rate <= 165) return 2;
    return 1;
}

void CreditWeaponParts(GameState& s, int kind, int32_t cost) {
    const RecruitKind* k = recruitKind(kind);
    const int n = LocalNation(s);
    if (!k || n == 0 || cost <= 0) return;
    // Each share of the cost moves from a parts stock to the nation's gold, and only when the
    // stock holds the whole share; a short stock gives nothing rather than a part.
    auto take = [&](int32_t& stock, int32_t share) {
        if (share <= 0 || stock < share) return;
        stock -= share;
        AddSat(s.NationGold[n], share);
    };
    // Shares depend on the group; for example, a cost of 1400 in group 1 takes 100 from iron, 28
    // from wood and 14 from bronze.
    switch (k->group) {
        case 1: take(s.IronParts, cost / 14); take(s.WoodParts, cost / 50); take(s.BronzeParts, cost / 100); break;
        case 2: take(s.IronParts, cost / 25); take(s.WoodParts, cost / 100); break;
        default: take(s.IronParts, cost / 50); take(s.WoodParts, cost / 3); take(s.BronzeParts, cost / 100); break;
    }
}

// ---- Capitals --------------------------------------------------------------

NoticeLines CapitalRefusalLines(CapitalRefusal r) {
    switch (r) {
        case CapitalRefusal::Gold:
            return {"There is not enough gold for the", "recruitment of an army of that", "size."};
        case CapitalRefusal::Volunteers:
            return {"There are not enough volunteers", "in this province for a", "recruitment of a unit of that size."};
        case CapitalRefusal::TooSmall:
        case CapitalRefusal::Invalid:
            return {"The army, which shall be recruited,", "is too small. The order is", "cancelled."};
        case CapitalRefusal::Ships: return {"Ships can only be built in maritime", "capitals or naval ports.", ""};
        case CapitalRefusal::NoSlot: return {"You can not maintain more than 20", "armies at the same time.", ""};
        case CapitalRefusal::Training: return {"The recruitment and training of", "an army is in process.", ""};
        default: return {"", "", ""};
    }
}

int CapitalSliderMax(const GameState& s, int region, int kind) {
    // The result is 1 without a region or volunteers and 30000 for an unknown kind; otherwise it
    // is the widened volunteers clamped to 1..65535.
    if (!isRegion(region)) return 1;
    const int64_t v = s.RegionVolunteers[region];
    if (v <= 0) return 1;
    if (!recruitKind(kind)) return 30000;
    return static_cast<int>(Clamp(widened(s, kind, v), 1, 65535));
}

CapitalRefusal CapitalOrderRefusal(const GameState& s, int r, int kind, int count) {
    const RecruitKind* k = recruitKind(kind);
    const int n = LocalNation(s);
    // Nothing, a wrong kind or more men than an army can count is no order.
    const int64_t men = RecruitMen(kind, count);
    if (!k || !isRegion(r) || n == 0 || count <= 0 || men > 65535) return CapitalRefusal::Invalid;
    if (s.CityRecruitRate[r] != 0) return CapitalRefusal::Training;
    const int64_t cost = men * k->goldPerMan;
    CapitalRefusal refusal = CapitalRefusal::None;
    // From here the checks do not stop: each later failing test overwrites the earlier one. So
    // ships outrank too small, which outranks volunteers, which outranks gold; a free slot is
    // sought only when all pass.
    if (s.NationGold[n] < cost) refusal = CapitalRefusal::Gold;
    if (s.RegionVolunteers[r] < men) refusal = CapitalRefusal::Volunteers;
    if (troop::isLandKind(kind) && men < troop::kSmallestLandArmy) refusal = CapitalRefusal::TooSmall;
    if (troop::isShipKind(kind) && s.RegionCoastal[r] == 0) refusal = CapitalRefusal::Ships;
    if (refusal != CapitalRefusal::None) return refusal;
    if (freePlayerSlot(s) == 0) return CapitalRefusal::NoSlot;
    return CapitalRefusal::None;
}

CapitalRefusal OrderCapitalArmy(Sim& sim, int r, int kind, int count, bool forced) {
    GameState& s = sim.st();
    if (const CapitalRefusal refusal = CapitalOrderRefusal(s, r, kind, count); refusal != CapitalRefusal::None) {
        // A refusal resets the notice count, so CapitalNoticeTick returns true on its second tick
        // from here and the capital window is refreshed then.
        s.RecruitNoticeTicks = 0;
        return refusal;
    }
    const RecruitKind* k = recruitKind(kind);
    const int n = LocalNation(s);
    const int64_t men = RecruitMen(kind, count);
    const int64_t cost = men * k->goldPerMan;
    const int a = freePlayerSlot(s);
    const int slot = a - 255;
    AddSat(s.NationGold[n], -cost);
    const int size = static_cast<int>(troop::isDeviceKind(kind) ? men / 100 : men);
    ai::AddTroopTally(s, n, kind, size);
    // Capital armies take the local player's per-kind powers; fortress armies take the kind's
    // fixed values instead.
    s.ArmySiegePower[a] = playerPower(s, s.LocalPlayer, kind, true);
    s.ArmyFieldPower[a] = playerPower(s, s.LocalPlayer, kind, false);
    // This uses the volunteers before this order removes its men. The check keeps them at or above
    // men, which is at least 1, so the divisor is positive. For example, 500 men of 1000
    // volunteers with a constant of 28 give 55 + 28 = 83.
    int64_t rate = men * 110 / s.RegionVolunteers[r] + k->constant;
    s.FortressRecruitPenalty[slot] = forced ? k->constant : 0;
    // The parts credit comes after the full cost is taken, so gold ends at gold minus cost plus
    // whatever shares the stocks covered.
    CreditWeaponParts(s, kind, static_cast<int32_t>(cost));
    // In the example, a forced order takes the 28 off again: 55 gives a step of 4 instead of the 3
    // that 83 gives.
    rate -= s.FortressRecruitPenalty[slot];
    // A forced order keeps only the volunteers' share of the rate; with no
    // share left it still trains, at the slowest class.
    s.CityRecruitRate[r] = static_cast<uint8_t>(Clamp(rate, 1, 255));
    AddSat(s.RegionVolunteers[r], -men);
    AddSat(s.NationVolunteers[n], -men);
    fillArmy(s, a, kind, n, r, size);
    // The region keeps the slot number, not the army index; CapitalRecruitStep adds 255 back when
    // it places the army.
    s.RegionRecruitArmy[r] = static_cast<uint8_t>(slot);
    s.RegionRecruitProgress[r] = 0;
    s.CityRecruitActive = 1;
    return CapitalRefusal::None;
}

void RebuildCapitalRecruitSlots(GameState& s) {
    const int p = s.LocalPlayer;
    const int n = LocalNation(s);
    // Armies training in a fortress are not a capital's.
    std::array<bool, kFortressRecruitSlots + 1> inFortress{};
    for (int y = 1; y <= kMapRows; ++y)
        for (int x = 1; x <= kMapColumns; ++x)
            if (const int c = s.RecruitmentLayer(x, y); training(c)) inFortress[static_cast<size_t>(c - 20)] = true;
    for (int r = 1; r <= kRegionCount; ++r) {
        // Every region's slot is cleared first; only regions with a non-zero rate look for their
        // army again.
        s.RegionRecruitArmy[r] = 0;
        if (s.CityRecruitRate[r] == 0) continue;
        if (n != 0) {
            // The region takes the first unplaced army that has men, belongs to the nation and
            // region r, and is not in a fortress, unless an earlier region already claimed that
            // slot.
            for (int a = firstPlayerArmySlot(p); a <= lastPlayerArmySlot(p); ++a)
                if (s.ArmySize[a] > 0 && s.ArmyPosX[a] == 0 && s.ArmyOwner[a] == n && s.ArmyHomeRegion[a] == r &&
                    !inFortress[static_cast<size_t>(a - 255)]) {
                    bool taken = false;
                    for (int q = 1; q < r; ++q) taken = taken || s.RegionRecruitArmy[q] == a - 255;
                    if (!taken) {
                        s.RegionRecruitArmy[r] = static_cast<uint8_t>(a - 255);
                        break;
                    }
                }
        }
        // A training region with no matching army stops training, and so does every region when
        // there is no local nation.
        if (s.RegionRecruitArmy[r] == 0) s.CityRecruitRate[r] = 0;
    }
}

void CapitalRecruitStep(Sim& sim) {
    GameState& s = sim.st();
    if (s.CityRecruitActive != 1) return;
    // Every region advances, but a rate of 0 gives a step of 0, so only training regions move.
    for (int r = 1; r <= kRegionCount; ++r) AddSat(s.RegionRecruitProgress[r], RecruitStep(s.CityRecruitRate[r]));
    const int n = LocalNation(s);
    for (int q = 1; q <= kRegionCount; ++q) {
        // A region finishes once it is training and its progress has reached 220; the progress
        // itself is reset only by the next order.
        if (s.CityRecruitRate[q] == 0 || s.RegionRecruitProgress[q] < kFullProgress) continue;
        s.CityRecruitRate[q] = 0;
        // The slot is kept as a player slot 1..120; anything else (a game
        // loaded without it) is looked up again rather than taken as slot 255.
        int slot = s.RegionRecruitArmy[q];
        if (slot < 1 || slot > kFortressRecruitSlots) {
            // The rate is raised to 1 for the lookup so RebuildCapitalRecruitSlots does not skip
            // this region, then set back to 0. The lookup also rebuilds every other region's slot.
            s.CityRecruitRate[q] = 1;
            RebuildCapitalRecruitSlots(s);
            slot = s.RegionRecruitArmy[q];
            s.CityRecruitRate[q] = 0;
        }
        if (slot >= 1 && slot <= kFortressRecruitSlots) placeArmy(sim, slot + 255, s.CapitalX[q], s.CapitalY[q]);
        // The active flag is worked out afresh after each finished region: it stays 1 only while
        // some region of the nation still trains.
        s.CityRecruitActive = 0;
        for (int r = 1; r <= kRegionCount; ++r)
            if (s.RegionOwner[r] == n && n != 0 && s.CityRecruitRate[r] != 0) s.CityRecruitActive = 1;
    }
}

bool CapitalNoticeTick(GameState& s) {
    // The timer runs all game: the count stops at its top, so that it never
    // comes round to a fresh refusal's notice again.
    AddSat(s.RecruitNoticeTicks, 1);
    return s.RecruitNoticeTicks == 2;
}

// ---- Fortresses ------------------------------------------------------------

NoticeLines FortressCodeLines(int code) {
    switch (code) {
        case fortcode::kFewVolunteers:
        case fortcode::kNoVolunteers: return {"There are not enough voluntaries", "to recruit an army.", ""};
        case fortcode::kLittleGold:
        case fortcode::kNoGold: return {"There is not enough gold for the", "recruitment of an army of that", "size."};
        case fortcode::kExile: return {"You are in the exile and can not", "recruit an army.", ""};
        case fortcode::kTooSmall: return {"The army, which you want to", "recruit, it to small. The order", "is cancelled."};
        case fortcode::kShipsNeedPort: return {"Ships can only be built in", "maritime capitals or naval ports.", ""};
        case fortcode::kNoSlot: return {"You can not maintain more than 20", "armies at the same time.", ""};
        default:
            if (training(code)) return {"The recruitment and training of", "an army is in process.", ""};
            return {"Cathegory:", "Soldier-Number:", "Fast Recruit:"};
    }
}

int RefreshFortressCode(const GameState& s, int x, int y) {
    if (!inMap(x, y)) return fortcode::kIdle;
    int code = s.RecruitmentLayer(x, y);
    // A training tile keeps its code, and no notice or condition covers it.
    if (training(code)) return code;
    if (code >= 1 && code <= 3) code = 0;
    // This machine's notice replaces the tile's code when it is for this tile.
    if (s.FortressNoticeCode != 0 && s.FortressNoticeX == x && s.FortressNoticeY == y) code = s.FortressNoticeCode;
    const int r = s.RegionLayer(x, y);
    const int n = LocalNation(s);
    // The conditions then overwrite one another in order, so exile beats little gold, which beats
    // fewer than 200 volunteers; 150 volunteers and 1000 gold show kLittleGold.
    if (!isRegion(r) || s.RegionVolunteers[r] < 200) code = fortcode::kFewVolunteers;
    if (n == 0 || s.NationGold[n] < 1500) code = fortcode::kLittleGold;
    if (s.InExile != 0) code = fortcode::kExile;
    return code;
}

int FortressSliderMax(const GameState& s, int x, int y, int kind) {
    if (!inMap(x, y)) return 1;
    const int r = s.RegionLayer(x, y);
    const int64_t volunteers = isRegion(r) ? s.RegionVolunteers[r] : 0;
    const int64_t v = volunteers / 2;
    if (v < 1) return 1;
    const int cap = s.FortificationLayer(x, y) == fortification::kCastle ? 2000 : 4000;
    // A known kind widens the region's full volunteers, while an unknown one uses half. The result
    // is capped at 2000 for a castle and 4000 for other tiles, so 3000 volunteers in a castle give
    // 2000.
    const int64_t max = recruitKind(kind) ? widened(s, kind, volunteers) : v;
    return static_cast<int>(Clamp(max, 1, cap));
}

int FortressOrderRefusal(const GameState& s, int x, int y, int kind, int count) {
    if (!inMap(x, y)) return fortcode::kTooSmall;
    // A tile already training refuses with its own training code, which fortressRefusal shows as
    // an army in training.
    if (const int code = s.RecruitmentLayer(x, y); training(code)) return code;
    const RecruitKind* k = recruitKind(kind);
    const int r = s.RegionLayer(x, y);
    const int n = LocalNation(s);
    const int64_t men = RecruitMen(kind, count);
    // No kind, no men or no region is no order; it is shown as too small.
    if (!k || n == 0 || !isRegion(r) || count <= 0 || men > 65535) return fortcode::kTooSmall;
    int code = 0;
    // As in the capital, each later failing test overwrites the earlier one, and only half of the
    // region's volunteers may go to a fortress army.
    if (s.NationGold[n] < men * k->goldPerMan) code = fortcode::kNoGold;
    if (s.RegionVolunteers[r] / 2 < men) code = fortcode::kNoVolunteers;
    if (troop::isLandKind(kind) && men < troop::kSmallestLandArmy) code = fortcode::kTooSmall;
    if (troop::isShipKind(kind) && s.FortificationLayer(x, y) != fortification::kNavalPort)
        code = fortcode::kShipsNeedPort;
    if (code == 0 && freePlayerSlot(s) == 0) code = fortcode::kNoSlot;
    return code;
}

int OrderFortressArmy(Sim& sim, int x, int y, int kind, int count, bool forced) {
    GameState& s = sim.st();
    if (const int refused = FortressOrderRefusal(s, x, y, kind, count)) {
        NoteFortressRefusal(s, x, y, refused);
        return refused;
    }
    const RecruitKind* k = recruitKind(kind);
    const int n = LocalNation(s);
    const int r = s.RegionLayer(x, y);
    const int64_t men = RecruitMen(kind, count);
    const int64_t price = men * k->goldPerMan;
    const int a = freePlayerSlot(s);
    const int slot = a - 255;
    const int size = static_cast<int>(troop::isDeviceKind(kind) ? men / 100 : men);
    AddSat(s.NationGold[n], -price);
    ai::AddTroopTally(s, n, kind, size);
    s.ArmySiegePower[a] = k->fortressSiege;
    s.ArmyFieldPower[a] = k->fortressField;
    // This uses the volunteers before they are reduced below. The refusal test keeps them at 2 *
    // men or more, so the divisor is positive and the volunteers' share of the rate is at most 55.
    int64_t rate = men * 110 / s.RegionVolunteers[r] + k->constant;
    s.FortressRecruitPenalty[slot] = forced ? k->constant : 0;
    CreditWeaponParts(s, kind, static_cast<int32_t>(price));
    AddSat(s.RegionVolunteers[r], -men);
    AddSat(s.NationVolunteers[n], -men);
    fillArmy(s, a, kind, n, r, size);
    rate -= s.FortressRecruitPenalty[slot];
    // Unlike the capital, a rate of 0 is kept here; FortressTrainingStep trains rate 0 as rate 1.
    s.FortressRecruitRate[slot] = static_cast<uint8_t>(Clamp(rate, 0, 255));
    s.FortressRecruitProgress[slot] = 0;
    s.FortressRecruitActive = 1;
    uint8_t& code = s.RecruitmentLayer(x, y);
    // The tile's recruitment code now names the slot as slot + 20, which is how
    // FortressTrainingStep and RebuildCapitalRecruitSlots find it.
    code = static_cast<uint8_t>(slot + 20);
    return code;
}

void NoteFortressRefusal(LocalState& view, int x, int y, int code) {
    // Only codes from kNoGold to kShipsNeedPort, and kNoSlot, start a notice; any other code, such
    // as a training code, leaves the current notice as it is.
    const bool notice = (code >= fortcode::kNoGold && code <= fortcode::kShipsNeedPort) || code == fortcode::kNoSlot;
    if (!notice || !inMap(x, y)) return;
    view.FortressNoticeX = static_cast<uint16_t>(x);
    view.FortressNoticeY = static_cast<uint8_t>(y);
    view.FortressNoticeCode = static_cast<uint8_t>(code);
    // The notice count starts over, so FortressNoticeTick clears the notice on the third tick
    // after this.
    view.FortressNoticeTicks = 0;
}

void FortressTrainingStep(Sim& sim) {
    GameState& s = sim.st();
    if (s.FortressRecruitActive == 0) return;
    s.FortressRecruitFound = 0;
    // The whole map: fortresses stand in the last columns and rows too.
    for (int y = 1; y <= kMapRows; ++y)
        for (int x = 1; x <= kMapColumns; ++x) {
            uint8_t& code = s.RecruitmentLayer(x, y);
            if (!training(code)) continue;
            // The flag is set before completion is checked, so the active flag stays 1 for one
            // more pass after the last army is placed; that pass finds nothing and turns it off.
            s.FortressRecruitFound = 1;
            // The code gives both the slot and the army index: code 25 is slot 5, army 260.
            const int slot = code - 20;
            const int a = slot + 255;
            // Rate 0 is the fastest class, so every paid army is placed.
            AddSat(s.FortressRecruitProgress[slot], RecruitStep(s.FortressRecruitRate[slot] == 0 ? 1 : s.FortressRecruitRate[slot]));
            if (s.FortressRecruitProgress[slot] <= 219) continue;
            s.FortressRecruitProgress[slot] = 0;
            s.FortressRecruitRate[slot] = 0;
            // The tile is set idle first, and the army is placed only when its slot still holds
            // men.
            code = fortcode::kIdle;
            if (isArmySlot(a) && s.ArmySize[a] > 0) placeArmy(sim, a, x, y);
        }
    s.FortressRecruitActive = s.FortressRecruitFound;
}

void FortressNoticeTick(GameState& s) {
    // This machine's notice of a refused order lasts until the third tick
    // after the refusal.
    if (s.FortressNoticeCode != 0 && ++s.FortressNoticeTicks >= 3) s.FortressNoticeCode = 0;
    // A game saved by an earlier version may hold a refusal's code on the
    // tile itself: the count, started again at that refusal, lifts it on
    // its third tick. The count goes on past 3 and stops at its top rather
    // than wrap (a loaded file may start it anywhere).
    AddSat(s.FortressTickCount, 1);
    // Only the tick that brings the count to exactly 3 clears codes; later ticks return here, as
    // the count never falls back.
    if (s.FortressTickCount != 3) return;
    // Each tile on its own: one flat pass over the plane.
    uint8_t* codes = s.RecruitmentLayer.data();
    for (std::size_t c = 0; c < kMapCells; ++c) {
        const uint8_t code = codes[c];
        const bool refusal = (code >= fortcode::kNoGold && code <= fortcode::kShipsNeedPort) || code == fortcode::kNoSlot;
        // Refusal codes on the tile become 0; training and other codes stay.
        codes[c] = refusal ? 0 : code;
    }
}

// ---- The clock rows ----------------------------------------------------------

namespace {
void capitalTraining(Sim& sim, int) { CapitalRecruitStep(sim); }
void capitalNotice(Sim& sim, int) {
    // The capital window is refreshed only when CapitalNoticeTick returns true, the second tick
    // after a refusal.
    if (CapitalNoticeTick(sim.st())) sim.refresh(WindowId::stadtansicht2);
}
void fortressTraining(Sim& sim, int) { FortressTrainingStep(sim); }
void fortressNotice(Sim& sim, int) {
    // The fortress window is refreshed on every tick, since the notice and the tile codes may
    // change with it.
    FortressNoticeTick(sim.st());
    sim.refresh(WindowId::bollwerke);
}

using A = SpeedAccumulators;
// The training rows run at kTrainingTickMs through their speed accumulators; the notice rows have
// fixed intervals of 3000 and 2000.
constexpr ClockRow kRecruitmentClockRows[] = {
    {.name = "stadtansicht2.Timer2", .interval = kTrainingTickMs, .accumulator = &A::CityRecruitAccumulator,
     .work = capitalTraining},
    {.name = "stadtansicht2.Timer1", .interval = 3000, .work = capitalNotice},
    {.name = "bollwerke.Timer2", .interval = kTrainingTickMs, .accumulator = &A::FortressRecruitAccumulator,
     .work = fortressTraining},
    {.name = "bollwerke.Timer1", .interval = 2000, .work = fortressNotice},
};
}  // namespace

void AddRecruitmentClockRows(GameClock& clock) {
    for (const ClockRow& r : kRecruitmentClockRows) clock.add(r);
}

}  // namespace kalvor
