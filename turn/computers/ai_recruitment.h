// A computer nation's recruitment (player 1's machine only): the quotas of
// each troop kind it wants this year, from its people, wealth, volunteers
// and wars weighted by its troop mix; then new armies in free slots of the
// kind's range, paid from its treasury and volunteers; then the specialist
// troops some nations raise by their population alone. The new armies
// wait to be mustered.
#pragma once

#include <cstdint>

namespace kalvor {

class Sim;
struct GameState;
struct NationTable;

void ComputerRecruitment(Sim& sim, int nation);

// The three parts, in the order recruitment runs them.
void ComputeWarLoad(GameState& st, int nation);
void ComputeRecruitQuotas(GameState& st, int nation);
void RunRecruitPasses(Sim& sim, int nation);

// The nation's quota of troop kind 1..15 (kind 0: the extra quota that no
// recruitment spends); 0 for kind 16, which has none.
int32_t RecruitQuota(const NationTable& t, int nation, int kind);

}  // namespace kalvor
