// What the capital window's information and military pages say about a
// capital, as precisely as the realm is informed.
#pragma once

#include <array>
#include <string>

namespace kalvor {

struct GameState;

struct CapitalInfoTexts {
    std::string region, capital, inhabitants, prosperity, mood, owner;
    std::string christians, moslems, pagans, mainGood, particularity;
    // Up to six structures of an own capital with their utilisation, when
    // the informants know them; empty names otherwise.
    std::array<std::string, 6> structureNames, structureLoads;
    bool structuresShown = false;
};
// The information page of the capital of region r. Negative religion
// counts of an own region are set to 0 on the way, as the page shows them.
CapitalInfoTexts CapitalInfo(const GameState& st, int r);

struct CapitalMilitaryTexts {
    std::string wall, garrison, mobileTroops, regionVolunteers, countryVolunteers;
};
CapitalMilitaryTexts CapitalMilitary(const GameState& st, int r);

// v as decimal text cut to its first `width` characters.
std::string CutNumber(int64_t v, int width);

}  // namespace kalvor
