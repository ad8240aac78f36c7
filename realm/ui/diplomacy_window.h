// The diplomacy window: the standing orders of the player's diplomats
// towards one chosen nation at a time (treaties, marriage, trade, the
// exchanges of advisors, menace, tribute and peace), one box each, and the
// declaration of war. An order stands until the nation's answer fulfils it
// or the player withdraws it.
#pragma once

#include <array>
#include <string_view>

#include "core/ui/game_window.h"

namespace kalvor {

class Tdiplomatie : public GameWindow {
public:
    explicit Tdiplomatie(Game& game);

    // The ten order boxes in screen order, with the order each gives.
    struct OrderBox {
        std::string_view box;
        int order;  // DiplomatOrder
    };
    static const std::array<OrderBox, 10> kOrderBoxes;

    void creation(const ui::Event&);
    void ComboBox1Change(const ui::Event&);  // another nation: its orders
    void FormActivate(const ui::Event&);
    void kriegsdeklaration(const ui::Event&);  // "Declaration Of War"
    void refresh() override;                   // the boxes follow the orders (a nation's answer)

    // The nation chosen: 1..52, 0 for the empty entry.
    int chosenNation();

    // The player's decisions, each through its rule.
    bool giveOrder(int nation, int order, bool on);
    bool declareWar(int nation);

private:
    void boxPressed(const ui::Event& e, const OrderBox& box);
    void boxToggled(const OrderBox& box);
    void showOrders();
};

}  // namespace kalvor
