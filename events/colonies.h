// Colonies as the player meets them: the window that announces a land the
// explorers discovered, where the player keeps it as a colony or forgets
// it, and the colony news window, which applies and tells what the year
// brought the colonies: expeditions of settlers that leave the home
// regions and arrive or are lost on the way, the founding of a village,
// its extension or stagnation after ten years and, after thirty, its ruin
// or its constant yearly tax.
#pragma once

#include <cstdint>

namespace kalvor {

class Sim;
struct GameState;
struct EventView;

// How a site is reached and what its late news tell.
enum class ColonyRoute : uint8_t { Caravan, Ships };
enum class ColonyHardship : uint8_t { Natives, Distances, Climate };  // of a stagnation
enum class ColonyTaxNews : uint8_t { Natives, Plain };
struct ColonySite {
    ColonyRoute route;
    ColonyHardship hardship;
    ColonyTaxNews tax;
};
// Site 1..11; nullptr outside.
const ColonySite* ColonySiteOf(int site);

// The news the colony window tells, each a group of its texts
// (events/data/kolonie.txt), in ColonyNewsTold.
namespace colony_news {
inline constexpr int kNone = 0;
inline constexpr int kSetsOutShips = 1, kSetsOutCaravan = 2;
inline constexpr int kLostShips = 3, kLostCaravan = 5;  // each + draw(2)
inline constexpr int kNewColonists = 7, kFounding = 8, kExtension = 9;
inline constexpr int kStagnationNatives = 10, kStagnationDistances = 11, kStagnationClimate = 12;
inline constexpr int kRuin = 13, kHumbleExistence = 14, kTaxPlain = 15;
inline constexpr int kTaxNatives = 16;  // + draw(2)
inline constexpr int kCount = 17;
// The group of news 1..17; "" for none.
const char* GroupOf(int news);
}  // namespace colony_news

// The settlers an expedition takes along: 1000 and a draw that grows as
// the ruler's popularity at home falls (a ruler nobody loves, at 0 or
// below, counts as the least loved), at most what the field holds.
int ExpeditionSize(Sim& sim, int32_t realmMood);

// The discovery window: the texts of the highest land discovered this
// year and its two answers.
void DiscoveryView(const GameState& s, EventView& view);

// The colony news window takes its event: every colony's news is applied,
// site by site, and the last told stands in the window.
bool TakeColonyNews(Sim& sim);
void ColonyNewsView(const GameState& s, EventView& view);

}  // namespace kalvor
