// The credits window, two pages. The credits page shows the realm's credit
// standing as a word, this year's offers with an "Accept" button each, and
// the running credits with their debt and year of repayment. The balance
// page lists the expected earnings and costs of the coming year line by
// line. A button switches between them. The yearly turn draws the offers
// and collects the repayments; here the player takes an offer.
#pragma once

#include <string>

#include "core/ui/game_window.h"

namespace kalvor {

class Tkredite : public GameWindow {
public:
    explicit Tkredite(Game& game);

    void FormCreate(const ui::Event&);
    void FormActivate(const ui::Event&);
    void annehmen(int slot);                 // "Accept" of offer 1..3
    void Button4Click(const ui::Event&);     // page switch
    void Timer1Timer(const ui::Event&);

    void ShowCreditsPage();
    void ShowBalancePage();
    bool balancePage() const { return balancePage_; }

    // The offer and running-credit boxes of each slot as its state has
    // them: a free slot shows its offer, a taken or running one its debt.
    void ShowCreditSlots();

private:
    void decideAcceptCredit(int slot);
    void showBalanceLines(bool on);

    bool balancePage_ = false;
};

// The word for the realm's credit standing at an information level 0..3;
// empty for a level outside that range.
std::string CreditStandingWord(int level, int64_t creditworthiness);

}  // namespace kalvor
