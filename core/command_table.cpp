// The table of the player's decisions, and the one door through which they
// change the game.
#include <algorithm>

#include "core/command_list.h"
#include "core/commands.h"
#include "core/sim.h"
#include "state/net_role.h"
#include "core/outbox.h"

namespace kalvor {

// Each command's check and apply are written beside the rule they drive;
// the table needs only their declarations.
#define KALVOR_COMMAND_HANDLERS(Name)                                      \
    Refusal Check##Name(const GameState&, int player, const cmd::Name&); \
    int Apply##Name(Sim&, int player, const cmd::Name&);
KALVOR_COMMAND_HANDLERS(SetTaxRate)
KALVOR_COMMAND_HANDLERS(SetGoodsShare)
KALVOR_COMMAND_HANDLERS(SetRegionalRates)
KALVOR_COMMAND_HANDLERS(SetRegionTaxRate)
KALVOR_COMMAND_HANDLERS(SetRegionGoodsShare)
KALVOR_COMMAND_HANDLERS(SetClerks)
KALVOR_COMMAND_HANDLERS(SetClerkPay)
KALVOR_COMMAND_HANDLERS(SetGameSpeed)
KALVOR_COMMAND_HANDLERS(QuitGame)
KALVOR_COMMAND_HANDLERS(ChangeSetting)
KALVOR_COMMAND_HANDLERS(ChooseMapType)
KALVOR_COMMAND_HANDLERS(ChooseDifficulty)
KALVOR_COMMAND_HANDLERS(RestoreDefaultSettings)
KALVOR_COMMAND_HANDLERS(StartTheGame)
KALVOR_COMMAND_HANDLERS(BuildInCapital)
KALVOR_COMMAND_HANDLERS(BuildOnMap)
KALVOR_COMMAND_HANDLERS(RecruitInCapital)
KALVOR_COMMAND_HANDLERS(RecruitInFortress)
KALVOR_COMMAND_HANDLERS(OrderArmy)
KALVOR_COMMAND_HANDLERS(SetForcedMarch)
KALVOR_COMMAND_HANDLERS(EndExhaustedMarch)
KALVOR_COMMAND_HANDLERS(RequestArmyDetails)
KALVOR_COMMAND_HANDLERS(GiveDiplomatOrder)
KALVOR_COMMAND_HANDLERS(DeclareWarOn)
KALVOR_COMMAND_HANDLERS(AcceptTributeOffer)
KALVOR_COMMAND_HANDLERS(SendAgents)
KALVOR_COMMAND_HANDLERS(AcceptCredit)
KALVOR_COMMAND_HANDLERS(SetCourtAct)
KALVOR_COMMAND_HANDLERS(SetDonation)
KALVOR_COMMAND_HANDLERS(SetBasicRight)
KALVOR_COMMAND_HANDLERS(SetLibertyOfReligion)
KALVOR_COMMAND_HANDLERS(SetSoldierPay)
KALVOR_COMMAND_HANDLERS(SetManoeuvres)
KALVOR_COMMAND_HANDLERS(SetWeaponParts)
KALVOR_COMMAND_HANDLERS(RecountForces)
KALVOR_COMMAND_HANDLERS(SetStatIndicator)
KALVOR_COMMAND_HANDLERS(SetStatScale)
#undef KALVOR_COMMAND_HANDLERS

namespace {
using namespace cmd;

const std::vector<CommandRow>& table() {
    static const std::vector<CommandRow> rows = {
        CommandRow::of<SetTaxRate, CheckSetTaxRate, ApplySetTaxRate>({}),
        CommandRow::of<SetGoodsShare, CheckSetGoodsShare, ApplySetGoodsShare>({}),
        CommandRow::of<SetRegionalRates, CheckSetRegionalRates, ApplySetRegionalRates>({}),
        CommandRow::of<SetRegionTaxRate, CheckSetRegionTaxRate, ApplySetRegionTaxRate>({}),
        CommandRow::of<SetRegionGoodsShare, CheckSetRegionGoodsShare, ApplySetRegionGoodsShare>({}),
        CommandRow::of<SetClerks, CheckSetClerks, ApplySetClerks>({}),
        CommandRow::of<SetClerkPay, CheckSetClerkPay, ApplySetClerkPay>({}),
        CommandRow::of<SetGameSpeed, CheckSetGameSpeed, ApplySetGameSpeed>({.issuers = kSingleOrHost}),
        CommandRow::of<QuitGame, CheckQuitGame, ApplyQuitGame>({}),
        CommandRow::of<ChangeSetting, CheckChangeSetting, ApplyChangeSetting>({.issuers = kSingleOrHost}),
        CommandRow::of<ChooseMapType, CheckChooseMapType, ApplyChooseMapType>({.issuers = kSingleOrHost}),
        CommandRow::of<ChooseDifficulty, CheckChooseDifficulty, ApplyChooseDifficulty>({.issuers = kSingleOrHost}),
        CommandRow::of<RestoreDefaultSettings, CheckRestoreDefaultSettings, ApplyRestoreDefaultSettings>(
            {.issuers = kSingleOrHost}),
        CommandRow::of<StartTheGame, CheckStartTheGame, ApplyStartTheGame>({.issuers = kSingleOrHost}),
        CommandRow::of<BuildInCapital, CheckBuildInCapital, ApplyBuildInCapital>(
            {.message = {.fromHost = 739, .fromJoined = 751}}),
        CommandRow::of<BuildOnMap, CheckBuildOnMap, ApplyBuildOnMap>({}),
        CommandRow::of<RecruitInCapital, CheckRecruitInCapital, ApplyRecruitInCapital>({}),
        CommandRow::of<RecruitInFortress, CheckRecruitInFortress, ApplyRecruitInFortress>({}),
        CommandRow::of<OrderArmy, CheckOrderArmy, ApplyOrderArmy>({.message = {.fromJoined = 753}}),
        CommandRow::of<SetForcedMarch, CheckSetForcedMarch, ApplySetForcedMarch>({}),
        CommandRow::of<EndExhaustedMarch, CheckEndExhaustedMarch, ApplyEndExhaustedMarch>({}),
        CommandRow::of<RequestArmyDetails, CheckRequestArmyDetails, ApplyRequestArmyDetails>(
            {.issuers = kJoinedPlayer, .message = {.fromJoined = 748}}),
        // Foreign affairs: each machine's player gives his own orders and
        // sends his own agents, and no message carries them; the relations
        // a declaration or an accepted tribute changes travel as the
        // player's column of the relations (761, 786) when the nations'
        // answers post it.
        CommandRow::of<GiveDiplomatOrder, CheckGiveDiplomatOrder, ApplyGiveDiplomatOrder>({}),
        CommandRow::of<DeclareWarOn, CheckDeclareWarOn, ApplyDeclareWarOn>({}),
        CommandRow::of<AcceptTributeOffer, CheckAcceptTributeOffer, ApplyAcceptTributeOffer>({}),
        CommandRow::of<SendAgents, CheckSendAgents, ApplySendAgents>({}),
        CommandRow::of<AcceptCredit, CheckAcceptCredit, ApplyAcceptCredit>({}),
        CommandRow::of<SetCourtAct, CheckSetCourtAct, ApplySetCourtAct>({}),
        CommandRow::of<SetDonation, CheckSetDonation, ApplySetDonation>({}),
        CommandRow::of<SetBasicRight, CheckSetBasicRight, ApplySetBasicRight>({}),
        CommandRow::of<SetLibertyOfReligion, CheckSetLibertyOfReligion, ApplySetLibertyOfReligion>({}),
        CommandRow::of<SetSoldierPay, CheckSetSoldierPay, ApplySetSoldierPay>({}),
        CommandRow::of<SetManoeuvres, CheckSetManoeuvres, ApplySetManoeuvres>({}),
        CommandRow::of<SetWeaponParts, CheckSetWeaponParts, ApplySetWeaponParts>({}),
        CommandRow::of<RecountForces, CheckRecountForces, ApplyRecountForces>({}),
        CommandRow::of<SetStatIndicator, CheckSetStatIndicator, ApplySetStatIndicator>({}),
        CommandRow::of<SetStatScale, CheckSetStatScale, ApplySetStatScale>({}),
    };
    return rows;
}

IssueResult refuse(const char* why) { return IssueResult{Refusal{why}}; }

// The issuer bit of the part player p plays on this machine's game.
uint8_t issuerOf(const GameState& s, int player) {
    switch (RoleOfPlayer(s, player)) {
    case NetRole::Single: return kSinglePlayer;
    case NetRole::Host: return kHost;
    case NetRole::Joined: return kJoinedPlayer;
    }
    return 0;
}

// The message that carries the row's command from a machine of that role.
uint16_t carrierFrom(const CommandRow& row, NetRole role) {
    return role == NetRole::Host ? row.message.fromHost : role == NetRole::Joined ? row.message.fromJoined : 0;
}
}  // namespace

std::span<const CommandRow> CommandTable() { return table(); }

const CommandRow* FindCommand(CommandId id) {
    for (const CommandRow& r : table())
        if (r.id == id) return &r;
    return nullptr;
}

IssueResult Sim::issue(int player, const Command& c) {
    const CommandRow* row = FindCommand(c.id);
    if (!row) return refuse("no such command");
    GameState& s = st();
    if (player < 1 || player > kPlayerCount) return refuse("no such player");
    const bool local = player == s.LocalPlayer;
    const NetRole role = RoleOfPlayer(s, player);
    // A command that no message carries is this machine's player's alone;
    // another player's arrives only in a network game, by its message.
    if (!local && (PhaseOf(s) == NetPhase::None || carrierFrom(*row, role) == 0))
        return refuse("the command is not this player's to give here");
    if ((row->issuers & issuerOf(s, player)) == 0) return refuse("the player's part does not give this command");
    for (int i = row->info->values; i < kCommandValues; ++i)
        if (c.v[static_cast<size_t>(i)] != 0) return refuse("a value beyond the command's fields");
    if (!row->info->inRange(c.v.data())) return refuse("a field is out of its range");
    if (const Refusal r = row->check(s, player, c)) return IssueResult{r};
    const int code = row->apply(*this, player, c);
    if (recorder_) recorder_->push_back(IssuedCommand{clock_.now(), player, c});
    // The command goes to the other players where its row names a message.
    if (local && PhaseOf(s) != NetPhase::None)
        if (const uint16_t type = carrierFrom(*row, role)) {
            OutgoingMessage m;
            m.type = type;
            if (PayloadForCommand(s, type, c, m.payload)) PostMessage(s, m);
        }
    IssueResult done;
    done.code = code;
    return done;
}

std::vector<uint8_t> EncodeCommand(const Command& c) {
    const CommandRow* row = FindCommand(c.id);
    if (!row) return {};
    std::vector<uint8_t> out(1 + row->info->bytes);
    out[0] = static_cast<uint8_t>(c.id);
    row->info->encode(c.v.data(), out.data() + 1);
    return out;
}

bool DecodeCommand(std::span<const uint8_t> bytes, Command& out) {
    if (bytes.empty()) return false;
    const CommandRow* row = FindCommand(static_cast<CommandId>(bytes[0]));
    if (!row || bytes.size() != 1 + row->info->bytes) return false;
    Command c;
    c.id = row->id;
    row->info->decode(bytes.data() + 1, c.v.data());
    if (!row->info->inRange(c.v.data())) return false;
    out = c;
    return true;
}

}  // namespace kalvor
