// The realm's mood, once a year at the local realm's step (every machine,
// its own player): about one year in four the people, the regions and the
// army may be found in an extreme mood, which raises the mood events'
// window. Revolts, civil war and a rebellious army ask for an answer there
// (events/unrest.h); the others only change the number of inhabitants.
#pragma once

#include <cstdint>
#include <functional>

namespace kalvor {

class Sim;
struct GameState;

// The 25 mood events in the order the window walks them.
namespace mood {
enum Event : int {
    Revolt = 1,
    RevoltDanger,
    Insurgency,
    CivilWar,
    Malcontent,
    Contentment,
    HappyPeople,
    Famine,
    ExtremePoverty,
    Poverty,
    Prosperity,
    Wealth,
    RegionalCivilWar,
    RegionalRiots,
    RegionalDiscontent,
    RegionalContentment,
    RegionalEnthusiasm,
    RegionalFamine,
    RegionalPermanentPoverty,
    RegionalPoverty,
    RegionalProsperity,
    RegionalWealth,
    MilitaryRebellion,
    MilitaryUnrest,
    HighMilitaryMotivation,
};
inline constexpr int kCount = 25;
}  // namespace mood

// The flag of mood event e (1..25); e outside that range is a fault.
uint8_t& MoodEventFlag(GameState& s, int e);
uint8_t MoodEventFlag(const GameState& s, int e);
// The flag's name as the state has it ("RevoltEvent").
const char* MoodEventName(int e);

// One draw of the mood roll: event e is drawn when the measure is below
// (or above) the bound and Random(range) gives 1.
struct MoodDraw {
    int event = 0;
    bool below = true;
    int32_t bound = 0;
    int range = 0;
};

// The year's roll with the draws `random` gives (Random(n): 0..n-1): the
// flags are cleared, then one year in four drawn from the realm's mood
// and prosperity (from the third year on), each own region's mood and
// prosperity, and the army's motivation of `nation`. Every event drawn
// raises the window unless the ruler is in exile.
void DrawMoodEvents(GameState& s, int nation, const std::function<int(int)>& random);

// The phase of the yearly turn, with the game's generator.
void MoodAndUnrestEvents(Sim& sim, int nation);

}  // namespace kalvor
