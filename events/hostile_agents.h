// The computer nations' agents in the player's realm. Once a year (the
// yearly turn arms both windows) every large enough computer nation may
// have its agents do one deed against the realm, and the realm's security
// may catch one hostile nation's agent. The deeds' chances fall with the
// security clerks and the administration's quality and with the acting
// nation's caution (NationAgentAlert), which each capture raises; they rise
// with the size of both realms and the acting nation's hostility.
#pragma once

#include <cstdint>
#include <string>

namespace kalvor {

class Sim;
struct GameState;
struct EventView;

// The deeds in the order they are tried; the first seven only by a
// hostile nation (relation 5 and above), the missionary by any.
namespace hostile_deed {
inline constexpr int kAssassination = 1, kSabotage = 2, kRobbery = 3, kKidnapping = 4, kBribery = 5, kRumours = 6,
                     kIntrigue = 7, kMissionary = 8;
inline constexpr int kCount = 8;
}  // namespace hostile_deed

// Computer nations with more subjects than this send agents.
inline constexpr int32_t kAgentNationSubjects = 30000;

// What a deed's chance is made of for nation n: the security service's
// strength Q = (ClerkMotivation + ClerkGuidance) x SecurityClerks, the
// realm's size A = subjects / 1200, the nation's size B = its subjects /
// 300, its relation R to the realm, its caution L and the bodyguard G
// (person 89 in service).
struct HostileDeedTerms {
    int64_t Q = 0, A = 0, B = 0, R = 0, L = 0;
    int G = 0;
};
HostileDeedTerms HostileDeedTermsOf(const GameState& s, int nation);
// The deed is done when Random(N) gives 0; N of deed 1..8 (0 outside).
int64_t HostileDeedOdds(int deed, const HostileDeedTerms& t);

// The deeds' window takes its event: every computer nation with more than
// 30000 subjects tries its deeds, each deed only until one is done. True
// when a deed was done; the window then tells the last.
bool TakeHostileAgentDeeds(Sim& sim);
void HostileAgentDeedView(const GameState& s, EventView& view);

// The deeds' effects, each leaving what it cost for the window.
void StealGold(Sim& sim);
void StealGoods(Sim& sim);
// Every capital of the realm loses one facility, or its dwelling houses
// when it has none.
void SabotageCapitals(Sim& sim);
// The living relative of the lowest slot is killed or kidnapped; false
// when nobody lives.
bool TakeFirstRelative(Sim& sim);
// The person in service of the lowest number leaves it for good; false
// when nobody serves.
bool RemoveFirstPerson(Sim& sim);

// The capture of a hostile agent: Random(N) gives 0 with N =
// ((realm's subjects / R) x L) / D, D = (SecurityClerks / 4000 + 2 + 3 G) x
// ((ClerkMotivation + ClerkGuidance) / 4000) x (nation's subjects /
// 30000). -1 when D is 0: an administration too weak to catch anybody
// catches nobody.
int64_t HostileAgentCaptureOdds(const GameState& s, int nation);
// The capture window takes its event: the first hostile computer nation
// whose agent is caught raises its caution by 10. True when one was caught.
bool TakeHostileAgentCapture(Sim& sim);
void HostileAgentCaptureView(const GameState& s, EventView& view);

// The line of control `control` in group `group` of an event window's
// data file; empty where there is none.
std::string EventGroupLine(std::string_view window, std::string_view group, std::string_view control);

}  // namespace kalvor
