// The sounds the receiver plays for what happened on the host: contacts in
// the monthly army list, regions won and lost, structures, removed armies,
// captured tiles and damaged fortifications, each with the sound of the
// table and only while the sound gate is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sim.h"
#include "core/message_payloads.h"
#include "core/messages.h"
#include "multiplayer/receiver.h"

namespace kalvor {
namespace {

constexpr int kLocal = 48;  // player 2's nation
constexpr int kFoe = 7, kFriend = 8;

struct Joined {
    Sim sim{3};
    GameState& s = sim.st();
    Joined() {
        s.ClientFlag = 1;
        s.MultiplayerMode = 3;
        s.LocalPlayer = 2;
        s.DiplomacyMatrix[kFoe][kLocal] = 7;
        s.DiplomacyMatrix[kFriend][kLocal] = 1;
        sim.keepNotices = true;
        s.SoundGate = 2;
    }
    void army(int a, int owner, int kind, int x, int y) {
        s.ArmySize[a] = 100;
        s.ArmyOwner[a] = static_cast<uint8_t>(owner);
        s.ArmyKind[a] = static_cast<uint8_t>(kind);
        s.ArmyPosX[a] = static_cast<uint16_t>(x);
        s.ArmyPosY[a] = static_cast<uint8_t>(y);
    }
    // The sounds played since the last call, as "library.index".
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const Notice& n : sim.takeNotices())
            if (n.kind == NoticeKind::Sound) out.push_back(std::to_string(n.a) + "." + std::to_string(n.b));
        return out;
    }
    template <typename P>
    void receive(int type, const P& p) {
        ASSERT_TRUE(ReceiveMessage(sim, static_cast<uint16_t>(type), 1, EncodePayload(p)));
    }
    void list(int a, int contact) {
        msg::ArmyList m{};
        m.Army[1] = static_cast<int16_t>(a);
        m.PosX[1] = static_cast<int16_t>(s.ArmyPosX[a]);
        m.PosY[1] = s.ArmyPosY[a];
        m.ContactKind[1] = static_cast<uint8_t>(contact);
        m.Army[2] = msg::kArmyListEnd;
        receive(714, m);
    }
};

using Sounds = std::vector<std::vector<std::string>>;  // each case: the sounds either draw may give

bool oneOf(const std::vector<std::string>& got, const Sounds& any) {
    for (const auto& s : any)
        if (got == s) return true;
    return false;
}

// A contact of an own army sounds once, when it starts, by its kind; after
// a month without contact the next one sounds again.
TEST(ReceiverSounds, AnOwnArmysContactSoundsOnceByItsKind) {
    struct Case {
        int kind, contact;
        Sounds sounds;
    };
    const Case cases[] = {
        {1, 1, {{"1.17"}, {"1.18"}}}, {7, 1, {{"1.17"}, {"1.18"}}},  {16, 1, {{"1.17"}, {"1.18"}}},
        {4, 1, {{"1.19"}, {"1.20"}}}, {15, 1, {{"1.19"}, {"1.20"}}}, {9, 1, {{"1.21"}}},
        {12, 1, {{"1.21"}}},          {13, 1, {{"1.22"}, {"1.23"}}}, {2, 2, {{"2.7"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " contact " + std::to_string(c.contact));
        Joined j;
        j.army(300, kLocal, c.kind, 50, 50);
        j.list(300, c.contact);
        EXPECT_TRUE(oneOf(j.sounds(), c.sounds));
        EXPECT_EQ(j.s.SoundGate, 0);
        j.s.SoundGate = 2;
        j.list(300, c.contact);
        EXPECT_TRUE(j.sounds().empty()) << "the contact goes on";
        EXPECT_EQ(j.s.OwnArmyContactState[300], 4);
        j.list(300, 0);
        j.list(300, c.contact);
        EXPECT_TRUE(oneOf(j.sounds(), c.sounds)) << "a new contact";
    }
}

// An own army meeting an army sounds the first fortification about it;
// another nation's army sounds at the player's capitals and fortresses
// only when that nation is hostile. A siege shuts the gate whoever lays
// it; another nation's army at a capital only when it sounded.
TEST(ReceiverSounds, ContactsNearFortificationsAndCapitals) {
    struct Case {
        const char* what;
        int owner, contact, fortAt, fort, fortOwner;
        bool capital;
        std::vector<std::string> sounds;
        int gate;
    };
    const Case cases[] = {
        {"own army, castle beside", kLocal, 3, 1, 1, 0, false, {"2.10"}, 0},
        {"own army, stronghold", kLocal, 3, 1, 2, 0, false, {"2.9"}, 0},
        {"own army, naval port", kLocal, 3, 1, 3, 0, false, {"2.8"}, 0},
        {"own army, ruin only", kLocal, 3, 1, 4, 0, false, {}, 0},
        {"hostile army at our capital", kFoe, 2, 0, 0, 0, true, {"1.24"}, 0},
        {"friendly army at our capital", kFriend, 2, 0, 0, 0, true, {}, 2},
        {"hostile army at our castle", kFoe, 3, 1, 1, kLocal, false, {"1.27"}, 0},
        {"hostile army at our naval port", kFoe, 3, 1, 3, kLocal, false, {"1.25"}, 0},
        {"hostile army at a castle not ours", kFoe, 3, 1, 1, kFriend, false, {}, 0},
        {"friendly army at our castle", kFriend, 3, 1, 1, kLocal, false, {}, 0},
        {"friendly army far from any castle", kFriend, 3, 0, 0, 0, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Joined j;
        j.army(300, c.owner, 1, 50, 50);
        if (c.fortAt) {
            j.s.FortificationLayer(51, 49) = static_cast<uint8_t>(c.fort);
            j.s.OwnerLayer(51, 49) = static_cast<uint8_t>(c.fortOwner);
        }
        if (c.capital) {
            j.s.RegionOwner[12] = kLocal;
            j.s.CapitalX[12] = 49;
            j.s.CapitalY[12] = 51;
        }
        j.list(300, c.contact);
        EXPECT_EQ(j.sounds(), c.sounds);
        EXPECT_EQ(j.s.SoundGate, c.gate);
    }
}

// With the gate shut nothing sounds, but the contact is noted.
TEST(ReceiverSounds, TheGateShutsEverySound) {
    Joined j;
    j.s.SoundGate = 1;
    j.army(300, kLocal, 1, 50, 50);
    j.list(300, 1);
    EXPECT_TRUE(j.sounds().empty());
    EXPECT_EQ(j.s.OwnArmyContactState[300], 1);
    EXPECT_EQ(j.s.SoundGate, 1);
}

// A region lost or won sounds; a region changing hands between others
// shuts the gate; an unchanged list leaves it open.
TEST(ReceiverSounds, RegionsLostAndWon) {
    struct Case {
        const char* what;
        int before, after;
        std::vector<std::string> sounds;
        int gate;
    };
    const Case cases[] = {
        {"lost", kLocal, kFoe, {"2.0"}, 0},
        {"won", kFoe, kLocal, {"2.15"}, 0},
        {"between others", kFoe, kFriend, {}, 0},
        {"no change", kFoe, kFoe, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Joined j;
        msg::RegionOwners m;
        for (int r = 1; r <= kRegionCount; ++r) {
            j.s.RegionOwner[r] = j.s.HeardRegionOwner[r] = 3;
            m.Owner[r] = 3;
        }
        j.s.RegionOwner[20] = j.s.HeardRegionOwner[20] = static_cast<uint8_t>(c.before);
        m.Owner[20] = static_cast<uint8_t>(c.after);
        j.receive(730, m);
        EXPECT_EQ(j.sounds(), c.sounds);
        EXPECT_EQ(j.s.SoundGate, c.gate);
        EXPECT_EQ(j.s.RegionOwner[20], c.after);
    }
}

// Armies the host removed: a beaten own army by its kind, a beaten hostile
// army beside an own one by its kind, an own army gone home (the gate
// stays open), one worn out without a sound.
TEST(ReceiverSounds, RemovedArmies) {
    struct Case {
        const char* what;
        int owner, kind, reason;
        Sounds sounds;
        int gate;
    };
    const Case cases[] = {
        {"own heavy infantry beaten", kLocal, 2, 1, {{"1.28"}}, 0},
        {"own heavy cavalry beaten", kLocal, 5, 1, {{"1.30"}}, 0},
        {"own mounted archers beaten", kLocal, 6, 1, {{"1.31"}}, 0},
        {"own camel warriors beaten", kLocal, 15, 1, {{"1.31"}}, 0},
        {"own catapults beaten", kLocal, 9, 1, {{"1.32"}}, 0},
        {"own galleys beaten", kLocal, 13, 1, {{"1.33"}}, 0},
        {"own archers beaten", kLocal, 7, 1, {{"1.29"}}, 0},
        {"hostile light cavalry beaten beside us", kFoe, 4, 1, {{"2.12"}}, 0},
        {"hostile siege towers beaten beside us", kFoe, 10, 1, {{"2.13"}}, 0},
        {"hostile ships beaten beside us", kFoe, 14, 1, {{"2.14"}}, 0},
        {"hostile infantry beaten beside us", kFoe, 1, 1, {{"2.11"}}, 0},
        {"friendly army beaten beside us", kFriend, 1, 1, {{}}, 0},
        {"own army gone home", kLocal, 1, 2, {{"2.22"}, {"2.23"}}, 2},
        {"own army worn out", kLocal, 1, 3, {{}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Joined j;
        j.army(40, c.owner, c.kind, 60, 60);
        j.army(300, kLocal, 1, 61, 61);
        j.receive(779, msg::ArmyRemoved{.Army = 40, .Reason = static_cast<uint8_t>(c.reason)});
        EXPECT_TRUE(oneOf(j.sounds(), c.sounds));
        EXPECT_EQ(j.s.SoundGate, c.gate);
        EXPECT_EQ(j.s.ArmyPosX[40], 0);
    }
}

// A tile taken and a fortification damaged sound by the fortification.
TEST(ReceiverSounds, CapturesAndDamagedFortifications) {
    struct Case {
        const char* what;
        int type, army, fort, tileOwner, newFort;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"we take a castle", 780, 300, 1, kFoe, 0, {"2.18"}},
        {"we take a stronghold", 780, 300, 2, kFoe, 0, {"2.17"}},
        {"we take a naval port", 780, 300, 3, kFoe, 0, {"2.16"}},
        {"our stronghold is taken", 780, 40, 2, kLocal, 0, {"2.2"}},
        {"our castle is taken", 780, 40, 1, kLocal, 0, {"2.3"}},
        {"our castle is damaged", 781, 40, 1, kLocal, 4, {"2.6"}},
        {"our naval port is damaged", 781, 40, 3, kLocal, 8, {"2.4"}},
        {"a hostile stronghold beside us is damaged", 781, 300, 2, kFoe, 5, {"2.20"}},
        {"a friendly castle beside us is damaged", 781, 300, 1, kFriend, 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Joined j;
        j.army(40, kFoe, 1, 70, 70);
        j.army(300, kLocal, 1, 71, 70);
        j.s.FortificationLayer(70, 71) = static_cast<uint8_t>(c.fort);
        j.s.OwnerLayer(70, 71) = static_cast<uint8_t>(c.tileOwner);
        if (c.type == 780)
            j.receive(780, msg::TileTaken{.Motivation = 1, .Experience = 1, .Army = static_cast<int16_t>(c.army),
                                          .TileX = 70, .TileY = 71});
        else
            j.receive(781, msg::FortChanged{.Motivation = 1, .Experience = 1, .Army = static_cast<int16_t>(c.army),
                                            .TileX = 70, .TileY = 71, .FortValue = static_cast<uint8_t>(c.newFort)});
        EXPECT_EQ(j.sounds(), c.sounds);
        EXPECT_EQ(j.s.SoundGate, 0);
    }
}

// A tile's structures changed: the player's own tile, or a hostile one
// beside an own army.
TEST(ReceiverSounds, StructuresOfATile) {
    struct Case {
        const char* what;
        int owner, settlement;
        Sounds sounds;
    };
    const Case cases[] = {
        {"our town", kLocal, 2, {{"2.24"}, {"2.25"}}},
        {"a hostile town beside us", kFoe, 2, {{"2.26"}, {"2.27"}}},
        {"a friendly town beside us", kFriend, 2, {{}}},
        {"a tile without structures", kLocal, 0, {{}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Joined j;
        j.army(300, kLocal, 1, 80, 80);
        j.s.SettlementLayer(81, 81) = static_cast<uint8_t>(c.settlement);
        j.s.OwnerLayer(81, 81) = static_cast<uint8_t>(c.owner);
        j.receive(738, msg::TileInstallations{.Fortification = 0, .AgrarianDepot = 0, .ObservationPost = 0,
                                              .Settlement = 3, .TileX = 81, .TileY = 81});
        EXPECT_TRUE(oneOf(j.sounds(), c.sounds));
        EXPECT_EQ(j.s.SettlementLayer(81, 81), 3);
    }
}

}  // namespace
}  // namespace kalvor
