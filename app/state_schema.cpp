#include "app/state_schema.h"

#include <ostream>

#include "app/game_state.h"

namespace kalvor {

namespace {
// FNV-1a over a value's bytes.
template <typename T>
void mix(uint64_t& h, const T& v) {
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    for (size_t i = 0; i < sizeof(T); ++i) h = (h ^ p[i]) * 0x100000001B3ull;
}
}  // namespace

// Covers the calendar, the treasuries and the generator until every table
// is described.
uint64_t StateHash(const GameState& st) {
    uint64_t h = 0xCBF29CE484222325ull;
    mix(h, st.Month);
    mix(h, st.Year);
    mix(h, st.NationGold);
    mix(h, st.RandomGeneratorState);
    return h;
}

void DumpState(const GameState& st, std::ostream& out) {
    out << "Month " << int(st.Month) << "\nYear " << int(st.Year) << '\n';
}

}  // namespace kalvor
