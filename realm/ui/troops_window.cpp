/*
 * Builds the troops window from two row tables, sixteen troop kinds and three weapon parts, and
 * ties each named handler of the layout to a member or a help topic. Showing runs one way:
 * RefreshTroopsForm issues a recount, then reads the game state into every label, box and the pay
 * bar. Controls run the other way: each handler reads its bar or box, issues a command only when
 * the value differs from the state, then shows what the state holds afterwards. Activation
 * refreshes and then places the manoeuvre and tournament bars. The timer only refreshes, so those
 * two bars keep the player's position between ticks.
 */
#include "realm/ui/troops_window.h"

#include <array>
#include <utility>
#include <vector>

#include "core/ui/game.h"
#include "armies/army_common.h"
#include "realm/ui/level_words.h"
#include "turn/computers/ai_common.h"
#include "turn/realm/army_pay.h"
#include "state/local_player.h"

namespace kalvor {

namespace troops_layout {
using ui::Kind;

// One row per troop kind, in kind order: the caption and its label, the
// four value labels with their widths in characters, the kind's speed in
// the player's value table, and the help topic of the row.
struct KindRow {
    // The control names and texts of a row: the caption text and its label, then the amount,
    // field, siege and speed labels. Each comes with the width handed to CutNumber when
    // RefreshTroopsForm fills it.
    std::string_view caption, captionName, amount;
    int amountWidth;
    std::string_view field;
    int fieldWidth;
    std::string_view siege;
    int siegeWidth;
    std::string_view speed;
    int speedWidth;
    // The row's speed column in the per-player table. RefreshTroopsForm reads it as
    // (s.*speedOf)[p], which compiles only because GameState is or derives from
    // TroopKindValueTable.
    PerPlayerTroop<uint8_t> TroopKindValueTable::*speedOf;
    // The double-click handler shared by all five labels of the row. The constructor binds it to
    // help topic kFirstKindTopic plus the row index.
    std::string_view dbl;
};
using T = TroopKindValueTable;
// Row index i is troop kind i + 1 wherever the rows are used (the tally, the field and siege
// values, the help topic), so the order must stay that of the kinds. For example, Catapult at
// index 8 is kind 9 and opens help topic 133.
const std::array<KindRow, 16> kKinds{{
    {"Light Infantry:", "leichtinfl", "label1", 6, "label17", 1, "label33", 1, "label49", 1, &T::SpeedLightInfantry,
     "leichtinflDblClick"},
    {"Heavy Infantry:", "schwerinfl", "label2", 6, "label18", 2, "label34", 1, "label50", 1, &T::SpeedHeavyInfantry,
     "schwerinflDblClick"},
    {"Elite Infantry:", "eliteinfl", "label3", 6, "label19", 2, "label35", 2, "label51", 1, &T::SpeedEliteInfantry,
     "eliteinflDblClick"},
    {"Light Cavalry:", "leichtreitl", "label4", 6, "label20", 2, "label36", 1, "label52", 2, &T::SpeedLightCavalry,
     "leichtreitlDblClick"},
    {"Heavy Cavalry:", "schwerreitl", "label5", 6, "label21", 2, "label37", 1, "label53", 2, &T::SpeedHeavyCavalry,
     "schwerreitlDblClick"},
    {"Mounted Archers:", "reiterschuetzl", "label6", 6, "label22", 2, "label38", 2, "label54", 2,
     &T::SpeedMountedArchers, "reiterschuetzlDblClick"},
    {"Archers:", "schuetzel", "label7", 6, "label23", 1, "label39", 2, "label55", 1, &T::SpeedArchers,
     "schuetzelDblClick"},
    {"Elite Archers:", "elitschuetzl", "label8", 6, "label24", 2, "label40", 2, "label56", 1, &T::SpeedEliteArchers,
     "elitschuetzlDblClick"},
    {"Catapult:", "katapultl", "label9", 3, "label25", 3, "label41", 4, "label57", 1, &T::SpeedCatapults,
     "katapultlDblClick"},
    {"Siege-Towers:", "tuermel", "label10", 3, "label26", 3, "label42", 4, "label58", 1, &T::SpeedSiegeTowers,
     "tuermelDblClick"},
    {"Ram-Device:", "rammel", "label11", 3, "label27", 3, "label43", 4, "label59", 1, &T::SpeedRamDevices,
     "rammelDblClick"},
    {"Mobile Ladders:", "palisadel", "label12", 3, "label28", 3, "label44", 4, "label60", 1, &T::SpeedMobileLadders,
     "palisadelDblClick"},
    {"Galleys:", "galeerel", "label13", 3, "label29", 3, "label45", 4, "label61", 2, &T::SpeedGalleys,
     "galeerelDblClick"},
    {"Sailing-Ships:", "seglerl", "label14", 3, "label30", 4, "label46", 5, "label62", 2, &T::SpeedSailingShips,
     "seglerlDblClick"},
    {"Camel-Warriors:", "Label162", "label15", 6, "label31", 1, "label47", 1, "label63", 2, &T::SpeedCamelWarriors,
     "Label162DblClick"},
    {"Mountain-Warriors:", "Label163", "label16", 6, "label32", 1, "label48", 1, "Label64", 1,
     &T::SpeedMountainWarriors, "Label163DblClick"},
}};
// Row i opens topic 125 + i, so Mountain-Warriors at index 15 opens 140. The sixteen topics
// 125..140 must therefore stay in one unbroken run.
constexpr int kFirstKindTopic = 125;  // light infantry; one topic per kind in kind order

// The court act of the tournaments in the command.
constexpr uint8_t kTournamentsAct = 5;

// The production boxes: iron, wood, bronze (parts 1..3 of the command).
struct PartRow {
    // box and handler name the check box and its click handler; caption and captionName name the
    // text and its label; stock names the label of the part's stock. The hint shows on the box and
    // on both labels. Row i is command part i + 1.
    std::string_view box, handler, caption, captionName, stock, hint;
};
const std::array<PartRow, 3> kParts{{
    {"CheckBox1", "CheckBox1Click", "Iron-Parts:", "Label80", "label77",
     "Iron-parts are needed especially for infantries."},
    {"CheckBox2", "CheckBox2Click", "Wood-Parts:", "Label81", "label78",
     "Wood-parts are needed especially for ships and device."},
    {"CheckBox3", "CheckBox3Click", "Bronze-Parts:", "Label82", "label79",
     "Bronze-parts are needed especially for infantries."},
}};

// Part 0 is iron, 1 is wood, and any other value is bronze. Callers treat only the value 1 as on,
// so any other stored value shows as off and is decided as off.
uint8_t productionOf(const GameState& s, int part) {
    return part == 0 ? s.IronPartsProduction : part == 1 ? s.WoodPartsProduction : s.BronzePartsProduction;
}

// Every label is 13 pixels high and transparent. A label given no hint passes an empty one.
ui::ControlDef label(std::string_view name, int left, int top, int width, std::string_view caption,
                     std::string_view dbl, std::string_view hint = {}) {
    return {.name = name, .kind = Kind::Label, .left = left, .top = top, .width = width, .height = 13,
            .caption = caption, .hint = hint, .onDblClick = dbl, .transparent = true};
}
// Every bar is 130 by 16 pixels and starts at its lowest position. change names the handler that
// runs when the bar moves.
ui::ControlDef bar(std::string_view name, int left, int top, std::string_view change, int lo, int hi) {
    return {.name = name, .kind = Kind::HScrollBar, .left = left, .top = top, .width = 130, .height = 16,
            .onChange = change, .min = lo, .max = hi, .position = lo};
}

// Row i of the kind table lies at 66 + 14 * i. The last row, i = 15, lies at 276, and the border
// fortress lines below it at 66 + 14 * 16 + 4 = 294 and at 309.
constexpr int kRowTop = 66, kRowStep = 14;
// The left edges of the table's columns. The headers above reuse kFieldX and kSpeedX so that they
// line up with the values.
constexpr int kCaptionX = 30, kAmountX = 138, kFieldX = 190, kSiegeX = 230, kSpeedX = 282;
// The right-hand column: captions, values, bars.
constexpr int kRightX = 330, kValueX = 432, kBarX = 462;

// Lists the controls in a fixed order: the background image over the whole 620 by 355 form, the
// headers, five labels for each kind row, the border fortress lines, then the right column of
// totals, words, bars and part boxes. Value labels start as "0" and word labels start empty until
// the first refresh fills them.
std::vector<ui::ControlDef> makeControls() {
    std::vector<ui::ControlDef> c = {
        {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 620, .height = 355,
         .onDblClick = "FormDblClick"},
        label("Label83", 420, 36, 100, "M I L I T A R Y", "FormDblClick"),
        label("kampf", kFieldX, 36, 80, "Combat Power", "kampfDblClick"),
        label("kraft", kFieldX, 49, 80, "Field   Siege", "kampfDblClick"),
        label("schnellig", kSpeedX - 6, 49, 40, "Speed", "schnelligDblClick"),
    };
    for (int i = 0; i < 16; ++i) {
        const KindRow& k = kKinds[static_cast<std::size_t>(i)];
        const int top = kRowTop + kRowStep * i;
        c.push_back(label(k.captionName, kCaptionX, top, 104, k.caption, k.dbl));
        c.push_back(label(k.amount, kAmountX, top, 48, "0", k.dbl));
        c.push_back(label(k.field, kFieldX, top, 36, "0", k.dbl));
        c.push_back(label(k.siege, kSiegeX, top, 44, "0", k.dbl));
        c.push_back(label(k.speed, kSpeedX, top, 24, "0", k.dbl));
    }
    // The border fortresses under the table.
    const int border = kRowTop + kRowStep * 16 + 4;
    // Both border fortress lines share the Label73DblClick handler, which the constructor binds to
    // help topic 89.
    c.push_back(label("Label73", kCaptionX, border, 170, "Earnings Of Border-Fortresses:", "Label73DblClick"));
    c.push_back(label("Label89", 206, border, 34, "0", "Label73DblClick"));
    c.push_back(label("Label91", 244, border, 30, "Gold", "Label73DblClick"));
    c.push_back(label("Label88", kCaptionX, border + 15, 170, "Losses Of Border-Fortresses:", "Label73DblClick"));
    c.push_back(label("Label90", 206, border + 15, 34, "0", "Label73DblClick"));
    c.push_back(label("Label92", 244, border + 15, 30, "Gold", "Label73DblClick"));

    // Totals, the army's standing in words, pay and policy.
    c.push_back(label("Label84", kRightX, 56, 96, "Soldiers:", "FormDblClick"));
    c.push_back(label("label66", kValueX, 56, 60, "0", "FormDblClick"));
    c.push_back(label("Label85", kRightX, 71, 96, "Device:", "FormDblClick"));
    c.push_back(label("label67", kValueX, 71, 60, "0", "FormDblClick"));
    c.push_back(label("Label86", kRightX, 86, 96, "Ships:", "FormDblClick"));
    c.push_back(label("label68", kValueX, 86, 60, "0", "FormDblClick"));
    c.push_back(label("moral", kRightX, 108, 96, "Motivation:", "morallDblClick"));
    c.push_back(label("label69", kValueX, 108, 150, "", "morallDblClick"));
    c.push_back(label("erfahrung", kRightX, 123, 96, "Experience:", "erfahrunglDblClick"));
    c.push_back(label("label70", kValueX, 123, 150, "", "erfahrunglDblClick"));
    c.push_back(label("fuehrung", kRightX, 138, 96, "Guidance:", "fuehrunglDblClick"));
    c.push_back(label("label71", kValueX, 138, 150, "", "fuehrunglDblClick"));
    c.push_back(label("Label87", kRightX, 160, 96, "Annual Salary:", "FormDblClick"));
    c.push_back(label("label65", kValueX, 160, 60, "0", "FormDblClick"));
    c.push_back(label("soldl", kRightX, 178, 96, "Rate Of Salary:", "FormDblClick"));
    c.push_back(label("Label72", kValueX, 178, 24, "0", "FormDblClick"));
    // The pay bar is laid out for 1..15. soldbef and showPayRate replace that range with the one
    // SoldierPayRateRange gives.
    c.push_back(bar("ScrollBar18", kBarX, 176, "soldbef", 1, 15));
    c.push_back(label("manoeverl", kRightX, 198, 96, "Manoevers:", "manoeverlDblClick"));
    c.push_back(label("label74", kValueX, 198, 24, "0", "manoeverlDblClick"));
    c.push_back(bar("ScrollBar15", kBarX, 196, "manoev", 0, 3));
    c.push_back(label("turnierl", kRightX, 218, 96, "Tournaments:", "turnierlDblClick"));
    c.push_back(label("label75", kValueX, 218, 24, "0", "turnierlDblClick"));
    c.push_back(bar("ScrollBar16", kBarX, 216, "turn", 0, 5));
    c.push_back(label("waffenschmiedel", kRightX, 242, 96, "Smithies:", "waffenschmiedelDblClick"));
    c.push_back(label("label76", kValueX, 242, 24, "0", "waffenschmiedelDblClick"));
    for (int i = 0; i < 3; ++i) {
        const PartRow& p = kParts[static_cast<std::size_t>(i)];
        // The part rows lie at 260, 276 and 292, below the smithies line at 242. Each caption sits
        // 18 pixels right of its 13-pixel box.
        const int top = 260 + 16 * i;
        c.push_back({.name = p.box, .kind = Kind::CheckBox, .left = kRightX, .top = top, .width = 13, .height = 13,
                     .hint = p.hint, .onClick = p.handler});
        // The caption and stock labels open the smithies' help, like the smithies line does, and
        // carry the box's hint.
        c.push_back(label(p.captionName, kRightX + 18, top, 78, p.caption, "waffenschmiedelDblClick", p.hint));
        c.push_back(label(p.stock, kValueX, top, 48, "0", "waffenschmiedelDblClick", p.hint));
    }
    return c;
}

// One timer with a 9200 ms interval, disabled in this definition. Its handler name is bound to
// timer, which only refreshes.
constexpr ui::TimerDef kTimers[] = {{.name = "Timer1", .interval = 9200, .enabled = false, .onTimer = "timer"}};

// The control list and the form are function-local statics. Both are built once, on the first
// call, and kept from then on.
const ui::FormDef& layoutDef() {
    static const std::vector<ui::ControlDef> controls = makeControls();
    static const ui::FormDef def{
        .name = "truppen",
        .className = "Ttruppen",
        .left = 10,
        .top = 40,
        .width = 620,
        .height = 355,
        .caption = "truppen",
        .color = ui::kWhite,
        .onActivate = "calculate",
        .onDblClick = "FormDblClick",
        .controls = controls,
        .timers = kTimers,
    };
    return def;
}

}  // namespace troops_layout

// Each higher informer level splits the value among more words: two at level 1, three at level 2
// and five at level 3. Level 0 always gives "not available". A level outside 0..3 gives an empty
// string, which RefreshTroopsForm takes as leaving the label unchanged.
std::string ArmyMotivationWord(int level, int64_t v) {
    switch (level) {
        case 0: return "not available";
        case 1: return Staircase(v, "negative", {{9999, "positive"}});
        case 2: return Staircase(v, "bad", {{7999, "normal"}, {12000, "favourable"}});
        case 3:
            return Staircase(v, "katastrophic",
                             {{4999, "bad"}, {8000, "normal"}, {12000, "positive"}, {15000, "very good"}});
        default: return {};
    }
}

// Has the same shape as the motivation word, with experience's own thresholds and words.
std::string ArmyExperienceWord(int level, int64_t v) {
    switch (level) {
        case 0: return "not available";
        case 1: return Staircase(v, "insufficient", {{5999, "considerable"}});
        case 2: return Staircase(v, "insufficient", {{5499, "normal"}, {8000, "positive"}});
        case 3:
            return Staircase(v, "catastrophal",
                             {{5199, "insufficient"}, {6000, "normal"}, {7000, "sufficient"}, {10000, "very good"}});
        default: return {};
    }
}

// At the finest level the guidance climbs the same staircase as the other
// two words: "normal" from above 8000.
std::string ArmyGuidanceWord(int level, int64_t v) {
    switch (level) {
        case 0: return "not available";
        case 1: return Staircase(v, "insufficient", {{9999, "competent"}});
        case 2: return Staircase(v, "incompetent", {{7999, "normal"}, {10000, "competent"}});
        case 3:
            return Staircase(v, "catastrophic",
                             {{4999, "incompetent"}, {8000, "normal"}, {12000, "competent"}, {15000, "very good"}});
        default: return {};
    }
}

// Binds every handler name the layout uses, either to a member or to a help topic, and only then
// calls build().
Ttruppen::Ttruppen(Game& game) : GameWindow(game, troops_layout::layoutDef()) {
    using troops_layout::kParts, troops_layout::kKinds, troops_layout::kFirstKindTopic;
    bind("calculate", &Ttruppen::calculate);
    bind("timer", &Ttruppen::timer);
    bind("soldbef", &Ttruppen::soldbef);
    bind("manoev", &Ttruppen::manoev);
    bind("turn", &Ttruppen::turn);
    // i is captured by value, so each box's handler calls smithyBox with its own part. For
    // example, CheckBox2Click gives part 1, wood.
    for (int i = 0; i < 3; ++i)
        bind(kParts[static_cast<std::size_t>(i)].handler, [this, i](const ui::Event&) { smithyBox(i); });
    bind("FormDblClick", [this](const ui::Event&) { showHelp(144); });
    for (int i = 0; i < 16; ++i)
        bind(kKinds[static_cast<std::size_t>(i)].dbl, [this, i](const ui::Event&) { showHelp(kFirstKindTopic + i); });
    bind("kampfDblClick", [this](const ui::Event&) { showHelp(141); });
    bind("schnelligDblClick", [this](const ui::Event&) { showHelp(142); });
    bind("manoeverlDblClick", [this](const ui::Event&) { showHelp(146); });
    bind("turnierlDblClick", [this](const ui::Event&) { showHelp(112); });
    bind("waffenschmiedelDblClick", [this](const ui::Event&) { showHelp(145); });
    bind("morallDblClick", [this](const ui::Event&) { showHelp(147); });
    bind("erfahrunglDblClick", [this](const ui::Event&) { showHelp(148); });
    bind("fuehrunglDblClick", [this](const ui::Event&) { showHelp(149); });
    bind("Label73DblClick", [this](const ui::Event&) { showHelp(89); });
    build();
}

// ---- The player's decisions ---------------------------------------------------

void Ttruppen::recountForces() { issue(cmd::RecountForces{}); }

void Ttruppen::decidePayRate(int rate) {
    // Issues SetSoldierPay only when the rate differs from the stored one, so moving the bar back
    // to the stored rate sends nothing.
    if (rate != st().SoldierPayRate) issue(cmd::SetSoldierPay{.Rate = static_cast<uint8_t>(rate)});
}

void Ttruppen::decideManoeuvres(int count) {
    if (count != st().Manoeuvres) issue(cmd::SetManoeuvres{.Count = static_cast<uint8_t>(count)});
}

// Tournaments are set through the court act command with act kTournamentsAct, not through a
// command of their own. An unchanged count sends nothing.
void Ttruppen::decideTournaments(int count) {
    if (count != st().Tournaments)
        issue(cmd::SetCourtAct{.Act = troops_layout::kTournamentsAct, .Count = static_cast<uint8_t>(count)});
}

void Ttruppen::decideProduction(int part, bool on) {
    // Compares against the stored production, which counts as on only at 1, and sends the part as
    // 1..3. For example, the wood box, part 1, sends Part 2.
    if (on != (troops_layout::productionOf(st(), part) == 1))
        issue(cmd::SetWeaponParts{.Part = static_cast<uint8_t>(part + 1), .On = static_cast<uint8_t>(on ? 1 : 0)});
}

// ---- Showing ------------------------------------------------------------------

void Ttruppen::calculate(const ui::Event&) {
    // The refresh runs first and places the pay bar. loadPolicy then places the manoeuvre and
    // tournament bars from the state.
    RefreshTroopsForm();
    loadPolicy();
}

// Only refreshes. The manoeuvre and tournament bars therefore keep their place between ticks, even
// where the player moved them.
void Ttruppen::timer(const ui::Event&) { RefreshTroopsForm(); }

void Ttruppen::RefreshTroopsForm() {
    // The recount is issued before the state is read, so the tallies shown are the recounted ones.
    // It is issued even when there is no local nation.
    recountForces();
    const GameState& s = st();
    const int n = LocalNation(s);
    const int p = s.LocalPlayer;
    // With no local nation, every label, every box and the pay bar keep what they showed before.
    if (n == 0) return;

    for (int i = 0; i < 16; ++i) {
        const troops_layout::KindRow& k = troops_layout::kKinds[static_cast<std::size_t>(i)];
        const int kind = i + 1;
        // The amount is the nation's tally of kind i + 1. The field, siege and speed values belong
        // to the player, so they are indexed by p rather than n.
        label(k.amount).setCaption(CutNumber(ai::TroopTally(s, n, kind), k.amountWidth));
        label(k.field).setCaption(CutNumber(PlayerFieldValue(s, p, kind), k.fieldWidth));
        label(k.siege).setCaption(CutNumber(PlayerSiegeValue(s, p, kind), k.siegeWidth));
        label(k.speed).setCaption(CutNumber((s.*k.speedOf)[p], k.speedWidth));
    }
    label("label66").setCaption(CutNumber(s.NationStrength[n], 6));
    label("label67").setCaption(CutNumber(s.NationDevices[n], 3));
    label("label68").setCaption(CutNumber(s.NationShips[n], 3));
    label("label65").setCaption(CutNumber(s.ArmySalary, 5));
    label("Label72").setCaption(CutNumber(s.SoldierPayRate, 2));
    label("label74").setCaption(CutNumber(s.Manoeuvres, 1));
    label("label75").setCaption(CutNumber(s.Tournaments, 1));
    label("label76").setCaption(CutNumber(s.SmithyCount, 2));
    label("label77").setCaption(CutNumber(s.IronParts, 5));
    label("label78").setCaption(CutNumber(s.WoodParts, 5));
    label("label79").setCaption(CutNumber(s.BronzeParts, 5));
    label("Label89").setCaption(CutNumber(s.BorderFortressEarnings, 4));
    label("Label90").setCaption(CutNumber(s.BorderFortressLosses, 4));

    // The informer level decides how finely the three words describe the army. An empty word
    // leaves its label as it was.
    const int level = s.InformerLevel;
    if (std::string w = ArmyMotivationWord(level, s.NationArmyMotivation[n]); !w.empty())
        label("label69").setCaption(w);
    if (std::string w = ArmyExperienceWord(level, s.NationArmyExperience[n]); !w.empty())
        label("label70").setCaption(w);
    if (std::string w = ArmyGuidanceWord(level, s.NationArmyGuidance[n]); !w.empty())
        label("label71").setCaption(w);

    // The boxes follow the production (which ends with the last smithy).
    checkBox("CheckBox1").setChecked(s.IronPartsProduction == 1);
    checkBox("CheckBox2").setChecked(s.WoodPartsProduction == 1);
    checkBox("CheckBox3").setChecked(s.BronzePartsProduction == 1);

    // The pay bar offers what a pay concession allows now.
    showPayRate();
}

// The pay bar stands at the stored rate within what a pay concession allows
// now, placed without running its handler: it may still show the rate of
// another game (the one a load replaced). Showing decides nothing: a stored
// rate above the concession's cap (a concession halves the rate, which may
// leave it above the cap) stays until the player moves the bar.
void Ttruppen::showPayRate() {
    const GameState& s = st();
    const PayRateRange r = SoldierPayRateRange(s);
    scrollBar("ScrollBar18").initialise(r.lo, r.hi, s.SoldierPayRate);
}

// The manoeuvre and tournament bars take the stored choices when the
// window is shown (the refresh has placed the pay bar), placed as the pay
// bar is.
void Ttruppen::loadPolicy() {
    const GameState& s = st();
    // Each bar keeps the bounds the layout gave it (0..3 for manoeuvres, 0..5 for tournaments) and
    // only takes the stored value as its position.
    for (auto [name, value] : {std::pair{"ScrollBar15", s.Manoeuvres}, std::pair{"ScrollBar16", s.Tournaments}}) {
        ui::ScrollBar& bar = scrollBar(name);
        bar.initialise(bar.min(), bar.max(), value);
    }
}

// ---- The controls -------------------------------------------------------------

void Ttruppen::soldbef(const ui::Event&) {
    // Up to 15, or the cap a pay concession left, never below the bottom.
    const PayRateRange r = SoldierPayRateRange(st());
    ui::ScrollBar& pay = scrollBar("ScrollBar18");
    // The range is set again before the position is read, because the allowed range may have
    // changed since showPayRate placed the bar.
    pay.setRange(r.lo, r.hi);
    decidePayRate(pay.position());
    // The label shows the rate the state holds after the decision, not the bar's position.
    label("Label72").setCaption(CutNumber(st().SoldierPayRate, 2));
}

void Ttruppen::manoev(const ui::Event&) {
    ui::ScrollBar& b = scrollBar("ScrollBar15");
    // Sets the maximum back to 3, the layout's own, before the position is read.
    b.setMax(3);
    decideManoeuvres(b.position());
    label("label74").setCaption(CutNumber(st().Manoeuvres, 1));
}

void Ttruppen::turn(const ui::Event&) {
    // Unlike the other two bars, no range is set here, so the bar keeps the layout's 0..5.
    decideTournaments(scrollBar("ScrollBar16").position());
    label("label75").setCaption(CutNumber(st().Tournaments, 1));
}

void Ttruppen::smithyBox(int part) {
    ui::CheckBox& box = checkBox(troops_layout::kParts[static_cast<std::size_t>(part)].box);
    // box.checked() is the state the click left, and it is taken as the player's decision.
    decideProduction(part, box.checked());
    // A box the realm refused (no smithy) shows what holds.
    box.setChecked(troops_layout::productionOf(st(), part) == 1);
}

}  // namespace kalvor
