// A computer nation's troop tally and the muster of its new armies
// (player 1's machine only): the troops on the map are counted by kind,
// and each army that recruitment left waiting is placed, preferably on one
// of the nation's fortifications near an enemy, else at one of its
// capitals. An army that finds no place waits for next year.
#pragma once

#include <cstdint>

namespace kalvor {

class Sim;
struct GameState;

void ComputerTroopTallyAndMuster(Sim& sim, int nation);

// The siege value per man or piece of a new army of this kind and owner.
// 0 for a kind outside 1..16.
uint16_t MusterSiegePower(int kind, int owner);

// True when a nation `nation` is at war with holds a tile of the 30 by 30
// window around (x, y) (offsets -15..+14); with `coastOnly` the tile must
// also be coast.
bool EnemyTileNear(const GameState& st, int nation, int x, int y, bool coastOnly);

}  // namespace kalvor
