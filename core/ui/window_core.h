// The core as the windows see it. A window reads the whole state, writes
// only this machine's part of it (LocalState: which windows are up, where
// the maps look, what it has chosen), and changes the game by issuing
// commands as this machine's player; it shows, hides and refreshes windows
// and plays sounds through the core's notices. It never draws from the
// game's random generator.
//
// Nothing here hands out the writable game state, so a window that writes
// a shared field does not compile.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/commands.h"
#include "state/window_list.h"
#include "core/outbox.h"
#include "multiplayer/receiver.h"
#include "savegame/save_file.h"

namespace kalvor {

class GameClock;
class Sim;
struct GameState;
struct LocalState;
enum class NetRoleStep : uint8_t;  // state/net_role.h

class WindowCore {
public:
    explicit WindowCore(Sim& sim) : sim_(sim) {}

    const GameState& st() const;
    LocalState& local();

    // Issues a command for this machine's player (LocalPlayer).
    IssueResult issue(const Command& c);
    template <typename T>
    IssueResult issue(const T& record) {
        return issue(toCommand(record));
    }

    bool shown(WindowId w) const;
    void show(WindowId w);
    void hide(WindowId w);
    void bringToFront(WindowId w);
    void refresh(WindowId w);
    void playSound(int library, int index);

    // The game clock's rows, which the multiplayer pause switches with the
    // windows' own timers.
    GameClock& clock();

    // The session's steps as the transport reports them (hosting, a player
    // joined, this machine joined, the game runs, back to the menu): this
    // machine's part in a network game, never a decision of the game.
    bool changeNetRole(NetRoleStep step, int32_t playerId = 0);

    // The session's blocks: one that arrived from player `fromPlayer` (1 the
    // host, 2..6 a joined player, 0 a sender the session does not name),
    // handed to the receiver; and the blocks the sender sends on this tick.
    BlockTaken receiveBlock(int fromPlayer, const uint8_t* block);
    std::vector<OutgoingBlock> sendTick();
    // One second of the count after the end message: true once the program
    // is to close (on the third).
    bool countEndSecond();

    // "Save Game" and "Load Game" of the options window: the file from the
    // state as it stands, and the state from a whole, checked file.
    SaveResult saveGame(const std::string& path);
    SaveResult loadGame(const std::string& path);

private:
    Sim& sim_;
};

}  // namespace kalvor
