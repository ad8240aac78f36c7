// Four realms split off during the game at roughly their historic dates.
#include <array>
#include <initializer_list>

#include "core/message_handlers.h"
#include "core/messages.h"
#include "core/sim.h"
#include "core/message_payloads.h"
#include "state/net_role.h"
#include "core/outbox.h"
#include "turn/world/world_phases.h"

namespace kalvor {

namespace {
struct Secession {
    int firstYear, span;              // the year is drawn afresh: firstYear + Random(span)
    std::array<uint8_t, 5> regions;   // 0 ends the list
    std::array<uint8_t, 2> from;      // the owners the regions are taken from; 0 none
    uint8_t to;
};

constexpr Secession kSecessions[] = {
    {20, 10, {15}, {1, 5}, 7},                // Asturia
    {40, 20, {11, 16, 17, 18, 20}, {1, 0}, 6},  // the Emirate of Cordoba
    {60, 20, {99, 100}, {1, 0}, 45},          // the Abbasides
    {80, 20, {96, 97, 98}, {1, 0}, 46},       // the Idrisides
};
}  // namespace

void ScriptedSecessions(Sim& sim) {
    GameState& s = sim.st();
    for (int k = 1; k <= 4; ++k) {
        if (s.SecessionDone[k] != 0) continue;
        const Secession& sec = kSecessions[k - 1];
        if (sec.firstYear + sim.Random(sec.span) != s.Year) continue;
        int moved = 0;
        for (uint8_t r : sec.regions) {
            if (r == 0) break;
            const uint8_t owner = s.RegionOwner[r];
            if (owner == 0 || (owner != sec.from[0] && owner != sec.from[1])) continue;
            s.RegionOwner[r] = sec.to;
            ++moved;
        }
        if (moved == 0) continue;  // still pending: a new year is drawn next time
        sim.show(WindowId::sezession);
        sim.bringToFront(WindowId::sezession);
        s.SecessionDone[k] = 1;
        if (RoleOf(s) == NetRole::Host) PostMessage(s, msgid::Secession, msg::Empty{});
    }
    for (int k = 1; k <= 4; ++k)
        if (s.SecessionDone[k] == 1) s.SecessionDone[k] = 2;
}

void ReceiveSecession(Sim& sim) {
    GameState& s = sim.st();
    // The year says which secession the host's is: 20..29 the first,
    // 40..59 the second, 60..79 the third, 80..99 the fourth.
    static constexpr struct {
        int from, to;
    } kYears[] = {{20, 29}, {40, 59}, {60, 79}, {80, 99}};
    for (int k = 1; k <= 4; ++k) {
        if (s.Year < kYears[k - 1].from || s.Year > kYears[k - 1].to) continue;
        const Secession& sec = kSecessions[k - 1];
        for (uint8_t r : sec.regions) {
            if (r == 0) break;
            // The first secession is told without its old owner; the later
            // ones take only the regions that nation 1 still holds.
            const uint8_t owner = s.RegionOwner[r];
            if (k == 1 || (owner != 0 && owner == sec.from[0])) s.RegionOwner[r] = sec.to;
        }
        // Done, as the host's own turn leaves a secession that happened.
        s.SecessionDone[k] = 2;
    }
    sim.show(WindowId::sezession);
    sim.bringToFront(WindowId::sezession);
}

// ---- Taken from the network --------------------------------------------------

void OnSecession(Sim& sim, const Received&, const msg::Empty&, const record::Check&) { ReceiveSecession(sim); }

}  // namespace kalvor
