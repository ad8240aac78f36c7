// A player's agents against another player's nation in a network game, as
// the machines tell one another of the deed: a relative or an adviser
// killed, the regions' prosperity or moods lowered, people converted, an
// agent caught (JoinedAgentKill .. JoinedAgentsCaught to the host,
// HostAgentKill .. HostAgentsCaught from it to the target's player).
#pragma once

namespace kalvor {

struct GameState;

// A running network game: the local player's agents struck nation `target`
// (47..52, another player's). A joined player tells the host, which passes
// it on; the host tells the target's player alone (nothing for a player
// no longer in the session).

// A relative (agent_loss::kRelative) or an adviser (kAdviser) of the
// target's ruler was killed (HostAgentKill or JoinedAgentKill).
void PostNetAgentKill(GameState& st, int target, int loss);
// The target's regions lost prosperity; every region's leaves
// (HostAgentDamage or JoinedAgentDamage).
void PostNetAgentDamage(GameState& st, int target);
// Missionaries converted people of the target's region `region`; its
// believers leave (HostAgentConversion or JoinedAgentConversion).
void PostNetAgentConversion(GameState& st, int region, int target);
// The target's regions' moods fell; every region's leaves (HostAgentUnrest
// or JoinedAgentUnrest).
void PostNetAgentUnrest(GameState& st, int target);
// An agent of the local player was caught in the target's realm
// (HostAgentsCaught or JoinedAgentsCaught).
void PostNetAgentsCaught(GameState& st, int target);

}  // namespace kalvor
