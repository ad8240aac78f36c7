#include "world/gen/person_names.h"

#include "core/sim.h"
#include "world/gen/data/world_tables.h"

namespace kalvor {

namespace {
bool in(int s, int lo, int hi) { return s >= lo && s <= hi; }
}  // namespace

PersonNameList PersonNameListForSlot(int s) {
    // Women: mother, aunts, brothers' wives, female cousins, nieces,
    // granddaughters and the ruler's wife, sisters, daughters, male cousins'
    // wives, great-granddaughters.
    if (s == 2 || in(s, 5, 6) || in(s, 10, 12) || in(s, 16, 18) || in(s, 37, 44) || in(s, 60, 75) ||
        in(s, 79, 81) || in(s, 87, 91) || in(s, 95, 97) || in(s, 158, 170))
        return PersonNameList::Female;
    // Men: father, uncles, brothers, male cousins, sons, nephews, grandsons,
    // sisters' husbands, female cousins' husbands, great-grandsons.
    if (s == 1 || in(s, 3, 4) || in(s, 7, 9) || in(s, 13, 15) || in(s, 19, 23) || in(s, 29, 36) ||
        in(s, 45, 59) || in(s, 76, 78) || in(s, 92, 94) || in(s, 144, 157))
        return PersonNameList::Male;
    return PersonNameList::None;
}

std::optional<std::string_view> DrawPersonName(Sim& sim, int slot) {
    switch (PersonNameListForSlot(slot)) {
    case PersonNameList::Female:
        return gen::kFemaleNames[static_cast<std::size_t>(sim.Random(static_cast<int>(gen::kFemaleNames.size())))];
    case PersonNameList::Male:
        return gen::kMaleNames[static_cast<std::size_t>(sim.Random(static_cast<int>(gen::kMaleNames.size())))];
    case PersonNameList::None:
        break;
    }
    return std::nullopt;
}

void RandomPersonName(Sim& sim) {
    GameState& st = sim.st();
    const int slot = st.LoopJ;
    if (auto name = DrawPersonName(sim, slot)) st.RelativeName[slot] = *name;
}

}  // namespace kalvor
