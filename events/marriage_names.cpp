/*
 * Parses the marriage-name data and serves it by group and by nation. The text is a run of groups,
 * each opened by a "== " line of nation numbers and holding one "men N" and one "women N" list,
 * whose names follow on comma-separated lines. The reader never stops at a fault: it records each
 * one with its line number and carries on, so one pass reports every problem. The embedded file is
 * read on the first lookup, and any recorded error throws instead of yielding pools.
 */
#include "events/marriage_names.h"

#include <algorithm>
#include <stdexcept>

#include "core/data_text.h"
#include "core/embedded.h"
#include "state/fixed_string.h"

namespace kalvor {

namespace {

// Strips spaces only; tabs stay part of the text.
std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Well-formed UTF-8 without control characters: a name is shown as it stands
// and its width is counted in characters.
bool printableUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7F) return false;
        // The lead byte sets the sequence length: 1 for ASCII, 2 to 4 for the multibyte forms, 0
        // for a stray continuation byte or a byte from 0xF8 up.
        const size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        // 0xC0 and 0xC1 could only start an overlong two-byte form; a sequence running past the
        // end is rejected too.
        if (n == 0 || (n == 2 && c < 0xC2) || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

// "men N" or "women N": which list and its size; false for any other line.
bool listHeader(std::string_view line, bool& male, int& size) {
    if (line.starts_with("men "))
        male = true;
    else if (line.starts_with("women "))
        male = false;
    else
        return false;
    line.remove_prefix(male ? 4 : 6);
    size = TakeNumber(line);
    // Any text left after the number turns the size to -1, which the caller reports as a bad list
    // size, as with "men 12x".
    if (!line.empty()) size = -1;
    return true;
}

}  // namespace

MarriageNamesRead ReadMarriageNames(std::string_view text) {
    MarriageNamesRead r;
    // -1 marks a nation no group has claimed; the check after the last line reports those.
    r.groupOf.fill(-1);
    int lineNo = 0;
    auto fail = [&](const std::string& what) { r.errors.push_back("line " + std::to_string(lineNo) + ": " + what); };

    int groups = 0;
    MarriageNamePool* pool = nullptr;  // the group being read
    std::vector<std::string>* list = nullptr;
    int listSize = 0;
    int listLine = 0;
    int groupLine = 0;
    // The list just read holds the number of names its header gave.
    auto closeList = [&] {
        // Runs when the next list or group starts, or at the end, and is reported at the header's
        // line, so a header of 12 with 11 names points there.
        if (list && static_cast<int>(list->size()) != listSize)
            r.errors.push_back("line " + std::to_string(listLine) + ": " + std::to_string(listSize) +
                               " names announced, " + std::to_string(list->size()) + " given");
        list = nullptr;
    };
    auto closeGroup = [&] {
        closeList();
        if (pool && pool->men.empty()) r.errors.push_back("line " + std::to_string(groupLine) + ": a group without men");
        if (pool && pool->women.empty())
            r.errors.push_back("line " + std::to_string(groupLine) + ": a group without women");
        pool = nullptr;
    };

    while (!text.empty()) {
        std::string_view line = TakeLine(text);
        ++lineNo;
        if (line.empty() || line.starts_with("#")) continue;

        if (line.starts_with("== ")) {
            closeGroup();
            // A group beyond the limit is reported and skipped; pool stays null after closeGroup,
            // so its lists then fail as lists outside a group.
            if (groups == kMarriageNameGroups) {
                fail("more than " + std::to_string(kMarriageNameGroups) + " groups");
                continue;
            }
            pool = &r.pools[static_cast<size_t>(groups++)];
            groupLine = lineNo;
            std::string_view h = line.substr(3);
            while (!h.empty()) {
                const int n = TakeNumber(h);
                // Each number must be followed by a space or the end of the line; anything else
                // abandons the rest of the header.
                if (n < 1 || n > kComputerNationCount || (!h.empty() && h.front() != ' ')) {
                    fail("bad nation number");
                    break;
                }
                h = trim(h);
                // Strictly ascending, so a nation repeated within one group is caught here, and
                // the next check sees only nations claimed by earlier groups.
                if (!pool->nations.empty() && n <= pool->nations.back()) {
                    fail("nation " + std::to_string(n) + " out of ascending order");
                    continue;
                }
                if (r.groupOf[static_cast<size_t>(n)] >= 0) {
                    fail("nation " + std::to_string(n) + " in two groups");
                    continue;
                }
                r.groupOf[static_cast<size_t>(n)] = groups - 1;
                pool->nations.push_back(n);
            }
            if (pool->nations.empty()) fail("a group without nations");
            continue;
        }

        bool male = false;
        int size = 0;
        if (listHeader(line, male, size)) {
            // The previous list is closed even when this header is then rejected, so the names
            // that follow fail as names outside a list.
            closeList();
            if (!pool) {
                fail("a list outside a group");
                continue;
            }
            std::vector<std::string>& target = male ? pool->men : pool->women;
            if (!target.empty()) {
                fail(std::string(male ? "men" : "women") + " twice in one group");
                continue;
            }
            if (size <= 0) {
                fail("bad list size");
                continue;
            }
            list = &target;
            listSize = size;
            listLine = lineNo;
            continue;
        }

        if (!list) {
            fail("names outside a list");
            continue;
        }
        // A line of names separated by commas; a comma may end the line.
        std::string_view rest = line;
        while (!rest.empty()) {
            const size_t comma = rest.find(',');
            const std::string_view name = trim(rest.substr(0, comma));
            rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
            if (name.empty()) {
                // An empty piece is an error only when a comma follows it, so one trailing comma
                // is allowed, but "a,,b" or a leading comma is not.
                if (comma != std::string_view::npos) fail("an empty name");
                continue;
            }
            if (!printableUtf8(name)) {
                fail("a name that is not printable text");
                continue;
            }
            if (utf8Length(name) > kMarriageNameWidth) {
                fail("\"" + std::string(name) + "\" is longer than " + std::to_string(kMarriageNameWidth) +
                     " characters");
                continue;
            }
            // Duplicates are checked within one list only; the same name may stand in both lists
            // or in other groups.
            if (std::find(list->begin(), list->end(), name) != list->end()) {
                fail("\"" + std::string(name) + "\" twice in one list");
                continue;
            }
            list->emplace_back(name);
        }
    }
    // Runs the checks of the last group, which no later header closes.
    closeGroup();
    if (groups != kMarriageNameGroups)
        r.errors.push_back(std::to_string(groups) + " groups, " + std::to_string(kMarriageNameGroups) + " wanted");
    for (int n = 1; n <= kComputerNationCount; ++n)
        if (r.groupOf[static_cast<size_t>(n)] < 0) r.errors.push_back("nation " + std::to_string(n) + " in no group");
    return r;
}

namespace {

const MarriageNamesRead& compiledMarriageNames() {
    // A function-local static is initialised once, on first use; if the lambda throws, the next
    // call tries again.
    static const MarriageNamesRead names = [] {
        MarriageNamesRead r = ReadMarriageNames(embeddedFile("marriage_names.txt"));
        if (!r.errors.empty()) {
            std::string what = "marriage_names.txt is damaged:";
            for (const std::string& e : r.errors) what += "\n  " + e;
            throw std::runtime_error(what);
        }
        return r;
    }();
    return names;
}

}  // namespace

const MarriageNamePool& MarriageNames(int group) {
    if (group < 0 || group >= kMarriageNameGroups)
        throw std::out_of_range("marriage name group " + std::to_string(group) + " (0.." +
                                std::to_string(kMarriageNameGroups - 1) + ")");
    return compiledMarriageNames().pools[static_cast<size_t>(group)];
}

int MarriageNameGroup(int nation) {
    if (nation < 1 || nation > kComputerNationCount) return -1;
    // Inside the range the result is never -1, since a nation without a group makes the data fail
    // to load.
    return compiledMarriageNames().groupOf[static_cast<size_t>(nation)];
}

}  // namespace kalvor
