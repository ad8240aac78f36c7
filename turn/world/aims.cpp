// The aims of the game and its end: each world turn the local player's
// realm is measured against the twelve ways to be crowned emperor, the
// seven defeats and the optional aims chosen at the start (or, on the
// besieged-centre map, survival and conquest); an end shows the end text,
// and a warning comes once before it.
#include <algorithm>

#include "core/message_handlers.h"
#include "core/messages.h"
#include "core/sim.h"
#include "core/message_payloads.h"
#include "state/net_role.h"
#include "core/outbox.h"
#include "core/report_ledger.h"
#include "turn/world/end_codes.h"
#include "turn/world/world_phases.h"
#include "state/local_player.h"

namespace kalvor {

namespace {
// Everything the tests read of the local realm, gathered once.
struct Realm {
    const GameState& s;
    int nation;
    int64_t subjects, prosperity, mood, credit, power, provinces;
    int inventions;  // of cannon, musket, potato and corn

    Realm(const GameState& st, int n)
        : s(st),
          nation(n),
          subjects(st.NationSubjects[n]),
          prosperity(st.NationProsperity[n]),
          mood(st.RealmMood),
          credit(st.Creditworthiness[st.LocalPlayer]),
          power(int64_t{st.NationFieldPower[n]} + st.NationSiegePower[n] + st.NationNavalPower[n]),
          provinces(st.NationProvinces[n]),
          inventions((st.MilitaryInventions[8] != 0) + (st.MilitaryInventions[9] != 0) +
                     (st.AgrarianInventions[4] != 0) + (st.AgrarianInventions[5] != 0)) {}

    bool other(int n) const { return n != nation; }
    // Other nations whose relation toward the player is above `level`.
    int hostileAbove(int level) const {
        int count = 0;
        for (int n = 1; n <= kNationCount; ++n)
            if (other(n) && s.DiplomacyMatrix[n][nation] > level) ++count;
        return count;
    }
    int64_t strength(int n) const {
        const int64_t p = int64_t{s.NationFieldPower[n]} + s.NationSiegePower[n] + s.NationNavalPower[n];
        return p / 100 * (s.NationArmyMotivation[n] / 1000) * (s.NationArmyExperience[n] / 500) *
               (s.NationArmyGuidance[n] / 1000);
    }
    int strongerOrEqual(bool strictly) const {
        const int64_t mine = strength(nation);
        int count = 0;
        for (int n = 1; n <= kNationCount; ++n)
            if (other(n) && (strictly ? strength(n) > mine : strength(n) >= mine)) ++count;
        return count;
    }
    int64_t wealth() const {
        return int64_t{s.NationGold[nation]} + s.StockTotal + s.IronParts + s.WoodParts + s.BronzeParts;
    }
    // Failed comparisons of "the biggest country".
    int biggerThanMe() const {
        int fails = 0;
        for (int n = 1; n <= kNationCount; ++n) {
            if (!other(n)) continue;
            if (subjects < int64_t{s.NationSubjects[n]} / 10 * 11) ++fails;
            if (prosperity < int64_t{s.NationProsperity[n]} / 5 * 6) ++fails;
        }
        return fails;
    }
    int happierThanHalfMe() const {
        int count = 0;
        for (int n = 1; n <= kNationCount; ++n)
            if (other(n) && prosperity < 2 * int64_t{s.NationProsperity[n]}) ++count;
        return count;
    }
    // The own region that outshines every other in prosperity and people
    // with at least `needed` of its 198 comparisons; 0 when there is none.
    int mostPowerfulRegion(int needed) const {
        for (int r = 1; r <= kRegionCount; ++r) {
            if (s.RegionOwner[r] != nation) continue;
            int wins = 0;
            for (int q = 1; q <= kRegionCount; ++q) {
                if (q == r) continue;
                if (int64_t{s.RegionProsperity[q]} / 5 * 6 < s.RegionProsperity[r]) ++wins;
                if (int64_t{s.RegionInhabitants[q]} / 10 * 11 < s.RegionInhabitants[r]) ++wins;
            }
            if (wins >= needed) return r;
        }
        return 0;
    }
};

bool aimChosen(const GameState& s, int aim) { return s.OptionalAims[aim] == 1; }
bool aimsCount(const GameState& s) { return s.MapType == 1 || s.MapType == 2; }

// An own region above the thresholds of codes 4, 5 and 6.
bool regionAbove(const GameState& s, int nation, int code, int64_t people, int prosperity, int mood) {
    for (int r = 1; r <= kRegionCount; ++r) {
        if (s.RegionOwner[r] != nation) continue;
        if (code == 4 && s.RegionInhabitants[r] > people) return true;
        if (code == 5 && s.RegionProsperity[r] > prosperity) return true;
        if (code == 6 && s.RegionMood[r] > mood) return true;
    }
    return false;
}

// A realm's regions' inhabitants, prosperity and mood, each region's share
// divided by the count of regions before it is added (as the defeats weigh
// them). The realm holds at least one region.
struct RegionAverages {
    int64_t inhabitants = 0, prosperity = 0, mood = 0;
};
RegionAverages regionAverages(const GameState& s, const Realm& m) {
    RegionAverages a;
    for (int r = 1; r <= kRegionCount; ++r) {
        if (s.RegionOwner[r] != m.nation) continue;
        a.inhabitants += s.RegionInhabitants[r] / m.provinces;
        a.prosperity += s.RegionProsperity[r] / m.provinces;
        a.mood += s.RegionMood[r] / m.provinces;
    }
    return a;
}

// The defeats of a nation that the nations' and regions' tables show.
bool defeatShown(const GameState& s, const Realm& m) {
    if (m.provinces == 0) return true;
    const RegionAverages a = regionAverages(s, m);
    return a.inhabitants < 30000 || a.prosperity < 2000 || a.mood < 2000 || s.NationArmyMotivation[m.nation] < 2000;
}

// The per-region tests of codes 4, 5 and 6 with their thresholds; the last
// holding region names the end or the warning.
void regionTests(GameState& s, int nation, uint8_t& code, int64_t people, int prosperity, int mood) {
    for (int r = 1; r <= kRegionCount; ++r) {
        if (s.RegionOwner[r] != nation) continue;
        auto hit = [&](uint8_t c) {
            code = c;
            s.WarningRegionName = s.RegionName[r];
        };
        if (s.RegionInhabitants[r] > people) hit(4);
        if (s.RegionProsperity[r] > prosperity) hit(5);
        if (s.RegionMood[r] > mood) hit(6);
    }
}

// The thresholds of the victories, for the end and for its warning the
// year before (each warning lies below its end). The warning of the
// provinces comes earlier the later the player joined (46 + its number).
struct VictoryThresholds {
    int64_t subjects;
    int prosperity, mood;
    int64_t regionPeople;
    int regionProsperity, regionMood;
    int64_t credit, power, motivationAndGuidance;
    int hostileLeft;    // hostile nations above relation 3 left (code 10)
    int inventions;     // of the four great inventions (11)
    int provinces;      // more provinces than this (12)
    bool provincesByPlayer;
    // The aims (201..208): hostile nations above 4 left, the rivals left,
    // whether an equal counts as stronger, the inventions, the wealth, the
    // balance of losses, and the rank of the most powerful region.
    int aimHostileLeft, rivalsLeft;
    bool equalIsStronger;
    int aimInventions;
    int64_t wealth, lossBalance;
    int regionRank;
    int provincesOver(int player) const { return provinces + (provincesByPlayer ? player : 0); }
};
constexpr VictoryThresholds kEnd = {.subjects = 40000000, .prosperity = 40000, .mood = 40000,
                                    .regionPeople = 10000000, .regionProsperity = 55000, .regionMood = 55000,
                                    .credit = 1000000, .power = 500000, .motivationAndGuidance = 65000,
                                    .hostileLeft = 0, .inventions = 4, .provinces = 50, .provincesByPlayer = false,
                                    .aimHostileLeft = 0, .rivalsLeft = 0, .equalIsStronger = false,
                                    .aimInventions = 2, .wealth = 4999999, .lossBalance = 14999999, .regionRank = 198};
// Mostly at 95 per cent of the end's own threshold (the army's 61,750 of
// 65,000 too).
constexpr VictoryThresholds kWarning = {.subjects = 38000000, .prosperity = 38000, .mood = 38000,
                                        .regionPeople = 9500000, .regionProsperity = 52000, .regionMood = 52000,
                                        .credit = 950000, .power = 475000, .motivationAndGuidance = 61750,
                                        .hostileLeft = 1, .inventions = 3, .provinces = 46, .provincesByPlayer = true,
                                        .aimHostileLeft = 2, .rivalsLeft = 1, .equalIsStronger = true,
                                        .aimInventions = 1, .wealth = 4749999, .lossBalance = 11999999, .regionRank = 197};

// The victories of codes 1..12 at thresholds t; the last that holds names
// the end or the warning.
void victoryTests(GameState& s, const Realm& m, const VictoryThresholds& t, uint8_t& code) {
    if (m.subjects > t.subjects) code = 1;
    if (m.prosperity > t.prosperity) code = 2;
    if (m.mood > t.mood) code = 3;
    regionTests(s, m.nation, code, t.regionPeople, t.regionProsperity, t.regionMood);
    if (m.credit > t.credit) code = 7;
    if (m.power > t.power) code = 8;
    if (int64_t{s.NationArmyMotivation[m.nation]} + s.NationArmyGuidance[m.nation] > t.motivationAndGuidance) code = 9;
    if (m.hostileAbove(3) == t.hostileLeft) code = 10;
    if (m.inventions == t.inventions) code = 11;
    if (m.provinces > t.provincesOver(s.LocalPlayer)) code = 12;
}

// The chosen aims (201..208) at thresholds t.
void aimTests(GameState& s, const Realm& m, const VictoryThresholds& t, uint8_t& code) {
    if (aimChosen(s, 1) && m.hostileAbove(4) == t.aimHostileLeft) code = 201;
    if (aimChosen(s, 2) && m.inventions >= t.aimInventions) code = 202;
    if (aimChosen(s, 3) && m.strongerOrEqual(t.equalIsStronger) == t.rivalsLeft) code = 203;
    if (aimChosen(s, 4) && m.wealth() > t.wealth) code = 204;
    if (aimChosen(s, 5) && s.LossBalance > t.lossBalance) code = 205;
    if (aimChosen(s, 6) && m.biggerThanMe() == t.rivalsLeft) code = 206;
    if (aimChosen(s, 7) && m.happierThanHalfMe() == t.rivalsLeft) code = 207;
    if (aimChosen(s, 8)) {
        if (const int r = m.mostPowerfulRegion(t.regionRank)) {
            code = 208;
            s.WarningRegionName = s.RegionName[r];
        }
    }
}

void endTests(GameState& s, const Realm& m) {
    uint8_t& code = s.EndCode;
    victoryTests(s, m, kEnd, code);

    if (m.provinces == 0) {
        code = 101;
    } else {
        const RegionAverages a = regionAverages(s, m);
        if (a.inhabitants < 30000) code = 102;
        if (a.prosperity < 2000) code = 103;
        if (a.mood < 2000) code = 104;
    }
    if (s.CreditRisk > 200) code = 105;
    if (int64_t{s.Criminality} + s.Corruption > 50000) code = 106;
    if (s.NationArmyMotivation[m.nation] < 2000) code = 107;

    if (aimsCount(s)) {
        aimTests(s, m, kEnd, code);
    } else if (s.MapType == 3) {
        if (s.Year == 60) code = 108;
        for (int r : {8, 81, 85})
            if (s.RegionOwner[r] == m.nation) code = 109;
    }
}

void warningTests(GameState& s, const Realm& m) {
    uint8_t& code = s.WarningCode;
    victoryTests(s, m, kWarning, code);
    if (m.provinces == 0) code = 101;
    if (m.subjects < 35000) code = 102;
    if (m.prosperity < 2200) code = 103;
    if (m.mood < 2200) code = 104;
    if (s.CreditRisk > 190) code = 105;
    if (int64_t{s.Criminality} + s.Corruption > 47000) code = 106;
    if (s.NationArmyMotivation[m.nation] < 2200) code = 107;
    if (aimsCount(s)) aimTests(s, m, kWarning, code);
    if (s.MapType == 3 && s.Year == 58) code = 108;
}

// The other players hear of this player's warning and end.
void postEndNews(GameState& s) {
    const msg::EndNews m{.WarningCode = s.WarningCode, .EndCode = s.EndCode, .Player = s.LocalPlayer};
    PostMessage(s, RoleOf(s) == NetRole::Host ? msgid::HostEndNews : msgid::JoinedEndNews, m);
}

void announce(GameState& s, int code) {
    if (!NetworkGameRunning(s)) return;
    if (RoleOf(s) == NetRole::Host || end_code::victory(code)) postEndNews(s);
}
}  // namespace

namespace {
// Whether the host's figures of player p's realm bear out victory `code`,
// or with `warning` the warning of it, at the thresholds the player's own
// aims check uses for each.
bool hostFiguresBear(const GameState& s, int player, int code, bool warning) {
    if (player < 2 || player > kPlayerCount || !end_code::victory(code)) return false;
    const Realm m(s, playerNation(player));
    if (defeatShown(s, m)) return false;
    const bool aim = code >= 201 && aimsCount(s) && aimChosen(s, code - 200);
    const VictoryThresholds& t = warning ? kWarning : kEnd;
    switch (code) {
        case 1: return m.subjects > t.subjects;
        case 2: return m.prosperity > t.prosperity;
        case 4: case 5: case 6: return regionAbove(s, m.nation, code, t.regionPeople, t.regionProsperity, t.regionMood);
        case 8: return m.power > t.power;
        case 9: return int64_t{s.NationArmyMotivation[m.nation]} + s.NationArmyGuidance[m.nation] > t.motivationAndGuidance;
        case 10: return m.hostileAbove(3) == t.hostileLeft;
        case 12: return m.provinces > t.provincesOver(player);
        case 201: return aim && m.hostileAbove(4) == t.aimHostileLeft;
        case 203: return aim && m.strongerOrEqual(t.equalIsStronger) == t.rivalsLeft;
        case 206: return aim && m.biggerThanMe() == t.rivalsLeft;
        case 207: return aim && m.happierThanHalfMe() == t.rivalsLeft;
        case 208: return aim && m.mostPowerfulRegion(t.regionRank) != 0;
        // The realm's mood, its creditworthiness, the inventions, the
        // treasure and the balance of losses are the player's machine's.
        default: return false;
    }
}
}  // namespace

bool HostFiguresBearVictory(const GameState& s, int player, int code) { return hostFiguresBear(s, player, code, false); }
bool HostFiguresBearWarning(const GameState& s, int player, int code) { return hostFiguresBear(s, player, code, true); }

void AimsAndEndOfGame(Sim& sim) {
    GameState& s = sim.st();
    const int nation = LocalNation(s);
    if (nation == 0) return;
    const Realm realm(s, nation);
    // The tests run every year; an end once reached is never taken back,
    // though a later test that holds may name another.
    endTests(s, realm);
    if (s.EndCode != 0) {
        sim.show(WindowId::nationtext);
        sim.bringToFront(WindowId::nationtext);
        if (s.EndShown == 0 && NetworkGameRunning(s)) {
            s.EndShown = 1;
            announce(s, s.EndCode);
        }
    }
    if (s.EnemyEndCode != 0 && s.EndShown == 0) {
        s.EndShown = 1;
        sim.show(WindowId::nationtext);
    }
    warningTests(s, realm);
    if (s.WarningCode != 0 && s.WarningShown == 0) {
        sim.show(WindowId::vorinfo);
        sim.bringToFront(WindowId::vorinfo);
        s.WarningShown = 1;
        if (NetworkGameRunning(s)) postEndNews(s);
    }
    if (s.EnemyWarningCode != 0 && s.WarningShown == 0) {
        s.WarningShown = 1;
        sim.show(WindowId::vorinfo);
    }
}

// ---- Taken from the network --------------------------------------------------

// Another player's warning and end. Its codes are ones the game knows.
// The others hear of what they have a text for: another player near to or
// reaching the crown or a chosen aim. So the news of a defeat, or of a
// warning of one, changes nothing here, and an end once heard stands: a
// later message neither takes it back nor names another victor.
//
// The host tells every joined player of a joined player's news it took, as
// its own end message naming that player; the player's own news passed
// back to it changes nothing there. Each machine then shows the enemy's
// warning or victory as it does the host's, and a victory ends the game
// as the story window's "Close" ends it there. A joined player's victory,
// and its warning of one, are the host's to confirm from the figures it
// holds of that player's realm, and from its reckoning of that player's
// calendar; what they do not bear out is refused. Its
// defeat is its own affair: its game tells it with the warning it shows
// (a warning of the crown that came with a defeat is moot), and the host
// takes the news and changes nothing.
void OnEndNews(Sim& sim, const Received& rc, const msg::EndNews& m, const record::Check& c) {
    GameState& s = sim.st();
    const bool joined = rc.type == msgid::JoinedEndNews;
    // The host's end message names the host or a joined player whose news
    // it passes on; a joined player's names that player.
    if (!c.good(m, m.Player) || (joined && m.Player != rc.from) || !end_code::known(m.WarningCode) ||
        !end_code::known(m.EndCode))
        return RefuseMessage(s, rc.from);
    if (joined && m.EndCode != 0 && !end_code::victory(m.EndCode)) return;
    // A joined game judges its aims only when a world turn's year's end
    // reaches it in its third year or later: news of a victory, or of a
    // warning of one, before any could have is none its game brought.
    if (joined && (end_code::victory(m.EndCode) || end_code::victory(m.WarningCode)) && !JoinedAimsMayBeJudged(s))
        return RefuseMessage(s, rc.from);
    // Only the host ends the game for everyone, and only where its own
    // figures of the player's realm bear the victory out.
    if (joined && m.EndCode != 0 && !HostFiguresBearVictory(s, m.Player, m.EndCode)) return RefuseMessage(s, rc.from);
    // Its warning of a victory alike, while no victory stands with it (a
    // victory's news carries the warning the year before left).
    if (joined && m.EndCode == 0 && end_code::victory(m.WarningCode) &&
        !HostFiguresBearWarning(s, m.Player, m.WarningCode))
        return RefuseMessage(s, rc.from);
    if (m.Player == s.LocalPlayer || s.EnemyEndCode != 0) return;
    const int endBefore = s.EnemyEndCode, warningBefore = s.EnemyWarningCode, nationBefore = s.EnemyEndNation;
    if (end_code::victory(m.EndCode)) {
        s.EnemyEndCode = m.EndCode;
        s.EnemyEndNation = m.Player;
    }
    if (end_code::victory(m.WarningCode)) {
        s.EnemyWarningCode = m.WarningCode;
        s.EnemyEndNation = m.Player;
    }
    const bool heard =
        s.EnemyEndCode != endBefore || s.EnemyWarningCode != warningBefore || s.EnemyEndNation != nationBefore;
    if (joined && heard && RunningAs(s, NetRole::Host)) PostMessage(s, msgid::HostEndNews, m);
}

}  // namespace kalvor
