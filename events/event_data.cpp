/*
 * Reads an event window's layout-and-texts file into EventData and fills the texts' {fields} from
 * the game state. ReadEventData walks the text line by line: layout lines are split by splitWords
 * and parsed by readControl, and once a "== GROUP" line appears the lines after it are texts of
 * that group. EventDataOf reads each compiled-in file once and keeps the result behind a mutex for
 * the program's life. EventFieldsOf and EventFieldNamesTheState check fields as written without a
 * state, while FillEventFields resolves them against a state through parseField and fieldText,
 * which look names up in the state schema.
 */
#include "events/event_data.h"

#include <charconv>
#include <memory>
#include <mutex>

#include "core/data_text.h"
#include "core/embedded.h"
#include "state/state_schema.h"

namespace kalvor {

namespace {

// The words that may begin a control line; "form" is handled apart from them, and any other first
// word is reported as an unknown kind.
const char* const kKinds[] = {"label",      "image",      "button", "edit",     "listbox",  "combobox",
                              "hscrollbar", "vscrollbar", "radio",  "checkbox", "groupbox", "panel"};

bool isKind(std::string_view w) {
    for (const char* k : kKinds)
        if (w == k) return true;
    return false;
}

// Splits a layout line into words; a double-quoted value keeps its blanks
// (key="a b" is one word, key=a b are two). False on an open quote.
bool splitWords(std::string_view line, std::vector<std::string>& out) {
    std::string word;
    // quoted flips at each double quote and the quote itself is dropped; any marks that a word has
    // begun, so key="" still yields the word "key=", while runs of blanks yield no empty words.
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any) out.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) out.push_back(word);
    // An odd count of quotes leaves quoted set, and the line is rejected.
    return !quoted;
}

// True only when the whole word is a decimal int: "12" gives 12, while "12px", "" or a value
// beyond int's range fail.
bool number(const std::string& w, int& v) {
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    return ec == std::errc() && end == w.data() + w.size();
}

// The words of a form or control line: [kind] name? left top width height options...
bool readControl(const std::vector<std::string>& words, bool form, EventControlData& c, std::string& why) {
    size_t i = 0;
    // words[0] is the kind, so a form's kind reads "form"; for a control the name follows it.
    c.kind = words[i++];
    if (!form) {
        if (words.size() < 2) {
            why = "a control needs a name";
            return false;
        }
        c.name = words[i++];
    }
    // The four numbers are read in this order from the words after the name; the first missing or
    // non-numeric one fails the line, e.g. "label L1 10 20 x 5" stops at x.
    int* places[] = {&c.left, &c.top, &c.width, &c.height};
    for (int* p : places) {
        if (i >= words.size() || !number(words[i], *p)) {
            why = "left, top, width and height must be numbers";
            return false;
        }
        ++i;
    }
    // Zero sizes pass and positions may be negative; only a negative width or height fails.
    if (c.width < 0 || c.height < 0) {
        why = "a negative size";
        return false;
    }
    for (; i < words.size(); ++i) {
        const std::string& w = words[i];
        // An option splits at its first '=', so "caption=a=b" stores "a=b"; a word without '=' is
        // a flag holding "", and a key given twice keeps its last value.
        const auto eq = w.find('=');
        if (eq == std::string::npos)
            c.options[w] = "";
        else
            c.options[w.substr(0, eq)] = w.substr(eq + 1);
    }
    return true;
}

// Where a field's name and its index part begin: "Name[Index+K]".
struct FieldRef {
    // name is the text before '[', index the text inside the brackets before any '+', plus the K
    // after it (0 when absent), indexed whether brackets were written at all.
    std::string name, index;
    int plus = 0;
    bool indexed = false;
};

// Example: "NationName[EnemyEndNation+46]" gives name NationName, index EnemyEndNation, plus 46;
// "Gold" gives name Gold with no index. Fails on an empty name or index, a '[' whose ']' is not
// the last character, or a K that is not wholly a number.
bool parseField(std::string_view f, FieldRef& r) {
    const auto open = f.find('[');
    if (open == std::string_view::npos) {
        r.name = std::string(f);
        return !r.name.empty();
    }
    if (f.back() != ']') return false;
    r.name = std::string(f.substr(0, open));
    // Drops the '[' and the final ']', so "A[3]" leaves "3".
    std::string_view inner = f.substr(open + 1, f.size() - open - 2);
    r.indexed = true;
    // Only the first '+' splits, and everything after it must be the number.
    if (const auto plus = inner.find('+'); plus != std::string_view::npos) {
        std::string_view k = inner.substr(plus + 1);
        auto [end, ec] = std::from_chars(k.data(), k.data() + k.size(), r.plus);
        if (ec != std::errc() || end != k.data() + k.size()) return false;
        inner = inner.substr(0, plus);
    }
    r.index = std::string(inner);
    return !r.name.empty() && !r.index.empty();
}

// Resolves a field to its text: an index that is no literal is read as a field with no indices
// whose text must be a number, then K is added, so with EnemyEndNation holding 2 the example above
// reads NationName at 48. Every failure returns nullopt and sets why.
std::optional<std::string> fieldText(const GameState& st, std::string_view f, std::string& why) {
    FieldRef r;
    if (!parseField(f, r)) {
        why = "the field {" + std::string(f) + "} is not written Name, Name[Index] or Name[Index+K]";
        return std::nullopt;
    }
    if (!schema::FindField(r.name)) {
        why = "no field of the state is named " + r.name;
        return std::nullopt;
    }
    std::vector<int> index;
    if (r.indexed) {
        int i = 0;
        if (!number(r.index, i)) {
            const std::optional<std::string> v = schema::FieldElementText(st, r.index, {});
            if (!v || !number(*v, i)) {
                why = "the index " + r.index + " is no number and no single number of the state";
                return std::nullopt;
            }
        }
        index.push_back(i + r.plus);
    }
    std::optional<std::string> v = schema::FieldElementText(st, r.name, index);
    if (!v) why = "{" + std::string(f) + "} lies outside its field";
    return v;
}

}  // namespace

// The first control with that name, or nullptr; the pointer points into controls and holds only
// until that vector grows.
const EventControlData* EventData::control(std::string_view name) const {
    for (const EventControlData& c : controls)
        if (c.name == name) return &c;
    return nullptr;
}

const std::vector<EventText>* EventData::group(std::string_view name) const {
    auto it = groups.find(std::string(name));
    return it == groups.end() ? nullptr : &it->second;
}

// Errors carry the file name and a line number counted over every line, comment and blank lines
// included, so they point into the file as written.
EventData ReadEventData(std::string_view file, std::string_view text) {
    EventData d;
    d.file = std::string(file);
    // While non-null, lines are texts of this group. It points into the map, whose elements keep
    // their place as further groups are added.
    std::vector<EventText>* group = nullptr;
    bool formSeen = false;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        d.errors.push_back(d.file + ".txt line " + std::to_string(lineNo) + ": " + why);
    };
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;
        if (line.starts_with("== ")) {
            const std::string name(line.substr(3));
            // An empty or repeated group name is reported, and with group cleared the lines after
            // it are read as layout lines until the next header.
            if (name.empty() || d.groups.count(name)) {
                fail("a group needs a name of its own");
                group = nullptr;
                continue;
            }
            group = &d.groups[name];
            continue;
        }
        if (group) {
            // NAME TEXT: the text is everything after the first blank.
            const auto blank = line.find(' ');
            // A line without a blank is a control name alone, which gets an empty text.
            EventText t{std::string(line.substr(0, blank)),
                        blank == std::string_view::npos ? std::string() : std::string(line.substr(blank + 1))};
            // Only controls read before the first group can match, since every line after a group
            // header is a text.
            if (!d.control(t.control)) fail("the text names no control of the window: " + t.control);
            // An unclosed brace gives an empty field and "{a{b}" gives a field holding '{'; each
            // such field is reported, but the text is still kept.
            for (const std::string& f : EventFieldsOf(t.text))
                if (f.empty() || f.find('{') != std::string::npos) fail("a text's braces do not pair");
            group->push_back(std::move(t));
            continue;
        }
        std::vector<std::string> words;
        if (!splitWords(line, words)) {
            fail("a quote is not closed");
            continue;
        }
        std::string why;
        if (words[0] == "form") {
            // A second form line is reported and still read over the first.
            if (formSeen) fail("a second form line");
            formSeen = true;
            if (!readControl(words, true, d.form, why)) fail(why);
        } else if (isKind(words[0])) {
            EventControlData c;
            if (!readControl(words, false, c, why))
                fail(why);
            else if (d.control(c.name))
                fail("a second control named " + c.name);
            else
                d.controls.push_back(std::move(c));
        } else {
            fail("no such kind of control: " + words[0]);
        }
    }
    if (!formSeen) d.errors.push_back(d.file + ".txt: no form line");
    return d;
}

const EventData& EventDataOf(std::string_view file) {
    static std::mutex guard;
    // std::less<> lets find take the string_view without building a string; unique_ptr keeps each
    // EventData at one address, so returned references stay valid as entries are added.
    static std::map<std::string, std::unique_ptr<EventData>, std::less<>> read;
    // The lock covers both the lookup and the first read, so concurrent first calls for one file
    // read it only once.
    std::lock_guard lock(guard);
    auto it = read.find(file);
    if (it == read.end()) {
        const std::string name = std::string(file) + ".txt";
        const std::string_view text = embeddedFile(name);
        auto d = std::make_unique<EventData>(ReadEventData(file, text));
        // Empty text already yields "no form line"; this adds the reason.
        if (text.empty()) d->errors.push_back(name + ": no such file was compiled in");
        it = read.emplace(std::string(file), std::move(d)).first;
    }
    return *it->second;
}

std::vector<std::string> EventFieldsOf(std::string_view text) {
    std::vector<std::string> out;
    // Each '{' pairs with the next '}' after it; searching on from the brace itself means "{a{b}}"
    // yields both "a{b" and "b".
    for (size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
        const size_t end = text.find('}', at);
        if (end == std::string_view::npos) {
            out.emplace_back();  // an open brace: no field
            break;
        }
        out.emplace_back(text.substr(at + 1, end - at - 1));
    }
    return out;
}

// Checks a field as written against the schema alone, without a state, so an index's range is not
// checked here.
bool EventFieldNamesTheState(std::string_view field, std::string* why) {
    auto no = [&](std::string text) {
        if (why) *why = std::move(text);
        return false;
    };
    FieldRef r;
    if (!parseField(field, r)) return no("{" + std::string(field) + "} is not written Name, Name[Index] or Name[Index+K]");
    const schema::FieldDesc* f = schema::FindField(r.name);
    if (!f) return no("no field of the state is named " + r.name);
    // The field must not be a layer and must take exactly one index when written with brackets and
    // none without, so "Name" for a one-index field fails.
    if (f->layer || f->dims != (r.indexed ? 1 : 0)) return no(r.name + " does not take " + (r.indexed ? "one index" : "no index"));
    int i = 0;
    if (r.indexed && !number(r.index, i)) {
        const schema::FieldDesc* index = schema::FindField(r.index);
        // A named index must be a non-text field with no dimensions.
        if (!index || index->text || index->dims != 0) return no("the index " + r.index + " is no single number of the state");
    }
    return true;
}

// Copies the text between fields and puts each field's value in place of its braces: "a{X}b" with
// X reading "7" gives "a7b". Only the first failure is kept, and only when error was empty on
// entry.
std::string FillEventFields(const GameState& st, std::string_view text, std::string* error) {
    std::string out;
    size_t from = 0;
    for (size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', from)) {
        const size_t end = text.find('}', at);
        // From an unclosed '{' on, the rest is copied as it stands, brace included.
        if (end == std::string_view::npos) break;
        out.append(text.substr(from, at - from));
        std::string why;
        if (std::optional<std::string> v = fieldText(st, text.substr(at + 1, end - at - 1), why))
            out += *v;
        else if (error && error->empty())
            *error = why;
        from = end + 1;
    }
    out.append(text.substr(from));
    return out;
}

}  // namespace kalvor
