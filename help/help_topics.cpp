/*
 * Parses the compiled-in help text into numbered topics and turns a chosen topic into the help
 * window's captions and size. ReadHelpTopics builds a vector indexed by topic number and resets
 * any malformed topic to a default whose number stays -1, which is how FindHelpTopic recognises it
 * as absent. The display functions expect a cleared page first, because RunHelpTopic only writes
 * lines that are not empty. HelpTopicIndex in HelpState carries the current topic between
 * DisplayHelp, ShowHelpTopic and FollowHelpLink.
 */
#include "help/help_topics.h"

#include "core/data_text.h"
#include "core/embedded.h"
#include "state/help_state.h"

namespace kalvor {

namespace {

// Consumes exactly one leading space, the separator that the header and line syntax require after
// a number.
bool takeSpace(std::string_view& s) {
    if (s.empty() || s.front() != ' ') return false;
    s.remove_prefix(1);
    return true;
}

}  // namespace

HelpTopicsRead ReadHelpTopics(std::string_view text) {
    HelpTopicsRead r;
    r.topics.resize(kHelpTopicCount);
    HelpTopic* cur = nullptr;
    bool curBad = false;
    // The next label to fill: blank lines and @n labels move it, and each text line takes it and
    // advances it.
    int pos = kHelpFirstLine;
    int lineNo = 0;
    std::vector<bool> seen(kHelpTopicCount, false);
    auto fail = [&](const std::string& what) {
        r.errors.push_back("line " + std::to_string(lineNo) + ": " + what);
        curBad = true;
    };
    auto finish = [&] {
        if (cur && curBad) *cur = HelpTopic{};  // left out, not shown half
        cur = nullptr;
        curBad = false;
    };
    while (!text.empty()) {
        std::string_view line = TakeLine(text);
        ++lineNo;

        // A header line: for example, "== 12 wide Title" gives topic 12, wide, height 410, and "==
        // 5 300 Title" gives a narrow topic of height 300.
        if (line.starts_with("== ")) {
            finish();
            std::string_view h = line.substr(3);
            const int n = TakeNumber(h);
            if (n < 0 || n >= kHelpTopicCount || !takeSpace(h)) {
                r.errors.push_back("line " + std::to_string(lineNo) + ": bad topic number");
                // The header is skipped with no current topic, so every line under it is reported
                // as text outside a topic.
                continue;
            }
            if (seen[static_cast<size_t>(n)]) {
                r.errors.push_back("line " + std::to_string(lineNo) + ": topic " + std::to_string(n) + " twice");
                continue;
            }
            seen[static_cast<size_t>(n)] = true;
            cur = &r.topics[static_cast<size_t>(n)];
            cur->number = n;
            pos = kHelpFirstLine;
            if (h.starts_with("wide ")) {
                cur->wide = true;
                cur->height = kHelpWideHeight;
                h.remove_prefix(5);
            } else {
                const int height = TakeNumber(h);
                // A bad height only marks the topic bad; parsing carries on so that later errors
                // in the same topic are still reported.
                if (height <= 0 || height > kHelpWideHeight || !takeSpace(h)) fail("bad height");
                cur->height = height;
            }
            if (h.empty() || h.size() > static_cast<size_t>(kHelpTitleWidth)) fail("title empty or too long");
            cur->title = std::string(h);
            continue;
        }
        if (!cur) {
            if (!line.empty() && !line.starts_with("#")) {
                r.errors.push_back("line " + std::to_string(lineNo) + ": text outside a topic");
            }
            continue;
        }
        if (line.empty()) {
            ++pos;  // a blank line
            continue;
        }
        // "@n text" jumps to label n; labels may only move forward, so "@10" after label 12 fails.
        if (line.front() == '@') {
            line.remove_prefix(1);
            const int at = TakeNumber(line);
            if (at < pos || at > kHelpLastLine) {
                fail("line label out of order or range");
                continue;
            }
            pos = at;
            if (!takeSpace(line)) {
                fail("no text after the line label");
                continue;
            }
        }
        const int label = pos++;
        // A narrow topic stops at label 23, the foot of the left column, while a wide one may run
        // to 44.
        const int lastLabel = cur->wide ? kHelpLastLine : kHelpLeftLast;
        if (label > lastLabel) {
            fail("more lines than the window has");
            continue;
        }
        // ">n text" makes this line a link to topic n and still shows its text; a topic may not
        // link to itself, and links start at label 7.
        if (line.front() == '>') {
            line.remove_prefix(1);
            const int target = TakeNumber(line);
            if (target < 0 || target >= kHelpTopicCount || target == cur->number || !takeSpace(line)) {
                fail("bad link target");
                continue;
            }
            if (label < kHelpFirstLinkLabel) {
                fail("a link above the first link line");
                continue;
            }
            cur->links.push_back({label, target});
        }
        if (line.empty() || line.size() > static_cast<size_t>(kHelpLineWidth)) {
            fail("line empty or too long");
            continue;
        }
        cur->lines[static_cast<size_t>(label)] = std::string(line);
    }
    // Closes the last topic, since no following header will finish it.
    finish();
    for (int n = 0; n < kHelpTopicCount; ++n)
        if (!seen[static_cast<size_t>(n)]) r.errors.push_back("topic " + std::to_string(n) + " missing");
    return r;
}

const std::vector<HelpTopic>& HelpTopics() {
    // Read once on first use; parse errors are dropped here, and malformed topics are simply
    // absent.
    static const std::vector<HelpTopic> topics = ReadHelpTopics(embeddedFile("help_topics.txt")).topics;
    return topics;
}

const HelpTopic* FindHelpTopic(int number) {
    const auto& t = HelpTopics();
    if (number < 0 || number >= static_cast<int>(t.size())) return nullptr;
    const HelpTopic& topic = t[static_cast<size_t>(number)];
    // A topic reset by the reader keeps number -1, so it is reported as missing here.
    return topic.number == number ? &topic : nullptr;
}

int HelpLinkTarget(int topic, int label) {
    const HelpTopic* t = FindHelpTopic(topic);
    if (!t) return -1;
    for (const HelpLink& l : t->links)
        if (l.label == label) return l.target;
    return -1;
}

void ClearHelpLabels(HelpPage& page) {
    for (std::string& l : page.label) l.clear();
    page.width = kHelpNarrowWidth;
}

void RunHelpTopic(int topic, HelpPage& page) {
    const HelpTopic* t = FindHelpTopic(topic);
    if (!t) return;
    page.label[kHelpTitleLabel] = t->title;
    // Empty lines are skipped and keep whatever the page already held, which is why callers clear
    // the page first.
    for (int n = kHelpFirstLine; n <= kHelpLastLine; ++n)
        if (!t->lines[static_cast<size_t>(n)].empty()) page.label[static_cast<size_t>(n)] = t->lines[static_cast<size_t>(n)];
    // The height comes from the topic, but the width only ever widens, relying on ClearHelpLabels
    // having set it narrow.
    page.height = t->height;
    if (t->wide) page.width = kHelpWideWidth;
}

void ShowHelpTopic(HelpState& s, HelpPage& page) {
    const unsigned v = s.HelpTopicIndex;
    // For example, 12 and 1012 both show topic 12, while 1500 shows nothing.
    if (v < kHelpTopicCount)
        RunHelpTopic(static_cast<int>(v), page);
    else if (v >= kHelpContextBase && v < kHelpContextBase + kHelpTopicCount)
        RunHelpTopic(static_cast<int>(v - kHelpContextBase), page);
    // The double-click offset is removed even when nothing was shown, so 1500 becomes 500.
    if (s.HelpTopicIndex >= kHelpContextBase) s.HelpTopicIndex = static_cast<uint16_t>(s.HelpTopicIndex - kHelpContextBase);
}

void DisplayHelp(HelpState& s, HelpPage& page) {
    ClearHelpLabels(page);
    ShowHelpTopic(s, page);
}

void FollowHelpLink(HelpState& s, HelpPage& page, int label) {
    ClearHelpLabels(page);
    // Links are looked up in the current topic, so HelpTopicIndex must still hold that topic at
    // this point.
    const int target = HelpLinkTarget(s.HelpTopicIndex, label);
    if (target >= 0) {
        RunHelpTopic(target, page);
        s.HelpTopicIndex = static_cast<uint16_t>(target);
    }
    // The title is still empty when the line was no link or the target topic was dropped; the page
    // is then filled again from HelpTopicIndex.
    if (page.label[kHelpTitleLabel].empty()) ShowHelpTopic(s, page);
}

}  // namespace kalvor
