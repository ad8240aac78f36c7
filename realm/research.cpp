#include "realm/research.h"

#include "core/command_list.h"
#include "core/game_clock.h"
#include "core/sim.h"
#include "turn/realm/research.h"

namespace kalvor {

namespace {

using S = InventionSource;
constexpr InventionEntry kEntries[kInventionEntries] = {
    {S::Military, military::kCannon, "Canon"},
    {S::Military, military::kMusket, "Musket"},
    {S::Military, military::kGunpowder, "Gunpowder"},
    {S::Military, military::kGreekSeefire, "Greek Seefire"},
    {S::Military, military::kAlloy, "Alloy"},
    {S::Military, military::kCrossbow, "Crossbow"},
    {S::Military, military::kTurkishBow, "Turkish Bow"},
    {S::Military, military::kChainedArmour, "Chained Armour"},
    {S::Military, military::kSeaCatapult, "Sea-Catapult"},
    {S::Military, military::kHelepolis, "Helepolis"},
    {S::Military, military::kCombustibleProjectile, "Combustible projectile"},
    {S::Military, military::kNordicShips, "Nordic Ships"},
    {S::Military, military::kSailingShips, "Sailing Ships"},
    {S::Military, military::kLongbow, "Longbow"},
    {S::Military, military::kBoltBallista, "Bolt Ballista"},
    {S::Military, military::kThoroughbredHorse, "Thoroughbred Horse"},
    {S::Military, military::kRaceOfCamels, "Race Of Camels"},
    {S::ColonySite, 1, "Discovery Of Sahel"},
    {S::ColonySite, 2, "Discovery Of Eastern Afri"},
    {S::ColonySite, 3, "Discovery Of Western Afri"},
    {S::ColonySite, 4, "Discovery Of The Canaries"},
    {S::ColonySite, 5, "Discovery Of Azores"},
    {S::ColonySite, 6, "Discovery Of America"},
    {S::ColonySite, 7, "Discovery Of Greenland"},
    {S::ColonySite, 8, "Discovery Of Island"},
    {S::ColonySite, 9, "Discovery Of Faeroe"},
    {S::ColonySite, 10, "Discovery Of Spitsbergen"},
    {S::ColonySite, 11, "Discovery Of China"},
    {S::Agrarian, agrarian::kCropRotation, "Crop Rotation"},
    {S::Agrarian, agrarian::kNewKindOfCereals, "New Kind Of Cereals"},
    {S::Agrarian, agrarian::kIrrigation, "Irrigation"},
    {S::Agrarian, agrarian::kPotato, "Potato"},
    {S::Agrarian, agrarian::kCorn, "Corn"},
    {S::Military, military::kChivalry, "Chivalry"},
    {S::Building, civil::kBastions, "Bastions"},
    {S::Building, civil::kTunnels, "Tunnels"},
    {S::Building, civil::kImprovedConstruction, "Improved Construction"},
    {S::Building, civil::kCoordinatedAdministration, "Coordinated Administratio"},
    {S::Building, civil::kBookkeeping, "Bookkeeping"},
    {S::Building, civil::kDevelopmentOfTeachings, "Development Of Teachings"},
    {S::Building, civil::kMedicalDevelopment, "Medical Development"},
    {S::Building, civil::kMedicinalHerb, "Medicinal Herb"},
    {S::Geology, geology::kGold, "Gold-Mine"},
    {S::Geology, geology::kSilver, "Silver-Mine"},
    {S::Geology, geology::kCopper, "Copper-Mine"},
    {S::Geology, geology::kTin, "Tin-Mine"},
    {S::Geology, geology::kSalt, "Salt-Mine"},
    {S::Geology, geology::kIron, "Iron-Mine"},
    {S::Geology, geology::kMarble, "Marble-Mine"},
};

bool isEntry(int k) { return k >= 1 && k <= kInventionEntries; }

void listTick(Sim& sim, int) { UpdateInventionList(sim.st()); }

constexpr ClockRow kResearchClockRows[] = {
    // Off in the window's layout; it runs with the other game timers, also
    // while the window is closed, so that the list keeps the order in
    // which the inventions came. The window's own timer only redraws.
    {.name = "fortschritt.Timer1", .interval = 9200, .enabledAtStart = false, .work = listTick},
};

}  // namespace

const InventionEntry& InventionListEntry(int k) {
    static constexpr InventionEntry kNone{S::Military, 0, ""};
    return isEntry(k) ? kEntries[k - 1] : kNone;
}

bool InventionEntryMade(const GameState& s, int k) {
    if (!isEntry(k)) return false;
    const InventionEntry& e = kEntries[k - 1];
    switch (e.source) {
        case S::Military: return s.MilitaryInventions[e.index] == 1;
        case S::ColonySite: return s.ColonySiteState[e.index] == 1;
        case S::Agrarian: return s.AgrarianInventions[e.index] == 1;
        case S::Building: return s.BuildingInventions[e.index] == 1;
        case S::Geology: return s.GeologyFinds[e.index] == 1;
    }
    return false;
}

void UpdateInventionList(GameState& s) {
    int listed = 0;
    for (int k = 1; k <= kInventionEntries; ++k) listed += s.InventionListed[k] != 0 ? 1 : 0;
    for (int k = 1; k <= kInventionEntries && listed < kInventionSlots; ++k) {
        if (s.InventionListed[k] != 0 || !InventionEntryMade(s, k)) continue;
        s.InventionListed[k] = 1;
        ++listed;
    }
    RebuildInventionNames(s);
}

// The names follow from which entries are listed alone, so that a loaded
// game shows the list exactly as the saved one did (the file keeps the
// listed flags, not the names): the slots hold them in the table's order.
void RebuildInventionNames(GameState& s) {
    for (int slot = 1; slot <= kInventionSlots; ++slot) s.InventionNames[slot] = "";
    int slot = 0;
    for (int k = 1; k <= kInventionEntries && slot < kInventionSlots; ++k)
        if (s.InventionListed[k] != 0) s.InventionNames[++slot] = kEntries[k - 1].text;
}

void AddResearchClockRows(GameClock& clock) {
    for (const ClockRow& r : kResearchClockRows) clock.add(r);
}

// ---- The player's decisions ------------------------------------------------

// A bar's position sets its field's budget in steps of 10 gold.
Refusal CheckSetResearchBudget(const GameState&, int, const cmd::SetResearchBudget&) { return {}; }
int ApplySetResearchBudget(Sim& sim, int, const cmd::SetResearchBudget& c) {
    ResearchBudget(sim.st(), c.Field) = static_cast<uint16_t>(c.Position * 10);
    return 0;
}

// The window is shown or refreshed: what was made since is listed.
Refusal CheckListInventions(const GameState&, int, const cmd::ListInventions&) { return {}; }
int ApplyListInventions(Sim& sim, int, const cmd::ListInventions&) {
    UpdateInventionList(sim.st());
    return 0;
}

}  // namespace kalvor
