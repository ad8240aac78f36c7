// The basic rights window: four rights of the subjects (no slave trade,
// repressive justice, liberty of religion, liberty of opinion), how many
// orations, travels, feasts and alms the ruler holds a year, and a yearly
// donation to one confession. It only sets the choices; the yearly turn
// pays for them and applies their effects.
#pragma once

#include "core/ui/game_window.h"

namespace kalvor {

class Tgrundrechte : public GameWindow {
public:
    explicit Tgrundrechte(Game& game);

    void startkreuze(const ui::Event&);  // creation
    void politik(const ui::Event&);      // activation
    void sklaven(const ui::Event&);
    void recht(const ui::Event&);
    void relfreiheit(const ui::Event&);
    void meinfreiheit(const ui::Event&);
    void actionBar(int row);             // 0 orations, 1 travels, 2 feasts, 3 alms
    void religion(const ui::Event&);     // the donation bar
    void confessionBox(int confession);  // 1 Christians, 2 Moslems, 3 Pagans

    void refresh() override;

private:
    void decideRight(int right, bool granted);
    void decideLibertyOfReligion(bool granted);
    void decideActs(int row, int count);
    void decideDonation(int confession, int level);
    void showChoices(bool opening);

    // While the window shows the state in its controls, the controls'
    // handlers decide nothing.
    bool loading_ = false;
};

}  // namespace kalvor
