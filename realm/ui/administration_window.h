// The administration window: how many clerks of ten kinds the realm
// employs and the wage step they are paid, with the head count, the yearly
// salary bill and, as well as the realm is informed, the clerks' capacity,
// motivation and guidance. It writes the clerks block; the yearly turn pays
// the bill and derives the rest.
#pragma once

#include <array>
#include <string>

#include "core/ui/game_window.h"

namespace kalvor {

class Tverwaltung : public GameWindow {
public:
    static constexpr int kRows = 10;

    explicit Tverwaltung(Game& game);

    void creation(const ui::Event&);
    void aktiv(const ui::Event&);
    // A loaded game: the window on view shows it as an opening would.
    void refresh() override { aktiv(ui::Event{}); }
    // A clerk bar moved: row 0..9 in the order tax collectors, security
    // clerks, leading clerks, teachers, clergymen, diplomats, agents,
    // informants, physicians, masons.
    void clerkChange(int row);
    void soldchange(const ui::Event&);
    // ClerkCostText from ClerkCost, as precisely as the realm knows it.
    void FormatClerkCost();

    // The bar maximum of a row for the current subjects and motivation.
    int barMaximum(int row);

    // Texts kept between refreshes.
    std::array<std::string, kRows> CountTexts;
    std::string ClerkCostText;
    std::string PayRateText;
    std::string HeadCountText;
    std::string TeacherText, PhysicianText, ClergyText, MotivationText, GuidanceText;
};

}  // namespace kalvor
