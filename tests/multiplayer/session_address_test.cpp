// Joining a host on another network, as a player does it: on the local
// network the session chooser opens although nothing answered the call,
// the player types the host's address there and presses "Search"; what is
// no address, or no host, is told in the window and changes nothing; the
// game found at the address is listed and chosen, and "Ok" joins it. Two
// games in this process on 127.0.0.1; every wait has a deadline.
#include <SDL_keycode.h>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/ui/game.h"
#include "media/enet_session.h"
#include "multiplayer/session_texts.h"
#include "multiplayer/ui/first_choice_menu.h"
#include "multiplayer/ui/session_chooser.h"
#include "state/game_state.h"
#include "tests/support/network_games.h"
#include "tests/support/test_game.h"
#include "world/ui/basic_settings.h"

namespace session_address_test {
using namespace kalvor;
using kalvor::testing::menu;
using kalvor::testing::TestGame;

std::string thisComputer() {
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    return name;
}

// Runs the game's loop until `done` holds, for ten seconds at most (the
// search runs on a thread of its own, in real time).
template <typename Done>
bool pumpUntil(TestGame& t, Done&& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        t.loop().advance(10);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

TEST(SessionAddress, EveryFaultOfAnAddressIsToldWithWhatWasTyped) {
    using F = media::AddressFault;
    EXPECT_EQ(AddressFaultText(F::None, "mill"), "");
    EXPECT_FALSE(AddressFaultText(F::Empty, "").empty());
    for (F f : {F::Spaces, F::NoHost, F::BadPort, F::IPv6, F::BadNumber, F::BadName}) {
        const std::string text = AddressFaultText(f, "  typed:here ");
        EXPECT_NE(text.find("\"typed:here\""), std::string::npos) << static_cast<int>(f) << ": " << text;
    }
    EXPECT_EQ(ShownAddress(std::string(40, 'a')), std::string(25, 'a') + "...") << "a long text is cut short";
    // Between two characters: the first "\xC3\xA9" stands at bytes 24 and 25.
    std::string accents = std::string(24, 'a');
    for (int i = 0; i < 8; ++i) accents += "\xC3\xA9";
    EXPECT_EQ(ShownAddress(accents), std::string(24, 'a') + "...");
}

TEST(SessionAddress, ThePlayerTypesTheHostsAddressAndJoinsItsGame) {
    TestGame host;
    media::EnetConfig hostConfig;
    hostConfig.port = 0;
    auto hostNet = std::make_shared<media::EnetNetwork>(hostConfig);
    menu(host).Dplay.setNetwork(hostNet);
    kalvor::testing::answerChooser(host, media::EnetNetwork::kLocalNetwork);
    host.desktop().clickControl(menu(host).button("hostbutton"));
    ASSERT_TRUE(menu(host).Dplay.Receiving());
    const std::string at = "127.0.0.1:" + std::to_string(hostNet->hostedPort());

    // The joining game calls where nobody answers (nothing is broadcast),
    // and knows no name.
    TestGame j(2);
    media::EnetConfig joinConfig;
    joinConfig.port = 9;
    joinConfig.searchHosts = {"127.0.0.1:9"};
    joinConfig.resolve = [](const std::string&, uint32_t&) { return false; };
    menu(j).Dplay.setNetwork(std::make_shared<media::EnetNetwork>(joinConfig));
    TForm2& chooser = *j.g().w.Form2;
    int sessionChoosers = 0;
    j.desktop().modalHook = [&](ui::Form& f) {
        if (&f != &chooser) return;
        if (f.title == "Choose Provider") {
            const auto& items = chooser.ListBox1().items();
            chooser.ListBox1().setItemIndex(static_cast<int>(
                std::find(items.begin(), items.end(), media::EnetNetwork::kLocalNetwork) - items.begin()));
            j.desktop().clickControl(chooser.button("Button1"));
            return;
        }
        ++sessionChoosers;
        ui::Label& said = chooser.label("Label2");
        ASSERT_TRUE(chooser.Edit1().showing());
        EXPECT_TRUE(chooser.ListBox1().items().empty());
        EXPECT_EQ(said.caption(), SessionText("address_none_found"));
        EXPECT_EQ(j.desktop().focus(), &chooser.Edit1()) << "typing goes to the address";
        // "Search" is pressed, or Enter in the address.
        auto search = [&](const std::string& typed, bool enter = false) {
            j.desktop().clickControl(chooser.Edit1());
            chooser.Edit1().setText("");
            j.desktop().textInput(typed);
            if (enter) j.desktop().keyDown(SDLK_RETURN);
            else j.desktop().clickControl(chooser.button("Button3"));
        };
        // What is no address is told at once.
        search("");
        EXPECT_EQ(said.caption(), AddressFaultText(media::AddressFault::Empty, ""));
        search("127.0.0.1:99999", true);
        EXPECT_EQ(said.caption(), AddressFaultText(media::AddressFault::BadPort, "127.0.0.1:99999"));
        EXPECT_FALSE(menu(j).Dplay.Searching());
        // A name that is not known is told once its lookup has ended.
        search("nowhere.example.org");
        EXPECT_EQ(said.caption(), SessionText("address_searching", "nowhere.example.org"));
        EXPECT_FALSE(chooser.button("Button3").enabled()) << "one search at a time";
        ASSERT_TRUE(pumpUntil(j, [&] { return chooser.button("Button3").enabled(); }));
        EXPECT_EQ(said.caption(), SessionText("address_unknown", "nowhere.example.org"));
        EXPECT_TRUE(chooser.ListBox1().items().empty());
        // The host's address: its game is listed by its computer, chosen.
        search(at);
        ASSERT_TRUE(pumpUntil(j, [&] { return !chooser.ListBox1().items().empty(); }));
        EXPECT_EQ(chooser.ListBox1().items(), std::vector<std::string>{thisComputer() + "'s game"});
        EXPECT_EQ(chooser.ListBox1().itemIndex(), 0);
        EXPECT_EQ(said.caption(), SessionText("address_found", at));
        EXPECT_TRUE(chooser.button("Button3").enabled());

        // A double click opens the help on the network game, and the
        // dialog steps aside.
        j.desktop().doubleClickControl(chooser.label("Label1"));
        const GameWindow& help = *j.g().window(WindowId::help);
        EXPECT_TRUE(help.visible());
        EXPECT_EQ(j.g().local().HelpTopicIndex, 45);
        EXPECT_TRUE(help.bounds().intersect(chooser.bounds()).empty());
        j.desktop().clickControl(chooser.button("Button1"));
    };
    j.desktop().clickControl(menu(j).button("joinbutton"));
    EXPECT_EQ(sessionChoosers, 1);
    // The join ends in the background.
    ASSERT_TRUE(pumpUntil(j, [&] { return !menu(j).Dplay.Joining(); }));
    EXPECT_TRUE(j.desktop().messages.empty()) << j.desktop().messages.front();
    ASSERT_EQ(j.st().ClientFlag, 1);
    EXPECT_TRUE(j.g().w.starteinstellungen->visible());
    EXPECT_FALSE(chooser.visible());
    ASSERT_TRUE(pumpUntil(host, [&] { return host.st().JoinedPlayerCount == 1; }));
}

}  // namespace session_address_test
