/*
 * Keeps the ruler's family over the years. Yearly draws bring births, deaths and careers into
 * numbered relative slots, and computer nations offer marriages that the player answers with a
 * command. Each draw (TakeBirths, TakeRelativeDeath, TakeComingOfAge, TakeMarriageOffer) writes
 * what happened into GameState fields, and the matching view reads them back to pick text groups
 * of the event data file and fill labels. Slots are tied by fixed ranges: the couple table says
 * which slots bear children into which ranges, the death table gives each range its odds, and
 * WeddingSlotOf names the slot that takes each relative's spouse. A relative's status holds the
 * career, with 100 added on marriage; CheckConfirmWedding relies on this through
 * MarriageCandidateFor before ApplyConfirmWedding fills the spouse's slot.
 */
#include "events/family.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/command_list.h"
#include "core/sim.h"
#include "events/event_data.h"
#include "events/event_windows.h"
#include "events/marriage_names.h"
#include "state/guarded.h"
#include "world/gen/person_names.h"

namespace kalvor {

namespace {

// Slots run from 1 to kRelativeSlots; 0 fails this test and serves as "none" in BirthSlot,
// AdultSlot and the marriage candidates.
bool isSlot(int s) { return s >= 1 && s <= kRelativeSlots; }
bool lives(const GameState& s, int slot) { return isSlot(slot) && s.RelativeAlive[slot] != 0; }

// A couple bears no more children once the age slot its couple row names reaches 40; a relative
// takes a career from 17.
constexpr int kChildbearingAge = 40;
constexpr int kComingOfAge = 17;
// Slot 75 holds the ruler's wife; once Year passes 70, she bears no more children.
constexpr int kRulersWife = 75;
constexpr int kLastYearOfTheWifesChildren = 70;

// Rows are numbered from 1 in table order, and that number also names the birth text group, so
// reordering rows changes which text a birth shows.
constexpr BirthCouples kCouples[kBirthRows] = {
    {1, 1, 1, 1, 7, 9, 79, 81},           // father and mother
    {3, 4, 2, 2, 13, 15, 16, 18},         // uncles and aunts
    {75, 75, 0, 0, 19, 23, 87, 91},       // the ruler's wife
    {7, 9, 3, 3, 29, 36, 37, 44},         // brothers and their wives
    {76, 78, 3, 3, 29, 36, 37, 44},       // sisters' husbands and the sisters
    {19, 23, 5, 5, 45, 59, 60, 74},       // sons and their wives
    {82, 86, 5, 5, 45, 59, 60, 74},       // daughters' husbands and the daughters
    {45, 59, 69, 69, 144, 157, 159, 170}, // grandsons and their wives
    {60, 74, 69, 69, 144, 157, 159, 170}, // granddaughters and their husbands
};

// The mother and the father die one year in twenty, the others one in 35.
constexpr DeathGroup kDeaths[kDeathRows] = {
    {2, 2, 20},     {1, 1, 20},     {3, 4, 35},     {5, 6, 35},     {7, 9, 35},     {79, 81, 35},
    {19, 23, 35},   {87, 91, 35},   {13, 15, 35},   {16, 18, 35},   {37, 44, 35},   {29, 36, 35},
    {45, 74, 35},   {76, 78, 35},   {10, 12, 35},   {82, 86, 35},   {24, 28, 35},   {144, 157, 35},
    {159, 170, 35}, {92, 94, 35},   {95, 97, 35},   {98, 105, 35},  {106, 113, 35},
};

// A slot of the women whom the coming of age gives a woman's career.
bool womansCareerSlot(int s) {
    // Slots whose coming of age ends in career 10 or 11 instead of the drawn career.
    return (s >= 5 && s <= 6) || (s >= 10 && s <= 12) || (s >= 16 && s <= 18) || (s >= 24 && s <= 28) ||
           (s >= 37 && s <= 44) || (s >= 60 && s <= 74) || (s >= 79 && s <= 81) || (s >= 87 && s <= 91);
}

bool mansSlotForABride(int s) {
    return (s >= 3 && s <= 4) || (s >= 7 && s <= 9) || (s >= 13 && s <= 15) || (s >= 19 && s <= 23) ||
           (s >= 29 && s <= 36) || (s >= 45 && s <= 59);
}

bool womansSlotForAGroom(int s) {
    // Women's slots that can be offered a groom. Slots 10-12 and 24-28 are women's career slots
    // but are left out here, and WeddingSlotOf gives them no spouse either.
    return (s >= 5 && s <= 6) || (s >= 16 && s <= 18) || (s >= 37 && s <= 44) || (s >= 60 && s <= 74) ||
           (s >= 79 && s <= 81) || (s >= 87 && s <= 91);
}

// Indexed by the kinship that DrawPartnerKinship draws: 1-5 for a man, 6-12 for a woman, with
// index 0 left empty for none.
constexpr std::array<std::string_view, kKinships + 1> kKinshipTexts = {
    "",           "his brother", "his cousin",   "his son",          "his nephew",          "his grandson",
    "his sister", "his cousin",  "his daughter", "his niece",        "his granddaughter",   "his sister-in-law",
    "his daugther-in-law",
};
// The ties each kinship row adds before the class.
constexpr std::array<int, kKinships + 1> kKinshipTies = {0, 10, 5, 11, 6, 12, 7, 3, 9, 4, 8, 1, 2};

// Names the text group of a sovereign's title: nation 3 with title 2 gives "title 3 2".
std::string titleGroup(int nation, int title) {
    return "title " + std::to_string(nation) + " " + std::to_string(title);
}

}  // namespace

// ---- Births -------------------------------------------------------------------

const BirthCouples& BirthCouplesRow(int row) { return kCouples[std::clamp(row, 1, kBirthRows) - 1]; }

// The range of each birth draw: RelativesFrequency 4 gives 10. TakeBirths needs a draw of exactly
// 1.
int BirthDrawRange(const GameState& s) { return 2 * s.RelativesFrequency + 2; }

bool TakeBirths(Sim& sim) {
    GameState& s = sim.st();
    // Each year's check tells of its own births only.
    s.BirthSlot = 0;
    s.BirthText = 0;
    bool born = false;
    // Each living couple of each row gets one boy draw and one girl draw, so several children may
    // come in a year, but BirthSlot and BirthText keep only the last one.
    for (int row = 1; row <= kBirthRows; ++row) {
        const BirthCouples& c = kCouples[row - 1];
        for (int a = c.firstSlot; a <= c.lastSlot; ++a) {
            const int b = a + c.partnerOffset;
            const int aged = a + c.agedOffset;
            // b is the partner's slot and aged is the slot whose age limits the couple, both found
            // through the row's offsets.
            if (!lives(s, a) || !lives(s, b) || s.RelativeAge[aged] >= kChildbearingAge) continue;
            if (a == kRulersWife && s.Year > kLastYearOfTheWifesChildren) continue;
            for (int girl = 0; girl <= 1; ++girl) {
                if (sim.Random(BirthDrawRange(s)) != 1) continue;
                const int first = girl ? c.girlFirst : c.boyFirst;
                const int last = girl ? c.girlLast : c.boyLast;
                int slot = first;
                while (slot <= last && s.RelativeAlive[slot] != 0) ++slot;
                // A full range has no room for the child: nobody is born.
                if (slot > last) continue;
                s.RelativeAlive[slot] = 1;
                // A newborn is no older than a day, whatever the slot held.
                s.RelativeAge[slot] = 0;
                s.RelativeStatus[slot] = 0;
                s.BirthSlot = static_cast<uint8_t>(slot);
                // Packs row and sex into one byte: row 3's girl gives 7, which BirthView splits
                // back into 7/2 = 3 and 7%2 = 1.
                s.BirthText = static_cast<uint8_t>(2 * row + girl);
                born = true;
            }
        }
    }
    return born;
}

void BirthView(const GameState& s, EventView& view) {
    // Values below 2 mean no birth, since the smallest packed value is row 1's boy, 2.
    if (s.BirthText < 2) return;
    view.groups.push_back("birth " + std::to_string(s.BirthText / 2) + (s.BirthText % 2 ? " girl" : " boy"));
    if (isSlot(s.BirthSlot)) view.texts.push_back({"label3", std::string(s.RelativeName[s.BirthSlot].str())});
}

// ---- Deaths -------------------------------------------------------------------

const DeathGroup& DeathGroupRow(int row) { return kDeaths[std::clamp(row, 1, kDeathRows) - 1]; }

int DrawRelativeDeath(Sim& sim) {
    GameState& s = sim.st();
    int chosen = 0;
    // Each living slot of each row draws against its row's odds. When several hit, the last in
    // table order is returned and RelativeDeathText holds its row, so a call tells of one death.
    for (int row = 1; row <= kDeathRows; ++row) {
        const DeathGroup& g = kDeaths[row - 1];
        for (int slot = g.firstSlot; slot <= g.lastSlot; ++slot) {
            if (s.RelativeAlive[slot] == 0) continue;
            if (sim.Random(g.odds) != 1) continue;
            chosen = slot;
            s.RelativeDeathText = static_cast<uint8_t>(row);
        }
    }
    // RelativeDeathDrawn is left as it was when nobody is hit; TakeRelativeDeath clears it
    // beforehand.
    if (chosen != 0) s.RelativeDeathDrawn = 1;
    return chosen;
}

// True when any slot listed in the death table is alive, which gives DrawRelativeVictim's loop
// someone who can be drawn.
bool AnyRelativeInDeathList(const GameState& s) {
    for (const DeathGroup& g : kDeaths)
        for (int slot = g.firstSlot; slot <= g.lastSlot; ++slot)
            if (s.RelativeAlive[slot] != 0) return true;
    return false;
}

int DrawRelativeVictim(Sim& sim) {
    GameState& s = sim.st();
    if (!AnyRelativeInDeathList(s)) return 0;
    // The death window keeps telling of the year's own death.
    const uint8_t drawn = s.RelativeDeathDrawn, row = s.RelativeDeathText;
    int slot = 0;
    while (slot == 0) slot = DrawRelativeDeath(sim);
    s.RelativeDeathDrawn = drawn;
    s.RelativeDeathText = row;
    return slot;
}

void RemoveRelative(Sim& sim, int slot) {
    if (!isSlot(slot)) return;
    GameState& s = sim.st();
    // Clearing status as well as RelativeAlive frees the slot both for a birth, whose search looks
    // only at RelativeAlive, and for a fresh career.
    s.RelativeAlive[slot] = 0;
    s.RelativeStatus[slot] = 0;
    s.RelativeAge[slot] = 0;
    // The name is copied out before RandomPersonName runs, with LoopJ set to the freed slot.
    s.RelativeDeathName = s.RelativeName[slot];
    s.LoopJ = static_cast<uint8_t>(slot);
    RandomPersonName(sim);
}

bool TakeRelativeDeath(Sim& sim) {
    GameState& s = sim.st();
    // Cleared first so that a year without a death shows no text, because RelativeDeathView needs
    // RelativeDeathText to be nonzero.
    s.RelativeDeathDrawn = 0;
    s.RelativeDeathText = 0;
    s.RelativeDeathName = "";
    const int slot = DrawRelativeDeath(sim);
    if (slot == 0) return false;
    RemoveRelative(sim, slot);
    return true;
}

void RelativeDeathView(const GameState& s, EventView& view) {
    if (s.RelativeDeathText == 0) return;
    // Row 3 of the death table gives the group "death 3".
    view.groups.push_back("death " + std::to_string(s.RelativeDeathText));
    view.texts.push_back({"label3", std::string(s.RelativeDeathName.str())});
}

// ---- Coming of age --------------------------------------------------------------

void AssignCareer(Sim& sim, int slot, int career) {
    // Careers run from 1 to 11; any other value, or a slot out of range, changes nothing.
    if (!isSlot(slot) || career < 1 || career > 11) return;
    GameState& s = sim.st();
    s.RelativeStatus[slot] = static_cast<uint8_t>(career);
    // Only the last relative handled is kept for the coming-of-age window.
    s.AdultSlot = static_cast<uint8_t>(slot);
    s.AdultCareer = static_cast<uint8_t>(career);
    // Career 4 takes one from DiplomatOrderCount and career 5 adds one to BuildingProgress[3],
    // each through AddSat.
    if (career == 4) AddSat(s.DiplomatOrderCount, -1);
    if (career == 5) AddSat(s.BuildingProgress[3], 1);
}

bool TakeComingOfAge(Sim& sim) {
    GameState& s = sim.st();
    s.AdultSlot = 0;
    s.AdultCareer = 0;
    bool grown = false;
    // Slots 1 and 2 are never looked at here.
    for (int slot = 3; slot <= 91; ++slot) {
        // Whoever is grown up and has no career yet takes one now, also one
        // whose seventeenth year passed unnoticed.
        if (s.RelativeAlive[slot] == 0 || s.RelativeStatus[slot] != 0 || s.RelativeAge[slot] < kComingOfAge)
            continue;
        AssignCareer(sim, slot, sim.Random(9) + 1);
        // A woman's slot ends with career 10, or with 11 when Random(10) gives 1; the status is
        // then nonzero, so the slot is not picked again.
        if (womansCareerSlot(slot)) {
            AssignCareer(sim, slot, 10);
            if (sim.Random(10) == 1) AssignCareer(sim, slot, 11);
        }
        grown = true;
    }
    return grown;
}

std::string_view AdultKinship(int slot) {
    // The thresholds rise with the slot ranges, so each test catches the range above the one
    // before. Slot 20 fails every test up to "< 24" and reads "your son"; slots from 92 on give an
    // empty text.
    if (slot < 5) return "your uncle";
    if (slot < 7) return "your aunt";
    if (slot < 10) return "your brother";
    if (slot < 19) return "your cousin";
    if (slot < 24) return "your son";
    if (slot < 37) return "your nephew";
    if (slot < 45) return "your niece";
    if (slot < 60) return "your grandson";
    if (slot < 75) return "your granddaughter";
    if (slot == 75) return "your wife";
    if (slot < 82) return "your sister";
    if (slot < 92) return "your daughter";
    return {};
}

void ComingOfAgeView(const GameState& s, EventView& view) {
    // Nothing shows unless this year's coming of age set both a slot and a career; the group is
    // "career <n>", for example "career 10".
    if (!isSlot(s.AdultSlot) || s.AdultCareer == 0) return;
    view.groups.push_back("career " + std::to_string(s.AdultCareer));
    view.texts.push_back({"Label1", std::string(s.RelativeName[s.AdultSlot].str())});
    view.texts.push_back({"Label6", std::string(AdultKinship(s.AdultSlot))});
}

// ---- Marriage offers -------------------------------------------------------------

std::string_view MarriageKinshipText(int kinship) {
    return kinship >= 1 && kinship <= kKinships ? kKinshipTexts[static_cast<size_t>(kinship)] : std::string_view{};
}

// For a man, d from Random(20) maps 0-1 to brother, 2-4 to cousin, 5-9 to son, 10-17 to nephew and
// the rest to grandson. For a woman, d from Random(27) keeps the same first cut points, then maps
// 18-19 to granddaughter, 20-21 to sister-in-law and the rest to daughter-in-law.
int DrawPartnerKinship(Sim& sim, bool male) {
    if (male) {
        const int d = sim.Random(20);
        return d < 2 ? 1 : d < 5 ? 2 : d < 10 ? 3 : d < 18 ? 4 : 5;
    }
    const int d = sim.Random(27);
    return d < 2 ? 6 : d < 5 ? 7 : d < 10 ? 8 : d < 18 ? 9 : d < 20 ? 10 : d < 22 ? 11 : 12;
}

// Applied only to offers from nation 10; kinships without a case pass through unchanged.
int PopeKinship(int kinship) {
    switch (kinship) {
        case 3: return 1;   // son -> brother
        case 8: return 6;   // daughter -> sister
        case 5: return 4;   // grandson -> nephew
        case 10: return 9;  // granddaughter -> niece
        default: return kinship;
    }
}

bool MarriageCandidateFor(const GameState& s, int slot, bool groomOffered) {
    // Status 2 to 99 marks a living relative with a career who has not married:
    // ApplyConfirmWedding adds 100, and status 0 or 1 never qualifies.
    if (!lives(s, slot) || s.RelativeStatus[slot] < 2 || s.RelativeStatus[slot] > 99) return false;
    // groomOffered means the partner on offer is a man, so the candidate must sit in a woman's
    // slot.
    return groomOffered ? womansSlotForAGroom(slot) : mansSlotForABride(slot);
}

WeddingSlot WeddingSlotOf(int s) {
    // Each case gives the spouse's slot, whether that spouse is a husband, and the kin class used
    // for ties. Slot 19 gives spouse 24, a wife, class 5; slot 5 gives spouse 3, a husband, class
    // 3. Any other slot gives {}, whose spouse 0 CheckConfirmWedding refuses.
    if (s >= 3 && s <= 4) return {s + 2, false, 3};
    if (s >= 5 && s <= 6) return {s - 2, true, 3};
    if (s >= 7 && s <= 9) return {s + 3, false, 4};
    if (s >= 13 && s <= 15) return {s + 82, false, 3};
    if (s >= 16 && s <= 18) return {s + 76, true, 3};
    if (s >= 19 && s <= 23) return {s + 5, false, 5};
    if (s >= 29 && s <= 36) return {s + 69, false, 4};
    if (s >= 37 && s <= 44) return {s + 69, true, 4};
    if (s >= 45 && s <= 59) return {s + 69, false, 5};
    if (s >= 60 && s <= 74) return {s + 69, true, 5};
    if (s >= 79 && s <= 81) return {s - 3, true, 4};
    if (s >= 87 && s <= 91) return {s - 5, true, 5};
    return {};
}

int MarriageTiesGained(int kinship, int kinClass) {
    const std::string_view text = MarriageKinshipText(kinship);
    if (text.empty()) return 0;
    int gained = 0;
    // Matches rows by text, not by number, so each row with the same text adds its ties plus the
    // class. A son, kinship 3, with class 5 gives 11 + 5 = 16.
    for (int row = 1; row <= kKinships; ++row)
        if (kKinshipTexts[static_cast<size_t>(row)] == text) gained += kKinshipTies[static_cast<size_t>(row)] + kinClass;
    return gained;
}

int SovereignTitleCount(int nation) {
    const EventData& data = EventDataOf("eheangebot");
    int n = 0;
    while (data.group(titleGroup(nation, n + 1))) ++n;
    return std::max(n, 1);
}

bool TakeMarriageOffer(Sim& sim) {
    GameState& s = sim.st();
    const int player = s.LocalPlayer;
    if (player < 1 || player > kPlayerCount) return false;
    // The offer is drawn aside and takes the window's place only when a
    // sovereign makes it: an offer still waiting for an answer stays.
    const bool male = sim.Random(2) == 1;
    // candidate[1] and candidate[2] take relatives' slots, and candidate[3] is a flag for the
    // ruler himself; index 0 is unused.
    std::array<uint8_t, 4> candidate{};
    // The ruler is offered only a woman, and only while slot 75 is empty.
    if (s.RelativeAlive[kRulersWife] == 0 && !male) candidate[3] = 1;
    int k = 1;
    // Takes the first two eligible slots in slot order, from 1 up to 91.
    for (int slot = 1; slot <= 91 && k <= 2; ++slot)
        if (MarriageCandidateFor(s, slot, male)) candidate[static_cast<size_t>(k++)] = static_cast<uint8_t>(slot);

    int offering = 0;
    // Each filled position gives each willing nation one more draw, and the first hit in nation
    // order wins. Each relative a nation has killed widens its draw by 2: none gives Random(5),
    // two give Random(9).
    for (int pos = 1; pos <= 3 && offering == 0; ++pos) {
        if (candidate[static_cast<size_t>(pos)] == 0) continue;
        for (int n = 1; n <= kComputerNationCount && offering == 0; ++n)
            if (s.MarriageWilling[n][player] == 1 && sim.Random(2 * s.NationRelativesKilled[n] + 5) == 0) offering = n;
    }
    if (offering == 0) return false;

    for (int pos = 1; pos <= 3; ++pos) s.MarriageCandidate[pos] = candidate[static_cast<size_t>(pos)];
    s.MarriagePartnerMale = male ? 1 : 0;
    s.MarriageOfferNation = static_cast<uint8_t>(offering);
    int kinship = DrawPartnerKinship(sim, male);
    s.MarriageTitle = static_cast<uint8_t>(sim.Random(SovereignTitleCount(offering)) + 1);
    // Nation 10's kinship is turned by PopeKinship only after both the kinship and title draws.
    if (offering == 10) kinship = PopeKinship(kinship);
    s.MarriagePartnerKinship = static_cast<uint8_t>(kinship);
    const int group = MarriageNameGroup(offering);
    const std::vector<std::string>& pool = MarriageNames(group).names(male);
    s.MarriageSpouseName = pool[static_cast<size_t>(sim.Random(static_cast<int>(pool.size())))];
    s.MarriageOfferPhrase = static_cast<uint8_t>(sim.Random(4));
    // A new serial changes the window's view.offer, which unchecks its radio buttons and check
    // boxes for the new offer.
    ++s.MarriageOfferSerial;
    return true;
}

void MarriageOfferView(const GameState& s, EventView& view) {
    view.offer = s.MarriageOfferSerial;
    view.groups.push_back("offer");
    const int n = s.MarriageOfferNation;
    // Without a standing offer, the three choice buttons are hidden and only the "offer" group
    // shows.
    if (n < 1 || n > kComputerNationCount) {
        for (const char* c : {"RadioButton2", "RadioButton3", "RadioButton4"}) view.states.push_back({c, 0});
        return;
    }
    view.groups.push_back(titleGroup(n, s.MarriageTitle));
    view.groups.push_back("phrase " + std::to_string(s.MarriageOfferPhrase));
    view.texts.push_back({"Label3", std::string(MarriageKinshipText(s.MarriagePartnerKinship))});
    view.texts.push_back({"Label4", std::string(s.MarriageSpouseName.str())});
    for (int pos = 1; pos <= 2; ++pos) {
        const int slot = s.MarriageCandidate[pos];
        const std::string control = pos == 1 ? "RadioButton2" : "RadioButton3";
        const std::string name = isSlot(slot) ? std::string(s.RelativeName[slot].str()) : std::string();
        view.texts.push_back({control, name});
        // A position with no relative gets an empty name and its button is hidden; a named one is
        // shown.
        view.states.push_back({control, name.empty() ? 0 : 1});
    }
    const bool ruler = s.MarriageCandidate[3] == 1;
    view.texts.push_back({"RadioButton4", ruler ? "you" : ""});
    view.states.push_back({"RadioButton4", ruler ? 1 : 0});
}

// ---- The player's decisions ------------------------------------------------------

namespace {
// Which of the offered choices the answer checked: 1 or 2 a relative, 3
// the ruler, 0 nobody; -1 when more than one is checked.
int chosenPosition(const cmd::ConfirmWedding& c) {
    const int count = c.First + c.Second + c.Ruler;
    // Checking two or more choices gives -1, which CheckConfirmWedding refuses.
    if (count > 1) return -1;
    return c.First ? 1 : c.Second ? 2 : c.Ruler ? 3 : 0;
}
}  // namespace

// The offer must still stand, and the relative chosen must still be free
// to marry: he may have died or married since the offer was made.
Refusal CheckConfirmWedding(const GameState& s, int, const cmd::ConfirmWedding& c) {
    const int pos = chosenPosition(c);
    if (pos < 0) return {"only one may marry"};
    if (s.MarriageOfferNation < 1 || s.MarriageOfferNation > kComputerNationCount) return {"no offer stands"};
    // Declining, position 0, needs only a standing offer.
    if (pos == 0) return {};
    if (pos == 3) {
        // The ruler's choice needs the flag set by TakeMarriageOffer, a woman on offer, and slot
        // 75 still empty.
        if (s.MarriageCandidate[3] != 1 || s.MarriagePartnerMale != 0) return {"the ruler is not offered"};
        if (s.RelativeAlive[kRulersWife] != 0) return {"the ruler has a wife"};
        return {};
    }
    const int slot = s.MarriageCandidate[pos];
    if (slot == 0) return {"nobody is offered there"};
    // Rechecks the slot with the same rule the offer used, so a death or a marriage since the
    // offer refuses the command.
    if (!MarriageCandidateFor(s, slot, s.MarriagePartnerMale == 1)) return {"the relative is no longer free"};
    if (WeddingSlotOf(slot).spouse == 0) return {"the relative cannot marry"};
    return {};
}

int ApplyConfirmWedding(Sim& sim, int, const cmd::ConfirmWedding& c) {
    GameState& s = sim.st();
    const int pos = chosenPosition(c);
    int married = 0;
    // Assumes CheckConfirmWedding passed, so the candidate slot and its spouse slot are not
    // checked again here.
    if (pos == 1 || pos == 2) {
        const int a = s.MarriageCandidate[pos];
        const WeddingSlot w = WeddingSlotOf(a);
        // Adding 100 marks the relative as married, and MarriageCandidateFor's limit of 99 then
        // leaves them out of later offers.
        s.RelativeStatus[a] = static_cast<uint8_t>(s.RelativeStatus[a] + 100);
        s.RelativeAlive[w.spouse] = 1;
        s.RelativeAge[w.spouse] = static_cast<uint8_t>(18 + sim.Random(5));
        s.RelativeName[w.spouse] = s.MarriageSpouseName;
        // A husband gets status 101 plus Random(10); a wife gets 110.
        s.RelativeStatus[w.spouse] = w.husband ? static_cast<uint8_t>(101 + sim.Random(10)) : uint8_t{110};
        s.MarriageKinClass = static_cast<uint8_t>(w.kinClass);
        const int player = s.LocalPlayer;
        if (player >= 1 && player <= kPlayerCount)
            AddSat(s.MarriageTies[s.MarriageOfferNation][player], MarriageTiesGained(s.MarriagePartnerKinship, w.kinClass));
        married = a;
    } else if (pos == 3) {
        s.RelativeAlive[kRulersWife] = 1;
        s.RelativeName[kRulersWife] = s.MarriageSpouseName;
        s.RelativeAge[kRulersWife] = static_cast<uint8_t>(18 + sim.Random(5));
        s.RelativeStatus[kRulersWife] = 110;
        married = kRulersWife;
    }
    // Answered: the offer is gone, whatever the choice.
    s.MarriageOfferNation = 0;
    // MarriageOfferNation 0 is what CheckConfirmWedding and the view take as no offer; the
    // partner's name, kinship and title stay set.
    for (int i = 1; i <= 3; ++i) s.MarriageCandidate[i] = 0;
    // Returns the married slot, 75 for the ruler, or 0 when the player declined.
    return married;
}

}  // namespace kalvor
