// The messages that keep one world on every machine: the nations'
// military totals (the host's to everyone, a joined player's own to the
// host, which passes them on), the month's check of the shared state
// against the host's hashes, and the secession a joined machine hears of.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "app/program_start.h"
#include "armies/army_messages.h"
#include "armies/tile_messages.h"
#include "core/message_payloads.h"
#include "core/messages.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "multiplayer/desync_check.h"
#include "multiplayer/receiver.h"
#include "state/state_schema.h"
#include "tests/support/host_and_joined.h"
#include "tests/support/net_machines.h"
#include "turn/world/nation_forces.h"
#include "turn/world/world_phases.h"

namespace kalvor {
namespace one_world_messages_test {

using testing::ActAs;
using testing::Machine;
using testing::MachineAs;
using testing::SameWorld;

template <typename P>
void receive(Sim& sim, int from, uint16_t type, const P& p) {
    const int32_t kind = from == 1 ? block::kHostData : block::kJoinedData;
    ASSERT_EQ(ReceiveBlock(sim, from, HeaderBlock(type)), BlockTaken::Header) << type;
    ReceiveBlock(sim, from, DataBlock(kind, EncodePayload(p)));
}

msg::NationForces forces(int nation, int32_t field) {
    msg::NationForces m{};
    m.Troops[1] = 4000;
    m.Troops[9] = 12;
    m.Strength = 5200;
    m.FieldPower = field;
    m.SiegePower = 300;
    m.NavalPower = 7;
    m.Devices = 12;
    m.ArmyMotivation = 9000;
    m.ArmyExperience = 5100;
    m.ArmyGuidance = 10000;
    m.Prosperity = 8800;
    m.Nation = static_cast<uint8_t>(nation);
    return m;
}

// The host's totals of a computer nation and of another player reach a
// joined machine; its own nation's stay its own.
TEST(NationForces, AJoinedMachineTakesEveryNationsTotalsButItsOwn) {
    auto sim = MachineAs(Machine::JoinedRunning);
    GameState& s = sim->st();
    s.NationFieldPower[48] = 77;
    receive(*sim, 1, msgid::NationForces, forces(5, 123456));
    receive(*sim, 1, msgid::NationForces, forces(49, 654));
    receive(*sim, 1, msgid::NationForces, forces(48, 999));
    EXPECT_EQ(s.NationFieldPower[5], 123456);
    EXPECT_EQ(s.TroopsLightInfantry[5], 4000);
    EXPECT_EQ(s.TroopsCatapults[5], 12);
    EXPECT_EQ(s.NationStrength[5], 5200);
    EXPECT_EQ(s.NationArmyMotivation[5], 9000);
    EXPECT_EQ(s.NationProsperity[5], 8800);
    EXPECT_EQ(s.NationFieldPower[49], 654);
    EXPECT_EQ(s.NationFieldPower[48], 77) << "its own nation is its own machine's";
}

// Player 2's realm as a host holds it: an army of 4000 light infantry
// (motivation 12000, experience 7000) and one of 12 catapults (8000,
// 4000) on the map, with the player's troop values of those kinds, and
// the nation's guidance at 10,000.
void holdPlayerTwosArmies(GameState& s) {
    const int a = firstPlayerArmySlot(2);
    auto army = [&](int slot, int kind, int size, int motivation, int experience) {
        s.ArmyOwner[slot] = 48;
        s.ArmyKind[slot] = static_cast<uint8_t>(kind);
        s.ArmySize[slot] = static_cast<uint16_t>(size);
        s.ArmyPosX[slot] = 40;
        s.ArmyPosY[slot] = 40;
        s.ArmyMotivation[slot] = static_cast<uint16_t>(motivation);
        s.ArmyExperience[slot] = static_cast<uint16_t>(experience);
    };
    army(a, 1, 4000, 12000, 7000);
    army(a + 5, 9, 12, 8000, 4000);
    s.FieldPowerLightInfantry[2] = 4;
    s.SiegePowerLightInfantry[2] = 2;
    s.FieldPowerCatapults[2] = 350;
    s.SiegePowerCatapults[2] = 3000;
    s.NationArmyGuidance[48] = 10000;
    s.NationSubjects[48] = 777777;
    s.NationVolunteers[48] = 3333;
}

// A joined player's own totals reach the host, which passes them on to
// every machine; totals of another nation from a joined player, or
// marked as the end of the host's year, change nothing.
TEST(NationForces, TheHostTakesAJoinedPlayersOwnTotalsAndPassesThemOn) {
    auto sim = MachineAs(Machine::HostRunning);
    GameState& s = sim->st();
    holdPlayerTwosArmies(s);
    receive(*sim, 2, msgid::OwnNationForces, forces(48, 4321));
    EXPECT_EQ(s.NationFieldPower[48], 4321);
    ASSERT_TRUE(OutboxHolds(s, msgid::NationForces)) << "passed on";

    const uint64_t before = GameStateHash(s);
    receive(*sim, 2, msgid::OwnNationForces, forces(49, 1));
    receive(*sim, 2, msgid::OwnNationForces, forces(5, 1));
    msg::NationForces yearEnd = forces(48, 1);
    yearEnd.YearEnd = 1;
    receive(*sim, 2, msgid::OwnNationForces, yearEnd);
    EXPECT_EQ(GameStateHash(s), before);
}

// The host's world turn tells every nation's totals, the last (nation 52,
// player 6's) with the year's end, at which the joined machines judge
// their aims. Player 6's own totals, arriving while those still wait to
// leave, are passed on as the newest totals of its nation; the year's end
// still goes out, once.
TEST(NationForces, TheYearsEndGoesOutThoughTheLastPlayersTotalsComeAfterIt) {
    auto sim = MachineAs(Machine::HostRunning);
    GameState& s = sim->st();
    s.JoinedPlayerCount = 5;
    for (int k = 1; k <= 5; ++k) s.NetPlayerId[k] = 101 + k;
    PostWorldTurnForces(s);
    receive(*sim, 6, msgid::OwnNationForces, forces(52, 10));
    EXPECT_EQ(s.RefusedMessages[6], 0u);
    std::vector<int> yearEnds;  // of nation 52's totals waiting, in order
    for (int i = 0; i < OutboxWaiting(s); ++i) {
        const OutgoingMessage w = OutboxEntry(s, i);
        msg::NationForces m;
        if (w.type == msgid::NationForces && DecodePayload(w.payload, m).allGood() && m.Nation == 52)
            yearEnds.push_back(m.YearEnd);
    }
    EXPECT_EQ(yearEnds, (std::vector<int>{1, 0})) << "the year's end, then player 6's own totals";
}

// A joined player's own totals stop at what its realm can hold, as the
// host holds it (holdPlayerTwosArmies): the troops at its armies' men and
// pieces, the strength at 4000 men and 12 catapults of 100 men each
// (5200), the motivation and experience at its best army's (12000, 7000),
// the guidance at what the realm can gain in its first yearly turn over
// the host's 10,000: 3,100 for five commanders, five tournaments and 170
// relatives serving, and one exchange of military advisors (its treaty
// takes the diplomats' tick before it, of the three a year holds) of 200
// and 200 for each army of either side (its two, the computer nations'
// none here), 13,700; the powers at the tally's troops times values times
// motivation, experience and guidance in thousands: field (4000 x 4 + 12
// x 350) x 12 x 7 x 13 / 1000 = 22058, siege (4000 x 2 + 12 x 3000) x
// 1092 / 1000 = 48048, naval 0 without ships; never below 0. The subjects and
// volunteers are the host's own count. Figures within the bounds stand.
TEST(NationForces, AJoinedPlayersTotalsStopAtWhatItsRealmHolds) {
    msg::NationForces boasted{};
    boasted.Troops.fill(INT32_MAX);
    boasted.Strength = boasted.FieldPower = boasted.SiegePower = boasted.NavalPower = INT32_MAX;
    boasted.Devices = boasted.Ships = 65535;
    boasted.ArmyMotivation = boasted.ArmyExperience = boasted.ArmyGuidance = boasted.Prosperity = 65535;
    boasted.Subjects = boasted.Volunteers = INT32_MAX;
    boasted.Nation = 48;
    msg::NationForces below = forces(48, -5);
    below.Troops[3] = -70;
    below.Subjects = -1;
    struct Case {
        const char* what;
        msg::NationForces sent;
        int32_t troops1, troops3, troops9, troops13, strength, field, siege, naval;
        uint16_t devices, ships, motivation, experience, guidance;
    };
    const Case cases[] = {
        {"every figure at its top", boasted, 4000, 0, 12, 0, 5200, 22058, 48048, 0, 12, 0, 12000, 7000, 13700},
        {"figures below none", below, 4000, 0, 12, 0, 5200, 0, 300, 0, 12, 0, 9000, 5100, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto sim = MachineAs(Machine::HostRunning);
        GameState& s = sim->st();
        holdPlayerTwosArmies(s);
        receive(*sim, 2, msgid::OwnNationForces, c.sent);
        EXPECT_EQ(s.RefusedMessages[2], 0u) << "bounded, not refused";
        EXPECT_EQ(s.TroopsLightInfantry[48], c.troops1);
        EXPECT_EQ(s.TroopsEliteInfantry[48], c.troops3);
        EXPECT_EQ(s.TroopsCatapults[48], c.troops9);
        EXPECT_EQ(s.TroopsGalleys[48], c.troops13);
        EXPECT_EQ(s.TroopsMountainWarriors[48], 0);
        EXPECT_EQ(s.NationStrength[48], c.strength);
        EXPECT_EQ(s.NationFieldPower[48], c.field);
        EXPECT_EQ(s.NationSiegePower[48], c.siege);
        EXPECT_EQ(s.NationNavalPower[48], c.naval);
        EXPECT_EQ(s.NationDevices[48], c.devices);
        EXPECT_EQ(s.NationShips[48], c.ships);
        EXPECT_EQ(s.NationArmyMotivation[48], c.motivation);
        EXPECT_EQ(s.NationArmyExperience[48], c.experience);
        EXPECT_EQ(s.NationArmyGuidance[48], c.guidance);
        EXPECT_EQ(s.NationSubjects[48], 777777);
        EXPECT_EQ(s.NationVolunteers[48], 3333);
    }
    // An honest report within the bounds is taken as sent.
    auto sim = MachineAs(Machine::HostRunning);
    GameState& s = sim->st();
    holdPlayerTwosArmies(s);
    // As its tally makes them: motivation 9, experience 5, guidance 10
    // thousands; field 20200 x 450 / 1000, siege 44000 x 450 / 1000.
    msg::NationForces honest = forces(48, 9090);
    honest.SiegePower = 19800;
    receive(*sim, 2, msgid::OwnNationForces, honest);
    EXPECT_EQ(s.NationFieldPower[48], 9090);
    EXPECT_EQ(s.NationSiegePower[48], 19800);
    EXPECT_EQ(s.NationStrength[48], 5200);
    EXPECT_EQ(s.NationArmyMotivation[48], 9000);
}

// A joined player's yearly figures of its regions and nation, against
// what its realm can reach in a report period from what the host holds:
// the people at three tenths above it and a thousand (261,000 over
// 200,000; 1,000 over an empty region): a report past them is refused
// whole. Within them, people below none are none, no confession goes
// past the people, and the volunteers stop at the people and at a tenth
// above the host's count, a 2,800th of those people and a thousand
// (11,000 + 93 + 1,000 over 10,000). The nation's guidance and army experience alike: at
// most a year's gain (3,300 over 0 for a realm without armies in a world
// without, see above; experience 5,000 over the best army's) and never
// below none.
TEST(NationForces, AJoinedPlayersUploadsStopAtWhatItsRealmHolds) {
    const int r = 17;
    struct Case {
        int32_t held, sent, volunteers;
        bool taken;
        int32_t people, volunteersTaken;
    };
    for (const Case c : {Case{200000, INT32_MAX, 0, false, 200000, 0}, Case{200000, 261001, 0, false, 200000, 0},
                         Case{200000, 261000, 12093, true, 261000, 12093},
                         Case{200000, 261000, INT32_MAX, true, 261000, 12093}, Case{200000, -4, -7, true, 0, 0},
                         Case{0, 1001, 0, false, 0, 0}, Case{0, 1000, 5000, true, 1000, 1000}}) {
        SCOPED_TRACE(std::to_string(c.sent) + " " + std::to_string(c.volunteers));
        auto sim = MachineAs(Machine::HostRunning);
        GameState& s = sim->st();
        s.RegionOwner[r] = 48;
        s.RegionInhabitants[r] = c.held;
        s.RegionVolunteers[r] = 10000;
        s.RegionProsperity[r] = s.RegionMood[r] = 9000;
        receive(*sim, 2, msgid::RegionUpload,
                msg::RegionUpload{.Inhabitants = c.sent, .Moslems = INT32_MAX, .Christians = -9, .Pagans = 10,
                                  .Volunteers = c.volunteers, .Prosperity = 9000, .Mood = 9000,
                                  .Region = static_cast<uint8_t>(r)});
        EXPECT_EQ(s.RefusedMessages[2], c.taken ? 0u : 1u);
        EXPECT_EQ(s.RegionInhabitants[r], c.people);
        if (!c.taken) continue;
        EXPECT_EQ(s.RegionMoslems[r], c.people);
        EXPECT_EQ(s.RegionChristians[r], 0);
        EXPECT_EQ(s.RegionPagans[r], std::min(10, c.people));
        EXPECT_EQ(s.RegionVolunteers[r], c.volunteersTaken);
    }
    struct NationCase {
        int32_t guidance, experience;
        bool taken;
    };
    for (const NationCase c : {NationCase{3301, 0, false}, NationCase{3300, 10001, false},
                               NationCase{3300, 10000, true}, NationCase{INT32_MAX, 0, false},
                               NationCase{-5, -1, true}}) {
        SCOPED_TRACE(std::to_string(c.guidance) + " " + std::to_string(c.experience));
        auto sim = MachineAs(Machine::HostRunning);
        GameState& s = sim->st();
        s.NationArmyGuidance[48] = 0;
        s.NationArmyExperience[48] = 5000;
        msg::NationUpload nation{};
        nation.Guidance = c.guidance;
        nation.ArmyExperience = c.experience;
        nation.Relation.fill(6);
        nation.Player = 2;
        receive(*sim, 2, msgid::NationUpload, nation);
        EXPECT_EQ(s.RefusedMessages[2], c.taken ? 0u : 1u);
        EXPECT_EQ(s.NationArmyGuidance[48], c.taken ? std::max(c.guidance, 0) : 0);
        EXPECT_EQ(s.NationArmyExperience[48], c.taken ? std::max(c.experience, 0) : 5000);
    }
}

// The world turn's recount of the armies' averages: a joined machine
// keeps the other nations' as they came and recounts its own; the host
// recounts the computer nations' and its own, and keeps the joined
// players' as they came.
TEST(NationForces, EachMachineRecountsOnlyTheAveragesItKeeps) {
    for (Machine m : {Machine::JoinedRunning, Machine::HostRunning}) {
        auto sim = MachineAs(m);
        GameState& s = sim->st();
        for (int n = 1; n <= kNationCount; ++n) s.NationArmyMotivation[n] = 1234;
        NationArmyTotals(*sim);
        const bool host = m == Machine::HostRunning;
        EXPECT_EQ(s.NationArmyMotivation[5], host ? 10000 : 1234) << "a computer nation without armies";
        EXPECT_EQ(s.NationArmyMotivation[47], host ? 10000 : 1234) << "the host's nation";
        EXPECT_EQ(s.NationArmyMotivation[48], host ? 1234 : 10000) << "the joined player's nation";
        EXPECT_EQ(JudgesAimsInWorldTurn(s), host);
    }
    auto single = std::make_unique<Sim>(33);
    StartProgram(*single);
    single->st().NationArmyMotivation[48] = 1234;
    NationArmyTotals(*single);
    EXPECT_EQ(single->st().NationArmyMotivation[48], 10000) << "a single player's game recounts every nation";
}

// The host's world turn sends every nation's totals, the last marked as
// the year's end; a joined machine's its own nation's only.
TEST(NationForces, TheWorldTurnSendsTheYearsTotals) {
    auto host = MachineAs(Machine::HostRunning);
    PostWorldTurnForces(host->st());
    ASSERT_EQ(OutboxWaiting(host->st()), kNationCount);
    auto joined = MachineAs(Machine::JoinedRunning);
    PostWorldTurnForces(joined->st());
    EXPECT_EQ(OutboxWaiting(joined->st()), 1);
    EXPECT_TRUE(OutboxHolds(joined->st(), msgid::OwnNationForces));
}

// The month's check: the host's hashes of its own state agree with a
// machine holding the same; a table that differs is counted and named; a
// field the check leaves out, or a player's entry of the military totals,
// may differ; a message without hashes is no check.
TEST(MonthCheck, ADifferingTableIsCountedAndNamed) {
    SameWorld w;
    GameState& h = w.h;
    GameState& j = w.j;
    msg::MonthProsperity m{};
    PutMonthHashes(h, m);
    EXPECT_TRUE(CheckMonthHashes(j, m));
    EXPECT_EQ(j.DesyncMonthsChecked, 1);

    j.ArmyProgressX[10] = 77;       // the march, worked out on each machine
    j.NationFieldPower[48] = 5;     // a player's own totals
    j.NationSubjects[49] = 5;       // a player's own count of its people
    j.SoundGate = 1;                // this machine's own
    j.RelativeKilledFlag[48] = 1;   // agents' deed that only its victim learns
    j.RoadLayer(60, 70) = 1;        // a road its player built, which no message carries
    EXPECT_TRUE(CheckMonthHashes(j, m));
    EXPECT_EQ(j.DesyncMonthsDiffering, 0);

    j.NationFieldPower[12] = 5;     // a computer nation's: the host's alone
    EXPECT_FALSE(CheckMonthHashes(j, m));
    EXPECT_EQ(j.DesyncMonthsChecked, 3);
    EXPECT_EQ(j.DesyncMonthsDiffering, 1);
    EXPECT_EQ(DifferingTableNames(j.DesyncTables), "NationTable");

    j.NationFieldPower[12] = h.NationFieldPower[12];
    j.RegionOwner[40] = static_cast<uint8_t>(h.RegionOwner[40] + 1);
    EXPECT_FALSE(CheckMonthHashes(j, m));
    EXPECT_EQ(DifferingTableNames(j.DesyncTables), "RegionTable");

    EXPECT_TRUE(CheckMonthHashes(j, msg::MonthProsperity{})) << "no hashes came";
    EXPECT_EQ(j.DesyncMonthsChecked, 4);
}

// Each machine's own clock ticks apart: the fortress window's two-second
// count and a capital's recruitment differ between the machines and are no
// difference of the world. A real difference beside them is named, and so
// is every other table that differs with it; the figures the aims weigh
// (the computer nations' people and every nation's regions) are checked.
TEST(MonthCheck, EveryRealDifferenceIsNamedAndNoTimingOne) {
    SameWorld w;
    GameState& h = w.h;
    GameState& j = w.j;
    msg::MonthProsperity m{};
    PutMonthHashes(h, m);
    EXPECT_LE(HashedTableCount(), msg::kMonthTableHashes) << "every table has a place of its own";

    j.FortressTickCount = h.FortressTickCount + 37;
    j.CityRecruitActive = 1;
    j.FortressRecruitActive = 1;
    j.RecruitmentLayer(40, 40) = 22;
    EXPECT_TRUE(CheckMonthHashes(j, m)) << "the timing alone is no difference";

    j.NationSubjects[14] = h.NationSubjects[14] + 1;
    EXPECT_FALSE(CheckMonthHashes(j, m));
    EXPECT_EQ(DifferingTableNames(j.DesyncTables), "NationTable");

    j.NationSubjects[14] = h.NationSubjects[14];
    j.NationProvinces[14] = static_cast<uint8_t>(h.NationProvinces[14] + 1);
    j.RegionOwner[7] = static_cast<uint8_t>(h.RegionOwner[7] % 46 + 1);
    j.ArmyOwner[12] = static_cast<uint8_t>(h.ArmyOwner[12] + 1);
    EXPECT_FALSE(CheckMonthHashes(j, m));
    EXPECT_EQ(DifferingTableNames(j.DesyncTables), "NationTable, RegionTable, ArmyTable");
    EXPECT_EQ(j.DesyncMonthsDiffering, 2);
}

// Every month's chain ends with the host's hashes, and a joined machine
// that takes the chain checks it.
TEST(MonthCheck, TheChainCarriesTheHostsHashes) {
    SameWorld w;
    msg::MonthProsperity m{};
    PutMonthHashes(w.h, m);
    receive(*w.joined, 1, msgid::RegionProsperity, m);
    EXPECT_EQ(w.j.DesyncMonthsChecked, 1);
    EXPECT_EQ(w.j.DesyncMonthsDiffering, 0);
}

// A joined machine's own army that the host's lists never name (the host
// refused it, or never heard of it) is a difference of the world, named as
// the armies, once the host has had a whole month to hear of it: the month
// of its report and the next are no difference, the one after is. So it is
// when the month's list takes several blocks, the army named in the first
// of them. An army the host holds differs in nothing; nor does a new army
// still in training in the slot of a reported one (its men and no place:
// nobody's list names it yet), nor a month whose list does not name every
// army.
TEST(MonthCheck, AnOwnArmyTheHostsListLacksIsADifference) {
    struct Case {
        const char* what;
        bool hostHoldsIt, crowded;
        int after;  // the host's armies of player 3, behind it in the list
        bool training;
        bool differs;
    };
    const Case cases[] = {
        {"the host never heard of it", false, false, 0, false, true},
        {"the host never heard of it, the list over two blocks", false, false, 20, false, true},
        {"the host holds it", true, false, 0, false, false},
        {"the host holds it in the list's first block of two", true, false, 20, false, false},
        {"a new army in training in its slot", false, false, 0, true, false},
        {"the lists name the armies over two months", false, true, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SameWorld w;
        GameState& h = w.h;
        GameState& j = w.j;
        h.OutboxCount = 0;
        const int a = firstPlayerArmySlot(2) + 3;
        for (GameState* s : {&h, &j}) {
            if (s == &h && !c.hostHoldsIt) continue;
            s->ArmySize[a] = 700;
            s->ArmyPosX[a] = 50;
            s->ArmyPosY[a] = 60;
            s->ArmyOwner[a] = 48;
            s->ArmyKind[a] = 1;
        }
        for (int b = firstPlayerArmySlot(3); b < firstPlayerArmySlot(3) + c.after; ++b) {
            h.ArmySize[b] = 100;
            h.ArmyPosX[b] = 10;
            h.ArmyPosY[b] = 10;
        }
        // More armies than one month's list holds (sixteen blocks of 19).
        if (c.crowded)
            for (int b = 1; b <= firstPlayerArmySlot(4); ++b) {
                if (b == a) continue;
                h.ArmySize[b] = 100;
                h.ArmyPosX[b] = 10;
                h.ArmyPosY[b] = 10;
                if (isComputerArmySlot(b)) h.ArmyAwaitingMuster[b] = 0;
            }
        auto month = [&] {
            ASSERT_TRUE(PostMonthlyChain(h));
            testing::DeliverBlocks(*w.host, *w.joined, 1);
        };
        month();
        PostNetRaisedArmy(j, a);
        j.OutboxCount = 0;
        // The reported army is gone and a new one trains in its slot.
        if (c.training) j.ArmyPosX[a] = j.ArmyPosY[a] = 0;
        month();
        month();
        EXPECT_EQ(j.DesyncMonthsDiffering, 0) << "its report may still be on its way";
        month();
        EXPECT_EQ(j.DesyncMonthsDiffering, c.differs ? 1 : 0);
        if (c.differs) {
            EXPECT_EQ(DifferingTableNames(j.DesyncTables), "the armies");
        }
    }
}

// A joined machine's own building goes to the host tile by tile, and the
// host lays out its hashes when its month comes, whether or not the tile
// has reached it. So the map agrees with the host's while the host may not
// have had the last tiles (up to the second check after a tile's message
// left): as it stands, or as it stood before the tiles the host lacks,
// the last ones sent. A tile the host never has, or lacks while it has
// one sent after it, is a difference from the second check on. A change
// of a tile whose message still waits goes out in its place: tile A, tile
// B, then A again, and the host may hold A's last change without B's.
TEST(MonthCheck, TheMapAgreesWhileTheHostMayNotHaveHadTheLastTiles) {
    struct Change {
        int tile;  // 0 or 1
        uint8_t fortification;
    };
    struct Case {
        const char* what;
        std::vector<Change> changes;
        int leaveAfter;                 // the check after which the messages leave (0: before the first)
        std::array<unsigned, 3> host;   // the changes the host holds at each of three checks, one bit each
        std::array<int, 3> differing;   // the months counted differing after each check
    };
    using F = Change;
    const uint8_t site = fortification::kSiteOfCastle, castle = fortification::kCastle;
    const Case cases[] = {
        {"the host had it", {F{0, site}}, 0, {1, 1, 1}, {0, 0, 0}},
        {"it reached the host after its first hashes", {F{0, site}}, 0, {0, 1, 1}, {0, 0, 0}},
        {"it never reached the host", {F{0, site}}, 0, {0, 0, 0}, {0, 1, 2}},
        {"the host had the first of two", {F{0, site}, F{1, castle}}, 0, {1, 3, 3}, {0, 0, 0}},
        {"the host lacks the first of two and had the second", {F{0, site}, F{1, castle}}, 0, {2, 2, 2},
         {1, 2, 3}},
        {"it waited to leave past a check", {F{0, site}}, 1, {0, 0, 1}, {0, 0, 0}},
        {"it waited to leave past a check and never arrived", {F{0, site}}, 1, {0, 0, 0}, {0, 0, 1}},
        {"A again while A waited, the host holds A", {F{0, site}, F{1, site}, F{0, castle}}, 0, {5, 7, 7},
         {0, 0, 0}},
        {"A again while A waited, the host holds neither", {F{0, site}, F{1, site}, F{0, castle}}, 0, {0, 0, 0},
         {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SameWorld w;
        GameState& h = w.h;
        GameState& j = w.j;
        j.OutboxCount = 0;
        // Two bare tiles of player 2 on both machines.
        const std::array<std::pair<int, int>, 2> tile = {{{60, 70}, {61, 70}}};
        for (GameState* s : {&h, &j})
            for (const auto& [x, y] : tile) {
                s->OwnerLayer(x, y) = static_cast<uint8_t>(playerNation(2));
                s->FortificationLayer(x, y) = 0;
            }
        for (const Change& ch : c.changes) {
            const auto [x, y] = tile[static_cast<std::size_t>(ch.tile)];
            const msg::TileInstallations was = TileInstallationsAt(j, x, y);
            j.FortificationLayer(x, y) = ch.fortification;
            QueueNetBuildingTile(j, x, y, was);
        }
        for (int month = 0; month < 3; ++month) {
            if (month == c.leaveAfter) j.OutboxCount = 0;
            for (const auto& [x, y] : tile) h.FortificationLayer(x, y) = 0;
            for (std::size_t k = 0; k < c.changes.size(); ++k)
                if ((c.host[static_cast<std::size_t>(month)] >> k & 1u) != 0) {
                    const auto [x, y] = tile[static_cast<std::size_t>(c.changes[k].tile)];
                    h.FortificationLayer(x, y) = c.changes[k].fortification;
                }
            msg::MonthProsperity m{};
            PutMonthHashes(h, m);
            const std::array<uint8_t, 2> standing = {j.FortificationLayer(tile[0].first, tile[0].second),
                                                     j.FortificationLayer(tile[1].first, tile[1].second)};
            CheckMonthHashes(j, m);
            EXPECT_EQ(j.DesyncMonthsDiffering, c.differing[static_cast<std::size_t>(month)]) << "check " << month + 1;
            if (j.DesyncMonthsDiffering != 0) {
                EXPECT_EQ(DifferingTableNames(j.DesyncTables), "MapLayers");
            }
            for (std::size_t t = 0; t < tile.size(); ++t)
                EXPECT_EQ(j.FortificationLayer(tile[t].first, tile[t].second), standing[t]) << "the map stands as it stood";
        }
    }
}

// More tiles in one month than the check keeps: the map is left out of the
// check while they may be on their way, and compared again after.
TEST(MonthCheck, MoreTilesThanTheCheckKeepsLeaveTheMapOutWhileOnTheirWay) {
    SameWorld w;
    GameState& h = w.h;
    GameState& j = w.j;
    j.OutboxCount = 0;
    for (int k = 0; k <= kTilesOnTheirWay; ++k) {
        const int x = 20 + k % 200, y = 20 + k / 200;
        h.OwnerLayer(x, y) = j.OwnerLayer(x, y) = static_cast<uint8_t>(playerNation(2));
        h.AgrarianDepotLayer(x, y) = j.AgrarianDepotLayer(x, y) = 0;
        const msg::TileInstallations was = TileInstallationsAt(j, x, y);
        j.AgrarianDepotLayer(x, y) = agrarian::kDepot;
        QueueNetBuildingTile(j, x, y, was);
    }
    ASSERT_EQ(j.TilesOnTheirWay, kTilesOnTheirWay);
    msg::MonthProsperity m{};
    PutMonthHashes(h, m);
    EXPECT_TRUE(CheckMonthHashes(j, m)) << "they may be on their way";
    j.OutboxCount = 0;
    EXPECT_TRUE(CheckMonthHashes(j, m)) << "they left only after the first check";
    EXPECT_FALSE(CheckMonthHashes(j, m)) << "the host has had them";
    EXPECT_EQ(DifferingTableNames(j.DesyncTables), "MapLayers");
}

// A joined machine that hears of the host's secession holds it done, as
// the host does.
TEST(MonthCheck, AHeardSecessionIsDoneAsOnTheHost) {
    auto joined = MachineAs(Machine::JoinedRunning);
    GameState& s = joined->st();
    s.Year = 45;
    ReceiveSecession(*joined);
    EXPECT_EQ(s.SecessionDone[2], 2);
    EXPECT_EQ(s.SecessionDone[1], 0);
}

}  // namespace one_world_messages_test
}  // namespace kalvor
