// The announcements of research: a military invention, an agrarian or a
// civil invention and a geological find, each in a window of its own. The
// military and geological windows only announce; the agrarian and civil
// windows, when they take the event, raise the realm's progress counters,
// which is what those inventions change in the yearly turn.
#pragma once

namespace kalvor {

class Sim;
struct GameState;
struct EventView;

// Each window shows the last item of its kind drawn this year (its data
// file's group of that number); with none it keeps what it showed.
void MilitaryInventionView(const GameState& s, EventView& view);
void AgrarianInventionView(const GameState& s, EventView& view);
void BuildingInventionView(const GameState& s, EventView& view);
void GeologicalFindView(const GameState& s, EventView& view);

// The agrarian and civil windows take their event: every item drawn this
// year raises its counters, whether the window shows or stays hidden.
bool TakeAgrarianInventions(Sim& sim);
bool TakeBuildingInventions(Sim& sim);

}  // namespace kalvor
