/*
 * Rolls solids over grids of triangles and squares, and checks the text formats, the choice of
 * direction, the swapping of blue between faces and cells, and the geometry of a roll. Taps go
 * through a Player and are aimed with the scale and origin of its draw state, so they follow the
 * solid as it moves. The last two tests call execute_move on bare states instead, which lets them
 * set fields that no move could set.
 */
#include "games/cube/cube.h"

#include "tests/support/testing.h"

#include <set>

namespace corvinta::test {
namespace {

/// Taps that far from the centre of the solid's cell, and gives the move that this made.
std::string tap_towards(Player& player, Point way) {
    // The cell's centre is in the grid's own units; scale and origin turn it into pixels.
    const auto& ds = unbox<Cube::DrawState>(player.midend().running->drawstate);
    const Cube::Vec centre = player.state<Cube>().cell().centre;
    const int before = player.history().statepos();
    player.tap(ds.origin + Point{truncate(ds.scale * centre.x), truncate(ds.scale * centre.y)} + way);
    // A tap that makes no move leaves the history where it was, and last_move() would then report
    // an older move.
    return player.history().statepos() == before ? "" : player.last_move();
}

TEST(Cube, SeedsKeepTheirPuzzles) {
    // The hex digits hold one bit for each cell and the number after the comma is the starting
    // cell. 048F has six bits set, one for each face of the cube, and 0498 has four for the
    // tetrahedron.
    expect_seeds(cube, {
                           {"t1x2", "1", "0498,3"},
                           {"t3x4", "2", "0080002004020000000,5"},
                           {"c4x4", "3", "048F,10"},
                       });
}

TEST(Cube, RefusesBadText) {
    // Nine cells at four to a digit take three hex digits, so F0 is too short, and F000 has a
    // digit where the comma should be.
    expect_refusals(cube, {
                              {"c0x9", "Both grid dimensions must be greater than zero"},
                              {"t0x0", "At least one grid dimension must be greater than zero"},
                              {"t5x-1", "Grid dimensions may not be negative"},
                              {"i16384x0", "The board is too large"},
                              {"c2x2", "Not enough grid space to place all blue faces"},
                              {"c2x3", "Not enough space to place the solid on an empty square"},
                              {"t2x0", "Not enough space to place the solid on an empty square"},
                              {"t3x0", ""},
                              {"c3x3:F0,1", "Not enough hex digits at start of string"},
                              {"c3x3:F000,1", "Expected ',' after hex digits"},
                              {"c3x3:f00,-1", "Expected decimal integer after ','"},
                          });
    // A starting cell of 99 on a board of nine is taken, and the refusal of L and U then fits the
    // top left corner.
    expect_refused_moves(Player(cube, "c3x3:FFF,99"), {"", "L", "U", "r"});
    expect_refused_moves(Player(cube, "t1x2:FFFF,6"), {"U"});
}

TEST(Cube, TapsAndKeysChooseAnEdgeOfTheCell) {
    constexpr std::string_view SQUARE = "c3x3:FFF,4";
    constexpr std::string_view POINTING_UP = "t2x2:FFFFFF,3";
    constexpr std::string_view POINTING_DOWN = "t2x2:FFFFFF,6";
    const struct {
        std::string_view id;
        Point way;
        char keypad;
        std::string_view move;
    } table[]{
        {SQUARE, {-30, 25}, '4', "L"},         {SQUARE, {25, -30}, '8', "U"},
        {SQUARE, {30, -25}, '6', "R"},         {SQUARE, {0, 0}, '9', ""},
        {POINTING_UP, {-5, -30}, '7', "L"},    {POINTING_UP, {30, 14}, '9', "R"},
        {POINTING_UP, {-30, 21}, '1', "D"},    {POINTING_DOWN, {5, 30}, '3', "R"},
        {POINTING_DOWN, {-30, -14}, '1', "L"}, {POINTING_DOWN, {30, -21}, '9', "U"},
    };
    for (const auto& [id, way, keypad, move] : table) {
        Player player(cube, id);
        EXPECT_EQ(tap_towards(player, way), move) << id;
        // The key has to start from the same cell as the tap. Where the tap made no move, there is
        // nothing to undo.
        player.undo();
        player.key(KEYMOD_KEYPAD | keypad);
        // The history can be undone only if the key made a move, so an ignored key counts as an
        // empty move.
        EXPECT_EQ(player.history().can_undo() ? player.last_move() : "", move) << id << keypad;
    }
}

TEST(Cube, IsWonByTapsAndThenSwapsNoMore) {
    // Four faces land along the top row, the other two down the last column with a blue one between them.
    Player player(cube, "c5x4:78421,0");
    // The digits 78421 colour cells 1 to 4, 9, 14 and 19. These six rolls end on cell 14 with five
    // faces blue: the face that lands there was already coloured on cell 2, so cell 14 keeps its
    // blue.
    for (const Point step : {STEP_RIGHT, STEP_RIGHT, STEP_RIGHT, STEP_RIGHT, STEP_DOWN, STEP_DOWN})
        tap_towards(player, step * 20);
    EXPECT_EQ(player.outcome(), Outcome::playing);
    tap_towards(player, STEP_DOWN * 20);
    EXPECT_EQ(player.outcome(), Outcome::solved);

    const std::vector<bool> blue_cells = player.state<Cube>().blue_cells;
    EXPECT_EQ(std::ranges::count(blue_cells, true), 1);
    // Before the win, a blue face landing on a plain cell would have given its colour back. Now
    // the roll is allowed but changes no cell, and the count in the status stays at 7.
    EXPECT_EQ(tap_towards(player, STEP_LEFT * 20), "L");
    EXPECT_EQ(player.state<Cube>().blue_cells, blue_cells);
    EXPECT_EQ(player.status(), "COMPLETED! Moves: 7");
}

TEST(Cube, ARollEndsWithTheSolidOnTheNextCell) {
    for (const std::string_view id : {"t2x2:FFFFFF,3", "o2x2:FFFFFF,6", "i2x2:FFFFFF,3", "c3x3:FFF,4"}) {
        const Cube::State before = Player(cube, id).state<Cube>();
        const Cube::Solid& solid = Cube::solid_of(before.params);
        for (const std::string_view move : {"L", "R", "U", "D"}) {
            // A direction that is refused leaves the starting state, which then has to pass the
            // same check.
            const Cube::State after = Cube::execute_move(before, move).value_or(before);
            // Tips the solid from its old cell by the recorded edge and angle. Each corner of the
            // new cell must meet one of the tipped corners, or the animation would end beside the
            // cell on which the solid is then drawn.
            const auto landed = solid.tipped(before.cell(), after.last_roll.edge, after.last_roll.angle);
            for (const Cube::Vec corner : after.cell().corners())
                EXPECT_TRUE(std::ranges::any_of(landed, [&](Cube::Vec v) { return v.coincides(corner); }))
                    << id << move;
        }
    }
}

TEST(Cube, AFaceGoesAllRoundTheSolidButLandsOnOneClassOfCell) {
    for (const std::string params : {"t2x2", "t0x4", "c4x4", "o2x2", "i3x3"}) {
        SCOPED_TRACE(params);
        Cube::State state = Player(cube, params + "#1").state<Cube>();
        // A completed game swaps no more colours, so the one face made blue below stays the only
        // one through all the rolls.
        state.completed = 1;
        const int bottom = Cube::solid_of(state.params).bottom_face();
        state.blue_faces[bottom] = true;

        RandomState rs = random_new(params);
        std::set<int> classes_stood_on;
        std::set<std::vector<bool>> places;
        for (int roll = 0; roll < 2000; ++roll) {
            state = Cube::execute_move(state, Cube::MOVE_LETTERS.substr(random_upto(rs, 4))).value_or(state);
            // With a single blue face, each different vector is a different place of that face on
            // the solid.
            places.insert(state.blue_faces);
            if (state.blue_faces[bottom])
                classes_stood_on.insert(state.cell().colour_class);
        }
        // The face has been in every place, the bottom included, yet each cell it lay on belonged
        // to the same class.
        EXPECT_EQ(places.size(), state.blue_faces.size());
        EXPECT_EQ(isize(classes_stood_on), 1);
    }
}

}  // namespace
}  // namespace corvinta::test
