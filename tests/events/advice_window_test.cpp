// The advice window: who gives the counsel, each topic's first line as the
// game has always written it and the topics given in full; no topic keeps
// the counsel's lines, and a topic the game does not have shows nothing.
#include <gtest/gtest.h>

#include <string>

#include "events/event_data.h"
#include "events/ui/event_window.h"
#include "state/game_state.h"
#include "tests/support/test_game.h"
#include "turn/clock/world_turn.h"
#include "turn/world/advice_topics.h"

namespace advice_window_test {
using namespace kalvor;
using kalvor::testing::TestGame;


// Reads the caption of the label named "Label" plus n; the tests read the header from Label1 and
// the counsel's five lines from Label2 to Label6.
std::string line(GameWindow& w, int n) { return w.label("Label" + std::to_string(n)).caption(); }

// Hides before showing so that each call is a show from hidden, which is when the tests expect the
// window to take up AdviceTopic and AdviceFromRelative anew.
void reopen(GameWindow& w) {
    w.hide();
    w.show();
}

// Label1 shows this header when AdviceFromRelative is 0 and kRelative when it is 1, as the header
// test below checks.
constexpr const char* kAdministrator = "Advice of an administrator, which you enlisted!";
constexpr const char* kRelative = "Advice of a relative, which works as an administrator!";

// Walks topics 1 to 62 and compares only the opening line; the full counsel of a few topics is
// checked in the next test.
TEST(AdviceWindow, EachTopicOpensWithItsFirstLine) {
    const struct {
        int topic;
        const char* first;
    } cases[] = {
        {1, "The extent of your credits is relatively high. It"},
        {2, "In the capitals of your provinces there exist many"},
        {3, "In the rural areas of your provinces there exist many"},
        {4, "The masons are total overcharged. Increase their"},
        {5, "Your masons are striking undercharged. Order nwe"},
        {6, "At the moment you are not worthy for credits. Nobody"},
        {7, "Your creditors are angry, because you do not pay"},
        {8, "I am sad to tell you, but you are not popular for"},
        {9, "It is very noble to keep the tax-rate so low. But as"},
        {10, "A very high tax-rate in one region upsets its"},
        {11, "Do not encumber your kingdom with too high taxes."},
        {12, "I considered how to increase your popularity. This"},
        {13, "Your subjects are very poor. At the moment you have"},
        {14, "The teachers are overcharched. A good teaching of the"},
        {15, "The teachers of our country are undercharged."},
        {16, "I think the coherence of the crime-rate and a low"},
        {17, "Your majesty can trust in me, but the mayor part of"},
        {18, "Surely you are aware of the overcharged capacity of"},
        {19, "The motivation of the clerks is enormous."},
        {20, "I noticed, that the motivation of the clerks is"},
        {21, "The clergymen are overcharged. You should consider to"},
        {22, "The clergymen of your country are undercharged."},
        {23, "The doctors are generally overcharged."},
        {24, "The doctors are undercharged. My advice is to dismiss"},
        {25, "The big and expensive administration centre is unused"},
        {26, "Our diplomates do not have an easy mission. Their"},
        {27, "You pay too much diplomates. Dismiss some of them"},
        {28, "At the moment secret operations are not useful. Many"},
        {29, "It is not wise to waste gold by paying agents without"},
        {30, "At the moment there are no agents enlisted, though the"},
        {31, "Offer your subjects feasts, orations, travel through"},
        {32, "Do not exaggerate people with feasts, alms, orations"},
        {33, "Prohibit the trade with slaves! The mayor part of"},
        {34, "Only a small minority of people confesses to"},
        {35, "People do not appreciate the rigid justice, especially"},
        {36, "The criminality is threatening, the security-clerks"},
        {37, "Cour country has a considerable pagan minority."},
        {38, "In your country exists an important Islamic minority."},
        {39, "There exists an important Christian minority in our"},
        {40, "I personally think, your majesty should impart his"},
        {41, "People hate you at the moment. So the liberty of"},
        {42, "I advice you to donate alms to the Christians."},
        {43, "My advice is to promote the Moslems with donations"},
        {44, "According to my opinion the pagans of the country"},
        {45, "I am sure the military salary is too low. This is the"},
        {46, "Pay less salary to the army. The troops are highly"},
        {47, "There exists no reason to keep the smithies unused."},
        {48, "There exists no reason to keep the smithies unused."},
        {49, "There exists no reason to keep the smithies unused."},
        {50, "A cavalry of at least 8000 men is in danger of"},
        {51, "You should cautios with the order \"forced march\","},
        {52, "Be aware that armies, which march through deserted"},
        {53, "Cancel the order for the production of iron-weapons,"},
        {54, "Cancel the order for the production of wooden"},
        {55, "Cancel the order for the production of bronze-"},
        {56, "Cancel the order for the production of bronze-"},
        {57, "The costs for army and clerks aggravate the"},
        {58, "An infantry of at least 4000 men is in danger of"},
        {59, "At the moment it is not useful to organize more"},
        {60, "I must inform your majesty of a dangerous situation."},
        {61, "I have observed our finances anxiously. We pay our"},
        {62, "The number of buildings in a capital of a region is"},
    };
    // One game serves every case, so each reopen replaces the counsel of the topic before it in
    // the same window.
    TestGame t;
    GameState& s = t.st();
    GameWindow& w = *t.g().w.beratung;
    for (const auto& c : cases) {
        // AdviceTopic is a byte, so the topic is narrowed; every case here lies in 1..62.
        s.AdviceTopic = static_cast<uint8_t>(c.topic);
        reopen(w);
        // AdviceFromRelative is never set in this test, so the header stays the administrator's
        // for every topic.
        EXPECT_EQ(line(w, 1), kAdministrator) << c.topic;
        EXPECT_EQ(line(w, 2), c.first) << c.topic;
        // Every topic has its counsel, and it fits the window's lines.
        EXPECT_FALSE(line(w, 3).empty()) << c.topic;
        // Covers all five counsel labels, Label2 to Label6, so a longer line in any of them fails
        // with its topic and label number.
        for (int n = 2; n <= 6; ++n) EXPECT_LE(line(w, n).size(), 54u) << c.topic << " line " << n;
    }
}

// Topics whose five lines are compared whole, empty lines included.
TEST(AdviceWindow, TheTopicsWrittenOutInFull) {
    struct Case {
        int topic;
        // The five expected captions of Label2 to Label6 in order; an empty string means the topic
        // leaves that label blank.
        const char* lines[5];
    };
    const Case cases[] = {
        {12, {"I considered how to increase your popularity. This",
              "is favourable, because they do not like you very much",
              "at the moment. \"Bread and games\" is my proposal.",
              "Please the subjects with feasts, alms, orations and", "travels."}},
        {47, {"There exists no reason to keep the smithies unused.", "The production in the smithies does not cost much",
              "gold and the finances are stabil. There is enough",
              "iron, which can be used to produce iron-weapons.", "This will make armies cheaper."}},
        {48, {"There exists no reason to keep the smithies unused.", "The production in the smithies does not cost much",
              "gold and the finances are stabil. There is enough",
              "wood, which can be used to produce wood-weapons.", "This will make armies cheaper."}},
        {49, {"There exists no reason to keep the smithies unused.", "The production in the smithies does not cost much",
              "gold and the finances are stabil. There is enough",
              "copper and tin, which can be used to produce bronze-", "weapons."}},
        {55, {"Cancel the order for the production of bronze-", "weapons, because you have not enough copper.",
              "Otherwise you pay for a futile maintainance of", "production.", ""}},
        {56, {"Cancel the order for the production of bronze-", "weapons, because you have not enough tin.",
              "Otherwise you pay for a futile maintainance of", "production.", ""}},
        {62, {"The number of buildings in a capital of a region is", "very high, but you can order new buildings.", "",
              "", ""}},
    };
    TestGame t;
    GameState& s = t.st();
    GameWindow& w = *t.g().w.beratung;
    for (const Case& c : cases) {
        // A long counsel first, so that the lines a topic leaves empty show
        // as empty.
        s.AdviceTopic = 1;
        reopen(w);
        s.AdviceTopic = static_cast<uint8_t>(c.topic);
        // The second reopen shows the topic under test over topic 1's long counsel, so a label the
        // topic does not fill would still hold topic 1's text.
        reopen(w);
        // Index n maps to label n + 2, so lines[0] is checked against Label2.
        for (int n = 0; n < 5; ++n) EXPECT_EQ(line(w, n + 2), c.lines[n]) << c.topic << " line " << n + 2;
    }
}

// Checks the header switch on AdviceFromRelative and what a show keeps when the topic is 0 or out
// of range.
TEST(AdviceWindow, TheHeaderNamesWhoAdvisesAndNoTopicKeepsTheCounsel) {
    TestGame t;
    GameState& s = t.st();
    GameWindow& w = *t.g().w.beratung;
    s.AdviceTopic = 7;
    s.AdviceFromRelative = 1;
    reopen(w);
    EXPECT_EQ(line(w, 1), kRelative);
    // Topic 7 with the relative as adviser sets the counsel that the cases below expect to stay.
    EXPECT_EQ(line(w, 2), "Your creditors are angry, because you do not pay");

    // No topic: the header follows the adviser, the counsel stays.
    s.AdviceTopic = 0;
    s.AdviceFromRelative = 0;
    reopen(w);
    EXPECT_EQ(line(w, 1), kAdministrator);
    // Only the header moves back to the administrator; Label2 still shows topic 7's line from the
    // show before.
    EXPECT_EQ(line(w, 2), "Your creditors are angry, because you do not pay");

    // A topic the game does not have changes nothing at all.
    for (int topic : {63, 200, 255}) {
        s.AdviceTopic = static_cast<uint8_t>(topic);
        s.AdviceFromRelative = 1;
        reopen(w);
        // Although AdviceFromRelative is 1 here, the header stays the administrator's from the
        // last show, so a topic past 62 leaves even Label1 as it was.
        EXPECT_EQ(line(w, 1), kAdministrator) << topic;
        EXPECT_EQ(line(w, 2), "Your creditors are angry, because you do not pay") << topic;
    }
}

// Every topic of the table has its counsel in the window's file, and the
// file holds no counsel of a topic the table lacks.
TEST(AdviceWindow, TheTableAndTheTextsNameTheSameTopics) {
    // Loads the window's text data by its name; any parse error stops the test before the topics
    // are compared.
    const EventData& data = EventDataOf("beratung");
    ASSERT_TRUE(data.errors.empty()) << ::testing::PrintToString(data.errors);
    // Each row of the topic table needs a text group named by its topic number, holding exactly
    // five texts, one per counsel label.
    for (const AdviceTopicRow& row : AdviceTopics()) {
        const auto* texts = data.group(std::to_string(row.topic));
        ASSERT_NE(texts, nullptr) << "no counsel for topic " << int(row.topic);
        EXPECT_EQ(texts->size(), 5u) << int(row.topic);
    }
    // Every group apart from the two headers must name a topic in the table; a name that is not a
    // number makes std::stoi throw, which fails the test.
    for (const auto& [group, texts] : data.groups) {
        if (group == "administrator" || group == "relative") continue;
        EXPECT_NE(FindAdviceTopic(std::stoi(group)), nullptr) << group;
    }
}

// The world turn's prelude shows the window with the counsel its
// advisers chose, and hides it on a tick without one.
TEST(AdviceWindow, ThePreludeShowsTheCounselAndHidesTheWindowAfter) {
    TestGame t;
    GameState& s = t.st();
    GameWindow& w = *t.g().w.beratung;
    // Sets up a year-3 game for local player 1 with creditors angry, the state under which topic 7
    // is expected to be chosen.
    s.Year = 3;
    s.LocalPlayer = 1;
    s.RelativeStatus[30] = 106;  // a relative serving as administrator
    s.CreditRisk = 200;          // creditors angry
    // Every other topic waits.
    auto othersWait = [&s] {
        for (int topic = 1; topic <= advice::kTopicCount; ++topic)
            if (topic != 7) s.AdviceCooldown[topic] = advice::kDelay;
    };
    // The one-in-ten draw comes up within a few ticks.
    for (int tick = 0; tick < 200 && !w.visible(); ++tick) {
        othersWait();
        AdvicePrelude(t.sim());
    }
    ASSERT_TRUE(w.visible());
    // The prelude records the chosen topic in AdviceTopic, which the window then shows.
    EXPECT_EQ(s.AdviceTopic, 7);
    // The relative's header follows from the RelativeStatus value set above.
    EXPECT_EQ(line(w, 1), kRelative);
    EXPECT_EQ(line(w, 2), "Your creditors are angry, because you do not pay");
    // Given, the topic waits; with nothing else to say the window goes.
    othersWait();
    AdvicePrelude(t.sim());
    // One prelude after topic 7 was given, its cooldown stands at kDelay - 1, so the topic cannot
    // come up again at once.
    EXPECT_EQ(s.AdviceCooldown[7], advice::kDelay - 1);
    // With topic 7 cooling down and all others held at kDelay, no topic is given on this call, and
    // the prelude hides the window.
    EXPECT_FALSE(w.visible());
}

}  // namespace advice_window_test
