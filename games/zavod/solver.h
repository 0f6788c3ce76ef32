#pragma once

#include "core/dsf.h"
#include "games/zavod/site_classes.h"
#include "games/zavod/site_set.h"
#include "games/zavod/zavod.h"

#include <array>
#include <bit>
#include <memory>
#include <optional>

namespace corvinta {

/// Decides lines by deduction and, if it may, by guessing. One solver serves any number of runs on boards
/// of its size.
///
/// It lays dots, lines and squares out on one lattice of sites. A line lies between its two dots one way
/// and between its two squares the other, and a rim of ruled-out lines surrounds the board.
///
///     dot   line    dot
///     line  square  line
///     dot   line    dot
///
/// Some facts can only be noted in passing, so the order of the rules decides which puzzles they finish.
class Zavod::Solver {
public:
    enum class Status {
        solved,     ///< There is one solution and no other.
        mistake,    ///< There is none.
        ambiguous,  ///< There is one, and there may be more.
        incomplete,
    };

    explicit Solver(Size board);

    /// `guesses` is how many guesses may stand at one time. With `branches`, the search tries no more
    /// suppositions than that in all, and a search cut short ends incomplete.
    Status solve(const Clues& clues, Difficulty diff, int guesses, std::optional<long> branches = {});

    /// The same, but at each depth of guessing in turn, up to `guesses`, until one decides the puzzle: no
    /// deeper than the puzzle needs, since each level multiplies the search. The depths share `branches`.
    Status solve_deepening(const Clues& clues, Difficulty diff, int guesses, long branches);

    /// The lines as the last run left them, with those undecided ruled out.
    [[nodiscard]] Lines lines() const;

private:
    /// From the cheapest to the dearest.
    enum class Pass { easy, normal, hard, none };

    /// The directions from a dot to its lines, and from a square to its sides.
    enum Direction { UP, LEFT, RIGHT, DOWN };
    static constexpr std::array DIRECTIONS{UP, LEFT, RIGHT, DOWN};

    /// A dline is a pair of the lines at a dot.
    struct Dline {
        Direction dir1, dir2;
    };
    static constexpr int DLINE_COUNT = 6;
    static constexpr int VERTICAL = 0, HORIZONTAL = 1;
    static constexpr int FIRST_CORNER = 2;  ///< From here on, a dline is also two sides of a square.
    static constexpr std::array<Dline, DLINE_COUNT> DLINES{
        {{UP, DOWN}, {LEFT, RIGHT}, {UP, RIGHT}, {DOWN, LEFT}, {UP, LEFT}, {DOWN, RIGHT}}};

    /// The dline of a dot's other two lines, or of a square's other two sides.
    static constexpr int complement(int dline) { return dline ^ 1; }

    /// The dline of two different directions.
    static constexpr int dline_of(Direction a, Direction b) { return DLINE_OF[a][b]; }
    static constexpr auto DLINE_OF = [] {
        std::array<std::array<int, DIRECTIONS.size()>, DIRECTIONS.size()> dlines{};
        for (int dline = 0; dline < DLINE_COUNT; ++dline) {
            const auto [dir1, dir2] = DLINES.at(dline);
            dlines.at(dir1).at(dir2) = dlines.at(dir2).at(dir1) = dline;
        }
        return dlines;
    }();

    static constexpr LineState opposite(LineState state) {
        return state == LineState::yes ? LineState::no : LineState::yes;
    }

    /// A flag for each dline.
    class DlineSet {
    public:
        constexpr DlineSet() = default;
        static constexpr DlineSet of(int dline) { return DlineSet(1U << dline); }

        constexpr bool operator[](int dline) const { return (bits_ >> dline & 1U) != 0; }
        constexpr void set(int dline, bool value = true) {
            bits_ = (bits_ & ~(1U << dline)) | (value << dline);
        }
        [[nodiscard]] constexpr bool none() const { return bits_ == 0; }

        /// Those of the other two lines at the same dots.
        [[nodiscard]] constexpr DlineSet complements() const {
            return DlineSet((bits_ & 0b010101U) << 1 | (bits_ >> 1 & 0b010101U));
        }
        [[nodiscard]] constexpr DlineSet without(DlineSet other) const {
            return DlineSet(bits_ & ~other.bits_);
        }
        friend constexpr DlineSet operator&(DlineSet a, DlineSet b) { return DlineSet(a.bits_ & b.bits_); }
        friend constexpr DlineSet operator|(DlineSet a, DlineSet b) { return DlineSet(a.bits_ | b.bits_); }

        void for_each(const auto& visit) const {
            for (unsigned left = bits_; left != 0; left &= left - 1)
                visit(std::countr_zero(left));
        }

    private:
        explicit constexpr DlineSet(unsigned bits) : bits_(bits) {}

        std::uint8_t bits_ = 0;
    };

    /// For each set of a dot's directions, a bit each, the dlines with one, or both, of their lines there.
    using DlinesBy = std::array<DlineSet, 1U << DIRECTIONS.size()>;
    static DlinesBy dlines_having(int lines);
    static const DlinesBy DLINES_WITH_ONE, DLINES_WITH_BOTH;

    struct Site {
        // Of a line.
        LineState state = LineState::no;
        bool on_board = false;

        // Of a dot or a square.
        std::int8_t yes = 0, no = 0;         ///< The lines round it in each state.
        std::int8_t clue = 0;                ///< Also 0 where there is none.
        DlineSet at_least_one, at_most_one;  ///< How many lines of each dline the loop is known to use.

        // Of a dot.
        DlineSet on_board_dlines;  ///< Those whose lines both lie on the board.
    };

    // solver.cpp
    void start(const Clues& clues);
    void search(int guesses);
    void deduce();
    void run(Pass pass);
    bool guess(int guesses);
    bool try_line(int line, int guesses);
    void loop_rule();
    [[nodiscard]] int clues_wanting(int line) const;

    void set_line(int line, LineState state) {
        if (sites_[line].state == LineState::unknown)
            decide(line, state);
        else if (sites_[line].state != state)
            status_ = Status::mistake;
    }
    void decide(int line, LineState state);
    void merge_dots(int line);
    void set_unknown_lines(int site, LineState state);
    void set_both(int dot, int dline, LineState state);
    void note(DlineSet Site::*fact, int dot, DlineSet dlines) {
        DlineSet& known = sites_[dot].*fact;
        const DlineSet learnt = dlines.without(known);
        if (learnt.none())
            return;
        known = known | learnt;
        to_pair_.insert(dot);
        to_relate_.dlines.insert(dot);
        learnt.for_each([&](int dline) {
            if (dline >= FIRST_CORNER)
                to_pair_.insert(dot + diagonal(dline));
        });
        progress(Pass::normal);
    }
    void note(DlineSet Site::*fact, int dot, int dline) { note(fact, dot, DlineSet::of(dline)); }
    void merge_lines(int a, int b, bool inverse);
    void progress(Pass pass) { next_pass_ = std::min(next_pass_, pass); }
    void unsettle_relations(int line);

    // deductions.cpp
    void easy_mode_deductions();
    void count_round_square(int square);
    void count_round_dot(int dot);

    void normal_mode_deductions();
    void pair_round_square(int square);
    void pair_round_dot(int dot);
    void continue_loose_end(int dot, unsigned undecided);
    void finish_dlines(int dot, unsigned undecided);

    void hard_mode_deductions();
    void relate_round_square(int square);
    void square_setall_identical(int square, LineState state);
    void relate_round_dot(int dot);
    void relate_last_two(int site, bool inverse);
    void relate_across_dot(int dot);
    void relate_dlines(int dot);
    void pass_state_to_root(int line);
    void take_state_from_root(int line);
    void copy_state(int from, int to, bool inverse);

    [[nodiscard]] int dot_site(Point dot) const { return lattice_.index(dot * 2 + Point{1, 1}); }
    [[nodiscard]] int square_site(Point square) const { return lattice_.index(square * 2 + Point{2, 2}); }
    [[nodiscard]] int line_site(Line line) const {
        return beside(dot_site(line.dot), line.vertical ? DOWN : RIGHT);
    }
    [[nodiscard]] int beside(int site, Direction direction) const { return site + offsets_[direction]; }
    [[nodiscard]] LineState state_of(int site, Direction direction) const {
        return sites_[beside(site, direction)].state;
    }

    /// The step from a dot to the square between the lines of a corner.
    [[nodiscard]] int diagonal(int dline) const {
        return offsets_[DLINES[dline].dir1] + offsets_[DLINES[dline].dir2];
    }
    /// The directions from a dot whose lines are in this state, a bit each.
    [[nodiscard]] unsigned directions_in(int dot, LineState state) const {
        unsigned directions = 0;
        for (const Direction direction : DIRECTIONS)
            directions |= unsigned{state_of(dot, direction) == state} << direction;
        return directions;
    }
    [[nodiscard]] bool is_on_board(int dot, int dline) const { return sites_[dot].on_board_dlines[dline]; }

    Size board_, lattice_;
    std::array<int, 4> offsets_;
    std::vector<Site> sites_;
    std::vector<Site> blank_;  ///< The sites of a board without clues, as every run starts from.

    Pass last_pass_ = Pass::easy;  ///< The dearest that this run may use.
    Pass next_pass_ = Pass::none;  ///< The cheapest that may profit from what the present one has found.
    Status status_ = Status::incomplete;

    SiteSet dots_, clue_squares_;
    SiteSet open_dots_, open_squares_;  ///< Those that counting has not yet settled.
    SiteSet to_count_, to_pair_;        ///< Those changed since the easy, and the normal, pass last saw them.
    /// For each step of the hard pass, the sites where something that it reads has changed since it last
    /// saw them; it would find nothing new at the others. Each step takes only the kind of site it wants.
    struct {
        SiteSet round_squares, round_dots, across_dots, to_roots, dlines, from_roots;
    } to_relate_;

    SiteClasses dotdsf_;     ///< Dots joined by the loop.
    SiteClasses linedsf_;    ///< Lines known to be alike or opposite.
    SiteClasses apart_;      ///< Every site in a class of its own, as every run starts.
    SiteSet related_lines_;  ///< Those that are not alone in their class.
    int yes_lines_ = 0;
    int closed_loop_ = 0;  ///< The length of a loop that the lines have closed, if they have.

    /// The suppositions that the present search may still try, shared by all its branches; none for no limit.
    std::shared_ptr<long> branches_left_;
};

}  // namespace corvinta
