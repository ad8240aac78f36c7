// The texts of the 94 persons who may offer the player their service: the
// name, designation and fee range an offer window shows, the three lines
// that describe the candidate, the informers' report on him at each
// informer level and his row in the persons window. The texts are data
// (events/data/persons.txt, compiled in); these functions read them once
// and hand them out by person number. The windows only copy them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "state/window_list.h"
#include "state/persons.h"

namespace kalvor {

// Widths in characters.
inline constexpr int kOfferLineWidthMinister1 = 50;  // the display lines of minister1
inline constexpr int kOfferLineWidth = 51;           // those of the six other offer windows
inline constexpr int kInformerLineWidth = 52;
inline constexpr int kPersonTitleWidth = 30;  // designation and persons-window row

inline constexpr int kOfferDescriptionLines = 3;  // under the name line
inline constexpr int kInformerLevels = 4;         // InformerLevel 0..3

// Two lines of the informers' report; the second may be empty.
struct ReportLines {
    std::string first;
    std::string second;
    bool operator==(const ReportLines&) const = default;
};

struct PersonText {
    int number = 0;                    // 1..94; 0: not read
    WindowId window = WindowId::None;  // the offer window that shows him
    // The yearly fee he asks: feeBase + Random(feeSpan).
    int feeBase = 0;
    int feeSpan = 0;
    std::string name;         // as the offer shows it, without the indent
    std::string designation;  // short name and role, as his death notice shows them
    std::string listed;       // his row in the persons window
    std::array<std::string, kOfferDescriptionLines> offer;  // empty lines stay empty
    std::array<ReportLines, kInformerLevels> report;         // by informer level
    bool sameReportAtEveryLevel = false;
    int feeHighest() const { return feeBase + feeSpan - 1; }
};

struct PersonTextsRead {
    std::vector<PersonText> persons;  // by number: [0] unused, then 1..94
    std::vector<std::string> errors;  // one line each: "line 12: ..."
};
// Reads a persons text. A person with anything malformed is reported and
// left out whole (number 0), never shown with half his texts.
PersonTextsRead ReadPersonTexts(std::string_view text);

// The compiled-in texts, read once, and what was wrong with them (nothing
// in a sound build).
const std::vector<PersonText>& PersonTexts();
const std::vector<std::string>& PersonTextErrors();
// Person p's texts; an empty record (number 0) for a number outside
// 1..94 or a person left out.
const PersonText& PersonTextOf(int person);

// The width of an offer window's display lines.
int OfferLineWidth(WindowId window);
// The name line of person p's offer: the name behind the blanks his window
// puts in front of it (8 for persons 1..9, 9 for the others of the minister
// windows, 7 in the advisers' window); empty for an unknown person.
std::string OfferNameLine(int person);
// The informers' report on person p at an informer level; a level above 3
// reads as 3, below 0 as 0.
const ReportLines& InformerReport(int person, int level);

}  // namespace kalvor
