/*
 * Gives the local realm's yearly colonies step a body that changes nothing.
 */
#include "turn/realm/phases_pending.h"

namespace kalvor {

void YearlyColonies(Sim&, int) {}

}  // namespace kalvor
