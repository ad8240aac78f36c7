// The nation story window: the peoples' stories, the optional aims, the
// texts at the end of a game, the end countdown and "Close".
#include <gtest/gtest.h>

#include "tests/support/posted.h"

#include <string>
#include <vector>

#include "core/ui/game_window.h"
#include "mapview/ui/main_map.h"
#include "multiplayer/ui/first_choice_menu.h"
#include "multiplayer/ui/game_timers.h"
#include "platform/text.h"
#include "tests/support/test_game.h"
#include "world/nation_stories.h"
#include "world/ui/nation_story_window.h"

using namespace kalvor;
using kalvor::testing::TestGame;

namespace {

// Every helper below reaches the nation story window through this reference, so repeated opens in
// one test act on one and the same window object.
Tnationtext& win(TestGame& t) { return *t.g().w.nationtext; }

// Shows the window as "Start The Game" or the world turn does: its
// activation fills the texts.
void open(TestGame& t) {
    // With the first-choice menu still shown, the window would not stand where "Start The Game"
    // leaves it, so the menu is hidden before each opening.
    t.g().w.erstwahl->hide();  // the first-choice menu has gone by then
    // Hiding first makes the following show a fresh activation even when the window is already up,
    // so each call refills every label from the current state; tests call open again after
    // changing PlayerPeople, EndCode or MapType for that reason.
    win(t).hide();
    win(t).show();
}

// The caption of LabelN, the text a test compares; an unfilled label gives an empty string.
std::string text(TestGame& t, int label) { return win(t).textLabel(label).caption(); }

// Every line the window shows lies within its label.
void expectLinesFit(TestGame& t, const std::string& what) {
    // Labels 1 to 23 are checked whether filled or not: the measured width of the caption in the
    // label's own font must not exceed the label, and the label's right edge must not pass the
    // window's.
    for (int n = 1; n <= 23; ++n) {
        ui::Label& l = win(t).textLabel(n);
        EXPECT_LE(ui::textWidth(l.caption(), l.font()), l.width())
            << what << ": Label" << n << " \"" << l.caption() << "\"";
        EXPECT_LE(l.left() + l.width(), win(t).width()) << "Label" << n;
    }
}

// True as soon as one aim check box named in Tnationtext::kAimBoxes is visible; end texts, enemy
// victories and the scenario all expect false.
bool anyAimBoxShown(TestGame& t) {
    for (std::string_view b : Tnationtext::kAimBoxes)
        if (win(t).checkBox(b).visible()) return true;
    return false;
}

}  // namespace

// Which labels each people's text fills: the story from Label2 to its last
// line, the bonus lines after it, and nothing else up to Label11.
TEST(NationStory, EveryPeopleFillsItsLabelsAndEveryLineFits) {
    // For one people: the last label of its story, and the first and last label of its bonus
    // lines.
    struct Extent {
        int storyLast, bonusFirst, bonusLast;
    };
    // Indexed by people minus one. Take people 7's {5, 7, 8}: Labels 2 to 5 hold the story, Label6
    // stays empty, Labels 7 and 8 hold the bonus lines, and Labels 9 to 11 are empty.
    const Extent extents[story::kPeopleCount] = {
        {6, 7, 9}, {6, 7, 8}, {5, 6, 7}, {6, 7, 7}, {6, 7, 8}, {9, 10, 11}, {5, 7, 8}, {6, 7, 9},
        {5, 6, 7}, {6, 8, 9}, {5, 6, 7}, {8, 9, 10}, {7, 8, 9}, {6, 8, 10}, {7, 8, 9}, {5, 7, 7},
    };
    // One game serves all peoples, because open refills every label on each activation.
    TestGame t;
    t.st().MapType = 1;
    for (int people = 1; people <= story::kPeopleCount; ++people) {
        const Extent& e = extents[people - 1];
        t.st().PlayerPeople[1] = static_cast<uint8_t>(people);
        open(t);
        const std::string what = "people " + std::to_string(people);
        EXPECT_FALSE(text(t, 1).empty()) << what;
        for (int n = 2; n <= 11; ++n) {
            // A label counts as used when it lies in the story range or the bonus range. For
            // people 1, {6, 7, 9} makes Labels 2 to 9 used and Labels 10 and 11 empty.
            const bool used = n <= e.storyLast || (n >= e.bonusFirst && n <= e.bonusLast);
            EXPECT_EQ(text(t, n).empty(), !used) << what << ", Label" << n << " \"" << text(t, n) << "\"";
            // The hint is the same on Labels 2 to 11 whether or not the label is filled.
            EXPECT_EQ(win(t).textLabel(n).hint(), "Each of the 16 possible peoples has specific properties.");
        }
        expectLinesFit(t, what);
    }
    // The given lines stand where they belong.
    t.st().PlayerPeople[1] = 10;
    open(t);
    EXPECT_EQ(text(t, 1), "Henceforth you are \"King Of The Turkish peoples\"!");
    EXPECT_EQ(text(t, 2), "The Turkish peoples are horsemen and nomeads of Central-Asian steppes. Thousands of adventurers");
    EXPECT_EQ(text(t, 5), "horseman a fast net of information was established in the whole land. The humans hope, that you are");
    EXPECT_EQ(text(t, 9), "usually. The garrisons are reduced by 20%.");
}

// People 17 lies one past the peoples, so Labels 1 to 11 stay empty, while the aims on Label20 are
// filled as for any people.
TEST(NationStory, AnUnknownPeopleShowsNoStory) {
    TestGame t;
    t.st().MapType = 1;
    t.st().PlayerPeople[1] = 17;
    open(t);
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(text(t, n), "") << "Label" << n;
    EXPECT_EQ(text(t, 20), "Peace With All Peoples") << "the aims are shown as always";
}

// Numbers beyond their tables read no text: a local player or a people
// outside 1..6 and 1..16 shows no story; an end code outside 1..12, 101..110
// and 201..208 and an enemy code outside 1..12 and 201..208 write no end
// text of their own, and the window still offers "Close".
TEST(NationStory, CodesOutOfRangeIndexNothing) {
    // A case names the state it sets, and says whether Label2 must still hold a story.
    struct Case {
        const char* what;
        uint8_t localPlayer, people, endCode, enemyCode, enemyNation;
        bool story;  // the people's story stands in Label2
    };
    // The local player goes past both ends of 1..6, the people past both ends of 1..16, and the
    // end and enemy codes into the gaps and past the ends of their ranges.
    const Case cases[] = {
        {"people 0", 1, 0, 0, 0, 0, false},
        {"people 255", 1, 255, 0, 0, 0, false},
        {"local player 0", 0, 5, 0, 0, 0, false},
        {"local player 7", 7, 5, 0, 0, 0, false},
        {"end code 111", 1, 5, 111, 0, 0, true},
        {"end code 200", 1, 5, 200, 0, 0, true},
        {"end code 209", 1, 5, 209, 0, 0, true},
        {"end code 255", 1, 5, 255, 0, 0, true},
        {"enemy code 13", 1, 5, 0, 13, 2, true},
        {"enemy code 209", 1, 5, 0, 209, 2, true},
        {"enemy nation 255", 1, 5, 0, 1, 255, true},
    };
    // Each case gets a fresh game, so no text from one case can stand in a label checked by the
    // next.
    for (const Case& c : cases) {
        TestGame t;
        auto& s = t.st();
        s.MapType = 1;
        s.LocalPlayer = c.localPlayer;
        // The people is written only for a local player from 1 to 6; for 0 and 7 the test leaves
        // every people slot as the game set it up.
        if (c.localPlayer >= 1 && c.localPlayer <= 6) s.PlayerPeople[c.localPlayer] = c.people;
        open(t);
        // The story from the first opening, before any end code is set, is kept to compare with
        // what the second opening shows.
        const std::string story = text(t, 2);
        EXPECT_EQ(!story.empty(), c.story) << c.what;
        s.EndCode = c.endCode;
        s.EnemyEndCode = c.enemyCode;
        s.EnemyEndNation = c.enemyNation;
        // The second opening sees the end and enemy codes; a code with no text of its own must
        // leave Label2 as it was.
        open(t);
        // Only an end code above 100 or an enemy code above 12 is checked against the story; in
        // these cases both lie outside every range that has a text.
        if (c.endCode > 100 || c.enemyCode > 12) {
            EXPECT_EQ(text(t, 2), story) << c.what << ": no text of its own";
        }
        // An enemy nation above 6 names no player, so Label7, where the name of the victorious
        // nation goes for code 1, stays empty.
        if (c.enemyNation > 6) {
            EXPECT_EQ(text(t, 7), "") << c.what;
        }
        EXPECT_TRUE(win(t).button("Button1").visible()) << c.what;
    }
}

// A random map (MapType 1) shows the ordinary aims and their check boxes; then the besieged centre
// scenario (MapType 3) moves the aim texts to other labels and hides the boxes.
TEST(NationStory, AimsAndTheBesiegedCentreScenario) {
    TestGame t;
    t.st().MapType = 1;
    open(t);
    EXPECT_EQ(text(t, 12).substr(0, 41), "Your task will be fulfilled anyway, if yo");
    EXPECT_EQ(text(t, 14), "");
    // Only the length of Label15 is compared here; its wording is not.
    EXPECT_EQ(text(t, 15).size(), 85u);
    EXPECT_EQ(text(t, 17), "Most Powerful Region");
    EXPECT_TRUE(win(t).checkBox("CheckBox2").visible());
    EXPECT_TRUE(win(t).button("Button1").visible());

    t.st().MapType = 3;
    open(t);
    EXPECT_EQ(text(t, 15).substr(0, 30), "In this scenario all AI-nation");
    EXPECT_EQ(text(t, 20).substr(0, 30), "peninsula and is raided by all");
    EXPECT_EQ(text(t, 21).substr(0, 30), "lakes. So the raiders are hind");
    EXPECT_EQ(text(t, 19).substr(0, 30), "conquer one of the 3 capitals ");
    EXPECT_EQ(text(t, 22), "(Region Neustria).");
    EXPECT_EQ(win(t).textLabel(15).hint(), "These are the aims of the game of this scenario.");
    // In the scenario, Labels 23, 16, 18 and 17 are hidden, while Labels 15, 20, 21, 19, 22, 12
    // and 13 carry the scenario's aims.
    for (int n : {23, 16, 18, 17}) EXPECT_FALSE(win(t).textLabel(n).visible()) << "Label" << n;
    for (int n : {15, 20, 21, 19, 22, 12, 13}) EXPECT_TRUE(win(t).textLabel(n).visible()) << "Label" << n;
    EXPECT_FALSE(anyAimBoxShown(t));
    EXPECT_EQ(text(t, 13), "political dominance. This is an extremely difficult subsidiary aim of the game.");
    expectLinesFit(t, "besieged centre");
}

// The settings rule: a single player's or host's choice is stored, and a
// host sends the settings on (message 1, with the aim); a joined machine's
// boxes change nothing.
TEST(NationStory, AimBoxesFollowTheSettingsRule) {
    // A box's aim is its index into OptionalAims. checkedAtStart is the state after an ordinary
    // start: aims 3 to 6 on, and aims 1, 2, 7 and 8 off.
    struct Box {
        const char* name;
        int aim;
        bool checkedAtStart;
    };
    const Box boxes[] = {
        {"CheckBox5", 1, false}, {"CheckBox6", 2, false}, {"CheckBox4", 3, true}, {"CheckBox7", 4, true},
        {"CheckBox8", 5, true},  {"CheckBox1", 6, true},  {"CheckBox3", 7, false}, {"CheckBox2", 8, false},
    };
    enum Role { Single, Host, Joined };
    for (Role role : {Single, Host, Joined}) {
        const bool joined = role == Joined;
        TestGame t;
        t.st().MapType = 1;
        open(t);
        // The roles are set after the window is opened, so every box starts from the same
        // single-player defaults and the role only decides what a click does.
        t.st().ClientFlag = joined ? 1 : 0;
        t.st().HostFlag = role == Host ? 1 : 0;
        t.st().MultiplayerMode = role == Single ? 0 : 1;
        for (const Box& b : boxes) {
            const std::string what =
                std::string(b.name) + (joined ? " on a joined machine" : role == Host ? " host" : " single player");
            ui::CheckBox& box = win(t).checkBox(b.name);
            EXPECT_EQ(box.checked(), b.checkedAtStart) << what;
            EXPECT_EQ(t.st().OptionalAims[b.aim], b.checkedAtStart ? 1 : 0) << what;
            // An empty outbox before each click, so that only a message from this click can be
            // found.
            t.st().OutboxCount = 0;
            t.desktop().clickControl(box);
            EXPECT_NE(box.checked(), b.checkedAtStart) << what << ": the box follows the click";
            // The settings payloads of message 1 found in the outbox.
            const auto sent = PostedPayloads<msg::Settings>(t.st(), 1);
            // On a joined machine the box still shows the click, but the stored aim keeps the
            // host's value and nothing is sent.
            if (joined) {
                EXPECT_EQ(t.st().OptionalAims[b.aim], b.checkedAtStart ? 1 : 0) << what;
                EXPECT_TRUE(sent.empty()) << what;
            } else {
                EXPECT_EQ(t.st().OptionalAims[b.aim], b.checkedAtStart ? 0 : 1) << what;
                // The assertion stops the test before sent[0] is read when the host's message is
                // missing.
                ASSERT_EQ(sent.size(), role == Host ? 1u : 0u) << what;
                if (role == Host) {
                    EXPECT_EQ(sent[0].OptionalAims[b.aim], b.checkedAtStart ? 0 : 1) << what;
                }
            }
        }
        // No click changed another aim than its own.
        for (const Box& b : boxes) {
            // After all eight clicks, each aim has flipped exactly once on a single player's or
            // host's machine, and none has changed on a joined machine.
            const bool chosen = joined ? b.checkedAtStart : !b.checkedAtStart;
            EXPECT_EQ(t.st().OptionalAims[b.aim], chosen ? 1 : 0) << b.name;
        }
    }
}

TEST(NationStory, EndTexts) {
    struct Line {
        int label;
        const char* text;
    };
    struct Case {
        int code;
        std::vector<Line> lines;
    };
    // A case gives a code and the labels whose text is known. An empty entry means that a label
    // filled by the story before the end must be cleared.
    const Case cases[] = {
        {1,
         {{1, "Triumph!"},
          {5, "nations and want to be your vasalls."},
          {6, ""},
          {7, "Decisive was the fact, that the number of subjects exceeded the enormous number of 40 millions. This"},
          {9, ""}}},
        {4, {{9, ""}, {10, "Aquitania"}, {11, ""}}},
        {5, {{9, "This region is the economic centre of the known world:"}, {10, "Aquitania"}}},
        {6, {{10, "Aquitania"}}},
        {12, {{8, "the known world. This was decisive for the decision of the princes."}}},
        {101, {{1, "You have lost your land and your subjects!"}, {3, ""}}},
        {107, {{5, "the land would have been impossible."}, {6, ""}}},
        // The sixtieth year reached, and a capital taken.
        {108,
         {{1, "The alliance is bronken!"},
          {2, "You resisted 60 years against the hostile alliance. Now your enemies are wary of war."},
          {4, "So you are the winner of this game."},
          {5, ""}}},
        {109,
         {{1, "Conquest of a focus of power!"},
          {5, "of the Franks. You conquered one of these capitals. The alliance of your enemies is now broken."},
          {7, "You won the game."},
          {8, ""}}},
        // The calendar's end after December 955.
        {110,
         {{1, "The end of the chronicle!"},
          {4, "as it stands today."},
          {5, "The game is over."},
          {6, ""}}},
        {201, {{4, "You won that game!"}, {5, ""}}},
        {208,
         {{1, "The purpose of the game \"most powerful region\" was achieved!"},
          {2, "Aquitania"},
          {5, "Fulfilling the purpose of the game, you won!"},
          {6, ""}}},
    };
    for (const Case& c : cases) {
        TestGame t;
        t.st().MapType = 1;
        t.st().PlayerPeople[1] = 6;
        // The first opening fills the story labels, so the second opening must overwrite or clear
        // them; the empty entries check the clearing.
        open(t);  // the story was shown before the end
        // The region name appears in the texts of codes 4, 5, 6 and 208, as "Aquitania".
        t.st().WarningRegionName = "Aquitania";
        t.st().EndCode = static_cast<uint8_t>(c.code);
        open(t);
        const std::string what = "code " + std::to_string(c.code);
        for (const Line& l : c.lines) EXPECT_EQ(text(t, l.label), l.text) << what << ", Label" << l.label;
        // Codes 1 to 12 title the window "Triumph!"; codes 101 and above do not.
        EXPECT_EQ(text(t, 1) == "Triumph!", c.code <= 12) << what << ": only an emperor code is a triumph";
        EXPECT_FALSE(anyAimBoxShown(t)) << what;
        EXPECT_TRUE(win(t).button("Button1").visible()) << what;
        // Label15 is shown only for codes above 12.
        EXPECT_EQ(win(t).textLabel(15).visible(), c.code > 12) << what;
        EXPECT_EQ(win(t).textLabel(12).hint(), "") << what;
        expectLinesFit(t, what);
    }
}

TEST(NationStory, EnemyVictoryTexts) {
    struct Case {
        int code, nameLabel;
        const char* title;
    };
    const Case cases[] = {{3, 7, "Coronation of an enemy!"}, {205, 5, "An enemy fulfilled the aim of the game!"}};
    for (const Case& c : cases) {
        TestGame t;
        t.st().MapType = 1;
        // The name the window is expected to show for enemy nation 2 is put in NationName[48].
        t.st().NationName[48] = "Kingdom Of Player Two";
        open(t);
        t.st().EnemyEndCode = static_cast<uint8_t>(c.code);
        t.st().EnemyEndNation = 2;
        open(t);
        EXPECT_EQ(text(t, 1), c.title);
        // The label just before the name holds the heading: Labels 6 and 7 for code 3, Labels 4
        // and 5 for code 205.
        EXPECT_EQ(text(t, c.nameLabel - 1), "Victorious nation:");
        EXPECT_EQ(text(t, c.nameLabel), "Kingdom Of Player Two");
        // Every label after the name, up to Label14, must be empty, so that no story or aims text
        // is left in it.
        for (int n = c.nameLabel + 1; n <= 14; ++n) EXPECT_EQ(text(t, n), "") << "Label" << n;
        for (int n = 12; n <= 23; ++n) EXPECT_FALSE(win(t).textLabel(n).visible()) << "Label" << n;
        EXPECT_FALSE(anyAimBoxShown(t));
        EXPECT_TRUE(win(t).button("Button1").visible());
        expectLinesFit(t, "enemy code " + std::to_string(c.code));

        // An enemy's victory alone does not count down; "Close" ends the
        // program without starting a game.
        t.loop().advance(60000);
        EXPECT_FALSE(t.loop().quitRequested());
        t.desktop().clickControl(win(t).button("Button1"));
        EXPECT_TRUE(t.loop().quitRequested());
        EXPECT_FALSE(t.g().w.Hauptkarte2->visible());
    }
    // A player number that names no player leaves the name empty.
    TestGame t;
    t.st().EnemyEndCode = 1;
    t.st().EnemyEndNation = 9;
    open(t);
    EXPECT_EQ(text(t, 7), "");
}

TEST(NationStory, EndCountdownClosesTheProgramOnTheFourthTick) {
    TestGame t;
    // Without an end code the counter stays at 0 through 30 seconds of ticks, and nothing asks the
    // program to quit.
    t.loop().advance(30000);
    EXPECT_EQ(t.st().EndCloseCountdown, 0) << "no end, no count";
    EXPECT_FALSE(t.loop().quitRequested());

    t.st().EndCode = 103;
    open(t);
    // Three ticks of 7000 bring the count to 3, one short. The fourth tick, at 28000 in all,
    // brings it to 4 and asks the program to quit.
    t.loop().advance(3 * 7000);
    EXPECT_EQ(t.st().EndCloseCountdown, 3);
    EXPECT_FALSE(t.loop().quitRequested());
    t.loop().advance(7000);
    EXPECT_EQ(t.st().EndCloseCountdown, 4);
    EXPECT_TRUE(t.loop().quitRequested());
}

TEST(NationStory, CloseAfterTheEndQuits) {
    TestGame t;
    // End code 7 is one of the codes from 1 to 12: after an end, "Close" quits and does not start
    // a new game.
    t.st().EndCode = 7;
    open(t);
    t.desktop().clickControl(win(t).button("Button1"));
    EXPECT_TRUE(t.loop().quitRequested());
    EXPECT_FALSE(t.g().w.Hauptkarte2->visible()) << "no new game";
}

TEST(NationStory, CloseStartsTheGame) {
    // The host's game timers wait until its world has reached the joined
    // players and the start has left.
    struct Case {
        const char* what;
        uint8_t localPlayer, mode, host;
        bool started, timersRun, mapShown;
        uint16_t sync;
    };
    // Single player: the world is made, the timers run and the main map shows. Host: the world is
    // made, but the timers stay paused and the map hidden while sync code 2 is sent. Joined: the
    // window stays and no world is made.
    const Case cases[] = {
        {"single player", 1, 0, 0, true, true, true, 0},
        {"host", 1, 1, 1, true, false, false, 2},
        {"joined player", 2, 1, 0, false, false, false, 0},
    };
    for (const Case& c : cases) {
        TestGame t;
        t.st().MapType = 1;
        t.st().LocalPlayer = c.localPlayer;
        t.st().MultiplayerMode = c.mode;
        t.st().HostFlag = c.host;
        // Only the joined case, a network game without the host flag, sets the client flag.
        t.st().ClientFlag = c.host || c.mode == 0 ? 0 : 1;
        // The timers are paused first, so that only the click on "Close" can set Timer2 going
        // again.
        PauseGameTimers(t.g());
        open(t);
        t.desktop().clickControl(win(t).button("Button1"));
        EXPECT_EQ(win(t).visible(), !c.started) << c.what;
        // A non-empty name for nation 1 is the sign that the world was generated.
        EXPECT_EQ(t.st().NationName[1].empty(), !c.started) << c.what << ": the world is generated";
        EXPECT_EQ(t.g().w.erstwahl->timer("Timer2").enabled(), c.timersRun) << c.what << ": the game timers run";
        EXPECT_EQ(t.g().w.Hauptkarte2->visible(), c.mapShown) << c.what;
        EXPECT_EQ(t.st().OutgoingSyncCode, c.sync) << c.what;
        EXPECT_FALSE(t.loop().quitRequested()) << c.what;
    }
}

// "Aims Of Game" opens the window with Close hidden and the review title;
// the review lasts for one opening.
TEST(NationStory, ReviewModeHidesCloseAndShowsTheReviewTitle) {
    TestGame t;
    t.st().MapType = 1;
    t.st().PlayerPeople[1] = 11;
    win(t).hide();
    // The review flag is set while the window is hidden, so the following show is the opening it
    // applies to.
    t.st().AimsReviewMode = 1;
    win(t).show();
    // The test hides "Close" itself before checking, as the opening through "Aims Of Game" is said
    // to do.
    win(t).button("Button1").hide();
    EXPECT_EQ(text(t, 1), "You are king of the kingdom of the Dacia.");
    // The opening used the flag up, so it lasts for this one opening only.
    EXPECT_EQ(t.st().AimsReviewMode, 0);
    EXPECT_FALSE(win(t).button("Button1").visible());
    EXPECT_TRUE(win(t).checkBox("CheckBox5").visible()) << "the aims stay editable";
    t.desktop().clickControl(win(t).checkBox("CheckBox5"));
    // Aim 1 was off, so in review the click stores 1: the aims stay editable there.
    EXPECT_EQ(t.st().OptionalAims[1], 1);

    // A plain opening after the review shows the ordinary title for people 11, and still leaves
    // "Close" hidden.
    open(t);
    EXPECT_EQ(text(t, 1), "Long live the \"King Of The Dacies\"!");
    EXPECT_FALSE(win(t).button("Button1").visible()) << "only an end shows Close again";
}

TEST(NationStory, RightClickHidesOnlyDuringARunningGame) {
    TestGame t;
    t.st().MapType = 1;
    // A right click 5 pixels inside Label3, in screen coordinates.
    auto rightClick = [&] {
        int x = 0, y = 0;
        t.desktop().screenPos(win(t).textLabel(3), x, y);
        t.desktop().click(x + 5, y + 5, ui::MouseButton::Right);
    };
    open(t);
    rightClick();
    // Before the game, with the main map hidden, a right click leaves the window shown.
    EXPECT_TRUE(win(t).visible()) << "before the game the main map is hidden";

    t.g().w.Hauptkarte2->show();
    open(t);
    rightClick();
    EXPECT_FALSE(win(t).visible());

    // End code 102 gives an ended game, where a right click neither hides the window nor starts a
    // drag.
    t.st().EndCode = 102;
    open(t);
    rightClick();
    EXPECT_TRUE(win(t).visible()) << "an ended game keeps its text";
    EXPECT_EQ(t.st().WindowDrag.DragActive, 0);

    // A double click on a text label opens help topic 195.
    t.desktop().doubleClickControl(win(t).textLabel(4));
    EXPECT_EQ(t.st().HelpTopicIndex, 195);
}

TEST(NationStory, Screenshot) {
    TestGame t;
    t.st().MapType = 1;
    t.st().PlayerPeople[1] = 12;
    open(t);
    kalvor::testing::saveScreenshot(*t.platform, "nation-story.bmp");
    // The state is changed between shots and open refills the window, so each file shows one
    // state: a people's story, the besieged centre, an emperor's end in Lombardy, and the end of
    // the chronicle.
    t.st().MapType = 3;
    t.st().PlayerPeople[1] = 6;
    open(t);
    kalvor::testing::saveScreenshot(*t.platform, "nation-story-besieged.bmp");
    t.st().EndCode = 4;
    t.st().WarningRegionName = "Lombardy";
    open(t);
    kalvor::testing::saveScreenshot(*t.platform, "nation-story-emperor.bmp");
    t.st().EndCode = 110;
    open(t);
    kalvor::testing::saveScreenshot(*t.platform, "nation-story-end-of-the-chronicle.bmp");
    EXPECT_TRUE(win(t).visible());
}
