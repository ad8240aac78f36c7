/*
 * Lays out and runs the persons window: twenty rows of hired persons, each with a hidden dismissal
 * button, and a five-column table of up to twenty relatives. Fixed numbering rules name the
 * controls, and both the layout and the filling code use them. The layout is built once into
 * function statics; the constructor binds every handler name the layout uses, then builds the
 * controls. FillPersonsWindow runs on activation, from the timer handler and on refresh. It reads
 * the game state, records which person sits in each row and writes every caption, using the slot
 * tables for relationship, partner and function. The player's actions only issue commands:
 * dismissing a person and toggling the administrators switch.
 */
#include "realm/ui/persons_window.h"

#include <deque>
#include <vector>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "events/person_texts.h"
#include "state/local_player.h"

namespace kalvor {

namespace persons_layout {
using ui::Kind;

constexpr int kHalf = 10;  // rows in each half of both lists

// The person rows: 24 pixels apart from y 48, the left half's labels from
// x 36 with their buttons at 220, the right half's 310 further.
constexpr int kPersonTop = 48, kPersonStep = 24, kPersonLeft = 36, kButtonLeft = 220, kHalfShift = 310;
// The relatives: a header line at y 296, rows 16 pixels apart from 320.
constexpr int kHeaderTop = 296, kRelativeTop = 320, kRelativeStep = 16;

// The columns of the relatives list: the names of their controls by row
// (rows 1..10 and 11..20 each one run of numbers), their header, left and
// width, the header's caption and their help.
struct Column {
    // For the relatives' labels these start a run of numbers; rows 11..15 continue the left run,
    // and rows 16..20 start from rightFirst.
    int leftFirst, rightFirst;  // the number of the label of row 1 and of row 11
    // Names of the header labels over the left and right halves; both get the same caption and
    // width.
    const char* leftHeader;
    const char* rightHeader;
    // left is the x of the left half; the right half's header and cells sit kHalfShift (310)
    // further right.
    int left, width;
    const char* caption;
    const char* help;
};
// Name and relationship leave rightFirst at 0 because relativeLabel numbers their right halves by
// hand.
constexpr Column kName{28, 0, "label22", "label26", 24, 70, "Relative", "Label22DblClick"};
constexpr Column kRelationship{103, 0, "Label27", "label118", 96, 82, "Relationship", "Label22DblClick"};
constexpr Column kAge{58, 135, "label23", "label134", 180, 20, "Age", "Label22DblClick"};
constexpr Column kFunction{88, 151, "label24", "label150", 202, 62, "Function", "Label24DblClick"};
constexpr Column kPartner{43, 167, "label25", "label166", 266, 62, "Husband", "Label25DblClick"};
// The order matters: FillPersonsWindow puts the name, relationship, age, function and partner in
// row elements 0..4, and column i of this list shows element i.
constexpr const Column* kColumns[] = {&kName, &kRelationship, &kAge, &kFunction, &kPartner};

// The label of column c in row r (1..20). The right half's rows go on from
// the left half's numbers for five rows, then from rightFirst; the names
// run 38..42 and 73..77, the relationships 113..117 and 119..123.
std::string relativeLabel(const Column& c, int r) {
    // Left half: one run from leftFirst, so kAge row 3 is label60 and kName row 10 is label37.
    if (r <= kHalf) return "label" + std::to_string(c.leftFirst + r - 1);
    const int k = r - kHalf;  // 1..10
    if (&c == &kName) return "label" + std::to_string(k <= 5 ? 37 + k : 67 + k);
    if (&c == &kRelationship) return "label" + std::to_string(k <= 5 ? 112 + k : 113 + k);
    // General case, worked for kAge: row 13 gives k 3 and label70, and row 17 gives k 7 and
    // label136.
    if (k <= 5) return "label" + std::to_string(c.leftFirst + kHalf + k - 1);
    return "label" + std::to_string(c.rightFirst + k - 6);
}

// Row 1 is Label2 with a capital L; rows 2..20 are label3..label21.
std::string personLabel(int r) { return r == 1 ? "Label2" : "label" + std::to_string(r + 1); }
// Button r and the handler dismissr carry the same row number, so the constructor can bind each
// button's click to the row the layout gave it.
std::string dismissButton(int r) { return "Button" + std::to_string(r); }
std::string dismissHandler(int r) { return "dismiss" + std::to_string(r); }

constexpr const char* kRelativesHint = "These are your relatives with all their properties.";

// Returns every control of the window: the fixed header controls, then a label and a hidden button
// for each person row, then each column's two headers and twenty cell labels. Generated names are
// moved into names; a deque keeps its elements in place as more are added, so the string_views
// stored in the controls stay valid while names lives.
std::vector<ui::ControlDef> makeControls(std::deque<std::string>& names) {
    auto keep = [&](std::string s) -> std::string_view { return names.emplace_back(std::move(s)); };
    std::vector<ui::ControlDef> c = {
        {.name = "Image2", .kind = Kind::Image, .left = 0, .top = 0, .width = 662, .height = 504,
         .onDblClick = "FormDblClick"},
        {.name = "Image1", .kind = Kind::Image, .left = 330, .top = 21, .width = 2, .height = 462,
         .onDblClick = "FormDblClick"},
        {.name = "Label1", .kind = Kind::Label, .left = kPersonLeft, .top = 26, .width = 120, .height = 13,
         .caption = "Enlisted Characters:", .hint = "All characters paid by you are in this list.",
         .onDblClick = "Label2DblClick", .bold = true, .transparent = true},
        {.name = "CheckBox1", .kind = Kind::CheckBox, .left = 400, .top = 26, .width = 13, .height = 13,
         .onClick = "personactive"},
        {.name = "Label78", .kind = Kind::Label, .left = 416, .top = 26, .width = 190, .height = 13,
         .caption = "Deactivate Familiar Administrators", .onDblClick = "FormDblClick", .transparent = true,
         .captionFor = "CheckBox1"},
    };
    for (int r = 1; r <= Tpersonen::kRows; ++r) {
        // Rows 11..20 move right by 310 and start again at the top: row 13 has row index 2, so its
        // label sits at x 346, y 96.
        const int shift = r > kHalf ? kHalfShift : 0, row = (r - 1) % kHalf;
        c.push_back({.name = keep(personLabel(r)), .kind = Kind::Label, .left = kPersonLeft + shift,
                     .top = kPersonTop + kPersonStep * row, .width = 160, .height = 13,
                     .hint = "All characters paid by you are in this list.", .onDblClick = "Label2DblClick",
                     .transparent = true});
        // The button's 21-pixel height is centred on the 13-pixel label line four pixels below its
        // top. It starts hidden, and FillPersonsWindow shows it only for a filled row.
        c.push_back({.name = keep(dismissButton(r)), .kind = Kind::Button, .left = kButtonLeft + shift,
                     .top = kPersonTop - 4 + kPersonStep * row, .width = 70, .height = 21, .caption = "Dismissal",
                     .hint = "They finish their sevice and must be enlisted again another time.",
                     .onClick = keep(dismissHandler(r)), .visible = false});
    }
    for (const Column* col : kColumns) {
        // half 0 makes the left header and half 1 the right header, 310 pixels further right.
        for (int half = 0; half < 2; ++half)
            c.push_back({.name = half == 0 ? col->leftHeader : col->rightHeader, .kind = Kind::Label,
                         .left = col->left + half * kHalfShift, .top = kHeaderTop, .width = col->width, .height = 13,
                         .caption = col->caption, .hint = kRelativesHint, .onDblClick = col->help, .bold = true,
                         .transparent = true});
        // Twenty cell labels per column, 16 pixels apart from y 320, starting again at the top for
        // rows 11..20.
        for (int r = 1; r <= Tpersonen::kRows; ++r)
            c.push_back({.name = keep(relativeLabel(*col, r)), .kind = Kind::Label,
                         .left = col->left + (r > kHalf ? kHalfShift : 0),
                         .top = kRelativeTop + kRelativeStep * ((r - 1) % kHalf), .width = col->width, .height = 13,
                         .hint = kRelativesHint, .onDblClick = col->help, .transparent = true});
    }
    return c;
}

// Timer1 fires every 9200 ms but starts disabled.
constexpr ui::TimerDef kTimers[] = {{.name = "Timer1", .interval = 9200, .enabled = false, .onTimer = "timer"}};

// Built on the first call and kept from then on. names is declared before controls, so it is
// constructed first and destroyed last, and the name views held by the controls stay valid; def
// refers to controls.
const ui::FormDef& layoutDef() {
    static std::deque<std::string> names;
    static const std::vector<ui::ControlDef> controls = makeControls(names);
    static const ui::FormDef def{
        .name = "personen",
        .className = "Tpersonen",
        .left = 150,
        .top = 40,
        .width = 662,
        .height = 504,
        .caption = "personen",
        .color = ui::kWhite,
        .onActivate = "anzeige",
        .onDblClick = "FormDblClick",
        .controls = controls,
        .timers = kTimers,
    };
    return def;
}

}  // namespace persons_layout

// Returns the word of the first span whose last slot is not below s. For example, slot 10 passes
// Brother (9) and stops at Sister-In-Law (12). A slot below 1 or above 170 gives an empty string.
std::string RelativeRelationship(int s) {
    struct Span {
        int last;
        const char* word;
    };
    static constexpr Span kSpans[] = {
        {1, "Father"},          {2, "Mother"},          {4, "Uncle"},           {6, "Aunt"},
        {9, "Brother"},         {12, "Sister-In-Law"},  {18, "Cousin"},         {23, "Son"},
        {28, "Daughter-In-Law"}, {36, "Nephew"},        {44, "Niece"},          {59, "Grand-Son"},
        {74, "Grand-Daughter"}, {75, "Wife"},           {78, "Brother-In-Law"}, {81, "Sister-In-Law"},
        {86, "Son-In-Law"},     {91, "Daughter"},       {97, "Cousin-In-Law"},  {105, "Niece-In-Law"},
        {113, "Nephew-In-Law"}, {128, "Grand-Daughter"}, {143, "Grand-Son"},    {157, "Grand-Grand-Son"},
        {170, "Grand-Grand-Daug"},
    };
    if (s < 1) return {};
    for (const Span& span : kSpans)
        if (s <= span.last) return span.word;
    return {};
}

int RelativePartnerSlot(int s) {
    struct Span {
        int last, offset;
    };
    // The partner of a slot lies `offset` slots away; 0: none.
    static constexpr Span kSpans[] = {
        {1, 1},   {2, -1},  {4, 2},   {6, -2},   {9, 3},    {12, -3},  {15, 82},  {18, 76},  {23, 5},
        {28, -5}, {74, 69}, {75, 0},  {78, 3},   {81, -3},  {86, 5},   {91, -5},  {94, -76}, {97, -82},
        {143, -69}, {170, 0},
    };
    // Slot 75 (Wife) is answered before the table: her partner is the ruler, not another slot.
    if (s == 75) return kPartnerIsRuler;
    if (s < 1) return 0;
    for (const Span& span : kSpans)
        if (s <= span.last) return span.offset == 0 ? 0 : s + span.offset;
    return 0;
}

// Codes 101..111 give the same word as the code 100 lower, and 6 and 11 both give Administrator.
// Any other code, 2 and 10 among them, shows an empty cell.
std::string RelativeFunction(int status) {
    switch (status) {
        case 0: return "Child";
        case 1: case 101: return "Monk";
        case 3: case 103: return "Clerk";
        case 4: case 104: return "Diplomat";
        case 5: case 105: return "Architect";
        case 6: case 11: case 106: case 111: return "Administrator";
        case 7: case 107: return "Merchant";
        case 8: case 108: return "Soldier";
        case 9: case 109: return "Orator";
        default: return {};
    }
}

// Binds every handler name that the layout's controls and timer use, with fixed help topics for
// the double clicks, and then builds the controls.
Tpersonen::Tpersonen(Game& game) : GameWindow(game, persons_layout::layoutDef()) {
    bind("anzeige", &Tpersonen::anzeige);
    bind("timer", &Tpersonen::timer);
    bind("personactive", &Tpersonen::personactive);
    bind("FormDblClick", [this](const ui::Event&) { showHelp(38); });
    bind("Label2DblClick", [this](const ui::Event&) { showHelp(28); });
    bind("Label22DblClick", [this](const ui::Event&) { showHelp(27); });
    bind("Label24DblClick", [this](const ui::Event&) { showHelp(31); });
    bind("Label25DblClick", [this](const ui::Event&) { showHelp(33); });
    // One handler per row, named the way makeControls named that row's button click, each passing
    // its own row to dismiss.
    for (int r = 1; r <= kRows; ++r)
        bind(persons_layout::dismissHandler(r), [this, r](const ui::Event&) { dismiss(r); });
    build();
    // Image1 is the 2-pixel vertical bar at x 330 between the two halves, painted dark brown.
    image("Image1").canvas().fill(ui::rgb(60, 40, 24));
}

void Tpersonen::FillPersonsWindow() {
    using persons_layout::personLabel;
    using persons_layout::dismissButton;
    using persons_layout::relativeLabel;
    using persons_layout::kColumns;
    const GameState& s = st();
    // The persons in service, in person order; more than twenty are not listed.
    rowPerson_.fill(0);
    // Every entry must be cleared first: a row that stays unfilled must read 0, so its button
    // hides and dismiss does nothing for it.
    int r = 0;
    for (int p = 1; p <= kPersonCount && r < kRows; ++p)
        if (s.PersonEmployed[p] == 1) rowPerson_[static_cast<size_t>(++r)] = p;
    for (int k = 1; k <= kRows; ++k) {
        const int p = rowPerson_[static_cast<size_t>(k)];
        // An empty row gets an empty caption, which clears a person dismissed since the last fill.
        label(personLabel(k)).setCaption(p ? PersonTextOf(p).listed : std::string());
        button(dismissButton(k)).setVisible(p != 0);
    }
    // The living relatives, in slot order; more than twenty are not listed.
    std::array<std::array<std::string, 5>, kRows + 1> rows;  // (no braces: they crash clang 14)
    // Rows past k keep their default empty strings, so the column loop below blanks the cells of
    // relatives no longer listed.
    int k = 0;
    for (int slot = 1; slot <= kRelativeSlots && k < kRows; ++slot) {
        if (s.RelativeAlive[slot] == 0) continue;
        auto& row = rows[static_cast<size_t>(++k)];
        row[0] = s.RelativeName[slot].str();
        row[1] = RelativeRelationship(slot);
        row[2] = std::to_string(s.RelativeAge[slot]);
        row[3] = RelativeFunction(s.RelativeStatus[slot]);
        // A partner slot that is out of range or not alive leaves the cell empty.
        const int partner = RelativePartnerSlot(slot);
        // The wife's partner is the ruler. The local player's name, cut by utf8Prefix to 15, is
        // shown only when LocalPlayer is a valid player index; otherwise the cell stays empty.
        if (partner == kPartnerIsRuler) {
            const int player = s.LocalPlayer;
            if (player >= 1 && player <= kPlayerCount) row[4] = utf8Prefix(s.PlayerName[player].str(), 15);
        } else if (partner >= 1 && partner <= kRelativeSlots && s.RelativeAlive[partner] != 0) {
            row[4] = s.RelativeName[partner].str();
        }
    }
    // Sets all 100 relative labels, filled or blank, with column i taking element i of each row.
    for (int i = 0; i < 5; ++i)
        for (int row = 1; row <= kRows; ++row)
            label(relativeLabel(*kColumns[i], row)).setCaption(rows[static_cast<size_t>(row)][static_cast<size_t>(i)]);
    // The youngest generation above sixteen retires; its rows above still
    // show the old function, the next refresh the new one. A refusal (none
    // due) changes nothing.
    issue(cmd::RetireGrandGrandChildren{});
}

// Activation fills both lists and then sets the switch.
void Tpersonen::anzeige(const ui::Event&) {
    FillPersonsWindow();
    // The switch shows what the realm holds, also after a game was loaded.
    checkBox("CheckBox1").initialise(st().RelativeAdministratorsIdle == 1);
}

// The timer refresh does the same full fill but leaves the switch alone.
void Tpersonen::timer(const ui::Event&) { FillPersonsWindow(); }

void Tpersonen::personactive(const ui::Event&) {
    // Sends the checkbox state as 1 or 0; the command changes the state.
    issue(cmd::SetRelativeAdministratorsIdle{.On = static_cast<uint8_t>(checkBox("CheckBox1").checked() ? 1 : 0)});
}

// The row empties at once; the list closes up at its next refresh.
void Tpersonen::dismiss(int row) {
    label(persons_layout::personLabel(row)).setCaption("");
    // rowPerson_ still holds the mapping from the last fill, so the person shown in the row is the
    // one dismissed: if row 3 shows person 17, DismissPerson goes out for 17. An empty row (0)
    // issues nothing, and the button stays visible until the next fill.
    const int p = personInRow(row);
    if (p != 0) issue(cmd::DismissPerson{.Person = static_cast<uint8_t>(p)});
}

}  // namespace kalvor
