/*
 * Implements the mini map window: a bitmap canvas with one pixel per tile, drawn over the form in
 * paint and filled by the shared minimap painters for the current view mode. The red view frame is
 * only pixels of kFrameColour; EraseFrame finds and repaints them inside a rectangle, and
 * DrawViewFrame draws them again from the current origin. A click (coord) or a region search
 * (centreOnRegion) moves the view origin and leaves a request in ScrollDirection, mouse moves fill
 * the name labels, and armyupdate refreshes the Armies view's markers. Values are read through
 * st() and written through local().
 */
#include "mapview/ui/mini_map.h"

#include <string>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "mapview/ui/minimap_painters.h"
#include "state/view_scroll.h"
#include "core/game_clock.h"

namespace kalvor {

namespace mini_map_layout {
using ui::Kind;

constexpr std::string_view kMouseHint = "This is the position of the mouse-indicator on the map.";
constexpr std::string_view kCapitalHint = "This is the capital of the region, where the mouse hints to.";
constexpr std::string_view kRegionHint = "This is the region, where the mouse hints to.";
constexpr std::string_view kOwnerHint = "This is the owner of the region, where the mouse hints to.";
constexpr std::string_view kOwnSearchHint =
    "Select an own region and the seen part of the map will centre to its captial.";
constexpr std::string_view kAnySearchHint = "Select any region and the seen part of the map will centre to its capital.";
constexpr std::string_view kSpeedHint = "Determines how fast can be scrolled.";

// Every label is 13 pixels high; the macro only cuts repetition.
#define KK_LABEL(n, l, t, w, captionText, hintText, dbl)                                                                  \
    {.name = n, .kind = Kind::Label, .left = l, .top = t, .width = w, .height = 13, .caption = captionText, .hint = hintText, \
     .onDblClick = dbl}
// Every view button is 89 by 22 and reacts to a click, not a double click.
#define KK_VIEW(n, l, t, captionText, hintText, handler)                                                                    \
    {.name = n, .kind = Kind::Button, .left = l, .top = t, .width = 89, .height = 22, .caption = captionText, .hint = hintText, \
     .onClick = handler}

// Image1 covers the 332 by 230 tile area and is the only control that takes presses; Image2 covers
// the panel below it.
constexpr ui::ControlDef kControls[] = {
    // The map surface only takes the mouse; the map's pixels are the
    // window's own.
    {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 332, .height = 230,
     .onDblClick = "FormDblClick", .onMouseDown = "coord"},
    {.name = "Image2", .kind = Kind::Image, .left = 0, .top = 230, .width = 332, .height = 156,
     .onDblClick = "FormDblClick"},
    KK_LABEL("xl", 24, 240, 22, "xl", kMouseHint, "FormDblClick"),
    KK_LABEL("yl", 48, 240, 22, "yl", kMouseHint, "FormDblClick"),
    KK_LABEL("label1", 72, 240, 38, "Capital", kCapitalHint, "FormDblClick"),
    KK_LABEL("stadtl", 112, 240, 78, "stadtl", kCapitalHint, "FormDblClick"),
    KK_LABEL("label2", 192, 240, 38, "Region", kRegionHint, "FormDblClick"),
    KK_LABEL("regionl", 232, 240, 82, "regionl", kRegionHint, "FormDblClick"),
    KK_LABEL("label6", 72, 256, 60, "Owner:", kOwnerHint, "FormDblClick"),
    KK_LABEL("reichl", 136, 256, 180, "reichl", kOwnerHint, "FormDblClick"),
    KK_LABEL("Label3", 24, 272, 146, "Search For Own Regions:", kOwnSearchHint, "Label3DblClick"),
    KK_LABEL("Label4", 176, 272, 146, "Suche For Any Regions:", kAnySearchHint, "Label3DblClick"),
    {.name = "Eigenregion", .kind = Kind::ComboBox, .left = 24, .top = 288, .width = 137, .height = 21,
     .hint = kOwnSearchHint, .onDblClick = "Label3DblClick", .onChange = "eigenregionsuche"},
    {.name = "Region", .kind = Kind::ComboBox, .left = 168, .top = 288, .width = 137, .height = 21,
     .hint = kAnySearchHint, .onDblClick = "Label3DblClick", .onChange = "regionsuche"},
    KK_VIEW("Button1", 24, 312, "Geography", "Shows the landscapes of the map.", "geoaufbau"),
    KK_VIEW("Button2", 120, 312, "Force-Centres",
            "Shows capitals as squares, sized respective to their population and prosperity and fortresses as points.",
            "politisches"),
    KK_VIEW("Button3", 216, 312, "Territories", "Shows the owner of territories.", "territ"),
    KK_VIEW("Button4", 64, 336, "Armies", "Shows capitals of the regions and mobile armies.", "armyshow"),
    KK_VIEW("Button5", 176, 336, "Diplomacy", "Hostile nations are dark, allies are bright.", "diplom"),
    KK_LABEL("Label5", 64, 360, 70, "Scroll-Speed:", kSpeedHint, "FormDblClick"),
    KK_LABEL("scrollspeedl", 137, 360, 14, "5", kSpeedHint, "FormDblClick"),
    {.name = "ScrollBar1", .kind = Kind::HScrollBar, .left = 152, .top = 360, .width = 113, .height = 16,
     .hint = kSpeedHint, .onChange = "speedchange", .min = 1, .max = 30, .position = 5},
};
#undef KK_LABEL
#undef KK_VIEW

// The refresh of the Armies view's markers ("Timer2", 500 ms) follows the
// game speed: it is a row of the game clock, which notifies the window.

const ui::FormDef kLayout{
    .name = "kleinkarte",
    .className = "Tkleinkarte",
    .left = 460,
    .top = 11,
    .width = Tkleinkarte::kClientWidth,
    .height = Tkleinkarte::kClientHeight,
    .color = ui::kWhite,
    .onCreate = "first",
    .onActivate = "initial",
    .onDblClick = "FormDblClick",
    .helpTopic = 116,
    .controls = kControls,
};

// The fixed list of all regions; entry i stands for region i + 1.
constexpr std::string_view kRegionList[100] = {
    "Irland", "Skothia", "Northumbria", "Mercia", "Wales", "Wessex", "Bretagne", "Neustrien",
    "Aquitanien", "Gascogne", "Septimanien", "Provence", "Burgund", "Elsaß", "Asturien", "Lusitanien",
    "Andalusien", "Kastilien", "Balearen", "Aragonien", "Sardinien", "Sizilien", "Calabrien", "Apulien",
    "Patrimonium", "Spoleto", "Tuscien", "Friaul", "Lombardei", "Karantanien", "Baiern", "Alemannien",
    "Hessen", "Thyringen", "Ostfalen", "Westfalen", "Friesland", "Holland", "Flandern", "Jütland",
    "Dänenland", "Norwegen", "Götland", "Svealand", "Gotland", "Finnland", "Bosnien", "Kroatien",
    "Serbien", "Walachei", "Bulgarien", "Pannonien", "Liutizien", "Sorbenland", "Pommern", "Pruzzen",
    "Lechenland", "Böhmen", "Mähren", "Wolhynien", "Litauen", "Kurland", "Dregowitschien", "Radimitschien",
    "Wjatitschien", "Sewerjanien", "Poljanien", "Chasarenland", "Petschenegien", "Dalmatien", "Dyrrhachion", "Nikopolis",
    "Peloponnes", "Hellas", "Kreta", "Zypern", "Thessalonike", "Makedonien", "Kibyraioton", "Anatolikon",
    "Opsikion", "Armeniakon", "Dschibal", "Chusistan", "Mesopotamien", "Irak", "Nedschd", "Hedschas",
    "Aserbeidschan", "Syrien", "Unterägypten", "Oberägypten", "Libyen", "Barka", "Tripolitanien", "Fessan",
    "Tunesien", "Afrika", "Maghrib", "Marokko",};

// Number as text, cut to `chars` characters.
std::string decimal(int v, size_t chars) { return utf8Prefix(std::to_string(v), chars); }

// Click clamps by screen mode: x at most W - a, x at least b, y at least c,
// y at most H - d.
struct ClickClamp {
    // How far a click may reach toward each edge, per screen mode.
    int xMaxLess, xMin, yMin, yMaxLess;
};
// Index is the screen mode; coord reads only entries 1..4, so entry 0 is never used. In mode 2, x
// is held to 9..W-8 and y to 6..H-6.
constexpr ClickClamp kClickClamps[5] = {{0, 0, 0, 0}, {7, 7, 5, 5}, {8, 9, 6, 6}, {11, 11, 8, 8}, {13, 14, 11, 10}};

// Nations 1..52 have names; 0 and anything else give empty text.
std::string_view nationName(const GameState& s, int n) {
    return n >= 1 && n <= 52 ? std::string_view(s.NationName[n]) : std::string_view();
}
}  // namespace mini_map_layout

// The canvas is 332 by 232 and starts white, so tiles not yet painted show the background.
Tkleinkarte::Tkleinkarte(Game& game)
    : GameWindow(game, mini_map_layout::kLayout), canvas_(kClientWidth, kCanvasHeight, ui::kWhite) {
    bind("first", &Tkleinkarte::first);
    bind("initial", &Tkleinkarte::initial);
    bind("coord", &Tkleinkarte::coord);
    bind("eigenregionsuche", &Tkleinkarte::eigenregionsuche);
    bind("regionsuche", &Tkleinkarte::regionsuche);
    bind("speedchange", &Tkleinkarte::speedchange);
    bind("geoaufbau", &Tkleinkarte::geoaufbau);
    bind("politisches", &Tkleinkarte::politisches);
    bind("territ", &Tkleinkarte::territ);
    bind("armyshow", &Tkleinkarte::armyshow);
    bind("diplom", &Tkleinkarte::diplom);
    bind("Label3DblClick", &Tkleinkarte::Label3DblClick);
    build();
    // The map surface keeps no picture of its own: the window's pixels
    // show through it.
    image("Image1").setPicture(ui::Bitmap());
    // Mouse moves are wired here rather than in the layout, straight to coorddisplay.
    image("Image1").onMouseMove = [this](const ui::Event& e) { coorddisplay(e); };
    auto& own = get<ui::ComboBox>("Eigenregion");
    own.dropDownCount = 4;
    // The own-region list holds one empty entry until initial fills it with the player's regions.
    own.items().push_back("");
    auto& all = get<ui::ComboBox>("Region");
    all.dropDownCount = 4;
    // The 100 names go in order, so item k is region k + 1, which regionsuche relies on.
    for (auto name : mini_map_layout::kRegionList) all.items().emplace_back(name);
}

void Tkleinkarte::paint(ui::Bitmap& t, int ox, int oy) {
    // The canvas is drawn after the form, so its 232 rows lie over whatever the form painted at
    // the client's top.
    ui::Form::paint(t, ox, oy);
    t.draw(canvas_, ox, oy);
}

// ---- drawing -------------------------------------------------------------------

void Tkleinkarte::setPixel(int x, int y, ui::Color c) {
    canvas_.setPixel(x, y, c);
    // Every single pixel change marks the window for repainting.
    markDirty();
}

void Tkleinkarte::PaintViewPixel(int x, int y) {
    const GameState& s = st();
    // The off-map branch covers frame pixels in column 0, row 0 or past the map's last row and
    // column.
    if (x < 1 || y < 1 || x > MapColumnsOf(s) || y > MapRowsOf(s)) {
        setPixel(x, y, ui::kWhite);  // no tile lies there
        return;
    }
    // When the painter gives no colour, the pixel keeps what it had.
    if (MinimapPixel c = kalvor::PaintViewPixel(s, s.MinimapMode, x, y)) setPixel(x, y, *c);
}

void Tkleinkarte::EraseFrame(int x0, int y0, int x1, int y1) {
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) {
            // Only frame-coloured pixels are repainted, so markers and crosses inside the
            // rectangle stay.
            if (canvas_.pixel(x, y) != kFrameColour) continue;
            PaintViewPixel(x, y);
            // A view that paints nothing on this tile would leave the frame
            // standing for good; the background takes its place.
            if (canvas_.pixel(x, y) == kFrameColour) setPixel(x, y, ui::kWhite);
        }
}

void Tkleinkarte::viewMoved(int oldX, int oldY) {
    const GameState& s = st();
    // Covers the frame DrawViewFrame drew at that origin: with 10 columns and 8 rows at (20, 30),
    // x 20..31 and y 30..39.
    EraseFrame(oldX, oldY, oldX + s.ViewColumns + 1, oldY + s.ViewRows + 1);
}

// Corners are never drawn. With origin (20, 30), 10 columns and 8 rows: top row 30 and bottom row
// 39 span x 21..29; the sides are columns 20 and 30, rows 31..38.
void Tkleinkarte::DrawViewFrame() {
    const GameState& s = st();
    const int ox = s.ViewOriginX, oy = s.ViewOriginY, C = s.ViewColumns, R = s.ViewRows;
    for (int x = ox + 1; x <= ox + C - 1; ++x) {
        setPixel(x, oy, kFrameColour);
        setPixel(x, oy + R + 1, kFrameColour);
    }
    for (int y = oy + 1; y <= oy + R; ++y) {
        setPixel(ox, y, kFrameColour);
        setPixel(ox + C, y, kFrameColour);
    }
}

void Tkleinkarte::RepaintAll() {
    const GameState& s = st();
    // Writes straight to the canvas and marks it dirty once at the end, and draws neither frame
    // nor markers.
    for (int x = 1; x <= kMapColumns; ++x)
        for (int y = 1; y <= kMapRows; ++y)
            if (MinimapPixel c = kalvor::PaintViewPixel(s, s.MinimapMode, x, y)) canvas_.setPixel(x, y, *c);
    markDirty();
}

void Tkleinkarte::PaintArmyMarkers() {
    const GameState& s = st();
    for (int a = 1; a <= kArmySlotCount; ++a) {
        const int x = s.ArmyPosX[a], y = s.ArmyPosY[a];
        // An army still being recruited has no tile yet.
        if (s.ArmySize[a] == 0 || !inMap(x, y)) continue;
        const int scouting = s.ScoutingLayer(x, y);
        // Only tiles with scouting 2 or 3 show an army.
        if (scouting != 2 && scouting != 3) continue;
        // A nation with no colour leaves the tile unmarked.
        if (MinimapPixel c = NationColour(s.ArmyOwner[a])) setPixel(x, y, *c);
    }
}

void Tkleinkarte::PaintCapitalCross(int x, int y, ui::Color c) {
    // The capital's tile and its four direct neighbours.
    static constexpr int dx[5] = {0, -1, 0, 1, 0}, dy[5] = {0, 0, -1, 0, 1};
    // Only the cells on the map; a capital at the edge loses an arm.
    for (int i = 0; i < 5; ++i)
        if (inMap(x + dx[i], y + dy[i])) setPixel(x + dx[i], y + dy[i], c);
}

void Tkleinkarte::capitalCrosses() {
    const GameState& s = st();
    for (int x = 1; x <= kMapColumns; ++x)
        for (int y = 1; y <= kMapRows; ++y) {
            const int code = s.TerrainCodeLayer(x, y);
            const int scouting = s.ScoutingLayer(x, y);
            // Only capitals on tiles scouted at level 2 or 3 get a cross; capitalRegion turns the
            // code into the region whose owner gives the colour.
            if (!terrain::isCapital(code) || (scouting != 2 && scouting != 3)) continue;
            if (MinimapPixel c = NationColour(s.RegionOwner[terrain::capitalRegion(code)])) PaintCapitalCross(x, y, *c);
        }
}

void Tkleinkarte::switchView(uint8_t mode) {
    const GameState& s = st();
    LocalState& v = local();
    // Choosing the view already shown redraws nothing, not even the frame.
    if (s.MinimapMode == mode) return;
    // The new mode is passed to the painter directly because the stored mode is only set at the
    // end.
    for (int x = 1; x <= kMapColumns; ++x)
        for (int y = 1; y <= kMapRows; ++y)
            if (MinimapPixel c = kalvor::PaintViewPixel(s, mode, x, y)) canvas_.setPixel(x, y, *c);
    markDirty();
    // Crosses go first and army markers over them, and the frame is drawn last so it stays visible
    // over both.
    if (mode == minimap::kArmies) {
        capitalCrosses();
        PaintArmyMarkers();
    }
    DrawViewFrame();
    v.MinimapMode = mode;
}

void Tkleinkarte::geoaufbau(const ui::Event&) { switchView(minimap::kGeography); }
void Tkleinkarte::politisches(const ui::Event&) { switchView(minimap::kForceCentres); }
void Tkleinkarte::territ(const ui::Event&) { switchView(minimap::kTerritories); }
void Tkleinkarte::armyshow(const ui::Event&) { switchView(minimap::kArmies); }
void Tkleinkarte::diplom(const ui::Event&) { switchView(minimap::kDiplomacy); }

// A tick of the game clock's mini map row, past its speed gate.
void Tkleinkarte::armyupdate(const ui::Event&) {
    const GameState& s = st();
    // Ticks in any other view change nothing.
    if (s.MinimapMode != minimap::kArmies) return;
    // Wipe the markers that moving armies left on their last three tiles.
    for (int a = 1; a <= kArmySlotCount; ++a) {
        // A slot with X position 0 holds no army.
        if (s.ArmyPosX[a] == 0) continue;
        // The three trail tiles are repainted from the army layer first, then capitals and current
        // markers are drawn over them, so a marker wins where a trail overlaps.
        for (int i = 1; i <= 3; ++i) {
            const int x = s.ArmyTrailX[a][i], y = s.ArmyTrailY[a][i];
            if (!inMap(x, y)) continue;
            if (MinimapPixel c = PaintArmyLayerPixel(s, x, y)) setPixel(x, y, *c);
        }
    }
    // Finds capitals through the region table instead of scanning every tile as capitalCrosses
    // does, with the same terrain and scouting tests.
    for (int r = 1; r <= 100; ++r) {
        const int x = s.CapitalX[r], y = s.CapitalY[r];
        if (!inMap(x, y)) continue;
        const int code = s.TerrainCodeLayer(x, y);
        const int scouting = s.ScoutingLayer(x, y);
        if (!terrain::isCapital(code) || (scouting != 2 && scouting != 3)) continue;
        if (MinimapPixel c = NationColour(s.RegionOwner[terrain::capitalRegion(code)])) PaintCapitalCross(x, y, *c);
    }
    PaintArmyMarkers();
}

// ---- input ---------------------------------------------------------------------

void Tkleinkarte::first(const ui::Event&) {
    LocalState& v = local();
    // Speed and view start at 5 and Geography, the same values the layout gives the bar.
    scrollBar("ScrollBar1").initialise(1, 30, 5);
    v.ScrollSpeed = 5;
    v.MinimapMode = minimap::kGeography;
}

void Tkleinkarte::initial(const ui::Event&) {
    const GameState& s = st();
    LocalState& v = local();
    label("stadtl").setCaption("");
    label("regionl").setCaption("");
    label("reichl").setCaption("");
    auto& own = get<ui::ComboBox>("Eigenregion");
    own.items().clear();
    own.setItemIndex(-1);
    // The local player's nation number lies after the computer nations.
    const int nation = kComputerNationCount + s.LocalPlayer;
    int k = 0;
    for (int r = 1; r <= 100; ++r)
        if (s.RegionOwner[r] == nation) {
            own.items().emplace_back(s.RegionName[r].str());
            // OwnRegionList counts from 1: if the player owns regions 4 and 9, items 0 and 1 map
            // to OwnRegionList[1] = 4 and [2] = 9, which is the k + 1 that eigenregionsuche reads.
            v.OwnRegionList[++k] = static_cast<uint8_t>(r);
        }
    own.invalidate();
    // Only sets the flag; this handler paints nothing itself.
    v.MinimapRepaintPending = 1;
}

void Tkleinkarte::coord(const ui::Event& e) {
    // A right press closes the mini map instead of moving the view.
    if (e.button == ui::MouseButton::Right) {
        hide();
        return;
    }
    const GameState& s = st();
    LocalState& v = local();
    int x = e.x, y = e.y;
    // The clamp keeps the centred view from reaching past the map's edges; other screen modes are
    // not clamped.
    if (s.ScreenMode >= 1 && s.ScreenMode <= 4) {
        const mini_map_layout::ClickClamp& k = mini_map_layout::kClickClamps[s.ScreenMode];
        const int W = MapColumnsOf(s), H = MapRowsOf(s);
        if (x > W - k.xMaxLess) x = W - k.xMaxLess;
        if (x < k.xMin) x = k.xMin;
        if (y < k.yMin) y = k.yMin;
        if (y > H - k.yMaxLess) y = H - k.yMaxLess;
    }
    const int ox = s.ViewOriginX, oy = s.ViewOriginY, C = s.ViewColumns, R = s.ViewRows;
    // Faster scrolling widens the erase on every side: speed 12 gives sp 2, speed 4 gives 0.
    const int sp = s.ScrollSpeed / 5;
    EraseFrame(ox - sp, oy - sp, ox + C + 2 + sp, oy + R + 2 + sp);
    // Puts the click at the view's centre: a click at x 100 with 11 columns gives origin 95.
    v.ViewOriginX = x - C / 2;
    v.ViewOriginY = y - R / 2;
    DrawViewFrame();
    // Marks the move as a jump rather than a stepwise scroll.
    v.ScrollDirection = scroll::kJumpRequest;
}

void Tkleinkarte::coorddisplay(const ui::Event& e) {
    using mini_map_layout::decimal, mini_map_layout::nationName;
    const GameState& s = st();
    LocalState& v = local();
    const int x = e.x, y = e.y;
    // Each coordinate shows at most three characters.
    label("xl").setCaption(decimal(x, 3));
    label("yl").setCaption(decimal(y, 3));
    // Cleared first so that a position off the map shows empty names.
    v.MinimapCapitalText = "";
    v.MinimapRegionText = "";
    v.MinimapOwnerText = "";
    // Client column 0 and 331 and row 0 carry no tile: the names stay empty.
    if (inMap(x, y)) {
        // Searches the 5 by 5 tiles round the mouse; the last capital found in scan order, rows
        // outer and columns inner, names the label.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                if (!inMap(x + dx, y + dy)) continue;
                const int code = s.TerrainCodeLayer(x + dx, y + dy);
                if (terrain::isCapital(code)) v.MinimapCapitalText = s.RegionCityName[terrain::capitalRegion(code)].str();
            }
        const int region = s.RegionLayer(x, y);
        if (region >= 1 && region <= 100) v.MinimapRegionText = s.RegionName[region].str();
        const int owner = s.OwnerLayer(x, y);
        v.MinimapOwnerText = nationName(s, owner);
        // Unowned tiles drop the owner and replace the region by Sea or Nomansland.
        if (owner == 0) {
            v.MinimapOwnerText = "";
            v.MinimapRegionText = s.TerrainCodeLayer(x, y) == terrain::kSea ? "Sea" : "Nomansland";
        }
    }
    // The labels take the texts back through st() after they were written through local().
    label("stadtl").setCaption(s.MinimapCapitalText.str());
    label("regionl").setCaption(s.MinimapRegionText.str());
    label("reichl").setCaption(s.MinimapOwnerText.str());
}

void Tkleinkarte::centreOnRegion(int r) {
    const GameState& s = st();
    LocalState& v = local();
    const int ox = s.ViewOriginX, oy = s.ViewOriginY;
    // The old frame is erased before the range check, so an invalid region still removes the
    // frame, and nothing here draws it again.
    EraseFrame(ox, oy, ox + s.ViewColumns + 1, oy + s.ViewRows + 1);
    if (r < 1 || r > 100) return;
    CentreViewOn(s, v, s.CapitalX[r], s.CapitalY[r]);
    label("regionl").setCaption(s.RegionName[r].str());
    label("stadtl").setCaption(s.RegionCityName[r].str());
    label("reichl").setCaption(mini_map_layout::nationName(s, s.RegionOwner[r]));
    // Marks the move as a region search, distinct from a click's jump.
    v.ScrollDirection = scroll::kSearchRequest;
}

void Tkleinkarte::eigenregionsuche(const ui::Event&) {
    auto& own = get<ui::ComboBox>("Eigenregion");
    const int k = own.itemIndex();
    // Items map to OwnRegionList[k + 1]; k below 100 keeps that index within 1..100.
    if (k >= 0 && k < 100) centreOnRegion(game.st().OwnRegionList[k + 1]);
    own.setItemIndex(-1);
}

void Tkleinkarte::regionsuche(const ui::Event&) {
    auto& all = get<ui::ComboBox>("Region");
    const int k = all.itemIndex();
    // Item k is region k + 1 in the fixed list.
    if (k >= 0) centreOnRegion(k + 1);
    all.setItemIndex(-1);
}

void Tkleinkarte::speedchange(const ui::Event&) {
    const GameState& s = st();
    LocalState& v = local();
    // The bar's range 1..30 fits in uint8_t.
    v.ScrollSpeed = static_cast<uint8_t>(scrollBar("ScrollBar1").position());
    v.ScrollSpeedText = std::to_string(s.ScrollSpeed);
    label("scrollspeedl").setCaption(s.ScrollSpeedText.str());
}

// Both search labels and both lists open help topic 122.
void Tkleinkarte::Label3DblClick(const ui::Event&) { showHelp(122); }

}  // namespace kalvor
