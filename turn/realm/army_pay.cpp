/*
 * Runs the local realm's yearly army bookkeeping and the player's military settings. YearlyArmyPay
 * works on a player nation only, in a fixed order: it tallies forces, moves army motivation by the
 * realm's mood, credits guidance for employed commanders, trains through manoeuvres, runs the
 * smithies, lets weapon parts replace part of the salary, charges the rest in gold and draws men
 * from home regions. Each setter pairs with a Refusal function that returns a reason text or null.
 * The setter changes state only when that is null, so a caller can show the reason first.
 * RecountForces redoes the tally and posts it for the local nation.
 */
#include "turn/realm/army_pay.h"

#include <cstdint>

#include "core/sim.h"
#include "armies/army_records.h"
#include "armies/monthly_phases.h"
#include "turn/realm/goods.h"
#include "turn/world/nation_forces.h"
#include "state/local_player.h"
#include "state/guarded.h"
#include "state/net_role.h"

namespace kalvor {

namespace {
// Person code passed to employed(); while that one is employed, each batch the smithies make gives
// some raw stock back.
constexpr int kSmith = 71;
// Each of these that is employed adds 100 to the nation's army guidance.
constexpr int kCommanders[] = {2, 3, 11, 12, 18};
constexpr int kMaxPayRate = 15;
constexpr int kMaxManoeuvres = 3;

// Reason returned by every Refusal function when the player is not the one on this machine.
constexpr const char* kNotThisMachine = "the troops' orders are this machine's player's";

// The weapon parts an army of `kind` with n men (or devices, or ships)
// needs a year.
struct PartsNeed {
    int64_t iron, wood, bronze;
};
// Integer division drops remainders, so small armies need nothing. For example, 1000 heavy
// infantry need 27 iron, 8 wood and 4 bronze parts, and fewer than 14 elite need no iron.
PartsNeed partsNeed(int kind, int64_t n) {
    switch (kind) {
        case 1: case 7: case 16: return {n / 71, n / 250, n / 500};  // light foot, archers, mountain warriors
        case 2: return {n / 36, n / 125, n / 250};                    // heavy infantry
        case 3: case 8: return {n / 14, n / 50, n / 100};             // the elite
        case 4: case 6: case 15: return {n / 25, n / 100, 0};         // light and archer horse, camels
        case 5: return {n / 21, n / 83, 0};                           // heavy cavalry
        case 9: case 10: case 11: case 12: case 13: return {2 * n, 30 * n, n};  // devices and galleys
        case 14: return {4 * n, 60 * n, 2 * n};                       // sailing ships
        default: return {0, 0, 0};
    }
}

// Takes an army's need from a part stock when the stock holds it all; the
// parts stand in for that much pay.
void takeParts(GameState& s, int32_t& stock, int64_t need) {
    // All or nothing: a stock short of the whole need gives nothing, and that share stays in gold.
    if (stock < need) return;
    StoreSat(stock, stock - need);
    AddSat(s.ArmySalary, -need);
}

void manoeuvres(GameState& s, int nation) {
    const int M = s.Manoeuvres;
    if (M <= 0) return;
    // Raw troops learn most; at experience 0 the gain is the largest there
    // is (as for experience 1) rather than a division by zero.
    constexpr int64_t kDrill = 750000;
    const int64_t X = s.NationArmyExperience[nation];
    // M 2, experience 1000, fatigue 10 gives 2·750 + 1000 − 5 = 2495.
    StoreSat(s.NationArmyExperience[nation], M * DivOr(kDrill, X, kDrill) + X - s.ManoeuvreFatigue / 2);
    const int64_t now = s.NationArmyExperience[nation];
    // The reported gain is worked out from the new experience, so it is smaller than the rise just
    // applied.
    StoreSat(s.ManoeuvreGain, DivOr(kDrill, now, kDrill) * M - s.ManoeuvreFatigue / 2);
    AddArmyBonus(s);
    AddSat(s.NationGold[nation], -100 * M);
    // Fatigue grows by M − 1 a year, so a single manoeuvre a year never tires the troops.
    AddSat(s.ManoeuvreFatigue, M - 1);
}

void smithies(GameState& s, int nation) {
    const int64_t S = s.SmithyCount;
    const int K = employed(s, kSmith) ? 1 : 0;
    // With 2 smithies a run needs 540 iron, makes 600 parts and takes 540 from the stock, or 486
    // when the smith is employed.
    if (s.StockIron >= 270 * S && s.IronPartsProduction == 1) {
        AddSat(s.IronParts, 300 * S);
        StoreSat(s.StockIron, s.StockIron + 54 * K - 270 * S);
    }
    if (s.StockWood >= 810 * S && s.WoodPartsProduction == 1) {
        AddSat(s.WoodParts, 900 * S);
        StoreSat(s.StockWood, s.StockWood + 162 * K - 810 * S);
    }
    // Bronze needs both metals in full before anything is made.
    if (s.StockCopper >= 45 * S && s.StockTin >= 6 * S && s.BronzePartsProduction == 1) {
        AddSat(s.BronzeParts, 60 * S);
        StoreSat(s.StockCopper, s.StockCopper + 9 * K - 45 * S);
        StoreSat(s.StockTin, s.StockTin + K - 6 * S);
    }
    // Each switched-on production costs its running costs, made or not.
    int64_t cost = 0;
    if (s.IronPartsProduction == 1) cost += 2 * S;
    if (s.WoodPartsProduction == 1) cost += 3 * S;
    if (s.BronzePartsProduction == 1) cost += S;
    AddSat(s.NationGold[nation], -cost);
}
}  // namespace

void YearlyArmyPay(Sim& sim, int nation) {
    GameState& s = sim.st();
    if (!IsPlayerNation(nation)) return;
    // Player nations are numbered after the computer nations.
    const int player = nation - kComputerNationCount;
    const int first = firstPlayerArmySlot(player), last = lastPlayerArmySlot(player);

    TallyNationForces(s);

    // The realm's mood carries over into the armies; a motivation that
    // would fall below 0 stays at 0, so that the army still deserts.
    for (int a = first; a <= last; ++a)
        if (s.ArmySize[a] != 0) StoreSat(s.ArmyMotivation[a], int64_t{s.RealmMood} / 50 + s.ArmyMotivation[a] - 150);

    // Commanders add guidance before manoeuvres and smithies run.
    for (int p : kCommanders)
        if (employed(s, p)) AddSat(s.NationArmyGuidance[nation], 100);

    manoeuvres(s, nation);
    smithies(s, nation);

    // The smithies' new parts are already in stock when the armies draw on them.
    for (int a = first; a <= last; ++a) {
        if (s.ArmySize[a] == 0) continue;
        const PartsNeed need = partsNeed(s.ArmyKind[a], s.ArmySize[a]);
        takeParts(s, s.IronParts, need.iron);
        takeParts(s, s.WoodParts, need.wood);
        takeParts(s, s.BronzeParts, need.bronze);
    }

    // The salary, already lowered by every part taken, is paid in one sum.
    AddSat(s.NationGold[nation], -int64_t{s.ArmySalary});

    for (int a = first; a <= last; ++a) {
        if (s.ArmySize[a] == 0) continue;
        const int home = s.ArmyHomeRegion[a];
        // An army without a valid home region draws no volunteers.
        if (home < 1 || home > kRegionCount) continue;
        const int kind = s.ArmyKind[a];
        const int64_t N = s.ArmySize[a];
        // Example: 2000 foot take 100 men; 3 catapults take 15.
        if ((kind >= 1 && kind <= 8) || kind == 15 || kind == 16) AddSat(s.RegionVolunteers[home], -(N / 20));
        else if (kind >= 9 && kind <= 14) AddSat(s.RegionVolunteers[home], -5 * N);
    }
}

// ---- The player's decisions ---------------------------------------------------

PayRateRange SoldierPayRateRange(const GameState& s) {
    int hi = kMaxPayRate;
    // Under a concession the ceiling is the earlier rate divided by the divisor: earlier rate 12
    // with divisor 3 allows 1..4. A result below 1 allows only 0.
    if (s.ArmyPayDivisor > 0) hi = s.ArmyPayRateBefore / s.ArmyPayDivisor;
    if (hi > kMaxPayRate) hi = kMaxPayRate;
    return hi < 1 ? PayRateRange{0, 0} : PayRateRange{1, hi};
}

const char* SoldierPayRefusal(const GameState& s, int player, int rate) {
    if (!IsLocalPlayer(s, player)) return kNotThisMachine;
    const PayRateRange r = SoldierPayRateRange(s);
    if (rate < r.lo || rate > r.hi) return "the rate lies outside what the pay concession allows";
    return nullptr;
}

bool SetSoldierPayRate(Sim& sim, int player, int rate) {
    GameState& s = sim.st();
    if (SoldierPayRefusal(s, player, rate)) return false;
    s.SoldierPayRate = static_cast<uint8_t>(rate);
    return true;
}

const char* ManoeuvresRefusal(const GameState& s, int player, int count) {
    if (!IsLocalPlayer(s, player)) return kNotThisMachine;
    if (count < 0 || count > kMaxManoeuvres) return "more manoeuvres than a year holds";
    return nullptr;
}

bool SetManoeuvres(Sim& sim, int player, int count) {
    GameState& s = sim.st();
    if (ManoeuvresRefusal(s, player, count)) return false;
    s.Manoeuvres = static_cast<uint8_t>(count);
    return true;
}

const char* WeaponPartsRefusal(const GameState& s, int player, bool on) {
    if (!IsLocalPlayer(s, player)) return kNotThisMachine;
    // Switching off is allowed even without a smithy.
    if (on && s.SmithyCount == 0) return "no smithy to make them";
    return nullptr;
}

bool SetWeaponPartProduction(Sim& sim, int player, WeaponPart part, bool on) {
    GameState& s = sim.st();
    if (WeaponPartsRefusal(s, player, on)) return false;
    uint8_t* box = nullptr;
    switch (part) {
        case WeaponPart::Iron: box = &s.IronPartsProduction; break;
        case WeaponPart::Wood: box = &s.WoodPartsProduction; break;
        case WeaponPart::Bronze: box = &s.BronzePartsProduction; break;
    }
    // A part value outside the three cases is refused.
    if (box == nullptr) return false;
    *box = on ? 1 : 0;
    return true;
}

// Switches every production off once the last smithy is gone, so no running costs are charged for
// it.
void StopWeaponPartsWithoutSmithy(GameState& s) {
    if (s.SmithyCount != 0) return;
    s.IronPartsProduction = s.WoodPartsProduction = s.BronzePartsProduction = 0;
}

const char* RecountRefusal(const GameState& s, int player) {
    return IsLocalPlayer(s, player) ? nullptr : kNotThisMachine;
}

bool RecountForces(Sim& sim, int player) {
    GameState& s = sim.st();
    if (RecountRefusal(s, player)) return false;
    // The tally runs before the stop and the post, so the posted figures are this moment's.
    TallyNationForces(s);
    StopWeaponPartsWithoutSmithy(s);
    PostNationForces(s, LocalNation(s));
    return true;
}

}  // namespace kalvor
