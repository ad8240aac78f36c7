#include "armies/movement.h"

#include <initializer_list>

#include "core/sim.h"
#include "state/guarded.h"
#include "world/map_scan.h"

namespace kalvor {

namespace {

// ---- the speed table ----------------------------------------------------------

// Rows of the speed table; several kinds share a row.
enum SpeedRow : uint8_t { kFootRow, kMountainRow, kCavalryRow, kCamelRow, kSiegeRow, kGalleyRow, kSailingRow, kNoRow };

constexpr std::array<SpeedRow, 17> kSpeedRowOfKind = {
    kNoRow,                                   // no kind
    kFootRow,     kFootRow,    kFootRow,      // light, heavy, elite infantry
    kCavalryRow,  kCavalryRow, kCavalryRow,   // light and heavy cavalry, mounted archers
    kFootRow,     kFootRow,                   // archers, elite archers
    kSiegeRow,    kSiegeRow,   kSiegeRow,  kSiegeRow,  // catapults, towers, rams, ladders
    kGalleyRow,   kSailingRow,                // galleys, sailing ships
    kCamelRow,    kMountainRow,               // camel and mountain warriors
};

// Sea, Forest, Meadow or coast, Mountain, Desert, Hill, Capital, Road, River;
// 0 where the kind has no value.
constexpr std::array<std::array<uint8_t, kGroundColumns>, 7> kSpeedTable = {{
    {10, 9, 11, 6, 10, 8, 15, 15, 0},    // foot
    {10, 9, 11, 9, 10, 10, 15, 15, 0},   // mountain warriors
    {10, 8, 13, 5, 11, 7, 15, 17, 0},    // cavalry
    {10, 8, 13, 5, 13, 7, 15, 17, 0},    // camel warriors
    {10, 7, 12, 4, 12, 6, 15, 18, 0},    // siege devices
    {10, 0, 0, 0, 0, 0, 15, 0, 11},      // galleys
    {10, 0, 0, 0, 0, 0, 15, 0, 6},       // sailing ships
}};

// ---- the priority lists ---------------------------------------------------------

inline constexpr int kMaxListLength = 56;

struct ListTable {
    std::array<StepGroup, kMaxListLength> groups{};
    int count = 0;
};

// A run of groups of one test: the offsets in the order they are tried.
struct Run {
    StepTest test;
    std::initializer_list<int> offsets;
};

constexpr ListTable build(std::initializer_list<Run> runs) {
    ListTable t;
    for (const Run& r : runs)
        for (int o : r.offsets) t.groups[static_cast<size_t>(t.count++)] = {r.test, static_cast<int8_t>(o)};
    return t;
}

using enum StepTest;
// The common offset runs: ahead and up to two headings aside, and the last
// resort three headings aside.
#define ALL5 {0, 1, -1, 2, -2}
#define NEAR3 {0, 1, -1}
#define WIDE2 {2, -2}
#define BACK3 {3, -3}

constexpr ListTable kShips = build({{Capital, ALL5}, {River, ALL5}, {Sea, ALL5},
                                    {Capital, BACK3}, {River, BACK3}, {Sea, BACK3}});

constexpr ListTable kFoot = build({{Structure, {0}}, {Capital, ALL5}, {Structure, {1, -1, 2, -2}},
                                   {Road, ALL5}, {Meadow, ALL5}, {Forest, ALL5}, {Hill, ALL5}, {Desert, ALL5},
                                   {Mountain, ALL5},
                                   {Capital, BACK3}, {Structure, BACK3}, {Road, BACK3}, {Meadow, BACK3},
                                   {Forest, BACK3}, {Hill, BACK3}, {Desert, BACK3}, {Mountain, BACK3}});
constexpr ListTable kFootLocal = build({{Structure, {0}}, {Capital, ALL5}, {Structure, {1, -1}},
                                        {Road, NEAR3}, {Meadow, NEAR3}, {Forest, NEAR3}, {Hill, NEAR3},
                                        {Desert, NEAR3}, {Mountain, NEAR3},
                                        {Structure, WIDE2}, {Road, WIDE2}, {Meadow, WIDE2}, {Forest, WIDE2},
                                        {Hill, WIDE2}, {Desert, WIDE2}, {Mountain, WIDE2},
                                        {Capital, BACK3}, {Structure, BACK3}, {Road, BACK3}, {Meadow, BACK3},
                                        {Forest, BACK3}, {Hill, BACK3}, {Desert, BACK3}, {Mountain, BACK3}});

constexpr ListTable kMounted = build({{Structure, {0}}, {Capital, ALL5}, {Structure, {1, -1, 2, -2}},
                                      {Road, ALL5}, {Meadow, ALL5}, {Forest, ALL5}, {Desert, ALL5}, {Hill, ALL5},
                                      {Mountain, ALL5},
                                      {Capital, BACK3}, {Structure, BACK3}, {Road, BACK3}, {Meadow, BACK3},
                                      {Forest, BACK3}, {Desert, BACK3}, {Hill, BACK3}, {Mountain, BACK3}});
constexpr ListTable kMountedLocal = build({{Structure, {0}}, {Capital, ALL5}, {Structure, {1, -1}},
                                           {Road, NEAR3}, {Meadow, NEAR3}, {Forest, NEAR3}, {Desert, NEAR3},
                                           {Hill, NEAR3}, {Mountain, NEAR3},
                                           {Structure, WIDE2}, {Road, WIDE2}, {Meadow, WIDE2}, {Forest, WIDE2},
                                           {Desert, WIDE2}, {Hill, WIDE2}, {Mountain, WIDE2},
                                           {Capital, BACK3}, {Structure, BACK3}, {Road, BACK3}, {Meadow, BACK3},
                                           {Forest, BACK3}, {Desert, BACK3}, {Hill, BACK3}, {Mountain, BACK3}});

constexpr ListTable kSiege = build({{Structure, ALL5}, {Road, ALL5}, {Capital, ALL5}, {Desert, ALL5},
                                    {Meadow, ALL5}, {Forest, ALL5}, {Hill, ALL5}, {Mountain, ALL5},
                                    {Capital, BACK3}, {Structure, BACK3}, {Road, BACK3}, {Desert, BACK3},
                                    {Meadow, BACK3}, {Forest, BACK3}, {Hill, BACK3}, {Mountain, BACK3}});
// The meadow keeps its -2 group in the first stage and tries -1 late.
constexpr ListTable kSiegeLocal = build({{Structure, NEAR3}, {Road, NEAR3}, {Capital, ALL5}, {Desert, NEAR3},
                                         {Meadow, {0, 1, -2}}, {Forest, NEAR3}, {Hill, NEAR3}, {Mountain, NEAR3},
                                         {Structure, WIDE2}, {Road, WIDE2}, {Desert, WIDE2}, {Meadow, {-1, 2}},
                                         {Forest, WIDE2}, {Hill, WIDE2}, {Mountain, WIDE2},
                                         {Capital, BACK3}, {Structure, BACK3}, {Road, BACK3}, {Desert, BACK3},
                                         {Meadow, BACK3}, {Forest, BACK3}, {Hill, BACK3}, {Mountain, BACK3}});

constexpr ListTable kMountainW = build({{Structure, {0}}, {Capital, ALL5}, {Structure, {1, -1, 2, -2}},
                                        {Road, ALL5}, {Meadow, ALL5}, {Hill, ALL5}, {Forest, ALL5},
                                        {Mountain, ALL5}, {Desert, ALL5},
                                        {Capital, BACK3}, {Structure, BACK3}, {Road, BACK3}, {Meadow, BACK3},
                                        {Hill, BACK3}, {Forest, BACK3}, {Mountain, BACK3}, {Desert, BACK3}});
constexpr ListTable kMountainWLocal = build({{Structure, {0}}, {Capital, ALL5}, {Structure, {1, -1}},
                                             {Road, NEAR3}, {Meadow, NEAR3}, {Hill, NEAR3}, {Forest, NEAR3},
                                             {Mountain, NEAR3}, {Desert, NEAR3},
                                             {Structure, WIDE2}, {Road, WIDE2}, {Meadow, WIDE2}, {Hill, WIDE2},
                                             {Forest, WIDE2}, {Mountain, WIDE2}, {Desert, WIDE2},
                                             {Capital, BACK3}, {Structure, BACK3}, {Road, BACK3}, {Meadow, BACK3},
                                             {Hill, BACK3}, {Forest, BACK3}, {Mountain, BACK3}, {Desert, BACK3}});
#undef ALL5
#undef NEAR3
#undef WIDE2
#undef BACK3

// In the order of PriorityList.
constexpr std::array<const ListTable*, kPriorityListCount> kLists = {
    &kShips, &kFoot, &kFootLocal, &kMounted, &kMountedLocal, &kSiege, &kSiegeLocal, &kMountainW, &kMountainWLocal};

// The list of each kind for other owners; the local player's list is the
// next one.
constexpr std::array<PriorityList, 17> kListOfKind = {
    PriorityList::None,
    PriorityList::Foot,    PriorityList::Foot,    PriorityList::Foot,     // infantry
    PriorityList::Mounted, PriorityList::Mounted, PriorityList::Mounted,  // cavalry, mounted archers
    PriorityList::Foot,    PriorityList::Foot,                            // archers
    PriorityList::Siege,   PriorityList::Siege,   PriorityList::Siege,  PriorityList::Siege,  // devices
    PriorityList::Ships,   PriorityList::Ships,                           // galleys, sailing ships
    PriorityList::Siege,                                                  // camel warriors march with the devices
    PriorityList::Mountain,                                               // mountain warriors
};

int cpuClassOf(const GameState& st) { return st.CpuSpeedClass >= 1 && st.CpuSpeedClass <= 6 ? st.CpuSpeedClass : 1; }

// The local player's nation as an army owner, -1 (no owner) when there is
// no local player.
int localOwnerOf(const GameState& st) {
    return st.LocalPlayer >= 1 && st.LocalPlayer <= kPlayerCount ? playerNation(st.LocalPlayer) : -1;
}

}  // namespace

namespace {

constexpr Ground groundOfCode(int code) {
    if (code == terrain::kSea) return Ground::Sea;
    if (terrain::isForest(code)) return Ground::Forest;
    if (code == terrain::kMeadow || terrain::isCoast(code)) return Ground::Meadow;
    if (code == terrain::kMountain) return Ground::Mountain;
    if (terrain::isDesert(code)) return Ground::Desert;
    if (code == terrain::kHill) return Ground::Hill;
    if (terrain::isCapital(code)) return Ground::Capital;
    return Ground::None;
}

// The ground class of codes 0..300; above lie none.
constexpr std::array<Ground, 301> kGroundOfCode = [] {
    std::array<Ground, 301> t{};
    for (int code = 0; code <= 300; ++code) t[static_cast<size_t>(code)] = groundOfCode(code);
    return t;
}();

// The speed table by kind 0..16 and column, with the column None last;
// 0 where the table gives none.
inline constexpr int kColumnsWithNone = kGroundColumns + 1;
using SpeedRowOfKind = std::array<uint8_t, kColumnsWithNone>;
constexpr std::array<SpeedRowOfKind, 17> kSpeedOfKind = [] {
    std::array<SpeedRowOfKind, 17> t{};
    for (size_t kind = 0; kind < t.size(); ++kind) {
        const SpeedRow row = kSpeedRowOfKind[kind];
        if (row == kNoRow) continue;
        for (size_t c = 0; c < static_cast<size_t>(kGroundColumns); ++c) t[kind][c] = kSpeedTable[row][c];
    }
    return t;
}();

// GroundSpeed, worked out from the tables.
[[gnu::always_inline]] inline int groundSpeed(int kind, int code, bool road, bool river, int previous) {
    static constexpr SpeedRowOfKind kNoSpeed{};
    const SpeedRowOfKind& speeds = kind >= 0 && kind <= 16 ? kSpeedOfKind[static_cast<size_t>(kind)] : kNoSpeed;
    const Ground ground = code >= 0 && code <= 300 ? kGroundOfCode[static_cast<size_t>(code)] : Ground::None;
    int v = speeds[static_cast<size_t>(ground)];
    if (const int r = speeds[static_cast<size_t>(Ground::Road)]; road && r != 0) v = r;
    if (const int r = speeds[static_cast<size_t>(Ground::River)]; river && r != 0) v = r;
    if (v != 0) return v;
    if (previous != 0) return previous;
    return speeds[static_cast<size_t>(Ground::Sea)];
}

}  // namespace

Ground GroundOf(int code) { return groundOfCode(code); }

int GroundSpeedValue(int kind, Ground column) {
    if (kind < 0 || kind > 16 || column == Ground::None) return 0;
    const SpeedRow row = kSpeedRowOfKind[static_cast<size_t>(kind)];
    if (row == kNoRow) return 0;
    return kSpeedTable[row][static_cast<size_t>(column)];
}

int GroundSpeed(int kind, int code, bool road, bool river, int previous) {
    return groundSpeed(kind, code, road, river, previous);
}

int32_t ProgressIncrement(int marchFactor, int cpuClass, int groundSpeed) {
    return static_cast<int32_t>(static_cast<int64_t>(marchFactor) * cpuClass * groundSpeed / 20);
}

PriorityList PriorityListOf(int kind, bool localPlayers) {
    if (kind < 1 || kind > 16) return PriorityList::None;
    const PriorityList l = kListOfKind[static_cast<size_t>(kind)];
    if (l == PriorityList::Ships || !localPlayers) return l;
    return static_cast<PriorityList>(static_cast<int>(l) + 1);
}

std::span<const StepGroup> PriorityListGroups(PriorityList list) {
    const int i = static_cast<int>(list);
    if (i < 0 || i >= kPriorityListCount) return {};
    const ListTable& t = *kLists[static_cast<size_t>(i)];
    return {t.groups.data(), static_cast<size_t>(t.count)};
}

namespace {

// The heading of a step to a neighbouring tile, [dx + 1][dy + 1], each of
// dx and dy -1, 0 or 1; 0 for the tile itself.
constexpr std::array<std::array<uint8_t, 3>, 3> kHeadingOfStep = [] {
    std::array<std::array<uint8_t, 3>, 3> t{};
    for (int h = 1; h <= 8; ++h)
        t[static_cast<size_t>(kHeadingDx[static_cast<size_t>(h)] + 1)]
         [static_cast<size_t>(kHeadingDy[static_cast<size_t>(h)] + 1)] = static_cast<uint8_t>(h);
    return t;
}();

}  // namespace

int TargetHeading(int dx, int dy) {
    const int sx = (dx > 0) - (dx < 0), sy = (dy > 0) - (dy < 0);
    return kHeadingOfStep[static_cast<size_t>(sx + 1)][static_cast<size_t>(sy + 1)];
}

int TurnHeading(int h, int offset) { return ((h - 1 + offset) % 8 + 8) % 8 + 1; }

void PushPositionHistory(GameState& st, int a) {
    auto& tx = st.ArmyTrailX[a];
    auto& ty = st.ArmyTrailY[a];
    tx[3] = tx[2];
    ty[3] = ty[2];
    tx[2] = tx[1];
    ty[2] = ty[1];
    tx[1] = st.ArmyPosX[a];
    ty[1] = st.ArmyPosY[a];
}

void ClipTarget(int& x, int& y) {
    x = static_cast<int>(Clamp(x, 1, kMapColumns));
    y = static_cast<int>(Clamp(y, 1, kMapRows));
}

namespace {

constexpr uint16_t bitOf(StepTest t) { return static_cast<uint16_t>(1u << static_cast<unsigned>(t)); }

// The ground tests a terrain code passes, codes 0..300 (above lie no
// grounds, only capitals of no region).
constexpr std::array<uint16_t, 301> kGroundTests = [] {
    std::array<uint16_t, 301> t{};
    for (int code = 0; code <= 300; ++code) {
        uint16_t m = 0;
        if (code == terrain::kMeadow || terrain::isCoast(code)) m |= bitOf(StepTest::Meadow);
        if (terrain::isForest(code)) m |= bitOf(StepTest::Forest);
        if (terrain::isDesert(code)) m |= bitOf(StepTest::Desert);
        if (code == terrain::kMountain) m |= bitOf(StepTest::Mountain);
        if (code == terrain::kHill) m |= bitOf(StepTest::Hill);
        if (code == terrain::kSea) m |= bitOf(StepTest::Sea);
        if (code > terrain::kCapitalBase) m |= bitOf(StepTest::Capital);
        t[static_cast<size_t>(code)] = m;
    }
    return t;
}();

// Heading h turned by offset -3..+3, [h][offset + 3].
constexpr std::array<std::array<uint8_t, 7>, 9> kTurned = [] {
    std::array<std::array<uint8_t, 7>, 9> t{};
    for (int h = 1; h <= 8; ++h)
        for (int o = -3; o <= 3; ++o) t[static_cast<size_t>(h)][static_cast<size_t>(o + 3)] =
            static_cast<uint8_t>(((h - 1 + o) % 8 + 8) % 8 + 1);
    return t;
}();

// Of the tests in `asked`, those the cell at storage index i passes, one
// bit per StepTest; the planes of the tests not asked for are not read (a
// fleet asks for none of the road's and the structures').
[[gnu::always_inline]] inline uint16_t cellTests(const GameState& st, std::size_t i, uint16_t asked) {
    const int code = st.TerrainCodeLayer.data()[i];
    uint16_t m = code <= 300 ? kGroundTests[static_cast<size_t>(code)] : bitOf(StepTest::Capital);
    if ((asked & bitOf(StepTest::Road)) != 0 && st.RoadLayer.data()[i] != 0) m |= bitOf(StepTest::Road);
    if ((asked & bitOf(StepTest::Structure)) != 0 &&
        (st.FortificationLayer.data()[i] | st.AgrarianDepotLayer.data()[i] | st.ObservationPostLayer.data()[i] |
         st.SettlementLayer.data()[i]) != 0)
        m |= bitOf(StepTest::Structure);
    if ((asked & bitOf(StepTest::River)) != 0 && st.RiverLayer.data()[i] > 0) m |= bitOf(StepTest::River);
    return static_cast<uint16_t>(m & asked);
}

// Of the tests in `asked`, those the tile passes; none off the map.
uint16_t testsPassed(const GameState& st, int x, int y, uint16_t asked = 0xFFFF) {
    return inMap(x, y) ? cellTests(st, Layer<uint8_t>::index(x, y), asked) : 0;
}

// The headings OnTrail refuses, one bit per heading 1..8: worked out from
// the three trail entries instead of from the eight neighbours, each entry
// beside the army refusing the heading that leads onto it (entry 1 only a
// straight heading's).
uint16_t trailVetoes(const GameState& st, int a) {
    const int x = st.ArmyPosX[a], y = st.ArmyPosY[a];
    uint16_t vetoes = 0;
    for (int i = 1; i <= 3; ++i) {
        const int dx = st.ArmyTrailX[a][i] - x, dy = st.ArmyTrailY[a][i] - y;
        if (dx < -1 || dx > 1 || dy < -1 || dy > 1) continue;
        const int d = kHeadingOfStep[static_cast<size_t>(dx + 1)][static_cast<size_t>(dy + 1)];
        if (d != kNoHeading && (i >= 2 || d % 2 == 1)) vetoes = static_cast<uint16_t>(vetoes | (1u << d));
    }
    return vetoes;
}

}  // namespace

bool PassesStepTest(const GameState& st, StepTest test, int x, int y) {
    return (testsPassed(st, x, y) & bitOf(test)) != 0;
}

bool OnTrail(const GameState& st, int a, int d) {
    if (d < 1 || d > 8) return false;
    const int nx = st.ArmyPosX[a] + kHeadingDx[static_cast<size_t>(d)];
    const int ny = st.ArmyPosY[a] + kHeadingDy[static_cast<size_t>(d)];
    // Entry 1 is always a straight neighbour, out of a diagonal step's reach.
    for (int i = d % 2 == 1 ? 1 : 2; i <= 3; ++i)
        if (st.ArmyTrailX[a][i] == nx && st.ArmyTrailY[a][i] == ny) return true;
    return false;
}

namespace {

// For each list and each offset -3..+3, the tests its groups of that offset
// ask for, [list][offset + 3]: a neighbour that passes none of them can
// take no group of the list.
using OffsetTests = std::array<uint16_t, 7>;
constexpr std::array<OffsetTests, kPriorityListCount> kOffsetTests = [] {
    std::array<OffsetTests, kPriorityListCount> t{};
    for (std::size_t l = 0; l < kLists.size(); ++l)
        for (int g = 0; g < kLists[l]->count; ++g) {
            const StepGroup& group = kLists[l]->groups[static_cast<std::size_t>(g)];
            t[l][static_cast<std::size_t>(group.offset + 3)] |= bitOf(group.test);
        }
    return t;
}();

}  // namespace

namespace {

// ChooseStep, with the local player's nation as an owner (localOwnerOf)
// worked out by the caller.
void chooseStep(GameState& st, int a, int localOwner) {
    int tx = st.ArmyTargetX[a], ty = st.ArmyTargetY[a];
    // A target off the grid (a damaged saved game) is read as the nearest
    // tile on it.
    ClipTarget(tx, ty);
    const int x = st.ArmyPosX[a], y = st.ArmyPosY[a];
    const int h = TargetHeading(tx - x, ty - y);
    st.ArmyStepDirection[a] = kNoHeading;
    if (h == kNoHeading) return;
    const PriorityList listOf = PriorityListOf(st.ArmyKind[a], st.ArmyOwner[a] == localOwner);
    const auto list = PriorityListGroups(listOf);
    if (list.empty()) return;

    // Each neighbour a group may turn to is looked at once: the tests it
    // passes, unless the veto refuses it. Walking the list is then the
    // first group whose turned neighbour passes its test and is not
    // refused, exactly as trying the groups one by one; where no neighbour
    // passes any test its offsets ask for (an army hemmed in, a fleet on
    // land), no group can, and the walk is spared. The veto comes first,
    // from the army's own trail, so that the tiles it refuses are not read.
    const OffsetTests& asked = kOffsetTests[static_cast<std::size_t>(listOf)];
    const uint16_t vetoes = trailVetoes(st, a);
    std::array<uint16_t, 9> open{};
    uint16_t any = 0;
    for (int o = -3; o <= 3; ++o) {
        const int d = kTurned[static_cast<size_t>(h)][static_cast<size_t>(o + 3)];
        if ((vetoes >> d) & 1u) continue;
        const int nx = x + kHeadingDx[static_cast<size_t>(d)], ny = y + kHeadingDy[static_cast<size_t>(d)];
        // Only the tests the offset asks for count.
        const uint16_t m = testsPassed(st, nx, ny, asked[static_cast<size_t>(o + 3)]);
        open[static_cast<size_t>(d)] = m;
        any |= m;
    }
    if (any == 0) return;
    for (const StepGroup& g : list) {
        const int d = kTurned[static_cast<size_t>(h)][static_cast<size_t>(g.offset + 3)];
        if (open[static_cast<size_t>(d)] & (1u << static_cast<unsigned>(g.test))) {
            st.ArmyStepDirection[a] = static_cast<uint8_t>(d);
            return;
        }
    }
}

// The end of a step whose progress crossed the tile's edge: column first,
// then row; each crossing restarts its axis at the centre and ends the
// step. A step that would leave the map (only a damaged saved game can
// hold one) ends at the edge.
[[gnu::noinline]] void crossEdges(GameState& st, int a, int sx, int sy, bool crossesColumn, bool crossesRow) {
    const int x = st.ArmyPosX[a], y = st.ArmyPosY[a];
    if (crossesColumn) {
        const int nx = st.ArmyPosX[a] + sx;
        if (inMap(nx, st.ArmyPosY[a])) {
            PushPositionHistory(st, a);
            st.ArmyPosX[a] = static_cast<uint16_t>(nx);
        }
        st.ArmyProgressX[a] = 50;
        st.ArmyStepDirection[a] = kNoHeading;
    }
    if (crossesRow) {
        const int ny = st.ArmyPosY[a] + sy;
        if (inMap(st.ArmyPosX[a], ny)) {
            PushPositionHistory(st, a);
            st.ArmyPosY[a] = static_cast<uint8_t>(ny);
        }
        st.ArmyProgressY[a] = 50;
        st.ArmyStepDirection[a] = kNoHeading;
    }
    // An army that moved on to another tile leaves the record of its last
    // contact behind: meeting that foe again later is a new contact, and
    // the player's view jumps to it again.
    if ((st.ArmyPosX[a] != x || st.ArmyPosY[a] != y) && st.ArmyContactKind[a] == contact::kNone) {
        st.ArmyContactArmy[a] = 0;
        st.ArmyContactRegion[a] = 0;
        st.ArmyContactX[a] = 0;
        st.ArmyContactY[a] = 0;
    }
}

// AdvanceStep, with the processor class (cpuClassOf) worked out by the
// caller.
void advanceStep(GameState& st, int a, int cpuClass) {
    const int h = st.ArmyStepDirection[a];
    if (h < 1 || h > 8) {
        st.ArmyStepDirection[a] = kNoHeading;
        return;
    }
    const int x = st.ArmyPosX[a], y = st.ArmyPosY[a];
    int code = 0;
    bool road = false, river = false;
    if (inMap(x, y)) {
        const std::size_t i = Layer<uint8_t>::index(x, y);
        code = st.TerrainCodeLayer.data()[i];
        road = st.RoadLayer.data()[i] != 0;
        river = st.RiverLayer.data()[i] != 0;
    }
    const int speed = groundSpeed(st.ArmyKind[a], code, road, river, st.ArmyTerrainSpeed[a]);
    st.ArmyTerrainSpeed[a] = static_cast<uint16_t>(speed);
    const int64_t inc = ProgressIncrement(st.ArmyMarchFactor[a], cpuClass, speed);
    const int sx = kHeadingDx[static_cast<size_t>(h)], sy = kHeadingDy[static_cast<size_t>(h)];
    int32_t& px = st.ArmyProgressX[a];
    int32_t& py = st.ArmyProgressY[a];
    if (sx != 0) px = Saturate<int32_t>(px + sx * inc);
    if (sy != 0) py = Saturate<int32_t>(py + sy * inc);
    // Most ticks end inside the tile.
    const bool crossesColumn = (sx > 0 && px > 99) || (sx < 0 && px < 1);
    const bool crossesRow = (sy > 0 && py > 99) || (sy < 0 && py < 1);
    if (crossesColumn || crossesRow) crossEdges(st, a, sx, sy, crossesColumn, crossesRow);
}

}  // namespace

void ChooseStep(GameState& st, int a) { chooseStep(st, a, localOwnerOf(st)); }

void AdvanceStep(GameState& st, int a) { advanceStep(st, a, cpuClassOf(st)); }

void MoveArmy(GameState& st, int a) {
    if (st.ArmyPosX[a] == 0 || st.ArmyContactKind[a] != contact::kNone || st.ArmyTargetX[a] == 0) return;
    if (st.ArmyStepDirection[a] != kNoHeading)
        AdvanceStep(st, a);
    else
        ChooseStep(st, a);
}

void MoveArmies(Sim& sim) {
    GameState& st = sim.st();
    // A step moves only its own army and reads no other's, so which slots
    // have anything to do is told for all of them first, many at a time:
    // not an empty slot, an army in contact or one without a target (as
    // MoveArmy), nor an army at rest that stands on its target, for which
    // choosing a step changes nothing.
    std::array<uint8_t, kArmySlotCount> busy;
    const uint16_t* posX = st.ArmyPosX.begin();
    const uint8_t* posY = st.ArmyPosY.begin();
    const uint16_t* targetX = st.ArmyTargetX.begin();
    const uint8_t* targetY = st.ArmyTargetY.begin();
    const uint8_t* contactKind = st.ArmyContactKind.begin();
    const uint8_t* step = st.ArmyStepDirection.begin();
    for (size_t i = 0; i < busy.size(); ++i) {
        // The target as ChooseStep clips it.
        const uint16_t tx = targetX[i] < kMapColumns ? targetX[i] : uint16_t{kMapColumns};
        const uint8_t ty = targetY[i] < 1 ? uint8_t{1} : targetY[i] > kMapRows ? uint8_t{kMapRows} : targetY[i];
        const bool standsOnTarget = (step[i] == kNoHeading) & (tx == posX[i]) & (ty == posY[i]);
        busy[i] = static_cast<uint8_t>((posX[i] != 0) & (contactKind[i] == contact::kNone) & (targetX[i] != 0) &
                                       !standsOnTarget);
    }
    const int cpuClass = cpuClassOf(st), localOwner = localOwnerOf(st);
    mapscan::ForEachFlag(busy.data(), busy.size(), [&](size_t i) {
        const int a = static_cast<int>(i) + 1;
        if (st.ArmyStepDirection[a] != kNoHeading)
            advanceStep(st, a, cpuClass);
        else
            chooseStep(st, a, localOwner);
    });
}

}  // namespace kalvor
