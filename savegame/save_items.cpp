/*
 * Describes the save file's text as three layouts: the fixed part, a first trailer and a second
 * trailer, each built on first use and kept for the rest of the run. A layout is a tree of loop
 * nodes, each with a range and a body, and item nodes that point into a flat list of items. Each
 * item holds a name, a form, a cell type, a value range and function pointers that take the game
 * state and the current loop indexes and return the field's address or its text. The build
 * functions call Builder::add and Builder::loop in the order the lines stand in the file, so a
 * walk of the tree gives the line order, and moving one call moves every line after it. Each
 * layout's line count is derived from its tree once building is done.
 */
#include "savegame/save_items.h"

#include <iterator>
#include <limits>
#include <type_traits>
#include <utility>

#include "state/game_state.h"
#include "events/barter.h"
#include "events/negotiation.h"
#include "realm/diplomatic_answers.h"
#include "turn/realm/goods.h"
#include "turn/world/advice_topics.h"

namespace kalvor::save {

namespace {

// Maps a field's integer type to the Cell tag that reading and writing use, at compile time. Any
// type not listed, a signed 64-bit field included, falls through to the static_assert and stops
// the build, so every item's cell has its field's exact width.
template <typename T>
constexpr Cell cellOf() {
    if constexpr (std::is_same_v<T, uint8_t>) return Cell::U8;
    else if constexpr (std::is_same_v<T, int8_t>) return Cell::I8;
    else if constexpr (std::is_same_v<T, uint16_t>) return Cell::U16;
    else if constexpr (std::is_same_v<T, int16_t>) return Cell::I16;
    else if constexpr (std::is_same_v<T, uint32_t>) return Cell::U32;
    else if constexpr (std::is_same_v<T, int32_t>) return Cell::I32;
    else {
        static_assert(std::is_same_v<T, uint64_t>, "a saved field is an integer of 8 to 64 bits");
        return Cell::U64;
    }
}

// A value range that means "whatever the cell holds".
constexpr int64_t kAny = std::numeric_limits<int64_t>::min();

// Builds the table while the loops are written down: items are numbered in
// writing order, a loop nests what is added inside it.
class Builder {
    // What an entry's template finds out: plain values, so that the
    // templates hold no text or table work.
    struct Entry {
        // Always a string literal, either written out or made by stringizing a field name, so the
        // pointer stays good for the whole run.
        const char* name = "";
        Form form = Form::Num5;
        // Text entries keep U8, and their lo..hi is then counted in bytes, not in the range of a
        // value type.
        Cell cell = Cell::U8;
        // The closed range a read value must lie in. A flag given no range gets 0..1, and a number
        // given none gets the full range of its cell type.
        int64_t lo = 0, hi = 0;
        // Set only by addText, to the string's capacity in characters; it stays 0 for numbers.
        int chars = 0;
        // Gives a number field's address. It stays null for text, which is reached through text
        // and setText instead.
        void* (*at)(GameState&, const Index&) = nullptr;
        // Gives the field's storage for every kind of entry, the FixedString object itself for
        // text. Together with bytes, it lets code that needs only the stored bytes treat numbers
        // and text alike.
        void* (*address)(GameState&, const Index&) = nullptr;
        // sizeof the field's type or of the FixedString, matching what address points to.
        std::size_t bytes = 0;
        // For text only: reads the stored string as a view and replaces it from one. Both stay
        // null for numbers.
        std::string_view (*text)(GameState&, const Index&) = nullptr;
        void (*setText)(GameState&, const Index&, std::string_view) = nullptr;
    };

public:
    // The stack starts with the layout's root list, and every add goes into the list on top, so
    // until a loop opens, items land at the top level. l must outlive the builder.
    explicit Builder(Layout& l) : l_(l) { stack_.push_back(&l_.root); }

    // Each field's entry is a small template (its cell type and its
    // accessor); the rest is one function for all, which keeps the file's
    // compile time in proportion to its hundreds of entries.
    template <typename F>
    void add(const char* name, Form form, F, int64_t lo = kAny, int64_t hi = kAny, int span = 1) {
        using T = std::remove_pointer_t<decltype(F{}(std::declval<GameState&>(), std::declval<const Index&>()))>;
        // T is F's return type with the pointer taken off, so F must return a pointer to an
        // integer type that cellOf accepts. F{} rebuilds the accessor from its type alone, which
        // needs a lambda without captures; the value passed in is never used.
        Entry it;
        it.name = name;
        it.form = form;
        it.cell = cellOf<T>();
        // lo == kAny means no range was given, and hi is then ignored too. For example,
        // FL(RandomProduction) gets 0..1 whatever its type, and a uint16_t field given no range
        // gets 0..65535. A range whose lo is the int64_t minimum cannot be asked for, because it
        // reads as kAny.
        if (lo == kAny) {
            it.lo = form == Form::Flag ? 0 : static_cast<int64_t>(std::numeric_limits<T>::min());
            it.hi = form == Form::Flag ? 1 : static_cast<int64_t>(std::numeric_limits<T>::max());
        } else {
            it.lo = lo;
            it.hi = hi;
        }
        // The unary + turns the captureless lambda into a plain function pointer, so an Item
        // stores the accessor without templates. The lambda builds F afresh on each call, which
        // costs nothing because F has no state.
        it.at = +[](GameState& s, const Index& i) -> void* { return F{}(s, i); };
        // For a number, the field's address is the value itself, so both pointers name the same
        // function.
        it.address = it.at;
        it.bytes = sizeof(T);
        // span is above 1 only for ARR, where one item stands for every element of a whole array.
        push(it, span);
    }
    // A text field: F returns the field's FixedString.
    template <typename F>
    void addText(const char* name, F) {
        using Str = std::remove_pointer_t<decltype(F{}(std::declval<GameState&>(), std::declval<const Index&>()))>;
        // Str must offer byteCapacity, capacity, str() and assignment from a string_view, as the
        // lines below use them.
        Entry it;
        it.name = name;
        it.form = Form::Text;
        it.cell = Cell::U8;
        it.lo = 0;
        // The range is 0..byteCapacity, the most bytes the string holds, and chars is its
        // capacity. Both come from the string type, so a wider text field needs no change here.
        it.hi = static_cast<int64_t>(Str::byteCapacity);
        it.chars = static_cast<int>(Str::capacity);
        // Goes through the FixedString's str(). setText assigns the view to the string, so the
        // string's own assignment decides what happens to text longer than its capacity.
        it.text = +[](GameState& s, const Index& i) -> std::string_view { return F{}(s, i)->str(); };
        it.setText = +[](GameState& s, const Index& i, std::string_view t) { *F{}(s, i) = t; };
        // No at for text: a caller that reads numbers through at must check the form first, or it
        // would call a null pointer.
        it.address = +[](GameState& s, const Index& i) -> void* { return F{}(s, i); };
        it.bytes = sizeof(Str);
        push(it, 1);
    }
    // Numbers the item (it stands for `span` items) and puts it in the
    // innermost open loop.
    [[gnu::noinline]] void push(const Entry& e, int span) {
        // Copies the plain entry into the layout's Item, one body shared by all add and addText
        // instantiations.
        Item it;
        it.name = e.name;
        it.form = e.form;
        it.cell = e.cell;
        it.lo = e.lo;
        it.hi = e.hi;
        it.chars = e.chars;
        it.at = e.at;
        it.address = e.address;
        it.bytes = e.bytes;
        it.text = e.text;
        it.setText = e.setText;
        // An item's number is the count before it, so numbers follow the order of the add calls
        // from wherever the layout's count starts. For example, ARR(MilitaryInventions,
        // Form::Num5, 18) takes 18 numbers, so the next item is numbered 18 higher, although the
        // list holds one Item for the whole array.
        it.id = l_.itemCount;
        it.span = span;
        l_.itemCount += span;
        // Nodes refer to items by index, not by pointer, because later push_backs may move the
        // vector's storage.
        l_.items.push_back(std::move(it));
        Node n;
        n.item = static_cast<int>(l_.items.size()) - 1;
        // The innermost open loop's body, or the root when no loop is open.
        stack_.back()->push_back(std::move(n));
    }
    // The item from the most recent add or addText. The reference holds only until the next add,
    // which may reallocate items, so any field must be set on it at once.
    Item& last() { return l_.items.back(); }

    // Runs `body` inside a loop lo..hi.
    template <typename Body>
    void loop(int lo, int hi, Body body) {
        // The loop node leaves item at its default, which must be below 0: countLines tells a loop
        // from an item by that sign.
        Node n;
        n.lo = lo;
        n.hi = hi;
        stack_.back()->push_back(std::move(n));
        // The pointer into the node just pushed stays valid while body runs, because only this
        // new, innermost list grows then. The list holding the node grows again only after the
        // pop.
        stack_.push_back(&stack_.back()->back().body);
        // Runs the body once, right away; everything it adds becomes the loop's contents, written
        // once per pass when the file is walked.
        body();
        // Pops the loop, so adds after it return to the enclosing list.
        stack_.pop_back();
    }

private:
    // The layout being built, held by reference; it must outlive the builder.
    Layout& l_;
    // The lists that adds go into, outermost first.
    std::vector<std::vector<Node>*> stack_;
};

// Counts the lines a node list stands for, recursing into loop bodies.
int64_t countLines(const std::vector<Node>& nodes) {
    int64_t n = 0;
    // An item node is one line. A loop node is its body's lines times hi - lo + 1, with the
    // product taken in int64_t. For example, each map tile has 20 items plus a 1..3 loop of one
    // item, 23 lines, and the row and column loops multiply that by kMapRows × kMapColumns.
    for (const Node& x : nodes) n += x.item >= 0 ? 1 : int64_t(x.hi - x.lo + 1) * countLines(x.body);
    return n;
}

// Field access, written the way the layout names the fields. i[0], i[1], ...
// are the loop indexes from the outside in.
#define S(f) [](GameState& s, const Index&) { return &s.f; }
// i[0] is the outermost loop's current pass, counted from that loop's lo. Most loops here start at
// 1, so those arrays are read from index 1 up.
#define A0(f) [](GameState& s, const Index& i) { return &s.f[i[0]]; }
#define A1(f) [](GameState& s, const Index& i) { return &s.f[i[1]]; }
#define A2(f) [](GameState& s, const Index& i) { return &s.f[i[2]]; }
// Element 1 of the second index of a table whose first index is the outer loop, e.g.
// GoodwillScore[n][1] for computer nation n.
#define P1(f) [](GameState& s, const Index& i) { return &s.f[i[0]][1]; }
// A map layer is called as (i[1], i[0]). With the row loop outside and the column loop inside,
// that is (column, row), so the lines run along a whole row before the next row starts.
#define TILE(f) [](GameState& s, const Index& i) { return &s.f(i[1], i[0]); }

// A count of people, staff, soldiers or goods that the game never makes
// negative: a value below 0 in a file is refused.
constexpr int64_t kCountTop = std::numeric_limits<int32_t>::max();

// One line per field of a list of scalars.
#define N5(f) b.add(#f, Form::Num5, S(f))
// Like N5, but bound to 0..kCountTop whatever the field's own type would allow.
#define COUNT5(f) b.add(#f, Form::Num5, S(f), 0, kCountTop)
// Same as N5 in range; only the form differs.
#define N8(f) b.add(#f, Form::Num8, S(f))
// A flag given no range gets 0..1 from add.
#define FL(f) b.add(#f, Form::Flag, S(f))
// An array of the single values block: one item per element.
#define ARR(f, form, n) b.loop(1, n, [&] { b.add(#f, form, A0(f), kAny, kAny, n); })
// Only element 1 of the array is saved, under the name with a [1] suffix; the other elements get
// no line.
#define ARR1(f, form) b.add(#f "[1]", form, [](GameState& s, const Index&) { return &s.f[1]; })

// Kept as int64_t so they pass straight as hi. In the ranges below, each X coordinate is bounded
// by kColumns and each Y by kRows, both with 0 allowed.
constexpr int64_t kColumns = kMapColumns, kRows = kMapRows;

// The map block: every tile's 23 lines in a row, row by row.
void mapBlock(Builder& b) {
    // The rows loop is the outer one, so i[0] is the row and i[1] the column inside TILE.
    b.loop(1, kMapRows, [&] {
        b.loop(1, kMapColumns, [&] {
            b.add("TerrainCodeLayer", Form::Num5, TILE(TerrainCodeLayer), 0, 300);
            b.add("RegionLayer", Form::Num5, TILE(RegionLayer), 0, kRegionCount);
            b.add("OwnerLayer", Form::Num5, TILE(OwnerLayer), 0, kNationCount);
            b.add("ProductionLayer", Form::Num5, TILE(ProductionLayer));
            b.add("DepotStockLayer", Form::Num5, TILE(DepotStockLayer));
            b.add("ProductionCapLayer", Form::Num5, TILE(ProductionCapLayer));
            b.add("SettlementBonusLayer", Form::Num5, TILE(SettlementBonusLayer));
            b.add("FortificationLayer", Form::Num5, TILE(FortificationLayer), 0, 8);
            b.add("AgrarianDepotLayer", Form::Num5, TILE(AgrarianDepotLayer), 0, 4);
            b.add("ObservationPostLayer", Form::Num5, TILE(ObservationPostLayer), 0, 6);
            b.add("SettlementLayer", Form::Num5, TILE(SettlementLayer), 0, 8);
            b.add("BorderLayer", Form::Flag, TILE(BorderLayer));
            b.add("RiverLayer", Form::Num5, TILE(RiverLayer), 0, kRiverDuringGeneration);
            // The innermost loop's index i[2] picks one of the three RoadPieceLayers, so a tile's
            // three pieces stand on three lines in a row, between RiverLayer and GarrisonLayer.
            b.loop(1, 3, [&] {
                b.add("RoadPieceLayers", Form::Num5,
                      [](GameState& s, const Index& i) { return &s.RoadPieceLayers[i[2]](i[1], i[0]); }, 0,
                      kPieceCount);
            });
            b.add("GarrisonLayer", Form::Num5, TILE(GarrisonLayer));
            b.add("FortressDefenceLayer", Form::Num5, TILE(FortressDefenceLayer));
            b.add("OverlayLayer", Form::Num5, TILE(OverlayLayer));
            b.add("BuildOptionLayer", Form::Flag, TILE(BuildOptionLayer));
            b.add("ReservedLayer", Form::Num5, TILE(ReservedLayer));
            b.add("RecruitmentLayer", Form::Num5, TILE(RecruitmentLayer));
            b.add("SiegeLayer", Form::Num5, TILE(SiegeLayer));
        });
    });
}

// The single values block, one line per field except ARR arrays, in the order of the calls below.
void singleValues(Builder& b) {
    b.add("TurnStep", Form::Num5, S(TurnStep), 0, 47);
    // The event windows' counters (state/trigger_counters.h).
#define COUNTER_LINE(b, window, counter, ...) N5(counter);
    // Both kinds of entry in the counter list, those with a gate and those without, are given
    // COUNTER_LINE, so each counter gets a line here in the list's order. The trailer adds lines
    // only for the gated ones' accumulators.
    KALVOR_EVENT_COUNTERS(COUNTER_LINE, COUNTER_LINE, b)
#undef COUNTER_LINE
    N5(CityRecruitActive);
    N5(FortressTickCount);
    FL(FortressRecruitActive); FL(FortressRecruitFound); FL(RandomProduction); FL(InvisibleLandscape);
    FL(AllArmiesVisible);
    N5(AiRegionDistribution); N5(AiProsperity); N5(AiInhabitants); N5(AiMood); N5(AiCapital);
    N5(OwnInhabitants); N5(OwnProsperity); N5(OwnMood); N5(OwnCapital); N5(CpuSpeedClass); N5(MapType);
    N5(AiAggressionPlayers); N5(AiAggressionAi); N5(RelativesFrequency); N5(CharactersFrequency);
    N5(InventionsFrequency); N5(EconomyFrequency); N5(SeaPercent); N5(DominantLandscape); N5(StartRegionCount);
    N5(ScreenMode); N5(Difficulty);
    // MapHeight and MapWidth may be 0 and reach the full grid's kRows and kColumns, which bound
    // the map loops above.
    b.add("MapHeight", Form::Num5, S(MapHeight), 0, kRows);
    b.add("MapWidth", Form::Num5, S(MapWidth), 0, kColumns);
    // TurnNation is bounded by the count of computer nations, not by kNationCount as the owners
    // are.
    b.add("TurnNation", Form::Num5, S(TurnNation), 0, kComputerNationCount);
    N5(CityViewPage);
    N5(Year);
    b.add("Month", Form::Num5, S(Month), 0, 12);
    FL(RegionalRates);
    N5(MaxTaxRate); N5(TaxRate); N5(GoodsShare);
    N8(TaxEarningsGold);
    N5(TaxEarningsCereals); N5(TaxEarningsSlaves); N5(TaxEarningsWine); N5(TaxEarningsOil); N5(TaxEarningsWool);
    N5(TaxEarningsFurs); N5(TaxEarningsSilk); N5(TaxEarningsLinen); N5(TaxEarningsWood); N5(TaxEarningsIron);
    N5(TaxEarningsSilver); N5(TaxEarningsCopper); N5(TaxEarningsTin); N5(TaxEarningsGlass); N5(TaxEarningsMarble);
    N5(TaxEarningsSalt); N5(TaxEarningsSpice); N5(TaxEarningsTrainOil);
    N8(StockCereals); N8(StockSlaves); N8(StockWine); N8(StockOil); N8(StockWool); N8(StockFurs); N8(StockSilk);
    N8(StockLinen); N8(StockWood); N8(StockIron); N8(StockSilver); N8(StockCopper); N8(StockTin); N8(StockGlass);
    N8(StockMarble); N8(StockSalt); N8(StockSpice); N8(StockTrainOil); N8(StockTotal);
    N5(SiloFill); N5(SpoilageLoss);
    N5(SiloCount); N5(PalaceCount); N5(SmithyCount); N5(AdminCentreCount);
    N5(RealmMood);
    N8(RealmChristians); N8(RealmMoslems); N8(RealmPagans);
    N5(Credit1State); N5(Credit2State); N5(Credit3State); N5(CreditRisk);
    N8(CreditAmount1); N8(CreditAmount2); N8(CreditAmount3);
    N5(CreditYears1); N5(CreditYears2); N5(CreditYears3); N5(CreditRate1); N5(CreditRate2); N5(CreditRate3);
    b.add("CreditLender1", Form::Num5, S(CreditLender1), 0, kNationCount);
    b.add("CreditLender2", Form::Num5, S(CreditLender2), 0, kNationCount);
    b.add("CreditLender3", Form::Num5, S(CreditLender3), 0, kNationCount);
    N5(CreditDueYear1); N5(CreditDueYear2); N5(CreditDueYear3);
    N5(Orations); N5(Travels); N5(Feasts); N5(Alms); N5(Tournaments);
    FL(OrationSuccess); FL(TravelsSuccess); FL(FeastSuccess); FL(AlmsSuccess); FL(TournamentSuccess);
    FL(OrationsTooMany); FL(TravelsTooMany); FL(FeastsTooMany); FL(AlmsTooMany); FL(TournamentsTooMany);
    N5(DonationChristians); N5(DonationMoslems); N5(DonationPagans);
    N5(ResearchBudgetWarfare); N5(ResearchBudgetTrade); N5(ResearchBudgetAgriculture); N5(ResearchBudgetMining);
    N5(ResearchBudgetConstruction); N5(ResearchBudgetAdministration); N5(ResearchBudgetMedicine);
    N5(SlaveTradeBan); N5(RepressiveJustice); N5(PagansSuppressed); N5(ChristiansSuppressed);
    N5(MoslemsSuppressed); N5(LibertyOfOpinion);
    N5(Criminality); N5(Corruption);
    N5(ClerkPayRate);
    N5(ClerkCost); N5(ClerkGuidance);
    N5(ClerkGuidanceBonus);
    N5(ClerkMotivation);
    COUNT5(ClerkTotal); COUNT5(TaxCollectors); COUNT5(SecurityClerks);
    COUNT5(LeadingClerks);
    COUNT5(Teachers); COUNT5(Clergymen); COUNT5(Diplomats); COUNT5(Agents); COUNT5(Informants);
    COUNT5(Physicians); COUNT5(Masons);
    N5(TeacherLoad); N5(ClergyLoad); N5(PhysicianLoad);
    N5(SoldierPayRate);
    N5(ArmySalary);
    // ARR1 lines: one per table, element 1 only, for field power, siege power and speed of each
    // troop kind.
    ARR1(FieldPowerLightInfantry, Form::Num5); ARR1(FieldPowerHeavyInfantry, Form::Num5);
    ARR1(FieldPowerEliteInfantry, Form::Num5); ARR1(FieldPowerLightCavalry, Form::Num5);
    ARR1(FieldPowerHeavyCavalry, Form::Num5); ARR1(FieldPowerMountedArchers, Form::Num5);
    ARR1(FieldPowerArchers, Form::Num5); ARR1(FieldPowerEliteArchers, Form::Num5);
    ARR1(FieldPowerCatapults, Form::Num5); ARR1(FieldPowerSiegeTowers, Form::Num5);
    ARR1(FieldPowerRamDevices, Form::Num5); ARR1(FieldPowerMobileLadders, Form::Num5);
    ARR1(FieldPowerGalleys, Form::Num5); ARR1(FieldPowerSailingShips, Form::Num5);
    ARR1(FieldPowerCamelWarriors, Form::Num5); ARR1(FieldPowerMountainWarriors, Form::Num5);
    ARR1(SiegePowerLightInfantry, Form::Num5); ARR1(SiegePowerHeavyInfantry, Form::Num5);
    ARR1(SiegePowerEliteInfantry, Form::Num5); ARR1(SiegePowerLightCavalry, Form::Num5);
    ARR1(SiegePowerHeavyCavalry, Form::Num5); ARR1(SiegePowerMountedArchers, Form::Num5);
    ARR1(SiegePowerArchers, Form::Num5); ARR1(SiegePowerEliteArchers, Form::Num5);
    ARR1(SiegePowerCatapults, Form::Num5); ARR1(SiegePowerSiegeTowers, Form::Num5);
    ARR1(SiegePowerRamDevices, Form::Num5); ARR1(SiegePowerMobileLadders, Form::Num5);
    ARR1(SiegePowerGalleys, Form::Num5); ARR1(SiegePowerSailingShips, Form::Num5);
    ARR1(SiegePowerCamelWarriors, Form::Num5); ARR1(SiegePowerMountainWarriors, Form::Num5);
    ARR1(SpeedLightInfantry, Form::Num5); ARR1(SpeedHeavyInfantry, Form::Num5);
    ARR1(SpeedEliteInfantry, Form::Num5); ARR1(SpeedLightCavalry, Form::Num5);
    ARR1(SpeedHeavyCavalry, Form::Num5); ARR1(SpeedMountedArchers, Form::Num5);
    ARR1(SpeedArchers, Form::Num5); ARR1(SpeedEliteArchers, Form::Num5);
    ARR1(SpeedCatapults, Form::Num5); ARR1(SpeedSiegeTowers, Form::Num5);
    ARR1(SpeedRamDevices, Form::Num5); ARR1(SpeedMobileLadders, Form::Num5);
    ARR1(SpeedGalleys, Form::Num5); ARR1(SpeedSailingShips, Form::Num5);
    ARR1(SpeedCamelWarriors, Form::Num5); ARR1(SpeedMountainWarriors, Form::Num5);
    N5(Manoeuvres);
    N5(ManoeuvreFatigue);
    N5(MilitaryMoodState);
    COUNT5(IronParts); COUNT5(WoodParts); COUNT5(BronzeParts);
    N5(BorderFortressEarnings); N5(BorderFortressLosses);
    N5(BuilderRelativeFlag);
    N5(AgentMissionCount);
    N5(TaxInformationLevel); N5(SecurityInformationLevel); N5(ReligionInformationLevel); N5(InformerLevel);
    N5(AverageEspionageLevel);
    b.add("MinimapMode", Form::Num5, S(MinimapMode), 0, 5);
    N5(ViewOriginX); N5(ViewOriginY);
    N5(ScrollSpeed);
    N5(MapClickX); N5(MapClickY); N5(FortressClickX); N5(FortressClickY);
    b.add("TargetAreaX", Form::Num5, S(TargetAreaX), 0, kColumns);
    b.add("TargetAreaY", Form::Num5, S(TargetAreaY), 0, kRows);
    N5(TargetAreaRange);
    FL(RevoltEvent); FL(RevoltDangerEvent); FL(InsurgencyEvent); FL(CivilWarEvent); FL(MalcontentEvent);
    FL(ContentmentEvent); FL(HappyPeopleEvent); FL(FamineEvent); FL(ExtremePovertyEvent); FL(PovertyEvent);
    FL(ProsperityEvent); FL(WealthEvent); FL(RegionalCivilWarEvent); FL(RegionalRiotsEvent);
    FL(RegionalDiscontentEvent); FL(RegionalContentmentEvent); FL(RegionalEnthusiasmEvent);
    FL(RegionalFamineEvent); FL(RegionalPermanentPovertyEvent); FL(RegionalPovertyEvent);
    FL(RegionalProsperityEvent); FL(RegionalWealthEvent); FL(MilitaryRebellionEvent); FL(MilitaryUnrestEvent);
    FL(HighMilitaryMotivationEvent); FL(LoyalTroopsChosen); FL(InExile); FL(TaxExemption);
    N5(ExileStartYear); N5(ArmyPayDivisor); N5(ArmyPayRateBefore); N5(ArmyPayConcessionYear); N5(TaxRateBefore);
    N5(TaxConcessionYear); N5(TreatyStartYear); N5(TaxDivisor); N5(TreatyKind);
    b.add("MoodEventRegion", Form::Num5, S(MoodEventRegion), 0, kRegionCount);
    // ARR with kPersonCount: one flag line per person slot, and kPersonCount item numbers.
    ARR(PersonOffered, Form::Flag, kPersonCount);
    ARR(MilitaryInventionNews, Form::Flag, 18);
    ARR(MilitaryInventions, Form::Num5, 18);
    ARR(MilitaryTechLevels, Form::Num5, 3);
    ARR(ColonyDiscoveryNews, Form::Flag, kColonySites);
    b.add("NewColonySite", Form::Num5, S(NewColonySite), 0, kColonySites);
    N5(ColonyTaxTotal);
    ARR(AgrarianInventionNews, Form::Flag, 5);
    ARR(AgrarianInventions, Form::Num5, 5);
    N5(AgrarianProgress); N5(ProsperityProgress);
    ARR(BuildingInventionNews, Form::Flag, 8);
    ARR(BuildingInventions, Form::Num5, 8);
    ARR(BuildingProgress, Form::Num5, 5);
    ARR(GeologyNews, Form::Flag, 7);
    b.add("GeologyFindRegion", Form::Num5, S(GeologyFindRegion), 0, kRegionCount);
    ARR(GeologyFinds, Form::Num5, 7);
    FL(AutoAdministration); FL(AutoClerkStaffing); FL(AutoInternalAffairs); FL(AutoInformants);
    FL(RelativeAdministratorsIdle); FL(RandomEventClimateWorse); FL(RandomEventClimateBetter);
    FL(RandomEventFanaticism); FL(FanaticismLatch); FL(RandomEventHolyWar); FL(HolyWarLatch);
    FL(RandomEventShrineDestroyed); FL(ShrineDestroyedLatch); FL(RandomEventStrandedGoods);
    FL(RandomEventOrganisedCrime); FL(RandomEventPlague); FL(RandomEventStorms); FL(RandomEventFlood);
    FL(RandomEventInheritance); FL(RandomEventWifePopularity); FL(RandomEventMilitaryVolunteers);
    FL(RandomEventPrediction);
    N5(NegotiationThreats); N5(NegotiationConcessions);
    N5(RandomEventKind); N5(RandomEventBadHarvest); N5(RandomEventRecordHarvest); N5(RandomEventPopulationGrowth);
    N5(RandomEventPopulationDecline); N5(RandomEventVolcano); N5(RandomEventMeteor); N5(RandomEventImps);
    N5(RandomEventWalpurgisNight); N5(RandomEventEarthquake); N5(RandomEventForestFire);
    N5(RandomEventEconomicGrowth); N5(RandomEventPriceFall); N5(RandomEventPriceRise); N5(RandomEventGood);
    N5(OrganisedCrimeLatch); N5(MilitaryVolunteersLatch);
    // The selected army may be any army slot or 0.
    b.add("SelectedArmy", Form::Num5, S(SelectedArmy), 0, kArmySlotCount);
    N5(LossBalance);
    FL(StatRedrawPending); FL(BuildButtonHeld);
    // The upper bound matches the 1..729 middle loop of StatHistory in the tables block.
    b.add("StatSampleCount", Form::Num5, S(StatSampleCount), 0, 729);
    N5(StatScale); N5(BuildType); N5(CityBuildType);
    N5(CityViewLeft);
    b.add("GameSpeed", Form::Num5, S(GameSpeed), 0, 3);
    N5(NormanBonus); N5(RomanBonus); N5(EndCode); N5(EndCloseCountdown); N5(WarningCode);
    // b.last() is TaskbarWindow, just added, so zeroOnWrite must be set before the next add moves
    // the items.
    b.add("TaskbarWindow", Form::Num8, S(TaskbarWindow));
    b.last().zeroOnWrite = true;
    N5(HelpTopicIndex);
    FL(AimsReviewMode);
    N5(SoundGate);
    FL(WarningShown); FL(EndShown);
}

// One pass per region writes all of that region's lines before the next region's. R, PEOPLE and RF
// are defined for this function only.
void regionBlock(Builder& b) {
#define R(f) b.add(#f, Form::Num5, A0(f))
#define PEOPLE(f) b.add(#f, Form::Num5, A0(f), 0, kCountTop)
#define RF(f) b.add(#f, Form::Flag, A0(f))
    b.loop(1, kRegionCount, [&] {
        R(CityRecruitRate);
        b.add("RegionOwner", Form::Num5, A0(RegionOwner), 0, kNationCount);
        // Num8, like the nations' gold, but bound to 0..kCountTop as the people counts are.
        b.add("RegionInhabitants", Form::Num8, A0(RegionInhabitants), 0, kCountTop);
        R(RegionProsperity); R(RegionMood);
        PEOPLE(RegionChristians); PEOPLE(RegionMoslems); PEOPLE(RegionPagans);
        // The pool of volunteers goes below 0 in play: a muster and the
        // armies' yearly draw take men from it unchecked.
        R(RegionVolunteers);
        PEOPLE(RegionGarrison);
        RF(RegionCoastal);
        b.add("RegionCitySize", Form::Num5, A0(RegionCitySize), 0, 12);
        R(RegionWall);
        R(RegionGoodGold); R(RegionGoodCereals); R(RegionGoodSlaves); R(RegionGoodWine); R(RegionGoodOil);
        R(RegionGoodWool); R(RegionGoodFurs); R(RegionGoodSilk); R(RegionGoodLinen); R(RegionGoodWood);
        R(RegionGoodIron); R(RegionGoodSilver); R(RegionGoodCopper); R(RegionGoodTin); R(RegionGoodGlass);
        R(RegionGoodMarble); R(RegionGoodSalt); R(RegionGoodSpice); R(RegionGoodTrainOil);
        R(RegionTaxRate); R(RegionGoodsShare); R(RegionStadiums);
        R(RegionStadiumsLoad); R(RegionTheatres); R(RegionTheatresLoad); R(RegionBaths); R(RegionBathsLoad);
        R(RegionMarketplaces); R(RegionMarketplacesLoad); R(RegionAqueducts); R(RegionAqueductsLoad);
        R(RegionLibraries); R(RegionLibrariesLoad); R(RegionMosques); R(RegionMosquesLoad); R(RegionChurches);
        R(RegionChurchesLoad); R(RegionSchools); R(RegionSchoolsLoad); R(RegionDungeons); R(RegionDungeonsLoad);
        R(RegionBuildingSpare); R(RegionSilos); R(RegionCityPorts);
        R(RegionPopulationGrowth); R(RegionProsperityGrowth);
        R(RegionSiegeSound);
        R(RegionTileCount);
        // A capital coordinate may be 0 as well as any column or row.
        b.add("CapitalX", Form::Num5, A0(CapitalX), 0, kColumns);
        b.add("CapitalY", Form::Num5, A0(CapitalY), 0, kRows);
        R(RegionHillBonus); R(RegionDesertBonus); R(UgrianRegionBonus); R(ParthianRegionBonus);
        // For each region r, the inner loop writes CityDistanceX and CityDistanceY towards every
        // region in turn, 2 × kRegionCount lines per region.
        b.loop(1, kRegionCount, [&] {
            b.add("CityDistanceX", Form::Num5, [](GameState& s, const Index& i) { return &s.CityDistanceX[i[0]][i[1]]; });
            b.add("CityDistanceY", Form::Num5, [](GameState& s, const Index& i) { return &s.CityDistanceY[i[0]][i[1]]; });
        });
        b.loop(1, 12, [&] {
            b.loop(1, 12, [&] {
                // The middle index is i[2], the inner loop, so lines step through it first:
                // CityGrid[r][1][1], [r][2][1] … [r][12][1], then [r][1][2].
                b.add("CityGrid", Form::Num5, [](GameState& s, const Index& i) { return &s.CityGrid[i[0]][i[2]][i[1]]; });
            });
        });
        b.loop(1, 7, [&] {
            // The 7-loop's index comes first in the table and the region second:
            // GeologyRegionTable[k][r] for k = 1..7.
            b.add("GeologyRegionTable", Form::Flag,
                  [](GameState& s, const Index& i) { return &s.GeologyRegionTable[i[1]][i[0]]; });
        });
    });
#undef R
#undef RF
#undef PEOPLE
}

// Lines for each computer nation, one after another.
void computerNations(Builder& b) {
// C5 and C8 stay defined past this function, because nations() uses them and undefines them at its
// end, so nations() must stay after this function.
#define C5(f) b.add(#f, Form::Num5, A0(f))
#define C8(f) b.add(#f, Form::Num8, A0(f))
    b.loop(1, kComputerNationCount, [&] {
        C5(NationInfraFactor); C5(NationInfraBudget); C5(NationReligion);
        // The score tables are two-dimensional, but only column 1 of each computer nation's row is
        // saved.
        b.add("GoodwillScore", Form::Num8, P1(GoodwillScore));
        b.add("AllianceScore", Form::Num8, P1(AllianceScore));
        b.add("TradeScore", Form::Num8, P1(TradeScore));
        b.add("RespectScore", Form::Num8, P1(RespectScore));
        b.add("FriendshipScore", Form::Num5, P1(FriendshipScore));
        b.add("MarriageWilling", Form::Num8, P1(MarriageWilling));
        C5(NationRelativesKilled);
        b.add("MarriageTies", Form::Num5, P1(MarriageTies));
        C5(NationAggression); C5(NationWarLoad);
        C8(AiQuotaLightInfantry); C8(AiQuotaHeavyInfantry); C8(AiQuotaEliteInfantry); C8(AiQuotaLightCavalry);
        C8(AiQuotaHeavyCavalry); C8(AiQuotaMountedArchers); C8(AiQuotaArchers); C8(AiQuotaEliteArchers);
        C5(AiQuotaCatapults); C5(AiQuotaSiegeTowers); C5(AiQuotaLadders); C5(AiQuotaRams); C5(AiQuotaGalleys);
        C5(AiQuotaSailingShips);
        C8(AiQuotaCamelWarriors); C8(AiQuotaExtra);
        b.add("NationAtPeace", Form::Flag, A0(NationAtPeace));
        // Sixteen troop-mix values per computer nation, AiTroopMix[n][k].
        b.loop(1, 16, [&] {
            b.add("AiTroopMix", Form::Num5, [](GameState& s, const Index& i) { return &s.AiTroopMix[i[0]][i[1]]; });
        });
        // One flag per region, saying whether it is among this nation's war targets.
        b.loop(1, kRegionCount, [&] {
            b.add("NationWarTargets", Form::Flag,
                  [](GameState& s, const Index& i) { return &s.NationWarTargets[i[0]][i[1]]; });
        });
    });
}

// Lines for nations 1 to playerNation(1). Nations after that get their rows in the trailers.
void nations(Builder& b) {
#define NF(f) b.add(#f, Form::Flag, P1(f))
#define SOLDIERS(f) b.add(#f, Form::Num8, A0(f), 0, kCountTop)
    // Every nation up to playerNation(1) writes the same lines in the same order.
    b.loop(1, playerNation(1), [&] {
        C8(NationGold); C5(NationTaxRate);
        b.add("NationSubjects", Form::Num5, A0(NationSubjects), 0, kCountTop);
        C5(NationProsperity);
        // The sum of the regions' pools, which go below 0 in play.
        C8(NationVolunteers);
        SOLDIERS(TroopsLightInfantry); SOLDIERS(TroopsHeavyInfantry);
        SOLDIERS(TroopsEliteInfantry); SOLDIERS(TroopsLightCavalry); SOLDIERS(TroopsHeavyCavalry);
        SOLDIERS(TroopsMountedArchers); SOLDIERS(TroopsArchers); SOLDIERS(TroopsEliteArchers);
        C5(TroopsCatapults); C5(TroopsGalleys); C5(TroopsSailingShips); C5(TroopsSiegeTowers); C5(TroopsRamDevices);
        C5(TroopsMobileLadders);
        SOLDIERS(TroopsCamelWarriors); SOLDIERS(TroopsMountainWarriors); C8(NationStrength);
        C5(NationDevices); C5(NationShips);
        C8(NationFieldPower); C8(NationSiegePower); C8(NationNavalPower);
        C5(NationArmyMotivation); C5(NationArmyExperience); C5(NationArmyGuidance);
        C5(NationProvinces);
        b.add("TreatyNonAggression", Form::Num5, P1(TreatyNonAggression));
        b.add("TreatyAssistance", Form::Num5, P1(TreatyAssistance));
        b.add("TreatyConcertedAttack", Form::Num5, P1(TreatyConcertedAttack));
        b.add("TreatyFourth", Form::Num5, P1(TreatyFourth));
        NF(ExchangeMilitaryAdvisors); NF(ExchangeKnowledge); NF(OrderNonAggression); NF(OrderAssistance);
        NF(OrderConcertedAttack); NF(OrderMarriage); NF(OrderTribute); NF(OrderMenace); NF(OrderSpare7);
        NF(OrderTrade); NF(OrderSpare9); NF(OrderMilitaryAdvisors); NF(OrderAdminKnowledge); NF(OrderPeace);
        C5(WarPending); C5(PeacePending);
        C5(NationAgentAlert);
        b.add("AgentEspionage", Form::Flag, A0(AgentEspionage));
        b.add("AgentSabotage", Form::Flag, A0(AgentSabotage));
        b.add("AgentAssassination", Form::Flag, A0(AgentAssassination));
        b.add("AgentBribery", Form::Flag, A0(AgentBribery));
        b.add("AgentRobbery", Form::Flag, A0(AgentRobbery));
        b.add("AgentKidnapping", Form::Flag, A0(AgentKidnapping));
        b.add("AgentRumouring", Form::Flag, A0(AgentRumouring));
        b.add("AgentMissioning", Form::Flag, A0(AgentMissioning));
        // The only agent entry here with a range beyond 0..1.
        b.add("EspionageLevel", Form::Num5, A0(EspionageLevel), 0, 3);
        // Fixed part of DiplomacyMatrix: the square of nations 1..playerNation(1). buildTrailer
        // adds rows 1..playerNation(1) for the later columns, then every column for the later
        // rows, so the three loops together cover each pair of nations exactly once.
        b.loop(1, playerNation(1), [&] {
            b.add("DiplomacyMatrix", Form::Num5,
                  [](GameState& s, const Index& i) { return &s.DiplomacyMatrix[i[0]][i[1]]; }, 0, relation::kSelf);
        });
    });
#undef NF
#undef SOLDIERS
#undef C5
#undef C8
}

// The tables block, last in the fixed part. Each loop writes one slot's lines before the next
// slot's.
void tables(Builder& b) {
    // One Creditworthiness line per player.
    b.loop(1, kPlayerCount, [&] { b.add("Creditworthiness", Form::Num8, A0(Creditworthiness)); });

    // Ten lines per job slot: a map job, then a city job, then the invention flag.
    b.loop(1, kJobSlots, [&] {
        b.add("JobKind", Form::Num5, A0(JobKind));
        b.add("JobX", Form::Num5, A0(JobX), 0, kColumns);
        b.add("JobY", Form::Num5, A0(JobY), 0, kRows);
        b.add("JobProgress", Form::Num5, A0(JobProgress));
        b.add("CityJobKind", Form::Num5, A0(CityJobKind));
        b.add("CityJobCity", Form::Num5, A0(CityJobCity), 0, kRegionCount);
        b.add("CityJobRow", Form::Num5, A0(CityJobRow), 0, 12);
        b.add("CityJobColumn", Form::Num5, A0(CityJobColumn), 0, 12);
        b.add("CityJobProgress", Form::Num5, A0(CityJobProgress));
        b.add("InventionListed", Form::Flag, A0(InventionListed));
    });

    // 270 flag lines, read and written like any others.
    b.loop(1, 270, [&] { b.add("ReservedFlags", Form::Flag, A0(ReservedFlags)); });

    b.loop(1, kPersonCount, [&] {
        // Form::Full, unlike the Num5 fields beside it.
        b.add("PersonState", Form::Full, A0(PersonState));
        b.add("PersonEmployed", Form::Num5, A0(PersonEmployed));
        b.add("PersonFee", Form::Num5, A0(PersonFee));
    });

    b.loop(1, kColonySites, [&] {
        b.add("ColonyExpeditionSize", Form::Num5, A0(ColonyExpeditionSize));
        b.add("ColonyPopulation", Form::Num5, A0(ColonyPopulation), 0, kCountTop);
        b.add("ColonyGrowth", Form::Num5, A0(ColonyGrowth));
        b.add("ColonyTax", Form::Num5, A0(ColonyTax));
        b.add("ColonySiteState", Form::Num5, A0(ColonySiteState));
        b.add("ColonyAge", Form::Num5, A0(ColonyAge));
        b.add("ColonyNewsPhase", Form::Num5, A0(ColonyNewsPhase));
        b.add("ColonyExtension", Form::Num5, A0(ColonyExtension));
        b.add("ColonyFounded", Form::Flag, A0(ColonyFounded));
        b.add("ColonyExtended", Form::Flag, A0(ColonyExtended));
    });

    b.loop(1, kRelativeSlots, [&] {
        b.add("RelativeAlive", Form::Flag, A0(RelativeAlive));
        b.add("RelativeAge", Form::Num5, A0(RelativeAge));
        b.add("RelativeStatus", Form::Num5, A0(RelativeStatus));
    });

    // Only the computer's army slots have these lines. The per-army block below covers every slot.
    b.loop(1, kComputerArmySlotCount, [&] {
        b.add("ArmyAwaitingMuster", Form::Flag, A0(ArmyAwaitingMuster));
        b.add("ArmyAiOrder", Form::Num5, A0(ArmyAiOrder));
        b.add("ArmySavedTargetX", Form::Num5, A0(ArmySavedTargetX), 0, kColumns);
        b.add("ArmySavedTargetY", Form::Num5, A0(ArmySavedTargetY), 0, kRows);
        b.add("ArmyAlarmCounter", Form::Num5, A0(ArmyAlarmCounter));
    });

#define AR(f) b.add(#f, Form::Num5, A0(f))
    // Each army slot's lines run from its size to its three trail points.
    b.loop(1, kArmySlotCount, [&] {
        AR(ArmySize);
        b.add("ArmyKind", Form::Num5, A0(ArmyKind), 0, 16);
        b.add("ArmyOwner", Form::Num5, A0(ArmyOwner), 0, kNationCount);
        AR(ArmyMarchFactor); AR(ArmyTerrainSpeed); AR(ArmyFieldPower); AR(ArmySiegePower); AR(ArmyCondition);
        AR(ArmySupply); AR(ArmyMotivation); AR(ArmyExperience);
        b.add("ArmyHomeRegion", Form::Num5, A0(ArmyHomeRegion), 0, kRegionCount);
        b.add("ArmyPosX", Form::Num5, A0(ArmyPosX), 0, kColumns);
        b.add("ArmyPosY", Form::Num5, A0(ArmyPosY), 0, kRows);
        // Each coordinate on its own may be 0 or lie on the map. The pair rules, target and
        // contact on the map or both 0, are checked once the whole file is read, by
        // CheckLoadedState.
        b.add("ArmyTargetX", Form::Num5, A0(ArmyTargetX), 0, kColumns);
        b.add("ArmyTargetY", Form::Num5, A0(ArmyTargetY), 0, kRows);
        b.add("ArmyStepDirection", Form::Num5, A0(ArmyStepDirection), 0, 8);
        AR(ArmyProgressX); AR(ArmyProgressY);
        AR(ArmyAtHome); AR(ArmyRestCount);
        b.add("ArmyContactKind", Form::Num5, A0(ArmyContactKind), 0, 3);
        AR(ArmyExhaustion); AR(ArmyForcedMarch); AR(ArmySeenCount); AR(ArmyStrengthIndex);
        // Another army's slot number, or 0.
        b.add("ArmyContactArmy", Form::Num5, A0(ArmyContactArmy), 0, kArmySlotCount);
        b.add("ArmyContactRegion", Form::Num5, A0(ArmyContactRegion), 0, kRegionCount);
        b.add("ArmyContactX", Form::Num5, A0(ArmyContactX), 0, kColumns);
        b.add("ArmyContactY", Form::Num5, A0(ArmyContactY), 0, kRows);
        AR(ArmyRetreating); AR(ArmyBattleSound);
        // Three trail points per army, X then Y for each.
        b.loop(1, 3, [&] {
            b.add("ArmyTrailX", Form::Num5, [](GameState& s, const Index& i) { return &s.ArmyTrailX[i[0]][i[1]]; },
                  0, kColumns);
            b.add("ArmyTrailY", Form::Num5, [](GameState& s, const Index& i) { return &s.ArmyTrailY[i[0]][i[1]]; },
                  0, kRows);
        });
    });
#undef AR

    // The largest table: 2 × 729 × 200 = 291,600 lines, StatHistory[a][b][c] with c changing
    // fastest.
    b.loop(1, 2, [&] {
        b.loop(1, 729, [&] {
            b.loop(1, 200, [&] {
                b.add("StatHistory", Form::Num5,
                      [](GameState& s, const Index& i) { return &s.StatHistory[i[0]][i[1]][i[2]]; });
            });
        });
    });

    // Eight pairs of flags, one shown indicator and one optional aim at a time.
    b.loop(1, 8, [&] {
        b.add("StatIndicatorShown", Form::Flag, A0(StatIndicatorShown));
        b.add("OptionalAims", Form::Flag, A0(OptionalAims));
    });

    // Twenty rows: six flags, then a citizen's position and colour.
    b.loop(1, 20, [&] {
        b.add("PeopleBonusFlagsA", Form::Flag, A0(PeopleBonusFlagsA));
        b.add("PeopleBonusFlagsB", Form::Flag, A0(PeopleBonusFlagsB));
        b.add("PeopleBonusFlagsC", Form::Flag, A0(PeopleBonusFlagsC));
        b.add("PeopleBonusFlagsD", Form::Flag, A0(PeopleBonusFlagsD));
        b.add("PeopleBonusFlagsE", Form::Flag, A0(PeopleBonusFlagsE));
        b.add("PeopleBonusFlagsF", Form::Flag, A0(PeopleBonusFlagsF));
        b.add("CitizenX", Form::Num5, A0(CitizenX));
        b.add("CitizenY", Form::Num5, A0(CitizenY));
        b.add("CitizenColour", Form::Num5, A0(CitizenColour));
    });

    // The last two tables close the fixed part.
    b.loop(1, 4, [&] { b.add("SecessionDone", Form::Num5, A0(SecessionDone)); });
    b.loop(1, 15, [&] { b.add("SpecialRegionOwned", Form::Num5, A0(SpecialRegionOwned)); });
}

// The blocks' order is the order of the file. Inserting or moving one changes every later line's
// place, and with it which field each line of an existing save is read into.
Layout buildFixed() {
    Layout l;
    Builder b(l);
    mapBlock(b);
    singleValues(b);
    regionBlock(b);
    // The fortress recruit slots have no function of their own and sit between the regions and the
    // computer nations.
    b.loop(1, kFortressRecruitSlots, [&] {
        b.add("FortressRecruitProgress", Form::Num5, A0(FortressRecruitProgress));
        b.add("FortressRecruitRate", Form::Num5, A0(FortressRecruitRate));
        b.add("FortressRecruitPenalty", Form::Num5, A0(FortressRecruitPenalty));
    });
    computerNations(b);
    nations(b);
    tables(b);
    // Derived from the finished tree, so the count follows any change to the loops above.
    l.lines = countLines(l.root);
    return l;
}

// What the game needs to go on that the fixed layout leaves out.
Layout buildTrailer() {
    // The first trailer, written after the fixed part and numbered from its own start.
    Layout l;
    Builder b(l);
    // Only element 1 of PlayerPeople is kept, bounded 0..16.
    b.add("PlayerPeople", Form::Full, [](GameState& s, const Index&) { return &s.PlayerPeople[1]; }, 0, 16);
    b.loop(1, kMapRows, [&] {
        b.loop(1, kMapColumns, [&] {
            // One line per tile, in the same row-then-column order as the map block.
            b.add("ScoutingLayer", Form::Full, TILE(ScoutingLayer), 0, scouting::kInSight);
        });
    });
    b.loop(1, kRegionCount, [&] {
        b.add("RegionRecruitProgress", Form::Full, A0(RegionRecruitProgress));
        // An army number counted among the non-computer slots, or 0.
        b.add("RegionRecruitArmy", Form::Full, A0(RegionRecruitArmy), 0,
              kArmySlotCount - kComputerArmySlotCount);
    });
    // Four lines, one per element of RandomGeneratorState.
    b.loop(1, 4, [&] { b.add("RandomGeneratorState", Form::Full, A0(RandomGeneratorState)); });
    // Where the game clock stands: each row's remaining wait (never more
    // than a few intervals; the clock takes at most one) and whether it
    // runs, then every timed handler's speed accumulator and the army
    // movement's second divider, so that a loaded game ticks on exactly
    // where the saved one would have.
    b.loop(1, kClockRowCapacity, [&] {
        // Bounded so that a file cannot set a wait far beyond what the clock runs down.
        b.add("ClockRowWait", Form::Full, A0(ClockRowWait), 0, 86'400'000);
        b.add("ClockRowEnabled", Form::Full, A0(ClockRowEnabled), 0, 1);
    });
// Only the accumulator's name is used. Every entry of the accumulator list becomes a line, in list
// order.
#define ACC(name, saved, type) b.add(#name, Form::Full, S(name));
    KALVOR_CLOCK_ACCUMULATORS(ACC)
#undef ACC
    // The event windows' speed gates, each at the place its counter's row
    // gives it.
    struct Gate {
        // Where the gate's line stands among the gates, from 0 up.
        int place;
        // Adds the gate's one line. It is a plain function pointer, so the gate table can be
        // constexpr.
        void (*add)(Builder&);
    };
// to names the lambda's Builder parameter, which the list below passes as gate. A counter with an
// accumulator becomes a Gate, and NO_GATE drops counters without one.
#define GATE(to, window, counter, start, accumulator, place) \
    Gate{place, [](Builder& to) { to.add(#accumulator, Form::Full, S(accumulator)); }},
#define NO_GATE(...)
    // The gated counters in the counter list's order, not yet in place order.
    static constexpr Gate gates[] = {KALVOR_EVENT_COUNTERS(GATE, NO_GATE, gate)};
#undef GATE
#undef NO_GATE
    // Writes the gates by place, not by list order. If the list gives places 2, 0, 1, the lines
    // come out as the second, third, then first entry. Only places from 0 up to the gate count
    // less one are written, so the places must run over exactly that range for every gate to get a
    // line.
    for (int place = 0; place < static_cast<int>(std::size(gates)); ++place)
        for (const Gate& g : gates)
            if (g.place == place) g.add(b);
    // The army movement's divider comes after all the gates.
    b.add("ArmyMoveThrottle", Form::Full, S(ArmyMoveThrottle));

    // The tables the fixed layout leaves out that a game reads on: the
    // roads as they run (not only where road pieces lie) and the
    // fortifications' zones, the computer nations' building projects,
    // fleets, garrisons and sorties, their standings towards the players,
    // the relations and army experience of the nations after the
    // computer's, the names of the relatives and the recruitment notice's
    // count. Also the world generator's river sources, so that a loaded
    // game's state is the saved game's to the last field.
    b.loop(1, kMapRows, [&] {
        b.loop(1, kMapColumns, [&] {
            // Both layers are 0..1 per tile, in row-then-column order.
            b.add("RoadLayer", Form::Full, TILE(RoadLayer), 0, 1);
            b.add("FortZoneLayer", Form::Full, TILE(FortZoneLayer), 0, 1);
        });
    });
    b.loop(1, kComputerNationCount, [&] {
        b.loop(1, 16, [&] {
            // Sixteen project slots of two values each per computer nation, interleaved A, B, A,
            // B.
            b.add("AiProjectsA", Form::Full, [](GameState& s, const Index& i) { return &s.AiProjectsA[i[0]][i[1]]; });
            b.add("AiProjectsB", Form::Full, [](GameState& s, const Index& i) { return &s.AiProjectsB[i[0]][i[1]]; });
        });
        b.add("AiProjectPending", Form::Full, A0(AiProjectPending), 0, 1);
        b.add("NationFleetAllowed", Form::Full, A0(NationFleetAllowed), 0, 1);
        b.loop(1, kPlayerCount, [&] {
            // One line per computer nation and player for each of the three standings, indexed
            // [nation][player].
            b.add("MilitaryBalance", Form::Full,
                  [](GameState& s, const Index& i) { return &s.MilitaryBalance[i[0]][i[1]]; });
            b.add("ReligiousAffinity", Form::Full,
                  [](GameState& s, const Index& i) { return &s.ReligiousAffinity[i[0]][i[1]]; });
            b.add("EconomicStanding", Form::Full,
                  [](GameState& s, const Index& i) { return &s.EconomicStanding[i[0]][i[1]]; });
        });
    });
    b.loop(1, kRegionCount, [&] {
        b.add("RegionSortieFlag", Form::Full, A0(RegionSortieFlag), 0, 1);
        b.add("RegionGarrisonArmy", Form::Full, A0(RegionGarrisonArmy));
    });
    // Rows 1..playerNation(1), only for the columns after playerNation(1); the columns up to it
    // are in the fixed part.
    b.loop(1, playerNation(1), [&] {
        b.loop(playerNation(1) + 1, kNationCount, [&] {
            b.add("DiplomacyMatrix", Form::Full,
                  [](GameState& s, const Index& i) { return &s.DiplomacyMatrix[i[0]][i[1]]; }, 0, relation::kSelf);
        });
    });
    // Each nation after playerNation(1) gets its whole DiplomacyMatrix row, then its army
    // experience, before the next nation starts.
    b.loop(playerNation(1) + 1, kNationCount, [&] {
        b.loop(1, kNationCount, [&] {
            b.add("DiplomacyMatrix", Form::Full,
                  [](GameState& s, const Index& i) { return &s.DiplomacyMatrix[i[0]][i[1]]; }, 0, relation::kSelf);
        });
        b.add("NationArmyExperience", Form::Full, A0(NationArmyExperience));
    });
    b.loop(1, kRelativeSlots, [&] {
        // One text line per relative slot.
        b.addText("RelativeName", [](GameState& s, const Index& i) { return &s.RelativeName[i[0]]; });
    });
    // The nations' names, which the world generator makes for the map in
    // hand: a game loaded into a game on another map keeps its own.
    b.loop(1, kNationCount, [&] {
        // One text line per nation, for every nation.
        b.addText("NationName", [](GameState& s, const Index& i) { return &s.NationName[i[0]]; });
    });
    // The recruitment notice's remaining ticks.
    b.add("RecruitNoticeTicks", Form::Full, S(RecruitNoticeTicks));
    // The economy's last averages and the working values the turns leave
    // behind.
    b.add("PayFactor", Form::Full, S(PayFactor));
    b.add("TeacherLoadAverage", Form::Full, S(TeacherLoadAverage));
    b.add("ClergyLoadAverage", Form::Full, S(ClergyLoadAverage));
    b.add("ConfessionScale", Form::Full, S(ConfessionScale));
    b.add("LossCount", Form::Full, S(LossCount));
    b.add("LossKind", Form::Full, S(LossKind));
    b.add("CaptureTileX", Form::Full, S(CaptureTileX));
    b.add("LoopM", Form::Full, S(LoopM));
    b.add("SyncFortValue", Form::Full, S(SyncFortValue));
    // The people's habituation to the court's acts and donations, the
    // weight of the diplomats' orders, every nation's caution against
    // agents (the fixed layout keeps the computer nations' and player 1's)
    // and the smithies' weapon-part work: each year's rules go on from them.
    b.add("OrationFatigue", Form::Full, S(OrationFatigue));
    b.add("TravelFatigue", Form::Full, S(TravelFatigue));
    b.add("FeastFatigue", Form::Full, S(FeastFatigue));
    b.add("AlmsFatigue", Form::Full, S(AlmsFatigue));
    b.add("TournamentFatigue", Form::Full, S(TournamentFatigue));
    b.add("DonationChristiansFatigue", Form::Full, S(DonationChristiansFatigue));
    b.add("DonationMoslemsFatigue", Form::Full, S(DonationMoslemsFatigue));
    b.add("DonationPagansFatigue", Form::Full, S(DonationPagansFatigue));
    b.add("DiplomatOrderCount", Form::Full, S(DiplomatOrderCount));
    // The computer nations' opinions of the players, which their answers
    // and the yearly turn carry on from year to year.
    b.loop(1, kComputerNationCount, [&] {
        b.loop(1, kPlayerCount, [&] {
            b.add("NationRelation", Form::Full,
                  [](GameState& s, const Index& i) { return &s.NationRelation[i[0]][i[1]]; });
        });
    });
    // Starts at playerNation(2). Caution for nations up to playerNation(1) is in the fixed part.
    b.loop(playerNation(2), kNationCount, [&] { b.add("NationAgentAlert", Form::Full, A0(NationAgentAlert)); });
    // The three parts-production switches are each 0 or 1.
    b.add("IronPartsProduction", Form::Full, S(IronPartsProduction), 0, 1);
    b.add("WoodPartsProduction", Form::Full, S(WoodPartsProduction), 0, 1);
    b.add("BronzePartsProduction", Form::Full, S(BronzePartsProduction), 0, 1);
    // The advisers' delays: a loaded game gives its counsel as the saved
    // game would have gone on to give it.
    b.loop(1, advice::kTopicCount, [&] { b.add("AdviceCooldown", Form::Full, A0(AdviceCooldown), 0, advice::kDelay); });
    // Twenty-four river sources, X then Y, each 0 or on the map.
    b.loop(1, 24, [&] {
        b.add("RiverSourceX", Form::Full, A0(RiverSourceX), 0, kColumns);
        b.add("RiverSourceY", Form::Full, A0(RiverSourceY), 0, kRows);
    });
    // The trailer's own line count, in the same way as for the fixed part.
    l.lines = countLines(l.root);
    return l;
}

// An event window's visibility, one line: 1 while it is open.
template <WindowId W>
void windowShown(Builder& b, const char* name) {
    // W is a template argument, so the lambda needs no capture and still converts to a function
    // pointer. The line reads that window's WindowVisible entry, bounded 0..1.
    b.add(name, Form::Full, [](GameState& s, const Index&) { return &s.WindowVisible[windowIndex(W)]; }, 0, 1);
}

// What the fixed layout and the first section leave out that a game saved
// in the middle of things needs to go on as the saved one would:
//
// - the agents' orders against the nations after player 1's (those against
//   nations 1..47 stand in the fixed layout, whose count of orders counts
//   them all);
// - which event windows are open: a talk goes on, an offer can be taken,
//   a report is read, as long as its window is up (the end of the game's
//   windows are not among them: a load closes them);
// - what those windows show and answer with: the three talks with the
//   partners' tempers and the treaty on the table (its goods and amounts
//   are those of the treaty in force too), the nation's and the merchant's
//   barter offers, the persons offered for service and the condolence,
//   the marriage offer, the family's and the agents' news, the colonies'
//   news, the random event, the advice, the nations' answer with its
//   tribute, the outcome of the army operation and the region a warning
//   or an end names.
Layout buildSecondTrailer() {
    // The second trailer, written after the first.
    Layout l;
    Builder b(l);
    // The eight agent order flags per nation from playerNation(2) to kNationCount, each 0..1.
    b.loop(playerNation(2), kNationCount, [&] {
        b.add("AgentEspionage", Form::Full, A0(AgentEspionage), 0, 1);
        b.add("AgentSabotage", Form::Full, A0(AgentSabotage), 0, 1);
        b.add("AgentAssassination", Form::Full, A0(AgentAssassination), 0, 1);
        b.add("AgentBribery", Form::Full, A0(AgentBribery), 0, 1);
        b.add("AgentRobbery", Form::Full, A0(AgentRobbery), 0, 1);
        b.add("AgentKidnapping", Form::Full, A0(AgentKidnapping), 0, 1);
        b.add("AgentRumouring", Form::Full, A0(AgentRumouring), 0, 1);
        b.add("AgentMissioning", Form::Full, A0(AgentMissioning), 0, 1);
    });

// The message name is WindowVisible[…] with the id spelled as written in WindowId.
#define SHOWN(w) windowShown<WindowId::w>(b, "WindowVisible[" #w "]")
    // One line per listed window, in this order. A window not listed keeps whatever the running
    // state had.
    SHOWN(effectevent); SHOWN(invention); SHOWN(minister1); SHOWN(agrarinvent); SHOWN(entdeckung);
    SHOWN(minister2); SHOWN(minister3); SHOWN(minister4); SHOWN(minister5); SHOWN(minister6); SHOWN(ratgeber);
    SHOWN(bauinvent); SHOWN(geoforsch); SHOWN(information); SHOWN(todfunktionaer); SHOWN(volkverhandlung);
    SHOWN(armeeverhandlung); SHOWN(handelverhandlung); SHOWN(verwandte); SHOWN(verwandtentod); SHOWN(adult);
    SHOWN(eheangebot); SHOWN(agententat); SHOWN(agentenfang); SHOWN(diploevent); SHOWN(effectreaction);
    SHOWN(kolonie); SHOWN(handelevent); SHOWN(grundrechtevent); SHOWN(aleatevent); SHOWN(eigagenttat);
    SHOWN(eigagentfang); SHOWN(sezession); SHOWN(beratung); SHOWN(nationhandel);
#undef SHOWN

// V and VR hold a single field, and T and TR are indexed by the outer loop. The forms with R take
// an explicit range.
#define V(f) b.add(#f, Form::Full, S(f))
#define VR(f, lo, hi) b.add(#f, Form::Full, S(f), lo, hi)
#define T(f) b.add(#f, Form::Full, A0(f))
#define TR(f, lo, hi) b.add(#f, Form::Full, A0(f), lo, hi)
    // The talks: 1 the army's, 2 the people's, 3 the trade.
    b.loop(1, 3, [&] {
        // i[0] is the talk, so every Talk table is indexed by talk first.
        TR(TalkPartnerType, 0, 5);
        T(TalkAggression); T(TalkFear); T(TalkConcern); T(TalkServility); T(TalkReserve); T(TalkWillingness);
        b.loop(1, 6, [&] {
            // Six offers per talk, with each offer's appeal then whether it was made.
            b.add("TalkOfferAppeal", Form::Full,
                  [](GameState& s, const Index& i) { return &s.TalkOfferAppeal[i[0]][i[1]]; });
            b.add("TalkOfferMade", Form::Full, [](GameState& s, const Index& i) { return &s.TalkOfferMade[i[0]][i[1]]; },
                  0, 1);
        });
        TR(TalkSelfNegotiates, 0, 1); TR(TalkDelegated, 0, 7); TR(TalkStylePageSet, 0, 1);
        TR(TalkPartnerDemanded, 0, 1); TR(TalkOfferRefused, 0, 1); TR(TalkOfferAccepted, 0, 1);
        TR(TalkExpectsOffer, 0, 1); TR(TalkGreeted, 0, 1);
        b.loop(1, 4, [&] {
            // Four stage flags per talk, TalkStage[talk][k].
            b.add("TalkStage", Form::Full, [](GameState& s, const Index& i) { return &s.TalkStage[i[0]][i[1]]; }, 0, 1);
        });
        TR(TalkEnding, 0, 1); TR(TalkOutcome, 0, 8); T(TalkDelegationTicks); T(TalkAnswerCount); T(TalkHarshCount);
        T(TalkPatience); T(TalkCloseCountdown); TR(TalkPage, 0, 5); TR(TalkPartnerSpeech, 0, 6);
        T(TalkPartnerSpeechArg); TR(TalkPlayerWords, 0, 5); T(TalkPlayerWordsChoice); T(TalkReactionCaptions);
    });
    VR(TalkProposedKind, 0, 2); VR(TalkProposalShown, 0, 1); VR(TalkOfferShown, 0, 1); VR(TalkEqualGoods, 0, 1);
    // Four offer flags, outside the talks loop.
    b.loop(1, 4, [&] { TR(NegotiationOffers, 0, 1); });
    // The goods are 0 gold, 1 .. 18 the goods, or a box left empty.
    VR(TreatyGiveGood, 0, kNoTreatyGood); V(TreatyGiveAmount); VR(TreatyReceiveGood, 0, kNoTreatyGood);
    // The treaty's amounts have no range beyond their type's.
    V(TreatyReceiveAmount);
    // The barter offers, whose goods are 1 gold, 2 .. 19 the goods (0 none).
    VR(TradeOfferNation, 0, kComputerNationCount);
    VR(TradeReceiveGood, 0, kBarterGoodCount); VR(TradeGiveGood, 0, kBarterGoodCount);
    V(TradeReceiveAmount); V(TradeGiveAmount); VR(TradeOfferFlag, 0, 1); V(TradeOfferRoll); V(TradeOfferTitle);
    VR(MerchantReceiveGood, 0, kBarterGoodCount); VR(MerchantGiveGood, 0, kBarterGoodCount);
    V(MerchantReceiveAmount); V(MerchantGiveAmount); V(MerchantOfferTitle);
    VR(UnrestReport, 0, 6);
    // One shown candidate and fee per offer window.
    b.loop(1, kOfferWindowCount, [&] {
        // A person's number, or 0.
        TR(CandidateShown, 0, kPersonCount);
        T(CandidateFee);
    });
    // A single text field, so the accessor ignores the indexes.
    b.addText("PersonDesignation", [](GameState& s, const Index&) { return &s.PersonDesignation; });
    V(CondolenceText);
    // Three candidates, each a relative slot's number or 0.
    b.loop(1, 3, [&] { TR(MarriageCandidate, 0, kRelativeSlots); });
    VR(MarriagePartnerMale, 0, 1); VR(MarriageOfferNation, 0, kComputerNationCount); V(MarriagePartnerKinship);
    V(MarriageKinClass);
    b.addText("MarriageSpouseName", [](GameState& s, const Index&) { return &s.MarriageSpouseName; });
    V(MarriageTitle); V(MarriageOfferPhrase); V(MarriageOfferSerial);
    // A relative slot's number, or 0.
    VR(BirthSlot, 0, kRelativeSlots); V(BirthText); VR(RelativeDeathDrawn, 0, 1); V(RelativeDeathText);
    b.addText("RelativeDeathName", [](GameState& s, const Index&) { return &s.RelativeDeathName; });
    VR(AdultSlot, 0, kRelativeSlots); V(AdultCareer);
    V(ColonyNewsTold); V(ColonyNewsSettlers); V(ColonyNewsGold);
    V(RandomEventShownKind); V(RandomEventShownValue);
    VR(HostileDeedShown, 0, 8); V(HostileDeedVariant);
    b.addText("HostileDeedValue", [](GameState& s, const Index&) { return &s.HostileDeedValue; });
    VR(HostileDeedUnit, 0, kBarterGoodCount);
    V(CaughtAgentText); VR(CaughtAgentNation, 0, kNationCount);
    VR(OwnDeedShown, 0, 7); V(OwnDeedVariant); VR(OwnDeedNation, 0, kNationCount);
    VR(OwnCaughtShown, 0, 8); V(OwnCaughtVariant); VR(OwnCaughtNation, 0, kNationCount);
    // An advice topic's number, or 0.
    VR(AdviceTopic, 0, advice::kTopicCount); VR(AdviceFromRelative, 0, 1);
    // A diplomatic answer up to answer::kLast, and the computer nation that gives it.
    VR(DiploMessage, 0, answer::kLast); VR(DiploMessageNation, 0, kComputerNationCount);
    VR(TributeOfferKind, 0, 1); VR(TributeNation, 0, kComputerNationCount);
    V(TributeAskedAmount); V(TributeOfferedAmount);
    // The last line of the second trailer.
    b.addText("WarningRegionName", [](GameState& s, const Index&) { return &s.WarningRegionName; });
#undef V
#undef VR
#undef T
#undef TR
    // The second trailer's own line count.
    l.lines = countLines(l.root);
    return l;
}

}  // namespace

// Built on the first call and kept for the run. C++ makes the static's first build happen once,
// even when several threads call at the same time.
const Layout& FixedLayout() {
    static const Layout l = buildFixed();
    return l;
}

// Built once on the first call, like FixedLayout, and separate from it, with its own item numbers
// and line count.
const Layout& TrailerLayout() {
    static const Layout l = buildTrailer();
    return l;
}

// Built once on the first call, like the other two layouts.
const Layout& SecondTrailerLayout() {
    static const Layout l = buildSecondTrailer();
    return l;
}

}  // namespace kalvor::save
