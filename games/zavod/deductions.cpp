// The rules of the three levels.
#include "games/zavod/solver.h"

namespace corvinta {

auto Zavod::Solver::dlines_having(int lines) -> DlinesBy {
    DlinesBy dlines{};
    for (unsigned directions = 0; directions < dlines.size(); ++directions) {
        for (int dline = 0; dline < DLINE_COUNT; ++dline) {
            const auto [dir1, dir2] = DLINES.at(dline);
            const int among = (directions >> dir1 & 1U) + (directions >> dir2 & 1U);
            dlines.at(directions).set(dline, among == lines);
        }
    }
    return dlines;
}

const Zavod::Solver::DlinesBy Zavod::Solver::DLINES_WITH_ONE = dlines_having(1);
const Zavod::Solver::DlinesBy Zavod::Solver::DLINES_WITH_BOTH = dlines_having(2);

/// Counts the lines round each clue and each dot.
void Zavod::Solver::easy_mode_deductions() {
    to_count_.sweep(open_squares_, [this](int square) { count_round_square(square); });
    to_count_.sweep(open_dots_, [this](int dot) { count_round_dot(dot); });
}

void Zavod::Solver::count_round_square(int square) {
    const Site& site = sites_[square];
    if (site.yes > site.clue || site.no > 4 - site.clue) {
        status_ = Status::mistake;
    } else if (site.yes == site.clue || site.no == 4 - site.clue) {
        set_unknown_lines(square, site.yes == site.clue ? LineState::no : LineState::yes);
        open_squares_.erase(square);
    }
}

/// The loop uses two of a dot's lines, or none.
void Zavod::Solver::count_round_dot(int dot) {
    const Site& site = sites_[dot];
    if (site.yes > 2 || (site.yes == 1 && site.no == 3)) {
        status_ = Status::mistake;
    } else if (site.yes == 2 || site.yes + site.no >= 3) {
        set_unknown_lines(dot, site.yes == 1 ? LineState::yes : LineState::no);
        open_dots_.erase(dot);
    }
}

/// Reasons about pairs of lines of which the loop uses at least one, or at most one.
void Zavod::Solver::normal_mode_deductions() {
    to_pair_.sweep(open_squares_, [this](int square) { pair_round_square(square); });
    if (next_pass_ != Pass::easy)
        to_pair_.sweep(open_dots_, [this](int dot) { pair_round_dot(dot); });
}

void Zavod::Solver::pair_round_square(int square) {
    const int clue = sites_[square].clue;
    for (int dline = FIRST_CORNER; dline < DLINE_COUNT; ++dline) {
        const int dot = square - diagonal(dline);
        const int far_dot = square + diagonal(dline);
        const Site& corner = sites_[dot];
        if (clue == 1) {
            note(&Site::at_most_one, dot, dline);
            if (corner.at_least_one[dline])
                set_both(far_dot, complement(dline), LineState::no);
        } else if (clue == 2) {
            if (corner.at_most_one[dline])
                note(&Site::at_least_one, far_dot, complement(dline));
            if (corner.at_least_one[dline])
                note(&Site::at_most_one, far_dot, complement(dline));
        } else if (clue == 3) {
            note(&Site::at_least_one, dot, dline);
            if (corner.at_most_one[dline])
                set_both(far_dot, complement(dline), LineState::yes);
        }
    }
}

void Zavod::Solver::pair_round_dot(int dot) {
    const unsigned undecided = directions_in(dot, LineState::unknown);
    if (sites_[dot].yes == 1 && sites_[dot].no <= 1)
        continue_loose_end(dot, undecided);
    note(&Site::at_most_one, dot, sites_[dot].at_least_one.complements());
    finish_dlines(dot, undecided);
}

/// A loose end goes on by exactly one of its dot's undecided lines.
void Zavod::Solver::continue_loose_end(int dot, unsigned undecided) {
    note(&Site::at_most_one, dot, DLINES_WITH_BOTH[undecided]);
    if (sites_[dot].no == 1)
        note(&Site::at_least_one, dot, DLINES_WITH_BOTH[undecided]);
}

/// One line of a dline can decide the other.
void Zavod::Solver::finish_dlines(int dot, unsigned undecided) {
    const Site& site = sites_[dot];
    if ((DLINES_WITH_ONE[undecided] & (site.at_least_one | site.at_most_one)).none())
        return;  // Nothing is known of the dlines that have one line to decide.
    for (const Direction decided : DIRECTIONS) {
        const Site& line = sites_[beside(dot, decided)];
        if (!line.on_board || line.state == LineState::unknown)
            continue;
        const DlineSet& deciding = line.state == LineState::yes ? site.at_most_one : site.at_least_one;
        if (deciding.none())
            continue;
        for (const Direction other : DIRECTIONS)
            if (state_of(dot, other) == LineState::unknown && deciding[dline_of(decided, other)])
                set_line(beside(dot, other), opposite(line.state));
    }
}

/// Reasons about classes of lines that are alike or opposite.
void Zavod::Solver::hard_mode_deductions() {
    auto& [round_squares, round_dots, across_dots, to_roots, dlines, from_roots] = to_relate_;
    round_squares.sweep(open_squares_, [this](int square) { relate_round_square(square); });
    round_dots.sweep(open_dots_, [this](int dot) { relate_round_dot(dot); });
    across_dots.sweep(open_dots_, [this](int dot) { relate_across_dot(dot); });
    to_roots.sweep(related_lines_, [this](int line) { pass_state_to_root(line); });
    dlines.sweep(open_dots_, [this](int dot) { relate_dlines(dot); });
    from_roots.sweep(related_lines_, [this](int line) { take_state_from_root(line); });
}

void Zavod::Solver::relate_round_square(int square) {
    const Site& site = sites_[square];
    if (site.clue == 1 || site.clue == 3)
        square_setall_identical(square, site.clue == 1 ? LineState::no : LineState::yes);
    if (site.yes + site.no == 2 && site.clue == site.yes + 1)
        relate_last_two(square, /*inverse=*/true);
}

/// The odd side out of a 1 or a 3 is like no other. Only the last side that is set counts as progress,
/// which is part of the fixed order of the rules.
void Zavod::Solver::square_setall_identical(int square, LineState state) {
    std::array<DsfRoot, 4> classes{};
    for (const Direction side : DIRECTIONS)
        classes[side] = linedsf_.root(beside(square, side));

    const Pass before = next_pass_;
    for (const Direction side : DIRECTIONS) {
        const auto is_alike = [&](DsfRoot other) {
            return other.root == classes[side].root && other.inverse == classes[side].inverse;
        };
        if (std::ranges::count_if(classes, is_alike) > 1) {
            next_pass_ = before;
            set_line(beside(square, side), state);
        }
    }
}

void Zavod::Solver::relate_round_dot(int dot) {
    const Site& site = sites_[dot];
    if (site.yes + site.no == 2 && site.yes < 2)
        relate_last_two(dot, /*inverse=*/site.yes == 1);
}

/// Relates the only two undecided lines round a dot or a square.
void Zavod::Solver::relate_last_two(int site, bool inverse) {
    const unsigned undecided = directions_in(site, LineState::unknown);
    const auto first = from_index<Direction>(std::countr_zero(undecided));
    const auto last = from_index<Direction>(std::bit_width(undecided) - 1);
    merge_lines(beside(site, first), beside(site, last), inverse);
}

/// The loop uses an even number of a dot's lines, so one corner's two are related as the other's are.
void Zavod::Solver::relate_across_dot(int dot) {
    if (!is_on_board(dot, VERTICAL) || !is_on_board(dot, HORIZONTAL))
        return;
    for (int dline = FIRST_CORNER; dline < DLINE_COUNT; ++dline) {
        const auto [dir1, dir2] = DLINES[dline];
        const auto [far1, far2] = DLINES[complement(dline)];
        if (const std::optional<bool> inverse = linedsf_.are_opposite(beside(dot, dir1), beside(dot, dir2)))
            merge_lines(beside(dot, far1), beside(dot, far2), *inverse);
    }
}

/// Trades what is known of a dot's dlines for relations between their lines, and back.
void Zavod::Solver::relate_dlines(int dot) {
    for (int dline = 0; dline < DLINE_COUNT; ++dline) {
        if (!is_on_board(dot, dline))
            continue;
        const int a = beside(dot, DLINES[dline].dir1);
        const int b = beside(dot, DLINES[dline].dir2);
        const bool at_least_one = sites_[dot].at_least_one[dline];
        const bool at_most_one = sites_[dot].at_most_one[dline];
        if (at_least_one && at_most_one) {
            merge_lines(a, b, /*inverse=*/true);
        } else if (const std::optional<bool> inverse = linedsf_.are_opposite(a, b); inverse == true) {
            note(&Site::at_least_one, dot, dline);
            note(&Site::at_most_one, dot, dline);
        } else if (inverse == false && (at_least_one || at_most_one)) {
            set_both(dot, dline, at_least_one ? LineState::yes : LineState::no);
        }
    }
}

void Zavod::Solver::pass_state_to_root(int line) {
    const DsfRoot root = linedsf_.root(line);
    copy_state(line, root.root, root.inverse);
}

void Zavod::Solver::take_state_from_root(int line) {
    const DsfRoot root = linedsf_.root(line);
    copy_state(root.root, line, root.inverse);
}

void Zavod::Solver::copy_state(int from, int to, bool inverse) {
    const LineState state = sites_[from].state;
    if (state != LineState::unknown)
        set_line(to, inverse ? opposite(state) : state);
}

}  // namespace corvinta
