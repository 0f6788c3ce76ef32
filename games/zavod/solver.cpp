/*
 * Decides which lines of a board belong to its single loop. A run resets the sites, then
 * alternates deduction with guessing until the puzzle is decided or nothing more can be learnt.
 * Whatever a rule concludes about a line goes through `set_line`, and `decide` then updates the
 * counts round the line and queues the sites whose rules may now find more. A guess works on a
 * copy of the whole solver, so a wrong one is simply dropped; the copies share only the count of
 * suppositions left.
 */
#include "games/zavod/solver.h"

namespace corvinta {

using Status = Zavod::Solver::Status;

// Dot (x, y) sits at lattice point (2x + 1, 2y + 1), so a 4 x 4 board takes 11 x 11 sites and
// every line on the board has four neighbours within the lattice. The offsets must stay in the
// order of `Direction`, which indexes them.
Zavod::Solver::Solver(Size board)
    : board_(board), lattice_{2 * board.w + 3, 2 * board.h + 3}, offsets_{-lattice_.w, -1, 1, lattice_.w},
      sites_(lattice_.area()), dots_(lattice_.area()), clue_squares_(dots_), open_dots_(dots_),
      open_squares_(dots_), to_count_(dots_), to_pair_(dots_), dotdsf_(lattice_.area()), linedsf_(dotdsf_),
      apart_(dotdsf_), related_lines_(dots_) {
    for (const Line line : Lines(board).all())
        sites_[line_site(line)] = {.state = LineState::unknown, .on_board = true};
    for (const Point p : Size{board.w + 1, board.h + 1}.bounds()) {
        const int dot = dot_site(p);
        dots_.insert(dot);
        // Only lines of the rim are ruled out at this point, so a corner dot starts with a count
        // of 2, any other dot on the edge with 1 and an inner one with 0.
        for (const Direction direction : DIRECTIONS)
            sites_[dot].no += state_of(dot, direction) == LineState::no;
        for (int dline = 0; dline < DLINE_COUNT; ++dline)
            if (sites_[beside(dot, DLINES[dline].dir1)].on_board &&
                sites_[beside(dot, DLINES[dline].dir2)].on_board)
                sites_[dot].on_board_dlines.set(dline);
    }
    blank_ = sites_;
}

Status Zavod::Solver::solve(const Clues& clues, Difficulty diff, int guesses, std::optional<long> branches) {
    last_pass_ = from_index<Pass>(to_index(diff));
    branches_left_ = branches ? std::make_shared<long>(*branches) : nullptr;
    start(clues);
    search(guesses);
    branches_left_.reset();
    return status_;
}

Status Zavod::Solver::solve_deepening(const Clues& clues, Difficulty diff, int guesses, long branches) {
    last_pass_ = from_index<Pass>(to_index(diff));
    branches_left_ = std::make_shared<long>(branches);
    for (int depth = 0;; ++depth) {
        // Each depth starts afresh from the clues, but what earlier depths spent of `branches` is
        // not given back.
        start(clues);
        search(depth);
        if (status_ != Status::incomplete || depth == guesses || *branches_left_ <= 0)
            break;
    }
    branches_left_.reset();
    return status_;
}

Zavod::Lines Zavod::Solver::lines() const {
    Lines lines(board_);
    for (const Line line : lines.all())
        lines[line] = sites_[line_site(line)].state == LineState::yes ? LineState::yes : LineState::no;
    return lines;
}

void Zavod::Solver::start(const Clues& clues) {
    status_ = Status::incomplete;
    sites_ = blank_;
    dotdsf_ = linedsf_ = apart_;
    related_lines_.clear();
    yes_lines_ = closed_loop_ = 0;

    clue_squares_.clear();
    for (const Point p : clues.points()) {
        if (clues[p]) {
            sites_[square_site(p)].clue = *clues[p];
            // A clue of 0 goes in too. The set is what tells it from no clue, since the site's
            // number is 0 for both.
            clue_squares_.insert(square_site(p));
        }
    }
    open_dots_ = dots_;
    // Dots need no counting yet: none has a line in the loop and each has at least two undecided.
    // `decide` queues them as their lines are settled.
    open_squares_ = to_count_ = to_pair_ = clue_squares_;
    for (SiteSet* due : {&to_relate_.round_squares, &to_relate_.round_dots, &to_relate_.across_dots,
                         &to_relate_.to_roots, &to_relate_.dlines, &to_relate_.from_roots}) {
        *due = open_dots_;
        *due |= open_squares_;
    }
}

void Zavod::Solver::search(int guesses) {
    do
        deduce();
    while (status_ == Status::incomplete && guesses > 0 && guess(guesses));
}

/// Goes on to a dearer pass only while the cheaper ones find nothing.
void Zavod::Solver::deduce() {
    // Each step follows `next_pass_`, which any finding lowers to the cheapest pass that may
    // profit. The loop rule comes last, and a line it sets leads back to the easy pass; if it sets
    // none, `next_pass_` stays `none` and the loop ends.
    for (Pass pass = Pass::easy; pass != Pass::none && status_ == Status::incomplete; pass = next_pass_) {
        next_pass_ = Pass::none;
        run(pass);
        if (next_pass_ != Pass::none || status_ != Status::incomplete)
            continue;
        if (pass < last_pass_)
            next_pass_ = from_index<Pass>(to_index(pass) + 1);
        else
            loop_rule();
    }
}

void Zavod::Solver::run(Pass pass) {
    if (pass == Pass::easy)
        easy_mode_deductions();
    else if (pass == Pass::normal)
        normal_mode_deductions();
    else
        hard_mode_deductions();
}

/// Tries the ways of continuing each loose end, until one teaches something.
bool Zavod::Solver::guess(int guesses) {
    for (const Point p : Size{board_.w + 1, board_.h + 1}.bounds()) {
        const int dot = dot_site(p);
        // With no loose end on the board there is nothing to guess at, and the search ends
        // incomplete.
        if (sites_[dot].yes != 1)
            continue;
        for (const Direction direction : {LEFT, RIGHT, UP, DOWN})
            if (state_of(dot, direction) == LineState::unknown && try_line(beside(dot, direction), guesses))
                return true;
    }
    return false;
}

/// Whether supposing the line to be in the loop has ruled it out, or has ended the search.
bool Zavod::Solver::try_line(int line, int guesses) {
    if (branches_left_ && *branches_left_ <= 0)
        return false;  // Out of time, which is as good as learning nothing.
    const auto supposing = [&](LineState state) {
        if (branches_left_)
            --*branches_left_;
        Solver branch = *this;
        branch.set_line(line, state);
        branch.search(guesses - 1);
        return branch;
    };

    Solver with = supposing(LineState::yes);
    if (with.status_ == Status::incomplete)
        return false;
    if (with.status_ == Status::mistake) {
        set_line(line, LineState::no);
        return true;
    }
    if (with.status_ == Status::solved) {
        // A solution with the line proves nothing about those without it, so the opposite must
        // fail before the puzzle counts as solved.
        const Status without = supposing(LineState::no).status_;
        if (without == Status::incomplete)
            return false;
        if (without != Status::mistake)
            with.status_ = Status::ambiguous;
    }
    *this = std::move(with);
    return true;
}

/// A loop may only be closed if it is the whole solution.
void Zavod::Solver::loop_rule() {
    int shortfall = 0;
    clue_squares_.for_each(
        [&](int square) { shortfall += std::abs(sites_[square].clue - sites_[square].yes); });
    if (closed_loop_ > 0) {
        // A closed loop has as many lines as dots. If 4 lines close a loop while 6 are in use, the
        // other 2 lie outside it and the position is a mistake.
        status_ = closed_loop_ == yes_lines_ && shortfall == 0 ? Status::solved : Status::mistake;
        return;
    }

    open_dots_.for_each([&](int dot) {
        for (const Direction direction : {RIGHT, DOWN}) {
            const int line = beside(dot, direction);
            if (status_ != Status::incomplete || sites_[line].state != LineState::unknown ||
                !dotdsf_.same_class(dot, beside(line, direction)))
                continue;
            // An open path has one dot more than it has lines, so this asks whether the path holds
            // every line in use. The closing line can add one to each square beside it and no
            // more: a shortfall of 2 is met only by two squares that are each one short.
            const bool finishes = dotdsf_.size(dot) == yes_lines_ + 1 && clues_wanting(line) == shortfall;
            set_line(line, finishes ? LineState::yes : LineState::no);
            // Closing the loop here gives a solution, but other ways of going on were not ruled
            // out.
            if (finishes)
                status_ = Status::ambiguous;
        }
    });
}

/// How many of the squares beside a line are one short of their clue.
int Zavod::Solver::clues_wanting(int line) const {
    int wanting = 0;
    for (const Direction direction : DIRECTIONS) {
        const Site& site = sites_[beside(line, direction)];
        // Dots and squares without a clue never match, as their clue is 0 and `yes + 1` is at
        // least 1.
        wanting += site.clue == site.yes + 1;
    }
    return wanting;
}

// The line must still be undecided, as `set_line` ensures; otherwise its neighbours would count it
// twice.
void Zavod::Solver::decide(int line, LineState state) {
    sites_[line].state = state;
    for (const Direction direction : DIRECTIONS) {
        const int site = beside(line, direction);
        ++(state == LineState::yes ? sites_[site].yes : sites_[site].no);
        to_count_.insert(site);
        to_pair_.insert(site);
        // Of the hard pass, only relating the last two undecided lines round a dot or a square reads the
        // states for more than to see that a line it would set is set already, which this one never was.
        to_relate_.round_squares.insert(site);
        to_relate_.round_dots.insert(site);
    }
    // Copying states to and from a class's representative reads the line's own state, and the
    // representative's for every line of its class.
    const auto reread = [this](int related) {
        to_relate_.to_roots.insert(related);
        to_relate_.from_roots.insert(related);
    };
    if (linedsf_.root(line).root == line)
        linedsf_.for_each_in_class(line, reread);
    else
        reread(line);
    if (state == LineState::yes)
        merge_dots(line);
    progress(Pass::easy);
}

void Zavod::Solver::merge_dots(int line) {
    const int step = dots_.contains(beside(line, RIGHT)) ? offsets_[RIGHT] : offsets_[DOWN];
    ++yes_lines_;
    // Three sides of a single square join its 4 dots; the fourth side finds both ends in one
    // class, and that class's size, 4, is the loop's length.
    if (dotdsf_.same_class(line - step, line + step))
        closed_loop_ = dotdsf_.size(line - step);
    else
        dotdsf_.merge(line - step, line + step);
}

void Zavod::Solver::set_unknown_lines(int site, LineState state) {
    // The directions are gathered before any line is set. For 0b1010 this sets LEFT, then DOWN.
    for (unsigned undecided = directions_in(site, LineState::unknown); undecided != 0;
         undecided &= undecided - 1)
        set_line(beside(site, from_index<Direction>(std::countr_zero(undecided))), state);
}

void Zavod::Solver::set_both(int dot, int dline, LineState state) {
    set_line(beside(dot, DLINES[dline].dir1), state);
    set_line(beside(dot, DLINES[dline].dir2), state);
}

void Zavod::Solver::merge_lines(int a, int b, bool inverse) {
    // Looking first turns a contradiction into a mistake, where the merge itself would fail its
    // assertion.
    const std::optional<bool> known = linedsf_.are_opposite(a, b);
    if (!known) {
        linedsf_.merge(a, b, inverse, [this](int moved) { unsettle_relations(moved); });
        related_lines_.insert(a);
        related_lines_.insert(b);
        progress(Pass::hard);
    } else if (known != inverse) {
        status_ = Status::mistake;
    }
}

/// A line has joined another class: it has new relations to the lines round its dots and squares.
void Zavod::Solver::unsettle_relations(int line) {
    // Lines that kept their representative need no queueing here: a dot or square where one meets
    // a moved line is also beside the moved line.
    to_relate_.to_roots.insert(line);
    to_relate_.from_roots.insert(line);
    for (const Direction direction : DIRECTIONS) {
        const int site = beside(line, direction);
        to_relate_.round_squares.insert(site);
        to_relate_.round_dots.insert(site);
        to_relate_.across_dots.insert(site);
        to_relate_.dlines.insert(site);
    }
}

}  // namespace corvinta
