/*
 * Runs the windows about persons offering or leaving service, and the player's commands on them.
 * Each Take function runs when its window takes its event and writes what the window will show
 * into GameState: CandidateShown, CandidateFee, CondolenceText and PersonDesignation. Each View
 * function only reads those fields back into an EventView, so a view shows what its last Take
 * stored. Commands come in Check and Apply pairs: the Check may refuse, and the Apply changes
 * state without repeating those checks.
 */
#include "events/persons.h"

#include <string>

#include "core/command_list.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "events/event_windows.h"
#include "events/person_texts.h"
#include "state/persons.h"
#include "turn/realm/person_messages.h"

namespace kalvor {

namespace {

// The position here is the window number 1..7 that indexes CandidateShown and CandidateFee; both
// lookups below use this one order.
constexpr WindowId kOfferWindows[kOfferWindowCount] = {WindowId::minister1, WindowId::minister2, WindowId::minister3,
                                                       WindowId::minister4, WindowId::minister5, WindowId::minister6,
                                                       WindowId::ratgeber};

bool isOfferWindow(int w) { return w >= 1 && w <= kOfferWindowCount; }

}  // namespace

WindowId OfferWindowId(int number) {
    return isOfferWindow(number) ? kOfferWindows[number - 1] : WindowId::None;
}

int OfferWindowNumber(WindowId w) {
    for (int i = 1; i <= kOfferWindowCount; ++i)
        if (kOfferWindows[i - 1] == w) return i;
    return 0;
}

bool TakeOffer(Sim& sim, int window) {
    if (!isOfferWindow(window)) return false;
    GameState& s = sim.st();
    for (int p = 1; p <= kPersonCount; ++p) {
        // Each person belongs to one window's set; only those offered this year count, and a
        // person left out of the texts is passed over.
        if (OfferWindowOf(p) != window || s.PersonOffered[p] == 0) continue;
        const PersonText& t = PersonTextOf(p);
        if (t.number == 0) continue;
        s.CandidateShown[window] = static_cast<uint8_t>(p);
        // Each matching person draws a fee, even one a later person overwrites. Example: feeBase
        // 3, feeSpan 38 gives 3..40. With nobody matching, the window keeps its previous candidate
        // and still returns true.
        s.CandidateFee[window] = static_cast<uint8_t>(t.feeBase + sim.Random(t.feeSpan));
    }
    return true;
}

void OfferView(const GameState& s, int window, EventView& view) {
    // The group is added before any check, so an invalid window or an unread candidate shows only
    // this.
    view.groups.push_back("offer");
    if (!isOfferWindow(window)) return;
    const int p = s.CandidateShown[window];
    const PersonText& t = PersonTextOf(p);
    if (t.number == 0) return;
    const auto width = static_cast<std::size_t>(OfferLineWidth(OfferWindowId(window)));
    // Only window 1's first label is named "Label1"; lines are cut to the window's width in
    // characters.
    view.texts.push_back({window == 1 ? "Label1" : "label1", utf8Prefix(OfferNameLine(p), width)});
    for (int i = 0; i < kOfferDescriptionLines; ++i)
        view.texts.push_back({"label" + std::to_string(i + 2), utf8Prefix(t.offer[static_cast<size_t>(i)], width)});
    view.texts.push_back({"label5", std::to_string(s.CandidateFee[window])});
    view.pictures.push_back({"Portrait", PortraitFile(p)});
}

void InformersReportView(const GameState& s, EventView& view) {
    int p = 0;
    // The highest-numbered person offered in any window wins, not a window's own candidate.
    for (int q = 1; q <= kPersonCount; ++q)
        if (s.PersonOffered[q] != 0) p = q;
    if (p == 0) {
        view.groups.push_back("nobody");
        return;
    }
    const ReportLines& lines = InformerReport(p, s.InformerLevel);
    view.texts.push_back({"Label1", lines.first});
    view.texts.push_back({"Label2", lines.second});
}

void EndPersonService(GameState& s, int p) {
    if (!isPerson(p)) return;
    s.PersonState[p] = person_state::kGone;
    s.PersonEmployed[p] = 0;
    s.PersonFee[p] = 0;
    // One field for all: after several deaths only the last designation stays, and the condolence
    // window shows it.
    s.PersonDesignation = PersonTextOf(p).designation;
}

bool AnnounceDeaths(Sim& sim) {
    GameState& s = sim.st();
    // The condolence is drawn once per call, before and whether or not anyone died.
    s.CondolenceText = static_cast<uint8_t>(sim.Random(6));
    for (int p = 1; p <= kPersonCount; ++p)
        if (s.PersonState[p] == person_state::kDied) EndPersonService(s, p);
    return true;
}

void CondolenceView(const GameState& s, EventView& view) {
    view.groups.push_back("condolence " + std::to_string(s.CondolenceText));
    view.groups.push_back("designation");
}

// ---- The player's decisions ------------------------------------------------

// Only a candidate still offered and free (in nobody's service, alive) is
// enlisted; the window shows his fee, and that is the fee he gets.
Refusal CheckEnlistPerson(const GameState& s, int, const cmd::EnlistPerson& c) {
    const int p = s.CandidateShown[c.Window];
    // The shown candidate must belong to the window named in the command.
    if (OfferWindowOf(p) != c.Window) return {"no candidate in that window"};
    if (s.PersonOffered[p] == 0) return {"his offer has lapsed"};
    if (s.PersonEmployed[p] != 0 || s.PersonState[p] != person_state::kAvailable) return {"he is not free"};
    return {};
}
int ApplyEnlistPerson(Sim& sim, int, const cmd::EnlistPerson& c) {
    GameState& s = sim.st();
    const int p = s.CandidateShown[c.Window];
    s.PersonEmployed[p] = 1;
    // The fee is the one drawn when the window took its event, not a new draw.
    s.PersonFee[p] = s.CandidateFee[c.Window];
    PostNetPersonNews(s, p, msg::person_news::kEnlisted);
    return p;
}

Refusal CheckDismissPerson(const GameState& s, int, const cmd::DismissPerson& c) {
    // Only the value 1 counts as in service.
    if (s.PersonEmployed[c.Person] != 1) return {"not in service"};
    return {};
}
// He may be offered again in a later year.
int ApplyDismissPerson(Sim& sim, int, const cmd::DismissPerson& c) {
    GameState& s = sim.st();
    // PersonState and PersonOffered stay as they are; only employment and fee are cleared.
    s.PersonEmployed[c.Person] = 0;
    s.PersonFee[c.Person] = 0;
    return 0;
}

Refusal CheckSetRelativeAdministratorsIdle(const GameState&, int, const cmd::SetRelativeAdministratorsIdle&) {
    return {};
}
int ApplySetRelativeAdministratorsIdle(Sim& sim, int, const cmd::SetRelativeAdministratorsIdle& c) {
    sim.st().RelativeAdministratorsIdle = c.On;
    return 0;
}

// The grand-grandchildren's slots: none of them marries into a career of
// the family's; once above sixteen their status reads as retired.
namespace {
// Slots from here up to kRelativeSlots, both included.
constexpr int kGrandGrandChildFirst = 144;
constexpr int kRetiredStatus = 102;
bool GrandGrandChildDue(const GameState& s, int slot) {
    // Example: age 17 with any status but 102 is due; age 16, or status 102 already, is not.
    return s.RelativeAge[slot] > 16 && s.RelativeStatus[slot] != kRetiredStatus;
}
}  // namespace

Refusal CheckRetireGrandGrandChildren(const GameState& s, int, const cmd::RetireGrandGrandChildren&) {
    // The command is allowed when at least one slot is due.
    for (int slot = kGrandGrandChildFirst; slot <= kRelativeSlots; ++slot)
        if (GrandGrandChildDue(s, slot)) return {};
    return {"nobody due"};
}
// Alive or not, as the list refresh has always done.
int ApplyRetireGrandGrandChildren(Sim& sim, int, const cmd::RetireGrandGrandChildren&) {
    GameState& s = sim.st();
    int retired = 0;
    for (int slot = kGrandGrandChildFirst; slot <= kRelativeSlots; ++slot)
        if (GrandGrandChildDue(s, slot)) {
            s.RelativeStatus[slot] = kRetiredStatus;
            ++retired;
        }
    // The count of slots changed; 0 when nobody was due.
    return retired;
}

}  // namespace kalvor
