/*
 * Checks and applies the commands that shape a new game before it starts, plus the command that
 * ends it, and takes the host's settings and end message from the network. A setting command finds
 * its setting by number in one table, checks the value against that row's range and writes it into
 * the game state. Each apply step that changes settings ends in announceSettings, so a host posts
 * the whole settings message after every change. A joined machine copies the message back through
 * the same field table that built it, one validated field at a time.
 */
#include "world/game_commands.h"

#include <memory>

#include "core/command_list.h"
#include "core/message_handlers.h"
#include "core/messages.h"
#include "core/sim.h"
#include "core/message_payloads.h"
#include "state/net_role.h"
#include "core/outbox.h"
#include "world/new_game.h"

namespace kalvor {

namespace {
using G = NewGameSettings;


// Rows are numbered 1..33 in order, but lookups search by number, not by index. The last three
// columns are aim, lo and hi: SeaPercent (20) takes 5..70, so a ChangeSetting of 80 is refused.
// Row 25 has neither field nor aim, which tells ApplyChangeSetting to write the 16-bit MapWidth
// (220..330); rows 26..33 carry aims 1..8.
constexpr NewGameSettingRow kSettings[] = {
    {1, "RandomProduction", &G::RandomProduction, 0, 0, 1},
    {2, "InvisibleLandscape", &G::InvisibleLandscape, 0, 0, 1},
    {3, "AllArmiesVisible", &G::AllArmiesVisible, 0, 0, 1},
    {4, "AiRegionDistribution", &G::AiRegionDistribution, 0, 1, 3},
    {5, "AiProsperity", &G::AiProsperity, 0, 1, 4},
    {6, "AiInhabitants", &G::AiInhabitants, 0, 1, 4},
    {7, "AiMood", &G::AiMood, 0, 1, 4},
    {8, "AiCapital", &G::AiCapital, 0, 1, 4},
    {9, "OwnInhabitants", &G::OwnInhabitants, 0, 1, 4},
    {10, "OwnProsperity", &G::OwnProsperity, 0, 1, 4},
    {11, "OwnMood", &G::OwnMood, 0, 1, 4},
    {12, "OwnCapital", &G::OwnCapital, 0, 1, 4},
    {13, "MapType", &G::MapType, 0, 1, 3},
    {14, "AiAggressionPlayers", &G::AiAggressionPlayers, 0, 1, 3},
    {15, "AiAggressionAi", &G::AiAggressionAi, 0, 1, 3},
    {16, "RelativesFrequency", &G::RelativesFrequency, 0, 2, 4},
    {17, "CharactersFrequency", &G::CharactersFrequency, 0, 1, 4},
    {18, "InventionsFrequency", &G::InventionsFrequency, 0, 1, 4},
    {19, "EconomyFrequency", &G::EconomyFrequency, 0, 1, 4},
    {20, "SeaPercent", &G::SeaPercent, 0, 5, 70},
    {21, "DominantLandscape", &G::DominantLandscape, 0, 0, 4},
    {22, "StartRegionCount", &G::StartRegionCount, 0, 1, 10},
    {23, "Difficulty", &G::Difficulty, 0, 0, 2},
    {24, "MapHeight", &G::MapHeight, 0, 153, 230},
    {kNewGameSettingMapWidth, "MapWidth", nullptr, 0, 220, 330},
    {26, "OptionalAims[1]", nullptr, 1, 0, 1},
    {27, "OptionalAims[2]", nullptr, 2, 0, 1},
    {28, "OptionalAims[3]", nullptr, 3, 0, 1},
    {29, "OptionalAims[4]", nullptr, 4, 0, 1},
    {30, "OptionalAims[5]", nullptr, 5, 0, 1},
    {31, "OptionalAims[6]", nullptr, 6, 0, 1},
    {32, "OptionalAims[7]", nullptr, 7, 0, 1},
    {33, "OptionalAims[8]", nullptr, 8, 0, 1},
};

// Indexed by level, and each row's first value repeats its index. For example, kPresets[1] is
// normal: AI capital 3, own capital 3, 5 start regions, aggression 2 towards players and 2 among
// computer nations, and aims 3..6 chosen.
constexpr DifficultyPreset kPresets[3] = {
    {0, 1, 4, 4, 3, 1, {1, 1, 0, 0, 0, 0, 0, 0}},  // difficult
    {1, 3, 3, 5, 2, 2, {0, 0, 1, 1, 1, 1, 0, 0}},  // normal
    {2, 4, 1, 6, 1, 3, {0, 0, 1, 1, 1, 1, 1, 1}},  // easy
};

// Written in this order after StartRegionCount is set to kBesiegedCentreStartRegions; a setting
// not listed here keeps its value.
constexpr ScenarioSetting kBesiegedCentre[] = {
    {&G::AiInhabitants, 1}, {&G::AiProsperity, 1}, {&G::AiCapital, 2},     {&G::AiRegionDistribution, 1},
    {&G::OwnCapital, 2},    {&G::OwnProsperity, 4}, {&G::OwnMood, 4},       {&G::OwnInhabitants, 1},
};

// The settings message's fields and the settings they carry, one pair
// each: the host's settings leave from this list and a joined machine
// takes them by it. The aims chosen and the map's width go beside it.
struct SettingsMessageField {
    uint8_t msg::Settings::*message;
    uint8_t G::*setting;
};
// Holds settings 1..24 in the order of kSettings; MapWidth is 16 bits and the aims sit in an
// array, so settingsOf and OnSettings copy both separately.
constexpr SettingsMessageField kSettingsMessageFields[] = {
    {&msg::Settings::RandomProduction, &G::RandomProduction},
    {&msg::Settings::InvisibleLandscape, &G::InvisibleLandscape},
    {&msg::Settings::AllArmiesVisible, &G::AllArmiesVisible},
    {&msg::Settings::AiRegionDistribution, &G::AiRegionDistribution},
    {&msg::Settings::AiProsperity, &G::AiProsperity},
    {&msg::Settings::AiInhabitants, &G::AiInhabitants},
    {&msg::Settings::AiMood, &G::AiMood},
    {&msg::Settings::AiCapital, &G::AiCapital},
    {&msg::Settings::OwnInhabitants, &G::OwnInhabitants},
    {&msg::Settings::OwnProsperity, &G::OwnProsperity},
    {&msg::Settings::OwnMood, &G::OwnMood},
    {&msg::Settings::OwnCapital, &G::OwnCapital},
    {&msg::Settings::MapType, &G::MapType},
    {&msg::Settings::AiAggressionPlayers, &G::AiAggressionPlayers},
    {&msg::Settings::AiAggressionAi, &G::AiAggressionAi},
    {&msg::Settings::RelativesFrequency, &G::RelativesFrequency},
    {&msg::Settings::CharactersFrequency, &G::CharactersFrequency},
    {&msg::Settings::InventionsFrequency, &G::InventionsFrequency},
    {&msg::Settings::EconomyFrequency, &G::EconomyFrequency},
    {&msg::Settings::SeaPercent, &G::SeaPercent},
    {&msg::Settings::DominantLandscape, &G::DominantLandscape},
    {&msg::Settings::StartRegionCount, &G::StartRegionCount},
    {&msg::Settings::Difficulty, &G::Difficulty},
    {&msg::Settings::MapHeight, &G::MapHeight},
};

// Builds a full message from the current state, so each post carries every setting, not only the
// one that changed.
msg::Settings settingsOf(const GameState& s) {
    msg::Settings m;
    // Binds the state as its NewGameSettings part, the type that the member pointers in the field
    // table belong to.
    const G& g = s;
    for (const SettingsMessageField& f : kSettingsMessageFields) m.*f.message = g.*f.setting;
    for (int a = 1; a <= 8; ++a) m.OptionalAims[a] = s.OptionalAims[a];
    m.MapWidth = s.MapWidth;
    return m;
}

// A host's settings go to the joined players after every change; a single
// player's machine sends nothing.
int announceSettings(Sim& sim) {
    GameState& s = sim.st();
    if (InNetworkGameAs(s, NetRole::Host)) PostMessage(s, msgid::Settings, settingsOf(s));
    // Always 0, which the apply functions return as their own result.
    return 0;
}
}  // namespace

std::span<const NewGameSettingRow> NewGameSettingRows() { return kSettings; }

// A linear search; numbers outside 1..33, such as 0 or 34, give nullptr, and CheckChangeSetting
// turns that into a refusal.
const NewGameSettingRow* FindNewGameSetting(int number) {
    for (const NewGameSettingRow& r : kSettings)
        if (r.number == number) return &r;
    return nullptr;
}

// Searches by field pointer, so a real field never finds the aim or MapWidth rows, whose field is
// null. A null argument matches MapWidth's row first and gives 25.
int NewGameSettingNumber(uint8_t NewGameSettings::*field) {
    for (const NewGameSettingRow& r : kSettings)
        if (r.field == field) return r.number;
    return 0;
}

// Levels outside 0..2 give nullptr.
const DifficultyPreset* DifficultyPresetFor(int level) { return level >= 0 && level <= 2 ? &kPresets[level] : nullptr; }

std::span<const ScenarioSetting> BesiegedCentreSettings() { return kBesiegedCentre; }

Refusal CheckChangeSetting(const GameState&, int, const cmd::ChangeSetting& c) {
    const NewGameSettingRow* r = FindNewGameSetting(c.Setting);
    // The value must lie in the row's lo..hi, both ends included: for MapHeight (24), 153 and 230
    // pass and 231 is refused.
    if (!r || c.Value < r->lo || c.Value > r->hi) return {"no such value of the setting"};
    return {};
}
int ApplyChangeSetting(Sim& sim, int, const cmd::ChangeSetting& c) {
    GameState& s = sim.st();
    // Expects a number that CheckChangeSetting has accepted; the row is used without a null test.
    const NewGameSettingRow* r = FindNewGameSetting(c.Setting);
    // There are three kinds of row: a byte field; an aim, written by its aim index (setting 27
    // writes OptionalAims[2]); or, with neither, MapWidth.
    if (r->field)
        s.*r->field = static_cast<uint8_t>(c.Value);
    else if (r->aim != 0)
        s.OptionalAims[r->aim] = static_cast<uint8_t>(c.Value);
    else
        s.MapWidth = static_cast<uint16_t>(c.Value);
    return announceSettings(sim);
}

Refusal CheckChooseMapType(const GameState&, int, const cmd::ChooseMapType&) { return {}; }
int ApplyChooseMapType(Sim& sim, int, const cmd::ChooseMapType& c) {
    GameState& s = sim.st();
    s.MapType = c.Type;
    // The besieged centre brings its own start conditions; the other maps
    // keep whatever it stored.
    if (c.Type == 3) {
        // Type 3 is the besieged centre; its start regions are set first, then the eight scenario
        // values.
        s.StartRegionCount = kBesiegedCentreStartRegions;
        for (const ScenarioSetting& k : kBesiegedCentre) s.*k.field = k.value;
    }
    return announceSettings(sim);
}

Refusal CheckChooseDifficulty(const GameState&, int, const cmd::ChooseDifficulty&) { return {}; }
int ApplyChooseDifficulty(Sim& sim, int, const cmd::ChooseDifficulty& c) {
    GameState& s = sim.st();
    // Copies the chosen preset's six values and eight aims; the frequencies, the map size, the sea
    // share and the other AI and own settings stay as they were.
    const DifficultyPreset& p = kPresets[c.Level];
    s.Difficulty = p.difficulty;
    s.AiCapital = p.aiCapital;
    s.OwnCapital = p.ownCapital;
    s.StartRegionCount = p.startRegions;
    s.AiAggressionPlayers = p.aggressionPlayers;
    s.AiAggressionAi = p.aggressionAi;
    // Preset aims count from 0 and OptionalAims from 1, so aims[0] goes to OptionalAims[1].
    for (int a = 1; a <= 8; ++a) s.OptionalAims[a] = p.aims[a - 1];
    return announceSettings(sim);
}

Refusal CheckRestoreDefaultSettings(const GameState&, int, const cmd::RestoreDefaultSettings&) { return {}; }
int ApplyRestoreDefaultSettings(Sim& sim, int, const cmd::RestoreDefaultSettings&) {
    // Resets the map type, difficulty, frequencies, map and the AI and own start values, but
    // leaves the OptionalAims untouched. The capitals, start regions and both aggressions equal
    // the normal preset's.
    GameState& s = sim.st();
    s.MapType = 1;
    s.Difficulty = 1;
    s.RelativesFrequency = 3;
    s.CharactersFrequency = 2;
    s.InventionsFrequency = 2;
    s.EconomyFrequency = 2;
    // 330 and 230 are the top of the MapWidth and MapHeight ranges in kSettings.
    s.MapWidth = 330;
    s.MapHeight = 230;
    s.SeaPercent = 40;
    s.DominantLandscape = 0;
    s.InvisibleLandscape = 0;
    s.AllArmiesVisible = 0;
    s.AiRegionDistribution = 1;
    s.AiInhabitants = 1;
    s.AiProsperity = 1;
    s.AiMood = 1;
    s.AiCapital = 3;
    s.AiAggressionPlayers = 2;
    s.AiAggressionAi = 2;
    s.RandomProduction = 0;
    s.OwnProsperity = 1;
    s.OwnCapital = 3;
    s.OwnInhabitants = 1;
    s.OwnMood = 1;
    s.StartRegionCount = 5;
    return announceSettings(sim);
}

Refusal CheckQuitGame(const GameState&, int, const cmd::QuitGame&) { return {}; }
int ApplyQuitGame(Sim& sim, int, const cmd::QuitGame&) {
    GameState& s = sim.st();
    // The host ends the game on every machine with the end message; the
    // program keeps running until it has gone out.
    if (InNetworkGameAs(s, NetRole::Host)) {
        PostMessage(s, msgid::GameEnds, msg::Empty{});
        return 0;
    }
    // Any machine that is not the host closes at once and sends nothing.
    sim.notify({NoticeKind::CloseProgram});
    return 0;
}

// ---- Taken from the network --------------------------------------------------

// The host's settings, each one in its range; the settings windows show
// them.
void OnSettings(Sim& sim, const Received&, const msg::Settings& m, const record::Check& c) {
    GameState& s = sim.st();
    G& g = s;
    // A field that the check rejects keeps this machine's value; the remaining fields are still
    // taken.
    for (const SettingsMessageField& f : kSettingsMessageFields)
        if (c.good(m, m.*f.message)) g.*f.setting = m.*f.message;
    for (int a = 1; a <= 8; ++a)
        if (c.good(m, m.OptionalAims[a])) s.OptionalAims[a] = m.OptionalAims[a];
    if (c.good(m, m.MapWidth)) s.MapWidth = m.MapWidth;
    // The four settings windows redraw once, after every field is in.
    for (WindowId w : {WindowId::starteinstellungen, WindowId::auswahl, WindowId::auswahl2, WindowId::auswahl3})
        sim.refresh(w);
}

// The end message: the program closes on the third second after it.
void OnGameEnds(Sim& sim, const Received&, const msg::Empty&, const record::Check&) { sim.notify({NoticeKind::NetworkGameEnds}); }

}  // namespace kalvor
