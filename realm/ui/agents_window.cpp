#include "realm/ui/agents_window.h"

#include <string>
#include <vector>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "realm/agents.h"
#include "realm/ui/nation_list.h"

namespace kalvor {

namespace agents_layout {
using ui::Kind;

constexpr std::string_view kHint = "Hostile nations can be harmed without the use of armies.";
constexpr int kHelpSecretServices = 34;

struct MissionRow {
    std::string_view press, caption, text, hint;
};
// Missions 1..8 in the table's order; kidnapping has no hint.
constexpr MissionRow kRows[] = {
    {"CheckBox1MouseDown", "Label3", "Espionage", "Spys inform other nations."},
    {"CheckBox2MouseDown", "Label4", "Sabotage", "Saboteurs destroy foreign infrastructure."},
    {"CheckBox3MouseDown", "Label5", "Assassination", "Relatives or advisors of rulers can be killed."},
    {"CheckBox4MouseDown", "Label6", "Bribery", "This harms the enemy and is useful for your country."},
    {"CheckBox5MouseDown", "Label7", "Robbery", "Goods can be stolen and used."},
    {"CheckBox6MouseDown", "Label8", "Kidnapping", ""},
    {"CheckBox7MouseDown", "Label9", "Rumouring", "False rumours can be harmful."},
    {"CheckBox8MouseDown", "Label10", "Missioning", "This can change the confessional relations."},
};
constexpr int kFirstBoxTop = 92, kBoxStep = 19;

ui::ControlDef label(std::string_view name, int left, int top, int width, std::string_view caption,
                     std::string_view hint, bool bold = false) {
    return {.name = name, .kind = Kind::Label, .left = left, .top = top, .width = width, .height = 13,
            .caption = caption, .hint = hint, .onDblClick = "FormDblClick", .onMouseDown = "rechts",
            .onMouseUp = "schieb", .bold = bold, .transparent = true};
}

std::vector<ui::ControlDef> makeControls() {
    std::vector<ui::ControlDef> c = {
        {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 306, .height = 272, .hint = kHint,
         .onDblClick = "FormDblClick", .onMouseDown = "rechts", .onMouseUp = "schieb"},
        label("Label1", 98, 26, 110, "SECRET SERVICES", kHint, true),
        label("Label2", 40, 46, 150, "Select Concerned Nation:",
              "Agents work more effective, if they concentrate their work to one country."),
        {.name = "ComboBox1", .kind = Kind::ComboBox, .left = 40, .top = 62, .width = 177, .height = 21,
         .hint = "Select the destination of the agents.", .onDblClick = "FormDblClick", .onChange = "nation"},
    };
    int top = kFirstBoxTop;
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const MissionRow& r = kRows[i];
        c.push_back({.name = Tagenten::kMissionBoxes[i], .kind = Kind::CheckBox, .left = 48, .top = top,
                     .width = 13, .height = 17, .hint = r.hint, .onClick = "CheckBoxClick",
                     .onMouseDown = r.press, .onMouseUp = "schieb"});
        c.push_back(label(r.caption, 66, top + 2, 120, r.text, r.hint));
        top += kBoxStep;
    }
    return c;
}

const std::vector<ui::ControlDef>& controls() {
    static const std::vector<ui::ControlDef> c = makeControls();
    return c;
}

const ui::FormDef& layoutDef() {
    static const ui::FormDef def{
        .name = "agenten",
        .className = "Tagenten",
        .left = 170,
        .top = 70,
        .width = 306,
        .height = 272,
        .caption = "agenten",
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
}  // namespace agents_layout

Tagenten::Tagenten(Game& game) : GameWindow(game, agents_layout::layoutDef()) {
    using agents_layout::kHelpSecretServices, agents_layout::kRows;
    bind("creation", &Tagenten::creation);
    bind("nation", &Tagenten::nation);
    bind("FormActivate", &Tagenten::FormActivate);
    bind("FormDblClick", [this](const ui::Event&) { showHelp(kHelpSecretServices); });
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const int mission = static_cast<int>(i) + 1;
        bind(kRows[i].press, [this, mission](const ui::Event& e) { boxPressed(e, mission); });
    }
    bind("CheckBoxClick", [this](const ui::Event& e) {
        for (size_t i = 0; i < kMissionBoxes.size(); ++i)
            if (e.sender && e.sender->name() == kMissionBoxes[i]) boxToggled(static_cast<int>(i) + 1);
    });
    build();
    auto& list = get<ui::ComboBox>("ComboBox1");
    list.dropDownCount = 20;
    FillNationList(list, false);
}

int Tagenten::chosenNation() { return ChosenNation(get<ui::ComboBox>("ComboBox1")); }

// The list starts with no nation chosen.
void Tagenten::creation(const ui::Event&) {}

void Tagenten::nation(const ui::Event&) { showMissions(); }

// The boxes also follow the missions when the window comes up, so that a
// game loaded in the meantime shows its own.
void Tagenten::FormActivate(const ui::Event&) { showMissions(); }

// A new game sends the agents to spy on every nation; before a nation is
// chosen the espionage box says so when the first nation exists.
void Tagenten::refresh() {
    if (chosenNation() == 0) {
        if (game.st().NationProvinces[1] > 0) checkBox(kMissionBoxes[0]).initialise(true);
        return;
    }
    showMissions();
}

void Tagenten::showMissions() {
    const int n = chosenNation();
    if (n == 0) return;
    for (size_t i = 0; i < kMissionBoxes.size(); ++i)
        checkBox(kMissionBoxes[i]).initialise(AgentMissionSet(game.st(), n, static_cast<int>(i) + 1));
}

// The press comes before the box toggles. A right press hides the window
// and leaves the box; a left press sends the agents on the mission or
// calls them back, as the box's toggle will show it; any press but the
// right starts the drag. The box then shows the mission as it stands.
void Tagenten::boxPressed(const ui::Event& e, int mission) {
    rechts(e);
    if (e.button != ui::MouseButton::Left) return;
    const int n = chosenNation();
    if (n == 0) return;
    sendAgents(n, mission, !checkBox(kMissionBoxes[static_cast<size_t>(mission - 1)]).checked());
    showMissions();
}

// The box toggled on the release: it shows the mission as it stands again;
// before any nation is chosen it keeps what it showed.
void Tagenten::boxToggled(int mission) {
    if (chosenNation() != 0) return showMissions();
    ui::CheckBox& box = checkBox(kMissionBoxes[static_cast<size_t>(mission - 1)]);
    box.initialise(!box.checked());
}

bool Tagenten::sendAgents(int nation, int mission, bool on) {
    return issue(cmd::SendAgents{.Nation = static_cast<uint8_t>(nation),
                                 .Mission = static_cast<uint8_t>(mission),
                                 .On = static_cast<uint8_t>(on ? 1 : 0)})
        .applied();
}

}  // namespace kalvor
