// A player's troop values at their most, and uploads of them a step above,
// for the tests of what a joined player's nation upload may carry.
#pragma once

#include <vector>

#include "armies/monthly_phases.h"
#include "core/message_payloads.h"
#include "state/game_state.h"
#include "turn/realm/research.h"

namespace kalvor::testing {

// The local player's troop values as the force tally gives them with every
// military invention made and every person in service, for its people
// (the Normans' own bonus with them).
inline void TallyEveryInventionAndPerson(GameState& s, int people) {
    s.PlayerPeople[s.LocalPlayer] = static_cast<uint8_t>(people);
    s.NormanBonus = people == 5 ? 1 : 0;
    for (int i = 1; i <= military::kCount; ++i) s.MilitaryInventions[i] = 1;
    for (int p = 1; p <= kPersonCount; ++p) s.PersonEmployed[p] = 1;
    TallyNationForces(s);
}

// Upload m with one of its troop values a step higher, for each of them.
inline std::vector<msg::NationUpload> EachTroopValueAStepAbove(const msg::NationUpload& m) {
    std::vector<msg::NationUpload> above;
    auto raised = [&](auto change) {
        above.push_back(m);
        change(above.back());
    };
    for (int i = 1; i <= 10; ++i) {
        raised([i](msg::NationUpload& u) { ++u.FieldPower[i]; });
        raised([i](msg::NationUpload& u) { ++u.SiegePower[i]; });
    }
    for (int i = 1; i <= 6; ++i) {
        raised([i](msg::NationUpload& u) { ++u.DeviceFieldPower[i]; });
        raised([i](msg::NationUpload& u) { ++u.DeviceSiegePower[i]; });
    }
    for (int k = 1; k <= 16; ++k) raised([k](msg::NationUpload& u) { ++u.Speed[k]; });
    return above;
}

}  // namespace kalvor::testing
