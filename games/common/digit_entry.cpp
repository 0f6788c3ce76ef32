/*
 * Carries a digit from a press and a key to the changed square. A press makes DigitCursor
 * highlight a square for ink or pencil, and a typed digit turns that choice into the text of a
 * move. parse_move checks such text against the board, and apply then carries out the result
 * without checks of its own, so it relies on a move that parse_move let through. Once the board
 * has changed, follow drops a pencil highlight from a filled square.
 */
#include "games/common/digit_entry.h"

#include "core/numeric.h"
#include "core/scanner.h"

#include <fmt/core.h>

namespace corvinta {

DigitBoard::DigitBoard(const Grid<int>& clues)
    : digits(clues), pencil_marks(clues.extent()), immutable(clues.extent()) {
    for (const Point p : clues.points())
        immutable[p] = clues[p] != EMPTY;
}

std::optional<DigitMove> DigitBoard::parse_move(std::string_view text) const {
    Scanner in(text);
    const bool pencil = in.accept('P');
    const std::optional<Point> square = pencil || in.accept('R') ? in.cell(digits.extent()) : std::nullopt;
    const std::optional<int> digit = square && in.accept(',') ? in.integer() : std::nullopt;
    // A failure at any step above leaves `digit` empty, so testing it first also makes sure that
    // `square` can be read.
    if (!digit || *digit < EMPTY || *digit > digits.w() || immutable[*square])
        return std::nullopt;
    return DigitMove{*square, *digit, pencil && *digit != EMPTY};
}

void DigitBoard::apply(DigitMove move) {
    if (move.pencil) {
        // Exclusive or lets one move serve both ways: made twice, it leaves the marks as they
        // were.
        pencil_marks[move.square] ^= BitSet::of(move.digit);
    } else {
        digits[move.square] = move.digit;
        pencil_marks[move.square] = {};
    }
}

bool DigitCursor::press(const DigitBoard& board, Point square, int button) {
    if (!board.digits.contains(square) || (button != BUTTON_LEFT_PRESS && button != BUTTON_RIGHT_PRESS))
        return false;
    const Highlight wanted = button == BUTTON_LEFT_PRESS ? Highlight::ink : Highlight::pencil;
    const bool open =
        wanted == Highlight::ink ? !board.immutable[square] : board.digits[square] == DigitBoard::EMPTY;
    // A second press with the same button finds the wanted highlight already there and turns it
    // off. A press on a square that is not open clears it too, and still counts as handled.
    highlight_ = open && highlight_at(square) != wanted ? wanted : Highlight::none;
    square_ = square;
    return true;
}

Move DigitCursor::type(const DigitBoard& board, std::optional<int> digit) {
    if (!is_active() || !digit || *digit > board.digits.w() || board.immutable[square_])
        return NO_MOVE;
    const bool pencil = highlight_ == Highlight::pencil;
    if (pencil && board.digits[square_] != DigitBoard::EMPTY)
        return NO_MOVE;
    // The refusals above come first, so a digit that cannot be entered leaves the square chosen.
    highlight_ = Highlight::none;
    const char letter = pencil && *digit != DigitBoard::EMPTY ? 'P' : 'R';
    return fmt::format("{}{},{},{}", letter, square_.x, square_.y, *digit);
}

void DigitCursor::follow(const DigitBoard& board) {
    if (highlight_ == Highlight::pencil && board.digits[square_] != DigitBoard::EMPTY)
        highlight_ = Highlight::none;
}

void draw_pencil_highlight(Drawing& dr, Rect square, int colour) {
    const Point corner = square.corner();
    draw_polygon(dr, {corner, corner + Point{square.w / 2, 0}, corner + Point{0, square.h / 2}}, colour,
                 colour);
}

void draw_pencil_marks(Drawing& dr, Rect tile, BitSet marks, char (*glyph)(int digit), int colour) {
    Size slots{3, 2};
    // Ten marks need four columns, since 3 * 3 is less than 10, and then three rows, since 4 * 2
    // is too.
    while (slots.w * slots.w < marks.size())
        ++slots.w;
    while (slots.area() < marks.size())
        ++slots.h;

    // The slots leave a quarter of their own size free on each side of the tile.
    const auto middle = [](int slot, int count, int side) { return side * (4 * slot + 3) / (4 * count + 2); };
    int drawn = 0;
    for (const int digit : marks) {
        // Slots are filled in turn, so a mark's place depends on how many come before it, not on
        // its digit.
        const Point slot = slots.point(drawn++);
        const Point offset{middle(slot.x, slots.w, tile.w), middle(slot.y, slots.h, tile.h)};
        draw_text(dr, tile.corner() + offset, FONT_PROPORTIONAL, tile.w / 3, ALIGN_CENTRE, colour,
                  std::string(1, glyph(digit)));
    }
}

}  // namespace corvinta
