/*
 * Turns a region's state into the words and figures the capital window shows, graded by how much
 * the realm knows. For an own capital the tax, religion and informer levels set the detail; for a
 * foreign one, the espionage level on its owner does. above picks word bands by keeping the last
 * band whose bound the value exceeds, and rounded cuts exact figures down. CapitalMilitary fills
 * the military page from walls, garrison, home armies and volunteers, with numbers shortened by
 * CutNumber.
 */
#include "realm/capital_info.h"

#include <initializer_list>

#include "state/game_state.h"
#include "state/local_player.h"

namespace kalvor {

namespace {
// Bands must be listed with rising bounds, so that the last one exceeded is the highest.
struct WordBand {
    int64_t above;  // the word holds for values strictly above this bound
    const char* word;
};
// The last band whose bound the value exceeds; the first band is the base.
std::string above(int64_t v, std::initializer_list<WordBand> bands) {
    std::string w;
    for (const WordBand& b : bands)
        if (v > b.above) w = b.word;
    return w;
}
// The lowest bound, so the first band of a list gives the word for small values.
constexpr int64_t kAny = INT64_MIN;

std::string rounded(int64_t v, int level) {
    // Level 2 rounds down to hundred-thousands above 100000, else to ten-thousands; higher levels
    // are finer: 123456 gives 100000 at level 2 and 120000 at level 3.
    if (level == 2) return std::to_string(v > 100000 ? v / 100000 * 100000 : v / 10000 * 10000);
    return std::to_string(v > 10000 ? v / 10000 * 10000 : v / 1000 * 1000);
}

std::string ownInhabitants(int64_t i, int level) {
    // At level 1, 250000 people exceed 100000 but not 300000, giving "small"; level 2 and above
    // give a rounded figure.
    if (level <= 0) return "not available";
    if (level == 1)
        return above(i, {{kAny, "very small"}, {100000, "small"}, {300000, "normal"}, {700000, "numerous"},
                         {2000000, "enormous"}});
    return rounded(i, level);
}

// Each tax level has its own bands, finer as the level rises; levels outside 1..3 show nothing.
std::string ownProsperity(int64_t p, int level) {
    switch (level) {
        case 1: return above(p, {{kAny, "tolerable"}, {7000, "considerable"}, {15000, "enormous"}});
        case 2:
            return above(p, {{kAny, "bad"}, {2000, "tolerable"}, {7000, "moderate"}, {15000, "considerable"},
                             {40000, "enormous"}});
        case 3:
            return above(p, {{kAny, "catastrophic"}, {2000, "very low"}, {5000, "low"}, {8000, "tolerable"},
                             {10000, "considerable"}, {13000, "high"}, {20000, "very high"}, {40000, "enormous"}});
        default: return "not available";
    }
}

std::string ownMood(int64_t m, int level) {
    switch (level) {
        case 1: return above(m, {{kAny, "disfavorable"}, {7000, "moderate"}, {15000, "euphoric"}});
        case 2:
            return above(m, {{kAny, "hostile"}, {2000, "disfavorable"}, {7000, "moderate"}, {15000, "friendly"},
                             {40000, "euphoric"}});
        case 3:
            return above(m, {{kAny, "explosive"}, {2000, "hostile"}, {5000, "disfavorable"}, {8000, "moderate"},
                             {10000, "positive"}, {13000, "friendly"}, {20000, "euphoric"}, {40000, "enthusiastic"}});
        default: return "not available";
    }
}

std::string religion(int64_t c, int64_t i, int level, bool own) {
    if (level <= 0) return "not available";
    // Level 1 bands sit at one and two thirds of the inhabitants: 400000 believers among 900000
    // exceed 300000 but not 600000, giving "considerable".
    if (level == 1)
        return above(c, {{kAny, "few"}, {i / 3, "considerable"}, {2 * i / 3, own ? "many" : "numerous"}});
    return rounded(c, level);
}

// Indexed by good number minus one, for goods 1..18.
constexpr const char* kGoodNames[18] = {"Cereals", "Slaves", "Wien",   "Oil",    "Wool", "Fur",
                                        "Silk",    "Linen",  "Wood",   "Iron",   "Silver", "Copper",
                                        "Tin",     "Glass",  "Marble", "Salt",   "Spice", "Train-Oil"};

// Keyed by region number; unlisted regions have no particularity.
std::string particularity(int r) {
    switch (r) {
        case 6: return "doubled research for longbow";
        case 8: case 39: return "50% more volunteers for infantries";
        case 9: return "doubled research for chivalry";
        case 41: case 42: return "50% more volunteers for ships";
        case 74: return "doubled research for helepolis";
        case 75: return "doubled research for Sea-catapult";
        case 77: return "doubled research for Sea-fire";
        case 79: return "doubled research for bolt-ballista";
        case 81: return "10% increased research";
        case 82: case 83: return "10% increase of trade-offers";
        case 88: case 94: return "50% more volunteers for camel-warriors";
        default: return "none";
    }
}
}  // namespace

std::string CutNumber(int64_t v, int width) {
    std::string t = std::to_string(v);
    // Keeps the leading characters, so 123456 at width 4 becomes "1234" rather than a rounded
    // value; a width of 0 or less keeps the whole text.
    if (width > 0 && static_cast<int>(t.size()) > width) t.resize(static_cast<size_t>(width));
    return t;
}

CapitalInfoTexts CapitalInfo(const GameState& s, int r) {
    CapitalInfoTexts t;
    // An invalid region leaves every text empty.
    if (!isRegion(r)) return t;
    const int owner = s.RegionOwner[r];
    const bool own = owner != 0 && owner == LocalNation(s);
    const int64_t i = s.RegionInhabitants[r];
    t.region = s.RegionName[r].str();
    t.capital = s.RegionCityName[r].str();
    if (own) {
        // The tax level grades people, prosperity and mood; the religion level grades the three
        // faiths.
        const int tax = s.TaxInformationLevel, rel = s.ReligionInformationLevel;
        t.inhabitants = ownInhabitants(i, tax);
        t.prosperity = ownProsperity(s.RegionProsperity[r], tax);
        t.mood = ownMood(s.RegionMood[r], tax);
        t.christians = religion(s.RegionChristians[r], i, rel, true);
        t.moslems = religion(s.RegionMoslems[r], i, rel, true);
        t.pagans = religion(s.RegionPagans[r], i, rel, true);
        t.owner = s.NationName[LocalNation(s)].str();
        // Only the full informer level lists structures: the first six kinds present, in the order
        // below, with load/20 as utilisation, so a load of 130 shows "6".
        if (s.InformerLevel == 3) {
            struct Structure {
                const char* name;
                uint8_t count;
                uint16_t load;
            };
            const Structure all[10] = {
                {"Stadium", s.RegionStadiums[r], s.RegionStadiumsLoad[r]},
                {"Theatre", s.RegionTheatres[r], s.RegionTheatresLoad[r]},
                {"Baths", s.RegionBaths[r], s.RegionBathsLoad[r]},
                {"Marketplace", s.RegionMarketplaces[r], s.RegionMarketplacesLoad[r]},
                {"Aqueduct", s.RegionAqueducts[r], s.RegionAqueductsLoad[r]},
                {"Library", s.RegionLibraries[r], s.RegionLibrariesLoad[r]},
                {"Mosque", s.RegionMosques[r], s.RegionMosquesLoad[r]},
                {"Church", s.RegionChurches[r], s.RegionChurchesLoad[r]},
                {"School", s.RegionSchools[r], s.RegionSchoolsLoad[r]},
                {"Dungeon", s.RegionDungeons[r], s.RegionDungeonsLoad[r]},
            };
            size_t k = 0;
            for (const Structure& st : all) {
                if (st.count == 0 || k >= 6) continue;
                t.structureNames[k] = st.name;
                t.structureLoads[k] = std::to_string(st.load / 20);
                ++k;
            }
            t.structuresShown = k > 0;
        }
    } else {
        // An unowned region, or an owner out of range, counts as espionage 0, so nothing about it
        // is shown.
        const int e = owner >= 1 && owner <= kNationCount ? s.EspionageLevel[owner] : 0;
        // A foreign capital's mood is never shown, whatever the espionage.
        t.mood = "not available";
        if (e <= 0) {
            t.inhabitants = t.prosperity = t.christians = t.moslems = t.pagans = "not available";
        } else {
            const int64_t p = s.RegionProsperity[r];
            if (e == 1) {
                t.inhabitants = above(i, {{kAny, "very few"}, {100000, "few"}, {300000, "normal"},
                                          {700000, "numerous"}, {2000000, "enormous"}});
                t.prosperity = p < 10000 ? "few" : "high";
            } else {
                // From espionage level 2 the figures are rounded, and level 3 and above use the
                // finer prosperity words.
                t.inhabitants = rounded(i, e);
                t.prosperity = e == 2 ? (p < 7000 ? "low" : p < 13000 ? "moderate" : "considerable")
                                      : (p < 5000    ? "katastrophic"
                                         : p < 10000 ? "low"
                                         : p < 15000 ? "considerable"
                                                     : "very high");
            }
            t.christians = religion(s.RegionChristians[r], i, e, false);
            t.moslems = religion(s.RegionMoslems[r], i, e, false);
            t.pagans = religion(s.RegionPagans[r], i, e, false);
        }
        t.owner = owner >= 1 && owner <= kNationCount ? s.NationName[owner].str() : std::string();
    }
    // All goods are scanned, so when several are present the highest-numbered one is named.
    for (int g = 1; g <= 18; ++g)
        if (s.RegionGood(g)[r] != 0) t.mainGood = kGoodNames[g - 1];
    t.particularity = particularity(r);
    return t;
}

CapitalMilitaryTexts CapitalMilitary(const GameState& s, int r) {
    CapitalMilitaryTexts t;
    if (!isRegion(r)) return t;
    // Other wall values leave the text empty.
    t.wall = s.RegionWall[r] == 7 ? "normal" : s.RegionWall[r] == 10 ? "enhanced" : "";
    t.garrison = CutNumber(s.RegionGarrison[r], 4);
    uint16_t mobile = 0;
    // Armies based in this region count toward mobile troops: land armies add their size, device
    // armies add 100 each, and other kinds add nothing.
    for (int a = 1; a <= kComputerArmySlotCount; ++a) {
        if (s.ArmyHomeRegion[a] != r) continue;
        const int k = s.ArmyKind[a];
        if (troop::isLandKind(k)) mobile = static_cast<uint16_t>(mobile + s.ArmySize[a]);
        else if (troop::isDeviceKind(k)) mobile = static_cast<uint16_t>(mobile + 100 * s.ArmySize[a]);
    }
    t.mobileTroops = CutNumber(mobile, 5);
    // A negative volunteer count shows as "0".
    t.regionVolunteers = s.RegionVolunteers[r] < 0 ? "0" : CutNumber(s.RegionVolunteers[r], 5);
    const int owner = s.RegionOwner[r];
    const int64_t nv = owner >= 1 && owner <= kNationCount ? s.NationVolunteers[owner] : 0;
    // The country's volunteers are capped at the region's: 900 in the nation and 300 here shows
    // "300".
    t.countryVolunteers = nv < 0 ? "0" : CutNumber(std::min<int64_t>(nv, s.RegionVolunteers[r]), 5);
    return t;
}

}  // namespace kalvor
