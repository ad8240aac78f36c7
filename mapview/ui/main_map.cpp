#include "mapview/ui/main_map.h"

#include <utility>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "state/net_role.h"
#include "mapview/ui/army_window.h"
#include "mapview/ui/tool_bar.h"
#include "mapview/ui/mini_map.h"
#include "mapview/ui/map_square_window.h"
#include "mapview/army_info.h"
#include "mapview/map_orders.h"
#include "state/view_scroll.h"
#include "core/ui/empty_window.h"
#include "realm/ui/fortress_window.h"
#include "realm/ui/map_clicks.h"

namespace kalvor {

namespace main_map_layout {
using ui::Kind;

constexpr ui::ControlDef kControls[] = {
    {.name = "Image211", .kind = Kind::Image, .left = 0, .top = 0, .width = 800, .height = 545,
     .onDblClick = "Image211DblClick", .onMouseDown = "kartenclick", .onMouseUp = "Image211MouseUp",
     .overhangs = true},
};

// The display tick runs for the whole program; it only paints.
constexpr ui::TimerDef kTimers[] = {
    {.name = "Timer1", .interval = 40, .enabled = true, .onTimer = "zeit"},
};

// Borderless and fixed: no drag, no hiding by a right click. The game start
// sizes the window and its picture for the screen; until then the window
// is hidden. The realm's windows lie over the map: a click on the map
// leaves them in front of it.
const ui::FormDef kLayout{
    .name = "Hauptkarte2",
    .className = "THauptkarte2",
    .left = 7,
    .top = 51,
    .width = 644,
    .height = 465,
    .color = ui::kBlack,
    .stayBehind = true,
    .onCreate = "FormCreate",
    .onActivate = "kartenaktiv",
    .controls = kControls,
    .timers = kTimers,
};

void hideWindow(GameWindow* w) {
    if (w) w->hide();
}
}  // namespace main_map_layout

THauptkarte2::THauptkarte2(Game& game) : GameWindow(game, main_map_layout::kLayout) {
    bind("FormCreate", &THauptkarte2::FormCreate);
    bind("kartenaktiv", &THauptkarte2::kartenaktiv);
    bind("zeit", &THauptkarte2::zeit);
    bind("kartenclick", &THauptkarte2::kartenclick);
    bind("Image211MouseUp", &THauptkarte2::Image211MouseUp);
    bind("Image211DblClick", &THauptkarte2::Image211DblClick);
    build();
    image("Image211").onMouseMove = [this](const ui::Event& e) { scrolling(e); };
}

THauptkarte2::~THauptkarte2() = default;

void THauptkarte2::FormCreate(const ui::Event&) {
    ImageLists.load(game.files(), game.bitmaps);
    renderer_ = std::make_unique<MapRenderer>(ImageLists);
}

void THauptkarte2::kartenaktiv(const ui::Event&) {
    FillViewTerrainCache(st(), local());
    RenderMapFrame();
}

void THauptkarte2::RenderMapFrame() {
    if (!renderer_) return;
    // Player 1 keeps the strength figure of each army of its own that the
    // frame shows with stars, and the frame draws the kept figure.
    const GameState& s = st();
    if (DecidesForTheWorld(s))
        for (int a = firstPlayerArmySlot(s.LocalPlayer); a <= lastPlayerArmySlot(s.LocalPlayer); ++a)
            if (KeptStrengthIsStale(s, a)) issue(cmd::KeepArmyStrength{.Army = static_cast<int16_t>(a)});
    renderer_->RenderMapFrame(st(), local(), mapImage().canvas());
}

void THauptkarte2::zeit(const ui::Event&) {
    using main_map_layout::hideWindow;
    if (!visible()) return;
    const GameState& s = st();
    LocalState& v = local();
    if (!PassRedrawThrottle(s, v)) return;
    if (s.ScrollDirection != scroll::kNone) {
        Tkleinkarte* mini = game.w.kleinkarte;
        const bool miniShown = mini && mini->visible();
        if (miniShown) {
            // Erase the old frame: read back its red pixels in a rectangle
            // around it, widened by the largest step of the current speed.
            const int sp = s.ScrollSpeed / 5;
            mini->EraseFrame(s.ViewOriginX - sp, s.ViewOriginY - sp, s.ViewOriginX + s.ViewColumns + sp,
                             s.ViewOriginY + s.ViewRows + 1 + sp);
            if (s.MinimapRepaintPending) {
                mini->RepaintAll();
                v.MinimapRepaintPending = 0;
            }
        }
        MoveView(s, v);
        if (miniShown) mini->DrawViewFrame();
        FillViewTerrainCache(s, v);
        if (s.ScrollDirection == scroll::kJumpRequest) v.ScrollDirection = scroll::kNone;
        hideWindow(game.w.armeedisplay);
        hideWindow(game.w.terraindisplay);
        hideWindow(game.w.bollwerke);
        if (s.ScrollDirection == scroll::kSearchRequest) v.ScrollDirection = scroll::kNone;
    }
    RenderMapFrame();
}

void THauptkarte2::scrolling(const ui::Event& e) {
    const GameState& s = st();
    LocalState& v = local();
    if (s.ScrollDirection < scroll::kJumpRequest) v.ScrollDirection = scroll::kNone;
    if (uint8_t d = EdgeZone(e.x, e.y, s.ScreenWidth, s.ScreenHeight)) v.ScrollDirection = d;
    const int tx = s.ViewOriginX + e.x / kTilePixels + 1, ty = s.ViewOriginY + e.y / kTilePixels + 1;
    // A placement that leaves the pressed square or builds is a drag, not a
    // click on what lies there.
    if (DragMapBuilding(game, e.x, e.y, tx, ty) || (heldOpen_ && (tx != heldOpen_->tileX || ty != heldOpen_->tileY)))
        heldOpen_.reset();
}

// A left press: the map's meaning of it (core), then the order it gives,
// the request a joined player sends for the army it selected, and the
// information windows it opens.
MapPress THauptkarte2::press(int x, int y) {
    core().bringToFront(WindowId::hauptkarte);
    core().hide(WindowId::armeedisplay);
    const MapPress p = PressMainMap(st(), local(), x, y);
    if (p.order) issue(*p.order);
    if (p.selectedArmy != 0 && RoleOf(st()) == NetRole::Joined)
        issue(cmd::RequestArmyDetails{.Army = static_cast<int16_t>(p.selectedArmy)});
    if (p.showArmyWindow) {
        core().show(WindowId::armeedisplay);
        core().bringToFront(WindowId::armeedisplay);
    }
    if (p.showSquareWindow) {
        core().show(WindowId::terraindisplay);
        core().bringToFront(WindowId::terraindisplay);
    }
    return p;
}

void THauptkarte2::kartenclick(const ui::Event& e) {
    if (e.button == ui::MouseButton::Right) {
        RightPressMainMap(local());
    } else if (e.button == ui::MouseButton::Left) {
        heldOpen_.reset();
        const bool placing = StartMapBuilding(game);
        const MapPress p = press(e.x, e.y);
        // A press that armed no order may open the capital or fortress
        // under it; the window of an army pressed there stays in front.
        const auto& s = st();
        if (!s.MapCursorCross) {
            int x, y;
            TileUnderPress(s, e.x, e.y, x, y);
            const int c = e.x / kTilePixels + 1, r = e.y / kTilePixels + 1;
            if (inMap(x, y) && s.ScoutingLayer(x, y) != 0) {
                const int code =
                    c <= kMaxViewColumns && r <= kMaxViewRows ? s.ViewTerrainCache[c][r] : s.TerrainCodeLayer(x, y);
                if (placing) {
                    heldOpen_ = HeldOpen{e.x, e.y, x, y, code};
                } else {
                    OpenRealmWindowAt(game, e.x, e.y, x, y, code);
                    if (p.showArmyWindow) core().bringToFront(WindowId::armeedisplay);
                }
            }
        }
    }
    showOrderCursor();
}

void THauptkarte2::Image211MouseUp(const ui::Event& e) {
    const std::optional<HeldOpen> held = std::exchange(heldOpen_, std::nullopt);
    // Releasing any button ends a building drag and its marks.
    EndMapBuilding(game);
    ReleaseMainMap(local());
    showOrderCursor();
    RenderMapFrame();
    // The left button let go on the square it pressed: that was a click.
    if (held && e.button == ui::MouseButton::Left && e.x >= 0 && e.y >= 0) {
        int x, y;
        TileUnderPress(st(), e.x, e.y, x, y);
        if (x == held->tileX && y == held->tileY) OpenRealmWindowAt(game, held->x, held->y, x, y, held->code);
    }
}

void THauptkarte2::showOrderCursor() { setCursor(st().MapCursorCross ? ui::Cursor::Cross : ui::Cursor::Arrow); }

void THauptkarte2::Image211DblClick(const ui::Event&) { showHelp(43); }

}  // namespace kalvor
