/*
 * Builds and runs event windows from their data files. layoutOf turns an event's EventDataOf
 * controls and options into a FormDef once per window and caches it; windows whose event has no
 * view fall back to EmptyWindow's layout. The constructor binds activation to refresh,
 * double-click to help, each answer control to answer, and each "shows" control to a handler that
 * updates a label. refresh writes the state's EventContentOf to the controls. answer reads the
 * player's choices into a Command and issues it, and a refusal's texts stay on screen until the
 * next answer or until the window is hidden.
 */
#include "events/ui/event_window.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/empty_window.h"
#include "core/ui/game.h"

namespace kalvor {

namespace {

using ui::Kind;

// Unknown kind strings, including an empty one, become labels.
Kind kindOf(const std::string& k) {
    if (k == "image") return Kind::Image;
    if (k == "button") return Kind::Button;
    if (k == "edit") return Kind::Edit;
    if (k == "listbox") return Kind::ListBox;
    if (k == "combobox") return Kind::ComboBox;
    if (k == "hscrollbar") return Kind::HScrollBar;
    if (k == "vscrollbar") return Kind::VScrollBar;
    if (k == "radio") return Kind::RadioButton;
    if (k == "checkbox") return Kind::CheckBox;
    if (k == "groupbox") return Kind::GroupBox;
    if (k == "panel") return Kind::Panel;
    return Kind::Label;
}

// from_chars leaves v untouched when parsing fails, so "" or "abc" gives otherwise. A leading
// number is still read, so "12px" gives 12.
int numberOr(const std::string& s, int otherwise) {
    int v = otherwise;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// Accepts the names white and black (case-sensitive) or "0x" followed by hex digits; for example,
// "0xFF" gives 255. Anything else, including a bare "0x", gives otherwise.
ui::Color colorOr(const std::string& s, ui::Color otherwise) {
    if (s == "white") return ui::kWhite;
    if (s == "black") return ui::kBlack;
    if (s.starts_with("0x")) {
        ui::Color c = otherwise;
        std::from_chars(s.data() + 2, s.data() + s.size(), c, 16);
        return c;
    }
    return otherwise;
}

// Joined with a control name to form a handler name, such as "answer OK". makeLayout and the
// constructor build the same string, so the two must stay in step.
const char* const kAnswerHandler = "answer ";
// A scroll bar or combo box that shows its choice in a label as it changes.
const char* const kShowsHandler = "shows ";

// A layout made from an event window's data file, with the texts its
// string views point to.
struct MadeLayout {
    // Its controls refer to the vector below, and its handler names refer to names.
    ui::FormDef form;
    std::vector<ui::ControlDef> controls;
    // A deque keeps earlier strings in place as more are added, so the handler names already
    // handed to controls stay valid.
    std::deque<std::string> names;  // handler names made here
};

// Copies each control's geometry and options, defaulting its hint to the form's. Double-click
// opens help if either the control or the form asks for it, and answer controls get their handler
// on onChange or onClick.
void makeLayout(MadeLayout& m, WindowId id) {
    const WindowRow& row = windowRow(id);
    const EventData& data = EventDataOf(row.name);
    const EventWindowDef* ev = FindEventWindow(id);
    const bool formHelp = data.form.has("help");
    // When the form has no hint, an empty string stored in names gives formHint something that
    // outlives this call.
    const std::string& formHint = data.form.options.count("hint") ? data.form.options.at("hint") : m.names.emplace_back();
    for (const EventControlData& c : data.controls) {
        ui::ControlDef d;
        d.name = c.name;
        d.kind = kindOf(c.kind);
        d.left = c.left;
        d.top = c.top;
        d.width = c.width;
        d.height = c.height;
        if (auto it = c.options.find("caption"); it != c.options.end()) d.caption = it->second;
        if (auto it = c.options.find("hint"); it != c.options.end())
            d.hint = it->second;
        else
            d.hint = formHint;
        if (auto it = c.options.find("parent"); it != c.options.end()) d.parent = it->second;
        if (c.has("help") || formHelp) d.onDblClick = "FormDblClick";
        d.transparent = c.has("transparent");
        d.autoSize = c.has("autosize");
        d.wordWrap = c.has("wordwrap");
        d.bold = c.has("bold");
        d.visible = !c.has("hidden");
        d.enabled = !c.has("disabled");
        d.checked = c.has("checked");
        // Defaults: font 0, min 0, max 100, position 0 and maxLength 0 when the option is missing
        // or not a number.
        d.fontSize = numberOr(c.option("font"), 0);
        d.color = colorOr(c.option("color"), ui::kDefaultColor);
        d.fontColor = colorOr(c.option("fontcolor"), ui::kDefaultColor);
        d.min = numberOr(c.option("min"), 0);
        d.max = numberOr(c.option("max"), 100);
        d.position = numberOr(c.option("position"), 0);
        d.maxLength = numberOr(c.option("maxlength"), 0);
        // The handler "shows <name>" is bound in the constructor only when the event has a view.
        if (c.has("shows")) d.onChange = m.names.emplace_back(kShowsHandler + c.name);
        if (ev)
            for (const EventAnswer& a : ev->answers)
                if (a.control == c.name) {
                    // Lists, combo boxes and scroll bars answer as they change.
                    const bool changes = d.kind == Kind::ComboBox || d.kind == Kind::ListBox ||
                                         d.kind == Kind::HScrollBar || d.kind == Kind::VScrollBar;
                    (changes ? d.onChange : d.onClick) = m.names.emplace_back(kAnswerHandler + c.name);
                }
        m.controls.push_back(d);
    }
    m.form.name = row.name;
    m.form.className = row.className;
    m.form.left = data.form.left;
    m.form.top = data.form.top;
    m.form.width = data.form.width;
    m.form.height = data.form.height;
    m.form.color = colorOr(data.form.option("color"), ui::kFaceColor);
    m.form.onActivate = "FormActivate";
    if (formHelp) m.form.onDblClick = "FormDblClick";
    // The form points into m.controls. The MadeLayout is held on the heap and built only once, so
    // the vector is not moved or refilled afterwards.
    m.form.controls = m.controls;
}

// When there is no definition, this returns a static empty one, so row_ always refers to a live
// object that has no answers and no view.
const EventWindowDef& rowOf(WindowId id) {
    static const EventWindowDef none{};
    const EventWindowDef* d = FindEventWindow(id);
    return d ? *d : none;
}

}  // namespace

// Layouts are cached by window index and built on first use; indices that fail isWindow all share
// slot 0.
const ui::FormDef& EventWindow::layoutOf(WindowId id) {
    // Until its event has content, the empty window's layout stands in.
    const EventWindowDef* row = FindEventWindow(id);
    if (!row || !row->view) return EmptyWindow::layoutOf(id);
    static std::array<std::unique_ptr<MadeLayout>, kWindowCount + 1> made;
    const int i = isWindow(windowIndex(id)) ? windowIndex(id) : 0;
    if (!made[static_cast<size_t>(i)]) {
        made[static_cast<size_t>(i)] = std::make_unique<MadeLayout>();
        makeLayout(*made[static_cast<size_t>(i)], id);
    }
    return made[static_cast<size_t>(i)]->form;
}

// layoutOf runs in the base initialiser, before row_ is set.
EventWindow::EventWindow(Game& game, WindowId id) : GameWindow(game, layoutOf(id)), row_(rowOf(id)) {
    setWindowId(id);
    bind("FormActivate", [this](const ui::Event&) { refresh(); });
    bind("FormDblClick", [this](const ui::Event&) { showHelp(EventWindowHelpTopic(st(), windowId())); });
    for (const EventAnswer& a : row_.answers)
        bind(kAnswerHandler + std::string(a.control), [this, &a](const ui::Event&) { answer(a); });
    // A choice shown as it is made: a bar's position times its step, a
    // box's entry. Only the window's own label changes; the choice counts
    // when an answer is given.
    if (row_.view)
        for (const EventControlData& c : EventDataOf(windowName(id)).controls) {
            if (!c.has("shows")) continue;
            const std::string label = c.option("shows");
            const int step = numberOr(c.option("step"), 1);
            // For a bar with step 5 at position 3, the label reads "15".
            bind(kShowsHandler + c.name, [this, label, step](const ui::Event& e) {
                ui::Control* target = find(label);
                if (!target) return;
                if (auto* bar = dynamic_cast<ui::ScrollBar*>(e.sender))
                    target->setCaption(std::to_string(bar->position() * step));
                else if (auto* combo = dynamic_cast<ui::ComboBox*>(e.sender)) {
                    // An index of -1 (nothing chosen) leaves the label as it was.
                    const int i = combo->itemIndex();
                    if (i >= 0 && i < static_cast<int>(combo->items().size()))
                        target->setCaption(combo->items()[static_cast<size_t>(i)]);
                }
            });
        }
    build();
}

// Captions are written first and any refusal texts over them, so a refusal survives re-activation.
// Lists are filled and deselected before states, so a state's choice is the one that remains.
void EventWindow::refresh() {
    const EventContent content = EventContentOf(st(), row_);
    for (const EventText& t : content.captions)
        if (ui::Control* c = find(t.control)) c->setCaption(t.text);
    for (const EventText& t : refusal_)
        if (ui::Control* c = find(t.control)) c->setCaption(t.text);
    for (const EventPicture& p : content.pictures)
        if (auto* image = dynamic_cast<ui::Image*>(find(p.control))) {
            // The picture is fetched at the image's own size and drawn from its top-left corner.
            const ui::Bitmap& b = game.files().get(p.file, image->width(), image->height());
            image->canvas().draw(b, {0, 0, b.width(), b.height()}, 0, 0);
            image->invalidate();
        }
    // An offer of -1 means no offer. Keeping the same offer keeps the player's ticks across
    // refreshes.
    if (content.offer >= 0 && content.offer != offer_) {
        // A new offer starts without a choice.
        offer_ = content.offer;
        for (const EventControlData& d : EventDataOf(windowName(windowId())).controls)
            if (d.kind == "radio" || d.kind == "checkbox") {
                if (auto* radio = dynamic_cast<ui::RadioButton*>(find(d.name))) radio->initialise(false);
                if (auto* box = dynamic_cast<ui::CheckBox*>(find(d.name))) box->initialise(false);
            }
    }
    for (const auto& [name, entries] : content.lists) {
        ui::Control* c = find(name);
        if (auto* list = dynamic_cast<ui::ListBox*>(c)) {
            // New entries clear the selection; a matching state below may set it again.
            list->items() = entries;
            list->setItemIndex(-1);
            list->invalidate();
        } else if (auto* combo = dynamic_cast<ui::ComboBox*>(c)) {
            combo->items() = entries;
            combo->setItemIndex(-1);
            combo->invalidate();
        }
    }
    for (const EventControlState& k : content.states) {
        ui::Control* c = find(k.control);
        if (!c) continue;
        if (k.choice >= 0) {
            if (auto* list = dynamic_cast<ui::ListBox*>(c)) {
                list->setItemIndex(k.choice);
                list->invalidate();
            } else if (auto* combo = dynamic_cast<ui::ComboBox*>(c)) {
                combo->setItemIndex(k.choice);
                combo->invalidate();
            } else if (auto* bar = dynamic_cast<ui::ScrollBar*>(c)) {
                // Shown as the game holds it: a redraw is no answer, and
                // must not send the bar's step back as the player's choice
                // (it would round an amount between two steps).
                bar->initialise(bar->min(), bar->max(), k.choice);
            }
        }
        // 1 shows the control, 0 hides it, and a negative value leaves it as it is.
        if (k.visible >= 0) c->setVisible(k.visible == 1);
    }
}

// Returns a choice numbered from 1, with 0 meaning none. For "Low|Mid|High" with Mid checked, the
// result is 2. A list with no selection (-1) gives 0, a bar gives its raw position without the
// step, and an edit that is not a number gives 0.
int EventWindow::choiceOf(std::string_view name) {
    // "A|B|C": which of the radio buttons is checked.
    if (name.find('|') != std::string_view::npos) {
        int number = 1;
        // For "A|B": "A" is read from 0 to 1, then "B" from 2 up to the end, 3. from then becomes
        // 4, which ends the loop.
        for (size_t from = 0; from <= name.size(); ++number) {
            const size_t bar = std::min(name.find('|', from), name.size());
            if (auto* radio = dynamic_cast<ui::RadioButton*>(find(name.substr(from, bar - from))))
                if (radio->checked()) return number;
            from = bar + 1;
        }
        return 0;
    }
    ui::Control* c = find(name);
    if (auto* list = dynamic_cast<ui::ListBox*>(c)) return list->itemIndex() + 1;
    if (auto* combo = dynamic_cast<ui::ComboBox*>(c)) return combo->itemIndex() + 1;
    if (auto* radio = dynamic_cast<ui::RadioButton*>(c)) return radio->checked() ? 1 : 0;
    if (auto* box = dynamic_cast<ui::CheckBox*>(c)) return box->checked() ? 1 : 0;
    if (auto* bar = dynamic_cast<ui::ScrollBar*>(c)) return bar->position();
    if (auto* edit = dynamic_cast<ui::Edit*>(c)) return numberOr(edit->text(), 0);
    return 0;
}

// Each field that is empty takes the answer's fixed value, and each named field takes the choice
// read from that control. For example, fields {"", "Amount"} give v[0] from values[0] and v[1]
// from Amount's control.
Command EventWindow::answerCommand(const EventAnswer& a) {
    Command c;
    c.id = a.command;
    for (size_t i = 0; i < a.fields.size(); ++i) c.v[i] = a.fields[i].empty() ? a.values[i] : choiceOf(a.fields[i]);
    return c;
}

void EventWindow::answer(const EventAnswer& a) {
    // A check box answers on the click that leaves it ticked; the click
    // that unticks it is no answer.
    if (auto* box = dynamic_cast<ui::CheckBox*>(find(a.control)); box && !box->checked()) return;
    // The choices are read before a hidden window could drop them.
    const Command c = answerCommand(a);
    // The old refusal is dropped before the command is issued, so a new refusal replaces it rather
    // than adding to it.
    dropRefusal();
    for (WindowId w : a.hides)
        if (w != WindowId::None) core().hide(w);
    // If the command is refused, the windows listed in hides are already hidden and the window in
    // shows is still opened.
    if (a.command != CommandId::None)
        if (const IssueResult done = core().issue(c); !done) showRefusal(done.refused);
    if (a.shows != WindowId::None) {
        core().show(a.shows);
        core().bringToFront(a.shows);
    }
}

// Looks for a text group named after the code; for example, code 3 looks for "why refused 3", and
// if there is none, nothing is shown. The texts are filled from the current state and kept in
// refusal_, so refresh can write them again.
void EventWindow::showRefusal(const Refusal& refused) {
    const std::vector<EventText>* group =
        EventDataOf(windowName(windowId())).group("why refused " + std::to_string(refused.code));
    if (!group) return;
    for (const EventText& t : *group) {
        refusal_.push_back({t.control, FillEventFields(st(), t.text)});
        if (ui::Control* c = find(t.control)) c->setCaption(refusal_.back().text);
    }
}

// Blanks the refusal's controls and then refreshes, so the event's own captions return.
void EventWindow::dropRefusal() {
    if (refusal_.empty()) return;
    // The controls take back what the event shows there (nothing, for a
    // line of the refusal's own).
    for (const EventText& t : refusal_)
        if (ui::Control* c = find(t.control)) c->setCaption("");
    refusal_.clear();
    refresh();
}

// Hiding drops the refusal, so the window does not show an old refusal when it reopens.
void EventWindow::setVisible(bool v) {
    if (!v) dropRefusal();
    GameWindow::setVisible(v);
}

}  // namespace kalvor
