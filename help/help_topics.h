// The help's 197 topics: each a title, up to 42 text lines in two columns of
// 21, a window size, and link lines that lead to other topics. The texts are
// data (help/data/help_topics.txt, compiled in); these functions read them
// and say what the help window shows. The window only copies the page.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kalvor {

struct HelpState;

constexpr int kHelpTopicCount = 197;
// The window's line labels: 2 is the title, 3..23 the left column, 24..44
// the right one.
constexpr int kHelpTitleLabel = 2;
constexpr int kHelpFirstLine = 3;
constexpr int kHelpLeftLast = 23;
constexpr int kHelpLastLine = 44;
constexpr int kHelpFirstLinkLabel = 7;  // the labels that can be links: 7..44
constexpr int kHelpLineWidth = 49;      // characters
constexpr int kHelpTitleWidth = 41;
constexpr int kHelpNarrowWidth = 290;
constexpr int kHelpWideWidth = 560;
constexpr int kHelpWideHeight = 410;
// A double click asks for 1000 + topic.
constexpr uint16_t kHelpContextBase = 1000;

// Where line label n stands in the window.
constexpr int HelpLineLeft(int label) { return label <= kHelpLeftLast ? 16 : 280; }
constexpr int HelpLineTop(int label) {
    return label <= kHelpLeftLast ? 40 + 16 * (label - kHelpFirstLine) : 40 + 16 * (label - kHelpLeftLast - 1);
}

struct HelpLink {
    int label;   // 7..44
    int target;  // 0..196
};

struct HelpTopic {
    int number = -1;
    std::string title;
    std::array<std::string, kHelpLastLine + 1> lines;  // by label number, 3..44
    int height = 0;
    bool wide = false;
    std::vector<HelpLink> links;
    int width() const { return wide ? kHelpWideWidth : kHelpNarrowWidth; }
};

struct HelpTopicsRead {
    std::vector<HelpTopic> topics;    // by number, all 197 when the text is whole
    std::vector<std::string> errors;  // one line each: "line 12: ..."
};
// Reads a topics text. Anything malformed is reported and leaves the topic
// out rather than showing a half.
HelpTopicsRead ReadHelpTopics(std::string_view text);

// The compiled-in topics, read once.
const std::vector<HelpTopic>& HelpTopics();
const HelpTopic* FindHelpTopic(int number);
// The topic that line `label` of topic `topic` leads to; -1 when it is no link.
int HelpLinkTarget(int topic, int label);

// What the help window shows: labels 2..44 and its size.
struct HelpPage {
    std::array<std::string, kHelpLastLine + 1> label;  // by label number
    int width = kHelpNarrowWidth;
    int height = kHelpWideHeight;
};

// All labels empty and the window narrow; the height stays.
void ClearHelpLabels(HelpPage& page);
// Fills the page with a topic and sets its size.
void RunHelpTopic(int topic, HelpPage& page);
// Shows what HelpTopicIndex names (a bare topic or 1000 + topic) and leaves
// the bare topic in it; other values show nothing.
void ShowHelpTopic(HelpState& s, HelpPage& page);
// The whole display on activation: clear, then show.
void DisplayHelp(HelpState& s, HelpPage& page);
// A click on line label n: the linked topic when the line is a link of the
// current topic, else the current topic again.
void FollowHelpLink(HelpState& s, HelpPage& page, int label);

}  // namespace kalvor
