/*
 * Builds the infrastructure window and hands its picks and drops to the game-state and map-click
 * helpers. The layout is made once, on first use, from kRows and installation(i): a parchment
 * background, two symbol columns, and a name label and price label beside each kind's symbol. A
 * press on a column passes the column and the y inside it to ChooseInstallation; a right press
 * closes the window instead. A left release that lands on the main map's picture is turned into
 * map-picture pixels for DropMapBuilding. Creation and each activation repaint the symbols from
 * the main map's image lists, and activation also rewrites the status line.
 */
#include "realm/ui/infrastructure_window.h"

#include <string>
#include <vector>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "mapview/ui/main_map.h"
#include "realm/map_building.h"
#include "realm/ui/map_clicks.h"

namespace kalvor {

namespace infrastructure_layout {
using ui::Kind;

// The same colour fills the form, the Image3 background and both column canvases, so a repaint
// shows no seams between them.
constexpr ui::Color kParchment = ui::rgb(222, 206, 170);
constexpr std::string_view kHint = "Click on the symbol in the menu and then on the map.";

// Per kind in window order: the symbol's image list and picture, where it
// is drawn in its column, the labels' hint and help handler.
struct KindRow {
    // symbolY is measured from the top of the column image that installation(i).column selects,
    // not from the window.
    int list, picture, symbolY;
    std::string_view hint, dbl;
};
// Row i describes installation(i), so the order must match that list; rows that name the same
// handler share one help topic.
constexpr KindRow kRows[kInstallationCount] = {
    {15, 2, 0, "Castle are needed for the defense of areas.", "Label2DblClick"},
    {16, 3, 26, "Strongholds have four times more men garrison than castles.", "Label2DblClick"},
    {16, 5, 57, "In naval ports ships can be built too.", "Label4DblClick"},
    {15, 12, 92, "Up to a distance of two squares the agricultural production is tripled.", "Label5DblClick"},
    {17, 1, 118, "Up to a distance of two squares the agricultural production is tripled.", "Label5DblClick"},
    {16, 10, 146, "Up to a distance of two squares the agricultural production is tripled.", "Label5DblClick"},
    {15, 5, 177, "Trade with the coast increases the production of the surrounding squares.", "Label13DblClick"},
    {15, 0, 207, "Farmland raises the production of the square and the prosperity of the region.", "Label8DblClick"},
    {16, 0, 233, "Farmland raises the production of the square and the prosperity of the region.", "Label8DblClick"},
    {15, 1, 0, "Scout-stations watch the surrounding squares.", "Label10DblClick"},
    {16, 1, 26, "Reconnaisance-centres watch a wide area.", "Label10DblClick"},
    {15, 11, 57, "Lighthouses watch the coast.", "Label12DblClick"},
    {15, 4, 87, "Depots supply armies with food.", "Label14DblClick"},
    {16, 2, 113, "Depot-facilities supply armies with much food.", "Label14DblClick"},
    {16, 11, 143, "Roads speed up armies and trade.", "Label18DblClick"},
};

// The suffix counts from one: for example, i = 0 gives "KindLabel1".
std::string nameOf(const char* prefix, int i) { return prefix + std::to_string(i + 1); }

std::vector<ui::ControlDef> makeControls() {
    // Every name is pushed before any control takes one, so the vector does not grow and move its
    // strings while controls refer to them; index 2i is kind i's name label and 2i + 1 is its
    // price label.
    static std::vector<std::string> names;  // the labels' names live as long as the layout
    names.clear();
    for (int i = 0; i < kInstallationCount; ++i) {
        names.push_back(nameOf("KindLabel", i));
        names.push_back(nameOf("PriceLabel", i));
    }
    // Image3 covers the whole 318 by 325 form; the left column Image1 starts at x 32 and the right
    // column Image2 at x 160, both at y 39.
    std::vector<ui::ControlDef> c = {
        {.name = "Image3", .kind = Kind::Image, .left = 0, .top = 0, .width = 318, .height = 325,
         .onDblClick = "FormDblClick"},
        {.name = "Label1", .kind = Kind::Label, .left = 30, .top = 22, .width = 260, .height = 13,
         .caption = "Construcion Of Installations In The Map", .hint = kHint, .onDblClick = "FormDblClick",
         .transparent = true},
        {.name = "Image1", .kind = Kind::Image, .left = 32, .top = 39, .width = 30, .height = 265, .hint = kHint,
         .onDblClick = "FormDblClick", .onMouseDown = "Image1MouseDown"},
        {.name = "Image2", .kind = Kind::Image, .left = 160, .top = 39, .width = 30, .height = 178, .hint = kHint,
         .onDblClick = "FormDblClick", .onMouseDown = "Image2MouseDown"},
    };
    for (int i = 0; i < kInstallationCount; ++i) {
        const Installation& in = installation(i);
        const KindRow& r = kRows[i];
        // Labels sit 4 pixels right of their 30-wide column: 32 + 30 + 4 = 66 for column 1, and
        // 160 + 30 + 4 = 194 for the other.
        const int left = in.column == 1 ? 66 : 194;
        // Centres the two labels on the kind's band in its column; for fromY 0 and toY 24 this
        // gives 39 + 12 - 12 = 39 for the name, with the price at 51.
        const int top = 39 + (in.fromY + in.toY) / 2 - 12;
        c.push_back({.name = names[static_cast<size_t>(2 * i)], .kind = Kind::Label, .left = left, .top = top,
                     .width = 88, .height = 13, .caption = in.caption, .hint = r.hint, .onDblClick = r.dbl,
                     .transparent = true});
        c.push_back({.name = names[static_cast<size_t>(2 * i + 1)], .kind = Kind::Label, .left = left,
                     .top = top + 12, .width = 60, .height = 13, .caption = in.priceCaption, .hint = r.hint,
                     .onDblClick = r.dbl, .transparent = true});
    }
    return c;
}

// Both statics are built on the first call; the controls vector is static, so it lives as long as
// the form definition that refers to it.
const ui::FormDef& layoutDef() {
    static const std::vector<ui::ControlDef> controls = makeControls();
    static const ui::FormDef def{
        .name = "infra",
        .className = "Tinfra",
        .left = 300,
        .top = 100,
        .width = 318,
        .height = 325,
        .caption = "infra",
        .color = kParchment,
        .onCreate = "FormCreate",
        .onActivate = "FormActivate",
        .helpTopic = 88,
        .controls = controls,
    };
    return def;
}
}  // namespace infrastructure_layout

// Named handlers are bound before build() so the layout's event names find them; the mouse-up
// handlers go straight onto the built column images afterwards.
Tinfra::Tinfra(Game& game) : GameWindow(game, infrastructure_layout::layoutDef()) {
    bind("FormCreate", &Tinfra::FormCreate);
    bind("FormActivate", &Tinfra::FormActivate);
    bind("Image1MouseDown", &Tinfra::Image1MouseDown);
    bind("Image2MouseDown", &Tinfra::Image2MouseDown);
    // Kinds that share a handler in kRows share the help topic given here.
    static constexpr std::pair<std::string_view, int> kTopics[] = {
        {"Label2DblClick", 89},  {"Label4DblClick", 90},  {"Label5DblClick", 91},  {"Label13DblClick", 92},
        {"Label8DblClick", 93},  {"Label10DblClick", 94}, {"Label12DblClick", 95}, {"Label14DblClick", 96},
        {"Label18DblClick", 98},
    };
    // The topic is captured by value, so each label group keeps its own number.
    for (auto [name, topic] : kTopics) bind(name, [this, t = topic](const ui::Event&) { showHelp(t); });
    build();
    for (const char* column : {"Image1", "Image2"})
        image(column).onMouseUp = [this](const ui::Event& e) { symbolReleased(e); };
}

void Tinfra::FormCreate(const ui::Event&) {
    image("Image3").canvas().fill(infrastructure_layout::kParchment);
    paintSymbols();
}

// Both columns are cleared before drawing; when the main map window does not exist yet, they stay
// plain parchment, and the invalidate calls repaint them either way.
void Tinfra::paintSymbols() {
    using infrastructure_layout::kParchment, infrastructure_layout::KindRow, infrastructure_layout::kRows;
    ui::Bitmap& left = image("Image1").canvas();
    ui::Bitmap& right = image("Image2").canvas();
    left.fill(kParchment);
    right.fill(kParchment);
    if (THauptkarte2* map = game.w.Hauptkarte2) {
        for (int i = 0; i < kInstallationCount; ++i) {
            const KindRow& r = kRows[i];
            map->ImageList(r.list).draw(installation(i).column == 1 ? left : right, 0, r.symbolY, r.picture);
        }
    }
    image("Image1").invalidate();
    image("Image2").invalidate();
}

// Repainting on each activation lets the symbols appear once the main map exists, even if it was
// missing at creation.
void Tinfra::FormActivate(const ui::Event&) {
    label("Label1").setCaption(InfraStatusLine(st()));
    paintSymbols();
}

// A right press hides the window and restores the arrow cursor without choosing; any other press
// lets ChooseInstallation pick the kind from the column and the y inside it.
void Tinfra::choose(int column, const ui::Event& e) {
    if (e.button == ui::MouseButton::Right) {
        hide();
        setCursor(ui::Cursor::Arrow);
        return;
    }
    ChooseInstallation(st(), local(), column, e.y);
}

// A symbol dragged out of the window and let go over the main map places
// its kind there; let go on the window, the choice waits for a drag on the
// map.
void Tinfra::symbolReleased(const ui::Event& e) {
    THauptkarte2* map = game.w.Hauptkarte2;
    // Acts only on a left release from a known control, with the main map present and a kind
    // chosen.
    if (e.button != ui::MouseButton::Left || !e.sender || !map || st().BuildType == 0) return;
    ui::Desktop& desktop = game.desktop();
    int x, y, mx, my;
    // If either control's screen position is unknown, the release does nothing.
    if (!desktop.screenPos(*e.sender, x, y) || !desktop.screenPos(map->mapImage(), mx, my)) return;
    // The event's coordinates are relative to the sender; for a sender at screen (332, 139) and a
    // release at (10, 400), the screen point is (342, 539).
    x += e.x;
    y += e.y;
    // Only a release whose topmost control is the map picture places anything; a release over this
    // window leaves the choice waiting.
    if (desktop.controlAt(x, y) != &map->mapImage()) return;
    // Subtracting the picture's screen origin, for example (0, 50), turns (342, 539) into map
    // pixel (342, 489).
    DropMapBuilding(game, x - mx, y - my);
}

// The column numbers 1 and 2 are the values that installation(i).column holds.
void Tinfra::Image1MouseDown(const ui::Event& e) { choose(1, e); }
void Tinfra::Image2MouseDown(const ui::Event& e) { choose(2, e); }

}  // namespace kalvor
