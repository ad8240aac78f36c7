#include "savegame/save_plan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "state/game_state.h"
#include "savegame/save_items.h"

namespace kalvor {
namespace save_plan_test {

using save::Index;

// A running digest of (item, loop indexes, cell) per line, so that two walks
// can be compared line by line without keeping 2.1 million lines.
struct Digest {
    uint64_t h = 0x9e3779b97f4a7c15ull;
    int64_t lines = 0;
    void add(uint64_t v) { h = (h ^ v) * 0x100000001b3ull + (h >> 31); }
    void line(const save::Item* it, const Index& idx, int depth, const void* cell) {
        ++lines;
        add(reinterpret_cast<std::uintptr_t>(it));
        for (int d = 0; d < depth; ++d) add(static_cast<uint64_t>(idx[d]));
        add(reinterpret_cast<std::uintptr_t>(cell));
    }
};

// The layout's lines in writing order, each cell found by the item's own
// accessor.
void walkLayout(const save::Layout& l, const std::vector<save::Node>& nodes, int depth, Index& idx, GameState& s,
                Digest& d) {
    for (const save::Node& n : nodes) {
        if (n.item >= 0) {
            const save::Item& it = l.items[static_cast<std::size_t>(n.item)];
            d.line(&it, idx, depth, it.form == save::Form::Text ? nullptr : it.at(s, idx));
            continue;
        }
        for (int k = n.lo; k <= n.hi; ++k) {
            idx[depth] = k;
            walkLayout(l, n.body, depth + 1, idx, s, d);
        }
    }
}

Digest layoutDigest(const save::Layout& l, GameState& s) {
    Digest d;
    Index idx{};
    walkLayout(l, l.root, 0, idx, s, d);
    return d;
}

// The plan's lines, each cell found through the plan; every cell is also
// checked against the item's accessor at the same indexes.
Digest planDigest(const save::Plan& p, GameState& s, int64_t& mismatches) {
    Digest d;
    auto v = [&](const save::Step& st, const Index& idx, int depth) {
        const void* cell = st.form == save::Form::Text ? nullptr : save::CellOf(st, s, idx);
        if (cell && cell != st.item->at(s, idx)) ++mismatches;
        d.line(st.item, idx, depth, cell);
        return true;
    };
    save::RunPlan(p, v);
    return d;
}

TEST(SavePlan, VisitsEveryLineOfTheLayoutsInOrderAtTheCellsTheirAccessorsGive) {
    auto s = std::make_unique<GameState>();
    struct Case {
        const save::Layout& layout;
        const save::Plan& plan;
    };
    for (const Case& c : {Case{save::FixedLayout(), save::FixedPlan(*s)}, Case{save::TrailerLayout(), save::TrailerPlan(*s)}}) {
        int64_t mismatches = 0;
        const Digest want = layoutDigest(c.layout, *s);
        const Digest got = planDigest(c.plan, *s, mismatches);
        EXPECT_EQ(mismatches, 0);
        EXPECT_EQ(got.lines, c.layout.lines);
        EXPECT_EQ(want.lines, got.lines);
        EXPECT_EQ(want.h, got.h);
    }
    // Made once, the plans hold for any other state as well.
    auto other = std::make_unique<GameState>();
    int64_t mismatches = 0;
    EXPECT_EQ(planDigest(save::FixedPlan(*s), *other, mismatches).h, layoutDigest(save::FixedLayout(), *other).h);
    EXPECT_EQ(mismatches, 0);
}

// An item whose cell does not move by a fixed stride (here a square of the
// index) keeps using its accessor.
TEST(SavePlan, AnAccessorWithoutAFixedStrideKeepsItsAccessor) {
    save::Layout l;
    auto item = [&](const char* name, void* (*at)(GameState&, const Index&)) {
        save::Item it;
        it.name = name;
        it.form = save::Form::Num5;
        it.cell = save::Cell::U8;
        it.at = at;
        it.bytes = 1;
        l.items.push_back(it);
        save::Node n;
        n.item = static_cast<int>(l.items.size()) - 1;
        return n;
    };
    save::Node loop;
    loop.lo = 1;
    loop.hi = 9;
    loop.body.push_back(item("Plain", [](GameState& s, const Index& i) -> void* { return &s.RegionOwner[i[0]]; }));
    loop.body.push_back(
        item("Squared", [](GameState& s, const Index& i) -> void* { return &s.RegionOwner[i[0] * i[0]]; }));
    l.root.push_back(loop);
    l.lines = 18;

    auto s = std::make_unique<GameState>();
    const save::Plan p = save::MakePlan(l, *s);
    ASSERT_EQ(p.steps.size(), 2u);
    EXPECT_TRUE(p.steps[0].strided);
    EXPECT_FALSE(p.steps[1].strided);
    int64_t mismatches = 0;
    const Digest got = planDigest(p, *s, mismatches);
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(got.h, layoutDigest(l, *s).h);
}

}  // namespace save_plan_test
}  // namespace kalvor
