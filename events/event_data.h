// What an event window shows, as data: each event window with content has
// a file of its own in events/data/ (its object name and ".txt"), compiled
// into the program, that holds the window's layout and its texts. The rules
// never draw: they pick which groups of texts stand for the event (the
// row's view, events/event_windows.h) and the state fills the texts'
// fields; the window lays itself out from the same file and shows the
// captions the rules resolved.
//
// The file, line by line ('#' starts a comment line, blank lines are
// skipped):
//
//   form LEFT TOP WIDTH HEIGHT [options]     the window itself
//   KIND NAME LEFT TOP WIDTH HEIGHT [options] a control: label, image,
//                                           button, edit, listbox, combobox,
//                                           hscrollbar, vscrollbar, radio,
//                                           checkbox, groupbox, panel
//   == GROUP                                 the texts of one group follow
//                                           (the groups come after the layout)
//   NAME TEXT                                control NAME shows TEXT: all
//                                           after the first blank, as it
//                                           stands (leading blanks too)
//   NAME                                     control NAME shows nothing
//
// Options are `key=value` (a value with blanks in double quotes) or a bare
// flag: caption, hint (a form's hint is every control's), color and
// fontcolor (white, black, or 0xRRGGBB), font (size), parent, min, max,
// position, maxlength, shows (a scroll bar or combo box writes its choice
// into the label it names as the player makes it: a bar its position
// times its step, a box its entry) and step; the flags transparent, autosize, wordwrap, bold,
// hidden, disabled, checked and help (a double click opens the help; on the
// form line: the form and every control that has no help of its own).
//
// Besides the groups of its file, a window's view (events/event_windows.h)
// may give texts read from another compiled-in file (the persons' names
// and offers, for one) and, for an image control, the name of the
// generated picture it shows (a person's portrait): the window draws that
// picture over the control's own from its top left corner.
//
// A text's field is written {Name} or {Name[Index]} or {Name[Index+K]}:
// Name is a field of the game state, Index a number or a field of the
// state (plus K), so "{NationName[EnemyEndNation+46]}" names the nation of
// the player in EnemyEndNation. Braces are not otherwise allowed.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kalvor {

struct GameState;

struct EventControlData {
    std::string kind;  // "label", "image", ...
    std::string name;
    int left = 0, top = 0, width = 0, height = 0;
    std::map<std::string, std::string> options;  // a flag holds ""
    bool has(const std::string& key) const { return options.count(key) != 0; }
    std::string option(const std::string& key, const std::string& otherwise = "") const {
        auto it = options.find(key);
        return it == options.end() ? otherwise : it->second;
    }
};

// One control's text in a group.
struct EventText {
    std::string control;
    std::string text;
};

// A picture the rules choose for an image control: the picture file's
// name (a generated picture of assets/, such as a person's portrait).
struct EventPicture {
    std::string control;
    std::string file;
};

struct EventData {
    std::string file;  // the object name of the window ("vorinfo")
    EventControlData form;
    std::vector<EventControlData> controls;
    std::map<std::string, std::vector<EventText>> groups;
    std::vector<std::string> errors;  // "vorinfo.txt line 4: ..."; none for a good file

    const EventControlData* control(std::string_view name) const;
    const std::vector<EventText>* group(std::string_view name) const;
};

// Reads an event window's file from its text; errors are collected, never
// thrown.
EventData ReadEventData(std::string_view file, std::string_view text);

// The compiled-in file of the window of that object name, read once; an
// empty EventData (with an error) where no such file was compiled in.
const EventData& EventDataOf(std::string_view file);

// A text with its fields filled from the state. A field that cannot be
// read (no such field, an index outside its range) is left empty and, when
// `error` is given, described there.
std::string FillEventFields(const GameState& st, std::string_view text, std::string* error = nullptr);

// The fields a text names, as written between its braces.
std::vector<std::string> EventFieldsOf(std::string_view text);

// Whether a field as written names the state: its name a field of the
// state, its index a number or a field of the state. When not, why.
bool EventFieldNamesTheState(std::string_view field, std::string* why = nullptr);

}  // namespace kalvor
