#include "games/solo/solver.h"

#include "core/bit_count.h"
#include "games/common/runs.h"

namespace corvinta {
namespace {

using Difficulty = Solo::Difficulty;
using Symmetry = Solo::Symmetry;

/// Small grids have few puzzles of some levels (one in 15,000 at Advanced), or none. After this many that
/// were too easy the level is lowered, and from then on sooner.
constexpr int MAX_ATTEMPTS = 100'000;
constexpr int MAX_FALLBACK_ATTEMPTS = 1'000;

/// A fill that has gone wrong early can take for ever to find out; starting afresh is quicker.
constexpr int MAX_FILL_STEPS = 1'000'000;
constexpr int MAX_FILLS = 3;

/// Fills a grid at random by backtracking, always at the square with the fewest digits left.
class Filler {
public:
    Filler(const LatinLayout& layout, RandomState& rs)
        : layout_(layout), rs_(rs), grid_(layout.size()), used_(layout.units().size()) {
        for (int square = 0; square < grid_.area(); ++square)
            spaces_.push_back({square, random_bits(rs, 31)});
    }

    std::optional<Grid<int>> fill() { return gridgen_real(spaces_) ? std::optional(grid_) : std::nullopt; }

private:
    struct Space {
        int square;
        std::uint32_t key;  ///< Breaks ties.
    };

    bool gridgen_real(std::span<Space> spaces) {
        if (spaces.empty())
            return true;
        if (--steps_left_ < 0)
            return false;
        std::swap(tightest(spaces), spaces.back());
        const int square = spaces.back().square;

        std::vector<int> digits;
        for (const int digit : allowed(square))
            digits.push_back(digit);
        shuffle(digits, rs_);
        for (const int digit : digits) {
            grid_[square] = digit;
            toggle_used(square, digit);
            if (gridgen_real(spaces.first(spaces.size() - 1)))
                return true;
            toggle_used(square, digit);
        }
        return false;
    }

    CORVINTA_COUNTS_BITS [[nodiscard]] Space& tightest(std::span<Space> spaces) const {
        Space* best = &spaces.front();
        int fewest = BitSet::CAPACITY;
        for (Space& space : spaces) {
            const int count = allowed(space.square).size();
            if (count < fewest || (count == fewest && space.key < best->key)) {
                best = &space;
                fewest = count;
            }
        }
        return *best;
    }

    [[nodiscard]] BitSet allowed(int square) const {
        const std::span<const int> ids = layout_.unit_ids(square);
        return layout_.symbols() - used_[ids[UNIT_COLUMN]] - used_[ids[UNIT_ROW]] - used_[ids[UNIT_BLOCK]];
    }

    void toggle_used(int square, int digit) {
        for (const int id : layout_.unit_ids(square))
            used_[id] ^= BitSet::of(digit);
    }

    const LatinLayout& layout_;
    RandomState& rs_;
    Grid<int> grid_;
    std::vector<BitSet> used_;  ///< By unit.
    std::vector<Space> spaces_;
    int steps_left_ = MAX_FILL_STEPS;
};

/// An order for `bands` x `width` lines that keeps the lines of each band together.
std::vector<int> shuffled_lines(int bands, int width, RandomState& rs) {
    std::vector<int> lines;
    for (const int band : random_permutation(bands, rs))
        for (const int line : random_permutation(width, rs))
            lines.push_back(band * width + line);
    return lines;
}

/// The grid whose rows are all rotations of one, with its digits, rows and columns shuffled.
Grid<int> shuffled_pattern(Size block, RandomState& rs) {
    const int n = block.area();
    const std::vector<int> digits = random_permutation(n, rs);
    const std::vector<int> columns = shuffled_lines(block.h, block.w, rs);
    const std::vector<int> rows = shuffled_lines(block.w, block.h, rs);
    Grid<int> grid({n, n});
    for (const Point p : grid.points()) {
        const int rotation = rows[p.y] % block.h * block.w + rows[p.y] / block.h;
        grid[p] = 1 + digits[(columns[p.x] + rotation) % n];
    }
    return grid;
}

/// The largest grids are beyond backtracking however often it starts, and get a pattern.
Grid<int> gridgen(const LatinLayout& layout, Size block, RandomState& rs) {
    for (int i = 0; i < MAX_FILLS; ++i)
        if (std::optional<Grid<int>> grid = Filler(layout, rs).fill())
            return *std::move(grid);
    return shuffled_pattern(block, rs);
}

/// A square and its images, which may coincide.
std::vector<Point> symmetries(Symmetry symm, Size size, Point p) {
    const Point far = Point{size.w - 1, size.h - 1} - p;
    switch (symm) {
    case Symmetry::none:
        break;
    case Symmetry::rotation2:
        return {p, far};
    case Symmetry::rotation4:
        return {p, {far.y, p.x}, {p.y, far.x}, far};
    case Symmetry::mirror2:
        return {p, {far.x, p.y}};
    case Symmetry::diagonal2:
        return {p, {p.y, p.x}};
    case Symmetry::mirror4:
        return {p, {far.x, p.y}, {p.x, far.y}, far};
    case Symmetry::diagonal4:
        return {p, {p.y, p.x}, far, {far.y, far.x}};
    case Symmetry::mirror8:
        return {p, {far.x, p.y}, {p.x, far.y}, far, {p.y, p.x}, {p.y, far.x}, {far.y, p.x}, {far.y, far.x}};
    }
    return {p};
}

using Orbit = std::vector<Point>;

/// The groups of squares that are clues together or not at all, in the order of their first squares.
std::vector<Orbit> orbits_of(Symmetry symm, Size size) {
    std::vector<Orbit> orbits;
    for (const Point p : size.bounds()) {
        Orbit orbit = symmetries(symm, size, p);
        if (std::ranges::none_of(orbit, [&](Point image) { return size.index(image) < size.index(p); }))
            orbits.push_back(std::move(orbit));
    }
    return orbits;
}

bool is_solvable(Solo::Solver& solver, Difficulty ceiling) {
    if (ceiling == Difficulty::unreasonable) {
        std::int64_t guesses = std::numeric_limits<std::int64_t>::max();
        return solver.search(Difficulty::basic, guesses) == Verdict::solved;
    }
    return solver.solve(ceiling).verdict == Verdict::solved;
}

bool is_solvable(const LatinLayout& layout, Grid<int> grid, Difficulty ceiling) {
    Solo::Solver solver(layout, grid);
    return is_solvable(solver, ceiling);
}

/// Whether the puzzle stays within the ceiling without the clues of `orbit`, which `solver`'s grid lacks.
/// With them it does, and every rule short of forcing chains only gains from what it is given, so it stays
/// exactly when reasoning gives them back: the rest then follows as before. At Unreasonable guessing decides
/// what reasoning leaves open, and at Extreme, whose forcing chains can miss what a fuller grid gives, only
/// the whole solution tells.
bool can_blank(Solo::Solver& solver, const Grid<int>& grid, const Orbit& orbit, Difficulty ceiling) {
    if (ceiling == Difficulty::extreme)
        return is_solvable(solver, ceiling);
    const auto given_back = [&] {
        return std::ranges::none_of(orbit, [&](Point p) { return grid[p] == DigitBoard::EMPTY; });
    };
    solver.solve(ceiling == Difficulty::unreasonable ? Difficulty::basic : ceiling, given_back);
    return given_back() || (ceiling == Difficulty::unreasonable && is_solvable(solver, ceiling));
}

/// Blanks one orbit after another, in random order, wherever the puzzle stays within the ceiling. Each try
/// starts from what the clues left so far give, which is kept as they go.
Grid<int> strip(const LatinLayout& layout, Grid<int> grid, std::span<const Orbit> orbits, Difficulty ceiling,
                RandomState& rs) {
    Solo::Solver clues(layout, grid);
    Grid<int> trial;
    for (const int i : random_permutation(isize(orbits), rs)) {
        trial = grid;
        Solo::Solver solver(clues, trial);
        for (const Point p : orbits[i])
            solver.forget(grid.index(p));
        if (can_blank(solver, trial, orbits[i], ceiling))
            for (const Point p : orbits[i])
                clues.forget(grid.index(p));
    }
    return grid;
}

std::string describe_clues(const Grid<int>& clues) {
    RunWriter out;
    for (const int digit : clues) {
        if (digit == DigitBoard::EMPTY)
            out.blank();
        else
            out.number(digit);
    }
    return out.finish();
}

}  // namespace

Generated Solo::new_game_desc(const Params& params, RandomState& rs) {
    const LatinLayout layout(params.block());
    const std::vector<Orbit> orbits = orbits_of(params.symm, params.size());
    Difficulty ceiling = params.c == 2 && params.r == 2 ? Difficulty::trivial : params.diff;
    for (int attempts_left = MAX_ATTEMPTS;;) {
        const Grid<int> solution = gridgen(layout, params.block(), rs);
        const Grid<int> clues = strip(layout, solution, orbits, ceiling, rs);
        const auto easier = from_index<Difficulty>(to_index(ceiling) - 1);
        if (ceiling == Difficulty::trivial || !is_solvable(layout, clues, easier))
            return {describe_clues(clues), encode_solve_move(solution)};
        if (--attempts_left == 0) {
            ceiling = easier;
            attempts_left = MAX_FALLBACK_ATTEMPTS;
        }
    }
}

}  // namespace corvinta
