// The people's reactions window: each reaction's mood for every region of
// the realm and its texts, the oration held by one orator, several
// reactions in one year, moods held within their field, a realm without
// regions, and exile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sim.h"
#include "events/event_windows.h"
#include "events/reactions.h"
#include "tests/support/forced_draws.h"
#include "turn/realm/court_acts.h"

namespace reactions_window_test {
using namespace kalvor;

constexpr int N = 47;

// Player 1's realm of regions 4 and 9 at mood 10,000 beside a foreign
// region 5.
struct Reactions {
    Sim sim{4};
    GameState& s = sim.st();
    Reactions() {
        s.LocalPlayer = 1;
        for (int r : {4, 9}) s.RegionOwner[r] = N;
        s.RegionOwner[5] = 2;
        for (int r : {4, 5, 9}) s.RegionMood[r] = 10000;
        s.GrundrechteventTrigger = 6;
        sim.show(WindowId::Hauptkarte2);
    }
    void take() {
        s.GrundrechteventTrigger = 0;
        PollEventWindow(sim, *FindEventWindow(WindowId::grundrechtevent));
    }
    std::string caption(const std::string& control) {
        for (const EventText& t : EventContentOf(s, *FindEventWindow(WindowId::grundrechtevent)).captions)
            if (t.control == control) return t.text;
        return "(none)";
    }
};

// Each reaction alone: its mood for every own region, its title and its
// last line.
TEST(ReactionsWindow, EachReactionsMoodAndTexts) {
    struct Case {
        uint8_t GameState::*flag;
        int mood;
        const char* title;
        const char* line5;
    };
    const Case cases[] = {
        {&GameState::FeastSuccess, 11000, "            Cheerful Feast", ""},
        {&GameState::OrationSuccess, 12000, "            Oration Of The Souvereign", "significantly."},
        {&GameState::TravelsSuccess, 11000, "            Successful Travels", "them very much."},
        {&GameState::AlmsSuccess, 11000, "            Gratefulness", ""},
        {&GameState::TournamentSuccess, 11000, "            Thrilling Tournament", "problems for a some hours."},
        {&GameState::FeastsTooMany, 9500, "            Too Many Feasts", ""},
        {&GameState::OrationsTooMany, 9500, "            Boring Orations", ""},
        {&GameState::TravelsTooMany, 9500, "         Surfeit Of Travels Through The Country", "Gewohnheit geworden."},
        {&GameState::AlmsTooMany, 9500, "             Futile Distribution Of Alms", ""},
        {&GameState::TournamentsTooMany, 9500, "             Boring Tournaments", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Reactions f;
        f.s.*c.flag = 1;
        f.take();
        EXPECT_TRUE(f.sim.shown(WindowId::grundrechtevent));
        EXPECT_EQ(f.s.RegionMood[4], c.mood);
        EXPECT_EQ(f.s.RegionMood[9], c.mood);
        EXPECT_EQ(f.s.RegionMood[5], 10000) << "a foreign region";
        EXPECT_EQ(f.caption("Label1"), c.title);
        EXPECT_EQ(f.caption("Label5"), c.line5);
    }
}

// The year's reactions through to the window: the yearly turn draws one
// act's success or too many of it (the generator set to give that draw),
// which raises the window; the window, on its next working tick, shows
// the reaction and moves the mood of every own region by its amount.
TEST(ReactionsWindow, EachActsReactionOpensTheWindowAndMovesTheMoods) {
    using kalvor::testing::ForcedDraw;
    struct Row {
        const char* what;
        uint8_t GameState::*count;
        int32_t GameState::*fatigue;
        int n, tired;
        std::vector<ForcedDraw> draws;  // the success's draw, then too many's
        int mood;
        const char* title;
    };
    using S = GameState;
    const Row rows[] = {
        {"a good oration", &S::Orations, &S::OrationFatigue, 1, 0, {{0, 200, 1}}, 12000,
         "            Oration Of The Souvereign"},
        {"good travels", &S::Travels, &S::TravelFatigue, 1, 0, {{0, 200, 1}}, 11000, "            Successful Travels"},
        {"a good feast", &S::Feasts, &S::FeastFatigue, 1, 0, {{0, 350, 1}}, 11000, "            Cheerful Feast"},
        {"good alms", &S::Alms, &S::AlmsFatigue, 1, 0, {{0, 350, 1}}, 11000, "            Gratefulness"},
        {"a good tournament", &S::Tournaments, &S::TournamentFatigue, 1, 0, {{0, 350, 1}}, 11000,
         "            Thrilling Tournament"},
        {"too many orations", &S::Orations, &S::OrationFatigue, 2, 100, {{0, 100, 0}, {1, 50, 1}}, 9500,
         "            Boring Orations"},
        {"too many travels", &S::Travels, &S::TravelFatigue, 2, 100, {{0, 100, 0}, {1, 50, 1}}, 9500,
         "         Surfeit Of Travels Through The Country"},
        {"too many feasts", &S::Feasts, &S::FeastFatigue, 3, 100, {{0, 116, 0}, {1, 80, 1}}, 9500,
         "            Too Many Feasts"},
        {"too many alms", &S::Alms, &S::AlmsFatigue, 3, 100, {{0, 116, 0}, {1, 80, 1}}, 9500,
         "             Futile Distribution Of Alms"},
        {"too many tournaments", &S::Tournaments, &S::TournamentFatigue, 3, 100, {{0, 116, 0}, {1, 80, 1}}, 9500,
         "             Boring Tournaments"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Reactions f;
        f.s.*row.count = static_cast<uint8_t>(row.n);
        f.s.*row.fatigue = row.tired;
        const auto state = kalvor::testing::StateWithDraws(row.draws);
        ASSERT_TRUE(state);
        kalvor::testing::SetGenerator(f.s.RandomGeneratorState, *state);
        BasicRightsNews(f.sim, N);
        ASSERT_EQ(f.s.GrundrechteventTrigger, 0) << "the reaction raises the window";
        EXPECT_EQ(f.s.RegionMood[4], 10000) << "nothing moves before the window takes it";
        PollEventWindow(f.sim, *FindEventWindow(WindowId::grundrechtevent));
        EXPECT_TRUE(f.sim.shown(WindowId::grundrechtevent));
        EXPECT_EQ(f.caption("Label1"), row.title);
        EXPECT_EQ(f.s.RegionMood[4], row.mood);
        EXPECT_EQ(f.s.RegionMood[9], row.mood);
        EXPECT_EQ(f.s.RegionMood[5], 10000) << "a foreign region";
    }
}

// A successful oration held by exactly one of the two orators impresses
// more: 3000 in all with its own texts; with both or neither, 2000.
TEST(ReactionsWindow, TheOrationOfOneOrator) {
    struct Case {
        bool first, second;
        int mood;
        const char* title;
    };
    const Case cases[] = {
        {false, false, 12000, "            Oration Of The Souvereign"},
        {true, false, 13000, "            Impressing Oration"},
        {false, true, 13000, "            Impressing Oration"},
        {true, true, 12000, "            Oration Of The Souvereign"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + std::to_string(c.second));
        Reactions f;
        f.s.PersonEmployed[kOratorFirst] = c.first ? 1 : 0;
        f.s.PersonEmployed[kOratorSecond] = c.second ? 1 : 0;
        f.s.OrationSuccess = 1;
        f.take();
        EXPECT_EQ(f.s.RegionMood[4], c.mood);
        EXPECT_EQ(f.caption("Label1"), c.title);
    }
    EXPECT_EQ(kOratorFirst, 13);
    EXPECT_EQ(kOratorSecond, 54);
}

// A good feast and too many of them in one year: both apply (+1000 then
// -500) and the later one's texts stand.
TEST(ReactionsWindow, SeveralReactionsInOneYear) {
    Reactions f;
    f.s.FeastSuccess = f.s.FeastsTooMany = 1;
    f.s.TravelsSuccess = 1;
    f.take();
    EXPECT_EQ(f.s.RegionMood[4], 10000 + 1000 - 500 + 1000);
    EXPECT_EQ(f.caption("Label1"), "            Too Many Feasts");
    EXPECT_EQ(f.caption("Label2"), "The civilians are bored by the feasts,");
}

// The moods stop at 0 and 65,535.
TEST(ReactionsWindow, MoodsStayWithinTheirField) {
    Reactions f;
    f.s.RegionMood[4] = 64000;
    f.s.RegionMood[9] = 300;
    f.s.OrationSuccess = 1;
    f.take();
    EXPECT_EQ(f.s.RegionMood[4], 65535);
    EXPECT_EQ(f.s.RegionMood[9], 2300);
    Reactions g;
    g.s.RegionMood[4] = 300;
    g.s.OrationsTooMany = 1;
    g.take();
    EXPECT_EQ(g.s.RegionMood[4], 0);
}

// A realm without regions hears the reactions and nothing changes; in
// exile the moods change unseen.
TEST(ReactionsWindow, WithoutRegionsAndInExile) {
    Reactions f;
    for (int r : {4, 9}) f.s.RegionOwner[r] = 3;
    f.s.AlmsSuccess = 1;
    f.take();
    EXPECT_EQ(f.caption("Label1"), "            Gratefulness");
    for (int r : {4, 5, 9}) EXPECT_EQ(f.s.RegionMood[r], 10000);
    Reactions g;
    g.s.InExile = 1;
    g.s.AlmsSuccess = 1;
    g.take();
    EXPECT_FALSE(g.sim.shown(WindowId::grundrechtevent));
    EXPECT_EQ(g.s.RegionMood[4], 11000);
}

}  // namespace reactions_window_test
