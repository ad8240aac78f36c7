#include "core/report_ledger.h"

#include <algorithm>
#include <array>
#include <climits>

#include "core/game_clock.h"
#include "core/message_payloads.h"
#include "core/messages.h"
#include "core/outbox.h"
#include "state/game_state.h"
#include "state/guarded.h"

namespace kalvor {

namespace {

using namespace report_bounds;

bool isPlayer(int p) { return p >= 1 && p <= kPlayerCount; }

// The time passed since a ledger's clock was last read (its low 32 bits:
// a gap of weeks at most), the clock set to now.
int64_t passedSince(uint32_t& clock, uint64_t nowMs) {
    const uint32_t now = static_cast<uint32_t>(nowMs);
    const int64_t passed = static_cast<uint32_t>(now - clock);
    clock = now;
    return passed;
}

// Time used up ahead runs off as the clock runs.
void runOff(int32_t& debt, int64_t passed) { debt = static_cast<int32_t>(std::max<int64_t>(0, debt - passed)); }

void runOffDeeds(GameState& s, uint64_t nowMs) {
    const int64_t passed = passedSince(s.DeedClock, nowMs);
    for (int a = 1; a <= kPlayerCount; ++a) {
        runOff(s.CaughtDebt[a], passed);
        for (int t = 1; t <= kPlayerCount; ++t) runOff(s.DeedDebt[a][t], passed);
    }
}

// A check's time taken from a debt that may run at most `ahead` ms ahead.
bool charge(int32_t& debt, int64_t cost, int64_t ahead) {
    if (debt + cost > cost + ahead) return false;
    debt = static_cast<int32_t>(debt + cost);
    return true;
}

// The yearly steps that ceilings reckoned for `granted` yearly turns have
// still to take in: one a turn begun since, and one for ceilings never
// reckoned (whatever turns passed before the region or the nation was the
// player's were this machine's to reckon).
int stepsDue(const GameState& s, int granted) {
    const int begun = YearlyTurnsBegun(s);
    if (granted == 0) return std::min(begun, 1);
    return std::clamp(begun - granted, 0, 60);
}

int64_t atMost(int64_t v, int64_t most) { return std::min(v, most); }

// The figures a region's rises are reckoned from: the highest this machine
// held of them (see the head of core/report_ledger.h).
int64_t prosperityBase(const GameState& s, int r) {
    return std::max<int64_t>(s.RegionProsperity[r], s.RegionProsperityPeak[r]);
}
int64_t moodBase(const GameState& s, int r) { return std::max<int64_t>(s.RegionMood[r], s.RegionMoodPeak[r]); }

// The armies with men player p holds on this machine.
int armiesHeld(const GameState& s, int player) {
    int held = 0;
    for (int a = firstPlayerArmySlot(player); a <= lastPlayerArmySlot(player); ++a)
        held += s.ArmySize[a] != 0 && s.ArmyOwner[a] == playerNation(player);
    return held;
}

// The guidance a realm may gain in a year beside the advisors' exchanges:
// its five commanders (100 each), its five tournaments (10 each) and each
// relative serving as a commander (15).
constexpr int64_t kYearlyGuidance = 5 * 100 + 5 * 10 + 15 * kRelativeSlots;

// What the military advisors' exchanges add to player p's guidance
// ceiling in a reckoning that allows `years` yearly steps (see the head
// of core/report_ledger.h): the exchanges counted before, valued again
// where the armies grew, and the new ones the reckoning's ticks bring,
// with the nations not yet counted that hold the most armies.
int64_t advisorsGain(GameState& s, int player, int years) {
    std::array<int64_t, kComputerNationCount + 1> armies{};
    for (int a = 1; a <= kArmySlotCount; ++a)
        if (s.ArmySize[a] != 0 && isComputerNation(s.ArmyOwner[a])) ++armies[s.ArmyOwner[a]];
    const int64_t own = std::max<int64_t>(s.PlayerArmiesMost[player], armiesHeld(s, player));
    auto value = [&](int n) { return static_cast<uint16_t>(atMost(200 + 200 * (armies[n] + own), UINT16_MAX)); };
    auto& counted = s.AdvisorExchange[player];
    int64_t gain = 0;
    int exchanges = 0;
    for (int n = 1; n <= kComputerNationCount; ++n) {
        if (counted[n] == 0) continue;
        ++exchanges;
        if (const uint16_t v = value(n); v > counted[n]) {
            gain += v - counted[n];
            counted[n] = v;
        }
    }
    uint16_t& ticks = s.AdvisorTicks[player];
    ticks = static_cast<uint16_t>(
        atMost(ticks + int64_t{kAnswerTicksAYear} * years, int64_t{kTicksAnExchange} * kComputerNationCount));
    for (int due = ticks / kTicksAnExchange - exchanges; due > 0; --due) {
        int best = 0;
        for (int n = 1; n <= kComputerNationCount; ++n)
            if (counted[n] == 0 && (best == 0 || armies[n] > armies[best])) best = n;
        if (best == 0) break;
        counted[best] = value(best);
        gain += counted[best];
    }
    return gain;
}

// ---- A region's prosperity and mood in a year ----------------------------------

// A capital's buildings as this machine holds its grid, counted as the
// month counts them (by the squares each building's shape covers, so that
// buildings of a kind side by side count more than once), each site of a
// building ordered there, which the player's own machine finishes, taken
// as every building of its shape at once. By square code 5..19.
struct CapitalCount {
    std::array<int64_t, 20> n{};
};

// The buildings of square code `code` (5..19) in region r's capital.
int64_t countBuildings(const GameState& s, int r, int code) {
    const auto& grid = s.CityGrid[r];
    const citysquare::Footprint shape = citysquare::footprintOf(code);
    auto is = [&](int a, int b) { return a <= 12 && b <= 12 && (grid[a][b] == code || grid[a][b] == shape.site); };
    int64_t count = 0;
    for (int a = 1; a <= 12; ++a)
        for (int b = 1; b <= 12; ++b) {
            bool whole = true;
            for (int x = 0; x < shape.across && whole; ++x)
                for (int y = 0; y < shape.down && whole; ++y) whole = is(a + x, b + y);
            count += whole;
        }
    return count;
}

CapitalCount countCapital(const GameState& s, int r) {
    CapitalCount c;
    for (int code = 5; code <= 19; ++code) c.n[static_cast<std::size_t>(code)] = countBuildings(s, r, code);
    return c;
}

// What a capital's buildings bring in a year at full use (2,000).
int64_t capitalProsperity(const CapitalCount& c) {
    const auto& n = c.n;
    return 200 * n[7] + n[10] * (15 * n[7] + 40) + 40 * n[18] + n[13] * (n[18] / 2 + 1) * 2000 / 150;
}

int64_t capitalMood(const CapitalCount& c, int64_t people) {
    const auto& n = c.n;
    return 200 * (n[5] + n[6]) + 100 * n[7] + 200 * n[8] + 20 * n[10] + 100 * n[12] + 20 * n[13] + 40 * n[16] +
           25 * n[17] + 10 * n[18] + people / 16667 * n[19];
}

// The most a realm's goods bring a region's prosperity: the agrarian
// inventions (five, the potato and the corn three each) for its cereals,
// the tunnels (one) and a find (one each) for each of the seven mined
// goods it produces; each over the region's prosperity.
constexpr int64_t kMostAgrarianProgress = 9;
// The seven goods of the mines and of the finds (gold, silver, copper,
// tin, salt, iron, marble), by their numbers in the goods list.
constexpr std::array<int, 7> kMineAndFindGoods = {0, 11, 12, 13, 16, 10, 15};

int64_t goodsProsperity(const GameState& s, int r, int64_t prosperity) {
    int64_t over = s.RegionGoodCereals[r] != 0 ? kMostAgrarianProgress * 2000000 : 0;
    for (int g : kMineAndFindGoods)
        if (s.RegionGood(g)[r] != 0) over += 1000000 + 7000000;
    return over / std::max<int64_t>(1, prosperity);
}

// What the realm of nation n brings each of its regions in a year beside
// their own: its palaces, the gains of its prosperity and mood that the
// yearly step spreads over the regions, and the mean of its regions'
// prosperity.
struct RealmYear {
    int64_t palaces = 0, prosperitySpread = 0, moodSpread = 0;
};

RealmYear realmYear(const GameState& s, int n) {
    RealmYear y;
    if (n < 1 || n > kNationCount) return y;
    int64_t regions = 0, prosperity = 0;
    for (int r = 1; r <= kRegionCount; ++r) {
        if (s.RegionOwner[r] != n) continue;
        ++regions;
        prosperity += prosperityBase(s, r);
        y.palaces += countBuildings(s, r, citysquare::kPalace);
    }
    const int64_t q = std::max<int64_t>(1, std::max<int64_t>(regions, s.NationProvinces[n]));
    int64_t hostile = 0;
    for (int i = 1; i <= kNationCount; ++i) hostile += i != n && relation::isHostile(s.DiplomacyMatrix[i][n]);
    // The realm's prosperity: 20 for each region's tax burden, 25 for the
    // alms, 10 for each of its eight steps of progress.
    y.prosperitySpread = 20 * q + 25 + 80;
    // Its mood: the taxes' relief (110 a region), the enemies that rally
    // the people (15 each), the orations with the orators, travels,
    // feasts, tournaments, donations, suppressions, the liberty of opinion
    // (a hundredth of the mood) and the bonus (1,444 together), the
    // physicians and the medicine (680 at most), and five alms, which
    // please a poor realm most: 500,000 over its prosperity, taken at half
    // the mean of its regions' for the falls of the year. The spread is a
    // signed word.
    const int64_t alms = 500000 / (prosperity / q / 2 + 25);
    y.moodSpread = std::min<int64_t>(INT16_MAX, 110 * q + 15 * hostile + 1444 + 680 + alms);
    return y;
}

// A region's figures may stand lower on the player's own machine at its
// yearly step than this machine held when its ceilings were reckoned, by
// falls this machine does not hear of: its mood by the rumours of hostile
// nations' agents (300 each; ten of them are allowed for), its prosperity
// by a storm or a flood of the realm (a tenth; the host's monthly figures
// put it back after the month).
constexpr int64_t kUnheardMoodFall = 3000;
int64_t afterUnheardStorm(int64_t prosperity) { return prosperity * 10 / 11; }
// What the player's own machine adds to a region's prosperity in the month
// before its yearly step, which the host's monthly figures have not put
// back yet: a better climate (1,000), the farmlands and settlements
// finished then, and what its armies' foraging brought their home regions
// before this machine's own count of it.
constexpr int64_t kOwnMonthProsperity = 3000;
// Each of the finds' regions gains up to 120 a year.
constexpr int64_t kFindsBonus = 120;
// After the step: the people's reactions (feast, oration with its orator,
// travels, alms, tournament: 7,000), a talk with the people (1,000), and
// the realm's events (the wife's popularity, a prediction: 2,500).
constexpr int64_t kMoodAfterStep = 7000 + 1000 + 2500;
// The Dacians' people bonus.
constexpr int64_t kPeopleBonusMood = 70;

int64_t prosperityAfterYear(const GameState& s, int r, const RealmYear& realm, const CapitalCount& c,
                            int64_t prosperity) {
    int64_t gain = capitalProsperity(c) + goodsProsperity(s, r, afterUnheardStorm(prosperity)) + realm.prosperitySpread +
                   kFindsBonus + kOwnMonthProsperity;
    // The world's events of the host's last roll that named the region.
    gain += 2500 * ((s.RandomEventRecordHarvest == r) + (s.RandomEventEconomicGrowth == r));
    return atMost(prosperity + gain, UINT16_MAX);
}

// The yearly pull of a mood toward 10,000, the harder the further away.
int64_t pulledMood(int64_t m) {
    struct Band {
        int64_t upTo, pull, offset;
    };
    static constexpr Band kBands[] = {{10000, 500000, 50},   {20000, 1000000, 100},   {30000, 2500000, 250},
                                      {40000, 5000000, 500}, {50000, 10000000, 1000}, {60000, 20000000, 2000}};
    for (const Band& b : kBands)
        if (m <= b.upTo) return Clamp(m + (m > 0 ? b.pull / m : 0) - b.offset, 0, UINT16_MAX);
    return m;
}

// The most the pull makes of a mood anywhere in lo..hi: within a band it
// is highest at the band's ends.
int64_t mostPulled(int64_t lo, int64_t hi) {
    int64_t most = std::max(pulledMood(lo), pulledMood(hi));
    for (int64_t edge = 10000; edge <= 60000; edge += 10000)
        if (lo <= edge && edge < hi) most = std::max({most, pulledMood(edge), pulledMood(edge + 1)});
    return most;
}

int64_t moodAfterYear(const RealmYear& realm, const CapitalCount& c, int64_t mood, int64_t people,
                      int64_t prosperity) {
    const int64_t palaces = people / 22000 * realm.palaces * (prosperity / 500);
    const int64_t before = atMost(mood + capitalMood(c, people) + palaces + kPeopleBonusMood, UINT16_MAX);
    const int64_t pulled = mostPulled(std::max<int64_t>(1, mood - kUnheardMoodFall), before);
    return atMost(pulled + realm.moodSpread + kMoodAfterStep, UINT16_MAX);
}

// Persons 93, 32 and 90 add to the guidance at every count of the troops,
// which the troops window runs at each of its activations, as often as
// the player clicks.
bool countsTroopsForGuidance(const GameState& s, int player) {
    for (int p : {93, 32, 90})
        if (s.PersonServes[p] == player) return true;
    return false;
}

}  // namespace

bool TakeAgentDeed(GameState& s, uint64_t nowMs, int actor, int target) {
    if (!isPlayer(actor) || !isPlayer(target)) return false;
    runOffDeeds(s, nowMs);
    if (!charge(s.DeedDebt[actor][target], kAgentCheckMs, kAgentCheckAheadMs)) return false;
    // A later deed is a later success: a conversion before it is over.
    s.ConversionOpen[actor][target] = 0;
    return true;
}

bool TakeAgentConversion(GameState& s, uint64_t nowMs, int actor, int target, int region, int targetNation) {
    if (!isPlayer(actor) || !isPlayer(target) || !isRegion(region)) return false;
    uint8_t& took = s.ConvertedRegion[actor][region];
    if (s.ConversionOpen[actor][target] != 0 && took != targetNation) {
        took = static_cast<uint8_t>(targetNation);
        return true;
    }
    if (!TakeAgentDeed(s, nowMs, actor, target)) return false;
    for (int r = 1; r <= kRegionCount; ++r)
        if (s.ConvertedRegion[actor][r] == targetNation) s.ConvertedRegion[actor][r] = 0;
    s.ConversionOpen[actor][target] = 1;
    took = static_cast<uint8_t>(targetNation);
    return true;
}

bool TakeAgentCapture(GameState& s, uint64_t nowMs, int actor) {
    if (!isPlayer(actor)) return false;
    runOffDeeds(s, nowMs);
    return charge(s.CaughtDebt[actor], kAgentCheckMs, kAgentCheckAheadMs);
}

int ReportMonth(const GameState& s) { return s.Year * 12 + s.Month + 1; }

void StartJoinedClocks(GameState& s, uint64_t nowMs) {
    s.JoinedClockRunning = 1;
    s.JoinedClockSpeed = 3;
    s.JoinedClockGate = 0;
    s.JoinedClockCarry = 0;
    s.JoinedClockTime = static_cast<uint32_t>(nowMs);
    s.JoinedYearlySteps = 0;
    s.JoinedMonthGate = 0;
    s.JoinedMonthCarry = 0;
    s.JoinedCalendarMonths = 0;
    s.JoinedSlowerSpeeds = 0;
    s.JoinedAimsJudged = 0;
}

void ReckonJoinedClocks(GameState& s, uint64_t nowMs) {
    if (s.JoinedClockRunning == 0) return;
    const int64_t passed = passedSince(s.JoinedClockTime, nowMs);
    // A row of `interval` ms through its own gate, counted into `count`.
    auto row = [&](uint16_t& carry, uint8_t& gate, uint32_t& count, int64_t interval) {
        const int64_t ms = carry + passed;
        carry = static_cast<uint16_t>(ms % interval);
        for (int64_t ticks = ms / interval; ticks > 0; --ticks)
            if (PassSpeedGate(gate, s.JoinedClockSpeed)) ++count;
    };
    row(s.JoinedClockCarry, s.JoinedClockGate, s.JoinedYearlySteps, kTurnStepMs);
    row(s.JoinedMonthCarry, s.JoinedMonthGate, s.JoinedCalendarMonths, kMonthMs);
}

void NoteSpeedTold(GameState& s, uint64_t nowMs, int speed) {
    ReckonJoinedClocks(s, nowMs);
    const auto told = static_cast<uint8_t>(std::clamp(speed, 0, 3));
    if (told < s.JoinedClockSpeed && s.JoinedSlowerSpeeds < UINT16_MAX) ++s.JoinedSlowerSpeeds;
    s.JoinedClockSpeed = told;
}

// A slower speed reaches a joined machine while it plays on at the faster
// one: its chain travels up to 1.25 s longer than the start did, less than
// a month's tick at the top speed, and the gate's tick may then fall on
// either side of the change.
int JoinedCalendarMonthsBegun(const GameState& s) {
    const int64_t lead = s.JoinedSlowerSpeeds == 0 ? 0 : int64_t{s.JoinedSlowerSpeeds} + 1;
    return static_cast<int>(std::min<int64_t>(s.JoinedCalendarMonths + lead, INT32_MAX));
}

void NoteYearEndTold(GameState& s, uint64_t nowMs) {
    ReckonJoinedClocks(s, nowMs);
    if (JoinedCalendarMonthsBegun(s) >= kAimsJudgedFromMonth) s.JoinedAimsJudged = 1;
}

bool JoinedAimsMayBeJudged(const GameState& s) { return s.JoinedAimsJudged != 0; }

int YearlyTurnsBegun(const GameState& s) {
    const int64_t steps = s.JoinedYearlySteps;
    if (steps == 0) return 0;
    return static_cast<int>(std::min<int64_t>((steps - 1 + kJoinedClockLead) / kYearlyTurnSteps + 1, UINT16_MAX));
}

// A region's people grow at most by 11 in a hundred a year from its
// prosperity and mood (both at the top of their fields), by 24 for every
// 500 through its aqueducts, by the realm's subject growth spread over its
// regions (about 2 in a hundred) and by up to four mood events of two in
// a hundred: 1.11 x 1.048 x 1.021 x 1.082 comes to less than 1.3, and a
// nearly empty region may gain a thousand. Its volunteers come from the
// host's count of the world, which gives a twenty-eighth hundredth of its
// people a year and takes a twentieth back: a tenth more, and that share,
// covers what the host's year took from the player's figure since it had
// it.
namespace {
// What region r's reports may name after `years` yearly steps from what
// this machine holds of it now, in the realm that owns it.
RegionCeilings reckonRegion(const GameState& s, int r, int years, const RealmYear& realm) {
    int64_t people = std::max<int32_t>(0, s.RegionInhabitants[r]);
    int64_t volunteers = std::max<int32_t>(0, s.RegionVolunteers[r]);
    int64_t prosperity = prosperityBase(s, r), mood = moodBase(s, r);
    const CapitalCount capital = countCapital(s, r);
    for (int y = 0; y < years; ++y) {
        people = atMost(people + people * 3 / 10 + 1000, INT32_MAX);
        volunteers = atMost(volunteers + volunteers / 10 + people / 2800 + 1000, INT32_MAX);
        prosperity = prosperityAfterYear(s, r, realm, capital, prosperity);
        mood = moodAfterYear(realm, capital, mood, people, prosperity);
    }
    return {people, volunteers, prosperity, mood};
}
}  // namespace

RegionCeilings RegionReportCeilings(GameState& s, int r) {
    if (!isRegion(r)) return {};
    // What this machine holds now was held: the base of every later rise.
    s.RegionProsperityPeak[r] = static_cast<uint16_t>(prosperityBase(s, r));
    s.RegionMoodPeak[r] = static_cast<uint16_t>(moodBase(s, r));
    if (const int years = stepsDue(s, s.RegionTurnsGranted[r]); years > 0) {
        const RegionCeilings most = reckonRegion(s, r, years, realmYear(s, s.RegionOwner[r]));
        s.RegionTurnsGranted[r] = static_cast<uint16_t>(YearlyTurnsBegun(s));
        s.RegionPeopleCeiling[r] = static_cast<int32_t>(most.people);
        s.RegionVolunteerCeiling[r] = static_cast<int32_t>(most.volunteers);
        s.RegionProsperityCeiling[r] = static_cast<int32_t>(most.prosperity);
        s.RegionMoodCeiling[r] = static_cast<int32_t>(most.mood);
    }
    // What this machine holds already is never beyond the player's reach;
    // the volunteers' ceiling is spent by the armies raised.
    return {std::max<int64_t>(s.RegionPeopleCeiling[r], s.RegionInhabitants[r]), s.RegionVolunteerCeiling[r],
            std::max<int64_t>(s.RegionProsperityCeiling[r], s.RegionProsperity[r]),
            std::max<int64_t>(s.RegionMoodCeiling[r], s.RegionMood[r])};
}

// The nation's prosperity is the mean of its regions' as its yearly step
// left them (each region's share cut to whole numbers). The regions' own
// reports reckon their ceilings: a region whose ceilings a yearly turn
// begun since would reckon again is taken at what they would be.
int64_t NationProsperityCeiling(const GameState& s, int player) {
    if (!isPlayer(player)) return 0;
    const int n = playerNation(player);
    const RealmYear realm = realmYear(s, n);
    int64_t regions = 0, sum = 0;
    for (int r = 1; r <= kRegionCount; ++r) {
        if (s.RegionOwner[r] != n) continue;
        ++regions;
        const int years = stepsDue(s, s.RegionTurnsGranted[r]);
        const int64_t most = years > 0 ? reckonRegion(s, r, years, realm).prosperity : s.RegionProsperityCeiling[r];
        sum += std::max<int64_t>(most, s.RegionProsperity[r]);
    }
    const int64_t held = s.NationProsperity[n];
    return regions == 0 ? held : std::max(held, sum / regions);
}

// A nation's guidance grows by a year's kYearlyGuidance and by the
// advisors' exchanges (advisorsGain). Its armies' motivation grows a year
// by the realm's mood (at most 65,535 + 2,000 over 50, less 150) and by
// the commanders' talks (1,000 each, a few a year), their experience by
// the manoeuvres (three times 750,000 over the experience, at most 450
// over 5,000) and their smithies: 5,000 a year covers either.
// The battles are the host's, whose figures hold them already.
NationCeilings NationReportCeilings(GameState& s, int player) {
    if (player < 2 || player > kPlayerCount) return {};
    const int n = playerNation(player);
    int64_t motivation = s.NationArmyMotivation[n], experience = s.NationArmyExperience[n];
    for (int a = firstPlayerArmySlot(player); a <= lastPlayerArmySlot(player); ++a) {
        motivation = std::max<int64_t>(motivation, s.ArmyMotivation[a]);
        experience = std::max<int64_t>(experience, s.ArmyExperience[a]);
    }
    if (const int years = stepsDue(s, s.NationTurnsGranted[player]); years > 0) {
        // The guidance's ceiling carries forward what the last one allowed.
        const int64_t from = std::max<int64_t>(s.NationArmyGuidance[n], s.GuidanceCeiling[player]);
        const int64_t guidance = atMost(from + years * kYearlyGuidance + advisorsGain(s, player, years), UINT16_MAX);
        s.PlayerArmiesMost[player] = static_cast<uint8_t>(armiesHeld(s, player));
        for (int y = 0; y < years; ++y) {
            motivation = atMost(motivation + 5000, UINT16_MAX);
            experience = atMost(experience + 5000, UINT16_MAX);
        }
        s.NationTurnsGranted[player] = static_cast<uint16_t>(YearlyTurnsBegun(s));
        s.GuidanceCeiling[player] = static_cast<int32_t>(guidance);
        s.MotivationCeiling[player] = static_cast<int32_t>(motivation);
        s.ExperienceCeiling[player] = static_cast<int32_t>(experience);
    }
    NationCeilings c{std::max<int64_t>(s.GuidanceCeiling[player], s.NationArmyGuidance[n]),
                     std::max<int64_t>(s.MotivationCeiling[player], motivation),
                     std::max<int64_t>(s.ExperienceCeiling[player], experience)};
    if (countsTroopsForGuidance(s, player)) c.guidance = UINT16_MAX;
    return c;
}

bool TakeRelationSteps(GameState& s, uint64_t nowMs, int player, const std::array<int, 53>& steps) {
    if (!isPlayer(player)) return false;
    const int64_t passed = passedSince(s.RelationClock, nowMs);
    for (int p = 1; p <= kPlayerCount; ++p) {
        runOff(s.AnswerDebt[p], passed);
        for (int i = 1; i <= kNationCount; ++i) runOff(s.RelationDebt[p][i], passed);
    }
    // Each nation's own drift first (the two steps of one yearly turn),
    // the answers for the rest (two answers of two steps); taken whole or
    // not at all.
    Arr<int32_t, 1, kNationCount> drift = s.RelationDebt[player];
    int32_t answers = s.AnswerDebt[player];
    for (int i = 1; i <= kNationCount; ++i) {
        for (int k = 0; k < steps[static_cast<std::size_t>(i)]; ++k) {
            if (charge(drift[i], kDriftStepMs, kDriftStepMs)) continue;
            if (!charge(answers, kAnswerStepMs, 3 * kAnswerStepMs)) return false;
        }
    }
    s.RelationDebt[player] = drift;
    s.AnswerDebt[player] = answers;
    return true;
}

void NotePersonService(GameState& s, int person, int player) {
    if (person >= 1 && person <= kPersonCount) s.PersonServes[person] = static_cast<uint8_t>(isPlayer(player) ? player : 0);
}

void TellHeldRegionPeople(GameState& s, int r, int player) {
    if (!isRegion(r) || !isPlayer(player)) return;
    const auto region = static_cast<uint8_t>(r);
    PostMessage(s, msgid::CapitalPeople,
                msg::CapitalPeople{.Mood = s.RegionMood[r],
                                   .Christians = s.RegionChristians[r],
                                   .Moslems = s.RegionMoslems[r],
                                   .Pagans = s.RegionPagans[r],
                                   .Region = region},
                player);
}

void TellHeldRegionForces(GameState& s, int r, int player) {
    if (!isRegion(r) || !isPlayer(player)) return;
    const auto region = static_cast<uint8_t>(r);
    PostMessage(s, msgid::CapitalForces,
                msg::CapitalForces{.Volunteers = s.RegionVolunteers[r],
                                   .Wall = s.RegionWall[r],
                                   .Garrison = static_cast<int32_t>(s.RegionGarrison[r]),
                                   .Region = region},
                player);
}

void TellHeldRegionFigures(GameState& s, int r, int player) {
    TellHeldRegionPeople(s, r, player);
    TellHeldRegionForces(s, r, player);
}

void NoteRegionsHeld(GameState& s) {
    const auto now = static_cast<uint16_t>(ReportMonth(s));
    for (int r = 1; r <= kRegionCount; ++r)
        if (const int p = s.RegionOwner[r] - kComputerNationCount; isPlayer(p)) s.RegionHeldMonth[p][r] = now;
}

namespace {
// Whether player p's nation, which no longer holds region r, held it
// within the last `months` of this machine's months.
bool lostWithin(const GameState& s, int player, int r, int months) {
    const int held = s.RegionHeldMonth[player][r];
    return held != 0 && ReportMonth(s) - held <= months;
}
}  // namespace

bool HeldRegionLately(const GameState& s, int player, int r) {
    if (!isPlayer(player) || !isRegion(r)) return false;
    return s.RegionOwner[r] == playerNation(player) || lostWithin(s, player, r, kArmyTrainingMonths);
}

bool LostRegionLately(const GameState& s, int player, int r) {
    if (!isPlayer(player) || !isRegion(r) || s.RegionOwner[r] == playerNation(player)) return false;
    return lostWithin(s, player, r, kLossNewsMonths);
}

void NoteArmiesHeld(GameState& s, int player) {
    if (!isPlayer(player)) return;
    const auto held = static_cast<uint8_t>(armiesHeld(s, player));
    s.PlayerArmiesMost[player] = std::max(s.PlayerArmiesMost[player], held);
}

bool TakeArmySite(GameState& s, uint64_t nowMs, int player, int x, int y) {
    if (!isPlayer(player) || !inMap(x, y)) return false;
    auto& tileX = s.RaisedArmyTileX[player];
    auto& tileY = s.RaisedArmyTileY[player];
    auto& when = s.RaisedArmyTime[player];
    const auto now = static_cast<uint32_t>(nowMs);
    auto age = [&](int k) { return tileX[k] == 0 ? INT64_MAX : int64_t{static_cast<uint32_t>(now - when[k])}; };
    // The site's own entry, else an empty one or the oldest.
    int entry = 1;
    for (int k = 1; k <= kPlayerArmySlots; ++k) {
        if (tileX[k] == x && tileY[k] == y) {
            if (age(k) < kArmySiteMs) return false;
            entry = k;
            break;
        }
        if (age(k) > age(entry)) entry = k;
    }
    tileX[entry] = static_cast<uint16_t>(x);
    tileY[entry] = static_cast<uint8_t>(y);
    when[entry] = now;
    return true;
}

}  // namespace kalvor
