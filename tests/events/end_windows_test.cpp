// The warning and secession notices fill their lines from the codes the
// world turn left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sim.h"
#include "events/event_windows.h"
#include "events/ui/event_window.h"
#include "platform/text.h"
#include "state/game_state.h"
#include "tests/support/test_game.h"

using namespace kalvor;
using kalvor::testing::TestGame;

namespace {
std::string line(GameWindow& w, int n) { return w.label("Label" + std::to_string(n)).caption(); }

void reopen(GameWindow& w) {
    w.hide();
    w.show();
}

// The lines a window's view gives for the state; "(none)" for a line it
// leaves as it was.
std::string shown(const GameState& s, WindowId w, const std::string& control) {
    for (const EventText& t : EventContentOf(s, *FindEventWindow(w)).captions)
        if (t.control == control) return t.text;
    return "(none)";
}
}  // namespace

TEST(EndWarning, LinesByCodeWithTheRegionAndAnEnemysWarning) {
    TestGame t;
    GameState& s = t.st();
    Tvorinfo& w = *t.g().w.vorinfo;
    s.WarningCode = 5;
    s.WarningRegionName = "Aquitania";
    reopen(w);
    EXPECT_EQ(line(w, 1), "Possible Coronation");
    EXPECT_EQ(line(w, 5), "emperor. The region is");
    EXPECT_EQ(line(w, 6), "Aquitania");

    s.EnemyWarningCode = 203;
    s.EnemyEndNation = 2;
    s.NationName[48] = "Kingdom Of Player Two";
    reopen(w);
    EXPECT_EQ(line(w, 1), "An enemy fulfills perhaps the gaim-aim!");
    EXPECT_EQ(line(w, 5), "Kingdom Of Player Two");
    EXPECT_EQ(line(w, 6), "Aquitania") << "the player's region stays";

    TestGame fresh;
    fresh.st().WarningCode = 101;  // no lines for the last region lost
    reopen(*fresh.g().w.vorinfo);
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(line(*fresh.g().w.vorinfo, n), "") << n;
}

// Every line the warning shows can be read: no two texts run into each
// other (the region a coronation names once overprinted "The region is"),
// and each stays within the window.
TEST(EndWarning, NoTwoLinesRunIntoEachOther) {
    struct Case {
        int warning, enemyWarning;
    };
    for (const Case c : {Case{4, 0}, Case{5, 0}, Case{6, 0}, Case{208, 0}, Case{5, 3}, Case{6, 203}, Case{1, 0}}) {
        SCOPED_TRACE(::testing::Message() << "warning " << c.warning << ", enemy's " << c.enemyWarning);
        TestGame t;
        GameState& s = t.st();
        Tvorinfo& w = *t.g().w.vorinfo;
        s.WarningCode = static_cast<uint8_t>(c.warning);
        s.EnemyWarningCode = static_cast<uint8_t>(c.enemyWarning);
        s.EnemyEndNation = 2;
        s.NationName[48] = "The Kingdom Of Player Two Beyond";
        s.WarningRegionName = "Mauretania Tingitana";  // as long as a region's name can be
        reopen(w);
        struct Box {
            int n, left, top, right, bottom;
        };
        std::vector<Box> boxes;
        for (int n = 1; n <= 6; ++n) {
            ui::Label& l = w.label("Label" + std::to_string(n));
            if (l.caption().empty()) continue;
            boxes.push_back({n, l.left(), l.top(), l.left() + ui::textWidth(l.caption(), l.font()),
                             l.top() + ui::textHeight(l.font())});
            EXPECT_LE(boxes.back().right, w.width()) << "Label" << n;
            EXPECT_LE(boxes.back().bottom, w.height()) << "Label" << n;
        }
        if (c.warning >= 4 && c.warning <= 6) {
            EXPECT_EQ(line(w, 6), "Mauretania Tingitana");
        }
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t k = i + 1; k < boxes.size(); ++k) {
                const Box &a = boxes[i], &b = boxes[k];
                const bool apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
                EXPECT_TRUE(apart) << "Label" << a.n << " \"" << line(w, a.n) << "\" and Label" << b.n << " \""
                                   << line(w, b.n) << "\"";
            }
    }
}

TEST(SecessionNotice, TheYearChoosesTheRealm) {
    TestGame t;
    GameState& s = t.st();
    Tsezession& w = *t.g().w.sezession;
    s.Year = 45;
    reopen(w);
    EXPECT_EQ(line(w, 1), "\"Emirate Cordoba\"");
    EXPECT_EQ(line(w, 6), "realm.");
    s.Year = 35;  // between two secessions: the last text stays
    reopen(w);
    EXPECT_EQ(line(w, 1), "\"Emirate Cordoba\"");
    s.Year = 85;
    reopen(w);
    EXPECT_EQ(line(w, 1), "\"Caliphate Of The Idrisides\"");
    EXPECT_EQ(line(w, 6), "");
}

// Every warning code with its lines: the first, the second and the last of
// each group, and the region's line of the three regional coronations.
// Every other code writes nothing but the cleared region's line.
TEST(EndWarning, EachCodeShowsItsGroupOfLines) {
    struct Lines {
        const char* label1;
        const char* label2;
        const char* label5;
    };
    constexpr const char* kCoronation = "Possible Coronation";
    constexpr const char* kDanger = "Warning!";
    constexpr const char* kAim = "Probable Fulfilment Of A Game-Aim!";
    const std::pair<int, Lines> codes[] = {
        {1, {kCoronation, "There exists a rumour, that you might be", "powerful souvereign."}},
        {2, {kCoronation, "It is assumed, that you will be offered", ""}},
        {3, {kCoronation, "Not only your subjects are impressed by", ""}},
        {4, {kCoronation, "One of the regions of your country is very", "emperor. The region is"}},
        {5, {kCoronation, "One of the regions of your country is very", "emperor. The region is"}},
        {6, {kCoronation, "One of the regions of your country is very", "emperor. The region is"}},
        {7, {kCoronation, "Money is power and you have very much", "emperor."}},
        {8, {kCoronation, "The enormous power of your military", "emperor."}},
        {9, {kCoronation, "The high motivation of troops and the", "you will be constituted to an emperor."}},
        {10, {kCoronation, "There exist only one hostile realm. If", "emperor is probable."}},
        {11, {kCoronation, "You achieved 3 of the 4 most important", "emperor."}},
        {12, {kCoronation, "Your kingdom contains nearly the half of", "emperor."}},
        {102, {kDanger, "The number of your subjects faded under the", "unseated."}},
        {103, {kDanger, "Your subjects are extremely poor! You are", ""}},
        {104, {kDanger, "You are hated, because of your politics.", ""}},
        {105, {kDanger, "The extent of your credits could motivate", ""}},
        {106, {kDanger, "If criminality and corruption increase", ""}},
        {107, {kDanger, "Our soldiers are not only bac motivated,", ""}},
        {108, {"Probable Fulfilment Of The Game-Aim!", "You survived 58 years the united attacks", ""}},
        {201, {kAim, "You wage war with 2 nations. Sign a", ""}},
        {202, {kAim, "You achieved 1 of the 4 big inventions.", ""}},
        {203, {kAim, "Your military is strong. If it gets a", ""}},
        {204, {kAim, "You have a lot of gold and goods. It is", ""}},
        {205, {kAim, "The balance of losses of the former", "winner."}},
        {206, {kAim, "Your kingdom is the second-biggest and", ""}},
        {207, {kAim, "There exists only one nation, whose", ""}},
        {208, {kAim, "One of the regiones of your kingdom has", "soon."}},
    };
    Sim sim(1);
    GameState& s = sim.st();
    s.WarningRegionName = "Aquitania";
    for (int code = 0; code <= 255; ++code) {
        s.WarningCode = static_cast<uint8_t>(code);
        Lines want{"(none)", "(none)", "(none)"};
        for (const auto& [c, lines] : codes)
            if (c == code) want = lines;
        EXPECT_EQ(shown(s, WindowId::vorinfo, "Label1"), want.label1) << code;
        EXPECT_EQ(shown(s, WindowId::vorinfo, "Label2"), want.label2) << code;
        EXPECT_EQ(shown(s, WindowId::vorinfo, "Label5"), want.label5) << code;
        EXPECT_EQ(shown(s, WindowId::vorinfo, "Label6"), code >= 4 && code <= 6 ? "Aquitania" : "") << code;
    }
}

// Another player's warning: a coronation (1..12) or an aim (201..208)
// takes the first five lines and names the player's nation; other codes
// leave the player's own lines, and the region's line stays.
TEST(EndWarning, AnotherPlayersWarningByItsCode) {
    Sim sim(1);
    GameState& s = sim.st();
    s.WarningCode = 4;
    s.WarningRegionName = "Aquitania";
    s.EnemyEndNation = 2;
    s.NationName[48] = "Kingdom Of Player Two";
    for (int code = 0; code <= 255; ++code) {
        s.EnemyWarningCode = static_cast<uint8_t>(code);
        const bool coronation = code >= 1 && code <= 12, aim = code >= 201 && code <= 208;
        EXPECT_EQ(shown(s, WindowId::vorinfo, "Label1"), coronation ? "An enemy might become emperor!"
                                                         : aim      ? "An enemy fulfills perhaps the gaim-aim!"
                                                                    : "Possible Coronation")
            << code;
        EXPECT_EQ(shown(s, WindowId::vorinfo, "Label5"),
                  coronation || aim ? "Kingdom Of Player Two" : "emperor. The region is")
            << code;
        EXPECT_EQ(shown(s, WindowId::vorinfo, "Label6"), "Aquitania") << code;
    }
}

// The secession notice by the year: each realm in the years of its
// secession, nothing new in the others; its help is the small peoples'
// topic before year 30 and the Arabs' from then on.
TEST(SecessionNotice, EachRealmInTheYearsOfItsSecession) {
    Sim sim(1);
    GameState& s = sim.st();
    for (int year = 0; year <= 255; ++year) {
        s.Year = static_cast<uint8_t>(year);
        const char* want = year >= 20 && year <= 29   ? "\"Kingdom Asturia\""
                           : year >= 40 && year <= 59 ? "\"Emirate Cordoba\""
                           : year >= 60 && year <= 79 ? "\"Caliphate Of The Abbasides\""
                           : year >= 80 && year <= 99 ? "\"Caliphate Of The Idrisides\""
                                                      : "(none)";
        EXPECT_EQ(shown(s, WindowId::sezession, "Label1"), want) << year;
        EXPECT_EQ(EventWindowHelpTopic(s, WindowId::sezession), year < 30 ? 189 : 177) << year;
    }
}
