// The research window: seven bars set the yearly budgets of the fields of
// research, and a list of two columns shows the inventions, discoveries
// and finds made so far, in the order they came.
#pragma once

#include "core/ui/game_window.h"

namespace kalvor {

class Tfortschritt : public GameWindow {
public:
    static constexpr int kFields = 7;
    static constexpr int kSlots = 30;

    explicit Tfortschritt(Game& game);

    void anzeige(const ui::Event&);  // on activation
    void timer(const ui::Event&);    // Timer1, every 9.2 seconds while running

    // The list afresh from the state.
    void ShowInventionList();
    void refresh() override { ShowInventionList(); }

    // The names of field f's (1..7) bar and value label, and of slot k's
    // (1..30) label.
    static std::string_view barName(int f);
    static std::string_view valueName(int f);
    static std::string slotLabel(int k);

private:
    void barChange(int field);
};

}  // namespace kalvor
