/*
 * Fills the end-of-game warning window's labels each time it is activated. kControls lays out one
 * image and six labels that all carry the same hint. FormActivate reads the player's WarningCode,
 * looks up its five lines in kWarnings and writes them to Label1..Label5, and for codes 4 to 6
 * puts the region's name in Label6. If EnemyWarningCode is a coronation or aim code,
 * Label1..Label5 are then overwritten with the enemy's warning and the name of that player's
 * nation.
 */
#include "events/ui/end_warning.h"

#include <array>
#include <string>
#include <string_view>

#include "core/ui/game.h"

namespace kalvor {

namespace {
using ui::Kind;

// Every control in the window shows this one hint.
constexpr std::string_view kHint = "Perhaps the game ends in the near future.";

// A transparent label 13 pixels high carrying the shared hint; the arguments are name, left, top
// and width.
#define VI_LABEL(n, l, t, w) \
    {.name = n, .kind = Kind::Label, .left = l, .top = t, .width = w, .height = 13, .hint = kHint, .transparent = true}

// The image covers the whole 292 by 123 window behind the labels. Label6 is on Label5's row but
// starts at 120, so it can show a name after Label5's text.
constexpr ui::ControlDef kControls[] = {
    {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 292, .height = 123, .hint = kHint},
    VI_LABEL("Label1", 80, 18, 204), VI_LABEL("Label2", 32, 40, 252), VI_LABEL("Label3", 32, 56, 252),
    VI_LABEL("Label4", 32, 72, 252), VI_LABEL("Label5", 32, 88, 252), VI_LABEL("Label6", 120, 88, 164),
};
#undef VI_LABEL

// The form is the same size as the image, and FormActivate refills its labels each time it is
// activated.
const ui::FormDef kLayout{
    .name = "vorinfo",
    .className = "Tvorinfo",
    .left = 110,
    .top = 100,
    .width = 292,
    .height = 123,
    .color = ui::kWhite,
    .onActivate = "FormActivate",
    .controls = kControls,
};

// These titles go in Label1, and each kind of warning shares one.
constexpr std::string_view kCoronation = "Possible Coronation";
constexpr std::string_view kDanger = "Warning!";
constexpr std::string_view kAim = "Probable Fulfilment Of A Game-Aim!";

// Maps a WarningCode to the five captions it writes.
struct Warning {
    int code;
    // An empty string blanks its label, so a shorter warning does not leave the previous warning's
    // lines behind.
    std::array<std::string_view, 5> lines;  // Label1 .. Label5
};

// The player's own warnings; codes not listed (0, 101) write nothing.
constexpr Warning kWarnings[] = {
    {1, {kCoronation, "There exists a rumour, that you might be", "nominated to an emperor. The population of",
         "your kingdom is so high, that you are a", "powerful souvereign."}},
    {2, {kCoronation, "It is assumed, that you will be offered", "the title of an emperor. The reason may be",
         "the eminent prosperity of your subject.s", ""}},
    {3, {kCoronation, "Not only your subjects are impressed by", "you. It is supposed, that you will",
         "achieve the title of an emperor.", ""}},
    {4, {kCoronation, "One of the regions of your country is very", "big and prosperous. This may have the",
         "effect, that you get the title of an", "emperor. The region is"}},
    {7, {kCoronation, "Money is power and you have very much", "gold and other goods. If the rumours are",
         "right, you soon will be nominated to an", "emperor."}},
    {8, {kCoronation, "The enormous power of your military", "impresses many enemies. Rumours say,",
         "that you may be appointed to an", "emperor."}},
    {9, {kCoronation, "The high motivation of troops and the", "ability of the military leaders are feared",
         "by the other rulers. It is supposed, that", "you will be constituted to an emperor."}},
    {10, {kCoronation, "There exist only one hostile realm. If", "you establish friendly relations or",
          "annihilate them, an appointment to an", "emperor is probable."}},
    {11, {kCoronation, "You achieved 3 of the 4 most important", "inventions. Get the fourth too and you",
          "probably will be constituted to an", "emperor."}},
    {12, {kCoronation, "Your kingdom contains nearly the half of", "the known territories of the world. So it",
          "is supposed, that you are appointed to an", "emperor."}},
    {102, {kDanger, "The number of your subjects faded under the", "limit of 35 thousand. This will not be",
           "tolerated for a long time. You could be", "unseated."}},
    {103, {kDanger, "Your subjects are extremely poor! You are", "regarded to be responsable for that. You",
           "might be dethroned soon.", ""}},
    {104, {kDanger, "You are hated, because of your politics.", "This could have the consequence, that your",
           "subjects dethrone you.", ""}},
    {105, {kDanger, "The extent of your credits could motivate", "your crediors to extreme measures. You are",
           "severly in danger.", ""}},
    {106, {kDanger, "If criminality and corruption increase", "furthermore, your regency will have an",
           "abrupt end.", ""}},
    {107, {kDanger, "Our soldiers are not only bac motivated,", "they want to kill you. This could cause",
           "an abrupt end of your regency.", ""}},
    {108, {"Probable Fulfilment Of The Game-Aim!", "You survived 58 years the united attacks",
           "of your enemies. In a short time the", "hostile alliance will decay.", ""}},
    {201, {kAim, "You wage war with 2 nations. Sign a", "peace-treaty and you have won.", "", ""}},
    {202, {kAim, "You achieved 1 of the 4 big inventions.", "One more and you are victorious.", "", ""}},
    {203, {kAim, "Your military is strong. If it gets a", "little big stronger, you are the winner",
           "of the game.", ""}},
    {204, {kAim, "You have a lot of gold and goods. It is", "assumed, that you will be victorious", "soon.", ""}},
    {205, {kAim, "The balance of losses of the former", "military encounters is auspicious.",
           "If this proceeds, you will be the", "winner."}},
    {206, {kAim, "Your kingdom is the second-biggest and", "the second-richest of all. Make it the",
           "number one and you have won.", ""}},
    {207, {kAim, "There exists only one nation, whose", "inhabitants live better than yours.",
           "Perhaps you have won soon.", ""}},
    {208, {kAim, "One of the regiones of your kingdom has", "nearly become the richest territory of",
           "the world. You could be victorious", "soon."}},
};

// Looks the code up with a linear search; for example, code 6 is searched as 4. A code with no
// entry returns null, and Label1..Label5 then keep whatever captions they had before.
const Warning* warningOf(int code) {
    // The three regional coronations share their lines.
    if (code == 5 || code == 6) code = 4;
    for (const Warning& w : kWarnings)
        if (w.code == code) return &w;
    return nullptr;
}

// Builds a control name from a label number; for example, 3 gives "Label3".
std::string labelName(int n) { return "Label" + std::to_string(n); }
}  // namespace

// The handler is bound before build() creates the form, so the form's onActivate name has a method
// to call.
Tvorinfo::Tvorinfo(Game& game) : GameWindow(game, kLayout) {
    bind("FormActivate", &Tvorinfo::FormActivate);
    build();
}

// The player's own warning is written first, and an enemy warning then overwrites Label1..Label5.
// Only Label6 shows the player's region when the two coincide.
void Tvorinfo::FormActivate(const ui::Event&) {
    const GameState& s = st();
    // Clearing Label6 first means a region name from an earlier regional warning does not remain
    // under a different code.
    label("Label6").setCaption("");
    if (const Warning* w = warningOf(s.WarningCode)) {
        for (int i = 0; i < 5; ++i) label(labelName(i + 1)).setCaption(w->lines[static_cast<size_t>(i)]);
        // For codes 4 to 6, Label5 ends with "The region is", and Label6 on the same row completes
        // the sentence.
        if (s.WarningCode >= 4 && s.WarningCode <= 6) label("Label6").setCaption(s.WarningRegionName);
    }
    // Another player's warning takes the lines; the region's name stays.
    const int enemy = s.EnemyWarningCode;
    // Enemy codes 1..12 are coronations and 201..208 are aims. Any other value, such as 0 or the
    // 100s, leaves the player's own lines in place.
    const bool coronation = enemy >= 1 && enemy <= 12;
    if (!coronation && !(enemy >= 201 && enemy <= 208)) return;
    label("Label1").setCaption(coronation ? "An enemy might become emperor!"
                                          : "An enemy fulfills perhaps the gaim-aim!");
    label("Label2").setCaption(coronation ? "Another player has good chances to be"
                                          : "Another player could achieve to fulfill");
    label("Label3").setCaption(coronation ? "appointed to an emperor." : "one of the selected aims of the game.");
    // Label4 introduces the winner's name, which is written to Label5 below.
    label("Label4").setCaption("probable winner:");
    // EnemyEndNation is a player number. Outside 1..kPlayerCount, Label5 is left empty; otherwise
    // it shows the name of the nation that playerNation gives for that player.
    const int player = s.EnemyEndNation;
    label("Label5").setCaption(player >= 1 && player <= kPlayerCount
                                   ? std::string(std::string_view(s.NationName[playerNation(player)]))
                                   : std::string());
}

}  // namespace kalvor
