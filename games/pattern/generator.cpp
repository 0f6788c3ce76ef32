// A picture is smoothed noise, cut at its median. It is kept if the solver can find it from its clues.
#include "games/pattern/solver.h"

#include <fmt/format.h>

namespace corvinta {
namespace {

using Square = Pattern::Square;

/// Mixed lines are all but out of reach on a long, narrow board, so they are asked of so many pictures only.
constexpr int MAX_PLAIN_PICTURES = 100'000;

Grid<float> noise(Size size, RandomState& rs) {
    constexpr int STEPS = 100'000'000;
    Grid<float> values(size);
    for (float& value : values)
        value = to_float(random_upto(rs, STEPS)) / to_float(STEPS);
    return values;
}

Grid<float> smoothed(const Grid<float>& values) {
    // Smoothing across a side of two squares would make both alike.
    const Point reach{values.w() == 2 ? 0 : 1, values.h() == 2 ? 0 : 1};
    Grid<float> means(values.extent());
    for (const Point p : values.points()) {
        const Rect near = values.extent().crop(spanning(p - reach, p + reach));
        float sum = 0;
        for (const Point q : near)
            sum += values[q];
        means[p] = sum / to_float(near.w * near.h);
    }
    return means;
}

float median(Grid<float> values) {
    const int middle = values.area() / 2;
    std::ranges::nth_element(values, values.begin() + middle);
    return values[middle];
}

Grid<Square> random_picture(Size size, RandomState& rs) {
    const Grid<float> values = smoothed(noise(size, rs));
    const float threshold = median(values);
    Grid<Square> picture(size);
    std::ranges::transform(values, picture.begin(),
                           [=](float value) { return value >= threshold ? Square::full : Square::empty; });
    return picture;
}

/// Whether some line of three or more squares is all full or all empty.
bool has_plain_line(const Grid<Square>& picture) {
    for (int i = 0; i < picture.w() + picture.h(); ++i) {
        const Rect line = Pattern::line(picture.extent(), i);
        const auto like_first = [&](Point p) { return picture[p] == picture[line.corner()]; };
        if (line.w * line.h >= 3 && std::ranges::all_of(line, like_first))
            return true;
    }
    return false;
}

std::string description(const Pattern::Clues& clues) {
    std::string desc;
    for (const Pattern::Clue& clue : clues)
        desc += fmt::format("{}/", fmt::join(clue, "."));
    desc.pop_back();
    return desc;
}

}  // namespace

Generated Pattern::new_game_desc(const Params& params, RandomState& rs) {
    const Size size{params.w, params.h};
    Solver solver(size);
    for (int plain_pictures = 0;;) {
        const Grid<Square> picture = random_picture(size, rs);
        if (plain_pictures < MAX_PLAIN_PICTURES && has_plain_line(picture)) {
            ++plain_pictures;
            continue;
        }
        const Clues clues = compute_rowdata(picture);
        if (solver.solve(clues))
            return {description(clues), solve_move(picture)};
    }
}

}  // namespace corvinta
