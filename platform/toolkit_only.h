// The toolkit belongs to the windows. The rules of the game are built with
// KALVOR_RULES_ONLY and must not see it: a rule that needs to know about a
// window reads a field of the state that the window writes.
#pragma once

#ifdef KALVOR_RULES_ONLY
#error "a rule of the game includes the toolkit or a window; rules talk to windows through notices and state fields"
#endif
