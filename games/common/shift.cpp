/*
 * Translates between presses, move text and shifts of a line, tests whether shifts can turn one
 * order into another, and draws the arrows. Moves carry a sign that depends on the game's
 * ShiftSense, which encode_shift and parse_shift must be given alike. Presses and arrows both
 * place a shift at its exit cell, so what is drawn is what a press finds.
 */
#include "games/common/shift.h"

#include "core/input.h"
#include "core/scanner.h"
#include "games/common/numbered.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace corvinta {
namespace {

constexpr int sign_of(ShiftSense sense) {
    return sense == ShiftSense::right_and_down ? 1 : -1;
}

/// Each tile's place in the sorted order of tiles that all differ.
std::vector<int> ranks(const Grid<int>& tiles, const std::vector<int>& sorted) {
    std::vector<int> ranks;
    // perm_parity needs consecutive numbers, which the tiles may not be: 10, 30, 20 become 0, 2,
    // 1.
    for (const int tile : tiles)
        ranks.push_back(static_cast<int>(std::ranges::lower_bound(sorted, tile) - sorted.begin()));
    return ranks;
}

}  // namespace

std::string encode_shift(LineShift shift, ShiftSense sense) {
    // One part of the step is 0, so the sum is 1 or -1. In the sense left_and_up, row 2 going
    // right is "R2,-1".
    const int amount = (shift.step.x + shift.step.y) * sign_of(sense);
    return fmt::format("{}{},{}", shift.is_row() ? 'R' : 'C', shift.line, amount);
}

std::optional<LineShift> parse_shift(std::string_view move, Size board, ShiftSense sense) {
    Scanner in(move);
    const bool is_row = in.accept('R');
    const std::optional<Point> numbers = is_row || in.accept('C') ? in.point() : std::nullopt;
    if (!numbers)
        return std::nullopt;
    const auto [line, amount] = *numbers;
    if (line < 0 || line >= (is_row ? board.h : board.w) || (amount != 1 && amount != -1))
        return std::nullopt;
    // Multiplying by the same sign a second time undoes what encode_shift did.
    return LineShift{line, (is_row ? STEP_RIGHT : STEP_DOWN) * (amount * sign_of(sense))};
}

bool can_shift_into(const Grid<int>& from, const Grid<int>& to) {
    std::vector<int> sorted(from.begin(), from.end());
    std::ranges::sort(sorted);
    std::vector<int> wanted(to.begin(), to.end());
    std::ranges::sort(wanted);
    if (from.extent() != to.extent() || sorted != wanted)
        return false;
    const Size board = from.extent();
    // A shift along an even side is an odd number of swaps, so it changes the parity. Two equal
    // tiles can trade places unseen, which does as much.
    if (board.w % 2 == 0 || board.h % 2 == 0 || std::ranges::adjacent_find(sorted) != sorted.end())
        return true;
    return perm_parity(ranks(from, sorted)) == perm_parity(ranks(to, sorted));
}

std::vector<LineShift> all_shifts(Size board) {
    std::vector<LineShift> shifts;
    for (const Point step : ORTHOGONAL_STEPS)
        for (int line = 0; line < (step.x != 0 ? board.h : board.w); ++line)
            shifts.push_back({line, step});
    return shifts;
}

std::optional<LineShift> pressed_shift(Size board, Point cell, int button) {
    button = without_modifiers(button);
    if (button != BUTTON_LEFT_PRESS && button != BUTTON_RIGHT_PRESS)
        return std::nullopt;
    // Each shift leaves the board at a border cell of its own, so at most one matches.
    for (const LineShift shift : all_shifts(board))
        if (shift.exit(board) == cell)
            return button == BUTTON_LEFT_PRESS ? shift : shift.reversed();
    return std::nullopt;
}

void draw_shift_arrow(Drawing& dr, Tiling tiling, Size board, LineShift shift, int fill, int outline) {
    const Point ahead = shift.step;
    const Point across{-ahead.y, ahead.x};

    // Points are counted in eighths of a tile, from the corner at which both axes lead into the cell.
    const Point inwards = ahead + across;
    // An arrow to the left has `inwards` (-1, -1), so it is measured from the cell's bottom right
    // corner.
    const Point base = tiling.corner(shift.exit(board) + Point{inwards.x < 0 ? 1 : 0, inwards.y < 0 ? 1 : 0});
    const auto at = [&](int u, int v) {
        // Multiplying before dividing keeps the rounding small: six eighths of 20 are 15, where 20
        // / 8 * 6 would give 12.
        return base + across * (u * tiling.tilesize / 8) + ahead * (v * tiling.tilesize / 8);
    };
    // The first point is the tip, and the shape is symmetrical about u = 4.
    draw_polygon(dr, {at(4, 6), at(6, 4), at(5, 4), at(5, 2), at(3, 2), at(3, 4), at(2, 4)}, fill, outline);
}

}  // namespace corvinta
