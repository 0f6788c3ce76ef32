/*
 * Lists a board's cells in random order and writes digit clues as text, counting blank cells
 * through RunWriter.
 */
#include "games/common/clues.h"

#include "core/numeric.h"
#include "games/common/runs.h"

namespace corvinta {

std::vector<Point> shuffled_points(Size board, RandomState& rs) {
    std::vector<Point> points = points_of(board.bounds());
    shuffle(points, rs);
    return points;
}

std::string encode_digit_clues(const DigitClues& clues) {
    RunWriter writer;
    for (const std::optional<int> clue : clues) {
        if (clue)
            writer.clue(nth_char('0', *clue));
        else
            writer.blank();
    }
    // Blanks after the last clue are written only here.
    return writer.finish();
}

}  // namespace corvinta
