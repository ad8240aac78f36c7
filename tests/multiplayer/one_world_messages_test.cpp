// The messages that keep one world on every machine: the nations'
// military totals (the host's to everyone, a joined player's own to the
// host, which passes them on), the month's check of the shared state
// against the host's hashes, and the secession a joined machine hears of.
#include <gtest/gtest.h>

#include <memory>

#include "app/program_start.h"
#include "core/message_payloads.h"
#include "core/messages.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "multiplayer/desync_check.h"
#include "multiplayer/receiver.h"
#include "state/state_schema.h"
#include "tests/support/net_machines.h"
#include "turn/world/nation_forces.h"
#include "turn/world/world_phases.h"

namespace kalvor {
namespace one_world_messages_test {

using testing::ActAs;
using testing::Machine;

std::unique_ptr<Sim> machine(Machine m) {
    auto sim = std::make_unique<Sim>(33);
    StartProgram(*sim);
    ActAs(sim->st(), m);
    return sim;
}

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
    auto sim = machine(Machine::JoinedRunning);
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

// A joined player's own totals reach the host, which passes them on to
// every machine; totals of another nation from a joined player, or
// marked as the end of the host's year, change nothing.
TEST(NationForces, TheHostTakesAJoinedPlayersOwnTotalsAndPassesThemOn) {
    auto sim = machine(Machine::HostRunning);
    GameState& s = sim->st();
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

// The world turn's recount of the armies' averages: a joined machine
// keeps the other nations' as they came and recounts its own; the host
// recounts the computer nations' and its own, and keeps the joined
// players' as they came.
TEST(NationForces, EachMachineRecountsOnlyTheAveragesItKeeps) {
    for (Machine m : {Machine::JoinedRunning, Machine::HostRunning}) {
        auto sim = machine(m);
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
    auto host = machine(Machine::HostRunning);
    PostWorldTurnForces(host->st());
    ASSERT_EQ(OutboxWaiting(host->st()), kNationCount);
    auto joined = machine(Machine::JoinedRunning);
    PostWorldTurnForces(joined->st());
    EXPECT_EQ(OutboxWaiting(joined->st()), 1);
    EXPECT_TRUE(OutboxHolds(joined->st(), msgid::OwnNationForces));
}

// The month's check: the host's hashes of its own state agree with a
// machine holding the same; a table that differs is counted and named; a
// field the check leaves out, or a player's entry of the military totals,
// may differ; a message without hashes is no check.
TEST(MonthCheck, ADifferingTableIsCountedAndNamed) {
    auto host = machine(Machine::HostRunning);
    auto joined = machine(Machine::JoinedRunning);
    GameState& h = host->st();
    GameState& j = joined->st();
    j = h;
    ActAs(j, Machine::JoinedRunning);
    msg::MonthProsperity m{};
    PutMonthHashes(h, m);
    EXPECT_TRUE(CheckMonthHashes(j, m));
    EXPECT_EQ(j.DesyncMonthsChecked, 1);

    j.ArmyProgressX[10] = 77;       // the march, worked out on each machine
    j.NationFieldPower[48] = 5;     // a player's own totals
    j.SoundGate = 1;                // this machine's own
    EXPECT_TRUE(CheckMonthHashes(j, m));
    EXPECT_EQ(j.DesyncMonthsDiffering, 0);

    j.NationFieldPower[12] = 5;     // a computer nation's: the host's alone
    EXPECT_FALSE(CheckMonthHashes(j, m));
    EXPECT_EQ(j.DesyncMonthsChecked, 3);
    EXPECT_EQ(j.DesyncMonthsDiffering, 1);
    EXPECT_STREQ(HashedTableName(j.DesyncFirstTable), "NationTable");

    j.NationFieldPower[12] = h.NationFieldPower[12];
    j.RegionOwner[40] = static_cast<uint8_t>(h.RegionOwner[40] + 1);
    EXPECT_FALSE(CheckMonthHashes(j, m));
    EXPECT_STREQ(HashedTableName(j.DesyncFirstTable), "RegionTable");

    EXPECT_TRUE(CheckMonthHashes(j, msg::MonthProsperity{})) << "no hashes came";
    EXPECT_EQ(j.DesyncMonthsChecked, 4);
}

// Every month's chain ends with the host's hashes, and a joined machine
// that takes the chain checks it.
TEST(MonthCheck, TheChainCarriesTheHostsHashes) {
    auto host = machine(Machine::HostRunning);
    auto joined = machine(Machine::JoinedRunning);
    joined->st() = host->st();
    ActAs(joined->st(), Machine::JoinedRunning);
    msg::MonthProsperity m{};
    PutMonthHashes(host->st(), m);
    receive(*joined, 1, msgid::RegionProsperity, m);
    EXPECT_EQ(joined->st().DesyncMonthsChecked, 1);
    EXPECT_EQ(joined->st().DesyncMonthsDiffering, 0);
}

// A joined machine that hears of the host's secession holds it done, as
// the host does.
TEST(MonthCheck, AHeardSecessionIsDoneAsOnTheHost) {
    auto joined = machine(Machine::JoinedRunning);
    GameState& s = joined->st();
    s.Year = 45;
    ReceiveSecession(*joined);
    EXPECT_EQ(s.SecessionDone[2], 2);
    EXPECT_EQ(s.SecessionDone[1], 0);
}

}  // namespace one_world_messages_test
}  // namespace kalvor
