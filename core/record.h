// A record is a fixed list of named integer fields, each with its width and
// the range of values it may hold: the fields of a player's command and the
// payload of a network message. The list is written once, as an X-macro,
// and everything else is walked from it: the members, the record's bytes
// (little-endian, in the order of the list, no hand-written offsets), the
// check of every value against its range, and the flat list of values a
// command travels as.
//
//   #define KALVOR_RECORD_ArmyOrder(F)
//       F(TargetY, 1, 230, uint8_t)
//       F(Forced, 0, 1, uint8_t)
//       F(Inhabitants, 0, INT32_MAX, Arr<int32_t, 1, 50>)  /* 50 values */
//       F(Gap, 0, 0, Pad<2>)                               /* 2 bytes that carry nothing */
//   struct ArmyOrder {
//       KALVOR_RECORD(ArmyOrder, KALVOR_RECORD_ArmyOrder)
//   };
//
// F(name, lo, hi, type): the type comes last, so that it may hold commas.
// It is an integer type of 8 to 32 bits, an Arr of one, or Pad<n>. The
// record is an aggregate: ArmyOrder{.TargetY = 5, .Forced = 1}.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "state/table.h"

namespace kalvor {

// Bytes of a record that carry nothing: written as 0, never read.
template <std::size_t N>
struct Pad {
    static constexpr std::size_t bytes = N;
    bool operator==(const Pad&) const = default;
};

namespace record {

struct FieldInfo {
    const char* name;
    int64_t lo, hi;
};

// What the list says of one field, with its place in the record's bytes.
struct FieldDesc {
    std::string name;
    std::size_t offset = 0;  // first byte in the record's bytes
    int width = 0;           // bytes of one element
    bool isSigned = false;
    int count = 1;           // elements (an Arr's length)
    bool pad = false;        // bytes that carry nothing
    int64_t lo = 0, hi = 0;
    std::size_t bytes() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(count); }
};

template <typename T>
struct Shape {
    static_assert(std::is_integral_v<T> && sizeof(T) <= 4, "a record field holds integers of 8 to 32 bits");
    using Elem = T;
    static constexpr int count = 1;
    static constexpr bool pad = false;
};
template <typename T, int Lo, int Hi>
struct Shape<Arr<T, Lo, Hi>> {
    static_assert(std::is_integral_v<T> && sizeof(T) <= 4, "a record field holds integers of 8 to 32 bits");
    using Elem = T;
    static constexpr int count = Hi - Lo + 1;
    static constexpr bool pad = false;
};
template <std::size_t N>
struct Shape<Pad<N>> {
    using Elem = uint8_t;
    static constexpr int count = static_cast<int>(N);
    static constexpr bool pad = true;
};

// Every element of a field in order: f(element&).
template <typename V, typename F>
void forEachElement(V& value, F&& f) {
    using T = std::remove_const_t<V>;
    if constexpr (Shape<T>::pad) {
        return;
    } else if constexpr (Shape<T>::count == 1 && std::is_integral_v<T>) {
        f(value);
    } else {
        for (auto& e : value) f(e);
    }
}

// The fields of record type R, in order, with their offsets.
template <typename R>
std::vector<FieldDesc> describe() {
    std::vector<FieldDesc> out;
    R r{};
    std::size_t at = 0;
    R::forEachField(r, [&](const FieldInfo& info, auto& value) {
        using V = std::remove_cvref_t<decltype(value)>;
        FieldDesc d;
        d.name = info.name;
        d.offset = at;
        d.width = static_cast<int>(sizeof(typename Shape<V>::Elem));
        d.isSigned = std::is_signed_v<typename Shape<V>::Elem>;
        d.count = Shape<V>::count;
        d.pad = Shape<V>::pad;
        d.lo = info.lo;
        d.hi = info.hi;
        at += d.bytes();
        out.push_back(d);
    });
    return out;
}

// Bytes the record takes.
template <typename R>
std::size_t byteSize() {
    std::size_t n = 0;
    for (const FieldDesc& d : describe<R>()) n += d.bytes();
    return n;
}

// Values (elements, in order) the record holds; pads hold none.
template <typename R>
int valueCount() {
    int n = 0;
    for (const FieldDesc& d : describe<R>()) n += d.pad ? 0 : d.count;
    return n;
}

namespace detail {
template <typename E>
void put(uint8_t* p, E v) {
    using U = std::make_unsigned_t<E>;
    const auto u = static_cast<U>(v);
    for (std::size_t i = 0; i < sizeof(E); ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}
template <typename E>
E get(const uint8_t* p) {
    using U = std::make_unsigned_t<E>;
    U u = 0;
    for (std::size_t i = 0; i < sizeof(E); ++i) u = static_cast<U>(u | (static_cast<U>(p[i]) << (8 * i)));
    return static_cast<E>(u);
}
}  // namespace detail

// Writes the record's bytes into out (at least byteSize<R>() bytes).
template <typename R>
void encode(const R& r, uint8_t* out) {
    std::size_t at = 0;
    R::forEachField(r, [&](const FieldInfo&, const auto& value) {
        using V = std::remove_cvref_t<decltype(value)>;
        using E = typename Shape<V>::Elem;
        if constexpr (Shape<V>::pad) {
            std::memset(out + at, 0, V::bytes);
            at += V::bytes;
        } else {
            forEachElement(value, [&](const E& e) {
                detail::put<E>(out + at, e);
                at += sizeof(E);
            });
        }
    });
}

// The elements a decode found outside their field's range, by their
// place in the record (byte offset of the element within R).
struct Check {
    std::vector<std::size_t> bad;
    bool allGood() const { return bad.empty(); }
    // Whether an element (a field, or one element of an Arr field) of `r`
    // came in range: good(m, m.Army), good(m, m.ArmyId[3]).
    template <typename R, typename E>
    bool good(const R& r, const E& element) const {
        const auto at = static_cast<std::size_t>(reinterpret_cast<const char*>(&element) -
                                                 reinterpret_cast<const char*>(&r));
        return std::find(bad.begin(), bad.end(), at) == bad.end();
    }
};

// Reads the record from its bytes (at least byteSize<R>()). Every value is
// taken as it stands; those outside their range are listed in the check.
template <typename R>
Check decode(const uint8_t* in, R& r) {
    Check c;
    std::size_t at = 0;
    R::forEachField(r, [&](const FieldInfo& info, auto& value) {
        using V = std::remove_cvref_t<decltype(value)>;
        using E = typename Shape<V>::Elem;
        if constexpr (Shape<V>::pad) {
            at += V::bytes;
        } else {
            forEachElement(value, [&](E& e) {
                e = detail::get<E>(in + at);
                at += sizeof(E);
                if (static_cast<int64_t>(e) < info.lo || static_cast<int64_t>(e) > info.hi)
                    c.bad.push_back(static_cast<std::size_t>(reinterpret_cast<const char*>(&e) -
                                                             reinterpret_cast<const char*>(&r)));
            });
        }
    });
    return c;
}

// The record's values in order, and back. A value outside a field's range
// is reported by inRange; fromValues stores what fits the field's width.
template <typename R>
void toValues(const R& r, int32_t* out) {
    int i = 0;
    R::forEachField(r, [&](const FieldInfo&, const auto& value) {
        forEachElement(value, [&](const auto& e) { out[i++] = static_cast<int32_t>(e); });
    });
}
template <typename R>
void fromValues(const int32_t* in, R& r) {
    int i = 0;
    R::forEachField(r, [&](const FieldInfo&, auto& value) {
        forEachElement(value, [&](auto& e) { e = static_cast<std::remove_reference_t<decltype(e)>>(in[i++]); });
    });
}
// Whether every value lies in its field's range (and so fits its width).
template <typename R>
bool inRange(const int32_t* values) {
    int i = 0;
    bool ok = true;
    R r{};
    R::forEachField(r, [&](const FieldInfo& info, auto& value) {
        forEachElement(value, [&](auto&) {
            const int64_t v = values[i++];
            ok = ok && v >= info.lo && v <= info.hi;
        });
    });
    return ok;
}

}  // namespace record
}  // namespace kalvor

#define KALVOR_RECORD_MEMBER(name, lo, hi, ...) __VA_ARGS__ name{};
#define KALVOR_RECORD_VISIT(name, lo, hi, ...) \
    visit(::kalvor::record::FieldInfo{#name, static_cast<int64_t>(lo), static_cast<int64_t>(hi)}, self.name);

// Declares the fields of LIST as the record's members and its walk.
#define KALVOR_RECORD(Name, LIST)                                              \
    LIST(KALVOR_RECORD_MEMBER)                                                 \
    static constexpr const char* recordName = #Name;                           \
    template <typename Self, typename Visit>                                   \
    static void forEachField([[maybe_unused]] Self& self, [[maybe_unused]] Visit&& visit) { \
        LIST(KALVOR_RECORD_VISIT)                                              \
    }

// The same from fields written in a row, each in its own parentheses, as a
// list of several records writes them (core/command_list.def):
//
//   KALVOR_RECORD_FIELDS(SetRegionTaxRate, (Region, 1, 100, uint8_t)(Rate, 0, 90, uint8_t))
//
// No fields at all is an empty row. Each field is taken in turn by two
// macros that hand the rest of the row to each other; the one left at the
// end becomes its own _END, which is nothing.
#define KALVOR_RECORD_FIELDS(Name, ...)                                        \
    KALVOR_RECORD_ROW_END(KALVOR_RECORD_MEMBERS_A __VA_ARGS__)                 \
    static constexpr const char* recordName = #Name;                           \
    template <typename Self, typename Visit>                                   \
    static void forEachField([[maybe_unused]] Self& self, [[maybe_unused]] Visit&& visit) { \
        KALVOR_RECORD_ROW_END(KALVOR_RECORD_VISITS_A __VA_ARGS__)              \
    }
#define KALVOR_RECORD_MEMBERS_A(...) KALVOR_RECORD_MEMBER(__VA_ARGS__) KALVOR_RECORD_MEMBERS_B
#define KALVOR_RECORD_MEMBERS_B(...) KALVOR_RECORD_MEMBER(__VA_ARGS__) KALVOR_RECORD_MEMBERS_A
#define KALVOR_RECORD_MEMBERS_A_END
#define KALVOR_RECORD_MEMBERS_B_END
#define KALVOR_RECORD_VISITS_A(...) KALVOR_RECORD_VISIT(__VA_ARGS__) KALVOR_RECORD_VISITS_B
#define KALVOR_RECORD_VISITS_B(...) KALVOR_RECORD_VISIT(__VA_ARGS__) KALVOR_RECORD_VISITS_A
#define KALVOR_RECORD_VISITS_A_END
#define KALVOR_RECORD_VISITS_B_END
#define KALVOR_RECORD_ROW_END(...) KALVOR_RECORD_ROW_END_(__VA_ARGS__)
#define KALVOR_RECORD_ROW_END_(...) __VA_ARGS__##_END
