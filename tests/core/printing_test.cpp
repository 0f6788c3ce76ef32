/*
 * Prints through two back ends and compares what arrives. The first test gathers puzzles in a
 * document and lets a Recorder list the calls, which shows the page layout and the text drawn. The
 * others send drawing calls through postscript() and search the output for exact runs of commands,
 * since the order of saving, clipping and restoring decides what the paper shows.
 */
#include "core/printing.h"

#include "core/ps.h"
#include "tests/core/counter.h"

#include <gmock/gmock.h>

namespace corvinta::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Printing = CounterTest;

TEST_F(Printing, SpreadsPuzzlesOverPagesAndPutsSolutionsInTheSamePlaces) {
    // One column of two rows to a page. Three puzzles fill two pages, and two more follow for
    // solutions, each solution in the place of its puzzle. So the solution of the second puzzle is
    // in the lower row of page 3, and page 4 stays empty.
    Document doc = document_new(1, 2, 2);
    EXPECT_EQ(midend_print_puzzle(*me, doc, false).message(), "No game set up to print");
    for (const auto& [id, with_solution] : {std::pair{"40:7", false}, {"35:0", true}, {"5:3", false}}) {
        start(id);
        // The play goes on to 33, yet the page shows 0: printing uses the first position of the
        // game.
        if (with_solution)
            keys(std::string(33, '+'));
        ASSERT_FALSE(midend_print_puzzle(*me, doc, with_solution));
    }
    // The solution is worked out for the paper only and must not count as solving the running
    // game.
    EXPECT_EQ(the_host().outcome, Outcome::playing);

    Recorder paper;
    Drawing dr = drawing_new(paper);
    document_print(doc, dr);
    EXPECT_THAT(paper.calls,
                ElementsAre("document of 4", "page 1", "puzzle 0.5-40 0.333-13.3 width 80",
                            "text 0,0 size 512 colour 0 7", "puzzle 0.5-35 0.667-6.67 width 70",
                            "text 0,0 size 512 colour 0 0", "page 2", "puzzle 0.5-5 0.333-6.67 width 10",
                            "text 0,0 size 512 colour 0 3", "page 3", "puzzle 0.5-35 0.667-6.67 width 70",
                            "text 0,0 size 512 colour 0 35", "page 4"));
}

// Draws on a board of 200 by 100 that is 20 wide on paper, which gives the scale 0.1. The page is
// left open, as the tests look only for fragments of the text.
std::string postscript(bool in_colour, const auto& draw) {
    std::ostringstream out;
    PsWriter ps = ps_init(out, in_colour);
    Drawing& dr = ps_drawing_api(ps);
    print_begin_page(dr, 3);
    print_begin_puzzle(dr, {0.5F, -10, 0.5F, -5, {200, 100}, 20}, 4);
    draw(dr);
    print_end_puzzle(dr);
    return out.str();
}

TEST(PostScript, FlipsScalesAndEscapes) {
    const std::string page = postscript(true, [](Drawing& dr) {
        print_line_width(dr, 3);
        clip(dr, {0, 0, 5, 5});
        // In PostScript a new clip can only narrow the one in force. So the output restores the
        // state and saves it again before setting this one, which would otherwise be cut by the
        // first.
        clip(dr, {1, 2, 3, 4});
        draw_text(dr, {10, 30}, FONT_MONOSPACE, 12, ALIGN_H_RIGHT, print_grey_colour(dr, HATCH_SOLID, 0.5F),
                  "(a\\)");
        draw_circle(dr, {5, 5}, 2, COLOUR_NONE, print_rgb_colour(dr, HATCH_SOLID, {1, 0, 0.25F}));
    });
    EXPECT_THAT(page, HasSubstr("%%Page: 3 3\ngsave save\n2.83465 dup scale\n"));
    // PostScript counts y upwards, so y becomes 100 - y: the text at 30 lands on 70 and the circle
    // at 5 on 95. The clip edges move out by half a unit, from 1,2 to 0.5,98.5.
    EXPECT_THAT(page, HasSubstr("0.1 dup scale\n0 -100 translate\n6 setlinewidth\n"));
    EXPECT_THAT(page, HasSubstr("clip\ngrestore\ngsave\nnewpath 0.5 98.5 moveto 3 0 rlineto 0 -4 rlineto -3 "
                                "0 rlineto closepath\nclip\n"
                                "0.5 setgray\n/Courier findfont 12 scalefont setfont\n10 70 moveto\n"
                                "(\\(a\\\\\\)) dup stringwidth pop neg 0 rmoveto show\n"
                                "newpath 5 95 2 0 360 arc closepath\n1 0 0.25 setrgbcolor stroke\n"));
}

TEST(PostScript, HatchesWhatItCannotColour) {
    const auto triangle = [](Drawing& dr) {
        const int fill = print_rgb_colour(dr, HATCH_CROSS, {0, 1, 0});
        draw_polygon(dr, {{0, 0}, {9, 0}, {0, 9}}, fill, print_mono_colour(dr, 0));
    };
    // Filling uses up the path, so it is wrapped in gsave and grestore to keep the path for the
    // outline.
    EXPECT_THAT(postscript(true, triangle),
                HasSubstr("closepath\ngsave\n0 1 0 setrgbcolor fill\ngrestore\n"));
    EXPECT_THAT(postscript(false, triangle),
                HasSubstr("closepath\ngsave\ngsave clip\nnewpath\n"
                          "-100 14.1421 200 {\n  0 moveto 200 dup rlineto\n} for\n"
                          "0 14.1421 300 {\n  0 moveto 200 neg dup neg rlineto\n} for\n"
                          "0 setgray 2 setlinewidth stroke grestore\ngrestore\n0 setgray stroke\n"));
}

}  // namespace
}  // namespace corvinta::test
