// The nations' military totals between the machines of a network game.
//
// Only the host tallies the computer nations' forces (at each nation's
// yearly step) and only a player's own machine tallies that player's; the
// world turn recounts every nation's armies' motivation and experience
// from armies whose figures only the host keeps exact. So the host sends
// every nation's totals as it holds them: a computer nation's after its
// step, all of them after its world turn; a joined machine sends its own
// nation's to the host, which passes them on to everyone. A joined machine
// keeps its own nation's figures and takes the others from the host, and
// judges its player's aims once the host's figures of the world turn have
// come: every machine judges against the same figures.
#pragma once

#include "core/message_payloads.h"

namespace kalvor {

class Sim;
struct GameState;

// A nation's army averages while it has no army on the map (the world
// turn's recount).
inline constexpr int kArmylessMotivation = 10000, kArmylessExperience = 5000;

// Nation n's totals (n 1..52), and back into the tables.
msg::NationForces NationForcesOf(const GameState& s, int n);
void StoreNationForces(GameState& s, const msg::NationForces& m);

// A joined player's own totals as the host takes them: each figure no
// more than the player's realm can hold as the host holds it. The troops
// of a kind are at most the men (or pieces) of the player's armies of that
// kind; the strength, devices and ships at most what those troops make;
// the armies' motivation and experience at most the best of its armies
// (or what a realm without armies has); the guidance at most what the
// realm can have reached in its report period (core/report_ledger.h), the
// prosperity at most the mean of its regions' in theirs; the three powers
// at most what the tally makes of those troops with the player's troop
// values, motivation, experience and guidance, and never below 0. The
// subjects and volunteers are the host's own count.
void BoundJoinedForces(GameState& s, int player, msg::NationForces& m);

// In a running network game: the host sends nation n's totals to every
// machine; a joined machine sends its own nation's to the host (any other
// n sends nothing). `yearEnd` marks the host's last nation of a world turn.
void PostNationForces(GameState& s, int n, bool yearEnd = false);
// After the world turn's recount: the host sends every nation's totals,
// the last one marked; a joined machine its own nation's.
void PostWorldTurnForces(GameState& s);

// Whether the world turn on this machine judges the aims itself: not on a
// joined machine of a running network game, which judges them when the
// host's figures of the world turn come.
bool JudgesAimsInWorldTurn(const GameState& s);
// Whether this machine counts nation n's subjects and volunteers from the
// regions at the world turn: a joined machine its own nation's only; the
// others' are the host's count, which its world turn sends.
bool RecountsNationPeople(const GameState& s, int n);
// Whether this machine counts the nations' regions at the world turn: not
// a joined machine, which holds the host's counts from the monthly chain.
bool RecountsProvinces(const GameState& s);

// Whether this machine keeps nation n's army averages from its own armies
// at the world turn's recount: a single player every nation; in a network
// game each machine its own nation, and the host the computer nations too
// (the others' figures come from their machines).
bool RecountsArmyAverages(const GameState& s, int n);

}  // namespace kalvor
