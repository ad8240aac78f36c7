#include "turn/realm/phases_pending.h"

namespace kalvor {

void YearlyColonies(Sim&, int) {}
void PickAdviceTopic(Sim&, int) {}
void PickAdviceTopicPeople(Sim&, int) {}
void PickAdviceTopicCredit(Sim&, int) {}
void PickAdviceTopicForces(Sim&, int) {}

}  // namespace kalvor
