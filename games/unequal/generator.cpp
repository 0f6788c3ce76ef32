#include "games/unequal/solver.h"

namespace corvinta {
namespace {

using Difficulty = Unequal::Difficulty;

/// After this many puzzles that were too easy, the last is good enough.
constexpr int MAX_ATTEMPTS = 50;

struct Clue {
    int square;
    std::optional<int> side;  ///< Of a sign; nothing for the square's number.
};

/// A puzzle in the making.
class Draft {
public:
    Draft(const LatinLayout& layout, Grid<int> solution)
        : layout_(layout), solution_(std::move(solution)), numbers_(layout.size()), signs_(layout.size()) {}

    /// Adds clues where the solver is most at a loss, until it finishes.
    void assemble(std::span<const Clue> clues, Difficulty diff) {
        Grid<int> deduced = numbers_;
        while (true) {
            Unequal::Solver solver(layout_, signs_, deduced);
            if (solver.solve(std::min(diff, Difficulty::extreme)).verdict == Verdict::solved)
                return;
            const Clue best = best_clue(clues, solver, deduced);
            add(best);
            if (!best.side)
                deduced[best.square] = solution_[best.square];
        }
    }

    /// Takes away each clue in turn that the puzzle can do without.
    void strip(std::span<const Clue> clues, Difficulty diff) {
        for (const Clue clue : clues) {
            if (!has(clue))
                continue;
            remove(clue);
            if (!is_solvable(diff))
                add(clue);
        }
    }

    [[nodiscard]] bool is_solvable(Difficulty diff) const {
        Grid<int> numbers = numbers_;
        return Unequal::Solver(layout_, signs_, numbers).solve(diff).verdict == Verdict::solved;
    }

    [[nodiscard]] Generated finish() const {
        std::string desc;
        for (const Point p : numbers_.points()) {
            desc += std::to_string(numbers_[p]);
            for (const int side : signs_[p])
                desc += Unequal::gtthan[side].letter;
            desc += ',';
        }
        return {desc, Unequal::latin_desc(solution_)};
    }

private:
    /// The last of the clues whose square has the most candidates, and of those the fewest signs.
    [[nodiscard]] Clue best_clue(std::span<const Clue> clues, const Unequal::Solver& solver,
                                 const Grid<int>& deduced) const {
        std::optional<Clue> best;
        std::pair<int, int> best_merit;
        for (const Clue clue : clues) {
            if (clue.side ? has(clue) || !is_true(clue) : deduced[clue.square] != DigitBoard::EMPTY)
                continue;
            const std::pair merit{solver.candidates(clue.square).size(), -signs_[clue.square].size()};
            if (!best || merit >= best_merit) {
                best = clue;
                best_merit = merit;
            }
        }
        CORVINTA_ASSERT(best);
        return *best;
    }

    [[nodiscard]] bool is_true(Clue sign) const {
        const Point neighbour = solution_.point(sign.square) + Unequal::gtthan[*sign.side].step;
        return solution_.contains(neighbour) && solution_[neighbour] < solution_[sign.square];
    }

    [[nodiscard]] bool has(Clue clue) const {
        return clue.side ? signs_[clue.square].contains(*clue.side)
                         : numbers_[clue.square] != DigitBoard::EMPTY;
    }

    void add(Clue clue) {
        if (clue.side)
            signs_[clue.square] |= BitSet::of(*clue.side);
        else
            numbers_[clue.square] = solution_[clue.square];
    }

    void remove(Clue clue) {
        if (clue.side)
            signs_[clue.square] -= BitSet::of(*clue.side);
        else
            numbers_[clue.square] = DigitBoard::EMPTY;
    }

    const LatinLayout& layout_;
    Grid<int> solution_, numbers_;
    Unequal::Signs signs_;
};

/// Numbers come first: they are the last to be added and the first to be taken away.
std::vector<Clue> all_clues(int area) {
    std::vector<Clue> clues;
    for (int square = 0; square < area; ++square)
        clues.push_back({square});
    for (const int side : {Unequal::LEFT, Unequal::DOWN, Unequal::RIGHT, Unequal::UP})
        for (int square = 0; square < area; ++square)
            clues.push_back({square, side});
    return clues;
}

}  // namespace

Generated Unequal::new_game_desc(const Params& params, RandomState& rs) {
    const LatinLayout layout(params.order);
    const int area = layout.size().area();
    std::vector<Clue> clues = all_clues(area);
    for (int attempt = 1;; ++attempt) {
        Draft draft(layout, latin_generate(params.order, rs));
        shuffle(std::span(clues).first(area), rs);
        shuffle(std::span(clues).subspan(area), rs);
        draft.assemble(clues, params.diff);
        draft.strip(clues, params.diff);
        if (params.diff == Difficulty::trivial || attempt == MAX_ATTEMPTS ||
            !draft.is_solvable(from_index<Difficulty>(to_index(params.diff) - 1)))
            return draft.finish();
    }
}

}  // namespace corvinta
