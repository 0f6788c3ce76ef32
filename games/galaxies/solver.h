#pragma once

#include "core/worklist.h"
#include "games/galaxies/galaxies.h"

namespace corvinta {

/// Gives tiles to dots and draws the edges between them, going on from whatever a sketch already holds.
///
/// After a wrong guess, how soon the contradiction shows depends on the order of the rules and of the
/// tiles. So do the grades, and with them every seed's puzzle.
class Galaxies::Solver {
public:
    enum class Grade {
        normal,        ///< Deduction alone finds the solution.
        unreasonable,  ///< Guessing finds it, and no other.
        impossible,
        ambiguous,
        unfinished,  ///< Guessing was not allowed, or went too deep.
    };

    Solver(const Dots& dots, Sketch start);

    /// Leaves the first solution found in the sketch, unless the grade is impossible or unfinished.
    Grade solver_state(Difficulty maxdiff);

    /// Gives each dot the tiles that it touches. False if one of them cannot be its.
    bool solver_obvious();

    /// The starting sketch with the solver's dots and edges added.
    [[nodiscard]] Sketch sketch() const;

private:
    enum class Step { nothing, progress, impossible };

    static constexpr int MAX_GUESSES = 5;
    static constexpr int MANY_DOTS = -2;
    static constexpr int OFF_BOARD = -1;

    /// What the solver knows, by tile index: the tile's dot, and which of its sides are walled.
    /// An edge between two tiles is a bit in each of them, and the board's border is always walled.
    struct Position {
        std::vector<int> owner;
        std::vector<int> walls;
    };

    /// ORTHOGONAL_STEPS by number; side ^ 1 is the side facing it.
    [[nodiscard]] static constexpr int bit(int side) { return 1 << side; }
    [[nodiscard]] bool is_walled(int tile, int side) const { return (now_.walls[tile] & bit(side)) != 0; }
    /// Only across a side that is not walled, which keeps it on the board.
    [[nodiscard]] int across(int tile, int side) const { return tile + steps_[side]; }
    [[nodiscard]] bool is_on_board(int tile, int side) const {
        return Size{w_, h_}.contains(places_[tile] + ORTHOGONAL_STEPS[side]);
    }
    static constexpr std::array FORWARD_SIDES{1, 3};  ///< Right and down.
    [[nodiscard]] int opposite(int tile, int dot) const {
        const int x = turns_[dot].x - places_[tile].x;
        const int y = turns_[dot].y - places_[tile].y;
        return x >= 0 && x < w_ && y >= 0 && y < h_ ? y * w_ + x : OFF_BOARD;
    }

    Grade search(int guesses_left);
    Grade guess(int guesses_left);
    [[nodiscard]] std::optional<int> most_open_tile() const;
    [[nodiscard]] bool is_complete() const;

    /// Applies the rules until none makes progress. False at a contradiction.
    bool deduce();

    template <Step (Solver::*rule)(int)>
    Step foreach_tile();

    /// Walls in every tile that may need it, and the tiles that its new edges touch, until none does.
    /// Edges are only ever added, so the edges found do not depend on the order of the tiles.
    bool close_walls();
    void recheck_walls(int tile) { unwalled_.insert(tile); }
    /// Goes back to a position in which every tile was walled in.
    void restore(const Position& position);
    bool wall_in(int tile);
    bool draw_edge(int tile, int side);

    Step follow_only_ways_out();
    Step follow_only_way_out(int tile);
    Step join_only_dot_in_reach(int tile);

    void find_reaches();
    void expand(int dot);
    /// In line, since the expansion spends its time here.
    [[gnu::always_inline]] void take_pair(int tile, int dot) {
        for (const int half : {tile, opposite(tile, dot)})
            if (std::exchange(seen_by_[half], dot) != dot)
                reached_by_[half] = reached_by_[half] == NO_DOT ? dot : MANY_DOTS;
        frontier_.push_back(tile);
    }

    [[nodiscard]] bool may_join(int tile, int dot) const {
        return now_.owner[tile] == NO_DOT || now_.owner[tile] == dot;
    }
    [[nodiscard]] bool dotfortile(int tile, int dot) const {
        const int mirror = opposite(tile, dot);
        return mirror != OFF_BOARD && may_join(mirror, dot);
    }
    Step solver_add_assoc(int tile, int dot);

    const Dots& dots_;
    Sketch start_;
    int w_, h_;
    std::array<int, 4> steps_;   ///< ORTHOGONAL_STEPS in tile indices.
    std::vector<Point> places_;  ///< By tile index.
    std::vector<Point> turns_;   ///< By dot: the sum of a tile and its opposite.
    Position now_;

    Worklist unwalled_;                     ///< Every tile that wall_in might still add an edge to.
    std::vector<std::uint8_t> may_follow_;  ///< Whether follow_only_way_out might find more than last time.
    std::vector<int> reached_by_;  ///< For a free tile: the one dot that can grow to it, NO_DOT or MANY_DOTS.
    std::vector<int> seen_by_;     ///< The last dot whose expansion looked at the tile.
    std::vector<int> frontier_;
};

}  // namespace corvinta
