// The help index: the titles of the topics in rough alphabetical order on
// two pages of up to 102 entries; a click on an entry opens the help there.
#pragma once

#include <string>

namespace kalvor {

struct HelpState;

constexpr int kHelpIndexEntries = 102;  // entry labels per page (Label2..Label103)
constexpr int kHelpIndexPages = 2;

// The topic of entry 1..102 on page 0 or 1; -1 where the page has none.
int HelpIndexTopic(int page, int entry);
// The text the entry shows: its topic's title, with a few entries worded
// their own way; empty where the page has no entry.
std::string HelpIndexText(int page, int entry);

// The page to fill on activation, and the "Other Page" button: both only
// record the page on show.
void FillIndexFirstPage(HelpState& s);
void FillIndexSecondPage(HelpState& s);
void TurnIndexPage(HelpState& s);
// A click on entry label n (2..103) of the page on show: the entry's topic
// becomes the help's topic; an empty entry changes nothing. The caller
// then brings the help window up in every case.
void ClickIndexEntry(HelpState& s, int labelNumber);

}  // namespace kalvor
