/*
 * Passes each call of the windows' view of the core to the simulation, adding only a few steps of
 * its own: commands go out as the local player, a null block is ignored, the end count stops at
 * 255, and saving first stores the clock's current timing.
 */
#include "core/ui/window_core.h"

#include "core/sim.h"
#include "state/net_role.h"
#include "multiplayer/sender.h"
#include "multiplayer/start_transfer.h"

namespace kalvor {

const GameState& WindowCore::st() const { return sim_.st(); }
LocalState& WindowCore::local() { return sim_.st(); }

// The player is always the state's LocalPlayer, never one the window names.
IssueResult WindowCore::issue(const Command& c) { return sim_.issue(sim_.st().LocalPlayer, c); }

bool WindowCore::shown(WindowId w) const { return sim_.shown(w); }
void WindowCore::show(WindowId w) { sim_.show(w); }
void WindowCore::hide(WindowId w) { sim_.hide(w); }
void WindowCore::bringToFront(WindowId w) { sim_.bringToFront(w); }
void WindowCore::refresh(WindowId w) { sim_.refresh(w); }
void WindowCore::playSound(int library, int index) { sim_.playSound(library, index); }

GameClock& WindowCore::clock() { return sim_.clock(); }

bool WindowCore::changeNetRole(NetRoleStep step, int32_t playerId) {
    if (!ChangeNetRole(sim_.st(), step, playerId)) return false;
    // A player who left during the world's transfer is no longer waited for.
    if (step == NetRoleStep::PlayerLeft) StartWhenAllAnswered(sim_.st());
    return true;
}

BlockTaken WindowCore::receiveBlock(int fromPlayer, const uint8_t* block) {
    // A non-null block is read as exactly kBlockBytes bytes, so it must hold that many.
    if (!block) return BlockTaken::Ignored;
    return ReceiveBlock(sim_, fromPlayer, std::span<const uint8_t>(block, kBlockBytes));
}

std::vector<OutgoingBlock> WindowCore::sendTick() { return SenderTick(sim_); }

bool WindowCore::countEndSecond() {
    GameState& s = sim_.st();
    // Held at 255 so the byte never wraps back below 3; three calls from 0 give 1, 2, 3, true
    // first on the third.
    if (s.EndCountdown < 255) ++s.EndCountdown;
    return s.EndCountdown > 2;
}

SaveResult WindowCore::saveGame(const std::string& path) {
    // The clock's rows as they stand at this moment, not at their last tick.
    sim_.clock().storeTiming();
    return SaveGameFile(sim_, path);
}

SaveResult WindowCore::loadGame(const std::string& path) { return LoadGameFile(sim_, path); }

}  // namespace kalvor
