// The mid-end before play: creation, presets, sizing, colours, identifiers and configuration.
#include "core/bytes.h"
#include "core/host.h"
#include "core/midend_record.h"
#include "core/scanner.h"

#include <fmt/core.h>

#include <algorithm>

namespace corvinta {
namespace {

/// Looks up the game's environment variable: "Light Up" and "PRESETS" make LIGHTUP_PRESETS.
std::optional<std::string> game_variable(const GameDescriptor& game, std::string_view suffix) {
    std::string name;
    for (const char c : game.name)
        if (!is_space(c))
            name += is_lower(c) ? nth_char('A', c - 'a') : c;
    // Characters other than spaces and lower-case letters go into the name unchanged.
    return host::getenv(fmt::format("{}_{}", name, suffix));
}

int preferred_tilesize_of(const GameDescriptor& game) {
    // Only a wish above 0 counts, and it is cut down to MAX_TILESIZE.
    const int wish = to_int(game_variable(game, "TILESIZE").value_or(""));
    return wish > 0 ? std::min(wish, MAX_TILESIZE) : game.preferred_tilesize;
}

/// Three hexadecimal numbers of up to two digits each.
std::optional<Rgb> parse_colour(std::string_view text) {
    Scanner in(text);
    Rgb colour;
    for (float* channel : {&colour.r, &colour.g, &colour.b}) {
        // Spaces between the numbers are optional, so "ff8000" and "ff 80 00" both give 255, 128
        // and 0.
        in.take_while(is_space);
        if (!is_hex_digit(in.peek()))
            return std::nullopt;
        // A single digit stands for its own value: "f" is 15, not 255. Each channel is then scaled
        // to the range 0 to 1.
        int value = hex_value(in.next());
        if (is_hex_digit(in.peek()))
            value = 16 * value + hex_value(in.next());
        *channel = to_float(value) / 255;
    }
    return colour;
}

/// The game that is running, or else the one that is about to.
const GameIdentity* named_game(const Midend& me) {
    if (me.running)
        return &*me.running;
    return me.requested ? &*me.requested : nullptr;
}

/// What an identifier without a separator stands for.
enum IdDefault { ID_AS_PARAMS, ID_AS_SEED, ID_AS_DESC };

struct IdParts {
    std::optional<std::string_view> params, seed, desc;
};

// The first separator decides, so "7x7#12:3" has parameters "7x7" and seed "12:3". The parts are
// views into the identifier, whose text must outlive them.
IdParts split_id(std::string_view id, IdDefault bare) {
    const std::size_t cut = id.find_first_of(":#");
    if (cut != std::string_view::npos) {
        IdParts parts{.params = id.substr(0, cut)};
        (id[cut] == ':' ? parts.desc : parts.seed) = id.substr(cut + 1);
        return parts;
    }
    if (bare == ID_AS_PARAMS)
        return {.params = id};
    return bare == ID_AS_SEED ? IdParts{.seed = id} : IdParts{.desc = id};
}

// Given parameters are decoded over the long-term ones. A bare seed takes those of the waiting
// identifier, or else of the running game; a bare description takes the long-term ones.
GameParams params_of(const Midend& me, const IdParts& parts) {
    if (parts.params)
        return me.game.decode_params(me.params, *parts.params);
    if (parts.seed && me.requested)
        return me.requested->cparams;
    return parts.seed && me.running ? me.running->cparams : me.params;
}

Error midend_game_id_int(Midend& me, std::string_view id, IdDefault bare) {
    const GameDescriptor& game = me.game;
    const IdParts parts = split_id(id, bare);
    const GameParams cparams = params_of(me, parts);
    // The full check applies only without a description, when a puzzle would have to be generated
    // from these parameters.
    if (const Error error = game.validate_params(cparams, !parts.desc))
        return error;
    if (const Error error = parts.desc ? game.validate_desc(cparams, *parts.desc) : Error())
        return error;

    // Bare parameters name no puzzle. They become the long-term ones, and dropping the waiting
    // identifier makes the next game a fresh one of this kind.
    if (!parts.seed && !parts.desc) {
        me.params = cparams;
        me.requested.reset();
        return {};
    }

    // The views are copied into strings here, because the request outlives the caller's text.
    me.requested =
        GameIdentity{cparams, std::optional<std::string>(parts.seed), std::optional<std::string>(parts.desc)};
    if (parts.params) {
        // Later games take the new shape, but are generated the way the player had chosen.
        GameParams merged = game.decode_params(me.params, game.encode_params(cparams, false));
        // If the mixture is not valid the long-term parameters stay as they were, while the
        // request above still stands.
        if (!game.validate_params(merged, true))
            me.params = std::move(merged);
    }
    return {};
}

// A seed yields the same puzzle only with the same generation settings, so the parameters are
// encoded in full, unlike in desc_id.
std::string seed_id(const GameDescriptor& game, const GameIdentity& id) {
    return fmt::format("{}#{}", game.encode_params(id.cparams, true), id.seed.value_or(""));
}

std::string desc_id(const GameDescriptor& game, const GameIdentity& id) {
    return fmt::format("{}:{}", game.encode_params(id.cparams, false), id.desc.value_or(""));
}

}  // namespace

// Members are built in the order of their declaration: no_backend is ready before drawing may
// refer to it, but params and everything after it are not yet built when drawing_new receives
// this.
Midend::Midend(Frontend* fe, const GameDescriptor& descriptor, DrawingApi* api)
    : frontend(fe), game(descriptor), rng(random_new(host::get_random_seed())), interactive(api != nullptr),
      drawing(drawing_new(api ? *api : no_backend, this)), params(game.default_params()),
      preferred_tilesize(preferred_tilesize_of(game)) {}

// Defined where Midend is a complete type, so that front ends can own a MidendPtr while seeing
// only its forward declaration.
void MidendDeleter::operator()(Midend* me) const {
    std::default_delete<Midend>()(me);
}

MidendPtr midend_new(Frontend* fe, const GameDescriptor& game, DrawingApi* api) {
    return MidendPtr(std::make_unique<Midend>(fe, game, api).release());
}

void midend_set_params(Midend& me, GameParams params) {
    me.params = std::move(params);
}

GameParams midend_get_params(const Midend& me) {
    return me.params;
}

int midend_num_presets(Midend& me) {
    // The index asked for is the number of presets already held, so they are fetched as 0, 1, 2
    // and on until the game has no more.
    if (me.presets.empty())
        while (auto preset = me.game.game_fetch_preset(isize(me.presets)))
            me.presets.push_back(std::move(*preset));

    const std::string extra = game_variable(me.game, "PRESETS").value_or("");
    // Fields alternate between names and parameters: "Small:4x4:Big:9x9" offers two presets, if
    // the game accepts both. Entries with invalid parameters are skipped.
    for (Scanner in(extra); !in.at_end();) {
        const std::string_view name = in.take_field(':');
        GameParams params = me.game.decode_params(me.game.default_params(), in.take_field(':'));
        if (!me.game.validate_params(params, true))
            me.presets.push_back({std::string(name), std::move(params)});
    }
    return isize(me.presets);
}

Preset<GameParams> midend_fetch_preset(const Midend& me, int n) {
    // The list is filled by midend_num_presets, which therefore has to be called first.
    CORVINTA_ASSERT(n >= 0 && n < isize(me.presets));
    return me.presets[n];
}

int midend_tilesize(const Midend& me) {
    return me.tilesize > 0 ? me.tilesize : me.preferred_tilesize;
}

void midend_new_drawstate(Midend& me) {
    RunningGame& g = *me.running;
    // The drawstate must exist before it can be given a size, and both steps need a running game.
    g.drawstate = me.game.game_new_drawstate(me.drawing, g.history.first());
    me.game.game_set_size(me.drawing, g.drawstate, g.cparams, midend_tilesize(me));
}

Size midend_size(Midend& me, Size room, bool user_size) {
    const GameIdentity* named = named_game(me);
    const GameParams& params = named ? named->cparams : me.params;

    // A binary search in which fits is the best size so far and too_large is out of reach. With a
    // limit of 32 it starts from 1 and 33 and tries 17; if that fits, it tries 25. Size 1 is never
    // tested, so it is also the answer for a room that is too small for any board.
    int fits = 1;
    int too_large = (user_size ? MAX_TILESIZE : me.preferred_tilesize) + 1;
    while (too_large - fits > 1) {
        const int middle = (fits + too_large) / 2;
        const Size board = me.game.game_compute_size(params, middle);
        (board.w <= room.w && board.h <= room.h ? fits : too_large) = middle;
    }

    me.tilesize = fits;
    if (user_size)
        me.preferred_tilesize = fits;
    // The old drawstate was sized for the former tiles, so the running game gets a new one.
    if (me.running)
        midend_new_drawstate(me);
    return me.game.game_compute_size(params, fits);
}

Palette midend_colours(const Midend& me) {
    Palette colours = me.game.game_colours(me.frontend);
    // A variable that does not parse as a colour leaves the game's own choice in place.
    for (int i = 0; i < isize(colours); ++i)
        if (const auto text = game_variable(me.game, fmt::format("COLOUR_{}", i)))
            colours[i] = parse_colour(*text).value_or(colours[i]);
    return colours;
}

std::optional<std::string> midend_get_game_id(const Midend& me) {
    const GameIdentity* named = named_game(me);
    // A request made from a seed has no description until midend_new_game generates one, so it
    // cannot be named here yet.
    if (!named || !named->desc)
        return std::nullopt;
    return desc_id(me.game, *named);
}

Error midend_game_id(Midend& me, std::string_view id) {
    return midend_game_id_int(me, id, ID_AS_PARAMS);
}

std::optional<ConfigForm> midend_get_config(const Midend& me, ConfigRequest which) {
    const GameDescriptor& game = me.game;
    if (which == CONFIG_FOR_SETTINGS)
        return ConfigForm{fmt::format("{} configuration", game.name), game.game_configure(me.params)};

    const GameIdentity* named = named_game(me);
    if (!named)
        return std::nullopt;
    if (which == CONFIG_FOR_SEED)
        return ConfigForm{fmt::format("{} random selection", game.name),
                          {config_text("Game random seed", seed_id(game, *named))}};
    return ConfigForm{fmt::format("{} game selection", game.name),
                      {config_text("Game ID", desc_id(game, *named))}};
}

Error midend_set_config(Midend& me, ConfigRequest which, const Config& config) {
    const bool settings = which == CONFIG_FOR_SETTINGS;
    // Checked before any item is read: settings must match the game's own form, and the other
    // requests a list of one item, which makes config[0] valid below.
    if (!config_fits(config, settings ? me.game.game_configure(me.params) : Config(1)))
        return Error("Configuration list does not match this game");
    // The request only settles how text without a separator is read; with ':' or '#' in it,
    // split_id goes by that instead.
    if (!settings)
        return midend_game_id_int(me, config[0].text_value,
                                  which == CONFIG_FOR_SEED ? ID_AS_SEED : ID_AS_DESC);

    GameParams params = me.game.custom_params(config);
    // Settings are for generating later games, so they get the full check, and a refusal leaves
    // the old ones in force.
    if (const Error error = me.game.validate_params(params, true))
        return error;
    me.params = std::move(params);
    return {};
}

}  // namespace corvinta
