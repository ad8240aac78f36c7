/*
 * Drives the fortress window for one map tile that the player clicked. OpenFortress stores the
 * click in local state, and tileX and tileY turn that pixel into a tile each time one is needed.
 * RefreshFortressWindow fills the ruler, volunteer and garrison lines; for the player's own
 * fortress it also offers recruitment while the tile is idle, and for a foreign one it shrinks the
 * window and scales the figures by espionage. Button1Click issues the recruitment order and shows
 * its outcome. Timer2Timer paints the training bar onto the picture, and refresh erases that bar
 * once training has ended, recognising it by a green pixel.
 */
#include "realm/ui/fortress_window.h"

#include <vector>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "help/ui/help_window.h"
#include "mapview/people_topics.h"
#include "mapview/ui/people_graphics.h"
#include "realm/capital_info.h"
#include "realm/recruitment.h"
#include "state/guarded.h"
#include "state/local_player.h"

namespace kalvor {

namespace fortress_layout {
using ui::Kind;

constexpr ui::Color kParchment = ui::rgb(222, 206, 170);
constexpr ui::Color kRed = ui::rgb(255, 0, 0);
// kGreen is also the marker that refresh reads back from the canvas to learn that a training bar
// is still painted.
constexpr ui::Color kGreen = ui::rgb(0, 128, 0);

ui::ControlDef label(std::string_view name, int left, int top, int width, std::string_view caption,
                     std::string_view dbl) {
    return {.name = name, .kind = Kind::Label, .left = left, .top = top, .width = width, .height = 13,
            .caption = caption, .onDblClick = dbl, .transparent = true};
}

// ComboBox1, ScrollBar1, Label10, CheckBox1 and Button1 form the recruitment group, visible only
// for an idle own fortress; the slider's maximum of 100 is replaced by FortressSliderMax on
// refresh.
std::vector<ui::ControlDef> makeControls() {
    return {
        {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 282, .height = 206,
         .onDblClick = "FormDblClick"},
        label("Label7", 30, 24, 80, "Ruler:", "Label7DblClick"),
        label("Label4", 115, 24, 140, "", "Label7DblClick"),
        label("Label8", 30, 42, 80, "Volunteers:", "Label8DblClick"),
        label("Label5", 115, 42, 140, "", "Label8DblClick"),
        label("Label9", 30, 60, 80, "Garrison:", "FormDblClick"),
        label("Label6", 115, 60, 140, "", "FormDblClick"),
        label("Label1", 30, 96, 220, "Cathegory:", "Label10DblClick"),
        label("Label2", 30, 120, 220, "Soldier-Number:", "Label10DblClick"),
        label("Label3", 30, 144, 220, "Fast Recruit:", "Label10DblClick"),
        {.name = "ComboBox1", .kind = Kind::ComboBox, .left = 125, .top = 92, .width = 130, .height = 20,
         .onDblClick = "Label10DblClick"},
        {.name = "ScrollBar1", .kind = Kind::HScrollBar, .left = 125, .top = 118, .width = 95, .height = 16,
         .onChange = "ScrollBar1Change", .min = 0, .max = 100, .position = 0},
        label("Label10", 225, 120, 30, "0", "Label10DblClick"),
        {.name = "CheckBox1", .kind = Kind::CheckBox, .left = 125, .top = 142, .width = 16, .height = 16},
        {.name = "Button1", .kind = Kind::Button, .left = 175, .top = 140, .width = 80, .height = 22,
         .caption = "Confirm", .hint = "This orders the training of the unit.", .onClick = "Button1Click"},
    };
}

// Ticks every 167 ms whether or not the window is shown; Timer2Timer returns at once while it is
// hidden.
constexpr ui::TimerDef kTimers[] = {
    {.name = "Timer2", .interval = 167, .enabled = true, .onTimer = "Timer2Timer"},
};

const ui::FormDef& layoutDef() {
    // Built once on the first call and kept in a function-local static.
    static const std::vector<ui::ControlDef> controls = makeControls();
    static const ui::FormDef def{
        .name = "bollwerke",
        .className = "Tbollwerke",
        .left = 240,
        .top = 120,
        .width = 282,
        .height = 206,
        .caption = "bollwerke",
        .color = kParchment,
        .onCreate = "FormCreate",
        .onActivate = "FormActivate",
        .helpTopic = 156,
        .controls = controls,
        .timers = kTimers,
    };
    return def;
}

// The codes that mark a tile as training; Timer2Timer uses code - 20 as the index into
// FortressRecruitProgress.
bool training(int code) { return code >= fortcode::kFirstTraining && code <= fortcode::kLastTraining; }
}  // namespace fortress_layout

Tbollwerke::Tbollwerke(Game& game) : GameWindow(game, fortress_layout::layoutDef()) {
    bind("FormCreate", &Tbollwerke::FormCreate);
    bind("FormActivate", &Tbollwerke::FormActivate);
    bind("Button1Click", &Tbollwerke::Button1Click);
    bind("ScrollBar1Change", &Tbollwerke::ScrollBar1Change);
    bind("Timer2Timer", &Tbollwerke::Timer2Timer);
    bind("Label8DblClick", [this](const ui::Event&) { showHelp(158); });
    bind("Label10DblClick", [this](const ui::Event&) { showHelp(158); });
    // Opens the help topic of the people that owns the clicked tile; when there is none, it raises
    // the help window on the topic it already had.
    bind("Label7DblClick", [this](const ui::Event&) {
        const GameState& s = st();
        const int x = tileX(), y = tileY();
        // A tile off the map counts as owner 0.
        const int owner = inMap(x, y) ? s.OwnerLayer(x, y) : 0;
        if (const int topic = NationPeopleTopic(owner); topic > 0) {
            showHelp(topic);
        } else if (Thelp* help = this->game.w.help) {
            help->show();  // the topic set before stays
            help->bringToFront();
        }
    });
    build();
}

void Tbollwerke::FormCreate(const ui::Event&) {
    auto& combo = get<ui::ComboBox>("ComboBox1");
    // The sixteen kinds are added in order, so item index + 1 is the kind number that Button1Click
    // and FortressSliderMax expect.
    for (int k = 1; k <= 16; ++k) combo.items().emplace_back(recruitKind(k)->name);
    combo.setItemIndex(0);
    scrollBar("ScrollBar1").largeChange = 100;
    // The face under the ornament frame the people's dressing draws later.
    image("Image1").canvas().fill(fortress_layout::kParchment);
}

// Tiles are 50 pixels square and 1-based from the view origin: ViewOriginX 10 and a click at x =
// 125 give 10 + 2 + 1 = 13.
int Tbollwerke::tileX() { return st().ViewOriginX + st().FortressClickX / 50 + 1; }
int Tbollwerke::tileY() { return st().ViewOriginY + st().FortressClickY / 50 + 1; }
bool Tbollwerke::ownFortress() {
    const int x = tileX(), y = tileY();
    // Requires a non-zero local nation, so a player without a nation never matches a tile whose
    // owner is 0.
    return inMap(x, y) && LocalNation(st()) != 0 && st().OwnerLayer(x, y) == LocalNation(st());
}

// The fortress's scene inside the ornament frame; it also wipes a finished
// training bar.
void Tbollwerke::paintScene() {
    ui::Image& im = image("Image1");
    ui::Bitmap& c = im.canvas();
    // The picture is copied to (18, 18), 246 by 170 pixels, which covers the bar's area at y
    // 170..180; without the picture only a brown outline is drawn.
    if (const auto& p = game.bitmaps.PictureBitmaps[14]) c.draw(*p, {0, 0, 246, 170}, 18, 18);
    else c.frameRect({18, 18, 246, 170}, ui::rgb(120, 90, 50));
    im.invalidate();
}

// The scene, and the frame's bottom edge where the window ends: below the
// recruitment of an own fortress, below the three lines of a foreign one.
// The rest of the frame stays as the people's dressing drew it.
void Tbollwerke::paintPicture() {
    paintScene();
    ui::Image& im = image("Image1");
    // The edge is at 188 for the 206-pixel window of an own fortress and at 72 for the 90-pixel
    // window of a foreign one.
    DrawFortressBottomEdge(game, im.canvas(), ownFortress() ? 188 : 72);
    im.invalidate();
}

void Tbollwerke::OpenFortress(int clickX, int clickY) {
    LocalState& s = local();
    // The click is stored first because every later step reads the tile from it; the uint16 casts
    // wrap negative values.
    s.FortressClickX = static_cast<uint16_t>(clickX);
    s.FortressClickY = static_cast<uint16_t>(clickY);
    show();
    bringToFront();
    paintPicture();
    RefreshFortressWindow();
}

void Tbollwerke::FormActivate(const ui::Event&) { RefreshFortressWindow(); }

void Tbollwerke::refresh() {
    if (!visible()) return;
    RefreshFortressWindow();
    // A finished bar is erased.
    const int x = tileX(), y = tileY();
    const int code = inMap(x, y) ? st().RecruitmentLayer(x, y) : 0;
    // A tile that is testing or has a code above 20 keeps its bar; otherwise a green pixel at (31,
    // 171), which the bar holds once its progress reaches 2, shows that a bar is left to erase.
    if (code != fortcode::kTesting && !(code > 20) && image("Image1").canvas().pixel(31, 171) == fortress_layout::kGreen)
        paintScene();
}

void Tbollwerke::setLines(int code) {
    // Overwrites the fixed captions "Cathegory:", "Soldier-Number:" and "Fast Recruit:" with the
    // three notice lines for the code.
    const NoticeLines lines = FortressCodeLines(code);
    label("Label1").setCaption(lines[0]);
    label("Label2").setCaption(lines[1]);
    label("Label3").setCaption(lines[2]);
}

void Tbollwerke::RefreshFortressWindow() {
    const GameState& s = st();
    const int x = tileX(), y = tileY();
    if (!inMap(x, y)) return;
    const int owner = s.OwnerLayer(x, y);
    const int region = s.RegionLayer(x, y);
    // An invalid region counts as 0 volunteers, and a negative count is shown as 0.
    const int64_t volunteers = isRegion(region) ? s.RegionVolunteers[region] : 0;
    const bool own = ownFortress();
    if (own) {
        label("Label5").setCaption(volunteers < 0 ? "0" : std::to_string(volunteers));
        label("Label6").setCaption(std::to_string(s.GarrisonLayer(x, y)));
        setBounds(left(), top(), width(), 206);
    } else {
        const int e = owner >= 1 && owner <= kNationCount ? s.EspionageLevel[owner] : 0;
        // Espionage below 2 hides the figures, level 2 shows tenths (1234 volunteers read 123),
        // and higher levels show exact numbers; an owner out of range counts as level 0.
        if (e < 2) {
            label("Label5").setCaption("Not Available");
            label("Label6").setCaption("Not Available");
        } else {
            const int div = e == 2 ? 10 : 1;
            label("Label5").setCaption(volunteers < 0 ? "0" : std::to_string(volunteers / div));
            label("Label6").setCaption(std::to_string(s.GarrisonLayer(x, y) / div));
        }
        setBounds(left(), top(), width(), 90);
    }
    label("Label4").setCaption(owner >= 1 && owner <= kNationCount ? s.NationName[owner].str() : "");
    // A foreign fortress stops here; its 90-pixel window cuts off the recruitment area.
    if (!own) return;
    const int code = RefreshFortressCode(s, x, y);
    const bool idle = code == fortcode::kIdle;
    if (idle) {
        auto& bar = scrollBar("ScrollBar1");
        // The slider may not exceed half the volunteers or the cap: with 3000 volunteers a
        // position of 2500 drops to 1500, and a castle caps it at 2000.
        const int64_t v = volunteers / 2;
        const int cap = s.FortificationLayer(x, y) == fortification::kCastle ? 2000 : 4000;
        if (bar.position() > v) bar.setPosition(v < 1 ? 0 : static_cast<int>(v));
        if (bar.position() > cap) bar.setPosition(cap);
        bar.setMax(FortressSliderMax(s, x, y, get<ui::ComboBox>("ComboBox1").itemIndex() + 1));
        setLines(code);
    } else if (!(code >= fortcode::kTesting && code <= fortcode::kNoSlot)) {
        setLines(code);
    }
    for (auto n : {"ComboBox1", "ScrollBar1", "Label10", "CheckBox1", "Button1"}) find(n)->setVisible(idle);
    // Called so that Label10 follows any clamped slider position.
    ScrollBar1Change({});
}

void Tbollwerke::ScrollBar1Change(const ui::Event&) {
    label("Label10").setCaption(CutNumber(scrollBar("ScrollBar1").position(), 4));
}

void Tbollwerke::Button1Click(const ui::Event&) {
    const int kind = get<ui::ComboBox>("ComboBox1").itemIndex() + 1;
    // With no entry selected, itemIndex + 1 gives 0 and no order is sent.
    if (kind < 1) return;  // no category chosen: no order
    const int x = tileX(), y = tileY();
    const IssueResult done = issue(cmd::RecruitInFortress{.X = static_cast<int16_t>(x),
                                                          .Y = static_cast<uint8_t>(y),
                                                          .Kind = static_cast<uint8_t>(kind),
                                                          .Count = scrollBar("ScrollBar1").position(),
                                                          .Forced = checkBox("CheckBox1").checked() ? uint8_t{1} : uint8_t{0}});
    // The window shows the order's outcome: a training slot or why it was
    // refused, a refusal until the notice timer's third tick.
    int code = done ? done.code : done.refused.code;
    if (!done) {
        // A refusal that carries no code of its own shows the code stored on the tile instead.
        if (code == 0) code = st().RecruitmentLayer.valueAt(x, y);
        NoteFortressRefusal(local(), x, y, code);
    }
    // The group hides after any outcome; a later refresh shows it again only if the tile has
    // returned to idle.
    for (auto n : {"ComboBox1", "ScrollBar1", "Label10", "CheckBox1", "Button1"}) find(n)->hide();
    setLines(code);
}

void Tbollwerke::Timer2Timer(const ui::Event&) {
    using fortress_layout::training, fortress_layout::kRed, fortress_layout::kGreen;
    if (!visible()) return;
    const GameState& s = st();
    const int x = tileX(), y = tileY();
    if (!inMap(x, y)) return;
    const int code = s.RecruitmentLayer(x, y);
    if (!training(code)) return;
    // The bar is 220 pixels wide, red under a green part as wide as the progress: a progress of
    // 110 fills half of it.
    const int progress = s.FortressRecruitProgress[code - 20];
    // From 219 on the bar is no longer painted; refresh erases it once the tile's code leaves the
    // training range.
    if (progress >= 219) return;
    ui::Image& im = image("Image1");
    ui::Bitmap& c = im.canvas();
    c.fillRect({30, 170, 220, 10}, kRed);
    c.fillRect({30, 170, progress, 10}, kGreen);
    im.invalidate();
}

}  // namespace kalvor
