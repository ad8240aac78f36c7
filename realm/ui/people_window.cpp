/*
 * Lays out the people window and turns state figures into the texts shown for them. The layout has
 * a title label, seven rows of caption and value labels, and a disabled timer. Level 1 gives a
 * word from a Staircase; levels 2 and 3 give rounded numbers, finer at level 3. RefreshPeopleForm
 * writes every line but criminality for the local nation, and FormActivate adds criminality. An
 * empty text leaves its label as it was.
 */
#include "realm/ui/people_window.h"

#include <vector>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "realm/ui/level_words.h"
#include "state/local_player.h"

namespace kalvor {

namespace people_layout {
using ui::Kind;

// Texts are cut to this many characters with utf8Prefix before they reach a label.
constexpr std::size_t kTextWidth = 20;  // characters of a line's text

ui::ControlDef label(std::string_view name, int left, int top, int width, std::string_view caption,
                     std::string_view dbl) {
    return {.name = name, .kind = Kind::Label, .left = left, .top = top, .width = width, .height = 13,
            .caption = caption, .onDblClick = dbl, .transparent = true};
}

// Row k sits at 40 + 15k, so the seventh row is at 130, inside the 170-pixel form.
constexpr int kCaptionX = 24, kValueX = 140, kFirstLine = 40, kLineStep = 15;

struct Line {
    std::string_view captionName, caption, valueName, dbl;
};
// A row's valueName is the label that RefreshPeopleForm writes; the mood row has no help handler,
// and the three confession rows share one.
constexpr Line kLines[] = {
    {"label2", "Number Of Subjects:", "volkl", "FormDblClick"},
    {"label3", "Prosperity Of Subjects:", "wohlstandgesl", "Label3DblClick"},
    {"label4", "Mood of People:", "stimmunggesl", {}},
    {"label5", "Criminality:", "verbrechengesl", "Label5DblClick"},
    {"label6", "Number Of Christians:", "christengesl", "Label6DblClick"},
    {"label7", "Number Of Moslems:", "moslemsgesl", "Label6DblClick"},
    {"label8", "Number Of Pagans:", "heidengesl", "Label6DblClick"},
};

std::vector<ui::ControlDef> makeControls() {
    std::vector<ui::ControlDef> c = {
        {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 234, .height = 170,
         .onDblClick = "FormDblClick"},
        label("label1", 96, 21, 60, "PEOPLE", "FormDblClick"),
    };
    int top = kFirstLine;
    for (const Line& l : kLines) {
        c.push_back(label(l.captionName, kCaptionX, top, 114, l.caption, l.dbl));
        // Each value label starts empty and gets its text on refresh.
        c.push_back(label(l.valueName, kValueX, top, 76, "", l.dbl));
        top += kLineStep;
    }
    return c;
}

constexpr ui::TimerDef kTimers[] = {{.name = "Timer1", .interval = 9200, .enabled = false, .onTimer = "timer"}};

const ui::FormDef& layoutDef() {
    static const std::vector<ui::ControlDef> controls = makeControls();
    static const ui::FormDef def{
        .name = "reichsvolk",
        .className = "Treichsvolk",
        .left = 200,
        .top = 100,
        .width = 234,
        .height = 170,
        .caption = "reichsvolk",
        .color = ui::kWhite,
        .onActivate = "FormActivate",
        .onDblClick = "FormDblClick",
        .controls = controls,
        .timers = kTimers,
    };
    return def;
}

std::string number(int64_t v) { return std::to_string(v); }

}  // namespace people_layout

// Level 2 rounds to millions above one million and to hundred thousands below; for example,
// 2,345,678 gives 2000000 and 845,000 gives 800000. Level 3 gives 2300000 and 80000 for 2,345,678
// and 84,321. At level 1, 2,000,000 gives "moderate".
std::string SubjectsText(int level, int64_t s) {
    switch (level) {
        case 0: return "Not Available";
        case 1:
            return Staircase(s, "very small",
                             {{500000, "small"}, {1500000, "moderate"}, {3500000, "numerous"}, {10000000, "enormous"}});
        case 2: return people_layout::number(s > 1000000 ? RoundDownTo(s, 1000000) : RoundDownTo(s, 100000));
        case 3: return people_layout::number(s > 100000 ? RoundDownTo(s, 100000) : RoundDownTo(s, 10000));
        default: return {};
    }
}

// Bounds are strict: at level 2, exactly 4000 stays "bad", while at level 3, 9000 passes 8000 and
// gives "tolerable".
std::string PeopleProsperityText(int level, int64_t w) {
    switch (level) {
        case 0: return "Not Available";
        case 1: return Staircase(w, "tolerable", {{7000, "considerable"}, {15000, "enormous"}});
        case 2:
            return Staircase(w, "bad", {{4000, "tolerable"}, {7000, "moderate"}, {15000, "considerable"},
                                        {20000, "enormous"}});
        case 3:
            return Staircase(w, "catastrophic",
                             {{4000, "extremely low"}, {6000, "low"}, {8000, "tolerable"}, {10000, "considerable"},
                              {13000, "high"}, {17000, "very high"}, {23000, "enormous"}});
        default: return {};
    }
}

// For example, a mood of 16000 gives "friendly" at level 2 and "positive" at level 1.
std::string PeopleMoodText(int level, int64_t m) {
    switch (level) {
        case 0: return "Not Available";
        case 1: return Staircase(m, "negative", {{7000, "moderate"}, {15000, "euphoric"}});
        case 2:
            return Staircase(m, "bad", {{4000, "hostile"}, {7000, "tolerable"}, {15000, "friendly"}, {20000, "euphoric"}});
        case 3:
            return Staircase(m, "explosive",
                             {{4000, "hostile"}, {6000, "bad"}, {8000, "moderate"}, {10000, "positive"},
                              {13000, "friendly"}, {17000, "euphoric"}, {23000, "enthusiastic"}});
        default: return {};
    }
}

// For example, 9000 at level 3 passes 8000 and gives "positive".
std::string PeopleCriminalityText(int level, int64_t c) {
    switch (level) {
        case 0: return "keine Angaben";
        case 1: return Staircase(c, "rare", {{7000, "tolerable"}, {13000, "considerable"}});
        case 2:
            return Staircase(c, "rare", {{4000, "low"}, {7000, "tolerable"}, {15000, "considerable"}, {20000, "high"}});
        case 3:
            return Staircase(c, "hardly existing",
                             {{5000, "rare"}, {8000, "positive"}, {10000, "tolerable"}, {13000, "considerable"},
                              {17000, "high"}, {23000, "very high"}});
        default: return {};
    }
}

// At level 1 the bounds are thirds of the subjects: with 3,000,000 subjects, 1,500,000 members
// give "considerable" and more than 2,000,000 give "high"; with 0 subjects, any positive count
// gives "high". Below the top bound, levels 2 and 3 round to 10,000 or 100,000 and to 1,000 or
// 10,000 by confession; for example, 45,678 Moslems at level 3 give 45000.
std::string ConfessionText(int level, int confession, int64_t c, int64_t s) {
    using people_layout::number;
    const bool christians = confession == 1, pagans = confession == 3;
    switch (level) {
        case 0: return "Not Available";
        case 1: return Staircase(c, christians ? "few" : "gering", {{s / 3, "considerable"}, {2 * s / 3, "high"}});
        case 2:
            if (c > 1000000) return number(RoundDownTo(c, 1000000));
            return number(RoundDownTo(c, pagans ? 10000 : 100000));
        case 3:
            if (c > 100000) return number(RoundDownTo(c, 100000));
            return number(RoundDownTo(c, christians ? 10000 : 1000));
        default: return {};
    }
}

// Labels that share a handler share its help topic.
Treichsvolk::Treichsvolk(Game& game) : GameWindow(game, people_layout::layoutDef()) {
    bind("FormActivate", &Treichsvolk::FormActivate);
    bind("timer", &Treichsvolk::timer);
    bind("FormDblClick", [this](const ui::Event&) { showHelp(85); });
    bind("Label3DblClick", [this](const ui::Event&) { showHelp(65); });
    bind("Label5DblClick", [this](const ui::Event&) { showHelp(66); });
    bind("Label6DblClick", [this](const ui::Event&) { showHelp(87); });
    build();
}

// Nothing changes while there is no local nation; the tax level governs subjects, prosperity and
// mood, and the religion level governs the confession lines.
void Treichsvolk::RefreshPeopleForm() {
    const GameState& s = st();
    const int n = LocalNation(s);
    if (n == 0) return;
    // Skipping empty text keeps a line's old caption when its level is outside 0..3.
    auto put = [this](std::string_view name, const std::string& text) {
        if (!text.empty()) label(name).setCaption(utf8Prefix(text, people_layout::kTextWidth));
    };
    const int tax = s.TaxInformationLevel;
    put("volkl", SubjectsText(tax, s.NationSubjects[n]));
    put("wohlstandgesl", PeopleProsperityText(tax, s.NationProsperity[n]));
    put("stimmunggesl", PeopleMoodText(tax, s.RealmMood));
    const int faith = s.ReligionInformationLevel;
    // The nation's subjects are the total from which level 1 takes its thirds.
    const int64_t subjects = s.NationSubjects[n];
    put("christengesl", ConfessionText(faith, 1, s.RealmChristians, subjects));
    put("moslemsgesl", ConfessionText(faith, 2, s.RealmMoslems, subjects));
    put("heidengesl", ConfessionText(faith, 3, s.RealmPagans, subjects));
}

void Treichsvolk::FormActivate(const ui::Event&) {
    RefreshPeopleForm();
    // Criminality is written only here, from the security level, so the timer never updates it.
    const std::string crime = PeopleCriminalityText(st().SecurityInformationLevel, st().Criminality);
    if (!crime.empty()) label("verbrechengesl").setCaption(utf8Prefix(crime, people_layout::kTextWidth));
}

// Each tick rewrites every line except criminality.
void Treichsvolk::timer(const ui::Event&) { RefreshPeopleForm(); }

}  // namespace kalvor
