// What a receiving machine does with the network messages of the running
// game and the settings: the handlers the rows of core/message_list.def
// name (the start transfer's are in multiplayer/start_transfer.cpp). The
// agents', colonies' and people's messages join as rows when their parts
// are built.
//
// A message from a joined player names nothing but that player's own: its
// number, its nation, its armies, its regions and tiles, the persons in its
// service, its own realm's events and its own end. What names anything
// else is refused whole and counted (RefuseMessage). A request only asks:
// it may name any fortress or capital the player's window shows, and the
// host answers with its own values of that one.
#include <algorithm>

#include "armies/army_records.h"
#include "armies/fort_zones.h"
#include "core/command_list.h"
#include "core/message_handlers.h"
#include "core/message_payloads.h"
#include "core/messages.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "state/net_role.h"
#include "multiplayer/desync_check.h"
#include "multiplayer/receiver.h"
#include "multiplayer/start_transfer.h"
#include "core/uploads.h"
#include "realm/city_building.h"
#include "turn/world/end_codes.h"
#include "turn/world/nation_forces.h"
#include "turn/world/world_phases.h"
#include "state/guarded.h"
#include "state/local_player.h"
#include "state/persons.h"

namespace kalvor {

namespace {
bool region(int r) { return isRegion(r); }
bool army(int a) { return isArmySlot(a); }
}  // namespace

// The kinds of the random events as their messages carry them: the
// regional events the host rolls, the price events with their good and
// the realm events every machine rolls for its own player.
namespace random_event {
inline constexpr int kFirstRegional = 1, kLastRegional = 11;
inline constexpr int kPriceFall = 12, kPriceRise = 13, kPricedGoods = 18;
inline constexpr int kFirstRealm = 14, kLastRealm = 27;
}  // namespace random_event

using namespace msg;
using Check = record::Check;

// ---- From the host -------------------------------------------------------

void OnSettings(Sim& sim, const Received&, const Settings& m, const Check& c) {
    GameState& s = sim.st();
    auto take = [&](uint8_t& field, const auto& v) {
        if (c.good(m, v)) field = static_cast<uint8_t>(v);
    };
    take(s.RandomProduction, m.RandomProduction);
    take(s.InvisibleLandscape, m.InvisibleLandscape);
    take(s.AllArmiesVisible, m.AllArmiesVisible);
    for (int a = 1; a <= 8; ++a) take(s.OptionalAims[a], m.OptionalAims[a]);
    take(s.AiRegionDistribution, m.AiRegionDistribution);
    take(s.AiProsperity, m.AiProsperity);
    take(s.AiInhabitants, m.AiInhabitants);
    take(s.AiMood, m.AiMood);
    take(s.AiCapital, m.AiCapital);
    take(s.OwnInhabitants, m.OwnInhabitants);
    take(s.OwnProsperity, m.OwnProsperity);
    take(s.OwnMood, m.OwnMood);
    take(s.OwnCapital, m.OwnCapital);
    take(s.MapType, m.MapType);
    take(s.AiAggressionPlayers, m.AiAggressionPlayers);
    take(s.AiAggressionAi, m.AiAggressionAi);
    take(s.RelativesFrequency, m.RelativesFrequency);
    take(s.CharactersFrequency, m.CharactersFrequency);
    take(s.InventionsFrequency, m.InventionsFrequency);
    take(s.EconomyFrequency, m.EconomyFrequency);
    take(s.SeaPercent, m.SeaPercent);
    take(s.DominantLandscape, m.DominantLandscape);
    take(s.StartRegionCount, m.StartRegionCount);
    take(s.Difficulty, m.Difficulty);
    take(s.MapHeight, m.MapHeight);
    if (c.good(m, m.MapWidth)) s.MapWidth = m.MapWidth;
    // The settings windows show the host's settings.
    for (WindowId w : {WindowId::starteinstellungen, WindowId::auswahl, WindowId::auswahl2, WindowId::auswahl3})
        sim.refresh(w);
}

void OnMonthInhabitants(Sim& sim, const Received&, const MonthInhabitants& m, const Check& c) {
    GameState& s = sim.st();
    for (int r = 1; r <= 50; ++r) s.RegionInhabitants[r] = m.Inhabitants[r];
    if (c.good(m, m.GameSpeed)) {
        s.GameSpeed = m.GameSpeed;
        sim.refresh(WindowId::optionen);
    }
}

void OnMonthInhabitantsRest(Sim& sim, const Received&, const MonthInhabitantsRest& m, const Check&) {
    for (int r = 51; r <= 100; ++r) sim.st().RegionInhabitants[r] = m.Inhabitants[r - 50];
}

void OnArmyList(Sim& sim, const Received&, const ArmyList& m, const Check& c) {
    GameState& s = sim.st();
    for (int g = 1; g <= kArmyListEntries; ++g) {
        const int a = m.Army[g];
        if (a == kArmyListEnd) break;
        if (!army(a) || !c.good(m, m.Army[g])) continue;
        // An entry whose place or target lies off the map is not applied.
        if (!c.good(m, m.PosX[g]) || !c.good(m, m.PosY[g]) || !c.good(m, m.TargetX[g]) || !c.good(m, m.TargetY[g]))
            continue;
        s.ArmyPosX[a] = static_cast<uint16_t>(m.PosX[g]);
        s.ArmyPosY[a] = m.PosY[g];
        s.ArmyTargetX[a] = static_cast<uint16_t>(m.TargetX[g]);
        s.ArmyTargetY[a] = m.TargetY[g];
        if (c.good(m, m.ContactKind[g])) s.ArmyContactKind[a] = m.ContactKind[g];
        if (c.good(m, m.ForcedMarch[g])) s.ArmyForcedMarch[a] = m.ForcedMarch[g];
        s.ArmyStrengthIndex[a] = m.StrengthIndex[g];
        s.ArmyProgressX[a] = m.ProgressX[g];
        s.ArmyProgressY[a] = m.ProgressY[g];
        if (c.good(m, m.ContactKind[g])) ArmyListedSound(sim, a, m.ContactKind[g]);
    }
}

void OnRegionOwners(Sim& sim, const Received&, const RegionOwners& m, const Check& c) {
    for (int r = 1; r <= kRegionCount; ++r) {
        if (!c.good(m, m.Owner[r])) continue;
        RegionOwnerSound(sim, r, m.Owner[r]);
        sim.st().RegionOwner[r] = m.Owner[r];
    }
}

void OnRegionProsperities(Sim& sim, const Received&, const RegionProsperities& m, const Check&) {
    for (int r = 1; r <= kRegionCount; ++r) sim.st().RegionProsperity[r] = m.Prosperity[r];
}

// The chain's last message: the prosperity, then the month's check of the
// whole shared state against the host's.
void OnMonthProsperity(Sim& sim, const Received&, const MonthProsperity& m, const Check&) {
    GameState& s = sim.st();
    for (int r = 1; r <= kRegionCount; ++r) s.RegionProsperity[r] = m.Prosperity[r];
    if (RoleOf(s) == NetRole::Joined) CheckMonthHashes(s, m);
}

// Nation n's relations, on both sides of the table. A joined player tells
// only the relations of its own nation: with nation n, or all of them
// when n is its nation (its own relations, JoinedOwnRelations, name no
// other).
void OnRelations(Sim& sim, const Received& rc, const Relations& m, const Check& c) {
    if (!c.good(m, m.Nation)) return;
    GameState& s = sim.st();
    const int n = m.Nation;
    const int sender = playerNation(rc.from);
    const bool joined = rc.from != 1;
    if (joined && rc.type == msgid::JoinedOwnRelations && n != sender) {
        RefuseMessage(s, rc.from);
        return;
    }
    for (int i = 1; i <= kNationCount; ++i) {
        if (!c.good(m, m.Relation[i])) continue;
        if (joined && i != sender && n != sender) continue;
        s.DiplomacyMatrix[i][n] = m.Relation[i];
        s.DiplomacyMatrix[n][i] = m.Relation[i];
    }
    // The others learn of it as the sender's relations with every nation:
    // a war it declared on another player is known to that player too.
    if (joined && RunningAs(s, NetRole::Host)) {
        Relations own{};
        for (int i = 1; i <= kNationCount; ++i) own.Relation[i] = s.DiplomacyMatrix[i][sender];
        own.Nation = static_cast<uint8_t>(sender);
        PostToOtherJoined(s, rc.from, msgid::PassedRelations, own);
    }
}

void OnFortressTile(Sim& sim, const Received&, const FortressTile& m, const Check& c) {
    if (!c.good(m, m.TileX) || !c.good(m, m.TileY)) return;
    GameState& s = sim.st();
    const int r = s.RegionLayer(m.TileX, m.TileY);
    if (region(r)) s.RegionVolunteers[r] = m.Volunteers;
    s.GarrisonLayer(m.TileX, m.TileY) = m.Garrison;
}

void OnCapitalPeople(Sim& sim, const Received&, const CapitalPeople& m, const Check& c) {
    if (!c.good(m, m.Region)) return;
    GameState& s = sim.st();
    if (c.good(m, m.Mood)) StoreSat(s.RegionMood[m.Region], m.Mood);
    s.RegionChristians[m.Region] = m.Christians;
    s.RegionMoslems[m.Region] = m.Moslems;
    s.RegionPagans[m.Region] = m.Pagans;
}

void OnCapitalForces(Sim& sim, const Received&, const CapitalForces& m, const Check& c) {
    if (!c.good(m, m.Region)) return;
    GameState& s = sim.st();
    s.RegionVolunteers[m.Region] = m.Volunteers;
    s.RegionWall[m.Region] = m.Wall;
    StoreSat(s.RegionGarrison[m.Region], m.Garrison);
}

void OnNewArmy(Sim& sim, const Received&, const NewArmy& m, const Check& c) {
    if (!c.good(m, m.Army)) return;
    GameState& s = sim.st();
    s.ArmySize[m.Army] = m.Size;
    if (c.good(m, m.Nation)) s.ArmyOwner[m.Army] = m.Nation;
    if (c.good(m, m.Kind)) s.ArmyKind[m.Army] = m.Kind;
}

void OnArmyDetails(Sim& sim, const Received&, const ArmyDetails& m, const Check& c) {
    if (!c.good(m, m.Army)) return;
    GameState& s = sim.st();
    const int a = m.Army;
    s.ArmyCondition[a] = m.Condition;
    s.ArmyRestCount[a] = m.RestCount;
    s.ArmyExhaustion[a] = m.Exhaustion;
    if (c.good(m, m.AtHome)) s.ArmyAtHome[a] = m.AtHome;
    if (c.good(m, m.HomeRegion)) s.ArmyHomeRegion[a] = m.HomeRegion;
    s.ArmySize[a] = static_cast<uint16_t>(m.Size);
    s.ArmyMotivation[a] = static_cast<uint16_t>(m.Motivation);
    s.ArmyExperience[a] = static_cast<uint16_t>(m.Experience);
    s.ArmySupply[a] = m.Supply;
}

// A joined player tells of its own tiles only; the host passes what it
// took on to the other joined players. The sounds tell of what the host
// decided (a structure lost or won in the war), not of another player's
// building.
void OnTileInstallations(Sim& sim, const Received& rc, const TileInstallations& m, const Check& c) {
    if (!c.good(m, m.TileX) || !c.good(m, m.TileY)) return;
    GameState& s = sim.st();
    const int x = m.TileX, y = m.TileY;
    if (rc.from != 1 && s.OwnerLayer(x, y) != playerNation(rc.from)) {
        RefuseMessage(s, rc.from);
        return;
    }
    if (rc.type == msgid::HostTileInstallations) TileStructuresSound(sim, x, y);
    if (c.good(m, m.Fortification)) s.FortificationLayer(x, y) = m.Fortification;
    if (c.good(m, m.AgrarianDepot)) s.AgrarianDepotLayer(x, y) = m.AgrarianDepot;
    if (c.good(m, m.ObservationPost)) s.ObservationPostLayer(x, y) = m.ObservationPost;
    if (c.good(m, m.Settlement)) s.SettlementLayer(x, y) = m.Settlement;
    if (rc.type == msgid::JoinedTileInstallations && RunningAs(s, NetRole::Host)) {
        TileInstallations now = m;
        now.Fortification = s.FortificationLayer(x, y);
        now.AgrarianDepot = s.AgrarianDepotLayer(x, y);
        now.ObservationPost = s.ObservationPostLayer(x, y);
        now.Settlement = s.SettlementLayer(x, y);
        PostToOtherJoined(s, rc.from, msgid::PassedTileInstallations, now);
    }
}

// A joined player's building that the host took: the builder is the
// capital's owner, and this machine lays the site out as the builder's
// own did. A capital of no other joined player, or squares this machine
// does not hold free, take nothing.
void OnPassedCapitalBuilding(Sim& sim, const Received&, const CapitalBuilding& m, const Check& c) {
    if (!c.allGood()) return;
    GameState& s = sim.st();
    const int builder = s.RegionOwner[m.Region] - kComputerNationCount;
    if (builder < 2 || builder > kPlayerCount || builder == s.LocalPlayer) return;
    sim.issue(builder, cmd::BuildInCapital{.Region = m.Region, .Column = m.Column, .Row = m.Row,
                                           .Building = m.Building});
}

// The host's random events are the regional ones (kinds 1..11), each in
// its region; a joined machine shows and applies them. A joined player's
// realm events (the price events 12 and 13 with their good, 14..27) are
// its own realm's: they were applied on its machine, and the host's realm
// takes none of them. Any other kind, region or good is refused.
void OnNationEvent(Sim& sim, const Received& rc, const NationEvent& m, const Check&) {
    GameState& s = sim.st();
    const int kind = m.Kind, arg = m.Arg;
    if (rc.type == msgid::RandomEvent) {
        if (kind >= random_event::kFirstRegional && kind <= random_event::kLastRegional && region(arg))
            ReceiveRandomEvent(s, kind, arg);
        else
            RefuseMessage(s, rc.from);
        return;
    }
    const bool price = kind == random_event::kPriceFall || kind == random_event::kPriceRise;
    const bool realm = kind >= random_event::kFirstRealm && kind <= random_event::kLastRealm;
    if (!(price && arg >= 1 && arg <= random_event::kPricedGoods) && !realm) RefuseMessage(s, rc.from);
}

void OnSecession(Sim& sim, const Received&, const Empty&, const Check&) { ReceiveSecession(sim); }

// A person who entered another player's service (kind 1) or died in it
// (kind 2): nobody here can enlist him any more, and whoever held him here
// no longer pays him. A joined player tells of his own service only, and
// his own news passed back to him changes nothing. The host passes a
// joined player's news on to the others, so that a person serves one
// player at most.
//
// A joined player's news names only a person it may hold: never one in the
// host's own service, and no dead man as newly enlisted. The host's news
// stands: the host decides who serves whom when two players enlisted the
// same person at once.
void OnPersonNews(Sim& sim, const Received& rc, const PersonNews& m, const Check& c) {
    GameState& s = sim.st();
    if (!c.good(m, m.Person) || !c.good(m, m.Kind) || !c.good(m, m.Player)) return RefuseMessage(s, rc.from);
    const int p = m.Person;
    if (rc.type == msgid::JoinedPersonNews &&
        (m.Player != rc.from || s.PersonEmployed[p] != 0 ||
         (m.Kind == person_news::kEnlisted && s.PersonState[p] == person_state::kGone)))
        return RefuseMessage(s, rc.from);
    if (m.Player == s.LocalPlayer) return;
    s.PersonEmployed[p] = 0;
    s.PersonFee[p] = 0;
    s.PersonState[p] = m.Kind == person_news::kEnlisted ? person_state::kOtherPlayer : person_state::kGone;
    if (rc.type == msgid::JoinedPersonNews && RunningAs(s, NetRole::Host)) PostMessage(s, msgid::HostPersonNews, m);
}

// The moods of the sender's people after a negotiation or the people's
// reaction: only the sender's own regions are his to tell of; the others
// keep what this machine holds.
void OnRegionMoods(Sim& sim, const Received& rc, const RegionMoods& m, const Check&) {
    GameState& s = sim.st();
    const int sender = playerNation(rc.from);
    for (int r = 1; r <= kRegionCount; ++r)
        if (s.RegionOwner[r] == sender) s.RegionMood[r] = m.Mood[r];
}

// The inhabitants of a region after settlers left it for a colony: the
// host's news stands for any region; a joined player tells of his own
// regions only. A count below none is taken as none.
void OnRegionPopulation(Sim& sim, const Received& rc, const RegionPopulation& m, const Check& c) {
    GameState& s = sim.st();
    if (!c.good(m, m.Region) || !c.good(m, m.Inhabitants) ||
        (rc.type == msgid::JoinedRegionPopulation && s.RegionOwner[m.Region] != playerNation(rc.from)))
        return RefuseMessage(s, rc.from);
    s.RegionInhabitants[m.Region] = std::max<int32_t>(0, m.Inhabitants);
}

// The losses of the sender's army operation: the uprising's region, when it
// is his, and his last army.
void OnArmyOperation(Sim& sim, const Received& rc, const ArmyOperation& m, const Check& c) {
    GameState& s = sim.st();
    const int sender = playerNation(rc.from);
    // Taken whole or not at all: a region (0: none) or an army not the
    // sender's refuses it.
    const bool named = m.Region != 0;
    if (!c.good(m, m.Region) || (named && (!region(m.Region) || s.RegionOwner[m.Region] != sender)) ||
        !c.good(m, m.Inhabitants) || !c.good(m, m.Army) || m.Army < firstPlayerArmySlot(rc.from) ||
        m.Army > lastPlayerArmySlot(rc.from))
        return RefuseMessage(s, rc.from);
    if (named) s.RegionInhabitants[m.Region] = std::max<int32_t>(0, m.Inhabitants);
    s.ArmySize[m.Army] = m.Size;
}

// Another player's warning and end. Its codes are ones the game knows; a
// joined player tells of its victories only (a defeat is its own affair).
// The others hear of what they have a text for: another player near to or
// reaching the crown or a chosen aim. So the news of a defeat, or of a
// warning of one, changes nothing here, and an end once heard stands: a
// later message neither takes it back nor names another victor.
//
// The host tells every joined player of a joined player's news it took, as
// its own end message naming that player; the player's own news passed
// back to it changes nothing there. Each machine then shows the enemy's
// warning or victory as it does the host's, and a victory ends the game
// as the story window's "Close" ends it there.
void OnEndNews(Sim& sim, const Received& rc, const EndNews& m, const Check& c) {
    GameState& s = sim.st();
    const bool joined = rc.type == msgid::JoinedEndNews;
    // The host's end message names the host or a joined player whose news
    // it passes on; a joined player's names that player.
    if (!c.good(m, m.Player) || (joined && m.Player != rc.from) || !end_code::known(m.WarningCode) ||
        !(joined ? m.EndCode == 0 || end_code::victory(m.EndCode) : end_code::known(m.EndCode)))
        return RefuseMessage(s, rc.from);
    if (m.Player == s.LocalPlayer || s.EnemyEndCode != 0) return;
    const int endBefore = s.EnemyEndCode, warningBefore = s.EnemyWarningCode, nationBefore = s.EnemyEndNation;
    if (end_code::victory(m.EndCode)) {
        s.EnemyEndCode = m.EndCode;
        s.EnemyEndNation = m.Player;
    }
    if (end_code::victory(m.WarningCode)) {
        s.EnemyWarningCode = m.WarningCode;
        s.EnemyEndNation = m.Player;
    }
    const bool heard =
        s.EnemyEndCode != endBefore || s.EnemyWarningCode != warningBefore || s.EnemyEndNation != nationBefore;
    if (joined && heard && RunningAs(s, NetRole::Host)) PostMessage(s, msgid::HostEndNews, m);
}

void OnArmyRemoved(Sim& sim, const Received&, const ArmyRemoved& m, const Check& c) {
    if (!c.good(m, m.Army)) return;
    const int reason = c.good(m, m.Reason) ? m.Reason : removal::kBattle;
    GameState& s = sim.st();
    if (s.ArmyPosX[m.Army] != 0 || s.ArmySize[m.Army] != 0) ArmyRemovedSound(sim, m.Army, reason);
    RemoveArmy(s, m.Army, reason);
}

void OnTileTaken(Sim& sim, const Received&, const TileTaken& m, const Check& c) {
    if (!c.good(m, m.Army) || !c.good(m, m.TileX) || !c.good(m, m.TileY)) return;
    GameState& s = sim.st();
    TileTakenSound(sim, m.Army, m.TileX, m.TileY);
    s.OwnerLayer(m.TileX, m.TileY) = s.ArmyOwner[m.Army];
    s.ArmyMotivation[m.Army] = m.Motivation;
    s.ArmyExperience[m.Army] = m.Experience;
}

void OnFortChanged(Sim& sim, const Received&, const FortChanged& m, const Check& c) {
    if (!c.good(m, m.Army) || !c.good(m, m.TileX) || !c.good(m, m.TileY) || !c.good(m, m.FortValue)) return;
    GameState& s = sim.st();
    const int old = s.FortificationLayer(m.TileX, m.TileY);
    s.FortificationLayer(m.TileX, m.TileY) = m.FortValue;
    s.ArmyMotivation[m.Army] = m.Motivation;
    s.ArmyExperience[m.Army] = m.Experience;
    FortChangedSound(sim, m.TileX, m.TileY, old);
    UnmarkFortZone(s, m.TileX, m.TileY, FortZoneOf(old));
}

// The end message: the program closes on the third second after it.
void OnGameEnds(Sim& sim, const Received&, const Empty&, const Check&) { sim.notify({NoticeKind::NetworkGameEnds}); }

// ---- From a joined player, at the host -----------------------------------

// A request is answered from its own fields, the fortress or capital the
// asking player's window shows, with the host's values of it; the host's
// own windows have nothing to do with it. A request that names no tile or
// region on the map gets no answer.
void OnFortressRequest(Sim& sim, const Received&, const FortressRequest& m, const Check& c) {
    if (!c.good(m, m.TileX) || !c.good(m, m.TileY) || !inMap(m.TileX, m.TileY)) return;
    GameState& s = sim.st();
    const int x = m.TileX, y = m.TileY;
    const int r = s.RegionLayer(x, y);
    PostMessage(s, msgid::FortressTile,
                FortressTile{.Volunteers = region(r) ? s.RegionVolunteers[r] : 0,
                             .Garrison = s.GarrisonLayer(x, y),
                             .TileX = static_cast<int16_t>(x),
                             .TileY = static_cast<uint8_t>(y)});
}

void OnCapitalPeopleRequest(Sim& sim, const Received&, const CapitalRequest& m, const Check& c) {
    if (!c.good(m, m.Region)) return;
    GameState& s = sim.st();
    const int r = m.Region;
    PostMessage(s, msgid::CapitalPeople,
                CapitalPeople{.Mood = static_cast<int32_t>(static_cast<uint16_t>(s.RegionMood[r])),
                              .Christians = s.RegionChristians[r],
                              .Moslems = s.RegionMoslems[r],
                              .Pagans = s.RegionPagans[r],
                              .Region = static_cast<uint8_t>(r)});
}

void OnCapitalForcesRequest(Sim& sim, const Received&, const CapitalRequest& m, const Check& c) {
    if (!c.good(m, m.Region)) return;
    GameState& s = sim.st();
    const int r = m.Region;
    PostMessage(s, msgid::CapitalForces,
                CapitalForces{.Volunteers = s.RegionVolunteers[r],
                              .Wall = s.RegionWall[r],
                              .Garrison = static_cast<int32_t>(s.RegionGarrison[r]),
                              .Region = static_cast<uint8_t>(r)});
}

// A joined player's own region only.
void OnRegionUpload(Sim& sim, const Received& rc, const RegionUpload& m, const Check& c) {
    if (!c.good(m, m.Region)) return;
    GameState& s = sim.st();
    const int r = m.Region;
    if (s.RegionOwner[r] != playerNation(rc.from)) return RefuseMessage(s, rc.from);
    s.RegionProsperity[r] = m.Prosperity;
    s.RegionMood[r] = m.Mood;
    s.RegionInhabitants[r] = m.Inhabitants;
    s.RegionMoslems[r] = m.Moslems;
    s.RegionChristians[r] = m.Christians;
    s.RegionPagans[r] = m.Pagans;
    s.RegionVolunteers[r] = m.Volunteers;
}

void OnNationUpload(Sim& sim, const Received& rc, const NationUpload& m, const Check& c) {
    if (c.good(m, m.Player) && m.Player == rc.from) StoreNationUpload(sim.st(), m, c);
    else RefuseMessage(sim.st(), rc.from);
}

// An army in one of the sender's own slots, of the sender's own nation,
// raised in one of its own regions.
void OnRaisedArmy(Sim& sim, const Received& rc, const RaisedArmy& m, const Check& c) {
    GameState& s = sim.st();
    if (!c.good(m, m.Army) || !c.good(m, m.PosX) || !c.good(m, m.PosY) || !c.good(m, m.Kind) || !c.good(m, m.Owner) ||
        !c.good(m, m.HomeRegion))
        return RefuseMessage(s, rc.from);
    if (m.Owner != playerNation(rc.from) || m.Army < firstPlayerArmySlot(rc.from) ||
        m.Army > lastPlayerArmySlot(rc.from) || s.RegionOwner[m.HomeRegion] != m.Owner)
        return RefuseMessage(s, rc.from);
    const int a = m.Army;
    s.ArmySize[a] = m.Size;
    s.ArmyMotivation[a] = m.Motivation;
    s.ArmyExperience[a] = m.Experience;
    s.ArmyPosX[a] = static_cast<uint16_t>(m.PosX);
    s.ArmyPosY[a] = m.PosY;
    s.ArmyKind[a] = m.Kind;
    s.ArmyOwner[a] = m.Owner;
    s.ArmyHomeRegion[a] = m.HomeRegion;
    // The other joined machines learn of it as of the host's own armies:
    // without its owner and kind the army list would show them an army of
    // nobody.
    QueueNetArmyState(s, a, m.Owner);
}

// A nation's military totals from the host: every nation's but this
// machine's own, which it tallies itself. The host's last nation of a
// world turn brings the moment to judge the aims, against the figures the
// host judged its own by.
void OnNationForces(Sim& sim, const Received&, const NationForces& m, const Check& c) {
    GameState& s = sim.st();
    if (!c.allGood() || RoleOf(s) != NetRole::Joined) return;
    if (m.Nation != LocalNation(s)) StoreNationForces(s, m);
    if (m.YearEnd == 1 && sim.shown(WindowId::Hauptkarte2) && s.Year > 1) AimsAndEndOfGame(sim);
}

// A joined player's own totals: of its own nation only; the host keeps
// them and passes them on to every other machine.
void OnOwnNationForces(Sim& sim, const Received& rc, const NationForces& m, const Check& c) {
    GameState& s = sim.st();
    if (!c.allGood() || m.Nation != playerNation(rc.from) || m.YearEnd != 0) return RefuseMessage(s, rc.from);
    StoreNationForces(s, m);
    PostNationForces(s, m.Nation);
}

}  // namespace kalvor
