/*
 * Parses a board's size and checks it against limits; a thin board within the area can still fail
 * on its side.
 */
#include "games/common/board.h"

#include "core/numeric.h"

namespace corvinta {

void decode_size(Scanner& in, int& w, int& h) {
    w = in.number();
    h = in.accept('x') ? in.number() : w;
}

Error check_board_limits(int w, int h, int max_area) {
    return w > MAX_BOARD_SIDE || h > MAX_BOARD_SIDE || widen(w) * h > max_area ? BOARD_TOO_LARGE : Error();
}

}  // namespace corvinta
