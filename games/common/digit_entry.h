// Puzzles that are filled in by choosing a square and typing a digit, in ink or as a pencil mark.
//
// Moves  "Rx,y,d" writes a digit, or empties the square if d is 0, and rubs out its pencil marks
//        "Px,y,d" adds or removes a pencil mark; with d = 0 it is the same as "R"
//        Neither touches a square that the puzzle gives.
#pragma once

#include "core/descriptor.h"
#include "core/grid.h"
#include "solvers/bit_set.h"

namespace corvinta {

struct DigitMove {
    Point square;
    int digit;
    bool pencil;  ///< Never with the digit 0.
};

/// A square board of the digits from 1 to its side.
struct DigitBoard {
    static constexpr int EMPTY = 0;

    Grid<int> digits;
    Grid<BitSet> pencil_marks;
    Grid<bool> immutable;

    /// A board of which the non-empty squares are the clues.
    explicit DigitBoard(const Grid<int>& clues);

    /// Nothing for a move on a square that the puzzle gives.
    [[nodiscard]] std::optional<DigitMove> parse_move(std::string_view text) const;
    void apply(DigitMove move);
};

enum class Highlight { none, ink, pencil };

/// The square that the next digit goes into, if any.
class DigitCursor {
public:
    [[nodiscard]] Highlight highlight_at(Point square) const {
        return square == square_ ? highlight_ : Highlight::none;
    }
    [[nodiscard]] bool is_active() const { return highlight_ != Highlight::none; }

    /// The first button chooses a square for ink and the second for pencil. False for any other event.
    bool press(const DigitBoard& board, Point square, int button);

    /// The move for a typed digit, 0 to erase. A move that is made ends the highlight.
    Move type(const DigitBoard& board, std::optional<int> digit);

    /// Lets go of a square that has been filled, and so cannot take pencil marks any more.
    void follow(const DigitBoard& board);

private:
    Point square_;
    Highlight highlight_ = Highlight::none;
};

constexpr bool is_erase_key(int key) {
    constexpr int DELETE = 127;
    return key == ' ' || key == '\b' || key == DELETE;
}

/// The colours of the player's digits and pencil marks on a background.
constexpr Rgb ink_colour(Rgb background) {
    return {0, 0.6F * background.g, 0};
}
constexpr Rgb pencil_colour(Rgb background) {
    return {0.5F * background.r, 0.5F * background.g, background.b};
}

/// The corner that shows a square to be chosen for pencil marks.
void draw_pencil_highlight(Drawing& dr, Rect square, int colour);

/// Sets the marks out in rows of three, or of more when there are many.
void draw_pencil_marks(Drawing& dr, Rect tile, BitSet marks, char (*glyph)(int digit), int colour);

}  // namespace corvinta
