/*
 * Lays out the credit window as data and drives its credits page and balance page. Two tables name
 * every control: each slot's offer box and running box, and seventeen balance lines. The
 * constructor binds handlers by those names before build creates the controls. balancePage_ is
 * switched by ShowCreditsPage and Button4Click, and ShowCreditSlots reads it to hide both boxes of
 * every slot on the balance page. While the balance page is visible, a timer recomputes the
 * balance, and taking an offer issues a command and redraws the slots.
 */
#include "realm/ui/credits_window.h"

#include <array>
#include <vector>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "realm/ui/level_words.h"
#include "turn/realm/balance.h"
#include "turn/realm/credits.h"
#include "state/local_player.h"

namespace kalvor {

namespace credits_layout {
using ui::Kind;

// The controls of credit slot k's two boxes.
struct SlotNames {
    // The first nine names belong to the offer box and the last five to the running box.
    // buttonHandler is the event name that the constructor binds to annehmen for that slot.
    std::string_view offerBox, creditor, amount, years, rate, button, buttonCaption, buttonHandler, offerCaption;
    std::string_view runningBox, runningCreditor, debt, dueYear, runningCaption;
};
// Row k - 1 holds the names of slot k.
const std::array<SlotNames, kCreditSlots> kSlots{{
    {"GroupBox1", "kredit1", "hoehe1", "laufz1", "zins1", "Button1", "Accept", "annehmen1", "Offer For Credit1",
     "GroupBox4", "rkredit1", "zahlhoehe1", "zahljahre1", "Current Credit1"},
    {"GroupBox2", "kredit2", "hoehe2", "laufz2", "zins2", "Button2", "Acceot", "annehmen2", "Offer For Credit2",
     "GroupBox5", "rkredit2", "zahlhoehe2", "zahljahre2", "Current Credit 2"},
    {"GroupBox3", "kredit3", "hoehe3", "laufz3", "zins3", "Button3", "Accept", "annehmen3", "Offer For Credit 3",
     "GroupBox6", "rkredit3", "zahlhoehe3", "zahljahre3", "Current Credit 3"},
}};

// The balance lines in the order of the page: the caption, its label and
// hint, the value's label and width, and the line of the sheet.
struct BalanceLine {
    std::string_view captionName, caption, valueName;
    int width;
    // A pointer into BalanceSheet: ShowBalancePage reads every line's figure from one computed
    // sheet through it.
    int64_t BalanceSheet::*value;
    std::string_view hint;
};
using B = BalanceSheet;
// The first five lines, taxes through total earnings, form the left column; the remaining twelve
// are the cost column on the right.
constexpr int kEarningLines = 5;
const std::array<BalanceLine, 17> kLines{{
    {"Label31", "Taxes:", "Label30", 6, &B::Taxes, "These are the tax-earnings in gold."},
    {"Label32", "Taxes Of Colonies:", "Label47", 5, &B::ColonyTaxes, "Taxes of discovered and inhabited colonies."},
    {"Label33", "Taxes Of Castle-Enclaves:", "Label48", 5, &B::CastleEnclaves,
     "Taxes of the vicinity of our fortresses in foreign regions."},
    {"Label34", "Fines:", "Label49", 4, &B::Fines, "Gold, which derives frome fines by the justice."},
    {"Label35", "Total Earnings:", "Label50", 6, &B::Income,
     "This is the sum of all expected earnings of the next year."},
    {"Label36", "Wages Of Clerks:", "Label51", 5, &B::ClerkWages, "These are the costs of clerks of all cathegories."},
    {"Label37", "Military Sold:", "Label52", 5, &B::ArmyPay, "This is the annual sold of your mobile troops."},
    {"Label38", "Maneuvers:", "Label53", 3, &B::Manoeuvres, "These are the costs of annual maneuvers."},
    {"Label39", "Schmithies:", "Label54", 3, &B::Smithies, "Costs of the production of weapons in the smithies."},
    {"Label40", "Losses By Foreign Castles:", "Label55", 5, &B::ForeignCastles,
     "Losses of taxes of our country, which are collected by foreign fortresses."},
    {"Label41", "Salaries Of Advisors:", "Label56", 4, &B::AdvisorFees, "Advisors claim a certain wage each year."},
    {"Label42", "Costs Of Feasts, Donations, Travels:", "Label57", 4, &B::Court,
     "These are costs for feasts, travels, alms and donations to confessions."},
    {"Label43", "Research:", "Label58", 5, &B::Research, "This is the financial investment for research."},
    {"Label44", "Buildings In The Countryside:", "Label59", 5, &B::Countryside,
     "Costs for Fortresses, Ports, Towns, Facilities For Scouting, Depots and Roads."},
    {"Label45", "Urban Buildings:", "Label60", 5, &B::Urban,
     "These are the costs for the maintainance of important urban buildings."},
    {"Label46", "Additional Costs Of Storage:", "Label61", 5, &B::Storage, {}},
    {"Label63", "Totoal Costs:", "Label62", 6, &B::Expenses, "This is the sum of all expected costs of the next year."},
}};

// Every label is 13 pixels high and transparent. It is placed inside a box when parent names one,
// otherwise on the form.
ui::ControlDef label(std::string_view name, int left, int top, int width, std::string_view caption,
                     std::string_view dbl, std::string_view parent = {}, std::string_view hint = {}) {
    return {.name = name, .kind = Kind::Label, .left = left, .top = top, .width = width, .height = 13,
            .caption = caption, .hint = hint, .onDblClick = dbl, .parent = parent, .transparent = true};
}

// A slot's offer box and running box share one rectangle, and ShowCreditSlots shows at most one of
// them. boxLeft spaces the slots 162 apart (40, 202, 364), which leaves 6 pixels between boxes 156
// wide.
constexpr int kBoxTop = 84, kBoxWidth = 156, kBoxHeight = 136;
// The lender's line in a box, indented under its caption.
constexpr int kNameLeft = 16, kNameWidth = kBoxWidth - kNameLeft - 6;
constexpr int boxLeft(int k) { return 40 + 162 * (k - 1); }

// Names for the fixed captions inside the boxes: six in an offer box,
// three in a running one.
constexpr int kBoxCaptions = 9;
// Built once on first use: the names run from Label64 upwards, nine for each of the kCreditSlots
// slots.
const std::vector<std::string>& captionNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (int i = 0; i < kCreditSlots * kBoxCaptions; ++i) v.push_back("Label" + std::to_string(64 + i));
        return v;
    }();
    return names;
}

std::vector<ui::ControlDef> makeControls() {
    std::vector<ui::ControlDef> c = {
        {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 559, .height = 269,
         .onDblClick = "FormDblClick"},
        label("Label16", 48, 42, 100, "CREDITS", "FormDblClick"),
        label("Label1", 48, 60, 70, "Credibility:", "FormDblClick"),
        label("kreditwuerdel", 120, 60, 100, "", "FormDblClick"),
        {.name = "Button4", .kind = Kind::Button, .left = 336, .top = 50, .width = 182, .height = 22,
         .caption = "Balance Of Earnings And Costs", .onClick = "Button4Click"},
    };
    const auto& names = captionNames();
    // n walks the caption names in push order: six per offer box (creditor, amount, duration,
    // years, rate, %) and three per running box (creditor, debt, repayment date). That is the nine
    // of kBoxCaptions.
    std::size_t n = 0;
    for (int k = 1; k <= kCreditSlots; ++k) {
        const SlotNames& s = kSlots[static_cast<std::size_t>(k - 1)];
        // A box of slot k, hidden until the page shows it, with its lender.
        // The lender's name is longer than the column of figures: it has a
        // line of its own under its caption.
        auto box = [&](std::string_view name, std::string_view caption, std::string_view creditor) {
            // The box is created hidden. Its labels name it as parent, so they show and hide with
            // it.
            c.push_back({.name = name, .kind = Kind::GroupBox, .left = boxLeft(k), .top = kBoxTop,
                         .width = kBoxWidth, .height = kBoxHeight, .caption = caption, .onDblClick = "FormDblClick",
                         .visible = false});
            c.push_back(label(names[n++], 8, 18, 52, "Creditor:", "FormDblClick", name));
            c.push_back(label(creditor, kNameLeft, 32, kNameWidth, "", "FormDblClick", name));
        };
        box(s.offerBox, s.offerCaption, s.creditor);
        c.push_back(label(names[n++], 8, 50, 52, "Amount:", "FormDblClick", s.offerBox));
        c.push_back(label(s.amount, 62, 50, 90, "", "FormDblClick", s.offerBox));
        c.push_back(label(names[n++], 8, 66, 52, "Duration:", "FormDblClick", s.offerBox));
        c.push_back(label(s.years, 62, 66, 30, "", "FormDblClick", s.offerBox));
        c.push_back(label(names[n++], 96, 66, 40, "Years", "FormDblClick", s.offerBox));
        c.push_back(label(names[n++], 8, 82, 52, "Rate:", "FormDblClick", s.offerBox));
        c.push_back(label(s.rate, 62, 82, 30, "", "FormDblClick", s.offerBox));
        c.push_back(label(names[n++], 96, 82, 16, "%", "FormDblClick", s.offerBox));
        // The Accept button sits inside the offer box, and its handler name is bound to
        // annehmen(k).
        c.push_back({.name = s.button, .kind = Kind::Button, .left = 40, .top = 104, .width = 76, .height = 22,
                     .caption = s.buttonCaption, .onClick = s.buttonHandler, .parent = s.offerBox});

        box(s.runningBox, s.runningCaption, s.runningCreditor);
        c.push_back(label(names[n++], 8, 50, 52, "Debt:", "FormDblClick", s.runningBox));
        c.push_back(label(s.debt, 62, 50, 90, "", "FormDblClick", s.runningBox));
        c.push_back(label(names[n++], 8, 66, 88, "Repayment-Date:", "FormDblClick", s.runningBox));
        c.push_back(label(s.dueYear, 98, 66, 50, "", "FormDblClick", s.runningBox));
    }
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        const BalanceLine& l = kLines[i];
        const bool earning = i < kEarningLines;
        // Earning rows start at 90 and step 18 on the left; cost rows start at 44 and step 15 on
        // the right. For example, index 6 (military pay) is cost row 1, at top 59, caption x 246
        // and value x 442.
        const int row = earning ? static_cast<int>(i) : static_cast<int>(i) - kEarningLines;
        const int top = earning ? 90 + 18 * row : 44 + 15 * row;
        const int capX = earning ? 45 : 246, capW = earning ? 140 : 192, valX = earning ? 188 : 442;
        // Every balance label but the clerks' wages opens the balance's help.
        const std::string_view dbl = l.valueName == "Label51" ? std::string_view{} : "Label31DblClick";
        c.push_back(label(l.captionName, capX, top, capW, l.caption, "Label31DblClick", {}, l.hint));
        c.push_back(label(l.valueName, valX, top, 50, "", dbl));
        // Both the caption and the value start hidden; only showBalanceLines shows them.
        c.back().visible = false;
        c[c.size() - 2].visible = false;
    }
    return c;
}

// Fires every 11000 ms and is enabled from the start; Timer1Timer ignores it unless the balance
// page is visible.
constexpr ui::TimerDef kTimers[] = {{.name = "Timer1", .interval = 11000, .enabled = true, .onTimer = "Timer1Timer"}};

const ui::FormDef& layoutDef() {
    static const std::vector<ui::ControlDef> controls = makeControls();
    static const ui::FormDef def{
        .name = "kredite",
        .className = "Tkredite",
        .left = 40,
        .top = 60,
        .width = 559,
        .height = 269,
        .caption = "kredite",
        .color = ui::kWhite,
        .onCreate = "FormCreate",
        .onActivate = "FormActivate",
        .onDblClick = "FormDblClick",
        .controls = controls,
        .timers = kTimers,
    };
    return def;
}

}  // namespace credits_layout

// Each higher information level splits the standing into more words along the thresholds listed.
// Level 0 gives only "not available".
std::string CreditStandingWord(int level, int64_t c) {
    switch (level) {
        case 0: return "not available";
        case 1: return Staircase(c, "bad", {{10000, "good"}});
        case 2: return Staircase(c, "bad", {{8000, "moderate"}, {13000, "good"}});
        case 3:
            return Staircase(c, "very bad", {{5000, "bad"}, {8000, "moderate"}, {13000, "good"}, {20000, "very good"}});
        default: return {};
    }
}

Tkredite::Tkredite(Game& game) : GameWindow(game, credits_layout::layoutDef()) {
    bind("FormCreate", &Tkredite::FormCreate);
    bind("FormActivate", &Tkredite::FormActivate);
    bind("Button4Click", &Tkredite::Button4Click);
    bind("Timer1Timer", &Tkredite::Timer1Timer);
    // Every slot's handler captures its own k, so one member function serves all three Accept
    // buttons.
    for (int k = 1; k <= kCreditSlots; ++k)
        bind(credits_layout::kSlots[static_cast<std::size_t>(k - 1)].buttonHandler,
             [this, k](const ui::Event&) { annehmen(k); });
    bind("FormDblClick", [this](const ui::Event&) { showHelp(68); });
    bind("Label31DblClick", [this](const ui::Event&) { showHelp(196); });
    build();
}

// ---- The player's decisions ---------------------------------------------------

void Tkredite::decideAcceptCredit(int slot) { issue(cmd::AcceptCredit{.Slot = static_cast<uint8_t>(slot)}); }

// ---- Pages --------------------------------------------------------------------

void Tkredite::FormCreate(const ui::Event&) { ShowCreditsPage(); }

void Tkredite::showBalanceLines(bool on) {
    for (const credits_layout::BalanceLine& l : credits_layout::kLines) {
        label(l.captionName).setVisible(on);
        label(l.valueName).setVisible(on);
    }
}

void Tkredite::ShowCreditsPage() {
    // The flag is cleared before ShowCreditSlots, because that call reads it to make the boxes
    // visible again.
    balancePage_ = false;
    showBalanceLines(false);
    ui::Button& b = button("Button4");
    b.setCaption("Balance Of Earnings And Costs");
    b.setBounds(336, 50, 182, 22);
    ShowCreditSlots();
    for (const char* n : {"Label16", "Label1", "kreditwuerdel"}) label(n).show();
}

void Tkredite::ShowCreditSlots() {
    const GameState& s = st();
    for (int k = 1; k <= kCreditSlots; ++k) {
        const credits_layout::SlotNames& names = credits_layout::kSlots[static_cast<std::size_t>(k - 1)];
        const CreditSlotValues c = CreditSlotOf(s, k);
        // State 2 shows the offer box; every other state shows the running box with the debt.
        const bool offered = c.state == 2;
        // A lender names an offer only where there is one.
        const bool lender = c.amount > 0 && c.lender >= 1 && c.lender <= kComputerNationCount;
        const std::string creditor =
            lender ? utf8Prefix(s.NationName[c.lender].str(), 35) : std::string("not available");
        if (offered) {
            label(names.creditor).setCaption(creditor);
            label(names.amount).setCaption(CutNumber(c.amount, 20));
            label(names.years).setCaption(CutNumber(c.years, 20));
            label(names.rate).setCaption(CutNumber(c.rate, 20));
            // An offer of zero hides its Accept button.
            button(names.button).setVisible(c.amount > 0);
        } else {
            label(names.runningCreditor).setCaption(creditor);
            label(names.debt).setCaption(CutNumber(c.amount, 20));
            // The repayment year is shown 700 higher; for example, dueYear 15 reads "715".
            label(names.dueYear).setCaption(CutNumber(700 + int64_t{c.dueYear}, 20));
        }
        // On the balance page, both boxes stay hidden whatever the slot's state.
        get<ui::GroupBox>(names.offerBox).setVisible(!balancePage_ && offered);
        get<ui::GroupBox>(names.runningBox).setVisible(!balancePage_ && !offered);
    }
}

void Tkredite::FormActivate(const ui::Event&) {
    const GameState& s = st();
    const int p = s.LocalPlayer;
    // A local player outside 1..kPlayerCount counts as standing 0.
    const int64_t standing = p >= 1 && p <= kPlayerCount ? s.Creditworthiness[p] : 0;
    // A level outside 0..3 gives an empty word, and the previous caption stays.
    if (std::string w = CreditStandingWord(s.InformerLevel, standing); !w.empty())
        label("kreditwuerdel").setCaption(w);
    ShowCreditsPage();
}

void Tkredite::annehmen(int slot) {
    // The slots are redrawn from the state as it stands after the command; the command's result is
    // not checked here.
    decideAcceptCredit(slot);
    ShowCreditSlots();
}

void Tkredite::Button4Click(const ui::Event&) {
    // A second press on the button returns to the credits page.
    if (balancePage_) {
        ShowCreditsPage();
        return;
    }
    balancePage_ = true;
    showBalanceLines(true);
    ui::Button& b = button("Button4");
    b.setCaption("Credits");
    // On the balance page the button moves to the lower left; ShowCreditsPage puts it back at
    // (336, 50).
    b.setBounds(60, 200, 80, 22);
    ShowCreditSlots();  // hides the six boxes
    for (const char* n : {"Label16", "Label1", "kreditwuerdel"}) label(n).hide();
    ShowBalancePage();
}

void Tkredite::Timer1Timer(const ui::Event&) {
    if (visible() && balancePage_) ShowBalancePage();
}

void Tkredite::ShowBalancePage() {
    const GameState& s = st();
    const int n = LocalNation(s);
    // Without a local nation the values keep their previous captions.
    if (n == 0) return;
    const BalanceSheet b = ComputeBalance(s, n);
    for (const credits_layout::BalanceLine& l : credits_layout::kLines)
        label(l.valueName).setCaption(CutNumber(b.*l.value, l.width));
}

}  // namespace kalvor
