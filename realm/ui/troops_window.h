// The troops window: the military overview of the realm. Per troop kind
// the men, devices or ships and the kind's field power, siege power and
// speed; the totals; the mood, experience and leadership of the troops in
// words as far as the informers know them; the yearly pay; manoeuvres,
// tournaments and the smithies with their weapon-part stocks; the gold won
// and lost through border fortresses. Three bars set the pay rate, the
// manoeuvres and the tournaments of a year, three boxes the smithies'
// production; the yearly turn applies them.
#pragma once

#include <string>

#include "core/ui/game_window.h"

namespace kalvor {

class Ttruppen : public GameWindow {
public:
    explicit Ttruppen(Game& game);

    void calculate(const ui::Event&);  // activation
    void timer(const ui::Event&);      // Timer1, every 9.2 seconds while shown
    void soldbef(const ui::Event&);    // the pay rate bar
    void manoev(const ui::Event&);     // the manoeuvres bar
    void turn(const ui::Event&);       // the tournaments bar
    void smithyBox(int part);          // a production box, 0 iron, 1 wood, 2 bronze

    // Tallies the forces anew and fills every figure, word and box.
    void RefreshTroopsForm();
    void refresh() override { RefreshTroopsForm(); }

private:
    // The player's decisions.
    void recountForces();
    void decidePayRate(int rate);
    void decideManoeuvres(int count);
    void decideTournaments(int count);
    void decideProduction(int part, bool on);

    void loadPolicy();
    void showPayRate();
};

// The words for the army's motivation, experience and guidance at an
// information level 0..3; empty for a level outside that range (the label
// keeps its text).
std::string ArmyMotivationWord(int level, int64_t v);
std::string ArmyExperienceWord(int level, int64_t v);
std::string ArmyGuidanceWord(int level, int64_t v);

}  // namespace kalvor
