// The games in menu order. A game's place here is its index everywhere in the program.
#pragma once

#include "core/descriptor.h"

#include <array>
#include <string_view>

namespace corvinta {

/// Down each column of each menu page.
enum GameIndex {
    GAME_BRIDGES,
    GAME_ZAVIDADE,
    GAME_LIGHTUP,
    GAME_MINES,
    GAME_PATTERN,
    GAME_TENTS,
    GAME_NET,
    GAME_UNTANGLE,
    GAME_SOLO,
    GAME_GALAXIES,
    GAME_ZAVOD,
    GAME_GUESS,
    GAME_BLACKBOX,
    GAME_MAP,
    GAME_FILLING,
    GAME_PEGS,
    GAME_SLANT,
    GAME_UNEQUAL,
    GAME_SAMEGAME,
    GAME_RECT,
    GAME_FLIP,
    GAME_FIFTEEN,
    GAME_VAVEDAZI,
    GAME_SIXTEEN,
    GAME_INERTIA,
    GAME_TWIDDLE,
    GAME_CUBE,
};

inline constexpr int gamecount = GAME_CUBE + 1;

extern const std::array<const GameDescriptor*, gamecount> gamelist;

/// The titles that the player sees.
inline constexpr std::array<std::string_view, gamecount> noms{
    "Bridges",  "Zavidade",  "Light Up", "Mines",       "Pattern",    "Tents",      "Net",
    "Untangle", "SudoKu",    "Galaxies", "Slitherlink", "Mastermind", "Blackbox",   "Map",
    "Filling",  "Solitaire", "Slant",    "Unequal",     "Samegame",   "Rectangles", "Flip",
    "Fifteen",  "Vavedazi",  "Sixteen",  "Inertia",     "Twiddle",    "Vuredevu",
};

}  // namespace corvinta
