// The offers of service as the player meets them: the window shows its
// candidate with the fee he asks there, "Information" brings the
// informers' report, "Solicitation" enlists him at the fee shown; a death
// in service is announced and ends the service and its fee.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "state/game_state.h"
#include "core/outbox.h"
#include "events/event_windows.h"
#include "events/persons.h"
#include "events/ui/event_window.h"
#include "state/persons.h"
#include "tests/support/draws.h"
#include "tests/support/test_game.h"
#include "turn/realm/enlisted_persons.h"

using namespace kalvor;
using kalvor::testing::TestGame;

namespace {

// A game whose offer windows take their events at once.
struct Offers {
    TestGame t;
    GameState& s = t.st();

    // The yearly turn offered person p; his window takes the event.
    void offer(std::initializer_list<int> persons) {
        for (int p : persons) s.PersonOffered[p] = 1;
    }
    EventWindow& take(WindowId w) {
        const EventWindowDef* d = FindEventWindow(w);
        EXPECT_NE(d, nullptr);
        s.*(d->trigger) = 0;
        PollEventWindow(t.sim(), *d);
        return window(w);
    }
    EventWindow& window(WindowId w) {
        Windows& all = t.g().w;
        switch (w) {
            case WindowId::minister1: return *all.minister1;
            case WindowId::ratgeber: return *all.ratgeber;
            case WindowId::information: return *all.information;
            default: return *all.todfunktionaer;
        }
    }
    std::string caption(WindowId w, const char* control) { return window(w).label(control).caption(); }
    void click(WindowId w, const char* control) { t.desktop().clickControl(window(w).button(control)); }
    bool shown(WindowId w) { return t.sim().shown(w); }
};

// Two persons of one window offer their service: the window shows the
// higher one with a fee in his range, and "Solicitation" enlists him alone
// at the fee shown, hiding the window and the report.
TEST(OfferWindows, TheHigherOfTwoCandidatesIsShownAndEnlistedAtTheFeeShown) {
    Offers o;
    o.offer({3, 12});
    o.take(WindowId::minister1);
    ASSERT_TRUE(o.shown(WindowId::minister1));
    EXPECT_EQ(o.caption(WindowId::minister1, "Label1"), "         Emilius Of Tarent");
    EXPECT_EQ(o.caption(WindowId::minister1, "label6"), "Gold");
    const int fee = std::stoi(o.caption(WindowId::minister1, "label5"));
    EXPECT_GE(fee, 10);
    EXPECT_LE(fee, 89);

    o.click(WindowId::minister1, "Button2");
    EXPECT_TRUE(o.shown(WindowId::information));
    o.click(WindowId::minister1, "Button1");
    EXPECT_FALSE(o.shown(WindowId::minister1));
    EXPECT_FALSE(o.shown(WindowId::information)) << "the report goes with the offer";
    EXPECT_EQ(o.s.PersonEmployed[12], 1);
    EXPECT_EQ(o.s.PersonFee[12], fee);
    EXPECT_EQ(o.s.PersonEmployed[3], 0) << "only the one shown";
    EXPECT_EQ(o.s.PersonFee[3], 0);
}

// Each offer window keeps the fee its candidate asks there: enlisting in
// the first minister's window after the advisers' window showed its
// candidate pays the fee the first window shows.
TEST(OfferWindows, EachWindowEnlistsAtItsOwnFee) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        Offers o;
        o.t.sim().reseed(static_cast<uint64_t>(attempt) + 1);
        o.offer({3, 86});
        o.take(WindowId::minister1);
        o.take(WindowId::ratgeber);
        const int ministers = std::stoi(o.caption(WindowId::minister1, "label5"));
        const int advisers = std::stoi(o.caption(WindowId::ratgeber, "label5"));
        EXPECT_GE(advisers, 50);
        EXPECT_LE(advisers, 99);
        o.click(WindowId::minister1, "Button1");
        EXPECT_EQ(o.s.PersonFee[3], ministers);
        EXPECT_TRUE(o.shown(WindowId::ratgeber)) << "the other offer stands";
        o.click(WindowId::ratgeber, "Button1");
        EXPECT_EQ(o.s.PersonFee[86], advisers);
    }
}

// The fee is the window's base plus a draw below the person's span: every
// fee of his range comes, and none outside it.
TEST(OfferWindows, TheFeeDrawCoversThePersonsRange) {
    struct Case {
        int person, window, lowest, highest;
    };
    const Case cases[] = {
        {5, 1, 10, 49}, {11, 1, 10, 129}, {14, 1, 10, 29}, {93, 6, 10, 189}, {83, 7, 50, 59}, {86, 7, 50, 99},
    };
    for (const Case& c : cases) {
        Offers o;
        o.offer({c.person});
        int low = 1000, high = -1;
        for (int k = 0; k < 3000; ++k) {
            TakeOffer(o.t.sim(), c.window);
            ASSERT_EQ(o.s.CandidateShown[c.window], c.person);
            low = std::min(low, int{o.s.CandidateFee[c.window]});
            high = std::max(high, int{o.s.CandidateFee[c.window]});
        }
        EXPECT_EQ(low, c.lowest) << "person " << c.person;
        EXPECT_EQ(high, c.highest) << "person " << c.person;
    }
}

// A candidate who is no longer free (another player enlisted him, or his
// offer lapsed) is not enlisted: the window hides and nothing changes.
TEST(OfferWindows, OnlyAFreeCandidateIsEnlisted) {
    struct Case {
        const char* what;
        void (*change)(GameState&);
    };
    const Case cases[] = {
        {"in another player's service", [](GameState& s) { s.PersonState[12] = person_state::kOtherPlayer; }},
        {"gone for good", [](GameState& s) { s.PersonState[12] = person_state::kGone; }},
        {"already serving", [](GameState& s) { s.PersonEmployed[12] = 1; s.PersonFee[12] = 33; }},
        {"his offer lapsed", [](GameState& s) { s.PersonOffered[12] = 0; }},
    };
    for (const Case& c : cases) {
        Offers o;
        o.s.MultiplayerMode = 3;
        o.s.HostFlag = 1;
        o.offer({12});
        o.take(WindowId::minister1);
        c.change(o.s);
        const uint8_t employed = o.s.PersonEmployed[12], fee = o.s.PersonFee[12], state = o.s.PersonState[12];
        o.click(WindowId::minister1, "Button1");
        EXPECT_FALSE(o.shown(WindowId::minister1)) << c.what;
        EXPECT_EQ(o.s.PersonEmployed[12], employed) << c.what;
        EXPECT_EQ(o.s.PersonFee[12], fee) << c.what;
        EXPECT_EQ(o.s.PersonState[12], state) << c.what;
        EXPECT_FALSE(OutboxHolds(o.s, 742)) << c.what;
    }
    // A free one in a network game: one message with his number.
    Offers o;
    o.s.MultiplayerMode = 3;
    o.s.HostFlag = 1;
    o.s.LocalPlayer = 1;
    o.offer({12});
    o.take(WindowId::minister1);
    o.click(WindowId::minister1, "Button1");
    ASSERT_EQ(OutboxWaiting(o.s), 1);
    const OutgoingMessage m = OutboxEntry(o.s, 0);
    EXPECT_EQ(m.type, 742);
    msg::PersonNews news;
    ASSERT_TRUE(DecodePayload(m.payload, news).allGood());
    EXPECT_EQ(news.Person, 12);
    EXPECT_EQ(news.Kind, msg::person_news::kEnlisted);
}

// The report tells of the highest person who offers his service this year,
// whichever window asked, as much as the informers know.
TEST(InformersReport, TellsOfTheHighestCandidateByTheInformerLevel) {
    struct Case {
        std::initializer_list<int> offered;
        int level;
        const char *first, *second;
    };
    const Case cases[] = {
        {{1}, 0, "Your informers didn´t pick up any informations", "about this man."},
        {{1}, 3, "He is a good, but old administration officer", "and hates Ibrahim Ibn al Omar."},
        {{8}, 2, "She has powers of persuasion and may help to", "recruit other poeple."},
        {{1, 23}, 3, "Patrizia is a recommendable informer.", ""},
        {{3, 90}, 0, "No knowledge is available.", ""},
        {{2, 93}, 0, "Enlist him for all money! This warrior is one of", "the most powerful and brave fighters."},
    };
    for (const Case& c : cases) {
        Offers o;
        o.offer(c.offered);
        o.s.InformerLevel = static_cast<uint8_t>(c.level);
        o.take(WindowId::minister1);
        o.click(WindowId::minister1, "Button2");
        ASSERT_TRUE(o.shown(WindowId::information));
        EXPECT_EQ(o.caption(WindowId::information, "Label3"), "opinion of your informants");
        EXPECT_EQ(o.caption(WindowId::information, "Label1"), c.first);
        EXPECT_EQ(o.caption(WindowId::information, "Label2"), c.second);
    }
}

// The condolence window takes the deaths: every person who died leaves
// the service for good, the window names the highest of them with one of
// the six condolences, and his fee is no longer paid.
TEST(DeathInService, EveryDeadPersonLeavesAndTheHighestIsNamed) {
    Offers o;
    GameState& s = o.s;
    o.t.sim().st().LocalPlayer = 1;
    for (int p : {1, 51, 3}) {
        s.PersonEmployed[p] = 1;
        s.PersonFee[p] = 40;
    }
    s.PersonState[1] = s.PersonState[51] = person_state::kDied;
    o.t.sim().show(WindowId::Hauptkarte2);  // the window takes a death only over the map
    o.take(WindowId::todfunktionaer);
    ASSERT_TRUE(o.shown(WindowId::todfunktionaer));
    for (int p : {1, 51}) {
        EXPECT_EQ(s.PersonState[p], person_state::kGone) << p;
        EXPECT_EQ(s.PersonEmployed[p], 0) << p;
        EXPECT_EQ(s.PersonFee[p], 0) << p;
    }
    EXPECT_EQ(s.PersonEmployed[3], 1) << "the living serve on";
    EXPECT_EQ(o.caption(WindowId::todfunktionaer, "label1"), "Death of");
    EXPECT_EQ(o.caption(WindowId::todfunktionaer, "label4"), "Bodhisatva sen., Silk-Merchant");
    const char* condolences[][2] = {
        {"This aide regrettably deceased.", ""},
        {"Your valuable helper is regrettably departed.", ""},
        {"A tragic accident terminated the existence of", "this aide."},
        {"You can not rely on the help of this man any", "more. He died."},
        {"He will never help you any more, because he", "passed away."},
        {"Others have now to fulfill his work. He is", "dead."},
    };
    ASSERT_LT(s.CondolenceText, 6);
    EXPECT_EQ(o.caption(WindowId::todfunktionaer, "label2"), condolences[s.CondolenceText][0]);
    EXPECT_EQ(o.caption(WindowId::todfunktionaer, "label3"), condolences[s.CondolenceText][1]);

    // The next year pays the living one's fee alone.
    const int32_t gold = s.NationGold[47];
    YearlyEnlistedPersons(o.t.sim(), 47);
    EXPECT_EQ(s.PersonFeeTotal, 40);
    EXPECT_EQ(s.NationGold[47], gold - 40);
}

// The condolence is one of six, each as likely, and each reads as written.
TEST(DeathInService, OneOfTheSixCondolencesEquallyOften) {
    const char* condolences[][2] = {
        {"This aide regrettably deceased.", ""},
        {"Your valuable helper is regrettably departed.", ""},
        {"A tragic accident terminated the existence of", "this aide."},
        {"You can not rely on the help of this man any", "more. He died."},
        {"He will never help you any more, because he", "passed away."},
        {"Others have now to fulfill his work. He is", "dead."},
    };
    Offers o;
    GameState& s = o.s;
    constexpr int kDeaths = 60000;
    std::array<int, 8> drawn{};
    for (int i = 0; i < kDeaths; ++i) {
        AnnounceDeaths(o.t.sim());
        ++drawn[std::min<size_t>(s.CondolenceText, drawn.size() - 1)];
    }
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(kalvor::testing::ShareIsOneIn(drawn[static_cast<size_t>(k)], kDeaths, 6)) << k;
    EXPECT_EQ(drawn[6] + drawn[7], 0) << "no seventh condolence";

    const EventWindowDef& def = *FindEventWindow(WindowId::todfunktionaer);
    for (int k = 0; k < 6; ++k) {
        s.CondolenceText = static_cast<uint8_t>(k);
        std::string lines[2] = {"(none)", "(none)"};
        for (const EventText& text : EventContentOf(s, def).captions) {
            if (text.control == "label2") lines[0] = text.text;
            if (text.control == "label3") lines[1] = text.text;
        }
        EXPECT_EQ(lines[0], condolences[k][0]) << k;
        EXPECT_EQ(lines[1], condolences[k][1]) << k;
    }
}

// Ending a service by any road leaves the person gone for good, even one
// who was not serving; a number outside the persons changes nothing.
TEST(DeathInService, EndingAServiceIsForGood) {
    Offers o;
    GameState& s = o.s;
    EndPersonService(s, 20);
    EXPECT_EQ(s.PersonState[20], person_state::kGone);
    EXPECT_EQ(s.PersonDesignation.str(), "Severin, Missionary");
    EXPECT_FALSE(OfferCandidate(s, 20));
    EndPersonService(s, 0);
    EndPersonService(s, 95);
    EXPECT_EQ(s.PersonDesignation.str(), "Severin, Missionary");
}

}  // namespace
