// What the world turn's notices show: the warning that the game may end
// soon (the player's own, or another player's) and the notice of a realm
// that split off.
#pragma once

namespace kalvor {

struct GameState;
struct EventView;

// The end warning: the player's warning by its code (the three regional
// coronations share one text, which names the region), then another
// player's coronation or aim over its first lines.
void EndWarningView(const GameState& s, EventView& view);

// The secession notice: the realm that splits off in the current year;
// in a year of none the window keeps what it showed.
void SecessionNoticeView(const GameState& s, EventView& view);

}  // namespace kalvor
