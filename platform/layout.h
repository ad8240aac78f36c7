// Window layouts as data: each window declares its controls in one table
// (name, kind, place, caption, hint, handlers), the way a form designer
// stores them. Handlers are named; the window binds the names to its
// methods, and whatever stays unbound is reported.
#pragma once

#include "platform/toolkit_only.h"

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/event_loop.h"

namespace kalvor::ui {

constexpr Color kDefaultColor = 0xFF000000;  // "as the kind of control has it"

// Whether a press on a control reaches its window's shared gestures (the
// drag, the right-click hide): by its kind (all but edits, lists, combo
// boxes and scroll bars), always, or never. A control that binds a press
// or a release of its own keeps it and gets neither.
enum class Gestures : uint8_t { ByKind, Yes, No };

struct ControlDef {
    std::string_view name;
    Kind kind = Kind::Label;
    int left = 0, top = 0, width = 0, height = 0;
    std::string_view caption = {};
    std::string_view hint = {};
    // Handler names, empty where the event is not bound.
    std::string_view onClick = {};
    std::string_view onDblClick = {};
    std::string_view onMouseDown = {};
    std::string_view onMouseUp = {};
    std::string_view onChange = {};
    std::string_view parent = {};  // a group box or panel of the same window
    bool visible = true;
    bool enabled = true;
    bool checked = false;  // check boxes and radio buttons
    int min = 0, max = 100, position = 0;  // scroll bars
    Color color = kDefaultColor;
    Color fontColor = kDefaultColor;
    int fontSize = 0;  // 0: the default size
    bool bold = false;
    bool transparent = false;  // labels, check boxes and radio buttons are always
    bool autoSize = false;     // labels
    bool wordWrap = false;     // labels
    int maxLength = 0;         // edits
    // A picture larger than its window in the layout: the window is sized
    // to show more of it at run time (by screen size, by content).
    bool overhangs = false;
    Gestures gestures = Gestures::ByKind;
    // Labels: the check box or radio button of the same window whose
    // caption this label shows; a click on the label is a click on it.
    std::string_view captionFor = {};
};

struct TimerDef {
    std::string_view name;
    int interval = 1000;
    bool enabled = true;
    std::string_view onTimer = {};
};

struct FormDef {
    std::string_view name;
    std::string_view className;
    int left = 0, top = 0, width = 0, height = 0;
    std::string_view caption = {};
    Color color = kFaceColor;
    bool visible = false;
    bool stayOnTop = false;
    bool stayBehind = false;  // under every other form
    bool maximised = false;   // fills the desktop
    std::string_view onCreate = {};
    std::string_view onDestroy = {};
    std::string_view onActivate = {};
    std::string_view onClick = {};
    std::string_view onDblClick = {};
    std::string_view onMouseDown = {};
    std::string_view onMouseUp = {};
    // The form's help topic: a double click on the form, and on every
    // control that names "FormDblClick", opens the help there; -1: none.
    int helpTopic = -1;
    std::span<const ControlDef> controls = {};
    std::span<const TimerDef> timers = {};
};

// Looks a handler up by name; an empty function when there is none.
using HandlerLookup = std::function<Handler(std::string_view)>;

// Creates the controls and timers of a layout on a form, binding handler
// names through lookup. Returns the names that could not be bound.
std::vector<std::string> buildForm(Form& form, const FormDef& def, const HandlerLookup& lookup, EventLoop& loop,
                                   std::vector<std::unique_ptr<Timer>>& timers);

// Problems of a layout that need no running window: duplicate names,
// unknown parents, controls outside their window or parent.
std::vector<std::string> checkLayout(const FormDef& def);

}  // namespace kalvor::ui
