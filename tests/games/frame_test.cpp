// The numbering of a board within its margin.
#include "games/common/frame.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvinta {
namespace {

TEST(Frame, NumbersEverySquareOnceAndStepsWithinTheMargin) {
    for (const Size board : {Size{1, 1}, Size{3, 2}, Size{2, 5}}) {
        for (const int margin : {1, 2}) {
            const Frame frame(board, margin);
            std::vector<int> seen(frame.size());
            const Rect reach = board.bounds().inset(-margin);
            EXPECT_EQ(frame.size(), reach.area());
            // Visits the board and its margin; a count of 0 would be a number left out and a 2 one
            // given twice.
            for (const Point p : reach)
                ++seen[frame.index(p)];
            EXPECT_EQ(seen, std::vector<int>(frame.size(), 1)) << "the margin takes every number left";
            // Offsets reach no further than the margin, so p + offset has a number even from a
            // corner square.
            for (const Point p : board.bounds())
                for (const Point offset : Rect::around({0, 0}, margin))
                    EXPECT_EQ(frame.index(p) + frame.step(offset), frame.index(p + offset));
        }
    }
    // Rows are 4 + 2 * 1 = 6 numbers long, so one square up is 6 back.
    const Frame frame({4, 3}, 1);
    EXPECT_EQ(frame.steps(std::array{STEP_UP, STEP_LEFT}), (std::array{-6, -1}));
}

}  // namespace
}  // namespace corvinta
