/*
 * Turns a FormDef table into live controls and timers on a Form, and separately checks a table
 * without building it. After setting the form itself, buildForm makes three passes. It creates and
 * sets up each control under its parent, links labels to the controls they caption once every name
 * exists, then creates the timers. A handler name the lookup cannot resolve, and a missing parent
 * or caption target, each become a message rather than stopping the build. checkLayout walks the
 * same table in declaration order and reports naming, parent and bounds problems as text.
 */
#include "platform/layout.h"

#include <set>

#include "platform/desktop.h"

namespace kalvor::ui {

namespace {
void bindTo(Handler& slot, std::string_view name, const HandlerLookup& lookup, std::vector<std::string>& missing,
            std::string_view owner) {
    // An empty name means the event is unbound and leaves the slot untouched; an unresolved name
    // leaves the slot holding the empty handler and is reported as owner.name.
    if (name.empty()) return;
    slot = lookup(name);
    if (!slot) missing.push_back(std::string(owner) + "." + std::string(name));
}
}  // namespace

std::vector<std::string> buildForm(Form& form, const FormDef& def, const HandlerLookup& lookup, EventLoop& loop,
                                   std::vector<std::unique_ptr<Timer>>& timers) {
    std::vector<std::string> missing;
    form.setBounds(def.left, def.top, def.width, def.height);
    form.setColor(def.color);
    form.title = def.caption;
    form.stayOnTop = def.stayOnTop;
    form.stayBehind = def.stayBehind;
    bindTo(form.onCreate, def.onCreate, lookup, missing, def.name);
    bindTo(form.onDestroy, def.onDestroy, lookup, missing, def.name);
    bindTo(form.onActivate, def.onActivate, lookup, missing, def.name);
    bindTo(form.onClick, def.onClick, lookup, missing, def.name);
    bindTo(form.onDblClick, def.onDblClick, lookup, missing, def.name);
    bindTo(form.onMouseDown, def.onMouseDown, lookup, missing, def.name);
    bindTo(form.onMouseUp, def.onMouseUp, lookup, missing, def.name);

    for (const ControlDef& cd : def.controls) {
        Control* parent = &form;
        if (!cd.parent.empty()) {
            // Rows are built in table order, so a parent must come from an earlier row. An unknown
            // parent is reported and the control goes on the form itself, so the build continues.
            parent = form.find(cd.parent);
            if (!parent) {
                missing.push_back(std::string(def.name) + "." + std::string(cd.name) + ": no parent " + std::string(cd.parent));
                parent = &form;
            }
        }
        auto owned = makeControl(cd.kind, std::string(cd.name));
        // The parent takes ownership of the new control; c is a reference into it.
        Control& c = parent->add(std::move(owned));
        c.setBounds(cd.left, cd.top, cd.width, cd.height);
        c.setHint(cd.hint);
        // An explicit colour makes the control opaque even when transparent is also set;
        // transparent counts only when the colour stays kDefaultColor.
        if (cd.color != kDefaultColor) {
            c.setColor(cd.color);
            c.setTransparent(false);
        } else if (cd.transparent) {
            c.setTransparent(true);
        }
        if (cd.fontColor != kDefaultColor) c.setFontColor(cd.fontColor);
        // A font is set when the size or bold differs from the default; a bold control with
        // fontSize 0 keeps FontSpec's default size.
        if (cd.fontSize || cd.bold) c.setFont({cd.fontSize ? cd.fontSize : FontSpec{}.size, cd.bold});
        switch (cd.kind) {
            case Kind::Label: {
                auto& l = static_cast<Label&>(c);
                l.autoSize = cd.autoSize;
                l.wordWrap = cd.wordWrap;
                l.setCaption(cd.caption);
                break;
            }
            case Kind::Edit: {
                auto& e = static_cast<Edit&>(c);
                e.maxLength = cd.maxLength;
                // The qualified call uses Control's setCaption, not any override Edit has.
                e.Control::setCaption(cd.caption);
                break;
            }
            case Kind::CheckBox:
                c.setCaption(cd.caption);
                static_cast<CheckBox&>(c).initialise(cd.checked);
                break;
            case Kind::RadioButton:
                c.setCaption(cd.caption);
                // An unchecked radio button is never initialised, while a check box always gets
                // its state.
                if (cd.checked) static_cast<RadioButton&>(c).initialise(true);
                break;
            case Kind::HScrollBar:
            case Kind::VScrollBar:
                // Scroll bars get no caption; their range and position come from min, max and
                // position.
                static_cast<ScrollBar&>(c).initialise(cd.min, cd.max, cd.position);
                break;
            default: c.setCaption(cd.caption); break;
        }
        c.setVisible(cd.visible);
        c.setEnabled(cd.enabled);
        bindTo(c.onClick, cd.onClick, lookup, missing, cd.name);
        bindTo(c.onDblClick, cd.onDblClick, lookup, missing, cd.name);
        bindTo(c.onMouseDown, cd.onMouseDown, lookup, missing, cd.name);
        bindTo(c.onMouseUp, cd.onMouseUp, lookup, missing, cd.name);
        bindTo(c.onChange, cd.onChange, lookup, missing, cd.name);
    }

    // This pass runs after every control exists, so a label may name a control declared after it.
    for (const ControlDef& cd : def.controls) {
        if (cd.captionFor.empty()) continue;
        // captionFor on a control that is not a label is reported the same way as a missing
        // target.
        auto* label = cd.kind == Kind::Label ? static_cast<Label*>(form.find(cd.name)) : nullptr;
        Control* target = form.find(cd.captionFor);
        if (label && target) label->captionFor = target;
        else missing.push_back(std::string(def.name) + "." + std::string(cd.name) + ": no control " + std::string(cd.captionFor) + " to be the caption of");
    }

    for (const TimerDef& td : def.timers) {
        // Timer names get the form's name as prefix. Each Timer adds itself to loop when made, and
        // the caller's timers vector owns it from here.
        auto t = std::make_unique<Timer>(loop, std::string(def.name) + "." + std::string(td.name), td.interval, td.enabled);
        if (!td.onTimer.empty()) {
            Handler h = lookup(td.onTimer);
            if (!h) missing.push_back(std::string(td.name) + "." + std::string(td.onTimer));
            else t->onTimer = [h, &form] { h(Event{&form}); };
        }
        timers.push_back(std::move(t));
    }
    return missing;
}

// Only the table is used. Names are checked for duplicates across the form, its controls and its
// timers. Each control's bounds are checked against its parent's size, or the form's for a
// top-level control: left 90 with width 20 in a 100-wide form lies outside unless overhangs is
// set.
std::vector<std::string> checkLayout(const FormDef& def) {
    std::vector<std::string> problems;
    // Seeding the form's name makes a control or timer with that name a duplicate.
    std::set<std::string_view> names{def.name};
    std::map<std::string_view, const ControlDef*> byName;
    auto say = [&](std::string_view ctl, const std::string& what) {
        problems.push_back(std::string(def.name) + "." + std::string(ctl) + ": " + what);
    };
    for (const ControlDef& cd : def.controls) {
        if (cd.name.empty()) say("?", "control without a name");
        if (!names.insert(cd.name).second) say(cd.name, "name used twice");
        // byName fills as the walk goes, so a parent declared later is reported, matching
        // buildForm, which finds parents only among controls already built.
        byName[cd.name] = &cd;
        int pw = def.width, ph = def.height;
        if (!cd.parent.empty()) {
            auto it = byName.find(cd.parent);
            if (it == byName.end()) {
                say(cd.name, "parent not declared before it");
                // Without the parent's size the bounds cannot be checked, so the rest of this
                // control's checks are skipped.
                continue;
            }
            if (it->second->kind != Kind::GroupBox && it->second->kind != Kind::Panel) say(cd.name, "parent is no container");
            pw = it->second->width;
            ph = it->second->height;
        }
        if (cd.width <= 0 || cd.height <= 0) say(cd.name, "empty size");
        bool outside = cd.left + cd.width > pw || cd.top + cd.height > ph;
        // A negative left or top is reported even for an overhanging control; overhangs excuses
        // only running past the right or bottom edge.
        if (cd.left < 0 || cd.top < 0 || (outside && !cd.overhangs))
            say(cd.name, "lies outside its window (" + std::to_string(cd.left) + "," + std::to_string(cd.top) + " " +
                             std::to_string(cd.width) + "x" + std::to_string(cd.height) + " in " + std::to_string(pw) + "x" +
                             std::to_string(ph) + ")");
    }
    for (const TimerDef& td : def.timers)
        if (!names.insert(td.name).second) say(td.name, "name used twice");
    return problems;
}

}  // namespace kalvor::ui
