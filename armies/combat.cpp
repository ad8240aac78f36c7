// Battles between armies and sieges of capitals and fortified tiles, fought
// once a month on player 1's machine by every army in contact.
#include <cmath>
#include <limits>

#include "armies/army_common.h"
#include "armies/army_messages.h"
#include "armies/fort_zones.h"
#include "armies/monthly_phases.h"
#include "core/outbox.h"

namespace kalvor {

namespace {

// Upkeep removes with reason 3 instead, so the two causes stay apart.
constexpr uint8_t kBeaten = 1;  // removal reason of an army destroyed in combat
// Booked as LossKind 17, one past the last troop kind.
constexpr int kGarrisonKind = 17;

bool localArmy(const GameState& st, int a) { return st.ArmyOwner[a] == LocalNation(st); }

// The strength of army a fighting with per-man power p, formed in extended
// precision factor by factor.
long double strength(const GameState& st, int a, int p) {
    const int owner = st.ArmyOwner[a];
    const long double guidance = owner >= 1 && owner <= kNationCount ? st.NationArmyGuidance[owner] : 0;
    // The fourth root damps numbers: 16 times the men only doubles strength.
    long double v = std::sqrt(std::sqrt(static_cast<long double>(st.ArmySize[a])));
    v *= p;
    v *= st.ArmyCondition[a];
    // Exhaustion of 150 or more makes this factor 0 or negative, and asRate then turns such a
    // strength into no loss or an infinite one.
    v *= 150 - st.ArmyExhaustion[a];
    // Integer division: the factor is 13 normally, 14 after 10 rest months or at home, and 15 with
    // both.
    v *= st.ArmyRestCount[a] / 10 + st.ArmyAtHome[a] + 13;
    v *= st.ArmyExperience[a];
    v *= st.ArmyMotivation[a];
    // An owner outside 1..kNationCount gets guidance 0, so its strength is 0.
    v *= guidance;
    return v;
}

// Per-man power: devices and ships count a 65th; never below 1.
int perManPower(int kind, int power) {
    // A device with power 650 counts 10 per piece; any power under 65 falls to 0 and is lifted to
    // 1.
    const int p = troop::isDeviceKind(kind) ? power / 65 : power;
    return p < 1 ? 1 : p;
}

// A rate held as a 32-bit float; a strength of 0 on the dividing side gives
// an infinite rate (all is lost), 0 / 0 gives no loss.
float asRate(long double v) {
    if (std::isnan(v) || v <= 0) return 0.0f;
    // Rates too large for a float become infinite, and lossFrom then takes the whole size.
    if (v > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

// The loss of `size` at `rate`, rounded half to even and capped at the size.
int64_t lossFrom(int64_t size, float rate) {
    const long double v = static_cast<long double>(size) * rate;
    if (!(v > 0)) return 0;
    // An infinite or oversized product is capped at the size. With the default rounding mode, size
    // 1000 at rate 0.0125 gives 12.5, which becomes 12.
    if (v >= static_cast<long double>(size)) return size;
    return static_cast<int64_t>(std::nearbyint(v));
}

// Books `count` men of `kind`; a count wider than the 16-bit booking field
// (a big garrison) is booked in parts.
void book(GameState& st, int sign, int64_t count, int kind) {
    // A sign of 0 means neither side is local, so nothing is booked. A count of 70000 books 65535,
    // then 4465.
    if (sign != 1 && sign != 2) return;
    while (count > 0) {
        const int64_t part = count > 65535 ? 65535 : count;
        st.LossSign = static_cast<uint8_t>(sign);
        st.LossCount = static_cast<uint16_t>(part);
        st.LossKind = static_cast<uint8_t>(kind);
        // BookLossValue is called only after all three Loss fields hold this part.
        BookLossValue(st);
        count -= part;
    }
}

// 1 when the local player is the first side, 2 when the second, else 0.
int signOf(bool first, bool second, int forFirst, int forSecond) { return first ? forFirst : second ? forSecond : 0; }

void atHome(GameState& st, int a) {
    const int x = st.ArmyPosX[a], y = st.ArmyPosY[a];
    st.ArmyAtHome[a] = inMap(x, y) && st.RegionLayer(x, y) == st.ArmyHomeRegion[a] ? 1 : 0;
}

// ArmyBattleSound runs 0 idle, 1 battle begun, 2 begun and reported, 3 lost, 4 won. Only local
// armies enter 1, and markLost/markWon move only from 1 or 2, so other armies stay at 0.
void markStart(GameState& st, int a) {
    if (st.ArmyBattleSound[a] == 0 && localArmy(st, a)) st.ArmyBattleSound[a] = 1;
}
void markLost(GameState& st, int a) {
    if (st.ArmyBattleSound[a] == 1 || st.ArmyBattleSound[a] == 2) st.ArmyBattleSound[a] = 3;
}
void markWon(GameState& st, int a) {
    if (st.ArmyBattleSound[a] == 1 || st.ArmyBattleSound[a] == 2) st.ArmyBattleSound[a] = 4;
}

void addExhaustion(GameState& st, int a, int64_t gain) { AddSat(st.ArmyExhaustion[a], gain); }

void changeMotivation(GameState& st, int a, int64_t lossWon, int64_t lossTaken, int64_t size, int64_t power) {
    const int64_t m = st.ArmyMotivation[a];
    // Winning losses raise motivation and the army's own weight lowers it; the sum is divided by
    // current motivation. Example: lossWon 1000, lossTaken 0 gives 1000·100/5000·200000 = 4000000.
    // With size 1000 and power 10 the army's weight is 2000000, so motivation 1000 gains 2000.
    // Integer division drops gains when lossWon·100 < lossTaken + 5000.
    const int64_t change = DivOr(lossWon * 100 / (lossTaken + 5000) * 200000 - size * power * 200, m);
    AddSat(st.ArmyMotivation[a], change);
}

void loseInhabitants(GameState& st, int region, int64_t n) {
    if (isRegion(region)) AddSat(st.RegionInhabitants[region], -n);
}

void setSize(GameState& st, int a, int64_t size) { StoreSat(st.ArmySize[a], size); }

// How army a comes out of its combat; o is its opponent in a battle, 0 in
// a siege. `before` is a's size before this month's losses.
}  // namespace

// The tests run in order and each re-reads the size, so a removed army (size 0) meets the later
// tests at 0 and ends in the last block. A siege passes o = 0, which skips the opponent's marks
// and bonuses.
void ResolveArmyBattle(GameState& st, int a, int o, int64_t before, int sign) {
    const int kind = st.ArmyKind[a];
    const int e = st.ArmyExhaustion[a];
    auto lostSounds = [&] {
        markLost(st, a);
        if (o != 0) markWon(st, o);
    };
    int64_t s = st.ArmySize[a];
    // A rout needs exhaustion 120..149 and the loss of more than half. 70% of the survivors go
    // back to the home region's volunteers, and all of them are booked as losses.
    if (e >= 120 && e <= 149 && 2 * s < before) {  // rout
        if (isRegion(st.ArmyHomeRegion[a])) AddSat(st.RegionVolunteers[st.ArmyHomeRegion[a]], s * 7 / 10);
        book(st, sign, s, kind);
        lostSounds();
        RemoveArmyFor(st, a, kBeaten);
    }
    s = st.ArmySize[a];
    // A retreat needs exhaustion 50..149 and a size between half and two thirds of before. With
    // before 900, that is 450..599 men.
    if (e >= 50 && e <= 149 && 2 * s >= before && 3 * s / 2 < before) {  // retreat
        st.ArmyRetreating[a] = 1;
        // The retreating army keeps (MarchFactor + 5) tenths, at most 9: a factor of 2 keeps 7/10.
        const int64_t k = std::min<int64_t>(st.ArmyMarchFactor[a] + 5, 9);
        setSize(st, a, s * k / 10);
        if (o != 0) ScaleU16(st.ArmyMotivation[o], 103, 100);
        ScaleU16(st.ArmyMotivation[a], 97, 100);
        // CurArmy is set just before EndContactsWithArmy.
        st.CurArmy = static_cast<uint16_t>(a);
        EndContactsWithArmy(st);
    }
    if (st.ArmyExhaustion[a] >= 150) {
        lostSounds();
        RemoveArmyFor(st, a, kBeaten);
    }
    if (troop::isLandKind(kind) && st.ArmySize[a] < 100) {
        lostSounds();
        RemoveArmyFor(st, a, kBeaten);
    }
    // Every removal above also lands here, since removal leaves size 0. That gives the opponent
    // its ×1.05 motivation and ends the contacts.
    if (st.ArmySize[a] == 0) {
        lostSounds();
        if (o != 0) ScaleU16(st.ArmyMotivation[o], 105, 100);
        RemoveArmyFor(st, a, kBeaten);
        st.CurArmy = static_cast<uint16_t>(a);
        EndContactsWithArmy(st);
    }
}

namespace {

}  // namespace

// Unlike ResolveArmyBattle, these are else-branches. The rout has no upper exhaustion limit, and
// the retreat stops at 119. A beaten opponent's size is set to 0 and it is removed once, at the
// end.
void ResolveOpponent(GameState& st, int a, int o, int64_t before) {
    const bool aLocal = localArmy(st, a), oLocal = localArmy(st, o);
    const int kind = st.ArmyKind[o];
    const int64_t s = st.ArmySize[o];
    const int e = st.ArmyExhaustion[o];
    auto beatenSounds = [&] {
        markWon(st, a);
        markLost(st, o);
    };
    if (e >= 150) {
        beatenSounds();
        st.ArmySize[o] = 0;
    } else if (e >= 120 && 2 * s < before) {
        if (isRegion(st.ArmyHomeRegion[o])) AddSat(st.RegionVolunteers[st.ArmyHomeRegion[o]], s * 7 / 10);
        beatenSounds();
        book(st, signOf(aLocal, oLocal, 2, 1), s, kind);
        st.ArmySize[o] = 0;
    } else if (e >= 50 && e <= 119 && 2 * s >= before && 3 * s / 2 < before) {
        st.ArmyRetreating[o] = 1;
        const int64_t k = std::min<int64_t>(st.ArmyMarchFactor[o] + 5, 9);
        setSize(st, o, s * k / 10);
        ScaleU16(st.ArmyMotivation[a], 103, 100);
        ScaleU16(st.ArmyMotivation[o], 97, 100);
        st.OtherArmy = static_cast<uint16_t>(o);
        EndContactsWithOpponent(st);
        // Only the men cut by the retreat are booked. For s 500 with factor 7 that is 150.
        book(st, signOf(aLocal, oLocal, 2, 1), s - st.ArmySize[o], kind);
    }
    if (troop::isLandKind(kind) && st.ArmySize[o] < 100) {
        beatenSounds();
        st.ArmySize[o] = 0;
    }
    if (st.ArmySize[o] == 0) {
        beatenSounds();
        ScaleU16(st.ArmyMotivation[a], 105, 100);
        RemoveArmyFor(st, o, kBeaten);
        st.OtherArmy = static_cast<uint16_t>(o);
        EndContactsWithOpponent(st);
    }
}

namespace {

// Battle report sounds of army x; `beatenKind` is the kind of the army x beat.
void battleSounds(Sim& sim, int x, int ownKind, int beatenKind) {
    GameState& st = sim.st();
    // Random(2) chooses between the two report sounds of a kind group.
    auto pick = [&](int first, int second) { return sim.Random(2) == 0 ? first : second; };
    switch (st.ArmyBattleSound[x]) {
        case 1: {
            st.ArmyBattleSound[x] = 2;
            // The state advances even when the gate blocks the sound, so a battle is reported at
            // most once.
            if (st.SoundGate != 2) return;
            int idx = -1;
            switch (KindGroupOf(ownKind)) {
                case KindGroup::Foot: idx = pick(17, 18); break;
                case KindGroup::Mounted: idx = pick(19, 20); break;
                case KindGroup::SiegeDevices: idx = 21; break;
                case KindGroup::Ships: idx = pick(22, 23); break;
                case KindGroup::None: break;
            }
            PlayGated(sim, 1, idx);
            return;
        }
        case 3: {
            st.ArmyBattleSound[x] = 0;
            if (st.SoundGate != 2) return;
            int idx = -1;
            switch (KindGroupOf(ownKind)) {
                case KindGroup::Foot: idx = pick(28, 29); break;
                case KindGroup::Mounted: idx = pick(30, 31); break;
                case KindGroup::SiegeDevices: idx = 32; break;
                case KindGroup::Ships: idx = 33; break;
                case KindGroup::None: break;
            }
            PlayGated(sim, 1, idx);
            return;
        }
        case 4: {
            st.ArmyBattleSound[x] = 0;
            constexpr int kWon[] = {-1, 11, 12, 13, 14};
            // The kWon index is the beaten group's numeric value, so KindGroup values must stay
            // within 0..4.
            PlayGated(sim, 2, kWon[static_cast<int>(KindGroupOf(beatenKind))]);
            return;
        }
        default: return;
    }
}

void battle(Sim& sim, int a) {
    GameState& st = sim.st();
    // Only an army in contact with an army, and not retreating, fights.
    if (st.ArmyContactKind[a] != contact::kArmy || st.ArmyRetreating[a] != 0) return;
    // A battle is fought only in months when Random(3) gives 1.
    if (sim.Random(3) != 1) return;
    const int o = st.ArmyContactArmy[a];
    // The opponent must be another occupied slot, still able to fight and not retreating.
    if (!isArmySlot(o) || o == a || st.ArmyPosX[o] == 0) return;
    if (st.ArmySize[o] == 0 || st.ArmyExhaustion[o] >= 150 || st.ArmyContactKind[o] < 1 ||
        st.ArmyContactKind[o] > 3 || st.ArmyRetreating[o] != 0)
        return;
    st.OtherArmy = static_cast<uint16_t>(o);
    const bool aLocal = localArmy(st, a), oLocal = localArmy(st, o);
    const int kindA = st.ArmyKind[a], kindB = st.ArmyKind[o];
    markStart(st, a);
    markStart(st, o);
    atHome(st, a);
    atHome(st, o);

    const int powerA = perManPower(kindA, st.ArmyFieldPower[a]);
    const int powerB = perManPower(kindB, st.ArmyFieldPower[o]);
    const long double sa = strength(st, a, powerA), so = strength(st, o, powerB);
    const int r1 = 6 + sim.Random(5);
    // a's loss rate grows with the opponent's strength relative to its own. With equal strengths
    // and r1 = 8, a loses 2/8 = 1/4 of its men.
    float rateA = asRate(2 * so / (r1 * sa));
    const int r2 = 6 + sim.Random(5);
    float rateB = asRate(2 * sa / (r2 * so));

    // Field and siege power as the fields hold them; a 0 divides as 1.
    const float fieldA = std::max<int>(st.ArmyFieldPower[a], 1), siegeA = st.ArmySiegePower[a];
    const float fieldB = std::max<int>(st.ArmyFieldPower[o], 1), siegeB = st.ArmySiegePower[o];
    const int ax = st.ArmyPosX[a], ay = st.ArmyPosY[a], ox = st.ArmyPosX[o], oy = st.ArmyPosY[o];
    // A side standing on a region capital loses at the attacker's siege/field ratio divided by the
    // wall. With siegeB 20, fieldB 40 and wall 4, rateA is multiplied by 1/8. A tile that is
    // capital of several regions applies this once per region.
    for (int k = 1; k <= kRegionCount; ++k) {
        const float wall = std::max<int>(st.RegionWall[k], 1);
        if (st.CapitalX[k] == ax && st.CapitalY[k] == ay) {
            rateA = rateA * siegeB / (fieldB * wall);
            rateB = rateB * siegeA / fieldA;
        }
        if (st.CapitalX[k] == ox && st.CapitalY[k] == oy) {
            rateA = rateA * siegeB / fieldB;
            rateB = rateB * siegeA / (fieldA * wall);
        }
    }
    auto fortDefence = [&](int x, int y, int enemyKind) -> float {
        const int f = st.FortificationLayer.valueAt(x, y);
        // A naval port attacked by ships defends at 15.
        if (f == 3 && troop::isShipKind(enemyKind)) return 15;
        if (f >= 1 && f <= 3) return std::max<int>(st.FortressDefenceLayer(x, y), 1);
        // Values outside 1..3 give no fortification bonus.
        return 0;
    };
    if (const float d = fortDefence(ax, ay, kindB); d > 0) {
        rateA = rateA * siegeB / (d * fieldB);
        rateB = rateB * siegeA / fieldA;
    }
    if (const float d = fortDefence(ox, oy, kindA); d > 0) {
        rateA = rateA * siegeB / fieldB;
        rateB = rateB * siegeA / (d * fieldA);
    }

    const int64_t sizeA = st.ArmySize[a], sizeB = st.ArmySize[o];
    // Both losses are taken from the sizes before either side changes.
    const int64_t lossA = lossFrom(sizeA, rateA), lossB = lossFrom(sizeB, rateB);
    book(st, signOf(aLocal, oLocal, 1, 2), lossA, kindA);
    book(st, signOf(aLocal, oLocal, 2, 1), lossB, kindB);

    const int64_t fA = st.ArmyFieldPower[a], fB = st.ArmyFieldPower[o];
    // Exhaustion rises by 40 plus losses inflicted ×300 / (own size × field power). Inflicting 200
    // with 1000 men at power 30 adds 42.
    addExhaustion(st, a, 40 + DivOr(lossB * 300, sizeA * fA));
    addExhaustion(st, o, 40 + DivOr(lossA * 300, sizeB * fB));
    // Gains shrink with experience. With lossB 200, sizeA 1000, fA 30 and experience 1000, the
    // gain is 10000000 / 30001 = 333.
    AddSat(st.ArmyExperience[a], lossB * 50000 / (sizeA * fA * st.ArmyExperience[a] / 1000 + 1));
    AddSat(st.ArmyExperience[o], lossA * 50000 / (sizeB * fB * st.ArmyExperience[o] / 1000 + 1));
    changeMotivation(st, a, lossB, lossA, sizeA, fA);
    changeMotivation(st, o, lossA, lossB, sizeB, fB);
    // Each device or ship lost costs its home region 100 inhabitants.
    loseInhabitants(st, st.ArmyHomeRegion[a], lossA * (troop::isDeviceKind(kindA) ? 100 : 1));
    loseInhabitants(st, st.ArmyHomeRegion[o], lossB * (troop::isDeviceKind(kindB) ? 100 : 1));
    setSize(st, a, sizeA - lossA);
    setSize(st, o, sizeB - lossB);

    // a is resolved first, with its full tests and removal. The opponent follows with its own
    // thresholds.
    ResolveArmyBattle(st, a, o, sizeA, signOf(aLocal, oLocal, 1, 2));

    ResolveOpponent(st, a, o, sizeB);

    // Sounds come after both resolutions, so they see the final lost or won states.
    battleSounds(sim, a, kindA, kindB);
    battleSounds(sim, o, kindB, kindA);
}

// Exhaustion, experience and motivation of a besieger after its losses.
void siegeWear(GameState& st, int a, int64_t lossA, int64_t lossB, int64_t size, int64_t siege) {
    addExhaustion(st, a, 40 + DivOr(lossB * 5000, size * siege));
    // A fed besieger recovers 30 exhaustion at once.
    if (st.ArmySupply[a] > 0) st.ArmyExhaustion[a] = st.ArmyExhaustion[a] > 30 ? st.ArmyExhaustion[a] - 30 : 0;
    AddSat(st.ArmyExperience[a], lossB * 100000 / (size * siege * st.ArmyExperience[a] / 1000 + 1));
    changeMotivation(st, a, lossB, lossA, size, siege);
}

// One month of a siege: the besieger's and the garrison's losses by their
// strengths (the garrison's g men behind a defence or wall of `defence`),
// booked, worn and taken from the men's home regions; the besieger's new
// size is set, the garrison's left to the caller.
struct SiegeLosses {
    int64_t size;      // the besieger's size before the month
    int64_t defender;  // the garrison's loss
};

// G is the fourth root of the garrison times its defence. c1 scales the besieger's loss rate up
// and c2 scales the garrison's down; each caller picks them by whether the besieger is fed.
SiegeLosses siegeExchange(Sim& sim, int a, int64_t g, int defence, long double c1, long double c2, int garrisonRegion,
                          bool besiegerLocal, bool garrisonLocal) {
    GameState& st = sim.st();
    const int kind = st.ArmyKind[a];
    const long double S = strength(st, a, perManPower(kind, st.ArmySiegePower[a]));
    const long double G = std::sqrt(std::sqrt(static_cast<long double>(g))) * defence;
    // Sieges draw from 3 + Random(3), against 6 + Random(5) in a battle.
    const int r1 = 3 + sim.Random(3);
    const int r2 = 3 + sim.Random(3);
    const float rateA = asRate(G * 3 * 2000000000.0L * c1 / (r1 * S));
    const float rateB = asRate(S / (r2 * G * 3 * 2000000000.0L * c2));
    const int64_t size = st.ArmySize[a];
    const int64_t lossA = lossFrom(size, rateA), lossB = lossFrom(g, rateB);
    book(st, signOf(besiegerLocal, garrisonLocal, 1, 2), lossA, kind);
    book(st, signOf(besiegerLocal, garrisonLocal, 2, 1), lossB, kGarrisonKind);
    // Wear is worked out from the size before losses.
    siegeWear(st, a, lossA, lossB, size, st.ArmySiegePower[a]);
    loseInhabitants(st, st.ArmyHomeRegion[a], lossA);
    loseInhabitants(st, garrisonRegion, lossB);
    setSize(st, a, size - lossA);
    return {size, lossB};
}

void siegeOfCapital(Sim& sim, int a) {
    GameState& st = sim.st();
    if (st.ArmyContactKind[a] != contact::kCapital || st.ArmyRetreating[a] != 0) return;
    const int r = st.ArmyContactRegion[a];
    if (!isRegion(r) || st.RegionGarrison[r] <= 0) return;
    // A besieger whose supply is at or below -size/100 skips the siege. For 5000 men, that is -50
    // or lower.
    if (st.ArmySupply[a] <= -static_cast<int32_t>(st.ArmySize[a]) / 100) return;

    const int nation = st.ArmyOwner[a];
    const bool aLocal = localArmy(st, a);
    const bool rLocal = st.RegionOwner[r] == LocalNation(st);
    markStart(st, a);
    // RegionSiegeSound runs 0 idle, 1 siege begun, 2 reported, 3 ended. Only a capital of the
    // local nation enters 1.
    if (st.RegionSiegeSound[r] == 0 && rLocal) st.RegionSiegeSound[r] = 1;
    atHome(st, a);

    const int64_t g = st.RegionGarrison[r];
    const bool fed = st.ArmySupply[a] > 0;
    const SiegeLosses l = siegeExchange(sim, a, g, st.RegionWall[r], fed ? 2000000.0L : 10000000.0L,
                                        fed ? 60000000.0L : 2500000.0L, r, aLocal, rLocal);
    const int64_t size = l.size;
    st.RegionGarrison[r] = static_cast<int32_t>(g - l.defender);

    ResolveArmyBattle(st, a, 0, size, signOf(aLocal, rLocal, 1, 2));

    // The garrison breaks once it has lost more than a fifth. From 1000, 799 survivors give 998 <
    // 1000 and it breaks; 800 give 1000 and it holds. The survivors are booked as losses.
    if (int64_t{st.RegionGarrison[r]} * 5 / 4 < g) {  // the garrison breaks
        book(st, signOf(aLocal, rLocal, 2, 1), st.RegionGarrison[r], kGarrisonKind);
        st.RegionGarrison[r] = 0;
        markLost(st, a);
        if (st.RegionSiegeSound[r] == 1 || st.RegionSiegeSound[r] == 2) st.RegionSiegeSound[r] = 3;
    }
    if (st.RegionGarrison[r] < 1 && nation >= 1 && nation <= kNationCount) {  // the capital falls
        if (isComputerArmySlot(a)) st.ArmyAiOrder[a] = 0;
        st.ArmyRetreating[a] = 0;
        const int loser = st.RegionOwner[r];
        st.RegionOwner[r] = static_cast<uint8_t>(nation);
        // Both nations' counts of regions are taken afresh, so the loser's
        // can never wrap below 0.
        for (const int n : {loser, nation}) {
            if (n < 1 || n > kNationCount) continue;
            int count = 0;
            for (int k = 1; k <= kRegionCount; ++k) count += st.RegionOwner[k] == n;
            st.NationProvinces[n] = static_cast<uint8_t>(count);
        }
        // The capital keeps 95% of its prosperity.
        ScaleU16(st.RegionProsperity[r], 95, 100);
        ScaleU16(st.ArmyMotivation[a], 107, 100);
        markLost(st, a);
        if (st.RegionSiegeSound[r] == 1 || st.RegionSiegeSound[r] == 2) st.RegionSiegeSound[r] = 3;
        // Every army besieging this capital, the conqueror included, loses its contact.
        for (int k = 1; k <= kArmySlotCount; ++k)
            if (st.ArmyContactRegion[k] == r) st.ArmyContactKind[k] = contact::kNone;
        if (sim.Random(3) == 1) {  // the sack
            // The sack leaves 35 + Random(41) percent of prosperity and 60 + Random(41) percent of
            // inhabitants.
            StoreSat(st.RegionProsperity[r], int64_t{35 + sim.Random(41)} * st.RegionProsperity[r] / 100);
            StoreSat(st.RegionInhabitants[r], int64_t{60 + sim.Random(41)} * st.RegionInhabitants[r] / 100);
        }
    }

    // Reports: the army's first, then the capital's.
    if (st.ArmyBattleSound[a] == 1) {
        st.ArmyBattleSound[a] = 2;
        PlayGated(sim, 2, 7);
    } else if (st.ArmyBattleSound[a] == 3) {
        st.ArmyBattleSound[a] = 0;
        PlayGated(sim, 2, 15);
    }
    if (st.RegionSiegeSound[r] == 1) {
        st.RegionSiegeSound[r] = 2;
        PlayGated(sim, 1, 24);
    } else if (st.RegionSiegeSound[r] == 3) {
        st.RegionSiegeSound[r] = 0;
        PlayGated(sim, 2, 0);
    }
}

// SiegeLayer once the garrison is broken or the fortress taken.
void siegeTaken(uint8_t& v) {
    // SiegeLayer runs 1..3 begun, 4..6 reported, 7..9 broken or taken, and 10..12 fortification
    // damaged. Other values are left unchanged.
    if (v == 1 || v == 4) v = 7;
    else if (v == 2 || v == 5) v = 8;
    else if (v == 3 || v == 6) v = 9;
}

void siegeOfFortifiedTile(Sim& sim, int a) {
    GameState& st = sim.st();
    if (st.ArmyContactKind[a] != contact::kFortifiedTile || st.ArmyRetreating[a] != 0) return;
    const int tx = st.ArmyContactX[a], ty = st.ArmyContactY[a];
    if (!inMap(tx, ty)) return;
    // The tile is stored in CaptureTileX and LoopM before the garrison tests, so both hold it even
    // when no siege follows.
    st.CaptureTileX = static_cast<uint16_t>(tx);
    st.LoopM = static_cast<uint8_t>(ty);
    if (st.GarrisonLayer(tx, ty) == 0 || st.FortressDefenceLayer(tx, ty) == 0) return;
    if (st.ArmySupply[a] <= -static_cast<int32_t>(st.ArmySize[a]) / 100) return;

    const int nation = st.ArmyOwner[a];
    const int kind = st.ArmyKind[a];
    const int fort = st.FortificationLayer(tx, ty);  // before any damage
    const bool aLocal = localArmy(st, a);
    const bool tLocal = st.OwnerLayer(tx, ty) == LocalNation(st);
    const int region = st.RegionLayer(tx, ty);
    markStart(st, a);
    uint8_t& siege = st.SiegeLayer(tx, ty);
    // The start value follows the fortification of a locally owned tile: castle 3, stronghold 2,
    // naval port 1.
    if (siege == 0 && tLocal) siege = fort == 1 ? 3 : fort == 2 ? 2 : fort == 3 ? 1 : 0;
    atHome(st, a);

    // Ships always face defence 15.
    const int d = troop::isShipKind(kind) ? 15 : st.FortressDefenceLayer(tx, ty);
    const int64_t g = st.GarrisonLayer(tx, ty);
    const bool fed = st.ArmySupply[a] > 0;
    const SiegeLosses l = siegeExchange(sim, a, g, d, fed ? 1000000.0L : 4900000.0L, fed ? 1200000.0L : 49000000.0L,
                                        region, aLocal, tLocal);
    const int64_t size = l.size;
    st.GarrisonLayer(tx, ty) = static_cast<uint8_t>(g - l.defender);

    ResolveArmyBattle(st, a, 0, size, signOf(aLocal, tLocal, 1, 2));

    // The tile's garrison breaks after losing more than a sixth. From 120, 99 survivors give 118 <
    // 120 and it breaks; 100 give 120 and it holds.
    if (int64_t{st.GarrisonLayer(tx, ty)} * 6 / 5 < g) {  // the garrison breaks
        book(st, signOf(aLocal, tLocal, 2, 1), st.GarrisonLayer(tx, ty), kGarrisonKind);
        st.GarrisonLayer(tx, ty) = 0;
        markLost(st, a);
        siegeTaken(siege);
    }
    if (st.GarrisonLayer(tx, ty) == 0 && nation >= 1 && nation <= kNationCount) {  // the tile is taken
        if (isComputerArmySlot(a)) st.ArmyAiOrder[a] = 0;
        st.ArmyRetreating[a] = 0;
        st.OwnerLayer(tx, ty) = static_cast<uint8_t>(nation);
        st.CurArmy = static_cast<uint16_t>(a);
        // CurArmy is set just before the capture is queued.
        QueueNetTileCapture(st, tx, ty, a);
        if (isRegion(region)) ScaleU16(st.RegionProsperity[region], 998, 1000);
        markLost(st, a);
        siegeTaken(siege);
        ScaleU16(st.ArmyMotivation[a], 103, 100);
        for (int k = 1; k <= kArmySlotCount; ++k)
            if (st.ArmyContactX[k] == tx && st.ArmyContactY[k] == ty) st.ArmyContactKind[k] = contact::kNone;
        if (sim.Random(3) == 1 && fort >= 1 && fort <= 3) {  // the fortification is damaged
            constexpr uint8_t kAfter[] = {0, 4, 5, 0};
            // A castle becomes 4, a stronghold 5 and a port 0. All three lie outside the 1..3 that
            // fortDefence counts.
            const uint8_t after = kAfter[fort];
            st.FortificationLayer(tx, ty) = after;
            // TileX, TileY and SyncFortValue are filled before UnmarkFortZone and
            // QueueNetFortChange run.
            st.TileX = static_cast<uint16_t>(tx);
            st.TileY = static_cast<uint8_t>(ty);
            st.SyncFortValue = after;
            UnmarkFortZone(st, tx, ty, FortZoneOf(fort));
            QueueNetFortChange(st, tx, ty, after, a);
            // A damaged fortification moves the siege state to 10..12: castle 12, stronghold 11,
            // port 10.
            if (fort == 1 && (siege == 3 || siege == 6 || siege == 9)) siege = 12;
            if (fort == 2 && (siege == 2 || siege == 5 || siege == 8)) siege = 11;
            if (fort == 3 && (siege == 1 || siege == 4 || siege == 7)) siege = 10;
            if (isRegion(region)) {
                if (fort == 1) {
                    ScaleU16(st.RegionProsperity[region], 99, 100);
                } else {
                    ScaleU16(st.RegionProsperity[region], 98, 100);
                    StoreSat(st.RegionInhabitants[region], int64_t{st.RegionInhabitants[region]} * 99 / 100);
                }
            }
            // The damage report replaces the lost report set above.
            if (st.ArmyBattleSound[a] >= 1 && st.ArmyBattleSound[a] <= 3) st.ArmyBattleSound[a] = 4;
        }
    }

    // Reports by the fortification the tile had at the start: castle,
    // stronghold, naval port.
    auto byFort = [&](int castle, int stronghold, int port) {
        return fort == 1 ? castle : fort == 2 ? stronghold : fort == 3 ? port : -1;
    };
    switch (st.ArmyBattleSound[a]) {
        case 1: st.ArmyBattleSound[a] = 2; PlayGated(sim, 2, byFort(10, 9, 8)); break;
        case 3: st.ArmyBattleSound[a] = 0; PlayGated(sim, 2, byFort(18, 17, 16)); break;
        case 4: st.ArmyBattleSound[a] = 0; PlayGated(sim, 2, byFort(21, 20, 19)); break;
        default: break;
    }
    // A begun siege moves to reported, while broken, taken or damaged states play once and return
    // to 0.
    switch (siege) {
        case 1: case 2: case 3: {
            const int v = siege;
            siege = static_cast<uint8_t>(v + 3);
            PlayGated(sim, 1, 24 + v);  // 25 naval port, 26 stronghold, 27 castle
            break;
        }
        case 7: case 8: case 9: {
            const int v = siege;
            siege = 0;
            PlayGated(sim, 2, v - 6);  // 1 naval port, 2 stronghold, 3 castle
            break;
        }
        case 10: case 11: case 12: {
            const int v = siege;
            siege = 0;
            PlayGated(sim, 2, v - 6);  // 4 naval port, 5 stronghold, 6 castle
            break;
        }
        default: break;
    }
}

}  // namespace

void ResolveArmyCombat(Sim& sim, int a) {
    GameState& st = sim.st();
    if (!isArmySlot(a) || st.ArmyPosX[a] == 0) return;
    // CurArmy names a before any stage runs.
    st.CurArmy = static_cast<uint16_t>(a);
    battle(sim, a);
    // Each later stage runs only while the slot is still occupied.
    if (st.ArmyPosX[a] == 0) return;
    siegeOfCapital(sim, a);
    if (st.ArmyPosX[a] == 0) return;
    siegeOfFortifiedTile(sim, a);
}

}  // namespace kalvor
