#include "games/zavidade/zavidade.h"

#include "games/zavidade/solver.h"

#include <fmt/core.h>

namespace corvinta {
namespace {

using Numbers = Zavidade::Numbers;
using Pairing = Zavidade::Pairing;
using Placement = Zavidade::Placement;

/// A larger set more rarely has one solution: from double-40 on, a puzzle takes thousands of attempts, and
/// past double-60 it takes longer than anyone would wait. So many attempts without one, and any will do.
constexpr int MAX_UNIQUE_ATTEMPTS = 20'000;

/// The numbers on the first and the second half of a domino.
struct Faces {
    int first, second;
};

/// Lays dominoes in random places until no more will fit.
Pairing greedy_tiling(Size size, RandomState& rs) {
    std::vector<Placement> places;
    places.reserve(2 * size.area());
    for (const Point step : {STEP_DOWN, STEP_RIGHT})
        for (const Point p : Rect{0, 0, size.w - step.x, size.h - step.y})
            places.push_back({p, p + step});
    shuffle(places, rs);

    Pairing pairing(size);
    for (const Placement place : places)
        if (!pairing.is_paired(place.first) && !pairing.is_paired(place.second))
            pairing.lay(place);
    return pairing;
}

/// Moves each domino on the path from one hole to another along by a square, which makes room for one more.
void shift_dominoes(Pairing& pairing, const Grid<std::optional<Point>>& reached_from, Point end) {
    for (Point square = end; !pairing.is_paired(square);) {
        const Point back = *reached_from[square];
        const Point freed = pairing.partner(back);
        pairing.lay(Placement::between(square, back));
        square = freed;
    }
}

/// Searches breadth first, through whole dominoes, for a second hole. The board can be tiled, so there is
/// one.
void fill_hole(Pairing& pairing, Point hole, RandomState& rs) {
    Grid<std::optional<Point>> reached_from(pairing.extent());
    std::vector<Point> queue{hole};
    std::vector<Point> neighbours;
    for (int head = 0;; ++head) {
        CORVINTA_ASSERT(head < isize(queue));
        const Point square = queue[head];
        neighbours.clear();
        for (const Point step : {STEP_LEFT, STEP_RIGHT, STEP_UP, STEP_DOWN})
            if (reached_from.contains(square + step))
                neighbours.push_back(square + step);
        shuffle(neighbours, rs);

        for (const Point next : neighbours) {
            if (reached_from[next])
                continue;
            reached_from[next] = square;
            if (!pairing.is_paired(next))
                return shift_dominoes(pairing, reached_from, next);
            queue.push_back(pairing.partner(next));
        }
    }
}

Pairing random_tiling(Size size, RandomState& rs) {
    Pairing pairing = greedy_tiling(size, rs);
    for (const Point p : size.bounds())
        if (!pairing.is_paired(p))
            fill_hole(pairing, p, rs);
    return pairing;
}

/// The faces of the domino to the left or above that makes a 2 x 2 block with this one.
std::optional<Faces> faces_alongside(const Pairing& pairing, const Numbers& numbers, Placement place) {
    const Point aside = place.is_horizontal() ? STEP_UP : STEP_LEFT;
    if (!numbers.contains(place.first + aside) ||
        pairing.partner(place.first + aside) != place.second + aside)
        return std::nullopt;
    return Faces{numbers[place.first + aside], numbers[place.second + aside]};
}

/// A block with the same number in opposite corners could be tiled the other way too, so equal numbers are
/// put side by side.
bool should_turn(Faces faces, std::optional<Faces> alongside, RandomState& rs) {
    if (alongside && (faces.first == alongside->first || faces.second == alongside->second))
        return false;
    if (alongside && (faces.first == alongside->second || faces.second == alongside->first))
        return true;
    return random_upto(rs, 2) == 1;
}

Numbers deal(const Zavidade::Params& params, const Pairing& pairing, RandomState& rs) {
    std::vector<Faces> set;
    for (int high = 0; high <= params.n; ++high)
        for (int low = 0; low <= high; ++low)
            set.push_back({high, low});
    shuffle(set, rs);

    Numbers numbers(params.size());
    auto next = set.begin();
    for (const Placement place : pairing.dominoes()) {
        Faces faces = *next++;
        if (should_turn(faces, params.unique ? faces_alongside(pairing, numbers, place) : std::nullopt, rs))
            std::swap(faces.first, faces.second);
        numbers[place.first] = faces.first;
        numbers[place.second] = faces.second;
    }
    return numbers;
}

std::string encode_numbers(const Numbers& numbers) {
    std::string desc;
    for (const int number : numbers)
        desc += number < 10 ? std::to_string(number) : fmt::format("[{}]", number);
    return desc;
}

std::string encode_halves(const Pairing& pairing) {
    Grid<char> halves(pairing.extent());
    for (const Placement place : pairing.dominoes()) {
        halves[place.first] = place.is_horizontal() ? 'L' : 'T';
        halves[place.second] = place.is_horizontal() ? 'R' : 'B';
    }
    return {halves.begin(), halves.end()};
}

}  // namespace

Generated Zavidade::new_game_desc(const Params& params, RandomState& rs) {
    Params aim = params;
    for (int attempt = 1;; ++attempt) {
        if (attempt > MAX_UNIQUE_ATTEMPTS)
            aim.unique = false;
        const Pairing pairing = random_tiling(aim.size(), rs);
        const Numbers numbers = deal(aim, pairing, rs);
        if (!aim.unique || Solver(numbers).solve() == Solver::Verdict::solved)
            return {encode_numbers(numbers), encode_halves(pairing)};
    }
}

}  // namespace corvinta
