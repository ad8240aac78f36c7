// The frames of the yearly turn, the world turn with its advice prelude and
// the month: which step runs when, what opens the local realm's year, the
// split between player 1's machine and the others, and the treasury on the
// date box.
#include <gtest/gtest.h>

#include "tests/support/posted.h"

#include <string>
#include <utility>
#include <vector>

#include "armies/monthly_step.h"
#include "core/ui/empty_window.h"
#include "events/ui/event_window.h"
#include "realm/ui/fortress_window.h"
#include "realm/ui/capital_window.h"
#include "tests/turn/clock/clock_fixture.h"
#include "turn/clock/clock_rows.h"
#include "core/game_clock.h"
#include "turn/clock/world_turn.h"
#include "turn/clock/yearly_turn.h"

using namespace kalvor;
using kalvor::testing::ClockGame;

namespace {
// A started game at triple speed, where every call of a handler is a
// working tick; the local nation holds a region.
struct Frames : ClockGame {
    Frames() : ClockGame(3) {
        for (ui::Timer* timer : t.loop().timers()) timer->setEnabled(false);
        t.sim().clock().setAllEnabled(false);
        st().NationProvinces[47] = 1;
    }
    void turnTick() { t.sim().clock().tick(kTurnRow); }
    // Marks the yearly family and agent events as taken, so that arming
    // shows as a 0.
    void takeYearlyEvents() {
        GameState& s = st();
        s.VerwandteTrigger = s.VerwandtentodTrigger = s.AdultTrigger = 5;
        s.EheangebotTrigger = s.AgententatTrigger = s.AgentenfangTrigger = 5;
    }
    bool yearlyEventsArmed() {
        GameState& s = st();
        return s.VerwandteTrigger == 0 && s.VerwandtentodTrigger == 0 && s.AdultTrigger == 0 &&
               s.EheangebotTrigger == 0 && s.AgententatTrigger == 0 && s.AgentenfangTrigger == 0;
    }
};
}  // namespace

TEST(YearlyTurn, StepOneIsTheLocalRealmThenOneComputerNationPerStep) {
    Frames f;
    GameState& s = f.st();
    f.takeYearlyEvents();
    f.turnTick();  // the first working tick of a new game is step 1 at once
    EXPECT_EQ(s.TurnStep, 1);
    EXPECT_TRUE(f.yearlyEventsArmed());
    f.takeYearlyEvents();
    s.NationProvinces[46] = 0;  // the last step's nation is gone
    for (int step = 2; step <= 46; ++step) {
        f.turnTick();
        EXPECT_EQ(s.TurnStep, step);
        EXPECT_EQ(s.TurnNation, step - 1);
    }
    f.turnTick();
    EXPECT_EQ(s.TurnNation, 46);
    EXPECT_EQ(s.TurnStep, 0) << "step 47 ends the pass even without a nation to work on";
    EXPECT_EQ(s.VerwandteTrigger, 5) << "the local year came only once";
    f.turnTick();
    EXPECT_EQ(s.TurnStep, 1);
    EXPECT_TRUE(f.yearlyEventsArmed());
}

TEST(YearlyTurn, NoStepsBeforeTheGameStartsAndNoYearWithoutRegions) {
    Frames f;
    GameState& s = f.st();
    s.GameStarted = 0;
    f.takeYearlyEvents();
    for (int i = 0; i < 60; ++i) f.turnTick();
    EXPECT_EQ(s.TurnStep, 0);
    EXPECT_EQ(s.VerwandteTrigger, 5);

    s.GameStarted = 1;
    s.NationProvinces[47] = 0;
    f.turnTick();
    EXPECT_EQ(s.TurnStep, 1);
    EXPECT_EQ(s.VerwandteTrigger, 5) << "a realm without regions has no year";

    s.GameSpeed = 0;
    for (int i = 0; i < 10; ++i) f.turnTick();
    EXPECT_EQ(s.TurnStep, 1) << "paused";
}

// Only a damaged saved game can hold a step beyond 47: it ends the pass
// without looking for a nation that does not exist.
TEST(YearlyTurn, StepBeyondTheLastEndsThePass) {
    Frames f;
    f.st().TurnStep = 60;
    f.turnTick();
    EXPECT_EQ(f.st().TurnStep, 0);
}

TEST(YearlyTurn, YearStartLetsLastYearsEventsLapse) {
    struct Case {
        uint8_t exile, year, exileStart;
        bool exileWindowsHidden, returnAnnounced;
    };
    const Case cases[] = {
        {0, 5, 0, false, false},
        {1, 7, 4, true, true},   // the third year of exile ends it
        {1, 3, 0, true, true},   // an exile of the first years ends too
        {1, 2, 0, true, false},
        {1, 8, 4, true, false},
    };
    Frames f;
    GameState& s = f.st();
    Windows& w = f.t.g().w;
    for (const Case& c : cases) {
        for (GameWindow* win : std::initializer_list<GameWindow*>{w.minister1, w.aleatevent, w.todfunktionaer,
                                                                  w.agentenfang, w.agententat, w.eheangebot})
            win->show();
        s.InExile = c.exile;
        s.Year = c.year;
        s.ExileStartYear = c.exileStart;
        s.EffectreactionTrigger = 5;
        s.TurnStep = 0;
        f.turnTick();
        EXPECT_FALSE(w.minister1->visible());
        EXPECT_FALSE(w.aleatevent->visible());
        EXPECT_FALSE(w.todfunktionaer->visible());
        EXPECT_EQ(!w.agentenfang->visible(), c.exileWindowsHidden) << "year " << int(c.year);
        EXPECT_EQ(!w.agententat->visible(), c.exileWindowsHidden) << "year " << int(c.year);
        EXPECT_EQ(!w.eheangebot->visible(), c.exileWindowsHidden) << "year " << int(c.year);
        EXPECT_EQ(s.EffectreactionTrigger == 0, c.returnAnnounced) << "year " << int(c.year);
    }
}

TEST(WorldTurn, ReArmsTheOwnAgentsWindowsOncePerWorkingTick) {
    struct Case {
        uint16_t deed, caught;
        uint16_t deedAfter, caughtAfter;
    };
    const Case cases[] = {{3, 5, 0, 0}, {2, 4, 2, 4}, {0, 1, 0, 1}, {60000, 60000, 0, 0}};
    Frames f;
    GameState& s = f.st();
    for (const Case& c : cases) {
        s.EigagenttatTrigger = c.deed;
        s.EigagentfangTrigger = c.caught;
        f.t.sim().clock().tick(kGeneralTurnRow);
        EXPECT_EQ(s.EigagenttatTrigger, c.deedAfter);
        EXPECT_EQ(s.EigagentfangTrigger, c.caughtAfter);
    }
    s.GameSpeed = 0;
    s.EigagenttatTrigger = 3;
    f.t.sim().clock().tick(kGeneralTurnRow);
    EXPECT_EQ(s.EigagenttatTrigger, 3) << "paused: no world turn";
}

TEST(AdvicePrelude, EnlistedPersonsAndAdministratorRelativesEnableTheirGroups) {
    struct Case {
        int person;     // employed, 0 none
        int relative;   // status of relative slot 20, 0 none
        uint8_t idle;   // relatives give no advice
        const char* groups;  // A B C D as 0/1
        uint8_t fromRelative;
    };
    const Case cases[] = {
        {0, 0, 0, "0000", 0},  {1, 0, 0, "1111", 0},  {94, 0, 0, "1111", 0}, {35, 0, 0, "1010", 0},
        {85, 0, 0, "0100", 0}, {87, 0, 0, "0010", 0}, {88, 0, 0, "0001", 0}, {2, 0, 0, "0000", 0},
        {0, 106, 0, "1111", 1}, {0, 11, 0, "1111", 1}, {0, 7, 0, "0000", 0}, {0, 6, 1, "0000", 0},
    };
    Frames f;
    GameState& s = f.st();
    s.Year = 1;
    for (const Case& c : cases) {
        s.PersonEmployed.fill(0);
        s.RelativeStatus.fill(0);
        if (c.person) s.PersonEmployed[c.person] = 1;
        if (c.relative) s.RelativeStatus[20] = static_cast<uint8_t>(c.relative);
        s.RelativeAdministratorsIdle = c.idle;
        AdvicePrelude(f.t.sim());
        std::string got;
        for (int g = 1; g <= 4; ++g) got += s.AdviceGroupEnabled[g] ? '1' : '0';
        EXPECT_EQ(got, c.groups) << "person " << c.person << " relative " << c.relative;
        EXPECT_EQ(s.AdviceFromRelative, c.fromRelative) << "person " << c.person << " relative " << c.relative;
    }
}

TEST(AdvicePrelude, DelaysCountDownAndWithoutATopicTheAdviceWindowCloses) {
    Frames f;
    GameState& s = f.st();
    GameWindow& advice = *f.t.g().w.beratung;
    advice.show();
    s.AdviceCooldown[5] = 2;
    s.AdviceTopic = 5;
    AdvicePrelude(f.t.sim());  // year 0: nothing at all
    EXPECT_EQ(s.AdviceCooldown[5], 2);
    EXPECT_EQ(s.AdviceTopic, 5);
    EXPECT_TRUE(advice.visible());

    s.Year = 1;
    s.GameSpeed = 0;  // the prelude runs in front of the gate
    f.t.sim().clock().tick(kGeneralTurnRow);
    EXPECT_EQ(s.AdviceCooldown[5], 1);
    EXPECT_EQ(s.AdviceTopic, 0);
    EXPECT_FALSE(advice.visible());
    f.t.sim().clock().tick(kGeneralTurnRow);
    f.t.sim().clock().tick(kGeneralTurnRow);
    EXPECT_EQ(s.AdviceCooldown[5], 0) << "never below 0";
}

// The month's network messages: the host posts its chain (inhabitants and
// speed, the army list, owners and prosperity) behind whatever waits, but
// not while last month's still waits; a joined player asks for what its
// open fortress or capital page shows (here a castle of its own region), a
// capital only when it is its own.
TEST(Month, NetworkRequestsOfTheMonth) {
    struct Case {
        const char* what;
        uint8_t mode, host;
        uint16_t waiting;  // a message already in the outbox, 0 none
        bool fortress, city;
        uint8_t page;
        std::vector<uint16_t> posted;  // the outbox's types after the month, up to the army list
        int owner = 48;                // the shown capital's nation
    };
    const std::vector<Case> cases = {
        {"single player", 0, 0, 0, true, true, 1, {}},
        {"host, outbox empty", 3, 1, 0, false, false, 0, {712, 713, 714}},
        {"host, another message waiting", 3, 1, 736, false, false, 0, {736, 712, 713, 714}},
        {"host, last month's chain waiting", 3, 1, 712, false, false, 0, {712}},
        {"joined, fortress open", 3, 0, 0, true, false, 0, {744}},
        {"joined, capital page 1", 3, 0, 0, false, true, 1, {745}},
        {"joined, capital page 2", 3, 0, 0, false, true, 2, {}},
        {"joined, capital page 3", 3, 0, 0, false, true, 3, {746}},
        {"joined, fortress and capital page 3", 3, 0, 0, true, true, 3, {744, 746}},
        {"joined, another's capital page 1", 3, 0, 0, false, true, 1, {}, 5},
        {"joined, fortress and the host's capital page 3", 3, 0, 0, true, true, 3, {744}, 47},
        {"joined, network set-up", 1, 0, 0, true, true, 1, {}},
    };
    Frames f;
    GameState& s = f.st();
    Windows& w = f.t.g().w;
    for (const Case& c : cases) {
        s.MultiplayerMode = c.mode;
        s.HostFlag = c.host;
        s.LocalPlayer = c.host || c.mode == 0 ? 1 : 2;
        s.OutboxCount = 0;
        if (c.waiting == 736) PostMessage(s, 736, msg::NewArmy{.Size = 1, .Nation = 1, .Kind = 1, .Army = 1});
        if (c.waiting == 712) PostMessage(s, 712, msg::MonthInhabitants{});
        w.bollwerke->setVisible(c.fortress);
        w.stadtansicht2->setVisible(c.city);
        s.CityViewPage = c.page;
        s.SelectedCity = 30;
        s.RegionOwner[30] = static_cast<uint8_t>(c.owner);
        const int fortX = s.ViewOriginX + s.FortressClickX / 50 + 1, fortY = s.ViewOriginY + s.FortressClickY / 50 + 1;
        s.RegionLayer(fortX, fortY) = 31;
        s.FortificationLayer(fortX, fortY) = fortification::kCastle;
        s.RegionOwner[31] = 48;
        s.MonthAccumulator = 0;
        f.t.sim().clock().tick(kMonthRow);
        std::vector<uint16_t> types = PostedTypes(s);
        // The army list takes as many blocks as the armies need; the chain
        // ends with the owners and the prosperity.
        if (types.size() > c.posted.size() && c.posted.size() >= 3) {
            ASSERT_GE(types.size(), c.posted.size() + 2) << c.what;
            EXPECT_EQ(types[types.size() - 2], 730) << c.what;
            EXPECT_EQ(types.back(), 731) << c.what;
            types.resize(c.posted.size());
        }
        EXPECT_EQ(types, c.posted) << c.what;
    }
}

TEST(Month, TreasuryBandsChooseTheBoxAndItsCoinHeaps) {
    struct Case {
        int32_t gold;
        bool changes;
        int left, width, label1, label2;
        std::vector<std::pair<int, int>> heaps;  // (x, heap)
        bool widen;
    };
    const Case cases[] = {
        {-2000000, false, -1, 0, 0, 0, {}, false},
        {-1000000, true, -1, 82, 8, 60, {}, false},
        {-5, true, -1, 82, 8, 60, {}, false},
        {1, true, 458, 100, 8, 60, {{82, 0}}, false},
        {30001, true, 458, 100, 8, 60, {{82, 3}}, false},
        {40000, true, 458, 100, 8, 60, {{82, 3}}, false},
        {40001, true, 440, 118, 26, 78, {{100, 0}, {0, 0}}, false},
        {75000, true, 440, 118, 26, 78, {{100, 3}, {0, 3}}, false},
        {90000, true, 440, 136, 26, 78, {{100, 3}, {118, 0}, {0, 3}}, false},
        {125000, true, 422, 154, 44, 96, {{118, 3}, {136, 3}, {0, 0}, {18, 3}}, false},
        {135000, true, 422, 154, 44, 96, {{118, 3}, {136, 3}, {0, 1}, {18, 3}}, true},
        {150000, true, 422, 154, 44, 96, {{118, 3}, {136, 3}, {0, 2}, {18, 3}}, false},
        {10000000, true, 422, 154, 44, 96, {{118, 3}, {136, 3}, {0, 3}, {18, 3}}, false},
        {10000001, false, -1, 0, 0, 0, {}, false},
    };
    for (const Case& c : cases) {
        const TreasuryLook t = TreasuryLookFor(c.gold, 3);
        EXPECT_EQ(t.changes, c.changes) << c.gold;
        if (!c.changes) continue;
        EXPECT_EQ(t.left, c.left) << c.gold;
        EXPECT_EQ(t.width, c.width) << c.gold;
        EXPECT_EQ(t.label1Left, c.label1) << c.gold;
        EXPECT_EQ(t.label2Left, c.label2) << c.gold;
        EXPECT_EQ(t.widenPicture, c.widen) << c.gold;
        std::vector<std::pair<int, int>> heaps;
        for (int i = 0; i < t.iconCount; ++i) heaps.emplace_back(t.iconX[i], t.iconIndex[i]);
        EXPECT_EQ(heaps, c.heaps) << c.gold;
    }
    // The box's left edge by screen mode, in each placement.
    const int lefts[4][3] = {{266, 248, 230}, {346, 328, 310}, {458, 440, 422}, {586, 568, 550}};
    for (int mode = 1; mode <= 4; ++mode) {
        EXPECT_EQ(TreasuryLookFor(20000, mode).left, lefts[mode - 1][0]);
        EXPECT_EQ(TreasuryLookFor(100000, mode).left, lefts[mode - 1][1]);
        EXPECT_EQ(TreasuryLookFor(500000, mode).left, lefts[mode - 1][2]);
    }
    EXPECT_EQ(TreasuryLookFor(20000, 0).left, -1) << "no screen mode: the box stays where it is";
}

// On the window: the box takes its place and width, the labels move, and
// the coin heaps lie on the parchment where the band puts them.
TEST(Month, TreasuryIsDrawnOnTheDateBoxOnEveryTick) {
    Frames f;
    GameState& s = f.st();
    Tannual& box = f.box();
    s.GameSpeed = 0;  // in front of the gate
    s.NationGold[47] = -5;
    f.t.sim().clock().tick(kMonthRow);
    const ui::Bitmap bare = box.image("Image1").picture();
    EXPECT_EQ(box.width(), 82);

    s.NationGold[47] = 45000;
    f.t.sim().clock().tick(kMonthRow);
    EXPECT_EQ(box.left(), 440);
    EXPECT_EQ(box.width(), 118);
    EXPECT_EQ(box.image("Image1").width(), 118);
    EXPECT_EQ(box.label("Label1").left(), 26);
    EXPECT_EQ(box.label("Label2").left(), 78);
    const ui::Bitmap& now = box.image("Image1").picture();
    auto differs = [&](int x0) {
        int n = 0;
        for (int y = 4; y < 24; ++y)
            for (int x = x0; x < x0 + 18; ++x) n += now.pixel(x, y) != bare.pixel(x, y);
        return n;
    };
    EXPECT_GT(differs(0), 20) << "a heap at the left edge";
    EXPECT_GT(differs(100), 20) << "a heap at the right";
    EXPECT_EQ(differs(40), 0) << "the parchment between them";
    EXPECT_EQ(s.Month, 0) << "paused: only the display";
    box.show();
    kalvor::testing::saveScreenshot(*f.t.platform, "date-box-treasury.bmp");
}
