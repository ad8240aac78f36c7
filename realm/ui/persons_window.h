// The persons window: the characters in the player's pay, each with a
// "Dismissal" button, and the ruler's living relatives with their
// relationship, age, function and partner; its switch keeps relatives in
// administrators' careers from taking over the administration.
#pragma once

#include <array>
#include <string>

#include "core/ui/game_window.h"

namespace kalvor {

class Tpersonen : public GameWindow {
public:
    static constexpr int kRows = 20;

    explicit Tpersonen(Game& game);

    void anzeige(const ui::Event&);  // on activation
    void timer(const ui::Event&);    // Timer1, every 9.2 seconds while running
    void personactive(const ui::Event&);

    // Both lists afresh from the state.
    void FillPersonsWindow();
    void refresh() override { FillPersonsWindow(); }

    // The person listed in row r (1..20), 0 for an empty row.
    int personInRow(int r) const { return r >= 1 && r <= kRows ? rowPerson_[static_cast<size_t>(r)] : 0; }

private:
    void dismiss(int row);

    std::array<int, kRows + 1> rowPerson_{};
};

// What the relatives list shows of slot s (1..170): the relationship, the
// partner's slot (0: none; kPartnerIsRuler: the wife's partner is the
// ruler), and the function a career status gives.
inline constexpr int kPartnerIsRuler = -1;
std::string RelativeRelationship(int slot);
int RelativePartnerSlot(int slot);
std::string RelativeFunction(int status);

}  // namespace kalvor
