/*
 * Builds the nation list entries from the computer nations' names and the numbered players, and
 * maps a list selection back to a nation number.
 */
#include "realm/ui/nation_list.h"

#include "platform/controls.h"
#include "world/gen/data/world_tables.h"
#include "state/nations.h"
#include "state/players.h"

namespace kalvor {

std::vector<std::string> NationListEntries(bool emptyLast) {
    std::vector<std::string> entries;
    for (int n = 1; n <= kComputerNationCount; ++n) entries.emplace_back(gen::kNationNames[n]);
    for (int p = 1; p <= kPlayerCount; ++p) entries.push_back("Player " + std::to_string(p));
    if (emptyLast) entries.emplace_back();
    return entries;
}

void FillNationList(ui::ComboBox& list, bool emptyLast) {
    list.items() = NationListEntries(emptyLast);
    list.invalidate();
}

int ChosenNation(const ui::ComboBox& list) {
    // The item index counts from zero; a negative index, or one past the last nation such as the
    // empty entry, gives 0.
    const int n = list.itemIndex() + 1;
    return n >= 1 && n <= kNationCount ? n : 0;
}

}  // namespace kalvor
