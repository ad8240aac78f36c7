// Setting up a network game from the first-choice menu: a host and five
// joined games in one process (each on its own virtual clock, joined by
// the in-process transport), the sixth joiner refused, the joined
// machine's locked settings, and the ways back to the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/ui/game_window.h"
#include "mapview/ui/main_map.h"
#include "media/enet_session.h"
#include "core/command_list.h"
#include "core/sim.h"
#include "media/memory_session.h"
#include "multiplayer/session_texts.h"
#include "state/net_role.h"
#include "core/outbox.h"
#include "multiplayer/ui/first_choice_menu.h"
#include "multiplayer/ui/game_timers.h"
#include "multiplayer/ui/session_chooser.h"
#include "savegame/ui/options_window.h"
#include "tests/support/network_games.h"
#include "tests/support/test_game.h"
#include "core/game_clock.h"
#include "savegame/ui/backdrop.h"
#include "world/ui/basic_settings.h"
#include "world/ui/computer_nations_settings.h"
#include "world/ui/extended_settings.h"
#include "world/ui/own_country_settings.h"

namespace session_setup_test {
using namespace kalvor;
using kalvor::testing::answerChooser;
using kalvor::testing::Lan;
using kalvor::testing::menu;

using kalvor::testing::TestGame;

// Renders each entry of the game's menu player list as "name#id", in list order, so two games'
// lists can be compared with one EXPECT_EQ; a player "host" with id 7 becomes "host#7".
std::vector<std::string> names(TestGame& t) {
    std::vector<std::string> out;
    for (const media::NamedId& p : menu(t).Dplay.PlayerNames) out.push_back(p.name + "#" + std::to_string(p.id));
    return out;
}

// Linear search, used to look for one message among all those a game's desktop has shown.
bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// The settings a joined player may not touch, window by window.
struct LockedSet {
    // The window holding the controls; it points at a window the Game already has and owns
    // nothing.
    GameWindow* window;
    // Control names, looked up on the window with find, so a renamed control fails the lookup
    // rather than passing unnoticed.
    std::vector<std::string> controls;
};
// The same list serves two tests: every control in it must be disabled while joined, and enabled
// again once the joined game falls back to the menu. A control added here is checked both ways.
std::vector<LockedSet> lockedSettings(Game& g) {
    // Both ends are included: range("RadioButton", 23, 28) gives RadioButton23 through
    // RadioButton28, six names.
    auto range = [](const char* prefix, int a, int b) {
        std::vector<std::string> v;
        for (int i = a; i <= b; ++i) v.push_back(prefix + std::to_string(i));
        return v;
    };
    std::vector<LockedSet> out;
    // RadioButton1 to 4 and RadioButton10 are left out on purpose; the joined-machine test expects
    // them to stay enabled.
    out.push_back({g.w.starteinstellungen,
                   {"RadioButton5", "RadioButton6", "RadioButton7", "RadioButton8", "RadioButton9", "RadioButton16"}});
    // RadioButton1 to 19, 23 to 28, 32 and 33 give 19 + 6 + 2 = 27 controls; 20 to 22 and 29 to 31
    // are not locked.
    LockedSet ai{g.w.auswahl, range("RadioButton", 1, 19)};
    for (auto& n : range("RadioButton", 23, 28)) ai.controls.push_back(n);
    ai.controls.push_back("RadioButton32");
    ai.controls.push_back("RadioButton33");
    out.push_back(ai);
    // RadioButton4 to 19: sixteen controls, so 1 to 3 are not in the list.
    out.push_back({g.w.auswahl2, range("RadioButton", 4, 19)});
    // Seventeen radio buttons plus the two check boxes gives nineteen controls.
    LockedSet ext{g.w.auswahl3, range("RadioButton", 1, 17)};
    ext.controls.push_back("CheckBox1");
    ext.controls.push_back("CheckBox2");
    out.push_back(ext);
    return out;
}

// One Lan holds every game, and lan.click drives a button on a chosen game. The host is checked
// before anyone joins, then after each of the five joins, and the sixth joiner is checked last.
TEST(SessionSetup, AHostAndFiveJoinedGamesMeetAndASixthIsRefused) {
    Lan lan;
    TestGame& host = lan.add();
    // Hosting sets HostFlag at once, but MultiplayerMode stays 0 until the first player joins.
    lan.click(host, "hostbutton");
    GameState& hs = host.st();
    EXPECT_EQ(hs.HostFlag, 1);
    EXPECT_EQ(hs.MultiplayerMode, 0) << "nobody has joined yet";
    EXPECT_EQ(menu(host).title, "Waiting for Player 2 to join.");
    // While the host waits, the three first-choice buttons are disabled and Button2 alone stays
    // enabled; later tests click it to go on from the menu.
    for (const char* b : {"singlebutton", "joinbutton", "hostbutton"}) EXPECT_FALSE(menu(host).button(b).enabled()) << b;
    EXPECT_TRUE(menu(host).button("Button2").enabled());
    // Six places: the host plus the five joined players.
    EXPECT_EQ(menu(host).Dplay.MaxPlayers, 6);
    EXPECT_TRUE(menu(host).timer("Timer2").enabled());

    // The k-th join must show captions[k - 1]; the third join, for example, shows "Three player
    // joined the game."
    const char* captions[] = {"One player joined the game.", "Two player joined the game.",
                              "Three player joined the game.", "Four player joined the game.",
                              "Five player joined the game."};
    // ASSERT stops the loop at the first failed join, because the later checks index NetPlayerId
    // by k.
    for (int k = 1; k <= kMaxJoinedPlayers; ++k) {
        TestGame& j = lan.add();
        lan.click(j, "joinbutton");
        ASSERT_EQ(j.st().ClientFlag, 1) << "joined player " << k;
        EXPECT_EQ(hs.JoinedPlayerCount, k);
        // NetPlayerId is filled from slot 1 in joining order, so slot k holds the id of the k-th
        // joiner.
        EXPECT_EQ(hs.NetPlayerId[k], menu(j).Dplay.LocalPlayerId) << "players are numbered by the order of joining";
        EXPECT_EQ(menu(host).label("Label1").caption(), captions[k - 1]);
        EXPECT_TRUE(menu(host).label("Label1").visible());
        EXPECT_EQ(hs.MultiplayerMode, 1);
        // The test resumes the timers by hand after the first join, so the later joins can show
        // that they do not pause them again.
        if (k == 1) {
            EXPECT_FALSE(menu(host).timer("Timer2").enabled()) << "the first join pauses the game timers";
            menu(host).ResumeGameTimers();
        } else {
            EXPECT_TRUE(menu(host).timer("Timer2").enabled()) << "later joins do not pause again";
        }
    }

    // Everyone sees everyone: "All", the host, the five in their order.
    const std::vector<std::string> hostList = names(host);
    // Seven entries: "All", the host and the five joined players.
    ASSERT_EQ(hostList.size(), 7u);
    EXPECT_EQ(hostList[0], "All#0");
    EXPECT_EQ(hostList[1], "host#" + std::to_string(menu(host).Dplay.LocalPlayerId));
    // games[0] is the host, so the joined games start at index 1.
    for (size_t i = 1; i < lan.games.size(); ++i) {
        TestGame& j = *lan.games[i];
        EXPECT_EQ(names(j), hostList) << "joined game " << i;
        const GameState& s = j.st();
        EXPECT_EQ(s.MultiplayerMode, 1);
        EXPECT_EQ(s.HostFlag, 0);
        EXPECT_EQ(s.NetHostId, menu(host).Dplay.LocalPlayerId);
        EXPECT_EQ(s.JoinedPlayerCount, 0) << "only the host counts";
        // LocalPlayer is still 1 on every joined game at this point.
        EXPECT_EQ(s.LocalPlayer, 1) << "its number comes later, with the host's start messages";
    }

    // A sixth joiner: the session is full.
    TestGame& late = lan.add();
    // The session is full, so the join fails with this exact text. The game must stay in the menu
    // with its flags cleared, and the host's count and list stay as they were.
    lan.click(late, "joinbutton");
    EXPECT_TRUE(contains(late.desktop().messages, "Open Failed :80AA0003"));
    EXPECT_EQ(late.st().ClientFlag, 0);
    EXPECT_EQ(late.st().MultiplayerMode, 0);
    EXPECT_TRUE(menu(late).visible()) << "it stays in the menu";
    EXPECT_EQ(hs.JoinedPlayerCount, 5);
    EXPECT_EQ(names(host).size(), 7u);
}

// Only one player joins here. The checks cover which settings windows show, what is locked or
// hidden, and which timers run.
TEST(SessionSetup, AJoinedMachineShowsTheHostsSettingsLocked) {
    Lan lan;
    TestGame& host = lan.add();
    lan.click(host, "hostbutton");
    TestGame& j = lan.add();
    Game& g = j.g();
    lan.click(j, "joinbutton");
    ASSERT_EQ(j.st().ClientFlag, 1);
    // A successful join hides the menu and opens the start settings window in its place.
    EXPECT_FALSE(menu(j).visible());
    EXPECT_TRUE(g.w.starteinstellungen->visible());
    EXPECT_FALSE(g.w.starteinstellungen->button("Button4").visible()) << "only the host starts the game";
    for (const LockedSet& set : lockedSettings(g))
        for (const std::string& c : set.controls) {
            // ASSERT_NE comes before the call through the pointer, so a control that is missing
            // fails with its window and name instead of crashing.
            ui::Control* control = set.window->find(c);
            ASSERT_NE(control, nullptr) << set.window->name() << "." << c;
            EXPECT_FALSE(control->enabled()) << set.window->name() << "." << c;
        }
    // These five start settings must stay enabled on the joined machine.
    for (const char* own : {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton10"})
        EXPECT_TRUE(g.w.starteinstellungen->radio(own).enabled()) << "screen size and processor are each machine's own";
    EXPECT_FALSE(g.w.optionen->scrollBar("ScrollBar1").visible()) << "the host sets the speed";
    // Timer2 is paused and Timer1 runs, matching kGameTimers below: erstwahl's Timer2 is in that
    // list and its Timer1 is not.
    EXPECT_FALSE(menu(j).timer("Timer2").enabled()) << "the game timers wait for the start";
    EXPECT_TRUE(menu(j).timer("Timer1").enabled()) << "the sender runs";
}

// The host's settings reach the joined machine as they change, and its
// locked windows show them.
TEST(SessionSetup, AJoinedMachineShowsTheHostsSettingsAsTheyChange) {
    Lan lan;
    // lan.session(1) sets up a host with one joined game; games[1] is that joined game, following
    // the host at index 0.
    TestGame& host = lan.session(1);
    TestGame& j = *lan.games[1];
    Game& g = j.g();
    // One setting number and value sent by the host, and the radio button that must end up checked
    // on the joined machine.
    struct Change {
        int setting, value;
        GameWindow* window;
        const char* control;
    };
    // Each row is an expectation. For example, setting 13 with value 2 must leave RadioButton6
    // checked in starteinstellungen, and setting 5 with value 3 must leave RadioButton6 checked in
    // auswahl.
    const Change changes[] = {
        {13, 2, g.w.starteinstellungen, "RadioButton6"}, {23, 0, g.w.starteinstellungen, "RadioButton9"},
        {5, 3, g.w.auswahl, "RadioButton6"},             {6, 4, g.w.auswahl, "RadioButton11"},
        {7, 2, g.w.auswahl, "RadioButton13"},            {8, 1, g.w.auswahl, "RadioButton16"},
        {4, 3, g.w.auswahl, "RadioButton3"},             {14, 3, g.w.auswahl, "RadioButton26"},
        {15, 1, g.w.auswahl, "RadioButton25"},           {1, 1, g.w.auswahl, "RadioButton33"},
        {10, 2, g.w.auswahl2, "RadioButton5"},           {12, 4, g.w.auswahl2, "RadioButton11"},
        {9, 3, g.w.auswahl2, "RadioButton14"},           {11, 4, g.w.auswahl2, "RadioButton19"},
        {21, 4, g.w.auswahl3, "RadioButton7"},           {16, 2, g.w.auswahl3, "RadioButton8"},
        {17, 1, g.w.auswahl3, "RadioButton11"},          {18, 4, g.w.auswahl3, "RadioButton12"},
        {19, 1, g.w.auswahl3, "RadioButton17"},
    };
    // Each change is issued on the host's simulation; ASSERT_TRUE stops the test at the first one
    // it refuses.
    for (const Change& c : changes)
        ASSERT_TRUE(host.sim().issue(1, cmd::ChangeSetting{.Setting = static_cast<uint8_t>(c.setting),
                                                           .Value = static_cast<int16_t>(c.value)}));
    // These settings show as scroll positions, labels and check boxes instead of radio buttons.
    // Setting 25 with value 260 shows up as Label29 "260" and as MapWidth 260, and setting 24 with
    // 180 as Label30 "180".
    for (const auto& [setting, value] : std::vector<std::pair<int, int>>{{20, 25}, {24, 180}, {25, 260}, {22, 9}, {3, 1}})
        ASSERT_TRUE(host.sim().issue(1, cmd::ChangeSetting{.Setting = static_cast<uint8_t>(setting),
                                                           .Value = static_cast<int16_t>(value)}));
    // First wait, at most 1000, for the host's outbox to empty, then let the joined game settle.
    // Without both steps, some changes could still be in flight when the checks run.
    ASSERT_TRUE(lan.runUntil([&] { return OutboxWaiting(host.st()) == 0; }, 1000));
    lan.settle();
    for (const Change& c : changes) EXPECT_TRUE(c.window->radio(c.control).checked()) << c.window->name() << "." << c.control;
    EXPECT_TRUE(g.w.auswahl3->checkBox("CheckBox1").checked()) << "all armies visible";
    EXPECT_FALSE(g.w.auswahl3->checkBox("CheckBox2").checked());
    EXPECT_EQ(g.w.auswahl3->scrollBar("ScrollBar3").position(), 25);
    EXPECT_EQ(g.w.auswahl3->label("Label28").caption(), "25");
    EXPECT_EQ(g.w.auswahl3->label("Label29").caption(), "260");
    EXPECT_EQ(g.w.auswahl3->label("Label30").caption(), "180");
    EXPECT_EQ(g.w.auswahl2->label("Label12").caption(), "9");
    EXPECT_EQ(j.st().MapWidth, 260);
    EXPECT_EQ(j.st().Difficulty, 0);
    EXPECT_EQ(j.st().MapType, 2);

    // The besieged centre hides the difficulty, as on the host.
    ASSERT_TRUE(host.sim().issue(1, cmd::ChooseMapType{.Type = 3}));
    // The same drain-then-settle order as above, so the joined machine has handled the command
    // before it is checked.
    ASSERT_TRUE(lan.runUntil([&] { return OutboxWaiting(host.st()) == 0; }, 1000));
    lan.settle();
    EXPECT_TRUE(g.w.starteinstellungen->radio("RadioButton16").checked());
    EXPECT_FALSE(g.w.starteinstellungen->get<ui::GroupBox>("GroupBox2").visible());
    EXPECT_EQ(j.st().AiCapital, 2);
    EXPECT_TRUE(g.w.auswahl->radio("RadioButton17").checked());
}

// The host disappears without leaving the session. The joined game must reset its state fully,
// enough that it can host a game itself afterwards.
TEST(SessionSetup, AJoinedPlayerWhoLosesTheHostIsToldAndReturnsToTheMenu) {
    Lan lan;
    TestGame& host = lan.add();
    lan.click(host, "hostbutton");
    TestGame& j = lan.add();
    Game& g = j.g();
    lan.click(j, "joinbutton");
    ASSERT_EQ(j.st().ClientFlag, 1);
    std::vector<std::pair<ui::Control*, bool>> before;

    // Resetting the pointer destroys the host's game outright, so no leave message is ever sent.
    lan.games[0].reset();  // the host's game ends without a word
    // Settling lets the joined game notice the loss and handle it.
    lan.settle();
    EXPECT_TRUE(contains(j.desktop().messages, "The connection to the host is lost."));
    const GameState& s = j.st();
    EXPECT_EQ(s.ClientFlag, 0);
    EXPECT_EQ(s.HostFlag, 0);
    EXPECT_EQ(s.MultiplayerMode, 0);
    // NetHostId goes back to 0 along with the three flags.
    EXPECT_EQ(s.NetHostId, 0);
    EXPECT_TRUE(menu(j).visible());
    EXPECT_FALSE(g.w.starteinstellungen->visible());
    // Button4 and the speed bar that were hidden while joined come back.
    EXPECT_TRUE(g.w.starteinstellungen->button("Button4").visible());
    EXPECT_TRUE(g.w.optionen->scrollBar("ScrollBar1").visible());
    // The same list that was disabled while joined must all be enabled again.
    for (const LockedSet& set : lockedSettings(g))
        for (const std::string& c : set.controls) EXPECT_TRUE(set.window->find(c)->enabled()) << c;
    for (const char* b : {"singlebutton", "hostbutton", "joinbutton"}) EXPECT_TRUE(menu(j).button(b).enabled()) << b;
    EXPECT_FALSE(menu(j).button("Button2").enabled());

    // From the menu it can host a game of its own.
    lan.click(j, "hostbutton");
    EXPECT_EQ(j.st().HostFlag, 1);
    EXPECT_TRUE(menu(j).Dplay.Receiving());
}

// Only one player has joined, yet after Button2 the next joiner gets the same refusal text as a
// full session.
TEST(SessionSetup, AfterProceedNobodyMayEnter) {
    Lan lan;
    TestGame& host = lan.add();
    lan.click(host, "hostbutton");
    TestGame& first = lan.add();
    lan.click(first, "joinbutton");
    lan.click(host, "Button2");
    EXPECT_FALSE(menu(host).visible());
    EXPECT_TRUE(host.g().w.starteinstellungen->visible());
    TestGame& late = lan.add();
    lan.click(late, "joinbutton");
    EXPECT_TRUE(contains(late.desktop().messages, "Open Failed :80AA0003"));
    EXPECT_EQ(late.st().ClientFlag, 0);
    EXPECT_EQ(host.st().JoinedPlayerCount, 1);
}

// The fifth player to join closes the session; players who leave before
// the world is made free their places again, and the next honest players
// take them, up to five, as the host's list says. Once the host has gone
// on from the menu, a place that comes free stays closed.
TEST(SessionSetup, APlaceFreedBeforeTheStartTakesTheNextPlayer) {
    Lan lan;
    // Host plus five joined games: games[1] to games[5].
    TestGame& host = lan.session(kMaxJoinedPlayers);
    GameState& hs = host.st();
    ASSERT_EQ(hs.JoinedPlayerCount, 5);
    // Each call adds a game that stays in lan.games even when refused. Indices only grow, so the
    // refused ones are reset right away and the joined ones keep their places.
    auto joinLate = [&lan] {
        TestGame& t = lan.add();
        lan.click(t, "joinbutton");
        return t.st().ClientFlag == 1;
    };
    EXPECT_FALSE(joinLate()) << "five joined: the session is full";
    lan.games.back().reset();
    // Four leave politely, one after the other.
    for (int k : {1, 2, 3, 4}) lan.games[static_cast<std::size_t>(k)].reset();
    lan.settle();
    EXPECT_EQ(hs.JoinedPlayerCount, 1);
    EXPECT_EQ(names(host).size(), 3u) << "All, the host and the one who stayed";
    EXPECT_EQ(menu(host).label("Label1").caption(), "One player joined the game.");
    // Four new joins take the freed places, so the count climbs from 2 back to 5 and none of them
    // sees the refusal text.
    for (int k = 2; k <= kMaxJoinedPlayers; ++k) {
        ASSERT_TRUE(joinLate()) << "a free place for the " << k << "th";
        EXPECT_FALSE(contains(lan.games.back()->desktop().messages, "Open Failed :80AA0003"));
        EXPECT_EQ(hs.JoinedPlayerCount, k);
    }
    EXPECT_FALSE(joinLate()) << "full again";
    lan.games.back().reset();

    // The host goes on: a player who leaves now frees no place.
    lan.click(host, "Button2");
    // games[5] is the one who stayed through the first round. After Button2 the count falls from 5
    // to 4 and the freed place stays closed.
    lan.games[5].reset();
    lan.settle();
    EXPECT_EQ(hs.JoinedPlayerCount, 4);
    EXPECT_FALSE(joinLate()) << "after Proceed nobody may enter";
}

TEST(SessionSetup, FlowsThatFindNothingLeaveTheMenuAsItWas) {
    // Cancelled provider choice, and a search without a session.
    Lan lan;
    TestGame& t = lan.add();
    // Whenever the chooser Form2 opens, the hook clicks its Button2, which cancels the provider
    // choice. Hosting and joining must then both end with no flags set, no connection and no
    // message.
    t.desktop().modalHook = [&t](ui::Form& f) {
        if (&f == t.g().w.Form2) t.desktop().clickControl(t.g().w.Form2->button("Button2"));
    };
    for (const char* b : {"hostbutton", "joinbutton"}) {
        lan.click(t, b);
        EXPECT_EQ(t.st().HostFlag, 0) << b;
        EXPECT_EQ(t.st().ClientFlag, 0) << b;
        EXPECT_FALSE(menu(t).Dplay.Connected()) << b;
        EXPECT_TRUE(t.desktop().messages.empty()) << b;
    }
    // The memory provider is chosen, but this Lan has no host. The join must show exactly one
    // message and leave the menu in place.
    answerChooser(t, media::MemoryNetwork::kProvider);
    lan.click(t, "joinbutton");
    EXPECT_EQ(t.desktop().messages, std::vector<std::string>{"No sessions running on this provider."});
    EXPECT_EQ(t.st().ClientFlag, 0);
    EXPECT_EQ(t.st().MultiplayerMode, 0);
    EXPECT_TRUE(menu(t).visible());
}

TEST(SessionSetup, HostingThatFailedStaysInTheMenu) {
    // Two games host on one port of this computer: the second cannot.
    TestGame first, second;
    // The second network is given the port the first one reports through hostedPort, so both try
    // to host on the same port.
    auto net = std::make_shared<media::EnetNetwork>(media::EnetConfig{.port = 0});
    menu(first).Dplay.setNetwork(net);
    answerChooser(first, media::EnetNetwork::kThisComputer);
    first.desktop().clickControl(menu(first).button("hostbutton"));
    ASSERT_EQ(first.st().HostFlag, 1);
    menu(second).Dplay.setNetwork(std::make_shared<media::EnetNetwork>(media::EnetConfig{.port = net->hostedPort()}));
    answerChooser(second, media::EnetNetwork::kThisComputer);
    second.desktop().clickControl(menu(second).button("hostbutton"));
    // Exactly this message is shown, and the menu stays as it was: the title is not set to
    // waiting, the three buttons are enabled and Button2 is disabled.
    EXPECT_EQ(second.desktop().messages, std::vector<std::string>{"DirectPlay Open Failed :80AA0007"});
    EXPECT_EQ(second.st().HostFlag, 0);
    EXPECT_NE(menu(second).title, "Waiting for Player 2 to join.");
    for (const char* b : {"singlebutton", "hostbutton", "joinbutton"}) EXPECT_TRUE(menu(second).button(b).enabled()) << b;
    EXPECT_FALSE(menu(second).button("Button2").enabled());
}

// "Ok" on a game whose host has ended it since the list was made: the
// click returns at once, and while the host is waited for the game goes
// on (its clock runs, a hint comes up where the pointer rests) with the
// chooser saying what it waits for. Then the player reads the failure with
// its code and in plain words, or, having pressed "Cancel" meanwhile,
// reads nothing. Either way the menu stands as before.
TEST(SessionSetup, JoiningAHostThatHasGoneLeavesTheWindowLive) {
    // The same setup runs twice: once waiting for the failure, once pressing Cancel. SCOPED_TRACE
    // marks which run a failure comes from.
    for (const bool giveUp : {false, true}) {
        SCOPED_TRACE(giveUp ? "given up" : "waited for");
        TestGame host;
        auto hostNet = std::make_shared<media::EnetNetwork>(media::EnetConfig{.port = 0});
        menu(host).Dplay.setNetwork(hostNet);
        answerChooser(host, media::EnetNetwork::kThisComputer);
        host.desktop().clickControl(menu(host).button("hostbutton"));
        // The host must be receiving before the joiner searches, or the session would not be in
        // the list.
        ASSERT_TRUE(menu(host).Dplay.Receiving());

        TestGame j(2);
        media::EnetConfig cfg;
        cfg.port = hostNet->hostedPort();
        // answerMs also sizes the real-time wait further down: 3000 ms when giving up, 12000 ms
        // when waiting.
        cfg.answerMs = 2000;
        menu(j).Dplay.setNetwork(std::make_shared<media::EnetNetwork>(cfg));
        TForm2& chooser = *j.g().w.Form2;
        std::string listed;
        // The hook handles the chooser twice. For the provider list it picks kThisComputer. For
        // the session list it requires exactly one entry, records it, closes the host and then
        // selects it, so the join targets a host that has already gone. Both branches press
        // Button1.
        j.desktop().modalHook = [&](ui::Form& f) {
            if (&f != &chooser) return;
            const auto& items = chooser.ListBox1().items();
            if (f.title == "Choose Provider") {
                chooser.ListBox1().setItemIndex(static_cast<int>(
                    std::find(items.begin(), items.end(), media::EnetNetwork::kThisComputer) - items.begin()));
            } else {
                // The host's game ends while the player reads the list.
                ASSERT_EQ(items.size(), 1u);
                listed = items[0];
                menu(host).Dplay.Close();
                chooser.ListBox1().setItemIndex(0);
            }
            j.desktop().clickControl(chooser.button("Button1"));
        };
        // The click returns while the join is still pending; the checks below depend on that.
        j.desktop().clickControl(menu(j).button("joinbutton"));
        ASSERT_FALSE(listed.empty()) << "the host's game was listed";

        // Back at once: the join waits in the chooser.
        Terstwahl& m = menu(j);
        ui::Label& note = j.g().w.hintergrund->label("Label1");
        EXPECT_TRUE(m.Dplay.Joining());
        // GoogleTest evaluates the streamed message only on failure, when the vector is non-empty,
        // so front() is never called on an empty vector.
        EXPECT_TRUE(j.desktop().messages.empty()) << j.desktop().messages.front();
        EXPECT_TRUE(chooser.visible());
        EXPECT_FALSE(chooser.button("Button1").enabled()) << "nothing more to choose";
        EXPECT_FALSE(chooser.ListBox1().enabled());
        EXPECT_TRUE(chooser.button("Button2").enabled());
        EXPECT_EQ(chooser.button("Button2").caption(), "&Cancel");
        EXPECT_TRUE(note.visible());
        EXPECT_EQ(note.caption(), "Joining " + listed + " ... \"Cancel\" gives it up.");
        for (const char* b : {"singlebutton", "hostbutton", "joinbutton"})
            EXPECT_FALSE(m.button(b).enabled()) << b << " waits for the join";

        // The game goes on meanwhile, and answers the pointer.
        const uint64_t began = j.loop().now();
        int x = 0, y = 0;
        j.desktop().screenPos(chooser.button("Button2"), x, y);
        j.desktop().mouseMove(x + 5, y + 5);
        j.loop().advance(1000);
        j.desktop().updateHint();
        EXPECT_EQ(j.desktop().hintText(), "Das Menü wird unverrichteterdinge verlassen.");
        EXPECT_GE(j.loop().now(), began + 1000);
        // A second of the game's time, and still the host's answer is not
        // due: the game did not wait for it.
        EXPECT_TRUE(m.Dplay.Joining());
        EXPECT_TRUE(j.desktop().messages.empty()) << j.desktop().messages.front();

        if (giveUp) j.desktop().clickControl(chooser.button("Button2"));
        // Given up: half as long again as the wait for the host's answer, in
        // real time, tells nothing. Waited for: the failure comes, within
        // ten seconds more than that wait.
        const auto until = std::chrono::steady_clock::now() +
                           std::chrono::milliseconds(giveUp ? 3 * cfg.answerMs / 2 : cfg.answerMs + 10000);
        // When giving up, the loop runs the full 3000 ms, so a late message would still be caught.
        // When waiting, it stops as soon as the join has ended and a message has arrived. Each
        // pass advances the game clock by 10 and sleeps 2 ms of real time so the network can
        // deliver.
        while (std::chrono::steady_clock::now() < until &&
               (giveUp || m.Dplay.Joining() || j.desktop().messages.empty())) {
            j.loop().advance(10);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (giveUp) EXPECT_TRUE(j.desktop().messages.empty()) << j.desktop().messages.front();
        else
            EXPECT_EQ(j.desktop().messages, std::vector<std::string>{
                                                "Open Failed :80AA0005 - The host did not answer. It may have "
                                                "closed its game."});
        // In both runs the join ends, the chooser closes with Button1 enabled again, the note
        // hides and the menu comes back.
        EXPECT_FALSE(m.Dplay.Joining());
        EXPECT_FALSE(m.Dplay.Receiving());
        EXPECT_FALSE(chooser.visible());
        EXPECT_TRUE(chooser.button("Button1").enabled()) << "the next choice may be made";
        EXPECT_FALSE(note.visible());
        EXPECT_TRUE(m.visible());
        for (const char* b : {"singlebutton", "hostbutton", "joinbutton"}) EXPECT_TRUE(m.button(b).enabled()) << b;
        EXPECT_EQ(j.st().ClientFlag, 0);
        EXPECT_EQ(j.st().MultiplayerMode, 0);
    }
}

// The plain words follow the code they explain, and no other.
TEST(SessionSetup, AFailureIsSaidInPlainWordsWhereItsCodeHasThem) {
    // Each case pairs a reported text and code with the text to show. Only kNoAnswer adds plain
    // words, whatever the prefix of the reported text; the other codes, and 0x1F, leave the text
    // unchanged.
    const struct {
        const char* reported;
        int32_t code;
        const char* shown;
    } cases[] = {
        {"Open Failed :80AA0005", media::play_error::kNoAnswer,
         "Open Failed :80AA0005 - The host did not answer. It may have closed its game."},
        {"Local Player Create Failed :80AA0005", media::play_error::kNoAnswer,
         "Local Player Create Failed :80AA0005 - The host did not answer. It may have closed its game."},
        {"Open Failed :80AA0003", media::play_error::kSessionFull, "Open Failed :80AA0003"},
        {"Open Failed :80AA0004", media::play_error::kNoSuchSession, "Open Failed :80AA0004"},
        {"EnumSessions Failed :1F", 0x1F, "EnumSessions Failed :1F"},
    };
    for (const auto& c : cases) EXPECT_EQ(SessionFailureText(c.reported, c.code), c.shown) << c.reported;
}

TEST(SessionSetup, TheRoleStepsKeepAtMostFiveJoinedPlayers) {
    TestGame t;
    GameState& s = t.st();
    // PlayerJoined is refused while the state is not hosting.
    EXPECT_FALSE(ChangeNetRole(s, NetRoleStep::PlayerJoined, 11)) << "only a host counts players";
    ASSERT_TRUE(ChangeNetRole(s, NetRoleStep::Hosting));
    // The ids 101 to 105 fill slots 1 to 5. The sixth, 106, is refused and slot 5 keeps 105.
    for (int k = 1; k <= 5; ++k) ASSERT_TRUE(ChangeNetRole(s, NetRoleStep::PlayerJoined, 100 + k));
    EXPECT_FALSE(ChangeNetRole(s, NetRoleStep::PlayerJoined, 106));
    EXPECT_EQ(s.JoinedPlayerCount, 5);
    EXPECT_EQ(s.NetPlayerId[5], 105);
    // An add-player notice beyond the five (from a transport that let one
    // more in) leaves the count and the caption alone.
    menu(t).DplayAddPlayer(107, "", "Player 2");
    EXPECT_EQ(s.JoinedPlayerCount, 5);
    // Left clears the count, HostFlag and the joined ids.
    ChangeNetRole(s, NetRoleStep::Left);
    EXPECT_EQ(s.JoinedPlayerCount, 0);
    EXPECT_EQ(s.HostFlag, 0);
    EXPECT_EQ(s.NetPlayerId[1], 0);
}

// Every timer that drives the game, as (window, timer): the clock rows
// the pause switches and the management windows' own timers together.
const std::pair<std::string_view, std::string_view> kGameTimers[53] = {
    {"adult", "Timer1"}, {"agentenfang", "Timer1"}, {"agententat", "Timer1"}, {"agrarinvent", "Timer1"},
    {"aleatevent", "Timer1"},
    {"annual", "Timer1"}, {"annual", "Timer2"}, {"annual", "Timer3"}, {"annual", "Timer4"},
    {"armeedisplay", "Timer1"}, {"armeeverhandlung", "Timer1"}, {"bauinvent", "Timer1"}, {"bollwerke", "Timer1"},
    {"bollwerke", "Timer2"}, {"diploevent", "Timer1"}, {"effectevent", "Timer1"}, {"effectreaction", "Timer1"},
    {"eheangebot", "Timer1"}, {"eigagentfang", "Timer1"}, {"eigagenttat", "Timer1"}, {"entdeckung", "Timer1"},
    {"erstwahl", "Timer2"},
    {"fortschritt", "Timer1"}, {"geld", "Timer1"}, {"geoforsch", "Timer1"}, {"grundrechtevent", "Timer1"},
    {"handelevent", "Timer1"}, {"handelverhandlung", "Timer1"},
    {"invention", "Timer1"}, {"kleinkarte", "Timer2"}, {"kolonie", "Timer1"}, {"kredite", "Timer1"},
    {"minister1", "Timer1"}, {"minister2", "Timer1"}, {"minister3", "Timer1"}, {"minister4", "Timer1"},
    {"minister5", "Timer1"}, {"minister6", "Timer1"}, {"nationhandel", "Timer1"}, {"nationhandel", "Timer2"},
    {"nationtext", "Timer1"}, {"personen", "Timer1"}, {"ratgeber", "Timer1"}, {"reichsvolk", "Timer1"},
    {"stadtansicht2", "Timer1"}, {"stadtansicht2", "Timer2"}, {"statistik", "Timer1"}, {"statistik", "Timer2"},
    {"todfunktionaer", "Timer1"}, {"truppen", "Timer1"}, {"verwandte", "Timer1"}, {"verwandtentod", "Timer1"},
    {"volkverhandlung", "Timer1"},
};

TEST(SessionSetup, PauseAndResumeSwitchExactlyTheListedTimers) {
    TestGame t;
    Game& g = t.g();
    GameClock& clock = t.sim().clock();
    // A linear lookup in kGameTimers by window name and timer name.
    auto listed = [](const std::string& window, const std::string& timer) {
        for (const auto& [w, tm] : kGameTimers)
            if (w == window && tm == timer) return true;
        return false;
    };
    // Every listed timer exists, as a row of the game clock or a timer of
    // its window (windows not laid out yet have none).
    std::vector<std::string> missing;
    // A pair counts as present if the game clock has a row of that name or a window of that name
    // has that timer.
    for (const auto& [w, tm] : kGameTimers) {
        const std::string name = std::string(w) + "." + std::string(tm);
        bool found = clock.find(name) >= 0;
        for (const auto& win : g.windows())
            if (win->name() == w && win->findTimer(tm)) found = true;
        if (!found) missing.push_back(name);
    }
    // A missing pair passes only if its window has no timers at all. A window not in g.windows()
    // is not checked here.
    for (const std::string& m : missing) {
        const std::string window = m.substr(0, m.find('.'));
        for (const auto& win : g.windows()) {
            if (win->name() != window) continue;
            EXPECT_TRUE(win->timers().empty()) << m << " is listed but its window lacks it";
        }
    }

    // Sets every clock row, every window timer and the main map's input to the same state, so the
    // checks that follow see only what pause or resume changed.
    auto setAll = [&](bool on) {
        for (int i = 0; i < clock.size(); ++i) clock.setEnabled(i, on);
        for (const auto& win : g.windows())
            for (const auto& tm : win->timers()) tm->setEnabled(on);
        g.w.Hauptkarte2->setEnabled(on);
    };
    auto check = [&](bool listedOn, bool othersOn, const char* when) {
        for (int i = 0; i < clock.size(); ++i) {
            const std::string name(clock.row(i).name);
            // The row name is split at its first '.', so the part before it must equal the window
            // name in kGameTimers.
            const std::string w = name.substr(0, name.find('.')), tm = name.substr(name.find('.') + 1);
            EXPECT_EQ(clock.enabled(i), listed(w, tm) ? listedOn : othersOn) << when << ": " << name;
        }
        for (const auto& win : g.windows())
            for (const auto& tm : win->timers()) {
                // A window's timer is named "window.Timer1".
                const std::string own = tm->name().substr(tm->name().rfind('.') + 1);
                EXPECT_EQ(tm->enabled(), listed(win->name(), own) ? listedOn : othersOn)
                    << when << ": " << win->name() << "." << own;
            }
        // The main map's input follows the listed timers: off when paused, on when resumed.
        EXPECT_EQ(g.w.Hauptkarte2->enabled(), listedOn) << when << ": the main map's input";
    };
    // Everything starts on, so after the pause only the listed timers may be off.
    setAll(true);
    PauseGameTimers(g);
    check(false, true, "paused");
    // Everything starts off and resume runs twice. Only the listed timers may end up on, and the
    // second call must not turn them off again.
    setAll(false);
    ResumeGameTimers(g);
    ResumeGameTimers(g);
    check(true, false, "resumed twice");
}

}  // namespace session_setup_test
