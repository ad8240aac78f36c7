// This machine's part in a network game: its player and role (asked through
// state/net_role.h), where its sender stands, the outbox of messages
// waiting to leave, and the cursors of the start transfer and the army list.
#pragma once

#include <cstdint>

#include "state/army_table.h"
#include "state/nations.h"
#include "state/regions.h"
#include "state/state_fields.h"
#include "state/table.h"

namespace kalvor {

// The messages waiting to leave, first in, first out: rule code posts
// through core/outbox.h and the sender takes one block per tick from
// the front. Each entry holds its message's type, the player it goes to
// (for a message to one player), its coalescing key and its payload as it
// was when posted. A post that finds the outbox full is counted, never
// dropped silently.
// The whole start transfer (at most 725 messages) fits with room to spare.
inline constexpr int kOutboxCapacity = 1024;
inline constexpr int kOutboxPayloadBytes = 256;

struct SyncOutbox {
#define KALVOR_FIELDS_SyncOutbox(F) \
    F(OutboxHead, unsaved, uint16_t) /* entry of the front message, 1..capacity */ \
    F(OutboxCount, unsaved, uint16_t) /* messages waiting */ \
    F(OutboxDropped, unsaved, uint32_t) /* posts that found the outbox full */ \
    F(OutboxType, unsaved, Arr<uint16_t, 1, kOutboxCapacity>) \
    F(OutboxTo, unsaved, Arr<uint8_t, 1, kOutboxCapacity>) /* player of a message to one player */ \
    F(OutboxKey, unsaved, Arr<uint32_t, 1, kOutboxCapacity>) \
    F(OutboxPayload, unsaved, Arr2<uint8_t, 1, kOutboxCapacity, 1, kOutboxPayloadBytes>)
    KALVOR_STATE_FIELDS(SyncOutbox, KALVOR_FIELDS_SyncOutbox)
    KALVOR_STATE_SCOPE(SyncOutbox, machine)
};

struct NetState {
#define KALVOR_FIELDS_NetState(F) \
    /* The player at this machine: 1 for the single player and the host, */ \
    /* 2..6 for a joined player. The player's nation is 46 + LocalPlayer. */ \
    F(LocalPlayer, unsaved, uint8_t) \
    F(MultiplayerMode, unsaved, uint8_t) /* 0 single player, 1 set-up and start transfer, 3 running */ \
    F(HostFlag, unsaved, uint8_t) /* this machine hosts a network game */ \
    F(ClientFlag, unsaved, uint8_t) /* this machine has joined one */ \
    F(JoinedPlayerCount, unsaved, uint8_t) \
    /* Where the sender stands: 0 idle, a type whose header goes next, or */ \
    /* 10000 + type whose data block goes next. Only the outbox writes it. */ \
    F(OutgoingSyncCode, unsaved, int16_t) \
    F(NetPlayerId, unsaved, Arr<int32_t, 1, 5>) \
    F(NetHostId, unsaved, int32_t) \
 \
    /* The start transfer's cursor over the map and the diplomacy table. */ \
    F(SyncTileX, unsaved, uint16_t) \
    F(SyncTileY, unsaved, int32_t) /* low byte used */ \
    /* The monthly army list's place among the army slots: 0 at the start of */ \
    /* a list, else the slot after the last one sent. */ \
    F(SyncArmyArg, unsaved, uint16_t) \
    F(SyncFortValue, saved, uint8_t) /* kept only so that the save file round-trips it */ \
    F(EndCountdown, unsaved, uint8_t) /* seconds after the end message */ \
 \
    /* The receiver: the type the last accepted header of each sending */ \
    /* player (1..6) announced, 0 while no data block is expected from it. */ \
    F(IncomingSyncType, unsaved, Arr<uint16_t, 1, 6>) \
    /* A joined machine: the start message it takes next from the host; */ \
    /* 0 before the world's transfer begins (the settings, then the */ \
    /* first region goods). */ \
    F(StartNextType, unsaved, uint16_t) \
    /* The host: the joined players whose people came, by player. */ \
    F(StartReplied, unsaved, Arr<uint8_t, 1, 6>) \
    F(StartReplyCount, unsaved, int16_t) \
    /* The sounds of the monthly army list: each army's contact as last */ \
    /* reported (4 while it goes on), the local nation's and the others'. */ \
    F(OwnArmyContactState, unsaved, Arr<uint8_t, 1, 375>) \
    F(OtherArmyContactState, unsaved, Arr<uint8_t, 1, 375>) \
    F(HeardRegionOwner, unsaved, Arr<uint8_t, 1, 100>) /* each region's owner as last reported */ \
    /* The messages of each sending player (1..6) this machine refused: */ \
    /* not its side's or out of their phase, a field out of its range, or */ \
    /* naming what is not the sender's own. Kept for the session. */ \
    F(RefusedMessages, unsaved, Arr<uint32_t, 1, 6>)
    KALVOR_STATE_FIELDS(NetState, KALVOR_FIELDS_NetState)
    KALVOR_STATE_SCOPE(NetState, machine)
};

}  // namespace kalvor

namespace kalvor {

// The tiles of this machine's own building that the month's check keeps
// while their messages may still be on their way to the host: as many as a
// month's placing and a year's finished jobs bring, and more.
inline constexpr int kTilesOnTheirWay = 128;

// The month's check that this machine holds the world the host holds: at
// the end of each monthly chain a joined machine compares its shared state,
// table by table, with the hashes the host sent (core/message_payloads.h,
// MonthProsperity). What it found stays here for the tests and the log.
struct DesyncCheckState {
#define KALVOR_FIELDS_DesyncCheckState(F) \
    F(DesyncMonthsChecked, unsaved, uint16_t) /* months compared */ \
    F(DesyncMonthsDiffering, unsaved, uint16_t) /* of them, months whose state differed */ \
    /* The tables that differed in the last month that differed, one bit */ \
    /* each: bit p - 1 for the table at place p among the hashed tables. */ \
    F(DesyncTables, unsaved, uint16_t) \
    /* This machine's own armies against the host's list: the month's */ \
    /* check at which each of its player's twenty slots was reported */ \
    /* raised (DesyncMonthsChecked then, plus 1; 0 none), and which of */ \
    /* them the month's list names. ArmyListWhole: the list of the */ \
    /* month being taken names every army the host holds (its last month */ \
    /* ended too, so this one began at the first slot); ArmyListEnded: */ \
    /* the last list taken came to its end. */ \
    F(OwnArmyReported, unsaved, Arr<uint16_t, 1, kPlayerArmySlots>) \
    F(OwnArmyListed, unsaved, Arr<uint8_t, 1, kPlayerArmySlots>) \
    F(ArmyListWhole, unsaved, uint8_t) \
    F(ArmyListEnded, unsaved, uint8_t) \
    /* The tiles this machine told the host of that the host may not yet */ \
    /* have had when it laid out the month's hashes, in the order their */ \
    /* messages leave: each tile, its installations before this machine */ \
    /* changed them (fortification, agrarian area or depot, observation */ \
    /* post, settlement), and the last month's check it may be on its way */ \
    /* for (DesyncMonthsChecked when it was posted, or one more than at */ \
    /* the last check that found it still waiting to leave). */ \
    F(TilesOnTheirWay, unsaved, uint8_t) \
    F(TileOnItsWayX, unsaved, Arr<uint16_t, 1, kTilesOnTheirWay>) \
    F(TileOnItsWayY, unsaved, Arr<uint8_t, 1, kTilesOnTheirWay>) \
    F(TileOnItsWayBefore, unsaved, Arr2<uint8_t, 1, kTilesOnTheirWay, 1, 4>) \
    F(TileOnItsWayUntil, unsaved, Arr<uint16_t, 1, kTilesOnTheirWay>) \
    /* More tiles went out than the list holds: the month's check leaves */ \
    /* the map out until DesyncMonthsChecked reaches this (0: never). */ \
    F(MapComparedFrom, unsaved, uint16_t)
    KALVOR_STATE_FIELDS(DesyncCheckState, KALVOR_FIELDS_DesyncCheckState)
    KALVOR_STATE_SCOPE(DesyncCheckState, machine)
};

// What this machine holds of the other players' reports, so that no
// player's messages change more than its realm and its agents could bring
// in the time that passed: the deeds of each player's agents against each
// player (their checks' time spent ahead), the conversion each one's
// missionaries have under way, and the figures of each joined player's
// realm as they stood when its last report period began, with the
// ceilings its reports may reach in that period. Kept for the session
// and never saved: a machine bounds what reaches it from now on.
struct ReportLedger {
#define KALVOR_FIELDS_ReportLedger(F) \
    /* The agents' checks a player's deeds against another player used up */ \
    /* ahead of time, in ms, by acting player and target player (1..6); */ \
    /* it runs off as the clock runs. DeedClock: the clock's low 32 bits */ \
    /* when it was last reckoned. */ \
    F(DeedDebt, unsaved, Arr2<int32_t, 1, 6, 1, 6>) \
    /* The same for the captures of each acting player's agents. */ \
    F(CaughtDebt, unsaved, Arr<int32_t, 1, 6>) \
    F(DeedClock, unsaved, uint32_t) \
    /* A conversion a player's missionaries brought a target: 1 while its */ \
    /* regions' messages still come; each region it took names its target. */ \
    F(ConversionOpen, unsaved, Arr2<uint8_t, 1, 6, 1, 6>) \
    F(ConvertedRegion, unsaved, Arr2<uint8_t, 1, 6, 1, kRegionCount>) \
    /* The joined machines' clocks as the host reckons them: the yearly */ \
    /* steps they may have run since the game began, at the speed the */ \
    /* host last told them (JoinedClockSpeed) through their own gate */ \
    /* (JoinedClockGate), a tick of the step's row every 417 ms */ \
    /* (JoinedClockCarry: the ms since the last); JoinedClockTime: the */ \
    /* host clock's low 32 bits when last reckoned. JoinedClockRunning: */ \
    /* the host's game has started. */ \
    F(JoinedClockRunning, unsaved, uint8_t) \
    F(JoinedClockSpeed, unsaved, uint8_t) \
    F(JoinedClockGate, unsaved, uint8_t) \
    F(JoinedClockCarry, unsaved, uint16_t) \
    F(JoinedClockTime, unsaved, uint32_t) \
    F(JoinedYearlySteps, unsaved, uint32_t) \
    /* The same for their calendars: the month's row (1667 ms) through */ \
    /* its own gate, the months they may have begun, the slower speeds */ \
    /* the host told them (each lets a calendar run on while its chain */ \
    /* travels), and whether a world turn's year's end has left the host */ \
    /* while their calendars may stand in their third year, when a joined */ \
    /* game first judges its aims. */ \
    F(JoinedMonthGate, unsaved, uint8_t) \
    F(JoinedMonthCarry, unsaved, uint16_t) \
    F(JoinedCalendarMonths, unsaved, uint32_t) \
    F(JoinedSlowerSpeeds, unsaved, uint16_t) \
    F(JoinedAimsJudged, unsaved, uint8_t) \
    /* A joined player's region: the yearly turns its ceilings hold (0 */ \
    /* none yet), and the most its reports may name until the next. */ \
    F(RegionTurnsGranted, unsaved, Arr<uint16_t, 1, kRegionCount>) \
    F(RegionPeopleCeiling, unsaved, Arr<int32_t, 1, kRegionCount>) \
    F(RegionVolunteerCeiling, unsaved, Arr<int32_t, 1, kRegionCount>) \
    F(RegionProsperityCeiling, unsaved, Arr<int32_t, 1, kRegionCount>) \
    F(RegionMoodCeiling, unsaved, Arr<int32_t, 1, kRegionCount>) \
    /* The highest prosperity and mood this machine held of each region */ \
    /* when a report period began or a report was taken: the base its */ \
    /* next rises are bounded from, which a reported fall never lowers. */ \
    F(RegionProsperityPeak, unsaved, Arr<uint16_t, 1, kRegionCount>) \
    F(RegionMoodPeak, unsaved, Arr<uint16_t, 1, kRegionCount>) \
    /* The month (as RegionReportMonth) each player's nation last held */ \
    /* each region at the host's monthly chain: an army ordered there */ \
    /* before it was lost still stands at its capital when its training */ \
    /* ends. By player (1..6) and region. */ \
    F(RegionHeldMonth, unsaved, Arr2<uint16_t, 1, 6, 1, kRegionCount>) \
    /* A joined player's nation (by player): the same for its guidance and */ \
    /* its armies' motivation and experience. */ \
    F(NationTurnsGranted, unsaved, Arr<uint16_t, 1, 6>) \
    F(GuidanceCeiling, unsaved, Arr<int32_t, 1, 6>) \
    F(MotivationCeiling, unsaved, Arr<int32_t, 1, 6>) \
    F(ExperienceCeiling, unsaved, Arr<int32_t, 1, 6>) \
    /* The most armies with men each player held on this machine since its */ \
    /* nation's ceilings were last reckoned. */ \
    F(PlayerArmiesMost, unsaved, Arr<uint8_t, 1, 6>) \
    /* The military advisors' exchanges a player's guidance ceilings hold: */ \
    /* the diplomats' working ticks counted for the player since the game */ \
    /* began, and the guidance each computer nation's exchange with the */ \
    /* player was counted at (0: not counted; a nation exchanges once). */ \
    F(AdvisorTicks, unsaved, Arr<uint16_t, 1, 6>) \
    F(AdvisorExchange, unsaved, Arr2<uint16_t, 1, 6, 1, kComputerNationCount>) \
    /* The player who last took each person into service (0 none). */ \
    F(PersonServes, unsaved, Arr<uint8_t, 1, 94>) \
    /* The tiles where each player's last armies taken here came to */ \
    /* stand (a capital or a fortress, each training one army at a time) */ \
    /* and the clock's low 32 bits then, by player (1..6), newest written */ \
    /* over the oldest. */ \
    F(RaisedArmyTileX, unsaved, Arr2<uint16_t, 1, 6, 1, kPlayerArmySlots>) \
    F(RaisedArmyTileY, unsaved, Arr2<uint8_t, 1, 6, 1, kPlayerArmySlots>) \
    F(RaisedArmyTime, unsaved, Arr2<uint32_t, 1, 6, 1, kPlayerArmySlots>) \
    /* The steps by which the nations' relations toward a player came */ \
    /* closer than a truce ahead of time, in ms: each nation's own drift */ \
    /* by (player, nation), and the diplomats' answers by player. */ \
    F(RelationDebt, unsaved, Arr2<int32_t, 1, 6, 1, 52>) \
    F(AnswerDebt, unsaved, Arr<int32_t, 1, 6>) \
    F(RelationClock, unsaved, uint32_t)
    KALVOR_STATE_FIELDS(ReportLedger, KALVOR_FIELDS_ReportLedger)
    KALVOR_STATE_SCOPE(ReportLedger, machine)
};

}  // namespace kalvor
