// The people of a player's regions as the machines of a network game tell
// one another of them: every region's mood after the player's people were
// appeased or angered (HostRegionMoods, JoinedRegionMoods), a region's
// inhabitants after a mood event or the settlers of a colony
// (HostRegionPopulation, JoinedRegionPopulation), and the losses of the
// army operation against an uprising (HostArmyOperation,
// JoinedArmyOperation).
#pragma once

namespace kalvor {

struct GameState;

// A running network game: the local player's people were appeased or
// angered; every region's mood leaves as HostRegionMoods or
// JoinedRegionMoods (a mood still waiting takes the later values).
void PostNetRegionMoods(GameState& st);
// A running network game: a mood event changed the people of the local
// player's regions, or settlers left every one of them for a colony; each
// region's inhabitants leave as HostRegionPopulation or
// JoinedRegionPopulation (a region's still waiting takes the later value).
void PostNetOwnRegionsChange(GameState& st);
// A running network game: the army operation against an uprising cost lives
// in `region` (0: none named) and in the local player's armies; the size of
// army `army` (the player's last slot) leaves with it, as HostArmyOperation
// or JoinedArmyOperation.
void PostNetArmyOperation(GameState& st, int region, int army);

}  // namespace kalvor
