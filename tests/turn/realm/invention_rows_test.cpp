// Every row of the research draws on its own: the military inventions, the
// colony sites, the agrarian and the civil inventions, each with the ranges
// its chances draw from, the value a chance needs, the condition that lets
// the row draw at all and the flags it sets when it succeeds.
//
// A row is tried alone: everything else is made, so its draws are the
// year's only ones. The generator is set up so that each of the row's draws
// gives a chosen value at the very edge of the range the row names (the
// smallest and the largest output that still gives it), so that a range one
// too small or one too large turns a success into a failure or back; and
// the year must make exactly the draws the row names, no more.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/sim.h"
#include "tests/support/draws.h"
#include "tests/support/forced_draws.h"
#include "turn/realm/research.h"

namespace invention_rows_test {
using namespace kalvor;
using kalvor::testing::Edge;
using kalvor::testing::ForcedDraw;

constexpr int N = 47;

enum class Table { Military, Colony, Agrarian, Civil };

// A chance: Random(n) gives `hit`.
struct Chance {
    int n;
    int hit = 0;
};
// The chances of one way to succeed, drawn in order, each of which must hit.
using Way = std::vector<Chance>;
using Change = void (*)(GameState&);

struct Row {
    const char* name;
    Table table;
    int news, item;  // as the tables number them (military news and items from 0)
    Change realm;    // what the row needs beyond the common realm; may be null
    std::vector<Way> ways;
    std::vector<Change> blocked;  // each keeps the row from drawing at all
    // Where the row's realm leaves another row open (the invention a way
    // needs): that row's first chance, drawn before or after this row's,
    // and made to miss.
    Way before = {}, after = {};
};

// The common realm: normal frequency (F = 2), small points so that the
// ranges are large, every field's points its own, and confessions that
// meet none of the rows' conditions (no Christians; as many Moslems as
// Pagans). W + 1 = 100, W + T + 1 = 250, T + 1 = 151, A + 1 = 80,
// Cn + 1 = 125, Cn + W + 1 = 224, Cn + Mi + 1 = 149, A + Cn + 1 = 204,
// Ad + 1 = 40, Ad + Me + 1 = 102, Me + 1 = 63.
void commonRealm(GameState& s) {
    s.LocalPlayer = 1;
    s.InventionsFrequency = 2;
    s.ResearchPointsWarfare = 99;
    s.ResearchPointsTrade = 150;
    s.ResearchPointsAgriculture = 79;
    s.ResearchPointsMining = 24;
    s.ResearchPointsConstruction = 124;
    s.ResearchPointsAdministration = 39;
    s.ResearchPointsMedicine = 62;
    s.RealmChristians = 0;
    s.RealmMoslems = 100;
    s.RealmPagans = 100;
    for (int i = 1; i <= military::kCount; ++i) s.MilitaryInventions[i] = 1;
    for (int k = 1; k <= kColonySites; ++k) s.ColonySiteState[k] = 1;
    for (int i = 1; i <= agrarian::kCount; ++i) s.AgrarianInventions[i] = 1;
    for (int i = 1; i <= civil::kCount; ++i) s.BuildingInventions[i] = 1;
    s.InventionTrigger = s.EntdeckungTrigger = s.AgrarinventTrigger = s.BauinventTrigger = 500;
}

// The conditions on the confessions, just met; and at their threshold,
// where they fail.
void confessions(GameState& s, int32_t C, int32_t M, int32_t P) {
    s.RealmChristians = C;
    s.RealmMoslems = M;
    s.RealmPagans = P;
}
void moslemMajority(GameState& s) { confessions(s, 100, 201, 100); }
void moslemsJustNoMajority(GameState& s) { confessions(s, 100, 200, 100); }
void moslemMinority(GameState& s) { confessions(s, 100, 199, 100); }
void moslemsJustNoMinority(GameState& s) { confessions(s, 100, 200, 100); }
void paganMinority(GameState& s) { confessions(s, 100, 100, 199); }
void pagansJustNoMinority(GameState& s) { confessions(s, 100, 100, 200); }

// The discoverers and the ship-constructor.
constexpr int kDiscoverers[] = {57, 58, 59, 60, 61, 62};
void employAllDiscoverersBut(GameState& s, std::initializer_list<int> own) {
    for (int p : kDiscoverers) {
        bool mine = false;
        for (int o : own) mine = mine || o == p;
        s.PersonEmployed[p] = mine ? 0 : 1;
    }
}

// The rows, their ranges worked out by hand from the tables with the common
// realm's points and F = 2.
const std::vector<Row>& Rows() {
    using T = Table;
    static const std::vector<Row> rows = {
        // ---- Military: news k, invention i ----
        // 25000/(W+1) = 250 hits and Random(100F) = 5
        {"Gunpowder", T::Military, 0, 2, nullptr, {{{250}, {200, 5}}}, {}},
        // F(2500 - 1250 S1)/(W+1) = 5000/100 = 50, with the first region 2500/100 = 25
        {"Longbow", T::Military, 1, 0, nullptr, {{{50}}}, {}},
        {"Longbow, region 1", T::Military, 1, 0, [](GameState& s) { s.SpecialRegionOwned[1] = 1; }, {{{25}}}, {}},
        {"Longbow, another region", T::Military, 1, 0,
         [](GameState& s) {
             for (int k = 2; k <= 15; ++k) s.SpecialRegionOwned[k] = 1;
         },
         {{{50}}}, {}},
        {"Turkish Bow", T::Military, 2, 4, nullptr, {{{250}, {2}}}, {}},
        {"Crossbow", T::Military, 3, 5, nullptr, {{{250}, {2}}}, {}},
        {"Bolt Ballista", T::Military, 4, 1, nullptr, {{{50}}}, {}},
        {"Bolt Ballista, region 10", T::Military, 4, 1, [](GameState& s) { s.SpecialRegionOwned[10] = 1; },
         {{{25}}}, {}},
        // Without the ballista only (25000 - 12500 S7)/(W+1) = 250 and F;
        // the ballista's own row draws first.
        {"Helepolis", T::Military, 5, 6, [](GameState& s) { s.MilitaryInventions[2] = 0; }, {{{250}, {2}}}, {},
         {{50}}},
        {"Helepolis, ballista made", T::Military, 5, 6, nullptr, {{{50}}, {{250}, {2}}}, {}},
        {"Helepolis, ballista made, region 7", T::Military, 5, 6, [](GameState& s) { s.SpecialRegionOwned[7] = 1; },
         {{{25}}, {{125}, {2}}}, {}},
        // 250 hits and 1000F = 2000 hits; or, with gunpowder, 250 and F.
        {"Musket", T::Military, 6, 7, [](GameState& s) { s.MilitaryInventions[3] = 0; }, {{{250}, {2000}}}, {},
         {{250}}},
        {"Musket, gunpowder made", T::Military, 6, 7, nullptr, {{{250}, {2000}}, {{250}, {2}}}, {}},
        {"Canon", T::Military, 7, 8, [](GameState& s) { s.MilitaryInventions[3] = 0; }, {{{250}, {2000, 234}}}, {},
         {{250}}},
        {"Canon, gunpowder made", T::Military, 7, 8, nullptr, {{{250}, {2000, 234}}, {{250}, {2}}}, {}},
        // (25000 - 12500 S9)/(W+1) = 250 (125 with region 9); with the
        // combustible projectile and F hits, or Random(10F) = 4.
        // The projectile's row comes after the seefire's.
        {"Greek Seefire", T::Military, 8, 9, [](GameState& s) { s.MilitaryInventions[4] = 0; }, {{{250}, {20, 4}}},
         {}, {}, {{50}}},
        {"Greek Seefire, projectile made", T::Military, 8, 9, nullptr, {{{250}, {2}}, {{250}, {20, 4}}}, {}},
        {"Greek Seefire, projectile made, region 9", T::Military, 8, 9,
         [](GameState& s) { s.SpecialRegionOwned[9] = 1; }, {{{125}, {2}}, {{125}, {20, 4}}}, {}},
        {"Sea-Catapult", T::Military, 9, 10, nullptr, {{{250}, {2}}}, {}},
        {"Sea-Catapult, region 8", T::Military, 9, 10, [](GameState& s) { s.SpecialRegionOwned[8] = 1; },
         {{{125}, {2}}}, {}},
        {"Combustible projectile", T::Military, 10, 3, nullptr, {{{50}}}, {}},
        // 250 hits and 10F = 20 hits
        {"Alloy", T::Military, 11, 11, nullptr, {{{250}, {20}}}, {}},
        {"Chained Armour", T::Military, 12, 12, nullptr, {{{50}}}, {}},
        // F·5000/(W+T+1) = 10000/250 = 40
        {"Thoroughbred Horse", T::Military, 13, 13, nullptr, {{{40}}}, {}},
        {"Race Of Camels", T::Military, 14, 14, moslemMajority, {{{40}}}, {moslemsJustNoMajority}},
        // 25000/(W+T+1) = 100 hits and 2F = 4 hits
        {"Nordic Ships", T::Military, 15, 15, nullptr, {{{100}, {4}}}, {}},
        {"Sailing Ships", T::Military, 16, 16, nullptr, {{{100}, {4}}}, {}},
        {"Chivalry", T::Military, 17, 17, nullptr, {{{50}}}, {}},
        {"Chivalry, region 3", T::Military, 17, 17, [](GameState& s) { s.SpecialRegionOwned[3] = 1; }, {{{25}}}, {}},

        // ---- Colony sites ----
        // 25000/(T + 1000 e61 + 1000 e62 + 1) = 25000/151 = 165, with one of
        // them 25000/1151 = 21, with both 25000/2151 = 11; then F.
        {"Sahel", T::Colony, 1, 1, moslemMajority, {{{165}, {2}}}, {moslemsJustNoMajority}},
        {"Eastern Africa", T::Colony, 2, 2, moslemMajority, {{{165}, {2}}}, {moslemsJustNoMajority}},
        {"Western Africa", T::Colony, 3, 3, moslemMajority, {{{165}, {2}}}, {moslemsJustNoMajority}},
        {"Sahel, discoverer 61", T::Colony, 1, 1,
         [](GameState& s) {
             moslemMajority(s);
             employAllDiscoverersBut(s, {57, 58, 59, 60, 62});
         },
         {{{21}, {2}}}, {}},
        {"Eastern Africa, discoverer 62", T::Colony, 2, 2,
         [](GameState& s) {
             moslemMajority(s);
             employAllDiscoverersBut(s, {57, 58, 59, 60, 61});
         },
         {{{21}, {2}}}, {}},
        {"Western Africa, both discoverers", T::Colony, 3, 3,
         [](GameState& s) {
             moslemMajority(s);
             s.PersonEmployed[61] = s.PersonEmployed[62] = 1;
         },
         {{{11}, {2}}}, {}},
        {"Western Africa, the other discoverers", T::Colony, 3, 3,
         [](GameState& s) {
             moslemMajority(s);
             employAllDiscoverersBut(s, {61, 62});
         },
         {{{165}, {2}}}, {}},
        // C > 0: 3F = 6 hits, then 25000/(T + 1000 e59 + 1)
        {"Canaries", T::Colony, 4, 4, [](GameState& s) { s.RealmChristians = 1; }, {{{6}, {165}}},
         {[](GameState& s) { s.RealmChristians = 0; }}},
        {"Canaries, discoverer 59", T::Colony, 4, 4,
         [](GameState& s) {
             s.RealmChristians = 1;
             employAllDiscoverersBut(s, {57, 58, 60, 61, 62});
         },
         {{{6}, {21}}}, {}},
        {"Canaries, the other discoverers", T::Colony, 4, 4,
         [](GameState& s) {
             s.RealmChristians = 1;
             employAllDiscoverersBut(s, {59});
         },
         {{{6}, {165}}}, {}},
        // P < C + M: 10F = 20 hits, then 50000/(T + 1000 e59 + 1) = 331 (43)
        {"Azores", T::Colony, 5, 5, paganMinority, {{{20}, {331}}}, {pagansJustNoMinority}},
        {"Azores, discoverer 59", T::Colony, 5, 5,
         [](GameState& s) {
             paganMinority(s);
             employAllDiscoverersBut(s, {57, 58, 60, 61, 62});
         },
         {{{20}, {43}}}, {}},
        {"Azores, the other discoverers", T::Colony, 5, 5,
         [](GameState& s) {
             paganMinority(s);
             employAllDiscoverersBut(s, {59});
         },
         {{{20}, {331}}}, {}},
        // M < C + P from here on. America: 20 hits, then 25000/(T + 1000 e60 + 1).
        {"America", T::Colony, 6, 6, moslemMinority, {{{20}, {165}}}, {moslemsJustNoMinority}},
        {"America, ship-constructor", T::Colony, 6, 6,
         [](GameState& s) {
             moslemMinority(s);
             employAllDiscoverersBut(s, {57, 58, 59, 61, 62});
         },
         {{{20}, {21}}}, {}},
        {"America, the discoverers", T::Colony, 6, 6,
         [](GameState& s) {
             moslemMinority(s);
             employAllDiscoverersBut(s, {60});
         },
         {{{20}, {165}}}, {}},
        // Greenland: 3F = 6 hits, then 25000/(T + 1000 e57 + 1)
        {"Greenland", T::Colony, 7, 7, moslemMinority, {{{6}, {165}}}, {moslemsJustNoMinority}},
        {"Greenland, discoverer 57", T::Colony, 7, 7,
         [](GameState& s) {
             moslemMinority(s);
             employAllDiscoverersBut(s, {58, 59, 60, 61, 62});
         },
         {{{6}, {21}}}, {}},
        {"Greenland, the other discoverers", T::Colony, 7, 7,
         [](GameState& s) {
             moslemMinority(s);
             employAllDiscoverersBut(s, {57});
         },
         {{{6}, {165}}}, {}},
        // Island: 25000/(T + 1000 e57 + 1) hits and F hits
        {"Island", T::Colony, 8, 8, moslemMinority, {{{165}, {2}}}, {moslemsJustNoMinority}},
        {"Island, discoverer 57", T::Colony, 8, 8,
         [](GameState& s) {
             moslemMinority(s);
             employAllDiscoverersBut(s, {58, 59, 60, 61, 62});
         },
         {{{21}, {2}}}, {}},
        {"Island, the other discoverers", T::Colony, 8, 8,
         [](GameState& s) {
             moslemMinority(s);
             employAllDiscoverersBut(s, {57});
         },
         {{{165}, {2}}}, {}},
        // Faeroe: 15000/(T + 1000 e58 + 1) = 99 (13) hits and F hits
        {"Faeroe", T::Colony, 9, 9, moslemMinority, {{{99}, {2}}}, {moslemsJustNoMinority}},
        {"Faeroe, discoverer 58", T::Colony, 9, 9,
         [](GameState& s) {
             moslemMinority(s);
             employAllDiscoverersBut(s, {57, 59, 60, 61, 62});
         },
         {{{13}, {2}}}, {}},
        {"Faeroe, the other discoverers", T::Colony, 9, 9,
         [](GameState& s) {
             moslemMinority(s);
             employAllDiscoverersBut(s, {58});
         },
         {{{99}, {2}}}, {}},
        // Spitsbergen: 20 hits, then 50000/(T + 1000 e57 + 1000 e58 + 1):
        // 331, with one of them 43, with both 23.
        {"Spitsbergen", T::Colony, 10, 10, moslemMinority, {{{20}, {331}}}, {moslemsJustNoMinority}},
        {"Spitsbergen, discoverer 57", T::Colony, 10, 10,
         [](GameState& s) {
             moslemMinority(s);
             s.PersonEmployed[57] = 1;
         },
         {{{20}, {43}}}, {}},
        {"Spitsbergen, discoverer 58", T::Colony, 10, 10,
         [](GameState& s) {
             moslemMinority(s);
             s.PersonEmployed[58] = 1;
         },
         {{{20}, {43}}}, {}},
        {"Spitsbergen, both discoverers", T::Colony, 10, 10,
         [](GameState& s) {
             moslemMinority(s);
             s.PersonEmployed[57] = s.PersonEmployed[58] = 1;
         },
         {{{20}, {23}}}, {}},
        {"Spitsbergen, the other discoverers", T::Colony, 10, 10,
         [](GameState& s) {
             moslemMinority(s);
             employAllDiscoverersBut(s, {57, 58});
         },
         {{{20}, {331}}}, {}},
        // China: 25000/(T + 1) = 165 hits and F hits; no discoverer helps.
        {"China", T::Colony, 11, 11, moslemMinority, {{{165}, {2}}}, {moslemsJustNoMinority}},
        {"China, the discoverers", T::Colony, 11, 11,
         [](GameState& s) {
             moslemMinority(s);
             employAllDiscoverersBut(s, {});
         },
         {{{165}, {2}}}, {}},

        // ---- Agrarian: F·2500/(A + 500 e69 + 1) = 5000/80 = 62, with the
        // researcher 5000/580 = 8 ----
        {"Crop Rotation", T::Agrarian, 0, 0, nullptr, {{{62}}}, {}},
        {"Crop Rotation, researcher", T::Agrarian, 0, 0, [](GameState& s) { s.PersonEmployed[69] = 1; }, {{{8}}}, {}},
        {"New Kind Of Cereals", T::Agrarian, 1, 1, nullptr, {{{62}}}, {}},
        {"New Kind Of Cereals, researcher", T::Agrarian, 1, 1, [](GameState& s) { s.PersonEmployed[69] = 1; },
         {{{8}}}, {}},
        // F·5000/(A + Cn + 500 e69 + 1) = 10000/204 = 49, 10000/704 = 14
        {"Irrigation", T::Agrarian, 2, 2, nullptr, {{{49}}}, {}},
        {"Irrigation, researcher", T::Agrarian, 2, 2, [](GameState& s) { s.PersonEmployed[69] = 1; }, {{{14}}}, {}},
        // With America a colony: F·1200/(A + 500 e69 + 1) = 2400/80 = 30, 2400/580 = 4
        {"Potato", T::Agrarian, 3, 3, nullptr, {{{30}}},
         {[](GameState& s) { s.ColonySiteState[6] = 0; }, [](GameState& s) { s.ColonySiteState[6] = 2; }}},
        {"Potato, researcher", T::Agrarian, 3, 3, [](GameState& s) { s.PersonEmployed[69] = 1; }, {{{4}}}, {}},
        {"Corn", T::Agrarian, 4, 4, nullptr, {{{30}}},
         {[](GameState& s) { s.ColonySiteState[6] = 0; }, [](GameState& s) { s.ColonySiteState[6] = 2; }}},
        {"Corn, researcher", T::Agrarian, 4, 4, [](GameState& s) { s.PersonEmployed[69] = 1; }, {{{4}}}, {}},

        // ---- Civil ----
        // 25000/(Cn + W + 1) = 111 hits and 10F = 20 hits
        {"Bastions", T::Civil, 0, 0, nullptr, {{{111}, {20}}}, {}},
        // 25000/(Cn + Mi + 1) = 167 hits and 8F = 16 hits
        {"Tunnels", T::Civil, 1, 1, nullptr, {{{167}, {16}}}, {}},
        // 25000/(Cn + 1) = 200 hits and F hits
        {"Improved Construction", T::Civil, 2, 2, nullptr, {{{200}, {2}}}, {}},
        // F·2500/(Ad + 1) = 125
        {"Coordinated Administration", T::Civil, 3, 3, nullptr, {{{125}}}, {}},
        {"Bookkeeping", T::Civil, 4, 4, nullptr, {{{125}}}, {}},
        // F·2500/(Ad + Me + 1) = 49
        {"Development Of Teachings", T::Civil, 5, 5, nullptr, {{{49}}}, {}},
        // F·2500/(Me + 1) = 79
        {"Medical Development", T::Civil, 6, 6, nullptr, {{{79}}}, {}},
        {"Medicinal Herb", T::Civil, 7, 7, nullptr, {{{79}}}, {}},
    };
    return rows;
}

// The made flag, the news flag and the trigger counter of a row, in the
// game's 1-based numbering.
uint8_t& madeFlag(GameState& s, const Row& r) {
    switch (r.table) {
        case Table::Military: return s.MilitaryInventions[r.item + 1];
        case Table::Colony: return s.ColonySiteState[r.item];
        case Table::Agrarian: return s.AgrarianInventions[r.item + 1];
        case Table::Civil: return s.BuildingInventions[r.item + 1];
    }
    return s.MilitaryInventions[1];
}
int newsIndex(const Row& r) { return r.table == Table::Colony ? r.news : r.news + 1; }
uint8_t newsFlags(const GameState& s, Table t, int k) {
    switch (t) {
        case Table::Military: return s.MilitaryInventionNews[k];
        case Table::Colony: return s.ColonyDiscoveryNews[k];
        case Table::Agrarian: return s.AgrarianInventionNews[k];
        case Table::Civil: return s.BuildingInventionNews[k];
    }
    return 0;
}
int newsCount(Table t) {
    switch (t) {
        case Table::Military: return military::kCount;
        case Table::Colony: return kColonySites;
        case Table::Agrarian: return agrarian::kCount;
        case Table::Civil: return civil::kCount;
    }
    return 0;
}
uint16_t trigger(const GameState& s, Table t) {
    switch (t) {
        case Table::Military: return s.InventionTrigger;
        case Table::Colony: return s.EntdeckungTrigger;
        case Table::Agrarian: return s.AgrarinventTrigger;
        case Table::Civil: return s.BauinventTrigger;
    }
    return 0;
}

// A year of the row alone, its draws forced as given.
struct Year {
    std::unique_ptr<Sim> sim = std::make_unique<Sim>(1);
    GameState& s = sim->st();
    std::array<uint64_t, 4> start{};
    explicit Year(const Row& r, Change extra = nullptr) {
        commonRealm(s);
        if (r.realm) r.realm(s);
        if (extra) extra(s);
        madeFlag(s, r) = 0;
    }
    // Runs the year from a generator state that gives `draws`.
    ::testing::AssertionResult run(const std::vector<ForcedDraw>& draws) {
        const auto state = kalvor::testing::StateWithDraws(draws);
        if (!state) return ::testing::AssertionFailure() << "no generator state gives the draws";
        start = *state;
        kalvor::testing::SetGenerator(s.RandomGeneratorState, start);
        YearlyInventions(*sim, N);
        return ::testing::AssertionSuccess();
    }
    // Whether the year made exactly `drawn` draws.
    ::testing::AssertionResult drew(int drawn) const {
        RandomWords w{};
        kalvor::testing::SetGenerator(w, start);
        for (int i = 0; i < drawn; ++i) rng::next(w);
        for (int i = 1; i <= 4; ++i)
            if (w[i] != s.RandomGeneratorState[i])
                return ::testing::AssertionFailure() << "the year made other draws than the " << drawn << " named";
        return ::testing::AssertionSuccess();
    }
};

// Values a draw of a chance is forced to: its hit at both edges of the
// range (a range one larger gives the next value at the upper edge, one
// smaller the value below at the lower edge); for a hit of 0, whose lower
// edge is the same for every range, the lower edge of 1 is the miss that a
// range one smaller would turn into a hit.
struct Probe {
    int value;
    Edge edge;
    bool hits;
};
std::vector<Probe> probesOf(const Chance& c) {
    if (c.hit == 0) return {{0, Edge::High, true}, {1, Edge::Low, false}};
    return {{c.hit, Edge::Low, true}, {c.hit, Edge::High, true}};
}

// The forced draws of a year, place by place.
struct Draws {
    std::vector<ForcedDraw> list;
    void hit(const Chance& c) { list.push_back({static_cast<int>(list.size()), c.n, c.hit}); }
    void miss(const Chance& c) { list.push_back({static_cast<int>(list.size()), c.n, (c.hit + 1) % c.n}); }
    void probe(const Chance& c, const Probe& p) {
        list.push_back({static_cast<int>(list.size()), c.n, p.value, p.edge});
    }
    void missAll(const Way& others) {
        for (const Chance& c : others) miss(c);
    }
    int count() const { return static_cast<int>(list.size()); }
};

TEST(InventionRows, EachChanceDrawsFromItsRangeAndTheRowMakesNoOtherDraw) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        for (size_t w = 0; w < row.ways.size(); ++w) {
            const Way& way = row.ways[w];
            for (size_t j = 0; j < way.size(); ++j) {
                for (const Probe& probe : probesOf(way[j])) {
                    SCOPED_TRACE("way " + std::to_string(w) + ", chance " + std::to_string(j) + ", value " +
                                 std::to_string(probe.value) + (probe.edge == Edge::Low ? " low" : " high"));
                    // The earlier ways miss at their first chance, this one
                    // hits up to the probed chance; after a hit the rest
                    // hits, after a miss every later way misses at once.
                    Draws d;
                    d.missAll(row.before);
                    for (size_t e = 0; e < w; ++e) d.miss(row.ways[e][0]);
                    for (size_t i = 0; i < j; ++i) d.hit(way[i]);
                    d.probe(way[j], probe);
                    if (probe.hits) {
                        for (size_t i = j + 1; i < way.size(); ++i) d.hit(way[i]);
                    } else {
                        for (size_t e = w + 1; e < row.ways.size(); ++e) d.miss(row.ways[e][0]);
                    }
                    d.missAll(row.after);
                    Year y(row);
                    ASSERT_TRUE(y.run(d.list));
                    EXPECT_EQ(madeFlag(y.s, row), probe.hits ? 1 : 0);
                    for (int k = 1; k <= newsCount(row.table); ++k)
                        EXPECT_EQ(newsFlags(y.s, row.table, k), probe.hits && k == newsIndex(row) ? 1 : 0)
                            << "news " << k;
                    EXPECT_EQ(trigger(y.s, row.table), probe.hits ? 0 : 500);
                    EXPECT_TRUE(y.drew(d.count()));
                }
            }
        }
    }
}

// A row whose condition fails does not draw at all; one already made (or a
// forgotten colony site) neither.
TEST(InventionRows, ARowWhoseConditionFailsOrThatIsMadeDrawsNothing) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        struct Stop {
            Change change;
            uint8_t made;
        };
        std::vector<Stop> stops;
        for (Change c : row.blocked) stops.push_back({c, 0});
        stops.push_back({nullptr, 1});
        if (row.table == Table::Colony) stops.push_back({nullptr, 2});
        for (size_t b = 0; b < stops.size(); ++b) {
            SCOPED_TRACE(b);
            Year y(row, stops[b].change);
            madeFlag(y.s, row) = stops[b].made;
            // The rows around it draw; were this one to draw, its first
            // way would hit.
            Draws d;
            d.missAll(row.before);
            const int drawn = d.count() + static_cast<int>(row.after.size());
            if (row.after.empty())
                for (const Chance& c : row.ways[0]) d.hit(c);
            else
                d.missAll(row.after);
            ASSERT_TRUE(y.run(d.list));
            EXPECT_EQ(madeFlag(y.s, row), stops[b].made);
            EXPECT_EQ(newsFlags(y.s, row.table, newsIndex(row)), 0);
            EXPECT_EQ(trigger(y.s, row.table), 500);
            EXPECT_TRUE(y.drew(drawn));
        }
    }
}

// A few rows over many seeded years: the share of successes is the
// product of the row's chances.
TEST(InventionRows, SuccessesComeByTheRowsOdds) {
    struct Case {
        const char* row;
        int odds;  // one success in so many years
    };
    // Irrigation with the researcher: 14; the Faeroe with their
    // discoverer: 13 × 2; the potato with the researcher: 4.
    const Case cases[] = {{"Irrigation, researcher", 14}, {"Faeroe, discoverer 58", 26}, {"Potato, researcher", 4}};
    for (const Case& c : cases) {
        const Row* row = nullptr;
        for (const Row& r : Rows())
            if (std::string(r.name) == c.row) row = &r;
        ASSERT_NE(row, nullptr) << c.row;
        Year y(*row);
        y.sim->reseed(4242);
        // Enough years that one in odds ± 1 lies five deviations away.
        const int64_t years = 100LL * c.odds * c.odds * c.odds;
        int64_t made = 0;
        for (int64_t i = 0; i < years; ++i) {
            madeFlag(y.s, *row) = 0;
            YearlyInventions(*y.sim, N);
            made += madeFlag(y.s, *row);
        }
        EXPECT_TRUE(kalvor::testing::ShareIsOneIn(made, years, c.odds)) << c.row;
    }
}

}  // namespace invention_rows_test
