/*
 * Answers questions about a game from its descriptor alone, with parameters passed in and out as
 * text. Nothing here keeps state between calls.
 */
#include "tests/support/games.h"

#include "core/midend.h"
#include "core/numeric.h"

#include <algorithm>

namespace corvinta::test {

const GameDescriptor* find_game(std::string_view source_name) {
    const auto* found = std::ranges::find(SOURCE_NAMES, source_name);
    // The place of the name is also the index into gamelist, so both lists must keep the same
    // order.
    return found == SOURCE_NAMES.end() ? nullptr : gamelist[found - SOURCE_NAMES.begin()];
}

GameParams params_of(const GameDescriptor& game, std::string_view text) {
    return game.decode_params(game.default_params(), text);
}

std::vector<std::string> preset_strings(const GameDescriptor& game) {
    std::vector<std::string> strings;
    // The number of strings so far is the next index to ask for, and the first empty answer ends
    // the list.
    while (const auto preset = game.game_fetch_preset(isize(strings)))
        strings.push_back(game.encode_params(preset->params, true));
    return strings;
}

std::vector<std::string> playable_parameters(const GameDescriptor& game) {
    std::vector<std::string> strings = preset_strings(game);
    if (strings.empty())
        strings.push_back(game.encode_params(game.default_params(), true));
    return strings;
}

Result<std::string> generate(const GameDescriptor& game, std::string_view params, std::string_view seed) {
    const GameParams decoded = params_of(game, params);
    if (const Error error = game.validate_params(decoded, true))
        return error;
    // Has to outlive the call to the generator below, which is meant to run inside it.
    const Rehearsal generating;
    RandomState rs = random_new(seed);
    return game.new_game_desc(decoded, rs, false).desc;
}

std::string_view refusal(const GameDescriptor& game, std::string_view id) {
    // A mid-end made for this one question, so no game in progress is touched.
    return midend_game_id(*midend_new(nullptr, game, nullptr), id).message();
}

}  // namespace corvinta::test
