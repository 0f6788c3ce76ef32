/*
 * Solves, generates and checks latin squares. LatinSolver keeps the grid, the candidates of each
 * square, the symbols placed in each unit and the number of empty squares in step, and its rules
 * narrow the candidates until a symbol can be placed. latin_solver hands the rules to deduce and,
 * if they stall and the caller allows it, tries out the candidates of one square through recurse,
 * which calls latin_solver again on copies of the grid. latin_generate builds a square row by row
 * from matchings found by maximum flow. In a grid, 0 stands for an empty square.
 */
#include "solvers/latin.h"

#include "solvers/distinct.h"
#include "solvers/maxflow.h"

#include <numeric>

namespace corvinta {
namespace {

/// An edge from each column to each symbol, row by row; then the symbols' edges to the sink and the source's
/// to the columns.
std::vector<FlowEdge> matching_edges(int order, int source, int sink) {
    std::vector<FlowEdge> edges;
    // Here p.y counts columns and p.x symbols. Columns are vertices 0 to order - 1 and symbols the
    // `order` vertices after them, so with order 3 the point x = 2, y = 1 gives the edge from 1 to
    // 5.
    for (const Point p : Size{order, order}.bounds())
        edges.push_back({p.y, order + p.x});
    for (int symbol = 0; symbol < order; ++symbol)
        edges.push_back({order + symbol, sink});
    for (int column = 0; column < order; ++column)
        edges.push_back({source, column});
    return edges;
}

}  // namespace

LatinSolver::LatinSolver(const LatinLayout& layout, Grid<int>& grid)
    : layout_(layout), grid_(grid), candidates_(grid.area()), placed_(layout.units().size()),
      empty_squares_(grid.count(0)) {
    CORVINTA_ASSERT(grid.extent() == layout.size());
    // This fills placed_, which placed_around reads in the loop below, so it has to come first.
    note_givens();
    for (int square = 0; square < grid.area(); ++square)
        candidates_[square] =
            is_empty(square) ? layout.symbols() - placed_around(square) : BitSet::of(grid[square]);
}

// Takes over all that `from` has deduced, for work on another grid. That grid must already hold
// the same symbols, because nothing is derived from it anew.
LatinSolver::LatinSolver(const LatinSolver& from, Grid<int>& grid)
    : layout_(from.layout_), grid_(grid), candidates_(from.candidates_), placed_(from.placed_),
      empty_squares_(from.empty_squares_), clashed_(from.clashed_) {
    CORVINTA_ASSERT(grid == from.grid_);
}

void LatinSolver::forget(int square) {
    if (is_empty(square))
        return;
    const BitSet symbol = BitSet::of(grid_[square]);
    grid_[square] = 0;
    ++empty_squares_;
    for (const int id : layout_.unit_ids(square))
        placed_[id] -= symbol;
    candidates_[square] = layout_.symbols() - placed_around(square);
    // The peers are worked out afresh instead of just getting the symbol back, because another of
    // their units may still hold it. This relies on placed_ being up to date, and it also discards
    // what the rules had excluded from these squares beyond the placed symbols.
    for (const int other : layout_.peers(square))
        if (is_empty(other))
            candidates_[other] = layout_.symbols() - placed_around(other);
}

void LatinSolver::note_givens() {
    for (const Unit& column : layout_.units(UNIT_COLUMN)) {
        for (const int square : column.squares) {
            if (is_empty(square))
                continue;
            // The test comes before the square's own symbol is noted, or the symbol would clash
            // with itself. A clash ends the reading, so placed_ then covers only the givens before
            // it.
            clashed_ = placed_around(square).contains(grid_[square]);
            if (clashed_)
                return;
            for (const int id : layout_.unit_ids(square))
                placed_[id] |= BitSet::of(grid_[square]);
        }
    }
}

BitSet LatinSolver::placed_around(int square) const {
    BitSet symbols;
    for (const int id : layout_.unit_ids(square))
        symbols |= placed_[id];
    return symbols;
}

// The square must be empty, as empty_squares_ goes down without a check. Taking the symbol from
// all peers at once is what keeps a placed symbol out of the candidates of the open squares around
// it.
Deduction LatinSolver::place(int square, int symbol) {
    CORVINTA_ASSERT(candidates_[square].contains(symbol));
    const BitSet only = BitSet::of(symbol);
    for (const int id : layout_.unit_ids(square))
        placed_[id] |= only;
    for (const int other : layout_.peers(square))
        candidates_[other] -= only;
    candidates_[square] = only;
    grid_[square] = symbol;
    --empty_squares_;
    return Deduction::progress;
}

Deduction LatinSolver::elim_position(const Unit& unit) {
    if (missing_from(unit).empty())
        return Deduction::none;
    Occurrences seen;
    for (const int square : unit.squares)
        seen.add(candidates_[square]);
    // A missing symbol that is not repeated has one square left or none. With candidates {1, 2},
    // {2, 3} and {2, 3}, the repeated ones are 2 and 3, so 1 is cornered in the first square.
    // Filled squares are counted as well, but their symbols are not missing.
    const BitSet cornered = missing_from(unit) - seen.repeated;
    if (cornered.empty())
        return Deduction::none;

    // Only the lowest is dealt with, since placing it changes the candidates that `seen` was built
    // from. If no square offers it, the unit can never be completed.
    for (const int square : unit.squares)
        if (candidates_[square].contains(cornered.lowest()))
            return place(square, cornered.lowest());
    return Deduction::contradiction;
}

Deduction LatinSolver::diff_simple() {
    for (const UnitKind kind : {UNIT_ROW, UNIT_COLUMN})
        for (const Unit& line : layout_.units(kind))
            if (const Deduction found = elim_position(line); found != Deduction::none)
                return found;
    for (const Unit& column : layout_.units(UNIT_COLUMN))
        for (const int square : column.squares)
            if (const Deduction found = elim_symbol(square); found != Deduction::none)
                return found;
    return Deduction::none;
}

Deduction LatinSolver::diff_set() {
    std::array<int, LatinLayout::MAX_ORDER> squares;
    std::array<BitSet, LatinLayout::MAX_ORDER> sets;
    PickTrimmer trimmer;
    bool changed = false;
    for (const Unit& unit : layout_.units()) {
        // A square whose candidates are placed in the unit is filled, and shares its symbol with no other.
        const BitSet placed = placed_[unit.id];
        int count = 0;
        for (const int square : unit.squares) {
            // Each square is written to the slot at `count`, which moves on only for an open
            // square, so the next one overwrites a filled one.
            squares[count] = square;
            sets[count] = candidates_[square];
            if ((sets[count] & placed).empty())
                ++count;
        }
        if (!trimmer.keep_pickable(std::span(sets).first(count)))
            return Deduction::contradiction;
        // The trimmed sets are what may stay. Open squares with {1, 2}, {1, 2} and {1, 2, 3} come
        // back with the last as {3}, and 1 and 2 are ruled out there.
        for (int i = 0; i < count; ++i)
            changed |= rule_out(squares[i], layout_.symbols() - sets[i]);
    }
    return progress_if(changed);
}

// Does for one symbol over all rows what diff_set does for the squares of one unit: each row picks
// a column for the symbol, no two the same. If two rows can take it only in columns 0 and 3, the
// other rows lose it in both.
Deduction LatinSolver::diff_symbol_set() {
    const int order = layout_.order();
    // By symbol and row, the columns that can take it. Ruling out one symbol leaves the others' alone.
    std::vector<BitSet> columns((order + 1) * order);
    for (const Point p : layout_.size().bounds())
        for (const int symbol : candidates_[layout_.size().index(p)])
            columns[symbol * order + p.y] |= BitSet::of(p.x);

    std::array<int, LatinLayout::MAX_ORDER> rows;
    std::array<BitSet, LatinLayout::MAX_ORDER> sets;
    PickTrimmer trimmer;
    bool changed = false;
    for (const int symbol : layout_.symbols()) {
        // A row that has the symbol has it in a column that no other can take it in: it can be left out.
        BitSet placed;
        for (const Unit& column : layout_.units(UNIT_COLUMN))
            if (placed_[column.id].contains(symbol))
                placed |= BitSet::of(column.number);
        int count = 0;
        for (int y = 0; y < order; ++y) {
            rows[count] = y;
            sets[count] = columns[symbol * order + y];
            if ((sets[count] & placed).empty())
                ++count;
        }
        if (!trimmer.keep_pickable(std::span(sets).first(count)))
            return Deduction::contradiction;
        for (int i = 0; i < count; ++i)
            for (const int x : columns[symbol * order + rows[i]] - sets[i])
                changed |= rule_out(layout_.size().index({x, rows[i]}), BitSet::of(symbol));
    }
    return progress_if(changed);
}

Deduction LatinSolver::forcing() {
    if (empty_squares_ == 0)
        return Deduction::none;
    // The places are listed once for all chains. They stay true because the first chain that rules
    // something out ends the rule.
    Chains chains{.assumed = std::vector<int>(grid_.area()), .places = places_of_symbols()};
    chains.queue.reserve(grid_.area());
    // The squares of the first column stand for the rows, so the starts are tried row by row.
    for (const int leftmost : layout_.units(UNIT_COLUMN).front().squares)
        for (const int start : layout_.unit_of(leftmost, UNIT_ROW).squares)
            if (candidates_[start].is_pair())
                for (const int symbol : candidates_[start])
                    if (follow_chain(start, symbol, chains))
                        return Deduction::progress;
    return Deduction::none;
}

std::vector<BitSet> LatinSolver::places_of_symbols() const {
    std::vector<BitSet> places(layout_.units().size() * (layout_.order() + 1));
    for (const Unit& unit : layout_.units())
        for (int i = 0; i < isize(unit.squares); ++i)
            for (const int symbol : candidates_[unit.squares[i]])
                places[unit.id * (layout_.order() + 1) + symbol] |= BitSet::of(i);
    return places;
}

/// Supposes that `start` does not hold `symbol`, and looks breadth first for a square that then must.
bool LatinSolver::follow_chain(int start, int symbol, Chains& chains) {
    std::vector<int>& assumed = chains.assumed;
    std::vector<int>& queue = chains.queue;
    // Meant for a square with two candidates, where excluding one leaves a single symbol for
    // lowest() to find.
    const auto assume_other = [&](int square, int excluded) {
        assumed[square] = (candidates_[square] - BitSet::of(excluded)).lowest();
        queue.push_back(square);
    };
    // The queue still lists the squares that the previous chain touched, so only those need
    // resetting. It must not be cleared before this.
    for (const int square : queue)
        assumed[square] = 0;
    queue.clear();

    assume_other(start, symbol);
    for (int head = 0; head < isize(queue); ++head) {
        const int held = assumed[queue[head]];
        for (const int id : layout_.unit_ids(queue[head])) {
            const Unit& unit = layout_.units()[id];
            for (const int place : chains.places[id * (layout_.order() + 1) + held]) {
                const int square = unit.squares[place];
                // Zero means not yet reached, which works because no symbol is 0. The mark also
                // keeps chains from going round in circles, and `start` from being tested against
                // itself.
                if (assumed[square] != 0)
                    continue;
                // Either `start` holds `symbol` or the square at the head of the queue does, so a
                // square that shares a unit with each cannot. From a start of {1, 2} without 1,
                // the pairs {2, 3} and {1, 3} are forced to 3 and then 1, and a square that meets
                // both ends loses 1.
                if (held == symbol && layout_.share_a_unit(square, start))
                    return rule_out(square, BitSet::of(symbol));
                if (candidates_[square].is_pair())
                    assume_other(square, held);
            }
        }
    }
    return false;
}

int LatinSolver::tightest_square() const {
    int best = 0, fewest = BitSet::CAPACITY;
    for (int square = 0; square < grid_.area(); ++square) {
        // An empty square without candidates has size 0 and wins, so that recurse finds the grid
        // impossible without trying a branch. The strict comparison keeps the first of equals.
        if (is_empty(square) && candidates_[square].size() < fewest) {
            best = square;
            fewest = candidates_[square].size();
        }
    }
    return best;
}

// Tries each candidate of one square on a copy of the grid and lets `solve` finish it. If all of
// them fail, or there are none, the verdict stays impossible.
Verdict LatinSolver::recurse(const std::function<Verdict(Grid<int>&)>& solve) {
    CORVINTA_ASSERT(empty_squares_ > 0);
    const int square = tightest_square();
    const Grid<int> before = grid_;
    Grid<int> branch;
    Verdict verdict = Verdict::impossible;
    for (const int symbol : candidates_[square]) {
        // Each trial starts from the saved copy, because `solve` fills in `branch` and a solved
        // branch overwrites grid_.
        branch = before;
        branch[square] = symbol;
        const Verdict found = solve(branch);
        if (found == Verdict::impossible)
            continue;
        // One solution is known already, so any further one makes the puzzle ambiguous, while an
        // unfinished branch leaves the question open. grid_ keeps the first solution in either
        // case.
        if (verdict == Verdict::solved)
            return found == Verdict::unfinished ? found : Verdict::ambiguous;
        grid_ = branch;
        verdict = found;
        // Only a single solution calls for a look at the remaining candidates; an ambiguous or
        // unfinished branch settles the verdict.
        if (verdict != Verdict::solved)
            break;
    }
    return verdict;
}

Rating<LatinDifficulty> latin_solver(Grid<int>& grid, LatinDifficulty maxdiff) {
    using enum LatinDifficulty;
    static constexpr std::array<LatinSolver::Rule<LatinSolver, LatinDifficulty>, 4> RULES{{
        {simple, &LatinSolver::diff_simple},
        {set, &LatinSolver::diff_set},
        {extreme, &LatinSolver::diff_symbol_set},
        {extreme, &LatinSolver::forcing},
    }};
    const LatinLayout layout(grid.w());
    LatinSolver solver(layout, grid);
    const Rating rating = LatinSolver::deduce(solver, RULES, maxdiff);
    // Guessing starts only where the rules have neither solved nor refuted the grid, and only if
    // the caller allows it.
    if (rating.verdict != Verdict::unfinished || maxdiff < recursive)
        return rating;
    // Each branch gets a solver of its own, which may guess in turn. The recursion ends because
    // every guess fills one more square.
    return {solver.recurse([](Grid<int>& branch) { return latin_solver(branch, recursive).verdict; }),
            recursive};
}

std::vector<int> random_permutation(int size, RandomState& rs) {
    std::vector<int> permutation(size);
    std::iota(permutation.begin(), permutation.end(), 0);
    shuffle(permutation, rs);
    return permutation;
}

/// Any latin rectangle can take another row, so each is a perfect matching of columns to symbols.
Grid<int> latin_generate(int order, RandomState& rs) {
    const int source = 2 * order, sink = source + 1;
    std::vector<FlowEdge> edges = matching_edges(order, source, sink);
    FlowNetwork network(sink + 1, edges);
    // The first order * order edges are those between columns and symbols. The flow is read back
    // through this same span, so `edges` must stay in place while the network is in use.
    const std::span pairings = std::span(edges).first(order * order);

    Grid<int> grid({order, order});
    // By column, the symbols it has in the rows filled so far.
    std::vector<BitSet> used(order);
    std::vector<int> symbol_of(2 * order);
    for (const int y : random_permutation(order, rs)) {
        // The flow found depends on the numbering of the vertices alone, so that is what is shuffled.
        const std::vector<int> column_of = random_permutation(order, rs);
        const std::vector<int> symbol_places = random_permutation(order, rs);
        // Indexed by vertex, so only the upper half is used. With order 4, a symbol_places[0] of 2
        // makes vertex 6 stand for symbol 1.
        for (int i = 0; i < order; ++i)
            symbol_of[order + symbol_places[i]] = i + 1;

        // Closing the pairs that a column has used up keeps symbols from repeating down the
        // columns; the matching itself keeps them from repeating along the row.
        for (FlowEdge& edge : pairings)
            edge.capacity = used[column_of[edge.from]].contains(symbol_of[edge.to]) ? 0 : 1;
        const int matched = network.maxflow(source, sink);
        // After k rows each column lacks order - k symbols and each symbol is lacking in order - k
        // columns, and such an even graph has a perfect matching.
        CORVINTA_ASSERT(matched == order);
        for (const FlowEdge& edge : pairings) {
            if (edge.flow > 0) {
                grid[{column_of[edge.from], y}] = symbol_of[edge.to];
                used[column_of[edge.from]] |= BitSet::of(symbol_of[edge.to]);
            }
        }
    }
    return grid;
}

Grid<bool> latin_repeats(const LatinLayout& layout, const Grid<int>& grid) {
    Grid<bool> repeats(grid.extent());
    for (const LatinLayout::Unit& unit : layout.units()) {
        Occurrences seen;
        // The mask drops the 0 of an empty square, so blanks do not count as repeats of each
        // other.
        for (const int square : unit.squares)
            seen.add(BitSet::of(grid[square]) & layout.symbols());
        // The marks of all units add up: a square is marked if its symbol recurs in at least one
        // of them. A row of 2, 0, 2 marks both 2s.
        for (const int square : unit.squares)
            repeats[square] |= seen.repeated.contains(grid[square]);
    }
    return repeats;
}

bool latin_check(const LatinLayout& layout, const Grid<int>& grid) {
    // Blanks never show up as repeats, so they need a count of their own.
    return grid.count(0) == 0 && latin_repeats(layout, grid).count(true) == 0;
}

}  // namespace corvinta
