#include "games/flip/flip.h"

#include "core/tree234.h"
#include "games/common/hex_bits.h"

namespace corvinta {
namespace {

using Matrix = Flip::Matrix;

/// On a long, narrow board some two neighbours nearly always grow the same set. The puzzle is sound all
/// the same, so in the end it is taken.
constexpr int MAX_ATTEMPTS = 10'000;

Matrix crosses(Size size) {
    Matrix matrix(size);
    for (const Point p : size.bounds())
        for (const Point q : size.crop(Rect::around(p, 1)))
            if (p.x == q.x || p.y == q.y)
                matrix[p].push_back(size.index(q));
    return matrix;
}

/// Grows each square's set within its 3 x 3 block, until there are as many links as crosses would have.
/// It favours the squares that fewest others turn, and then the smallest sets, so all come out even.
class ShapeGrower {
public:
    explicit ShapeGrower(Size size) : size_(size), matrix_(size), coverage_(size, 1), links_(size) {
        for (const Point p : size.bounds()) {
            matrix_[p] = {size.index(p)};
            link_at(p, p) = Link::made;
        }
        for (const Point p : size.bounds())
            addneighbours(p, p);
    }

    Matrix grow(RandomState& rs) {
        for (int links = 4 * size_.area() - 2 * (size_.w + size_.h); links > 0; --links)
            link(pick(rs));
        for (std::vector<int>& turned : matrix_)
            std::ranges::sort(turned);
        return std::move(matrix_);
    }

private:
    /// A square could join the set of a square whose 3 x 3 block holds it, so neither how many squares
    /// turn a square nor how many a square turns can pass the size of a block.
    static constexpr int BLOCK = 9;

    /// What a square of another's block is to the other's set.
    enum class Link : std::uint8_t { none, candidate, made };

    /// A square that could join the set of another.
    struct Candidate {
        Point origin, target;
    };

    /// `target` lies in the block around `origin`.
    Link& link_at(Point origin, Point target) {
        const Point offset = target - origin;
        return links_[origin][(offset.y + 1) * 3 + offset.x + 1];
    }

    /// The group of candidates that share this one's coverage and origin size. While a square is still a
    /// candidate for a set, neither count has reached the size of a block.
    [[nodiscard]] int group_of(Candidate candidate) const {
        return (coverage_[candidate.target] - 1) * BLOCK + isize(matrix_[candidate.origin]) - 1;
    }

    /// Numbers a candidate so that those of a group sort by origin, then by target.
    [[nodiscard]] int number_of(Candidate candidate) const {
        return size_.index(candidate.origin) * size_.area() + size_.index(candidate.target);
    }

    void addsq(Point origin, Point target) {
        if (size_.crop(Rect::around(origin, 1)).contains(target) && link_at(origin, target) == Link::none) {
            link_at(origin, target) = Link::candidate;
            add234(groups_[group_of({origin, target})], number_of({origin, target}));
        }
    }

    void addneighbours(Point origin, Point target) {
        for (const Point step : ORTHOGONAL_STEPS)
            addsq(origin, target + step);
    }

    /// A candidate from the first group that has any: all of them are equally good, and better than the rest.
    Candidate pick(RandomState& rs) {
        const auto best =
            std::ranges::find_if(groups_, [](const auto& group) { return count234(group) > 0; });
        CORVINTA_ASSERT(best != groups_.end());
        const int number = *delpos234(*best, random_upto(rs, count234(*best)));
        return {size_.point(number / size_.area()), size_.point(number % size_.area())};
    }

    void link(Candidate chosen) {
        link_at(chosen.origin, chosen.target) = Link::made;

        // The candidates that share its origin now have a larger set, and those that share its target are
        // turned by one more square: each moves on to the group that says so.
        const auto move_on = [&](Candidate other, int groups_on) {
            if (link_at(other.origin, other.target) == Link::candidate) {
                const int group = group_of(other);
                del234(groups_[group], number_of(other));
                add234(groups_[group + groups_on], number_of(other));
            }
        };
        for (const Point p : size_.crop(Rect::around(chosen.origin, 1)))
            move_on({chosen.origin, p}, 1);
        for (const Point p : size_.crop(Rect::around(chosen.target, 1)))
            move_on({p, chosen.target}, BLOCK);

        matrix_[chosen.origin].push_back(size_.index(chosen.target));
        ++coverage_[chosen.target];
        addneighbours(chosen.origin, chosen.target);
    }

    Size size_;
    Matrix matrix_;
    Grid<int> coverage_;                   ///< How many squares turn each square.
    Grid<std::array<Link, BLOCK>> links_;  ///< For each square, what each square of its block is to its set.
    /// The candidates, grouped by coverage and then origin size, so that the groups run in the order of
    /// preference: the squares that fewest others turn first, and of those the ones with the smallest set.
    std::array<Tree234<int>, BLOCK * BLOCK> groups_;
};

bool has_twin_rows(Matrix matrix) {
    std::ranges::sort(matrix);
    return std::ranges::adjacent_find(matrix) != matrix.end();
}

Matrix random_shapes(Size size, RandomState& rs) {
    for (int attempt = 1;; ++attempt) {
        Matrix matrix = ShapeGrower(size).grow(rs);
        if (attempt == MAX_ATTEMPTS || !has_twin_rows(matrix))
            return matrix;
    }
}

/// Made by pressing squares of a light board, so it can be solved.
std::vector<bool> dark_squares(const Matrix& matrix, RandomState& rs) {
    std::vector<bool> dark(matrix.area());
    while (std::ranges::count(dark, true) == 0)
        for (const std::vector<int>& turned : matrix)
            if (random_upto(rs, 2) == 1)
                for (const int square : turned)
                    dark[square].flip();
    return dark;
}

}  // namespace

Generated Flip::new_game_desc(const Params& params, RandomState& rs) {
    const Size size{params.w, params.h};
    const Matrix matrix = params.shape == Shape::crosses ? crosses(size) : random_shapes(size, rs);

    const int area = size.area();
    std::vector<bool> bits(widen(area) * area);
    for (int square = 0; square < area; ++square)
        for (const int turned : matrix[square])
            bits[square * area + turned] = true;
    return {write_hex_bits(bits, HexCase::lower) + ',' +
            write_hex_bits(dark_squares(matrix, rs), HexCase::lower)};
}

}  // namespace corvinta
