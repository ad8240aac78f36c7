#include "realm/ui/diplomacy_window.h"

#include <string>
#include <vector>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "realm/foreign_affairs.h"
#include "realm/ui/nation_list.h"

namespace kalvor {

namespace diplomacy_layout {
using ui::Kind;
using O = DiplomatOrder;

constexpr std::string_view kHint = "Here affairs of foreign politics are managed.";
constexpr int kHelpDiplomacy = 35;

// One row per order box, top to bottom: the box, its caption label, the
// caption, the order, the hint and the help topic of the caption.
struct OrderRow {
    std::string_view box, boxPress, caption, captionDbl, text;
    O order;
    std::string_view hint;
    int helpTopic;
};
constexpr OrderRow kRows[] = {
    {"CheckBox1", "CheckBox1MouseDown", "Label4", "Label4DblClick", "Non-Agression-Treaty", O::NonAggression,
     "Both nations are not allowed to attack each other.", 39},
    {"CheckBox2", "CheckBox2MouseDown", "Label5", "Label5DblClick", "Assistence-Treaty", O::Assistance,
     "Both nations help each other in case of war.", 40},
    {"CheckBox3", "CheckBox3MouseDown", "Label6", "Label6DblClick", "Concerted-Attack-Treaty", O::ConcertedAttack,
     "The partners declare war to all enemies of the partner.", 41},
    {"CheckBox4", "CheckBox4MouseDown", "Label7", "Label7DblClick", "Offer Of Marriage", O::Marriage,
     "If there exists a relative for marriage, there is also a foreign bride or bridegroom needed.", 42},
    {"CheckBox8", "CheckBox8MouseDown", "Label9", "Label9DblClick", "Trade-Treaty", O::Trade,
     "The purpose is the improve of trade.", 44},
    {"CheckBox10", "CheckBox10MouseDown", "Label11", "Label11DblClick", "Exchange Of Military Advisors",
     O::MilitaryAdvisors, "This can improve the military guidance of both countries.", 46},
    {"CheckBox11", "CheckBox11MouseDown", "Label12", "Label12DblClick", "Exchange Of Knowledge For Administration",
     O::AdminKnowledge, "This improves the efficience of the administration.", 47},
    {"CheckBox6", "CheckBox6MouseDown", "Label13", "Label13DblClick", "Menace", O::Menace,
     "Perhaps threatened rulers will pay tribut.", 48},
    {"CheckBox5", "CheckBox5MouseDown", "Label14", "Label14DblClick", "Offer Of Tribute", O::Tribute,
     "Paying tribute can grant peace.", 49},
    {"CheckBox12", "CheckBox12MouseDown", "Label15", "Label15DblClick", "Offer Of Peace", O::Peace,
     "The other nation must agree.", 50},
};
constexpr int kFirstBoxTop = 112, kBoxStep = 20;

ui::ControlDef label(std::string_view name, int left, int top, int width, std::string_view caption,
                     std::string_view hint, std::string_view dbl, bool bold = false) {
    return {.name = name, .kind = Kind::Label, .left = left, .top = top, .width = width, .height = 13,
            .caption = caption, .hint = hint, .onDblClick = dbl, .onMouseDown = "rechts", .onMouseUp = "schieb",
            .bold = bold, .transparent = true};
}

std::vector<ui::ControlDef> makeControls() {
    std::vector<ui::ControlDef> c = {
        {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 398, .height = 378, .hint = kHint,
         .onDblClick = "FormDblClick", .onMouseDown = "rechts", .onMouseUp = "schieb"},
        label("Label1", 130, 30, 140, "D I P L O M A C Y", kHint, "FormDblClick", true),
        label("Label2", 40, 52, 170, "Destination For The Diplomates:", kHint, "FormDblClick"),
        {.name = "ComboBox1", .kind = Kind::ComboBox, .left = 40, .top = 68, .width = 200, .height = 21,
         .hint = "First the nation for negotiations must be selected.", .onDblClick = "FormDblClick",
         .onChange = "ComboBox1Change"},
        label("Label3", 40, 94, 170, "Order For Diplomates:", "Here the orders for the diplomates are fixed",
              "FormDblClick"),
    };
    int top = kFirstBoxTop;
    for (const OrderRow& r : kRows) {
        c.push_back({.name = r.box, .kind = Kind::CheckBox, .left = 48, .top = top, .width = 13, .height = 17,
                     .hint = r.hint, .onClick = "CheckBoxClick", .onMouseDown = r.boxPress, .onMouseUp = "schieb"});
        c.push_back(label(r.caption, 66, top + 2, 260, r.text, r.hint, r.captionDbl));
        top += kBoxStep;
    }
    c.push_back({.name = "Button1", .kind = Kind::Button, .left = 120, .top = 318, .width = 160, .height = 25,
                 .caption = "Declaration Of War",
                 .hint = "Without the declaration of war an attack is impossible. An explicite answer is "
                         "unncecessary.",
                 .onClick = "kriegsdeklaration"});
    return c;
}

const std::vector<ui::ControlDef>& controls() {
    static const std::vector<ui::ControlDef> c = makeControls();
    return c;
}

const ui::FormDef& layoutDef() {
    static const ui::FormDef def{
        .name = "diplomatie",
        .className = "Tdiplomatie",
        .left = 120,
        .top = 40,
        .width = 398,
        .height = 378,
        .caption = "diplomatie",
        .color = ui::kWhite,
        .onCreate = "creation",
        .onActivate = "FormActivate",
        .onDblClick = "FormDblClick",
        .onMouseDown = "rechts",
        .onMouseUp = "schieb",
        .controls = controls(),
    };
    return def;
}

constexpr std::array<Tdiplomatie::OrderBox, 10> boxesOf() {
    std::array<Tdiplomatie::OrderBox, 10> b{};
    for (size_t i = 0; i < b.size(); ++i) b[i] = {kRows[i].box, static_cast<int>(kRows[i].order)};
    return b;
}
}  // namespace diplomacy_layout

const std::array<Tdiplomatie::OrderBox, 10> Tdiplomatie::kOrderBoxes = diplomacy_layout::boxesOf();

Tdiplomatie::Tdiplomatie(Game& game) : GameWindow(game, diplomacy_layout::layoutDef()) {
    using diplomacy_layout::kHelpDiplomacy, diplomacy_layout::kRows, diplomacy_layout::OrderRow;
    bind("creation", &Tdiplomatie::creation);
    bind("ComboBox1Change", &Tdiplomatie::ComboBox1Change);
    bind("FormActivate", &Tdiplomatie::FormActivate);
    bind("kriegsdeklaration", &Tdiplomatie::kriegsdeklaration);
    bind("FormDblClick", [this](const ui::Event&) { showHelp(kHelpDiplomacy); });
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const OrderRow& r = kRows[i];
        const OrderBox& box = kOrderBoxes[i];
        bind(r.boxPress, [this, &box](const ui::Event& e) { boxPressed(e, box); });
        bind(r.captionDbl, [this, topic = r.helpTopic](const ui::Event&) { showHelp(topic); });
    }
    bind("CheckBoxClick", [this](const ui::Event& e) {
        for (const OrderBox& box : kOrderBoxes)
            if (e.sender && e.sender->name() == box.box) boxToggled(box);
    });
    build();
    auto& list = get<ui::ComboBox>("ComboBox1");
    list.dropDownCount = 30;
    FillNationList(list, true);
}

int Tdiplomatie::chosenNation() { return ChosenNation(get<ui::ComboBox>("ComboBox1")); }

void Tdiplomatie::creation(const ui::Event&) { get<ui::ComboBox>("ComboBox1").setItemIndex(0); }

void Tdiplomatie::ComboBox1Change(const ui::Event&) { showOrders(); }

// The boxes also follow the orders when the window comes up, so that a
// game loaded in the meantime shows its own orders.
void Tdiplomatie::FormActivate(const ui::Event&) { showOrders(); }

void Tdiplomatie::refresh() { showOrders(); }

// The boxes show the player's orders towards the nation chosen; with the
// empty entry chosen they show none.
void Tdiplomatie::showOrders() {
    const int n = chosenNation();
    const GameState& s = game.st();
    for (const OrderBox& b : kOrderBoxes)
        checkBox(b.box).initialise(n != 0 && DiplomatOrderSet(s, s.LocalPlayer, n, b.order));
}

// The press comes before the box toggles. A right press hides the window
// and leaves the box; a left press gives or withdraws the order the box
// shows, as its toggle will show it; any press but the right starts the
// drag. The box then shows the order as it stands, so that it never
// disagrees with the diplomats' list (a press with the empty entry chosen,
// a release outside the box, a middle press that does not toggle).
void Tdiplomatie::boxPressed(const ui::Event& e, const OrderBox& box) {
    rechts(e);
    if (e.button != ui::MouseButton::Left) return;
    const int n = chosenNation();
    if (n != 0) giveOrder(n, box.order, !checkBox(box.box).checked());
    showOrders();
}

// The box toggled on the release: it shows the order as it stands again.
void Tdiplomatie::boxToggled(const OrderBox&) { showOrders(); }

void Tdiplomatie::kriegsdeklaration(const ui::Event&) {
    const int n = chosenNation();
    if (n != 0) declareWar(n);
}

bool Tdiplomatie::giveOrder(int nation, int order, bool on) {
    return issue(cmd::GiveDiplomatOrder{.Nation = static_cast<uint8_t>(nation),
                                        .Order = static_cast<uint8_t>(order),
                                        .On = static_cast<uint8_t>(on ? 1 : 0)})
        .applied();
}

bool Tdiplomatie::declareWar(int nation) {
    return issue(cmd::DeclareWarOn{.Nation = static_cast<uint8_t>(nation)}).applied();
}

}  // namespace kalvor
