/*
 * Picks and plays news sounds for events that touch the local nation: an army listed in contact, a
 * region changing hands, structures on a tile, an army removed, a fortified tile taken and a
 * fortification changed. Each public handler checks its inputs and that SoundGate is 2, then
 * chooses a sound from the event, the troop kind or fortification level 1..3, and who owns what
 * relative to the local nation. Most handlers set SoundGate to 0 afterwards, so later handlers
 * stay silent until it is 2 again.
 */
#include "armies/news_sounds.h"

#include "armies/army_records.h"
#include "core/sim.h"
#include "state/local_player.h"

namespace kalvor {

namespace news_sounds {

// A nation is hostile to the local nation when its relation towards it is
// 5..13.
bool hostileToUs(const GameState& s, int nation) {
    const int local = LocalNation(s);
    // Returns false for a nation outside 1..kNationCount and when LocalNation gives 0; the matrix
    // is read as the relation of `nation` towards the local nation, not the reverse.
    if (nation < 1 || nation > kNationCount || local == 0) return false;
    const int v = s.DiplomacyMatrix[nation][local];
    return v >= 5 && v <= 13;
}

// Chebyshev distance of at most 1, so the same tile and all eight neighbours count: (5,5) and
// (6,4) give dx -1, dy 1 and pass.
bool withinOneTile(int x1, int y1, int x2, int y2) {
    const int dx = x1 - x2, dy = y1 - y2;
    return dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
}

// Plays only when TakeSoundGate grants it and reports whether it did, so callers looping over
// several armies or regions ask the gate again for each play.
bool play(Sim& sim, int library, int index) {
    if (!TakeSoundGate(sim.st())) return false;
    sim.playSound(library, index);
    return true;
}
// Either of two sounds, an even draw.
bool playEither(Sim& sim, int library, int a, int b) {
    // Checks the gate before drawing, so no random number is drawn while the gate is not 2.
    if (sim.st().SoundGate != 2) return false;
    return play(sim, library, sim.Random(2) == 0 ? a : b);
}
void closeGate(GameState& s) { s.SoundGate = 0; }

// The first fortification 1..3 around (x, y), rows outside and columns
// inside; with `ownedBy`, only on tiles of that owner. 0 when none.
int fortificationAround(const GameState& s, int x, int y, int ownedBy = 0) {
    // The scan order decides which fortification wins: with level 2 at (x-1, y) and level 3 at
    // (x+1, y-1), row y-1 is scanned first and 3 is returned.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int tx = x + dx, ty = y + dy;
            if (!inMap(tx, ty)) continue;
            const int f = s.FortificationLayer(tx, ty);
            if (f < 1 || f > 3) continue;
            if (ownedBy != 0 && s.OwnerLayer(tx, ty) != ownedBy) continue;
            return f;
        }
    return 0;
}

// Calls f(army) for each army of the local nation within one tile of (x, y).
template <typename F>
void forOwnArmiesNear(const GameState& s, int x, int y, F&& f) {
    // Empty slots are skipped by their column 0; f runs once per matching army, so several nearby
    // armies can each trigger a play.
    const int local = LocalNation(s);
    for (int b = 1; b <= kArmySlotCount; ++b)
        if (s.ArmyOwner[b] == local && s.ArmyPosX[b] != 0 && withinOneTile(s.ArmyPosX[b], s.ArmyPosY[b], x, y)) f(b);
}

}  // namespace news_sounds

void ArmyListedSound(Sim& sim, int a, int k) {
    GameState& s = sim.st();
    if (!isArmySlot(a)) return;
    const int local = LocalNation(s);
    const bool own = s.ArmyOwner[a] == local;
    uint8_t& state = own ? s.OwnArmyContactState[a] : s.OtherArmyContactState[a];
    // The state is recorded before the gate check, so it is kept even when nothing plays: from 0,
    // k=2 gives 2; a later k=3 on state 2 gives 4, which matches no branch and plays nothing; k=0
    // always clears it.
    state = static_cast<uint8_t>(k == 0 ? 0 : state != 0 ? 4 : k);
    const int x = s.ArmyPosX[a], y = s.ArmyPosY[a];
    if (s.SoundGate != 2) return;
    if (own) {
        if (state == 1) {
            const int kind = s.ArmyKind[a];
            // The classes are tested in this order, so the first match picks the sound; a kind in
            // none of them plays nothing but still shuts the gate.
            if (troop::isMountedKind(kind)) news_sounds::playEither(sim, 1, 19, 20);
            else if (kind >= 9 && kind <= 12) news_sounds::play(sim, 1, 21);
            else if (troop::isShipKind(kind)) news_sounds::playEither(sim, 1, 22, 23);
            else if (troop::isFootKind(kind)) news_sounds::playEither(sim, 1, 17, 18);
            news_sounds::closeGate(s);
        } else if (state == 2) {
            // State 2 plays without closing the gate, so a later event in the same tick may still
            // sound.
            news_sounds::play(sim, 2, 7);
        } else if (state == 3) {
            // Indexed by fortification level 1..3; entry 0 is never read, because
            // fortificationAround returns 0 for none and the if skips it.
            static constexpr int kSounds[4] = {-1, 10, 9, 8};
            if (const int f = news_sounds::fortificationAround(s, x, y)) news_sounds::play(sim, 2, kSounds[f]);
            news_sounds::closeGate(s);
        }
        return;
    }
    if (state == 2) {
        if (!news_sounds::hostileToUs(s, s.ArmyOwner[a])) return;
        // Each local region whose capital lies within one tile of the hostile army plays sound 24,
        // each play asking the gate anew.
        for (int r = 1; r <= kRegionCount; ++r)
            if (s.RegionOwner[r] == local && news_sounds::withinOneTile(s.CapitalX[r], s.CapitalY[r], x, y)) news_sounds::play(sim, 1, 24);
    } else if (state == 3) {
        // A siege beside the player's fortress sounds when the besieger is
        // hostile; any siege shuts the gate.
        static constexpr int kSounds[4] = {-1, 27, 26, 25};
        if (news_sounds::hostileToUs(s, s.ArmyOwner[a]))
            if (const int f = news_sounds::fortificationAround(s, x, y, local)) news_sounds::play(sim, 1, kSounds[f]);
        news_sounds::closeGate(s);
    }
}

void RegionOwnerSound(Sim& sim, int r, int owner) {
    GameState& s = sim.st();
    if (!isRegion(r)) return;
    uint8_t& heard = s.HeardRegionOwner[r];
    // A repeated report of the same owner is ignored; a new owner is recorded even when the gate
    // is not 2, so that change never sounds later.
    if (heard == owner) return;
    const int local = LocalNation(s);
    if (s.SoundGate == 2) {
        // Both sounds go straight to playSound without TakeSoundGate; a region cannot be both lost
        // and gained here, since heard == owner has already returned.
        if (heard == local) sim.playSound(2, 0);
        if (owner == local) sim.playSound(2, 15);
        news_sounds::closeGate(s);
    }
    heard = static_cast<uint8_t>(owner);
}

void TileStructuresSound(Sim& sim, int x, int y) {
    GameState& s = sim.st();
    if (!inMap(x, y)) return;
    if (s.AgrarianDepotLayer(x, y) == 0 && s.ObservationPostLayer(x, y) == 0 && s.SettlementLayer(x, y) == 0) return;
    if (s.SoundGate != 2) return;
    const int owner = s.OwnerLayer(x, y);
    if (owner == LocalNation(s)) {
        news_sounds::playEither(sim, 2, 24, 25);
    } else if (news_sounds::hostileToUs(s, owner)) {
        // A hostile owner's structure sounds once per local army within one tile of it; with none
        // nearby nothing plays, but the gate still closes.
        news_sounds::forOwnArmiesNear(s, x, y, [&](int) { news_sounds::playEither(sim, 2, 26, 27); });
    }
    news_sounds::closeGate(s);
}

void ArmyRemovedSound(Sim& sim, int a, int reason) {
    GameState& s = sim.st();
    if (!isArmySlot(a) || s.SoundGate != 2) return;
    const int kind = s.ArmyKind[a];
    const bool own = s.ArmyOwner[a] == LocalNation(s);
    if (reason == 1) {
        if (own) {
            // Kinds matched by none of these ranges play nothing but still close the gate.
            if (kind >= 1 && kind <= 3) news_sounds::play(sim, 1, 28);
            else if (kind == 4 || kind == 5) news_sounds::play(sim, 1, 30);
            else if (kind == 6 || kind == 15) news_sounds::play(sim, 1, 31);
            else if (kind >= 9 && kind <= 12) news_sounds::play(sim, 1, 32);
            else if (kind == 13 || kind == 14) news_sounds::play(sim, 1, 33);
            else if (kind == 7 || kind == 8 || kind == 16) news_sounds::play(sim, 1, 29);
        } else if (news_sounds::hostileToUs(s, s.ArmyOwner[a])) {
            // -1 marks a kind in none of the classes; then no sound plays for any nearby army.
            const int sound = troop::isMountedKind(kind)       ? 12
                              : kind >= 9 && kind <= 12        ? 13
                              : troop::isShipKind(kind)        ? 14
                              : troop::isFootKind(kind)        ? 11
                                                               : -1;
            if (sound >= 0) news_sounds::forOwnArmiesNear(s, s.ArmyPosX[a], s.ArmyPosY[a], [&](int) { news_sounds::play(sim, 2, sound); });
        }
        news_sounds::closeGate(s);
    } else if (reason == 2 && own) {
        // A player's own army that went home: the gate stays open.
        sim.playSound(2, sim.Random(2) == 0 ? 22 : 23);
    }
}

void TileTakenSound(Sim& sim, int a, int x, int y) {
    GameState& s = sim.st();
    if (!isArmySlot(a) || !inMap(x, y) || s.SoundGate != 2) return;
    const int local = LocalNation(s);
    const int f = s.FortificationLayer(x, y);
    // The taking and losing sounds are tested separately, so both are tried when the army's owner
    // and the tile's owner are both local.
    if (f >= 1 && f <= 3) {
        static constexpr int kTaken[4] = {-1, 18, 17, 16}, kLost[4] = {-1, 3, 2, 1};
        if (s.ArmyOwner[a] == local) news_sounds::play(sim, 2, kTaken[f]);
        if (s.OwnerLayer(x, y) == local) news_sounds::play(sim, 2, kLost[f]);
    }
    news_sounds::closeGate(s);
}

void FortChangedSound(Sim& sim, int x, int y, int old) {
    GameState& s = sim.st();
    if (!inMap(x, y) || s.SoundGate != 2) return;
    // `old` is the level before the change; a change from no fortification plays nothing but still
    // closes the gate.
    if (old >= 1 && old <= 3) {
        const int owner = s.OwnerLayer(x, y);
        static constexpr int kOwn[4] = {-1, 6, 5, 4}, kNear[4] = {-1, 21, 20, 19};
        if (owner == LocalNation(s)) news_sounds::play(sim, 2, kOwn[old]);
        else if (news_sounds::hostileToUs(s, owner)) news_sounds::forOwnArmiesNear(s, x, y, [&](int) { news_sounds::play(sim, 2, kNear[old]); });
    }
    news_sounds::closeGate(s);
}

}  // namespace kalvor
