/*
 * Applies the local realm's yearly court acts, donations and basic rights to its gold, stores,
 * prosperity, mood and confession counts. It also draws the year's reactions that feed the
 * basic-rights event window. The two yearly steps and the news draw return at once for a nation
 * that is not a player's. Every change goes through AddSat or StoreSat, so values stop at their
 * type's limits. Each act's yearly count also moves its fatigue, which BasicRightsNews later reads
 * for the too-many draw. The setters write the counts and flags these steps read; each asks its
 * *Refusal first and changes nothing when that returns text.
 */
#include "turn/realm/court_acts.h"

#include <cstdint>

#include "core/sim.h"
#include "turn/realm/economy.h"
#include "turn/realm/goods.h"
#include "state/guarded.h"
#include "state/net_role.h"

namespace kalvor {

namespace {
// Persons whose service the court feels.
constexpr int kOrator = 54;
constexpr int kSecondOrator = 13;
constexpr int kChristianMissionary = 14;
constexpr int kMoslemMissionary = 15;

constexpr int kMaxDonation = 5;


// A feast or alms paid in gold, then refunded from the store where it
// holds the goods: the full share when there is more than 99 a count (so
// the stock may end a little below 0), else whatever remains.
void payFromStore(int32_t& gold, int32_t& stock, int count) {
    // With count 1 and 60 in store, gold first loses 100, the first branch is skipped and the
    // second turns the 60 back into gold: the act costs 40 gold and empties the store.
    AddSat(gold, -100 * count);
    if (stock > 99 * count) {
        AddSat(stock, -100 * count);
        AddSat(gold, 100 * count);
    }
    if (stock > 0 && stock < 100 * count) {
        const uint16_t rest = static_cast<uint16_t>(stock);
        stock = 0;
        AddSat(gold, rest);
    }
}

// Ties a confession's donation level, its realm count and its fatigue, so one loop serves all
// three; the order Christians, Moslems, Pagans is what SetDonation indexes as confession 1..3.
struct Donation {
    uint8_t InternalAffairsTable::*level;
    int32_t TaxTable::*count;
    int32_t InternalAffairsTable::*fatigue;
};
constexpr Donation kDonations[] = {
    {&InternalAffairsTable::DonationChristians, &TaxTable::RealmChristians,
     &InternalAffairsTable::DonationChristiansFatigue},
    {&InternalAffairsTable::DonationMoslems, &TaxTable::RealmMoslems, &InternalAffairsTable::DonationMoslemsFatigue},
    {&InternalAffairsTable::DonationPagans, &TaxTable::RealmPagans, &InternalAffairsTable::DonationPagansFatigue},
};

// Reaches the GameState through its TaxTable or InternalAffairsTable part and applies the member
// pointer, returning a reference that the caller may write.
int32_t& field(GameState& s, int32_t TaxTable::*f) { return static_cast<TaxTable&>(s).*f; }
int32_t& field(GameState& s, int32_t InternalAffairsTable::*f) { return static_cast<InternalAffairsTable&>(s).*f; }
uint8_t& field(GameState& s, uint8_t InternalAffairsTable::*f) { return static_cast<InternalAffairsTable&>(s).*f; }

// Suppressing one confession: the others welcome it, the suppressed nine
// times as strongly resent it, weighed by a 25th of the subjects; a
// hundredth of its members is lost. A realm of fewer than 25 subjects has
// nobody whose mood it moves.
void suppress(Sim& sim, int nation, int32_t& suppressed, int32_t other1, int32_t other2, int flag) {
    GameState& s = sim.st();
    // With 1000 subjects K is 40; 300 and 200 in the other confessions against 100 suppressed give
    // (500 - 900) / 40 = -10 mood.
    const int64_t K = s.NationSubjects[nation] / 25;
    // The flag is 0 or 1 as SetLibertyOfReligion stores it; at 0 both changes vanish, though
    // FitNationConfessions still runs.
    AddSat(s.RealmMood, DivOr((int64_t{other1} + other2 - 9 * int64_t{suppressed}) * flag, K));
    AddSat(suppressed, -(int64_t{suppressed} / 100) * flag);
    FitNationConfessions(sim, nation);
}

// Whether a draw of one in `n` (the Random(n) = 1 form) comes up.
bool oneIn(Sim& sim, int n) { return sim.Random(n) == 1; }

constexpr const char* kNotThisMachine = "the court is this machine's player's";
}  // namespace

void YearlyCourtActs(Sim& sim, int nation) {
    GameState& s = sim.st();
    if (!IsPlayerNation(nation)) return;
    int32_t& gold = s.NationGold[nation];
    const int O = s.Orations, T = s.Travels, F = s.Feasts, A = s.Alms, U = s.Tournaments;

    // Two orations with both orators employed give 20 + 30 + 2 = 52 mood.
    AddSat(s.RealmMood, 10 * O + 15 * O * (employed(s, kOrator) ? 1 : 0) + O * (employed(s, kSecondOrator) ? 1 : 0));
    // Fatigue grows by count - 1, so a year without the act lowers it by 1 and one act a year
    // holds it steady.
    AddSat(s.OrationFatigue, O - 1);

    AddSat(s.RealmMood, 10 * T);
    // Travels cost 250 gold each, with no store to refund them.
    AddSat(gold, -250 * T);
    AddSat(s.TravelFatigue, T - 1);

    AddSat(s.FeastFatigue, F - 1);
    if (F > 0) {
        AddSat(s.RealmMood, 15 * F);
        payFromStore(gold, s.StockWine, F);
    }

    AddSat(s.AlmsFatigue, A - 1);
    if (A > 0) {
        AddSat(s.NationProsperity[nation], 5 * A);
        // Alms please a poor people most.
        AddSat(s.RealmMood, DivOr(int64_t{A} * 100000, int64_t{s.NationProsperity[nation]}));
        payFromStore(gold, s.StockCereals, A);
    }

    AddSat(s.NationArmyGuidance[nation], 10 * U);
    AddSat(s.RealmMood, 5 * U);
    AddSat(s.TournamentFatigue, U - 1);

    for (const Donation& d : kDonations) {
        const int D = field(s, d.level);
        int32_t& C = field(s, d.count);
        // Level 2 with 5000 Christians among 10000 subjects gives 2 * 5000 * 11 / 10000 = 11 mood.
        AddSat(s.RealmMood, DivOr(int64_t{D} * C * 11, int64_t{s.NationSubjects[nation]}));
        AddSat(gold, -100 * D);
        // The count grows by D per thousand, taken in whole thousands: 5000 at level 2 becomes 5 *
        // 1002 = 5010.
        StoreSat(C, int64_t{C} / 1000 * (1000 + D));
        AddSat(field(s, d.fatigue), D - 1);
        FitNationConfessions(sim, nation);
    }

    if (employed(s, kChristianMissionary)) {
        // A hundredth of the other two confessions together is added to the Christians.
        AddSat(s.RealmChristians, (int64_t{s.RealmMoslems} + s.RealmPagans) / 100);
        FitNationConfessions(sim, nation);
    }
    if (employed(s, kMoslemMissionary)) {
        AddSat(s.RealmMoslems, (int64_t{s.RealmChristians} + s.RealmPagans) / 100);
        FitNationConfessions(sim, nation);
    }
}

void YearlyBasicRights(Sim& sim, int nation) {
    GameState& s = sim.st();
    if (!IsPlayerNation(nation)) return;

    // Only the Christians want the slave trade banned.
    const int B = s.SlaveTradeBan;
    // With the ban, 250000 more Moslems and Pagans than Christians cost 2 mood; a Christian
    // majority raises the mood instead.
    AddSat(s.RealmMood, -((int64_t{s.RealmMoslems} + s.RealmPagans - s.RealmChristians) * B / 100000));
    AddSat(s.NationProsperity[nation], -5 * B);
    if (B == 1) s.StockSlaves = 0;

    const int J = s.RepressiveJustice;
    // Repressive justice divides by 110: criminality 1100 becomes 1000, and corruption falls
    // alike.
    s.Criminality = static_cast<uint16_t>(s.Criminality * 100 / (10 * J + 100));
    s.Corruption = static_cast<uint16_t>(s.Corruption * 100 / (10 * J + 100));
    AddSat(s.RealmMood, -20 * J);
    // Fines, from the criminality that is left. The draw is made whether
    // or not the justice is repressive.
    AddSat(s.NationGold[nation], (int64_t{sim.Random(101)} + s.Criminality / 200) * J);

    suppress(sim, nation, s.RealmPagans, s.RealmChristians, s.RealmMoslems, s.PagansSuppressed);
    suppress(sim, nation, s.RealmChristians, s.RealmPagans, s.RealmMoslems, s.ChristiansSuppressed);
    suppress(sim, nation, s.RealmMoslems, s.RealmChristians, s.RealmPagans, s.MoslemsSuppressed);

    // Free speech lifts a content people and sours an angry one.
    const int L = s.LibertyOfOpinion;
    // With liberty a mood of 200 becomes 400 - 90 = 310 and one of 50 becomes 10; 90 is where the
    // two balance.
    StoreSat(s.RealmMood, int64_t{s.RealmMood} * (L + 100) / 100 - 90 * L);

    // Added after the liberty scaling, so the bonus is not multiplied.
    if (s.MoodBonusFlag != 0) AddSat(s.RealmMood, 500);
}

void BasicRightsNews(Sim& sim, int nation) {
    GameState& s = sim.st();
    if (!IsPlayerNation(nation)) return;
    // Cleared first, so each flag set below reflects this year's draws only.
    for (uint8_t* f : {&s.OrationSuccess, &s.TravelsSuccess, &s.FeastSuccess, &s.AlmsSuccess, &s.TournamentSuccess,
                       &s.OrationsTooMany, &s.TravelsTooMany, &s.FeastsTooMany, &s.AlmsTooMany, &s.TournamentsTooMany})
        *f = 0;

    struct Act {
        int count;
        int successOdds;   // one in odds / count
        int32_t fatigue;
        int manyFrom;      // too many needs more than this many a year
        int fatigueFrom;   // ... and more fatigue than this
        int tooManyOdds;   // one in odds / fatigue
        uint8_t* success;
        uint8_t* tooMany;
    };
    const Act acts[] = {
        {s.Orations, 200, s.OrationFatigue, 1, 50, 5000, &s.OrationSuccess, &s.OrationsTooMany},
        {s.Travels, 200, s.TravelFatigue, 1, 50, 5000, &s.TravelsSuccess, &s.TravelsTooMany},
        {s.Feasts, 350, s.FeastFatigue, 2, 80, 8000, &s.FeastSuccess, &s.FeastsTooMany},
        {s.Alms, 350, s.AlmsFatigue, 2, 80, 8000, &s.AlmsSuccess, &s.AlmsTooMany},
        {s.Tournaments, 350, s.TournamentFatigue, 2, 80, 8000, &s.TournamentSuccess, &s.TournamentsTooMany},
    };
    for (const Act& a : acts)
        if (a.count > 0 && oneIn(sim, a.successOdds / a.count)) *a.success = 1;
    for (const Act& a : acts)
        if (a.count > a.manyFrom && a.fatigue > a.fatigueFrom && oneIn(sim, a.tooManyOdds / a.fatigue)) *a.tooMany = 1;
    for (const Act& a : acts)
        if (*a.success == 1 || *a.tooMany == 1) s.GrundrechteventTrigger = 0;
}

// ---- The player's decisions ---------------------------------------------------

int CourtActLimit(CourtAct act) {
    return act == CourtAct::Orations || act == CourtAct::Travels ? 3 : 5;
}

const char* CourtActRefusal(const GameState& s, int player, CourtAct act, int count) {
    if (!IsLocalPlayer(s, player)) return kNotThisMachine;
    // The player check comes first, so another machine's player learns only that the court is not
    // theirs.
    if (count < 0 || count > CourtActLimit(act)) return "more than the act's limit a year";
    return nullptr;
}

bool SetCourtActCount(Sim& sim, int player, CourtAct act, int count) {
    GameState& s = sim.st();
    if (CourtActRefusal(s, player, act, count)) return false;
    uint8_t* target = nullptr;
    switch (act) {
        case CourtAct::Orations: target = &s.Orations; break;
        case CourtAct::Travels: target = &s.Travels; break;
        case CourtAct::Feasts: target = &s.Feasts; break;
        case CourtAct::Alms: target = &s.Alms; break;
        case CourtAct::Tournaments: target = &s.Tournaments; break;
    }
    // Only a value outside the enum leaves target null.
    if (target == nullptr) return false;
    *target = static_cast<uint8_t>(count);
    return true;
}

const char* DonationRefusal(const GameState& s, int player, int confession, int level) {
    if (!IsLocalPlayer(s, player)) return kNotThisMachine;
    if (confession < 0 || confession > 3 || level < 0 || level > kMaxDonation) return "no such donation";
    return nullptr;
}

bool SetDonation(Sim& sim, int player, int confession, int level) {
    GameState& s = sim.st();
    if (DonationRefusal(s, player, confession, level)) return false;
    // Every level is written: confession 2 at level 3 leaves Christians 0, Moslems 3, Pagans 0,
    // and confession 0 matches none and zeroes all.
    for (int c = 1; c <= 3; ++c)
        field(s, kDonations[c - 1].level) = static_cast<uint8_t>(c == confession ? level : 0);
    return true;
}

const char* BasicRightRefusal(const GameState& s, int player) {
    return IsLocalPlayer(s, player) ? nullptr : kNotThisMachine;
}

bool SetBasicRight(Sim& sim, int player, BasicRight right, bool granted) {
    GameState& s = sim.st();
    if (BasicRightRefusal(s, player)) return false;
    const uint8_t v = granted ? 1 : 0;
    switch (right) {
        case BasicRight::SlaveTradeBan: s.SlaveTradeBan = v; return true;
        case BasicRight::RepressiveJustice: s.RepressiveJustice = v; return true;
        case BasicRight::LibertyOfOpinion: s.LibertyOfOpinion = v; return true;
    }
    // Reached only for a value outside the enum.
    return false;
}

bool SetLibertyOfReligion(Sim& sim, int player, bool granted) {
    GameState& s = sim.st();
    if (BasicRightRefusal(s, player)) return false;
    if (granted) {
        s.PagansSuppressed = s.ChristiansSuppressed = s.MoslemsSuppressed = 0;
        return true;
    }
    const int32_t P = s.RealmPagans, C = s.RealmChristians, M = s.RealmMoslems;
    // The comparisons are strict, so with 100 Pagans, 100 Christians and 300 Moslems no flag is
    // newly set.
    if (P < C && P < M) s.PagansSuppressed = 1;
    if (M < P && M < C) s.MoslemsSuppressed = 1;
    if (C < M && C < P) s.ChristiansSuppressed = 1;
    // One suppression at most; the first in this order wins.
    if (s.PagansSuppressed == 1) s.ChristiansSuppressed = s.MoslemsSuppressed = 0;
    if (s.MoslemsSuppressed == 1) s.PagansSuppressed = s.ChristiansSuppressed = 0;
    if (s.ChristiansSuppressed == 1) s.PagansSuppressed = s.MoslemsSuppressed = 0;
    return true;
}

}  // namespace kalvor
