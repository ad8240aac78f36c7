// The player's foreign affairs as the rules apply them: the diplomats'
// standing orders towards a nation (and the weight they put on every
// diplomatic score), the declaration of war, and what a nation's answer
// changes: a war begun, a peace made, a tribute accepted. Each decision
// checks its arguments, says whether it applied, and changes nothing when
// it is refused. The diplomats' orders, the declaration and the tribute
// are this machine's player's alone.
#pragma once

#include <cstdint>

namespace kalvor {

class Sim;
struct GameState;

// The ten orders the diplomacy window offers, numbered by their place in
// the order table (7 and 9 are spare places that no order uses).
enum class DiplomatOrder : uint8_t {
    NonAggression = 1,
    Assistance = 2,
    ConcertedAttack = 3,
    Marriage = 4,
    Tribute = 5,
    Menace = 6,
    Trade = 8,
    MilitaryAdvisors = 10,
    AdminKnowledge = 11,
    Peace = 12,
};
bool IsDiplomatOrder(int order);

// Whether `order` of `player` towards `nation` stands; false for any
// argument out of range.
bool DiplomatOrderSet(const GameState& s, int player, int nation, int order);

// How much lighter an order towards `nation` weighs while the diplomats
// Alexios (nation 1), Geoffrey (19, 20, 22, 23) and Dowell (19..23) are in
// service: one for each who covers the nation.
int SpecialistRelief(const GameState& s, int nation);

// Why an order could not be given or withdrawn as asked, nullptr when it
// can: the player is not this machine's, the nation or the order is out of
// range, or the order already stands as asked.
const char* DiplomatOrderRefusal(const GameState& s, int player, int nation, int order, bool on);

// Gives or withdraws `order` towards `nation` (1..52). The weight of the
// orders rises by one for an order given and falls by one for an order
// withdrawn, less the specialists' relief of that moment. Refused for a
// player other than this machine's, a nation or order out of range, and an
// order already as asked.
bool SetDiplomatOrder(Sim& sim, int player, int nation, int order, bool on);

// Why war could not be declared on `nation`, nullptr when it can.
const char* DeclarationRefusal(const GameState& s, int player, int nation);

// Declares war on `nation` (1..52): both sides of the relation become war
// and the war waits for the nation's answer. Refused for a player other
// than this machine's, a nation out of range, and a nation already hostile
// or the player's own.
bool DeclareWar(Sim& sim, int player, int nation);

// ---- What the nations' answers change ------------------------------------
// Every computer nation's opinion of the player falls by `amount`.
void LowerOpinionsOfPlayer(GameState& s, int player, int amount);

// The relation between computer nation `nation` and the player improves a
// step: both sides fall by one, neither below closest ally, and in a
// network game the player's column is posted. Nothing while the nation
// already is his closest ally; false then and for arguments out of range.
bool ImproveRelationWithPlayer(GameState& s, int player, int nation);

// Computer nation `nation` (1..46) goes to war with the player: its
// opinion of him sinks, both sides read war, every treaty it held with him
// ends (each broken one sours it and every nation further) and the
// player's side of the relation keeps the worst it reached. Refused for
// arguments out of range.
bool StartWarWithPlayer(Sim& sim, int player, int nation);

// Computer nation `nation` (1..46) makes peace with the player: its opinion
// rises by a quarter, both sides read critical and the player's order of
// peace towards it is fulfilled. Refused for arguments out of range.
bool MakePeaceWithPlayer(Sim& sim, int player, int nation);

// The gold of a tribute a nation wishes or offers: 9000 and a draw of
// 0..1999, less a hundredth of its respect for the player; never below 0.
int32_t TributeAmount(int32_t respectScore, int draw);

// Puts a nation's tribute before the player, or takes it away: the
// nations' next answer does so.
void OfferTribute(GameState& s, int nation, int32_t asked, int32_t offered);
void WithdrawTributeOffer(GameState& s);

// Why the tribute before the player could not be accepted, nullptr when
// it can.
const char* TributeRefusal(const GameState& s, int player);

// Accepts the tribute before the player: the relation with the nation
// improves a step, its opinion of him rises by 3000, and the gold changes
// hands: the wished tribute goes from the player's treasury to the
// nation's, an offered one from the nation's to the player's. The offer is
// then spent. Refused while no offer stands and for a player other than
// this machine's.
bool AcceptTribute(Sim& sim, int player);

}  // namespace kalvor
