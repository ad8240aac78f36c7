#include "armies/contacts.h"

#include "state/net_role.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/sim.h"
#include "state/view_scroll.h"
#include "world/map_scan.h"

namespace kalvor {

namespace {

bool isNation(int n) { return n >= 1 && n <= kNationCount; }

bool isLocalNation(const GameState& st, int n) {
    return st.LocalPlayer >= 1 && st.LocalPlayer <= kPlayerCount && n == playerNation(st.LocalPlayer);
}

bool within1(int x0, int y0, int x1, int y1) { return x1 - x0 <= 1 && x0 - x1 <= 1 && y1 - y0 <= 1 && y0 - y1 <= 1; }

// A region whose capital has no tile (a smaller map) has none in reach.
bool capitalWithin1(const GameState& st, int r, int x, int y) {
    return inMap(st.CapitalX[r], st.CapitalY[r]) && within1(x, y, st.CapitalX[r], st.CapitalY[r]);
}

// The nine tiles around and under (x, y), row by row from the north, west
// to east; `visit` sees only tiles on the map.
template <typename F>
void forNineTiles(int x, int y, F&& visit) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (inMap(x + dx, y + dy)) visit(x + dx, y + dy);
}

void stop(GameState& st, int a, uint8_t kind) {
    st.ArmyStepDirection[a] = kNoHeading;
    st.ArmyContactKind[a] = kind;
}

}  // namespace

bool HostileForContact(const GameState& st, int from, int to) {
    return isNation(from) && isNation(to) && relation::isHostile(st.DiplomacyMatrix[from][to]);
}

bool HostileForReview(const GameState& st, int from, int to) {
    if (!isNation(from) || !isNation(to)) return false;
    const int r = st.DiplomacyMatrix[from][to];
    return r >= relation::kWar && r <= relation::kArchEnemy;
}

void FocusMinimapOnArmy(Sim& sim, int a) {
    GameState& st = sim.st();
    if (PhaseOf(st) != NetPhase::None || !isArmySlot(a)) return;
    const int oldX = st.ViewOriginX, oldY = st.ViewOriginY;
    CentreViewOn(st, st, st.ArmyPosX[a], st.ArmyPosY[a]);
    st.ScrollDirection = scroll::kJumpRequest;
    // The mini map erases its frame around the old origin.
    sim.notify({NoticeKind::ViewMoved, WindowId::kleinkarte, oldX, oldY});
    sim.show(WindowId::kleinkarte);
    sim.bringToFront(WindowId::kleinkarte);
}

// A contact the army takes up again where it stands, with the capital,
// tile or army of the contact it had last (the record of an ended contact
// stays until the army moves on), moves the view no more: the player saw it
// begin. Only a new contact brings the view to the army.
void StartContactWithPlace(Sim& sim, int a, int region) {
    GameState& st = sim.st();
    if (!isArmySlot(a) || !isRegion(region)) return;
    const bool resumed = st.ArmyContactRegion[a] == region;
    stop(st, a, contact::kCapital);
    st.ArmyContactRegion[a] = static_cast<uint8_t>(region);
    if (resumed) return;
    if (isLocalNation(st, st.ArmyOwner[a])) FocusMinimapOnArmy(sim, a);
    if (isLocalNation(st, st.RegionOwner[region])) FocusMinimapOnArmy(sim, a);
}

void StartContactWithTerritory(Sim& sim, int a, int x, int y) {
    GameState& st = sim.st();
    if (!isArmySlot(a) || !inMap(x, y)) return;
    const bool resumed = st.ArmyContactX[a] == x && st.ArmyContactY[a] == y;
    st.ArmyContactX[a] = static_cast<uint16_t>(x);
    st.ArmyContactY[a] = static_cast<uint8_t>(y);
    stop(st, a, contact::kFortifiedTile);
    if (resumed) return;
    if (isLocalNation(st, st.ArmyOwner[a])) FocusMinimapOnArmy(sim, a);
    if (isLocalNation(st, st.OwnerLayer(x, y))) FocusMinimapOnArmy(sim, a);
}

void StartContactWithArmy(Sim& sim, int a, int o) {
    GameState& st = sim.st();
    // An empty slot is nobody's opponent.
    if (!isArmySlot(a) || !isArmySlot(o) || st.ArmyPosX[o] == 0) return;
    const bool resumed = st.ArmyContactArmy[a] == o;
    stop(st, a, contact::kArmy);
    st.ArmyContactArmy[a] = static_cast<uint16_t>(o);
    if (resumed) return;
    if (isLocalNation(st, st.ArmyOwner[a])) FocusMinimapOnArmy(sim, a);
    if (isLocalNation(st, st.ArmyOwner[o])) FocusMinimapOnArmy(sim, a);
}

void ArmiesByColumn::take(const GameState& st) {
    armies.clear();
    for (int o = 1; o <= kArmySlotCount; ++o)
        if (st.ArmyPosX[o] != 0) armies.push_back({st.ArmyPosX[o], static_cast<uint16_t>(o)});
    std::stable_sort(armies.begin(), armies.end(), [](const Entry& p, const Entry& q) { return p.column < q.column; });
    capitals.clear();
    for (int r = 1; r <= kRegionCount; ++r) capitals.push_back({st.CapitalX[r], static_cast<uint16_t>(r)});
    std::stable_sort(capitals.begin(), capitals.end(),
                     [](const Entry& p, const Entry& q) { return p.column < q.column; });
}

void FindArmyContacts(Sim& sim, int a, const ArmiesByColumn* near) {
    GameState& st = sim.st();
    if (!isArmySlot(a) || st.ArmyPosX[a] == 0) return;
    if (st.ArmyContactKind[a] != contact::kNone || st.ArmyRetreating[a] != 0) return;
    const int x = st.ArmyPosX[a], y = st.ArmyPosY[a], n = st.ArmyOwner[a];

    // Every search runs in full and each hit overwrites the one before: a
    // capital beats a garrisoned tile, which beats an army. The armies are
    // met in the order of their slots.
    auto meet = [&](int o) {
        if (st.ArmyPosX[o] == 0 || st.ArmyRetreating[o] != 0) return;
        if (!within1(x, y, st.ArmyPosX[o], st.ArmyPosY[o])) return;
        if (HostileForContact(st, n, st.ArmyOwner[o])) StartContactWithArmy(sim, a, o);
    };
    if (near) {
        const auto& v = near->armies;
        auto first = std::lower_bound(v.begin(), v.end(), x - 1,
                                      [](const ArmiesByColumn::Entry& e, int col) { return e.column < col; });
        uint16_t beside[kArmySlotCount];
        int count = 0;
        for (auto it = first; it != v.end() && it->column <= x + 1; ++it) beside[count++] = it->slot;
        std::sort(beside, beside + count);
        for (int i = 0; i < count; ++i) meet(beside[i]);
    } else {
        for (int o = 1; o <= kArmySlotCount; ++o) meet(o);
    }
    forNineTiles(x, y, [&](int tx, int ty) {
        if (st.GarrisonLayer(tx, ty) > 0 && HostileForContact(st, n, st.OwnerLayer(tx, ty)))
            StartContactWithTerritory(sim, a, tx, ty);
    });
    auto meetCapital = [&](int r) {
        if (capitalWithin1(st, r, x, y) && HostileForContact(st, n, st.RegionOwner[r])) StartContactWithPlace(sim, a, r);
    };
    // Most capitals lie in other columns: the few in this one or beside it
    // are met in region order.
    if (near) {
        const auto& v = near->capitals;
        auto first = std::lower_bound(v.begin(), v.end(), x - 1,
                                      [](const ArmiesByColumn::Entry& e, int col) { return e.column < col; });
        std::array<uint16_t, kRegionCount> beside;
        std::size_t count = 0;
        for (auto it = first; it != v.end() && it->column <= x + 1; ++it) beside[count++] = it->slot;
        std::sort(beside.begin(), beside.begin() + static_cast<std::ptrdiff_t>(count));
        for (std::size_t i = 0; i < count; ++i) meetCapital(beside[i]);
        return;
    }
    // Without the list, they are found for all regions at once (in sixteen
    // bits: column x - 1 .. x + 1 are the three values from x - 1 up).
    std::array<uint8_t, kRegionCount> besideColumn;
    const uint16_t* capitalX = st.CapitalX.begin();
    const auto west = static_cast<uint16_t>(x - 1);
    for (std::size_t i = 0; i < besideColumn.size(); ++i)
        besideColumn[i] = static_cast<uint8_t>(static_cast<uint16_t>(capitalX[i] - west) <= 2);
    mapscan::ForEachFlag(besideColumn.data(), besideColumn.size(),
                         [&](std::size_t i) { meetCapital(static_cast<int>(i) + 1); });
}

void ReviewArmyContact(Sim& sim, int a) {
    GameState& st = sim.st();
    if (!isArmySlot(a) || st.ArmyPosX[a] == 0) return;
    if (st.ArmyRetreating[a] != 0 && sim.Random(5) == 1) st.ArmyRetreating[a] = 0;

    const int x = st.ArmyPosX[a], y = st.ArmyPosY[a], n = st.ArmyOwner[a];
    switch (st.ArmyContactKind[a]) {
        case contact::kCapital: {
            // A computer army keeps on while a capital in reach is one of
            // its nation's war targets; a player's army while a capital in
            // reach is still hostile to it.
            bool stays = false;
            for (int r = 1; r <= kRegionCount && !stays; ++r) {
                if (!capitalWithin1(st, r, x, y)) continue;
                if (n >= 1 && n <= kComputerNationCount)
                    stays = st.NationWarTargets[n][r] != 0;
                else
                    stays = HostileForReview(st, n, st.RegionOwner[r]);
            }
            if (!stays) {
                st.ArmyContactKind[a] = contact::kNone;
                st.ArmyContactRegion[a] = 0;
            }
            break;
        }
        case contact::kFortifiedTile: {
            bool stays = false;
            forNineTiles(x, y, [&](int tx, int ty) {
                if (st.GarrisonLayer(tx, ty) > 0 && HostileForReview(st, n, st.OwnerLayer(tx, ty))) stays = true;
            });
            if (!stays) st.ArmyContactKind[a] = contact::kNone;
            break;
        }
        case contact::kArmy: {
            // The relation of the neighbour's owner toward this army's.
            bool stays = false;
            for (int o = 1; o <= kArmySlotCount && !stays; ++o) {
                if (st.ArmyPosX[o] == 0 || !within1(x, y, st.ArmyPosX[o], st.ArmyPosY[o])) continue;
                stays = HostileForReview(st, st.ArmyOwner[o], n);
            }
            if (!stays) {
                st.ArmyContactKind[a] = contact::kNone;
                st.ArmyContactArmy[a] = 0;
            }
            break;
        }
        default: break;
    }
}


}  // namespace kalvor
