// The save layouts as a flat plan for the writer, the reader and the hash.
// Each item's cell is found as an offset into the state plus one stride per
// loop around it, worked out once from the item's own accessor, so that a
// line costs a few additions instead of a call through the table and the
// loops are a flat list instead of a tree of vectors. An item whose
// accessor does not move by a fixed stride keeps calling its accessor.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "savegame/save_items.h"

namespace kalvor::save {

// What a line holds, as the writer, the reader and the hash tell it apart:
// a number in a cell of that width (a flag, a value written as 0 or a text
// apart). A 64-bit cell keeps its kind even when written as 0.
enum class Kind : uint8_t { U8, I8, U16, I16, U32, I32, U64, Flag, Zero, Text };

struct Step {
    const Item* item = nullptr;
    Kind kind = Kind::U8;
    Form form = Form::Num5;
    Cell cell = Cell::U8;
    bool zeroOnWrite = false;
    bool strided = false;  // false: the cell is found through item->at
    // A step of a short loop laid out in the run around it (always
    // strided): it stands for its item at index `unrolledIndex` of the loop
    // one deeper than the run. Its base holds that index's stride.
    bool unrolled = false;
    int32_t unrolledIndex = 0;
    int64_t lo = 0, hi = 0;
    // The cell's byte offset in the state with every loop index at 0, and
    // how far it moves per step of each loop index (0 beyond the item's
    // own loops).
    std::ptrdiff_t base = 0;
    std::ptrdiff_t stride[kMaxDepth] = {};
};

// One entry of the flat list: the lines of `count` steps in a row (those
// from Plan::steps[step] on), or a loop over lo..hi of the `length` entries
// that follow it.
struct Op {
    int32_t step = -1;  // index into Plan::steps, or -1 for a loop
    int32_t count = 0;
    int32_t lo = 1, hi = 1;
    int32_t length = 0;
};

struct Plan {
    std::vector<Step> steps;
    std::vector<Op> ops;
    // The most bytes a run of steps (one Op) can write, line ends included.
    std::size_t widestRun = 0;
};

// The plans of the fixed layout and of the trailer, made on first use by
// applying the items' accessors to `probe` (which they only point into,
// never read): the offsets are the same for every state.
const Plan& FixedPlan(GameState& probe);
const Plan& TrailerPlan(GameState& probe);
const Plan& SecondTrailerPlan(GameState& probe);
Plan MakePlan(const Layout& l, GameState& probe);

// The step's cell for the loop indexes.
[[gnu::always_inline]] inline void* CellOf(const Step& st, GameState& s, const Index& idx) {
    if (!st.strided) return st.item->at(s, idx);
    std::ptrdiff_t off = st.base;
    for (int d = 0; d < kMaxDepth; ++d) off += st.stride[d] * idx[d];
    return reinterpret_cast<char*>(&s) + off;
}

// The cell of a strided step whose loops are the first D of `i` (its
// strides beyond them are 0): a run of steps at one depth finds its cells
// with the indexes held in registers and no work for the loops it is not in.
template <int D>
[[gnu::always_inline]] inline char* StridedCell(const Step& st, char* state, const std::ptrdiff_t (&i)[kMaxDepth]) {
    std::ptrdiff_t off = st.base;
    for (int d = 0; d < D; ++d) off += st.stride[d] * i[d];
    return state + off;
}

// Asks the cache for the step's cell a few steps on along its innermost
// loop. The map layers are laid out by column, so a run along a row moves
// each layer's cell by a whole column: without this, every cell of a row
// waits on memory. (An address beyond the state is only a hint.)
template <int D>
[[gnu::always_inline]] inline void PrefetchAhead(const Step& st, const char* cell) {
    if constexpr (D > 0) {
        const auto ahead = reinterpret_cast<std::uintptr_t>(cell) + static_cast<std::uintptr_t>(4 * st.stride[D - 1]);
        __builtin_prefetch(reinterpret_cast<const void*>(ahead));
    }
}

// The loop indexes of a run at depth D, kept twice: as an Index for the
// steps found through their accessors, and as offsets held in registers
// for the strided cells. next() moves the innermost loop on by one.
template <int D>
struct RunIndexes {
    Index at;
    std::ptrdiff_t i[kMaxDepth] = {};
    explicit RunIndexes(const Index& idx) {
        for (int d = 0; d < kMaxDepth; ++d) at[d] = idx[d];
        for (int d = 0; d < D; ++d) i[d] = idx[d];
    }
    [[gnu::always_inline]] void next() {
        if constexpr (D > 0) {
            ++i[D - 1];
            ++at[D - 1];
        }
    }
};

// Calls v.runAt<D>(first, last, idx, repeat) with the run's depth as a
// constant, so that a run's cells are found with no loop over the depths
// it is not in (repeat is 1 at depth 0).
template <typename V>
[[gnu::always_inline]] inline bool RunAtDepth(V& v, const Step* first, const Step* last, const Index& idx, int depth,
                                              int repeat) {
    switch (depth) {
        case 0: return v.template runAt<0>(first, last, idx, 1);
        case 1: return v.template runAt<1>(first, last, idx, repeat);
        case 2: return v.template runAt<2>(first, last, idx, repeat);
        case 3: return v.template runAt<3>(first, last, idx, repeat);
        default: return false;  // the plan nests no deeper
    }
}

// A visitor that takes a run of steps at one depth in one call (the
// writer and the reader), instead of one call per line: v.run(first,
// last, idx, depth, repeat) visits the steps first..last `repeat` times,
// the innermost loop index going up by one from idx[depth - 1] each time
// (repeat is 1 at depth 0).
template <typename V>
concept RunVisitor = requires(V& v, const Step* st, const Index& idx) {
    { v.run(st, st, idx, 0, 1) } -> std::same_as<bool>;
};

// Calls v(step, indexes, depth) for a step as its item stands in the
// layout (an unrolled step with the index of its own loop).
template <typename V>
[[gnu::always_inline]] inline bool VisitStep(V& v, const Step& st, const Index& idx, int depth) {
    if (!st.unrolled) [[likely]]
        return v(st, idx, depth);
    Index inLoop{};
    for (int d = 0; d < depth; ++d) inLoop[d] = idx[d];
    inLoop[depth] = st.unrolledIndex;
    return v(st, inLoop, depth + 1);
}

template <typename V>
[[gnu::always_inline]] inline bool VisitRun(V& v, const Step* first, int32_t count, Index& idx, int depth, int repeat) {
    if constexpr (RunVisitor<V>) {
        return v.run(first, first + count, idx, depth, repeat);
    } else {
        for (int r = 0; r < repeat; ++r) {
            if (r > 0) ++idx[depth - 1];
            for (const Step *st = first, *const last = first + count; st != last; ++st)
                if (!VisitStep(v, *st, idx, depth)) return false;
        }
        return true;
    }
}

// Calls v(step, indexes, depth) for every line of the plan, in writing
// order (or v.run for each run of steps, see RunVisitor); stops early when
// v returns false. The loops are run from a small stack of their own, so
// that the visitor is called from one place; a loop whose body is one run
// of steps (a table's column, a row of map tiles) is handed to the visitor
// whole.
template <typename V>
bool RunPlan(const Plan& p, V& v) {
    Index idx{};
    const Op* const ops = p.ops.data();
    const Step* const steps = p.steps.data();
    std::size_t loopAt[kMaxDepth] = {};  // the op of each open loop
    std::size_t bodyEnd[kMaxDepth + 1] = {};
    int depth = 0;
    bodyEnd[0] = p.ops.size();
    std::size_t o = 0;
    for (;;) {
        if (o < bodyEnd[depth]) {
            const Op& op = ops[o];
            if (op.step >= 0) {
                if (!VisitRun(v, steps + op.step, op.count, idx, depth, 1)) return false;
                ++o;
                continue;
            }
            // The layouts nest their loops at most as deep as an index holds.
            if (depth + 1 >= kMaxDepth) return false;
            const std::size_t end = o + 1 + static_cast<std::size_t>(op.length);
            if (op.lo > op.hi) {
                o = end;
                continue;
            }
            if (op.length == 1 && ops[o + 1].step >= 0) {
                const Op& body = ops[o + 1];
                idx[depth] = op.lo;
                if (!VisitRun(v, steps + body.step, body.count, idx, depth + 1, op.hi - op.lo + 1)) return false;
                o = end;
                continue;
            }
            loopAt[depth] = o;
            idx[depth] = op.lo;
            bodyEnd[++depth] = end;
            ++o;
            continue;
        }
        if (depth == 0) return true;
        const std::size_t at = loopAt[depth - 1];
        if (idx[depth - 1] < ops[at].hi) {
            ++idx[depth - 1];
            o = at + 1;
            continue;
        }
        o = bodyEnd[depth--];
    }
}

}  // namespace kalvor::save
