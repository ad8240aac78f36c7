// The computer nations' answers to the player's diplomats, and their own
// decisions of war and peace with him: every 8.5 seconds of game time (at
// the game's speed) the nations are asked in turn whether they sign a
// treaty the diplomats ask for, wish or offer a tribute, exchange advisors,
// start a war, make peace or take offence at a menace. The first nation to
// answer in a tick is the one the player hears of; the others wait for a
// later tick. What was decided stays in the state until the next working
// tick, for the answers window to show.
#pragma once

#include <cstdint>
#include <string_view>

namespace kalvor {

class Sim;
class GameClock;
struct GameState;

// The answers' message lines, one number per pair of lines; 0 is none.
namespace answer {
enum Message : uint8_t {
    kNone = 0,
    kNonAggression = 1,      // 1..3: a non-aggression treaty signed
    kAssistance = 4,         // 4..6: an assistance treaty
    kConcertedAttack = 7,    // 7..9: a concerted-attack treaty
    kTributeWished = 10,     // 10..11: the nation wishes a tribute (gold to it)
    kMilitaryAdvisors = 12,  // 12..14: military advisors exchanged
    kKnowledge = 15,         // 15: knowledge of administration exchanged
    kWar = 16,               // 16..19: a war begins
    kPeace = 20,             // 20..23: a peace is made
    kTributeOffered = 24,    // 24..25: a tribute offered for peace (gold to the player)
    kMenaceAnger = 26,       // 26..28: a menace angers the nation
    kLast = 28,
};
}  // namespace answer

struct AnswerLines {
    std::string_view first;
    std::string_view second;  // may be empty
};
// The two lines of a message; both empty for 0 and numbers past the last.
AnswerLines DiplomaticAnswerLines(int message);
// Whether a message is a tribute the player may accept, and which way the
// gold goes.
bool IsTributeWish(int message);
bool IsTributeOffer(int message);

// One working tick of the answers' timer: clears the last message and any
// tribute standing, then asks every computer nation that still holds a
// region, in order.
void DiplomaticAnswersWork(Sim& sim);

// The answers' timer as a row of the game clock ("diploevent.Timer1"),
// which works as the game's speed says.
void AddDiplomaticAnswersClockRows(GameClock& clock);

}  // namespace kalvor
