// What a joined player's machine tells the host once a year of its realm
// (the figures of each of its regions, its troop values, armies and
// relations), and how the host takes it.
#pragma once

#include "core/record.h"
#include "core/message_payloads.h"

namespace kalvor {

struct GameState;

// Region r's figures (RegionUpload).
msg::RegionUpload RegionUploadOf(const GameState& st, int r);
// Player p's troop values, the motivation and experience of its twenty
// armies, its nation's guidance and army experience and its relations
// (NationUpload).
msg::NationUpload NationUploadOf(const GameState& st, int player);
// At the host: the upload's values go into the tables of its player (the
// relations into that nation's row only); values out of range are left,
// and the nation's guidance and army experience stop at what their
// fields hold.
void StoreNationUpload(GameState& st, const msg::NationUpload& m, const record::Check& check);
// At the host: a joined player's figures of one of its regions as the
// host takes them: its people and volunteers no fewer than none, each
// confession no more than its people, the volunteers no more than its
// people nor than the host's count can have given it in the report period
// (core/report_ledger.h). False when the people, the prosperity or the
// mood pass what the player's realm can have brought in the period: the
// report is refused.
bool BoundRegionUpload(GameState& st, msg::RegionUpload& m);
// At the host: whether a joined player's nation upload names no troop
// value past what the research and the persons in service can give its
// people's troops.
bool TroopValuesWithinReach(const GameState& st, const msg::NationUpload& m);

}  // namespace kalvor
