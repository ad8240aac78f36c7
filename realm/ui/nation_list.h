// The nation lists of the diplomatic windows: the 46 computer nations by
// their names at the start of a game, then "Player 1" .. "Player 6", and in
// some lists one empty entry that names no nation.
#pragma once

#include <string>
#include <vector>

namespace kalvor::ui {
class ComboBox;
}

namespace kalvor {

// Fills the list: entry i - 1 names nation i; `emptyLast` adds the empty
// entry.
void FillNationList(ui::ComboBox& list, bool emptyLast);
std::vector<std::string> NationListEntries(bool emptyLast);

// The nation the list's selection names: 1..52, or 0 for no selection and
// for the empty entry.
int ChosenNation(const ui::ComboBox& list);

}  // namespace kalvor
