// Contacts: the search of the yearly turn's army pass with its precedence,
// the view jump of a single-player game, and the month's review.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "core/sim.h"
#include "armies/contacts.h"
#include "armies/movement.h"

namespace kalvor {
namespace {

// Nation 1 at war with nation 2; nation 3 at relation 13 with nation 1.
struct Contacts : ::testing::Test {
    Sim sim{3};
    GameState& st = sim.st();

    void SetUp() override {
        sim.keepNotices = true;
        st.TerrainCodeLayer.fill(terrain::kMeadow);
        st.LocalPlayer = 1;
        st.MapWidth = 330;
        st.MapHeight = 230;
        st.ViewColumns = 21;
        st.ViewRows = 15;
        for (int a = 1; a <= kNationCount; ++a)
            for (int b = 1; b <= kNationCount; ++b) st.DiplomacyMatrix[a][b] = a == b ? relation::kSelf : relation::kPeace;
        st.DiplomacyMatrix[1][2] = st.DiplomacyMatrix[2][1] = relation::kWar;
        st.DiplomacyMatrix[1][3] = st.DiplomacyMatrix[3][1] = relation::kArchEnemy;
        st.DiplomacyMatrix[1][47] = st.DiplomacyMatrix[47][1] = 8;
    }
    void army(int a, int x, int y, int owner) {
        st.ArmyPosX[a] = static_cast<uint16_t>(x);
        st.ArmyPosY[a] = static_cast<uint8_t>(y);
        st.ArmyOwner[a] = static_cast<uint8_t>(owner);
        st.ArmyKind[a] = troop::kLightInfantry;
        st.ArmySize[a] = 500;
    }
    void capital(int r, int x, int y, int owner) {
        st.CapitalX[r] = static_cast<uint16_t>(x);
        st.CapitalY[r] = static_cast<uint8_t>(y);
        st.RegionOwner[r] = static_cast<uint8_t>(owner);
    }
    void garrison(int x, int y, int owner) {
        st.GarrisonLayer(x, y) = 40;
        st.OwnerLayer(x, y) = static_cast<uint8_t>(owner);
    }
};

TEST_F(Contacts, TheLastHitWinsCapitalOverTileOverArmy) {
    army(10, 50, 50, 1);
    st.ArmyStepDirection[10] = kE;
    army(20, 51, 51, 2);
    army(30, 50, 50, 2);  // the same tile counts
    army(40, 52, 50, 2);  // two columns away
    garrison(49, 49, 2);
    garrison(51, 50, 2);
    capital(7, 49, 51, 2);
    capital(9, 51, 49, 2);

    FindArmyContacts(sim, 10);
    EXPECT_EQ(st.ArmyContactKind[10], contact::kCapital);
    EXPECT_EQ(st.ArmyContactRegion[10], 9);  // the higher region
    EXPECT_EQ(st.ArmyStepDirection[10], kNoHeading);

    // Without hostile capitals: the later of the two garrisoned tiles.
    st.ArmyContactKind[10] = contact::kNone;
    st.RegionOwner[7] = st.RegionOwner[9] = 3;  // relation 13 opens nothing
    FindArmyContacts(sim, 10);
    EXPECT_EQ(st.ArmyContactKind[10], contact::kFortifiedTile);
    EXPECT_EQ(st.ArmyContactX[10], 51);
    EXPECT_EQ(st.ArmyContactY[10], 50);

    // Without garrisons: the higher army slot within one tile.
    st.ArmyContactKind[10] = contact::kNone;
    st.GarrisonLayer.fill(0);
    FindArmyContacts(sim, 10);
    EXPECT_EQ(st.ArmyContactKind[10], contact::kArmy);
    EXPECT_EQ(st.ArmyContactArmy[10], 30);
    // The opponent has not been touched: it gets its own in its turn.
    EXPECT_EQ(st.ArmyContactKind[30], contact::kNone);
}

// The army pass finds the armies and capitals beside an army through
// lists by column; it must meet the same ones, in the same order, as the
// search over every slot and region.
TEST_F(Contacts, TheColumnListsFindWhatTheWholeSearchFinds) {
    capital(12, 49, 51, 2);
    capital(4, 51, 49, 2);
    capital(30, 52, 50, 2);  // two columns from (50, 50)
    capital(31, 50, 48, 2);  // two rows from (50, 50)
    capital(5, 0, 0, 2);     // a region without a capital tile
    army(20, 51, 51, 2);
    army(21, 49, 49, 2);
    struct Case {
        int x, y;
        uint8_t kind;
        int region, army;
    };
    const Case cases[] = {
        {50, 50, contact::kCapital, 12, 21},  // the higher region in reach
        {53, 51, contact::kCapital, 30, 0},
        {50, 46, contact::kNone, 0, 0},
        {1, 1, contact::kNone, 0, 0},
        {52, 52, contact::kArmy, 0, 20},
    };
    for (const Case& c : cases) {
        for (const bool lists : {false, true}) {
            army(10, c.x, c.y, 1);
            st.ArmyContactKind[10] = contact::kNone;
            st.ArmyContactRegion[10] = 0;
            st.ArmyContactArmy[10] = 0;
            ArmiesByColumn near;
            near.take(st);
            FindArmyContacts(sim, 10, lists ? &near : nullptr);
            const std::string what = std::to_string(c.x) + "," + std::to_string(c.y) + (lists ? " by columns" : "");
            EXPECT_EQ(st.ArmyContactKind[10], c.kind) << what;
            EXPECT_EQ(st.ArmyContactRegion[10], c.region) << what;
            EXPECT_EQ(st.ArmyContactArmy[10], c.army) << what;
        }
    }
}

TEST_F(Contacts, WhoIsNeverEngaged) {
    army(10, 50, 50, 1);
    army(11, 50, 51, 3);  // relation 13
    army(12, 51, 51, 2);
    st.ArmyRetreating[12] = 1;  // a retreating army is no opponent
    army(13, 49, 50, 2);
    st.ArmyPosX[13] = 0;  // removed: an empty slot is no opponent
    army(14, 52, 52, 2);  // diagonal but two tiles away
    FindArmyContacts(sim, 10);
    EXPECT_EQ(st.ArmyContactKind[10], contact::kNone);
    // A retreating army opens nothing itself.
    army(15, 51, 50, 2);
    st.ArmyRetreating[10] = 1;
    FindArmyContacts(sim, 10);
    EXPECT_EQ(st.ArmyContactKind[10], contact::kNone);
    // Hostility is one-sided: nation 2's army does not engage nation 1's
    // while nation 2 is at peace with it.
    st.ArmyRetreating[10] = 0;
    st.DiplomacyMatrix[2][1] = relation::kPeace;
    FindArmyContacts(sim, 15);
    EXPECT_EQ(st.ArmyContactKind[15], contact::kNone);
    FindArmyContacts(sim, 10);
    EXPECT_EQ(st.ArmyContactKind[10], contact::kArmy);
}

TEST_F(Contacts, TheEdgeOfTheMapIsNeverRead) {
    army(10, 1, 1, 1);
    capital(5, 0, 0, 2);  // a region without a capital tile
    garrison(1, 2, 2);
    FindArmyContacts(sim, 10);
    EXPECT_EQ(st.ArmyContactKind[10], contact::kFortifiedTile);
    EXPECT_EQ(st.ArmyContactY[10], 2);
}

TEST_F(Contacts, ThePlayersContactMovesTheViewInSinglePlayer) {
    army(300, 3, 100, 47);  // the local player's, at column 3
    army(12, 4, 100, 1);
    st.ViewColumns = 26;
    st.ViewRows = 20;
    st.ViewOriginX = 150;
    st.ViewOriginY = 40;
    FindArmyContacts(sim, 300);
    EXPECT_EQ(st.ArmyContactKind[300], contact::kArmy);
    EXPECT_EQ(st.ViewOriginX, 0);
    EXPECT_EQ(st.ViewOriginY, 90);
    EXPECT_EQ(st.ScrollDirection, scroll::kJumpRequest);
    const auto notices = sim.takeNotices();
    ASSERT_GE(notices.size(), 3u);
    EXPECT_EQ(notices[0], (Notice{NoticeKind::ViewMoved, WindowId::kleinkarte, 150, 40}));
    EXPECT_EQ(notices[1], (Notice{NoticeKind::Show, WindowId::kleinkarte}));
    EXPECT_EQ(notices[2], (Notice{NoticeKind::BringToFront, WindowId::kleinkarte}));
    EXPECT_TRUE(sim.shown(WindowId::kleinkarte));

    // The computer army that meets the player's: the view jumps to it too.
    FindArmyContacts(sim, 12);
    EXPECT_EQ(st.ArmyContactArmy[12], 300);
    // The right edge: column 329 with 26 columns on a 330-column map.
    army(301, 329, 100, 47);
    army(13, 329, 101, 1);
    FindArmyContacts(sim, 301);
    EXPECT_EQ(st.ViewOriginX, 304);

    // In a network game no view moves on any machine.
    sim.takeNotices();
    st.MultiplayerMode = 3;
    st.ViewOriginX = 150;
    army(302, 100, 100, 47);
    army(14, 100, 101, 1);
    FindArmyContacts(sim, 302);
    EXPECT_EQ(st.ArmyContactKind[302], contact::kArmy);
    EXPECT_EQ(st.ViewOriginX, 150);
    EXPECT_TRUE(sim.takeNotices().empty());
}

// A contact that lapses and is taken up again where the army stands, with
// the same foe, capital or tile, does not move the view again; a contact
// with another foe, or with the same one after the army moved on, does.
TEST_F(Contacts, TheViewJumpsOncePerContact) {
    const auto blank = std::make_unique<GameState>();
    struct Case {
        const char* what;
        std::function<void(Contacts&)> meet;  // sets the foe beside army 300
        std::function<void(Contacts&)> other;  // another foe instead
    };
    const Case cases[] = {
        {"an army", [](Contacts& c) { c.army(12, 101, 100, 1); },
         [](Contacts& c) {
             c.st.ArmyPosX[12] = 0;
             c.army(13, 99, 100, 1);
         }},
        {"a fortified tile", [](Contacts& c) { c.garrison(101, 101, 1); },
         [](Contacts& c) {
             c.st.GarrisonLayer(101, 101) = 0;
             c.garrison(99, 99, 1);
         }},
        {"a capital", [](Contacts& c) { c.capital(5, 101, 99, 1); },
         [](Contacts& c) {
             c.capital(5, 0, 0, 1);
             c.capital(6, 99, 101, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Contacts& t = *this;
        st = *blank;
        SetUp();
        t.army(300, 100, 100, 47);
        c.meet(t);
        auto jumped = [&t] {
            t.st.ViewOriginX = 7;  // the player looks elsewhere meanwhile
            t.sim.takeNotices();
            t.st.ArmyContactKind[300] = contact::kNone;  // the contact lapsed
            FindArmyContacts(t.sim, 300);
            EXPECT_NE(t.st.ArmyContactKind[300], contact::kNone);
            return t.st.ViewOriginX != 7;
        };
        EXPECT_TRUE(jumped()) << "a new contact";
        EXPECT_FALSE(jumped()) << "taken up again";
        EXPECT_FALSE(jumped()) << "and again";
        c.other(t);
        EXPECT_TRUE(jumped()) << "another foe";
        // The contact lapses, the army moves on a tile and comes back: its
        // old contact is behind it.
        t.st.ArmyContactKind[300] = contact::kNone;
        t.st.ArmyStepDirection[300] = kE;
        t.st.ArmyProgressX[300] = 100;
        t.st.ArmyMarchFactor[300] = 100;
        AdvanceStep(t.st, 300);
        ASSERT_EQ(t.st.ArmyPosX[300], 101);
        t.st.ArmyPosX[300] = 100;
        EXPECT_TRUE(jumped()) << "after a step";
    }
}

TEST_F(Contacts, MonthlyReviewEndsContactsWhoseCauseHasGone) {
    army(10, 50, 50, 1);
    army(11, 51, 50, 3);
    // A battle with a neighbour at relation 13 goes on while it stands near.
    st.ArmyContactKind[10] = contact::kArmy;
    st.ArmyContactArmy[10] = 11;
    ReviewArmyContact(sim, 10);
    EXPECT_EQ(st.ArmyContactKind[10], contact::kArmy);
    st.ArmyPosX[11] = 53;
    ReviewArmyContact(sim, 10);
    EXPECT_EQ(st.ArmyContactKind[10], contact::kNone);
    EXPECT_EQ(st.ArmyContactArmy[10], 0);

    // A siege lasts while a hostile garrison stands in reach.
    garrison(49, 51, 2);
    st.ArmyContactKind[10] = contact::kFortifiedTile;
    ReviewArmyContact(sim, 10);
    EXPECT_EQ(st.ArmyContactKind[10], contact::kFortifiedTile);
    st.GarrisonLayer(49, 51) = 0;
    ReviewArmyContact(sim, 10);
    EXPECT_EQ(st.ArmyContactKind[10], contact::kNone);

    // A computer army's attack on a capital lasts while a capital in reach
    // is one of its war targets.
    capital(8, 51, 51, 2);
    st.ArmyContactKind[10] = contact::kCapital;
    st.ArmyContactRegion[10] = 8;
    st.NationWarTargets[1][8] = 1;
    ReviewArmyContact(sim, 10);
    EXPECT_EQ(st.ArmyContactKind[10], contact::kCapital);
    st.NationWarTargets[1][8] = 0;
    ReviewArmyContact(sim, 10);
    EXPECT_EQ(st.ArmyContactKind[10], contact::kNone);
    EXPECT_EQ(st.ArmyContactRegion[10], 0);

    // A player's army: while the capital in reach is hostile to it.
    army(300, 50, 50, 47);
    st.ArmyContactKind[300] = contact::kCapital;
    capital(8, 51, 51, 1);
    ReviewArmyContact(sim, 300);
    EXPECT_EQ(st.ArmyContactKind[300], contact::kCapital);
    st.RegionOwner[8] = 4;
    ReviewArmyContact(sim, 300);
    EXPECT_EQ(st.ArmyContactKind[300], contact::kNone);
}

TEST_F(Contacts, RetreatEndsByChanceAtTheReview) {
    army(10, 50, 50, 1);
    int months = 0;
    st.ArmyRetreating[10] = 1;
    while (st.ArmyRetreating[10] == 1 && months < 200) {
        ReviewArmyContact(sim, 10);
        ++months;
    }
    EXPECT_EQ(st.ArmyRetreating[10], 0);
    EXPECT_GT(months, 0);
}

}  // namespace
}  // namespace kalvor
