/*
 * Builds and runs the basic-rights window, which has four right boxes, four bars for the yearly
 * court acts, and a donation bar whose three confession boxes appear only while the bar is above
 * zero. The layout tables drive both the control list and the handler bindings, so a row's names
 * must match between them. Each control handler passes the shown value to a decide call, which
 * compares it with the game state and issues a command only when they differ. showChoices writes
 * the state back into the controls with loading_ raised so those writes decide nothing, except
 * that on opening loading_ stays false during the donation bar's moves.
 */
#include "realm/ui/basic_rights_window.h"

#include <array>
#include <vector>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "turn/realm/court_acts.h"

namespace kalvor {

namespace basic_rights_layout {
using ui::Kind;

constexpr std::string_view kHeadingHint = "These internal political actions serve improve the mood of people.";

// The four rights: box, its caption label, handler, hint, help topic.
struct RightRow {
    // captionName is the label beside the box and dbl the name of its double-click handler; left
    // and top place the box, and its label sits 16 to the right of it.
    std::string_view box, captionName, caption, handler, dbl, hint;
    int topic;
    int left, top;
};
// The rights sit on a two-by-two grid with columns at 40 and 212 and rows at 56 and 74; this order
// ties CheckBox1..4 to slave trade, justice, religion and opinion.
const std::array<RightRow, 4> kRights{{
    {"CheckBox1", "Label6", "Prohibition Of Slave-Trade", "sklaven", "Label6DblClick",
     "Only Christian want a prohibition.", 103, 40, 56},
    {"CheckBox2", "Label11", "Repressive Justice", "recht", "Label11DblClick",
     "Repressive justice reduces criminality, but is unpopular.", 104, 212, 56},
    {"CheckBox3", "Label15", "Liberty Of Religion", "relfreiheit", "Label15DblClick",
     "This pleases the minorities very much, but displeases the dominant religion a little bit.", 105, 40, 74},
    {"CheckBox4", "Label16", "Liberty Of Opinion", "meinfreiheit", "Label16DblClick",
     "The right of free opionion and speech is dangerous, if people is already angry.", 106, 212, 74},
}};

// The four yearly acts: caption, bar, value label, handler, limit.
struct ActRow {
    // value names the digit label left of the bar; act supplies both the bar's maximum through
    // CourtActLimit and the state field that countOf reads.
    std::string_view captionName, caption, bar, value, handler, dbl, hint;
    int topic;
    CourtAct act;
};
// The row index is what actionBar and decideActs receive, and decideActs sends it plus one as the
// command's act, so this order must match the command's numbering.
const std::array<ActRow, 4> kActs{{
    {"Label7", "Orations To The People:", "ScrollBar1", "Label2", "ansprach", "Label7DblClick",
     "Orations please the subjects, but too many orations fatigue them.", 108, CourtAct::Orations},
    {"Label8", "Travels Through The Country:", "ScrollBar2", "Label3", "rundfahr", "Label8DblClick",
     "Similar as orations.", 109, CourtAct::Travels},
    {"Label9", "Feasts:", "ScrollBar3", "Label4", "festl", "Label9DblClick",
     "This costs gold or wine, but pleases the people.", 110, CourtAct::Feasts},
    {"Label10", "Distribution Of Alms:", "ScrollBar4", "Label5", "almose", "Label10DblClick",
     "This costs gold or cereals, but pleases a poor people and increases prosperity.", 111, CourtAct::Alms},
}};

constexpr std::string_view kDonationHint =
    "This can promote a particular confession and influence the mood of people.";
constexpr int kDonationTopic = 113;
// The donation bar's range is 0..5, and religion sets it again on every change.
constexpr int kMaxDonationLevel = 5;

// The confession boxes, 1 Christians, 2 Moslems, 3 Pagans.
struct ConfessionRow {
    std::string_view box, caption, handler;
    int left;
};
// Index 0 is left empty so that the array index equals the confession number used by donationOf
// and the handlers.
const std::array<ConfessionRow, 4> kConfessions{{
    {},
    {"CheckBox6", "Christians", "christclick", 60},
    {"CheckBox7", "Moslems", "moslemsclick", 150},
    {"CheckBox8", "Pagans", "heidenclick", 240},
}};

// Confession numbers outside 1..3, including 0 for none, read as no donation.
uint8_t donationOf(const GameState& s, int confession) {
    switch (confession) {
        case 1: return s.DonationChristians;
        case 2: return s.DonationMoslems;
        case 3: return s.DonationPagans;
        default: return 0;
    }
}

// Tournaments has no row in this window but is still read here; the return after the switch covers
// values outside the enum.
uint8_t countOf(const GameState& s, CourtAct act) {
    switch (act) {
        case CourtAct::Orations: return s.Orations;
        case CourtAct::Travels: return s.Travels;
        case CourtAct::Feasts: return s.Feasts;
        case CourtAct::Alms: return s.Alms;
        case CourtAct::Tournaments: return s.Tournaments;
    }
    return 0;
}

// Liberty of religion counts as granted only while no confession is suppressed, so a single
// suppressed flag shows the box unticked.
bool religionFree(const GameState& s) {
    return s.PagansSuppressed == 0 && s.ChristiansSuppressed == 0 && s.MoslemsSuppressed == 0;
}

// captionFor is passed only for the rights' labels, naming the box each caption belongs to.
ui::ControlDef label(std::string_view name, int left, int top, int width, std::string_view caption,
                     std::string_view dbl, std::string_view hint = {}, std::string_view captionFor = {}) {
    return {.name = name, .kind = Kind::Label, .left = left, .top = top, .width = width, .height = 13,
            .caption = caption, .hint = hint, .onDblClick = dbl, .transparent = true, .captionFor = captionFor};
}

// As worked positions, the acts sit at tops 114, 132, 150 and 168, the heading label at 96, the
// donation row at 114 + 18*4 + 6 = 192, and the confession boxes 20 below that at 212.
constexpr int kActTop = 114, kActStep = 18;
constexpr int kCaptionX = 40, kValueX = 200, kBarX = 216, kBarWidth = 130;

std::vector<ui::ControlDef> makeControls() {
    std::vector<ui::ControlDef> c = {
        {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 390, .height = 270,
         .hint = kHeadingHint, .onDblClick = "FormDblClick"},
        label("Label1", 64, 36, 262, "BASIC RIGHTS AND INTERNAL POLITICAL AFFAIRS", "FormDblClick", kHeadingHint),
    };
    for (const RightRow& r : kRights) {
        c.push_back({.name = r.box, .kind = Kind::CheckBox, .left = r.left, .top = r.top, .width = 13, .height = 13,
                     .hint = r.hint, .onClick = r.handler});
        c.push_back(label(r.captionName, r.left + 16, r.top, 150, r.caption, r.dbl, r.hint, r.box));
    }
    c.push_back(label("Label14", kBarX + 14, kActTop - 18, 110, "Number Of Actions", "FormDblClick",
                      "Here is determined, how many actions take place each year."));
    // Each bar's maximum comes from CourtActLimit when the layout is built, and actionBar sets it
    // again on every change.
    for (std::size_t i = 0; i < kActs.size(); ++i) {
        const ActRow& a = kActs[i];
        const int top = kActTop + kActStep * static_cast<int>(i);
        c.push_back(label(a.captionName, kCaptionX, top, 156, a.caption, a.dbl, a.hint));
        c.push_back(label(a.value, kValueX, top, 12, "0", a.dbl, a.hint));
        c.push_back({.name = a.bar, .kind = Kind::HScrollBar, .left = kBarX, .top = top - 1, .width = kBarWidth,
                     .height = 16, .hint = a.hint, .onChange = a.handler, .min = 0, .max = CourtActLimit(a.act),
                     .position = 0});
    }
    const int donation = kActTop + kActStep * 4 + 6;
    c.push_back(label("Label12", kCaptionX, donation, 156, "Donation To Confessions:", "Label12DblClick",
                      kDonationHint));
    c.push_back(label("Label13", kValueX, donation, 12, "0", "Label12DblClick", kDonationHint));
    c.push_back({.name = "ScrollBar6", .kind = Kind::HScrollBar, .left = kBarX, .top = donation - 1,
                 .width = kBarWidth, .height = 16, .hint = kDonationHint, .onChange = "religion", .min = 0,
                 .max = kMaxDonationLevel, .position = 0});
    // The confession boxes start hidden; religion and showChoices make them visible.
    for (int k = 1; k <= 3; ++k) {
        const ConfessionRow& r = kConfessions[static_cast<std::size_t>(k)];
        c.push_back({.name = r.box, .kind = Kind::CheckBox, .left = r.left, .top = donation + 20, .width = 80,
                     .height = 16, .caption = r.caption, .hint = kDonationHint, .onClick = r.handler,
                     .visible = false});
    }
    return c;
}

// Both statics are built on the first call and kept for the program's life, so def's control list
// refers to one shared vector.
const ui::FormDef& layoutDef() {
    static const std::vector<ui::ControlDef> controls = makeControls();
    static const ui::FormDef def{
        .name = "grundrechte",
        .className = "Tgrundrechte",
        .left = 20,
        .top = 80,
        .width = 390,
        .height = 270,
        .caption = "grundrechte",
        .color = ui::kWhite,
        .onCreate = "startkreuze",
        .onActivate = "politik",
        .onDblClick = "FormDblClick",
        .controls = controls,
    };
    return def;
}

}  // namespace basic_rights_layout

// Every handler name used in the tables is bound before build. The act and confession handlers
// capture their row or confession number, and each double-click name opens its own help topic,
// with 102 for the window itself.
Tgrundrechte::Tgrundrechte(Game& game) : GameWindow(game, basic_rights_layout::layoutDef()) {
    using basic_rights_layout::kActs;
    using basic_rights_layout::kConfessions;
    using basic_rights_layout::RightRow;
    using basic_rights_layout::kRights;
    using basic_rights_layout::kDonationTopic;
    bind("startkreuze", &Tgrundrechte::startkreuze);
    bind("politik", &Tgrundrechte::politik);
    bind("sklaven", &Tgrundrechte::sklaven);
    bind("recht", &Tgrundrechte::recht);
    bind("relfreiheit", &Tgrundrechte::relfreiheit);
    bind("meinfreiheit", &Tgrundrechte::meinfreiheit);
    bind("religion", &Tgrundrechte::religion);
    for (std::size_t i = 0; i < kActs.size(); ++i) {
        bind(kActs[i].handler, [this, i](const ui::Event&) { actionBar(static_cast<int>(i)); });
        bind(kActs[i].dbl, [this, t = kActs[i].topic](const ui::Event&) { showHelp(t); });
    }
    for (int k = 1; k <= 3; ++k)
        bind(kConfessions[static_cast<std::size_t>(k)].handler, [this, k](const ui::Event&) { confessionBox(k); });
    for (const RightRow& r : kRights) bind(r.dbl, [this, t = r.topic](const ui::Event&) { showHelp(t); });
    bind("Label12DblClick", [this](const ui::Event&) { showHelp(kDonationTopic); });
    bind("FormDblClick", [this](const ui::Event&) { showHelp(102); });
    build();
}

// ---- The player's decisions ---------------------------------------------------

// Right 0 the slave trade's ban, 1 repressive justice, 2 liberty of
// opinion (1..3 in the command).
void Tgrundrechte::decideRight(int right, bool granted) {
    // Right 2 reads liberty of opinion; liberty of religion has its own call because it is held as
    // three suppression flags.
    const GameState& s = st();
    const uint8_t now = right == 0 ? s.SlaveTradeBan : right == 1 ? s.RepressiveJustice : s.LibertyOfOpinion;
    // A box that already matches the state sends nothing; for example, ticking the slave-trade box
    // while SlaveTradeBan is 1 returns here.
    if (granted == (now == 1)) return;
    issue(cmd::SetBasicRight{.Right = static_cast<uint8_t>(right + 1), .Granted = static_cast<uint8_t>(granted ? 1 : 0)});
}

void Tgrundrechte::decideLibertyOfReligion(bool granted) {
    if (granted == basic_rights_layout::religionFree(st())) return;
    issue(cmd::SetLibertyOfReligion{.Granted = static_cast<uint8_t>(granted ? 1 : 0)});
}

// Row 0..3: orations, travels, feasts, alms (acts 1..4 in the command).
void Tgrundrechte::decideActs(int row, int count) {
    using basic_rights_layout::countOf, basic_rights_layout::kActs;
    // The command's act number is row + 1. For example, row 2 (feasts) with the bar at 3 sends Act
    // 3 and Count 3, unless the state already holds 3 feasts.
    if (count == countOf(st(), kActs[static_cast<std::size_t>(row)].act)) return;
    issue(cmd::SetCourtAct{.Act = static_cast<uint8_t>(row + 1), .Count = static_cast<uint8_t>(count)});
}

// Confession 0 or level 0: no donation at all.
void Tgrundrechte::decideDonation(int confession, int level) {
    const GameState& s = st();
    // The state already matches when only the chosen confession holds the level, as with
    // confession 2 at level 3 and Moslems 3, Christians 0, Pagans 0; confession 0 matches only
    // when all three are zero.
    bool same = true;
    for (int c = 1; c <= 3; ++c)
        if (basic_rights_layout::donationOf(s, c) != (c == confession ? level : 0)) same = false;
    if (same) return;
    issue(cmd::SetDonation{.Confession = static_cast<uint8_t>(confession), .Level = static_cast<uint8_t>(level)});
}

// ---- The controls -------------------------------------------------------------

// Liberty of religion and of opinion are granted from the start of the
// program (the realm's start values hold them; the boxes show it).
void Tgrundrechte::startkreuze(const ui::Event&) {
    checkBox("CheckBox3").setChecked(true);
    checkBox("CheckBox4").setChecked(true);
}

void Tgrundrechte::sklaven(const ui::Event&) {
    // loading_ is true while showChoices writes the state into the boxes, so those writes decide
    // nothing.
    if (!loading_) decideRight(0, checkBox("CheckBox1").checked());
}
void Tgrundrechte::recht(const ui::Event&) {
    if (!loading_) decideRight(1, checkBox("CheckBox2").checked());
}
void Tgrundrechte::meinfreiheit(const ui::Event&) {
    if (!loading_) decideRight(2, checkBox("CheckBox4").checked());
}
void Tgrundrechte::relfreiheit(const ui::Event&) {
    if (!loading_) decideLibertyOfReligion(checkBox("CheckBox3").checked());
}

void Tgrundrechte::actionBar(int row) {
    const basic_rights_layout::ActRow& a = basic_rights_layout::kActs[static_cast<std::size_t>(row)];
    ui::ScrollBar& bar = scrollBar(a.bar);
    // The range is set again from the same limit as the layout before the position is read and
    // shown.
    bar.setRange(0, CourtActLimit(a.act));
    label(a.value).setCaption(std::to_string(bar.position()).substr(0, 1));
    if (!loading_) decideActs(row, bar.position());
}

void Tgrundrechte::religion(const ui::Event&) {
    using basic_rights_layout::kMaxDonationLevel, basic_rights_layout::kConfessions;
    ui::ScrollBar& bar = scrollBar("ScrollBar6");
    bar.setRange(0, kMaxDonationLevel);
    const int level = bar.position();
    label("Label13").setCaption(std::to_string(level));
    // The confession boxes show only while a level above zero is chosen; this runs even while
    // loading, so the view follows the bar.
    for (int k = 1; k <= 3; ++k) checkBox(kConfessions[static_cast<std::size_t>(k)].box).setVisible(level > 0);
    if (loading_) return;
    int chosen = 0;
    // Counting down means the lowest ticked confession wins, so with Christians and Pagans both
    // ticked, chosen is 1.
    for (int k = 3; k >= 1; --k)
        if (checkBox(kConfessions[static_cast<std::size_t>(k)].box).checked()) chosen = k;
    // With no box ticked this decides (0, 0) and ends any donation, so a bar move without a ticked
    // box clears it.
    decideDonation(chosen, chosen ? level : 0);
}

void Tgrundrechte::confessionBox(int confession) {
    using basic_rights_layout::kConfessions, basic_rights_layout::donationOf;
    ui::CheckBox& box = checkBox(kConfessions[static_cast<std::size_t>(confession)].box);
    if (loading_) return;
    // Ticking decides the donation at the bar's current level before the other boxes are cleared,
    // which leaves at most one ticked.
    if (box.checked()) {
        decideDonation(confession, scrollBar("ScrollBar6").position());
        for (int k = 1; k <= 3; ++k)
            if (k != confession) checkBox(kConfessions[static_cast<std::size_t>(k)].box).setChecked(false);
    } else if (donationOf(st(), confession) > 0) {
        // Unticking ends the donation only when this confession is the one receiving it; unticking
        // a box that holds none sends nothing.
        decideDonation(0, 0);
    }
}

// Opening the window shows the choices as they stand, the automatic
// internal affairs' too. The donation bar moves to the donation it shows
// (of several, the last in the order Moslems, Christians, Pagans, each read
// after the bar's move for the one before) with only that confession's box
// in sight; the boxes keep their ticks, so a move of the bar ends a donation
// whose box is not ticked, as any move of the bar does. The other bars and
// boxes only show what the state holds.
void Tgrundrechte::politik(const ui::Event&) { showChoices(true); }

// A refresh (a game loaded while the window is open) shows the state and
// decides nothing; the shown donation's box is ticked, since the loaded
// game chose it.
void Tgrundrechte::refresh() { showChoices(false); }

void Tgrundrechte::showChoices(bool opening) {
    using basic_rights_layout::donationOf;
    using basic_rights_layout::kConfessions;
    using basic_rights_layout::kActs;
    using basic_rights_layout::countOf;
    using basic_rights_layout::religionFree;
    // On opening, loading_ stays false, so the donation bar's moves below reach religion's
    // decision; on a refresh they decide nothing.
    loading_ = !opening;
    ui::ScrollBar& bar = scrollBar("ScrollBar6");
    int shown = 0;
    // Each confession with a donation moves the bar, so the last nonzero one in the order 2, 1, 3
    // is shown; on a refresh, Moslems 2 and Pagans 4 leave the bar at 4 with Pagans shown.
    for (int c : {2, 1, 3}) {
        const int level = donationOf(st(), c);
        if (level == 0) continue;
        bar.setPosition(level);
        shown = c;
    }
    if (shown == 0) bar.setPosition(0);
    label("Label13").setCaption(std::to_string(bar.position()));
    // From here on, every write only mirrors the state, so decisions are held off whether opening
    // or not.
    loading_ = true;
    for (int k = 1; k <= 3; ++k) {
        ui::CheckBox& box = checkBox(kConfessions[static_cast<std::size_t>(k)].box);
        box.setVisible(k == shown);
        // Only a refresh changes ticks, and only when some donation is shown: the shown box is
        // ticked and the others cleared.
        if (shown && !opening) box.setChecked(k == shown);
    }
    const GameState& s = st();
    // Each act bar and its digit label take the count held in the state.
    for (std::size_t i = 0; i < kActs.size(); ++i) {
        const int count = countOf(s, kActs[i].act);
        scrollBar(kActs[i].bar).setPosition(count);
        label(kActs[i].value).setCaption(std::to_string(count).substr(0, 1));
    }
    checkBox("CheckBox1").setChecked(s.SlaveTradeBan == 1);
    checkBox("CheckBox2").setChecked(s.RepressiveJustice == 1);
    // The religion box follows the three suppression flags rather than a single stored right.
    checkBox("CheckBox3").setChecked(religionFree(s));
    checkBox("CheckBox4").setChecked(s.LibertyOfOpinion == 1);
    // loading_ is cleared last, so the player's later changes decide again.
    loading_ = false;
}

}  // namespace kalvor
