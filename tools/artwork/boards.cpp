#include "tools/artwork/boards.h"

#include "core/host.h"
#include "core/midend.h"
#include "frontend/list.h"
#include "frontend/ppc.h"
#include "games/common/area.h"
#include "platform/scripted.h"

namespace corvinta::artwork {
namespace {

/// A tap or a drag, in hundredths of the board's width and height.
struct Stroke {
    Point from;
    Point to = from;
};

enum class Stage { as_set, solved };

/// Small boards, so that they still read at the size of an icon.
struct Pose {
    std::string_view id;
    Stage stage = Stage::as_set;
    std::vector<Stroke> strokes;  ///< Made before any solving.

    /// Not far above an icon's size, so that lines and digits survive the scaling down.
    int room = 96;
};

const std::array<Pose, gamecount> POSES{{
    {"5x5m2#3", Stage::solved},
    {"2#3", Stage::as_set, {{{30, 25}}, {{69, 60}}, {{30, 75}}}},
    {"4x4b25s2d0#2", Stage::solved},
    {"4x4n3#3", Stage::solved, {{{35, 35}}}},
    {"5x5#3", Stage::solved},
    {"4x4de#2", Stage::solved},
    {"3x3#2", Stage::solved},
    {"6#2"},
    {.id = "2x2#1", .stage = Stage::solved, .room = 72},
    {"4x4dn#2", Stage::solved},
    {"4x4de#2", Stage::solved},
    {"c4p3g3Bm#1",
     Stage::solved,
     {{{18, 22}, {45, 18}}, {{18, 42}, {62, 18}}, {{18, 78}, {78, 18}}, {{92, 15}}}},
    {"w3h3m2M2#1", Stage::as_set, {{{15, 50}}, {{33, 15}}, {{50, 50}}, {{68, 68}}}},
    {"8x8n8de#1", Stage::solved},
    {"4x4#3", Stage::solved},
    {"7x7cross#1"},
    {"3x3de#1", Stage::solved},
    {"3de#2", Stage::solved},
    {"5x5c3s2#2"},
    {"5x5#5", Stage::solved},
    {"3x3c#1"},
    {.id = "3x3#1", .room = 80},
    {"3x3#2"},
    {.id = "2x2#2", .room = 80},
    {"4x4#3"},
    {.id = "3x3n2o#1", .room = 80},
    {"t1x2#1"},
}};

/// The part of the board that shows more than background, with a thin margin.
graphics::Box busy_part(platform::Frame frame, Size board, graphics::Pixel background) {
    constexpr int MARGIN = 3;
    Point first{board.w, board.h};
    Point last;
    for (const Point p : board.bounds()) {
        if (frame[(p.y + offsetY) * platform::SCREEN_WIDTH + p.x + offsetX] != background) {
            first = {std::min(first.x, p.x), std::min(first.y, p.y)};
            last = {std::max(last.x, p.x), std::max(last.y, p.y)};
        }
    }
    const Rect part = board.crop(spanning(first, last).inset(-MARGIN));
    return {part.x + offsetX, part.y + offsetY, part.w, part.h};
}

}  // namespace

Picture board_of(int game) {
    const Pose& pose = POSES.at(game);
    platform::ScriptedPlatform platform;
    graphics::Screen screen(platform);
    screen.XF_LoadVectoBg(LAYER_BOARD);
    PpcDrawing backend(screen);

    const Rehearsal posing;
    host::currentGameID = GAME_FIFTEEN;  // Whose steps are shown at once.
    const MidendPtr me = midend_new(nullptr, *gamelist.at(game), &backend);
    const Error refused = midend_game_id(*me, pose.id);
    CORVINTA_ASSERT(!refused);
    midend_new_game(*me);
    const Size size = midend_size(*me, {pose.room, pose.room}, false);
    backend.start_board(size, midend_colours(*me));
    midend_redraw(*me);

    const auto on_board = [size](Point p) { return Point{p.x * size.w, p.y * size.h} / 100; };
    for (const auto& [from, to] : pose.strokes) {
        midend_process_key(*me, on_board(from), BUTTON_LEFT_PRESS);
        midend_process_key(*me, on_board(to), BUTTON_LEFT_DRAG);
        midend_process_key(*me, on_board(to), BUTTON_LEFT_RELEASE);
    }
    const Error unsolved = pose.stage == Stage::solved ? midend_solve(*me) : Error();
    CORVINTA_ASSERT(!unsolved);
    const platform::Frame frame = screen.compose();
    return {frame, busy_part(frame, size, pixel_of(midend_colours(*me)[0]))};
}

}  // namespace corvinta::artwork
