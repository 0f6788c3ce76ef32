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
    explicit ShapeGrower(Size size) : size_(size), matrix_(size), coverage_(size, 1) {
        for (int square = 0; square < size.area(); ++square)
            matrix_[square] = {square};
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
    /// A square that could join the set of another, in the order of preference.
    struct Candidate {
        int coverage, origin_size;
        int origin, target;

        friend auto operator<=>(Candidate, Candidate) = default;
    };

    [[nodiscard]] Candidate candidate(int origin, int target) const {
        return {coverage_[target], isize(matrix_[origin]), origin, target};
    }

    void addsq(Point origin, Point target) {
        if (size_.crop(Rect::around(origin, 1)).contains(target) &&
            std::ranges::count(matrix_[origin], size_.index(target)) == 0)
            add234(candidates_, candidate(size_.index(origin), size_.index(target)));
    }

    void addneighbours(Point origin, Point target) {
        for (const Point step : ORTHOGONAL_STEPS)
            addsq(origin, target + step);
    }

    Candidate pick(RandomState& rs) {
        Candidate beyond_best = *index234(candidates_, 0);
        beyond_best.origin = size_.area();
        const int equally_good = findrelpos234(candidates_, beyond_best, REL234_LT).index + 1;
        return *delpos234(candidates_, random_upto(rs, equally_good));
    }

    void link(Candidate chosen) {
        // The candidates that share its origin or its target are about to change their places in the order.
        std::vector<Candidate> affected;
        const auto lift = [&](int origin, int target) {
            if (const auto lifted = del234(candidates_, candidate(origin, target)))
                affected.push_back(*lifted);
        };
        for (const Point p : size_.crop(Rect::around(size_.point(chosen.origin), 1)))
            lift(chosen.origin, size_.index(p));
        for (const Point p : size_.crop(Rect::around(size_.point(chosen.target), 1)))
            lift(size_.index(p), chosen.target);

        matrix_[chosen.origin].push_back(chosen.target);
        ++coverage_[chosen.target];

        for (const Candidate& old : affected)
            add234(candidates_, candidate(old.origin, old.target));
        addneighbours(size_.point(chosen.origin), size_.point(chosen.target));
    }

    Size size_;
    Matrix matrix_;
    Grid<int> coverage_;  ///< How many squares turn each square.
    Tree234<Candidate> candidates_;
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
