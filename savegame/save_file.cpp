#include "savegame/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "state/game_state.h"
#include "core/sim.h"
#include "state/net_role.h"
#include "savegame/save_items.h"
#include "savegame/save_plan.h"
#include "realm/agents.h"
#include "realm/research.h"
#include "turn/realm/research.h"
#include "world/new_game.h"

namespace kalvor {

using save::Cell;
using save::Form;
using save::Index;
using save::Item;
using save::Layout;
using save::Node;

namespace {

// Calls v(item, indexes, depth) for every line of the layout, in writing
// order; stops early when v returns false.
template <typename V>
bool walk(const Layout& l, const std::vector<Node>& nodes, int depth, Index& idx, V& v) {
    // The layouts nest their loops at most as deep as an index holds.
    if (depth >= static_cast<int>(std::size(idx))) return false;
    for (const Node& n : nodes) {
        if (n.item >= 0) {
            if (!v(l.items[static_cast<std::size_t>(n.item)], idx, depth)) return false;
            continue;
        }
        for (int k = n.lo; k <= n.hi; ++k) {
            idx[depth] = k;
            if (!walk(l, n.body, depth + 1, idx, v)) return false;
        }
    }
    return true;
}

// The characters no saved name holds, which a line of text must not carry:
// the C0 controls, DEL, the C1 controls U+0080..U+009F, the byte-order
// mark U+FEFF and the line and paragraph separators U+2028 and U+2029.
// The bytes of the one that begins at t[i], 0 where none does.
std::size_t controlAt(std::string_view t, std::size_t i) {
    auto at = [t](std::size_t k) { return k < t.size() ? static_cast<unsigned char>(t[k]) : 0u; };
    const unsigned c = at(i);
    if (c < 0x20 || c == 0x7F) return 1;
    if (c == 0xC2 && at(i + 1) >= 0x80 && at(i + 1) <= 0x9F) return 2;
    if (c == 0xEF && at(i + 1) == 0xBB && at(i + 2) == 0xBF) return 3;
    if (c == 0xE2 && at(i + 1) == 0x80 && (at(i + 2) == 0xA8 || at(i + 2) == 0xA9)) return 3;
    return 0;
}

// Where the first of them begins in t, t.size() where none does.
std::size_t firstControl(std::string_view t) {
    for (std::size_t i = 0; i < t.size(); ++i)
        if (controlAt(t, i)) return i;
    return t.size();
}

// The UTF-8 character at t[i] as a message names it: "U+0085".
std::string codePoint(std::string_view t, std::size_t i) {
    const auto c = static_cast<unsigned char>(t[i]);
    const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    uint32_t cp = n == 1 ? c : n == 2 ? c & 0x1Fu : n == 3 ? c & 0x0Fu : c & 0x07u;
    for (std::size_t k = 1; k < n && i + k < t.size(); ++k) cp = cp << 6 | (static_cast<unsigned char>(t[i + k]) & 0x3Fu);
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "U+";
    for (int shift = cp > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) out += kHex[(cp >> shift) & 15];
    return out;
}

// A text as its line is written: each of those characters as one space,
// so that the file reads back. put(byte) for every byte of the line.
template <typename Put>
void eachWrittenByte(std::string_view t, Put put) {
    for (std::size_t i = 0; i < t.size();) {
        if (const std::size_t n = controlAt(t, i)) {
            put(' ');
            i += n;
        } else {
            put(t[i++]);
        }
    }
}

template <typename V>
bool walk(const Layout& l, V& v) {
    Index idx{};
    return walk(l, l.root, 0, idx, v);
}

int64_t readCell(const void* p, Cell c) {
    switch (c) {
        case Cell::U8: return *static_cast<const uint8_t*>(p);
        case Cell::I8: return *static_cast<const int8_t*>(p);
        case Cell::U16: return *static_cast<const uint16_t*>(p);
        case Cell::I16: return *static_cast<const int16_t*>(p);
        case Cell::U32: return *static_cast<const uint32_t*>(p);
        case Cell::I32: return *static_cast<const int32_t*>(p);
        case Cell::U64: break;
    }
    return 0;  // 64-bit cells are handled apart
}

void writeCell(void* p, Cell c, int64_t v) {
    switch (c) {
        case Cell::U8: *static_cast<uint8_t*>(p) = static_cast<uint8_t>(v); break;
        case Cell::I8: *static_cast<int8_t*>(p) = static_cast<int8_t>(v); break;
        case Cell::U16: *static_cast<uint16_t*>(p) = static_cast<uint16_t>(v); break;
        case Cell::I16: *static_cast<int16_t*>(p) = static_cast<int16_t>(v); break;
        case Cell::U32: *static_cast<uint32_t*>(p) = static_cast<uint32_t>(v); break;
        case Cell::I32: *static_cast<int32_t*>(p) = static_cast<int32_t>(v); break;
        case Cell::U64: break;
    }
}

// ---- Writing -----------------------------------------------------------------

// The lines of the values 0..999 as the file writes them, line end
// included, each in 8 bytes with its length last: a line is one 8-byte
// store and a step of the write pointer (the bytes beyond the line are
// written over by the next). Most values of a save are small.
struct ShortLine {
    char bytes[7];
    uint8_t length;
};
constexpr auto kShortLines = [] {
    std::array<ShortLine, 1000> t{};
    for (int v = 0; v < 1000; ++v) {
        ShortLine& l = t[static_cast<std::size_t>(v)];
        int n = 0;
        if (v >= 100) l.bytes[n++] = static_cast<char>('0' + v / 100);
        if (v >= 10) l.bytes[n++] = static_cast<char>('0' + v / 10 % 10);
        l.bytes[n++] = static_cast<char>('0' + v % 10);
        l.bytes[n++] = '\r';
        l.bytes[n++] = '\n';
        l.length = static_cast<uint8_t>(n);
    }
    return t;
}();
static_assert(sizeof(ShortLine) == 8);

// "TRUE" and "FALSE" lines, likewise.
constexpr ShortLine kFlagLines[2] = {{{'F', 'A', 'L', 'S', 'E', '\r', '\n'}, 7}, {{'T', 'R', 'U', 'E', '\r', '\n'}, 6}};

[[gnu::always_inline]] inline char* putShortLine(char* p, const ShortLine& l) {
    std::memcpy(p, &l, sizeof l);
    return p + l.length;
}

// A number's line as the file writes it: in full, in decimal, then CR LF.
// `p` has room for the widest line (24 bytes).
[[gnu::always_inline]] inline char* putNumberLine(char* p, int64_t v) {
    if (static_cast<uint64_t>(v) < kShortLines.size()) return putShortLine(p, kShortLines[static_cast<std::size_t>(v)]);
    p = std::to_chars(p, p + 22, v).ptr;
    p[0] = '\r';
    p[1] = '\n';
    return p + 2;
}

// A cell of the kind's width.
template <typename T>
[[gnu::always_inline]] inline T cellValue(const save::Step& st, GameState& s, const Index& idx) {
    return *static_cast<const T*>(save::CellOf(st, s, idx));
}

template <typename T>
[[gnu::always_inline]] inline T cellAt(const char* cell) {
    T v;
    std::memcpy(&v, cell, sizeof v);
    return v;
}

// The lines are made in a buffer of this size (and room for one run of
// steps beyond), handed to the sink each time it fills: a save never holds
// its whole text at once, and the buffer stays in the cache.
constexpr std::size_t kWriteChunk = std::size_t{1} << 18;

// Sink: bool take(const char* data, std::size_t n), false on a failure
// (which ends the writing).
template <typename Sink>
class Writer {
public:
    Writer(GameState& s, Sink& sink, std::size_t widestRun)
        : s_(s), sink_(sink), buf_(new char[kWriteChunk + widestRun]), p_(buf_.get()),
          limit_(buf_.get() + kWriteChunk) {}

    // The lines of a run of steps at one depth, `repeat` times (see
    // save::RunVisitor).
    bool run(const save::Step* first, const save::Step* last, const Index& idx, int depth, int repeat) {
        return save::RunAtDepth(*this, first, last, idx, depth, repeat);
    }

    // A line as it stands (the trailer's mark).
    bool line(std::string_view text) {
        if (!flush() || !sink_.take(text.data(), text.size())) return false;
        return sink_.take("\r\n", 2);
    }

    bool flush() {
        const std::size_t n = static_cast<std::size_t>(p_ - buf_.get());
        p_ = buf_.get();
        return n == 0 || sink_.take(buf_.get(), n);
    }

    // The run's lines, with its depth as a constant (see save::RunAtDepth).
    // The buffer has room for a run's lines once it is below its limit.
    template <int D>
    [[gnu::always_inline]] bool runAt(const save::Step* first, const save::Step* const last, const Index& idx,
                                      int repeat) {
        save::RunIndexes<D> x(idx);
        char* const state = reinterpret_cast<char*>(&s_);
        for (int r = 0; r < repeat; ++r) {
            if (r > 0) x.next();
            if (p_ >= limit_ && !flush()) return false;
            p_ = lines<D>(p_, first, last, x.at, x.i, state);
        }
        return true;
    }

private:
    template <int D>
    [[gnu::always_inline]] char* lines(char* p, const save::Step* st, const save::Step* const last, const Index& idx,
                                       const std::ptrdiff_t (&i)[save::kMaxDepth], char* const state) {
        for (; st != last; ++st) {
            if (!st->strided) [[unlikely]] {
                p = through(p, *st, idx);
                continue;
            }
            const char* const cell = save::StridedCell<D>(*st, state, i);
            save::PrefetchAhead<D>(*st, cell);
            switch (st->kind) {
                case save::Kind::U8: p = putNumberLine(p, cellAt<uint8_t>(cell)); break;
                case save::Kind::I8: p = putNumberLine(p, cellAt<int8_t>(cell)); break;
                case save::Kind::U16: p = putNumberLine(p, cellAt<uint16_t>(cell)); break;
                case save::Kind::I16: p = putNumberLine(p, cellAt<int16_t>(cell)); break;
                case save::Kind::U32: p = putNumberLine(p, cellAt<uint32_t>(cell)); break;
                case save::Kind::I32: p = putNumberLine(p, cellAt<int32_t>(cell)); break;
                case save::Kind::U64: p = u64Line(p, *st, cellAt<uint64_t>(cell)); break;
                case save::Kind::Flag: p = putShortLine(p, kFlagLines[readCell(cell, st->cell) != 0]); break;
                case save::Kind::Zero: p = putShortLine(p, kShortLines[0]); break;
                case save::Kind::Text: p = through(p, *st, idx); break;  // never strided
            }
        }
        return p;
    }

    static char* u64Line(char* p, const save::Step& st, uint64_t v) {
        if (st.zeroOnWrite) return putShortLine(p, kShortLines[0]);
        p = std::to_chars(p, p + 22, v).ptr;
        p[0] = '\r';
        p[1] = '\n';
        return p + 2;
    }

    // A step whose cell is found through its item's accessor, or a text.
    [[gnu::noinline]] char* through(char* p, const save::Step& st, const Index& idx) {
        switch (st.kind) {
            case save::Kind::U8: return putNumberLine(p, cellValue<uint8_t>(st, s_, idx));
            case save::Kind::I8: return putNumberLine(p, cellValue<int8_t>(st, s_, idx));
            case save::Kind::U16: return putNumberLine(p, cellValue<uint16_t>(st, s_, idx));
            case save::Kind::I16: return putNumberLine(p, cellValue<int16_t>(st, s_, idx));
            case save::Kind::U32: return putNumberLine(p, cellValue<uint32_t>(st, s_, idx));
            case save::Kind::I32: return putNumberLine(p, cellValue<int32_t>(st, s_, idx));
            case save::Kind::U64: return u64Line(p, st, st.zeroOnWrite ? 0 : cellValue<uint64_t>(st, s_, idx));
            case save::Kind::Flag:
                return putShortLine(p, kFlagLines[readCell(save::CellOf(st, s_, idx), st.cell) != 0]);
            case save::Kind::Zero: return putShortLine(p, kShortLines[0]);
            case save::Kind::Text:
                // A control character would break the line: written as a space.
                eachWrittenByte(st.item->text(s_, idx), [&p](char c) { *p++ = c; });
                p[0] = '\r';
                p[1] = '\n';
                return p + 2;
        }
        return p;
    }

    GameState& s_;
    Sink& sink_;
    std::unique_ptr<char[]> buf_;
    char* p_;
    char* limit_;
};

// Writes the whole file to `sink`; false when the sink failed.
template <typename Sink>
bool writeSave(GameState& s, Sink& sink) {
    const save::Plan& fixed = save::FixedPlan(s);
    const save::Plan& trailer = save::TrailerPlan(s);
    const save::Plan& second = save::SecondTrailerPlan(s);
    Writer<Sink> w(s, sink, std::max({fixed.widestRun, trailer.widestRun, second.widestRun}));
    return save::RunPlan(fixed, w) && w.line(save::kTrailerMark) && save::RunPlan(trailer, w) &&
           w.line(save::kSecondTrailerMark) && save::RunPlan(second, w) && w.flush();
}

struct StringSink {
    std::string& out;
    bool take(const char* data, std::size_t n) {
        out.append(data, n);
        return true;
    }
};

struct FileSink {
    int fd;
    int err = 0;
    bool take(const char* data, std::size_t n) {
        while (n > 0) {
            const ssize_t w = ::write(fd, data, n);
            if (w < 0) {
                if (errno == EINTR) continue;
                err = errno;
                return false;
            }
            data += w;
            n -= static_cast<std::size_t>(w);
        }
        return true;
    }
};

// A hash of the values the writer writes, line by line, each as the
// writer reads it (a flag as 0 or 1, a text with its control characters as
// spaces, a value written as 0 as 0): two states hash alike exactly when
// their save files are alike.
struct Hasher {
    GameState& s;
    uint64_t h = 0xcbf29ce484222325ull;

    void add(uint64_t v) { h = (h ^ v) * 0x100000001b3ull + (h >> 29); }

    [[gnu::always_inline]] bool operator()(const save::Step& st, const Index& idx, int) {
        switch (st.kind) {
            case save::Kind::U8: add(static_cast<uint64_t>(cellValue<uint8_t>(st, s, idx))); break;
            case save::Kind::I8: add(static_cast<uint64_t>(int64_t{cellValue<int8_t>(st, s, idx)})); break;
            case save::Kind::U16: add(static_cast<uint64_t>(cellValue<uint16_t>(st, s, idx))); break;
            case save::Kind::I16: add(static_cast<uint64_t>(int64_t{cellValue<int16_t>(st, s, idx)})); break;
            case save::Kind::U32: add(static_cast<uint64_t>(cellValue<uint32_t>(st, s, idx))); break;
            case save::Kind::I32: add(static_cast<uint64_t>(int64_t{cellValue<int32_t>(st, s, idx)})); break;
            case save::Kind::U64: add(st.zeroOnWrite ? 0 : cellValue<uint64_t>(st, s, idx)); break;
            case save::Kind::Flag: add(readCell(save::CellOf(st, s, idx), st.cell) != 0 ? 1 : 0); break;
            case save::Kind::Zero: add(0); break;
            case save::Kind::Text: {
                const std::string_view t = st.item->text(s, idx);
                std::size_t bytes = 0;
                eachWrittenByte(t, [&bytes](char) { ++bytes; });
                add(bytes);
                eachWrittenByte(t, [this](char c) { add(static_cast<unsigned char>(c)); });
                break;
            }
        }
        return true;
    }
};

// ---- Reading -----------------------------------------------------------------

// The item's name with the indexes of the line: map planes as (x, y), the
// other tables as [i][j].
std::string itemName(const Item& it, const Index& idx, int depth) {
    std::string n = it.name;
    const bool tile = n.size() > 5 && (n.ends_with("Layer") || n.ends_with("Layers"));
    if (tile && depth >= 2) {
        n += "(" + std::to_string(idx[1]) + ", " + std::to_string(idx[0]);
        if (depth >= 3) n += ", plane " + std::to_string(idx[2]);
        return n + ")";
    }
    for (int d = 0; d < depth; ++d) n += "[" + std::to_string(idx[d]) + "]";
    return n;
}

// A bad line as a message shows it: at most 40 bytes of it, control
// characters and bytes outside ASCII escaped, so that a NUL byte cannot cut
// the message and a long line cannot flood it.
std::string excerpt(std::string_view t) {
    constexpr std::size_t kMax = 40;
    std::string out = "\"";
    for (std::size_t i = 0; i < t.size() && i < kMax; ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\') {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    if (t.size() > kMax) out += " (" + std::to_string(t.size()) + " bytes in all)";
    return out;
}

// A line of an optional minus and at most 18 digits, which std::from_chars
// reads to the same value without overflow; false for every other line
// (those take the general path with its messages).
[[gnu::always_inline]] inline bool shortWhole(std::string_view t, int64_t& v) {
    const char* c = t.data();
    const char* const e = c + t.size();
    const bool minus = c < e && *c == '-';
    if (minus) ++c;
    if (c == e || e - c > 18) return false;
    uint64_t u = 0;
    for (; c < e; ++c) {
        const auto d = static_cast<unsigned>(static_cast<unsigned char>(*c) - '0');
        if (d > 9) return false;
        u = u * 10 + d;
    }
    v = minus ? -static_cast<int64_t>(u) : static_cast<int64_t>(u);
    return true;
}

struct Reader {
    GameState& s;
    std::string_view text;
    std::string_view source;
    std::size_t pos = 0;
    int64_t line = 0;
    std::string error;

    bool atEnd() const { return pos >= text.size(); }

    enum class Got { Line, End, NoLineEnd };
    // The next line without its line end.
    Got next(std::string_view& out) {
        ++line;
        if (atEnd()) return Got::End;
        // Most lines are a few characters: looked for byte by byte first.
        const char* const b = text.data() + pos;
        const char* const e = text.data() + text.size();
        const char* q = b;
        for (const char* near = std::min(e, b + 16); q < near && *q != '\n';) ++q;
        if (q == e || *q != '\n') {
            q = static_cast<const char*>(std::memchr(q, '\n', static_cast<std::size_t>(e - q)));
            if (!q) return Got::NoLineEnd;
        }
        const char* end = q;
        if (end > b && end[-1] == '\r') --end;
        out = std::string_view(b, static_cast<std::size_t>(end - b));
        pos = static_cast<std::size_t>(q - text.data()) + 1;
        return Got::Line;
    }
    static const char* why(Got g) {
        return g == Got::End ? "the file ends before this line (it is cut short)"
                             : "the line has no line end (the file is cut off)";
    }

    void fail(const std::string& what, const std::string& why) {
        error = std::string(source) + ", line " + std::to_string(line) + " (" + what + "): " + why;
    }

    // The lines of a run of steps at one depth, `repeat` times (see
    // save::RunVisitor).
    bool run(const save::Step* first, const save::Step* last, const Index& idx, int depth, int repeat) {
        return save::RunAtDepth(*this, first, last, idx, depth, repeat);
    }

    // Most lines are a short number or a flag, ending in CR LF, and in
    // range: those are taken here in one pass. Every other line (another
    // line end, a line that is no number, a value out of range, a text, a
    // 64-bit value, the last few lines of the text) takes the general path,
    // which tells what is wrong with it.
    template <int D>
    [[gnu::always_inline]] bool runAt(const save::Step* const first, const save::Step* const last, const Index& idx,
                                      int repeat) {
        save::RunIndexes<D> x(idx);
        char* const state = reinterpret_cast<char*>(&s);
        // Where the text stands and the line count are kept in registers,
        // and handed back to `pos` and `line` around the general path.
        const char* p = text.data() + pos;
        const char* const end = text.data() + text.size();
        int64_t n = line;
        bool ok = true;
        for (int r = 0; r < repeat && ok; ++r) {
            if (r > 0) x.next();
            ok = lines<D>(p, end, n, first, last, x.at, x.i, state);
        }
        pos = static_cast<std::size_t>(p - text.data());
        line = n;
        return ok;
    }

    template <int D>
    [[gnu::always_inline]] bool lines(const char*& p, const char* const e, int64_t& n, const save::Step* st,
                                      const save::Step* const last, const Index& idx,
                                      const std::ptrdiff_t (&i)[save::kMaxDepth], char* const state) {
        for (; st != last; ++st) {
            // Away from the end of the text, a line of a minus, 18 digits
            // and CR LF needs no look at where the text ends.
            if (st->strided && e - p >= 24) [[likely]] {
                char* const cell = save::StridedCell<D>(*st, state, i);
                Number got;
                switch (st->kind) {
                    case save::Kind::U8: got = store<uint8_t>(cell, number(p, *st)); break;
                    case save::Kind::I8: got = store<int8_t>(cell, number(p, *st)); break;
                    case save::Kind::U16: got = store<uint16_t>(cell, number(p, *st)); break;
                    case save::Kind::I16: got = store<int16_t>(cell, number(p, *st)); break;
                    case save::Kind::U32: got = store<uint32_t>(cell, number(p, *st)); break;
                    case save::Kind::I32: got = store<int32_t>(cell, number(p, *st)); break;
                    case save::Kind::Zero: got = number(p, *st); break;
                    case save::Kind::Flag:
                        if (std::memcmp(p, "TRUE\r\n", 6) == 0) {
                            writeCell(cell, st->cell, 1);
                            got.next = p + 6;
                        } else if (std::memcmp(p, "FALSE\r\n", 7) == 0) {
                            writeCell(cell, st->cell, 0);
                            got.next = p + 7;
                        }
                        break;
                    case save::Kind::U64:
                    case save::Kind::Text: break;
                }
                if (got.next) {
                    p = got.next;
                    ++n;
                    continue;
                }
            }
            pos = static_cast<std::size_t>(p - text.data());
            line = n;
            auto slow = [this](const save::Step& one, const Index& at, int depth) { return general(one, at, depth); };
            const bool ok = save::VisitStep(slow, *st, idx, D);
            p = text.data() + pos;
            n = line;
            if (!ok) return false;
        }
        return true;
    }

    // A number read on the fast path: where the next line begins (null
    // when the line is not taken there) and its value. Returned in
    // registers, so that where the text stands never waits on memory.
    struct Number {
        const char* next = nullptr;
        int64_t v = 0;
    };

    template <typename T>
    [[gnu::always_inline]] static Number store(char* cell, Number got) {
        if (got.next) {
            const T t = static_cast<T>(got.v);
            std::memcpy(cell, &t, sizeof t);
        }
        return got;
    }

    // The number at `p` (with at least 24 bytes of text from there), when
    // its line is an optional minus and 1 to 18 digits, ends in CR LF and
    // holds a value in the step's range. Most lines are a digit or two:
    // those take no loop.
    [[gnu::always_inline]] static Number number(const char* p, const save::Step& st) {
        const auto d0 = static_cast<unsigned>(static_cast<unsigned char>(p[0]) - '0');
        const auto d1 = static_cast<unsigned>(static_cast<unsigned char>(p[1]) - '0');
        Number got;
        if (d0 <= 9 && p[1] == '\r' && p[2] == '\n') got = {p + 3, d0};
        else if (d0 <= 9 && d1 <= 9 && p[2] == '\r' && p[3] == '\n') got = {p + 4, d0 * 10 + d1};
        else got = longerNumber(p);
        if (got.v < st.lo || got.v > st.hi) got.next = nullptr;
        return got;
    }

    static Number longerNumber(const char* p) {
        const bool minus = *p == '-';
        const char* const digits = p + minus;
        uint64_t u = 0;
        int n = 0;
        for (unsigned d; n <= 18 && (d = static_cast<unsigned>(static_cast<unsigned char>(digits[n]) - '0')) <= 9; ++n)
            u = u * 10 + d;
        const char* const c = digits + n;
        if (n == 0 || n > 18 || c[0] != '\r' || c[1] != '\n') return {};
        return {c + 2, minus ? -static_cast<int64_t>(u) : static_cast<int64_t>(u)};
    }

    [[gnu::noinline]] bool general(const save::Step& st, const Index& idx, int depth) {
        std::string_view t;
        if (const Got g = next(t); g != Got::Line) {
            fail(label(*st.item, idx, depth), why(g));
            return false;
        }
        if (st.form == Form::Text) return textLine(st, idx, depth, t);
        if (st.form == Form::Flag) {
            void* p = save::CellOf(st, s, idx);
            if (t == "TRUE") writeCell(p, st.cell, 1);
            else if (t == "FALSE") writeCell(p, st.cell, 0);
            else {
                fail(label(*st.item, idx, depth), excerpt(t) + " is neither TRUE nor FALSE");
                return false;
            }
            return true;
        }
        int64_t v = 0;
        if (st.cell == Cell::U64) {
            if (!t.empty() && t[0] != '-' && shortWhole(t, v)) {
                *static_cast<uint64_t*>(save::CellOf(st, s, idx)) = static_cast<uint64_t>(v);
                return true;
            }
            return wholeU64(st, idx, depth, t);
        }
        if (shortWhole(t, v)) {
            if (v < st.lo || v > st.hi) {
                fail(label(*st.item, idx, depth),
                     std::to_string(v) + " is outside " + std::to_string(st.lo) + ".." + std::to_string(st.hi));
                return false;
            }
            if (!st.zeroOnWrite) writeCell(save::CellOf(st, s, idx), st.cell, v);
            return true;
        }
        return whole(st, idx, depth, t);
    }

    // A name or a text, stored only as it stands: one that its field would
    // cut (more characters than it holds) is refused as any value out of
    // its range is.
    [[gnu::noinline]] bool textLine(const save::Step& st, const Index& idx, int depth, std::string_view t) {
        const Item& it = *st.item;
        std::string why;
        if (static_cast<int64_t>(t.size()) > st.hi) why = "the text is longer than " + std::to_string(st.hi) + " bytes";
        else if (!utf8Valid(t)) why = excerpt(t) + " is not UTF-8 text";
        else if (const std::size_t at = firstControl(t); at != t.size())
            why = "the text holds a control character (" + codePoint(t, at) + ")";
        else if (const std::size_t n = utf8Length(t); n > static_cast<std::size_t>(it.chars))
            why = "the text has " + std::to_string(n) + " characters, more than the " + std::to_string(it.chars) +
                  " it holds";
        if (!why.empty()) {
            fail(label(it, idx, depth), why);
            return false;
        }
        it.setText(s, idx, t);
        return true;
    }

    // The lines shortWhole does not take: a 64-bit value of 19 or 20 digits,
    // or a line that is no whole number.
    [[gnu::noinline]] bool wholeU64(const save::Step& st, const Index& idx, int depth, std::string_view t) {
        uint64_t v = 0;
        auto r = std::from_chars(t.data(), t.data() + t.size(), v);
        if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) {
            fail(label(*st.item, idx, depth), excerpt(t) + " is not a whole number");
            return false;
        }
        *static_cast<uint64_t*>(save::CellOf(st, s, idx)) = v;
        return true;
    }

    [[gnu::noinline]] bool whole(const save::Step& st, const Index& idx, int depth, std::string_view t) {
        int64_t v = 0;
        auto r = std::from_chars(t.data(), t.data() + t.size(), v);
        if (t.empty() || r.ec == std::errc::invalid_argument || r.ptr != t.data() + t.size()) {
            fail(label(*st.item, idx, depth), excerpt(t) + " is not a whole number");
            return false;
        }
        if (r.ec == std::errc::result_out_of_range || v < st.lo || v > st.hi) {
            fail(label(*st.item, idx, depth),
                 (r.ec == std::errc::result_out_of_range ? excerpt(t) : std::to_string(v)) + " is outside " +
                     std::to_string(st.lo) + ".." + std::to_string(st.hi));
            return false;
        }
        if (!st.zeroOnWrite) writeCell(save::CellOf(st, s, idx), st.cell, v);
        return true;
    }

    static std::string label(const Item& it, const Index& idx, int depth) {
        const int id = it.id + (it.span > 1 ? idx[depth - 1] - 1 : 0);
        return "item " + std::to_string(id) + ", " + itemName(it, idx, depth);
    }
};

// ---- What the rules rely on beyond each value's own range ---------------------

// The line and the item number of item `name` for the outermost loop index
// `index` in the fixed layout ({0, 0} when it has none).
std::pair<int64_t, int> lineOf(std::string_view name, int index) {
    int64_t line = 0;
    std::pair<int64_t, int> found{0, 0};
    auto v = [&](const Item& it, const Index& idx, int depth) {
        ++line;
        if (depth >= 1 && idx[0] == index && it.name == name) {
            found = {line, it.id};
            return false;
        }
        return true;
    };
    walk(save::FixedLayout(), v);
    return found;
}

struct Fault {
    const char* item;
    int index;
    std::string why;
};

// Every army stands on the map or is free (column and row both 0), and so
// do the tiles it is sent to, it saved for later and it is in contact
// with: the rules take a column other than 0 for a tile of the map.
std::optional<Fault> armyPlaceFault(const GameState& s) {
    auto onMapOrFree = [](int x, int y) {
        return (x == 0 && y == 0) || (x >= 1 && x <= kMapColumns && y >= 1 && y <= kMapRows);
    };
    struct Place {
        const char *x, *y, *what;
        int px, py;
    };
    for (int a = 1; a <= kArmySlotCount; ++a) {
        std::vector<Place> places = {
            {"ArmyPosX", "ArmyPosY", "stands at", s.ArmyPosX[a], s.ArmyPosY[a]},
            {"ArmyTargetX", "ArmyTargetY", "is sent to", s.ArmyTargetX[a], s.ArmyTargetY[a]},
            {"ArmyContactX", "ArmyContactY", "has its contact at", s.ArmyContactX[a], s.ArmyContactY[a]},
        };
        if (a <= kComputerArmySlotCount)
            places.push_back({"ArmySavedTargetX", "ArmySavedTargetY", "keeps its target at", s.ArmySavedTargetX[a],
                              s.ArmySavedTargetY[a]});
        for (const Place& p : places) {
            if (onMapOrFree(p.px, p.py)) continue;
            const bool rowBad = p.px >= 1 && p.px <= kMapColumns;
            return Fault{rowBad ? p.y : p.x, a,
                         "army " + std::to_string(a) + " " + p.what + " column " + std::to_string(p.px) + ", row " +
                             std::to_string(p.py) + ", which is neither a tile of the map (columns 1.." +
                             std::to_string(kMapColumns) + ", rows 1.." + std::to_string(kMapRows) +
                             ") nor free (both 0)"};
        }
    }
    return std::nullopt;
}

// A file without the trailer's second section (an earlier build's): no
// event window open and none of what they show, no orders against the
// nations after player 1's.
void withoutSecondSection(GameState& s) {
    const Layout& l = save::SecondTrailerLayout();
    auto clear = [&](const Item& it, const Index& idx, int) {
        if (it.form == Form::Text) it.setText(s, idx, {});
        else writeCell(it.at(s, idx), it.cell, 0);
        return true;
    };
    walk(l, clear);
}

// What loading derives from the file: roads from the road pieces (a road
// stays where the running game had one), and the screen size of the mode.
void deriveAfterLoad(GameState& s) {
    for (std::size_t c = 0; c < kMapCells; ++c) {
        if (s.RoadPieceLayers[1].v[c] | s.RoadPieceLayers[2].v[c] | s.RoadPieceLayers[3].v[c])
            s.RoadLayer.v[c] = 1;
    }
    if (const ScreenLayout* l = ScreenLayoutFor(s.ScreenMode)) {
        s.ScreenWidth = static_cast<uint16_t>(l->screenWidth);
        s.ScreenHeight = static_cast<uint16_t>(l->screenHeight);
    }
    // The file keeps which inventions the research list holds, not their
    // names: they are listed again in the order of the list's table.
    RebuildInventionNames(s);
    ResearchPointsFromBudgets(s);
    // The count of the agents' orders is that of the orders loaded (a file
    // of an earlier build counted orders against other players' nations
    // that it did not keep).
    s.AgentMissionCount = static_cast<uint16_t>(AgentMissionsSet(s));
    // The running game's end goes with it: its end text and its warning
    // close, and a game that the file has not ended counts down to no
    // end. The loaded game shows its own end when its turn finds it.
    s.WindowVisible[windowIndex(WindowId::nationtext)] = 0;
    s.WindowVisible[windowIndex(WindowId::vorinfo)] = 0;
    if (s.EndCode == 0) s.EndCloseCountdown = 0;
}

bool networkGame(const GameState& s) { return RoleOf(s) != NetRole::Single; }

std::string systemError(const std::string& what, const std::string& path, int err) {
    return what + ": " + path + ": " + std::strerror(err);
}

}  // namespace

std::string SaveGameText(const GameState& st) {
    std::string out;
    out.reserve(11u << 20);
    StringSink sink{out};
    writeSave(const_cast<GameState&>(st), sink);  // the writer only reads through the table's cells
    return out;
}

uint64_t SavedGameHash(const GameState& st) {
    auto& s = const_cast<GameState&>(st);  // reads only, as the writer does
    Hasher v{s};
    save::RunPlan(save::FixedPlan(s), v);
    v.add(0x7E);  // the trailer's mark
    save::RunPlan(save::TrailerPlan(s), v);
    v.add(0x7F);  // the second section's
    save::RunPlan(save::SecondTrailerPlan(s), v);
    return v.h;
}

SaveResult ParseSaveText(std::string_view text, GameState& into, std::string_view source) {
    // Ctrl-Z ends the text.
    if (const std::size_t z = text.find('\x1A'); z != std::string_view::npos) text = text.substr(0, z);
    if (text.empty()) return SaveResult::failure(std::string(source) + ": the file is empty");
    Reader r{into, text, source};
    if (!save::RunPlan(save::FixedPlan(into), r)) return SaveResult::failure(r.error);
    // A file may end after the fixed layout or after either section of the
    // trailer (a file of an earlier build). What the first section would
    // carry keeps the running game's values; what the second would, takes
    // those of a game without it.
    struct Section {
        const char* mark;
        const save::Plan& plan;
        const char* after;
    };
    const Section sections[] = {{save::kTrailerMark, save::TrailerPlan(into), "after the last item"},
                                {save::kSecondTrailerMark, save::SecondTrailerPlan(into), "after the trailer"}};
    int read = 0;
    for (const Section& section : sections) {
        if (r.atEnd()) break;
        std::string_view mark;
        const Reader::Got g = r.next(mark);
        if (g != Reader::Got::Line) {
            r.fail(section.after, Reader::why(g));
            return SaveResult::failure(r.error);
        }
        if (mark != section.mark) {
            r.fail(section.after, "a line too many: " + excerpt(mark) + " where the file should end");
            return SaveResult::failure(r.error);
        }
        if (!save::RunPlan(section.plan, r)) return SaveResult::failure(r.error);
        ++read;
    }
    if (!r.atEnd()) {
        ++r.line;
        r.fail("after the trailer", "the file goes on after its last value");
        return SaveResult::failure(r.error);
    }
    if (read < 2) withoutSecondSection(into);
    if (const SaveResult c = CheckLoadedState(into, source); !c) return c;
    deriveAfterLoad(into);
    return {};
}

SaveResult CheckLoadedState(const GameState& s, std::string_view source) {
    if (const auto f = armyPlaceFault(s)) {
        const auto [line, id] = lineOf(f->item, f->index);
        return SaveResult::failure(std::string(source) + ", line " + std::to_string(line) + " (item " +
                                   std::to_string(id) + ", " + f->item + "[" + std::to_string(f->index) +
                                   "]): " + f->why);
    }
    return {};
}

SaveResult SaveGameFile(const Sim& sim, const std::string& path) {
    if (networkGame(sim.st())) return SaveResult::failure("A network game cannot be saved.");
    // Written beside the target and renamed over it: a failure at any
    // point leaves the previous save as it was.
    const std::string tmp = path + ".tmp" + std::to_string(::getpid());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // The message names the file the player saves to, not the temporary.
    if (fd < 0) return SaveResult::failure(systemError("The game could not be saved", path, errno));
    FileSink sink{fd};
    writeSave(const_cast<GameState&>(sim.st()), sink);  // reads only
    int err = sink.err;
    if (!err && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    if (!err && ::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
    if (err) {
        ::unlink(tmp.c_str());
        return SaveResult::failure(systemError("The game could not be saved", path, err));
    }
    // The rename itself reaches the disk with the folder.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (const int dfd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return {};
}

std::size_t LargestSaveFileBytes() {
    static const std::size_t largest = [] {
        auto digits = [](int64_t v) {
            std::size_t n = v < 0 ? 2 : 1;
            for (uint64_t u = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); u >= 10; u /= 10) ++n;
            return n;
        };
        auto widest = [&](const Item& it) {
            std::size_t w = 0;
            if (it.form == Form::Text) w = static_cast<std::size_t>(it.hi);
            else if (it.form == Form::Flag) w = std::string_view("FALSE").size();
            else if (it.cell == Cell::U64) w = 20;
            else w = std::max(digits(it.lo), digits(it.hi));
            return w + 2;
        };
        // Each item's widest line times the lines it gives.
        auto sum = [&](auto& self, const Layout& l, const std::vector<Node>& nodes) -> std::size_t {
            std::size_t bytes = 0;
            for (const Node& n : nodes)
                bytes += n.item >= 0 ? widest(l.items[static_cast<std::size_t>(n.item)])
                                     : static_cast<std::size_t>(std::max(0, n.hi - n.lo + 1)) * self(self, l, n.body);
            return bytes;
        };
        std::size_t total = sum(sum, save::FixedLayout(), save::FixedLayout().root);
        total += std::string_view(save::kTrailerMark).size() + 2;
        total += sum(sum, save::TrailerLayout(), save::TrailerLayout().root);
        total += std::string_view(save::kSecondTrailerMark).size() + 2;
        total += sum(sum, save::SecondTrailerLayout(), save::SecondTrailerLayout().root);
        return total;
    }();
    return largest;
}

SaveResult LoadGameFile(Sim& sim, const std::string& path) {
    if (networkGame(sim.st())) return SaveResult::failure("A saved game cannot be loaded into a network game.");
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return SaveResult::failure(systemError("The saved game could not be read", path, errno));
    // No saved game is larger than its every line at its widest: reading
    // stops one byte beyond, so an endless file (a device, a pipe that
    // never closes its end) is never read to the end of memory. The file
    // is read straight into one buffer of its size (and one byte more, to
    // see its end), grown only when it is larger than it said.
    const std::size_t largest = LargestSaveFileBytes();
    std::size_t capacity = std::size_t{1} << 16;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        capacity = std::min(static_cast<std::size_t>(info.st_size), largest) + 1;
    std::unique_ptr<char[]> buf(new char[capacity]);
    std::size_t size = 0;
    while (size <= largest) {
        if (size == capacity) {
            const std::size_t grown = std::min(capacity * 2, largest + 1);
            std::unique_ptr<char[]> more(new char[grown]);
            std::memcpy(more.get(), buf.get(), size);
            buf = std::move(more);
            capacity = grown;
        }
        const ssize_t n = ::read(fd, buf.get() + size, capacity - size);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            return SaveResult::failure(systemError("The saved game could not be read", path, err));
        }
        size += static_cast<std::size_t>(n);
    }
    ::close(fd);
    std::string_view text(buf.get(), size);
    // Ctrl-Z ends a saved game's text; whatever follows it is not read.
    if (text.size() > largest) {
        const std::size_t z = text.find('\x1A');
        if (z == std::string::npos || z > largest)
            return SaveResult::failure(path + ": the file is larger than any saved game can be (" +
                                       std::to_string(largest) + " bytes)");
        text = text.substr(0, z);
    }
    // Everything the file does not hold keeps the running game's value; the
    // running game changes only once the whole file has been read and checked.
    auto staging = std::make_unique<GameState>(sim.st());
    SaveResult r = ParseSaveText(text, *staging, path);
    if (!r) return r;
    const Arr<uint8_t, 1, kWindowCount> shownBefore = sim.st().WindowVisible;
    sim.st() = *staging;
    // The game clock's rows run on from where the file's game stood.
    sim.clock().takeTiming();
    // The windows the file opens or closes (the event windows, the end's)
    // follow it on the screen.
    for (int i = 1; i <= kWindowCount; ++i) {
        const uint8_t shown = sim.st().WindowVisible[i];
        if (shown == shownBefore[i]) continue;
        const auto w = static_cast<WindowId>(i);
        if (shown == 0) {
            sim.notify({NoticeKind::Hide, w});
            continue;
        }
        sim.notify({NoticeKind::Show, w});
        sim.notify({NoticeKind::BringToFront, w});
        sim.notify({NoticeKind::Refresh, w});
    }
    return r;
}

}  // namespace kalvor
