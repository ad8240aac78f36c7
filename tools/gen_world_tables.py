#!/usr/bin/env python3
"""Writes the constant start tables of a new world as C++.

The tables (names, the historic regions, the nations' classes and troop
mixes, the confessions by owner, the start relations) are long, so they are
typed once, in the design document, and turned into code here rather than
copied by hand. Usage:

    tools/gen_world_tables.py DESIGN_DOCUMENT.md OUTPUT_DIR

writes OUTPUT_DIR/world_tables.h and OUTPUT_DIR/world_tables.cpp. Every table
is found by its own heading line, not by its place in the document. Run it
again after the document changes and commit the result.
"""

import re
import sys
from pathlib import Path

GOODS = ["Gold", "Cereals", "Slaves", "Wine", "Oil", "Wool", "Furs", "Silk", "Linen", "Wood", "Iron",
         "Silver", "Copper", "Tin", "Glass", "Marble", "Salt", "Spice", "Train-Oil"]


def fail(msg):
    sys.exit("gen_world_tables: " + msg)


def find_line(lines, anchor):
    hits = [i for i, l in enumerate(lines) if anchor in l]
    if len(hits) != 1:
        fail(f"anchor {anchor!r} found {len(hits)} times")
    return hits[0]


def table_rows(lines, header_anchor):
    """The cells of every row of the markdown table whose header line holds the anchor."""
    i = find_line(lines, header_anchor)
    if not lines[i + 1].startswith("|---"):
        fail(f"no table under {header_anchor!r}")
    rows = []
    for l in lines[i + 2:]:
        if not l.startswith("|"):
            break
        rows.append([c.strip() for c in l.strip().strip("|").split("|")])
    return rows


def quoted(text):
    return re.findall(r'"([^"]*)"', text)


def number_set(text):
    """'1..3, 7, 10..12' -> [1, 2, 3, 7, 10, 11, 12]; 'none' -> []."""
    text = text.strip()
    if text in ("none", ""):
        return []
    out = []
    for part in text.split(","):
        part = part.strip()
        m = re.fullmatch(r"(\d+)\.\.(\d+)", part)
        if m:
            out.extend(range(int(m.group(1)), int(m.group(2)) + 1))
        elif re.fullmatch(r"\d+", part):
            out.append(int(part))
        else:
            fail(f"not a number list: {text!r}")
    return out


def cpp_str(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def wrap(items, indent="    ", width=110):
    out, line = [], indent
    for it in items:
        piece = it + ", "
        if len(line) + len(piece) > width and line.strip():
            out.append(line.rstrip())
            line = indent
        line += piece
    if line.strip():
        out.append(line.rstrip())
    return "\n".join(out)


def parse(doc):
    lines = doc.splitlines()
    t = {}

    # Computer nations' names: the paragraph after its anchor, every quoted text.
    i = find_line(lines, "`NationName` of the computer nations")
    t["nations"] = quoted(lines[i].split(":", 1)[1].split("Each is stored")[0])
    if len(t["nations"]) != 46:
        fail(f"{len(t['nations'])} nation names")

    titles = table_rows(lines, "| people | title |")
    t["titles"] = [quoted(r[1])[0] for r in titles]
    if [int(r[0]) for r in titles] != list(range(1, 17)):
        fail("people titles not 1..16")

    i = find_line(lines, "`RegionName` and `RegionCityName`")
    body = lines[i].split(":", 1)[1].split(" The names are")[0]
    pairs = re.findall(r'"([^"]*)" \("([^"]*)"\)', body)
    if len(pairs) != 100:
        fail(f"{len(pairs)} regions")
    t["regions"] = pairs

    hist = []
    for r in table_rows(lines, "| region | owner | inhabitants |"):
        num, name = r[0].split(" ", 1)
        goods = [g.strip() for g in r[3].split(",")]
        conf = [int(x) for x in r[4].split("/")]
        if name != pairs[int(num) - 1][0]:
            fail(f"region {num} named {name!r} in the historic table")
        hist.append((int(num), int(r[1]), int(r[2].replace(",", "")), [GOODS.index(g) for g in goods], conf))
    if [h[0] for h in hist] != list(range(1, 101)):
        fail("historic table not 1..100")
    t["historic"] = hist

    i = find_line(lines, "Female list, 294")
    t["female"] = [n.strip() for n in lines[i + 2].split(",")]
    i = find_line(lines, "Male list, 412")
    t["male"] = [n.strip() for n in lines[i + 2].split(",")]
    if len(t["female"]) != 294 or len(t["male"]) != 412:
        fail("name list lengths")

    cls = {}
    class_tax = []
    for k, r in enumerate(table_rows(lines, "| class | nations | `NationTaxRate` |")):
        for n in number_set(r[1]):
            cls[n] = k
        class_tax.append(int(r[2]))
    if sorted(cls) != list(range(1, 47)):
        fail("nation classes do not cover 1..46")
    t["class"] = cls
    t["class_tax"] = class_tax

    div = []
    for r in table_rows(lines, "| `AiCapital` | A | B | C | D |"):
        div.append([int(x) for x in r[1:5]])
    if len(div) != 4:
        fail("treasury divisors")
    t["divisors"] = div

    mix = {}
    for r in table_rows(lines, "| nations | entries i:weight |"):
        entries = {}
        for e in r[1].split(","):
            k, w = e.strip().split(":")
            entries[int(k)] = int(w)
        for n in number_set(r[0]):
            mix[n] = entries
    t["mix"] = mix

    conf = {}
    for r in table_rows(lines, "| owner nations | Moslems |"):
        shares = []
        all_pagans = False
        for c in r[1:4]:
            if c == "":
                shares.append(-1)
            elif c == "all inhabitants":
                shares.append(-1)
                all_pagans = True
            else:
                shares.append(int(c))
        for n in number_set(r[0]):
            conf[n] = (shares, all_pagans)
    if sorted(conf) != list(range(1, 47)):
        fail("confession shares do not cover 1..46")
    t["confessions"] = conf

    people = {}
    for r in table_rows(lines, "| people | friendly (2) |"):
        friendly, war = number_set(r[1]), number_set(r[2])
        if set(friendly) & set(war):
            fail(f"people {r[0]}: a nation both friendly and at war")
        for p in number_set(r[0]):
            people[p] = (friendly, war)
    if sorted(people) != list(range(1, 17)):
        fail("people relations do not cover 1..16")
    t["people"] = people

    rel = {}
    for r in table_rows(lines, "| nation a | partners b : value |"):
        a = int(r[0])
        for e in r[1].split(","):
            b, v = e.strip().split(":")
            if not a < int(b) <= 46:
                fail(f"historic relation {a}:{b}")
            rel[(a, int(b))] = int(v)
    t["relations"] = rel

    sizes = []
    for r in table_rows(lines, "| class | inhabitants |"):
        lo, hi = [int(x.replace(",", "")) for x in r[1].split("..")]
        sizes.append((int(r[0]), lo, hi))
    if [s[0] for s in sizes] != list(range(1, 13)):
        fail("size classes")
    t["sizes"] = sizes
    return t


HEADER = """\
// Constant start tables of a new world: names, the historic regions, the
// computer nations' classes and troop mixes, confessions by owner, the start
// relations and the capitals' size classes.
// Generated by tools/gen_world_tables.py; do not edit by hand.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "world/table.h"

namespace kalvor::gen {

// One region as history has it at the start of the game.
struct HistoricRegion {
    uint8_t owner;
    int32_t inhabitants;
    std::array<uint8_t, 2> goods;  // good numbers 0..18
    uint8_t moslems;               // per cent of the inhabitants
    uint8_t christians;
    uint8_t pagans;
};

// Confession shares of a computer nation's regions when regions are dealt at
// random: per cent of the inhabitants, -1 for a share that is not written.
struct ConfessionShares {
    int8_t moslems;
    int8_t christians;
    int8_t pagans;
    bool allPagans;  // the whole population is pagan
};

struct SizeClassRange {
    int32_t lo;
    int32_t hi;
};

// Names of the computer nations 1..46.
extern const Arr<std::string_view, 1, 46> kNationNames;
// Kingdom title of a player's nation by the player's people 1..16.
extern const Arr<std::string_view, 1, 16> kPeopleTitles;
// Region and capital names of the regions 1..100.
extern const Arr<std::string_view, 1, 100> kRegionNames;
extern const Arr<std::string_view, 1, 100> kRegionCityNames;
extern const Arr<HistoricRegion, 1, 100> kHistoricRegions;

// First names of the ruler's relatives, in the order they are drawn from.
extern const std::array<std::string_view, 294> kFemaleNames;
extern const std::array<std::string_view, 412> kMaleNames;

// The class 0..3 (A..D) of each computer nation, the tax rate of a class and
// the divisor of the start treasury by AiCapital 1..4 and class.
extern const Arr<uint8_t, 1, 46> kNationClass;
extern const std::array<uint8_t, 4> kClassTaxRate;
extern const Arr<std::array<int32_t, 4>, 1, 4> kTreasuryDivisor;

// Troop-mix weights per computer nation and mix entry 1..16.
extern const Arr2<uint8_t, 1, 46, 1, 16> kStartTroopMix;

extern const Arr<ConfessionShares, 1, 46> kConfessionsByOwner;

// Start relation of nation 1..52 towards a player of people 1..16, before the
// random shift: 2 friendly, 6 continuous war, 4 otherwise.
extern const Arr2<uint8_t, 1, 16, 1, 52> kPeopleStartRelation;
// Historic relations among the computer nations, the same in both
// directions, 20 on the diagonal.
extern const Arr2<uint8_t, 1, 46, 1, 46> kHistoricRelations;

// Inhabitants of a capital's size class 1..12 (inclusive).
extern const Arr<SizeClassRange, 1, 12> kSizeClassRanges;

}  // namespace kalvor::gen
"""


def arr(values):
    return "{{{" + ", ".join(values) + "}}}"


def emit_cpp(t):
    o = []
    o.append("// Generated by tools/gen_world_tables.py; do not edit by hand.")
    o.append('#include "world/gen/data/world_tables.h"')
    o.append("")
    o.append("namespace kalvor::gen {")
    o.append("")
    o.append("const Arr<std::string_view, 1, 46> kNationNames{{{")
    o.append(wrap([cpp_str(n) for n in t["nations"]]))
    o.append("}}};")
    o.append("")
    o.append("const Arr<std::string_view, 1, 16> kPeopleTitles{{{")
    o.append(wrap([cpp_str(n) for n in t["titles"]]))
    o.append("}}};")
    o.append("")
    o.append("const Arr<std::string_view, 1, 100> kRegionNames{{{")
    o.append(wrap([cpp_str(p[0]) for p in t["regions"]]))
    o.append("}}};")
    o.append("")
    o.append("const Arr<std::string_view, 1, 100> kRegionCityNames{{{")
    o.append(wrap([cpp_str(p[1]) for p in t["regions"]]))
    o.append("}}};")
    o.append("")
    o.append("// owner, inhabitants, goods, Moslems / Christians / Pagans per cent")
    o.append("const Arr<HistoricRegion, 1, 100> kHistoricRegions{{{")
    for num, owner, inh, goods, conf in t["historic"]:
        name = t["regions"][num - 1][0]
        o.append(f"    {{{owner}, {inh}, {{{{{goods[0]}, {goods[1]}}}}}, {conf[0]}, {conf[1]}, {conf[2]}}},  // {num} {name}")
    o.append("}}};")
    o.append("")
    o.append("const std::array<std::string_view, 294> kFemaleNames{{")
    o.append(wrap([cpp_str(n) for n in t["female"]]))
    o.append("}};")
    o.append("")
    o.append("const std::array<std::string_view, 412> kMaleNames{{")
    o.append(wrap([cpp_str(n) for n in t["male"]]))
    o.append("}};")
    o.append("")
    o.append("const Arr<uint8_t, 1, 46> kNationClass{{{")
    o.append(wrap([str(t["class"][n]) for n in range(1, 47)]))
    o.append("}}};")
    o.append("")
    o.append("const std::array<uint8_t, 4> kClassTaxRate{{" + ", ".join(map(str, t["class_tax"])) + "}};")
    o.append("")
    o.append("const Arr<std::array<int32_t, 4>, 1, 4> kTreasuryDivisor{{{")
    for row in t["divisors"]:
        o.append("    {{" + ", ".join(map(str, row)) + "}},")
    o.append("}}};")
    o.append("")
    o.append("const Arr2<uint8_t, 1, 46, 1, 16> kStartTroopMix{{{")
    for n in range(1, 47):
        m = t["mix"].get(n, {})
        o.append("    {{{" + ", ".join(str(m.get(i, 0)) for i in range(1, 17)) + "}}}," + f"  // {n}")
    o.append("}}};")
    o.append("")
    o.append("// Moslems, Christians, Pagans (-1: not written), whole population pagan")
    o.append("const Arr<ConfessionShares, 1, 46> kConfessionsByOwner{{{")
    for n in range(1, 47):
        s, allp = t["confessions"][n]
        o.append(f"    {{{s[0]}, {s[1]}, {s[2]}, {'true' if allp else 'false'}}},  // {n}")
    o.append("}}};")
    o.append("")
    o.append("const Arr2<uint8_t, 1, 16, 1, 52> kPeopleStartRelation{{{")
    for p in range(1, 17):
        friendly, war = t["people"][p]
        row = []
        for n in range(1, 53):
            v = 4
            if n in friendly:
                v = 2
            if n in war:
                v = 6
            row.append(str(v))
        o.append("    {{{" + ", ".join(row) + "}}}," + f"  // people {p}")
    o.append("}}};")
    o.append("")
    o.append("const Arr2<uint8_t, 1, 46, 1, 46> kHistoricRelations{{{")
    for a in range(1, 47):
        row = []
        for b in range(1, 47):
            if a == b:
                v = 20
            else:
                v = t["relations"].get((min(a, b), max(a, b)), 3)
            row.append(str(v))
        o.append("    {{{" + ", ".join(row) + "}}}," + f"  // {a}")
    o.append("}}};")
    o.append("")
    o.append("const Arr<SizeClassRange, 1, 12> kSizeClassRanges{{{")
    for c, lo, hi in t["sizes"]:
        o.append(f"    {{{lo}, {hi}}},  // {c}")
    o.append("}}};")
    o.append("")
    o.append("}  // namespace kalvor::gen")
    return "\n".join(o) + "\n"


def main():
    if len(sys.argv) != 3:
        fail("usage: gen_world_tables.py DESIGN_DOCUMENT.md OUTPUT_DIR")
    doc = Path(sys.argv[1]).read_text(encoding="utf-8")
    out = Path(sys.argv[2])
    t = parse(doc)
    out.mkdir(parents=True, exist_ok=True)
    (out / "world_tables.h").write_text(HEADER, encoding="utf-8")
    (out / "world_tables.cpp").write_text(emit_cpp(t), encoding="utf-8")


if __name__ == "__main__":
    main()
