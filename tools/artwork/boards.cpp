#include "tools/artwork/boards.h"

#include "core/host.h"
#include "core/midend.h"
#include "frontend/list.h"
#include "frontend/ppc.h"
#include "platform/scripted.h"

namespace corvinta::artwork {
namespace {

enum class Stage { as_set, solved };

/// Small boards, so that they still read at the size of an icon.
struct Pose {
    std::string_view id;
    Stage stage = Stage::as_set;
    std::vector<std::pair<Point, Point>> strokes;  ///< Of the stylus, from press to release.
};

const std::array<Pose, gamecount> POSES{{}};

}  // namespace

Picture board_of(int game) {
    if (!gamelist.at(game))
        return {240, 240, WHITE};
    const Pose& pose = POSES.at(game);
    platform::ScriptedPlatform platform;
    graphics::Screen screen(platform);
    screen.XF_LoadVectoBg(LAYER_BOARD);
    PpcDrawing backend(screen);

    const Rehearsal posing;
    host::currentGameID = GAME_FIFTEEN;  // Whose steps are shown at once.
    const MidendPtr me = midend_new(nullptr, *gamelist.at(game), &backend);
    const Error refused = midend_game_id(
        *me, pose.id.empty() ? gamelist[game]->encode_params(midend_get_params(*me), true) + "#1" : pose.id);
    CORVINTA_ASSERT(!refused);
    midend_new_game(*me);
    const Size size = midend_size(*me, {gameWidth, gameHeight}, false);
    backend.start_board(size, midend_colours(*me));
    midend_redraw(*me);

    for (const auto& [from, to] : pose.strokes) {
        midend_process_key(*me, from, BUTTON_LEFT_PRESS);
        midend_process_key(*me, to, BUTTON_LEFT_DRAG);
        midend_process_key(*me, to, BUTTON_LEFT_RELEASE);
    }
    const Error unsolved = pose.stage == Stage::solved ? midend_solve(*me) : Error();
    CORVINTA_ASSERT(!unsolved);
    return {screen.compose(), {offsetX, offsetY, size.w, size.h}};
}

}  // namespace corvinta::artwork
