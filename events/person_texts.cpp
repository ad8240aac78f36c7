/*
 * Parses the persons text into one record per person number and serves one read of the compiled-in
 * copy. ReadPersonTexts gathers each "== n window lo..hi" header and the key lines after it in a
 * Draft, counting every key. When the next header or the end arrives, finish() checks those counts
 * and the widths, and stores the person only if nothing failed. compiledIn() runs the reader once,
 * on first use, and every accessor below reads that one result. Widths are counted in UTF-8
 * characters, not bytes.
 */
#include "events/person_texts.h"

#include <algorithm>

#include "core/data_text.h"
#include "core/embedded.h"
#include "events/persons.h"
#include "state/persons.h"
#include "state/fixed_string.h"

namespace kalvor {

namespace {

// The header's highest fee is refused above this, so feeBase + Random(feeSpan) always fits the
// byte it is stored in.
constexpr int kFeeMost = 255;  // the fee is kept in a byte

// Only the names of offer windows 1..kOfferWindowCount match; any other word, including the name
// of a window that offers nobody, gives None.
WindowId offerWindowNamed(std::string_view name) {
    for (int i = 1; i <= kOfferWindowCount; ++i)
        if (name == windowName(OfferWindowId(i))) return OfferWindowId(i);
    return WindowId::None;
}

// The blanks the offer window puts in front of the name.
int nameIndent(int person, WindowId window) {
    if (window == WindowId::ratgeber) return 7;
    return person <= 9 ? 8 : 9;
}

// finish() measures this whole line, indent included: person 12 in a 51-character window keeps 42
// characters for the name.
std::string nameLine(const PersonText& p) {
    return std::string(static_cast<size_t>(nameIndent(p.number, p.window)), ' ') + p.name;
}

// On a mismatch s is left untouched, so the caller can try another reading of the same text.
bool takeText(std::string_view& s, std::string_view prefix) {
    if (!s.starts_with(prefix)) return false;
    s.remove_prefix(prefix.size());
    return true;
}

// utf8Length counts a multi-byte letter once.
bool fits(std::string_view text, int width) { return utf8Length(text) <= static_cast<size_t>(width); }

// The lines of one person as the text gives them, checked once he is complete.
struct Draft {
    PersonText person;
    // Errors found by finish() are reported on this line, the person's header, not where his block
    // ended.
    int headerLine = 0;
    // finish() requires exactly one name and one designation, at most one listed row and exactly
    // three offer lines.
    int names = 0, designations = 0, listings = 0, offers = 0;
    // Lines of the plain "info" key; they fill report[0], which is then copied to every level.
    int singleLines = 0;
    // Lines of each "infoN" key; each level needs exactly two.
    std::array<int, kInformerLevels> levelLines{};
};

// "info" or "info0" .. "info3": the level, kInformerLevels for the one
// report of every level; -1 for any other key.
int infoKey(std::string_view key) {
    if (!takeText(key, "info")) return -1;
    if (key.empty()) return kInformerLevels;
    // Only a single digit below kInformerLevels counts, so "info4" or "info10" give -1 and are
    // refused as unknown keys.
    if (key.size() == 1 && key[0] >= '0' && key[0] < '0' + kInformerLevels) return key[0] - '0';
    return -1;
}

}  // namespace

PersonTextsRead ReadPersonTexts(std::string_view text) {
    PersonTextsRead r;
    r.persons.resize(kPersonCount + 1);
    // A number is marked once its header number is accepted, even if the person fails later, so a
    // second block with that number is skipped.
    std::vector<bool> seen(kPersonCount + 1, false);
    Draft d;
    // open: a person is being read; skip: the lines up to the next person
    // belong to none (its number was bad); bad: the open person is left out.
    bool open = false, skip = false, bad = false;
    int lineNo = 0;
    auto report = [&](int line, const std::string& what) {
        r.errors.push_back("line " + std::to_string(line) + ": " + what);
    };
    // Reading goes on after a fault, so every fault of one person is reported before he is
    // dropped.
    auto fail = [&](const std::string& what) {
        report(lineNo, what);
        bad = true;
    };
    // Checks the person read so far and keeps him when he is whole.
    auto finish = [&] {
        // Nothing is open at the first header or after a block with a bad number.
        if (!open) return;
        open = false;
        PersonText& p = d.person;
        auto wrong = [&](const std::string& what) {
            report(d.headerLine, "person " + std::to_string(p.number) + ": " + what);
            bad = true;
        };
        // All checks run, each reported on the header line, so one person can collect several
        // errors.
        if (d.names != 1 || p.name.empty()) wrong("needs one name");
        if (d.designations != 1 || p.designation.empty()) wrong("needs one designation");
        if (d.listings > 1) wrong("listed twice");
        if (d.offers != kOfferDescriptionLines || p.offer[0].empty())
            wrong("needs three offer lines, the first not empty");
        const bool levels = std::any_of(d.levelLines.begin(), d.levelLines.end(), [](int n) { return n > 0; });
        if (d.singleLines > 0 && levels) wrong("has both a report of every level and reports by level");
        if (d.singleLines > 0) {
            if (d.singleLines != 2) wrong("needs two lines of its report");
            p.sameReportAtEveryLevel = true;
            // The two "info" lines become the report at levels 1..3 as well.
            std::fill(p.report.begin() + 1, p.report.end(), p.report[0]);
        } else {
            for (int level = 0; level < kInformerLevels; ++level)
                if (d.levelLines[static_cast<size_t>(level)] != 2)
                    wrong("needs two lines of its report at level " + std::to_string(level));
        }
        // A key written without a value leaves its line empty; no level may have an empty first
        // line.
        if (std::any_of(p.report.begin(), p.report.end(), [](const ReportLines& l) { return l.first.empty(); }))
            wrong("a report with an empty first line");
        if (!fits(nameLine(p), OfferLineWidth(p.window))) wrong("name line too long");
        // Without a "listed" line the persons window shows the designation.
        if (p.listed.empty()) p.listed = p.designation;
        // bad covers the line faults and the checks above alike; a dropped person's slot keeps its
        // empty record.
        if (!bad) r.persons[static_cast<size_t>(p.number)] = p;
    };

    while (!text.empty()) {
        std::string_view line = TakeLine(text);
        ++lineNo;
        // Empty lines and lines starting with "#" are passed over everywhere, inside a person too.
        if (line.empty() || line.starts_with("#")) continue;

        if (takeText(line, "== ")) {
            // A header closes the previous person first; the draft and bad then start afresh, and
            // skip stays on until the number proves good.
            finish();
            d = Draft{};
            d.headerLine = lineNo;
            bad = false;
            skip = true;
            const int n = TakeNumber(line);
            // After a bad or repeated number the lines up to the next header are ignored without
            // further errors.
            if (n < 1 || n > kPersonCount || !takeText(line, " ")) {
                report(lineNo, "bad person number");
                continue;
            }
            if (seen[static_cast<size_t>(n)]) {
                report(lineNo, "person " + std::to_string(n) + " twice");
                continue;
            }
            skip = false;
            seen[static_cast<size_t>(n)] = true;
            open = true;
            d.person.number = n;
            // The window word runs to the next blank; without one there is no fee range, so the
            // header fails.
            const size_t blank = line.find(' ');
            d.person.window = offerWindowNamed(line.substr(0, blank));
            if (d.person.window == WindowId::None || blank == std::string_view::npos) {
                // The person stays open though bad, so his later lines are still checked and their
                // faults reported.
                fail("bad offer window");
                continue;
            }
            line.remove_prefix(blank + 1);
            const int lowest = TakeNumber(line);
            const bool dots = takeText(line, "..");
            const int highest = TakeNumber(line);
            // Example: "3..40" gives feeBase 3 and feeSpan 38, a fee of 3..40. A lowest of 0, a
            // missing "..", a reversed range, a highest above 255 or anything after it is refused.
            if (lowest < 1 || !dots || highest < lowest || highest > kFeeMost || !line.empty()) {
                fail("bad fee range");
                continue;
            }
            d.person.feeBase = lowest;
            d.person.feeSpan = highest - lowest + 1;
            continue;
        }
        // These lines belong to no person.
        if (skip) continue;
        if (!open) {
            report(lineNo, "text outside a person");
            continue;
        }
        const size_t blank = line.find(' ');
        const std::string_view key = line.substr(0, blank);
        const std::string_view value = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
        // A line without a blank is a key with an empty value; "name " with a trailing blank, or a
        // value ending in one, is refused.
        if (blank != std::string_view::npos && (value.empty() || value.back() == ' ')) {
            fail("text ends in a blank");
            continue;
        }
        PersonText& p = d.person;
        const int level = infoKey(key);
        if (key == "name") {
            ++d.names;
            p.name = value;
        } else if (key == "designation") {
            if (!fits(value, kPersonTitleWidth)) fail("designation too long");
            ++d.designations;
            p.designation = value;
        } else if (key == "listed") {
            if (!fits(value, kPersonTitleWidth)) fail("listed row too long");
            ++d.listings;
            p.listed = value;
        } else if (key == "offer") {
            if (!fits(value, OfferLineWidth(p.window))) fail("offer line too long");
            // Offer lines beyond three are counted but not stored, so finish() reports the count.
            if (d.offers < kOfferDescriptionLines) p.offer[static_cast<size_t>(d.offers)] = value;
            ++d.offers;
        } else if (level >= 0) {
            if (!fits(value, kInformerLineWidth)) fail("report line too long");
            // Plain "info" lines count apart from "infoN" lines and go to report[0]; a third line
            // or more only raises the count, which finish() reports.
            int& count = level == kInformerLevels ? d.singleLines : d.levelLines[static_cast<size_t>(level)];
            ReportLines& lines = p.report[static_cast<size_t>(level == kInformerLevels ? 0 : level)];
            if (count == 0) lines.first = value;
            if (count == 1) lines.second = value;
            ++count;
        } else {
            fail("unknown key '" + std::string(key) + "'");
        }
    }
    // The last person has no header after him, so he is closed here.
    finish();
    // Only numbers without an accepted header are reported missing; a person dropped for bad texts
    // already has his own errors.
    for (int n = 1; n <= kPersonCount; ++n)
        if (!seen[static_cast<size_t>(n)]) r.errors.push_back("person " + std::to_string(n) + " missing");
    return r;
}

namespace {

const PersonTextsRead& compiledIn() {
    // A function-local static is initialised once, even with several threads, and later calls
    // share it.
    static const PersonTextsRead read = ReadPersonTexts(embeddedFile("persons.txt"));
    return read;
}

}  // namespace

const std::vector<PersonText>& PersonTexts() { return compiledIn().persons; }
const std::vector<std::string>& PersonTextErrors() { return compiledIn().errors; }

const PersonText& PersonTextOf(int person) {
    // Numbers outside the table get this record of number 0 by reference, so callers test number,
    // not a pointer.
    static const PersonText none;
    const auto& all = PersonTexts();
    if (person < 1 || person >= static_cast<int>(all.size())) return none;
    return all[static_cast<size_t>(person)];
}

int OfferLineWidth(WindowId window) {
    return window == WindowId::minister1 ? kOfferLineWidthMinister1 : kOfferLineWidth;
}

std::string OfferNameLine(int person) {
    const PersonText& p = PersonTextOf(person);
    return p.number == 0 ? std::string() : nameLine(p);
}

std::string PortraitFile(int person) {
    // Example: person 12 gives "portrait12.bmp". Only the range is checked, not whether his texts
    // were read.
    return person >= 1 && person <= kPersonCount ? "portrait" + std::to_string(person) + ".bmp" : std::string();
}

const ReportLines& InformerReport(int person, int level) {
    return PersonTextOf(person).report[static_cast<size_t>(std::clamp(level, 0, kInformerLevels - 1))];
}

}  // namespace kalvor
