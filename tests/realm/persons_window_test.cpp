// The persons window: the persons in service with their dismissal, the
// ruler's living relatives with relationship, age, function and partner,
// and the switch that keeps relatives from the administration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "realm/ui/persons_window.h"
#include "state/persons.h"
#include "tests/support/test_game.h"

namespace persons_window_test {
using namespace kalvor;

using kalvor::testing::TestGame;

// The fixture makes player 1 local and marks every relative slot dead. After that, only the slots
// a test fills with relative() show up in the relatives' rows.
struct Window {
    TestGame t;
    GameState& s = t.st();
    Tpersonen& w = *t.g().w.personen;
    Window() {
        s.LocalPlayer = 1;
        for (int slot = 1; slot <= kRelativeSlots; ++slot) s.RelativeAlive[slot] = 0;
    }
    void reopen() {
        w.hide();
        w.show();
    }
    // Row 1 reads "Label2", and every later row r reads "label" followed by r + 1. For example,
    // row 3 reads "label4".
    std::string row(int r) { return w.label(r == 1 ? "Label2" : "label" + std::to_string(r + 1)).caption(); }
    // Button r is the dismissal of row r, and a visible button means the row holds a person in
    // service.
    bool dismissal(int r) { return w.button("Button" + std::to_string(r)).visible(); }
    // The fee is cast to uint8_t, so only fees up to 255 keep their value.
    void serve(int p, int fee) {
        s.PersonEmployed[p] = 1;
        s.PersonFee[p] = static_cast<uint8_t>(fee);
    }
    // Age and status are also stored as uint8_t. A status above 100, such as 101, is a separate
    // table entry and not an age.
    void relative(int slot, const char* name, int age, int status) {
        s.RelativeAlive[slot] = 1;
        s.RelativeName[slot] = name;
        s.RelativeAge[slot] = static_cast<uint8_t>(age);
        s.RelativeStatus[slot] = static_cast<uint8_t>(status);
    }
    // The five columns of relatives' row r (1..10, the left half).
    std::string name(int r) { return w.label("label" + std::to_string(27 + r)).caption(); }
    std::string relationship(int r) { return w.label("label" + std::to_string(102 + r)).caption(); }
    std::string age(int r) { return w.label("label" + std::to_string(57 + r)).caption(); }
    std::string function(int r) { return w.label("label" + std::to_string(87 + r)).caption(); }
    std::string partner(int r) { return w.label("label" + std::to_string(42 + r)).caption(); }
};

// Persons 3, 17 and 90 fill rows 1 to 3 in person order, and exactly three dismissal buttons show.
// Clicking Button2 dismisses the person of row 2, number 17. It clears his service and fee, makes
// him available again and blanks his row. The rows below keep their places until the list is
// filled anew.
TEST(PersonsWindow, ListsThePersonsInServiceAndDismissesThem) {
    Window f;
    f.serve(3, 50);
    f.serve(17, 60);
    f.serve(90, 70);
    f.reopen();
    EXPECT_EQ(f.row(1), "Einar, Warrior");
    EXPECT_EQ(f.row(2), "Abbas, Informant");
    EXPECT_EQ(f.row(3), "Hussein, Swindler");
    for (int r = 1; r <= 20; ++r) EXPECT_EQ(f.dismissal(r), r <= 3) << r;

    f.t.desktop().clickControl(f.w.button("Button2"));
    EXPECT_EQ(f.s.PersonEmployed[17], 0);
    EXPECT_EQ(f.s.PersonFee[17], 0);
    EXPECT_EQ(f.s.PersonState[17], person_state::kAvailable) << "he may offer his service again";
    EXPECT_EQ(f.row(2), "") << "the row empties at once";
    EXPECT_EQ(f.row(3), "Hussein, Swindler");
    // An explicit refill closes the gap: Hussein moves up to row 2, and the third button hides.
    f.w.FillPersonsWindow();
    EXPECT_EQ(f.row(2), "Hussein, Swindler");
    EXPECT_FALSE(f.dismissal(3));
    EXPECT_EQ(f.s.PersonFee[90], 70) << "the others serve on";
}

// Of 25 persons in service, only the first twenty in person order get rows. Row 20 holds person 20
// and still has its dismissal button.
TEST(PersonsWindow, TwentyPersonsAtMost) {
    Window f;
    for (int p = 1; p <= 25; ++p) f.serve(p, 10);
    f.reopen();
    EXPECT_EQ(f.row(1), "Yussuf, Administrator");
    EXPECT_EQ(f.row(20), "Severin, Missionary");
    EXPECT_TRUE(f.dismissal(20));
}

// The rows follow slot order: 1, 2, 13, 75, 95, 150. The wife in slot 75 has the ruler as partner,
// and his name is cut to 15 characters, "Theodoric The G". Status 111 reads "Administrator" and
// 101 reads "Monk". Slot 150 has no partner slot, so that column stays empty.
TEST(PersonsWindow, RelativesWithRelationshipAgeFunctionAndPartner) {
    Window f;
    f.s.PlayerName[1] = "Theodoric The Great Of Ravenna";
    f.relative(1, "Alaric", 60, 8);      // father, a soldier
    f.relative(2, "Amalaswintha", 55, 101);
    f.relative(13, "Odo", 30, 6);        // a cousin whose wife (95) lives
    f.relative(75, "Audofleda", 30, 0);  // the wife
    f.relative(95, "Gisela", 28, 111);
    f.relative(150, "Hugo", 17, 3);      // a grand-grand-son
    f.reopen();
    const struct {
        const char *name, *relationship, *age, *function, *partner;
    } rows[] = {
        {"Alaric", "Father", "60", "Soldier", "Amalaswintha"},
        {"Amalaswintha", "Mother", "55", "Monk", "Alaric"},
        {"Odo", "Cousin", "30", "Administrator", "Gisela"},
        {"Audofleda", "Wife", "30", "Child", "Theodoric The G"},
        {"Gisela", "Cousin-In-Law", "28", "Administrator", "Odo"},
        {"Hugo", "Grand-Grand-Son", "17", "Clerk", ""},
    };
    for (int r = 1; r <= 6; ++r) {
        const auto& e = rows[r - 1];
        EXPECT_EQ(f.name(r), e.name) << r;
        EXPECT_EQ(f.relationship(r), e.relationship) << r;
        EXPECT_EQ(f.age(r), e.age) << r;
        EXPECT_EQ(f.function(r), e.function) << r;
        EXPECT_EQ(f.partner(r), e.partner) << r;
    }
    // Only six relatives live, so row 7 stays empty.
    EXPECT_EQ(f.name(7), "");
    // The caption texts of label22 and label25 are fixed by this fill.
    EXPECT_EQ(f.w.label("label22").caption(), "Relative");
    EXPECT_EQ(f.w.label("label25").caption(), "Husband");

    // A partner who died leaves the column empty.
    f.s.RelativeAlive[2] = 0;
    // With slot 2 dead, the refill drops her row. Alaric loses his partner's name, and Odo moves
    // up from row 3 to row 2.
    f.w.FillPersonsWindow();
    EXPECT_EQ(f.partner(1), "");
    EXPECT_EQ(f.name(2), "Odo");
}

// These are spot checks of the three tables. Statuses 2, 10, 12, 102 and 110 give no function
// word, while some words cover both a value and that value plus 100, such as 1 and 101. Slots from
// 144 on have partner 0. Slot 75 alone has kPartnerIsRuler as its partner.
TEST(PersonsWindow, FunctionsAndRelationshipsByTheirTables) {
    const struct {
        int status;
        const char* function;
    } functions[] = {{0, "Child"}, {1, "Monk"}, {101, "Monk"}, {2, ""}, {3, "Clerk"}, {104, "Diplomat"},
                     {5, "Architect"}, {6, "Administrator"}, {11, "Administrator"}, {106, "Administrator"},
                     {107, "Merchant"}, {8, "Soldier"}, {109, "Orator"}, {10, ""}, {102, ""}, {110, ""}, {12, ""}};
    for (const auto& c : functions) EXPECT_EQ(RelativeFunction(c.status), c.function) << c.status;
    const struct {
        int slot;
        const char* relationship;
        int partner;
    } slots[] = {
        {3, "Uncle", 5},          {6, "Aunt", 4},           {7, "Brother", 10},        {12, "Sister-In-Law", 9},
        {15, "Cousin", 97},       {16, "Cousin", 92},       {19, "Son", 24},           {28, "Daughter-In-Law", 23},
        {29, "Nephew", 98},       {44, "Niece", 113},       {45, "Grand-Son", 114},    {74, "Grand-Daughter", 143},
        {76, "Brother-In-Law", 79}, {81, "Sister-In-Law", 78}, {82, "Son-In-Law", 87}, {91, "Daughter", 86},
        {94, "Cousin-In-Law", 18}, {95, "Cousin-In-Law", 13}, {105, "Niece-In-Law", 36}, {106, "Nephew-In-Law", 37},
        {114, "Grand-Daughter", 45}, {143, "Grand-Son", 74}, {144, "Grand-Grand-Son", 0}, {158, "Grand-Grand-Daug", 0},
        {170, "Grand-Grand-Daug", 0},
    };
    for (const auto& c : slots) {
        EXPECT_EQ(RelativeRelationship(c.slot), c.relationship) << c.slot;
        EXPECT_EQ(RelativePartnerSlot(c.slot), c.partner) << c.slot;
    }
    EXPECT_EQ(RelativePartnerSlot(75), kPartnerIsRuler);
}

// Every status value has the function word of its row, every other value
// none; every slot its relationship and its partner's slot.
TEST(PersonsWindow, EveryStatusAndEverySlotByTheTables) {
    // Each row lists all the statuses that share one word. Every value from 0 to 255 is then
    // checked, so any status not listed must give an empty string.
    const struct {
        std::vector<int> statuses;
        const char* function;
    } functions[] = {
        {{0}, "Child"},         {{1, 101}, "Monk"},         {{3, 103}, "Clerk"},  {{4, 104}, "Diplomat"},
        {{5, 105}, "Architect"}, {{6, 11, 106, 111}, "Administrator"}, {{7, 107}, "Merchant"},
        {{8, 108}, "Soldier"},  {{9, 109}, "Orator"},
    };
    for (int status = 0; status <= 255; ++status) {
        std::string word;
        for (const auto& row : functions)
            for (int v : row.statuses)
                if (v == status) word = row.function;
        // Without a match, the word stays empty, and that empty word is the expected answer.
        EXPECT_EQ(RelativeFunction(status), word) << "status " << status;
    }

    // Slots, relationship and where the partner lies (0: no partner).
    const struct {
        int first, last;
        const char* relationship;
        // The partner slot is the slot plus this offset. For example, cousin slot 13 plus 82 gives
        // 95, and slot 95 minus 82 gives 13 back, which is the Odo and Gisela pair above.
        int partnerOffset;
    } slots[] = {
        {1, 1, "Father", 1},           {2, 2, "Mother", -1},          {3, 4, "Uncle", 2},
        {5, 6, "Aunt", -2},            {7, 9, "Brother", 3},          {10, 12, "Sister-In-Law", -3},
        {13, 15, "Cousin", 82},        {16, 18, "Cousin", 76},        {19, 23, "Son", 5},
        {24, 28, "Daughter-In-Law", -5}, {29, 36, "Nephew", 69},      {37, 44, "Niece", 69},
        {45, 59, "Grand-Son", 69},     {60, 74, "Grand-Daughter", 69}, {76, 78, "Brother-In-Law", 3},
        {79, 81, "Sister-In-Law", -3}, {82, 86, "Son-In-Law", 5},     {87, 91, "Daughter", -5},
        {92, 94, "Cousin-In-Law", -76}, {95, 97, "Cousin-In-Law", -82}, {98, 105, "Niece-In-Law", -69},
        {106, 113, "Nephew-In-Law", -69}, {114, 128, "Grand-Daughter", -69}, {129, 143, "Grand-Son", -69},
        {144, 157, "Grand-Grand-Son", 0}, {158, 170, "Grand-Grand-Daug", 0},
    };
    int covered = 1;  // the wife's slot stands apart
    // The rows cover slots 1 to 74 (74 slots) and 76 to 170 (95 slots). Adding slot 75 gives 170,
    // so the test requires kRelativeSlots to be exactly 170 and the ranges to leave no gap.
    for (const auto& row : slots)
        for (int s = row.first; s <= row.last; ++s) {
            EXPECT_EQ(RelativeRelationship(s), row.relationship) << "slot " << s;
            // An offset of 0 means no partner, and the expected slot is then 0 itself, not the
            // slot number.
            EXPECT_EQ(RelativePartnerSlot(s), row.partnerOffset == 0 ? 0 : s + row.partnerOffset) << "slot " << s;
            ++covered;
        }
    EXPECT_EQ(covered, kRelativeSlots);
    EXPECT_EQ(RelativeRelationship(75), "Wife");
    EXPECT_EQ(RelativePartnerSlot(75), kPartnerIsRuler);
}

// Twenty-five relatives live in slots 29 to 53, but only twenty rows fill. Row 20 is slot 48, a
// Grand-Son, and its name and relationship captions sit in label77 and label123 of the right half.
TEST(PersonsWindow, TwentyRelativesAtMostInSlotOrder) {
    Window f;
    for (int slot = 29; slot < 29 + 25; ++slot) f.relative(slot, "Kin", 10, 0);
    f.reopen();
    EXPECT_EQ(f.w.label("label77").caption(), "Kin") << "row 20, the right half's last name";
    EXPECT_EQ(f.w.label("label123").caption(), "Grand-Son") << "slot 48";
}

// The switch gives the relatives' administrators leave; it shows what the
// realm holds when the window opens (a loaded game's, too).
TEST(PersonsWindow, TheSwitchKeepsRelativesFromTheAdministration) {
    // The box shows the realm's flag at opening. Each click writes the flag directly: 1, then 0.
    // Setting the flag in the state and reopening checks the box, so a flag loaded from a game
    // shows too.
    Window f;
    f.reopen();
    EXPECT_FALSE(f.w.checkBox("CheckBox1").checked());
    f.t.desktop().clickControl(f.w.checkBox("CheckBox1"));
    EXPECT_EQ(f.s.RelativeAdministratorsIdle, 1);
    f.t.desktop().clickControl(f.w.checkBox("CheckBox1"));
    EXPECT_EQ(f.s.RelativeAdministratorsIdle, 0);
    f.s.RelativeAdministratorsIdle = 1;
    f.reopen();
    EXPECT_TRUE(f.w.checkBox("CheckBox1").checked());
}

// The youngest generation above sixteen retires at a list refresh, alive or
// not: the row filled at that refresh still shows the old function, the next
// one an empty function. Sixteen-year-olds and the older generations stay.
TEST(PersonsWindow, TheYoungestGenerationAboveSixteenRetiresAtARefresh) {
    // Slot 150, aged 17, retires, while slot 151 at 16 does not. Slot 143, an older generation,
    // keeps status 3 even at age 30. Dead slot 170, aged 20, retires too, and its status 4 also
    // becomes 102.
    Window f;
    f.relative(150, "Arn", 17, 3);
    f.relative(151, "Bero", 16, 3);
    f.relative(143, "Carl", 30, 3);
    f.s.RelativeAge[170] = 20;  // a dead slot retires too
    f.s.RelativeStatus[170] = 4;
    f.reopen();
    EXPECT_EQ(f.function(1), "Clerk") << "slot 143 keeps his career";
    EXPECT_EQ(f.function(2), "Clerk") << "slot 150 at this refresh";
    // Status 102 is one of the statuses without a function word, which is why the next fill shows
    // an empty function.
    EXPECT_EQ(f.s.RelativeStatus[150], 102);
    EXPECT_EQ(f.s.RelativeStatus[151], 3);
    EXPECT_EQ(f.s.RelativeStatus[143], 3);
    EXPECT_EQ(f.s.RelativeStatus[170], 102);
    f.reopen();
    EXPECT_EQ(f.function(2), "") << "slot 150 from the next refresh on";
    EXPECT_EQ(f.function(3), "Clerk") << "slot 151";
}

}  // namespace persons_window_test
