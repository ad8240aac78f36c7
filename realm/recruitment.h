// Raising armies in the player's capitals and fortresses. An order takes
// the gold and the volunteers at once and fills one of the player's twenty
// army slots; the army trains on speed-gated ticks and stands on the
// capital's or fortress's tile, with a sound, when its progress is full.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kalvor {

class Sim;
class GameClock;
struct GameState;
struct LocalState;

// What a troop kind costs and how it trains.
struct RecruitKind {
    std::string_view name;  // as the category lists show it
    int16_t goldPerMan;     // a device or ship counts as 100 men
    uint8_t constant;       // C: the training rate's constant and the forced cut per mille
    uint8_t group;          // weapon parts: 1 foot, 2 mounted, 3 engines
    uint16_t fortressSiege, fortressField;
    uint8_t sound;          // index in sound library 2
};
// Kind 1..16; nullptr for any other.
const RecruitKind* recruitKind(int kind);

// Men an order of `count` stands for: devices and ships count 100 each.
int64_t RecruitMen(int kind, int count);
// Training points a working tick adds at a rate class.
int RecruitStep(int rate);

// Three lines of a refusal notice.
using NoticeLines = std::array<std::string_view, 3>;

// ---- Capitals --------------------------------------------------------------

enum class CapitalRefusal : uint8_t { None, Gold, Volunteers, TooSmall, Ships, NoSlot, Invalid, Training };
// The lines the notice box shows for a refusal.
NoticeLines CapitalRefusalLines(CapitalRefusal r);

// The slider's maximum for the capital of `region` and the chosen kind
// (0 none); its position is lowered to the volunteers.
int CapitalSliderMax(const GameState& st, int region, int kind);

// Why an order in the capital of `region` of `count` men (pieces for
// devices and ships) of `kind` would be refused (the last test that fails
// wins); None when it would be taken. An order of nothing or of more than a
// 16-bit army is Invalid; a capital trains one army at a time (Training:
// another order would leave the first army's slot taken and never placed).
CapitalRefusal CapitalOrderRefusal(const GameState& st, int region, int kind, int count);
// The order, forced or not. A refusal changes nothing but the notice
// counter.
CapitalRefusal OrderCapitalArmy(Sim& sim, int region, int kind, int count, bool forced);

// One working tick of the capitals' training (after the speed gate):
// progress grows, finished armies stand on their capitals.
void CapitalRecruitStep(Sim& sim);
// The notice counter's tick (3000 ms, not gated); true when it reaches 2,
// the moment the recruitment box returns.
bool CapitalNoticeTick(GameState& st);
// After a load: the army each training capital recruits, found again among
// the local player's reserved slots (sized, not yet on the map, from that
// region); a capital whose army cannot be found stops training.
void RebuildCapitalRecruitSlots(GameState& st);

// ---- Fortresses ------------------------------------------------------------

// The fortress codes of RecruitmentLayer.
namespace fortcode {
inline constexpr uint8_t kIdle = 0, kFewVolunteers = 1, kLittleGold = 2, kExile = 3, kTesting = 10,
                         kNoGold = 11, kNoVolunteers = 12, kTooSmall = 13, kShipsNeedPort = 14, kNoSlot = 20,
                         kFirstTraining = 21, kLastTraining = 140;
}
// The three lines the fortress window shows for a code; empty lines for
// the idle code.
NoticeLines FortressCodeLines(int code);

// What the fortress window shows for an own fortress tile: a training
// tile's code; on any other the region's volunteers, the gold and the exile
// are tested again (the notice of an order refused there stays when none
// of them fails). The window shows the code; the tile keeps its own.
int RefreshFortressCode(const GameState& st, int x, int y);
// The soldier bar's maximum at the fortress on (x, y) for a kind (0 none).
int FortressSliderMax(const GameState& st, int x, int y, int kind);
// Why an order at the fortress on (x, y) of `count` men (pieces for devices
// and ships) of `kind` would be refused, as the code the window shows for
// it: a training tile's own code; too small for no kind, no men, no region
// or more than a 16-bit army; else no gold, no volunteers (half the
// region's), too small, ships away from a naval port, the last test that
// fails winning; then no free army slot. 0 when the order would be taken.
int FortressOrderRefusal(const GameState& st, int x, int y, int kind, int count);
// The order at the fortress on (x, y), forced or not. Returns the tile's
// new training code; a refused order returns its refusal code and changes
// nothing but this machine's notice of it.
int OrderFortressArmy(Sim& sim, int x, int y, int kind, int count, bool forced);
// Keeps the notice of an order refused with `code` at the fortress on
// (x, y) on this machine (the refusals of an order's tests and of the army
// limit; any other code is no notice) until the notice timer lifts it.
void NoteFortressRefusal(LocalState& view, int x, int y, int code);
// One working tick of the fortresses' training over the whole map.
void FortressTrainingStep(Sim& sim);
// The fortress notice timer's tick (2000 ms): on the third tick after an
// order was refused its notice ends and the fortress offers its controls
// again.
void FortressNoticeTick(GameState& st);

// The weapon-part credit of a kind's group for an order of `cost` gold.
void CreditWeaponParts(GameState& st, int kind, int32_t cost);

// The training rows of the game clock (capital and fortress windows'
// timers): speed-gated progress and the notice counters.
void AddRecruitmentClockRows(GameClock& clock);

}  // namespace kalvor
