// The people's reactions window: each reaction's mood for every region of
// the realm and its texts, the oration held by one orator, several
// reactions in one year, moods held within their field, a realm without
// regions, and exile.
#include <gtest/gtest.h>

#include <string>

#include "core/sim.h"
#include "events/event_windows.h"
#include "events/reactions.h"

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
