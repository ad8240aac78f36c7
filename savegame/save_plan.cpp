#include "savegame/save_plan.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "state/game_state.h"

namespace kalvor::save {

namespace {

struct LoopRange {
    int lo, hi;
};

// Whether the item's cell moves by a fixed stride along each of its loops:
// checked at the first cell, one step along each loop, the far end of each
// loop and the far corner of them all. Sets the step's base and strides.
void findStrides(Step& st, GameState& probe, const std::vector<LoopRange>& loops) {
    const auto origin = reinterpret_cast<std::uintptr_t>(&probe);
    const std::size_t depth = loops.size();
    // The cell's offset, when it lies wholly within the state.
    auto offsetAt = [&](const Index& idx, std::ptrdiff_t& off) {
        const auto p = reinterpret_cast<std::uintptr_t>(st.item->at(probe, idx));
        if (p < origin || p - origin > sizeof(GameState) - st.item->bytes) return false;
        off = static_cast<std::ptrdiff_t>(p - origin);
        return true;
    };
    Index first{};
    for (std::size_t d = 0; d < depth; ++d) first[d] = loops[d].lo;
    std::ptrdiff_t at0 = 0;
    if (!offsetAt(first, at0)) return;
    std::ptrdiff_t stride[kMaxDepth] = {};
    for (std::size_t d = 0; d < depth; ++d) {
        if (loops[d].hi <= loops[d].lo) continue;
        Index next{};
        std::copy(std::begin(first), std::end(first), next);
        next[d] = loops[d].lo + 1;
        std::ptrdiff_t at1 = 0;
        if (!offsetAt(next, at1)) return;
        stride[d] = at1 - at0;
    }
    auto predicted = [&](const Index& idx) {
        std::ptrdiff_t off = at0;
        for (std::size_t d = 0; d < depth; ++d) off += stride[d] * (idx[d] - loops[d].lo);
        return off;
    };
    auto holds = [&](const Index& idx) {
        std::ptrdiff_t off = 0;
        return offsetAt(idx, off) && off == predicted(idx);
    };
    Index corner{};
    std::copy(std::begin(first), std::end(first), corner);
    for (std::size_t d = 0; d < depth; ++d) {
        Index far{};
        std::copy(std::begin(first), std::end(first), far);
        far[d] = loops[d].hi;
        if (!holds(far)) return;
        corner[d] = loops[d].hi;
    }
    if (!holds(corner)) return;
    st.base = at0;
    for (std::size_t d = 0; d < depth; ++d) {
        st.stride[d] = stride[d];
        st.base -= stride[d] * loops[d].lo;
    }
    st.strided = true;
}

Kind stepKind(const Item& it) {
    if (it.form == Form::Text) return Kind::Text;
    if (it.form == Form::Flag) return Kind::Flag;
    switch (it.cell) {
        case Cell::U8: break;
        case Cell::I8: return it.zeroOnWrite ? Kind::Zero : Kind::I8;
        case Cell::U16: return it.zeroOnWrite ? Kind::Zero : Kind::U16;
        case Cell::I16: return it.zeroOnWrite ? Kind::Zero : Kind::I16;
        case Cell::U32: return it.zeroOnWrite ? Kind::Zero : Kind::U32;
        case Cell::I32: return it.zeroOnWrite ? Kind::Zero : Kind::I32;
        case Cell::U64: return Kind::U64;
    }
    return it.zeroOnWrite ? Kind::Zero : Kind::U8;
}

std::size_t itemWidestLine(const Item& it) {
    if (it.form == Form::Text) return static_cast<std::size_t>(std::max<int64_t>(it.hi, 0)) + 2;
    return 24;  // "FALSE", or a number of at most 20 characters, and CR LF
}

Step makeStep(const Item& it, GameState& probe, const std::vector<LoopRange>& loops) {
    Step st;
    st.item = &it;
    st.form = it.form;
    st.kind = stepKind(it);
    st.cell = it.cell;
    st.zeroOnWrite = it.zeroOnWrite;
    st.lo = it.lo;
    st.hi = it.hi;
    // A text goes through its own accessors.
    if (it.form != Form::Text && loops.size() <= kMaxDepth) findStrides(st, probe, loops);
    return st;
}

// A short loop of strided values alone (a tile's road pieces) is laid out
// as its steps for each index in turn, so that the run around it goes on
// through it: the steps of a map tile are then one run, and a row of tiles
// one call of the visitor.
constexpr int kUnrolledLoopMost = 4;

bool unrolledSteps(const Layout& l, const Node& loop, GameState& probe, std::vector<LoopRange>& loops,
                   std::vector<Step>& out) {
    const int depth = static_cast<int>(loops.size());
    if (loop.lo > loop.hi || loop.hi - loop.lo >= kUnrolledLoopMost || depth + 1 >= kMaxDepth || loop.body.empty())
        return false;
    std::vector<Step> body;
    loops.push_back({loop.lo, loop.hi});
    for (const Node& n : loop.body) {
        if (n.item < 0) break;
        body.push_back(makeStep(l.items[static_cast<std::size_t>(n.item)], probe, loops));
        if (!body.back().strided) break;
    }
    loops.pop_back();
    if (body.size() != loop.body.size() || !body.back().strided) return false;
    for (int k = loop.lo; k <= loop.hi; ++k) {
        for (Step st : body) {
            st.base += st.stride[depth] * k;
            st.stride[depth] = 0;
            st.unrolled = true;
            st.unrolledIndex = k;
            out.push_back(st);
        }
    }
    return true;
}

void addNodes(Plan& plan, const Layout& l, const std::vector<Node>& nodes, std::vector<LoopRange>& loops,
              GameState& probe) {
    // The run of steps this body is adding to, if its last entry is one.
    std::size_t run = SIZE_MAX;
    std::size_t runBytes = 0;
    auto add = [&](const Step& st) {
        if (run == SIZE_MAX) {
            run = plan.ops.size();
            runBytes = 0;
            plan.ops.push_back(Op{static_cast<int32_t>(plan.steps.size()), 0, 1, 1, 0});
        }
        ++plan.ops[run].count;
        runBytes += itemWidestLine(*st.item);
        plan.widestRun = std::max(plan.widestRun, runBytes);
        plan.steps.push_back(st);
    };
    std::vector<Step> unrolled;
    for (const Node& n : nodes) {
        if (n.item >= 0) {
            add(makeStep(l.items[static_cast<std::size_t>(n.item)], probe, loops));
            continue;
        }
        unrolled.clear();
        if (unrolledSteps(l, n, probe, loops, unrolled)) {
            for (const Step& st : unrolled) add(st);
            continue;
        }
        run = SIZE_MAX;
        const std::size_t at = plan.ops.size();
        plan.ops.push_back(Op{-1, 0, n.lo, n.hi, 0});
        loops.push_back({n.lo, n.hi});
        addNodes(plan, l, n.body, loops, probe);
        loops.pop_back();
        plan.ops[at].length = static_cast<int32_t>(plan.ops.size() - at - 1);
    }
}

}  // namespace

Plan MakePlan(const Layout& l, GameState& probe) {
    Plan plan;
    std::vector<LoopRange> loops;
    addNodes(plan, l, l.root, loops, probe);
    return plan;
}

const Plan& FixedPlan(GameState& probe) {
    static const Plan p = MakePlan(FixedLayout(), probe);
    return p;
}

const Plan& TrailerPlan(GameState& probe) {
    static const Plan p = MakePlan(TrailerLayout(), probe);
    return p;
}

const Plan& SecondTrailerPlan(GameState& probe) {
    static const Plan p = MakePlan(SecondTrailerLayout(), probe);
    return p;
}

}  // namespace kalvor::save
