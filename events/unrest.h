// Unrest as the player meets it: the mood events' window, which tells of
// the year's mood events, changes the number of inhabitants at once and,
// for revolts, civil war and a rebellious army, asks for an answer (the
// army, negotiations, exile); and the outcome window, which reports the
// army operation with its losses, may force negotiations, and announces
// the ruler's departure into exile and his return three years later.
#pragma once

#include <cstdint>

namespace kalvor {

class Sim;
struct GameState;
struct EventView;

// What a mood event does when the window takes it: its percentage of the
// inhabitants (100: none) applied to every own region or to the event's
// region, how often, the answers it offers (check boxes 1..3) and the
// army's mood it leaves (0: none).
struct MoodEventEffect {
    int percent = 100;
    bool wholeRealm = true;
    int times = 1;
    bool boxes[3] = {false, false, false};
    uint8_t militaryMood = 0;
};
const MoodEventEffect& MoodEventEffectOf(int event);

// Inhabitants := inhabitants div 100 × percent, for every region of
// `nation`, or for one region whoever owns it.
void ScaleOwnRegions(GameState& s, int nation, int percent);
void ScaleRegion(GameState& s, int region, int percent);

// The mood window takes the year's events: every set event's percentage
// is applied and the army's mood noted.
bool TakeMoodEvents(Sim& sim);
// What it shows: the texts of the last event set, the answers of all, the
// region's name for a regional event.
void MoodEventsView(const GameState& s, EventView& view);
// On every working tick of the mood window: the army operation's count.
// The outcome window is raised on the third tick after an answer.
void CountArmyOperationTicks(Sim& sim);

// Whether one of the three negotiations is on screen.
bool NegotiationOnScreen(const GameState& s);
// Whether the people have risen (an event the army or negotiations answer).
bool PeopleRisen(const GameState& s);

// The graded outcomes of the army operation: outcome k (2..4) happens when
// Random(its range) gives 1; the range is (army's motivation div d) ×
// (realm's mood div d), d 5000, 4000, 3000; below 2 it cannot happen.
int OutcomeRange(int outcome, int armyMotivation, int32_t realmMood);
// Its loss bounds (per mille at most) for soldiers and civilians.
struct LossBounds {
    int soldiers = 0;
    int civilians = 0;
};
LossBounds OutcomeLosses(int outcome, bool loyalTroops);
// Costs the event's region and every army of the local player up to the
// bounds' share of their men, and tells the other machines of a network
// game.
void ApplyOperationLosses(Sim& sim, LossBounds bounds);

// The outcome window takes its opening: the army operation's three rolls,
// then the departure into exile or the return from it.
bool TakeUnrestOutcome(Sim& sim);
void UnrestOutcomeView(const GameState& s, EventView& view);

}  // namespace kalvor
