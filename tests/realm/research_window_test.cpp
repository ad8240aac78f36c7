// The research window: its bars set the seven budgets in steps of 10 gold,
// and its list holds what was invented, discovered and found, in the order
// of its table; the list keeps 30 entries and never more.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "state/game_state.h"
#include "core/game_clock.h"
#include "core/ui/game.h"
#include "realm/research.h"
#include "realm/ui/research_window.h"
#include "tests/support/test_game.h"
#include "turn/realm/research.h"

namespace research_window_test {
using namespace kalvor;

using kalvor::testing::TestGame;

struct Window {
    TestGame t;
    GameState& s = t.st();
    Tfortschritt& w = *t.g().w.fortschritt;
    Window() { s.LocalPlayer = 1; }
    void reopen() {
        w.hide();
        w.show();
    }
    std::string slot(int k) { return w.label(Tfortschritt::slotLabel(k)).caption(); }
    std::string value(int f) { return w.label(Tfortschritt::valueName(f)).caption(); }
    ui::ScrollBar& bar(int f) { return w.scrollBar(Tfortschritt::barName(f)); }
};

TEST(ResearchWindow, ShowsTheStartBudgetsAndItsBarsSetThem) {
    Window f;
    SetResearchStartBudgets(f.s);
    f.reopen();
    const char* start[] = {"100", "50", "50", "30", "30", "30", "30"};
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(f.value(k), start[k - 1]) << k;
        EXPECT_EQ(f.bar(k).position(), std::stoi(start[k - 1]) / 10) << k;
        EXPECT_EQ(f.bar(k).max(), 300) << k;
    }
    f.bar(1).setPosition(250);
    EXPECT_EQ(f.s.ResearchBudgetWarfare, 2500);
    EXPECT_EQ(f.value(1), "2500");
    f.bar(7).setPosition(300);
    EXPECT_EQ(f.s.ResearchBudgetMedicine, 3000);
    f.bar(4).setPosition(0);
    EXPECT_EQ(f.s.ResearchBudgetMining, 0);
}

// A budget between two steps (the automatic administration's) is kept
// while its bar stands at it, and rounded down once the bar moves there.
TEST(ResearchWindow, ABudgetBetweenStepsIsKeptUntilItsBarMoves) {
    Window f;
    f.s.ResearchBudgetTrade = 1505;
    f.bar(2).setPosition(150);
    EXPECT_EQ(f.s.ResearchBudgetTrade, 1500);
    f.s.ResearchBudgetTrade = 1505;
    f.reopen();
    EXPECT_EQ(f.bar(2).position(), 150);
    EXPECT_EQ(f.s.ResearchBudgetTrade, 1505);
    EXPECT_EQ(f.value(2), "1505");
    f.bar(2).setPosition(149);
    f.bar(2).setPosition(150);
    EXPECT_EQ(f.s.ResearchBudgetTrade, 1500);
}

TEST(ResearchWindow, TheBudgetsAreThisMachinesPlayers) {
    Window f;
    f.s.ResearchBudgetWarfare = 100;
    EXPECT_FALSE(f.t.sim().issue(2, cmd::SetResearchBudget{.Field = 1, .Position = 200}).applied());
    EXPECT_FALSE(f.t.sim().issue(1, cmd::SetResearchBudget{.Field = 8, .Position = 200}).applied());
    EXPECT_FALSE(f.t.sim().issue(1, cmd::SetResearchBudget{.Field = 1, .Position = 301}).applied());
    EXPECT_EQ(f.s.ResearchBudgetWarfare, 100);
    EXPECT_TRUE(f.t.sim().issue(1, cmd::SetResearchBudget{.Field = 1, .Position = 200}).applied());
    EXPECT_EQ(f.s.ResearchBudgetWarfare, 2000);
}

TEST(ResearchWindow, ListsInTheOrderOfItsTable) {
    Window f;
    GameState& s = f.s;
    s.MilitaryInventions[military::kLongbow] = 1;
    s.MilitaryInventions[military::kGunpowder] = 1;
    s.ColonySiteState[kColonySiteAmerica] = 2;  // forgotten: never listed
    f.reopen();
    EXPECT_EQ(f.slot(1), "Gunpowder");
    EXPECT_EQ(f.slot(2), "Longbow");
    EXPECT_EQ(f.slot(3), "");

    // Later the cannon, which the table examines first, heads the list.
    s.MilitaryInventions[military::kCannon] = 1;
    s.ColonySiteState[kColonySiteAmerica] = 1;
    s.GeologyFinds[geology::kMarble] = 1;
    s.AgrarianInventions[agrarian::kPotato] = 1;
    f.reopen();
    EXPECT_EQ(f.slot(1), "Canon");
    EXPECT_EQ(f.slot(2), "Gunpowder");
    EXPECT_EQ(f.slot(3), "Longbow");
    EXPECT_EQ(f.slot(4), "Discovery Of America");
    EXPECT_EQ(f.slot(5), "Potato");
    EXPECT_EQ(f.slot(6), "Marble-Mine");
    EXPECT_EQ(s.InventionListed[23], 1);
    EXPECT_EQ(s.InventionListed[49], 1);
}

// Every one of the 49 entries made: 30 are listed and the others wait,
// re-examined at every update, and nothing is written past the last slot.
TEST(ResearchWindow, ThirtySlotsNeverOverflow) {
    Window f;
    GameState& s = f.s;
    for (int i = 1; i <= military::kCount; ++i) s.MilitaryInventions[i] = 1;
    for (int k = 1; k <= kColonySites; ++k) s.ColonySiteState[k] = 1;
    for (int i = 1; i <= agrarian::kCount; ++i) s.AgrarianInventions[i] = 1;
    for (int i = 1; i <= civil::kCount; ++i) s.BuildingInventions[i] = 1;
    for (int i = 1; i <= geology::kCount; ++i) s.GeologyFinds[i] = 1;
    f.reopen();
    f.reopen();
    int listed = 0;
    for (int k = 1; k <= kInventionEntries; ++k) listed += s.InventionListed[k];
    EXPECT_EQ(listed, 30);
    EXPECT_EQ(s.InventionListed[30], 1);
    EXPECT_EQ(s.InventionListed[31], 0) << "the 31st made entry waits";
    EXPECT_EQ(f.slot(30), "New Kind Of Cereals");
    EXPECT_EQ(f.slot(16), "Thoroughbred Horse");
    for (int k = 1; k <= 30; ++k) EXPECT_FALSE(f.slot(k).empty()) << k;
}

// The list's clock row keeps it in step while the window is closed; a
// right click on the window stops its redraw alone.
TEST(ResearchWindow, TheListFollowsTheClockAndARightClickStopsOnlyTheRedraw) {
    Window f;
    GameClock& clock = f.t.sim().clock();
    const int row = clock.find("fortschritt.Timer1");
    ASSERT_GE(row, 0);
    EXPECT_EQ(clock.row(row).interval, 9200);
    EXPECT_FALSE(clock.enabled(row)) << "switched on with the game's timers";
    f.s.GeologyFinds[geology::kGold] = 1;
    clock.tick(row);
    EXPECT_EQ(f.s.InventionNames[1].str(), "Gold-Mine");

    f.w.show();
    ASSERT_NE(f.w.findTimer("Timer1"), nullptr);
    f.w.findTimer("Timer1")->setEnabled(true);
    clock.setEnabled(row, true);
    f.w.rechts(ui::Event{.button = ui::MouseButton::Right});
    EXPECT_FALSE(f.w.visible());
    EXPECT_FALSE(f.w.findTimer("Timer1")->enabled());
    EXPECT_TRUE(clock.enabled(row));
}

// A loaded game keeps which entries are listed; their names come back in
// the table's order.
TEST(ResearchList, NamesAreRebuiltFromTheListedEntries) {
    auto state = std::make_unique<GameState>();
    GameState& s = *state;
    s.InventionNames[1] = "left over";
    s.InventionListed[14] = 1;  // Longbow
    s.InventionListed[3] = 1;   // Gunpowder
    s.InventionListed[43] = 1;  // Gold-Mine
    RebuildInventionNames(s);
    EXPECT_EQ(s.InventionNames[1].str(), "Gunpowder");
    EXPECT_EQ(s.InventionNames[2].str(), "Longbow");
    EXPECT_EQ(s.InventionNames[3].str(), "Gold-Mine");
    EXPECT_EQ(s.InventionNames[4].str(), "");
    // An update lists what is new once, in its place in the table.
    s.MilitaryInventions[military::kLongbow] = 1;
    s.MilitaryInventions[military::kMusket] = 1;
    UpdateInventionList(s);
    EXPECT_EQ(s.InventionNames[1].str(), "Musket");
    EXPECT_EQ(s.InventionNames[2].str(), "Gunpowder");
    EXPECT_EQ(s.InventionNames[4].str(), "Gold-Mine");
    EXPECT_EQ(s.InventionNames[5].str(), "");
}

// Each of the 49 entries reads its own flag: made alone (its flag exactly
// 1), it is the one listed, with its own text; at 2 (a forgotten colony
// site) or 0 it is not made.
TEST(ResearchList, EachEntryReadsItsOwnFlag) {
    enum Source { Military, Site, Agrarian, Building, Geology };
    const struct {
        Source source;
        int index;
        const char* text;
    } entries[kInventionEntries] = {
        {Military, 9, "Canon"},          {Military, 8, "Musket"},         {Military, 3, "Gunpowder"},
        {Military, 10, "Greek Seefire"}, {Military, 12, "Alloy"},         {Military, 6, "Crossbow"},
        {Military, 5, "Turkish Bow"},    {Military, 13, "Chained Armour"}, {Military, 11, "Sea-Catapult"},
        {Military, 7, "Helepolis"},      {Military, 4, "Combustible projectile"}, {Military, 16, "Nordic Ships"},
        {Military, 17, "Sailing Ships"}, {Military, 1, "Longbow"},        {Military, 2, "Bolt Ballista"},
        {Military, 14, "Thoroughbred Horse"}, {Military, 15, "Race Of Camels"},
        {Site, 1, "Discovery Of Sahel"}, {Site, 2, "Discovery Of Eastern Afri"}, {Site, 3, "Discovery Of Western Afri"},
        {Site, 4, "Discovery Of The Canaries"}, {Site, 5, "Discovery Of Azores"}, {Site, 6, "Discovery Of America"},
        {Site, 7, "Discovery Of Greenland"}, {Site, 8, "Discovery Of Island"}, {Site, 9, "Discovery Of Faeroe"},
        {Site, 10, "Discovery Of Spitsbergen"}, {Site, 11, "Discovery Of China"},
        {Agrarian, 1, "Crop Rotation"},  {Agrarian, 2, "New Kind Of Cereals"}, {Agrarian, 3, "Irrigation"},
        {Agrarian, 4, "Potato"},         {Agrarian, 5, "Corn"},            {Military, 18, "Chivalry"},
        {Building, 1, "Bastions"},       {Building, 2, "Tunnels"},         {Building, 3, "Improved Construction"},
        {Building, 4, "Coordinated Administratio"}, {Building, 5, "Bookkeeping"},
        {Building, 6, "Development Of Teachings"}, {Building, 7, "Medical Development"},
        {Building, 8, "Medicinal Herb"},
        {Geology, 1, "Gold-Mine"},       {Geology, 2, "Silver-Mine"},      {Geology, 3, "Copper-Mine"},
        {Geology, 4, "Tin-Mine"},        {Geology, 5, "Salt-Mine"},        {Geology, 6, "Iron-Mine"},
        {Geology, 7, "Marble-Mine"},
    };
    auto flag = [](GameState& s, Source source, int index) -> uint8_t& {
        switch (source) {
            case Military: return s.MilitaryInventions[index];
            case Site: return s.ColonySiteState[index];
            case Agrarian: return s.AgrarianInventions[index];
            case Building: return s.BuildingInventions[index];
            case Geology: return s.GeologyFinds[index];
        }
        return s.MilitaryInventions[index];
    };
    for (int k = 1; k <= kInventionEntries; ++k) {
        const auto& e = entries[k - 1];
        SCOPED_TRACE(e.text);
        EXPECT_EQ(InventionListEntry(k).text, e.text);
        for (const uint8_t value : {uint8_t{1}, uint8_t{2}, uint8_t{0}}) {
            auto state = std::make_unique<GameState>();
            GameState& s = *state;
            flag(s, e.source, e.index) = value;
            for (int other = 1; other <= kInventionEntries; ++other)
                EXPECT_EQ(InventionEntryMade(s, other), value == 1 && other == k) << "entry " << other;
            UpdateInventionList(s);
            EXPECT_EQ(s.InventionNames[1].str(), value == 1 ? e.text : "") << int{value};
            EXPECT_EQ(s.InventionListed[k], value == 1 ? 1 : 0) << int{value};
        }
    }
}

}  // namespace research_window_test
