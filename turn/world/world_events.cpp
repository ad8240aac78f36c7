// The year's random events. The roll only records an event and arms the
// random-event window, which shows it and applies its effect when its
// trigger fires.
#include "core/sim.h"
#include "state/net_role.h"
#include "core/outbox.h"
#include "turn/world/world_phases.h"

namespace kalvor {

namespace {
using EventField = uint8_t RandomEventTable::*;
using T = RandomEventTable;

// A regional event: one in `chance`, then, where `second` is not 0, one in
// `second`.
struct RegionalEvent {
    // A pointer to a member of RandomEventTable, used on GameState. The roll writes the struck
    // region's number there; 0 means none.
    EventField field;
    int chance, second;
};

// Table order gives the kind: entry k is kind k + 1, which RandomEventValue and ReceiveRandomEvent
// rely on. For example, the volcano is entry 4, so kind 5. It strikes one in 27000 and then one in
// 7, so one in 189000 per region in a year that gets past the one-in-four gate.
constexpr RegionalEvent kRegionalEvents[] = {
    {&T::RandomEventBadHarvest, 27000, 0},   {&T::RandomEventRecordHarvest, 27000, 0},
    {&T::RandomEventPopulationGrowth, 27000, 0}, {&T::RandomEventPopulationDecline, 27000, 0},
    {&T::RandomEventVolcano, 27000, 7},      {&T::RandomEventMeteor, 27000, 7},
    {&T::RandomEventImps, 27000, 5},         {&T::RandomEventWalpurgisNight, 27000, 3},
    {&T::RandomEventEarthquake, 27000, 3},   {&T::RandomEventForestFire, 27000, 3},
    {&T::RandomEventEconomicGrowth, 27000, 0},
};

// Each of the 18 goods gets two separate draws, one for a fall and one for a rise, so both can
// strike the same good in one year.
constexpr int kPriceChance = 5000;

// An event of the local realm (kinds 14..27): one in `chance`, where its
// condition on the realm holds.
struct RealmEvent {
    EventField field;
    int chance;
    bool (*holds)(const GameState&);
};

bool always(const GameState&) { return true; }
// Widened to 64 bits so the sum of two counts cannot overflow before the comparison.
bool christiansLead(const GameState& s) { return int64_t{s.RealmMoslems} + s.RealmPagans < s.RealmChristians; }
bool moslemsLead(const GameState& s) { return int64_t{s.RealmChristians} + s.RealmPagans < s.RealmMoslems; }
bool pagansAndChristians(const GameState& s) { return s.RealmPagans > 0 && s.RealmChristians > 0; }
constexpr int kWifeSlot = 75;
bool wifeAlive(const GameState& s) { return s.RelativeAlive[kWifeSlot] != 0; }

// Entry k is kind 14 + k, giving the 14 kinds 14..27. For example, the plague is entry 7, so kind
// 21.
constexpr RealmEvent kRealmEvents[] = {
    {&T::RandomEventClimateWorse, 600, always},        {&T::RandomEventClimateBetter, 600, always},
    {&T::RandomEventFanaticism, 300, christiansLead},  {&T::RandomEventHolyWar, 300, moslemsLead},
    {&T::RandomEventShrineDestroyed, 400, pagansAndChristians}, {&T::RandomEventStrandedGoods, 700, always},
    {&T::RandomEventOrganisedCrime, 400, always},      {&T::RandomEventPlague, 400, always},
    {&T::RandomEventStorms, 400, always},              {&T::RandomEventFlood, 400, always},
    {&T::RandomEventInheritance, 400, always},         {&T::RandomEventWifePopularity, 400, wifeAlive},
    {&T::RandomEventMilitaryVolunteers, 800, always},  {&T::RandomEventPrediction, 600, always},
};

constexpr int kFirstRealmKind = 14;

// Zeroing the trigger rearms the random-event window. When several events strike in one year,
// RandomEventKind keeps only the last one raised, while each event's own field keeps its value.
void raise(GameState& s, int kind) {
    s.AleateventTrigger = 0;
    s.RandomEventKind = static_cast<uint8_t>(kind);
}
}  // namespace

uint8_t* RandomEventValue(GameState& s, int kind) {
    const int regional = static_cast<int>(std::size(kRegionalEvents));
    const int realm = static_cast<int>(std::size(kRealmEvents));
    if (kind >= 1 && kind <= regional) return &(s.*kRegionalEvents[kind - 1].field);
    if (kind == 12) return &s.RandomEventPriceFall;
    if (kind == 13) return &s.RandomEventPriceRise;
    if (kind >= kFirstRealmKind && kind < kFirstRealmKind + realm) return &(s.*kRealmEvents[kind - kFirstRealmKind].field);
    return nullptr;
}

// Regional kinds store the region and price kinds store the good. Realm kinds store the flag 1
// whatever arg is, matching what the roll stores.
bool ReceiveRandomEvent(GameState& s, int kind, int arg) {
    const int regional = static_cast<int>(std::size(kRegionalEvents));
    const int realm = static_cast<int>(std::size(kRealmEvents));
    if (kind >= 1 && kind <= regional) {
        s.*kRegionalEvents[kind - 1].field = static_cast<uint8_t>(arg);
    } else if (kind == 12) {
        s.RandomEventPriceFall = static_cast<uint8_t>(arg);
    } else if (kind == 13) {
        s.RandomEventPriceRise = static_cast<uint8_t>(arg);
    } else if (kind >= kFirstRealmKind && kind < kFirstRealmKind + realm) {
        s.*kRealmEvents[kind - kFirstRealmKind].field = 1;
    } else {
        return false;
    }
    raise(s, kind);
    return true;
}

void RandomWorldEvents(Sim& sim) {
    GameState& s = sim.st();
    const bool host = DecidesForTheWorld(s);
    // Price and realm values are cleared on every machine. Regional ones are cleared only on the
    // host, because a joined machine gets them from the host's messages through
    // ReceiveRandomEvent.
    s.RandomEventPriceFall = 0;
    s.RandomEventPriceRise = 0;
    for (const RealmEvent& e : kRealmEvents) s.*e.field = 0;
    s.RandomEventGood = 0;
    if (host) {
        for (const RegionalEvent& e : kRegionalEvents) s.*e.field = 0;
        if (sim.Random(4) == 0) {
            // The same event can strike several regions in one year, but its field keeps only the
            // last: a bad harvest in regions 3 and 40 leaves 40.
            for (int r = 1; r <= kRegionCount; ++r)
                for (int k = 0; k < static_cast<int>(std::size(kRegionalEvents)); ++k) {
                    const RegionalEvent& e = kRegionalEvents[k];
                    if (sim.Random(e.chance) != 1) continue;
                    if (e.second != 0 && sim.Random(e.second) != 1) continue;
                    s.*e.field = static_cast<uint8_t>(r);
                    // raise must come before the post, because PostNetNationEvent sends
                    // RandomEventKind as the kind.
                    raise(s, k + 1);
                    PostNetNationEvent(s, r);
                }
        }
    }
    // The price and realm rolls have their own one-in-four gate on every machine; returning here
    // skips both.
    if (sim.Random(4) != 0) return;
    for (int g = 1; g <= 18; ++g) {
        if (sim.Random(kPriceChance) == 1) {
            s.RandomEventPriceFall = static_cast<uint8_t>(g);
            raise(s, 12);
            PostNetClientNationEvent(s, g);
        }
        if (sim.Random(kPriceChance) == 1) {
            s.RandomEventPriceRise = static_cast<uint8_t>(g);
            raise(s, 13);
            PostNetClientNationEvent(s, g);
        }
    }
    for (int k = 0; k < static_cast<int>(std::size(kRealmEvents)); ++k) {
        const RealmEvent& e = kRealmEvents[k];
        if (sim.Random(e.chance) != 1 || !e.holds(s)) continue;
        s.*e.field = 1;
        raise(s, kFirstRealmKind + k);
        // The realm event's flag goes out as the value 1.
        PostNetClientNationEvent(s, 1);
    }
}

}  // namespace kalvor
