#include "turn/realm/phases_pending.h"

namespace kalvor {

void PickAdviceTopic(Sim&, int) {}
void PickAdviceTopicPeople(Sim&, int) {}
void PickAdviceTopicCredit(Sim&, int) {}
void PickAdviceTopicForces(Sim&, int) {}

}  // namespace kalvor
