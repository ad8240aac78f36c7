// The session holds, and tells the players what happens, in one process:
// a joined game that never answers during the start is sent away after a
// bounded wait while the others start; a flooding player is sent away and
// told why; the set-up says who joined, that a joined game waits for the
// host, lists the session by the host's computer, keeps a joined player's
// name and shows the joined players their nation's story; the transfer's
// estimate is the time it really takes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/sim.h"
#include "media/memory_session.h"
#include "multiplayer/session_texts.h"
#include "multiplayer/start_transfer.h"
#include "multiplayer/ui/first_choice_menu.h"
#include "savegame/ui/backdrop.h"
#include "state/net_role.h"
#include "tests/support/network_games.h"
#include "tests/support/test_game.h"
#include "app/ui/start_window.h"
#include "world/ui/basic_settings.h"
#include "world/ui/nation_story_window.h"

using namespace kalvor;
using kalvor::testing::Lan;
using kalvor::testing::menu;
using kalvor::testing::TestGame;

namespace {

bool told(TestGame& t, const std::string& text) {
    const auto& m = t.desktop().messages;
    return !text.empty() && std::find(m.begin(), m.end(), text) != m.end();
}

ui::Label& backdropText(TestGame& t) { return t.g().w.hintergrund->label("Label1"); }

std::string thisComputer() {
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    return name;
}

// Advances the listed games only, 10 ms at a time, until `done` or the limit.
template <typename Done>
bool runOnly(const std::vector<TestGame*>& games, Done&& done, uint64_t limitMs) {
    for (uint64_t ms = 0; ms < limitMs; ms += 10) {
        if (done()) return true;
        for (TestGame* g : games) g->loop().advance(10);
    }
    return done();
}

}  // namespace

TEST(SessionHolds, TheTextsAreThere) {
    for (const char* key : {"sent_away_flooding", "sent_away_no_answer", "left_flooding", "left_no_answer",
                            "session_entry", "waiting_for_host", "world_arriving", "joined_list", "transfer_seconds"})
        EXPECT_FALSE(SessionText(key).empty()) << key;
    EXPECT_EQ(SessionText("session_entry", "mill"), "mill's game");
    EXPECT_EQ(SessionText("no such key"), "");
    EXPECT_EQ(SentAwayText(media::leave_reason::kLeft), "");
    EXPECT_EQ(PlayerSentAwayText(media::leave_reason::kLeft), "");
    EXPECT_EQ(SentAwayText(99), "");
}

// A joined game that holds back its people's answer: the host waits a
// bounded time after its world has left, then sends it away; the host and
// the other joined game are told and start; the silent one, once it looks,
// learns why it was sent away and stands in its menu.
TEST(SessionHolds, AWithheldStartAnswerStallsNoStart) {
    Lan lan;
    TestGame& host = lan.session(2);
    TestGame& answers = *lan.games[1];
    TestGame& silent = *lan.games[2];
    lan.startOnHost(host);
    auto started = [&] { return host.st().MultiplayerMode == 3 && answers.st().MultiplayerMode == 3; };
    // The transfer takes some seven seconds; the wait is longer than that.
    EXPECT_FALSE(runOnly({&host, &answers}, started, 20000)) << "the host gave up before the wait was over";
    ASSERT_TRUE(runOnly({&host, &answers}, started, 30000)) << "the start stalled";
    const std::string others = PlayerSentAwayText(media::leave_reason::kNoStartAnswer);
    EXPECT_TRUE(told(host, others));
    EXPECT_TRUE(told(answers, others));
    EXPECT_EQ(host.st().NetPlayerId[2], 0);
    EXPECT_EQ(host.st().HumanPlayerCount, 3) << "the world was made for three";

    // The silent game takes what reached it.
    ASSERT_TRUE(runOnly({&silent}, [&] { return silent.st().MultiplayerMode == 0; }, 20000));
    EXPECT_TRUE(told(silent, SentAwayText(media::leave_reason::kNoStartAnswer)));
    EXPECT_FALSE(told(silent, "The connection to the host is lost."));
    EXPECT_TRUE(menu(silent).visible());
    EXPECT_FALSE(backdropText(silent).visible()) << "nothing of the session stays on screen";
    EXPECT_LT(silent.g().w.hintergrund->button("Button1").top(), 0) << "no way to a map that is gone";
    // The others play on.
    lan.games[2].reset();
    const int month = host.st().Month + 12 * host.st().Year;
    ASSERT_TRUE(lan.runUntil([&] { return host.st().Month + 12 * host.st().Year > month; }, 120000));
    EXPECT_EQ(answers.st().MultiplayerMode, 3);
}

// A joined game that floods the host is sent away and told why; the host
// is told that it was.
TEST(SessionHolds, AFloodingPlayerIsToldWhy) {
    Lan lan;
    TestGame& host = lan.session(1);
    TestGame& flood = *lan.games[1];
    const media::PlayerId to = flood.st().NetHostId;
    const media::Block b{};
    for (size_t i = 0; i <= media::HandOver::kPerSenderLimit; ++i) menu(flood).Dplay.SendGameMessage(to, b.data());
    lan.settle();
    EXPECT_TRUE(told(flood, SentAwayText(media::leave_reason::kFlooding)));
    EXPECT_EQ(flood.st().MultiplayerMode, 0);
    EXPECT_TRUE(menu(flood).visible());
    EXPECT_TRUE(told(host, PlayerSentAwayText(media::leave_reason::kFlooding)));
    EXPECT_EQ(host.st().NetPlayerId[1], 0);
}

// The set-up as the players see it: the host's backdrop names who joined,
// each joined game's says it waits for the host, then that the world
// comes; the session is listed by the host's computer.
TEST(SessionHolds, TheSetUpSaysWhatHappens) {
    Lan lan;
    TestGame& host = lan.add();
    lan.click(host, "hostbutton");
    EXPECT_FALSE(backdropText(host).visible()) << "nobody has joined yet";

    TestGame& j = lan.add();
    std::vector<std::string> listed, notes;
    j.desktop().modalHook = [&j, &listed, &notes](ui::Form& f) {
        TForm2& chooser = *j.g().w.Form2;
        if (&f != &chooser) return;
        ui::Label& note = j.g().w.hintergrund->label("Label1");
        notes.push_back(note.visible() ? note.caption() : "");
        const auto& items = chooser.ListBox1().items();
        int pick = 0;
        if (f.title == "Choose Provider") {
            pick = static_cast<int>(std::find(items.begin(), items.end(), media::MemoryNetwork::kProvider) -
                                    items.begin());
        } else {
            listed = items;
        }
        chooser.ListBox1().setItemIndex(pick);
        j.desktop().clickControl(chooser.button("Button1"));
    };
    lan.click(j, "joinbutton");
    ASSERT_EQ(j.st().ClientFlag, 1);
    EXPECT_EQ(listed, std::vector<std::string>{thisComputer() + "'s game"});
    ASSERT_EQ(notes.size(), 2u) << "the dialog tells what it is for, each time";
    EXPECT_EQ(notes[0].rfind("Choose Provider: ", 0), 0u) << notes[0];
    EXPECT_EQ(notes[1].rfind("Select Game Session: ", 0), 0u) << notes[1];
    EXPECT_TRUE(backdropText(j).visible());
    EXPECT_EQ(backdropText(j).caption(), "Waiting for the host to start the game.");
    lan.click(lan.add(), "joinbutton");
    lan.settle();
    EXPECT_TRUE(backdropText(host).visible());
    EXPECT_EQ(backdropText(host).caption(),
              "Joined: Player 2 (" + thisComputer() + "), Player 3 (" + thisComputer() + ")");
    // One leaves: the list says so.
    lan.games[2].reset();
    lan.settle();
    EXPECT_EQ(backdropText(host).caption(), "Joined: Player 2 (" + thisComputer() + ")");

    lan.startOnHost(host);
    ASSERT_TRUE(lan.runUntil([&] { return j.st().StartNextType != 0; }, 20000));
    EXPECT_EQ(backdropText(j).caption(), "The host has started the game; the world is on its way.");
    ASSERT_TRUE(lan.runUntil([&] { return lan.allRunning(); }, 60000));
    EXPECT_FALSE(backdropText(j).visible());
    EXPECT_FALSE(backdropText(host).visible());
}

// The transfer's estimate: the messages at a block every 5 ms, two blocks
// a message, in whole seconds; and the world really leaves in that time.
TEST(SessionHolds, TheTransferEstimateIsTheRealTime) {
    struct Case {
        int messages, seconds;
    };
    for (const Case c : {Case{0, 1}, Case{100, 1}, Case{101, 2}, Case{670, 7}, Case{700, 7}, Case{701, 8}})
        EXPECT_EQ(TransferSecondsFor(c.messages), c.seconds) << c.messages;

    Lan lan;
    TestGame& host = lan.session(1);
    lan.startOnHost(host);
    const int messages = host.st().OutboxCount;
    ASSERT_GT(messages, 600);
    const int estimate = TransferSecondsFor(messages);
    EXPECT_EQ(backdropText(host).caption(),
              "The transmission of the map lasts about " + std::to_string(estimate) + " seconds.");
    EXPECT_TRUE(backdropText(host).visible());
    uint64_t ms = 0;
    bool halfway = false;
    while (host.st().OutboxCount > 0 && ms < 60000) {
        lan.runUntil([] { return false; }, 10);
        ms += 10;
        if (!halfway && host.st().OutboxCount < messages / 2) {
            halfway = true;
            const std::string left = std::to_string(TransferSecondsFor(host.st().OutboxCount));
            EXPECT_EQ(backdropText(host).caption(), "The transmission of the map lasts about " + left + " seconds.")
                << "the estimate counts down";
        }
    }
    EXPECT_LE(ms, static_cast<uint64_t>(estimate) * 1000 + 100);
    EXPECT_GE(ms + 1000, static_cast<uint64_t>(estimate) * 1000);
}

// A joined player's typed name stays through the host's settings and the
// start; once the world has come, it reads its nation's story and closes it.
TEST(SessionHolds, AJoinedPlayerKeepsItsNameAndReadsItsStory) {
    Lan lan;
    TestGame& host = lan.session(1);
    TestGame& j = *lan.games[1];
    j.g().w.starteinstellungen->get<ui::Edit>("edit1").setText("Hrodgar");
    lan.settle();
    // The host changes a setting: it reaches the joined game.
    host.desktop().clickControl(host.g().w.starteinstellungen->radio("RadioButton7"));
    lan.settle();
    EXPECT_EQ(j.g().w.starteinstellungen->get<ui::Edit>("edit1").text(), "Hrodgar");
    ASSERT_TRUE(lan.start(host));
    EXPECT_EQ(j.st().PlayerName[j.st().LocalPlayer].str(), "Hrodgar");

    Tnationtext& story = *j.g().w.nationtext;
    ASSERT_TRUE(story.visible()) << "the joined player sees its nation's story";
    EXPECT_FALSE(story.textLabel(1).caption().empty());
    EXPECT_FALSE(host.g().w.nationtext->visible());
    j.desktop().clickControl(story.button("Button1"));
    lan.settle();
    EXPECT_FALSE(story.visible());
    EXPECT_EQ(j.st().MultiplayerMode, 3) << "closing the story ends nothing";
    EXPECT_TRUE(j.g().w.start->visible());
}
