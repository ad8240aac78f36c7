// The texts of the nation story window: the sixteen peoples' stories with
// their rule bonuses, the endings of a game (crowned emperor, defeats, the
// besieged-centre results, optional aims reached) and an enemy's victory.
// Every text is a set of stored lines, one per label of the window.
#pragma once

#include <array>
#include <string_view>

namespace kalvor::story {

inline constexpr int kPeopleCount = 16;
// Labels 1..11 carry the stories and the end texts.
inline constexpr int kTextLabels = 11;
using TextLines = std::array<std::string_view, kTextLabels>;  // [0] is Label1

struct PeopleText {
    // Label1 the title, then the story and the bonus lines; "" where a
    // label stays empty.
    TextLines lines;
    // Replaces the title when the window is opened to review the aims.
    std::string_view review;
};

// The text of a people 1..16; null for any other number.
const PeopleText* peopleText(int people);

struct EndText {
    TextLines lines;
    // The label (1..11) that shows WarningRegionName, 0 for none.
    int regionLabel = 0;
};

// The text of an end code: for 1..12 the reasons in Label7..Label11 (the
// first six lines are empty), for 101..110 and 201..208 the whole text.
// Null for any other code.
const EndText* endText(int code);

// Shown in Label1..Label6 for every emperor code 1..12.
extern const std::array<std::string_view, 6> kTriumph;

// The aims part of the window.
inline constexpr std::string_view kSubsidiaryAim1 =
    "Your task will be fulfilled anyway, if you are crowned to an emperor, because of overwhelming";
inline constexpr std::string_view kSubsidiaryAim2 =
    "political dominance. This is an extremely difficult subsidiary aim of the game.";
inline constexpr std::string_view kAimsHeading =
    "light                           and                            difficult aims of game";
// The besieged-centre scenario, in Label15, Label20, Label21, Label19, Label22.
extern const std::array<std::string_view, 5> kScenario;

// An enemy's victory: crowned emperor (Label1..Label7, the nation's name
// following "Victorious nation:"), or an optional aim reached (Label1..Label5).
extern const std::array<std::string_view, 6> kEnemyCrowned;
extern const std::array<std::string_view, 4> kEnemyAim;

}  // namespace kalvor::story
