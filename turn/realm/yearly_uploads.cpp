#include "turn/realm/yearly_uploads.h"

#include <algorithm>
#include <climits>

#include "core/message_handlers.h"
#include "core/messages.h"
#include "core/report_ledger.h"
#include "core/sim.h"
#include "state/game_state.h"
#include "state/guarded.h"

namespace kalvor {

namespace {
using T = TroopKindValueTable;
using Bytes = PerPlayerTroop<uint8_t> T::*;
using Words = PerPlayerTroop<uint16_t> T::*;

// The ten kinds whose values are bytes, in the message's order.
constexpr Bytes kFieldPower[10] = {&T::FieldPowerLightInfantry, &T::FieldPowerHeavyInfantry,
                                   &T::FieldPowerEliteInfantry, &T::FieldPowerLightCavalry,
                                   &T::FieldPowerHeavyCavalry,  &T::FieldPowerMountedArchers,
                                   &T::FieldPowerArchers,       &T::FieldPowerEliteArchers,
                                   &T::FieldPowerCamelWarriors, &T::FieldPowerMountainWarriors};
constexpr Bytes kSiegePower[10] = {&T::SiegePowerLightInfantry, &T::SiegePowerHeavyInfantry,
                                   &T::SiegePowerEliteInfantry, &T::SiegePowerLightCavalry,
                                   &T::SiegePowerHeavyCavalry,  &T::SiegePowerMountedArchers,
                                   &T::SiegePowerArchers,       &T::SiegePowerEliteArchers,
                                   &T::SiegePowerCamelWarriors, &T::SiegePowerMountainWarriors};
// Every kind's speed in troop-kind order.
constexpr Bytes kSpeed[16] = {&T::SpeedLightInfantry, &T::SpeedHeavyInfantry, &T::SpeedEliteInfantry,
                              &T::SpeedLightCavalry,  &T::SpeedHeavyCavalry,  &T::SpeedMountedArchers,
                              &T::SpeedArchers,       &T::SpeedEliteArchers,  &T::SpeedCatapults,
                              &T::SpeedSiegeTowers,   &T::SpeedRamDevices,    &T::SpeedMobileLadders,
                              &T::SpeedGalleys,       &T::SpeedSailingShips,  &T::SpeedCamelWarriors,
                              &T::SpeedMountainWarriors};
// The six devices and ships.
constexpr Words kDeviceField[6] = {&T::FieldPowerCatapults,     &T::FieldPowerSiegeTowers, &T::FieldPowerRamDevices,
                                   &T::FieldPowerMobileLadders, &T::FieldPowerGalleys,     &T::FieldPowerSailingShips};
constexpr Words kDeviceSiege[6] = {&T::SiegePowerCatapults,     &T::SiegePowerSiegeTowers, &T::SiegePowerRamDevices,
                                   &T::SiegePowerMobileLadders, &T::SiegePowerGalleys,     &T::SiegePowerSailingShips};

int firstArmy(int p) { return firstPlayerArmySlot(p); }

// The most the force tally gives a troop kind (1..16): its field value,
// siege value and speed with every military invention made (missiles at
// level 5, fire at 2, engines at 5) and every person who adds to them in
// service. The Goths' light and heavy infantry stand a step higher and
// their mounted archers' siege a step lower; the Normans' sailing ships
// are a step faster.
struct MostTroopValue {
    int field, siege, speed;
};
constexpr MostTroopValue kMostTroopValues[17] = {
    {0, 0, 0},
    {6, 3, 4},         // light infantry
    {10, 3, 3},        // heavy infantry
    {17, 9, 5},        // elite infantry
    {10, 2, 16},       // light cavalry
    {15, 3, 13},       // heavy cavalry
    {19, 19, 20},      // mounted archers
    {7, 15, 3},        // archers
    {13, 39, 5},       // elite archers
    {870, 43500, 2},   // catapults
    {350, 3500, 2},    // siege towers
    {350, 3500, 2},    // ram devices
    {870, 8700, 2},    // mobile ladders
    {870, 5900, 14},   // galleys
    {870, 13400, 30},  // sailing ships
    {9, 3, 10},        // camel warriors
    {6, 3, 4},         // mountain warriors
};
constexpr int kGothPeople = 14, kNormanPeople = 5;

MostTroopValue mostTroopValue(int people, int kind) {
    MostTroopValue v = kMostTroopValues[kind];
    if (people == kGothPeople && (kind == troop::kLightInfantry || kind == troop::kHeavyInfantry)) ++v.field;
    if (people == kGothPeople && kind == troop::kMountedArchers) --v.siege;
    if (people == kNormanPeople && kind == troop::kSailingShips) ++v.speed;
    return v;
}

// The kinds of the message's byte values, in its order.
constexpr int kByteKinds[10] = {1, 2, 3, 4, 5, 6, 7, 8, 15, 16};
}  // namespace

bool TroopValuesWithinReach(const GameState& s, const msg::NationUpload& m) {
    if (m.Player < 1 || m.Player > kPlayerCount) return false;
    const int people = s.PlayerPeople[m.Player];
    auto within = [&](int kind, int field, int siege) {
        const MostTroopValue most = mostTroopValue(people, kind);
        return field <= most.field && siege <= most.siege && m.Speed[kind] <= most.speed;
    };
    for (int i = 0; i < 10; ++i)
        if (!within(kByteKinds[i], m.FieldPower[i + 1], m.SiegePower[i + 1])) return false;
    for (int i = 0; i < 6; ++i)
        if (!within(troop::kCatapults + i, m.DeviceFieldPower[i + 1], m.DeviceSiegePower[i + 1])) return false;
    return true;
}

msg::RegionUpload RegionUploadOf(const GameState& s, int r) {
    msg::RegionUpload m;
    m.Inhabitants = s.RegionInhabitants[r];
    m.Moslems = s.RegionMoslems[r];
    m.Christians = s.RegionChristians[r];
    m.Pagans = s.RegionPagans[r];
    m.Volunteers = s.RegionVolunteers[r];
    m.Prosperity = static_cast<int16_t>(s.RegionProsperity[r]);
    m.Mood = static_cast<int16_t>(s.RegionMood[r]);
    m.Region = static_cast<uint8_t>(r);
    return m;
}

bool BoundRegionUpload(GameState& s, msg::RegionUpload& m) {
    if (!isRegion(m.Region)) return false;
    // No region holds fewer than none; its people, prosperity and mood no
    // more than its realm can have brought in this report period, or the
    // report is a lie (the prosperity and the mood travel as the words
    // they are). The volunteers are the host's to grow: the player's own
    // count, which only its recruits and their upkeep lower, is taken up
    // to what the host's count can have given it in the period.
    const RegionCeilings most = RegionReportCeilings(s, m.Region);
    m.Inhabitants = std::max(m.Inhabitants, 0);
    if (m.Inhabitants > most.people || static_cast<uint16_t>(m.Prosperity) > most.prosperity ||
        static_cast<uint16_t>(m.Mood) > most.mood)
        return false;
    for (int32_t* n : {&m.Moslems, &m.Christians, &m.Pagans}) *n = static_cast<int32_t>(Clamp(*n, 0, m.Inhabitants));
    m.Volunteers = static_cast<int32_t>(Clamp(m.Volunteers, 0, std::min<int64_t>(most.volunteers, m.Inhabitants)));
    return true;
}

msg::NationUpload NationUploadOf(const GameState& s, int p) {
    msg::NationUpload m;
    const T& t = s;
    for (int i = 0; i < 10; ++i) {
        m.FieldPower[i + 1] = (t.*kFieldPower[i])[p];
        m.SiegePower[i + 1] = (t.*kSiegePower[i])[p];
    }
    for (int i = 0; i < 16; ++i) m.Speed[i + 1] = (t.*kSpeed[i])[p];
    for (int i = 0; i < 6; ++i) {
        m.DeviceFieldPower[i + 1] = (t.*kDeviceField[i])[p];
        m.DeviceSiegePower[i + 1] = (t.*kDeviceSiege[i])[p];
    }
    for (int k = 1; k <= 20; ++k) {
        m.Motivation[k] = s.ArmyMotivation[firstArmy(p) + k - 1];
        m.Experience[k] = s.ArmyExperience[firstArmy(p) + k - 1];
    }
    const int n = playerNation(p);
    m.Guidance = s.NationArmyGuidance[n];
    m.ArmyExperience = s.NationArmyExperience[n];
    for (int i = 1; i <= kNationCount; ++i) m.Relation[i] = s.DiplomacyMatrix[n][i];
    m.Player = static_cast<uint8_t>(p);
    return m;
}

void StoreNationUpload(GameState& s, const msg::NationUpload& m, const record::Check& c) {
    const int p = m.Player;
    if (p < 2 || p > kPlayerCount) return;
    T& t = s;
    for (int i = 0; i < 10; ++i) {
        (t.*kFieldPower[i])[p] = m.FieldPower[i + 1];
        (t.*kSiegePower[i])[p] = m.SiegePower[i + 1];
    }
    for (int i = 0; i < 16; ++i) (t.*kSpeed[i])[p] = m.Speed[i + 1];
    for (int i = 0; i < 6; ++i) {
        (t.*kDeviceField[i])[p] = m.DeviceFieldPower[i + 1];
        (t.*kDeviceSiege[i])[p] = m.DeviceSiegePower[i + 1];
    }
    for (int k = 1; k <= 20; ++k) {
        s.ArmyMotivation[firstArmy(p) + k - 1] = m.Motivation[k];
        s.ArmyExperience[firstArmy(p) + k - 1] = m.Experience[k];
    }
    const int n = playerNation(p);
    StoreSat(s.NationArmyGuidance[n], m.Guidance);
    StoreSat(s.NationArmyExperience[n], m.ArmyExperience);
    for (int i = 1; i <= kNationCount; ++i)
        if (c.good(m, m.Relation[i])) s.DiplomacyMatrix[n][i] = m.Relation[i];
}

// ---- At the host ---------------------------------------------------------------

// A joined player's own region only, its figures no more than its realm
// can have brought; a report past them is refused whole (a region it lost
// before its machine can have heard is set aside). A report refused,
// or taken cut to what the region can hold, leaves the sender holding
// other figures than the host: the host tells it its own.
void OnRegionUpload(Sim& sim, const Received& rc, const msg::RegionUpload& sent, const record::Check& c) {
    if (!c.good(sent, sent.Region)) return;
    GameState& s = sim.st();
    const int r = sent.Region;
    if (s.RegionOwner[r] != playerNation(rc.from)) {
        // An honest step of a realm that has not yet heard of the region's
        // loss is set aside.
        if (!LostRegionLately(s, rc.from, r)) RefuseMessage(s, rc.from);
        return;
    }
    msg::RegionUpload m = sent;
    if (!BoundRegionUpload(s, m)) {
        RefuseMessage(s, rc.from);
        return TellHeldRegionFigures(s, r, rc.from);
    }
    const bool cut = m.Inhabitants != sent.Inhabitants || m.Moslems != sent.Moslems ||
                     m.Christians != sent.Christians || m.Pagans != sent.Pagans || m.Volunteers != sent.Volunteers;
    s.RegionProsperity[r] = m.Prosperity;
    s.RegionMood[r] = m.Mood;
    s.RegionInhabitants[r] = m.Inhabitants;
    s.RegionMoslems[r] = m.Moslems;
    s.RegionChristians[r] = m.Christians;
    s.RegionPagans[r] = m.Pagans;
    s.RegionVolunteers[r] = m.Volunteers;
    if (cut) TellHeldRegionFigures(s, r, rc.from);
}

// A joined player's own nation only, its troop values no more than the
// research can give them, its guidance and its armies' motivation and
// experience no more than its realm can have reached in this report
// period.
bool NationUploadWithinReach(GameState& s, const msg::NationUpload& m) {
    if (!TroopValuesWithinReach(s, m)) return false;
    const NationCeilings most = NationReportCeilings(s, m.Player);
    if (m.Guidance > most.guidance || m.ArmyExperience > most.experience) return false;
    for (int k = 1; k <= kPlayerArmySlots; ++k)
        if (m.Motivation[k] > most.motivation || m.Experience[k] > most.experience) return false;
    return true;
}

void OnNationUpload(Sim& sim, const Received& rc, const msg::NationUpload& m, const record::Check& c) {
    GameState& s = sim.st();
    if (c.good(m, m.Player) && m.Player == rc.from && NationUploadWithinReach(s, m)) StoreNationUpload(s, m, c);
    else RefuseMessage(s, rc.from);
}

}  // namespace kalvor
