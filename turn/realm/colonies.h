// The colonies' year, once a year at the local realm's step (every
// machine, its own player): each colony grows by its yearly percentage,
// ages a year, and its expeditions, extension and late news move on. The
// phase only decides what the colony news window (events/colonies.h) has
// to tell and raises it; the window applies and tells it. The discoveries
// of new lands are drawn with the year's research (turn/realm/research.h).
#pragma once

#include <functional>

namespace kalvor {

class Sim;
struct GameState;

// The colony news: a colony's expedition is at one of these stages.
namespace expedition {
inline constexpr int kNone = 0, kSettingOut = 1, kOnTheWay = 2, kArriving = 3;
}
// A colony's extension event: drawn as 11 + draw(3), turned into 1 or 3
// when told, into 21 or 23 with the late news.
namespace extension {
inline constexpr int kStagnationDrawn = 11, kNothingDrawn = 12, kExtensionDrawn = 13;
inline constexpr int kStagnationTold = 1, kExtensionTold = 3;
inline constexpr int kLateNewsTold = 20;  // added to a told extension
}
// A colony site's state.
namespace colony {
inline constexpr int kUnknown = 0, kColony = 1, kForgotten = 2;
}

// The year of every colony with the draws `random` gives (Random(n):
// 0..n-1), site by site: growth, the expedition's stage, age, a new
// expedition (one in 25), the news of one on its way (one in 5), the
// extension event after the ninth year (one in 10), the late news after
// the twenty-ninth. Every news raises the colony window.
void AdvanceColonies(GameState& s, const std::function<int(int)>& random);

// The phase of the yearly turn, with the game's generator.
void YearlyColonies(Sim& sim, int nation);

}  // namespace kalvor
