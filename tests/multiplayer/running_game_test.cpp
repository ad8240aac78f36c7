// A network game in one process after its start: months played on the host
// and two joined games, the players' orders and buildings carried to the
// others, the persons' enlistments and deaths told to the others, the
// host's end of the game, and a joined player who floods the host.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/command_list.h"
#include "core/message_payloads.h"
#include "core/sim.h"
#include "state/state_schema.h"
#include "state/view_state.h"
#include "state/net_role.h"
#include "state/persons.h"
#include "core/outbox.h"
#include "multiplayer/desync_check.h"
#include "realm/map_building.h"
#include "realm/ui/capital_window.h"
#include "realm/ui/fortress_window.h"
#include "tests/support/network_games.h"
#include "tests/support/posted.h"
#include "tests/support/shared_fields.h"
#include "turn/realm/construction_jobs.h"
#include "turn/realm/enlisted_persons.h"
#include "turn/realm/person_messages.h"

namespace running_game_test {
using namespace kalvor;
using kalvor::testing::DifferingSharedFields;
using kalvor::testing::Lan;
using kalvor::testing::menu;

using kalvor::testing::TestGame;

// A host and two joined games, started and running.
struct Running {
    Lan lan;
    TestGame& host = lan.session(2);
    Running() {
        EXPECT_TRUE(lan.start(host));
    }
    TestGame& joined(int k) { return *lan.games[static_cast<size_t>(k)]; }
};

std::string fieldName(const std::string& described) { return described.substr(0, described.find(' ')); }

// Month by month, right after the host's monthly chain has reached them,
// the joined games hold the host's world where the messages bring it: the
// region owners, the game speed and calendar, the computer armies' owners
// and kinds and the removals. What else of the shared state differs is
// what the protocol lets every machine work out on its own between the
// host's corrections: the armies' march (each machine moves every army;
// the chain corrects place, target and contact once a month; condition,
// supply, morale, the march's working values and the muster of a computer
// army are the host's alone), the regions' figures (each machine's yearly
// step changes its own player's regions; the host's growth, volunteers and
// confessions are not sent, the inhabitants and prosperity only monthly),
// the tiles' owners, borders, fortress zones and force centres that the
// armies' marches and the region owners change, the relations each machine
// drifts towards its own player, and the nations' counts recounted from
// these.
TEST(RunningGame, MonthsKeepTheHostsWorldWhereTheMessagesBringIt) {
    Running g;
    const std::set<std::string> drifting = {
        "NationSubjects", "NationVolunteers", "NationProvinces", "DiplomacyMatrix", "RegionInhabitants",
        "RegionProsperity", "RegionChristians", "RegionMoslems", "RegionPagans", "RegionVolunteers",
        "ForceCentreLayer", "OwnerLayer", "FortZoneLayer", "BorderLayer", "ArmySize", "ArmyAwaitingMuster",
        "ArmyAiOrder", "ArmyMarchFactor", "ArmyTerrainSpeed", "ArmyFieldPower", "ArmySiegePower", "ArmyCondition",
        "ArmySupply", "ArmyMotivation", "ArmyExperience", "ArmyHomeRegion", "ArmyPosX", "ArmyPosY", "ArmyTargetX",
        "ArmyTargetY", "ArmyStepDirection", "ArmyProgressX", "ArmyProgressY", "ArmyTrailX", "ArmyTrailY",
        "ArmyAtHome", "ArmyRestCount", "ArmyContactKind", "ArmyExhaustion", "ArmyForcedMarch", "ArmyStrengthIndex",
        "ArmyContactArmy", "ArmyContactRegion", "ArmyContactX", "ArmyContactY", "ArmyRetreating",
        "ArmyAlarmCounter"};
    const GameState& h = g.host.st();
    for (int month = 1; month <= 6; ++month) {
        SCOPED_TRACE("month " + std::to_string(month));
        ASSERT_TRUE(g.lan.runUntil([&] { return h.Month >= month && OutboxWaiting(h) == 0; }, 60000));
        g.lan.settle();
        for (int k = 1; k <= 2; ++k) {
            const GameState& j = g.joined(k).st();
            SCOPED_TRACE("joined game " + std::to_string(k));
            for (const std::string& f : DifferingSharedFields(h, j))
                EXPECT_TRUE(drifting.count(fieldName(f)) == 1) << f << " differs";
            EXPECT_EQ(j.Month, h.Month);
            EXPECT_EQ(j.Year, h.Year);
            EXPECT_EQ(j.GameSpeed, h.GameSpeed);
            for (int r = 1; r <= kRegionCount; ++r) EXPECT_EQ(j.RegionOwner[r], h.RegionOwner[r]) << "region " << r;
            for (int a = 1; a <= kComputerArmySlotCount; ++a) {
                if (h.ArmyPosX[a] == 0 && h.ArmySize[a] == 0) {
                    EXPECT_EQ(j.ArmyPosX[a], 0) << "army " << a << " was removed on the host";
                } else if (h.ArmySize[a] != 0) {
                    EXPECT_EQ(j.ArmyOwner[a], h.ArmyOwner[a]) << "army " << a;
                    EXPECT_EQ(j.ArmyKind[a], h.ArmyKind[a]) << "army " << a;
                }
            }
        }
    }
}

// A joined player's order reaches the host, whose copy of the army takes
// the target; the host's building in its capital reaches every joined
// game.
TEST(RunningGame, OrdersAndBuildingsReachTheOtherMachines) {
    Running g;
    const int army = firstPlayerArmySlot(2);
    for (auto& t : g.lan.games) {
        GameState& s = t->st();
        s.ArmySize[army] = 900;
        s.ArmyKind[army] = 1;
        s.ArmyOwner[army] = 48;
        s.ArmyPosX[army] = 70;
        s.ArmyPosY[army] = 60;
    }
    ASSERT_TRUE(g.joined(1).g().core().issue(cmd::OrderArmy{.TargetY = 66, .ForcedMarch = 1, .TargetX = 80,
                                                            .Army = static_cast<int16_t>(army)}));
    ASSERT_TRUE(g.lan.runUntil([&] { return g.host.st().ArmyTargetX[army] == 80; }, 2000)) << "the order never came";
    EXPECT_EQ(g.host.st().ArmyTargetY[army], 66);
    EXPECT_EQ(g.host.st().ArmyForcedMarch[army], 1);

    GameState& h = g.host.st();
    int city = 0;
    for (int r = 1; r <= kRegionCount && city == 0; ++r)
        if (h.RegionOwner[r] == 47) city = r;
    ASSERT_NE(city, 0);
    h.RegionCitySize[city] = 6;
    h.NationGold[47] = 100000;
    for (int a = 1; a <= 12; ++a)
        for (int b = 1; b <= 12; ++b) h.CityGrid[city][a][b] = a <= 6 && b <= 6 ? citysquare::kMeadow : 0;
    ASSERT_TRUE(g.host.g().core().issue(
        cmd::BuildInCapital{.Region = static_cast<uint8_t>(city), .Column = 2, .Row = 3, .Building = 11}));
    ASSERT_TRUE(g.lan.runUntil([&] { return OutboxWaiting(h) == 0; }, 2000));
    g.lan.settle();
    for (int k = 1; k <= 2; ++k)
        for (int a = 2; a <= 4; ++a)
            for (int b = 3; b <= 4; ++b)
                EXPECT_EQ(g.joined(k).st().CityGrid[city][a][b], h.CityGrid[city][a][b])
                    << "joined game " << k << " square " << a << "," << b;
}

// A joined player's fortress and capital windows ask the host each month,
// and the host answers about the fortress and the capital they show, with
// its own values of them: not about what the host's own windows show. (It
// is told only of its own: a castle of its region, its capital.)
TEST(RunningGame, RequestsAreAnsweredForWhatTheAskingPlayerShows) {
    Lan lan;
    TestGame& host = lan.session(1);
    ASSERT_TRUE(lan.start(host));
    TestGame& joined = *lan.games[1];
    GameState& h = host.st();
    GameState& j = joined.st();
    // The start's jump to the own capital moves the view and closes the
    // fortress window: it is opened once the view stands.
    ASSERT_TRUE(lan.runUntil([&] { return j.ScrollDirection == scroll::kNone; }, 5000));

    // The joined player's region, with a castle built on a square of it on
    // both machines, which the joined player's window shows; the host's
    // own click lies on a castle of a computer nation.
    int shown = 0, hosts = 0;
    for (int r = 1; r <= kRegionCount; ++r) {
        if (shown == 0 && h.RegionOwner[r] == playerNation(2)) shown = r;
        if (hosts == 0 && h.RegionOwner[r] >= 1 && h.RegionOwner[r] <= 46) hosts = r;
    }
    ASSERT_NE(shown * hosts, 0);
    int fx = 0, fy = 0, ox = 0, oy = 0;
    for (int y = 4; y < kMapRows - 3; ++y)
        for (int x = 4; x < kMapColumns - 3; ++x) {
            if (fx == 0 && h.RegionLayer(x, y) == shown && h.FortificationLayer(x, y) == 0 &&
                !(x == h.CapitalX[shown] && y == h.CapitalY[shown])) {
                fx = x;
                fy = y;
            }
            if (ox == 0 && h.FortificationLayer(x, y) == fortification::kCastle && h.OwnerLayer(x, y) >= 1 &&
                h.OwnerLayer(x, y) <= 46 && isRegion(h.RegionLayer(x, y))) {
                ox = x;
                oy = y;
            }
        }
    ASSERT_NE(fx * ox, 0);
    h.FortificationLayer(fx, fy) = j.FortificationLayer(fx, fy) = fortification::kCastle;
    const int fortRegion = shown;
    h.GarrisonLayer(fx, fy) = 123;
    h.RegionVolunteers[fortRegion] = 45678;
    h.GarrisonLayer(ox, oy) = 77;
    j.GarrisonLayer(fx, fy) = 1;
    j.GarrisonLayer(ox, oy) = 1;
    // The click's pixel: two squares and a bit right of and below the
    // view's origin.
    h.ViewOriginX = ox - 3;
    h.ViewOriginY = oy - 3;
    h.FortressClickX = h.FortressClickY = 110;
    j.ViewOriginX = fx - 3;
    j.ViewOriginY = fy - 3;
    joined.g().w.bollwerke->OpenFortress(110, 110);

    // The joined player's window shows its own capital (of another's it is
    // told nothing), the host's a computer nation's.
    h.RegionChristians[shown] = 55555;
    h.RegionWall[shown] = 9;
    h.RegionChristians[hosts] = 66666;
    h.SelectedCity = static_cast<uint8_t>(hosts);
    j.RegionChristians[shown] = j.RegionChristians[hosts] = 1;
    j.RegionWall[shown] = 0;
    joined.g().w.stadtansicht2->OpenCapital(shown);
    j.CityViewPage = 1;

    // The host's values, as its months leave them (its year may move them).
    auto answered = [&] {
        return j.GarrisonLayer(fx, fy) != 1 && j.GarrisonLayer(fx, fy) == h.GarrisonLayer(fx, fy) &&
               j.RegionChristians[shown] != 1 && j.RegionChristians[shown] == h.RegionChristians[shown];
    };
    ASSERT_TRUE(lan.runUntil(answered, 20000)) << "the month's requests were answered";
    EXPECT_EQ(j.RegionVolunteers[fortRegion], h.RegionVolunteers[fortRegion]);
    EXPECT_EQ(j.GarrisonLayer(ox, oy), 1) << "the host's own fortress was not what was asked";
    EXPECT_EQ(j.RegionChristians[hosts], 1) << "the host's own capital was not what was asked";

    j.CityViewPage = 3;
    ASSERT_TRUE(lan.runUntil([&] { return j.RegionWall[shown] != 0 && j.RegionWall[shown] == h.RegionWall[shown]; },
                             20000))
        << "the forces page's request";
}

// Every game has sent what it posted, and every game took it.
void deliver(Running& g) {
    auto allSent = [&] {
        for (auto& t : g.lan.games)
            if (OutboxWaiting(t->st()) != 0) return false;
        return true;
    };
    ASSERT_TRUE(g.lan.runUntil(allSent, 5000));
    g.lan.settle();
}

// The four installations of a tile: fortification, agrarian area or depot,
// observation post, settlement.
using Installations = std::array<int, 4>;
Installations installationsAt(const GameState& s, int x, int y) {
    return {s.FortificationLayer(x, y), s.AgrarianDepotLayer(x, y), s.ObservationPostLayer(x, y),
            s.SettlementLayer(x, y)};
}

using Tile = std::pair<int, int>;

// A tile of `nation` on every machine, bare of installations everywhere,
// where `fits` holds and none of `taken` lies; (0, 0) when there is none.
template <typename Fits>
Tile bareTile(Running& g, int nation, Fits&& fits, const std::set<Tile>& taken) {
    for (int x = 4; x <= kMapColumns; ++x)
        for (int y = 4; y <= kMapRows; ++y) {
            bool bare = !taken.contains({x, y}) && fits(x, y);
            for (auto& t : g.lan.games)
                bare = bare && t->st().OwnerLayer(x, y) == nation && installationsAt(t->st(), x, y) == Installations{};
            if (bare) return {x, y};
        }
    return {0, 0};
}

// Player `player` orders an installation of `kind` on the map, as the
// infrastructure window and the map's drag issue it, on a bare tile of
// its own where the kind may stand; the tile, or (0, 0) when none fits.
Tile orderOnMap(Running& g, int player, int kind, std::set<Tile>& taken) {
    TestGame& t = *g.lan.games[static_cast<size_t>(player - 1)];
    GameState& s = t.st();
    s.NationGold[playerNation(player)] = 1000000;
    const Tile at = bareTile(g, playerNation(player), [&](int x, int y) { return BuildOptionAt(s, kind, x, y); }, taken);
    if (at.first == 0) return at;
    taken.insert(at);
    EXPECT_TRUE(t.g().core().issue(cmd::BuildOnMap{.Kind = static_cast<uint8_t>(kind),
                                                   .X = static_cast<int16_t>(at.first),
                                                   .Y = static_cast<uint8_t>(at.second)}));
    return at;
}

// A farmland, a depot and a building site placed on the map by the host and
// by a joined player reach every machine as they stand once placed, within
// a month of the host's clock: the host tells of its own, the joined
// player's go to the host, which passes them on. The host still refuses,
// and counts, a joined player's word on another player's tile; and a job
// that a joined player finishes on a tile it has lost since is not told,
// lest the host refuse an honest player.
TEST(RunningGame, InstallationsPlacedOnTheMapReachEveryMachine) {
    Running g;
    GameState& h = g.host.st();
    ASSERT_EQ(h.GameSpeed, 2);
    constexpr uint64_t kMonthMs = 3334;  // a month at speed 2, the speed a game begins with

    struct Placed {
        int player, kind;
        Installations expected;  // as the placing table gives it
        int x = 0, y = 0;
    };
    std::vector<Placed> placed = {
        {1, 8, {0, agrarian::kAgrarianArea, 0, 0}},
        {1, 13, {0, agrarian::kDepot, 0, 0}},
        {1, 1, {fortification::kSiteOfCastle, 0, 0, 0}},
        {2, 9, {0, agrarian::kAgrarianCentre, 0, 0}},
        {2, 14, {0, agrarian::kDepotFacility, 0, 0}},
        {2, 4, {0, 0, 0, settlement::kSiteOfTownship}},
    };
    std::set<Tile> taken;
    for (Placed& p : placed) {
        std::tie(p.x, p.y) = orderOnMap(g, p.player, p.kind, taken);
        ASSERT_NE(p.x, 0) << "a tile for kind " << p.kind;
    }
    auto everyMachineHolds = [&] {
        for (const Placed& p : placed)
            for (auto& t : g.lan.games)
                if (installationsAt(t->st(), p.x, p.y) != p.expected) return false;
        return true;
    };
    EXPECT_TRUE(g.lan.runUntil(everyMachineHolds, kMonthMs));
    for (const Placed& p : placed)
        for (auto& t : g.lan.games)
            EXPECT_EQ(installationsAt(t->st(), p.x, p.y), p.expected)
                << "kind " << p.kind << " of player " << p.player << " on player " << int{t->st().LocalPlayer}
                << "'s machine";
    for (auto& t : g.lan.games)
        for (int from = 1; from <= kPlayerCount; ++from)
            EXPECT_EQ(t->st().RefusedMessages[from], 0u) << "player " << int{t->st().LocalPlayer} << " from " << from;

    // The joined player's word on the other joined player's tile.
    GameState& j1 = g.joined(1).st();
    const auto [ox, oy] = bareTile(g, playerNation(3), [](int, int) { return true; }, taken);
    ASSERT_NE(ox, 0);
    ASSERT_TRUE(PostMessage(j1, msgid::JoinedTileInstallations,
                            msg::TileInstallations{.Fortification = 0, .AgrarianDepot = 0, .ObservationPost = 0,
                                                   .Settlement = settlement::kCity,
                                                   .TileX = static_cast<int16_t>(ox),
                                                   .TileY = static_cast<uint8_t>(oy)}));
    deliver(g);
    EXPECT_EQ(h.RefusedMessages[2], 1u);
    EXPECT_EQ(h.SettlementLayer(ox, oy), 0);
    EXPECT_EQ(g.joined(2).st().SettlementLayer(ox, oy), 0);

    // A town due on that tile, as if the joined player had lost it while
    // the town was built: no machine holds the town, and the job waits.
    // Once the tile is the player's again, the town stands and every
    // machine hears of it.
    const int slot = AddConstructionJob(j1, ox, oy);
    ASSERT_NE(slot, 0);
    j1.JobKind[slot] = job::kTown;
    j1.JobProgress[slot] = 200;
    AdvanceMapJobs(g.joined(1).sim());
    EXPECT_EQ(j1.SettlementLayer(ox, oy), 0);
    EXPECT_EQ(j1.JobKind[slot], job::kTown) << "the job waits for its tile";
    for (const msg::TileInstallations& m : PostedPayloads<msg::TileInstallations>(j1, msgid::JoinedTileInstallations))
        EXPECT_FALSE(m.TileX == ox && m.TileY == oy) << "the lost tile was told of";
    deliver(g);
    EXPECT_EQ(h.RefusedMessages[2], 1u) << "an honest player's word is not refused";

    for (auto& t : g.lan.games) t->st().OwnerLayer(ox, oy) = static_cast<uint8_t>(playerNation(2));
    AdvanceMapJobs(g.joined(1).sim());
    EXPECT_EQ(j1.JobKind[slot], 0);
    deliver(g);
    for (auto& t : g.lan.games)
        EXPECT_EQ(t->st().SettlementLayer(ox, oy), settlement::kTown) << "player " << int{t->st().LocalPlayer};
    EXPECT_EQ(h.RefusedMessages[2], 1u);
}

// Every kind of job that ends on the map: the three fortifications, the
// four settlements and the three observation posts, with what each leaves
// when it is done (the ports and the lighthouse on a coast the player's
// land has).
struct MapJob {
    int kind;
    Installations done;
    bool coast;
};
constexpr MapJob kMapJobs[] = {
    {job::kCastle, {fortification::kCastle, 0, 0, 0}, false},
    {job::kStronghold, {fortification::kStronghold, 0, 0, 0}, false},
    {job::kNavalPort, {fortification::kNavalPort, 0, 0, 0}, true},
    {job::kTownship, {0, 0, 0, settlement::kTownship}, false},
    {job::kTown, {0, 0, 0, settlement::kTown}, false},
    {job::kCity, {0, 0, 0, settlement::kCity}, false},
    {job::kCommercialPort, {0, 0, 0, settlement::kCommercialPort}, true},
    {job::kScoutStation, {0, 0, observation::kScoutStation, 0}, false},
    {job::kReconnaissanceCentre, {0, 0, observation::kReconnaisanceCentre, 0}, false},
    {job::kLighthouse, {0, 0, observation::kLighthouse, 0}, true},
};

// A job on the map ordered by one player.
struct JobOrdered {
    int player;
    const MapJob* job;
    Tile at;
};

// Each player orders the jobs of `kinds` that its land has room for; the
// builders of every player's realm finish a job at the first world turn
// after its order (the builders' progress alone passes 100).
void orderJobs(Running& g, std::initializer_list<int> kinds, std::set<Tile>& taken, std::vector<JobOrdered>& out) {
    for (int p = 1; p <= 3; ++p) {
        g.lan.games[static_cast<size_t>(p - 1)]->st().BuildingProgress[3] = 9;
        for (const MapJob& j : kMapJobs) {
            if (std::find(kinds.begin(), kinds.end(), j.kind) == kinds.end()) continue;
            const Tile at = orderOnMap(g, p, j.kind, taken);
            if (j.coast && at.first == 0) continue;
            ASSERT_NE(at.first, 0) << "player " << p << " has a tile for kind " << j.kind;
            out.push_back({p, &j, at});
        }
    }
}

// Every machine's months checked, and none of them differing.
void expectNoMonthDiffering(Running& g, int checkedAtLeast) {
    for (auto& t : g.lan.games) {
        const GameState& s = t->st();
        SCOPED_TRACE("player " + std::to_string(s.LocalPlayer));
        EXPECT_EQ(s.DesyncMonthsDiffering, 0) << "last in " << DifferingTableNames(s.DesyncTables);
        if (t.get() != &g.host) {
            EXPECT_GE(s.DesyncMonthsChecked, checkedAtLeast);
        }
        for (int from = 1; from <= kPlayerCount; ++from) EXPECT_EQ(s.RefusedMessages[from], 0u) << "from " << from;
    }
}

// The host and both joined players build every kind of job that ends on
// the map, some in the first year and the rest in the second, and each
// job ends in its machine's world turn, when the host's month may come
// before its tile reaches the host; each also lays out a farmland, a depot
// and a road (which stays its own machine's): in three years no machine
// counts a month differing from the host's, nothing is refused, every job
// ends on its builder's machine and every machine holds every tile as the
// host does (an army that marches over an installation may raze it, and
// the host tells everyone).
TEST(RunningGame, JobsEndingOnTheMapLeaveNoMonthDiffering) {
    Running g;
    GameState& h = g.host.st();
    ASSERT_TRUE(g.host.g().core().issue(cmd::SetGameSpeed{.Speed = 3}));
    const int start = h.Year * 12 + h.Month;
    std::set<Tile> taken;
    std::vector<JobOrdered> jobs;
    std::vector<bool> ended;
    auto watch = [&](int until) {
        return g.lan.runUntil(
            [&] {
                ended.resize(jobs.size());
                for (std::size_t i = 0; i < jobs.size(); ++i) {
                    const GameState& builder = g.lan.games[static_cast<size_t>(jobs[i].player - 1)]->st();
                    if (installationsAt(builder, jobs[i].at.first, jobs[i].at.second) == jobs[i].job->done)
                        ended[i] = true;
                }
                return h.Year * 12 + h.Month >= start + until;
            },
            static_cast<uint64_t>(until) * 4000);
    };
    orderJobs(g, {job::kCastle, job::kNavalPort, job::kTownship, job::kCity, job::kScoutStation, job::kLighthouse},
              taken, jobs);
    if (HasFatalFailure()) return;
    // And what stands at once: a farmland, a depot and a road.
    for (int p = 1; p <= 3; ++p)
        for (const int kind : {8, 13, 17}) ASSERT_NE(orderOnMap(g, p, kind, taken).first, 0) << p << " " << kind;
    ASSERT_TRUE(watch(14));
    orderJobs(g, {job::kStronghold, job::kTown, job::kCommercialPort, job::kReconnaissanceCentre}, taken, jobs);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(watch(36));
    deliver(g);

    expectNoMonthDiffering(g, 30);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const JobOrdered& o = jobs[i];
        SCOPED_TRACE("kind " + std::to_string(o.job->kind) + " of player " + std::to_string(o.player));
        EXPECT_TRUE(ended[i]) << "the job ended";
        for (auto& t : g.lan.games)
            EXPECT_EQ(installationsAt(t->st(), o.at.first, o.at.second), installationsAt(h, o.at.first, o.at.second))
                << "on player " << int{t->st().LocalPlayer} << "'s machine";
    }
}

// The same game, where the message of one finished job's tile is lost on
// its way to the host: the builder's machine counts its map differing
// from the host's within two of its months' checks; the others hold what
// the host holds.
TEST(RunningGame, AFinishedTileThatNeverReachesTheHostDiffersWithinTwoMonths) {
    Running g;
    GameState& h = g.host.st();
    GameState& j1 = g.joined(1).st();
    ASSERT_TRUE(g.host.g().core().issue(cmd::SetGameSpeed{.Speed = 3}));
    std::set<Tile> taken;
    std::vector<JobOrdered> jobs;
    orderJobs(g, {job::kCastle}, taken, jobs);
    if (HasFatalFailure()) return;
    const Tile castle = jobs[1].at;  // the first joined player's
    ASSERT_EQ(jobs[1].player, 2);
    // Its tile's message once the castle stands, taken out of the outbox
    // before its data block leaves (the clocks move a millisecond at a
    // time, the sender a block every five).
    int lostAt = -1;
    auto lost = [&] {
        for (int i = 0; i < OutboxWaiting(j1); ++i) {
            const OutgoingMessage m = OutboxEntry(j1, i);
            msg::TileInstallations t;
            DecodePayload(m.payload, t);
            if (m.type == msgid::JoinedTileInstallations && t.TileX == castle.first && t.TileY == castle.second &&
                t.Fortification == fortification::kCastle) {
                DropFromOutbox(j1, i);
                lostAt = j1.DesyncMonthsChecked;
            }
        }
        return lostAt >= 0;
    };
    for (int ms = 0; ms < 24 * 4000 && !lost(); ++ms)
        for (auto& t : g.lan.games) t->loop().advance(1);
    ASSERT_GE(lostAt, 0) << "the castle was finished";
    ASSERT_TRUE(g.lan.runUntil([&] { return j1.DesyncMonthsDiffering > 0 || j1.DesyncMonthsChecked >= lostAt + 4; },
                               6 * 4000));
    EXPECT_EQ(j1.DesyncMonthsDiffering, 1);
    EXPECT_LE(j1.DesyncMonthsChecked, lostAt + 2) << "within two months' checks";
    EXPECT_EQ(DifferingTableNames(j1.DesyncTables), "MapLayers");
    EXPECT_EQ(h.FortificationLayer(castle.first, castle.second), fortification::kSiteOfCastle);
    EXPECT_EQ(g.joined(2).st().DesyncMonthsDiffering, 0);
}

// An enlistment on a joined machine reaches the host and, through it, the
// other joined machine, so that nobody else can enlist that person.
TEST(RunningGame, AnEnlistmentOnAJoinedMachineReachesEveryOther) {
    Running g;
    GameState& j1 = g.joined(1).st();
    // Everybody was offered the commander; the second joined player even
    // had him in service.
    for (auto& t : g.lan.games) t->st().PersonOffered[12] = 1;
    g.joined(2).st().PersonEmployed[12] = 1;
    g.joined(2).st().PersonFee[12] = 30;
    j1.CandidateShown[1] = 12;
    j1.CandidateFee[1] = 44;
    ASSERT_TRUE(g.joined(1).g().core().issue(cmd::EnlistPerson{.Window = 1}));
    deliver(g);
    EXPECT_EQ(j1.PersonEmployed[12], 1);
    EXPECT_EQ(j1.PersonFee[12], 44);
    EXPECT_EQ(j1.PersonState[12], person_state::kAvailable) << "his own news passed back changes nothing";
    for (TestGame* other : {&g.host, &g.joined(2)}) {
        const GameState& s = other->st();
        EXPECT_EQ(s.PersonState[12], person_state::kOtherPlayer);
        EXPECT_EQ(s.PersonEmployed[12], 0);
        EXPECT_EQ(s.PersonFee[12], 0) << "nobody pays a person serving another";
        EXPECT_FALSE(OfferCandidate(s, 12));
    }
}

// Two deaths in one year are two messages, and both reach the others.
TEST(RunningGame, TwoDeathsInOneYearBothReachTheOthers) {
    Running g;
    GameState& h = g.host.st();
    PostNetPersonNews(h, 1, msg::person_news::kLost);
    PostNetPersonNews(h, 51, msg::person_news::kLost);
    deliver(g);
    for (int k = 1; k <= 2; ++k)
        for (int p : {1, 51}) EXPECT_EQ(g.joined(k).st().PersonState[p], person_state::kGone) << k << " " << p;
}

// A joined player's news that speaks of another player's service, or
// names no person, changes nothing at the host.
TEST(RunningGame, AJoinedPlayerSpeaksOnlyOfHisOwnService) {
    Running g;
    GameState& j1 = g.joined(1).st();
    ASSERT_TRUE(PostMessage(j1, 759, msg::PersonNews{.Person = 20, .Kind = msg::person_news::kEnlisted, .Player = 3}));
    OutgoingMessage bad = MakeMessage(759, msg::PersonNews{.Person = 21, .Kind = 1, .Player = 2});
    bad.payload[0] = 95;  // no such person
    ASSERT_TRUE(PostMessage(j1, bad));
    deliver(g);
    for (int p : {20, 21}) EXPECT_EQ(g.host.st().PersonState[p], person_state::kAvailable) << p;
    EXPECT_EQ(g.joined(2).st().PersonState[20], person_state::kAvailable);
}

// "Quit Game" on the host ends every game on the third second after the
// end message.
TEST(RunningGame, TheHostsQuitEndsEveryGameOnTheThirdSecond) {
    Running g;
    ASSERT_TRUE(g.host.g().core().issue(cmd::QuitGame{}));
    ASSERT_TRUE(g.lan.runUntil(
        [&] {
            return std::all_of(g.lan.games.begin(), g.lan.games.end(),
                               [](const auto& t) { return t->g().w.erstwahl->timer("Timer3").enabled(); });
        },
        1000))
        << "the end message reached every game";
    EXPECT_FALSE(g.host.loop().quitRequested()) << "the host's game runs on until its count ends";
    g.lan.runUntil([] { return false; }, 2500);
    for (const auto& t : g.lan.games) EXPECT_FALSE(t->loop().quitRequested()) << "not before the third second";
    g.lan.runUntil([] { return false; }, 600);
    for (const auto& t : g.lan.games) EXPECT_TRUE(t->loop().quitRequested());
}

// A joined player whose blocks flood the host is dropped; the host's game
// and the other joined player's go on.
TEST(RunningGame, AFloodingJoinedPlayerIsDroppedAndTheGameGoesOn) {
    Running g;
    TestGame& flooder = g.joined(1);
    const media::Block request = HeaderBlock(msgid::ArmySelected);
    for (size_t i = 0; i <= media::HandOver::kPerSenderLimit; ++i)
        menu(flooder).Dplay.SendGameMessage(flooder.st().NetHostId, request.data());
    g.lan.settle();
    const GameState& h = g.host.st();
    EXPECT_EQ(h.NetPlayerId[1], 0) << "the flooder left the session";
    EXPECT_EQ(h.MultiplayerMode, 3);
    EXPECT_LT(OutboxWaiting(h), 20) << "its requests were not answered";
    const int month = h.Month;
    ASSERT_TRUE(g.lan.runUntil([&] { return h.Month > month && OutboxWaiting(h) == 0; }, 20000));
    g.lan.settle();
    const GameState& other = g.joined(2).st();
    EXPECT_EQ(other.MultiplayerMode, 3);
    for (int r = 1; r <= kRegionCount; ++r) EXPECT_EQ(other.RegionOwner[r], h.RegionOwner[r]) << "the month's chain came";
}

}  // namespace running_game_test
