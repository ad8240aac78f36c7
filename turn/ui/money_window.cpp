/*
 * Builds the tax window and keeps it in step with the realm's tax settings. Three bars set the
 * general rate and the share paid in goods, and, for a region picked in the combo box, that
 * region's rate and goods share. Each change issues a command, and the label beside the bar then
 * reads the state. FormActivate reloads the bars, the region list and the descriptive words on
 * every opening. ShowTaxEarnings fills the earnings rows and prepares the prosperity and silo
 * texts that ShowReserves and the timer put on their labels, so it runs before them.
 */
#include "turn/ui/money_window.h"

#include <array>
#include <string>
#include <vector>

#include "core/ui/game.h"
#include "core/ui/word_ladder.h"
#include "turn/realm/economy.h"
#include "turn/realm/goods.h"
#include "turn/realm/turn_commands.h"
#include "state/local_player.h"

namespace kalvor {

namespace money_layout {
using ui::Kind;

constexpr std::string_view kTaxHint = "Higher tax-rates increase the earnings and the disagreement of people.";
constexpr std::string_view kGoodsHint = "People prefer to pay taxes in goods.";
constexpr std::string_view kRegionalHint = "Taxe-rates can be fixed for each region individually.";
constexpr std::string_view kProsperityHint = "Higher prosperity brings higher taxes.";
constexpr std::string_view kCrimeHint = "Criminality and corruption reduce the tax-earnings.";
constexpr std::string_view kEarningsHint = "This is the expected sum of all tax-earnings in gold and goods.";
constexpr std::string_view kReservesHint = "These are the reserves of available gold and goods.";
constexpr std::string_view kSiloHint =
    "High reserves of goods effect a higher capacity of silos. It must not exceed 100%.";

// One row per account, gold first, then the goods in their order.
struct AccountRow {
    std::string_view caption, earningsCaption, earnings, reservesCaption, reserves;
};
// Row 0 is gold. ShowTaxEarnings and ShowReserves index rows 1..kGoodCount by good number, so row
// g must be good g and kGoodCount can be at most 18.
constexpr std::array<AccountRow, 19> kAccounts{{
    {"Gold:", "Label11", "goldl", "Label32", "goldl2"},
    {"Cereals:", "Label14", "getreidel", "Label33", "getreidel2"},
    {"Slaves:", "Label15", "sklavenl", "Label34", "sklavenl2"},
    {"Wine:", "Label16", "weinl", "Label35", "weinl2"},
    {"Oil:", "Label17", "oell", "Label36", "oell2"},
    {"Wool:", "Label18", "wollel", "Label37", "wollel2"},
    {"Furs:", "Label19", "felll", "Label38", "felll2"},
    {"Silk:", "Label20", "seidenl", "Label39", "seidenl2"},
    {"Linen:", "Label21", "leinenl", "Label40", "leinenl2"},
    {"Wood:", "Label22", "holzl", "Label41", "holzl2"},
    {"Iron:", "Label23", "eisenl", "Label42", "eisenl2"},
    {"Silver:", "Label24", "silberl", "Label43", "silberl2"},
    {"Copper:", "Label25", "kupferl", "Label44", "kupferl2"},
    {"Tin:", "Label26", "zinnl", "Label45", "zinnl2"},
    {"Glass:", "Label27", "glasl", "Label46", "glasl2"},
    {"Marble:", "Label28", "marmorl", "Label47", "marmorl2"},
    {"Salt:", "Label29", "salzl", "Label48", "salzl2"},
    {"Spice:", "Label30", "gewuerzl", "Label56", "gewuerzl2"},
    {"Train-Oil:", "Label31", "tranl", "Label57", "tranl2"},
}};
// Train-Oil sits a pixel higher than the step of 14 would put it.
constexpr int accountTop(int i) { return i < 18 ? 200 + 14 * i : 451; }

// Every label is 13 high and transparent. Only the regional controls, which stay hidden until
// regional rates are on, pass visible as false.
ui::ControlDef label(std::string_view name, int left, int top, int width, std::string_view caption,
                     std::string_view hint, std::string_view dbl, bool visible = true) {
    return {.name = name, .kind = Kind::Label, .left = left, .top = top, .width = width, .height = 13,
            .caption = caption, .hint = hint, .onDblClick = dbl, .visible = visible, .transparent = true};
}
// Each bar runs from 0 to max and starts at position 0. The tax bars' maximum of 90 holds only
// until FormActivate or combochange sets it to the tax ceiling.
ui::ControlDef bar(std::string_view name, int left, int top, std::string_view hint, std::string_view change, int max,
                   bool visible = true) {
    return {.name = name, .kind = Kind::HScrollBar, .left = left, .top = top, .width = 121, .height = 16,
            .hint = hint, .onChange = change, .visible = visible, .min = 0, .max = max, .position = 0};
}

// The fixed controls come first, then four labels per account. Each event name they carry is bound
// to a handler in the Tgeld constructor.
std::vector<ui::ControlDef> makeControls() {
    std::vector<ui::ControlDef> c = {
        {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 395, .height = 477,
         .onDblClick = "FormDblClick"},
        label("Label1", 168, 9, 60, "MONEY", "Here the taxes are determined.", "FormDblClick"),
        label("Label2", 48, 24, 90, "Tax-Rate:", kTaxHint, "Label2DblClick"),
        label("steuerratel", 144, 24, 40, "20", kTaxHint, "Label2DblClick"),
        label("Label50", 192, 24, 16, "%", kTaxHint, "Label2DblClick"),
        bar("ScrollBar1", 216, 24, kTaxHint, "ScrollBar1Change", 90),
        label("Label3", 340, 24, 16, "%",
              "Je höher der Prozentsatz, desto höher die Einnahmen und unglücklicher das Volk.", "Label2DblClick"),
        label("anteilan", 48, 40, 90, "Percentage", kGoodsHint, "Label2DblClick"),
        label("Label5", 48, 53, 90, "Paid In Goods:", kGoodsHint, "Label2DblClick"),
        label("naturalratel", 144, 53, 40, "0", kGoodsHint, "Label2DblClick"),
        label("Label4", 192, 53, 16, "%", kGoodsHint, "Label2DblClick"),
        bar("ScrollBar2", 216, 53, kGoodsHint, "ScrollBar2Change", 100),
        label("Label51", 208, 72, 150, "Regional Tax-Rate In %:", kRegionalHint, "Label2DblClick", false),
        {.name = "ComboBox1", .kind = Kind::ComboBox, .left = 48, .top = 86, .width = 145, .height = 21,
         .hint = kRegionalHint, .onDblClick = "Label2DblClick", .onChange = "combochange"},
        bar("ScrollBar3", 200, 88, kRegionalHint, "regsteuer", 90, false),
        label("Label53", 328, 88, 40, "", kRegionalHint, "Label2DblClick", false),
        {.name = "CheckBox1", .kind = Kind::CheckBox, .left = 56, .top = 109, .width = 12, .height = 12,
         .hint = kRegionalHint, .onClick = "steuerclick"},
        label("Label55", 72, 110, 110, "Regional Tax-Rate", kRegionalHint, "Label2DblClick"),
        label("Label52", 200, 109, 180, "Regional Taxes Of Goods In %:", kRegionalHint, "Label2DblClick", false),
        bar("ScrollBar4", 200, 125, kRegionalHint, "regnatural", 100, false),
        label("Label54", 328, 125, 40, "", kRegionalHint, "Label2DblClick", false),
        label("Label6", 40, 152, 56, "Prosperity:", kProsperityHint, "wohlstandlDblClick"),
        label("wohlstandl", 96, 152, 100, "", kProsperityHint, "wohlstandlDblClick"),
        label("Label8", 200, 152, 56, "Corruption:", kCrimeHint, "verbrechenlDblClick"),
        label("korruptionl", 256, 152, 100, "", kCrimeHint, "verbrechenlDblClick"),
        label("Label7", 40, 168, 64, "Criminality:", kCrimeHint, "verbrechenlDblClick"),
        label("verbrechenl", 104, 168, 92, "", kCrimeHint, "verbrechenlDblClick"),
        label("Label49", 200, 168, 104, "Capacity Of Silos:", kSiloHint, "Label49DblClick"),
        label("speicherl", 304, 168, 50, "", kSiloHint, "Label49DblClick"),
        label("Label10", 56, 184, 100, "Tax-Earnings:", kEarningsHint, "Label2DblClick"),
        label("Label13", 248, 184, 100, "Reserves:", kReservesHint, "Label49DblClick"),
    };
    // For example, row 1, Cereals, gets top 214: its caption at x 40 and its figure at 128, then
    // the reserves pair at 216 and 296.
    for (int i = 0; i < 19; ++i) {
        const AccountRow& a = kAccounts[static_cast<std::size_t>(i)];
        const int top = accountTop(i);
        c.push_back(label(a.earningsCaption, 40, top, 86, a.caption, kEarningsHint, "Label11DblClick"));
        c.push_back(label(a.earnings, 128, top, 80, "", kEarningsHint, "Label11DblClick"));
        c.push_back(label(a.reservesCaption, 216, top, 78, a.caption, kReservesHint, "Label49DblClick"));
        c.push_back(label(a.reserves, 296, top, 64, "", kReservesHint, "Label49DblClick"));
    }
    return c;
}

// Built on the first call and kept as a static, so the layout that refers to it outlives every
// window.
const std::vector<ui::ControlDef>& controls() {
    static const std::vector<ui::ControlDef> c = makeControls();
    return c;
}

// Fires every 9.2 seconds once enabled; it starts disabled.
constexpr ui::TimerDef kTimers[] = {{.name = "Timer1", .interval = 9200, .enabled = false, .onTimer = "timer"}};

// Also a static, built on first use together with controls().
const ui::FormDef& layoutDef() {
    static const ui::FormDef def{
        .name = "geld",
        .className = "Tgeld",
        .left = 170,
        .top = 0,
        .width = 395,
        .height = 477,
        .caption = "geld",
        .color = ui::kWhite,
        .onCreate = "creation",
        .onActivate = "FormActivate",
        .onDblClick = "FormDblClick",
        .controls = controls(),
        .timers = kTimers,
    };
    return def;
}

// A figure cut down to what the information level tells: thousands,
// hundreds, tens, or exact.
int64_t cutByLevel(int64_t v, int level) {
    // Division truncates toward zero: at level 0, 12,345 shows as 12,000 and -1,500 shows as
    // -1,000. Any level above 2 shows the figure exactly.
    switch (level) {
    case 0: return v / 1000 * 1000;
    case 1: return v / 100 * 100;
    case 2: return v / 10 * 10;
    default: return v;
    }
}

}  // namespace money_layout

// Each higher information level splits the figure into more words, and level 0 hides it. A level
// outside 0..3 gives an empty string, which ShowTaxEarnings takes as keeping the previous
// prosperity text.
std::string ProsperityWord(int level, int w) {
    switch (level) {
    case 0: return "not available";
    case 1: return ladder({{7000, "moderate"}, {15000, "considerable"}, {kAbove, "enormous"}}, w);
    case 2:
        return ladder({{4000, "low"}, {7000, "tolerable"}, {15000, "moderate"}, {20000, "considerable"},
                       {kAbove, "enormous"}},
                      w);
    case 3:
        return ladder({{4000, "extremely low"}, {7000, "very low"}, {10000, "low"}, {13000, "considerable"},
                       {17000, "high"}, {23000, "enormous"}, {kAbove, "extreme"}},
                      w);
    default: return {};
    }
}

// The highest band reaches to the top of the field, so that no figure the
// realm can have goes without a word.
std::string CrimeWord(int level, int c) {
    // A level outside 0..3 gives an empty string, and FormActivate then leaves the criminality and
    // corruption labels as they were.
    switch (level) {
    case 0: return "not available";
    case 1: return ladder({{7000, "low"}, {13000, "considerable"}, {kAbove, "high"}}, c);
    case 2:
        return ladder({{4000, "very low"}, {7000, "low"}, {15000, "moderate"}, {20000, "high"}, {kAbove, "very high"}},
                      c);
    case 3:
        return ladder({{5000, "not existing"}, {8000, "low"}, {10000, "tolerable"}, {13000, "considerabe"},
                       {20000, "high"}, {40000, "very high"}, {kAbove, "exuberant"}},
                      c);
    default: return {};
    }
}

// The help double-clicks are bound inline. The drop-down length is set after build, once the combo
// box exists, so up to 20 regions show at once.
Tgeld::Tgeld(Game& game) : GameWindow(game, money_layout::layoutDef()) {
    bind("creation", &Tgeld::creation);
    bind("FormActivate", &Tgeld::FormActivate);
    bind("ScrollBar1Change", &Tgeld::ScrollBar1Change);
    bind("ScrollBar2Change", &Tgeld::ScrollBar2Change);
    bind("regsteuer", &Tgeld::regsteuer);
    bind("regnatural", &Tgeld::regnatural);
    bind("steuerclick", &Tgeld::steuerclick);
    bind("combochange", &Tgeld::combochange);
    bind("timer", &Tgeld::timer);
    bind("FormDblClick", [this](const ui::Event&) { showHelp(64); });
    bind("Label2DblClick", [this](const ui::Event&) { showHelp(36); });
    bind("Label11DblClick", [this](const ui::Event&) { showHelp(30); });
    bind("Label49DblClick", [this](const ui::Event&) { showHelp(67); });
    bind("wohlstandlDblClick", [this](const ui::Event&) { showHelp(65); });
    bind("verbrechenlDblClick", [this](const ui::Event&) { showHelp(66); });
    build();
    get<ui::ComboBox>("ComboBox1").dropDownCount = 20;
}

// 0 means no local nation. Callers then count gold and prosperity as 0 and list no region.
int Tgeld::nation() const { return LocalNation(game.st()); }

// Combo entry i maps to TaxRegionChoice[i + 1], which FormActivate fills from slot 1. With nothing
// selected, itemIndex -1 reads slot 0, which the fill left at 0. That case, a slot out of range,
// or a number that is not a region all give 0, and the regional handlers then do nothing.
int Tgeld::chosenRegion() {
    const int k = get<ui::ComboBox>("ComboBox1").itemIndex() + 1;
    if (!TaxRegionChoice.inRange(k)) return 0;
    const int r = TaxRegionChoice[k];
    return isRegion(r) ? r : 0;
}

// The combo box and the check box with its caption stay visible either way; only these six
// controls follow the flag.
void Tgeld::showRegionalControls(bool on) {
    for (const char* n : {"ScrollBar3", "ScrollBar4", "Label51", "Label52", "Label53", "Label54"})
        find(n)->setVisible(on);
}

// The tax rate starts at the program start's (app/program_start.h).
void Tgeld::creation(const ui::Event&) {
    // FormActivate empties the list and sets the selection to -1 on every opening, so this choice
    // holds only until then.
    get<ui::ComboBox>("ComboBox1").setItemIndex(0);
    showRegionalControls(false);
    // The bar's maximum here is still the 90 from its definition.
    scrollBar("ScrollBar1").setPosition(st().TaxRate);
    setTop(0);
}

void Tgeld::FormActivate(const ui::Event&) {
    const GameState& s = st();
    // The bars and the box take the realm's rates as they stand, without
    // running their handlers: they may still show another game (the one a
    // load replaced), and opening the window decides nothing. Only a rate
    // above the tax ceiling comes down to it, as the bar's new maximum
    // would take it.
    const int ceiling = TaxCeiling(s);
    ui::ScrollBar& rate = scrollBar("ScrollBar1");
    // For example, with a ceiling of 60 and a rate of 75, the bar comes to 60 and SetTaxRate 60 is
    // issued. A rate of 40 sets the bar and issues nothing.
    rate.initialise(0, ceiling, s.TaxRate);
    if (s.TaxRate > ceiling) issue(cmd::SetTaxRate{.Rate = static_cast<uint8_t>(rate.position())});
    scrollBar("ScrollBar2").initialise(0, 100, s.GoodsShare);
    ui::ScrollBar& regional = scrollBar("ScrollBar3");
    // This bar keeps its own position and takes only the new maximum. It is disabled below until a
    // region is chosen.
    regional.initialise(0, ceiling, regional.position());

    // The box follows the realm's flag (a loaded game may have either).
    checkBox("CheckBox1").initialise(s.RegionalRates == 1);
    showRegionalControls(s.RegionalRates == 1);

    ShowTaxEarnings();
    ShowReserves();
    label("steuerratel").setCaption(std::to_string(s.TaxRate));
    label("naturalratel").setCaption(std::to_string(s.GoodsShare));
    label("wohlstandl").setCaption(ProsperityText);
    const int level = s.SecurityInformationLevel;
    if (std::string w = CrimeWord(level, s.Criminality); !w.empty()) label("verbrechenl").setCaption(w);
    if (std::string w = CrimeWord(level, s.Corruption); !w.empty()) label("korruptionl").setCaption(w);

    // Every own region has its entry; none is chosen until the player picks
    // one, and the regional bars wait for that.
    auto& list = get<ui::ComboBox>("ComboBox1");
    list.items().clear();
    list.setItemIndex(-1);
    // Slot 0 stays 0 and the entries fill from slot 1, matching chosenRegion's itemIndex + 1.
    TaxRegionChoice.fill(0);
    int k = 0;
    for (int r = 1; r <= kRegionCount; ++r) {
        // Regions are listed in number order; with no local nation the list stays empty.
        if (s.RegionOwner[r] != nation() || nation() == 0) continue;
        list.items().push_back(std::string(s.RegionName[r].str()));
        TaxRegionChoice[++k] = static_cast<uint8_t>(r);
    }
    list.invalidate();
    // combochange enables both regional bars once a region is chosen.
    regional.setEnabled(false);
    scrollBar("ScrollBar4").setEnabled(false);
}

// The label takes the rate from the state after the command, not from the bar's position, as the
// other bars' labels do.
void Tgeld::ScrollBar1Change(const ui::Event&) {
    issue(cmd::SetTaxRate{.Rate = static_cast<uint8_t>(scrollBar("ScrollBar1").position())});
    label("steuerratel").setCaption(std::to_string(st().TaxRate));
    ShowTaxEarnings();
}

void Tgeld::ScrollBar2Change(const ui::Event&) {
    issue(cmd::SetGoodsShare{.Share = static_cast<uint8_t>(scrollBar("ScrollBar2").position())});
    label("naturalratel").setCaption(std::to_string(st().GoodsShare));
    ShowTaxEarnings();
}

// With no region chosen the change is dropped; the bars stay disabled until combochange picks one.
void Tgeld::regsteuer(const ui::Event&) {
    const int r = chosenRegion();
    if (r == 0) return;
    issue(cmd::SetRegionTaxRate{.Region = static_cast<uint8_t>(r),
                                .Rate = static_cast<uint8_t>(scrollBar("ScrollBar3").position())});
    label("Label53").setCaption(std::to_string(st().RegionTaxRate[r]));
    ShowTaxEarnings();
}

void Tgeld::regnatural(const ui::Event&) {
    const int r = chosenRegion();
    if (r == 0) return;
    issue(cmd::SetRegionGoodsShare{.Region = static_cast<uint8_t>(r),
                                   .Share = static_cast<uint8_t>(scrollBar("ScrollBar4").position())});
    label("Label54").setCaption(std::to_string(st().RegionGoodsShare[r]));
    ShowTaxEarnings();
}

void Tgeld::steuerclick(const ui::Event&) {
    const bool on = checkBox("CheckBox1").checked();
    // Sent as 1 or 0, which FormActivate reads back as RegionalRates == 1.
    issue(cmd::SetRegionalRates{.On = static_cast<uint8_t>(on ? 1 : 0)});
    showRegionalControls(on);
    ShowTaxEarnings();
}

// The regional bars show the chosen region's rates; choosing decides
// nothing, but a rate above the tax ceiling comes down to it.
void Tgeld::combochange(const ui::Event&) {
    const int r = chosenRegion();
    if (r == 0) return;
    const GameState& s = st();
    auto& rate = scrollBar("ScrollBar3");
    auto& share = scrollBar("ScrollBar4");
    rate.setEnabled(true);
    share.setEnabled(true);
    // After initialise, the bar's position is the region's rate held to the ceiling, so a position
    // below the state's rate means it was held. For example, with a ceiling of 50 and a region
    // rate of 70, the bar sits at 50 and a rate of 50 is issued.
    rate.initialise(0, TaxCeiling(s), s.RegionTaxRate[r]);
    share.initialise(0, 100, s.RegionGoodsShare[r]);
    if (s.RegionTaxRate[r] > rate.position()) {
        issue(cmd::SetRegionTaxRate{.Region = static_cast<uint8_t>(r), .Rate = static_cast<uint8_t>(rate.position())});
        ShowTaxEarnings();
    }
    label("Label53").setCaption(std::to_string(rate.position()));
    label("Label54").setCaption(std::to_string(share.position()));
}

void Tgeld::timer(const ui::Event&) {
    // ShowTaxEarnings comes first so that ShowReserves puts this round's SiloText on its label,
    // the same order FormActivate uses.
    ShowTaxEarnings();
    ShowReserves();
    label("wohlstandl").setCaption(ProsperityText);
}

// Each account's earnings are cut to TaxInformationLevel. The same level picks the prosperity
// words, while the crime words in FormActivate use SecurityInformationLevel.
void Tgeld::ShowTaxEarnings() {
    using money_layout::cutByLevel, money_layout::kAccounts;
    const GameState& s = game.st();
    const int v = s.TaxInformationLevel;
    label("goldl").setCaption(std::to_string(cutByLevel(s.TaxEarningsGold, v)));
    for (int g = 1; g <= kGoodCount; ++g)
        label(kAccounts[static_cast<std::size_t>(g)].earnings)
            .setCaption(std::to_string(cutByLevel(TaxEarningsOf(s, g), v)));
    const int n = nation();
    if (std::string w = ProsperityWord(v, n ? s.NationProsperity[n] : 0); !w.empty()) ProsperityText = w;
    // Only at level 0 is the silo fill rounded down to tens, so 87 shows as 80; every other level
    // shows it exactly.
    SiloText = std::to_string(v == 0 ? s.SiloFill / 10 * 10 : s.SiloFill);
}

void Tgeld::ShowReserves() {
    using money_layout::cutByLevel, money_layout::kAccounts;
    const GameState& s = game.st();
    const int v = s.TaxInformationLevel;
    const int n = nation();
    // With no local nation the gold reserve shows 0.
    label("goldl2").setCaption(std::to_string(cutByLevel(n ? s.NationGold[n] : 0, v)));
    for (int g = 1; g <= kGoodCount; ++g)
        label(kAccounts[static_cast<std::size_t>(g)].reserves).setCaption(std::to_string(cutByLevel(StockOf(s, g), v)));
    label("speicherl").setCaption(SiloText);
}

void Tgeld::hiddenByRightClick() {
    // Stops the refresh timer; if no Timer1 is found, nothing happens.
    if (ui::Timer* t = findTimer("Timer1")) t->setEnabled(false);
}

}  // namespace kalvor
