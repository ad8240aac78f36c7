/*
 * Builds and runs the capital window, which has three pages: general information, the city view
 * with its building bars, and military terms with recruitment. The layout comes once from tables
 * and loops in capital_layout. The constructor binds each event name used there to a handler
 * before build(). The page is kept in the local CityViewPage. The page buttons set it, and
 * activation (saaktiv) reads it back after narrowing the soldier bar to the capital shown. Two
 * timers refresh the information and military pages and redraw the recruitment bar and the city
 * picture. Clicks on a building bar choose a building, and a click on the city picture orders it
 * on the square clicked.
 */
#include "realm/ui/capital_window.h"

#include <string>
#include <vector>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "help/ui/help_window.h"
#include "mapview/people_topics.h"
#include "realm/capital_info.h"
#include "realm/city_building.h"
#include "realm/recruitment.h"
#include "state/guarded.h"
#include "state/local_player.h"

namespace kalvor {

namespace capital_layout {
using ui::Kind;

// The form's colour, the information box's colour and the ground that each building bar is filled
// with before its pictures are drawn.
constexpr ui::Color kSilver = ui::rgb(192, 192, 192);
constexpr ui::Color kRed = ui::rgb(255, 0, 0);
constexpr ui::Color kGreen = ui::rgb(0, 128, 0);
// Width of the recruitment progress image Image2 and the most that paintRecruitBar will paint of
// the progress, so a progress of 300 still draws a full bar of 220 pixels.
constexpr int kBarWidth = 220;

// Every label is 13 pixels high and transparent. An empty parent puts it on the form itself, and a
// double click goes to FormDblClick unless another event name is given.
ui::ControlDef label(std::string_view name, int left, int top, int width, std::string_view caption,
                     std::string_view parent = {}, std::string_view hint = {},
                     std::string_view dbl = "FormDblClick") {
    return {.name = name, .kind = Kind::Label, .left = left, .top = top, .width = width, .height = 13,
            .caption = caption, .hint = hint, .onDblClick = dbl, .parent = parent, .transparent = true};
}

// A building's name label above its bar with its hint and, where the
// design has one, its price label (the design's figures, not the prices
// charged).
struct BarLabel {
    std::string_view name, caption, priceName, price;
    // topic is the help topic that barTopic returns for the name and price labels. The name also
    // serves as the event name of the label's own double click.
    int left, top, width, topic;
    std::string_view hint;
};
constexpr std::string_view kPleasure = "Serves for the pleasure of the citizens.";
constexpr std::string_view kEconomy = "Improves economy and prosperity.";
// The price label sits right after its name label at left + width: School at 169 + 60 = 229, 32
// wide. The entries with no price label have their prices in kPriceList instead. Left and top are
// relative to the form, in line with the bar images drawn below them.
constexpr BarLabel kBarLabels[] = {
    {"Label29", "Theatre", {}, {}, 5, 35, 41, 161, kPleasure},
    {"Label30", "Baths", {}, {}, 46, 35, 41, 162, kPleasure},
    {"Label31", "Library", {}, {}, 87, 35, 41, 165,
     "Improves education, knowledge and so prosperity and mood of citizens."},
    {"Label34", "Silo", {}, {}, 128, 35, 41, 170, "Allows the storage of goods of the whole kingdom."},
    {"Label32", "School", "Label57", "500", 169, 35, 60, 168, "Is also good for education and depends on teachers."},
    {"Label33", "Dungeon", "Label58", "500", 260, 35, 60, 169, "Serves for the reduction of criminality."},
    {"Label35", "Smithy", "Label59", "500", 351, 35, 50, 145, "Produces weapon-parts for the whole kingdom."},
    {"Label36", "Stadium", "Label60", "1500", 10, 84, 55, 160, kPleasure},
    {"Label37", "Marketplace", "Label61", "2000", 102, 84, 65, 163, kEconomy},
    {"Label38", "City Port", "Label62", "1500", 194, 84, 55, 171, kEconomy},
    {"Label39", "Administration Centre", "Label63", "7000", 286, 84, 110, 172,
     "Serves for the coordination of the clerks."},
    {"label40", "Palace", "label55", "4000", 104, 164, 45, 173, "Impresses the citizens, except they are poor."},
    {"label28", "Aqueduct", "label56", "3000", 197, 164, 55, 164,
     "Improves the hygiene and increases the population."},
    {"Label41", "Church", {}, {}, 340, 164, 40, 167, "Promotes Christianity and delights Christians."},
    {"Label42", "Mosque", {}, {}, 383, 164, 40, 166, "Promotes Islam and delights Moslems."},
};
// One row of the price list at the left side of the view page, for the buildings whose bar label
// carries no price.
struct PriceRow {
    std::string_view name, caption, priceName, price;
    int topic;
};
// Row i is laid out at top 180 + 12 * i, so the six rows run from 180 to 240.
constexpr PriceRow kPriceList[] = {
    {"label43", "Theatre", "label49", "350", 161}, {"label44", "Baths", "label50", "450", 162},
    {"label45", "Library", "label51", "450", 165}, {"label46", "Silo", "label52", "350", 170},
    {"label47", "Church", "label53", "1500", 167}, {"label48", "Mosque", "label54", "1500", 166},
};

constexpr std::string_view kInfoHint = "These are general not military infos about this region.";
constexpr std::string_view kMilHint = "This contains military infos about the region and the capital.";

// Builds the control definitions in the order they are listed. layoutDef calls it only once and
// keeps the result.
std::vector<ui::ControlDef> makeControls() {
    std::vector<ui::ControlDef> c;
    // Background image of the building area; paintBars fills it with a plain colour.
    c.push_back({.name = "Image3", .kind = Kind::Image, .left = 0, .top = 0, .width = 436, .height = 305,
                 .hint = "Man klicke an, was man bauen will.", .onDblClick = "FormDblClick"});
    // The three page buttons stay visible on every page; each handler stores its page in
    // CityViewPage.
    c.push_back({.name = "Button1", .kind = Kind::Button, .left = 5, .top = 4, .width = 140, .height = 22,
                 .caption = "General Info Of Capital", .hint = "General properties of the region and its capital",
                 .onClick = "infoaufruf"});
    c.push_back({.name = "Button3", .kind = Kind::Button, .left = 150, .top = 4, .width = 140, .height = 22,
                 .caption = "View Of The Capital",
                 .hint = "Shows the buildings of the capital and allows new building.", .onClick = "ansichtaufruf"});
    c.push_back({.name = "Button2", .kind = Kind::Button, .left = 295, .top = 4, .width = 140, .height = 22,
                 .caption = "Military Terms", .hint = "Here military info is provided and armies can be recruited.",
                 .onClick = "milaufruf"});

    // Information page.
    c.push_back({.name = "GroupBox1", .kind = Kind::GroupBox, .left = 5, .top = 32, .width = 430, .height = 175,
                 .caption = "Informations About A Region", .hint = kInfoHint, .visible = false, .color = kSilver});
    // cap and capName are the caption label and its name, valName is the empty value label filled
    // later, and dbl is the event name of both labels' double click.
    struct Row {
        std::string_view cap, capName, valName, hint, dbl;
        int left, top;
        std::string_view valueHint = {};  // where the value's hint is its own
    };
    // Two columns of captions and values; the left one's values have room
    // for the longest names of regions, capitals and nations.
    struct Column {
        int captionLeft, captionWidth, valueLeft, valueWidth;
    };
    // The left value column is 133 wide, while the right one is 90.
    constexpr Column kLeftColumn{8, 78, 88, 133}, kRightColumn{225, 106, 335, 90};
    const Row rows[] = {
        {"Region:", "Label2", "regionnamel", "This is the region, of which the city is capital.", "FormDblClick", 8, 18},
        {"Capital:", "Label3", "stadtnamel", "This is the name of this city.", "FormDblClick", 8, 34},
        {"Inhabitants:", "Label5", "stadtvolkl", "This is the quantity of inhabitants of the region.", "FormDblClick", 8, 50},
        {"Prosperity:", "Label9", "wohlstandl", "High prosperity allows high tax-earnings.", "ProsperityDblClick", 8, 66},
        {"Mood Of People:", "Label10", "stimmungl", "Are the subjects content, the tax-rate can be higher.", "MoodDblClick", 8, 82},
        {"Nation:", "Label4", "stadtbesitzerl", "This is the owner of the region.", "OwnerDblClick", 8, 98},
        {"Number Of Christians:", "Label6", "christenl",
         "The relations to foreign rulers depend partly on the religion of your subjects.", "ReligionDblClick", 225, 18},
        {"Number Of Moslems:", "Label7", "moslemsl",
         "The relations to foreign rulers depend partly on the religion of your subjects.", "ReligionDblClick", 225, 34},
        {"Number Of Pagans:", "Label8", "heidenl",
         "The relations to foreign rulers depend partly on the religion of your subjects.", "ReligionDblClick", 225, 50},
        {"Most Important Good:", "Label11", "rohstoffl", "This is the good, which is produced and traded most frequently.",
         "TradeDblClick", 225, 66},
    };
    // The column is picked by the row's left edge: rows at 8 go to the left column, and any other
    // left edge goes to the right one. Value labels start empty and CityInfoPage fills them.
    for (const Row& r : rows) {
        const Column& col = r.left == kLeftColumn.captionLeft ? kLeftColumn : kRightColumn;
        c.push_back(label(r.capName, col.captionLeft, r.top, col.captionWidth, r.cap, "GroupBox1", r.hint, r.dbl));
        c.push_back(label(r.valName, col.valueLeft, r.top, col.valueWidth, "", "GroupBox1", r.hint, r.dbl));
    }
    // The caption and the text of the region's particularity share one hint; mangell gets its text
    // from CityInfoPage.
    constexpr std::string_view kPartHint = "Some regions offer the player an advantage as long as he rules them.";
    c.push_back(label("Label12", 225, 82, 200, "Regional Particularities", "GroupBox1", kPartHint));
    c.push_back(label("mangell", 225, 98, 200, "", "GroupBox1", kPartHint));
    constexpr std::string_view kCapHint =
        "Buildings normally do not funcion with 100 percent capacity. The capacity of 6 structures is listed here.";
    // Heading of the structure rows; CityInfoPage shows it only when the structures are shown.
    c.push_back(label("Label65", 8, 122, 200, "Capacity Of City-Structures:", "GroupBox1", kCapHint));
    // The first six names are the structure names at top 140, and the last six are their
    // capacities at top 155. Column i starts at 8 + 70 * i, so the sixth starts at 358.
    // CityInfoPage uses the same names in the same order.
    static const char* const kNames[12] = {"Label66", "Label67", "Label68", "Label69", "Label70", "Label71",
                                           "Label72", "Label73", "Label74", "Label75", "Label76", "Label77"};
    for (int i = 0; i < 6; ++i) {
        c.push_back(label(kNames[i], 8 + 70 * i, 140, 68, "", "GroupBox1", kCapHint));
        c.push_back(label(kNames[6 + i], 8 + 70 * i, 155, 68, "", "GroupBox1", kCapHint));
    }

    // Military page.
    c.push_back({.name = "GroupBox3", .kind = Kind::GroupBox, .left = 5, .top = 32, .width = 190, .height = 135,
                 .caption = "Regional Military", .hint = kMilHint, .visible = false});
    // Military rows all sit in one column; each value label is placed 122 pixels right of its
    // caption.
    const Row mil[] = {
        {"Type Of Citywall:", "Label22", "Label1", "An enhanced wall defends 43% better.", "FormDblClick", 8, 22},
        {"Garrison Of Capital:", "Label23", "Label13", "Losses of garrisons recover in course of several years.",
         "FormDblClick", 8, 44},
        {"Mobile Troops:", "Label24", "Label14", "This is the number of troops, who derive from this region.",
         "RecruitDblClick", 8, 66},
        {"Regional Volunteers:", "Label25", "Label15", "So many men can be enlisted as soldiers for armies.",
         "FormDblClick", 8, 88, "So many men can be enlisted as soldiers for armies of this region."},
        {"Volunteers Of Country:", "Label26", "Label16", "So many men can be enlisted as soldiers for armies.",
         "FormDblClick", 8, 110},
    };
    for (const Row& r : mil) {
        c.push_back(label(r.capName, r.left, r.top, 120, r.cap, "GroupBox3", r.hint, r.dbl));
        // Only the Regional Volunteers row has a value hint of its own; every other value label
        // takes the caption's hint.
        c.push_back(label(r.valName, r.left + 122, r.top, 55, "", "GroupBox3",
                          r.valueHint.empty() ? r.hint : r.valueHint, r.dbl));
    }

    // Recruitment box and the refusal notice in its place.
    c.push_back({.name = "groupbox2", .kind = Kind::GroupBox, .left = 200, .top = 32, .width = 235, .height = 135,
                 .caption = "Recruitment Of An Army", .hint = "Here new armies can be recruited.", .visible = false});
    // groupbox2 and GroupBox4 have the same bounds, and CityMilitaryPage and armeekauf keep at
    // most one of them visible.
    c.push_back(label("Label17", 8, 18, 60, "Cathegory", "groupbox2", "Chose the cathegory of the new unit.",
                      "RecruitDblClick"));
    c.push_back({.name = "ComboBox1", .kind = Kind::ComboBox, .left = 75, .top = 15, .width = 150, .height = 20,
                 .hint = "Chose the cathegory of the new unit.", .parent = "groupbox2"});
    c.push_back(label("Label18", 8, 42, 120, "Number Of Soldiers:", "groupbox2",
                      "This is the size of the unit, which shall be built.", "RecruitDblClick"));
    c.push_back(label("Label27", 130, 42, 60, "1", "groupbox2", "This is the size of the unit, which shall be built.",
                      "RecruitDblClick"));
    // Range 1 to 30000 by default; saaktiv narrows the maximum to what the selected capital and
    // category allow.
    c.push_back({.name = "ScrollBar1", .kind = Kind::HScrollBar, .left = 8, .top = 60, .width = 217, .height = 16,
                 .hint = "Here the amount of soldiers, ships or device is determined.", .onChange = "scrolling1",
                 .parent = "groupbox2", .min = 1, .max = 30000, .position = 1});
    c.push_back({.name = "CheckBox1", .kind = Kind::CheckBox, .left = 8, .top = 84, .width = 16, .height = 16,
                 .hint = "The recruitment last 5-50% less, but the unit is 20% less experienced.",
                 .parent = "groupbox2"});
    c.push_back(label("Label64", 28, 85, 110, "Forced Recruitment", "groupbox2",
                      "The recruitment last 5-50% less, but the unit is 20% less experienced.", "RecruitDblClick"));
    c.push_back({.name = "Button4", .kind = Kind::Button, .left = 145, .top = 80, .width = 80, .height = 22,
                 .caption = "Confirm", .hint = "If you confirm, the recruitment starts.", .onClick = "armeekauf",
                 .parent = "groupbox2"});
    // The recruitment progress bar, painted by paintRecruitBar while a unit is in training.
    c.push_back({.name = "Image2", .kind = Kind::Image, .left = 8, .top = 112, .width = kBarWidth, .height = 10,
                 .hint = "Ist der Balken vollständig grün, ist die Armee verfügbar.", .parent = "groupbox2"});
    c.push_back({.name = "GroupBox4", .kind = Kind::GroupBox, .left = 200, .top = 32, .width = 235, .height = 135,
                 .caption = "This army can not be recruited!",
                 .hint = "An infantry or cavalry must consist at least 500 men.", .visible = false});
    // Three lines of the refusal notice, filled by setLines from the refused order's code.
    for (int i = 0; i < 3; ++i) {
        static const char* const kLines[3] = {"Label19", "Label20", "Label21"};
        c.push_back(label(kLines[i], 8, 30 + 20 * i, 220, "", "GroupBox4", {}, "RecruitDblClick"));
    }

    // Building bars of an own capital.
    c.push_back({.name = "Image6", .kind = Kind::Image, .left = 5, .top = 48, .width = 436, .height = 35,
                 .hint = "Click, what you want to build.", .onDblClick = "FormDblClick", .onMouseDown = "Image6MouseDown",
                 .visible = false});
    // Image6, Image4 and Image5 are the three building bars. A mouse press on each goes to
    // chooseFromBar with the bar's number, 6, 4 or 5.
    c.push_back({.name = "Image4", .kind = Kind::Image, .left = 10, .top = 96, .width = 416, .height = 65,
                 .hint = "Click, what you want to build.", .onDblClick = "FormDblClick", .onMouseDown = "Image4MouseDown",
                 .visible = false});
    c.push_back({.name = "Image5", .kind = Kind::Image, .left = 104, .top = 177, .width = 319, .height = 75,
                 .hint = "Click, what you want to build.", .onDblClick = "FormDblClick", .onMouseDown = "Image5MouseDown",
                 .visible = false});
    // Each building's label opens its own help topic on a double click, because its event name is
    // its own name, bound in the constructor.
    for (const BarLabel& b : kBarLabels) {
        c.push_back(label(b.name, b.left, b.top, b.width, b.caption, {}, b.hint, b.name));
        if (!b.priceName.empty()) c.push_back(label(b.priceName, b.left + b.width, b.top, 32, b.price, {}, {}, b.name));
    }
    // Each price row has a caption label 55 wide at left 5 and a price label 34 wide at left 62.
    for (int i = 0; i < 6; ++i) {
        const PriceRow& p = kPriceList[i];
        c.push_back(label(p.name, 5, 180 + 12 * i, 55, p.caption, {}, {}, p.name));
        c.push_back(label(p.priceName, 62, 180 + 12 * i, 34, p.price, {}, {}, p.name));
    }
    // The city picture. Its default size is replaced by OpenCapital according to the city's size,
    // and its top is moved by showViewPage.
    c.push_back({.name = "Image1", .kind = Kind::Image, .left = 0, .top = 98, .width = 610, .height = 325,
                 .hint = "On free square building sites are possible.", .onDblClick = "FormDblClick",
                 .onMouseDown = "Image1MouseDown"});
    return c;
}

// Timer1 refreshes the information or military page every 3000 ms. Timer2 redraws the recruitment
// bar or the city picture every 167 ms.
constexpr ui::TimerDef kTimers[] = {
    {.name = "Timer1", .interval = 3000, .enabled = true, .onTimer = "kaufreturn"},
    {.name = "Timer2", .interval = 167, .enabled = true, .onTimer = "farbbalken"},
};

// Both statics are built on the first call only, so every window made afterwards gets the same
// definition.
const ui::FormDef& layoutDef() {
    static const std::vector<ui::ControlDef> controls = makeControls();
    static const ui::FormDef def{
        .name = "stadtansicht2",
        .className = "Tstadtansicht2",
        .left = 180,
        .top = 60,
        .width = 618,
        .height = 450,
        .caption = "stadtansicht2",
        .color = kSilver,
        .onCreate = "sastart",
        .onActivate = "saaktiv",
        .helpTopic = 174,
        .controls = controls,
        .timers = kTimers,
    };
    return def;
}

// Writes the three lines of a refusal notice into the notice box, one line per label, from index 0
// to 2.
void setLines(Tstadtansicht2& w, const NoticeLines& lines) {
    w.label("Label19").setCaption(lines[0]);
    w.label("Label20").setCaption(lines[1]);
    w.label("Label21").setCaption(lines[2]);
}

// Help topics of the building labels, by name.
int barTopic(std::string_view name) {
    // Searches the bar labels first and then the price list. A name found in neither gets 174, the
    // form's own help topic.
    for (const BarLabel& b : kBarLabels)
        if (b.name == name) return b.topic;
    for (const PriceRow& p : kPriceList)
        if (p.name == name) return p.topic;
    return 174;
}
}  // namespace capital_layout

// Each event name used in the layout, and each label's own double-click name, is bound here before
// build().
Tstadtansicht2::Tstadtansicht2(Game& game) : GameWindow(game, capital_layout::layoutDef()) {
    using capital_layout::BarLabel;
    using capital_layout::kBarLabels;
    using capital_layout::barTopic;
    using capital_layout::PriceRow;
    using capital_layout::kPriceList;
    bind("sastart", &Tstadtansicht2::sastart);
    bind("saaktiv", &Tstadtansicht2::saaktiv);
    bind("infoaufruf", &Tstadtansicht2::infoaufruf);
    bind("ansichtaufruf", &Tstadtansicht2::ansichtaufruf);
    bind("milaufruf", &Tstadtansicht2::milaufruf);
    bind("kaufreturn", &Tstadtansicht2::kaufreturn);
    bind("farbbalken", &Tstadtansicht2::farbbalken);
    bind("armeekauf", &Tstadtansicht2::armeekauf);
    bind("scrolling1", &Tstadtansicht2::scrolling1);
    bind("Image6MouseDown", &Tstadtansicht2::Image6MouseDown);
    bind("Image4MouseDown", &Tstadtansicht2::Image4MouseDown);
    bind("Image5MouseDown", &Tstadtansicht2::Image5MouseDown);
    bind("Image1MouseDown", &Tstadtansicht2::Image1MouseDown);
    // Fixed help topics for the double clicks on the information and recruitment labels.
    bind("ProsperityDblClick", [this](const ui::Event&) { showHelp(65); });
    bind("MoodDblClick", [this](const ui::Event&) { showHelp(86); });
    bind("ReligionDblClick", [this](const ui::Event&) { showHelp(87); });
    bind("TradeDblClick", [this](const ui::Event&) { showHelp(30); });
    bind("RecruitDblClick", [this](const ui::Event&) { showHelp(158); });
    // The owner's people; for an owner without one the help opens where it was.
    bind("OwnerDblClick", [this](const ui::Event&) {
        // With no region selected the owner is 0. A positive topic from NationPeopleTopic opens
        // that topic; otherwise the help window, if there is one, is only brought forward as it
        // was.
        const GameState& s = st();
        const int owner = isRegion(s.SelectedCity) ? s.RegionOwner[s.SelectedCity] : 0;
        if (const int topic = NationPeopleTopic(owner); topic > 0) {
            showHelp(topic);
        } else if (Thelp* help = this->game.w.help) {
            help->show();
            help->bringToFront();
        }
    });
    // Each handler captures the topic looked up once here, not at the time of the click.
    for (const BarLabel& b : kBarLabels) bind(b.name, [this, t = barTopic(b.name)](const ui::Event&) { showHelp(t); });
    for (const PriceRow& p : kPriceList) bind(p.name, [this, t = barTopic(p.name)](const ui::Event&) { showHelp(t); });
    build();
}

Tstadtansicht2::~Tstadtansicht2() = default;

// True only when a region is selected, a local nation exists (is not 0) and that nation owns the
// region. A region with owner 0 therefore never counts as own.
bool Tstadtansicht2::ownCapital() {
    const GameState& s = st();
    return isRegion(s.SelectedCity) && LocalNation(s) != 0 && s.RegionOwner[s.SelectedCity] == LocalNation(s);
}

// Runs on creation. It loads the pictures and fills the category list with recruit kinds 1 to 16,
// so kind k is at index k - 1; that is why other handlers read itemIndex() + 1. It then opens the
// view page for city 101 and paints the building bars.
void Tstadtansicht2::sastart(const ui::Event&) {
    pics_.load(game.files());
    auto& combo = get<ui::ComboBox>("ComboBox1");
    for (int k = 1; k <= 16; ++k) combo.items().emplace_back(recruitKind(k)->name);
    combo.setItemIndex(0);
    // A press on the bar's track moves it by a hundred men.
    scrollBar("ScrollBar1").largeChange = 100;
    // Restores the layout's size and the picture's default bounds, whatever the window was before.
    setBounds(left(), top(), 618, 450);
    image("Image1").setBounds(0, 98, 610, 325);
    local().CityViewPage = 2;
    local().SelectedCity = 101;
    DrawCityView();
    paintBars();
}

// Each bar image is filled with silver and then gets its building pictures. The x positions follow
// the labels less the image's left edge. Image6 starts at 5, so the labels at 5, 46, 87 and 128
// match sprites at 0, 41, 82 and 123. Image4 starts at 10, so the labels at 10 and 102 match 0 and
// 92.
void Tstadtansicht2::paintBars() {
    auto bar = [&](std::string_view name) -> ui::Bitmap& {
        ui::Image& im = image(name);
        ui::Bitmap& c = im.canvas();
        c.fill(capital_layout::kSilver);
        return c;
    };
    ui::Bitmap& b6 = bar("Image6");
    pics_.drawSprite(b6, 17, 0, 5);
    pics_.drawSprite(b6, 18, 41, 5);
    pics_.drawSprite(b6, 19, 82, 5);
    pics_.drawSprite(b6, 20, 123, 5);
    b6.draw(pics_.picture(13), 164, 0);
    pics_.drawSprite(b6, 15, 255, 4);
    pics_.drawSprite(b6, 16, 346, 1);
    ui::Bitmap& b4 = bar("Image4");
    pics_.drawSprite(b4, 11, 0, 5);
    pics_.drawSprite(b4, 10, 92, 15);
    b4.draw(pics_.picture(12), 184, 15);
    pics_.drawSprite(b4, 13, 276, 0);
    ui::Bitmap& b5 = bar("Image5");
    pics_.drawSprite(b5, 12, 0, 15);
    pics_.drawSprite(b5, 14, 93, 0);
    pics_.drawSprite(b5, 8, 236, 0);
    pics_.drawSprite(b5, 9, 279, 5);
    // The background behind the bars is a plain fill.
    image("Image3").canvas().fill(ui::rgb(222, 206, 170));
    // Marks the images for repainting so the new canvases are shown.
    for (auto n : {"Image3", "Image4", "Image5", "Image6"}) image(n).invalidate();
}

// Sizes the window and picture from the city's size n. Below 9 the window is 440 wide; from 9 to
// 12 it is 50n + 10. The height is 335 for n = 1 and 333 + 25(n - 2) otherwise, e.g. 383 for n =
// 4. The picture is 50n + 10 by 25n + 25. For n < 9 it is placed at 215 - 25n, so n = 4 gives left
// 115 and width 210, centred on 220 in a 440 window. A size outside 1 to 12 keeps the height. The
// height is saved for showViewPage.
void Tstadtansicht2::OpenCapital(int city) {
    const GameState& s = st();
    if (!isRegion(city)) return;
    local().SelectedCity = static_cast<uint8_t>(city);
    const int n = s.RegionCitySize[city];
    int w = width();
    if (n < 9) w = 440;
    if (n >= 1 && n <= 12) {
        const int h = n == 1 ? 335 : 333 + 25 * (n - 2);
        if (n >= 9) w = 50 * n + 10;
        setBounds(left(), top(), w, h);
        const int pw = 50 * n + 10, ph = 25 * n + 25;
        image("Image1").setBounds(n >= 9 ? 0 : 215 - 25 * n, image("Image1").top(), pw, ph);
        local().CityViewHeight = static_cast<uint16_t>(h);
    } else {
        setBounds(left(), top(), w, height());
    }
    show();
    bringToFront();
    // Shows the page stored in CityViewPage and sets the soldier bar for the newly selected
    // capital.
    saaktiv({});
}

// Used by the information and military pages. It hides the order and notice boxes, every building
// label and every image including the city picture, and shrinks the window to 175 high.
void Tstadtansicht2::HideViewControls() {
    using capital_layout::BarLabel, capital_layout::kBarLabels, capital_layout::PriceRow, capital_layout::kPriceList;
    get<ui::GroupBox>("groupbox2").hide();
    get<ui::GroupBox>("GroupBox4").hide();
    for (const BarLabel& b : kBarLabels) {
        label(b.name).hide();
        if (!b.priceName.empty()) label(b.priceName).hide();
    }
    for (const PriceRow& p : kPriceList) {
        label(p.name).hide();
        label(p.priceName).hide();
    }
    for (auto n : {"Image1", "Image3", "Image4", "Image5", "Image6"}) image(n).hide();
    setBounds(left(), top(), width(), 175);
}

// Runs on activation and after OpenCapital.
void Tstadtansicht2::saaktiv(const ui::Event&) {
    const GameState& s = st();
    // The soldier bar's limits for the capital shown.
    auto& bar = scrollBar("ScrollBar1");
    // Volunteers are clamped to at least -1, so none or fewer allow only one soldier. Otherwise
    // the position is held to the volunteers and the maximum comes from CapitalSliderMax for the
    // chosen category: with 800 volunteers, a position of 1200 drops to 800.
    const int r = s.SelectedCity;
    const int v = isRegion(r) ? static_cast<int>(Clamp(s.RegionVolunteers[r], -1, 1 << 30)) : 0;
    // The maximum is first set back to the full 30000 before it is narrowed below.
    bar.setMax(30000);
    if (v <= 0) {
        bar.setPosition(1);
        bar.setMax(1);
    } else {
        if (bar.position() > v) bar.setPosition(v);
        bar.setMax(CapitalSliderMax(s, r, get<ui::ComboBox>("ComboBox1").itemIndex() + 1));
    }
    // Updates the soldier count label to the position that may have changed.
    scrolling1({});
    get<ui::GroupBox>("groupbox2").hide();
    get<ui::GroupBox>("GroupBox4").hide();
    // Page 1 is the information page and page 3 the military page; any other value shows the city
    // view.
    switch (s.CityViewPage) {
        case 1:
            HideViewControls();
            get<ui::GroupBox>("GroupBox1").show();
            get<ui::GroupBox>("GroupBox3").hide();
            CityInfoPage();
            break;
        case 3:
            HideViewControls();
            get<ui::GroupBox>("GroupBox1").hide();
            get<ui::GroupBox>("GroupBox3").show();
            CityMilitaryPage();
            break;
        default: showViewPage(); break;
    }
}

// The building controls appear only for the player's own capital. A foreign capital leaves out the
// 160 pixels of bars, which is the gap between the picture tops 258 and 98. With a stored height
// of 383 the window is 383 high for an own capital and 223 for a foreign one. A height of 0 or
// below keeps the current height.
void Tstadtansicht2::showViewPage() {
    using capital_layout::BarLabel, capital_layout::kBarLabels, capital_layout::PriceRow, capital_layout::kPriceList;
    const GameState& s = st();
    get<ui::GroupBox>("groupbox2").hide();
    get<ui::GroupBox>("GroupBox4").hide();
    get<ui::GroupBox>("GroupBox1").hide();
    get<ui::GroupBox>("GroupBox3").hide();
    const bool own = ownCapital();
    for (const BarLabel& b : kBarLabels) {
        label(b.name).setVisible(own);
        if (!b.priceName.empty()) label(b.priceName).setVisible(own);
    }
    for (const PriceRow& p : kPriceList) {
        label(p.name).setVisible(own);
        label(p.priceName).setVisible(own);
    }
    for (auto n : {"Image3", "Image4", "Image5", "Image6"}) image(n).setVisible(own);
    ui::Image& pic = image("Image1");
    const int h = own ? s.CityViewHeight : s.CityViewHeight - 160;
    setBounds(left(), top(), width(), h > 0 ? h : height());
    pic.setBounds(pic.left(), own ? 258 : 98, pic.width(), pic.height());
    pic.show();
    DrawCityView();
    // Starts the citizens' animation for the city shown after its picture is drawn.
    InitCitizens();
}

// Each page button stores its page in the local state so that activation and the timers return to
// it.
void Tstadtansicht2::infoaufruf(const ui::Event&) {
    HideViewControls();
    get<ui::GroupBox>("GroupBox1").show();
    get<ui::GroupBox>("GroupBox3").hide();
    local().CityViewPage = 1;
    CityInfoPage();
}

void Tstadtansicht2::ansichtaufruf(const ui::Event&) {
    local().CityViewPage = 2;
    showViewPage();
}

void Tstadtansicht2::milaufruf(const ui::Event&) {
    HideViewControls();
    get<ui::GroupBox>("GroupBox1").hide();
    get<ui::GroupBox>("GroupBox3").show();
    local().CityViewPage = 3;
    CityMilitaryPage();
}

// Fills the information page from CapitalInfo. The owner's name is cut to fit its label. An empty
// main good leaves the label as it was. Structure rows are filled only for the player's own
// capital at InformerLevel 3. The box is 175 high when the structures are shown and 130 otherwise,
// which leaves the rows at tops 140 and 155 outside it. The window then becomes 220 or 175 high.
void Tstadtansicht2::CityInfoPage() {
    const GameState& s = st();
    const int r = s.SelectedCity;
    if (!isRegion(r)) return;
    const CapitalInfoTexts t = CapitalInfo(s, r);
    label("regionnamel").setCaption(t.region);
    label("stadtnamel").setCaption(t.capital);
    label("stadtvolkl").setCaption(t.inhabitants);
    label("wohlstandl").setCaption(t.prosperity);
    label("stimmungl").setCaption(t.mood);
    ui::Label& owner = label("stadtbesitzerl");
    owner.setCaption(ui::fitText(t.owner, owner.width(), owner.font()));
    label("christenl").setCaption(t.christians);
    label("moslemsl").setCaption(t.moslems);
    label("heidenl").setCaption(t.pagans);
    if (!t.mainGood.empty()) label("rohstoffl").setCaption(t.mainGood);
    label("mangell").setCaption(t.particularity);
    const bool own = ownCapital();
    if (own && s.InformerLevel == 3) {
        static const char* const kNames[12] = {"Label66", "Label67", "Label68", "Label69", "Label70", "Label71",
                                               "Label72", "Label73", "Label74", "Label75", "Label76", "Label77"};
        for (int i = 0; i < 6; ++i) {
            label(kNames[i]).setCaption(t.structureNames[static_cast<size_t>(i)]);
            label(kNames[6 + i]).setCaption(t.structureLoads[static_cast<size_t>(i)]);
        }
    }
    auto& box = get<ui::GroupBox>("GroupBox1");
    const bool shown = own && t.structuresShown;
    box.setHeight(shown ? 175 : 130);
    label("Label65").setVisible(shown);
    setBounds(left(), top(), width(), shown ? 220 : 175);
}

void Tstadtansicht2::CityMilitaryPage() {
    const GameState& s = st();
    const int r = s.SelectedCity;
    if (!isRegion(r)) return;
    // An empty wall text leaves the wall label as it was.
    const CapitalMilitaryTexts t = CapitalMilitary(s, r);
    if (!t.wall.empty()) label("Label1").setCaption(t.wall);
    label("Label13").setCaption(t.garrison);
    label("Label14").setCaption(t.mobileTroops);
    label("Label15").setCaption(t.regionVolunteers);
    label("Label16").setCaption(t.countryVolunteers);
    setBounds(left(), top(), width(), 175);
    const int n = LocalNation(s);
    // The order box is offered only for the player's own capital while its nation has gold. Until
    // RecruitNoticeTicks reaches 2 after a refusal, the notice box is shown in its place.
    const bool offer = ownCapital() && n != 0 && s.NationGold[n] > 0;
    const bool notice = s.RecruitNoticeTicks < 2;
    get<ui::GroupBox>("groupbox2").setVisible(offer && !notice);
    get<ui::GroupBox>("GroupBox4").setVisible(offer && notice);
    // While the capital trains a unit, the forced option and the confirm button are hidden, so no
    // second order can be given.
    const bool training = s.CityRecruitRate[r] != 0;
    checkBox("CheckBox1").setVisible(!training);
    label("Label64").setVisible(!training);
    button("Button4").setVisible(!training);
    paintRecruitBar();
}

// With no region or no training the bar is white. The pixel test skips refilling a bar that is
// already white. In training the bar is red with green over the progress: a progress of 110 turns
// the left half green.
void Tstadtansicht2::paintRecruitBar() {
    using capital_layout::kRed, capital_layout::kBarWidth, capital_layout::kGreen;
    const GameState& s = st();
    const int r = s.SelectedCity;
    ui::Image& im = image("Image2");
    ui::Bitmap& c = im.canvas();
    if (!isRegion(r) || s.CityRecruitRate[r] == 0) {
        if (c.pixel(1, 1) != ui::kWhite) c.fill(ui::kWhite);
    } else {
        c.fill(kRed);
        const int p = static_cast<int>(Clamp(s.RegionRecruitProgress[r], 0, kBarWidth));
        c.fillRect({0, 0, p, 10}, kGreen);
    }
    im.invalidate();
}

// Draws the selected capital into the city picture with the window's pictures and animation state.
// The call is qualified because this member hides the free function of the same name.
void Tstadtansicht2::DrawCityView() {
    ui::Image& pic = image("Image1");
    ::kalvor::DrawCityView(st(), local(), st().SelectedCity, pics_, anim_, pic.canvas());
    pic.invalidate();
}

void Tstadtansicht2::InitCitizens() {
    const GameState& s = st();
    // Without a selected region the animation starts for a city of size 1.
    const int n = isRegion(s.SelectedCity) ? s.RegionCitySize[s.SelectedCity] : 1;
    ::kalvor::InitCitizens(local(), anim_, n);
}

// Only the military page is refreshed here, and only while the window is shown.
void Tstadtansicht2::refresh() {
    if (!visible()) return;
    if (st().CityViewPage == 3) CityMilitaryPage();
}

// Every three seconds, refreshes the information or military page so that their figures follow the
// game.
void Tstadtansicht2::kaufreturn(const ui::Event&) {
    if (!visible()) return;
    if (st().CityViewPage == 1) CityInfoPage();
    if (st().CityViewPage == 3) CityMilitaryPage();
}

// Every 167 ms while shown, it does two things. On the military page it keeps the order controls
// and the progress bar in step with training. On the view page it redraws the city picture.
void Tstadtansicht2::farbbalken(const ui::Event&) {
    if (!visible()) return;
    const GameState& s = st();
    if (s.CityViewPage == 3 && isRegion(s.SelectedCity)) {
        const bool training = s.CityRecruitRate[s.SelectedCity] != 0;
        checkBox("CheckBox1").setVisible(!training);
        label("Label64").setVisible(!training);
        button("Button4").setVisible(!training);
        paintRecruitBar();
    }
    if (s.CityViewPage == 2 && isRegion(s.SelectedCity)) DrawCityView();
}

// Shows the chosen number of soldiers, formatted by CutNumber.
void Tstadtansicht2::scrolling1(const ui::Event&) {
    label("Label27").setCaption(CutNumber(scrollBar("ScrollBar1").position(), 5));
}

// With no category chosen, itemIndex() is -1 and kind is 0, so nothing is ordered. On a refusal,
// the notice ticks restart at 0 and a refusal code of 0 is shown as Invalid. The notice box then
// replaces the order box with that code's lines. On success the order controls are hidden and the
// bar starts.
void Tstadtansicht2::armeekauf(const ui::Event&) {
    const GameState& s = st();
    const int kind = get<ui::ComboBox>("ComboBox1").itemIndex() + 1;
    if (kind < 1) return;  // no category chosen: no order
    const IssueResult done = issue(cmd::RecruitInCapital{.Region = s.SelectedCity,
                                                         .Kind = static_cast<uint8_t>(kind),
                                                         .Count = scrollBar("ScrollBar1").position(),
                                                         .Forced = checkBox("CheckBox1").checked() ? uint8_t{1} : uint8_t{0}});
    if (!done) {
        // The notice box takes the place of the order box for two ticks of
        // its timer. An order of nothing or for no capital is too small.
        local().RecruitNoticeTicks = 0;
        const CapitalRefusal r =
            done.refused.code != 0 ? static_cast<CapitalRefusal>(done.refused.code) : CapitalRefusal::Invalid;
        get<ui::GroupBox>("groupbox2").hide();
        get<ui::GroupBox>("GroupBox4").show();
        capital_layout::setLines(*this, CapitalRefusalLines(r));
        return;
    }
    checkBox("CheckBox1").hide();
    label("Label64").hide();
    button("Button4").hide();
    paintRecruitBar();
}

// A right click closes the window and drops any chosen building. Any other button chooses the
// building under x on the given bar. When the choice is taken, the cross cursor is set and the
// picture is redrawn.
void Tstadtansicht2::chooseFromBar(int bar, const ui::Event& e) {
    if (e.button == ui::MouseButton::Right) {
        setCursor(ui::Cursor::Arrow);
        hide();
        CancelCityBuilding(local());
        return;
    }
    if (!ChooseCityBuilding(st(), local(), CityBuildTypeAt(bar, e.x))) return;
    setCursor(ui::Cursor::Cross);
    DrawCityView();
}

void Tstadtansicht2::Image6MouseDown(const ui::Event& e) { chooseFromBar(6, e); }
void Tstadtansicht2::Image4MouseDown(const ui::Event& e) { chooseFromBar(4, e); }
void Tstadtansicht2::Image5MouseDown(const ui::Event& e) { chooseFromBar(5, e); }

// A right click closes the window and drops the choice, and other buttons besides the left are
// ignored. On a left click, CityBuildOrderAt fills the column and row of the square hit, and only
// then is the order issued.
void Tstadtansicht2::Image1MouseDown(const ui::Event& e) {
    if (e.button == ui::MouseButton::Right) {
        hide();
        setCursor(ui::Cursor::Arrow);
        CancelCityBuilding(local());
        DrawCityView();
        return;
    }
    if (e.button != ui::MouseButton::Left) return;
    // A press on a marked square orders the building chosen there; every
    // press ends the choice.
    int a = 0, b = 0;
    const GameState& s = st();
    if (CityBuildOrderAt(s, e.x, e.y, a, b))
        issue(cmd::BuildInCapital{.Region = s.SelectedCity,
                                  .Column = static_cast<uint8_t>(a),
                                  .Row = static_cast<uint8_t>(b),
                                  .Building = s.CityBuildType});
    CancelCityBuilding(local());
    setCursor(ui::Cursor::Arrow);
    DrawCityView();
}

// Redraws the city picture so that nothing chosen remains marked on it.
void Tstadtansicht2::hiddenByRightClick() { DrawCityView(); }

}  // namespace kalvor
