#include "games/filling/solver.h"

#include <numeric>

namespace corvinta {
namespace {

using Board = Filling::Board;

/// The square whose region must join that of `p`, if p's touches another of its own size. Joining a region
/// of a different size is preferred.
std::optional<int> merge_partner(Dsf& regions, Size size, Point p) {
    const int root = dsf_canonify(regions, size.index(p));
    const int own_size = dsf_size(regions, root);
    std::optional<int> first_different, last_same;
    for (const Point step : ORTHOGONAL_STEPS) {
        if (!size.contains(p + step))
            continue;
        const int other = dsf_canonify(regions, size.index(p + step));
        if (other == root)
            continue;
        if (dsf_size(regions, other) == own_size)
            last_same = other;
        else if (!first_different)
            first_different = other;
    }
    return last_same && first_different ? first_different : last_same;
}

/// Merges single squares until no two neighbouring regions are of one size. False if one grows too large.
bool grow_regions(Dsf& regions, Size size, std::span<const Point> order) {
    const int maxsize = Filling::largest_clue(size);
    dsf_init(regions);
    for (bool merged = true; std::exchange(merged, false);) {
        for (const Point p : order) {
            const std::optional<int> partner = merge_partner(regions, size, p);
            if (!partner)
                continue;
            merged = dsf_merge(regions, size.index(p), *partner);
            if (dsf_size(regions, *partner) > maxsize)
                return false;
        }
    }
    return true;
}

Board random_solution(Size size, RandomState& rs) {
    std::vector<Point> order = points_of(size.bounds());
    Dsf regions = snew_dsf(size.area());
    do
        shuffle(order, rs);
    while (!grow_regions(regions, size, order));

    Board board(size);
    for (int i = 0; i < board.area(); ++i)
        board[i] = dsf_size(regions, i);
    return board;
}

/// The board could be finished with the clue, so it still can if the clue itself can be deduced.
void remove_clues(Board& board) {
    std::vector<int> order(board.area());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](int square) { return board[square]; });

    Filling::Solver solver(board.extent());
    for (const int square : order) {
        const int clue = std::exchange(board[square], Filling::EMPTY);
        if (!solver.deduces(board, square))
            board[square] = clue;
    }
}

}  // namespace

Generated Filling::new_game_desc(const Params& params, RandomState& rs) {
    Board board = random_solution({params.w, params.h}, rs);
    remove_clues(board);
    return {encode_board(board)};
}

}  // namespace corvinta
