// The schema of the game state: it covers every byte of GameState, the
// hash sees every field, and the dump of a new world reads as text.
#include "state/state_schema.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/sim.h"
#include "app/sim_runner.h"
#include "savegame/save_items.h"

namespace kalvor {
namespace {

using schema::FieldDesc;
using schema::Saved;

// ---- How many members an aggregate has, counted by the compiler ----------

struct AnyValue {
    template <typename T>
    operator T() const;  // NOLINT: only ever named in unevaluated contexts
};
template <std::size_t>
using AnyAt = AnyValue;

template <typename T, std::size_t... I>
constexpr bool initialisable(std::index_sequence<I...>) {
    return requires { T{AnyAt<I>{}...}; };
}

// The number of initialisers T's aggregate initialisation takes: its bases
// and its members, however they are declared.
template <typename T, std::size_t N = 0>
constexpr std::size_t aggregateElements() {
    if constexpr (N > 200 || !initialisable<T>(std::make_index_sequence<N + 1>{})) return N;
    else return aggregateElements<T, N + 1>();
}

template <typename T>
std::string tableName() {
    if constexpr (schema::HasOwnFields<T>::value) return T::schemaFieldsName;
    else if constexpr (schema::HasParts<T>::value) return T::schemaBasesName;
    else return "a part with no schema";
}

// Checks table t and every table inside it: what its schema lists (parts
// and own fields) is all that it is made of.
template <typename T>
void checkTable(const T& t, std::vector<std::string>& wrong, const std::string& where) {
    std::size_t listed = 0;
    if constexpr (schema::HasParts<T>::value) {
        listed += static_cast<std::size_t>(schema::PartList<typename T::SchemaBases>::count);
        schema::PartList<typename T::SchemaBases>::each(t, [&](const auto& part) {
            checkTable(part, wrong, where + " > " + tableName<std::remove_cvref_t<decltype(part)>>());
        });
    }
    if constexpr (schema::HasOwnFields<T>::value) {
        listed += static_cast<std::size_t>(T::schemaFieldCount);
        T::forEachOwnField(t, [&](const schema::FieldInfo& info, const auto& value) {
            using V = std::remove_cvref_t<decltype(value)>;
            if constexpr (schema::isTable<V>) checkTable(value, wrong, where + " > " + info.name);
        });
    }
    const std::size_t actual = aggregateElements<T>();
    if (listed != actual)
        wrong.push_back(where + ": schema lists " + std::to_string(listed) + ", the struct has " +
                        std::to_string(actual));
}

TEST(StateSchema, EveryTableListsAllItsPartsAndFields) {
    const auto st = std::make_unique<GameState>();
    std::vector<std::string> wrong;
    checkTable(*st, wrong, "GameState");
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
    // GameState is made of its parts alone, each listed once.
    EXPECT_EQ(aggregateElements<GameState>(),
              static_cast<std::size_t>(schema::PartList<GameState::SchemaBases>::count));
}

// The fields laid end to end, in order, with nothing between them but the
// padding their alignment needs, fill GameState exactly.
TEST(StateSchema, FieldsTileTheWholeState) {
    const auto& fields = schema::StateFields();
    ASSERT_FALSE(fields.empty());
    std::size_t end = 0, covered = 0, tableAlign = 1;
    const char* table = "";
    for (const FieldDesc& f : fields) {
        SCOPED_TRACE(f.fullName());
        ASSERT_GE(f.offset, end) << "overlaps the field before";
        // Padding: before the field for its alignment, and at a new table
        // also the tail padding of the table before.
        const std::size_t allowed =
            std::strcmp(table, f.table) != 0 ? tableAlign + alignof(GameState) : f.align;
        EXPECT_LT(f.offset - end, allowed) << "bytes before it that no field describes";
        table = f.table;
        tableAlign = f.tableAlign;
        EXPECT_EQ(f.size, f.elements() * f.elementSize);
        end = f.offset + f.size;
        covered += f.size;
    }
    EXPECT_LE(end, sizeof(GameState));
    EXPECT_LT(sizeof(GameState) - end, alignof(GameState));
    EXPECT_GT(covered * 100, sizeof(GameState) * 99) << "padding is a sliver of the state";

    std::set<std::string> names;
    for (const FieldDesc& f : fields) EXPECT_TRUE(names.insert(f.fullName()).second) << f.fullName();
}

TEST(StateSchema, DescribesNamesWidthsRangesAndTheSaveFile) {
    struct Row {
        const char* name;
        const char* width;
        int dims;
        schema::Dim first, last;
        bool layer;
        Saved saved;
        schema::Scope scope = schema::Scope::shared;
        bool local = false;  // windows write it
    };
    using enum schema::Scope;
    const Row rows[] = {
        {"NationName", "text 35", 1, {1, 52}, {1, 52}, false, Saved::saved},
        {"NationGold", "int32_t", 1, {1, 52}, {1, 52}, false, Saved::partly, own},
        {"NationReligion", "uint8_t", 1, {1, 46}, {1, 46}, false, Saved::saved},
        {"DiplomacyMatrix", "uint8_t", 2, {1, 52}, {1, 52}, false, Saved::saved},
        {"MilitaryBalance", "int32_t", 2, {1, 46}, {1, 6}, false, Saved::saved, own},
        {"GoodwillScore", "int32_t", 2, {1, 46}, {1, 6}, false, Saved::partly, own},
        {"CityGrid", "uint8_t", 3, {1, 100}, {1, 12}, false, Saved::saved, own},
        {"TerrainCodeLayer", "uint16_t", 2, {1, 330}, {1, 230}, true, Saved::saved},
        {"ScoutingLayer", "uint8_t", 2, {1, 330}, {1, 230}, true, Saved::saved, machine},
        // The reports of sieges of each machine's own player's fortresses.
        {"SiegeLayer", "uint8_t", 2, {1, 330}, {1, 230}, true, Saved::saved, own},
        {"RoadPieceLayers", "uint8_t", 3, {1, 3}, {1, 230}, true, Saved::saved, own},
        {"RegionPopulationGrowth", "int8_t", 1, {1, 100}, {1, 100}, false, Saved::saved, own},
        {"StatHistory", "uint8_t", 3, {1, 2}, {1, 200}, false, Saved::saved, own},
        {"Month", "uint8_t", 0, {}, {}, false, Saved::saved},
        {"MapWidth", "uint16_t", 0, {}, {}, false, Saved::saved},
        {"LocalPlayer", "uint8_t", 0, {}, {}, false, Saved::unsaved, machine},
        {"GameStarted", "uint8_t", 0, {}, {}, false, Saved::unsaved},
        {"WindowDrag.DragStartX", "uint16_t", 0, {}, {}, false, Saved::unsaved, view, true},
        {"RandomGeneratorState", "uint64_t", 1, {1, 4}, {1, 4}, false, Saved::saved, own},
        {"LoopI", "uint8_t", 0, {}, {}, false, Saved::scratch, own},
        // The advisers' delays go on in a loaded game as they stood.
        {"AdviceCooldown", "uint8_t", 1, {1, 62}, {1, 62}, false, Saved::saved, own},
        {"LoopM", "uint8_t", 0, {}, {}, false, Saved::saved, own},
        {"GameSpeed", "uint8_t", 0, {}, {}, false, Saved::saved},
        {"TaxRate", "uint8_t", 0, {}, {}, false, Saved::saved, own},
        {"ClerkPayRate", "uint8_t", 0, {}, {}, false, Saved::saved, own},
        {"OutgoingSyncCode", "int16_t", 0, {}, {}, false, Saved::unsaved, machine},
        {"CpuSpeedClass", "uint8_t", 0, {}, {}, false, Saved::saved, machine, true},
        {"PlayerName", "text 30", 1, {1, 6}, {1, 6}, false, Saved::unsaved, machine, true},
        // The event windows' are saved, so that a loaded game's open
        // windows go on as they stood; the others' are this machine's.
        {"WindowVisible", "uint8_t", 1, {1, 71}, {1, 71}, false, Saved::partly, machine, true},
        {"TalkPatience", "int32_t", 1, {1, 3}, {1, 3}, false, Saved::saved, own},
        {"AgentSabotage", "uint8_t", 1, {1, 52}, {1, 52}, false, Saved::saved, own},
        {"ViewOriginX", "int32_t", 0, {}, {}, false, Saved::saved, machine, true},
        {"BuildOptionLayer", "uint8_t", 2, {1, 330}, {1, 230}, true, Saved::saved, machine, true},
        {"HelpTopicIndex", "uint16_t", 0, {}, {}, false, Saved::saved, machine, true},
        {"SelectedCity", "uint8_t", 0, {}, {}, false, Saved::unsaved, machine, true},
        {"AimsReviewMode", "uint8_t", 0, {}, {}, false, Saved::saved, machine, true},
        {"ViewTerrainCache", "uint16_t", 2, {1, 26}, {1, 21}, false, Saved::unsaved, view, true},
        {"CitizenX", "uint16_t", 1, {1, 20}, {1, 20}, false, Saved::saved, view, true},
        {"CitizenRandomState", "uint64_t", 1, {1, 4}, {1, 4}, false, Saved::unsaved, view, true},
    };
    const auto& fields = schema::StateFields();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const FieldDesc* f = nullptr;
        for (const FieldDesc& d : fields)
            if (d.fullName() == r.name) f = &d;
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->widthName(), r.width);
        ASSERT_EQ(f->dims, r.dims);
        EXPECT_EQ(f->layer, r.layer);
        EXPECT_EQ(f->saved, r.saved);
        EXPECT_EQ(f->scope, r.scope);
        EXPECT_EQ(f->local, r.local);
        if (r.dims > 0) {
            EXPECT_EQ(f->dim[0].lo, r.first.lo);
            EXPECT_EQ(f->dim[0].hi, r.first.hi);
            EXPECT_EQ(f->dim[r.dims - 1].lo, r.last.lo);
            EXPECT_EQ(f->dim[r.dims - 1].hi, r.last.hi);
        }
    }
}

// Which bytes of the state the save file's items stand for (an item that
// is written as 0 and ignored when read holds nothing).
void markSaved(GameState& st, const save::Layout& l, const std::vector<save::Node>& nodes, save::Index& idx,
               int depth, std::vector<uint8_t>& mask) {
    for (const save::Node& n : nodes) {
        if (n.item >= 0) {
            const save::Item& it = l.items[static_cast<size_t>(n.item)];
            if (it.zeroOnWrite) continue;
            const auto at = static_cast<size_t>(static_cast<char*>(it.address(st, idx)) - reinterpret_cast<char*>(&st));
            for (size_t b = 0; b < it.bytes; ++b) mask[at + b] = 1;
            continue;
        }
        for (int i = n.lo; i <= n.hi; ++i) {
            idx[depth] = i;
            markSaved(st, l, n.body, idx, depth + 1, mask);
        }
    }
}

// A field is saved when the file holds every element of it, partly when
// some, unsaved (or scratch) when none: the flags say what the save file's
// items do.
TEST(StateSchema, SavedFlagsAreWhatTheSaveFileHolds) {
    const auto st = std::make_unique<GameState>();
    std::vector<uint8_t> mask(sizeof(GameState), 0);
    for (const save::Layout* l : {&save::FixedLayout(), &save::TrailerLayout(), &save::SecondTrailerLayout()}) {
        save::Index idx = {};
        markSaved(*st, *l, l->root, idx, 0, mask);
    }
    std::vector<std::string> wrong;
    for (const FieldDesc& f : schema::StateFields()) {
        size_t held = 0;
        for (size_t e = 0; e < f.elements(); ++e) held += mask[f.offset + e * f.elementSize];
        const Saved is = held == 0 ? Saved::unsaved : held == f.elements() ? Saved::saved : Saved::partly;
        const Saved declared = f.saved == Saved::scratch ? Saved::unsaved : f.saved;
        if (is != declared)
            wrong.push_back(f.fullName() + " is " + std::to_string(int(is)) + ", declared " +
                            std::to_string(int(f.saved)));
    }
    for (const std::string& w : wrong) ADD_FAILURE() << w;
}

// What the windows may write (LocalState) is never shared: a window that
// keeps something of its own keeps it in a field of this machine's or of
// view scope.
TEST(StateSchema, WhatTheWindowsWriteIsNeverShared) {
    int local = 0;
    for (const FieldDesc& f : schema::StateFields()) {
        if (!f.local) continue;
        ++local;
        EXPECT_NE(f.scope, schema::Scope::shared) << f.fullName();
    }
    EXPECT_GT(local, 0);
}

// Changing one value of any field, the last byte of it or its first text,
// changes the hash; putting it back gives the old hash. The shared hash
// changes with a shared field that is no working value, and with no other.
TEST(StateSchema, HashSeesEveryField) {
    const auto st = std::make_unique<GameState>();
    Sim sim(7);
    StartWindowlessGame(sim, 1);
    std::memcpy(static_cast<void*>(st.get()), &sim.st(), sizeof(GameState));
    const uint64_t before = StateHash(*st);
    const uint64_t sharedBefore = SharedStateHash(*st);
    const uint64_t gameBefore = GameStateHash(*st);
    EXPECT_EQ(before, StateHash(sim.st())) << "a copy hashes alike";
    EXPECT_NE(before, sharedBefore);
    EXPECT_NE(gameBefore, sharedBefore);
    std::vector<std::string> unseen, sharedWrong, gameWrong;
    auto check = [&](const FieldDesc& d) {
        if (StateHash(*st) == before) unseen.push_back(d.fullName());
        const bool sharedChanged = SharedStateHash(*st) != sharedBefore;
        if (sharedChanged != schema::CountsForSharedHash(d)) sharedWrong.push_back(d.fullName());
        const bool gameChanged = GameStateHash(*st) != gameBefore;
        if (gameChanged != schema::CountsForGameHash(d)) gameWrong.push_back(d.fullName());
    };
    schema::forEachField(*st, [&](const FieldDesc& d, auto& value) {
        using V = std::remove_cvref_t<decltype(value)>;
        if constexpr (schema::IsText<typename schema::Shape<V>::Elem>::value) {
            auto* first = reinterpret_cast<typename schema::Shape<V>::Elem*>(&value);
            const auto old = *first;
            *first = std::string(old.str()) + "x";
            check(d);
            *first = old.str();
        } else {
            auto* last = reinterpret_cast<unsigned char*>(&value) + d.size - 1;
            *last ^= 0x5A;
            check(d);
            *last ^= 0x5A;
        }
    });
    EXPECT_TRUE(unseen.empty()) << ::testing::PrintToString(unseen);
    EXPECT_TRUE(sharedWrong.empty()) << ::testing::PrintToString(sharedWrong);
    EXPECT_TRUE(gameWrong.empty()) << ::testing::PrintToString(gameWrong);
    EXPECT_EQ(StateHash(*st), before);
    EXPECT_EQ(SharedStateHash(*st), sharedBefore);
    EXPECT_EQ(GameStateHash(*st), gameBefore);
}

TEST(StateSchema, DumpOfANewWorldReads) {
    Sim sim(3);
    StartWindowlessGame(sim, 1);
    const GameState& s = sim.st();
    std::ostringstream out;
    DumpState(s, out);
    const std::string dump = out.str();

    auto hasLine = [&](const std::string& line) { return dump.find("\n" + line + "\n") != std::string::npos; };
    EXPECT_TRUE(hasLine("[NationTable]"));
    EXPECT_TRUE(hasLine("MapType = 1"));
    EXPECT_TRUE(hasLine("MapWidth = 330"));
    EXPECT_TRUE(hasLine("LocalPlayer = 1"));
    EXPECT_TRUE(hasLine("PlayerName[1] = \"Player 1\""));
    EXPECT_TRUE(hasLine("NationName[1] = \"" + std::string(s.NationName[1].str()) + "\""));
    EXPECT_TRUE(hasLine("RegionName[100] = \"" + std::string(s.RegionName[100].str()) + "\""));
    std::string gold = "NationGold[1..52] =";
    for (int n = 1; n <= kNationCount; ++n) gold += " " + std::to_string(s.NationGold[n]);
    EXPECT_TRUE(hasLine(gold));
    std::string grid = "CityGrid[5][7][1..12] =";
    for (int i = 1; i <= 12; ++i) grid += " " + std::to_string(s.CityGrid[5][7][i]);
    EXPECT_TRUE(hasLine(grid));
    std::string terrain = "TerrainCodeLayer(1..330, 115) =";
    for (int x = 1; x <= kMapColumns; ++x) terrain += " " + std::to_string(s.TerrainCodeLayer(x, 115));
    EXPECT_TRUE(hasLine(terrain));
    EXPECT_TRUE(hasLine("RoadPieceLayers[2](1..330, 230) = all 0"));
    EXPECT_TRUE(hasLine("WindowDrag.DragActive = 0"));
    // Every field is named, and the map takes one line per row.
    for (const FieldDesc& f : schema::StateFields())
        EXPECT_NE(dump.find("\n" + f.fullName()), std::string::npos) << f.fullName();
    EXPECT_LT(dump.size(), 8u << 20) << "large tables are written compactly";
}

}  // namespace
}  // namespace kalvor
