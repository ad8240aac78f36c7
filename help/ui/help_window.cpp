/*
 * Builds the help window from a static control table and shows help pages in it. The help_layout
 * namespace makes the label and handler names once. It then lays out a window-sized picture, a
 * fixed "H E L P" caption, a title label and the text lines, and gives the lines from
 * kHelpFirstLinkLabel onward a click handler name. The constructor binds FormActivate and one
 * lambda per link line under those same names. Each activation or link click fills page_ through
 * DisplayHelp or FollowHelpLink, copies its captions into the labels, resizes the window to the
 * page and redraws the picture and border.
 */
#include "help/ui/help_window.h"

#include <string>
#include <vector>

#include "state/local_state.h"
#include "core/ui/game.h"
#include "multiplayer/ui/first_choice_menu.h"

namespace kalvor {

namespace help_layout {
using ui::Kind;

constexpr int kPictureWidth = 590;
constexpr int kPictureHeight = 410;
constexpr int kHelpPicture = 33;  // "helpwaffen.bmp" in the picture table

// The first kHelpLastLine+1 entries are "Label0", "Label1" and so on; the same number of
// "LabelnClick" names follow. The vector is static because labelName and clickName hand out
// string_views into it, and the control table and the bindings keep those views.
const std::vector<std::string>& names() {
    static const std::vector<std::string> n = [] {
        std::vector<std::string> v;
        for (int i = 0; i <= kHelpLastLine; ++i) v.push_back("Label" + std::to_string(i));
        for (int i = 0; i <= kHelpLastLine; ++i) v.push_back("Label" + std::to_string(i) + "Click");
        return v;
    }();
    return n;
}
std::string_view labelName(int n) { return names()[static_cast<size_t>(n)]; }
// The click names start after all the label names, so line n reads index kHelpLastLine+1+n.
std::string_view clickName(int n) { return names()[static_cast<size_t>(kHelpLastLine + 1 + n)]; }

const std::vector<ui::ControlDef>& controls() {
    static const std::vector<ui::ControlDef> c = [] {
        std::vector<ui::ControlDef> v;
        v.push_back({.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = kPictureWidth,
                     .height = kPictureHeight, .overhangs = true});
        v.push_back({.name = "Label45", .kind = Kind::Label, .left = 112, .top = 5, .width = 40, .height = 13,
                     .caption = "H E L P", .hint = "voluminous help-system, with links to other topics",
                     .transparent = true, .autoSize = true});
        // The title label has a fixed place; the text lines below take their positions from
        // HelpLineLeft and HelpLineTop.
        v.push_back({.name = labelName(kHelpTitleLabel), .kind = Kind::Label, .left = 16, .top = 18, .width = 8,
                     .height = 13, .transparent = true, .autoSize = true});
        for (int n = kHelpFirstLine; n <= kHelpLastLine; ++n) {
            ui::ControlDef d{.name = labelName(n), .kind = Kind::Label, .left = HelpLineLeft(n), .top = HelpLineTop(n),
                             .width = 8, .height = 13, .transparent = true, .autoSize = true};
            // A single click and a double click both go to the same handler name, so both follow
            // the link.
            if (n >= kHelpFirstLinkLabel) d.onClick = d.onDblClick = clickName(n);
            v.push_back(d);
        }
        return v;
    }();
    return c;
}

const ui::FormDef& windowLayout() {
    static const ui::FormDef f{
        .name = "help",
        .className = "Thelp",
        .left = 154,
        .top = 100,
        .width = kHelpNarrowWidth,
        .height = kHelpWideHeight,
        .caption = "help",
        .color = ui::kWhite,
        .onActivate = "FormActivate",
        .controls = controls(),
    };
    return f;
}
}  // namespace help_layout

// Each handler is bound under the name that the control table gives in onActivate or onClick, so
// that each name resolves to this window's methods.
Thelp::Thelp(Game& game) : GameWindow(game, help_layout::windowLayout()) {
    bind("FormActivate", &Thelp::FormActivate);
    for (int n = kHelpFirstLinkLabel; n <= kHelpLastLine; ++n)
        bind(help_layout::clickName(n), [this, n](const ui::Event&) { LinkClick(n); });
    build();
}

// A hidden window is not redrawn here; it shows the current topic the next time it activates.
void Thelp::refresh() {
    if (visible()) FormActivate(ui::Event{this});
}

// Clear, show the topic asked for, frame.
void Thelp::FormActivate(const ui::Event&) {
    DisplayHelp(local(), page_);
    showPage();
}

void Thelp::LinkClick(int label) {
    FollowHelpLink(local(), page_, label);
    showPage();
    bringToFront();
}

void Thelp::showPage() {
    // This copies from the title label through the last line by the same index, so page_.label
    // must hold at least kHelpLastLine+1 captions.
    for (int n = kHelpTitleLabel; n <= kHelpLastLine; ++n)
        label(help_layout::labelName(n)).setCaption(page_.label[static_cast<size_t>(n)]);
    // The window keeps its position and takes its size from the page. DrawHelpFrame reads width()
    // and height(), so it must run after this call.
    setBounds(left(), top(), page_.width, page_.height);
    DrawHelpFrame();
}

// The arms picture behind the text, and the menu's border strips around
// the window's current size: one strip per edge up to 300 pixels, two above.
void Thelp::DrawHelpFrame() {
    ui::Image& img = image("Image1");
    ui::Bitmap& c = img.canvas();
    c.fill(ui::kWhite);
    // If the picture is not loaded, the background stays plain white. The picture is drawn 4
    // pixels in, inside the border strips.
    if (const ui::Bitmap* b = game.bitmaps.PictureBitmaps[help_layout::kHelpPicture].get())
        c.draw(*b, {0, 0, kHelpWideWidth, kHelpWideHeight}, 4, 4);
    Terstwahl* menu = game.w.erstwahl;
    // Without the menu window or its two image lists, only the background and picture are drawn.
    if (!menu || menu->ImageList25.count() == 0 || menu->ImageList26.count() == 0) return;
    const int w = width(), h = height();
    // Any width other than kHelpNarrowWidth counts as wide.
    const bool wide = w != kHelpNarrowWidth;
    // ImageList25 gives the top and bottom strips, at y 0 and y h-4; ImageList26 gives the left
    // and right strips, at x 0 and x w-4.
    menu->ImageList25.draw(c, 0, 0, 0);
    menu->ImageList25.draw(c, 0, h - 4, 0);
    if (wide) {
        menu->ImageList25.draw(c, 300, 0, 0);
        menu->ImageList25.draw(c, 300, h - 4, 0);
    }
    menu->ImageList26.draw(c, 0, 0, 0);
    menu->ImageList26.draw(c, w - 4, 0, 0);
    // The vertical strips double when the window is wide or taller than 300 pixels; at narrow
    // width and height 450, only the second pair at y 300 is added.
    if (wide || h > 300) {
        menu->ImageList26.draw(c, 0, 300, 0);
        menu->ImageList26.draw(c, w - 4, 300, 0);
    }
}

}  // namespace kalvor
