/*
 * Collects puzzles in a Document and prints them in a grid, page by page, through a Drawing.
 * midend_print_puzzle adds the game at hand; document_print then walks the pages, and walks them a
 * second time if there are solutions. For each page, one pass over the puzzles measures the
 * columns and rows, and another places and draws.
 */
#include "core/printing.h"

#include "core/midend_record.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace corvinta {
namespace {

using Puzzle = Document::Puzzle;

/// Large enough that whole pixels do not show on paper.
constexpr int PRINT_TILESIZE = 512;

PrintSize printed_size(const Document& doc, const Puzzle& puzzle) {
    const PrintSize size = puzzle.game->game_print_size(puzzle.params);
    return {size.w * doc.user_scale, size.h * doc.user_scale};
}

/// The columns, or the rows, of a page. The room that they leave is shared out as equal gaps.
class Lanes {
public:
    explicit Lanes(int count) : widths_(count) {}

    void make_room(int lane, float width) { widths_[lane] = std::max(widths_[lane], width); }

    /// Where something centred in the lane starts: a fraction of the page, plus millimetres.
    [[nodiscard]] std::pair<float, float> place(int lane, float width) const {
        // With lanes of 50 and 70 mm on a page 210 mm wide, each gap is (210 - 120) / 3 = 30. Lane
        // 1 gets 2/3 of the page, 140, plus 50 - 2/3 * 120 = -30, so it starts at 110: gap, lane
        // 0, gap.
        const float fraction = to_float(lane + 1) / to_float(widths_.size() + 1);
        const float total = std::accumulate(widths_.begin(), widths_.end(), 0.0F);
        const float start = std::accumulate(widths_.begin(), widths_.begin() + lane, -fraction * total);
        return {fraction, start + (widths_[lane] - width) / 2};
    }

private:
    std::vector<float> widths_;
};

void print_page(const Document& doc, Drawing& dr, std::span<const Puzzle> puzzles, GameState Puzzle::*shown) {
    Lanes columns(doc.across);
    Lanes rows(doc.down);
    // Puzzles without a solution are measured too, so that the others keep their places on the
    // solution page.
    for (int i = 0; i < isize(puzzles); ++i) {
        const PrintSize size = printed_size(doc, puzzles[i]);
        columns.make_room(i % doc.across, size.w);
        rows.make_room(i / doc.across, size.h);
    }

    for (int i = 0; i < isize(puzzles); ++i) {
        const Puzzle& puzzle = puzzles[i];
        if (!(puzzle.*shown))
            continue;
        const PrintSize size = printed_size(doc, puzzle);
        const auto [xm, xc] = columns.place(i % doc.across, size.w);
        const auto [ym, yc] = rows.place(i / doc.across, size.h);
        const Size pixels = puzzle.game->game_compute_size(puzzle.params, PRINT_TILESIZE);

        print_begin_puzzle(dr, {xm, xc, ym, yc, pixels, size.w}, doc.user_scale);
        puzzle.game->game_print(dr, puzzle.*shown, PRINT_TILESIZE);
        print_end_puzzle(dr);
    }
}

}  // namespace

Document document_new(int across, int down, float user_scale) {
    CORVINTA_ASSERT(across > 0 && down > 0);
    return {across, down, user_scale};
}

void document_add_puzzle(Document& doc, const GameDescriptor& game, GameParams params, GameState state,
                         GameState solution) {
    // Only the descriptor's address is kept, so `game` has to outlive the document.
    doc.puzzles.push_back({&game, std::move(params), std::move(state), std::move(solution)});
}

void document_print(const Document& doc, Drawing& dr) {
    const int per_page = doc.across * doc.down;
    const int npuzzles = isize(doc.puzzles);
    // Rounds up: 7 puzzles at 6 a page make (7 + 5) / 6 = 2 pages. An empty document has 0, and
    // the loop that divides by `pages` is then not entered.
    const int pages = (npuzzles + per_page - 1) / per_page;
    const bool has_solutions =
        std::ranges::any_of(doc.puzzles, [](const Puzzle& p) { return p.solution != nullptr; });
    const int all_pages = has_solutions ? 2 * pages : pages;

    print_begin_doc(dr, all_pages);
    for (int page = 0; page < all_pages; ++page) {
        // Solution pages go through the same puzzles again: with 2 pages of 6, page 3 is 3 % 2 = 1
        // and starts at puzzle 6.
        const int first = page % pages * per_page;
        print_begin_page(dr, page + 1);
        print_page(doc, dr, std::span(doc.puzzles).subspan(first, std::min(per_page, npuzzles - first)),
                   page < pages ? &Puzzle::state : &Puzzle::solution);
        print_end_page(dr, page + 1);
    }
    print_end_doc(dr);
}

// The document is changed only in the last step, so a refusal or a failed search for a solution
// leaves it as it was.
Error midend_print_puzzle(const Midend& me, Document& doc, bool with_solution) {
    if (!me.running)
        return Error("No game set up to print");
    if (!me.game.can_print)
        return Error("This game does not support printing");

    GameState solution;
    if (with_solution) {
        const Result<SolveStep> step = midend_find_solution(me);
        if (!step)
            return step.error();
        solution = step->entry.state;
    }
    document_add_puzzle(doc, me.game, me.running->cparams, me.running->history.first(), std::move(solution));
    return {};
}

}  // namespace corvinta
