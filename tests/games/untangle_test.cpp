/*
 * Drags the points of small Untangle graphs, checks when the lines count as crossed, and looks at
 * the colours drawn. Positions are fractions: x,y/d means x/d and y/d in tiles, and a drag records
 * pixels over the tile size. The crossing test is called directly with values at the edge of its
 * range, since winning depends on it.
 */
#include "games/untangle/untangle.h"

#include "tests/support/testing.h"

namespace corvinta::test {
namespace {

/// Two diagonals of a diamond, on a board of 192 pixels.
constexpr std::string_view CROSS = "4:0-2,1-3";
// Points start on a circle, numbered clockwise from the top, so this is point 0, RIGHT is 1 and
// LEFT is 3.
constexpr Point TOP{96, 14};
constexpr Point RIGHT{178, 96};
constexpr Point LEFT{14, 96};

constexpr int COL_POINT = 3;
constexpr int COL_DRAGGED = 4;
constexpr int COL_NEIGHBOUR = 5;

TEST(Untangle, SeedsKeepTheirPuzzles) {
    expect_seeds(untangle,
                 {
                     {"6", "1", "0-1,0-2,0-4,0-5,1-2,1-3,1-5,2-3,4-5"},
                     {"10", "2", "0-1,0-2,0-6,0-9,1-2,1-8,2-5,2-6,3-4,3-5,3-6,4-5,4-7,4-8,5-8,6-9,7-8"},
                     // Its first numbering leaves nothing crossed, and the second shuffles that one again.
                     {"4", "1", "0-2,0-3,1-2,1-3,2-3"},
                 });
}

TEST(Untangle, RefusesBadText) {
    // The same edge given twice, even reversed, is accepted, and so is a graph without edges.
    expect_refusals(untangle, {
                                  {"3", "Number of points must be at least four"},
                                  {"2000000000", "The board is too large"},
                                  {"4:0-4", "Number out of range in game description"},
                                  {"4:-1-2", "Number out of range in game description"},
                                  {"4:0,1", "Expected '-' after number in game description"},
                                  {"4:0-1-2", "Expected ',' after number in game description"},
                                  {"4:2-2", "Point joined to itself in game description"},
                                  {"4:3-1,1-3", ""},
                                  {"4:", ""},
                              });
    // The points are 0 to 3, so P4 and P-1 do not exist. A denominator of 0 is refused too.
    expect_refused_moves(Player(untangle, CROSS), {"S", "S;", "P4:1,1/1", "P-1:1,1/1", "P0:1,1", "P0:1,1/0",
                                                   "P0:1,1/1;x", "P0:1,1/4097", "P0:2049,1/1"});
}

TEST(Untangle, CrossingIsExact) {
    constexpr int D = MAX_TILESIZE;
    // Over the denominator D this is the largest coordinate, so the products in the crossing test
    // come out huge and an overflow or a rounding would show.
    constexpr int FAR = Untangle::MAX_COORDINATE * D;
    const struct {
        std::string_view what;
        Untangle::Segment s, t;
        // Touching counts as crossing. Short of a T, the end (1, 63/64) misses the diagonal by
        // 1/64, which has to be enough. A segment may also have no length, as with both ends at
        // (3, 3).
        bool cross;
    } table[]{
        {"an X", {{0, 0, 1}, {2, 2, 1}}, {{0, 4, 2}, {6, 0, 3}}, true},
        {"a T", {{0, 0, 1}, {2, 0, 1}}, {{3, 0, 3}, {1, 1, 1}}, true},
        {"short of a T", {{0, 0, 1}, {2, 2, 1}}, {{64, 63, 64}, {2, 0, 1}}, false},
        {"overlapping", {{0, 0, 2}, {8, 0, 2}}, {{64, 0, 64}, {128, 0, 64}}, true},
        {"apart on one line", {{0, 0, 64}, {64, 0, 64}}, {{4, 0, 2}, {6, 0, 2}}, false},
        {"end to end", {{0, 0, 64}, {0, 64, 64}}, {{0, 2, 2}, {0, 6, 2}}, true},
        {"a point beyond the end", {{3, 3, 1}, {6, 6, 2}}, {{0, 0, 1}, {2, 2, 1}}, false},
        {"huge, touching", {{-FAR, -FAR, D}, {FAR, FAR, D}}, {{FAR, -FAR, D}, {FAR - 1, FAR - 1, D}}, true},
        {"huge, missing", {{-FAR, -FAR, D}, {FAR, FAR, D}}, {{FAR, -FAR, D}, {FAR, FAR - 1, D}}, false},
    };
    for (const auto& [what, s, t, cross] : table) {
        EXPECT_EQ(Untangle::cross(s, t), cross) << what;
        // The answer must not depend on which segment comes first.
        EXPECT_EQ(Untangle::cross(t, s), cross) << what;
    }
}

TEST(Untangle, IsWonByDragging) {
    Player player(untangle, CROSS);
    // Thirteen pixels from the point is too far to pick it up; twelve, used below, is near enough.
    player.drag(TOP + Point{0, 13}, {96, 120});
    // The board ends at pixel 191, so a drop at 192 is undone.
    player.drag(TOP, {96, 192});
    EXPECT_FALSE(player.history().can_undo()) << "out of reach, then dropped off the board";

    player.drag(TOP + Point{0, 12}, {96, 96});
    // The point goes to where the pointer is, without the 12 pixels by which the press missed it.
    // With tiles of 64 this is (1.5, 1.5), right on the line from LEFT to RIGHT.
    EXPECT_EQ(player.last_move(), "P0:96,96/64");
    EXPECT_EQ(player.outcome(), Outcome::playing) << "a point on an edge is a crossing";

    // One pixel lower, the line to the bottom point no longer touches the other.
    player.drag({96, 96}, {96, 97});
    EXPECT_EQ(player.outcome(), Outcome::solved);
}

TEST(Untangle, ShowsTheDraggedPointAndItsNeighbours) {
    Player player(untangle, CROSS);
    // Press and drag are sent without a release, so the point is still held when the colours are
    // read. LEFT is joined to RIGHT but not to TOP.
    player.event(LEFT, BUTTON_LEFT_PRESS);
    player.event({40, 40}, BUTTON_LEFT_DRAG);
    EXPECT_TRUE(player.shows({40, 40}, COL_DRAGGED));
    EXPECT_TRUE(player.shows(RIGHT, COL_NEIGHBOUR));
    EXPECT_TRUE(player.shows(TOP, COL_POINT));
    EXPECT_FALSE(player.shows(LEFT, COL_POINT));
}

TEST(Untangle, SolveTurnsTheSolutionTowardsThePlayersLayout) {
    const Untangle::State state = *Untangle::parse_desc({4}, "0-1");
    const auto solve = [&](const Aux& aux) { return Untangle::solve_game(state, state, aux); };
    // The stored layout has point 0 on the left and point 1 at the bottom, while the player's has
    // them at the top and on the right. Swapping x and y brings them there: 1,3/2 becomes 3,1/2.
    // Point 3 lies in the centre and stays.
    EXPECT_EQ(*solve("S;P0:1,3/2;P1:3,5/2;P2:5,3/2;P3:3,3/2"), "S;P0:3,1/2;P1:5,3/2;P2:3,5/2;P3:3,3/2");
    // Points have to be listed in order without gaps; here 2 follows 0.
    EXPECT_EQ(solve("S;P0:1,3/2;P2:3,5/2").error().message(), "Internal error: aux_info badly formatted");
    EXPECT_EQ(solve(std::nullopt).error().message(), "Solution not known for this puzzle");
}

}  // namespace
}  // namespace corvinta::test
