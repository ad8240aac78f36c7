// The commands of the main map and the army window: an army's march
// order, its forced march, the strength figure kept for an army's stars,
// and a joined player's request for an army's details.
#include "core/command_list.h"

#include "armies/army_messages.h"
#include "core/sim.h"
#include "mapview/army_info.h"
#include "mapview/map_orders.h"
#include "core/message_payloads.h"
#include "core/outbox.h"

namespace kalvor {

namespace {
bool playersArmy(const GameState& s, int player, int a) {
    return isArmySlot(a) && s.ArmyPosX[a] != 0 && s.ArmyOwner[a] == playerNation(player);
}
}  // namespace

Refusal CheckOrderArmy(const GameState& s, int player, const cmd::OrderArmy& c) {
    if (!playersArmy(s, player, c.Army)) return {"not an army of the player on the map"};
    return {};
}
int ApplyOrderArmy(Sim& sim, int player, const cmd::OrderArmy& c) {
    GameState& s = sim.st();
    GiveMoveOrder(sim, c.Army, c.TargetX, c.TargetY);
    s.ArmyForcedMarch[c.Army] = c.ForcedMarch;
    // Another player's army restarts from its tile's centre on this
    // machine, where it stood when the order arrived.
    if (player != s.LocalPlayer) {
        s.ArmyProgressX[c.Army] = 50;
        s.ArmyProgressY[c.Army] = 50;
    }
    return 0;
}

Refusal CheckSetForcedMarch(const GameState& s, int player, const cmd::SetForcedMarch& c) {
    if (!playersArmy(s, player, c.Army)) return {"not an army of the player on the map"};
    return {};
}
int ApplySetForcedMarch(Sim& sim, int, const cmd::SetForcedMarch& c) {
    sim.st().ArmyForcedMarch[c.Army] = c.On;
    return 0;
}

Refusal CheckEndExhaustedMarch(const GameState& s, int, const cmd::EndExhaustedMarch& c) {
    if (s.ArmyForcedMarch[c.Army] != 1 || s.ArmyExhaustion[c.Army] <= 99) return {"the army is not worn out by a forced march"};
    return {};
}
int ApplyEndExhaustedMarch(Sim& sim, int, const cmd::EndExhaustedMarch& c) {
    sim.st().ArmyForcedMarch[c.Army] = 0;
    return 0;
}

Refusal CheckKeepArmyStrength(const GameState& s, int player, const cmd::KeepArmyStrength& c) {
    if (!playersArmy(s, player, c.Army)) return {"not an army of the player on the map"};
    if (s.InformerLevel == 0) return {"the informers tell nothing of the realm's armies"};
    return {};
}
int ApplyKeepArmyStrength(Sim& sim, int, const cmd::KeepArmyStrength& c) {
    GameState& s = sim.st();
    s.ArmyStrengthIndex[c.Army] = HeldStrengthIndex(s, c.Army);
    return 0;
}

Refusal CheckRequestArmyDetails(const GameState& s, int, const cmd::RequestArmyDetails& c) {
    if (s.ArmyPosX[c.Army] == 0) return {"no army in that slot"};
    return {};
}
int ApplyRequestArmyDetails(Sim& sim, int player, const cmd::RequestArmyDetails& c) {
    GameState& s = sim.st();
    // The joined player's own machine sends the request (its message); the
    // host answers with what it knows of the army.
    if (player == s.LocalPlayer) return 0;
    PostNetArmyDetails(s, c.Army);
    return 0;
}

}  // namespace kalvor
