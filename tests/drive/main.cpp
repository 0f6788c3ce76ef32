// A scripted host: `drive GAME` reads one command a line and answers each with one line,
// "ok", "ok TEXT" or "error MESSAGE".
//
//     presets                the presets' parameter strings
//     generate PARAMS SEED   the description that the seed gives
//     start ID               starts a game on a board of at most 240 x 240
//     id, text               the running game's identifier, and its text picture with \n for line feeds
//     event X Y CODE         one input event (core/input.h), in board pixels
//     solve, restart
//     save FILE, load FILE
//     print FILE             PostScript, with the solution where there is one
//     shot FILE              the screen as a PNG
//     outcome                playing, solved or lost
#include "core/scanner.h"
#include "tests/support/games.h"
#include "tests/support/player.h"
#include "tools/png_writer/png_writer.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <sstream>

namespace corvinta::test {
namespace {

using Answer = Result<std::string>;

Answer answer_of(Error error) {
    return error ? Answer(error) : Answer("");
}

Answer write_file(std::string_view path, const std::string& contents) {
    std::ofstream out{std::string(path), std::ios::binary};
    out << contents << std::flush;
    return answer_of(out ? Error() : Error("Cannot write the file"));
}

Answer load(Player& player, std::string_view path) {
    const std::ifstream in{std::string(path), std::ios::binary};
    if (!in)
        return Error("Cannot read the file");
    std::ostringstream contents;
    contents << in.rdbuf();
    return answer_of(player.load(contents.str()));
}

Answer event(Player& player, Scanner arguments) {
    const auto x = arguments.integer();
    const auto y = arguments.integer();
    const auto code = arguments.integer();
    if (!x || !y || !code)
        return Error("Expected X Y CODE");
    player.event({*x, *y}, *code);
    return "";
}

/// No time passes between commands, so an animated Solve is taken to its end at once.
Answer solve(Player& player) {
    if (const Error error = player.solve())
        return error;
    if (const float length = player.midend().running->anim.length; length > 0)
        midend_timer(player.midend(), length);
    return "";
}

Answer shot(Player& player, std::string_view path) try {
    tools::write_png(path, player.screenshot());
    return "";
} catch (const std::runtime_error&) {
    return Error("Cannot write the file");
}

Answer obey_in_game(Player& player, std::string_view command, Scanner arguments) {
    if (command == "id")
        return player.id();
    if (command == "text")
        return player.midend().game.can_format_as_text ? Answer(player.text())
                                                       : Error("This game has no text form");
    if (command == "event")
        return event(player, arguments);
    if (command == "restart") {
        player.restart();
        return "";
    }
    if (command == "save")
        return write_file(arguments.rest(), player.save());
    return Error("Unknown command");
}

Answer obey(Player& player, std::string_view line) {
    const GameDescriptor& game = player.midend().game;
    Scanner in(line);
    const std::string_view command = in.take_field(' ');
    if (command == "presets")
        return fmt::format("{}", fmt::join(preset_strings(game), " "));
    if (command == "generate") {
        const std::string_view params = in.take_field(' ');
        return generate(game, params, in.rest());
    }
    if (command == "start")
        return answer_of(player.start(in.rest()));
    if (command == "load")
        return load(player, in.rest());
    if (command == "solve")
        return solve(player);
    if (command == "print") {
        const Result<std::string> page = player.print();
        return page ? write_file(in.rest(), *page) : page;
    }
    if (command == "shot")
        return shot(player, in.rest());
    if (command == "outcome")
        return std::array{"playing", "solved", "lost"}[to_index(player.outcome())];
    return player.midend().running ? obey_in_game(player, command, in) : Error("No game is running");
}

std::string on_one_line(std::string_view text) {
    std::string line;
    for (const char c : text)
        line += c == '\n' ? std::string("\\n") : std::string(1, c);
    return line;
}

}  // namespace
}  // namespace corvinta::test

int main(int argc, char** argv) {
    using namespace corvinta::test;
    const corvinta::GameDescriptor* game = argc == 2 ? find_game(argv[1]) : nullptr;
    if (!game) {
        fmt::print(stderr, "usage: drive GAME, where GAME is one of: {}\n", fmt::join(SOURCE_NAMES, " "));
        return 2;
    }

    Player player(*game);
    for (std::string line; std::getline(std::cin, line);) {
        const Answer answer = obey(player, line);
        if (answer)
            std::cout << (answer->empty() ? "ok" : "ok ") << on_one_line(*answer) << std::endl;
        else
            std::cout << "error " << answer.error().message() << std::endl;
    }
}
