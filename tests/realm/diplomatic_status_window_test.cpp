// The diplomatic status window: its fixed sentences for every line from the
// state, the messages in place of a nation that is the player's own or no
// longer exists, and a window that shows and changes nothing beyond that.
#include <gtest/gtest.h>

#include <memory>

#include "core/sim.h"
#include "state/state_schema.h"
#include "help/ui/help_window.h"
#include "platform/text.h"
#include "tests/realm/foreign_windows_fixture.h"
#include "tests/support/draws.h"

namespace kalvor {
namespace diplomatic_status_window_test {

using testing::ForeignWindows;
// Nation 47 is the local player's own: entry 46 of the window's list reads "Player 1", and the
// description answers it with the own-country message. Relation lines read
// DiplomacyMatrix[other][N], which is the other nation's side towards it.
constexpr int N = 47;

// A world of one player at peace with everybody; nation 9 holds 4 regions.
struct World {
    // The state sits on the heap and s is a reference into it; the unique_ptr makes World
    // non-copyable, so each case below builds its own.
    std::unique_ptr<GameState> st = std::make_unique<GameState>();
    GameState& s = *st;
    // Every pair of nations starts at peace, with the diagonal marked as self, and every nation
    // holds 4 regions so none counts as gone; the trade and agent cases override EconomyFrequency
    // and the alert where they need other values.
    World() {
        s.LocalPlayer = 1;
        for (int a = 1; a <= kNationCount; ++a)
            for (int b = 1; b <= kNationCount; ++b) s.DiplomacyMatrix[a][b] = a == b ? relation::kSelf : relation::kPeace;
        for (int n = 1; n <= kNationCount; ++n) s.NationProvinces[n] = 4;
        s.EconomyFrequency = 2;
        s.NationAgentAlert.fill(20);
    }
    // Describes nation n for player 1; the draw defaults to 4, which the trade table marks as
    // drawing no bonus.
    DiplomaticStatus of(int n, int draw = 4) const { return DescribeNation(s, n, 1, draw); }
};

// Each relation value from 0 to 7 has its own sentence, and 13, past the last, gets the same
// sentence as 7.
TEST(DiplomaticStatus, TheRelationAndTheTreatiesInFixedSentences) {
    const struct {
        int r;
        const char* text;
    } relations[] = {
        {0, "More reliable allies can not be found."},  {1, "You are treated as an ally."},
        {2, "The relations are relative friendly."},    {3, "There exists a peace with your country."},
        {4, "The diplomatic relations are critical."},  {5, "This nation wages war against you."},
        {6, "They wage a continous war against you."},  {7, "You are an arch-enemy for them."},
        {13, "You are an arch-enemy for them."},
    };
    for (const auto& c : relations) {
        World w;
        w.s.DiplomacyMatrix[9][N] = static_cast<uint8_t>(c.r);
        // Nation 9's row takes each value while N's row is zeroed; the treaty tables below are
        // indexed by player 1 rather than by nation N.
        w.s.DiplomacyMatrix[N][9] = 0;  // the player's own side is not what the line tells
        EXPECT_EQ(w.of(9).relation, c.text) << c.r;
    }

    // The strongest treaty picks the sentence: concerted attack over assistance over
    // non-aggression, whatever else is signed.
    const struct {
        bool nonAggression, assistance, concerted;
        const char* text;
    } treaties[] = {
        {false, false, false, "No alliances were signed."},
        {true, false, false, "A non-agression-treaty was signed."},
        {true, true, false, "An assistance-treaty was signed."},
        {false, false, true, "An acerted-attack-treaty was signed."},
        {true, true, true, "An acerted-attack-treaty was signed."},
    };
    for (const auto& c : treaties) {
        World w;
        w.s.TreatyNonAggression[9][1] = c.nonAggression;
        w.s.TreatyAssistance[9][1] = c.assistance;
        w.s.TreatyConcertedAttack[9][1] = c.concerted;
        EXPECT_EQ(w.of(9).treaties, c.text);
    }
}

// By the row labels, the factor f is 10 with frequency 1 and risk 0, 13 with risk 1, 53 with
// frequency 2 and risk 11, and 40 with frequency 4, and a drawn bonus takes 3 off. So 10 and 7
// forecast lucrative trade, 13, 40 and 50 forecast some trade, and 53 forecasts none; a score of
// exactly 1500 or a missing order gives no forecast either.
TEST(DiplomaticStatus, TheTradeForecastByTheOrderTheScoreAndTheBonusDrawn) {
    constexpr const char* kNone = "There can not be expected any trade-relations.";
    constexpr const char* kGood = "The opportunities of lucrative trade are opportune.";
    constexpr const char* kSome = "There can be expected trade with this nation.";
    const struct {
        const char* what;
        bool ordered;
        int32_t score;
        int frequency, risk;
        int draw;       // 0: region 82, 1: region 83, 2 and 3: the Normans, 4: nothing
        int flag;       // the bonus the draw looks at
        const char* text;
    } cases[] = {
        {"f = 10", true, 1501, 1, 0, 4, 0, kGood},
        {"f = 7 with region 82", true, 1501, 1, 0, 0, 1, kGood},
        {"a score of exactly 1500", true, 1500, 1, 0, 4, 0, kNone},
        {"no standing order", false, 999999, 1, 0, 4, 0, kNone},
        {"f = 53", true, 1501, 2, 11, 4, 0, kNone},
        {"f = 50 with region 83", true, 1501, 2, 11, 1, 1, kSome},
        {"f = 50 with the Normans", true, 1501, 2, 11, 3, 1, kSome},
        {"f = 13", true, 1501, 1, 1, 4, 0, kSome},
        {"few trade: f = 40", true, 1501, 4, 0, 4, 0, kSome},
    };
    for (const auto& c : cases) {
        World w;
        w.s.OrderTrade[9][1] = c.ordered;
        w.s.TradeScore[9][1] = c.score;
        w.s.EconomyFrequency = static_cast<uint8_t>(c.frequency);
        w.s.CreditRisk = static_cast<uint8_t>(c.risk);
        // The flag goes only into the slot the row's draw looks at, so a bonus set for one draw is
        // not seen by another.
        w.s.SpecialRegionOwned[12] = c.draw == 0 ? c.flag : 0;
        w.s.SpecialRegionOwned[13] = c.draw == 1 ? c.flag : 0;
        w.s.NormanBonus = c.draw == 2 || c.draw == 3 ? c.flag : 0;
        EXPECT_EQ(w.of(9, c.draw).trade, c.text) << c.what;
    }
    // Nation 50 with a standing order still forecasts nothing, even with draw 0.
    World w;
    w.s.OrderTrade[50][1] = 1;
    EXPECT_EQ(w.of(50, 0).trade, kNone) << "a player's realm keeps no trade score";
}

// Marriage ties: 0 gives no relations, 1 to 5 give plain ones, and 6 and more, up to the 40 tried,
// give intensive ones.
TEST(DiplomaticStatus, FamilyAgentsAndTheNationsTraits) {
    const struct {
        int ties;
        const char* text;
    } family[] = {
        {0, "There exist no familiar relations."},     {1, "There exist familiar relations."},
        {5, "There exist familiar relations."},        {6, "There exist intensive familiar relations."},
        {20, "There exist intensive familiar relations."}, {40, "There exist intensive familiar relations."},
    };
    for (const auto& c : family) {
        World w;
        w.s.MarriageTies[9][1] = static_cast<uint8_t>(c.ties);
        EXPECT_EQ(w.of(9).family, c.text) << c.ties;
    }

    // The rows read 15 and 12,380 as surely, 3 as perhaps and 2 as not expected; relation 4, short
    // of war, gives not expected whatever the numbers are, and the last row needs the product
    // taken wider than 32 bits.
    constexpr const char* kNotExpected = "Actions of hostile agents are not expected.";
    const struct {
        int r;
        int32_t subjects;
        int alert;
        const char* text;
    } agents[] = {
        // 5 x 300,000 / (1 x 100,000) = 15.
        {5, 300000, 0, "Surely hostile agents of this nation infiltrated our country."},
        // 5 x 300,000 / (5 x 100,000) = 3.
        {5, 300000, 4, "Perhaps hostile agents of this nation infiltrated our country."},
        {5, 300000, 5, kNotExpected},  // 1,500,000 / 600,000 = 2
        {4, 300000, 0, kNotExpected},  // not at war
        // 13 x 2,000,000,000 would pass 32 bits: / 21 x 100,000 = 12,380.
        {13, 2000000000, 20, "Surely hostile agents of this nation infiltrated our country."},
    };
    for (const auto& c : agents) {
        World w;
        w.s.DiplomacyMatrix[9][N] = static_cast<uint8_t>(c.r);
        w.s.NationSubjects[9] = c.subjects;
        w.s.NationAgentAlert[9] = static_cast<uint16_t>(c.alert);
        EXPECT_EQ(w.of(9).agents, c.text) << c.r << " " << c.subjects << " " << c.alert;
    }

    // One World is reused, so each block changes only the traits it names and keeps the earlier
    // values; the trait values 1, 2 and 0 map to the sentences below.
    World w;
    w.s.NationCentralized[9] = 1;
    w.s.NationTemper[9] = 1;
    w.s.NationAllied[9] = 1;
    w.s.NationReligion[9] = 2;
    DiplomaticStatus d = w.of(9);
    EXPECT_EQ(d.government, "This country has a central government.");
    EXPECT_EQ(d.temper, "This people is very agressive.");
    EXPECT_EQ(d.alliances, "Extensive alliances exist.");
    EXPECT_EQ(d.religion, "The Islam is the most important religion.");
    w.s.NationCentralized[9] = 2;
    w.s.NationTemper[9] = 2;
    w.s.NationAllied[9] = 2;
    w.s.NationReligion[9] = 1;
    d = w.of(9);
    EXPECT_EQ(d.government, "There exist independent principalities, which are weakened by disunity.");
    EXPECT_EQ(d.temper, "This people is very peaceful.");
    EXPECT_EQ(d.alliances, "Hardly any alliances exist.");
    EXPECT_EQ(d.religion, "The Christianity is the most important religion.");
    w.s.NationTemper[9] = 0;
    w.s.NationReligion[9] = 0;
    d = w.of(9);
    EXPECT_EQ(d.temper, "This people is relative peaceful.");
    EXPECT_EQ(d.religion, "None of the monotheistic religions is dominant.");
    // Temper 7 has no sentence, and the line comes back empty.
    w.s.NationTemper[9] = 7;
    EXPECT_EQ(w.of(9).temper, "") << "a value outside the words leaves the line as it was";

    // "Player 2" (nation 48): no alliances, no religion known.
    w.s.NationAllied[48] = 1;
    // Nation 48 gets no information for alliances and religion although NationAllied is set, while
    // its family line is still computed from the ties.
    EXPECT_EQ(w.of(48).alliances, "no information");
    EXPECT_EQ(w.of(48).religion, "no information");
    EXPECT_EQ(w.of(48).family, "There exist no familiar relations.");
}

// Lacking regions outranks being the player's own, so N without regions gets the gone message.
// Kingdom or realm is fixed per nation number, and no case shows the data lines.
TEST(DiplomaticStatus, TheOwnCountryAndRealmsThatAreGone) {
    const struct {
        int n;
        bool noRegions;
        const char* message;
    } cases[] = {
        {N, false, "This is your own country!"},
        {N, true, "This kingdom does not exist now."},
        {13, true, "This kingdom does not exist now."},  // "Bavarian Dukedom"
        {14, true, "This realm does not exist now."},    // "Saxonian Realm"
        {22, true, "This realm does not exist now."},
        {23, true, "This kingdom does not exist now."},  // "Brittanian Realm": by number, not by name
        {28, true, "This realm does not exist now."},
        {44, true, "This realm does not exist now."},
        {45, true, "This kingdom does not exist now."},
        {50, true, "This kingdom does not exist now."},
    };
    for (const auto& c : cases) {
        World w;
        if (c.noRegions) w.s.NationProvinces[c.n] = 0;
        const DiplomaticStatus d = w.of(c.n);
        EXPECT_EQ(d.message, c.message) << c.n;
        EXPECT_FALSE(d.shown) << c.n;
    }
    World w;
    w.s.NationProvinces[9] = 100;
    EXPECT_EQ(w.of(9).regions, "100") << "the whole number, not its first two digits";
    // 0, the empty 53rd entry and -1 name no nation: each gives no message and shows nothing.
    for (int n : {0, 53, -1}) {
        const DiplomaticStatus d = w.of(n);
        EXPECT_TRUE(d.message.empty() && !d.shown) << "no nation: " << n;
    }
}

// The list holds 53 entries, where entry i is nation i + 1, entry 46 is Player 1 and entry 52 is
// left empty; choosing entry 2 therefore shows nation 3.
TEST(DiplomaticStatusWindow, ShowsTheChosenNationAndChangesNothing) {
    ForeignWindows f;
    Tdiplstat& w = f.status;
    EXPECT_EQ(w.get<ui::ComboBox>("Combobox1").itemIndex(), 0) << "the Arabian Caliphate at the start";
    EXPECT_EQ(w.get<ui::ComboBox>("Combobox1").items().size(), 53u);
    EXPECT_EQ(w.get<ui::ComboBox>("Combobox1").items()[45], "Caliphate Of The Idrisides");
    EXPECT_EQ(w.get<ui::ComboBox>("Combobox1").items()[46], "Player 1");
    EXPECT_EQ(w.get<ui::ComboBox>("Combobox1").items()[52], "");

    // The generator state is taken before opening and the hash after it, so opening is checked
    // only for draws, while choosing is checked for both.
    const RandomWords draws = f.s.RandomGeneratorState;
    f.open(w);
    const uint64_t before = f.gameHash();
    f.choose(w, "Combobox1", 2);  // "Frank Realm"
    f.choose(w, "Combobox1", 5);
    f.choose(w, "Combobox1", 2);
    EXPECT_EQ(f.gameHash(), before) << "looking changes nothing";
    EXPECT_TRUE(kalvor::testing::NoDrawSince(f.sim(), draws)) << "not even the game's generator";
    // With a nation shown, the message line Label2 is hidden and data lines such as Label13 are
    // visible.
    EXPECT_FALSE(w.label("Label2").visible());
    EXPECT_TRUE(w.label("Label13").visible());
    EXPECT_EQ(f.text(w, "Label4"), std::to_string(f.s.NationProvinces[3]));
    EXPECT_EQ(f.text(w, "Label5"), DescribeNation(f.s, 3, 1, 0).relation);
    kalvor::testing::saveScreenshot(*f.t.platform, "diplomatic_status.bmp");

    // The player's own nation: the message alone.
    f.choose(w, "Combobox1", f.N - 1);
    EXPECT_TRUE(w.label("Label2").visible());
    EXPECT_EQ(f.text(w, "Label2"), "This is your own country!");
    for (const char* l : {"Label3", "Label4", "Label5", "Label9", "Label13"}) EXPECT_FALSE(w.label(l).visible()) << l;
    kalvor::testing::saveScreenshot(*f.t.platform, "diplomatic_status_own.bmp");

    // The empty entry names no nation and shows nothing.
    f.choose(w, "Combobox1", 52);
    EXPECT_FALSE(w.label("Label2").visible());
    EXPECT_FALSE(w.label("Label5").visible());

    // A war declared meanwhile shows when the window comes up again.
    f.choose(w, "Combobox1", 2);
    f.s.DiplomacyMatrix[3][f.N] = 5;
    w.hide();
    f.open(w);
    EXPECT_EQ(f.text(w, "Label5"), "This nation wages war against you.");

    f.t.desktop().doubleClickControl(w.label("Label7"));
    EXPECT_EQ(f.s.HelpTopicIndex, 114) << "the help shows topic 114, DIPLOMATIC STATUS";
    EXPECT_TRUE(f.t.g().w.help->visible());

    // A right click hides it.
    w.bringToFront();
    f.click(w, "Label6", ui::MouseButton::Right);
    EXPECT_FALSE(w.visible());
}

// Every sentence fits the line it stands on.
TEST(DiplomaticStatusWindow, EverySentenceFitsItsLine) {
    // Widths are measured with each label's own font: the long sentences against Label10, the gone
    // messages against Label2, and the 100 regions of the earlier case against Label4.
    ForeignWindows f;
    const char* longest[] = {
        "There exist independent principalities, which are weakened by disunity.",
        "Perhaps hostile agents of this nation infiltrated our country.",
        "Surely hostile agents of this nation infiltrated our country.",
        "The opportunities of lucrative trade are opportune.",
        "None of the monotheistic religions is dominant.",
    };
    for (const char* text : longest)
        EXPECT_LE(ui::textWidth(text, f.status.label("Label10").font()), f.status.label("Label10").width()) << text;
    for (const char* text : {"This kingdom does not exist now.", "This realm does not exist now."})
        EXPECT_LE(ui::textWidth(text, f.status.label("Label2").font()), f.status.label("Label2").width()) << text;
    EXPECT_LE(ui::textWidth("100", f.status.label("Label4").font()), f.status.label("Label4").width());
}

}  // namespace diplomatic_status_window_test
}  // namespace kalvor
