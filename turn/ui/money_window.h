// The money window: the national tax rate and the share paid in goods, or
// rates fixed region by region, with the expected earnings, the reserves of
// gold and goods, the silos' fill and the realm's prosperity, criminality
// and corruption, shown as precisely as the realm's information allows.
#pragma once

#include <string>

#include "core/ui/game_window.h"
#include "state/table.h"
#include "state/regions.h"

namespace kalvor {

class Tgeld : public GameWindow {
public:
    explicit Tgeld(Game& game);

    void creation(const ui::Event&);
    void FormActivate(const ui::Event&);
    void ScrollBar1Change(const ui::Event&);  // national tax rate
    void ScrollBar2Change(const ui::Event&);  // national goods share
    void regsteuer(const ui::Event&);         // the chosen region's tax rate
    void regnatural(const ui::Event&);        // the chosen region's goods share
    void steuerclick(const ui::Event&);       // regional rates on or off
    void combochange(const ui::Event&);       // another region chosen
    void timer(const ui::Event&);
    // A loaded game: the window on view shows it as an opening would.
    void refresh() override { FormActivate(ui::Event{}); }

    void ShowTaxEarnings();
    void ShowReserves();

    // The region of each entry of the region list, entry k at k; every own
    // region has an entry.
    Arr<uint8_t, 1, kRegionCount> TaxRegionChoice;
    // The region chosen in the list, 0 while none is.
    int chosenRegion();

    std::string ProsperityText;
    std::string SiloText;

protected:
    void hiddenByRightClick() override;

private:
    int nation() const;
    void showRegionalControls(bool on);
};

// The words for the realm's prosperity and for its criminality or
// corruption, by information level; empty where a level or value has none.
std::string ProsperityWord(int level, int prosperity);
std::string CrimeWord(int level, int value);

}  // namespace kalvor
