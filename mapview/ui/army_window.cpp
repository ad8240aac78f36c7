/*
 * Builds the army window from constant layout tables: a background picture, caption and value
 * labels on rows 16 pixels apart, a hidden forced-march check box and a one-second timer. The
 * constructor binds each handler name the tables use to a member and then calls build().
 * armeeinfo1 runs on activation and on each timer tick. It reads the selected army from the game
 * state, fills texts_ through the army-info helpers and copies them into the value labels. eile
 * turns the check box into a SetForcedMarch command, and the double-click handlers open help
 * topics, two of them chosen from the army's kind or owner.
 */
#include "mapview/ui/army_window.h"

#include <string>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "help/ui/help_window.h"
#include "mapview/people_topics.h"

namespace kalvor {

namespace army_layout {
using ui::Kind;

// Label rows start 56 pixels down and step 16 pixels: row(0) is 56, row(3) is 104 and row(11),
// used for the coordinate labels, is 232.
constexpr int kRow0 = 56, kRowStep = 16;
constexpr int row(int n) { return kRow0 + n * kRowStep; }

// A caption label spans x 24 to 120 and its value label (AD_VALUE) starts at x 120, so each value
// sits right after its caption on the same row; both macros are undefined again after the table.
#define AD_CAPTION(n, r, text, hintText, dbl)                                                                  \
    {.name = n, .kind = Kind::Label, .left = 24, .top = row(r), .width = 96, .height = 13, .caption = text,     \
     .hint = hintText, .onDblClick = dbl}
#define AD_VALUE(n, r, hintText, dbl)                                                                          \
    {.name = n, .kind = Kind::Label, .left = 120, .top = row(r), .width = 85, .height = 13, .hint = hintText,   \
     .onDblClick = dbl}

// Each hint is shared by a row's caption and its value label, so hovering either shows the same
// text.
constexpr std::string_view kSoldiersHint = "So many soldiers, devices or ships has the army.";
constexpr std::string_view kPowerHint = "The combat power of the army in the field.";
constexpr std::string_view kSpeedHint = "So fast the army marches on this ground.";
constexpr std::string_view kSupplyHint = "Negative supply causes famines.";
constexpr std::string_view kExhaustionHint = "Exhausted armies fight badly and may perish.";
constexpr std::string_view kExperienceHint = "Experienced soldiers fight better.";
constexpr std::string_view kMotivationHint = "Soldiers with bad motivation will desert.";
constexpr std::string_view kGuidanceHint = "The military guidance of the owner nation.";
constexpr std::string_view kConditionHint = "The physical condition of the soldiers.";
constexpr std::string_view kHomeHint = "From this city the soldiers came; at home they fight better.";
constexpr std::string_view kPositionHint = "Here stands the army.";

// Value labels are not placed in name order: Label16 sits on row 1 and Label15 on row 2. Both
// labels of a row share that row's double-click handler, and rows 0 and 10 use FormDblClick.
constexpr ui::ControlDef kControls[] = {
    {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 213, .height = 282,
     .onDblClick = "FormDblClick"},
    {.name = "Label1", .kind = Kind::Label, .left = 24, .top = 20, .width = 170, .height = 13,
     .hint = "This is the cathegory of the army.", .onDblClick = "Label1DblClick", .bold = true},
    {.name = "Label2", .kind = Kind::Label, .left = 24, .top = 36, .width = 170, .height = 13,
     .hint = "This nation owns the army.", .onDblClick = "Label2DblClick"},
    AD_CAPTION("Label3", 0, "Amount Of Soldiers:", kSoldiersHint, "FormDblClick"),
    AD_CAPTION("Label5", 1, "Combat Power:", kPowerHint, "Label5DblClick"),
    AD_CAPTION("Label4", 2, "Speed:", kSpeedHint, "Label4DblClick"),
    AD_CAPTION("Label6", 3, "Supply:", kSupplyHint, "Label6DblClick"),
    AD_CAPTION("Label7", 4, "Exhaustion:", kExhaustionHint, "Label7DblClick"),
    AD_CAPTION("Label8", 5, "Experience:", kExperienceHint, "Label8DblClick"),
    AD_CAPTION("Label9", 6, "Motivation:", kMotivationHint, "Label9DblClick"),
    AD_CAPTION("Label10", 7, "Guidance", kGuidanceHint, "Label10DblClick"),
    AD_CAPTION("Label11", 8, "Condition:", kConditionHint, "Label11DblClick"),
    AD_CAPTION("Label12", 9, "Home City:", kHomeHint, "Label12DblClick"),
    AD_CAPTION("Label13", 10, "Position:", kPositionHint, "FormDblClick"),
    AD_VALUE("Label14", 0, kSoldiersHint, "FormDblClick"),
    AD_VALUE("Label16", 1, kPowerHint, "Label5DblClick"),
    AD_VALUE("Label15", 2, kSpeedHint, "Label4DblClick"),
    AD_VALUE("Label17", 3, kSupplyHint, "Label6DblClick"),
    AD_VALUE("Label18", 4, kExhaustionHint, "Label7DblClick"),
    AD_VALUE("Label19", 5, kExperienceHint, "Label8DblClick"),
    AD_VALUE("Label20", 6, kMotivationHint, "Label9DblClick"),
    AD_VALUE("Label21", 7, kGuidanceHint, "Label10DblClick"),
    AD_VALUE("Label22", 8, kConditionHint, "Label11DblClick"),
    AD_VALUE("Label23", 9, kHomeHint, "Label12DblClick"),
    AD_VALUE("Label24", 10, kPositionHint, "FormDblClick"),
    {.name = "Label25", .kind = Kind::Label, .left = 120, .top = row(11), .width = 30, .height = 13,
     .hint = kPositionHint, .onDblClick = "FormDblClick"},
    {.name = "Label26", .kind = Kind::Label, .left = 152, .top = row(11), .width = 30, .height = 13,
     .hint = kPositionHint, .onDblClick = "FormDblClick"},
    {.name = "CheckBox1", .kind = Kind::CheckBox, .left = 24, .top = 240, .width = 17, .height = 17,
     .hint = "Forced marches are fast but exhaust the soldiers.", .onClick = "eile", .visible = false},
    {.name = "Label27", .kind = Kind::Label, .left = 44, .top = 242, .width = 70, .height = 13,
     .caption = "Forced March", .hint = "Forced marches are fast but exhaust the soldiers.",
     .onDblClick = "Label27DblClick", .visible = false},
};
#undef AD_CAPTION
#undef AD_VALUE

// Fires every 1000 ms into armeeinfo1, the same handler that activation runs, so an open window
// keeps its texts current.
constexpr ui::TimerDef kTimers[] = {
    {.name = "Timer1", .interval = 1000, .enabled = true, .onTimer = "armeeinfo1"},
};

// The form's 213 by 282 size equals Image1's, so the background picture covers the whole window.
const ui::FormDef kLayout{
    .name = "armeedisplay",
    .className = "Tarmeedisplay",
    .left = 100,
    .top = 100,
    .width = 213,
    .height = 282,
    .onActivate = "armeeinfo1",
    .onDblClick = "FormDblClick",
    .controls = kControls,
    .timers = kTimers,
};
}  // namespace army_layout

// Listed in name order Label14 to Label23, so texts_[1] lands on Label15 on row 2 and texts_[2] on
// Label16 on row 1; Label24 on row 10 is set separately from the place name.
const std::array<std::string_view, kArmyInfoRows> Tarmeedisplay::kValueLabels = {
    "Label14", "Label15", "Label16", "Label17", "Label18", "Label19", "Label20", "Label21", "Label22", "Label23"};

// Each handler name that the layout tables refer to, armeeinfo1 and eile included, is bound here
// before build() runs.
Tarmeedisplay::Tarmeedisplay(Game& game) : GameWindow(game, army_layout::kLayout) {
    bind("armeeinfo1", &Tarmeedisplay::armeeinfo1);
    bind("eile", &Tarmeedisplay::eile);
    bind("FormDblClick", &Tarmeedisplay::FormDblClick);
    bind("Label1DblClick", &Tarmeedisplay::Label1DblClick);
    bind("Label2DblClick", &Tarmeedisplay::Label2DblClick);
    bind("Label4DblClick", &Tarmeedisplay::Label4DblClick);
    bind("Label5DblClick", &Tarmeedisplay::Label5DblClick);
    bind("Label6DblClick", &Tarmeedisplay::Label6DblClick);
    bind("Label7DblClick", &Tarmeedisplay::Label7DblClick);
    bind("Label8DblClick", &Tarmeedisplay::Label8DblClick);
    bind("Label9DblClick", &Tarmeedisplay::Label9DblClick);
    bind("Label10DblClick", &Tarmeedisplay::Label10DblClick);
    bind("Label11DblClick", &Tarmeedisplay::Label11DblClick);
    bind("Label12DblClick", &Tarmeedisplay::Label12DblClick);
    bind("Label27DblClick", &Tarmeedisplay::Label27DblClick);
    build();
}

void Tarmeedisplay::armeeinfo1(const ui::Event&) {
    const auto& s = st();
    const int a = s.SelectedArmy;
    // With no valid army slot selected the method returns at once, and all labels keep the texts
    // of the previous call.
    if (!isArmySlot(a)) return;
    // An empty kind name leaves Label1 showing its previous caption.
    if (auto kind = TroopKindName(s.ArmyKind[a]); !kind.empty()) label("Label1").setCaption(kind);
    const int owner = s.ArmyOwner[a];
    // An owner outside 1 to kNationCount, such as 0, shows an empty owner line instead of indexing
    // NationName.
    label("Label2").setCaption(owner >= 1 && owner <= kNationCount ? s.NationName[owner].str() : std::string());

    // ArmyInfoLevel decides how precisely the values may be shown; level 0 blanks all value texts,
    // and any other level formats them at that precision.
    const int level = ArmyInfoLevel(s, a);
    if (level == 0)
        ClearArmyInfo(texts_);
    else
        FormatArmyInfo(s, a, level, texts_);
    // Copies texts_ index by index into the labels named in kValueLabels, so the two arrays must
    // keep the same order.
    for (int i = 0; i < kArmyInfoRows; ++i)
        label(kValueLabels[static_cast<size_t>(i)]).setCaption(texts_[static_cast<size_t>(i)]);

    // Row 10 shows the place name, and row 11 shows the raw tile coordinates in Label25 and
    // Label26.
    label("Label24").setCaption(ArmyPlaceName(s, a));
    label("Label25").setCaption(std::to_string(s.ArmyPosX[a]));
    label("Label26").setCaption(std::to_string(s.ArmyPosY[a]));

    // The box is the player's own switch; an exhausted army's march ends.
    // "Forced March" stands beside it while the army marches forced.
    auto& box = checkBox("CheckBox1");
    // Only the player's own army shows the box; for other armies it is hidden but still gets its
    // checked state below.
    box.setVisible(IsOwnArmy(s, a));
    // The slot is narrowed to int16_t for the EndExhaustedMarch command.
    if (WornOutOnForcedMarch(s, a)) issue(cmd::EndExhaustedMarch{.Army = static_cast<int16_t>(a)});
    // One flag sets both the box's tick and the visibility of the "Forced March" label, so the
    // label shows only while the box is ticked.
    const bool marching = ShowsForcedMarch(s, a);
    box.setChecked(marching);
    label("Label27").setVisible(marching);
}

// The player's switch: the army marches forced or not.
void Tarmeedisplay::eile(const ui::Event&) {
    const int a = st().SelectedArmy;
    const bool on = checkBox("CheckBox1").checked();
    // Nothing is issued for an invalid slot or when the box agrees with the stored flag. For
    // example, ArmyForcedMarch 1 with the box checked returns here, so only a real change sends
    // SetForcedMarch.
    if (!isArmySlot(a) || (st().ArmyForcedMarch[a] == 1) == on) return;
    issue(cmd::SetForcedMarch{.Army = static_cast<int16_t>(a), .On = static_cast<uint8_t>(on ? 1 : 0)});
}

// A double click with no topic of its own leaves the help topic as it was
// and still opens the help.
void Tarmeedisplay::showTopic(int topic) {
    // A positive topic goes through showHelp. Zero or less only shows and raises the existing help
    // window, and if game.w.help is null nothing happens.
    if (topic > 0) {
        showHelp(topic);
    } else if (game.w.help) {
        game.w.help->show();
        game.w.help->bringToFront();
    }
}

// The picture, the form, rows 0 and 10 and the coordinate labels all open this one fixed topic.
void Tarmeedisplay::FormDblClick(const ui::Event&) { showHelp(157); }

// Kinds 1 to 16 map to topics 125 to 140 (kind 1 gives 124 + 1 = 125); an invalid slot or any
// other kind passes 0, which only raises the help window.
void Tarmeedisplay::Label1DblClick(const ui::Event&) {
    const int a = st().SelectedArmy;
    const int kind = isArmySlot(a) ? st().ArmyKind[a] : 0;
    showTopic(kind >= 1 && kind <= 16 ? 124 + kind : 0);
}

// The owner's topic comes from NationPeopleTopic; an invalid slot passes 0 and so only raises the
// help window.
void Tarmeedisplay::Label2DblClick(const ui::Event&) {
    const int a = st().SelectedArmy;
    showTopic(isArmySlot(a) ? NationPeopleTopic(st().ArmyOwner[a]) : 0);
}

// Each remaining row opens a fixed topic. Label4 is the speed row and Label5 the combat-power row,
// as their captions show.
void Tarmeedisplay::Label4DblClick(const ui::Event&) { showHelp(142); }
void Tarmeedisplay::Label5DblClick(const ui::Event&) { showHelp(141); }
void Tarmeedisplay::Label6DblClick(const ui::Event&) { showHelp(143); }
void Tarmeedisplay::Label7DblClick(const ui::Event&) { showHelp(150); }
void Tarmeedisplay::Label8DblClick(const ui::Event&) { showHelp(148); }
void Tarmeedisplay::Label9DblClick(const ui::Event&) { showHelp(147); }
void Tarmeedisplay::Label10DblClick(const ui::Event&) { showHelp(149); }
void Tarmeedisplay::Label11DblClick(const ui::Event&) { showHelp(151); }
void Tarmeedisplay::Label12DblClick(const ui::Event&) { showHelp(152); }
void Tarmeedisplay::Label27DblClick(const ui::Event&) { showHelp(153); }

}  // namespace kalvor
