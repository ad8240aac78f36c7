#include "armies/monthly_step.h"

#include <string>

#include "app/game.h"
#include "armies/army_records.h"
#include "mapview/hauptkarte2.h"
#include "multiplayer/erstwahl.h"
#include "realm/bollwerke.h"
#include "realm/stadtansicht2.h"
#include "turn/annual.h"
#include "turn/phases_pending.h"
#include "turn/speed_gate.h"

namespace kalvor {

namespace {
constexpr const char* kMonthNames[13] = {"",     "January", "February", "March",     "April",   "May",     "June",
                                         "July", "August",  "September", "October", "November", "December"};

// Message types of the monthly exchange.
constexpr int16_t kMonthlyChain = 712;

int localNation(const GameState& s) {
    return s.LocalPlayer >= 1 && s.LocalPlayer <= kPlayerCount ? playerNation(s.LocalPlayer) : 0;
}

// The box's left edge for screen modes 1..4 in each of the three wider
// placements; -1 where the mode is not one of the four.
int leftFor(int screenMode, int w640, int w800, int w1024, int w1280) {
    switch (screenMode) {
        case 1: return w640;
        case 2: return w800;
        case 3: return w1024;
        case 4: return w1280;
        default: return -1;
    }
}
}  // namespace

const char* MonthName(int month) { return month >= 1 && month <= 12 ? kMonthNames[month] : ""; }

TreasuryLook TreasuryLookFor(int32_t g, int mode) {
    TreasuryLook t;
    auto icon = [&t](int x, int index) {
        t.iconX[static_cast<size_t>(t.iconCount)] = x;
        t.iconIndex[static_cast<size_t>(t.iconCount)] = index;
        ++t.iconCount;
    };
    // Within a band of 40,000 gold the heap grows every 10,000.
    auto quarter = [g](int32_t bandStart) { return static_cast<int>((g - bandStart) / 10000); };
    if (g >= -1000000 && g <= 0) {
        t.changes = true;
        t.width = 82, t.label1Left = 8, t.label2Left = 60;
    } else if (g >= 1 && g <= 40000) {
        t.changes = true;
        t.left = leftFor(mode, 266, 346, 458, 586);
        t.width = 100, t.label1Left = 8, t.label2Left = 60;
        icon(82, quarter(1));
    } else if (g >= 40001 && g <= 80000) {
        t.changes = true;
        t.left = leftFor(mode, 248, 328, 440, 568);
        t.width = 118, t.label1Left = 26, t.label2Left = 78;
        icon(100, quarter(40001));
        icon(0, quarter(40001));
    } else if (g >= 80001 && g <= 120000) {
        t.changes = true;
        t.left = leftFor(mode, 248, 328, 440, 568);
        t.width = 136, t.label1Left = 26, t.label2Left = 78;
        icon(100, 3);
        icon(118, quarter(80001));
        icon(0, 3);
    } else if (g >= 120001 && g <= 10000000) {
        t.changes = true;
        t.left = leftFor(mode, 230, 310, 422, 550);
        t.width = 154, t.label1Left = 44, t.label2Left = 96;
        const int k = g <= 130000 ? 0 : g <= 140000 ? 1 : g <= 150000 ? 2 : 3;
        t.widenPicture = k == 1;
        icon(118, 3);
        icon(136, 3);
        icon(0, k);
        icon(18, 3);
    }
    return t;
}

void DrawTreasury(Game& game) {
    Tannual* box = game.w.annual;
    if (!box) return;
    GameState& s = game.st();
    ui::Image& picture = box->image("Image1");
    if (const Terstwahl* menu = game.w.erstwahl) {
        ui::Bitmap& canvas = picture.canvas();
        menu->ImageList1.draw(canvas, 0, 4, 0);
        menu->ImageList25.draw(canvas, 0, picture.height() - 4, 0);
    }
    const int nation = localNation(s);
    const TreasuryLook look = TreasuryLookFor(nation ? s.NationGold[nation] : 0, s.ScreenMode);
    if (look.changes) {
        box->setBounds(look.left >= 0 ? look.left : box->left(), box->top(), look.width, box->height());
        box->label("Label1").setLeft(look.label1Left);
        box->label("Label2").setLeft(look.label2Left);
        if (look.widenPicture) picture.setWidth(154);
        // The coin heaps are the main map's picture list 22.
        const ui::ImageList* heaps = game.w.Hauptkarte2 ? &game.w.Hauptkarte2->ImageList(22) : nullptr;
        for (int i = 0; heaps && i < look.iconCount; ++i)
            heaps->draw(picture.canvas(), look.iconX[static_cast<size_t>(i)], 4, look.iconIndex[static_cast<size_t>(i)]);
    }
    picture.setWidth(box->width());
    picture.invalidate();
}

void AdvanceCalendar(Game& game) {
    GameState& s = game.st();
    Tannual* box = game.w.annual;
    ++s.Month;
    if (s.Month == 13) {
        s.Month = 1;
        ++s.Year;
    }
    if (box) {
        if (s.Month >= 1 && s.Month <= 12) box->label("Label1").setCaption(MonthName(s.Month));
        box->label("Label2").setCaption(std::to_string(700 + s.Year));
    }
}

void MonthlyNetworkPhase(Game& game) {
    GameState& s = game.st();
    if (s.MultiplayerMode != 3) return;
    if (s.HostFlag) {
        // A busy sender means this month's chain is skipped.
        if (s.OutgoingSyncCode == 0) s.OutgoingSyncCode = kMonthlyChain;
        return;
    }
    // A joined player asks the host for what its open windows show.
    if (game.w.bollwerke && game.w.bollwerke->visible()) {
        s.OutboxRequest744 = 1;
        s.OutboxPending = 1;
    }
    if (game.w.stadtansicht2 && game.w.stadtansicht2->visible()) {
        if (s.CityViewPage == 1) {
            s.OutboxRequest745 = 1;
            s.OutboxPending = 1;
        } else if (s.CityViewPage == 3) {
            s.OutboxRequest746 = 1;
            s.OutboxPending = 1;
        }
    }
}

void MonthlyTick(Game& game) {
    const GameWindow* map = game.w.Hauptkarte2;
    if (!map || !map->visible()) return;
    GameState& s = game.st();
    RaiseSoundGate(s);
    DrawTreasury(game);
    if (!PassSpeedGate(s.MonthAccumulator, s.GameSpeed)) return;

    AdvanceCalendar(game);
    const bool host = s.LocalPlayer == 1;
    if (host) ComputerArmyOrders(game);
    for (int a = 1; a <= kArmySlotCount; ++a) {
        if (s.ArmyPosX[a] == 0) continue;
        s.CurArmy = static_cast<uint16_t>(a);
        MonthlyArmyUpkeep(game);
        if (host) {
            s.CurArmy = static_cast<uint16_t>(a);
            ResolveArmyCombat(game);
            s.CurArmy = static_cast<uint16_t>(a);
            ReviewArmyContact(game);
        }
    }
    if (s.AllArmiesVisible != 1) MonthlySight(game);
    UpdateForceCentresAndFortZones(game);
    UpdateOwnersBordersAndRegrowth(game);
    MonthlyCapitalGrids(game);
    MonthlyNetworkPhase(game);
}

}  // namespace kalvor
