/*
 * Hashes, compares and dumps the game state by walking the schema's field list (StateFields),
 * which is built once from a zero-initialised GameState and read by offset. Integer fields are
 * hashed as their packed bytes, texts by length and characters. StateHash takes every field,
 * GameStateHash the shared and own ones, and SharedStateHash only the shared ones; the last two
 * skip scratch fields. SharedTableHashes and SharedTableHash split the shared hash by table and
 * can leave out a range of a field's first index. DumpState writes every field as text, and
 * FieldElementText reads one element by its full name and indexes.
 */
#include "state/state_schema.h"

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace kalvor {

// Every walk reads fields as raw bytes at an offset from the state's start, so the build fails
// here if GameState gains a member that is not plain data.
static_assert(std::is_trivially_copyable_v<GameState>, "the state is plain data: copied and hashed as bytes");

namespace {

// A word-at-a-time mix over a field's bytes: every byte of every field
// counts, and the order of the fields counts.
class Hasher {
public:
    // Whole 8-byte words are mixed first; a shorter tail is zero-padded and tagged with its length
    // in the top byte, so a tail {1} and a tail {1, 0} hash differently.
    void bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            uint64_t w;
            // memcpy reads the word whatever the alignment of the field inside the state.
            std::memcpy(&w, p + i, 8);
            word(w);
        }
        if (i < n) {
            uint64_t w = 0;
            std::memcpy(&w, p + i, n - i);
            word(w ^ (uint64_t{n - i} << 56));
        }
    }
    void word(uint64_t w) {
        // Each word is folded into the running value, which carries over to the next, so the same
        // bytes in another order give another hash.
        h_ = (h_ ^ (w * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull;
        h_ ^= h_ >> 31;
    }
    uint64_t value() const {
        // A final mixing pass, so that close running values give far-apart results.
        uint64_t z = h_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

private:
    uint64_t h_ = 0xCBF29CE484222325ull;
};

// The walks below read the state through the schema's list of fields
// (StateFields): one field is `size` bytes at `offset`, its elements
// `elementSize` bytes apart in storage order (the last index fastest).
const unsigned char* fieldBytes(const GameState& st, const schema::FieldDesc& d) {
    return reinterpret_cast<const unsigned char*>(&st) + d.offset;
}

std::string_view textElement(const schema::FieldDesc& d, const unsigned char* field, std::size_t i) {
    return d.textOf(field + i * d.elementSize);
}

// Widths 1, 2 and 4 are sign-extended when the field is signed: byte 0xFF reads as -1 for int8_t
// and 255 for uint8_t. Any other width is read as 8 bytes.
int64_t intElement(const schema::FieldDesc& d, const unsigned char* field, std::size_t i) {
    const unsigned char* p = field + i * d.elementSize;
    switch (d.width) {
        case 1: return d.isSigned ? int64_t{static_cast<int8_t>(*p)} : int64_t{*p};
        case 2: {
            uint16_t v;
            std::memcpy(&v, p, 2);
            return d.isSigned ? int64_t{static_cast<int16_t>(v)} : int64_t{v};
        }
        case 4: {
            uint32_t v;
            std::memcpy(&v, p, 4);
            return d.isSigned ? int64_t{static_cast<int32_t>(v)} : int64_t{v};
        }
        default: {
            uint64_t v;
            std::memcpy(&v, p, 8);
            return static_cast<int64_t>(v);
        }
    }
}

// A text counts by its characters, not by the bytes behind its end.
void hashTexts(Hasher& h, const schema::FieldDesc& d, const unsigned char* field) {
    for (std::size_t i = 0, n = d.elements(); i < n; ++i) {
        const std::string_view t = textElement(d, field, i);
        // The length goes in before the characters, so the texts "ab", "c" and "a", "bc" hash
        // differently.
        h.word(t.size());
        h.bytes(t.data(), t.size());
    }
}

// Hashes the fields that `take` accepts, in the order of the walk. Tables
// of integers are packed: the field's bytes are its values.
uint64_t hashFields(const GameState& st, bool (*take)(const schema::FieldDesc&)) {
    Hasher h;
    // StateFields gives one fixed order, so two states with equal fields give equal hashes.
    for (const schema::FieldDesc& d : schema::StateFields()) {
        if (!take(d)) continue;
        if (d.text)
            hashTexts(h, d, fieldBytes(st, d));
        else
            h.bytes(fieldBytes(st, d), d.size);
    }
    return h.value();
}
}  // namespace

uint64_t StateHash(const GameState& st) {
    return hashFields(st, [](const schema::FieldDesc&) { return true; });
}

uint64_t SharedStateHash(const GameState& st) { return hashFields(st, schema::CountsForSharedHash); }

namespace {
// The shared fields of a table that a comparison with `leftOut` counts.
struct TableComparison {
    std::span<const LeftOutField> leftOut;

    const LeftOutField* leftOutOf(const schema::FieldDesc& d) const {
        for (const LeftOutField& f : leftOut)
            if (f.name == d.name) return &f;
        return nullptr;
    }
    bool counts(const schema::FieldDesc& d) const {
        if (!schema::CountsForSharedHash(d)) return false;
        const LeftOutField* f = leftOutOf(d);
        // A left-out entry whose `from` is 0 drops the whole field; any other `from` drops only
        // the first-index range from..to.
        return f == nullptr || f->from != 0;
    }
    uint32_t hash(const GameState& st, const char* table) const {
        Hasher h;
        for (const schema::FieldDesc& d : schema::StateFields()) {
            if (!counts(d) || std::strcmp(d.table, table) != 0) continue;
            const unsigned char* bytes = fieldBytes(st, d);
            if (d.text) {
                hashTexts(h, d, bytes);
                continue;
            }
            const LeftOutField* f = leftOutOf(d);
            // Fields with no dimensions are hashed whole, even when they are named in leftOut.
            if (f == nullptr || d.dims == 0) {
                h.bytes(bytes, d.size);
                continue;
            }
            // The entries of the first index outside from..to, one slice each.
            const std::size_t slice = d.size / static_cast<std::size_t>(d.dim[0].count());
            for (int i = d.dim[0].lo; i <= d.dim[0].hi; ++i)
                if (i < f->from || i > f->to) h.bytes(bytes + static_cast<std::size_t>(i - d.dim[0].lo) * slice, slice);
        }
        const uint64_t v = h.value();
        // Folds the 64-bit value to 32 bits, so the high half still counts.
        return static_cast<uint32_t>(v ^ (v >> 32));
    }
};
}  // namespace

std::vector<TableHash> SharedTableHashes(const GameState& st, std::span<const LeftOutField> leftOut) {
    const TableComparison c{leftOut};
    std::vector<const char*> tables;
    for (const schema::FieldDesc& d : schema::StateFields())
        if (c.counts(d) && (tables.empty() || std::strcmp(tables.back(), d.table) != 0)) tables.push_back(d.table);
    std::vector<TableHash> out;
    for (const char* table : tables) out.push_back({table, c.hash(st, table)});
    return out;
}

uint32_t SharedTableHash(const GameState& st, const char* table, std::span<const LeftOutField> leftOut) {
    return TableComparison{leftOut}.hash(st, table);
}

uint64_t GameStateHash(const GameState& st) { return hashFields(st, schema::CountsForGameHash); }

namespace {

// Example: index {3, 7} with upto 2 gives "[3][7]".
std::string indexText(const int* index, int upto) {
    std::string s;
    for (int i = 0; i < upto; ++i) {
        s += '[';
        s += std::to_string(index[i]);
        s += ']';
    }
    return s;
}

void quoted(std::ostream& out, std::string_view t) {
    out << '"';
    for (char c : t) {
        // Quotes and backslashes are escaped, so a dumped text ends only at its closing quote.
        if (c == '"' || c == '\\') out << '\\';
        out << c;
    }
    out << '"';
}

// Writes `values` (one row) after `head`: all of them, or once when all are
// equal.
void row(std::ostream& out, const std::string& head, const int64_t* values, std::size_t n, std::size_t stride) {
    out << head << " =";
    bool same = true;
    // `stride` lets the row be read across a column of storage. Example: the values 0, 0, 0 print
    // as " all 0", and a single value is printed as itself.
    for (std::size_t i = 1; i < n && same; ++i) same = values[i * stride] == values[0];
    if (same && n > 1) {
        out << " all " << values[0] << '\n';
        return;
    }
    for (std::size_t i = 0; i < n; ++i) out << ' ' << values[i * stride];
    out << '\n';
}

// The 1-based indexes of the element at place `flat` of the storage order.
void indexOf(const schema::FieldDesc& d, std::size_t flat, int* index) {
    // The last index runs fastest. Example: with dims [1..2][1..3], flat 4 gives index[1] = 1 + 4
    // % 3 = 2, flat becomes 1, and index[0] = 1 + 1 % 2 = 2, so the element is [2][2].
    for (int i = d.dims - 1; i >= 0; --i) {
        const auto count = static_cast<std::size_t>(d.dim[i].count());
        index[i] = d.dim[i].lo + static_cast<int>(flat % count);
        flat /= count;
    }
}

void dumpField(std::ostream& out, const schema::FieldDesc& d, const unsigned char* field) {
    const std::string name = d.fullName();
    if (d.text) {
        int index[4] = {};
        for (std::size_t i = 0, n = d.elements(); i < n; ++i) {
            indexOf(d, i, index);
            out << name << indexText(index, d.dims) << " = ";
            quoted(out, textElement(d, field, i));
            out << '\n';
        }
    } else {
        std::vector<int64_t> flat(d.elements());
        for (std::size_t i = 0; i < flat.size(); ++i) flat[i] = intElement(d, field, i);
        if (d.dims == 0) {
            out << name << " = " << flat[0] << '\n';
            return;
        }
        if (d.layer) {
            // A plane of the map, one line per map row: (x 1..330, y).
            const int lead = d.dims - 2;
            // Within a plane, y runs fastest, so element (x, y) sits at (x - 1) * kMapRows + (y -
            // 1). Each line therefore starts at y - 1 and steps by kMapRows across the columns.
            const std::size_t plane = static_cast<std::size_t>(kMapColumns) * kMapRows;
            int index[4] = {};
            for (std::size_t p = 0; p < flat.size() / plane; ++p) {
                std::size_t rest = p;
                // The indexes before the map's two give which plane p is, decoded the same way as
                // indexOf.
                for (int i = lead - 1; i >= 0; --i) {
                    index[i] = d.dim[i].lo + static_cast<int>(rest % static_cast<std::size_t>(d.dim[i].count()));
                    rest /= static_cast<std::size_t>(d.dim[i].count());
                }
                for (int y = 1; y <= kMapRows; ++y)
                    row(out, name + indexText(index, lead) + "(1.." + std::to_string(kMapColumns) + ", " +
                                 std::to_string(y) + ")",
                        flat.data() + p * plane + static_cast<std::size_t>(y - 1), kMapColumns, kMapRows);
            }
            return;
        }
        // One line per row of the last index.
        const schema::Dim last = d.dim[d.dims - 1];
        const auto n = static_cast<std::size_t>(last.count());
        int index[4] = {};
        for (std::size_t r = 0; r < flat.size() / n; ++r) {
            std::size_t rest = r;
            // Row r's leading indexes are decoded from r, with the last of them fastest.
            for (int i = d.dims - 2; i >= 0; --i) {
                index[i] = d.dim[i].lo + static_cast<int>(rest % static_cast<std::size_t>(d.dim[i].count()));
                rest /= static_cast<std::size_t>(d.dim[i].count());
            }
            row(out,
                name + indexText(index, d.dims - 1) + "[" + std::to_string(last.lo) + ".." +
                    std::to_string(last.hi) + "]",
                flat.data() + r * n, n, 1);
        }
    }
}

}  // namespace

void DumpState(const GameState& st, std::ostream& out) {
    const char* table = nullptr;
    for (const schema::FieldDesc& d : schema::StateFields()) {
        // A "[table]" header is written each time the table name changes from the previous
        // field's.
        if (table == nullptr || std::strcmp(table, d.table) != 0) {
            table = d.table;
            out << "[" << table << "]\n";
        }
        dumpField(out, d, fieldBytes(st, d));
    }
}

namespace schema {

std::string FieldDesc::widthName() const {
    // Example: a signed width of 2 gives "int16_t", and a text of width 20 gives "text 20".
    if (text) return "text " + std::to_string(width);
    return std::string(isSigned ? "int" : "uint") + std::to_string(width * 8) + "_t";
}

const std::vector<FieldDesc>& StateFields() {
    // Built on the first call from a heap-allocated zero state. Only the descriptors are kept; the
    // visited values are ignored.
    static const std::vector<FieldDesc> fields = [] {
        std::vector<FieldDesc> v;
        const auto st = std::make_unique<GameState>();
        forEachField(*st, [&](const FieldDesc& d, const auto&) { v.push_back(d); });
        return v;
    }();
    return fields;
}

// Scratch fields are set before they are read, so no tick carries them and they stay out of both
// hashes.
bool CountsForSharedHash(const FieldDesc& d) { return d.scope == Scope::shared && d.saved != Saved::scratch; }
bool CountsForGameHash(const FieldDesc& d) {
    return (d.scope == Scope::shared || d.scope == Scope::own) && d.saved != Saved::scratch;
}

// Compares against each field's fullName in turn; an unknown name gives nullptr.
const FieldDesc* FindField(std::string_view fullName) {
    for (const FieldDesc& f : StateFields())
        if (f.fullName() == fullName) return &f;
    return nullptr;
}

std::optional<std::string> FieldElementText(const GameState& st, std::string_view fullName,
                                            std::span<const int> index) {
    const FieldDesc* desc = FindField(fullName);
    // Map layers are refused, and so is an index count that differs from the field's dims or any
    // index outside its bounds. Each of these gives nullopt.
    if (!desc || desc->layer || static_cast<int>(index.size()) != desc->dims) return std::nullopt;
    for (int i = 0; i < desc->dims; ++i)
        if (index[static_cast<size_t>(i)] < desc->dim[i].lo || index[static_cast<size_t>(i)] > desc->dim[i].hi)
            return std::nullopt;
    // The element's place in the storage order, the last index fastest.
    std::size_t flat = 0;
    // Example: with dims [1..100][1..12][1..12] and index (2, 3, 4), flat goes 1, then 1 * 12 + 2
    // = 14, then 14 * 12 + 3 = 171.
    for (int i = 0; i < desc->dims; ++i)
        flat = flat * static_cast<std::size_t>(desc->dim[i].count()) +
               static_cast<std::size_t>(index[static_cast<size_t>(i)] - desc->dim[i].lo);
    const unsigned char* field = fieldBytes(st, *desc);
    if (desc->text) return std::string(textElement(*desc, field, flat));
    return std::to_string(intElement(*desc, field, flat));
}

}  // namespace schema
}  // namespace kalvor
