#include "core/report_ledger.h"

#include <algorithm>
#include <climits>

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

// The yearly steps a report period begun in month `begun` leaves room for
// now: one for the first report, none while the period lasts, and after
// it one a year.
int yearsSince(int begun, int now) {
    if (begun == 0) return 1;
    const int months = now - begun;
    if (months < kPeriodMonths) return 0;
    return std::min((months + 12 - kPeriodMonths) / 12, 60);
}

int64_t atMost(int64_t v, int64_t most) { return std::min(v, most); }

// The guidance a realm may gain in a year: its five commanders (100
// each), its five tournaments (10 each), each relative serving as a
// commander (15), and the military advisors of up to three nations'
// answers in the year (200, and 200 for every army of either side).
// Persons 93, 32 and 90 add to it at every count of the troops, which the
// troops window runs at will: with one of them in service it is bound
// only by its field.
int64_t guidanceGain(const GameState& s) {
    int64_t mostArmies = 0;
    Arr<int64_t, 1, kNationCount> armies{};
    for (int a = 1; a <= kArmySlotCount; ++a) {
        const int n = s.ArmyOwner[a];
        if (s.ArmySize[a] != 0 && n >= 1 && n <= kComputerNationCount) mostArmies = std::max(mostArmies, ++armies[n]);
    }
    return 5 * 100 + 5 * 10 + 15 * kRelativeSlots + 3 * (200 + 200 * (mostArmies + kPlayerArmySlots));
}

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
RegionCeilings RegionReportCeilings(GameState& s, int r) {
    if (!isRegion(r)) return {};
    const int now = ReportMonth(s);
    if (const int years = yearsSince(s.RegionReportMonth[r], now); years > 0) {
        int64_t people = std::max<int32_t>(0, s.RegionInhabitants[r]);
        int64_t volunteers = std::max<int32_t>(0, s.RegionVolunteers[r]);
        for (int y = 0; y < years; ++y) {
            people = atMost(people + people * 3 / 10 + 1000, INT32_MAX);
            volunteers = atMost(volunteers + volunteers / 10 + people / 2800 + 1000, INT32_MAX);
        }
        s.RegionReportMonth[r] = static_cast<uint16_t>(now);
        s.RegionPeopleCeiling[r] = static_cast<int32_t>(people);
        s.RegionVolunteerCeiling[r] = static_cast<int32_t>(volunteers);
    }
    // The people this machine holds already are never beyond the player's
    // reach; the volunteers' ceiling is spent by the armies raised.
    return {std::max<int64_t>(s.RegionPeopleCeiling[r], s.RegionInhabitants[r]), s.RegionVolunteerCeiling[r]};
}

// A nation's guidance grows as guidanceGain says. Its armies' motivation
// grows a year by the realm's mood (at most 65,535 + 2,000 over 50, less
// 150) and by the commanders' talks (1,000 each, a few a year), their
// experience by the manoeuvres (three times 750,000 over the experience,
// at most 450 over 5,000) and their smithies: 5,000 a year covers either.
// The battles are the host's, whose figures hold them already.
NationCeilings NationReportCeilings(GameState& s, int player) {
    if (player < 2 || player > kPlayerCount) return {};
    const int n = playerNation(player);
    int64_t motivation = s.NationArmyMotivation[n], experience = s.NationArmyExperience[n];
    for (int a = firstPlayerArmySlot(player); a <= lastPlayerArmySlot(player); ++a) {
        motivation = std::max<int64_t>(motivation, s.ArmyMotivation[a]);
        experience = std::max<int64_t>(experience, s.ArmyExperience[a]);
    }
    const int now = ReportMonth(s);
    if (const int years = yearsSince(s.NationReportMonth[player], now); years > 0) {
        int64_t guidance = s.NationArmyGuidance[n];
        for (int y = 0; y < years; ++y) {
            guidance = atMost(guidance + guidanceGain(s), UINT16_MAX);
            motivation = atMost(motivation + 5000, UINT16_MAX);
            experience = atMost(experience + 5000, UINT16_MAX);
        }
        s.NationReportMonth[player] = static_cast<uint16_t>(now);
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

}  // namespace kalvor
