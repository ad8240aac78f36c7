#include "realm/ui/diplomatic_answers_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "mapview/ui/tool_bar.h"
#include "platform/text.h"
#include "realm/diplomatic_answers.h"

namespace kalvor {

namespace diplomatic_answers_layout {
using ui::Kind;

constexpr std::string_view kHint = "This is a message concerning foreign politics.";
constexpr int kHelpDiplomacy = 35;
constexpr int kMargin = 16;

ui::ControlDef label(std::string_view name, int left, int top, int width, std::string_view caption = {}) {
    return {.name = name, .kind = Kind::Label, .left = left, .top = top, .width = width, .height = 13,
            .caption = caption, .hint = kHint, .onDblClick = "FormDblClick", .transparent = true};
}

const std::vector<ui::ControlDef>& controls() {
    static const std::vector<ui::ControlDef> c = {
        {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 292, .height = 123, .hint = kHint,
         .onDblClick = "FormDblClick"},
        label("Label1", 16, 14, 264),
        label("Label2", 16, 30, 264),
        label("Label3", 16, 54, 60, "Offerer:"),
        label("Label4", 80, 54, 200),
        // Its caption gives way to the name of a nation that wishes a
        // tribute: the line runs the window's width.
        label("Label5", 16, 74, 264, "Amount:"),
        label("Label6", 80, 74, 100),
        {.name = "Button1", .kind = Kind::Button, .left = 196, .top = 86, .width = 80, .height = 25,
         .caption = "Accept", .hint = kHint, .onClick = "tributzahl", .visible = false},
    };
    return c;
}

const ui::FormDef& layoutDef() {
    static const ui::FormDef def{
        .name = "diploevent",
        .className = "Tdiploevent",
        .left = 174,
        .top = 100,
        .width = 292,
        .height = 123,
        .caption = "diploevent",
        .color = ui::kWhite,
        .helpTopic = kHelpDiplomacy,
        .controls = controls(),
    };
    return def;
}
}  // namespace diplomatic_answers_layout

std::array<std::string, 2> AnswerLinesAsShown(const AnswerLines& lines, int width) {
    std::array<std::string, 2> shown{std::string(lines.first), std::string(lines.second)};
    if (lines.second.empty()) return shown;
    const bool hyphen = lines.first.ends_with('-');
    const std::string joined = shown[0] + (hyphen ? "" : " ") + shown[1];
    if (ui::textWidth(joined) <= width) shown = {joined, ""};
    return shown;
}

Tdiploevent::Tdiploevent(Game& game) : GameWindow(game, diplomatic_answers_layout::layoutDef()) {
    bind("tributzahl", &Tdiploevent::tributzahl);
    build();
}

// Every working tick empties the offerer's and the amount's lines; a
// message fills what it names. The answers come in the lower right corner
// of the map, clear of the realm's windows, on every screen size.
void Tdiploevent::refresh() {
    const GameState& s = game.st();
    const int bottom = game.w.hauptkarte && game.w.hauptkarte->visible() ? game.w.hauptkarte->top()
                                                                          : game.desktop().height();
    using diplomatic_answers_layout::kMargin;
    setBounds(std::max(0, game.desktop().width() - width() - kMargin), std::max(0, bottom - height() - kMargin),
              width(), height());
    for (const char* name : {"Label3", "Label4", "Label5", "Label6"}) label(name).setCaption("");
    ui::Button& accept = button("Button1");
    accept.setCaption("Accept");
    accept.setVisible(s.TributeOfferKind == 1);
    const int message = s.DiploMessage;
    const int n = s.DiploMessageNation;
    const AnswerLines lines = DiplomaticAnswerLines(message);
    if (message == answer::kNone || !isComputerNation(n)) return;
    const auto shown = AnswerLinesAsShown(lines, label("Label1").width());
    label("Label1").setCaption(shown[0]);
    label("Label2").setCaption(shown[1]);
    const std::string name(s.NationName[n].str());
    if (IsTributeWish(message)) {
        label("Label4").setCaption("Gold");
        label("Label5").setCaption(name);
        return;
    }
    label("Label4").setCaption(name);
    if (IsTributeOffer(message)) label("Label6").setCaption(std::to_string(s.TributeOfferedAmount));
}

// Accepted, the tribute is paid and the window goes; with no tribute
// before the player (the next answer took it away) nothing happens.
void Tdiploevent::tributzahl(const ui::Event&) { acceptTribute(); }

bool Tdiploevent::acceptTribute() { return issue(cmd::AcceptTributeOffer{}).applied(); }

}  // namespace kalvor
