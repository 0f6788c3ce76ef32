#include "games/zavidade/solver.h"

#include <algorithm>

namespace corvinta {
namespace {

using Placement = Zavidade::Placement;

/// The four placements that cover a square, on the board or not.
std::array<Placement, 4> placements_over(Point p) {
    return {{{p + STEP_LEFT, p}, {p, p + STEP_RIGHT}, {p + STEP_UP, p}, {p, p + STEP_DOWN}}};
}

/// Whether the two share one square, but not both.
bool overlap(Placement a, Placement b) {
    return a.covers(b.first) != a.covers(b.second);
}

}  // namespace

/// The placements on the board that pass the test.
std::vector<Placement> Zavidade::Solver::select(const auto& wanted) const {
    std::vector<Placement> list;
    for (const Point p : numbers_.points())
        for (const Point other : {p + STEP_DOWN, p + STEP_RIGHT})
            if (numbers_.contains(other) && wanted(Placement{p, other}))
                list.push_back({p, other});
    return list;
}

Zavidade::Solver::Solver(const Numbers& numbers)
    : numbers_(numbers), candidates_(numbers.extent()), places_(numbers.domino_count()) {
    for (const Placement place : select([](Placement) { return true; })) {
        const int domino = numbers.domino_at(place);
        Candidates& candidates = candidates_[place.first];
        (place.is_horizontal() ? candidates.right : candidates.down) = domino;
        places_[domino].push_back(place);
    }
}

Zavidade::Solver::Verdict Zavidade::Solver::solve() {
    for (bool progress = true; progress;) {
        progress = false;
        for (int domino = 0; domino < isize(places_); ++domino)
            progress |= clear_way_for(domino);
        for (const Point square : numbers_.points())
            progress |= tie_domino_to(square);
        if (impossible_)
            return Verdict::impossible;
    }
    const bool settled = std::ranges::all_of(places_, [](const auto& places) { return places.size() == 1; });
    return settled ? Verdict::solved : Verdict::stuck;
}

std::vector<Placement> Zavidade::Solver::ruled_out() const {
    return select([this](Placement place) { return !candidate(place); });
}

std::vector<Placement> Zavidade::Solver::certain() const {
    return select([this](Placement place) {
        const std::optional<int> domino = candidate(place);
        return domino && places_[*domino].size() == 1;
    });
}

std::optional<int> Zavidade::Solver::candidate(Placement place) const {
    if (!candidates_.contains(place.first))
        return std::nullopt;
    return place.is_horizontal() ? candidates_[place.first].right : candidates_[place.first].down;
}

void Zavidade::Solver::rule_out(Placement place) {
    Candidates& candidates = candidates_[place.first];
    std::optional<int>& domino = place.is_horizontal() ? candidates.right : candidates.down;
    std::erase(places_[*domino], place);
    domino.reset();
}

/// Nothing can lie where it would overlap a domino in every one of that domino's places.
bool Zavidade::Solver::clear_way_for(int domino) {
    const std::vector<Placement>& places = places_[domino];
    if (places.empty()) {
        impossible_ = true;
        return false;
    }
    bool progress = false;
    for (const Point half : {places.front().first, places.front().second}) {
        for (const Placement rival : placements_over(half)) {
            const auto is_in_way = [rival](Placement place) { return overlap(place, rival); };
            if (candidate(rival) && std::ranges::all_of(places, is_in_way)) {
                rule_out(rival);
                progress = true;
            }
        }
    }
    return progress;
}

/// If only one domino can cover a square, that domino lies nowhere else.
bool Zavidade::Solver::tie_domino_to(Point square) {
    std::optional<int> only;
    for (const Placement place : placements_over(square)) {
        const std::optional<int> domino = candidate(place);
        if (domino && only && domino != only)
            return false;
        if (domino)
            only = domino;
    }
    if (!only) {
        impossible_ = true;
        return false;
    }

    const std::vector<Placement>& places = places_[*only];
    const int before = isize(places);
    for (int i = before - 1; i >= 0; --i)
        if (!places[i].covers(square))
            rule_out(places[i]);
    return isize(places) < before;
}

}  // namespace corvinta
