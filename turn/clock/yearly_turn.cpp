#include "turn/clock/yearly_turn.h"

#include "core/sim.h"
#include "state/net_role.h"
#include "armies/contacts.h"
#include "armies/march_factor.h"
#include "events/event_windows.h"
#include "turn/computers/ai_income.h"
#include "turn/computers/ai_muster.h"
#include "turn/computers/ai_recruitment.h"
#include "turn/computers/ai_relations.h"
#include "turn/computers/ai_upkeep.h"
#include "turn/computers/ai_war.h"
#include "turn/realm/army_pay.h"
#include "armies/army_stages.h"
#include "turn/realm/colonies.h"
#include "turn/realm/court_acts.h"
#include "turn/realm/credits.h"
#include "turn/realm/diplomacy_year.h"
#include "turn/realm/economy.h"
#include "turn/realm/enlisted_persons.h"
#include "turn/realm/research.h"
#include "core/game_clock.h"
#include "turn/realm/information_levels.h"
#include "turn/realm/map_tolls.h"
#include "turn/realm/mood_events.h"
#include "turn/realm/trade_offers.h"
#include "turn/world/nation_forces.h"
#include "turn/realm/relatives_year.h"
#include "state/local_player.h"

namespace kalvor {

namespace {
constexpr int kLastStep = kYearlyTurnSteps;

}  // namespace

void YearStart(Sim& sim) {
    HideLapsedEventWindows(sim);
    // Every year each family and agents' window makes its draw once; the
    // people's reaction comes with the return from exile.
    RearmYearlyEventWindows(sim);
}

void LocalRealmYear(Sim& sim) {
    GameState& s = sim.st();
    const int nation = LocalNation(s);
    YearStart(sim);
    YearlyClerksAndCosts(sim, nation);
    YearlyTaxConcessionAndTreaty(sim, nation);
    YearlyPeopleBonuses(sim, nation);
    // One pass over the regions: each own region is done completely
    // before the next.
    StartRegionPass(sim);
    for (int r = 1; r <= kRegionCount; ++r) {
        if (s.RegionOwner[r] != nation) continue;
        RegionTaxesAndBuildings(sim, nation, r);
        RegionGrowth(sim, nation, r);
    }
    YearlyTaxBurdenAndStocks(sim, nation);
    YearlyCredits(sim, nation);
    YearlyCourtActs(sim, nation);
    YearlyResearchBudgets(sim, nation);
    YearlyBasicRights(sim, nation);
    YearlyArmyPay(sim, nation);
    YearlyMapUpkeepAndTolls(sim, nation);
    YearlyDiplomacy(sim, nation);
    YearlyInformationLevels(sim, nation);
    SpreadNationalChangesToRegions(sim, nation);
    // The ties belong between the relatives' ages and their careers; they
    // read no age, so they may come first, and the careers' draws follow
    // theirs.
    YearlyMarriageTies(sim, nation);
    YearlyRelatives(sim, nation);
    YearlyColonies(sim, nation);
    YearlyTradeOffers(sim, nation);
    BasicRightsNews(sim, nation);
    MoodAndUnrestEvents(sim, nation);
    YearlyEnlistedPersons(sim, nation);
    YearlyInventions(sim, nation);
    YearlyGeologicalSurveys(sim, nation);
    UploadRegionsToHost(sim, nation);
    PostNationForces(s, nation);
}

void ComputerNationYear(Sim& sim) {
    GameState& s = sim.st();
    const int n = s.TurnNation;
    // Only player 1's machine decides for the computer nations; the others
    // learn the results from its messages.
    const bool host = DecidesForTheWorld(s);
    if (host) ComputerNationIncome(sim, n);
    ComputerRelationScores(sim, n);
    ComputerRelationDrift(sim, n);
    if (host) {
        ComputerRecruitment(sim, n);
        ComputerTroopTallyAndMuster(sim, n);
        ComputerWarTargetsAndOrders(sim, n);
        ComputerUpkeepAndPower(sim, n);
        PostNationForces(s, n);
    }
    FortressZoneIncome(sim, n);
    ApplyDebtFloor(sim, n);
}

void ArmyPass(Sim& sim) {
    GameState& s = sim.st();
    const bool host = DecidesForTheWorld(s);
    ArmiesByColumn near;
    near.take(s);
    for (int a = 1; a <= kArmySlotCount; ++a) {
        if (s.ArmyPosX[a] == 0) continue;
        UpdateArmyMarchFactor(sim, a);
        UpdateArmyFieldPower(sim, a);
        ArmyFieldSupply(sim, a);
        ApplyArmyPeopleBonuses(sim, a);
        if (s.ArmyContactKind[a] == 0 && s.ArmyRetreating[a] == 0) FindArmyContacts(sim, a, &near);
        BorderAlarms(sim, a);
        CountArmySeen(sim, a);
        ArmyConditionDrift(sim, a);
        if (host) {
            ArmyWarDamage(sim, a);
            ArmyPayArrears(sim, a);
            ArmyDesertion(sim, a);
        }
    }
}

void YearlyTurnStep(Sim& sim) {
    GameState& s = sim.st();
    if (s.GameStarted == 1) ++s.TurnStep;

    if (s.TurnStep == 1) {
        const int nation = LocalNation(s);
        if (nation != 0 && s.NationProvinces[nation] > 0) LocalRealmYear(sim);
    }
    if (s.TurnStep > 1) {
        s.TurnNation = static_cast<uint8_t>(s.TurnStep - 1);
        // A step beyond the last (only a damaged saved game can hold one)
        // has no nation; it just ends the pass.
        if (s.TurnStep <= kLastStep && s.NationProvinces[s.TurnNation] > 0) ComputerNationYear(sim);
        if (s.TurnStep >= kLastStep) s.TurnStep = 0;
    }

    ArmyPass(sim);
    if (s.AllArmiesVisible == 1) return;
    FogOfWarAndSight(sim);
}

}  // namespace kalvor
