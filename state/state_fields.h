// Each table of the game state lists its fields once, as an X-macro (every
// line of the list but the last ends in a backslash, so comments inside it
// are written /* */):
//
//   #define KALVOR_FIELDS_Table(F)
//       F(Name, saved, Type) /* comment */
//       F(Other, unsaved, Arr<uint8_t, 1, 52>)
//       KALVOR_STATE_FIELDS(Table, KALVOR_FIELDS_Table)
//
// The one list declares the members (in order, zero-initialised) and gives
// the table its schema: every field's name, whether the save file holds it,
// and a walk over the fields (state/state_schema.h), from which the state's
// hash and dump are made. A table made of other tables names its parts once:
//
//   #define KALVOR_BASES_Table PartA, PartB
//   struct Table : KALVOR_BASES_Table {
//       KALVOR_STATE_BASES(Table, KALVOR_BASES_Table)
//
// The second argument of F says what the save file keeps of the field:
// `saved` all of it, `partly` some of it (the entries of nations 1..47 of a
// per-nation table, player 1's column of a per-player table), `unsaved`
// nothing (loading leaves the running game's value), `scratch` nothing
// either, because the field is a working value that the rules set before
// they read it: no tick carries it to the next, so neither the file nor a
// comparison of two games needs it. A test walks the save file's items and
// checks the flag of every field against them.
//
// Every field has a scope, which its table declares once for all its
// fields and parts (a part may declare its own):
//
//   KALVOR_STATE_SCOPE(Table, machine)
//
// `shared` (the default): the game itself, the same on every machine of a
// network game; the shared hash (SharedStateHash) is taken over these.
// `own`: the game as this machine plays it, which the machines of a network
// game hold apart: its player's realm, family and clock, its own random
// draws, and what the rules let each machine work out for itself (see the
// tables' own fields). A replay, or a save and load, on one machine reaches
// these as the original did; the game hash (GameStateHash) takes them with
// the shared ones. `machine`: this machine's part in the session and its
// windows: its player and role, the explored map, the outbox, what its
// windows show and where its maps look. `view`: what only the windows read:
// drawing caches, texts, the drag, the capital view's walking citizens.
//
// A shared table may name fields that each machine holds for itself, after
// its field list:
//
//   #define KALVOR_OWN_Table(O) O(Name) O(Other)
//   KALVOR_STATE_OWN_FIELDS(Table, KALVOR_OWN_Table)
#pragma once

#include <cstdint>
#include <string_view>

namespace kalvor::schema {

enum class Saved : uint8_t { unsaved, saved, partly, scratch };

enum class Scope : uint8_t { shared, machine, view, own };

// What a table's own list says of one field.
struct FieldInfo {
    const char* name;
    Saved saved;
};

// The parts a table is made of, in declaration order.
template <typename Owner, typename... Parts>
struct Bases {
    using owner = Owner;
};

}  // namespace kalvor::schema

#define KALVOR_FIELD_MEMBER(name, saved, ...) __VA_ARGS__ name{};
#define KALVOR_FIELD_COUNT(name, saved, ...) +1
#define KALVOR_FIELD_VISIT(name, saved, ...) \
    visit(::kalvor::schema::FieldInfo{#name, ::kalvor::schema::Saved::saved}, self.name);

// Declares the fields of LIST and the table's own schema.
#define KALVOR_STATE_FIELDS(Table, LIST)                                       \
    LIST(KALVOR_FIELD_MEMBER)                                                  \
    using SchemaFieldsOwner = Table;                                           \
    static constexpr const char* schemaFieldsName = #Table;                    \
    static constexpr int schemaFieldCount = 0 LIST(KALVOR_FIELD_COUNT);        \
    template <typename Self, typename Visit>                                   \
    static void forEachOwnField(Self& self, Visit&& visit) {                   \
        LIST(KALVOR_FIELD_VISIT)                                               \
    }

#define KALVOR_OWN_FIELD_CHECK(name) static_assert(sizeof(name) > 0, "an own field is a field of its table");
#define KALVOR_OWN_FIELD_NAME(name) std::string_view(#name),
// Names the fields of a shared table that are each machine's own (after
// the table's field list).
#define KALVOR_STATE_OWN_FIELDS(Table, LIST)                                   \
    LIST(KALVOR_OWN_FIELD_CHECK)                                               \
    using SchemaOwnFieldsOwner = Table;                                        \
    static constexpr std::string_view schemaOwnFields[] = {LIST(KALVOR_OWN_FIELD_NAME)};

// Declares the scope of the table's own fields and of its parts.
#define KALVOR_STATE_SCOPE(Table, scope)                                       \
    using SchemaScopeOwner = Table;                                            \
    static constexpr ::kalvor::schema::Scope schemaScope = ::kalvor::schema::Scope::scope;

// Names the parts of a table made of other tables.
#define KALVOR_STATE_BASES(Table, ...)                                         \
    using SchemaBases = ::kalvor::schema::Bases<Table, __VA_ARGS__>;          \
    static constexpr const char* schemaBasesName = #Table;
