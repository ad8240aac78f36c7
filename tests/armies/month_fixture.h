// A bare core on an all-meadow map for the month's army rules: the local
// player is player 1 (nation 47), nations 3 and 9 are at war with each
// other and with the player, and armies are placed by slot.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/sim.h"
#include "armies/monthly_phases.h"

namespace kalvor::testing {

struct MonthFixture : ::testing::Test {
    Sim sim{1};
    GameState& st = sim.st();

    MonthFixture() { resetWorld(); }

    // The world as a fresh fixture has it, for tables that set up one case
    // after another.
    void resetWorld() {
        st = *std::make_unique<GameState>();
        sim.keepNotices = true;
        st.LocalPlayer = 1;
        st.TerrainCodeLayer.fill(terrain::kMeadow);
        for (int n = 1; n <= kNationCount; ++n) {
            st.NationArmyGuidance[n] = 1000;
            for (int m = 1; m <= kNationCount; ++m) st.DiplomacyMatrix[n][m] = n == m ? relation::kSelf : relation::kPeace;
        }
        for (int n : {3, 9, 47})
            for (int m : {3, 9, 47})
                if (n != m) st.DiplomacyMatrix[n][m] = relation::kWar;
    }

    void army(int a, int x, int y, int owner, int kind = troop::kLightInfantry, int size = 1000) {
        st.ArmyPosX[a] = static_cast<uint16_t>(x);
        st.ArmyPosY[a] = static_cast<uint8_t>(y);
        st.ArmyOwner[a] = static_cast<uint8_t>(owner);
        st.ArmyKind[a] = static_cast<uint8_t>(kind);
        st.ArmySize[a] = static_cast<uint16_t>(size);
        st.ArmyFieldPower[a] = 4;
        st.ArmySiegePower[a] = 2;
        st.ArmyCondition[a] = 100;
        st.ArmyMotivation[a] = 10000;
        st.ArmyExperience[a] = 1000;
        st.ArmySupply[a] = 100;
        st.ArmyMarchFactor[a] = 2;
        st.ArmyTerrainSpeed[a] = 4;
        st.ArmyExhaustion[a] = 0;
        st.ArmyRetreating[a] = 0;
        st.ArmyContactKind[a] = contact::kNone;
        st.ArmyBattleSound[a] = 0;
    }

    void contactArmy(int a, int o) {
        st.ArmyContactKind[a] = contact::kArmy;
        st.ArmyContactArmy[a] = static_cast<uint16_t>(o);
        st.ArmyContactKind[o] = contact::kArmy;
        st.ArmyContactArmy[o] = static_cast<uint16_t>(a);
    }

    // Reseeds the generator with the first seed whose draws pass `wanted`
    // (called on a copy of the generator), so that a scenario sees the
    // draws it needs.
    void seedWhere(const std::function<bool(Sim&)>& wanted) {
        for (uint64_t seed = 1; seed < 100000; ++seed) {
            sim.reseed(seed);
            if (wanted(sim)) {
                sim.reseed(seed);
                return;
            }
        }
        FAIL() << "no seed gives the draws";
    }

    // The sounds played since the last call, as (library, index).
    std::vector<std::pair<int, int>> sounds() {
        std::vector<std::pair<int, int>> out;
        for (const Notice& n : sim.takeNotices())
            if (n.kind == NoticeKind::Sound) out.emplace_back(n.a, n.b);
        return out;
    }
};

}  // namespace kalvor::testing
