// Contacts: an army that comes within one tile of a hostile army, a hostile
// garrisoned tile or a hostile capital stops and is at war with it until
// the month settles the battle or siege, or the cause goes away. The
// yearly turn's army pass looks for contacts on every step; the month
// reviews them on player 1's machine. When the local player takes part in
// a single-player game, the main map's view jumps to the army and the mini
// map comes to the front.
#pragma once

#include <cstdint>
#include <vector>

namespace kalvor {

class Sim;
struct GameState;

// Whether nation `from` counts as hostile toward `to` when a contact
// starts (relation 5..12), and whether a contact is kept (5..13). Owners
// outside 1..52 are hostile to nobody.
bool HostileForContact(const GameState& st, int from, int to);
bool HostileForReview(const GameState& st, int from, int to);

// The three ways into a contact; each stops the army's step in progress and
// overwrites any contact it had.
void StartContactWithPlace(Sim& sim, int army, int region);
void StartContactWithTerritory(Sim& sim, int army, int x, int y);
void StartContactWithArmy(Sim& sim, int army, int other);

// In a single-player game: centres the main map's view on the army, asks
// the map to redraw, and shows the mini map in front (its old view frame is
// erased by the notice that the view moved).
void FocusMinimapOnArmy(Sim& sim, int army);

// The armies on the map ordered by their column, taken once for a pass over
// all armies, so that each army's search looks only at the columns beside
// it. Armies do not move during such a pass; one removed meanwhile is
// passed over by the search's own test.
struct ArmiesByColumn {
    struct Entry {
        uint16_t column, slot;
    };
    std::vector<Entry> armies;  // by column, then slot
    // The regions' capitals the same way (`slot` holds the region), which
    // stand still for good once the world is made.
    std::vector<Entry> capitals;  // by column, then region
    void take(const GameState& st);
};

// The search of one army: hostile armies within one tile, then hostile
// garrisoned tiles around and under it, then hostile capitals within one
// tile; the last hit wins. Only a free army (no contact, not retreating)
// is searched. With `near`, the armies are found through it.
void FindArmyContacts(Sim& sim, int army, const ArmiesByColumn* near = nullptr);

// The month's review of one army: a retreating army may stop retreating,
// and a contact whose cause has gone ends.
void ReviewArmyContact(Sim& sim, int army);

}  // namespace kalvor
