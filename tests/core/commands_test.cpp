// The command table: every decision is a row, every row's command issued on
// a windowless core and the same command read back from the bytes it
// travels in (its network message, or its replay record) do the same to
// the game, and a field out of its range is refused without a change.
#include "core/commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/command_list.h"
#include "app/program_start.h"
#include "core/sim.h"
#include "app/sim_runner.h"
#include "state/state_schema.h"
#include "core/messages.h"
#include "state/net_role.h"
#include "core/outbox.h"
#include "realm/city_building.h"
#include "realm/foreign_affairs.h"
#include "turn/realm/credits.h"
#include "turn/realm/turn_commands.h"
#include "world/game_commands.h"
#include "state/local_player.h"

namespace kalvor {
namespace {

// A game started and run for a year, the one every case starts from.
const GameState& startedWorld() {
    static const std::unique_ptr<GameState> world = [] {
        Sim sim(17);
        StartWindowlessGame(sim, 1);
        RunMonths(sim, 12);
        return std::make_unique<GameState>(sim.st());
    }();
    return *world;
}

// A game at the program start, before the settings are done.
const GameState& programStart() {
    static const std::unique_ptr<GameState> world = [] {
        Sim sim(17);
        StartProgram(sim);
        return std::make_unique<GameState>(sim.st());
    }();
    return *world;
}

// One command of every row, with the world it applies in.
struct Sample {
    Command command;
    const GameState& (*world)() = startedWorld;
    // Sets the world up for the command (a capital to build in, a joined
    // machine, ...); player 1 issues unless `player` says otherwise.
    std::function<void(GameState&)> setUp = [](GameState&) {};
    int player = 1;
};

// An own capital, an own army and an own fortress of the local realm.
int ownCapital(const GameState& s) {
    for (int r = 1; r <= kRegionCount; ++r)
        if (s.RegionOwner[r] == LocalNation(s)) return r;
    return 0;
}
constexpr int kOwnArmy = 256;

void placeOwnArmy(GameState& s) {
    const int r = ownCapital(s);
    s.ArmySize[kOwnArmy] = 1000;
    s.ArmyKind[kOwnArmy] = 1;
    s.ArmyOwner[kOwnArmy] = static_cast<uint8_t>(LocalNation(s));
    s.ArmyPosX[kOwnArmy] = s.CapitalX[r];
    s.ArmyPosY[kOwnArmy] = s.CapitalY[r];
    s.ArmyHomeRegion[kOwnArmy] = static_cast<uint8_t>(r);
}

// A meadow grid in the own capital and gold for a building.
void capitalReady(GameState& s) {
    const int r = ownCapital(s);
    s.RegionCitySize[r] = 6;
    for (int a = 1; a <= 12; ++a)
        for (int b = 1; b <= 12; ++b) s.CityGrid[r][a][b] = a <= 6 && b <= 6 ? citysquare::kMeadow : 0;
    s.NationGold[LocalNation(s)] = 100000;
    s.JobKind.fill(0);
    s.CityJobKind.fill(0);
}

// The first tile of the realm where a road may be laid.
void roadTile(const GameState& s, int& x, int& y) {
    for (y = 4; y <= kMapRows; ++y)
        for (x = 4; x <= kMapColumns; ++x)
            if (s.OwnerLayer(x, y) == LocalNation(s) && s.TerrainCodeLayer(x, y) < 200 && s.RoadLayer(x, y) == 0 &&
                s.ScoutingLayer(x, y) != 0)
                return;
}

// An own fortress on the capital's neighbour tile.
void fortressReady(GameState& s) {
    const int r = ownCapital(s);
    const int x = s.CapitalX[r] + 1, y = s.CapitalY[r];
    s.FortificationLayer(x, y) = fortification::kCastle;
    s.OwnerLayer(x, y) = static_cast<uint8_t>(LocalNation(s));
    s.RegionLayer(x, y) = static_cast<uint8_t>(r);
    s.RecruitmentLayer(x, y) = 0;
    s.RegionVolunteers[r] = 100000;
    s.NationGold[LocalNation(s)] = 1000000;
}

// This machine joined a running game as player 2, with an army of its own.
void joined(GameState& s) {
    s.MultiplayerMode = 3;
    s.ClientFlag = 1;
    s.LocalPlayer = 2;
    s.ArmyPosX[300] = 40;
    s.ArmyPosY[300] = 40;
    s.ArmySize[300] = 500;
    s.ArmyOwner[300] = 48;
}

std::vector<Sample> samples() {
    using namespace cmd;
    const GameState& w = startedWorld();
    const int capital = ownCapital(w);
    int rx = 0, ry = 0;
    roadTile(w, rx, ry);
    std::vector<Sample> out = {
        {.command = toCommand(SetTaxRate{.Rate = 35}), .setUp = [](GameState& s) { s.MaxTaxRate = 90; }},
        {.command = toCommand(SetGoodsShare{.Share = 60})},
        {.command = toCommand(SetRegionalRates{.On = 1})},
        {.command = toCommand(SetRegionTaxRate{.Region = static_cast<uint8_t>(capital), .Rate = 40}),
         .setUp = [](GameState& s) { s.MaxTaxRate = 90; }},
        {.command = toCommand(SetRegionGoodsShare{.Region = static_cast<uint8_t>(capital), .Share = 70})},
        {.command = toCommand(SetClerks{.Kind = 1, .Steps = 3}),
         .setUp = [](GameState& s) {
             s.NationSubjects[LocalNation(s)] = 10'000'000;
             s.ClerkMotivation = 10000;
         }},
        {.command = toCommand(SetClerkPay{.Rate = 9})},
        {.command = toCommand(SetGameSpeed{.Speed = 1})},
        {.command = toCommand(QuitGame{}),
         .setUp = [](GameState& s) {
             s.MultiplayerMode = 3;
             s.HostFlag = 1;
         }},
        {.command = toCommand(ChangeSetting{.Setting = 20, .Value = 55}), .world = programStart},
        {.command = toCommand(ChooseMapType{.Type = 3}), .world = programStart},
        {.command = toCommand(ChooseDifficulty{.Level = 2}), .world = programStart},
        {.command = toCommand(RestoreDefaultSettings{}), .world = programStart,
         .setUp = [](GameState& s) { s.SeaPercent = 60; }},
        {.command = toCommand(StartTheGame{}), .world = programStart},
        {.command = toCommand(BuildInCapital{.Region = static_cast<uint8_t>(capital), .Column = 2, .Row = 3, .Building = 11}),
         .setUp = capitalReady},
        {.command = toCommand(BuildOnMap{.Kind = 17, .X = static_cast<int16_t>(rx), .Y = static_cast<uint8_t>(ry)}),
         .setUp = [](GameState& s) { s.NationGold[LocalNation(s)] = 10000; }},
        {.command = toCommand(RecruitInCapital{.Region = static_cast<uint8_t>(capital), .Kind = 1, .Count = 600, .Forced = 1}),
         .setUp = [](GameState& s) {
             s.RegionVolunteers[ownCapital(s)] = 100000;
             s.NationGold[LocalNation(s)] = 1000000;
         }},
        {.command = toCommand(RecruitInFortress{.X = static_cast<int16_t>(w.CapitalX[capital] + 1),
                                                .Y = w.CapitalY[capital], .Kind = 2, .Count = 800, .Forced = 0}),
         .setUp = fortressReady},
        {.command = toCommand(OrderArmy{.TargetY = 50, .ForcedMarch = 1, .TargetX = 60, .Army = kOwnArmy}),
         .setUp = placeOwnArmy},
        {.command = toCommand(SetForcedMarch{.Army = kOwnArmy, .On = 1}), .setUp = placeOwnArmy},
        {.command = toCommand(EndExhaustedMarch{.Army = kOwnArmy}),
         .setUp = [](GameState& s) {
             placeOwnArmy(s);
             s.ArmyForcedMarch[kOwnArmy] = 1;
             s.ArmyExhaustion[kOwnArmy] = 120;
         }},
        {.command = toCommand(RequestArmyDetails{.Army = 300}), .setUp = joined, .player = 2},
        {.command = toCommand(KeepArmyStrength{.Army = kOwnArmy}),
         .setUp = [](GameState& s) {
             placeOwnArmy(s);
             s.InformerLevel = 1;
             s.ArmyFieldPower[kOwnArmy] = 400;
             s.ArmyCondition[kOwnArmy] = 100;
             s.ArmyExperience[kOwnArmy] = 2000;
             s.ArmyMotivation[kOwnArmy] = 25000;
             s.NationArmyGuidance[LocalNation(s)] = 5000;
             s.ArmySize[kOwnArmy] = 10000;
         }},
        // Foreign affairs.
        {.command = toCommand(GiveDiplomatOrder{.Nation = 3, .Order = 6, .On = 1}),
         .setUp = [](GameState& s) { s.OrderMenace[3][1] = 0; }},
        {.command = toCommand(DeclareWarOn{.Nation = 3}),
         .setUp = [](GameState& s) { s.DiplomacyMatrix[3][47] = s.DiplomacyMatrix[47][3] = 3; }},
        {.command = toCommand(AcceptTributeOffer{}),
         .setUp = [](GameState& s) { OfferTribute(s, 3, 0, 8000); }},
        {.command = toCommand(SendAgents{.Nation = 5, .Mission = 2, .On = 1}),
         .setUp = [](GameState& s) { s.AgentSabotage[5] = 0; }},
        {.command = toCommand(AcceptCredit{.Slot = 1}),
         .setUp = [](GameState& s) {
             s.Credit1State = creditstate::kFree;
             s.CreditAmount1 = 5000;
             s.CreditYears1 = 5;
             s.CreditRate1 = 5;
             s.CreditLender1 = 3;
         }},
        {.command = toCommand(SetCourtAct{.Act = 3, .Count = 4}), .setUp = [](GameState& s) { s.Feasts = 0; }},
        {.command = toCommand(SetDonation{.Confession = 2, .Level = 3}),
         .setUp = [](GameState& s) { s.DonationMoslems = 0; }},
        {.command = toCommand(SetBasicRight{.Right = 2, .Granted = 1}),
         .setUp = [](GameState& s) { s.RepressiveJustice = 0; }},
        {.command = toCommand(SetLibertyOfReligion{.Granted = 0}),
         .setUp = [](GameState& s) {
             s.RealmChristians = 500000;
             s.RealmMoslems = 200000;
             s.RealmPagans = 100000;
             s.PagansSuppressed = s.ChristiansSuppressed = s.MoslemsSuppressed = 0;
         }},
        {.command = toCommand(SetSoldierPay{.Rate = 12}),
         .setUp = [](GameState& s) {
             s.ArmyPayDivisor = 0;
             s.SoldierPayRate = 5;
         }},
        {.command = toCommand(SetManoeuvres{.Count = 2}), .setUp = [](GameState& s) { s.Manoeuvres = 0; }},
        {.command = toCommand(SetWeaponParts{.Part = 1, .On = 1}),
         .setUp = [](GameState& s) {
             s.SmithyCount = 2;
             s.IronPartsProduction = 0;
         }},
        // An army the last tally has not counted yet.
        {.command = toCommand(RecountForces{}), .setUp = placeOwnArmy},
        {.command = toCommand(SetStatIndicator{.Indicator = 2, .Shown = 0})},
        {.command = toCommand(SetStatScale{.Scale = 3})},
        // Person 12 offers his service in the first minister's window.
        {.command = toCommand(EnlistPerson{.Window = 1}),
         .setUp =
             [](GameState& s) {
                 s.PersonOffered[12] = 1;
                 s.CandidateShown[1] = 12;
                 s.CandidateFee[1] = 40;
             }},
        {.command = toCommand(DismissPerson{.Person = 30}),
         .setUp =
             [](GameState& s) {
                 s.PersonEmployed[30] = 1;
                 s.PersonFee[30] = 55;
             }},
        {.command = toCommand(SetRelativeAdministratorsIdle{.On = 1})},
        {.command = toCommand(RetireGrandGrandChildren{}),
         .setUp = [](GameState& s) {
             s.RelativeAlive[150] = 1;
             s.RelativeAge[150] = 17;
             s.RelativeStatus[150] = 3;
         }},
        // A civil war on screen: the army, a talk or exile answer it.
        {.command = toCommand(SendArmyAgainstUnrest{}), .setUp = [](GameState& s) { s.CivilWarEvent = 1; }},
        {.command = toCommand(NegotiateWithRebels{}), .setUp = [](GameState& s) { s.CivilWarEvent = 1; }},
        {.command = toCommand(GoIntoExile{}), .setUp = [](GameState& s) { s.CivilWarEvent = 1; }},
        // The merchant offers cereals for wood; a nation invites an offer.
        {.command = toCommand(AcceptMerchantOffer{}),
         .setUp =
             [](GameState& s) {
                 s.MerchantReceiveGood = 2;
                 s.MerchantGiveGood = 3;
                 s.MerchantReceiveAmount = 400;
                 s.MerchantGiveAmount = 200;
             }},
        {.command = toCommand(OfferNationBarter{.Receive = 2, .Give = 3, .ReceiveSteps = 2, .GiveSteps = 1}),
         .setUp =
             [](GameState& s) {
                 s.TradeOfferNation = 5;
                 s.TradeOfferRoll = 0;
             }},
        // Iceland discovered this year.
        {.command = toCommand(FoundColony{}),
         .setUp = [](GameState& s) { s.ColonySiteState[8] = s.ColonyDiscoveryNews[8] = 1; }},
        {.command = toCommand(ForgetDiscoveredLands{}),
         .setUp = [](GameState& s) { s.ColonySiteState[8] = s.ColonyDiscoveryNews[8] = 1; }},
        {.command = toCommand(SetResearchBudget{.Field = 3, .Position = 120})},
        // The cannon is made and not yet listed.
        {.command = toCommand(ListInventions{}),
         .setUp = [](GameState& s) { s.MilitaryInventions[9] = 1; }},
        // The army's talk on its style page, the player talking himself.
        {.command = toCommand(NegotiationChoice{.Talk = 1, .Choice = 2}),
         .setUp =
             [](GameState& s) {
                 s.WindowVisible[windowIndex(WindowId::armeeverhandlung)] = 1;
                 s.TalkSelfNegotiates[1] = 1;
                 s.TalkPage[1] = 2;
             }},
        {.command = toCommand(NegotiationOffer{.Talk = 1, .Offer = 6}),
         .setUp =
             [](GameState& s) {
                 s.WindowVisible[windowIndex(WindowId::armeeverhandlung)] = 1;
                 s.TalkSelfNegotiates[1] = 1;
                 s.TalkPage[1] = 2;
             }},
        {.command = toCommand(ChooseTreatyGood{.Side = 1, .Item = 5}),
         .setUp = [](GameState& s) { s.WindowVisible[windowIndex(WindowId::handelverhandlung)] = 1; }},
        {.command = toCommand(SetTreatyAmount{.Side = 2, .Steps = 40}),
         .setUp = [](GameState& s) { s.WindowVisible[windowIndex(WindowId::handelverhandlung)] = 1; }},
        // Bavaria offers a groom; the ruler's daughter is the first choice.
        {.command = toCommand(ConfirmWedding{.First = 1, .Second = 0, .Ruler = 0}),
         .setUp =
             [](GameState& s) {
                 s.MarriageOfferNation = 13;
                 s.MarriagePartnerMale = 1;
                 s.MarriagePartnerKinship = 4;
                 s.RelativeAlive[87] = 1;
                 s.RelativeAge[87] = 18;
                 s.RelativeStatus[87] = 10;
                 s.MarriageCandidate[1] = 87;
             }},
    };
    return out;
}

// A core in the sample's world, set up.
std::unique_ptr<Sim> coreFor(const Sample& c) {
    auto sim = std::make_unique<Sim>(23);
    sim->st() = c.world();
    c.setUp(sim->st());
    return sim;
}

// The bytes the command travels in from this machine, read back.
Command throughItsBytes(const GameState& s, const Sample& c) {
    const CommandRow* row = FindCommand(c.command.id);
    const uint16_t type = row->message.fromHost != 0 ? row->message.fromHost : row->message.fromJoined;
    Command back;
    if (type != 0) {
        Payload bytes{};
        EXPECT_TRUE(PayloadForCommand(s, type, c.command, bytes)) << row->name();
        EXPECT_TRUE(CommandFromPayload(type, bytes, back)) << row->name();
    } else {
        EXPECT_TRUE(DecodeCommand(EncodeCommand(c.command), back)) << row->name();
    }
    return back;
}

TEST(CommandTable, EveryCommandIsOneRowWithFieldsThatFitACommand) {
    std::set<std::string> names;
    for (int id = 1; id < static_cast<int>(CommandId::Count); ++id) {
        const CommandRow* row = FindCommand(static_cast<CommandId>(id));
        ASSERT_NE(row, nullptr) << "command " << id << " has no row";
        EXPECT_EQ(static_cast<int>(row->id), id);
        EXPECT_TRUE(names.insert(row->name()).second) << row->name();
        EXPECT_LE(row->info->values, kCommandValues) << row->name();
        EXPECT_NE(row->issuers, 0) << row->name();
    }
    EXPECT_EQ(CommandTable().size(), static_cast<size_t>(CommandId::Count) - 1);
    EXPECT_EQ(FindCommand(CommandId::None), nullptr);
    EXPECT_EQ(FindCommand(CommandId::Count), nullptr);
}

// A row that names a message names one that carries it back, from the
// right sender, with every field of the command in a payload field of its
// name that holds all of its values.
TEST(CommandTable, CarryingMessagesHoldEveryField) {
    for (const CommandRow& row : CommandTable()) {
        for (const auto& [type, from] : {std::pair{row.message.fromHost, MessageFrom::Host},
                                         std::pair{row.message.fromJoined, MessageFrom::Joined}}) {
            if (type == 0) continue;
            SCOPED_TRACE(std::string(row.name()) + " in " + std::to_string(type));
            const MessageRow* m = FindMessage(type);
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->command, row.id);
            EXPECT_EQ(m->from, from);
            for (const record::FieldDesc& f : row.info->fields) {
                bool found = false;
                for (const record::FieldDesc& p : m->payload->fields) {
                    if (p.name != f.name) continue;
                    found = true;
                    EXPECT_EQ(p.count, f.count) << f.name;
                    EXPECT_LE(p.lo, f.lo) << f.name;
                    EXPECT_GE(p.hi, f.hi) << f.name;
                }
                EXPECT_TRUE(found) << f.name;
            }
        }
    }
}

// Issuing a row's command, and issuing it again as read back from its
// bytes, leave the same game; a field out of range is refused and changes
// nothing.
TEST(CommandTable, IssuedAndReadBackFromItsBytesAlikeAndOutOfRangeRefused) {
    const std::vector<Sample> cases = samples();
    std::set<CommandId> covered;
    for (const Sample& c : cases) {
        const CommandRow* row = FindCommand(c.command.id);
        ASSERT_NE(row, nullptr);
        SCOPED_TRACE(row->name());
        covered.insert(row->id);

        auto direct = coreFor(c);
        const uint64_t before = StateHash(direct->st());
        const IssueResult a = direct->issue(c.player, c.command);
        ASSERT_TRUE(a) << a.refused.why;
        EXPECT_NE(StateHash(direct->st()), before) << "the command changes the game";

        auto carried = coreFor(c);
        const Command back = throughItsBytes(carried->st(), c);
        EXPECT_EQ(back, c.command);
        ASSERT_TRUE(carried->issue(c.player, back));
        EXPECT_EQ(GameStateHash(carried->st()), GameStateHash(direct->st()));
        EXPECT_EQ(StateHash(carried->st()), StateHash(direct->st()));

        // Every field one below and one above its range.
        int v = 0;
        for (const record::FieldDesc& f : row->info->fields) {
            for (const int64_t out : {f.lo - 1, f.hi + 1}) {
                if (out < INT32_MIN || out > INT32_MAX) continue;
                Command bad = c.command;
                bad.v[static_cast<size_t>(v)] = static_cast<int32_t>(out);
                auto refused = coreFor(c);
                const uint64_t untouched = StateHash(refused->st());
                EXPECT_FALSE(refused->issue(c.player, bad)) << f.name << " = " << out;
                EXPECT_EQ(StateHash(refused->st()), untouched) << f.name << " = " << out;
            }
            v += f.count;
        }
    }
    EXPECT_EQ(covered.size(), CommandTable().size()) << "a sample for every row";
}

// The core holds the rules the windows used to: the tax ceiling, the
// clerks' maximum, the slow machine's top speed; and a command that no
// message carries is this machine's player's alone.
TEST(CommandTable, TheCoreHoldsTheBounds) {
    Sim sim(2);
    sim.st() = startedWorld();
    GameState& s = sim.st();
    struct Ceiling {
        int max, before, divisor, exempt, ceiling;
    };
    for (const Ceiling c : {Ceiling{40, 0, 0, 0, 40}, Ceiling{40, 30, 2, 0, 15}, Ceiling{40, 30, 2, 1, 0}}) {
        s.MaxTaxRate = static_cast<uint16_t>(c.max);
        s.TaxRateBefore = static_cast<uint8_t>(c.before);
        s.TaxDivisor = static_cast<uint8_t>(c.divisor);
        s.TaxExemption = static_cast<uint8_t>(c.exempt);
        EXPECT_EQ(TaxCeiling(s), c.ceiling);
        EXPECT_TRUE(sim.issue(1, cmd::SetTaxRate{.Rate = static_cast<uint8_t>(c.ceiling)}));
        EXPECT_EQ(s.TaxRate, c.ceiling);
        EXPECT_FALSE(sim.issue(1, cmd::SetTaxRate{.Rate = static_cast<uint8_t>(c.ceiling + 1)}));
        EXPECT_EQ(s.TaxRate, c.ceiling);
    }

    // Tax collectors: 30,000 subjects a step at 2,500 motivation; agents by
    // the nations' alert.
    const int n = LocalNation(s);
    s.NationSubjects[n] = 900'000;
    s.ClerkMotivation = 5000;
    EXPECT_EQ(ClerkStepsMaximum(s, 1), 900'000 / 30000 * 2);
    s.NationAgentAlert[n] = 20;
    EXPECT_EQ(ClerkStepsMaximum(s, 7), 900'000 / 20 * 5 / 60000);
    EXPECT_TRUE(sim.issue(1, cmd::SetClerks{.Kind = 1, .Steps = 60}));
    EXPECT_EQ(s.TaxCollectors, 6000);
    EXPECT_FALSE(sim.issue(1, cmd::SetClerks{.Kind = 1, .Steps = 61}));
    EXPECT_EQ(s.TaxCollectors, 6000);
    // The leading clerks count ten a step, in 16 bits.
    s.NationSubjects[n] = 2'000'000'000;
    ASSERT_TRUE(sim.issue(1, cmd::SetClerks{.Kind = 3, .Steps = 7000}));
    EXPECT_EQ(s.LeadingClerks, 65535);

    s.CpuSpeedClass = 5;
    EXPECT_EQ(MaxGameSpeed(s), 2);
    EXPECT_FALSE(sim.issue(1, cmd::SetGameSpeed{.Speed = 3}));
    s.HostFlag = 1;
    s.MultiplayerMode = 3;
    EXPECT_EQ(MaxGameSpeed(s), 3) << "a network game runs at the host's speed";
    EXPECT_TRUE(sim.issue(1, cmd::SetGameSpeed{.Speed = 3}));

    // Player 2's tax rate never comes to this machine; a joined player sets
    // no speed; a single player's machine issues for no other player.
    EXPECT_FALSE(sim.issue(2, cmd::SetTaxRate{.Rate = 1}));
    s.HostFlag = 0;
    s.ClientFlag = 1;
    EXPECT_FALSE(sim.issue(1, cmd::SetGameSpeed{.Speed = 1}));
    s.ClientFlag = 0;
    s.MultiplayerMode = 0;
    EXPECT_FALSE(sim.issue(2, cmd::OrderArmy{.TargetY = 5, .ForcedMarch = 0, .TargetX = 5, .Army = 276}));
    EXPECT_FALSE(sim.issue(0, cmd::SetGoodsShare{.Share = 5}));
    EXPECT_FALSE(sim.issue(7, cmd::SetGoodsShare{.Share = 5}));
    Command unknown;
    unknown.id = CommandId::Count;
    EXPECT_FALSE(sim.issue(1, unknown));
}

// The replay record of every command reads back as it was; damaged bytes
// are refused.
TEST(CommandTable, ReplayRecordsRefuseDamage) {
    for (const Sample& c : samples()) {
        const std::vector<uint8_t> bytes = EncodeCommand(c.command);
        Command back;
        ASSERT_TRUE(DecodeCommand(bytes, back));
        EXPECT_EQ(back, c.command);
        if (bytes.size() > 1) {
            std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 1);
            EXPECT_FALSE(DecodeCommand(cut, back));
        }
    }
    Command back;
    EXPECT_FALSE(DecodeCommand({}, back));
    const std::vector<uint8_t> unknown = {static_cast<uint8_t>(CommandId::Count)};
    EXPECT_FALSE(DecodeCommand(unknown, back));
    // A tax rate of 200 is no tax rate.
    const std::vector<uint8_t> high = {static_cast<uint8_t>(CommandId::SetTaxRate), 200};
    EXPECT_FALSE(DecodeCommand(high, back));
}

// Applied commands are recorded with their moment and player; refused ones
// are not.
TEST(CommandTable, TheRecordHoldsWhatWasApplied) {
    Sim sim(3);
    sim.st() = startedWorld();
    std::vector<IssuedCommand> record;
    sim.recordCommands(&record);
    sim.advance(500);
    ASSERT_TRUE(sim.issue(1, cmd::SetGoodsShare{.Share = 12}));
    EXPECT_FALSE(sim.issue(1, cmd::SetTaxRate{.Rate = 91}));
    sim.recordCommands(nullptr);
    ASSERT_TRUE(sim.issue(1, cmd::SetGoodsShare{.Share = 13}));
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].at, 500u);
    EXPECT_EQ(record[0].player, 1);
    EXPECT_EQ(record[0].command, toCommand(cmd::SetGoodsShare{.Share = 12}));
}

}  // namespace
}  // namespace kalvor
