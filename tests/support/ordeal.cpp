/*
 * Runs a script against one game through a Player and asserts what must hold whatever the script
 * says. Each line goes to start, load or play, and whenever a game is running afterwards,
 * follow_up puts its position through undo, redo, Solve, printing and saving. Whatever may be
 * refused goes through attempt, which compares saves. Boards are measured before they are started
 * or loaded.
 */
#include "tests/support/ordeal.h"

#include "core/host.h"
#include "core/savefile.h"
#include "core/scanner.h"
#include "tests/support/games.h"
#include "tests/support/player.h"

#include <sstream>

namespace corvinta::test {
namespace {

/// In tiles, border included.
constexpr int LARGEST_TO_GENERATE = 8;
constexpr int LARGEST_TO_PLAY = 13;

/// Of anything else that parameters count: points, colours, shuffling moves.
constexpr int LARGEST_NUMBER = 100;

bool is_too_large(const GameDescriptor& game, const GameParams& params, int tiles) {
    if (game.validate_params(params, false))
        return false;  // It will be refused, which takes no time.
    // Measured in the encoded text, which serves every game without knowledge of its own parameter
    // type. In 7x150 the 7 passes and the 150 is over the limit.
    const std::string text = game.encode_params(params, true);
    for (Scanner in(text); !in.at_end(); in.next())
        if (in.digits().value_or(0) > LARGEST_NUMBER)
            return true;
    constexpr int TILESIZE = 32;
    // For 8 tiles the longer side may have up to 8 * 32 = 256 pixels.
    const Size pixels = game.game_compute_size(params, TILESIZE);
    return std::max(pixels.w, pixels.h) > tiles * TILESIZE;
}

class Ordeal {
public:
    explicit Ordeal(const GameDescriptor& game) : game_(game), player_(game) {}

    void run(Scanner script) {
        // Empty and unknown lines count towards the 12 as well. A load takes all that is left, so
        // it is the last command.
        for (int commands = 0; !script.at_end() && commands < 12; ++commands) {
            Scanner line(script.take_field('\n'));
            const std::string_view command = line.take_field(' ');
            if (command == "id")
                start(line.rest());
            else if (command == "load")
                load(std::string(script.take(isize(script.rest()))));
            else if (is_running())
                play(command, line);
            if (is_running())
                follow_up();
        }
    }

private:
    [[nodiscard]] bool is_running() const { return player_.midend().running.has_value(); }

    /// An attempt that is refused must have changed nothing.
    void attempt(const auto& action) {
        // Also taken when no game has been started yet, so saving has to work then too.
        const std::string before = player_.save();
        const Error refused = action();
        CORVINTA_ASSERT(!refused || player_.save() == before);
    }

    void start(std::string_view id) {
        // With 5x5:abc the board is described and may have 13 tiles; 5x5#abc and a bare 5x5 have
        // to be generated, so their limit is 8.
        const std::size_t cut = id.find_first_of(":#");
        const bool described = cut != std::string_view::npos && id[cut] == ':';
        // What the identifier leaves out is taken from the mid-end's current parameters, not from
        // the game's defaults.
        const GameParams params = game_.decode_params(midend_get_params(player_.midend()), id.substr(0, cut));
        if (!is_too_large(game_, params, described ? LARGEST_TO_PLAY : LARGEST_TO_GENERATE))
            attempt([&] { return player_.start(id); });
        else
            std::ignore = refusal(game_, id);
    }

    [[nodiscard]] Result<SaveFile> read(const std::string& text) const {
        std::istringstream in(text);
        return read_savefile(in, game_.name);
    }

    void load(const std::string& text) {
        const Result<SaveFile> file = read(text);
        // A file that cannot be read goes to the player all the same, which has to refuse it and
        // stay unchanged. One without cparams is measured by the game's defaults.
        if (!file || !is_too_large(game_, params_of(game_, file->cparams.value_or("")), LARGEST_TO_PLAY))
            attempt([&] { return player_.load(text); });
    }

    void play(std::string_view command, Scanner arguments) {
        if (command == "event") {
            const int x = arguments.integer().value_or(0);
            const int y = arguments.integer().value_or(0);
            const int code = arguments.integer().value_or(0);
            // These keys would generate a board from the current parameters, which may have up to
            // 13 tiles. The last is Ctrl+N, 78 - 64 = 14.
            const bool asks_for_new_game = code == 'n' || code == 'N' || code == 'N' - '@';
            if (!asks_for_new_game)
                player_.event({x, y}, code);
        } else if (command == "play") {
            RandomState rs = random_new(arguments.rest());
            for (int i = 0; i < 12; ++i)
                player_.random_gesture(rs);
        } else {
            reload_with(command, std::string(arguments.rest()));
        }
    }

    void reload_with(std::string_view part, const std::string& text) {
        // Relies on the player's own save being readable.
        SaveFile file = *read(player_.save());
        if (part == "ui") {
            file.ui = text;
        } else if (part == "aux") {
            file.auxinfo = text;
        } else if (part == "move") {
            // statepos is one more than the number of steps done. At 4, the first three steps
            // stay, any that could be redone are dropped, the new one becomes the fourth and
            // statepos ends at 5.
            file.steps.resize(file.statepos++ - 1);
            file.steps.push_back({MoveType::MOVE, text});
        } else {
            return;
        }
        std::ostringstream out;
        write_savefile(out, game_.name, file);
        // Goes through the size limit and the comparison of saves like any other file.
        load(out.str());
    }

    /// Leaves the position as it found it, with its last step shown in slow motion both ways.
    void follow_up() {
        Midend& me = player_.midend();
        std::ignore = player_.text();
        if (player_.history().can_undo()) {
            player_.undo();
            midend_freeze_timer(me, 0.3F);
            player_.redo();
            midend_freeze_timer(me, 0.7F);
        }
        // An empty error means that Solve worked and added a step, which the undo at the end takes
        // back.
        const bool solved = !player_.solve();
        midend_timer(me, 0.1F);
        if (game_.can_print) {
            DrawingApi paper;
            Drawing dr = drawing_new(paper);
            game_.game_print(dr, player_.history().current(), 512);
        }

        // Saved before that undo, so the solving step has to survive the round trip into a new
        // mid-end as well.
        std::istringstream saved(player_.save());
        const Error refused = midend_deserialise(*midend_new(nullptr, game_, nullptr), saved);
        CORVINTA_ASSERT(!refused);
        if (solved)
            player_.undo();
    }

    const GameDescriptor& game_;
    Player player_;
};

}  // namespace

void run_ordeal(std::string_view script) {
    Scanner in(script);
    if (const GameDescriptor* game = find_game(in.take_field('\n'))) {
        // The identifier is global, so it is put back afterwards for whatever runs next.
        const int before =
            std::exchange(host::currentGameID, GAME_TWIDDLE);  // Has every game animate its steps.
        Ordeal(*game).run(in);
        host::currentGameID = before;
    }
}

}  // namespace corvinta::test
