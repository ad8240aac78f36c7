// The help topic of a nation's people, opened by a double click on an
// owner's or ruler's name.
#pragma once

namespace kalvor {

// The topic for nation 1..52; 0 where no topic is chosen (nation 10, the
// players' nations and no owner), which leaves the help topic as it was.
int NationPeopleTopic(int nation);

}  // namespace kalvor
