// What a game's own tests include.
#pragma once

#include "tests/support/games.h"
#include "tests/support/player.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

namespace corvinta {

// GoogleTest finds this by argument-dependent lookup, which is why the printers stand in corvinta
// and not in test.
inline void PrintTo(Point p, std::ostream* out) {
    *out << '(' << p.x << ", " << p.y << ')';
}

inline void PrintTo(Error error, std::ostream* out) {
    *out << '"' << error.message() << '"';
}

// The value is the index, so the names must keep the order of Outcome's values, and a further
// outcome needs a name here.
inline void PrintTo(Outcome outcome, std::ostream* out) {
    *out << std::array{"playing", "solved", "lost"}[to_index(outcome)];
}

namespace test {

struct Refusal {
    std::string_view id;       ///< An identifier, or a bare parameter string.
    std::string_view message;  ///< Empty if it is to be accepted.
};

// EXPECT rather than ASSERT: a row that fails does not hide the rows after it.
inline void expect_refusals(const GameDescriptor& game, std::initializer_list<Refusal> table) {
    for (const auto& [id, message] : table)
        EXPECT_EQ(refusal(game, id), message) << id;
}

struct PinnedSeed {
    std::string_view params, seed, desc;
};

// The result is dereferenced at once, so a row needs parameters that do generate.
inline void expect_seeds(const GameDescriptor& game, std::initializer_list<PinnedSeed> table) {
    for (const auto& [params, seed, desc] : table)
        EXPECT_EQ(*generate(game, params, seed), desc) << params << '#' << seed;
}

inline void expect_refused_moves(const Player& player, std::initializer_list<std::string_view> moves) {
    for (const std::string_view move : moves)
        EXPECT_FALSE(player.accepts(move)) << move;
}

}  // namespace test
}  // namespace corvinta
