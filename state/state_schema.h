// The description of the game state, field by field, and what is walked
// from it: a hash of the whole state (two games in the same state have the
// same hash), a readable dump, and the walk itself, which the save file and
// the network's start transfer can follow.
//
// Each table declares its fields once (state/state_fields.h); this header
// turns a field's declared type into its shape (the element's width and the
// index ranges) and walks GameState's tables in declaration order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "state/game_state.h"
#include "state/fixed_string.h"
#include "state/map_layers.h"
#include "state/state_fields.h"
#include "state/table.h"

namespace kalvor {

// A 64-bit hash over every field of the state.
uint64_t StateHash(const GameState& st);
// The same over the shared fields alone, working values left out: what
// every machine of a network game holds alike.
uint64_t SharedStateHash(const GameState& st);
// The shared fields' hash table by table (the struct that declares them),
// in the walk's order, what `leftOut` names left out: where two
// machines' shared states differ, the first table whose hashes differ
// names the place.
struct TableHash {
    const char* table = "";
    uint32_t hash = 0;
};
// A field left out of the comparison: all of it, or (from..to not 0) only
// the entries whose first index lies in from..to.
struct LeftOutField {
    std::string_view name;
    int from = 0, to = 0;
};
std::vector<TableHash> SharedTableHashes(const GameState& st, std::span<const LeftOutField> leftOut = {});
// The one table's hash of the above (its name as the above gives it).
uint32_t SharedTableHash(const GameState& st, const char* table, std::span<const LeftOutField> leftOut = {});
// Over the shared fields and this machine's own game (its realm, family,
// clock and draws), working values left out: what a replay, a save and
// load or a windowless run of the same decisions must reach.
uint64_t GameStateHash(const GameState& st);

// Every field as text, for a person to read and compare: one line per
// single value, per row of a table (indexes 1-based as the game counts) and
// per map row of a layer; a row whose values are all equal is written once.
void DumpState(const GameState& st, std::ostream& out);

namespace schema {

// One index of a table: its range, both ends included.
struct Dim {
    int lo = 0;
    int hi = 0;
    int count() const { return hi - lo + 1; }
};

// Everything the schema says of one field.
struct FieldDesc {
    const char* table = "";   // the struct that declares the field
    const char* prefix = "";  // "WindowDrag" for a field of a field
    const char* name = "";
    Saved saved = Saved::unsaved;
    Scope scope = Scope::shared;
    bool local = false;       // a field of LocalState: this machine's windows write it
    bool text = false;        // a FixedString (else an integer)
    bool isSigned = false;
    std::size_t width = 0;    // bytes of one integer element; characters of a text
    std::size_t elementSize = 0;
    bool layer = false;       // a map layer: the last two indexes are column x and row y
    int dims = 0;
    Dim dim[4];
    std::size_t offset = 0;   // from the start of GameState
    std::size_t size = 0;     // sizeof the whole field
    std::size_t align = 0;
    std::size_t tableAlign = 0;  // alignof the struct that declares it
    // A text field: the text of the element at `element` (one of the
    // field's FixedStrings, elementSize bytes apart).
    std::string_view (*textOf)(const void* element) = nullptr;

    std::string fullName() const { return *prefix ? std::string(prefix) + "." + name : std::string(name); }
    std::size_t elements() const {
        std::size_t n = 1;
        for (int i = 0; i < dims; ++i) n *= static_cast<std::size_t>(dim[i].count());
        return n;
    }
    // "uint8_t", "int32_t", "text 35", ...
    std::string widthName() const;
};

// ---- Shapes of the declared types --------------------------------------

template <typename T>
struct Shape {
    using Elem = T;
    static constexpr int dims = 0;
    static constexpr bool layer = false;
    static void fill(Dim*) {}
};
template <typename T, int Lo, int Hi>
struct Shape<Arr<T, Lo, Hi>> {
    using Elem = typename Shape<T>::Elem;
    static constexpr int dims = 1 + Shape<T>::dims;
    static constexpr bool layer = Shape<T>::layer;
    static void fill(Dim* d) {
        d[0] = Dim{Lo, Hi};
        Shape<T>::fill(d + 1);
    }
};
template <typename T>
struct Shape<Layer<T>> {
    using Elem = T;
    static constexpr int dims = 2;
    static constexpr bool layer = true;
    static void fill(Dim* d) {
        d[0] = Dim{1, kMapColumns};
        d[1] = Dim{1, kMapRows};
    }
};

template <typename T>
struct IsText : std::false_type {};
template <std::size_t N>
struct IsText<FixedString<N>> : std::true_type {
    static constexpr std::size_t chars = N;
};

// A table with its own field list, or one made of parts.
template <typename S, typename = void>
struct HasOwnFields : std::false_type {};
template <typename S>
struct HasOwnFields<S, std::void_t<typename S::SchemaFieldsOwner>>
    : std::bool_constant<std::is_same_v<typename S::SchemaFieldsOwner, S>> {};
template <typename S, typename = void>
struct HasParts : std::false_type {};
template <typename S>
struct HasParts<S, std::void_t<typename S::SchemaBases>>
    : std::bool_constant<std::is_same_v<typename S::SchemaBases::owner, S>> {};
template <typename S>
inline constexpr bool isTable = HasOwnFields<S>::value || HasParts<S>::value;
// A table that names fields of its own that are each machine's.
template <typename S, typename = void>
struct HasOwnFieldList : std::false_type {};
template <typename S>
struct HasOwnFieldList<S, std::void_t<typename S::SchemaOwnFieldsOwner>>
    : std::bool_constant<std::is_same_v<typename S::SchemaOwnFieldsOwner, S>> {};
template <typename S>
bool namedOwn(std::string_view name) {
    if constexpr (HasOwnFieldList<S>::value) {
        for (std::string_view n : S::schemaOwnFields)
            if (n == name) return true;
    }
    return false;
}
// A table that declares its own scope.
template <typename S, typename = void>
struct HasOwnScope : std::false_type {};
template <typename S>
struct HasOwnScope<S, std::void_t<typename S::SchemaScopeOwner>>
    : std::bool_constant<std::is_same_v<typename S::SchemaScopeOwner, S>> {};

template <typename S>
struct PartList;
template <typename Owner, typename... Parts>
struct PartList<Bases<Owner, Parts...>> {
    static constexpr int count = static_cast<int>(sizeof...(Parts));
    template <typename Self, typename F>
    static void each(Self& self, F&& f) {
        (f(static_cast<std::conditional_t<std::is_const_v<Self>, const Parts, Parts>&>(self)), ...);
    }
};

// Where a walk stands: the scope its tables give and whether it is inside
// the part of the state that the windows write.
struct WalkPlace {
    Scope scope = Scope::shared;
    bool local = false;
};

template <typename T>
FieldDesc describe(const char* table, const char* prefix, const FieldInfo& info, std::size_t offset,
                   WalkPlace place) {
    using Elem = typename Shape<T>::Elem;
    FieldDesc d;
    d.table = table;
    d.prefix = prefix;
    d.name = info.name;
    d.saved = info.saved;
    d.scope = place.scope;
    d.local = place.local;
    d.text = IsText<Elem>::value;
    if constexpr (IsText<Elem>::value) {
        d.width = IsText<Elem>::chars;
        d.textOf = +[](const void* element) { return static_cast<const Elem*>(element)->str(); };
    } else {
        static_assert(std::is_integral_v<Elem>, "a state field holds integers or texts");
        d.width = sizeof(Elem);
        d.isSigned = std::is_signed_v<Elem>;
    }
    d.elementSize = sizeof(Elem);
    d.layer = Shape<T>::layer;
    d.dims = Shape<T>::dims;
    Shape<T>::fill(d.dim);
    d.offset = offset;
    d.size = sizeof(T);
    d.align = alignof(T);
    return d;
}

// Walks every field of table `s` (a GameState or any of its parts), parts
// first, in declaration order: visit(const FieldDesc&, value&) where value
// is the field as declared (a number, a FixedString, an Arr or a Layer).
// A field that is itself a table is walked field by field. Offsets count
// from `base`.
template <typename S, typename Visit>
void walkTable(S& s, const void* base, const char* prefix, Visit& visit, WalkPlace place = {}) {
    using T = std::remove_const_t<S>;
    if constexpr (HasOwnScope<T>::value) place.scope = T::schemaScope;
    if constexpr (std::is_same_v<T, LocalState>) place.local = true;
    if constexpr (HasParts<T>::value)
        PartList<typename T::SchemaBases>::each(s, [&](auto& part) { walkTable(part, base, prefix, visit, place); });
    if constexpr (HasOwnFields<T>::value) {
        T::forEachOwnField(s, [&](const FieldInfo& info, auto& value) {
            using V = std::remove_const_t<std::remove_reference_t<decltype(value)>>;
            if constexpr (isTable<V>) {
                walkTable(value, base, info.name, visit, place);  // one level of nesting: WindowDrag.DragActive
            } else {
                const auto offset = static_cast<std::size_t>(reinterpret_cast<const char*>(&value) -
                                                             static_cast<const char*>(base));
                WalkPlace here = place;
                if (here.scope == Scope::shared && namedOwn<T>(info.name)) here.scope = Scope::own;
                FieldDesc d = describe<V>(T::schemaFieldsName, prefix, info, offset, here);
                d.tableAlign = alignof(T);
                visit(d, value);
            }
        });
    }
}

template <typename Visit>
void forEachField(GameState& st, Visit&& visit);
template <typename Visit>
void forEachField(const GameState& st, Visit&& visit);

// Every element of a field, in storage order (the last index fastest):
// f(const int* index, element&), index holding desc.dims 1-based values.
template <typename T, typename F>
void forEachElement(T& value, F&& f) {
    int index[4] = {0, 0, 0, 0};
    auto rec = [&](auto& self, auto& v, int depth) -> void {
        using V = std::remove_const_t<std::remove_reference_t<decltype(v)>>;
        if constexpr (Shape<V>::dims == 0) {
            f(static_cast<const int*>(index), v);
        } else if constexpr (Shape<V>::layer && Shape<V>::dims == 2) {
            for (int x = 1; x <= kMapColumns; ++x)
                for (int y = 1; y <= kMapRows; ++y) {
                    index[depth] = x;
                    index[depth + 1] = y;
                    f(static_cast<const int*>(index), v(x, y));
                }
        } else {
            for (int i = V::lo; i <= V::hi; ++i) {
                index[depth] = i;
                self(self, v[i], depth + 1);
            }
        }
    };
    rec(rec, value, 0);
}

// The schema as a list, in the order of the walk.
const std::vector<FieldDesc>& StateFields();
// Whether the shared hash takes the field: shared scope, not scratch.
bool CountsForSharedHash(const FieldDesc& d);
// Whether the game hash takes it: shared or own scope, not scratch.
bool CountsForGameHash(const FieldDesc& d);
// The field of that full name ("WindowDrag.DragActive"); nullptr if none.
const FieldDesc* FindField(std::string_view fullName);
// One element of a field as text: a name as it stands, a number in
// decimal. Empty when no field has that name, when it is a map layer, or
// when the indexes (1-based, one per dimension) lie outside its ranges.
std::optional<std::string> FieldElementText(const GameState& st, std::string_view fullName,
                                            std::span<const int> index);

template <typename Visit>
void forEachField(GameState& st, Visit&& visit) {
    walkTable(st, &st, "", visit);
}
template <typename Visit>
void forEachField(const GameState& st, Visit&& visit) {
    walkTable(st, &st, "", visit);
}

}  // namespace schema
}  // namespace kalvor
