// Colonies as the player meets them: the discovery window's texts and its
// two answers; the colony news window's news, each with what it does to the
// colony and the home regions, its texts and numbers; and what the window
// does where the rules leave a gap (a hated ruler, a realm without a count
// of its regions, an expedition that never set out, a tax beyond its field).
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "core/command_list.h"
#include "core/sim.h"
#include "events/colonies.h"
#include "events/event_windows.h"
#include "tests/support/draws.h"
#include "turn/realm/colonies.h"

namespace colonies_windows_test {
using namespace kalvor;
using kalvor::testing::Draw;
using kalvor::testing::SeedForDraws;

constexpr int N = 47;

// Player 1's realm of four regions (2, 3, 5, 7, each 100,000 people)
// beside a foreign one (9); the main map shown.
struct Colonies {
    Sim sim{3};
    GameState& s = sim.st();
    Colonies() {
        s.LocalPlayer = 1;
        s.Year = 20;
        s.RealmMood = 10000;
        for (int r : {2, 3, 5, 7}) {
            s.RegionOwner[r] = N;
            s.RegionInhabitants[r] = 100000;
        }
        s.NationProvinces[N] = 4;
        s.RegionOwner[9] = 3;
        s.RegionInhabitants[9] = 100000;
        s.EntdeckungTrigger = s.KolonieTrigger = 5;
        sim.show(WindowId::Hauptkarte2);
    }
    template <typename T>
    bool issue(const T& record) {
        return static_cast<bool>(sim.issue(1, toCommand(record)));
    }
    std::string caption(WindowId w, const std::string& control) {
        for (const EventText& t : EventContentOf(s, *FindEventWindow(w)).captions)
            if (t.control == control) return t.text;
        return "(none)";
    }
    int visible(WindowId w, const std::string& control) {
        for (const EventControlState& k : EventContentOf(s, *FindEventWindow(w)).states)
            if (k.control == control) return k.visible;
        return -1;
    }
    void tick(WindowId w) { PollEventWindow(sim, *FindEventWindow(w)); }
    // A colony at `site` with its news stage.
    void colony(int site, int phase, int32_t population = 0, bool founded = false) {
        s.ColonySiteState[site] = 1;
        s.ColonyAge[site] = 3;
        s.ColonyNewsPhase[site] = static_cast<uint8_t>(phase);
        s.ColonyPopulation[site] = population;
        s.ColonyFounded[site] = founded ? 1 : 0;
    }
    // The colony window takes its event.
    void news() {
        s.KolonieTrigger = 0;
        tick(WindowId::kolonie);
    }
};

// ---- The discovery --------------------------------------------------------------

// Each land's title stands after nineteen blanks; its lines follow, and the
// answers carry its own caption for forgetting.
TEST(DiscoveryWindow, EachLandsTextsAndAnswers) {
    struct Case {
        int site;
        const char* title;
        const char* line2;
        int last;  // the last line given; the lines after it are empty
        const char* lastLine;
        const char* forget;
    };
    const Case cases[] = {
        {1, "Sahel", "Caravans of your country marched trough the vast deserts of the", 6, "Your order:",
         "forget the country"},
        {4, "African Islands", "Ancient reports tell of islands in the western ocean. Your", 5,
         "makes possible trade or conquest. What are your orders:", "forget the islands"},
        {5, "Islands In The Atlantic", "Several small islands were discovered in the big Atlantic ocean,", 5,
         "What do you order:", "forget the islands"},
        {6, "Remote Land", "Storms, scurvy and an intolerable long odyssey in the big western", 7, "inhabited...",
         "forget the land"},
        {7, "Green Land", "After an odyssey in the northern sea a small expedition-fleet was", 6,
         "calle \"green land\". But this name is probably exaggerated.", "forget the land"},
        {8, "Iceland", "In the northern sea an inhabited island was discovered. The", 3,
         "climate and the vegetation are rough. Your orders:", "forget the land"},
        {11, "Katai", "Travellers of your country achieved to survive the strenuous", 7,
         "A colony at the western border of Katai could be useful.", "forget the land"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        Colonies f;
        f.s.ColonySiteState[c.site] = 1;
        f.s.ColonyDiscoveryNews[c.site] = 1;
        f.s.EntdeckungTrigger = 0;
        f.sim.hide(WindowId::Hauptkarte2);  // the discovery needs no map
        f.tick(WindowId::entdeckung);
        EXPECT_TRUE(f.sim.shown(WindowId::entdeckung));
        EXPECT_EQ(f.caption(WindowId::entdeckung, "Label1"), std::string(19, ' ') + c.title);
        EXPECT_EQ(f.caption(WindowId::entdeckung, "Label2"), c.line2);
        EXPECT_EQ(f.caption(WindowId::entdeckung, "Label" + std::to_string(c.last)), c.lastLine);
        for (int line = c.last + 1; line <= 7; ++line)
            EXPECT_EQ(f.caption(WindowId::entdeckung, "Label" + std::to_string(line)), "") << line;
        EXPECT_EQ(f.caption(WindowId::entdeckung, "RadioButton1"), "found a colony");
        EXPECT_EQ(f.caption(WindowId::entdeckung, "RadioButton2"), c.forget);
        EXPECT_EQ(f.visible(WindowId::entdeckung, "RadioButton1"), 1);
        EXPECT_EQ(f.visible(WindowId::entdeckung, "RadioButton2"), 1);
    }
}

// Two lands in one year: the higher one is shown; keeping them keeps both,
// forgetting them forgets both, for good; either answers the discovery.
TEST(DiscoveryWindow, TwoLandsShowTheHigherAndEachAnswerTakesBoth) {
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "found" : "forget");
        Colonies f;
        for (int k : {3, 8}) f.s.ColonySiteState[k] = f.s.ColonyDiscoveryNews[k] = 1;
        f.s.ColonySiteState[6] = 1;  // an older colony
        EXPECT_EQ(f.caption(WindowId::entdeckung, "Label1"), std::string(19, ' ') + "Iceland");
        EXPECT_TRUE(keep ? f.issue(cmd::FoundColony{}) : f.issue(cmd::ForgetDiscoveredLands{}));
        for (int k : {3, 8}) {
            EXPECT_EQ(f.s.ColonySiteState[k], keep ? 1 : 2) << k;
            EXPECT_EQ(f.s.ColonyDiscoveryNews[k], 0) << k;
        }
        EXPECT_EQ(f.s.ColonySiteState[6], 1) << "an older colony is not this year's discovery";
        EXPECT_FALSE(f.issue(cmd::FoundColony{})) << "answered already";
        EXPECT_FALSE(f.issue(cmd::ForgetDiscoveredLands{})) << "answered already";
        EXPECT_EQ(f.visible(WindowId::entdeckung, "RadioButton1"), 0);
    }
}

// Nothing discovered this year: no answer is taken.
TEST(DiscoveryWindow, NoAnswerWithoutADiscovery) {
    Colonies f;
    f.s.ColonySiteState[6] = 1;
    f.s.ColonySiteState[7] = 2;
    f.s.ColonyDiscoveryNews[7] = 0;
    EXPECT_FALSE(f.issue(cmd::FoundColony{}));
    EXPECT_FALSE(f.issue(cmd::ForgetDiscoveredLands{}));
    EXPECT_EQ(f.s.ColonySiteState[6], 1);
}

// ---- The colony news --------------------------------------------------------------

// An expedition sets out: 1000 settlers and a draw of 80,000,000 / the
// ruler's popularity; every home region loses its share (the settlers /
// the realm's provinces), a foreign region none. Ships or a caravan by the
// site's route.
TEST(ColonyNews, AnExpeditionSetsOutFromEveryHomeRegion) {
    for (const int site : {4, 11}) {
        SCOPED_TRACE(site);
        Colonies f;
        f.colony(site, 1);
        f.s.RealmMood = 16000;  // a draw of 0 .. 4999
        f.news();
        const int size = f.s.ColonyExpeditionSize[site];
        EXPECT_GE(size, 1000);
        EXPECT_LT(size, 6000);
        for (int r : {2, 3, 5, 7}) EXPECT_EQ(f.s.RegionInhabitants[r], 100000 - size / 4) << r;
        EXPECT_EQ(f.s.RegionInhabitants[9], 100000);
        EXPECT_EQ(f.caption(WindowId::kolonie, "Label1"), site == 4 ? "Ships With Colonists" : "A Caravan Of Colonists");
        EXPECT_EQ(f.caption(WindowId::kolonie, "Label4"), site == 4 ? "colonists is:" : "home. Their number is:");
        EXPECT_EQ(f.caption(WindowId::kolonie, "Label5"), std::to_string(size));
        EXPECT_EQ(f.caption(WindowId::kolonie, "Label6"), "Settlers");
        EXPECT_EQ(f.caption(WindowId::kolonie, "Label8"), "");
    }
}

// The draw is 1 in 80,000,000 / popularity: at 16,000 the sizes run evenly
// over 1000 .. 5999 (5000 values), at 20,000 over 1000 .. 4999.
TEST(ColonyNews, TheExpeditionsSizeByItsOdds) {
    Sim sim{77};
    for (const auto& [mood, top] : {std::pair{16000, 5999}, std::pair{20000, 4999}}) {
        int low = INT_MAX, high = 0, upperHalf = 0;
        constexpr int kDraws = 60000;
        for (int i = 0; i < kDraws; ++i) {
            const int n = ExpeditionSize(sim, mood);
            low = std::min(low, n);
            high = std::max(high, n);
            if (n > (1000 + top) / 2) ++upperHalf;
        }
        EXPECT_EQ(low, 1000) << mood;
        EXPECT_EQ(high, top) << mood;
        EXPECT_NEAR(upperHalf, kDraws / 2, 500) << mood;
    }
}

// A ruler nobody loves (popularity 0 or below) sends the most settlers an
// expedition holds, and an expedition is never bigger than that: below a
// popularity of 1,221 the draw can pass 65,535, and such a size is held
// there instead of wrapping to a small one.
TEST(ColonyNews, AHatedRulersExpeditionIsTheLargestAndNeverWraps) {
    Sim sim{5};
    for (const int32_t mood : {0, -4000, INT32_MIN}) EXPECT_EQ(ExpeditionSize(sim, mood), 65535) << mood;
    int held = 0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const int n = ExpeditionSize(sim, 1000);  // 1000 + a draw of 0 .. 79,999
        ASSERT_GE(n, 1000);
        ASSERT_LE(n, 65535);
        if (n == 65535) ++held;
    }
    // 1000 + draw >= 65,535 for draws of 64,535 .. 79,999: 15,465 in 80,000.
    EXPECT_NEAR(held, kDraws * 15465 / 80000, 240);
    Colonies f;
    f.colony(2, 1);
    f.s.RealmMood = 0;
    f.news();
    EXPECT_EQ(f.s.ColonyExpeditionSize[2], 65535);
    for (int r : {2, 3, 5, 7}) EXPECT_EQ(f.s.RegionInhabitants[r], 100000 - 65535 / 4) << r;
}

// The regions' share divides by the realm's count of provinces; a realm
// whose count says 0 shares by the regions it holds, and a realm without
// regions sends nobody. No region falls below none.
TEST(ColonyNews, TheHomeRegionsShareWithoutACountAndWithoutRegions) {
    {
        Colonies f;
        f.s.NationProvinces[N] = 0;
        f.s.RegionInhabitants[3] = 100;
        f.colony(2, 1);
        f.news();
        const int size = f.s.ColonyExpeditionSize[2];
        EXPECT_EQ(f.s.RegionInhabitants[2], 100000 - size / 4);
        EXPECT_EQ(f.s.RegionInhabitants[3], 0) << "a small region loses what it has";
    }
    {
        Colonies f;
        for (int r : {2, 3, 5, 7}) f.s.RegionOwner[r] = 3;
        f.s.NationProvinces[N] = 0;
        f.colony(2, 1);
        f.news();
        EXPECT_GE(f.s.ColonyExpeditionSize[2], 1000);
        for (int r : {2, 3, 5, 7, 9}) EXPECT_EQ(f.s.RegionInhabitants[r], 100000) << r;
        EXPECT_EQ(f.caption(WindowId::kolonie, "Label1"), "A Caravan Of Colonists");
    }
}

// An expedition on its way when the window takes its news is lost, one of
// two ways by draw(2); the settlers are gone for good.
TEST(ColonyNews, AnExpeditionOnItsWayIsLost) {
    struct Case {
        int site, draw;
        const char* title;
        const char* line4;
    };
    const Case cases[] = {
        {6, 0, "Sinking Ships With Colonists", "the few humans, who could return."},
        {6, 1, "Shipwrecked Fleet With Colonists", "attack, is now a slave."},
        {2, 0, "Death Of The Colonists", "could not be found."},
        {2, 1, "Raid In The Desert", "verschleppt."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Colonies f;
        f.colony(c.site, 2, 5000, true);
        f.s.ColonyExpeditionSize[c.site] = 3000;
        ASSERT_TRUE(SeedForDraws(f.sim, {Draw{2, c.draw}}));
        f.news();
        EXPECT_EQ(f.s.ColonyNewsPhase[c.site], 0);
        EXPECT_EQ(f.s.ColonyPopulation[c.site], 5000);
        EXPECT_EQ(f.s.ColonyExpeditionSize[c.site], 0);
        EXPECT_EQ(f.caption(WindowId::kolonie, "Label1"), c.title);
        EXPECT_EQ(f.caption(WindowId::kolonie, "Label4"), c.line4);
        EXPECT_EQ(f.caption(WindowId::kolonie, "Label5"), "");
        EXPECT_EQ(f.caption(WindowId::kolonie, "Label6"), "");
    }
}

// An expedition arriving founds the village (2 % growth a year) or joins
// the colonists; up to 899 die on the way.
TEST(ColonyNews, AnExpeditionArrives) {
    {
        Colonies f;
        f.colony(6, 3);
        f.s.ColonyExpeditionSize[6] = 1000;
        ASSERT_TRUE(SeedForDraws(f.sim, {Draw{900, 899}}));
        f.news();
        EXPECT_EQ(f.s.ColonyPopulation[6], 101) << "1000 settlers, 899 lost";
        EXPECT_EQ(f.s.ColonyGrowth[6], 2);
        EXPECT_EQ(f.s.ColonyFounded[6], 1);
        EXPECT_EQ(f.caption(WindowId::kolonie, "Label1"), "Founding Of A Colony");
        EXPECT_EQ(f.caption(WindowId::kolonie, "Label3"), "A fast ship brought this good message.");
        EXPECT_EQ(f.caption(WindowId::kolonie, "Label4"), "");
        EXPECT_EQ(f.caption(WindowId::kolonie, "Label5"), "101");
    }
    {
        Colonies f;
        f.colony(6, 3, 40000, true);
        f.s.ColonyGrowth[6] = 3;
        f.s.ColonyExpeditionSize[6] = 5000;
        ASSERT_TRUE(SeedForDraws(f.sim, {Draw{900, 0}}));
        f.news();
        EXPECT_EQ(f.s.ColonyPopulation[6], 45000);
        EXPECT_EQ(f.s.ColonyGrowth[6], 3);
        EXPECT_EQ(f.caption(WindowId::kolonie, "Label1"), "New Colonists");
        EXPECT_EQ(f.caption(WindowId::kolonie, "Label5"), "45000");
    }
}

// Only settlers who set out can arrive: an expedition whose departure the
// window never took (the main map was hidden that year) brings nobody,
// and founds no village with settlers that never left.
TEST(ColonyNews, NothingArrivesThatNeverSetOut) {
    Colonies f;
    f.colony(6, 1);
    f.sim.hide(WindowId::Hauptkarte2);
    f.news();  // lost: the map was hidden
    EXPECT_EQ(f.s.ColonyExpeditionSize[6], 0);
    f.sim.show(WindowId::Hauptkarte2);
    f.s.ColonyNewsPhase[6] = 3;
    f.news();
    EXPECT_EQ(f.s.ColonyPopulation[6], 0);
    EXPECT_EQ(f.s.ColonyFounded[6], 0);
    EXPECT_TRUE(f.sim.shown(WindowId::kolonie));

    // After an arrival the expedition is spent: a second arrival without a
    // new departure brings nobody again.
    Colonies g;
    g.colony(6, 1);
    g.news();
    const int size = g.s.ColonyExpeditionSize[6];
    g.s.ColonyNewsPhase[6] = 3;
    g.news();
    const int32_t founded = g.s.ColonyPopulation[6];
    EXPECT_GT(founded, size - 900);
    EXPECT_LE(founded, size);
    g.s.ColonyNewsPhase[6] = 3;
    g.news();
    EXPECT_EQ(g.s.ColonyPopulation[6], founded);
}

// The extension event told: an extension raises the growth to 3 %, a
// stagnation lowers it to 1 % with the site's own hardship.
TEST(ColonyNews, ExtensionAndStagnation) {
    struct Case {
        int site, drawn;
        int growth, told;
        const char* title;
    };
    const Case cases[] = {
        {6, 13, 3, 3, "Extension Of A Colony"},
        {5, 11, 1, 1, "Too Vast Distances"},
        {8, 11, 1, 1, "Adverse Environmental Conditions"},
        {10, 11, 1, 1, "Adverse Environmental Conditions"},
        {1, 11, 1, 1, "Fights With Natives"},
        {7, 11, 1, 1, "Fights With Natives"},
        {7, 12, 2, 12, "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.site) + " " + std::to_string(c.drawn));
        Colonies f;
        f.colony(c.site, 0, 23456, true);
        f.s.ColonyGrowth[c.site] = 2;
        f.s.ColonyExtension[c.site] = static_cast<uint8_t>(c.drawn);
        f.news();
        EXPECT_EQ(f.s.ColonyGrowth[c.site], c.growth);
        EXPECT_EQ(f.s.ColonyExtension[c.site], c.told);
        EXPECT_EQ(f.s.ColonyExtended[c.site], c.drawn == 12 ? 0 : 1);
        if (c.drawn == 12) continue;
        EXPECT_EQ(f.caption(WindowId::kolonie, "Label1"), c.title);
        EXPECT_EQ(f.caption(WindowId::kolonie, "Label5"), "23456");
        EXPECT_EQ(f.caption(WindowId::kolonie, "Label6"), "Settlers");
    }
}

// The late news after the twenty-ninth year: an extended colony pays one
// gold for a hundred colonists for good, a stagnated one perishes or pays
// one for five hundred; the growth rises by one. The numbers show as their
// first five and four digits.
TEST(ColonyNews, TheLateNewsFixTheTaxOrRuinTheColony) {
    struct Case {
        int site, told, draw;
        int32_t population;
        int tax, state, growth;
        const char* title;
        const char* settlers;
        const char* gold;
    };
    const Case cases[] = {
        {5, 3, -1, 123456, 1234, 1, 4, "Taxes Of A Colony", "12345", "1234"},
        {9, 3, -1, 99999, 999, 1, 4, "Taxes Of A Colony", "99999", "999"},
        {6, 3, 0, 50000, 500, 1, 4, "Superiority Of The colony", "50000", "500"},
        {6, 3, 1, 50000, 500, 1, 4, "Prosperous Trade", "50000", "500"},
        {6, 1, 1, 50000, 100, 1, 4, "Humble Existence", "50000", "100"},
        {6, 1, 0, 50000, 0, 2, 3, "Ruin Of A Colony", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Colonies f;
        f.colony(c.site, 0, c.population, true);
        f.s.ColonyAge[c.site] = 30;
        f.s.ColonyGrowth[c.site] = 3;
        f.s.ColonyExtension[c.site] = static_cast<uint8_t>(c.told);
        f.s.ColonyExtended[c.site] = 1;
        f.s.ColonyTaxTotal = 70;  // another colony's
        if (c.draw >= 0) {
            ASSERT_TRUE(SeedForDraws(f.sim, {Draw{2, c.draw}}));
        }
        f.news();
        EXPECT_EQ(f.s.ColonyTax[c.site], c.tax);
        EXPECT_EQ(f.s.ColonyTaxTotal, 70 + c.tax);
        EXPECT_EQ(f.s.ColonySiteState[c.site], c.state);
        EXPECT_EQ(f.s.ColonyGrowth[c.site], c.growth);
        EXPECT_EQ(f.s.ColonyExtension[c.site], c.told + 20);
        EXPECT_EQ(f.caption(WindowId::kolonie, "Label1"), c.title);
        EXPECT_EQ(f.caption(WindowId::kolonie, "Label5"), c.settlers);
        EXPECT_EQ(f.caption(WindowId::kolonie, "Label8"), c.gold);
        EXPECT_EQ(f.caption(WindowId::kolonie, "Label9"), c.gold[0] ? "Gold" : "");
        // Told once: the next year finds nothing more to tell of it.
        const uint16_t total = f.s.ColonyTaxTotal;
        f.news();
        EXPECT_EQ(f.s.ColonyTaxTotal, total);
    }
}

// A tax beyond a word is held at its top, and so is the sum of all
// colonies' taxes, instead of wrapping to a small tax.
TEST(ColonyNews, TheTaxNeverWraps) {
    Colonies f;
    f.colony(6, 0, 10'000'000, true);
    f.s.ColonyAge[6] = 31;
    f.s.ColonyExtension[6] = 3;
    f.s.ColonyExtended[6] = 1;
    f.s.ColonyTaxTotal = 60000;
    f.news();
    EXPECT_EQ(f.s.ColonyTax[6], 65535);
    EXPECT_EQ(f.s.ColonyTaxTotal, 65535);
    EXPECT_EQ(f.caption(WindowId::kolonie, "Label8"), "6553");
}

// The site's name at the top right is the colony that last reached its
// first year, whichever colony the news is about; a later site's news
// stands over an earlier one's.
TEST(ColonyNews, TheNameIsTheNewestColonysAndTheLaterSiteSpeaksLast) {
    Colonies f;
    f.s.NewColonySite = 11;
    f.colony(3, 2, 800, true);
    f.s.ColonyExpeditionSize[3] = 2000;
    f.colony(8, 0, 9000, true);
    f.s.ColonyExtension[8] = 13;
    f.news();
    EXPECT_EQ(f.caption(WindowId::kolonie, "Label7"), "China");
    EXPECT_EQ(f.caption(WindowId::kolonie, "Label1"), "Extension Of A Colony");
    EXPECT_EQ(f.s.ColonyNewsPhase[3], 0) << "the earlier site's news is applied all the same";
    const std::string names[] = {"Sahel",  "Eastern Afri", "Western Afri", "Canares",     "Azores", "America",
                                 "Greenland", "Iceland",   "Faeroe",       "Spitsbergen", "China"};
    for (int k = 1; k <= 11; ++k) {
        f.s.NewColonySite = static_cast<uint8_t>(k);
        EXPECT_EQ(f.caption(WindowId::kolonie, "Label7"), names[k - 1]) << k;
    }
}

// Every land in every column of the sites' table: its discovery's title
// and forget caption, its name in the news, the route its settlers take
// (ships or a caravan, in the departure's and the loss's texts), the
// hardship of its stagnation and the news of its tax. The draw of two
// between a loss's and a tax's texts is taken both ways.
TEST(ColonyNews, EverySitesRowInEveryColumn) {
    enum class Way { Ships, Caravan };
    enum class Hard { Natives, Distances, Climate };
    enum class Tax { Natives, Plain };
    struct Row {
        int site;
        const char* title;
        const char* name;
        Way route;
        const char* forget;
        Hard stagnation;
        Tax tax;
    };
    const Row rows[] = {
        {1, "Sahel", "Sahel", Way::Caravan, "forget the country", Hard::Natives, Tax::Natives},
        {2, "Ethiopia", "Eastern Afri", Way::Caravan, "forget the land", Hard::Natives, Tax::Natives},
        {3, "Senegal", "Western Afri", Way::Caravan, "forget the land", Hard::Natives, Tax::Natives},
        {4, "African Islands", "Canares", Way::Ships, "forget the islands", Hard::Natives, Tax::Natives},
        {5, "Islands In The Atlantic", "Azores", Way::Ships, "forget the islands", Hard::Distances, Tax::Plain},
        {6, "Remote Land", "America", Way::Ships, "forget the land", Hard::Natives, Tax::Natives},
        {7, "Green Land", "Greenland", Way::Ships, "forget the land", Hard::Natives, Tax::Natives},
        {8, "Iceland", "Iceland", Way::Ships, "forget the land", Hard::Climate, Tax::Plain},
        {9, "Faeroe Islands", "Faeroe", Way::Ships, "forget the land", Hard::Climate, Tax::Plain},
        {10, "Spitsbergen", "Spitsbergen", Way::Ships, "forget the land", Hard::Climate, Tax::Plain},
        {11, "Katai", "China", Way::Caravan, "forget the land", Hard::Natives, Tax::Natives},
    };
    for (const Row& row : rows) {
        const int k = row.site;
        SCOPED_TRACE("site " + std::to_string(k));
        const bool ships = row.route == Way::Ships;
        Colonies f;
        auto title = [&] { return f.caption(WindowId::kolonie, "Label1"); };
        // A colony of 50,000 at the given news stage, extension and age.
        auto colonyAt = [&](int phase, int extension, int age) {
            f.colony(k, phase, 50000, true);
            f.s.ColonyExtension[k] = static_cast<uint8_t>(extension);
            f.s.ColonyExtended[k] = extension == 1 || extension == 3 ? 1 : 0;
            f.s.ColonyAge[k] = static_cast<uint8_t>(age);
            f.s.ColonyExpeditionSize[k] = 3000;
        };

        f.s.ColonyDiscoveryNews[k] = 1;
        f.s.ColonySiteState[k] = 1;
        f.s.EntdeckungTrigger = 0;
        f.tick(WindowId::entdeckung);
        EXPECT_EQ(f.caption(WindowId::entdeckung, "Label1"), std::string(19, ' ') + row.title);
        EXPECT_EQ(f.caption(WindowId::entdeckung, "RadioButton2"), row.forget);
        f.s.ColonyDiscoveryNews[k] = 0;

        f.s.NewColonySite = static_cast<uint8_t>(k);
        colonyAt(1, 0, 3);
        f.news();
        EXPECT_EQ(title(), ships ? "Ships With Colonists" : "A Caravan Of Colonists");
        EXPECT_EQ(f.caption(WindowId::kolonie, "Label7"), row.name);

        for (const int draw : {0, 1}) {
            colonyAt(2, 0, 3);
            ASSERT_TRUE(SeedForDraws(f.sim, {Draw{2, draw}}));
            f.news();
            const char* lost[2][2] = {{"Death Of The Colonists", "Raid In The Desert"},
                                      {"Sinking Ships With Colonists", "Shipwrecked Fleet With Colonists"}};
            EXPECT_EQ(title(), lost[ships ? 1 : 0][draw]) << "lost, draw " << draw;
        }

        colonyAt(0, 11, 12);
        f.news();
        EXPECT_EQ(title(), row.stagnation == Hard::Natives     ? "Fights With Natives"
                           : row.stagnation == Hard::Distances ? "Too Vast Distances"
                                                               : "Adverse Environmental Conditions");
        EXPECT_EQ(f.s.ColonyGrowth[k], 1);

        for (const int draw : {0, 1}) {
            colonyAt(0, 3, 30);
            ASSERT_TRUE(SeedForDraws(f.sim, {Draw{2, draw}}));
            f.news();
            const char* natives[2] = {"Superiority Of The colony", "Prosperous Trade"};
            EXPECT_EQ(title(), row.tax == Tax::Plain ? "Taxes Of A Colony" : natives[draw]) << "tax, draw " << draw;
            EXPECT_EQ(f.s.ColonyTax[k], 500);
        }
    }
}

// The late news come after the twenty-ninth year: a colony of 29 years
// that extended or stagnated hears nothing yet; at 30 its tax is fixed
// or it perishes.
TEST(ColonyNews, TheLateNewsComeInTheThirtiethYear) {
    for (const int told : {1, 3}) {
        for (const int age : {29, 30}) {
            SCOPED_TRACE("extension " + std::to_string(told) + ", age " + std::to_string(age));
            Colonies f;
            f.colony(6, 0, 50000, true);
            f.s.ColonyAge[6] = static_cast<uint8_t>(age);
            f.s.ColonyGrowth[6] = 3;
            f.s.ColonyExtension[6] = static_cast<uint8_t>(told);
            f.s.ColonyExtended[6] = 1;
            ASSERT_TRUE(SeedForDraws(f.sim, {Draw{2, 1}}));  // a humble existence, not the ruin
            f.news();
            const bool late = age == 30;
            EXPECT_EQ(f.s.ColonyExtension[6], late ? told + 20 : told);
            EXPECT_EQ(f.s.ColonyGrowth[6], late ? 4 : 3);
            EXPECT_EQ(f.s.ColonyTax[6], late ? (told == 3 ? 500 : 100) : 0);
            EXPECT_EQ(f.s.ColonySiteState[6], 1);
        }
    }
}

// A stagnated colony perishes at its late news one time in two, over many
// seeded colonies; the others live on at a humble tax.
TEST(ColonyNews, AStagnatedColonyPerishesOneTimeInTwo) {
    Colonies f;
    constexpr int kColonies = 2000;
    int ruins = 0;
    for (int i = 0; i < kColonies; ++i) {
        f.colony(6, 0, 50000, true);
        f.s.ColonyAge[6] = 30;
        f.s.ColonyExtension[6] = 1;
        f.s.ColonyExtended[6] = 1;
        f.s.ColonyTax[6] = 0;
        f.news();
        if (f.s.ColonySiteState[6] == 2) {
            ++ruins;
            EXPECT_EQ(f.s.ColonyTax[6], 0);
        } else {
            EXPECT_EQ(f.s.ColonyTax[6], 100);
        }
    }
    // 1000 expected; about five standard deviations either way.
    EXPECT_NEAR(ruins, kColonies / 2, 112);
}

// In exile the window stays hidden but the news happen: the settlers
// leave all the same.
TEST(ColonyNews, InExileTheNewsHappenUnseen) {
    Colonies f;
    f.s.InExile = 1;
    f.colony(4, 1);
    f.news();
    EXPECT_FALSE(f.sim.shown(WindowId::kolonie));
    EXPECT_GE(f.s.ColonyExpeditionSize[4], 1000);
    EXPECT_LT(f.s.RegionInhabitants[2], 100000);
}

}  // namespace colonies_windows_test
