// The first-choice menu: play alone, host or join a network game, go on
// from the host's waiting state, or quit. It owns the game's network
// session and counts the players who join the host.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/game_window.h"
#include "media/play_session.h"
#include "platform/image_list.h"

namespace kalvor {

class Terstwahl : public GameWindow {
public:
    explicit Terstwahl(Game& game);

    void FormCreate(const ui::Event&);
    void singlebuttonClick(const ui::Event&);
    void hostbuttonClick(const ui::Event&);
    void joinbuttonClick(const ui::Event&);
    void Button2Click(const ui::Event&);
    void quitbuttonClick(const ui::Event&);
    void Label1DblClick(const ui::Event&);
    void ResumeGameTimers();

    // The session's events: a player entered the host's session; a player
    // left (a joined machine that loses the host returns to this menu).
    void DplayAddPlayer(media::PlayerId id, const std::string& longName, const std::string& shortName);
    void DplayDeletePlayer(media::PlayerId id, const std::string& longName, const std::string& shortName);
    // A block from another player: the receiver takes it.
    void DplayGameMessage(media::PlayerId from, int32_t msgType, const uint8_t* gameMsg);
    // A search at a host's address ended.
    void DplaySearchDone(const media::TGMLPlay::SearchOutcome& outcome);
    // A join ended: in the session, or not (its failure is reported next).
    void DplayJoinDone(const media::TGMLPlay::JoinOutcome& outcome);
    // The sender (every 5 ms) and the end countdown (every second).
    void Timer1Timer(const ui::Event&);
    void Timer3Timer(const ui::Event&);

    // The host and join flows with the provider (and, joining, the first
    // session found) chosen by name instead of in the chooser: a game
    // started for a test enters its session this way.
    void hostWith(const std::string& provider);
    void joinWith(const std::string& provider);

    // Anything the menu tells the player, and the session's player list
    // after every change, as lines (a game started for a test prints them).
    std::function<void(const std::string&)> trace;

    media::TGMLPlay Dplay;

    // The parchment and the two border strips; they also frame other windows.
    ui::ImageList ImageList1{359, 135};
    ui::ImageList ImageList25{300, 4};
    ui::ImageList ImageList26{4, 300};

    // Draws the parchment and the border strips onto a picture control.
    void drawFrame(ui::Image& image) const;

private:
    // The flows after the provider is chosen.
    void host(const std::string& provider);
    // The session is chosen by an id, -1 for none; `inChooser`: the player
    // chooses it in the chooser (where the provider allows, a host may
    // also be found there by its address), which stays up while the join
    // waits for the host and gives it up on "Cancel".
    void join(const std::string& provider, const std::function<long long()>& pickSession, bool inChooser);
    // The player gave the join up while it waited.
    void giveUpJoin();
    // The join has brought this machine into the host's session.
    void enterJoinedSession();
    // The menu's choices while a join waits (off) and after it (on).
    void setChoicesEnabled(bool on);
    // The player's choice of a session in the chooser (-1: none), and the
    // search at an address the player typed there.
    long long chooseSession();
    void searchAt(const std::string& typed);
    // Shows the providers in the chooser; "" when none was chosen.
    std::string chooseProvider();
    void message(const std::string& text);
    void tracePlayers();
    void showJoinedCount();
    // Locks the settings only the host may change (and unlocks them with
    // the states they had).
    void lockHostSettings();
    void unlockHostSettings();
    // A joined machine that lost its host: the session is gone and the
    // machine stands in this menu as at program start.
    void returnToMenu();

    // The host once its world has left: players that do not answer in
    // good time are sent away.
    void watchStartAnswers();
    // The session's state on the backdrop: who joined (host), waiting for
    // the host (joined player).
    void showSessionStatus();
    struct SessionEntry {
        std::string text;
        int32_t id = 0;
    };
    SessionEntry entryOf(const media::NamedId& session);

    std::vector<std::pair<ui::Control*, bool>> locked_;
    uint64_t startWaitSince_ = 0;  // the loop's time + 1 when the wait began, 0 while none
    bool proceeded_ = false;       // the host went on from the menu: nobody more may join
};

}  // namespace kalvor
