// The way of a laser through the box, and the verdict that compares the ways by the balls and by the marks.
#include "games/blackbox/blackbox.h"

namespace corvinta {
namespace {

using Beam = Blackbox::Beam;
using Cell = Blackbox::Cell;
using Fate = Blackbox::Fate;
using Laser = Blackbox::Laser;
using State = Blackbox::State;

constexpr Fate HIT{Fate::Kind::hit};
constexpr Fate REFLECTION{Fate::Kind::reflection};

constexpr Point clockwise(Point step) {
    return {-step.y, step.x};
}

/// Follows a laser among the cells that have `is_ball` set. Every turn can be retraced from the far side, so
/// no laser that came in from the rim goes round for ever.
Fate laser_exit(const State& state, int laser, bool Cell::*is_ball) {
    Beam beam = Blackbox::range2grid(state.params, laser);
    const auto ball_ahead = [&](Point aside) {
        return state.grid.value_or(beam.at + beam.step + aside, {}).*is_ball;
    };
    const Rect inside = state.params.inside();
    do {
        const Point right = clockwise(beam.step);
        if (ball_ahead({}))
            return HIT;
        if (!ball_ahead(-right) && !ball_ahead(right))
            beam.at += beam.step;
        else
            beam.step = ball_ahead(-right) ? right : -right;
    } while (inside.contains(beam.at));

    // One that is turned before it enters is still in its own cell, like one that came back.
    const std::optional<int> end = Blackbox::grid2range(state.params, beam.at);
    return end == laser ? REFLECTION : Fate{Fate::Kind::exit, end};
}

/// The lasers that would fare differently if the balls were where the marks are.
std::vector<int> unexplained_lasers(const State& state) {
    std::vector<int> lasers;
    for (int laser = 0; laser < isize(state.lasers); ++laser)
        if (laser_exit(state, laser, &Cell::ball) != laser_exit(state, laser, &Cell::marked))
            lasers.push_back(laser);
    return lasers;
}

/// Records the fate at this end only, and labels both.
void record_fate(State& state, int laser) {
    const Fate fate = laser_exit(state, laser, &Cell::ball);
    state.lasers[laser].fate = fate;
    if (fate.other_end)
        state.lasers[laser].label = state.lasers[*fate.other_end].label = state.next_label++;
}

/// What the player can see of a cell, as a number.
int visible_code(const State& state, Point p) {
    constexpr int MARK_CODE = 3;
    constexpr int LOCK_CODE = 4;
    constexpr int REFLECTION_CODE = 0x1000;
    constexpr int HIT_CODE = 0x2000;

    const std::optional<int> index = Blackbox::grid2range(state.params, p);
    if (!index)
        return (state.grid[p].marked ? MARK_CODE : 0) | (state.grid[p].locked ? LOCK_CODE : 0);
    const Laser& laser = state.lasers[*index];
    if (laser.fate == HIT)
        return HIT_CODE;
    return laser.fate == REFLECTION ? REFLECTION_CODE : laser.label;
}

/// The position is the seed, so asking again gives away no second laser, and a saved game replays alike.
int pick_laser(const State& state, const std::vector<int>& lasers) {
    Bytes seed;
    for (const Point p : state.grid.points()) {
        const int code = visible_code(state, p);
        for (const int shift : {0, 8, 16, 24})
            seed.push_back(code >> shift & 0xFF);
    }
    RandomState rs = random_new(seed);
    return lasers[random_upto(rs, isize(lasers))];
}

void flag_both_ends(State& state, int laser, bool Laser::*flag) {
    state.lasers[laser].*flag = true;
    if (const std::optional<int> other_end = state.lasers[laser].fate->other_end)
        state.lasers[*other_end].*flag = true;
}

}  // namespace

Beam Blackbox::range2grid(const Params& params, int laser) {
    CORVINTA_ASSERT(laser >= 0 && laser < params.nlasers());
    const int w = params.w;
    const int h = params.h;
    if (laser < w)
        return {{laser + 1, 0}, STEP_DOWN};
    if (laser < w + h)
        return {{w + 1, laser - w + 1}, STEP_LEFT};
    if (laser < 2 * w + h)
        return {{2 * w + h - laser, h + 1}, STEP_UP};
    return {{0, 2 * (w + h) - laser}, STEP_RIGHT};
}

std::optional<int> Blackbox::grid2range(const Params& params, Point cell) {
    const int w = params.w;
    const int h = params.h;
    const bool in_a_column = cell.x >= 1 && cell.x <= w;
    const bool in_a_row = cell.y >= 1 && cell.y <= h;
    if (in_a_column && cell.y == 0)
        return cell.x - 1;
    if (in_a_row && cell.x == w + 1)
        return w + cell.y - 1;
    if (in_a_column && cell.y == h + 1)
        return 2 * w + h - cell.x;
    if (in_a_row && cell.x == 0)
        return 2 * (w + h) - cell.y;
    return std::nullopt;
}

void Blackbox::fire_laser(State& state, int laser) {
    record_fate(state, laser);
    if (const std::optional<int> other_end = state.lasers[laser].fate->other_end)
        state.lasers[*other_end].fate = Fate{Fate::Kind::exit, laser};
}

bool Blackbox::point_out_mistake(State& state) {
    std::vector<int> fired;
    std::vector<int> unfired;
    for (const int laser : unexplained_lasers(state))
        (state.lasers[laser].fate ? fired : unfired).push_back(laser);

    if (!fired.empty()) {
        flag_both_ends(state, pick_laser(state, fired), &Laser::contradicted);
    } else if (!unfired.empty()) {
        const int laser = pick_laser(state, unfired);
        fire_laser(state, laser);
        flag_both_ends(state, laser, &Laser::omitted);
    }
    state.just_wrong = !fired.empty() || !unfired.empty();
    return state.just_wrong;
}

void Blackbox::reveal(State& state) {
    const std::vector<int> unexplained = unexplained_lasers(state);
    for (const int laser : unexplained) {
        if (state.lasers[laser].fate) {
            state.lasers[laser].contradicted = true;
        } else {
            record_fate(state, laser);
            state.lasers[laser].omitted = true;
        }
    }

    // Marks that no laser can tell from the balls are as good an answer.
    if (unexplained.empty() && state.params.allows(state.marks()))
        for (Cell& cell : state.grid)
            cell.ball = cell.marked;
    state.revealed = true;
}

}  // namespace corvinta
