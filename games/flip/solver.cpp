// A square ends up light if it is turned as often as it is dark, modulo 2: one linear equation for each.
#include "games/flip/flip.h"

#include <bit>

namespace corvinta {
namespace {

/// Beyond this many presses that are free to choose, the answer need not be the shortest.
constexpr int MAX_FREE_PRESSES = 20;

class Bits {
public:
    explicit Bits(int count) : words_((count + WORD - 1) / WORD) {}

    bool operator[](int bit) const { return (words_[bit / WORD] >> bit % WORD & 1) != 0; }
    void set(int bit) { words_[bit / WORD] |= std::uint64_t{1} << bit % WORD; }

    void operator^=(const Bits& other) {
        for (int i = 0; i < isize(words_); ++i)
            words_[i] ^= other.words_[i];
    }

    [[nodiscard]] int count() const {
        int ones = 0;
        for (const std::uint64_t word : words_)
            ones += std::popcount(word);
        return ones;
    }

private:
    static constexpr int WORD = 64;
    std::vector<std::uint64_t> words_;
};

class Solver {
public:
    explicit Solver(const Flip::State& state) : n_(state.dark.area()), equations_(n_, Bits(n_ + 1)) {
        for (int square = 0; square < n_; ++square) {
            for (const int turned : (*state.matrix)[square])
                equations_[turned].set(square);
            if (state.dark[square])
                equations_[square].set(n_);
        }
    }

    std::optional<Bits> solve() {
        eliminate();
        if (is_contradictory())
            return std::nullopt;
        return fewest_presses();
    }

private:
    /// Afterwards each leading press appears in its own equation alone.
    void eliminate() {
        for (int press = 0; press < n_; ++press) {
            const auto next = equations_.begin() + isize(leading_);
            const auto found = std::find_if(next, equations_.end(), [&](const Bits& e) { return e[press]; });
            if (found == equations_.end()) {
                free_.push_back(press);
                continue;
            }
            std::iter_swap(next, found);
            for (Bits& equation : equations_)
                if (&equation != &*next && equation[press])
                    equation ^= *next;
            leading_.push_back(press);
        }
    }

    [[nodiscard]] bool is_contradictory() const {
        return std::any_of(equations_.begin() + isize(leading_), equations_.end(),
                           [&](const Bits& e) { return e[n_]; });
    }

    /// The leading presses whose equations have a 1 in this column.
    [[nodiscard]] Bits presses_for(int column) const {
        Bits presses(n_);
        for (int row = 0; row < isize(leading_); ++row)
            if (equations_[row][column])
                presses.set(leading_[row]);
        return presses;
    }

    /// Counts through the choices for the free presses, the first of them being the lowest bit.
    [[nodiscard]] Bits fewest_presses() const {
        std::vector<Bits> changes;  // Each leaves the board as it is.
        for (const int press : std::span(free_).first(std::min(isize(free_), MAX_FREE_PRESSES))) {
            changes.push_back(presses_for(press));
            changes.back().set(press);
        }

        Bits presses = presses_for(n_);
        Bits best = presses;
        int fewest = best.count();
        for (unsigned choice = 1; choice < 1U << changes.size(); ++choice) {
            for (int bit = 0; bit <= std::countr_zero(choice); ++bit)
                presses ^= changes[bit];
            if (const int count = presses.count(); count < fewest) {
                best = presses;
                fewest = count;
            }
        }
        return best;
    }

    int n_;
    std::vector<Bits> equations_;  ///< A bit for each press, and then the right-hand side.
    std::vector<int> leading_;     ///< The press that each of the first equations determines.
    std::vector<int> free_;
};

}  // namespace

Result<std::string> Flip::solve_game(const State& /*first*/, const State& current, const Aux& /*aux*/) {
    const std::optional<Bits> presses = Solver(current).solve();
    if (!presses)
        return Error("No solution exists for this position");
    std::string move = "S";
    for (int square = 0; square < current.dark.area(); ++square)
        move += (*presses)[square] ? '1' : '0';
    return move;
}

}  // namespace corvinta
