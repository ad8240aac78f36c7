// The commands of the realm's windows: building in a capital's grid and on
// the map, recruitment in capitals and fortresses.
#pragma once

#include "core/command_list.h"

namespace kalvor {

class Sim;
struct GameState;

Refusal CheckBuildInCapital(const GameState& st, int player, const cmd::BuildInCapital& c);
int ApplyBuildInCapital(Sim& sim, int player, const cmd::BuildInCapital& c);
Refusal CheckBuildOnMap(const GameState& st, int player, const cmd::BuildOnMap& c);
int ApplyBuildOnMap(Sim& sim, int player, const cmd::BuildOnMap& c);
// Refused with the CapitalRefusal as the code.
Refusal CheckRecruitInCapital(const GameState& st, int player, const cmd::RecruitInCapital& c);
int ApplyRecruitInCapital(Sim& sim, int player, const cmd::RecruitInCapital& c);
// Applied with the fortress tile's new code (a training slot, or the
// reason the order failed, which the tile shows until its notice ends).
Refusal CheckRecruitInFortress(const GameState& st, int player, const cmd::RecruitInFortress& c);
int ApplyRecruitInFortress(Sim& sim, int player, const cmd::RecruitInFortress& c);

}  // namespace kalvor
