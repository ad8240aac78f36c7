// Unrest as the player meets it: the mood window's texts, answers and
// percentages; the answers that send the army, open a negotiation or take
// the ruler into exile; the graded outcomes of the army operation; and the
// exile with the ruler's return three years later.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/command_list.h"
#include "core/sim.h"
#include "events/event_windows.h"
#include "events/ui/event_window.h"
#include "events/unrest.h"
#include "state/state_schema.h"
#include "tests/support/test_game.h"
#include "turn/realm/mood_events.h"

namespace unrest_test {
using namespace kalvor;

using namespace kalvor::mood;

constexpr int N = 47;

// Player 1's realm of two regions (3 and 8) beside a foreign one (12).
struct Unrest {
    Sim sim{5};
    GameState& s = sim.st();
    Unrest() {
        s.LocalPlayer = 1;
        s.Year = 10;
        s.RealmMood = 8000;
        s.NationArmyMotivation[N] = 10000;
        for (int r : {3, 8}) {
            s.RegionOwner[r] = N;
            s.RegionInhabitants[r] = 12345;
        }
        s.RegionOwner[12] = 5;
        s.RegionInhabitants[12] = 50000;
        s.MoodEventRegion = 8;
        s.EffectreactionDelay = 71;
        s.EffectreactionTrigger = 900;
        sim.show(WindowId::Hauptkarte2);
    }
    template <typename T>
    bool issue(const T& record) {
        return static_cast<bool>(sim.issue(1, toCommand(record)));
    }
    std::string caption(WindowId w, const std::string& control) {
        for (const EventText& t : EventContentOf(s, *FindEventWindow(w)).captions)
            if (t.control == control) return t.text;
        return "(none)";
    }
    int visible(const std::string& control) {
        for (const EventControlState& k : EventContentOf(s, *FindEventWindow(WindowId::effectevent)).states)
            if (k.control == control) return k.visible;
        return -1;
    }
    // One working tick of a window's timer.
    void tick(WindowId w) { PollEventWindow(sim, *FindEventWindow(w)); }
    // The outcome window's opening with the draws it asks for.
    void opening() {
        s.EffectreactionTrigger = 0;
        tick(WindowId::effectreaction);
    }
};

// A revolt and regional riots in one year: the riots' texts and answers
// stand with the region's name, 97 % is applied to every own region and
// 98 % more to the riots' region; foreign regions keep their people.
TEST(MoodWindow, ARevoltWithRegionalRiotsShowsTheRiotsAndAppliesBoth) {
    Unrest u;
    u.s.RevoltEvent = 1;
    u.s.RegionalRiotsEvent = 1;
    u.s.RegionName[8] = "Bavaria";
    u.s.EffecteventTrigger = 0;
    u.tick(WindowId::effectevent);
    EXPECT_TRUE(u.sim.shown(WindowId::effectevent));
    EXPECT_EQ(u.caption(WindowId::effectevent, "Label1"), "       Regional Riots!");
    EXPECT_EQ(u.caption(WindowId::effectevent, "Label2"), "In the region");
    EXPECT_EQ(u.caption(WindowId::effectevent, "Label8"), "Bavaria");
    EXPECT_EQ(u.caption(WindowId::effectevent, "CheckBox1"), "Use Of The Army");
    EXPECT_EQ(u.visible("CheckBox1"), 1);
    EXPECT_EQ(u.visible("CheckBox2"), 1);
    EXPECT_EQ(u.visible("CheckBox3"), 0);
    EXPECT_EQ(u.s.RegionInhabitants[3], 123 * 97);
    EXPECT_EQ(u.s.RegionInhabitants[8], (123 * 97 / 100) * 98);
    EXPECT_EQ(u.s.RegionInhabitants[12], 50000);
}

// Each event's percentage, scope and answers as the window's table gives
// them; military unrest scales twice, the army's events note its mood.
TEST(MoodWindow, EachEventsPercentageAndAnswers) {
    struct Case {
        int event;
        int own;     // inhabitants of the own region that is not the event's
        int region;  // of the event's region
        int boxes;   // check boxes offered, 1 bit each
        int militaryMood;
    };
    const Case cases[] = {
        {Revolt, 123 * 97, 123 * 97, 0b011, 10},
        {RevoltDanger, 123 * 96, 123 * 96, 0, 10},
        {Insurgency, 123 * 98, 123 * 98, 0b011, 10},
        {CivilWar, 123 * 96, 123 * 96, 0b111, 10},
        {Malcontent, 123 * 99, 123 * 99, 0, 10},
        {Contentment, 123 * 101, 123 * 101, 0, 10},
        {HappyPeople, 123 * 102, 123 * 102, 0, 10},
        {Famine, 123 * 97, 123 * 97, 0, 10},
        {ExtremePoverty, 123 * 98, 123 * 98, 0, 10},
        {Poverty, 123 * 99, 123 * 99, 0, 10},
        {Prosperity, 123 * 101, 123 * 101, 0, 10},
        {Wealth, 123 * 102, 123 * 102, 0, 10},
        {RegionalCivilWar, 12345, 123 * 97, 0b011, 10},
        {RegionalRiots, 12345, 123 * 98, 0b011, 10},
        {RegionalDiscontent, 12345, 123 * 99, 0, 10},
        {RegionalContentment, 12345, 123 * 101, 0, 10},
        {RegionalEnthusiasm, 12345, 123 * 102, 0, 10},
        {RegionalFamine, 12345, 123 * 97, 0, 10},
        {RegionalPermanentPoverty, 12345, 123 * 98, 0, 10},
        {RegionalPoverty, 12345, 123 * 99, 0, 10},
        {RegionalProsperity, 12345, 123 * 101, 0, 10},
        {RegionalWealth, 12345, 123 * 102, 0, 10},
        {MilitaryRebellion, 12345, 12345, 0b011, 8},
        // 12,345 → 123 × 99 = 12,177 → 121 × 99 = 11,979.
        {MilitaryUnrest, 11979, 11979, 0, 9},
        {HighMilitaryMotivation, 12345, 12345, 0, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MoodEventName(c.event));
        Unrest u;
        u.s.MilitaryMoodState = 10;
        MoodEventFlag(u.s, c.event) = 1;
        u.s.EffecteventTrigger = 0;
        u.tick(WindowId::effectevent);
        EXPECT_EQ(u.s.RegionInhabitants[3], c.own);
        EXPECT_EQ(u.s.RegionInhabitants[8], c.region);
        for (int b = 0; b < 3; ++b) EXPECT_EQ(u.visible("CheckBox" + std::to_string(b + 1)), (c.boxes >> b) & 1) << b;
        EXPECT_EQ(u.s.MilitaryMoodState, c.militaryMood);
        EXPECT_NE(u.caption(WindowId::effectevent, "Label1"), "") << "every event has a title";
    }
}

// A region of 99 souls is emptied by any event that applies to it, growth
// included; a count near the top saturates instead of wrapping.
TEST(MoodWindow, PercentagesNeverWrap) {
    Unrest u;
    u.s.RegionInhabitants[3] = 99;
    ScaleRegion(u.s, 3, 102);
    EXPECT_EQ(u.s.RegionInhabitants[3], 0);
    u.s.RegionInhabitants[3] = INT32_MAX;
    ScaleRegion(u.s, 3, 102);
    EXPECT_EQ(u.s.RegionInhabitants[3], INT32_MAX);
}

// The army's answer arms the outcome window on the third working tick of
// the mood window after it; the count stops at its top and never comes
// round to arm it again.
TEST(UnrestAnswers, TheArmysOutcomeComesOnTheThirdTick) {
    Unrest u;
    u.s.RevoltEvent = 1;
    u.s.EffecteventTrigger = 5;
    ASSERT_TRUE(u.issue(cmd::SendArmyAgainstUnrest{}));
    EXPECT_EQ(u.s.LoyalTroopsChosen, 0);
    u.tick(WindowId::effectevent);
    u.tick(WindowId::effectevent);
    EXPECT_EQ(u.s.EffectreactionTrigger, 900);
    u.tick(WindowId::effectevent);
    EXPECT_EQ(u.s.EffectreactionTrigger, 0);

    u.s.EffectreactionDelay = UINT16_MAX;
    u.s.EffectreactionTrigger = 900;
    u.tick(WindowId::effectevent);
    EXPECT_EQ(u.s.EffectreactionDelay, UINT16_MAX);
    EXPECT_EQ(u.s.EffectreactionTrigger, 900);
}

// The answers refuse what the year's events do not offer, and change
// nothing then.
TEST(UnrestAnswers, EachAnswerOnlyWhereItsEventStands) {
    Unrest u;
    u.s.MalcontentEvent = 1;
    const uint64_t before = StateHash(u.s);
    EXPECT_FALSE(u.issue(cmd::SendArmyAgainstUnrest{}));
    EXPECT_FALSE(u.issue(cmd::NegotiateWithRebels{}));
    EXPECT_FALSE(u.issue(cmd::GoIntoExile{}));
    EXPECT_EQ(StateHash(u.s), before);
    u.s.RevoltEvent = 1;
    EXPECT_FALSE(u.issue(cmd::GoIntoExile{})) << "exile is the civil war's answer";
}

// Negotiations: with the commanders of a rebellious army, else with the
// people's leaders; not while a talk is on screen.
TEST(UnrestAnswers, NegotiationsWithTheArmyOrThePeople) {
    {
        Unrest u;
        u.s.MilitaryRebellionEvent = 1;
        u.s.RegionalRiotsEvent = 1;
        ASSERT_TRUE(u.issue(cmd::NegotiateWithRebels{}));
        EXPECT_EQ(u.s.ArmeeverhandlungTrigger, 9999);
        EXPECT_NE(u.s.VolkverhandlungTrigger, 9999);
    }
    for (int e : {Revolt, Insurgency, CivilWar, RegionalCivilWar, RegionalRiots}) {
        Unrest u;
        MoodEventFlag(u.s, e) = 1;
        ASSERT_TRUE(u.issue(cmd::NegotiateWithRebels{})) << MoodEventName(e);
        EXPECT_EQ(u.s.VolkverhandlungTrigger, 9999) << MoodEventName(e);
    }
    for (WindowId talk : {WindowId::handelverhandlung, WindowId::volkverhandlung, WindowId::armeeverhandlung}) {
        Unrest u;
        u.s.RevoltEvent = 1;
        u.sim.show(talk);
        EXPECT_FALSE(u.issue(cmd::NegotiateWithRebels{}));
        EXPECT_NE(u.s.VolkverhandlungTrigger, 9999);
    }
}

// In the window an answer's box acts on the click that leaves it ticked:
// a box still ticked from an earlier revolt is unticked by the first click,
// which changes nothing and leaves the window up, and the second answers.
TEST(UnrestAnswers, ABoxAnswersOnlyWhenTheClickTicksIt) {
    kalvor::testing::TestGame t;
    GameState& s = t.st();
    s.LocalPlayer = 1;
    for (int e = 1; e <= kCount; ++e) MoodEventFlag(s, e) = 0;
    s.RevoltEvent = 1;
    s.VolkverhandlungTrigger = 5;
    EventWindow& w = *t.g().w.effectevent;
    auto take = [&] {
        s.EffecteventTrigger = 0;
        PollEventWindow(t.sim(), *FindEventWindow(WindowId::effectevent));
        ASSERT_TRUE(t.sim().shown(WindowId::effectevent));
    };
    take();
    t.desktop().clickControl(w.checkBox("CheckBox2"));
    EXPECT_FALSE(t.sim().shown(WindowId::effectevent));
    EXPECT_EQ(s.VolkverhandlungTrigger, 9999) << "the first tick answers";

    s.VolkverhandlungTrigger = 5;
    take();
    ASSERT_TRUE(w.checkBox("CheckBox2").checked()) << "the box keeps its tick";
    t.desktop().clickControl(w.checkBox("CheckBox2"));
    EXPECT_FALSE(w.checkBox("CheckBox2").checked());
    EXPECT_TRUE(t.sim().shown(WindowId::effectevent)) << "unticking is no answer";
    EXPECT_EQ(s.VolkverhandlungTrigger, 5);
    t.desktop().clickControl(w.checkBox("CheckBox2"));
    EXPECT_FALSE(t.sim().shown(WindowId::effectevent));
    EXPECT_EQ(s.VolkverhandlungTrigger, 9999);
}

// The graded outcomes: their odds by the army's motivation and the realm's
// mood, and their loss bounds with and without loyal troops.
TEST(ArmyOperation, TheOutcomesOddsAndBounds) {
    EXPECT_EQ(OutcomeRange(2, 10000, 8000), 2);
    EXPECT_EQ(OutcomeRange(3, 10000, 8000), 4);
    EXPECT_EQ(OutcomeRange(4, 10000, 8000), 6);
    // Just below each divisor the outcome cannot happen.
    EXPECT_EQ(OutcomeRange(2, 4999, 30000), 0);
    EXPECT_EQ(OutcomeRange(3, 3999, 30000), 0);
    EXPECT_EQ(OutcomeRange(4, 2999, 30000), 0);
    EXPECT_EQ(OutcomeRange(2, 30000, 4999), 0);
    EXPECT_EQ(OutcomeRange(4, 30000, -9000), -30) << "a mood below zero gives no odds";
    struct Bounds {
        int outcome;
        bool loyal;
        int soldiers, civilians;
    };
    for (const Bounds& b : {Bounds{2, false, 2, 5}, Bounds{2, true, 5, 2}, Bounds{3, false, 6, 10},
                            Bounds{3, true, 12, 4}, Bounds{4, false, 15, 10}, Bounds{4, true, 21, 4}}) {
        const LossBounds l = OutcomeLosses(b.outcome, b.loyal);
        EXPECT_EQ(l.soldiers, b.soldiers) << b.outcome << b.loyal;
        EXPECT_EQ(l.civilians, b.civilians) << b.outcome << b.loyal;
    }
}

// Losses of a bound of 1 (the one draw is 0): the region and every army of
// the player lose one man in 1001; empty slots and other players' armies
// stay.
TEST(ArmyOperation, LossesScaleTheRegionAndThePlayersArmies) {
    Unrest u;
    u.s.RegionInhabitants[8] = 100100;
    u.s.ArmySize[256] = 1001;
    u.s.ArmySize[275] = 2002;
    u.s.ArmySize[276] = 1001;
    ApplyOperationLosses(u.sim, {1, 1});
    EXPECT_EQ(u.s.RegionInhabitants[8], 100000);
    EXPECT_EQ(u.s.ArmySize[256], 1000);
    EXPECT_EQ(u.s.ArmySize[275], 2000);
    EXPECT_EQ(u.s.ArmySize[257], 0);
    EXPECT_EQ(u.s.ArmySize[276], 1001);
}

// Each side of an operation loses by its own bound: the region r of
// 1000 + r parts for a draw r of RandInt(the civilians' bound), each army
// of the player likewise by RandInt(the soldiers' bound). The bounds are
// the outcome's, with and without loyal troops. The army's motivation and
// the realm's mood are chosen so that the report of the outcome tells that
// it alone happened: outcome 2 is rolled first and the report is the last
// outcome's, outcome 3 and 4 come where no earlier one can. Over many
// operations every draw of each bound shows, and none past it.
TEST(ArmyOperation, EachSideLosesByItsOwnBound) {
    struct Row {
        int outcome;
        bool loyal;
        int motivation;
        int32_t mood;
        int soldiers, civilians;
    };
    const Row rows[] = {
        {2, false, 10000, 10000, 2, 5}, {2, true, 10000, 10000, 5, 2},  {3, false, 8000, 4000, 6, 10},
        {3, true, 8000, 4000, 12, 4},   {4, false, 6000, 3000, 15, 10}, {4, true, 6000, 3000, 21, 4},
    };
    constexpr int32_t kPeople = 1000000;
    constexpr uint16_t kMen = 60000;
    // The draw that leaves `after` of `before`, or -1 if none does.
    auto drawOf = [](int64_t before, int64_t after) {
        for (int r = 0; r < 40; ++r)
            if (before * 1000 / (r + 1001) == after) return r;
        return -1;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.outcome) + (row.loyal ? " with loyal troops" : ""));
        Unrest u;
        u.s.NationArmyMotivation[N] = static_cast<uint16_t>(row.motivation);
        u.s.RealmMood = row.mood;
        std::set<int> civilians, soldiers;
        int operations = 0;
        for (int i = 0; i < 3000; ++i) {
            u.s.RegionInhabitants[8] = kPeople;
            for (int a : {256, 260, 270, 275}) u.s.ArmySize[a] = kMen;
            u.s.LoyalTroopsChosen = row.loyal ? 1 : 0;
            u.opening();
            if (u.s.UnrestReport != row.outcome) continue;
            ++operations;
            civilians.insert(drawOf(kPeople, u.s.RegionInhabitants[8]));
            for (int a : {256, 260, 270, 275}) soldiers.insert(drawOf(kMen, u.s.ArmySize[a]));
        }
        ASSERT_GT(operations, 100);
        std::set<int> civilianDraws, soldierDraws;
        for (int r = 0; r < row.civilians; ++r) civilianDraws.insert(r);
        for (int r = 0; r < row.soldiers; ++r) soldierDraws.insert(r);
        EXPECT_EQ(civilians, civilianDraws);
        EXPECT_EQ(soldiers, soldierDraws);
    }
}

// A demoralised army never suffers the graded losses: the default report
// stands; with the odds at 1 in 2, 4 and 6, over many openings each
// outcome comes about as often as its odds say, and the out-of-control
// one forces the negotiation of whoever rose.
TEST(ArmyOperation, OutcomesByTheirOdds) {
    {
        Unrest u;
        u.s.NationArmyMotivation[N] = 2999;
        u.s.RegionInhabitants[8] = 100000;
        for (int i = 0; i < 50; ++i) {
            u.opening();
            EXPECT_EQ(u.s.UnrestReport, 1);
        }
        EXPECT_EQ(u.s.RegionInhabitants[8], 100000);
    }
    Unrest u;
    int reports[7] = {};
    int peopleTalks = 0;
    for (int i = 0; i < 6000; ++i) {
        u.s.VolkverhandlungTrigger = 0;
        u.s.RegionInhabitants[8] = 1000000;
        u.opening();
        ++reports[u.s.UnrestReport];
        peopleTalks += u.s.VolkverhandlungTrigger == 9999 ? 1 : 0;
    }
    // The last outcome drawn stands: 4 in 1/6 of the openings, 3 in 5/6 of
    // 1/4, 2 in 5/6 of 3/4 of 1/2.
    EXPECT_NEAR(reports[4], 1000, 110);
    EXPECT_NEAR(reports[3], 1250, 120);
    EXPECT_NEAR(reports[2], 1875, 140);
    EXPECT_EQ(peopleTalks, reports[4]);
}

// After loyal troops the out-of-control outcome forces the army's
// negotiation; the choice of loyal troops ends with the operation.
TEST(ArmyOperation, LoyalTroopsLeadToTheArmysNegotiation) {
    Unrest u;
    u.s.MilitaryRebellionEvent = 1;
    int armyTalks = 0, people = 0;
    for (int i = 0; i < 600; ++i) {
        u.s.ArmeeverhandlungTrigger = u.s.VolkverhandlungTrigger = 0;
        ASSERT_TRUE(u.issue(cmd::SendArmyAgainstUnrest{}));
        EXPECT_EQ(u.s.LoyalTroopsChosen, 1);
        u.opening();
        EXPECT_EQ(u.s.LoyalTroopsChosen, 0);
        armyTalks += u.s.ArmeeverhandlungTrigger == 9999 ? 1 : 0;
        people += u.s.VolkverhandlungTrigger == 9999 ? 1 : 0;
    }
    EXPECT_GT(armyTalks, 50);
    EXPECT_EQ(people, 0);
}

// A year of the exile: the local realm's yearly step, then the outcome
// window's opening if it was armed.
bool yearOfExile(Unrest& u, int year) {
    u.s.Year = static_cast<uint8_t>(year);
    u.s.EffectreactionTrigger = 900;
    RearmYearlyEventWindows(u.sim);
    if (u.s.EffectreactionTrigger != 0) return false;
    u.tick(WindowId::effectreaction);
    return true;
}

// Exile answered in year 3 (or 0): the departure is reported and recorded
// in that year and the ruler returns three years later; no return is
// announced without an exile.
TEST(Exile, TheRulerReturnsThreeYearsAfterHisDeparture) {
    for (int start : {0, 3, 10}) {
        SCOPED_TRACE(start);
        Unrest u;
        u.s.Year = static_cast<uint8_t>(start);
        u.s.CivilWarEvent = 1;
        ASSERT_TRUE(u.issue(cmd::GoIntoExile{}));
        EXPECT_EQ(u.s.InExile, 1);
        for (int t = 0; t < 3; ++t) u.tick(WindowId::effectevent);
        ASSERT_EQ(u.s.EffectreactionTrigger, 0);
        u.tick(WindowId::effectreaction);
        EXPECT_TRUE(u.sim.shown(WindowId::effectreaction)) << "shown in exile";
        EXPECT_EQ(u.s.UnrestReport, 5);
        EXPECT_EQ(u.s.ExileStartYear, start);
        EXPECT_FALSE(u.issue(cmd::GoIntoExile{})) << "already gone";
        EXPECT_FALSE(yearOfExile(u, start + 1));
        EXPECT_FALSE(yearOfExile(u, start + 2));
        EXPECT_EQ(u.s.InExile, 1);
        ASSERT_TRUE(yearOfExile(u, start + 3));
        EXPECT_EQ(u.s.UnrestReport, 6);
        EXPECT_EQ(u.s.InExile, 0);
        EXPECT_FALSE(yearOfExile(u, start + 6)) << "one return per exile";
    }
    Unrest u;
    u.s.ExileStartYear = 0;
    EXPECT_FALSE(yearOfExile(u, 3)) << "no exile, no return";
}

// The year recorded is the year of the opening that reports the departure:
// when the year turns between the answer and the report, the return comes
// three years after the new year.
TEST(Exile, TheDepartureYearIsTheReportsYear) {
    Unrest u;
    u.s.Year = 5;
    u.s.CivilWarEvent = 1;
    ASSERT_TRUE(u.issue(cmd::GoIntoExile{}));
    u.s.Year = 6;
    u.opening();
    EXPECT_EQ(u.s.UnrestReport, 5);
    EXPECT_EQ(u.s.ExileStartYear, 6);
    EXPECT_FALSE(yearOfExile(u, 8));
    EXPECT_TRUE(yearOfExile(u, 9));
    EXPECT_EQ(u.s.InExile, 0);
}

// In exile the mood window stays hidden, though the events are applied.
TEST(Exile, TheMoodWindowStaysHiddenInExile) {
    Unrest u;
    u.s.InExile = 1;
    u.s.FamineEvent = 1;
    u.s.EffecteventTrigger = 0;
    u.tick(WindowId::effectevent);
    EXPECT_FALSE(u.sim.shown(WindowId::effectevent));
    EXPECT_EQ(u.s.RegionInhabitants[3], 123 * 97);
}

}  // namespace unrest_test
