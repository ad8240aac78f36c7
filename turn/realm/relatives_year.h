// The ruler's relatives once a year at the local realm's step (every
// machine, its own player): every living relative grows a year older, and
// every relative in an unmarried career does that career's yearly work for
// the realm. Births, deaths, coming of age and weddings are drawn by the
// family's windows (events/family.h).
#pragma once

namespace kalvor {

class Sim;

// The relatives' year for nation (the local player's): the ages, then the
// careers' yearly effects in slot order. (Great-grandchildren past sixteen
// retire when the persons window lists the family, not here.)
void YearlyRelatives(Sim& sim, int nation);

// The ages alone: a living relative one year older, an empty slot 0.
void AgeRelatives(Sim& sim);
// The careers' yearly effects alone, every slot by its status.
void RelativesCareers(Sim& sim, int nation);

}  // namespace kalvor
