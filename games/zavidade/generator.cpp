#include "games/zavidade/zavidade.h"

#include "games/zavidade/solver.h"

#include <fmt/core.h>

#include <numeric>

namespace corvinta {
namespace {

using Numbers = Zavidade::Numbers;

/// A larger set more rarely has one solution: from double-40 on, a puzzle takes thousands of attempts, and
/// past double-60 it takes longer than anyone would wait. So many attempts without one, and any will do.
constexpr int MAX_UNIQUE_ATTEMPTS = 20'000;

constexpr int NOWHERE = -1;

/// The numbers on the first and the second half of a domino.
struct Faces {
    int first, second;
};

/// The two squares of a domino, or of a place for one, by index: the left one or the upper first.
struct Squares {
    int first, second;
};

/// Dominoes on the board, its squares taken by index: each square's partner, or the square itself while it
/// has none.
class Tiling {
public:
    explicit Tiling(Size size) : size_(size), partner_(size.area()) { clear(); }

    [[nodiscard]] Size size() const { return size_; }
    [[nodiscard]] int partner(int square) const { return partner_[square]; }
    [[nodiscard]] bool is_paired(int square) const { return partner_[square] != square; }

    void clear() { std::iota(partner_.begin(), partner_.end(), 0); }

    /// Lifts whatever is in the way.
    void lay(int a, int b) {
        lift(a);
        lift(b);
        partner_[a] = b;
        partner_[b] = a;
    }

private:
    void lift(int square) {
        const int other = std::exchange(partner_[square], square);
        partner_[other] = other;
    }

    Size size_;
    std::vector<int> partner_;
};

/// Lays dominoes in random places until no more will fit.
void lay_greedily(Tiling& tiling, RandomState& rs) {
    const Size size = tiling.size();
    std::vector<Squares> places;
    places.reserve(2 * size.area());
    for (const Point step : {STEP_DOWN, STEP_RIGHT})
        for (const Point p : Rect{0, 0, size.w - step.x, size.h - step.y})
            places.push_back({size.index(p), size.index(p + step)});
    shuffle(places, rs);

    tiling.clear();
    for (const Squares place : places)
        if (!tiling.is_paired(place.first) && !tiling.is_paired(place.second))
            tiling.lay(place.first, place.second);
}

/// Moves each domino on the path from one hole to another along by a square, which makes room for one more.
void shift_dominoes(Tiling& tiling, const std::vector<int>& reached_from, int end) {
    for (int square = end; !tiling.is_paired(square);) {
        const int back = reached_from[square];
        const int freed = tiling.partner(back);
        tiling.lay(square, back);
        square = freed;
    }
}

/// Searches breadth first, through whole dominoes, for a second hole. The board can be tiled, so there is
/// one.
void fill_hole(Tiling& tiling, int hole, RandomState& rs) {
    const Size size = tiling.size();
    std::vector<int> reached_from(size.area(), NOWHERE);
    std::vector<int> queue{hole};
    queue.reserve(size.area());
    for (int head = 0;; ++head) {
        CORVINTA_ASSERT(head < isize(queue));
        const int square = queue[head];
        const Point p = size.point(square);
        std::array<int, 4> neighbours{};
        int count = 0;
        if (p.x > 0)
            neighbours[count++] = square - 1;
        if (p.x + 1 < size.w)
            neighbours[count++] = square + 1;
        if (p.y > 0)
            neighbours[count++] = square - size.w;
        if (p.y + 1 < size.h)
            neighbours[count++] = square + size.w;
        shuffle(std::span(neighbours).first(count), rs);

        for (const int next : std::span(neighbours).first(count)) {
            if (reached_from[next] != NOWHERE)
                continue;
            reached_from[next] = square;
            if (!tiling.is_paired(next))
                return shift_dominoes(tiling, reached_from, next);
            queue.push_back(tiling.partner(next));
        }
    }
}

void lay_random_tiling(Tiling& tiling, RandomState& rs) {
    lay_greedily(tiling, rs);
    for (int square = 0; square < tiling.size().area(); ++square)
        if (!tiling.is_paired(square))
            fill_hole(tiling, square, rs);
}

/// The faces of the domino to the left or above that makes a 2 x 2 block with this one: the first next to
/// this one's first half.
std::optional<Faces> faces_alongside(const Tiling& tiling, const Numbers& numbers, Squares place) {
    const int w = tiling.size().w;
    const bool horizontal = place.second == place.first + 1;
    const int aside = horizontal ? -w : -1;
    const bool on_board = horizontal ? place.first >= w : place.first % w > 0;
    if (!on_board || tiling.partner(place.first + aside) != place.second + aside)
        return std::nullopt;
    return Faces{numbers[place.first + aside], numbers[place.second + aside]};
}

/// A block with the same number in opposite corners could be tiled the other way too, so equal numbers are
/// put side by side.
bool should_turn(Faces faces, std::optional<Faces> alongside, RandomState& rs) {
    if (alongside && (faces.first == alongside->first || faces.second == alongside->second))
        return false;
    if (alongside && (faces.first == alongside->second || faces.second == alongside->first))
        return true;
    return random_upto(rs, 2) == 1;
}

/// Deals the set onto the dominoes in the order of their first squares, row by row. Says whether that
/// left a 2 x 2 block with the same number in opposite corners, which the same two dominoes could also
/// cover the other way round.
bool deal(const Zavidade::Params& params, const Tiling& tiling, Numbers& numbers, RandomState& rs) {
    std::vector<Faces> set;
    set.reserve((params.n + 1) * (params.n + 2) / 2);
    for (int high = 0; high <= params.n; ++high)
        for (int low = 0; low <= high; ++low)
            set.push_back({high, low});
    shuffle(set, rs);

    bool tiles_twice = false;
    auto next = set.begin();
    for (int square = 0; square < numbers.area(); ++square) {
        const Squares place{square, tiling.partner(square)};
        if (place.second < place.first)
            continue;
        Faces faces = *next++;
        const std::optional<Faces> alongside =
            params.unique ? faces_alongside(tiling, numbers, place) : std::nullopt;
        if (should_turn(faces, alongside, rs))
            std::swap(faces.first, faces.second);
        tiles_twice |= alongside && (faces.first == alongside->second || faces.second == alongside->first);
        numbers[place.first] = faces.first;
        numbers[place.second] = faces.second;
    }
    return tiles_twice;
}

std::string encode_numbers(const Numbers& numbers) {
    std::string desc;
    for (const int number : numbers)
        desc += number < 10 ? std::to_string(number) : fmt::format("[{}]", number);
    return desc;
}

std::string encode_halves(const Tiling& tiling) {
    const int w = tiling.size().w;
    std::string halves(tiling.size().area(), '.');
    for (int square = 0; square < isize(halves); ++square) {
        const int step = tiling.partner(square) - square;
        halves[square] = step == 1 ? 'L' : step == -1 ? 'R' : step == w ? 'T' : step == -w ? 'B' : '.';
    }
    return halves;
}

}  // namespace

Generated Zavidade::new_game_desc(const Params& params, RandomState& rs) {
    Params aim = params;
    Tiling tiling(aim.size());
    Numbers numbers(aim.size());
    Solver solver(aim.size());
    for (int attempt = 1;; ++attempt) {
        if (attempt > MAX_UNIQUE_ATTEMPTS)
            aim.unique = false;
        lay_random_tiling(tiling, rs);
        // A deal that the other tiling of a block fits as well has two solutions, which the solver would
        // only confirm.
        const bool tiles_twice = deal(aim, tiling, numbers, rs);
        if (!aim.unique || (!tiles_twice && solver.solve(numbers) == Solver::Verdict::solved))
            return {encode_numbers(numbers), encode_halves(tiling)};
    }
}

}  // namespace corvinta
