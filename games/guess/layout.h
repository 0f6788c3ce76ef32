#pragma once

#include "games/guess/guess.h"

#include <algorithm>
#include <cmath>

namespace corvinta {

/// Where things lie in pixels: the colours on the left, then the rows of pegs with their markers beside them,
/// and the hidden row below. All of it follows from the size of a peg.
struct Guess::Layout {
    // In pegs.
    static constexpr double MARKER = 0.35;
    static constexpr double GAP = 0.1;

    Params params;
    int pegsz;

    int gap = truncate(GAP * pegsz);
    int pitch = pegsz + gap;
    int marker_size = truncate(MARKER * pegsz);
    int marker_columns = (params.npegs + 1) / 2;

    Size board{in_pixels(3 + (1 + GAP) * params.npegs + MARKER * marker_columns + GAP * (marker_columns - 1)),
               in_pixels(std::max(params.ncolours + 1 + GAP * (params.ncolours - 1),
                                  params.nguesses + 2 + GAP * (params.nguesses + 1)))};

    Rect palette{pegsz / 2, (board.h + gap - params.ncolours * pitch) / 2, pitch, params.ncolours* pitch};
    Rect rows{palette.x + 2 * pegsz, (board.h - pitch - params.nguesses * pitch) / 2, params.npegs* pitch,
              params.nguesses* pitch};
    Rect solution{rows.x, rows.y + rows.h + gap + 2, rows.w, pitch};

    [[nodiscard]] int row_y(int row) const { return rows.y + row * pitch; }

    [[nodiscard]] Rect palette_peg(int colour) const {
        return Rect::square({palette.x, palette.y + (colour - 1) * pitch}, pegsz);
    }
    [[nodiscard]] Rect row_peg(int row, int place) const {
        return Rect::square({rows.x + place * pitch, row_y(row)}, pegsz);
    }
    [[nodiscard]] Rect solution_peg(int place) const {
        return Rect::square({solution.x + place * pitch, solution.y}, pegsz);
    }

    /// A row's markers stand in two lines, with a gap around each.
    [[nodiscard]] Rect marker_area(int row) const {
        return {rows.x + rows.w, row_y(row) + (pegsz - gap - 2 * marker_size) / 2 - gap,
                gap + (gap + marker_size) * marker_columns, 3 * gap + 2 * marker_size};
    }
    [[nodiscard]] Rect marker(int row, int index) const {
        const Point slot{index % marker_columns, index / marker_columns};
        return Rect::square(marker_area(row).corner() + Point{gap, gap} + slot * (marker_size + gap),
                            marker_size);
    }

private:
    [[nodiscard]] int in_pixels(double pegs) const { return truncate(std::ceil(pegsz * pegs)); }
};

}  // namespace corvinta
