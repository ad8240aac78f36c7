/*
 * Draws the local realm's extreme-mood events once a year and keeps their 25 flags in the state.
 * Each flag is reached through a member-pointer table indexed by event number minus one, and a
 * parallel table holds the names. The draw tables pair an event with a bound on some measure and a
 * chance. DrawMoodEvents clears every flag, then, in about one year in four, passes the realm,
 * prosperity, region and army tables to drawRows, which sets the flags, records the region and
 * raises the window.
 */
#include "turn/realm/mood_events.h"

#include <array>

#include "core/sim.h"

namespace kalvor {

namespace {

using F = uint8_t MoodEventFlags::*;
// Entries follow the order of mood::Event, so event e sits at kFlags[e - 1]; reordering either
// list mixes up the flags.
constexpr std::array<F, mood::kCount> kFlags{
    &MoodEventFlags::RevoltEvent,
    &MoodEventFlags::RevoltDangerEvent,
    &MoodEventFlags::InsurgencyEvent,
    &MoodEventFlags::CivilWarEvent,
    &MoodEventFlags::MalcontentEvent,
    &MoodEventFlags::ContentmentEvent,
    &MoodEventFlags::HappyPeopleEvent,
    &MoodEventFlags::FamineEvent,
    &MoodEventFlags::ExtremePovertyEvent,
    &MoodEventFlags::PovertyEvent,
    &MoodEventFlags::ProsperityEvent,
    &MoodEventFlags::WealthEvent,
    &MoodEventFlags::RegionalCivilWarEvent,
    &MoodEventFlags::RegionalRiotsEvent,
    &MoodEventFlags::RegionalDiscontentEvent,
    &MoodEventFlags::RegionalContentmentEvent,
    &MoodEventFlags::RegionalEnthusiasmEvent,
    &MoodEventFlags::RegionalFamineEvent,
    &MoodEventFlags::RegionalPermanentPovertyEvent,
    &MoodEventFlags::RegionalPovertyEvent,
    &MoodEventFlags::RegionalProsperityEvent,
    &MoodEventFlags::RegionalWealthEvent,
    &MoodEventFlags::MilitaryRebellionEvent,
    &MoodEventFlags::MilitaryUnrestEvent,
    &MoodEventFlags::HighMilitaryMotivationEvent,
};

// Kept in the same order as kFlags, so one index serves both.
constexpr std::array<const char*, mood::kCount> kNames{
    "RevoltEvent",
    "RevoltDangerEvent",
    "InsurgencyEvent",
    "CivilWarEvent",
    "MalcontentEvent",
    "ContentmentEvent",
    "HappyPeopleEvent",
    "FamineEvent",
    "ExtremePovertyEvent",
    "PovertyEvent",
    "ProsperityEvent",
    "WealthEvent",
    "RegionalCivilWarEvent",
    "RegionalRiotsEvent",
    "RegionalDiscontentEvent",
    "RegionalContentmentEvent",
    "RegionalEnthusiasmEvent",
    "RegionalFamineEvent",
    "RegionalPermanentPovertyEvent",
    "RegionalPovertyEvent",
    "RegionalProsperityEvent",
    "RegionalWealthEvent",
    "MilitaryRebellionEvent",
    "MilitaryUnrestEvent",
    "HighMilitaryMotivationEvent",
};

using namespace mood;

// On the realm's mood.
constexpr MoodDraw kRealmMood[] = {
    {Revolt, true, 4500, 30},       {RevoltDanger, true, 3500, 10}, {Insurgency, true, 6000, 20},
    {CivilWar, true, 3500, 10},     {Malcontent, true, 6000, 20},   {Contentment, false, 13000, 20},
    {HappyPeople, false, 15000, 10},
};
// On the nation's prosperity.
constexpr MoodDraw kProsperity[] = {
    {Famine, true, 3500, 10},       {ExtremePoverty, true, 4500, 15}, {Poverty, true, 6000, 20},
    {Prosperity, false, 13000, 20}, {Wealth, false, 15000, 15},
};
// On a region's mood, then on its prosperity (riots are drawn before civil war).
constexpr MoodDraw kRegionMood[] = {
    {RegionalRiots, true, 4500, 40},         {RegionalCivilWar, true, 3500, 20},
    {RegionalDiscontent, true, 6000, 60},    {RegionalContentment, false, 13000, 60},
    {RegionalEnthusiasm, false, 15000, 40},
};
constexpr MoodDraw kRegionProsperity[] = {
    {RegionalFamine, true, 3500, 20},        {RegionalPermanentPoverty, true, 4500, 40},
    {RegionalPoverty, true, 6000, 60},       {RegionalProsperity, false, 13000, 60},
    {RegionalWealth, false, 15000, 40},
};
// On the army's motivation.
constexpr MoodDraw kArmy[] = {
    {MilitaryRebellion, true, 4000, 15},
    {MilitaryUnrest, true, 7000, 30},
    {HighMilitaryMotivation, false, 14000, 30},
};

// Several rows can fire in one call: a realm mood of 3000 passes all five 'below' bounds of
// kRealmMood, and each of those rows gets its own draw.
template <size_t N>
bool drawRows(GameState& s, const MoodDraw (&rows)[N], int64_t measure, const std::function<int(int)>& random,
              int region) {
    bool any = false;
    for (const MoodDraw& d : rows) {
        const bool extreme = d.below ? measure < d.bound : measure > d.bound;
        // The chance is drawn only for a row whose bound is crossed, so the other rows take
        // nothing from the generator; reordering rows changes the events a given seed yields.
        if (!extreme || random(d.range) != 1) continue;
        MoodEventFlag(s, d.event) = 1;
        // Region 0 marks a realm-wide table and leaves MoodEventRegion untouched; with events in
        // several regions, the last one drawn is kept.
        if (region != 0) s.MoodEventRegion = static_cast<uint8_t>(region);
        // In exile the flags are set, but nobody is there to be told.
        if (s.InExile != 1) s.EffecteventTrigger = 0;
        any = true;
    }
    return any;
}

}  // namespace

// The cast to the base picks the flag block out of the state; e must be 1..25, since the index is
// used as given.
uint8_t& MoodEventFlag(GameState& s, int e) { return static_cast<MoodEventFlags&>(s).*kFlags[static_cast<size_t>(e - 1)]; }
uint8_t MoodEventFlag(const GameState& s, int e) {
    return static_cast<const MoodEventFlags&>(s).*kFlags[static_cast<size_t>(e - 1)];
}
// An e outside 1..25 returns an empty literal instead of indexing the table.
const char* MoodEventName(int e) { return e >= 1 && e <= kCount ? kNames[static_cast<size_t>(e - 1)] : ""; }

void DrawMoodEvents(GameState& s, int nation, const std::function<int(int)>& random) {
    // Flags are cleared every year, including the years with no roll, so events never carry over.
    for (int e = 1; e <= kCount; ++e) MoodEventFlag(s, e) = 0;
    // random(4) gives 0..3, so only a 0 opens the roll; this draw comes before every other.
    if (random(4) != 0) return;
    // Year 1 and earlier skip the realm's mood and prosperity but still draw the regions and the
    // army.
    if (s.Year > 1) {
        drawRows(s, kRealmMood, s.RealmMood, random, 0);
        drawRows(s, kProsperity, s.NationProsperity[nation], random, 0);
    }
    for (int r = 1; r <= kRegionCount; ++r) {
        if (s.RegionOwner[r] != nation) continue;
        drawRows(s, kRegionMood, s.RegionMood[r], random, r);
        drawRows(s, kRegionProsperity, s.RegionProsperity[r], random, r);
    }
    // The army is drawn last, after every region, whatever the year.
    drawRows(s, kArmy, s.NationArmyMotivation[nation], random, 0);
}

void MoodAndUnrestEvents(Sim& sim, int nation) {
    // An out-of-range nation returns before the flags are cleared, so last year's flags stay as
    // they were.
    if (nation < 1 || nation > kNationCount) return;
    DrawMoodEvents(sim.st(), nation, [&sim](int n) { return sim.Random(n); });
}

}  // namespace kalvor
