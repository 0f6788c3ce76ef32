#include "games/rect/solver.h"

#include "games/common/area.h"

namespace corvinta {
namespace {

Rect bounds_of(const std::vector<Point>& points) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    return spanning({left.x, top.y}, {right.x, bottom.y});
}

/// How many of a board's squares are marked in any rectangle, each read at once.
class Tally {
public:
    Tally(Size board, const auto& marked) : sums_({board.w + 1, board.h + 1}) {
        for (int y = 0; y < board.h; ++y) {
            const std::span<const int> above = sums_.row(y);
            const std::span<int> row = sums_.row(y + 1);
            for (int x = 0; x < board.w; ++x)
                row[x + 1] = (marked(Point{x, y}) ? 1 : 0) + row[x] + above[x + 1] - above[x];
        }
    }

    [[nodiscard]] int within(Rect rect) const {
        const std::span<const int> above = sums_.row(rect.y), below = sums_.row(rect.bottom() + 1);
        const int left = rect.x, right = rect.right() + 1;
        return below[right] - below[left] - above[right] + above[left];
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

Rectangles::Solver::Solver(Size board, const std::vector<Number>& numbers)
    : squares_(board), changed_(board.area()) {
    for (int i = 0; i < isize(numbers); ++i) {
        entries_.push_back({numbers[i].candidates, bounds_of(numbers[i].candidates)});
        CORVINTA_ASSERT(isize(numbers[i].candidates) == entries_.back().bounds.area());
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
        const Rect corners = spanning(entry.bounds.corner() - Point{w - 1, h - 1}, entry.bounds.far_corner());
        for (const Point corner : room.crop(corners)) {
            entry.placements.push_back({corner.x, corner.y, w, h});
            count_overlaps(number, entry.placements.back(), +1);
        }
    }
    entry.reach = entry.bounds;
    for (const Rect placement : entry.placements)
        entry.reach = Rect::hull(entry.reach, placement);
}

void Rectangles::Solver::count_overlaps(int number, Rect placement, int change) {
    const std::int64_t index = number;  // Its square may not fit an int.
    for (int y = placement.y; y <= placement.bottom(); ++y) {
        for (Square& square : squares_.row(y).subspan(placement.x, placement.w)) {
            square.overlaps += change;
            square.recounted = true;
            square.index_sum += change * number;
            square.index_square_sum += change * index * index;
        }
    }
}

bool Rectangles::Solver::remove_placements(int number, const auto& unwanted) {
    const bool removed = drop_if(entries_[number].placements, [&](Rect placement) {
        if (!unwanted(placement))
            return false;
        count_overlaps(number, placement, -1);
        return true;
    });
    if (removed) {
        entries_[number].claimed = false;
        entries_[number].clashes.reset();
    }
    return removed;
}

/// A number owns the square that it stands on, and those that all its placements cover. False if two
/// numbers claim one square, or one has nowhere to go.
///
/// A claim made again changes nothing while the number keeps its placements and candidates, and no other
/// number has taken one of its squares, which only a failed claim does.
bool Rectangles::Solver::claim_common_squares() {
    const auto fail = [this] {
        for (Entry& entry : entries_)
            entry.claimed = false;
        return false;
    };
    for (int number = 0; number < isize(entries_); ++number) {
        Entry& entry = entries_[number];
        if (entry.claimed)
            continue;
        const auto claim = [&](Point p) {
            const int before = std::exchange(squares_[p].owner, number);
            if (before != number)
                mark_changed(p);
            return before == NOBODY || before == number;
        };
        if (entry.placements.empty() || (entry.candidates.size() == 1 && !claim(entry.candidates.front())))
            return fail();

        Rect common = entry.placements.front();
        entry.reach = common;
        for (const Rect placement : entry.placements) {
            common = Rect::intersection(common, placement);
            entry.reach = Rect::hull(entry.reach, placement);
        }
        if (!std::ranges::all_of(common, claim))
            return fail();
        entry.claimed = true;
    }
    return true;
}

/// Every placement left passed the last time, so only the changed squares that it covers need looking at
/// again, and whether it still meets its own number's bounds if they moved.
bool Rectangles::Solver::remove_impossible_placements() {
    std::vector<Point> changes;
    changes.reserve(changed_.size());
    for (const int square : changed_.places())
        changes.push_back(squares_.point(square));
    const Rect changes_bounds = changes.empty() ? Rect{} : bounds_of(changes);
    std::vector<Point> near;
    bool removed = false;
    for (int number = 0; number < isize(entries_); ++number) {
        Entry& entry = entries_[number];
        const bool moved = std::exchange(entry.moved, false);
        if (!std::exchange(entry.checked, true)) {
            removed |=
                remove_placements(number, [&](Rect placement) { return !is_possible(number, placement); });
            continue;
        }

        // A square that it owns, and one where no other's candidates start, forbids nothing.
        const auto may_forbid = [&](Point p) {
            const Square& square = squares_[p];
            return (square.owner != NOBODY && square.owner != number) ||
                   (square.first && square.candidate != number);
        };
        near.clear();
        const Rect reached = Rect::intersection(entry.reach, changes_bounds);
        if (isize(changes) <= reached.area()) {
            std::ranges::copy_if(changes, std::back_inserter(near),
                                 [&](Point p) { return reached.contains(p) && may_forbid(p); });
        } else if (reached.area() > 0) {
            std::ranges::copy_if(reached, std::back_inserter(near), [&](Point p) {
                return changed_.contains(squares_.index(p)) && may_forbid(p);
            });
        }
        if (!moved && near.empty())
            continue;
        removed |= remove_placements(number, [&](Rect placement) {
            const auto forbids = [&](Point p) {
                return placement.contains(p) && !allows(number, placement, squares_[p]);
            };
            return (moved && !placement.overlaps(entry.bounds)) || std::ranges::any_of(near, forbids);
        });
    }
    changed_.clear();
    return removed;
}

void Rectangles::Solver::mark_changed(Point p) {
    changed_.insert(squares_.index(p));
}

/// A placement must hold its own number, and leave the others their squares and somewhere to stand. A
/// number's candidates fill their bounds.
bool Rectangles::Solver::is_possible(int number, Rect placement) const {
    if (!placement.overlaps(entries_[number].bounds))
        return false;
    for (int y = placement.y; y <= placement.bottom(); ++y) {
        const std::span<const Square> row = squares_.row(y).subspan(placement.x, placement.w);
        if (!std::ranges::all_of(row,
                                 [&](const Square& square) { return allows(number, placement, square); }))
            return false;
    }
    return true;
}

/// Whether a square of the placement leaves the others theirs, and somewhere to stand.
bool Rectangles::Solver::allows(int number, Rect placement, const Square& square) const {
    if (square.owner != NOBODY && square.owner != number)
        return false;
    // Where another's candidates start, the placement may not reach their end too.
    return !square.first || square.candidate == number ||
           !placement.contains(entries_[square.candidate].bounds.far_corner());
}

/// A square that only one number can reach must be covered by that number. Once it is, or if it is not
/// lonely, that stays so until the placements over it change.
bool Rectangles::Solver::cover_lonely_squares() {
    bool removed = false;
    for (int y = 0; y < squares_.h(); ++y) {
        const std::span<Square> row = squares_.row(y);
        for (int x = 0; x < squares_.w(); ++x) {
            if (!std::exchange(row[x].recounted, false) || row[x].owner != NOBODY)
                continue;
            const Point p{x, y};
            if (const std::optional<int> number = only_number_over(p);
                number && isize(entries_[*number].placements) > row[x].overlaps)
                removed |= remove_placements(*number, [p](Rect placement) { return !placement.contains(p); });
        }
    }
    return removed;
}

std::optional<int> Rectangles::Solver::only_number_over(Point p) const {
    // The placements here are all one number's when the indices do not vary about their mean.
    const Square& square = squares_[p];
    if (square.overlaps == 0 || square.index_sum % square.overlaps != 0)
        return std::nullopt;
    const int mean = square.index_sum / square.overlaps;
    if (square.index_square_sum != square.overlaps * mean * mean)
        return std::nullopt;
    return mean;
}

/// They are counted and not listed, since large rectangles have more than memory holds or a draw can reach.
/// A number's candidates always fill their bounds, so a placement covers as many of the others' as it covers
/// candidates outside its own number's bounds.
///
/// Each number's count is kept until its placements, or the candidates that they meet, change.
std::optional<Rectangles::Solver::Clash> Rectangles::Solver::random_clash(RandomState& rs) {
    constexpr int MAX_DRAW = (1 << 28) - 1;
    std::optional<Tally> stands;
    const auto clashes = [&](int number, Rect placement) {
        if (!stands)
            stands.emplace(squares_.extent(), [&](Point p) { return squares_[p].candidate != NOBODY; });
        return stands->within(placement) - Rect::intersection(placement, entries_[number].bounds).area();
    };
    std::int64_t total = 0;
    for (int number = 0; number < isize(entries_); ++number) {
        Entry& entry = entries_[number];
        if (!entry.clashes) {
            entry.clashes = 0;
            for (const Rect placement : entry.placements)
                *entry.clashes += clashes(number, placement);
        }
        total += *entry.clashes;
    }
    if (total == 0)
        return std::nullopt;

    // The number by the counts, then the placement, and then the square.
    int skip = random_upto(rs, std::min<std::int64_t>(total, MAX_DRAW));
    std::optional<Clash> picked;
    for (int number = 0; number < isize(entries_) && !picked; ++number) {
        if (skip >= *entries_[number].clashes) {
            skip -= *entries_[number].clashes;
            continue;
        }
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
    // The candidates that it loses lie within its present bounds.
    for (Entry& near : entries_)
        if (near.reach.overlaps(entry.bounds))
            near.clashes.reset();
    entry.clashes.reset();
    drop_if(entry.candidates, [&](Point p) {
        if (clash.placement.contains(p))
            return false;
        squares_[p].candidate = NOBODY;
        return true;
    });
    squares_[entry.bounds.corner()].first = false;
    mark_changed(entry.bounds.corner());
    entry.bounds = bounds_of(entry.candidates);
    squares_[entry.bounds.corner()].first = true;
    mark_changed(entry.bounds.corner());
    entry.moved = true;
    entry.claimed = false;
}

}  // namespace corvinta
