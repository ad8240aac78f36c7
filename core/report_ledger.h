// What another player's messages may change on this machine: no more than
// that player's realm and agents could have brought in the time that
// passed. The machine keeps what it needs for that in its ReportLedger
// (state/net_state.h): the agents' checks each player used up ahead of
// time, its reckoning of the joined players' clocks, and each joined
// player's figures as its ceilings were last reckoned, with the ceilings
// its reports may reach until the next yearly turn.
//
// The agents. A player's agents strike in two checks, the successes and
// the captures, and each of them runs at most once per working tick of
// the world turn, which resets their counters: at the top speed that tick
// comes every 20,000 ms. A success check brings at most one deed per
// target nation (a conversion: one per region of the target), a capture
// check at most one capture. The check's own window works on its first
// tick after the reset (6,500 ms for the successes, 2,500 ms for the
// captures), so two checks may come as close as 13,500 ms; a deed finds
// room when the checks' time used up ahead is at most 7,500 ms.
//
// The yearly turns. A joined player's realm grows at its own yearly step,
// the first of the 47 steps of its yearly turn, and only a yearly turn
// offers it persons to enlist. Its machine runs its own clock from the
// moment the host's start reaches it, at the speed the host's monthly
// chain last told it (before the first chain its own, the top speed at
// most). The host reckons that clock on its own clock: from the host's
// start, a tick of the yearly step's row every 417 ms, through a speed gate
// of its own, at the speed of each chain from the moment that chain leaves.
// So a host that pauses, or whose calendar stands while its map is hidden,
// reckons the joined machines playing on, as they do. A joined clock comes
// ahead of this reckoning only by what the messages' travel brings: a
// slower speed takes effect there when its chain arrives, and a gate's tick
// may fall on the other side of a change. The reckoning allows for that by
// counting a yearly turn as begun four steps (a month at the top speed)
// before its first step: a step for the gate, three for a chain that
// reaches a joined machine up to 1.25 s later than the start did. The first
// turn has no lead: no joined clock starts before the host's, so none
// begins it earlier than the reckoning, and nothing a yearly turn brings
// comes before it.
//
// The figures. A joined player's reports of a year (the yearly uploads,
// the mood events' people, the army operation, the people's moods) come in
// its yearly turn. A region's and a nation's ceilings are reckoned at the
// first report after a yearly turn has begun, from what this machine holds
// then, for as many yearly steps as the turns begun since they were last
// reckoned (one for a region or nation not reckoned before): so a flood of
// reports within a year raises nothing past them, and the ceilings rise
// only as fast as the realm could, five steps in five years whatever the
// rhythm of the reports. Falls are never bounded,
// but a reported fall never lowers the base the next rises are reckoned
// from: a region's prosperity and mood rise from the highest this machine
// held of them before (their peaks), since the rules' gains grow the
// lower the figure, and a realm that claimed a fall to a handful would
// otherwise reach the top in its next year.
//
// A region's prosperity and mood rise in the yearly step by what its
// capital's buildings bring at full use (each site ordered there counted
// as the best building of its shape), by the inventions and finds of the
// goods it produces, by the palaces and the pull of the mood toward
// 10,000, and by the realm's own gains spread over its regions; after the
// step by the people's reactions, a talk and the realm's events. The
// inventions' and the pull's terms grow as the figure falls: a region far
// down (a prosperity of a few hundred, a mood of a handful) may reach the
// top in one year, as the rules have it.
//
// A nation's army guidance rises in a year by its commanders, tournaments
// and relatives serving as commanders (3,100 at most), and by exchanges of
// military advisors with the computer nations. An exchange brings 200, and
// 200 for every army of either side. Each computer nation exchanges with a
// player once in the game, and only under an assistance treaty, which none
// holds in a new world and which that nation's answer to the diplomats
// brings first; the diplomats' window lets one answer through in each of
// its working ticks (8,500 ms), so a treaty and its exchange take two
// ticks, and a yearly step (47 steps of 417 ms) holds three ticks at most.
// This machine knows neither the player's orders, nor its trade and
// alliance scores with the nations, nor its draws: it takes them at their
// best, every tick bringing a treaty or an exchange. So each reckoning
// counts three ticks for each yearly step it allows (the count kept for
// the game) and adds as many exchanges as half the ticks counted so far
// bring beyond those counted before, with the computer nations not yet
// counted that hold the most armies, each with the most armies the player
// held since the last reckoning; an exchange counted before is valued
// again where those armies have grown since, as it may fall later. Each
// reckoning's guidance ceiling starts from the higher of the guidance held
// and the last ceiling, so that what a year allowed and the player did not
// use (an exchange counted in one year and made in a later one) stays
// allowed. The armies counted are those this machine took, each one the
// sender's own game could have raised: a land army of 500 men at least, and
// from each capital or fortress one at a time. A training takes at least 32
// working ticks of its 167 ms row, so two armies of one site come at least
// 31 x 167 ms apart at the top speed; 2,000 ms of that are allowed for the
// first army's message waiting behind its machine's yearly reports and for
// messages that travel unevenly.
//
// Persons 93, 32 and 90 add to the guidance at every count of the troops,
// as often as the player opens the troops window: with one of them in
// service the guidance is bound only by its field. So a joined player
// enlists only a person a yearly turn could have offered it: once a yearly
// turn has begun, one available and serving nobody (not the host, nor
// another player); and it loses (a death, a dismissal for good) only one
// who serves it.
#pragma once

#include <array>
#include <cstdint>

#include "state/clock_state.h"

namespace kalvor {

struct GameState;

namespace report_bounds {
// The agents' checks: the world turn's interval at the top speed, and how
// far ahead of it a check may come.
inline constexpr int64_t kAgentCheckMs = 20000;
inline constexpr int64_t kAgentCheckAheadMs = 7500;
// The steps by which a joined clock may run ahead of the host's reckoning
// of its yearly turns (kYearlyTurnSteps steps of kTurnStepMs each).
inline constexpr int kJoinedClockLead = 4;
// The months whose 25th begins a joined game's third year, from which it
// judges its aims.
inline constexpr int kAimsJudgedFromMonth = 25;
// The fewest ms between two armies taken from one capital or fortress of
// a player: 31 ticks of the training's 167 ms row, less 2,000 ms.
inline constexpr int64_t kArmySiteMs = 31 * kTrainingTickMs - 2000;
// A relation closer than a truce (kCritical, 4) is reached a step at a
// time: each nation's yearly drift and its marriage ties (two steps a
// yearly turn of 47 steps of 417 ms), and the diplomats' answers (one a
// working tick of 8,500 ms, two steps at most).
inline constexpr int kTruce = 4;
inline constexpr int64_t kDriftStepMs = kYearlyTurnSteps * kTurnStepMs / 2;
inline constexpr int64_t kAnswerStepMs = 8500 / 2;
// An army's training, in a capital or a fortress, takes at most 220 of its
// working ticks, ten to a month at every speed: 22 months. An army ordered
// in a region its nation then lost stands at that region's capital or
// fortress when it is done; two years cover it.
inline constexpr int kArmyTrainingMonths = 24;
// A region's loss reaches its former owner's machine with the next
// month's chain: a report laid out before it came arrives within two of
// the host's months.
inline constexpr int kLossNewsMonths = 2;
// The diplomats' working ticks (8,500 ms) a yearly step holds at most, and
// the ticks an exchange of military advisors takes with its treaty's.
inline constexpr int kAnswerTicksAYear = 3;
inline constexpr int kTicksAnExchange = 2;
}  // namespace report_bounds

// A deed (a killing, damage, rumours) of player `actor`'s agents against
// player `target` (1..6) reaching this machine at clock time `nowMs`:
// whether the actor's agents could have brought it; if so it is counted.
bool TakeAgentDeed(GameState& s, uint64_t nowMs, int actor, int target);
// A conversion's region: a conversion takes each region of `targetNation`
// once; a region it took already needs a new success of the agents.
bool TakeAgentConversion(GameState& s, uint64_t nowMs, int actor, int target, int region, int targetNation);
// A capture of player `actor`'s agents.
bool TakeAgentCapture(GameState& s, uint64_t nowMs, int actor);

// The month this machine's calendar stands at, counted from the start
// (Year x 12 + Month + 1).
int ReportMonth(const GameState& s);

// The joined machines' clocks as the host reckons them (see the head of
// this file): they start with the host's game and are reckoned up to
// `nowMs` of the host's clock; the speed of a monthly chain counts from
// the moment it leaves.
void StartJoinedClocks(GameState& s, uint64_t nowMs);
void ReckonJoinedClocks(GameState& s, uint64_t nowMs);
void NoteSpeedTold(GameState& s, uint64_t nowMs, int speed);
// The yearly turns a joined machine may have begun, as last reckoned.
int YearlyTurnsBegun(const GameState& s);
// The calendar months a joined machine may have begun, as last reckoned
// (each slower speed told lets it run a month ahead at most).
int JoinedCalendarMonthsBegun(const GameState& s);
// A world turn's year's end left the host at `nowMs`: a joined game judges
// its aims when it comes, from its third year on.
void NoteYearEndTold(GameState& s, uint64_t nowMs);
// Whether a joined game may have judged its aims yet: only then may it
// tell of a victory, or of a warning of one.
bool JoinedAimsMayBeJudged(const GameState& s);

// The most a joined player's reports of region r may name until the next
// yearly turn (its ceilings are reckoned here when a turn has begun since
// they last were). The volunteers' ceiling is what the armies raised since
// spend (RegionVolunteerCeiling).
struct RegionCeilings {
    int64_t people = 0, volunteers = 0, prosperity = 0, mood = 0;
};
RegionCeilings RegionReportCeilings(GameState& s, int r);

// The most the nation of joined player p may report as its prosperity:
// the mean of its regions' (their ceilings), or what this machine holds
// already.
int64_t NationProsperityCeiling(const GameState& s, int player);

// The same for the nation of joined player p: its guidance, and the
// motivation and experience of any of its armies and of the nation.
struct NationCeilings {
    int64_t guidance = 0, motivation = 0, experience = 0;
};
NationCeilings NationReportCeilings(GameState& s, int player);

// The steps by which each nation's relation toward player p's nation
// comes closer than a truce in a report (steps[i] for nation i):
// whether the drift and the answers of the time that passed bring them;
// if so they are counted.
bool TakeRelationSteps(GameState& s, uint64_t nowMs, int player, const std::array<int, 53>& steps);

// The host refused or cut player p's report of its region r: it tells
// that player the figures it holds of r's people and forces (the answers
// of the capital's requests), so that the player's machine and the host
// hold one value. Repeated while the first waits, it is the one message.
void TellHeldRegionFigures(GameState& s, int r, int player);
// Each half of it: the people (mood and faiths) and the forces
// (volunteers, wall, garrison), as the host answers a player's capital
// window.
void TellHeldRegionPeople(GameState& s, int r, int player);
void TellHeldRegionForces(GameState& s, int r, int player);

// Person p entered the service of `player` (0: left it, or died).
void NotePersonService(GameState& s, int person, int player);

// The host's monthly chain: each region a player's nation holds now was
// that nation's this month.
void NoteRegionsHeld(GameState& s);
// Whether player p's nation holds region r, or held it within an army's
// training time: where an army it ordered may still come to stand.
bool HeldRegionLately(const GameState& s, int player, int r);
// Whether player p's nation lost region r so lately that its machine may
// not have heard of it yet: the owners go out with each month's chain, and
// a report of the region laid out before that chain came may still be on
// its way. Such a report is set aside, neither taken nor refused.
bool LostRegionLately(const GameState& s, int player, int r);

// Player p raised an army on this machine: the most armies it held since
// its nation's ceilings were reckoned weigh the military advisors'
// exchanges.
void NoteArmiesHeld(GameState& s, int player);

// An army of player p's standing at tile (x, y) at `nowMs` of this
// machine's clock: whether the capital or fortress there could have
// trained it since the last army taken there (see the head of this file);
// if so it is counted.
bool TakeArmySite(GameState& s, uint64_t nowMs, int player, int x, int y);

}  // namespace kalvor
