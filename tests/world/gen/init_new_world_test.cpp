// A new world: invariants over many seeds and every combination of the
// settings that steer the generator, the joined machine's share of the work,
// and the cases where a careless generator would go wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "state/game_state.h"
#include "tests/support/test_game.h"
#include "world/gen/data/world_tables.h"
#include "world/gen/init_new_world.h"
#include "world/gen/init_new_world_phases.h"
#include "world/gen/person_names.h"

namespace init_new_world_test {
using namespace kalvor;

using kalvor::testing::TestGame;

// The settings the four settings windows give the generator.
struct Settings {
    uint8_t mapType = 1;
    uint8_t distribution = 1;
    uint8_t randomProduction = 0;
    uint8_t relatives = 3;
    uint8_t aiProsperity = 1, aiInhabitants = 1, aiMood = 1, aiCapital = 3;
    uint8_t ownInhabitants = 1, ownProsperity = 1, ownMood = 1, ownCapital = 3;
    uint8_t aggressionPlayers = 2, aggressionAi = 2;
    uint8_t startRegions = 5;
    uint8_t invisible = 0, allVisible = 0;
    uint8_t people = 1;
    uint8_t players = 1;
};

void apply(GameState& st, const Settings& s) {
    st.MapType = s.mapType;
    st.AiRegionDistribution = s.distribution;
    st.RandomProduction = s.randomProduction;
    st.RelativesFrequency = s.relatives;
    st.AiProsperity = s.aiProsperity;
    st.AiInhabitants = s.aiInhabitants;
    st.AiMood = s.aiMood;
    st.AiCapital = s.aiCapital;
    st.OwnInhabitants = s.ownInhabitants;
    st.OwnProsperity = s.ownProsperity;
    st.OwnMood = s.ownMood;
    st.OwnCapital = s.ownCapital;
    st.AiAggressionPlayers = s.aggressionPlayers;
    st.AiAggressionAi = s.aggressionAi;
    st.StartRegionCount = s.startRegions;
    st.InvisibleLandscape = s.invisible;
    st.AllArmiesVisible = s.allVisible;
    st.SeaPercent = 40;
    st.MapWidth = 330;
    st.MapHeight = 230;
    st.CharactersFrequency = st.InventionsFrequency = st.EconomyFrequency = 2;
    st.LocalPlayer = 1;
    st.HumanPlayerCount = s.players;
    for (int p = 1; p <= 6; ++p) st.PlayerPeople[p] = static_cast<uint8_t>((s.people + p - 2) % 16 + 1);
    if (s.players > 1) {
        st.MultiplayerMode = 1;
        st.HostFlag = 1;
        st.JoinedPlayerCount = static_cast<uint8_t>(s.players - 1);
    }
}

// A fresh world of these settings from this seed, in a game that keeps its
// windows out of the way.
struct World {
    TestGame t{1, false};
    GameState& st() { return t.st(); }
    void make(const Settings& s, uint64_t seed, bool withMap = true) {
        t.st().reset();
        apply(t.st(), s);
        t.sim().reseed(seed);
        if (withMap)
            InitNewWorld(t.sim());
        else
            InitWorldStartValues(t.sim());
    }
};

// One setting of the settings windows and the values it can take.
struct Dimension {
    uint8_t Settings::*field;
    std::vector<uint8_t> values;
};

const std::vector<Dimension>& dimensions() {
    static const std::vector<Dimension> dims{
        {&Settings::mapType, {1, 2, 3}},
        {&Settings::distribution, {1, 2, 3}},
        {&Settings::randomProduction, {0, 1}},
        {&Settings::relatives, {2, 3, 4}},
        {&Settings::aiProsperity, {1, 2, 3, 4}},
        {&Settings::aiInhabitants, {1, 2, 3, 4}},
        {&Settings::aiMood, {1, 2, 3, 4}},
        {&Settings::aiCapital, {1, 2, 3, 4}},
        {&Settings::ownInhabitants, {1, 2, 3, 4}},
        {&Settings::ownProsperity, {1, 2, 3, 4}},
        {&Settings::ownMood, {1, 2, 3, 4}},
        {&Settings::ownCapital, {1, 2, 3, 4}},
        {&Settings::aggressionPlayers, {1, 2, 3}},
        {&Settings::aggressionAi, {1, 2, 3}},
        {&Settings::startRegions, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {&Settings::invisible, {0, 1}},
        {&Settings::allVisible, {0, 1}},
        {&Settings::people, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {&Settings::players, {1, 2, 3, 4, 5, 6}},
    };
    return dims;
}

// The combinations: every map type, distribution, production and relatives
// setting together, and beyond them every pair of values of any two settings
// at least once (a greedy covering table, the same on every run).
std::vector<Settings> settingsTable() {
    const auto& dims = dimensions();
    const std::size_t n = dims.size();
    // uncovered[a][b][va][vb] for a < b, as a flat set of keys.
    std::set<std::array<std::size_t, 4>> uncovered;
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b)
            for (std::size_t va = 0; va < dims[a].values.size(); ++va)
                for (std::size_t vb = 0; vb < dims[b].values.size(); ++vb) uncovered.insert({a, b, va, vb});

    using Row = std::vector<int>;  // value index per dimension, -1 unset
    auto gain = [&](const Row& row, std::size_t d, std::size_t v) {
        int g = 0;
        for (std::size_t o = 0; o < n; ++o) {
            if (o == d || row[o] < 0) continue;
            const auto key = o < d ? std::array<std::size_t, 4>{o, d, static_cast<std::size_t>(row[o]), v}
                                   : std::array<std::size_t, 4>{d, o, v, static_cast<std::size_t>(row[o])};
            g += static_cast<int>(uncovered.count(key));
        }
        return g;
    };
    auto complete = [&](Row row) {
        for (std::size_t d = 0; d < n; ++d) {
            if (row[d] >= 0) continue;
            std::size_t best = 0;
            int bestGain = -1;
            for (std::size_t v = 0; v < dims[d].values.size(); ++v)
                if (int g = gain(row, d, v); g > bestGain) bestGain = g, best = v;
            row[d] = static_cast<int>(best);
        }
        return row;
    };
    std::vector<Settings> out;
    auto take = [&](const Row& row) {
        Settings s;
        for (std::size_t d = 0; d < n; ++d) {
            s.*dims[d].field = dims[d].values[static_cast<std::size_t>(row[d])];
            for (std::size_t o = d + 1; o < n; ++o)
                uncovered.erase({d, o, static_cast<std::size_t>(row[d]), static_cast<std::size_t>(row[o])});
        }
        out.push_back(s);
    };
    for (int m = 0; m < 3; ++m)
        for (int dist = 0; dist < 3; ++dist)
            for (int prod = 0; prod < 2; ++prod)
                for (int rel = 0; rel < 3; ++rel) {
                    Row row(n, -1);
                    row[0] = m, row[1] = dist, row[2] = prod, row[3] = rel;
                    take(complete(row));
                }
    while (!uncovered.empty()) {
        const auto [a, b, va, vb] = *uncovered.begin();
        Row row(n, -1);
        row[a] = static_cast<int>(va);
        row[b] = static_cast<int>(vb);
        take(complete(row));
    }
    return out;
}

bool hasName(std::string_view name, PersonNameList list) {
    const auto* b = list == PersonNameList::Female ? gen::kFemaleNames.data() : gen::kMaleNames.data();
    const auto* e = b + (list == PersonNameList::Female ? gen::kFemaleNames.size() : gen::kMaleNames.size());
    return std::find(b, e, name) != e;
}

bool mayExistAtStart(int s) { return (s >= 1 && s <= 18) || (s >= 75 && s <= 81) || (s >= 92 && s <= 97); }

void checkInvariants(GameState& st, const Settings& s, const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(st.GameStarted, 1);
    for (int n = 1; n <= 46; ++n) EXPECT_EQ(st.NationName[n], gen::kNationNames[n]);
    EXPECT_EQ(st.NationName[47], gen::kPeopleTitles[st.PlayerPeople[1]]);

    int32_t inhabitants = 0;
    for (int r = 1; r <= 100; ++r) {
        SCOPED_TRACE("region " + std::to_string(r));
        EXPECT_EQ(st.RegionName[r], gen::kRegionNames[r]);
        EXPECT_FALSE(st.RegionCityName[r].empty());
        ASSERT_GE(st.RegionOwner[r], 1);
        ASSERT_LE(st.RegionOwner[r], 52);
        const int size = st.RegionCitySize[r];
        ASSERT_GE(size, 1);
        ASSERT_LE(size, 12);
        EXPECT_GE(st.RegionProsperity[r], 6000);
        EXPECT_LE(st.RegionProsperity[r], 14000);
        EXPECT_GE(st.RegionMood[r], 7000);
        EXPECT_LE(st.RegionMood[r], 13000);
        const int32_t i = st.RegionInhabitants[r];
        inhabitants += i;
        EXPECT_GE(st.RegionChristians[r], 0);
        EXPECT_GE(st.RegionMoslems[r], 0);
        EXPECT_GE(st.RegionPagans[r], 0);
        EXPECT_LE(st.RegionChristians[r] + st.RegionMoslems[r] + st.RegionPagans[r], i);
        EXPECT_GE(st.RegionPopulationGrowth[r], -5);
        EXPECT_LE(st.RegionPopulationGrowth[r], 9);
        EXPECT_EQ(st.RegionRecruitProgress[r], 219);

        int goods = 0;
        for (int g = 0; g <= 18; ++g) goods += st.RegionGood(g)[r];
        if (s.randomProduction == 0) {
            EXPECT_EQ(goods, 2);
            for (uint8_t g : gen::kHistoricRegions[r].goods) EXPECT_EQ(st.RegionGood(g)[r], 1);
        } else {
            EXPECT_GE(goods, 1);
        }

        // Every square is built on; the buildings of the inner squares and
        // rows stay inside the capital's size class.
        for (int x = 1; x <= 12; ++x)
            for (int y = 1; y <= 12; ++y) {
                const int c = st.CityGrid[r][x][y];
                ASSERT_TRUE(c == 1 || c == 2 || c == 4 || (c >= 5 && c <= 9) || (c >= 11 && c <= 25))
                    << "square " << x << "," << y << " code " << c;
                if (c >= 5 && c <= 15) {
                    EXPECT_LE(x, size) << "code " << c;
                }
                if (c >= 5 && c <= 11) {
                    EXPECT_LE(y, size) << "code " << c;
                }
                if (c == 5) {
                    EXPECT_GT(st.RegionChristians[r], 0);
                }
                if (c == 6) {
                    EXPECT_GT(st.RegionMoslems[r], 0);
                }
            }
    }

    int provinces = 0;
    int64_t subjects = 0;
    for (int n = 1; n <= 52; ++n) {
        provinces += st.NationProvinces[n];
        subjects += st.NationSubjects[n];
        EXPECT_GE(st.NationGold[n], 0) << n;
        EXPECT_EQ(st.AgentEspionage[n], st.NationProvinces[n] > 0 ? 1 : 0) << n;
    }
    EXPECT_EQ(provinces, 100);
    EXPECT_EQ(subjects, inhabitants);

    // Relations: the diagonal, and the same value both ways where the start
    // gives both directions one value.
    const int players = std::clamp<int>(s.players, 1, 6);
    auto& m = st.DiplomacyMatrix;
    for (int p = 1; p <= players; ++p) EXPECT_EQ(m[46 + p][46 + p], 20) << p;
    if (s.mapType != 3) {
        for (int a = 1; a <= 46 + players; ++a) {
            EXPECT_EQ(m[a][a], 20) << a;
            for (int b = 1; b <= 46 + players; ++b)
                if (a != b) {
                    EXPECT_EQ(m[a][b], m[b][a]) << a << "," << b;
                    EXPECT_LE(m[a][b], 9) << a << "," << b;
                }
        }
    } else {
        for (int q = 47; q <= 46 + players; ++q)
            for (int n = 1; n <= 52; ++n) {
                if (n <= 46) {
                    EXPECT_GE(m[n][q], 5);
                    EXPECT_LE(m[n][q], 7);
                    EXPECT_GE(m[q][n], 5);
                    EXPECT_LE(m[q][n], 7);
                } else if (n != q) {
                    EXPECT_EQ(m[n][q], 2);
                }
            }
        for (int a = 1; a <= 46; ++a)
            for (int b = 1; b <= 46; ++b) EXPECT_LE(m[a][b], 3);
    }

    // Relatives: only the start family may live; every slot with a kinship
    // list carries a name of that list.
    for (int slot = 1; slot <= 170; ++slot) {
        SCOPED_TRACE("relative " + std::to_string(slot));
        if (!mayExistAtStart(slot)) {
            EXPECT_EQ(st.RelativeAlive[slot], 0);
        }
        const PersonNameList list = PersonNameListForSlot(slot);
        if (list == PersonNameList::None) {
            EXPECT_TRUE(st.RelativeName[slot].empty());
        } else {
            EXPECT_TRUE(hasName(st.RelativeName[slot].str(), list)) << st.RelativeName[slot].str();
        }
        if (st.RelativeAlive[slot] == 1) {
            const int status = st.RelativeStatus[slot];
            if (list == PersonNameList::Male) {
                EXPECT_TRUE(status >= 101 && status <= 109) << status;
            } else {
                EXPECT_TRUE(status == 110 || status == 111) << status;
            }
            EXPECT_GE(st.RelativeAge[slot], 18);
            EXPECT_LE(st.RelativeAge[slot], 37);
        } else {
            EXPECT_EQ(st.RelativeStatus[slot], 0);
        }
    }

    const uint8_t seen = s.invisible ? 0 : s.allVisible ? 2 : 1;
    EXPECT_EQ(st.ScoutingLayer(1, 1), seen);
    EXPECT_EQ(st.ScoutingLayer(330, 230), seen);
}

// The start values over the whole table; the map half, which reads them but
// does not change what is checked here, runs for one row of each map type.
TEST(InitNewWorld, InvariantsOverEverySettingCombination) {
    World w;
    const std::vector<Settings> table = settingsTable();
    bool mapped[4] = {};
    for (std::size_t k = 0; k < table.size(); ++k)
        for (uint64_t seed = 1000 + 2 * k; seed < 1002 + 2 * k; ++seed) {
            const Settings& s = table[k];
            const bool withMap = !mapped[s.mapType];
            mapped[s.mapType] = true;
            w.make(s, seed, withMap);
            checkInvariants(w.st(), s, "settings row " + std::to_string(k) + " seed " + std::to_string(seed));
            if (::testing::Test::HasFatalFailure()) return;
        }
}

TEST(InitNewWorld, PeopleGiveTitleAndBonus) {
    World w;
    struct Case {
        uint8_t people;
        std::string_view title;
        uint8_t norman, roman;
    };
    for (const Case& c : {Case{5, "Kingdom Of The Normans", 1, 0}, Case{6, "Kingdom Of The Romans", 0, 1},
                          Case{1, "Kingdom Raetia", 0, 0}}) {
        Settings s;
        s.people = c.people;
        w.make(s, 3);
        EXPECT_EQ(w.st().NationName[47], c.title);
        EXPECT_EQ(w.st().NormanBonus, c.norman);
        EXPECT_EQ(w.st().RomanBonus, c.roman);
    }
}

TEST(InitNewWorld, HistoricStartOfNationsAndRegions) {
    World w;
    Settings s;  // historic everything, normal capital
    s.mapType = 3;
    w.make(s, 5);
    GameState& st = w.st();
    // The besieged centre enlarges the empires around it.
    EXPECT_EQ(st.RegionOwner[30], 8);
    EXPECT_EQ(st.RegionOwner[68], 44);
    EXPECT_EQ(st.RegionOwner[7], 23);

    s.mapType = 1;
    w.make(s, 5);
    // Byzantium (class A) draws inhabitants div 50 times prosperity 13000
    // div 500 from each region it holds: 208,000 from Sicily alone.
    ASSERT_EQ(st.RegionOwner[22], 2);
    int32_t expected = 0;
    for (int r = 1; r <= 100; ++r)
        if (st.RegionOwner[r] == 2) expected += gen::kHistoricRegions[r].inhabitants / 50 * 26;
    EXPECT_EQ(st.NationGold[2], expected);
    EXPECT_GE(expected, 208000);
    EXPECT_EQ(st.NationTaxRate[2], 11);
    EXPECT_EQ(st.DiplomacyMatrix[3][24], 0);
    EXPECT_EQ(st.DiplomacyMatrix[24][3], 0);
    EXPECT_EQ(st.DiplomacyMatrix[1][7], 3);
    EXPECT_EQ(st.AiTroopMix[8][4], 150);
    // Ireland's pagans are a twentieth of its people.
    EXPECT_EQ(st.RegionPagans[1], st.RegionInhabitants[1] / 20);
    EXPECT_EQ(st.RegionMoslems[1], 0);
}

// A random deal's blocks may run past the last region; they are cut there,
// the regions 1..100 come out as dealt, and nothing is written beyond.
TEST(RegionStart, RandomDealsCutTheirBlocksAtTheLastRegion) {
    World w;
    struct Case {
        uint8_t distribution;
        std::array<int, 13> block;  // block length of nations 1..12
        std::vector<uint64_t> seeds;
    };
    // Seeds 1..40, and three seeds whose last block runs past region 100.
    auto seeds = [](std::initializer_list<uint64_t> longBlocks) {
        std::vector<uint64_t> out(longBlocks);
        for (uint64_t s = 1; s <= 40; ++s) out.push_back(s);
        return out;
    };
    const Case cases[] = {{2, {0, 20, 14, 14, 4, 4, 4, 2, 2, 2, 2, 2, 2}, seeds({7019, 9002, 17086})},
                          {3, {0, 5, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3}, seeds({274, 470, 634})}};
    for (const Case& c : cases) {
        bool cut = false;
        for (uint64_t seed : c.seeds) {
            SCOPED_TRACE("distribution " + std::to_string(c.distribution) + " seed " + std::to_string(seed));
            GameState& st = w.st();
            st.reset();
            st.AiRegionDistribution = c.distribution;
            w.t.sim().reseed(seed);
            worldgen::DealRegionOwners(w.t.sim());
            auto covers = [&](int n, int r) {
                return r >= st.AiStartRegion[n] && r < st.AiStartRegion[n] + c.block[static_cast<std::size_t>(n)];
            };
            for (int r = 1; r <= 100; ++r) {
                ASSERT_GE(st.RegionOwner[r], 1);
                ASSERT_LE(st.RegionOwner[r], 46);
            }
            for (int n = 1; n <= 12; ++n) {
                if (st.AiStartRegion[n] + c.block[static_cast<std::size_t>(n)] - 1 > 100) cut = true;
                for (int r = st.AiStartRegion[n]; r <= 100 && covers(n, r); ++r) {
                    const int o = st.RegionOwner[r];
                    EXPECT_TRUE(o == n || (o <= 12 && covers(o, r))) << "region " << r << " nation " << n;
                }
            }
            if (c.distribution == 2) {
                const int held = static_cast<int>(std::count(st.RegionOwner.begin(), st.RegionOwner.end(), 1));
                EXPECT_TRUE(held == 19 || held == 20) << held;
            }
        }
        EXPECT_TRUE(cut) << "no seed ran a block past region 100";
    }
}

// Every human player meets the computer nations as its own people does.
TEST(StartDiplomacy, EachPlayerMeetsTheNationsAsItsOwnPeople) {
    World w;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        GameState& st = w.st();
        st.reset();
        st.MapType = 1;
        st.AiAggressionPlayers = 2;
        st.LocalPlayer = 1;
        st.HumanPlayerCount = 2;
        st.PlayerPeople[1] = 5;  // Normans: the Danes are friends,
        st.PlayerPeople[2] = 9;  // Ugrians: the Danes are at war with them.
        w.t.sim().reseed(seed);
        worldgen::SetPlayerStartRelations(w.t.sim());
        EXPECT_GE(st.DiplomacyMatrix[9][47], 1);
        EXPECT_LE(st.DiplomacyMatrix[9][47], 4);
        EXPECT_GE(st.DiplomacyMatrix[9][48], 5);
        EXPECT_LE(st.DiplomacyMatrix[9][48], 8);
        EXPECT_EQ(st.DiplomacyMatrix[48][9], st.DiplomacyMatrix[9][48]);
        EXPECT_EQ(st.DiplomacyMatrix[47][47], 20);
        EXPECT_EQ(st.DiplomacyMatrix[48][48], 20);
    }
}

// The host keeps the stocks drawn from its own treasury, however rich the
// players set up after it are; every player's draws are still made, in turn.
TEST(PlayerStart, StocksComeFromTheLocalPlayersOwnTreasury) {
    World w;
    GameState& st = w.st();
    st.reset();
    st.LocalPlayer = 1;
    st.HumanPlayerCount = 2;
    st.OwnCapital = 3;
    for (int r = 1; r <= 5; ++r) {
        st.RegionOwner[r] = 47;
        st.RegionInhabitants[r] = 500000;
        st.RegionProsperity[r] = 10000;
    }
    for (int r = 6; r <= 10; ++r) {
        st.RegionOwner[r] = 48;
        st.RegionInhabitants[r] = 1500000;
        st.RegionProsperity[r] = 14000;
    }
    w.t.sim().reseed(9);
    RandomWords replay = w.t.st().RandomGeneratorState;
    worldgen::SetPlayerTreasuriesAndStocks(w.t.sim());
    EXPECT_EQ(st.NationGold[47], 25000);
    EXPECT_EQ(st.NationGold[48], 5 * (15000 * 140 / 100));
    const std::array<int32_t, 18> stocks{st.StockCereals, st.StockSlaves, st.StockWine,   st.StockOil,
                                         st.StockWool,    st.StockFurs,   st.StockSilk,   st.StockLinen,
                                         st.StockWood,    st.StockIron,   st.StockSilver, st.StockCopper,
                                         st.StockTin,     st.StockGlass,  st.StockMarble, st.StockSalt,
                                         st.StockSpice,   st.StockTrainOil};
    for (int32_t s : stocks) {
        EXPECT_GE(s, 25000 / 90);
        EXPECT_LE(s, 25000 / 10);
    }
    EXPECT_EQ(stocks[0], 25000 / (10 + rng::draw(replay, 81)));
    for (int k = 1; k < 36; ++k) rng::draw(replay, 81);
    EXPECT_EQ(rng::next(replay), rng::next(w.t.st().RandomGeneratorState)) << "18 draws for each of the two players";
}

TEST(PlayerStart, RealmFiguresAverageOverThePromisedRegions) {
    World w;
    GameState& st = w.st();
    for (uint8_t promised : {5, 0}) {
        st.reset();
        st.LocalPlayer = 1;
        st.StartRegionCount = promised;
        for (int r = 1; r <= 3; ++r) {
            st.RegionOwner[r] = 47;
            st.RegionMood[r] = 10000;
            st.RegionProsperity[r] = 10000;
            st.RegionInhabitants[r] = 600000;
        }
        worldgen::SetRealmFigures(w.t.sim());
        // No start regions promised: nothing to average over, not a fault.
        EXPECT_EQ(st.RealmMood, promised ? 6000 : 0);
        EXPECT_EQ(st.NationProsperity[47], promised ? 6000 : 0);
        EXPECT_EQ(st.TaxCollectors, 3 * 2000);
        EXPECT_EQ(st.LeadingClerks, 3 * 30);
        EXPECT_EQ(st.Criminality, 10000);
        EXPECT_EQ(st.SoldierPayRate, 5);
    }
}

// Settings no window can give (all zero, as at program start) match none of
// the cases: their arrays stay zero, and nothing indexes outside a table.
TEST(InitNewWorld, SettingsOutsideTheirRangesLeaveTheirArraysAlone) {
    World w;
    GameState& st = w.st();
    st.reset();
    st.LocalPlayer = 1;
    st.PlayerPeople[1] = 3;
    InitNewWorld(w.t.sim());
    EXPECT_EQ(st.GameStarted, 1);
    for (int r = 1; r <= 100; ++r) {
        EXPECT_EQ(st.RegionOwner[r], 0);
        EXPECT_EQ(st.RegionInhabitants[r], 0);
        EXPECT_NE(st.CityGrid[r][1][1], 0);
    }
    for (int n = 1; n <= 52; ++n) EXPECT_EQ(st.NationProvinces[n], 0);
    EXPECT_EQ(st.NationGold[1], 0);
    EXPECT_EQ(st.RealmMood, 0);
}

// On a joined machine the host's state stays as it was sent; the machine
// derives its own player's figures from it.
TEST(InitNewWorld, JoinedMachineKeepsWhatTheHostSent) {
    World w;
    GameState& st = w.st();
    st.reset();
    Settings s;
    s.distribution = 2;
    s.aiInhabitants = 2;
    s.aiProsperity = 2;
    apply(st, s);
    st.ClientFlag = 1;
    st.MultiplayerMode = 1;
    st.LocalPlayer = 2;
    st.HumanPlayerCount = 0;  // the story window never opened here
    for (int r = 1; r <= 100; ++r) {
        st.RegionOwner[r] = static_cast<uint8_t>(r <= 5 ? 48 : r % 46 + 1);
        st.RegionInhabitants[r] = 100000 + 1000 * r;
        st.RegionProsperity[r] = static_cast<uint16_t>(9000 + r);
    }
    for (int a = 1; a <= 52; ++a)
        for (int b = 1; b <= 52; ++b) st.DiplomacyMatrix[a][b] = static_cast<uint8_t>((a + b) % 7);
    for (int n = 1; n <= 52; ++n) st.NationGold[n] = 1000 * n;
    const auto sentCopy = std::make_unique<GameState>(st);
    const GameState& sent = *sentCopy;

    w.t.sim().reseed(17);
    InitNewWorld(w.t.sim());
    for (int r = 1; r <= 100; ++r) {
        EXPECT_EQ(st.RegionOwner[r], sent.RegionOwner[r]);
        EXPECT_EQ(st.RegionInhabitants[r], sent.RegionInhabitants[r]);
        EXPECT_EQ(st.RegionProsperity[r], sent.RegionProsperity[r]);
        EXPECT_EQ(st.RegionChristians[r], 0);
    }
    for (int a = 1; a <= 52; ++a)
        for (int b = 1; b <= 52; ++b) ASSERT_EQ(st.DiplomacyMatrix[a][b], sent.DiplomacyMatrix[a][b]);
    for (int n = 1; n <= 52; ++n) EXPECT_EQ(st.NationGold[n], sent.NationGold[n]);
    // Its stocks are drawn from the treasury the host sent, 48000 div
    // (10 .. 90) each; the empty army slots are centred as on the host.
    EXPECT_GE(st.StockCereals, 48000 / 90);
    EXPECT_LE(st.StockCereals, 48000 / 10);
    EXPECT_EQ(st.ArmyProgressX[1], 50);
    EXPECT_EQ(st.ArmyProgressX[275], 50);
    EXPECT_EQ(st.ArmyProgressX[276], 0);
    EXPECT_EQ(st.NationTaxRate[1], 0);
    // Its own realm: player 2 holds regions 1..5.
    EXPECT_EQ(st.NationProvinces[48], 5);
    int32_t collectors = 0;
    for (int r = 1; r <= 5; ++r) collectors += (100000 + 1000 * r) / 300;
    EXPECT_EQ(st.TaxCollectors, collectors);
    EXPECT_EQ(st.NationArmyGuidance[48], 10000);
    // Opinions of both players, though the player count never reached here.
    EXPECT_EQ(st.NationRelation[1][2], 5000);
    EXPECT_EQ(st.EconomicStanding[46][1], 10000);
}

// Every player nation starts with the same army figures on every machine of
// the game, the host's and each joined player's alike: the host fights the
// joined players' battles with them and bounds their reports from them. A
// nation no player holds keeps none.
TEST(PlayerStart, EveryMachineGivesEveryPlayerNationItsArmyFigures) {
    World host, joined;
    for (uint8_t players : {1, 3, 6}) {
        Settings s;
        s.players = players;
        host.make(s, 40 + players, false);
        const GameState& h = host.st();
        // Each joined machine takes the host's world as the start transfer
        // brings it, and learns the players' count from the start message.
        std::vector<std::unique_ptr<GameState>> machines;
        for (int local = 2; local <= players; ++local) {
            GameState& j = joined.st();
            j.reset();
            apply(j, s);
            j.HostFlag = 0;
            j.JoinedPlayerCount = 0;
            j.ClientFlag = 1;
            j.MultiplayerMode = 1;
            j.LocalPlayer = static_cast<uint8_t>(local);
            j.RegionOwner = h.RegionOwner;
            j.RegionInhabitants = h.RegionInhabitants;
            j.RegionProsperity = h.RegionProsperity;
            j.NationGold = h.NationGold;
            j.DiplomacyMatrix = h.DiplomacyMatrix;
            joined.t.sim().reseed(70 + local);
            InitWorldStartValues(joined.t.sim());
            machines.push_back(std::make_unique<GameState>(j));
        }
        machines.push_back(std::make_unique<GameState>(h));
        for (const auto& m : machines) {
            for (int n = 47; n <= 52; ++n) {
                SCOPED_TRACE(::testing::Message() << players << " players, machine of player " << int{m->LocalPlayer}
                                                  << ", nation " << n);
                const bool held = n - 46 <= players;
                EXPECT_EQ(m->NationArmyGuidance[n], held ? 10000 : 0);
                EXPECT_EQ(m->NationArmyExperience[n], held ? 5000 : 0);
                EXPECT_EQ(m->NationArmyMotivation[n], 10000);
            }
        }
    }
}

// A new game's event counters: most at rest (2), the delay of the people's
// reaction at 4, and the family's, the agents' and the people's
// negotiation's at 0.
TEST(PlayerStart, EventCountersTakeTheirStartValues) {
    using T = EventTriggerCounters;
    struct Case {
        const char* name;
        uint16_t T::*counter;
        uint16_t start;
    };
    const Case cases[] = {
        {"EffecteventTrigger", &T::EffecteventTrigger, 2},
        {"Minister1Trigger", &T::Minister1Trigger, 2},
        {"Minister2Trigger", &T::Minister2Trigger, 2},
        {"Minister3Trigger", &T::Minister3Trigger, 2},
        {"Minister4Trigger", &T::Minister4Trigger, 2},
        {"Minister5Trigger", &T::Minister5Trigger, 2},
        {"Minister6Trigger", &T::Minister6Trigger, 2},
        {"RatgeberTrigger", &T::RatgeberTrigger, 2},
        {"AgrarinventTrigger", &T::AgrarinventTrigger, 2},
        {"BauinventTrigger", &T::BauinventTrigger, 2},
        {"EntdeckungTrigger", &T::EntdeckungTrigger, 2},
        {"GeoforschTrigger", &T::GeoforschTrigger, 2},
        {"TodfunktionaerTrigger", &T::TodfunktionaerTrigger, 2},
        {"VerwandteTrigger", &T::VerwandteTrigger, 0},
        {"VolkverhandlungTrigger", &T::VolkverhandlungTrigger, 0},
        {"ArmeeverhandlungTrigger", &T::ArmeeverhandlungTrigger, 2},
        {"HandelverhandlungTrigger", &T::HandelverhandlungTrigger, 2},
        {"VerwandtentodTrigger", &T::VerwandtentodTrigger, 0},
        {"AdultTrigger", &T::AdultTrigger, 0},
        {"EheangebotTrigger", &T::EheangebotTrigger, 0},
        {"AgententatTrigger", &T::AgententatTrigger, 0},
        {"AgentenfangTrigger", &T::AgentenfangTrigger, 0},
        {"InventionTrigger", &T::InventionTrigger, 2},
        {"EffectreactionDelay", &T::EffectreactionDelay, 4},
        {"EffectreactionTrigger", &T::EffectreactionTrigger, 2},
        {"KolonieTrigger", &T::KolonieTrigger, 2},
        {"HandeleventTrigger", &T::HandeleventTrigger, 2},
        {"GrundrechteventTrigger", &T::GrundrechteventTrigger, 2},
        {"AleateventTrigger", &T::AleateventTrigger, 2},
        {"EigagenttatTrigger", &T::EigagenttatTrigger, 0},
        {"EigagentfangTrigger", &T::EigagentfangTrigger, 2},
        {"NationhandelTrigger", &T::NationhandelTrigger, 2},
    };
    for (uint8_t players : {1, 3}) {
        World w;
        Settings s;
        s.players = players;
        w.make(s, 23, false);
        for (const Case& c : cases) EXPECT_EQ(w.st().*c.counter, c.start) << c.name << ", players " << int(players);
    }
}

// The size of the start family follows the setting: each of the 31 slots
// that may be filled lives with chance 1 in RelativesFrequency; a living
// woman is an administrator one time in ten.
TEST(Relatives, StartFamilyFollowsTheSetting) {
    World w;
    for (uint8_t freq : {2, 3, 4}) {
        int alive = 0, women = 0, administrators = 0;
        const int runs = 300;
        for (int k = 0; k < runs; ++k) {
            GameState& st = w.st();
            st.reset();
            st.RelativesFrequency = freq;
            w.t.sim().reseed(5000 + static_cast<uint64_t>(k) + 1000u * freq);
            worldgen::SetStartRelatives(w.t.sim());
            for (int s = 1; s <= 170; ++s) {
                if (st.RelativeAlive[s] != 1) continue;
                ++alive;
                if (PersonNameListForSlot(s) == PersonNameList::Female) {
                    ++women;
                    if (st.RelativeStatus[s] == 111) ++administrators;
                }
            }
        }
        const double share = static_cast<double>(alive) / (31.0 * runs);
        EXPECT_NEAR(share, 1.0 / freq, 0.03) << "frequency " << static_cast<int>(freq);
        EXPECT_NEAR(static_cast<double>(administrators) / women, 0.1, 0.03) << "frequency " << static_cast<int>(freq);
    }
}

// A church or a mosque is drawn one time in (inhabitants x 12) div believers:
// without believers there is no draw (and no division by zero), and the
// product is taken in 64 bits, so a region beyond every size class still
// gets its chance right.
TEST(CapitalGrids, HousesOfWorshipFollowTheBelievers) {
    struct Case {
        const char* what;
        int32_t inhabitants, christians, moslems;
        bool church, mosque;
    };
    const Case cases[] = {
        {"no believers", 2000000, 0, 0, false, false},
        {"Christians only", 2000000, 2000000, 0, true, false},
        {"Moslems only", 2000000, 0, 2000000, false, true},
        {"a product beyond 32 bits", 2000000000, 2000000000, 2000000000, true, true},
    };
    World w;
    for (const Case& c : cases) {
        GameState& st = w.st();
        st.reset();
        for (int r = 1; r <= 100; ++r) {
            st.RegionInhabitants[r] = c.inhabitants;
            st.RegionChristians[r] = c.christians;
            st.RegionMoslems[r] = c.moslems;
            st.RegionCitySize[r] = 12;  // kept where no size class holds the inhabitants
        }
        w.t.sim().reseed(3);
        worldgen::BuildCapitalGrids(w.t.sim());
        bool church = false, mosque = false;
        for (int r = 1; r <= 100; ++r)
            for (int x = 1; x <= 12; ++x)
                for (int y = 1; y <= 12; ++y) {
                    church = church || st.CityGrid[r][x][y] == 5;
                    mosque = mosque || st.CityGrid[r][x][y] == 6;
                }
        EXPECT_EQ(church, c.church) << c.what;
        EXPECT_EQ(mosque, c.mosque) << c.what;
    }
}

// Settings beyond their range never push a start relation off the scale
// 0..13; a player's own cell stays 20.
TEST(StartDiplomacy, RelationsStayOnTheScale) {
    World w;
    for (uint8_t aggression : {0, 1, 3, 14, 200, 255}) {
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            GameState& st = w.st();
            st.reset();
            st.MapType = 1;
            st.AiAggressionPlayers = aggression;
            st.LocalPlayer = 1;
            st.HumanPlayerCount = 2;
            st.PlayerPeople[1] = 5;
            st.PlayerPeople[2] = 9;
            w.t.sim().reseed(seed);
            worldgen::SetPlayerStartRelations(w.t.sim());
            for (int q = 47; q <= 48; ++q)
                for (int n = 1; n <= 52; ++n) {
                    if (n == q) {
                        EXPECT_EQ(st.DiplomacyMatrix[q][q], 20);
                        continue;
                    }
                    EXPECT_LE(st.DiplomacyMatrix[n][q], 13) << "aggression " << int(aggression) << " nation " << n;
                    EXPECT_EQ(st.DiplomacyMatrix[q][n], st.DiplomacyMatrix[n][q]);
                }
        }
    }
}

}  // namespace init_new_world_test
