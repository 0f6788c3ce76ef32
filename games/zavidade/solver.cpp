#include "games/zavidade/solver.h"

#include <algorithm>

namespace corvinta {

using Placement = Zavidade::Placement;

Zavidade::Solver::Solver(Size size)
    : size_(size), over_(size.area()), on_board_over_(size.area()), domino_(2 * size.area(), OFF_BOARD),
      first_place_(size.area() / 2 + 1), place_count_(size.area() / 2), slot_(2 * size.area()),
      open_over_(size.area()), dominoes_to_check_(size.area() / 2), squares_to_check_(size.area()) {
    places_.reserve(2 * size.area());
    for (const Point p : size.bounds()) {
        const int square = size.index(p);
        over_[square] = {p.x > 0 ? 2 * square - 1 : NO_PLACE, p.x + 1 < size.w ? 2 * square + 1 : NO_PLACE,
                         p.y > 0 ? 2 * (square - size.w) : NO_PLACE,
                         p.y + 1 < size.h ? 2 * square : NO_PLACE};
        on_board_over_[square] = 4 - static_cast<int>(std::ranges::count(over_[square], NO_PLACE));
    }
}

/// Every place on the board open to the domino that its numbers make.
void Zavidade::Solver::set_up(const Numbers& numbers) {
    CORVINTA_ASSERT(numbers.extent() == size_);
    const int w = size_.w;
    for (int y = 0; y < size_.h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int square = y * w + x;
            if (y + 1 < size_.h)
                domino_[2 * square] = Numbers::domino_of(numbers[square], numbers[square + w]);
            if (x + 1 < w)
                domino_[2 * square + 1] = Numbers::domino_of(numbers[square], numbers[square + 1]);
        }
    }

    // Each domino's run of places is as long as the number of places it starts with.
    std::ranges::fill(first_place_, 0);
    for (const int domino : domino_)
        if (domino >= 0)
            ++first_place_[domino + 1];
    for (int domino = 0; domino + 1 < isize(first_place_); ++domino)
        first_place_[domino + 1] += first_place_[domino];
    places_.resize(first_place_.back());
    std::ranges::fill(place_count_, 0);
    for (Place place = 0; place < isize(domino_); ++place) {
        if (const int domino = domino_[place]; domino >= 0) {
            slot_[place] = first_place_[domino] + place_count_[domino]++;
            places_[slot_[place]] = place;
        }
    }

    open_over_ = on_board_over_;
    dominoes_to_check_.clear();
    squares_to_check_.clear();
    impossible_ = std::ranges::find(place_count_, 0) != place_count_.end();
}

Zavidade::Solver::Verdict Zavidade::Solver::solve(const Numbers& numbers) {
    set_up(numbers);
    // One look at every domino and every square, and after that only at what a ruling touched.
    for (int domino = 0; domino < isize(place_count_) && !impossible_; ++domino)
        clear_way_for(domino);
    for (int square = 0; square < size_.area() && !impossible_; ++square)
        tie_domino_to(square);
    while (!impossible_ && !(dominoes_to_check_.empty() && squares_to_check_.empty())) {
        if (!dominoes_to_check_.empty())
            clear_way_for(dominoes_to_check_.pop());
        else
            tie_domino_to(squares_to_check_.pop());
    }
    if (impossible_)
        return Verdict::impossible;
    const bool settled = std::ranges::all_of(place_count_, [](int count) { return count == 1; });
    return settled ? Verdict::solved : Verdict::stuck;
}

/// The placements on the board that pass the test.
std::vector<Placement> Zavidade::Solver::select(const auto& wanted) const {
    std::vector<Placement> list;
    for (Place place = 0; place < isize(domino_); ++place)
        if (domino_[place] != OFF_BOARD && wanted(domino_[place]))
            list.push_back({size_.point(first_square(place)), size_.point(second_square(place))});
    return list;
}

std::vector<Placement> Zavidade::Solver::ruled_out() const {
    return select([](int domino) { return domino == RULED_OUT; });
}

std::vector<Placement> Zavidade::Solver::certain() const {
    return select([this](int domino) { return domino >= 0 && place_count_[domino] == 1; });
}

/// Takes the place out of its domino's open places, and has the domino and both squares looked at again.
void Zavidade::Solver::rule_out(Place place) {
    const int domino = std::exchange(domino_[place], RULED_OUT);
    const int last = first_place_[domino] + --place_count_[domino];
    slot_[places_[last]] = slot_[place];
    std::swap(places_[slot_[place]], places_[last]);
    dominoes_to_check_.insert(domino);
    impossible_ |= place_count_[domino] == 0;
    for (const int square : {first_square(place), second_square(place)}) {
        squares_to_check_.insert(square);
        impossible_ |= --open_over_[square] == 0;
    }
}

/// Nothing can lie where it would overlap a domino in every one of that domino's places.
void Zavidade::Solver::clear_way_for(int domino) {
    const std::span<const Place> places = places_of(domino);
    // What is in the way of all of them is in the way of the first. No place is in its own way, so none of
    // the domino's own is in the way of all.
    const Place first = places.front();
    const auto in_way_of_rest = [&](Place rival) {
        return std::ranges::all_of(places.subspan(1), [&](Place place) {
            return covers(rival, first_square(place)) || covers(rival, second_square(place));
        });
    };
    for (const int half : {first_square(first), second_square(first)})
        for (const Place rival : over_[half])
            if (rival != NO_PLACE && domino_[rival] >= 0 && domino_[rival] != domino && in_way_of_rest(rival))
                rule_out(rival);
}

/// If only one domino can cover a square, that domino lies nowhere else.
void Zavidade::Solver::tie_domino_to(int square) {
    int only = RULED_OUT;
    int covering = 0;
    for (const Place place : over_[square]) {
        if (place == NO_PLACE || domino_[place] < 0)
            continue;
        if (only >= 0 && domino_[place] != only)
            return;
        only = domino_[place];
        ++covering;
    }
    if (only < 0) {
        impossible_ = true;
        return;
    }
    if (place_count_[only] == covering)
        return;
    // Each place ruled out changes places with the last open one, which has been looked at already.
    const std::span<const Place> places = places_of(only);
    for (int i = isize(places) - 1; i >= 0; --i)
        if (!covers(places[i], square))
            rule_out(places[i]);
}

}  // namespace corvinta
