// The counsel of the realm's advisers: the 62 advice topics as one table,
// each with the picker that may give it, what it looks at and what must
// hold, and the four pickers that walk the table on every tick of the
// world turn's advice prelude. The topics' texts are the groups of the
// advice window's data file (events/data/beratung.txt), one group per
// topic by its number.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kalvor {

class Sim;
struct GameState;

namespace advice {

inline constexpr int kTopicCount = 62;
// Ticks of the 20-second timer before a topic given may be given again.
inline constexpr uint8_t kDelay = 30;

constexpr bool isTopic(int t) { return t >= 1 && t <= kTopicCount; }

// The four pickers, in the order the prelude runs them.
enum class Picker : uint8_t {
    Administration = 1,  // administration and economy
    People = 2,          // taxes, the people, rights and religion
    Credit = 3,          // credit standing and silos
    Forces = 4,          // diplomats, agents and the armies in the field
};

// What a topic is tested for: the realm once, each region the realm owns,
// or each of the player's twenty army slots.
enum class Scope : uint8_t { Realm, EachOwnRegion, EachArmy };

}  // namespace advice

// What a topic's tests look at: the realm's nation and, in a loop over
// regions or armies, the region or the army slot in hand (0 otherwise).
struct AdviceCase {
    const GameState& s;
    int nation;
    int region = 0;
    int army = 0;
};

struct AdviceTopicRow {
    uint8_t topic;
    advice::Picker picker;
    advice::Scope scope;
    // Tested first and without a draw; the rows that share a test are a
    // group it gates. nullptr: none.
    bool (*gate)(const AdviceCase&);
    // Tested only when the topic is free and its one-in-ten draw came up.
    bool (*holds)(const AdviceCase&);
    // A topic considered only when this other topic's draw came up in the
    // same pass (for the same army); 0: none.
    uint8_t afterDrawOf;
    std::string_view subject;
};

// Every topic, each picker's in the order it takes them; a later topic
// that holds takes the place of an earlier one.
std::span<const AdviceTopicRow> AdviceTopics();
const AdviceTopicRow* FindAdviceTopic(int topic);

// One picker's turn for the realm of `nation`: each of its topics whose
// delay has run out has one chance in ten to be looked at, and the last
// that holds becomes AdviceTopic. A topic that does not hold leaves
// AdviceTopic as it was.
void PickAdviceTopics(Sim& sim, int nation, advice::Picker picker);

// The mean use of a capital's buildings in per cent, over the kinds it
// has of the ten that count their use; -1 when it has fewer than two.
int CapitalBuildingsUse(const GameState& s, int region);

}  // namespace kalvor
