/*
 * Runs the yearly turn as a pass of 47 timer ticks that get past the speed gate. Step 1 runs the
 * local realm's year, steps 2..47 each run the year of nation TurnStep - 1, and then the step
 * returns to 0. Every tick that passes the gate also runs every army through its stages and,
 * unless all armies are visible, works out fog of war. Phases get their subject from GameState
 * fields (LoopI for the region, CurArmy for the army), which the caller sets just before each
 * call.
 */
#include "turn/yearly_turn.h"

#include "app/game.h"
#include "events/aleatevent.h"
#include "events/agentenfang.h"
#include "events/agententat.h"
#include "events/agrarinvent.h"
#include "events/bauinvent.h"
#include "events/effectevent.h"
#include "events/effectreaction.h"
#include "events/eheangebot.h"
#include "events/entdeckung.h"
#include "events/geoforsch.h"
#include "events/grundrechtevent.h"
#include "events/handelevent.h"
#include "events/information.h"
#include "events/invention.h"
#include "events/kolonie.h"
#include "events/minister1.h"
#include "events/minister2.h"
#include "events/minister3.h"
#include "events/minister4.h"
#include "events/minister5.h"
#include "events/minister6.h"
#include "events/ratgeber.h"
#include "events/todfunktionaer.h"
#include "turn/phases_pending.h"
#include "turn/speed_gate.h"

namespace kalvor {

namespace {
// One step for the local realm plus one for each nation 1..46: step 47 runs nation 46 and then
// ends the pass.
constexpr int kLastStep = 47;

void hideWindow(GameWindow* w) {
    if (w) w->hide();
}

// The local player's nation, or 0 when this machine has no valid player.
int localNation(const GameState& s) {
    // The 0 lets YearlyTurnTick skip the local realm's year on a machine with no valid player.
    return s.LocalPlayer >= 1 && s.LocalPlayer <= kPlayerCount ? playerNation(s.LocalPlayer) : 0;
}
}  // namespace

// Hides last year's event windows and zeroes the draw triggers, so each window's draw starts
// afresh.
void YearStart(Game& game) {
    GameState& s = game.st();
    Windows& w = game.w;
    for (GameWindow* win : {static_cast<GameWindow*>(w.minister1), static_cast<GameWindow*>(w.minister2),
                            static_cast<GameWindow*>(w.minister3), static_cast<GameWindow*>(w.minister4),
                            static_cast<GameWindow*>(w.minister5), static_cast<GameWindow*>(w.minister6),
                            static_cast<GameWindow*>(w.ratgeber), static_cast<GameWindow*>(w.effectevent),
                            static_cast<GameWindow*>(w.agrarinvent), static_cast<GameWindow*>(w.bauinvent),
                            static_cast<GameWindow*>(w.entdeckung), static_cast<GameWindow*>(w.geoforsch),
                            static_cast<GameWindow*>(w.invention), static_cast<GameWindow*>(w.information),
                            static_cast<GameWindow*>(w.effectreaction), static_cast<GameWindow*>(w.kolonie),
                            static_cast<GameWindow*>(w.handelevent), static_cast<GameWindow*>(w.grundrechtevent),
                            static_cast<GameWindow*>(w.todfunktionaer), static_cast<GameWindow*>(w.aleatevent)})
        hideWindow(win);
    // In exile the agent and marriage windows are hidden as well.
    if (s.InExile == 1) {
        for (GameWindow* win : {static_cast<GameWindow*>(w.agentenfang), static_cast<GameWindow*>(w.agententat),
                                static_cast<GameWindow*>(w.eheangebot), static_cast<GameWindow*>(w.todfunktionaer)})
            hideWindow(win);
    }
    // The ruler comes back from exile in its third year.
    if (s.Year == s.ExileStartYear + 3 && s.Year > 3) s.EffectreactionTrigger = 0;
    // Every year each of these windows makes its draw once.
    s.VerwandteTrigger = 0;
    s.VerwandtentodTrigger = 0;
    s.AdultTrigger = 0;
    s.EheangebotTrigger = 0;
    s.AgententatTrigger = 0;
    s.AgentenfangTrigger = 0;
}

// The caller runs this only when localNation is not 0 and that nation holds a province. The phases
// run in a fixed order, so each one sees the figures the phases before it left.
void LocalRealmYear(Game& game) {
    GameState& s = game.st();
    const int nation = localNation(s);
    YearStart(game);
    YearlyClerksAndCosts(game);
    YearlyTaxConcessionAndTreaty(game);
    YearlyPeopleBonuses(game);
    // One pass over the regions: each own region is done completely
    // before the next.
    for (int r = 1; r <= kRegionCount; ++r) {
        if (s.RegionOwner[r] != nation) continue;
        s.LoopI = static_cast<uint8_t>(r);
        YearlyRegionTaxesAndBuildings(game);
        // LoopI is set again because the taxes phase may leave it changed. Without this the growth
        // phase could work on another region than r.
        s.LoopI = static_cast<uint8_t>(r);
        YearlyRegionGrowth(game);
    }
    YearlyTaxBurdenAndStocks(game);
    YearlyCredits(game);
    YearlyCourtActs(game);
    YearlyResearchBudgets(game);
    YearlyBasicRights(game);
    YearlyArmyPay(game);
    YearlyMapUpkeepAndTolls(game);
    YearlyDiplomacy(game);
    YearlyInformationLevels(game);
    SpreadNationalChangesToRegions(game);
    YearlyRelatives(game);
    YearlyColonies(game);
    YearlyTradeOffers(game);
    BasicRightsNews(game);
    MoodAndUnrestEvents(game);
    YearlyEnlistedPersons(game);
    YearlyInventions(game);
    YearlyGeologicalSurveys(game);
    // Runs last, after every phase above has changed the regions.
    UploadRegionsToHost(game);
}

// The caller has set TurnNation to the nation whose year this is. Relation scores and drift,
// fortress-zone income and the debt floor run on every machine.
void ComputerNationYear(Game& game) {
    GameState& s = game.st();
    // Only player 1's machine decides for the computer nations; the others
    // learn the results from its messages.
    const bool host = s.LocalPlayer == 1;
    if (host) ComputerNationIncome(game);
    ComputerRelationScores(game);
    ComputerRelationDrift(game);
    if (host) {
        ComputerRecruitment(game);
        ComputerTroopTallyAndMuster(game);
        ComputerWarTargetsAndOrders(game);
        ComputerUpkeepAndPower(game);
    }
    FortressZoneIncome(game);
    ApplyDebtFloor(game);
}

// Empty slots (ArmyPosX 0) are skipped. The condition for contact detection is read between
// stages, so it sees whatever the stages before it changed.
void ArmyPass(Game& game) {
    GameState& s = game.st();
    const bool host = s.LocalPlayer == 1;
    for (int a = 1; a <= kArmySlotCount; ++a) {
        if (s.ArmyPosX[a] == 0) continue;
        // Each stage finds its army in CurArmy, whatever the one before
        // did with the working variables.
        auto stage = [&](void (*phase)(Game&)) {
            s.CurArmy = static_cast<uint16_t>(a);
            phase(game);
        };
        stage(UpdateArmyMarchFactor);
        stage(UpdateArmyFieldPower);
        stage(ArmyFieldSupply);
        stage(ApplyArmyPeopleBonuses);
        // Contacts are looked for only for an army that is in no contact yet and not retreating.
        if (s.ArmyContactKind[a] == 0 && s.ArmyRetreating[a] == 0) stage(DetectArmyContacts);
        stage(BorderAlarms);
        stage(CountArmySeen);
        stage(ArmyConditionDrift);
        // War damage, arrears and desertion are decided by the host alone.
        if (host) {
            stage(ArmyWarDamage);
            stage(ArmyPayArrears);
            stage(ArmyDesertion);
        }
    }
}

// Trace of one pass: TurnStep 1 runs the local year, 2 runs nation 1, and 47 runs nation 46 and
// resets the step to 0, so the next tick starts again at 1. A stray step such as 60 sets
// TurnNation to 59, runs no nation and resets. While GameStarted is not 1 the step stays where it
// is, but the army pass still runs.
void YearlyTurnTick(Game& game) {
    GameState& s = game.st();
    if (!PassSpeedGate(s.TurnAccumulator, s.GameSpeed)) return;
    if (s.GameStarted == 1) ++s.TurnStep;

    if (s.TurnStep == 1) {
        const int nation = localNation(s);
        if (nation != 0 && s.NationProvinces[nation] > 0) LocalRealmYear(game);
    }
    if (s.TurnStep > 1) {
        s.TurnNation = static_cast<uint8_t>(s.TurnStep - 1);
        // A step beyond the last (only a damaged saved game can hold one)
        // has no nation; it just ends the pass.
        if (s.TurnStep <= kLastStep && s.NationProvinces[s.TurnNation] > 0) ComputerNationYear(game);
        if (s.TurnStep >= kLastStep) s.TurnStep = 0;
    }

    ArmyPass(game);
    // With every army visible there is no fog to work out.
    if (s.AllArmiesVisible == 1) return;
    FogOfWarAndSight(game);
}

}  // namespace kalvor
