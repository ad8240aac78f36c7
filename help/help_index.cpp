/*
 * Maps the index window's entry slots to help topics and to the text they show, and records which
 * of the two pages is on show. Each page is a fixed table of topic numbers, looked up by entry
 * minus one. HelpIndexText finds the topic through HelpIndexTopic, uses an entry's own wording
 * when there is one, and otherwise takes the topic's title. The page functions only store
 * HelpIndexPage, and ClickIndexEntry reads it, so the page has to be set before a click is
 * resolved.
 */
#include "help/help_index.h"

#include <iterator>
#include <string_view>

#include "state/help_state.h"
#include "help/help_topics.h"

namespace kalvor {

namespace {

// Topic numbers for entries 1..102 of page 0, in entry order, so entry e shows kFirstPage[e - 1].
constexpr int kFirstPage[] = {
    0, 69, 172, 152, 76, 93, 55, 54, 101, 111, 164, 177, 131, 120, 157, 40, 182, 175, 102, 1, 162, 154, 186, 9,
    184, 178, 139, 81, 174, 89, 192, 133, 118, 28, 167, 190, 123, 148, 141, 92, 41, 151, 68, 66, 193, 96, 23,
    35, 114, 75, 58, 52, 53, 51, 16, 113, 99, 169, 33, 196, 132, 127, 32, 47, 46, 150, 2, 27, 110, 153, 21,
    156, 179, 137, 124, 117, 97, 83, 10, 129, 126, 25, 77, 88, 189, 194, 109, 185, 181, 72, 8, 105, 106, 165,
    95, 128, 125, 11, 180, 191, 146, 163,
};
constexpr int kSecondPage[] = {
    79, 22, 144, 149, 64, 61, 86, 166, 147, 140, 130, 82, 24, 45, 90, 39, 183, 63, 42, 49, 108, 195, 62, 173,
    14, 85, 59, 38, 188, 78, 7, 74, 18, 17, 19, 20, 57, 31, 100, 65, 60, 135, 13, 158, 87, 104, 29, 98, 138,
    12, 187, 168, 159, 94, 26, 122, 34, 71, 43, 3, 4, 6, 155, 136, 134, 170, 15, 5, 145, 142, 160, 56, 115, 67,
    143, 70, 36, 73, 119, 161, 48, 112, 91, 30, 103, 44, 84, 171, 37, 80, 50, 116,
};
// The first page fills every entry label; the second may be shorter, and its trailing entries then
// show nothing.
static_assert(std::size(kFirstPage) == kHelpIndexEntries);
static_assert(std::size(kSecondPage) <= kHelpIndexEntries);

// Entries worded otherwise than their topic's title.
struct OwnWording {
    int page, entry;
    std::string_view text;
};
// Looked up by page and 1-based entry rather than by topic, so moving an entry in the tables means
// moving its wording too.
constexpr OwnWording kOwnWording[] = {
    {0, 31, "CASTLE-, STRONGHOLDRUINS"},
    {1, 25, "PART OF WATER IN MAPS OF COINCIDENCE"},
    {1, 33, "PROBABILITY OF EVENTS FOR CHARAKTERS"},
    {1, 60, "SETTINGS FOR AI-NATIONS"},
    {1, 64, "SIEGELADDERS"},
};

}  // namespace

int HelpIndexTopic(int page, int entry) {
    // Entry 0 or below has no slot; rejecting it before the subtraction keeps the size_t index
    // from wrapping.
    if (entry < 1) return -1;
    const size_t i = static_cast<size_t>(entry - 1);
    if (page == 0) return i < std::size(kFirstPage) ? kFirstPage[i] : -1;
    if (page == 1) return i < std::size(kSecondPage) ? kSecondPage[i] : -1;
    return -1;
}

std::string HelpIndexText(int page, int entry) {
    const int topic = HelpIndexTopic(page, entry);
    if (topic < 0) return {};
    // An entry's own wording is only reached when the entry has a topic, so wording for an empty
    // slot never shows.
    for (const OwnWording& w : kOwnWording)
        if (w.page == page && w.entry == entry) return std::string(w.text);
    const HelpTopic* t = FindHelpTopic(topic);
    // A topic dropped when the data was read gives an empty caption instead of a title.
    return t ? t->title : std::string();
}

void FillIndexFirstPage(HelpState& s) { s.HelpIndexPage = 0; }
void FillIndexSecondPage(HelpState& s) { s.HelpIndexPage = 1; }

// Any page other than 0 turns back to the first, so the button alternates between the two pages.
void TurnIndexPage(HelpState& s) {
    if (s.HelpIndexPage != 0)
        FillIndexFirstPage(s);
    else
        FillIndexSecondPage(s);
}

void ClickIndexEntry(HelpState& s, int labelNumber) {
    // Labels 2..103 map to entries 1..102; for example, label 2 becomes entry 1, which on page 0
    // gives kFirstPage[0], topic 0.
    if (labelNumber < 2 || labelNumber > kHelpIndexEntries + 1) return;
    s.HelpIndexLabel = static_cast<uint8_t>(labelNumber - 1);
    const int topic = HelpIndexTopic(s.HelpIndexPage, s.HelpIndexLabel);
    if (topic >= 0) s.HelpTopicIndex = static_cast<uint16_t>(topic);
}

}  // namespace kalvor
