// The diplomacy, answers and agents windows as a player uses them: a nation
// chosen from the list, the order and mission boxes pressed with each
// button, the declaration of war, the nations' answers shown and a tribute
// accepted; and the whole way from a declaration to the nation's answer in
// a running game.
#include <gtest/gtest.h>

#include "state/state_schema.h"
#include "help/ui/help_window.h"
#include "mapview/ui/tool_bar.h"
#include "platform/text.h"
#include "realm/agents.h"
#include "realm/diplomatic_answers.h"
#include "realm/foreign_affairs.h"
#include "tests/realm/foreign_windows_fixture.h"

namespace kalvor {
namespace {

using testing::ForeignWindows;

constexpr int kFrankRealm = 3;

TEST(DiplomacyWindow, AnOrderBoxGivesAndWithdrawsItsOrderOnTheLeftButtonOnly) {
    ForeignWindows f;
    Tdiplomatie& w = f.diplomacy;
    ASSERT_EQ(w.get<ui::ComboBox>("ComboBox1").items().size(), 53u);
    f.open(w);
    f.choose(w, "ComboBox1", kFrankRealm - 1);
    const int count = f.s.DiplomatOrderCount;

    f.click(w, "CheckBox6");  // "Menace"
    EXPECT_EQ(f.s.OrderMenace[kFrankRealm][1], 1);
    EXPECT_EQ(f.s.DiplomatOrderCount, count + 1);
    EXPECT_TRUE(w.checkBox("CheckBox6").checked());
    kalvor::testing::saveScreenshot(*f.t.platform, "diplomacy_menace.bmp");
    f.click(w, "CheckBox6");
    EXPECT_EQ(f.s.OrderMenace[kFrankRealm][1], 0);
    EXPECT_EQ(f.s.DiplomatOrderCount, count);
    EXPECT_FALSE(w.checkBox("CheckBox6").checked());

    // A middle press starts a drag and gives no order; the box keeps its look.
    f.click(w, "CheckBox12", ui::MouseButton::Middle);
    EXPECT_EQ(f.s.OrderPeace[kFrankRealm][1], 0);
    EXPECT_FALSE(w.checkBox("CheckBox12").checked());
    EXPECT_EQ(f.s.WindowDrag.DragActive, 1) << "the drag waits for a left release";
    f.s.WindowDrag.DragActive = 0;

    // A right press hides the window and gives no order.
    const uint64_t before = f.gameHash();
    f.click(w, "CheckBox8", ui::MouseButton::Right);
    EXPECT_FALSE(w.visible());
    EXPECT_FALSE(w.checkBox("CheckBox8").checked());
    EXPECT_EQ(f.gameHash(), before);

    // A press whose release leaves the box (a drag of the window) gives the
    // order all the same, and the box shows it.
    f.open(w);
    int x = 0, y = 0;
    ui::CheckBox& trade = w.checkBox("CheckBox8");
    f.t.desktop().screenPos(trade, x, y);
    f.t.desktop().drag(x + 5, y + 5, x + 45, y + 25);
    EXPECT_EQ(f.s.OrderTrade[kFrankRealm][1], 1);
    EXPECT_TRUE(trade.checked());

    // Each box gives its own order.
    const struct {
        const char* box;
        DiplomatOrder order;
    } boxes[] = {
        {"CheckBox1", DiplomatOrder::NonAggression}, {"CheckBox2", DiplomatOrder::Assistance},
        {"CheckBox3", DiplomatOrder::ConcertedAttack}, {"CheckBox4", DiplomatOrder::Marriage},
        {"CheckBox10", DiplomatOrder::MilitaryAdvisors}, {"CheckBox11", DiplomatOrder::AdminKnowledge},
        {"CheckBox5", DiplomatOrder::Tribute}, {"CheckBox12", DiplomatOrder::Peace},
    };
    f.choose(w, "ComboBox1", 7);  // "Avarian Kingdom", nation 8
    for (const auto& b : boxes) {
        f.click(w, b.box);
        EXPECT_TRUE(DiplomatOrderSet(f.s, 1, 8, static_cast<int>(b.order))) << b.box;
    }
    EXPECT_FALSE(DiplomatOrderSet(f.s, 1, 8, static_cast<int>(DiplomatOrder::Menace)));
    // Back to the Franks: their orders come back into the boxes.
    f.choose(w, "ComboBox1", kFrankRealm - 1);
    EXPECT_TRUE(w.checkBox("CheckBox8").checked());
    EXPECT_FALSE(w.checkBox("CheckBox1").checked());
}

TEST(DiplomacyWindow, TheSpecialistsLightenTheOrdersTowardsTheirNations) {
    const struct {
        const char* what;
        int nation;
        int persons[2];
        int change;
    } cases[] = {
        {"Dowell and the Anglosaxonian Realm", 21, {41, 0}, 0},
        {"Geoffrey alone does not cover it", 21, {40, 0}, 1},
        {"both towards the Irish Realm", 19, {40, 41}, -1},
    };
    for (const auto& c : cases) {
        ForeignWindows f;
        for (int p : c.persons)
            if (p) f.s.PersonEmployed[p] = 1;
        f.open(f.diplomacy);
        f.choose(f.diplomacy, "ComboBox1", c.nation - 1);
        const int count = f.s.DiplomatOrderCount;
        f.click(f.diplomacy, "CheckBox8");  // "Trade-Treaty"
        EXPECT_EQ(f.s.DiplomatOrderCount, count + c.change) << c.what;
    }
}

TEST(DiplomacyWindow, TheEmptyEntryChoosesNothing) {
    ForeignWindows f;
    Tdiplomatie& w = f.diplomacy;
    f.open(w);
    f.choose(w, "ComboBox1", kFrankRealm - 1);
    f.click(w, "CheckBox6");
    ASSERT_TRUE(w.checkBox("CheckBox6").checked());
    f.choose(w, "ComboBox1", 52);
    EXPECT_EQ(w.chosenNation(), 0);
    EXPECT_FALSE(w.checkBox("CheckBox6").checked()) << "no nation, no orders shown";
    const uint64_t before = f.gameHash();
    f.click(w, "CheckBox6");
    f.click(w, "CheckBox1");
    f.click(w, "Button1");
    EXPECT_EQ(f.gameHash(), before);
    EXPECT_FALSE(w.checkBox("CheckBox6").checked());
    EXPECT_FALSE(w.checkBox("CheckBox1").checked());
}

TEST(DiplomacyWindow, TheDeclarationOfWarAndTheOrderHelp) {
    ForeignWindows f;
    Tdiplomatie& w = f.diplomacy;
    f.open(w);
    f.choose(w, "ComboBox1", kFrankRealm - 1);
    f.s.DiplomacyMatrix[kFrankRealm][f.N] = f.s.DiplomacyMatrix[f.N][kFrankRealm] = 3;
    f.click(w, "Button1");
    EXPECT_EQ(f.s.DiplomacyMatrix[kFrankRealm][f.N], relation::kWar);
    EXPECT_EQ(f.s.DiplomacyMatrix[f.N][kFrankRealm], relation::kWar);
    EXPECT_EQ(f.s.WarPending[kFrankRealm], 1);
    f.s.WarPending[kFrankRealm] = 0;
    const uint64_t before = f.gameHash();
    f.click(w, "Button1");
    EXPECT_EQ(f.gameHash(), before) << "a second declaration does nothing";
    // The own nation: nothing.
    f.choose(w, "ComboBox1", f.N - 1);
    f.click(w, "Button1");
    EXPECT_EQ(f.gameHash(), before);

    f.t.desktop().doubleClickControl(w.label("Label13"));  // "Menace"
    EXPECT_EQ(f.s.HelpTopicIndex, 48);
    w.bringToFront();
    f.t.desktop().doubleClickControl(w.label("Label2"));
    EXPECT_EQ(f.s.HelpTopicIndex, 35);
}

TEST(DiplomacyWindow, AnOrderFulfilledForTheNationShownLeavesItsBoxAtOnce) {
    ForeignWindows f;
    Tdiplomatie& w = f.diplomacy;
    f.open(w);
    f.choose(w, "ComboBox1", kFrankRealm - 1);
    f.click(w, "CheckBox12");  // "Offer Of Peace"
    f.click(w, "CheckBox6");   // "Menace"
    ASSERT_TRUE(w.checkBox("CheckBox12").checked());
    // Only the Franks answer: the peace the yearly turn decided with them.
    for (int n = 1; n <= kComputerNationCount; ++n)
        if (n != kFrankRealm) f.s.NationProvinces[n] = 0;
    f.s.DiplomacyMatrix[kFrankRealm][f.N] = f.s.DiplomacyMatrix[f.N][kFrankRealm] = relation::kWar;
    f.s.PeacePending[kFrankRealm] = 1;
    DiplomaticAnswersWork(f.sim());
    EXPECT_EQ(f.s.OrderPeace[kFrankRealm][1], 0);
    EXPECT_FALSE(w.checkBox("CheckBox12").checked());
    EXPECT_TRUE(w.checkBox("CheckBox6").checked()) << "the menace stands";
    EXPECT_TRUE(f.answers.visible());
}

TEST(DiplomaticAnswersWindow, ShowsTheAnswerAndAcceptsATributeWhileItIsUp) {
    ForeignWindows f;
    Tdiploevent& w = f.answers;
    EXPECT_EQ(f.text(w, "Label3"), "Offerer:");
    EXPECT_EQ(f.text(w, "Label5"), "Amount:");
    EXPECT_FALSE(w.button("Button1").visible());

    // A tribute wished by the Franks.
    OfferTribute(f.s, kFrankRealm, 9034, 0);
    f.s.DiploMessage = answer::kTributeWished;
    f.s.DiploMessageNation = kFrankRealm;
    w.refresh();
    f.open(w);
    EXPECT_EQ(f.text(w, "Label1"), "A single payment of tribute would please the souvereign:");
    EXPECT_EQ(f.text(w, "Label2"), "") << "one sentence on one line, where it fits";
    EXPECT_EQ(f.text(w, "Label3"), "") << "emptied by every working tick";
    EXPECT_EQ(f.text(w, "Label4"), "Gold");
    EXPECT_EQ(f.text(w, "Label5"), std::string(f.s.NationName[kFrankRealm].str()));
    EXPECT_EQ(f.text(w, "Label6"), "");
    ASSERT_TRUE(w.button("Button1").visible());
    // In the map's lower right corner, above the tool bar.
    EXPECT_LE(w.left() + w.width(), f.t.desktop().width());
    EXPECT_GT(w.left(), f.t.desktop().width() / 2);
    EXPECT_LE(w.top() + w.height(), f.t.g().w.hauptkarte->top());
    kalvor::testing::saveScreenshot(*f.t.platform, "diplomatic_answer_tribute.bmp");
    const int32_t nationGold = f.s.NationGold[kFrankRealm], playerGold = f.s.NationGold[f.N];
    f.click(w, "Button1");
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(f.s.NationGold[kFrankRealm], nationGold + 9034);
    EXPECT_EQ(f.s.NationGold[f.N], playerGold - 9034);
    EXPECT_EQ(f.s.TributeOfferKind, 0) << "accepted once";

    // A tribute offered for peace shows its amount.
    OfferTribute(f.s, kFrankRealm, 0, 8000);
    f.s.DiploMessage = answer::kTributeOffered + 1;
    w.refresh();
    f.open(w);
    EXPECT_EQ(f.text(w, "Label2"), "in exchange forn peace:");
    EXPECT_EQ(f.text(w, "Label4"), std::string(f.s.NationName[kFrankRealm].str()));
    EXPECT_EQ(f.text(w, "Label6"), "8000");
    // The next working tick takes the offer away: "Accept" does nothing.
    WithdrawTributeOffer(f.s);
    const uint64_t before = f.gameHash();
    w.tributzahl(ui::Event{});
    EXPECT_EQ(f.gameHash(), before);

    // Every answer's lines fit the window, as given and as shown.
    for (int m = 1; m <= answer::kLast; ++m) {
        const AnswerLines lines = DiplomaticAnswerLines(m);
        for (std::string_view line : {lines.first, lines.second})
            EXPECT_LE(ui::textWidth(line, w.label("Label1").font()), w.label("Label1").width()) << line;
        for (const std::string& line : AnswerLinesAsShown(lines, w.label("Label1").width()))
            EXPECT_LE(ui::textWidth(line, w.label("Label1").font()), w.label("Label1").width()) << line;
    }

    // A right click hides it; it cannot be dragged.
    f.open(w);
    f.click(w, "Label1", ui::MouseButton::Right);
    EXPECT_FALSE(w.visible());
    f.open(w);
    f.t.desktop().doubleClickControl(w.label("Label1"));
    EXPECT_EQ(f.s.HelpTopicIndex, 35);
}

// A message that fits one line of the window is one sentence there, its
// words as they stand; one too long keeps its two lines as given.
TEST(DiplomaticAnswersWindow, AShortMessageIsOneLine) {
    struct Case {
        std::string_view first, second, shownFirst, shownSecond;
    };
    const Case cases[] = {
        {"This land declares", "war:", "This land declares war:", ""},
        {"Your country wages war", "with:", "Your country wages war with:", ""},
        {"Now there exists an assisstance-", "treaty with:", "Now there exists an assisstance-treaty with:", ""},
        {"Now you wage war with:", "", "Now you wage war with:", ""},
        {"Against all your enemies now exists a", "concerted-attack-treaty with:",
         "Against all your enemies now exists a", "concerted-attack-treaty with:"},
        {"The exchange of informations is a good idea", "thinks a foreign ruler:",
         "The exchange of informations is a good idea", "thinks a foreign ruler:"},
    };
    for (const Case& c : cases) {
        const auto shown = AnswerLinesAsShown({c.first, c.second}, 264);
        EXPECT_EQ(shown[0], c.shownFirst);
        EXPECT_EQ(shown[1], c.shownSecond);
    }
    // A window narrower than the sentence keeps the two lines.
    const auto narrow = AnswerLinesAsShown({"This land declares", "war:"}, ui::textWidth("This land declares war:") - 1);
    EXPECT_EQ(narrow[0], "This land declares");
    EXPECT_EQ(narrow[1], "war:");

    // In the window: the war declared with its nation's name below.
    ForeignWindows f;
    f.s.DiploMessage = answer::kWar + 3;
    f.s.DiploMessageNation = kFrankRealm;
    f.answers.refresh();
    EXPECT_EQ(DiplomaticAnswerLines(f.s.DiploMessage).first, "This land declares");
    EXPECT_EQ(f.text(f.answers, "Label1"), "This land declares war:");
    EXPECT_EQ(f.text(f.answers, "Label2"), "");
    EXPECT_EQ(f.text(f.answers, "Label4"), std::string(f.s.NationName[kFrankRealm].str()));
}

TEST(AgentsWindow, MissionBoxesSendTheAgentsAgainstTheNationChosen) {
    ForeignWindows f;
    Tagenten& w = f.agents;
    ASSERT_EQ(w.get<ui::ComboBox>("ComboBox1").items().size(), 52u);
    EXPECT_EQ(w.chosenNation(), 0) << "no nation at the start";
    EXPECT_TRUE(w.checkBox("CheckBox1").checked()) << "a new game spies on every nation";

    // Before any nation is chosen the boxes change nothing.
    f.open(w);
    uint64_t before = f.gameHash();
    f.click(w, "CheckBox1");
    f.click(w, "CheckBox2");
    EXPECT_EQ(f.gameHash(), before);
    EXPECT_TRUE(w.checkBox("CheckBox1").checked());
    EXPECT_FALSE(w.checkBox("CheckBox2").checked());

    // The Byzantine Empire: espionage runs; pressing it calls the spies back.
    f.choose(w, "ComboBox1", 1);
    EXPECT_TRUE(w.checkBox("CheckBox1").checked());
    const int count = f.s.AgentMissionCount;
    f.click(w, "CheckBox1");
    EXPECT_EQ(f.s.AgentEspionage[2], 0);
    EXPECT_EQ(f.s.AgentMissionCount, count - 1);
    EXPECT_FALSE(w.checkBox("CheckBox1").checked());

    // Sabotage and robbery against nation 5.
    f.choose(w, "ComboBox1", 4);
    f.click(w, "CheckBox2");
    f.click(w, "CheckBox5");
    EXPECT_EQ(f.s.AgentSabotage[5], 1);
    EXPECT_EQ(f.s.AgentRobbery[5], 1);
    EXPECT_EQ(f.s.AgentMissionCount, count + 1);
    kalvor::testing::saveScreenshot(*f.t.platform, "agents_missions.bmp");

    // Each box its mission.
    f.choose(w, "ComboBox1", 48);  // "Player 3": nation 49
    for (int m = 1; m <= kAgentMissionKinds; ++m) {
        const auto box = Tagenten::kMissionBoxes[static_cast<size_t>(m - 1)];
        const bool was = AgentMissionSet(f.s, 49, m);
        f.click(w, box);
        EXPECT_NE(AgentMissionSet(f.s, 49, m), was) << box;
        EXPECT_EQ(w.checkBox(box).checked(), !was) << box;
    }

    // A right press hides the window and sends nobody.
    before = f.gameHash();
    f.click(w, "CheckBox3", ui::MouseButton::Right);
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(f.gameHash(), before);

    f.open(w);
    f.t.desktop().doubleClickControl(w.label("Label7"));
    EXPECT_EQ(f.s.HelpTopicIndex, 34);
}

// A declaration of war in a running game: both sides are at war at once,
// and the nation's answer comes up in the answers window within the game
// seconds of its timer.
TEST(DiplomacyFixture, ADeclarationOfWarIsAnsweredByTheNation) {
    ForeignWindows f;
    Tdiplomatie& w = f.diplomacy;
    int target = 0;
    for (int n = 1; n <= kComputerNationCount && target == 0; ++n)
        if (f.s.NationProvinces[n] > 0 && f.s.DiplomacyMatrix[n][f.N] < relation::kWar) target = n;
    ASSERT_NE(target, 0);
    f.open(w);
    f.choose(w, "ComboBox1", target - 1);
    f.click(w, "Button1");
    EXPECT_EQ(f.s.DiplomacyMatrix[target][f.N], relation::kWar);
    EXPECT_EQ(f.s.DiplomacyMatrix[f.N][target], relation::kWar);

    const std::string name(f.s.NationName[target].str());
    bool answered = false;
    for (int ms = 0; ms < 10 * 60 * 1000 && !answered; ms += 250) {
        f.t.loop().advance(250);
        answered = f.answers.visible() && f.text(f.answers, "Label4") == name &&
                   f.s.DiploMessage >= answer::kWar && f.s.DiploMessage < answer::kPeace;
    }
    ASSERT_TRUE(answered) << "the nation answers within ten minutes of game time";
    EXPECT_EQ(f.s.WarPending[target], 0);
    EXPECT_EQ(f.s.DiplomacyMatrix[target][f.N], relation::kWar);
    EXPECT_TRUE(relation::isHostile(f.s.DiplomacyMatrix[f.N][target]));
    EXPECT_EQ(f.text(f.answers, "Label1"),
              AnswerLinesAsShown(DiplomaticAnswerLines(f.s.DiploMessage), f.answers.label("Label1").width())[0]);
    kalvor::testing::saveScreenshot(*f.t.platform, "diplomacy_war_answered.bmp");
}

}  // namespace
}  // namespace kalvor
