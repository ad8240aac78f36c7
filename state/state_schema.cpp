#include "state/state_schema.h"

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace kalvor {

static_assert(std::is_trivially_copyable_v<GameState>, "the state is plain data: copied and hashed as bytes");

namespace {

// A word-at-a-time mix over a field's bytes: every byte of every field
// counts, and the order of the fields counts.
class Hasher {
public:
    void bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            uint64_t w;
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
        h_ = (h_ ^ (w * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull;
        h_ ^= h_ >> 31;
    }
    uint64_t value() const {
        uint64_t z = h_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

private:
    uint64_t h_ = 0xCBF29CE484222325ull;
};

template <typename T>
using ElemOf = typename schema::Shape<T>::Elem;

}  // namespace

namespace {
// Hashes the fields that `take` accepts, in the order of the walk.
template <typename Take>
uint64_t hashFields(const GameState& st, Take take) {
    Hasher h;
    schema::forEachField(st, [&](const schema::FieldDesc& d, const auto& value) {
        if (!take(d)) return;
        using V = std::remove_cvref_t<decltype(value)>;
        if constexpr (schema::IsText<ElemOf<V>>::value) {
            // Only the text counts, not the bytes behind its end.
            schema::forEachElement(value, [&](const int*, const auto& s) {
                const std::string_view t = s.str();
                h.word(t.size());
                h.bytes(t.data(), t.size());
            });
        } else {
            // Tables of integers are packed: the field's bytes are its values.
            static_assert(sizeof(V) % sizeof(ElemOf<V>) == 0);
            h.bytes(&value, d.size);
        }
    });
    return h.value();
}
}  // namespace

uint64_t StateHash(const GameState& st) {
    return hashFields(st, [](const schema::FieldDesc&) { return true; });
}

uint64_t SharedStateHash(const GameState& st) {
    return hashFields(st, [](const schema::FieldDesc& d) { return schema::CountsForSharedHash(d); });
}

std::vector<TableHash> SharedTableHashes(const GameState& st, std::span<const LeftOutField> leftOut) {
    auto findLeftOut = [leftOut](const schema::FieldDesc& d) -> const LeftOutField* {
        for (const LeftOutField& f : leftOut)
            if (f.name == d.name) return &f;
        return nullptr;
    };
    auto counts = [&](const schema::FieldDesc& d) {
        if (!schema::CountsForSharedHash(d)) return false;
        const LeftOutField* f = findLeftOut(d);
        return f == nullptr || f->from != 0;
    };
    std::vector<const char*> tables;
    schema::forEachField(st, [&](const schema::FieldDesc& d, const auto&) {
        if (counts(d) && (tables.empty() || std::strcmp(tables.back(), d.table) != 0)) tables.push_back(d.table);
    });
    std::vector<TableHash> out;
    for (const char* table : tables) {
        Hasher h;
        schema::forEachField(st, [&](const schema::FieldDesc& d, const auto& value) {
            if (!counts(d) || std::strcmp(d.table, table) != 0) return;
            using V = std::remove_cvref_t<decltype(value)>;
            if constexpr (schema::IsText<ElemOf<V>>::value) {
                // Only the text counts, not the bytes behind its end.
                schema::forEachElement(value, [&](const int*, const auto& t) {
                    const std::string_view text = t.str();
                    h.word(text.size());
                    h.bytes(text.data(), text.size());
                });
                return;
            }
            const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
            const LeftOutField* f = findLeftOut(d);
            if (f == nullptr || d.dims == 0) {
                h.bytes(bytes, d.size);
                return;
            }
            // The entries of the first index outside from..to, one slice each.
            const std::size_t slice = d.size / static_cast<std::size_t>(d.dim[0].count());
            for (int i = d.dim[0].lo; i <= d.dim[0].hi; ++i)
                if (i < f->from || i > f->to) h.bytes(bytes + static_cast<std::size_t>(i - d.dim[0].lo) * slice, slice);
        });
        const uint64_t v = h.value();
        out.push_back({table, static_cast<uint32_t>(v ^ (v >> 32))});
    }
    return out;
}

uint64_t GameStateHash(const GameState& st) {
    return hashFields(st, [](const schema::FieldDesc& d) { return schema::CountsForGameHash(d); });
}

namespace {

std::string indexText(const int* index, int upto) {
    std::string s;
    for (int i = 0; i < upto; ++i) s += "[" + std::to_string(index[i]) + "]";
    return s;
}

void quoted(std::ostream& out, std::string_view t) {
    out << '"';
    for (char c : t) {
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
    for (std::size_t i = 1; i < n && same; ++i) same = values[i * stride] == values[0];
    if (same && n > 1) {
        out << " all " << values[0] << '\n';
        return;
    }
    for (std::size_t i = 0; i < n; ++i) out << ' ' << values[i * stride];
    out << '\n';
}

template <typename V>
void dumpField(std::ostream& out, const schema::FieldDesc& d, const V& value) {
    const std::string name = d.fullName();
    if constexpr (schema::IsText<ElemOf<V>>::value) {
        schema::forEachElement(value, [&](const int* index, const auto& s) {
            out << name << indexText(index, d.dims) << " = ";
            quoted(out, s.str());
            out << '\n';
        });
    } else {
        std::vector<int64_t> flat;
        flat.reserve(d.elements());
        schema::forEachElement(value, [&](const int*, const auto& x) { flat.push_back(static_cast<int64_t>(x)); });
        if (d.dims == 0) {
            out << name << " = " << flat[0] << '\n';
            return;
        }
        if (d.layer) {
            // A plane of the map, one line per map row: (x 1..330, y).
            const int lead = d.dims - 2;
            const std::size_t plane = static_cast<std::size_t>(kMapColumns) * kMapRows;
            int index[4] = {};
            for (std::size_t p = 0; p < flat.size() / plane; ++p) {
                std::size_t rest = p;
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
    schema::forEachField(st, [&](const schema::FieldDesc& d, const auto& value) {
        if (table == nullptr || std::strcmp(table, d.table) != 0) {
            table = d.table;
            out << "[" << table << "]\n";
        }
        dumpField(out, d, value);
    });
}

namespace schema {

std::string FieldDesc::widthName() const {
    if (text) return "text " + std::to_string(width);
    return std::string(isSigned ? "int" : "uint") + std::to_string(width * 8) + "_t";
}

const std::vector<FieldDesc>& StateFields() {
    static const std::vector<FieldDesc> fields = [] {
        std::vector<FieldDesc> v;
        const auto st = std::make_unique<GameState>();
        forEachField(*st, [&](const FieldDesc& d, const auto&) { v.push_back(d); });
        return v;
    }();
    return fields;
}

bool CountsForSharedHash(const FieldDesc& d) { return d.scope == Scope::shared && d.saved != Saved::scratch; }
bool CountsForGameHash(const FieldDesc& d) {
    return (d.scope == Scope::shared || d.scope == Scope::own) && d.saved != Saved::scratch;
}

const FieldDesc* FindField(std::string_view fullName) {
    for (const FieldDesc& f : StateFields())
        if (f.fullName() == fullName) return &f;
    return nullptr;
}

std::optional<std::string> FieldElementText(const GameState& st, std::string_view fullName,
                                            std::span<const int> index) {
    const FieldDesc* desc = FindField(fullName);
    if (!desc || desc->layer || static_cast<int>(index.size()) != desc->dims) return std::nullopt;
    for (int i = 0; i < desc->dims; ++i)
        if (index[static_cast<size_t>(i)] < desc->dim[i].lo || index[static_cast<size_t>(i)] > desc->dim[i].hi)
            return std::nullopt;
    std::optional<std::string> out;
    forEachField(st, [&](const FieldDesc& d, const auto& value) {
        if (out || d.offset != desc->offset || d.layer) return;
        forEachElement(value, [&](const int* at, const auto& e) {
            if (out) return;
            for (int i = 0; i < d.dims; ++i)
                if (at[i] != index[static_cast<size_t>(i)]) return;
            using E = std::remove_cvref_t<decltype(e)>;
            if constexpr (IsText<E>::value)
                out = std::string(e.str());
            else
                out = std::to_string(static_cast<int64_t>(e));
        });
    });
    return out;
}

}  // namespace schema
}  // namespace kalvor
