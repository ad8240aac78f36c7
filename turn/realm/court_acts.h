// The ruler's court: the yearly orations, travels, feasts, alms and
// tournaments, the donations to a confession and the basic rights of the
// subjects. Once a year the acts and donations are paid and move the
// realm's mood, prosperity and confessions, the rights take effect, and the
// people's reactions of the year are drawn for the basic-rights event
// window. The basic-rights and troops windows set the choices.
#pragma once

namespace kalvor {

class Sim;
struct GameState;

// The acts and donations of the local realm `nation`'s year.
void YearlyCourtActs(Sim& sim, int nation);
// The basic rights and their effect on the mood.
void YearlyBasicRights(Sim& sim, int nation);
// The people's reactions to this year's acts: successes and too many of
// them; any reaction raises the basic-rights event window.
void BasicRightsNews(Sim& sim, int nation);

// ---- The player's decisions ---------------------------------------------------
// Each *Refusal says why the decision would be refused (nullptr: it is
// taken); the decision's command checks it before anything changes, and the
// setter, refused, returns false and changes nothing. Every decision is
// refused unless `player` is the player at this machine and its arguments
// are in range.

enum class CourtAct { Orations, Travels, Feasts, Alms, Tournaments };
// How many of an act a year may hold: 3 orations or travels, 5 of the rest.
int CourtActLimit(CourtAct act);
// Sets how many of `act` the ruler holds a year, 0..CourtActLimit(act).
const char* CourtActRefusal(const GameState& st, int player, CourtAct act, int count);
bool SetCourtActCount(Sim& sim, int player, CourtAct act, int count);

// A yearly donation at `level` 0..5 to `confession` 1 Christians,
// 2 Moslems, 3 Pagans; it ends any donation to the other two. Level 0, or
// confession 0, ends every donation.
const char* DonationRefusal(const GameState& st, int player, int confession, int level);
bool SetDonation(Sim& sim, int player, int confession, int level);

enum class BasicRight { SlaveTradeBan, RepressiveJustice, LibertyOfOpinion };
// The refusal of a basic right and of liberty of religion alike.
const char* BasicRightRefusal(const GameState& st, int player);
bool SetBasicRight(Sim& sim, int player, BasicRight right, bool granted);

// Granting liberty of religion ends every suppression. Taking it away
// suppresses the smallest of the three confessions (one already
// suppressed stays so, and only one stays suppressed); with a tie for the
// smallest none is suppressed.
bool SetLibertyOfReligion(Sim& sim, int player, bool granted);

}  // namespace kalvor
