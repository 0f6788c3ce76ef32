#include "games/rect/solver.h"

#include "games/common/area.h"

namespace corvinta {
namespace {

Point last_square(Rect area) {
    return {area.right(), area.bottom()};
}

/// Its width or its height is not positive if they have nothing in common.
Rect intersection(Rect a, Rect b) {
    const Point from{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Point to{std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())};
    return {from.x, from.y, to.x - from.x + 1, to.y - from.y + 1};
}

Rect bounds_of(const std::vector<Point>& points) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    return spanning({left.x, top.y}, {right.x, bottom.y});
}

bool overlap(Rect a, Rect b) {
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}

int area_of(Rect rect) {
    return std::max(rect.w, 0) * std::max(rect.h, 0);
}

/// How many of a board's squares are marked in any rectangle, each read at once.
class Tally {
public:
    Tally(Size board, const auto& marked) : sums_({board.w + 1, board.h + 1}) {
        for (const Point p : board.bounds())
            sums_[p + Point{1, 1}] =
                (marked(p) ? 1 : 0) + sums_[{p.x + 1, p.y}] + sums_[{p.x, p.y + 1}] - sums_[p];
    }

    [[nodiscard]] int within(Rect rect) const {
        const Point end = last_square(rect) + Point{1, 1};
        return sums_[end] - sums_[{rect.x, end.y}] - sums_[{end.x, rect.y}] + sums_[rect.corner()];
    }

private:
    Grid<int> sums_;  ///< Of the squares above and to the left.
};

/// Fills each freed slot with the last element, which is looked at next. `dropped` sees each element once.
template <class T>
bool drop_if(std::vector<T>& list, const auto& dropped) {
    const int before = isize(list);
    for (int i = 0; i < isize(list);) {
        if (dropped(list[i])) {
            list[i] = list.back();
            list.pop_back();
        } else {
            ++i;
        }
    }
    return isize(list) < before;
}

}  // namespace

Rectangles::Solver::Solver(Size board, const std::vector<Number>& numbers) : squares_(board) {
    for (int i = 0; i < isize(numbers); ++i) {
        entries_.push_back({numbers[i].candidates, bounds_of(numbers[i].candidates)});
        CORVINTA_ASSERT(isize(numbers[i].candidates) == area_of(entries_.back().bounds));
        for (const Point p : numbers[i].candidates)
            squares_[p].candidate = i;
        squares_[entries_.back().bounds.corner()].first = true;
        list_placements(i, numbers[i].area);
    }
}

bool Rectangles::Solver::solve() {
    for (bool progress = true; progress;) {
        if (!claim_common_squares())
            return false;
        progress = remove_impossible_placements();
        progress |= cover_lonely_squares();
    }
    return std::ranges::all_of(entries_, [](const Entry& entry) { return entry.placements.size() == 1; });
}

bool Rectangles::Solver::solve_by_narrowing(RandomState& rs) {
    while (!solve()) {
        const std::optional<Clash> clash = random_clash(rs);
        if (!clash)
            return false;
        narrow_candidates(*clash);
    }
    return true;
}

std::vector<Rect> Rectangles::Solver::solution() const {
    std::vector<Rect> areas;
    for (const Entry& entry : entries_)
        areas.push_back(entry.placements.front());
    return areas;
}

/// At the start a number's candidates fill their bounds, so whatever meets the bounds holds a candidate.
void Rectangles::Solver::list_placements(int number, int area) {
    Entry& entry = entries_[number];
    for (int w = 1; w <= std::min(area, squares_.w()); ++w) {
        if (area % w != 0)
            continue;
        const int h = area / w;
        const Size room{squares_.w() - w + 1, squares_.h() - h + 1};
        const Rect corners = spanning(entry.bounds.corner() - Point{w - 1, h - 1}, last_square(entry.bounds));
        for (const Point corner : room.crop(corners)) {
            entry.placements.push_back({corner.x, corner.y, w, h});
            count_overlaps(number, entry.placements.back(), +1);
        }
    }
}

void Rectangles::Solver::count_overlaps(int number, Rect placement, int change) {
    for (int y = placement.y; y <= placement.bottom(); ++y) {
        for (Square& square : squares_.row(y).subspan(placement.x, placement.w)) {
            square.overlaps += change;
            square.index_sum += change * number;
        }
    }
}

bool Rectangles::Solver::remove_placements(int number, const auto& unwanted) {
    return drop_if(entries_[number].placements, [&](Rect placement) {
        if (!unwanted(placement))
            return false;
        count_overlaps(number, placement, -1);
        return true;
    });
}

/// A number owns the square that it stands on, and those that all its placements cover. False if two
/// numbers claim one square, or one has nowhere to go.
bool Rectangles::Solver::claim_common_squares() {
    for (int number = 0; number < isize(entries_); ++number) {
        const Entry& entry = entries_[number];
        const auto claim = [&](Point p) {
            const int before = std::exchange(squares_[p].owner, number);
            return before == NOBODY || before == number;
        };
        if (entry.placements.empty() || (entry.candidates.size() == 1 && !claim(entry.candidates.front())))
            return false;

        Rect common = entry.placements.front();
        for (const Rect placement : entry.placements)
            common = intersection(common, placement);
        if (!std::ranges::all_of(common, claim))
            return false;
    }
    return true;
}

bool Rectangles::Solver::remove_impossible_placements() {
    bool removed = false;
    for (int number = 0; number < isize(entries_); ++number)
        removed |= remove_placements(number, [&](Rect placement) { return !is_possible(number, placement); });
    return removed;
}

/// A placement must hold its own number, and leave the others their squares and somewhere to stand. A
/// number's candidates fill their bounds.
bool Rectangles::Solver::is_possible(int number, Rect placement) const {
    if (!overlap(placement, entries_[number].bounds))
        return false;
    for (int y = placement.y; y <= placement.bottom(); ++y) {
        const std::span<const Square> row = squares_.row(y).subspan(placement.x, placement.w);
        for (const Square& square : row) {
            if (square.owner != NOBODY && square.owner != number)
                return false;
            // Where another's candidates start, the placement may not reach their end too.
            if (square.first && square.candidate != number &&
                placement.contains(last_square(entries_[square.candidate].bounds)))
                return false;
        }
    }
    return true;
}

/// A square that only one number can reach must be covered by that number.
bool Rectangles::Solver::cover_lonely_squares() {
    bool removed = false;
    for (const Point p : squares_.points())
        if (const std::optional<int> number =
                squares_[p].owner == NOBODY ? only_number_over(p) : std::nullopt)
            removed |= remove_placements(*number, [p](Rect placement) { return !placement.contains(p); });
    return removed;
}

std::optional<int> Rectangles::Solver::only_number_over(Point p) const {
    // If all the placements here are one number's, it is their mean.
    const Square& square = squares_[p];
    if (square.overlaps == 0 || square.index_sum % square.overlaps != 0)
        return std::nullopt;
    const int mean = square.index_sum / square.overlaps;
    const auto covers = [p](Rect placement) { return placement.contains(p); };
    if (std::ranges::count_if(entries_[mean].placements, covers) != square.overlaps)
        return std::nullopt;
    return mean;
}

/// They are counted and not listed, since large rectangles have more than memory holds or a draw can reach.
/// A number's candidates always fill their bounds, so a placement covers as many of the others' as it covers
/// candidates outside its own number's bounds.
std::optional<Rectangles::Solver::Clash> Rectangles::Solver::random_clash(RandomState& rs) const {
    constexpr int MAX_DRAW = (1 << 28) - 1;
    const Tally stands(squares_.extent(), [&](Point p) { return squares_[p].candidate != NOBODY; });
    const auto clashes = [&](int number, Rect placement) {
        return stands.within(placement) - area_of(intersection(placement, entries_[number].bounds));
    };
    int count = 0;
    for (int number = 0; number < isize(entries_); ++number)
        for (const Rect placement : entries_[number].placements)
            count = std::min(count + clashes(number, placement), MAX_DRAW);
    if (count == 0)
        return std::nullopt;

    // The placement by the counts, and then the square.
    int skip = random_upto(rs, count);
    std::optional<Clash> picked;
    for (int number = 0; number < isize(entries_) && !picked; ++number) {
        for (const Rect placement : entries_[number].placements) {
            if (const int here = clashes(number, placement); skip >= here) {
                skip -= here;
                continue;
            }
            for (const Point p : placement)
                if (const int other = squares_[p].candidate;
                    other != NOBODY && other != number && skip-- == 0)
                    picked = Clash{placement, other};
            break;
        }
    }
    CORVINTA_ASSERT(picked);
    return picked;
}

/// Rules out a placement, by confining the other number to the squares that it covers.
void Rectangles::Solver::narrow_candidates(Clash clash) {
    Entry& entry = entries_[clash.other];
    drop_if(entry.candidates, [&](Point p) {
        if (clash.placement.contains(p))
            return false;
        squares_[p].candidate = NOBODY;
        return true;
    });
    squares_[entry.bounds.corner()].first = false;
    entry.bounds = bounds_of(entry.candidates);
    squares_[entry.bounds.corner()].first = true;
}

}  // namespace corvinta
