// First names of the ruler's relatives. Each relative slot 1..170 stands for
// a fixed kinship, and the kinship decides whether the slot takes a woman's
// or a man's name; slots that only weddings fill get no generated name.
#pragma once

#include <optional>
#include <string_view>

namespace kalvor {

class Sim;

enum class PersonNameList { None, Female, Male };

// The list a relative slot draws its name from; None for the slots that
// weddings fill and for anything outside 1..170.
PersonNameList PersonNameListForSlot(int slot);

// A fresh first name for the slot: one draw over the slot's list, every
// entry with the same chance. No draw and no name for a slot without a list.
std::optional<std::string_view> DrawPersonName(Sim& sim, int slot);

// Gives the relative slot held in LoopJ a fresh random first name; a slot
// without a list keeps its name.
void RandomPersonName(Sim& sim);

}  // namespace kalvor
