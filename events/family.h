// The ruler's family as the player meets it: the births of a year, a
// relative's death, the careers taken at seventeen and the marriages that
// foreign sovereigns offer. Each is drawn once a year when its window takes
// the event (the yearly turn arms them); the windows announce what the
// draws did. The slot of a relative gives the kinship (state/relatives.h).
#pragma once

#include <string>
#include <string_view>

namespace kalvor {

class Sim;
struct GameState;
struct EventView;

// ---- Births -------------------------------------------------------------------

// The couples of the family in the order they are examined: the father and
// mother, the uncles and aunts, the ruler's wife, the brothers and their
// wives, the sisters and their husbands, the sons, the daughters, the
// grandsons and the granddaughters. Each row covers its couples one by one.
struct BirthCouples {
    int firstSlot, lastSlot;  // the partner whose slot names the couple
    int partnerOffset;        // the other partner's slot lies this far away
    int agedOffset;           // whose age must be below 40: 0 the first, else the partner
    int boyFirst, boyLast;    // where a son is born
    int girlFirst, girlLast;  // where a daughter is born
};
inline constexpr int kBirthRows = 9;
const BirthCouples& BirthCouplesRow(int row);  // 1..9

// A birth draw succeeds one time in 2 x RelativesFrequency + 2.
int BirthDrawRange(const GameState& s);

// The birth window takes its event: every couple that may have children
// draws for a son and then for a daughter; each success fills the first
// empty slot of the child's range (a full range adds nobody). True when a
// child was born; the window then names the last.
bool TakeBirths(Sim& sim);
void BirthView(const GameState& s, EventView& view);

// ---- Deaths -------------------------------------------------------------------

struct DeathGroup {
    int firstSlot, lastSlot;
    int odds;  // dies when Random(odds) gives 1
};
inline constexpr int kDeathRows = 23;
const DeathGroup& DeathGroupRow(int row);  // 1..23, in the order drawn

// One draw over the death list: every living relative of the listed slots
// draws in the list's order, and the last who draws his death is the one.
// Returns his slot, 0 for nobody; sets RelativeDeathDrawn and the texts'
// row when somebody was chosen. Changes nothing in the family.
int DrawRelativeDeath(Sim& sim);
// Whether anybody lives in the slots the death list covers.
bool AnyRelativeInDeathList(const GameState& s);
// Draws until the death list chooses somebody, and 0 at once when nobody
// lives there to choose (an assassin finds no victim); the death window's
// notice stays as it was.
int DrawRelativeVictim(Sim& sim);
// The relative of slot s leaves the family; the slot keeps his name for
// the notice and takes a fresh one for a later child.
void RemoveRelative(Sim& sim, int slot);

// The window of a death takes its event: at most one relative dies.
bool TakeRelativeDeath(Sim& sim);
void RelativeDeathView(const GameState& s, EventView& view);

// ---- Coming of age --------------------------------------------------------------

// Slot s takes career 1..11 with its immediate effect (a diplomat weighs
// the orders less, an architect speeds the construction on).
void AssignCareer(Sim& sim, int slot, int career);
// Every living relative of the slots 3..91 who is 17 or older and has no
// career yet takes one: one in nine for each of the nine men's careers; a
// woman then ends as a grown-up woman, one in ten as an administrator.
// True when somebody came of age; the window names the last.
bool TakeComingOfAge(Sim& sim);
void ComingOfAgeView(const GameState& s, EventView& view);
// "your uncle", "your cousin", ... as the window calls slot 3..91.
std::string_view AdultKinship(int slot);

// ---- Marriage offers -------------------------------------------------------------

inline constexpr int kKinships = 12;
// The offered person's kinship to his sovereign, 1..12 ("his brother" ..
// "his daugther-in-law"); empty outside.
std::string_view MarriageKinshipText(int kinship);
// A groom's kinship by Random(20), a bride's by Random(27).
int DrawPartnerKinship(Sim& sim, bool male);
// The Pope offers no children: a son is a brother, a grandson a nephew.
int PopeKinship(int kinship);

// Whether slot s may be offered to marry a bride (a man) or a groom (a
// woman): grown up, unmarried and no cleric (career 2..99), and alive.
bool MarriageCandidateFor(const GameState& s, int slot, bool groomOffered);

// Where a wedding puts the spouse of the relative in slot s, whether the
// spouse is a husband, and how close the relative is (3..5); slot 0 for
// a slot that cannot marry.
struct WeddingSlot {
    int spouse = 0;
    bool husband = false;
    int kinClass = 0;
};
WeddingSlot WeddingSlotOf(int slot);

// The ties a wedding adds: the kinship's values (a cousin counts in two
// rows) plus the class for each.
int MarriageTiesGained(int kinship, int kinClass);

// The titles of sovereign n (1..46) in the offer window's data; at least 1.
int SovereignTitleCount(int nation);

// The marriage window takes its event: up to two candidates of the family
// (and the ruler himself when a bride is offered and he has no wife), and
// each willing sovereign's chance per candidate, the lowest nation first.
// True when an offer was made; otherwise an offer still on screen stays.
bool TakeMarriageOffer(Sim& sim);
void MarriageOfferView(const GameState& s, EventView& view);

}  // namespace kalvor
