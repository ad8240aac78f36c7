// The monthly review of the computer armies' orders: attacks on capitals,
// fortifications, open land and enemy armies, escorts of siege trains,
// evasion, fleets' moves, and detours for supply.
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "armies/army_common.h"
#include "armies/monthly_phases.h"

namespace kalvor {

namespace {

namespace order {
// The order codes kept in ArmyAiOrder. The tests below also use codes with no name here (0..5, 19,
// 24, 25), and supplyDetour adds 30, 60 or 90 on top of any code below 30 to mark a detour.
inline constexpr uint8_t kEscort = 6, kCapital = 7, kFortification = 8, kOpenTile = 9, kAnyTile = 10,
                         kAttackFoot = 11, kAttackOther = 12, kArchersAttack = 13, kEvade = 14, kGiveWay = 15,
                         kFallBackCapital = 16, kFallBackFort = 17, kFallBackSouthEast = 18, kShipCapital = 20,
                         kShipCoast = 21, kShipAttack = 22, kShipFlee = 23;
}

template <typename... T>
bool oneOf(int v, T... options) {
    // A fold over the pack: true when v equals any option. An empty pack gives false.
    return ((v == options) || ...);
}

int64_t power(const GameState& st, int a) {
    // Widening the first factor makes the whole product 64-bit. Example: size 1000, field power
    // 20, exhaustion 50 gives 1000 x 20 x 100 = 2,000,000. An exhaustion above 150 makes the power
    // negative.
    return int64_t{st.ArmySize[a]} * st.ArmyFieldPower[a] * (150 - int64_t{st.ArmyExhaustion[a]});
}

// What army i can bring against walls: (150 - exhaustion) x size x siege.
int64_t siegeMight(const GameState& st, int i) {
    // Example: exhaustion 30, size 200, siege power 5 gives 120 x 200 x 5 = 120,000.
    return (150 - int64_t{st.ArmyExhaustion[i]}) * st.ArmySize[i] * st.ArmySiegePower[i];
}

void setTarget(GameState& st, int i, int x, int y, uint8_t code) {
    // Negative x becomes 0. Larger x is only narrowed to the 16-bit field, while y is held to
    // 0..255 so it fits its 8-bit field. The order code is written whatever the coordinates were.
    st.ArmyTargetX[i] = static_cast<uint16_t>(x < 0 ? 0 : x);
    st.ArmyTargetY[i] = static_cast<uint8_t>(y < 0 ? 0 : y > 255 ? 255 : y);
    st.ArmyAiOrder[i] = code;
}

// A target outside the map is held at its edge.
void setTargetInMap(GameState& st, int i, int x, int y, uint8_t code) {
    // Example: x = kMapColumns + 3 is stored as kMapColumns, and y = -2 is stored as 1.
    setTarget(st, i, static_cast<int>(Clamp(x, 1, kMapColumns)), static_cast<int>(Clamp(y, 1, kMapRows)), code);
}

// Only fortification codes 1..3 count as standing. Code 0 and codes 4 and 5 do not, and the
// open-tile tests below accept them.
bool intactFortification(int f) { return f >= 1 && f <= 3; }

void chooseMountedTarget(GameState& st, int i, int x, int y) {
    if (!troop::isMountedKind(st.ArmyKind[i])) return;
    // Integer division, so speed 10 and march factor 4 give 40 / 5 = 8. A capital must lie
    // strictly closer than that on both axes.
    const int reach = st.ArmyTerrainSpeed[i] * st.ArmyMarchFactor[i] / 5;
    const int n = st.ArmyOwner[i];
    // Every matching region of the owner overwrites the target, so the highest region number in
    // reach wins.
    for (int r = 1; r <= kRegionCount; ++r)
        if (st.RegionOwner[r] == n && std::abs(st.CapitalX[r] - x) < reach && std::abs(st.CapitalY[r] - y) < reach)
            setTarget(st, i, st.CapitalX[r], st.CapitalY[r], order::kFallBackCapital);
    // The order is read back to learn whether any capital was chosen, since setTarget is the only
    // thing that writes code 16 here.
    if (st.ArmyAiOrder[i] == order::kFallBackCapital) return;
    // Any standing fortification in the 21 x 21 square counts, whoever owns it. The last one in
    // row order, from the north and west to east, keeps the target.
    for (int ty = y - 10; ty <= y + 10; ++ty)
        for (int tx = x - 10; tx <= x + 10; ++tx)
            if (inMap(tx, ty) && intactFortification(st.FortificationLayer(tx, ty)))
                setTarget(st, i, tx, ty, order::kFallBackFort);
    if (st.ArmyAiOrder[i] == order::kFallBackFort) return;
    // When neither search took, the target becomes five tiles south and east, held inside the map.
    setTargetInMap(st, i, x + 5, y + 5, order::kFallBackSouthEast);
}

// Whom nation n is hostile towards, by nation 0..52 (0: no one's land), as
// one bit per nation.
struct HostileSet {
    // Bit m is set when nation m is hostile. The constructor starts at 1, so bit 0 (no one's land)
    // is never set.
    uint64_t bits = 0;
    HostileSet() = default;
    HostileSet(const GameState& st, int n) {
        for (int m = 1; m <= kNationCount; ++m)
            if (HostileTowards(st, n, m)) bits |= uint64_t{1} << m;
    }
    // An owner outside 0..kNationCount reads as not hostile, so callers can pass raw layer values
    // unchecked.
    bool operator()(int m) const { return m >= 0 && m <= kNationCount && ((bits >> m) & 1) != 0; }
};

// Each owner's HostileSet, worked out at its first army: the orders change
// no relation, so it holds for the whole review.
class HostileSets {
public:
    // Keeps a reference to the state, so it must not outlive it. The sets are computed lazily on
    // first request.
    explicit HostileSets(const GameState& st) : st_(st) {}
    const HostileSet& of(int n) {
        // The 256 entries cover any n from 0 to 255.
        const auto i = static_cast<std::size_t>(n);
        if (!known_[i]) {
            sets_[i] = HostileSet(st_, n);
            known_[i] = true;
        }
        return sets_[i];
    }

private:
    const GameState& st_;
    std::array<HostileSet, 256> sets_{};
    std::array<bool, 256> known_{};
};

// The occupied slots, one bit per slot (bit s - 1 of the words for slot s),
// and which of them each owner 0..52 holds. The orders move no army and
// give none away, so they hold for the whole review.
inline constexpr std::size_t kSlotWords = (kArmySlotCount + 63) / 64;
using SlotBits = std::array<uint64_t, kSlotWords>;
struct OccupiedSlots {
    std::array<SlotBits, kNationCount + 1> ofOwner{};
    explicit OccupiedSlots(const GameState& st) {
        for (int o = 1; o <= kArmySlotCount; ++o) {
            const int owner = st.ArmyOwner[o];
            // Empty slots (x 0) are skipped, and so are owners above kNationCount, who would index
            // past ofOwner.
            if (st.ArmyPosX[o] == 0 || owner > kNationCount) continue;
            const auto bit = static_cast<std::size_t>(o - 1);
            ofOwner[static_cast<std::size_t>(owner)][bit / 64] |= uint64_t{1} << (bit % 64);
        }
    }
    // Calls visit(o) for every occupied slot of an owner in `owners`, in
    // slot order.
    template <typename Visit>
    void forEachOf(const HostileSet& owners, Visit&& visit) const {
        SlotBits slots{};
        // rest &= rest - 1 clears the lowest set bit each turn, and countr_zero names the nation
        // it stood for. The slots of all those nations are ORed into one set.
        for (uint64_t rest = owners.bits; rest != 0; rest &= rest - 1) {
            const SlotBits& of = ofOwner[static_cast<std::size_t>(std::countr_zero(rest))];
            for (std::size_t w = 0; w < kSlotWords; ++w) slots[w] |= of[w];
        }
        // The bits are then read from the lowest up, and the + 1 turns bit b back into slot b + 1,
        // so the slots come in ascending order.
        for (std::size_t w = 0; w < kSlotWords; ++w)
            for (uint64_t rest = slots[w]; rest != 0; rest &= rest - 1)
                visit(static_cast<int>(w * 64) + std::countr_zero(rest) + 1);
    }
};

void landOrders(GameState& st, int i, int n, int k, int x, int y, const OccupiedSlots& occupied,
                const HostileSet& hostile) {
    // ord is a reference. Each setTarget below changes it at once, and every later test in this
    // function sees the new code. For example, after a capital target (7), the open-tile search at
    // the next tests no longer applies.
    uint8_t& ord = st.ArmyAiOrder[i];
    const int64_t might = siegeMight(st, i);
    // Codes 7 and 8 and every detour code from 26 up skip the capital search.
    if (ord <= 6 || (ord >= 9 && ord <= 25)) {
        for (int r = 1; r <= kRegionCount; ++r) {
            if (st.NationWarTargets[n][r] == 0) continue;
            if (std::abs(st.CapitalX[r] - x) >= 15 || std::abs(st.CapitalY[r] - y) >= 15) continue;
            // A capital is weak enough when garrison x 3 x wall < might / 75. Example: might
            // 120,000 gives 1600, so garrison 100 with wall 5 (1500) is taken. The highest region
            // number that qualifies wins.
            if (int64_t{st.RegionGarrison[r]} * 3 * st.RegionWall[r] < might / 75)
                setTarget(st, i, st.CapitalX[r], st.CapitalY[r], order::kCapital);
        }
    }
    // The 20 x 20 window, column by column from the west, each from the
    // north; tiles off the map and in its last column and row are skipped.
    // Every tile that passes a test takes the target in turn, so the last
    // one keeps it: the window is walked backwards to the first that
    // passes.
    const int x0 = std::max(x - 9, 1), x1 = std::min(x + 10, kMapColumns - 1);
    const int y0 = std::max(y - 9, 1), y1 = std::min(y + 10, kMapRows - 1);
    // If no tile passes, the target and order stay as they were.
    auto lastInWindow = [&](auto passes, uint8_t code) {
        for (int tx = x1; tx >= x0; --tx)
            for (int ty = y1; ty >= y0; --ty)
                if (passes(tx, ty)) {
                    setTarget(st, i, tx, ty, code);
                    return;
                }
    };
    // An army on a supply detour (codes 30 and up) keeps to its detour.
    if (ord != order::kFortification && ord < 30 && x0 <= x1 && y0 <= y1) {
        // Only the castles, strongholds and ports count here: the columns
        // without any fortification are passed over eight tiles at a time.
        const int64_t weak = might / 75;
        for (int tx = x1; tx >= x0; --tx) {
            // The column is read as rows y0..y1 lying next to each other in the layer. memcpy
            // reads eight of them at a time without an aligned or typed load.
            const uint8_t* forts = &st.FortificationLayer(tx, y0);
            const int rows = y1 - y0 + 1;
            uint64_t any = 0;
            int k = 0;
            for (; k + 8 <= rows; k += 8) {
                uint64_t eight;
                std::memcpy(&eight, forts + k, sizeof eight);
                // Any nonzero byte makes `any` nonzero. A column holding only ruins (4 or 5) still
                // gets the full scan, which then finds nothing.
                any |= eight;
            }
            // The rows left after whole groups of eight. Twenty rows make two groups and four
            // single bytes.
            for (; k < rows; ++k) any |= forts[k];
            if (any == 0) continue;
            bool hit = false;
            // The column is walked south to north and the walk stops at its first hit. The break
            // after it ends the column walk too, so the easternmost column and then the
            // southernmost tile win, as the comment above the window requires.
            for (int ty = y1; ty >= y0 && !hit; --ty)
                if (intactFortification(st.FortificationLayer(tx, ty)) &&
                    int64_t{st.GarrisonLayer(tx, ty)} * 3 * st.FortressDefenceLayer(tx, ty) < weak &&
                    hostile(st.OwnerLayer(tx, ty))) {
                    setTarget(st, i, tx, ty, order::kFortification);
                    hit = true;
                }
            if (hit) break;
        }
    }
    if (oneOf(ord, 0, 4, 5, 24, 25)) {
        lastInWindow(
            [&](int tx, int ty) {
                if (!hostile(st.OwnerLayer(tx, ty))) return false;
                const int f = st.FortificationLayer(tx, ty);
                // Code 0, 4 or 5 with a hostile owner makes an open tile.
                return !intactFortification(f) && f <= 5;
            },
            order::kOpenTile);
        // Because ord is live, this runs only when the open-tile search set nothing, since a hit
        // would have made the order 9. Here any hostile tile will do, fortified or not.
        if (ord == 0) lastInWindow([&](int tx, int ty) { return hostile(st.OwnerLayer(tx, ty)); }, order::kAnyTile);
    }

    // A wider reach than the fallback search: speed 10 and march factor 4 give 10 tiles. A reach
    // of 0 or less leaves every enemy out.
    const int reach = st.ArmyTerrainSpeed[i] * st.ArmyMarchFactor[i] / 4;
    const int64_t Pi = power(st, i);
    // Every occupied slot of a hostile nation within reach.
    occupied.forEachOf(hostile, [&](int o) {
        const int ox = st.ArmyPosX[o], oy = st.ArmyPosY[o];
        if (std::abs(ox - x) >= reach || std::abs(oy - y) >= reach) return;
        const int ko = st.ArmyKind[o];
        const int64_t Po = power(st, o);
        // Each enemy is tested against the order as earlier enemies left it. Codes 11..13 are not
        // in this list, so the first enemy in slot order that draws an attack keeps it.
        if (oneOf(ord, 0, 1, 2, 3, 4, 5, 9, 10, 14, 15, 24, 25)) {
            bool attack = false;
            uint8_t code = 0;
            if ((k >= 1 && k <= 5) || k == 15 || k == 16) {
                // Example: own power 2,000,000 and an enemy foot army at 5,000,000 is below
                // 6,000,000, so the army attacks.
                if ((troop::isFootKind(ko) || ko == 15) && Po < 3 * Pi) attack = true, code = order::kAttackFoot;
                else if (((ko >= 4 && ko <= 6) || (ko >= 9 && ko <= 12)) && Po < 4 * Pi)
                    attack = true, code = order::kAttackOther;
            } else if (k >= 6 && k <= 8) {
                // Kinds 6..8 accept lower odds: below 2x against foot, and below 3x against the
                // other kinds listed.
                if (troop::isFootKind(ko) && Po < 2 * Pi) attack = true, code = order::kArchersAttack;
                else if (((ko >= 4 && ko <= 6) || (ko >= 9 && ko <= 12) || ko == 15) && Po < 3 * Pi)
                    attack = true, code = order::kArchersAttack;
            }
            if (attack) setTarget(st, i, ox, oy, code);
        }
        // An army that has just chosen an attack (11..13) is no longer in this list, so it does
        // not evade.
        if (troop::isMountedKind(k) && oneOf(ord, 0, 1, 2, 3, 4, 9, 10, 14, 15, 24, 25)) {
            if (Po > 3 * Pi && troop::isFootKind(ko) && st.TerrainCodeLayer.valueAt(ox, oy) >= 2 &&
                !(ox == x && oy == y)) {
                // The target is five tiles from the enemy, on this army's side, on each axis where
                // the two differ. Example: army (20, 20) and enemy (17, 22) give (22, 17).
                const int tx = ox + (ox < x ? 5 : ox > x ? -5 : 0);
                const int ty = oy + (oy < y ? 5 : oy > y ? -5 : 0);
                setTargetInMap(st, i, tx, ty, order::kEvade);
            }
        }
        if (troop::isFootKind(k) && oneOf(ord, 0, 2, 3, 4, 5, 10, 24, 25)) {
            if (Po < 3 * Pi && troop::isMountedKind(ko)) {
                // A 9 x 9 block, x-4..x+4 by y-4..y+4. The last open tile in row order wins, which
                // is the south-east corner when that tile is open.
                for (int m = 1; m <= 9; ++m)
                    for (int kk = 1; kk <= 9; ++kk) {
                        const int tx = x - 5 + kk, ty = y - 5 + m;
                        if (!inMap(tx, ty)) continue;
                        if (!intactFortification(st.FortificationLayer(tx, ty)) && st.FortificationLayer(tx, ty) <= 5)
                            setTarget(st, i, tx, ty, order::kGiveWay);
                    }
            }
        }
        // A foot army facing an enemy more than four times stronger runs the fallback search,
        // unless it already falls back to a capital or is on a detour.
        if (troop::isFootKind(k) && ord != order::kFallBackCapital && ord < 30 && Po > 4 * Pi)
            chooseMountedTarget(st, i, x, y);
    });
}

void shipOrders(GameState& st, int i, int n, int x, int y, const OccupiedSlots& occupied,
                const HostileSet& hostile) {
    uint8_t& ord = st.ArmyAiOrder[i];
    // Only orders 0, 19, 20, 21 and 23 are reviewed for ships.
    if (!oneOf(ord, 0, 19, 20, 21, 23)) return;
    const int64_t might = siegeMight(st, i);
    for (int r = 1; r <= kRegionCount; ++r) {
        if (st.NationWarTargets[n][r] == 0 || st.RegionCoastal[r] == 0) continue;
        if (std::abs(st.CapitalX[r] - x) >= 12 || std::abs(st.CapitalY[r] - y) >= 12) continue;
        // A lower divisor than on land: might 120,000 gives a limit of 2400.
        if (int64_t{st.RegionGarrison[r]} * st.RegionWall[r] * 3 < might / 50)
            setTarget(st, i, st.CapitalX[r], st.CapitalY[r], order::kShipCapital);
    }
    const int reach = st.ArmyTerrainSpeed[i] * st.ArmyMarchFactor[i] / 4;
    const int64_t Pi = power(st, i);
    occupied.forEachOf(hostile, [&](int o) {
        if (!troop::isShipKind(st.ArmyKind[o])) return;
        const int ox = st.ArmyPosX[o], oy = st.ArmyPosY[o];
        if (std::abs(ox - x) >= reach || std::abs(oy - y) >= reach) return;
        const int64_t Po = power(st, o);
        // The army flees to the last sea tile (terrain 1) in a 9 x 9 window shifted south-east:
        // x-3..x+5 by y-3..y+5.
        if (Po > 3 * Pi) {
            for (int ty = y - 3; ty <= y + 5; ++ty)
                for (int tx = x - 3; tx <= x + 5; ++tx)
                    if (inMap(tx, ty) && st.TerrainCodeLayer(tx, ty) == 1) setTarget(st, i, tx, ty, order::kShipFlee);
        }
        // After a flight (23) or an attack (22), later ships draw no attack, but a stronger later
        // ship can still turn an attack into a flight.
        if (oneOf(ord, 0, 19, 21) && Po < 3 * Pi) setTarget(st, i, ox, oy, order::kShipAttack);
    });
    // This is evaluated after the enemy loop, so a ship that chose to attack or flee skips the
    // coastal search.
    if (oneOf(ord, 0, 19) && inMap(x, y - 1)) {
        // A nonzero sum means something stands on the tile to the north.
        const int north = st.FortificationLayer(x, y - 1) + st.AgrarianDepotLayer(x, y - 1) +
                          st.ObservationPostLayer(x, y - 1) + st.SettlementLayer(x, y - 1);
        if (north > 0) {
            for (int tx = x - 9; tx <= x + 10; ++tx)
                for (int ty = y - 9; ty <= y + 10; ++ty) {
                    if (tx < 1 || tx > kMapColumns - 1 || ty < 1 || ty > kMapRows - 1) continue;
                    const int t = st.TerrainCodeLayer(tx, ty);
                    // Columns then rows over x-9..x+10 by y-9..y+10. The last tile with terrain
                    // 21..66 or a river keeps the target.
                    if ((t >= 21 && t <= 66) || st.RiverLayer(tx, ty) != 0) setTarget(st, i, tx, ty, order::kShipCoast);
                }
        }
    }
}

// The first tile of the window, row by row, where an army can feed.
bool findFood(const GameState& st, int x0, int y0, int x1, int y1, int& fx, int& fy) {
    // Unlike the other searches, the first match in row order wins.
    for (int ty = y0; ty <= y1; ++ty)
        for (int tx = x0; tx <= x1; ++tx) {
            if (!inMap(tx, ty)) continue;
            // Example: production 12 plus depot stock 8 reaches 20 and passes. Any terrain code
            // above 200 passes as well.
            if (int{st.ProductionLayer(tx, ty)} + st.DepotStockLayer(tx, ty) >= 20 || st.TerrainCodeLayer(tx, ty) > 200) {
                fx = tx;
                fy = ty;
                return true;
            }
        }
    return false;
}

void supplyDetour(GameState& st, int i, int x, int y) {
    uint8_t& ord = st.ArmyAiOrder[i];
    // Device kinds get thresholds a hundred times larger.
    const int64_t f = troop::isDeviceKind(st.ArmyKind[i]) ? 100 : 1;
    const int64_t n = st.ArmySize[i];
    const int64_t s = st.ArmySupply[i];
    // On success, the lambda adds the window's offset to the order and saves the current target
    // for the return. When no food is found, nothing changes.
    auto detour = [&](int x0, int y0, int x1, int y1, int add) {
        int fx = 0, fy = 0;
        if (!findFood(st, x0, y0, x1, y1, fx, fy)) return;
        ord = static_cast<uint8_t>(ord + add);
        st.ArmySavedTargetX[i] = st.ArmyTargetX[i];
        st.ArmySavedTargetY[i] = st.ArmyTargetY[i];
        st.ArmyTargetX[i] = static_cast<uint16_t>(fx);
        st.ArmyTargetY[i] = static_cast<uint8_t>(fy);
    };
    // Example: size 1000 with f 1 starts a detour below supply 5.
    if (s < n * f / 200) {
        if (oneOf(ord, 0, 2, 4, 5, 7, 9, 10, 14, 15, 17, 18, 19, 20, 21, 24, 25)) detour(x - 3, y - 3, x + 2, y + 2, 30);
        // The wider windows are tried only while no detour has been taken. For size 1000, the
        // second window needs supply below -3 and the third below -10.
        if (s < -(n * f) / 300 && ord < 30) detour(x - 6, y - 6, x + 5, y + 5, 60);
        if (s < -(n * f) / 100 && ord < 30) detour(x - 10, y - 10, x + 9, y + 9, 90);
    }
    if (ord >= 30 && st.ArmyTargetX[i] == x && st.ArmyTargetY[i] == y) {
        st.ArmyTargetX[i] = st.ArmySavedTargetX[i];
        st.ArmyTargetY[i] = st.ArmySavedTargetY[i];
        // Standing on the food tile restores the saved target and removes the offset. Example: 25
        // + 60 = 85 goes back to 25.
        ord = static_cast<uint8_t>(ord - (ord >= 90 ? 90 : ord >= 60 ? 60 : 30));
    }
}

}  // namespace

void ComputerArmyOrders(Sim& sim) {
    GameState& st = sim.st();
    // The orders move no army: the occupied slots, in slot order, are the
    // same for every army's look around.
    const OccupiedSlots occupied(st);
    // The occupied slots are taken once for the whole review, and each owner's hostile set is
    // built on demand.
    HostileSets hostile(st);
    for (int i = 1; i <= kComputerArmySlotCount; ++i) {
        if (st.ArmyPosX[i] == 0) continue;
        const int n = st.ArmyOwner[i];
        const int k = st.ArmyKind[i];
        const int x = st.ArmyPosX[i], y = st.ArmyPosY[i];
        // Only computer nations at war get new orders, but supplyDetour runs for every occupied
        // slot in the range.
        if (isComputerNation(n) && st.NationAtPeace[n] == 0) {
            if (k >= 9 && k <= 12) {
                // Kinds 9..12 pull their nation's foot armies (except kind 16) from the first 190
                // slots within three tiles onto their own current target. That target is read
                // before this army's own orders are redone.
                for (int j = 1; j <= 190; ++j) {
                    if (st.ArmyPosX[j] == 0 || st.ArmyOwner[j] != n) continue;
                    const int kj = st.ArmyKind[j];
                    if (!troop::isFootKind(kj) || kj == 16) continue;
                    if (std::abs(st.ArmyPosX[j] - x) < 4 && std::abs(st.ArmyPosY[j] - y) < 4)
                        setTarget(st, j, st.ArmyTargetX[i], st.ArmyTargetY[i], order::kEscort);
                }
            }
            // Kinds 9..12 take land orders whether or not isLandKind counts them.
            if (troop::isLandKind(k) || (k >= 9 && k <= 12))
                landOrders(st, i, n, k, x, y, occupied, hostile.of(n));
            else if (troop::isShipKind(k))
                shipOrders(st, i, n, x, y, occupied, hostile.of(n));
        }
        // This uses the position read at the top of the loop, which no order step changes.
        supplyDetour(st, i, x, y);
    }
}

}  // namespace kalvor
