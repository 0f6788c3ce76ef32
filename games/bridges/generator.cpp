#include "games/bridges/solver.h"

#include "games/common/board.h"
#include "games/common/runs.h"

#include <cstdlib>

namespace corvinta {
namespace {

using Island = Bridges::Island;
using Network = Bridges::Network;
using Params = Bridges::Params;

/// Grows a random network outwards from one island, and numbers each island by the bridges that it gets.
class Builder {
public:
    Builder(const Params& params, RandomState& rs)
        : params_(params), rs_(rs), ground_({params.w, params.h}) {}

    /// Nothing if the islands do not spread over the whole board.
    std::optional<std::vector<Island>> grow() {
        constexpr int MAX_FAILURES = 50;
        const int x = random_upto(rs_, params_.w);
        const int y = random_upto(rs_, params_.h);
        island_add({x, y});
        while (isize(islands_) < params_.island_target() && failures_ <= MAX_FAILURES)
            if (!extend())
                ++failures_;

        if (!reaches_every_edge(ground_.extent(), [this](Point p) { return is_island(p); }))
            return std::nullopt;
        return std::move(islands_);
    }

private:
    struct Square {
        std::optional<int> island;
        bool bridged = false;
    };

    [[nodiscard]] bool is_island(Point p) const { return ground_.contains(p) && ground_[p].island; }
    [[nodiscard]] bool is_free(Point p) const {
        return ground_.contains(p) && !ground_[p].island && !ground_[p].bridged;
    }

    bool expands() { return random_upto(rs_, 100) < params_.expansion; }

    void island_add(Point at) {
        ground_[at].island = isize(islands_);
        islands_.push_back({at});
        failures_ = 0;
    }

    void join(Point from, Point to, Point step) {
        const int count = random_upto(rs_, params_.maxb) + 1;
        for (const Point end : {from, to})
            islands_[*ground_[end].island].number += count;
        for (Point p = from + step; p != to; p += step)
            ground_[p].bridged = true;
    }

    Point random_step(Point from) {
        std::array<Point, ORTHOGONAL_STEPS.size()> steps;
        int count = 0;
        for (const Point step : {STEP_LEFT, STEP_RIGHT, STEP_UP, STEP_DOWN})
            if (ground_.contains(from + step))
                steps[count++] = step;
        return steps[random_upto(rs_, count)];
    }

    /// Tries to build from some island, to a new one or to the first in its way.
    bool extend() {
        const Point from = islands_[random_upto(rs_, isize(islands_))].at;
        const Point step = random_step(from);

        int reach = 0;
        while (is_free(from + step * (reach + 1)))
            ++reach;
        if (const Point obstacle = from + step * (reach + 1); is_island(obstacle)) {
            if (params_.allowloops && expands()) {
                join(from, obstacle, step);
                return true;
            }
            --reach;
        }
        return place_island(from, step, reach);
    }

    /// Islands never lie side by side, so a new one is from 2 to `reach` squares away and has none beside it.
    bool place_island(Point from, Point step, int reach) {
        if (reach < 2)
            return false;
        Point site = from + step * reach;
        if (!expands()) {
            // There is a draw for each axis, although one of them has no choice.
            const int across = random_upto(rs_, std::abs(step.x) * (reach - 2) + 1);
            const int down = random_upto(rs_, std::abs(step.y) * (reach - 2) + 1);
            site = from + step * (2 + across + down);
        }

        const Point side{step.y, step.x};
        if (is_island(site + side) || is_island(site - side))
            return false;
        island_add(site);
        join(from, site, step);
        return true;
    }

    const Params& params_;
    RandomState& rs_;
    Grid<Square> ground_;
    std::vector<Island> islands_;
    int failures_ = 0;  ///< Since the last new island.
};

Generated write_puzzle(const Network& solution) {
    const Bridges::Chart& chart = solution.chart();
    RunWriter desc;
    for (const std::optional<int> island : chart.sites) {
        if (island)
            desc.clue(Bridges::NUMBER_SYMBOLS[chart.islands[*island].number - 1]);
        else
            desc.blank();
    }

    Network empty = solution;
    empty.map_clear();
    return {desc.finish(), Bridges::game_state_diff(empty, solution)};
}

/// The solution of a new puzzle, if it needs just this difficulty.
std::optional<Network> attempt(const Params& params, int difficulty, RandomState& rs) {
    std::optional<std::vector<Island>> islands = Builder(params, rs).grow();
    if (!islands)
        return std::nullopt;

    Network network(std::make_shared<const Bridges::Chart>(params, std::move(*islands)));
    const auto solves = [&](int level) { return Bridges::Solver::solve_from_scratch(network, level); };
    if ((difficulty > Bridges::EASY && solves(difficulty - 1)) || !solves(difficulty))
        return std::nullopt;
    return network;
}

}  // namespace

Generated Bridges::new_game_desc(const Params& params, RandomState& rs) {
    // With few islands there may be no puzzle of the difficulty asked for; the next easier one must then do.
    constexpr int ATTEMPTS_PER_LEVEL = 100'000;
    for (int difficulty = params.difficulty;; difficulty = std::clamp(difficulty, MEDIUM, HARD + 1) - 1)
        for (int i = 0; i < ATTEMPTS_PER_LEVEL; ++i)
            if (const std::optional<Network> solution = attempt(params, difficulty, rs))
                return write_puzzle(*solution);
}

}  // namespace corvinta
