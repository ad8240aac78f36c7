// The numbers the bounds on a joined player's reports stand on, each at its
// edge and a step short of it: the agents' checks (one deed a target per
// 20,000 ms, up to 7,500 ms ahead), the joined players' yearly turns as
// the host reckons their clocks (47 steps of 417 ms through the speed gate
// of the speed told, a turn counted four steps early, the first not), the
// armies' motivation (5,000 a year), the guidance (a year's 3,100 and the
// advisors' exchanges: two of the diplomats' ticks each, three ticks a
// year, each nation once), the fall of a region's mood the host does not
// hear of (3,000), the armies of one capital or fortress (3,177 ms
// apart) and the calendar month from which a joined game judges its aims
// (the 25th, two months early after a slower speed); and the base a region's rises are reckoned from, which a
// reported fall never lowers.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "core/report_ledger.h"
#include "state/game_state.h"
#include "tests/support/yearly_turns.h"

namespace report_ledger_test {
using namespace kalvor;
using kalvor::testing::ReckonAtTurn;
using kalvor::testing::TurnStepMs;

constexpr int kPlayer = 2;
constexpr int kNation = 48;
constexpr int kRegion = 7;

std::unique_ptr<GameState> fresh() { return std::make_unique<GameState>(); }

// Deeds of player 2's agents against player 3 at the given clock times:
// which were taken.
std::vector<bool> deedsAt(std::initializer_list<uint64_t> times) {
    auto s = fresh();
    std::vector<bool> taken;
    for (uint64_t t : times) taken.push_back(TakeAgentDeed(*s, t, kPlayer, 3));
    return taken;
}

// A deed costs a check of 20,000 ms and may come 7,500 ms ahead of it: the
// second deed finds room 12,500 ms after the first, the third 20,000 ms
// after the second; a millisecond earlier each is refused. A capture is
// bounded the same way, and other targets have checks of their own.
TEST(ReportLedger, AgentsDeedsComeNoFasterThanTheirChecks) {
    struct Case {
        const char* what;
        std::initializer_list<uint64_t> times;
        std::vector<bool> taken;
    };
    const Case cases[] = {
        {"the second at the lead", {1000, 13500}, {true, true}},
        {"the second a millisecond short", {1000, 13499}, {true, false}},
        {"the third a check after the second", {1000, 13500, 33500}, {true, true, true}},
        {"the third a millisecond short", {1000, 13500, 33499}, {true, true, false}},
        {"a refused deed costs nothing", {1000, 13499, 13500}, {true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(deedsAt(c.times), c.taken);
    }
    auto s = fresh();
    EXPECT_TRUE(TakeAgentCapture(*s, 1000, kPlayer));
    EXPECT_FALSE(TakeAgentCapture(*s, 13499, kPlayer));
    EXPECT_TRUE(TakeAgentCapture(*s, 13500, kPlayer));
    EXPECT_TRUE(TakeAgentDeed(*s, 13500, kPlayer, 4)) << "another target";
}

// A region of player 2's realm as the host holds it, in the first yearly
// turn.
std::unique_ptr<GameState> realmOfOneRegion() {
    auto s = fresh();
    ReckonAtTurn(*s, 1);
    s->Year = 3;
    s->Month = 4;
    s->RegionOwner[kRegion] = kNation;
    s->NationProvinces[kNation] = 1;
    s->RegionInhabitants[kRegion] = 200000;
    s->RegionProsperity[kRegion] = 10000;
    s->RegionMood[kRegion] = 10000;
    // No nation hostile toward the realm.
    for (int i = 1; i <= kNationCount; ++i) s->DiplomacyMatrix[i][kNation] = 2;
    return s;
}

void addMonths(GameState& s, int months) {
    const int m = s.Year * 12 + (s.Month - 1) + months;
    s.Year = static_cast<uint8_t>(m / 12);
    s.Month = static_cast<uint8_t>(m % 12 + 1);
}

// The ceilings are reckoned once a yearly turn: until four steps before
// the second turn's first the first turn's stand, then the second turn's
// are reckoned from what the host holds.
TEST(ReportLedger, TheCeilingsAreReckonedOnceAYearlyTurn) {
    auto s = realmOfOneRegion();
    const RegionCeilings first = RegionReportCeilings(*s, kRegion);
    EXPECT_EQ(first.people, 200000 * 13 / 10 + 1000);
    s->RegionInhabitants[kRegion] = 100000;  // war and plague took half
    ReckonJoinedClocks(*s, TurnStepMs(2, 5));
    EXPECT_EQ(RegionReportCeilings(*s, kRegion).people, first.people) << "five steps before: the year goes on";
    ReckonJoinedClocks(*s, TurnStepMs(2, 4));
    EXPECT_EQ(RegionReportCeilings(*s, kRegion).people, 100000 * 13 / 10 + 1000) << "four steps before: a new one";
}

// Before the first yearly turn no ceiling rises: the first step of the
// game is that turn's, and no joined clock comes to it before the host's
// reckoning does.
TEST(ReportLedger, NothingRisesBeforeTheFirstYearlyTurn) {
    auto s = fresh();
    StartJoinedClocks(*s, 0);
    s->RegionOwner[kRegion] = kNation;
    s->RegionInhabitants[kRegion] = 200000;
    s->RegionVolunteers[kRegion] = 3000;
    s->NationArmyMotivation[kNation] = 9000;
    ReckonJoinedClocks(*s, TurnStepMs(1) - 1);
    EXPECT_EQ(YearlyTurnsBegun(*s), 0);
    EXPECT_EQ(RegionReportCeilings(*s, kRegion).people, 200000);
    EXPECT_EQ(RegionReportCeilings(*s, kRegion).volunteers, 0) << "no army raised yet";
    EXPECT_EQ(NationReportCeilings(*s, kPlayer).motivation, 9000);
    ReckonJoinedClocks(*s, TurnStepMs(1));
    EXPECT_EQ(YearlyTurnsBegun(*s), 1);
    EXPECT_EQ(RegionReportCeilings(*s, kRegion).people, 200000 * 13 / 10 + 1000);
    EXPECT_EQ(NationReportCeilings(*s, kPlayer).motivation, 14000);
}

// Reports every ten months from the first month on, six of them in five
// years of the host's calendar (which it keeps here as it plays), allow
// the five yearly steps the joined
// clocks take in those years, at each speed the host plays: a month is
// four ticks of the yearly step's row (1,667 ms against 417), a yearly
// turn 47 steps, so the turns begin at months 0, 11.8, 23.5, 35.3 and 47
// and the sixth at 58.8, after the last report. Each step brings the
// armies' motivation 5,000, which the player reports every time.
TEST(ReportLedger, FiveYearsOfReportsEveryTenMonthsAllowFiveYearlySteps) {
    for (int speed : {3, 2, 1}) {
        SCOPED_TRACE(speed);
        // The row's ticks to a working one at this speed.
        const uint64_t ticks = speed == 3 ? 1 : speed == 2 ? 2 : 3;
        auto s = fresh();
        StartJoinedClocks(*s, 0);
        s->NationArmyMotivation[kNation] = 9000;
        NoteSpeedTold(*s, 0, speed);
        int64_t ceiling = 0;
        for (int month = 1; month <= 51; month += 10) {
            addMonths(*s, month == 1 ? 1 : 10);
            ReckonJoinedClocks(*s, month * 1667 * ticks);
            ceiling = NationReportCeilings(*s, kPlayer).motivation;
            s->NationArmyMotivation[kNation] = static_cast<uint16_t>(ceiling);  // reported there, and taken
        }
        EXPECT_EQ(YearlyTurnsBegun(*s), 5);
        EXPECT_EQ(ceiling, 9000 + 5 * 5000);
    }
}

// The joined clocks run at the speed the host's chain told them from the
// moment it left, whatever the host's own calendar does: a pause of the
// host tells them nothing, so they are reckoned playing on.
TEST(ReportLedger, TheJoinedClocksRunAtTheSpeedTold) {
    struct Case {
        const char* what;
        int speed;       // told at 0 ms
        uint64_t until;  // ms
        uint32_t steps;
    };
    const Case cases[] = {
        {"the top speed: a step every tick", 3, 10 * 417, 10},
        {"double: every second tick", 2, 10 * 417, 5},
        {"normal: every third tick", 1, 10 * 417, 3},
        {"normal, a tick short", 1, 9 * 417 - 1, 2},
        {"a pause told", 0, 10 * 417, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = fresh();
        StartJoinedClocks(*s, 0);
        NoteSpeedTold(*s, 0, c.speed);
        ReckonJoinedClocks(*s, c.until / 2);
        ReckonJoinedClocks(*s, c.until);
        EXPECT_EQ(s->JoinedYearlySteps, c.steps);
    }
    // Four steps at the top speed, then double: the gate goes on from where
    // the speed found it.
    auto s = fresh();
    StartJoinedClocks(*s, 0);
    NoteSpeedTold(*s, 4 * 417 + 100, 2);
    ReckonJoinedClocks(*s, 8 * 417);
    EXPECT_EQ(s->JoinedYearlySteps, 4u + 2u);
    EXPECT_EQ(YearlyTurnsBegun(*fresh()), 0) << "no game, no turn";
}

// A joined game judges its aims when a world turn's year's end reaches it
// in its third year: after 25 working ticks of its month's row (1,667 ms).
// At the top speed the 25th comes at 41,675 ms; at double speed, told from
// the start, every second tick works, and the calendar may stand two
// months ahead of the reckoning (a slower speed told, and the gate), so
// the 23rd working tick, at 76,682 ms, may be the 25th there. Once a year's
// end has found the calendars there, it stays so.
TEST(ReportLedger, AJoinedGameJudgesItsAimsFromItsThirdYear) {
    struct Case {
        const char* what;
        int speed;        // told at 0 ms, after the start's top speed
        uint64_t yearEnd;  // ms
        bool judged;
    };
    const Case cases[] = {
        {"the top speed, in the 25th month", 3, 25 * 1667, true},
        {"the top speed, a millisecond short", 3, 25 * 1667 - 1, false},
        {"the top speed, the world turn of the second year", 3, 40000 + 500, false},
        {"double speed, two months' lead", 2, 46 * 1667, true},
        {"double speed, a millisecond short", 2, 46 * 1667 - 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = fresh();
        StartJoinedClocks(*s, 0);
        NoteSpeedTold(*s, 0, c.speed);
        EXPECT_FALSE(JoinedAimsMayBeJudged(*s));
        NoteYearEndTold(*s, c.yearEnd);
        EXPECT_EQ(JoinedAimsMayBeJudged(*s), c.judged);
    }
    auto s = fresh();
    StartJoinedClocks(*s, 0);
    NoteYearEndTold(*s, 25 * 1667);
    NoteSpeedTold(*s, 25 * 1667, 0);
    NoteYearEndTold(*s, 30 * 1667);
    EXPECT_TRUE(JoinedAimsMayBeJudged(*s)) << "judged once, judged for good";
    EXPECT_EQ(JoinedCalendarMonthsBegun(*s), 25 + 2) << "a pause told is a slower speed";
}

// The armies' motivation and experience rise by 5,000 a year from the most
// the nation's armies hold.
TEST(ReportLedger, MotivationRisesByFiveThousandAYear) {
    auto s = realmOfOneRegion();
    s->NationArmyMotivation[kNation] = 9000;
    s->ArmyMotivation[firstPlayerArmySlot(kPlayer) + 3] = 10000;
    s->NationArmyExperience[kNation] = 6000;
    EXPECT_EQ(NationReportCeilings(*s, kPlayer).motivation, 15000);
    EXPECT_EQ(NationReportCeilings(*s, kPlayer).experience, 11000);
    // Two yearly turns without a report: two years' rise.
    ReckonAtTurn(*s, 3);
    EXPECT_EQ(NationReportCeilings(*s, kPlayer).motivation, 20000);
}

// Player 2's realm with guidance 10,000 and two armies, in a world whose
// computer nations 1..4 hold 5, 4, 3 and 2 armies.
std::unique_ptr<GameState> realmAmongArmies() {
    auto s = realmOfOneRegion();
    s->NationArmyGuidance[kNation] = 10000;
    int slot = 1;
    for (int nation = 1; nation <= 4; ++nation)
        for (int k = 0; k < 6 - nation; ++k, ++slot) {
            s->ArmySize[slot] = 1000;
            s->ArmyOwner[slot] = static_cast<uint8_t>(nation);
        }
    for (int a : {firstPlayerArmySlot(kPlayer), firstPlayerArmySlot(kPlayer) + 1}) {
        s->ArmySize[a] = 100;
        s->ArmyOwner[a] = kNation;
    }
    return s;
}

// 200, and 200 for every army of either side.
constexpr int64_t exchange(int64_t armies, int64_t own) { return 200 + 200 * (armies + own); }
constexpr int64_t kYear = 500 + 50 + 15 * 170;

// The guidance's ceiling in each yearly turn, the realm reporting none of
// it: a year's commanders, tournaments and relatives (3,100), and the
// exchanges of advisors the diplomats' ticks allow (three a yearly step,
// two an exchange with its treaty's), each computer nation once, those of
// the most armies first; each turn's ceiling goes on from the last.
TEST(ReportLedger, GuidanceTakesAnExchangeForEveryTwoTicksEachNationOnce) {
    struct Turn {
        const char* what;
        int turn;
        int64_t gain;
    };
    const Turn turns[] = {
        {"three ticks: one exchange, nation 1's", 1, kYear + exchange(5, 2)},
        {"six: two more, nations 2 and 3", 2, kYear + exchange(4, 2) + exchange(3, 2)},
        {"nine: one more, nation 4", 3, kYear + exchange(2, 2)},
        {"twelve: two nations without armies", 4, kYear + 2 * exchange(0, 2)},
        {"two years, six ticks: three more", 6, 2 * kYear + 3 * exchange(0, 2)},
    };
    auto s = realmAmongArmies();
    int64_t ceiling = 10000;
    for (const Turn& p : turns) {
        SCOPED_TRACE(p.what);
        ReckonAtTurn(*s, p.turn);
        ceiling += p.gain;
        EXPECT_EQ(NationReportCeilings(*s, kPlayer).guidance, ceiling);
        EXPECT_EQ(s->NationArmyGuidance[kNation], 10000) << "nothing reported";
    }
}

// An exchange counted once is valued again in a later year at the armies
// grown since: nation 1's eight and the player's five (raised and lost in
// the year) bring 1,200 more than its first count; the two new ones go to
// nations 2 and 3 at the player's five.
TEST(ReportLedger, AnExchangeCountedIsValuedAgainAtTheArmiesGrown) {
    auto s = realmAmongArmies();
    const int64_t first = NationReportCeilings(*s, kPlayer).guidance;
    ASSERT_EQ(first, 10000 + kYear + exchange(5, 2));
    for (int slot : {20, 21, 22}) {
        s->ArmySize[slot] = 1000;
        s->ArmyOwner[slot] = 1;
    }
    const int own = firstPlayerArmySlot(kPlayer);
    for (int a = own + 2; a <= own + 4; ++a) {
        s->ArmySize[a] = 1;
        s->ArmyOwner[a] = kNation;
    }
    NoteArmiesHeld(*s, kPlayer);
    for (int a = own + 2; a <= own + 4; ++a) s->ArmySize[a] = 0;
    ReckonAtTurn(*s, 2);
    EXPECT_EQ(NationReportCeilings(*s, kPlayer).guidance,
              first + kYear + (exchange(8, 5) - exchange(5, 2)) + exchange(4, 5) + exchange(3, 5));
}

// Persons 93, 32 and 90 count the troops for the guidance as often as the
// player opens the troops window: in the player's service each lifts the
// guidance's ceiling to the top of its field; a neighbour of theirs, or
// one serving another player, does not.
TEST(ReportLedger, ThePersonsWhoCountTheTroopsLiftTheGuidance) {
    struct Case {
        int person, player;
        int64_t guidance;
    };
    const Case cases[] = {
        {93, kPlayer, 65535}, {32, kPlayer, 65535}, {90, kPlayer, 65535},
        {92, kPlayer, 10000 + kYear + exchange(5, 2)}, {31, kPlayer, 10000 + kYear + exchange(5, 2)},
        {93, 3, 10000 + kYear + exchange(5, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.person);
        auto s = realmAmongArmies();
        NotePersonService(*s, c.person, c.player);
        EXPECT_EQ(NationReportCeilings(*s, kPlayer).guidance, c.guidance);
    }
}

// A region whose mood the host holds at 3,100 may have lost 3,000 to
// rumours the host did not hear of: the pull toward 10,000 lifts 100 to
// 100 + 500,000 / 100 - 50 = 5,050 (more than it lifts 3,100 and its
// year's gains: 3,100 + 70 of the people's bonus, pulled to 3,277). Then
// the realm's spread: 110 for its one region's taxes, no enemies, 1,444 of
// the ruler's acts, 680 of the physicians and 500,000 / (10,000 / 2 + 25)
// = 99 of the alms; and 10,500 after the step: 5,050 + 2,333 + 10,500.
TEST(ReportLedger, AMoodMayHaveFallenThreeThousandUnheard) {
    auto s = realmOfOneRegion();
    s->RegionMood[kRegion] = 3100;
    EXPECT_EQ(RegionReportCeilings(*s, kRegion).mood, 17883);
}

// A region's prosperity and mood reported at 1, taken (falls are never
// bounded), leave the next year's ceilings where the figures the host
// held before would put them: the gains that grow as a figure falls are
// reckoned at the highest figure held, not at the handful claimed.
TEST(ReportLedger, AReportedFallDoesNotLowerTheBaseOfTheNextRise) {
    auto held = realmOfOneRegion();
    const RegionCeilings honest = RegionReportCeilings(*held, kRegion);
    ReckonAtTurn(*held, 2);
    const RegionCeilings honestNext = RegionReportCeilings(*held, kRegion);

    auto s = realmOfOneRegion();
    EXPECT_EQ(RegionReportCeilings(*s, kRegion).prosperity, honest.prosperity);
    s->RegionProsperity[kRegion] = 1;  // the reported fall, taken
    s->RegionMood[kRegion] = 1;
    ReckonAtTurn(*s, 2);
    const RegionCeilings next = RegionReportCeilings(*s, kRegion);
    EXPECT_EQ(next.prosperity, honestNext.prosperity);
    EXPECT_EQ(next.mood, honestNext.mood);
    EXPECT_LT(next.prosperity, 55000);
    EXPECT_LT(next.mood, 55000);
}

// An army of player 2's raised in a region its nation held at a month's
// chain stands there for the two years its training may take; a region
// it never held, or lost longer ago, holds none of its armies.
TEST(ReportLedger, ARegionLostStillHoldsTheArmiesOrderedThereForTwoYears) {
    auto s = realmOfOneRegion();
    EXPECT_TRUE(HeldRegionLately(*s, kPlayer, kRegion));
    EXPECT_FALSE(HeldRegionLately(*s, 3, kRegion)) << "another player's";
    NoteRegionsHeld(*s);
    s->RegionOwner[kRegion] = 1;  // the world gave it away
    EXPECT_TRUE(HeldRegionLately(*s, kPlayer, kRegion));
    addMonths(*s, 24);
    EXPECT_TRUE(HeldRegionLately(*s, kPlayer, kRegion));
    addMonths(*s, 1);
    EXPECT_FALSE(HeldRegionLately(*s, kPlayer, kRegion));
    EXPECT_FALSE(HeldRegionLately(*s, kPlayer, kRegion + 1)) << "never held";
}

// Two armies of player 2's from one capital or fortress come no closer
// than 31 ticks of the training's 167 ms row, less 2,000 ms for messages
// that travel unevenly: 3,177 ms. Other sites, other players' armies and a
// refused army take nothing from the site.
TEST(ReportLedger, ACapitalOrFortressRaisesOneArmyAtATime) {
    auto s = fresh();
    EXPECT_EQ(report_bounds::kArmySiteMs, 3177);
    EXPECT_TRUE(TakeArmySite(*s, 1000, kPlayer, 40, 50));
    EXPECT_FALSE(TakeArmySite(*s, 1000 + 3176, kPlayer, 40, 50)) << "a millisecond short";
    EXPECT_TRUE(TakeArmySite(*s, 1000 + 3177, kPlayer, 40, 50)) << "the refused one took nothing";
    EXPECT_TRUE(TakeArmySite(*s, 1000 + 3177, kPlayer, 41, 50)) << "another site";
    EXPECT_TRUE(TakeArmySite(*s, 1000 + 3177, 3, 40, 50)) << "another player";
    EXPECT_FALSE(TakeArmySite(*s, 1000 + 3177 + 3176, kPlayer, 40, 50));
    // Twenty other sites since: the oldest entry gives way, never the site
    // last taken.
    for (int k = 1; k <= 19; ++k) EXPECT_TRUE(TakeArmySite(*s, 10000 + k, kPlayer, 100 + k, 60));
    EXPECT_FALSE(TakeArmySite(*s, 10020, kPlayer, 119, 60));
    EXPECT_TRUE(TakeArmySite(*s, 10020, kPlayer, 200, 60));
    EXPECT_FALSE(TakeArmySite(*s, 10021, kPlayer, 200, 60));
}

}  // namespace report_ledger_test
