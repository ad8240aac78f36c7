// The capital window: three pages for the capital of one region. The
// information page describes the region as well as the realm is informed;
// the view page draws the city with its walking citizens and, for an own
// capital, offers the three building bars; the military page shows the
// wall, the garrison and the volunteers and, for an own capital, raises
// armies.
#pragma once

#include <memory>

#include "core/ui/game_window.h"
#include "realm/citizens.h"
#include "realm/ui/city_view.h"

namespace kalvor {

class Tstadtansicht2 : public GameWindow {
public:
    explicit Tstadtansicht2(Game& game);
    ~Tstadtansicht2() override;

    void sastart(const ui::Event&);
    void saaktiv(const ui::Event&);
    void infoaufruf(const ui::Event&);
    void ansichtaufruf(const ui::Event&);
    void milaufruf(const ui::Event&);
    void kaufreturn(const ui::Event&);
    void farbbalken(const ui::Event&);
    void armeekauf(const ui::Event&);
    void scrolling1(const ui::Event&);
    void Image6MouseDown(const ui::Event&);
    void Image4MouseDown(const ui::Event&);
    void Image5MouseDown(const ui::Event&);
    void Image1MouseDown(const ui::Event&);

    // The main map's click on the capital of region `city`: the window is
    // sized by the city's size class, shown and brought to the front.
    void OpenCapital(int city);

    void CityInfoPage();
    void CityMilitaryPage();
    void DrawCityView();
    void InitCitizens();
    void HideViewControls();
    void refresh() override;

    // Whether the capital shown is the local player's.
    bool ownCapital();
    const CityAnimation& animation() const { return anim_; }
    const CityViewPictures& pictures() const { return pics_; }

private:
    void hiddenByRightClick() override;
    void chooseFromBar(int bar, const ui::Event& e);
    void showViewPage();
    void paintBars();
    void paintRecruitBar();

    CityViewPictures pics_;
    CityAnimation anim_;
};

}  // namespace kalvor
