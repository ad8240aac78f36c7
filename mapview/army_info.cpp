/*
 * Turns an army's state into the army window's texts and works out its strength figure.
 * ArmyInfoLevel picks the level from the informers or from espionage. ClearArmyInfo fills level 0,
 * and FormatArmyInfo writes numbers rounded by level and words taken from the band table for that
 * level, each cut to kArmyInfoWidth. StrengthIndex multiplies the army's values step by step, with
 * each product truncated to 32 bits. HeldStrengthIndex clamps the result to a byte, and
 * KeptStrengthIsStale compares the stored byte with a fresh one.
 */
#include "mapview/army_info.h"

#include <climits>
#include <optional>

#include "state/game_state.h"
#include "state/guarded.h"
#include "state/net_role.h"

namespace kalvor {

namespace {

// Index 0 is empty so that a kind number indexes the table directly.
constexpr std::array<std::string_view, 17> kKindNames = {
    "",              "Light Infantry", "Heavy Infantry", "Elite Infantry",  "Light Cavalry",  "Heavy Cavalry",
    "Mounted Archers", "Archers",      "Elite Archers",  "Catapults",       "Siegetower",     "Ram-Device",
    "Siege-Ladders", "Galleys",        "Sailing Ships",  "Camel Warriors",  "Mountain Warriors"};

// A word for the values lo..hi.
struct RangeWord {
    int lo, hi;
    std::string_view word;
};
using RangeWords = std::initializer_list<RangeWord>;

// The first band that contains v wins; with no match, putWord leaves the row as it was.
std::optional<std::string_view> wordFor(RangeWords bands, int v) {
    for (const RangeWord& b : bands)
        if (v >= b.lo && v <= b.hi) return b.word;
    return std::nullopt;
}

// The word bands of each level for exhaustion, experience, motivation (and
// guidance) and condition; index = level - 1.
const RangeWords kExhaustion[3] = {
    {{INT_MIN, 74, "low"}, {75, INT_MAX, "high"}},
    {{0, 49, "low"}, {50, 99, "tolerable"}, {100, 150, "high"}},
    {{0, 29, "low"}, {30, 69, "tolerable"}, {70, 109, "relative high"}, {110, 250, "high"}},
};
// Level 1 bands run to INT_MIN and INT_MAX, so every value gets a word. Level 2 and 3 bands are
// bounded, so experience 4000 at level 2 writes nothing.
const RangeWords kExperience[3] = {
    {{INT_MIN, 9999, "low"}, {10000, INT_MAX, "high"}},
    {{5000, 7499, "low"}, {7500, 9999, "normal"}, {10000, 65000, "high"}},
    {{5000, 5999, "catastrophic"}, {6000, 7999, "tolerable"}, {8000, 11999, "good"}, {12000, 65000, "pretty high"}},
};
const RangeWords kMorale[3] = {
    {{INT_MIN, 9999, "low"}, {10000, INT_MAX, "high"}},
    {{1000, 7999, "low"}, {8000, 11999, "normal"}, {12000, 65000, "high"}},
    {{1000, 6999, "catastrophic"}, {7000, 9999, "tolerable"}, {10000, 12999, "good"}, {13000, 65000, "euphoric"}},
};
const RangeWords kCondition[3] = {
    {{INT_MIN, 99, "insufficient"}, {100, INT_MAX, "good"}},
    {{20, 79, "insufficient"}, {80, 118, "normal"}, {119, 249, "good"}},
    {{20, 69, "bad"}, {70, 99, "insufficient"}, {100, 129, "relative good"}, {130, 250, "good"}},
};

void put(ArmyInfoTexts& t, ArmyInfoRow row, std::string_view text) {
    // utf8Prefix cuts each text to kArmyInfoWidth before storing it in the row.
    t[static_cast<std::size_t>(row)] = utf8Prefix(text, kArmyInfoWidth);
}
void put(ArmyInfoTexts& t, ArmyInfoRow row, int64_t v) { put(t, row, std::to_string(v)); }
void putWord(ArmyInfoTexts& t, ArmyInfoRow row, RangeWords bands, int v) {
    if (auto w = wordFor(bands, v)) put(t, row, *w);
}

// Rounds down by truncating division, so 12345 with n 100 gives 12300.
int64_t roundDown(int64_t v, int64_t n) { return v / n * n; }

}  // namespace

std::string_view TroopKindName(int kind) { return kind >= 1 && kind <= 16 ? kKindNames[static_cast<size_t>(kind)] : ""; }

bool IsOwnArmy(const GameState& st, int a) {
    // A LocalPlayer outside 1..kPlayerCount owns no army.
    return isArmySlot(a) && st.LocalPlayer >= 1 && st.LocalPlayer <= kPlayerCount &&
           st.ArmyOwner[a] == playerNation(st.LocalPlayer);
}

int ArmyInfoLevel(const GameState& st, int a) {
    if (!isArmySlot(a)) return 0;
    if (IsOwnArmy(st, a)) return st.InformerLevel;
    const int owner = st.ArmyOwner[a];
    // A foreign owner outside 1..kNationCount gives level 0.
    return owner >= 1 && owner <= kNationCount ? st.EspionageLevel[owner] : 0;
}

void ClearArmyInfo(ArmyInfoTexts& texts) {
    for (auto& t : texts) t = "Unknown";
}

void FormatArmyInfo(const GameState& st, int a, int level, ArmyInfoTexts& t) {
    // A bad slot or level writes nothing, so the texts keep their previous contents.
    if (!isArmySlot(a) || level < 1 || level > 3) return;
    const int kind = st.ArmyKind[a];
    const int64_t s = st.ArmySize[a];
    const int64_t c = st.ArmyCondition[a];
    const int64_t speed = static_cast<int64_t>(st.ArmyMarchFactor[a]) * st.ArmyTerrainSpeed[a];
    const int64_t power = st.ArmyFieldPower[a] * c;
    const int64_t supply = st.ArmySupply[a];
    // An army at home has 400 added to experience and motivation before banding, but not to
    // guidance.
    const int home = st.ArmyAtHome[a] ? 400 : 0;
    const int e = st.ArmyExperience[a] + home, m = st.ArmyMotivation[a] + home;
    const int owner = st.ArmyOwner[a];
    const int g = owner >= 1 && owner <= kNationCount ? st.NationArmyGuidance[owner] : 0;
    const size_t i = static_cast<size_t>(level - 1);

    // Land kinds are rounded by level: 12345 soldiers give 12000, 12300 and 12340. Devices are
    // exact above level 1. Other kinds leave the row unchanged.
    if (troop::isLandKind(kind)) put(t, kInfoSoldiers, roundDown(s, level == 1 ? 1000 : level == 2 ? 100 : 10));
    else if (troop::isDeviceKind(kind)) put(t, kInfoSoldiers, level == 1 ? roundDown(s, 10) : s);

    // Speed 237 gives 237/50*5 = 20 at level 1 and 23 at levels 2 and 3.
    put(t, kInfoSpeed, level == 1 ? speed / 50 * 5 : speed / 10);
    // Power 12345 gives 24*5 = 120 at level 1, 41*3 = 123 at level 2 and 123 at level 3.
    put(t, kInfoCombatPower, level == 1 ? power / 500 * 5 : level == 2 ? power / 300 * 3 : power / 100);
    // At size 10000 the limit is 80, so supply 79 reads "low" and 80 reads "high".
    if (level == 1) put(t, kInfoSupply, s / 125 > supply ? "low" : "high");
    else put(t, kInfoSupply, roundDown(supply, level == 2 ? 10 : 5));

    putWord(t, kInfoExhaustion, kExhaustion[i], st.ArmyExhaustion[a]);
    putWord(t, kInfoExperience, kExperience[i], e);
    putWord(t, kInfoMotivation, kMorale[i], m);
    putWord(t, kInfoGuidance, kMorale[i], g);
    putWord(t, kInfoCondition, kCondition[i], static_cast<int>(c));
    const int region = st.ArmyHomeRegion[a];
    if (isRegion(region)) put(t, kInfoHomeCity, st.RegionName[region].str());
}

std::string ArmyPlaceName(const GameState& st, int a) {
    if (!isArmySlot(a)) return "Sea";
    const int region = st.RegionLayer.valueAt(st.ArmyPosX[a], st.ArmyPosY[a]);
    return isRegion(region) ? std::string(st.RegionName[region].str()) : "Sea";
}

bool WornOutOnForcedMarch(const GameState& st, int a) {
    return isArmySlot(a) && st.ArmyForcedMarch[a] == 1 && st.ArmyExhaustion[a] > 99;
}

bool ShowsForcedMarch(const GameState& st, int a) {
    return isArmySlot(a) && st.ArmyForcedMarch[a] == 1 && st.ArmyExhaustion[a] <= 99;
}

namespace {
// The product is taken in 64 bits, then narrowed back to 32 bits.
int32_t mul32(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<int64_t>(a) * b); }
}  // namespace

int32_t StrengthIndex(const GameState& st, int a) {
    const int owner = st.ArmyOwner[a];
    const int32_t guidance = owner >= 1 && owner <= 52 ? st.NationArmyGuidance[owner] : 0;
    // Each step divides by truncation, so condition 95 counts as 9. Exhaustion 150 makes the
    // factor 0.
    int32_t t = mul32(static_cast<int32_t>(st.ArmyFieldPower[a]) + st.ArmySiegePower[a], st.ArmySize[a]) / 10000;
    t = mul32(t, st.ArmyCondition[a] / 10);
    t = mul32(t, 15 - st.ArmyExhaustion[a] / 10);
    t = mul32(t, st.ArmyRestCount[a] / 10 + st.ArmyAtHome[a] + 13);
    t = mul32(t, st.ArmyExperience[a] / 1000);
    t = mul32(t, st.ArmyMotivation[a] / 1000);
    t = mul32(t, guidance / 1000);
    return t / 1000000;
}

uint8_t HeldStrengthIndex(const GameState& st, int a) {
    // The value is clamped before narrowing: 260 gives 255 and -3 gives 0.
    return static_cast<uint8_t>(Clamp(StrengthIndex(st, a), 0, 255));
}

bool KeptStrengthIsStale(const GameState& st, int a) {
    // Because of the order, the slot is checked before ArmySeenCount is indexed and before a fresh
    // figure is computed.
    return DecidesForTheWorld(st) && st.InformerLevel > 0 && isArmySlot(a) && st.ArmySeenCount[a] > 0 &&
           IsOwnArmy(st, a) && st.ArmyStrengthIndex[a] != HeldStrengthIndex(st, a);
}

}  // namespace kalvor
