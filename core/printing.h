// Puzzles laid out on pages, followed by their solutions in the same places.
#pragma once

#include "core/descriptor.h"

#include <vector>

namespace corvinta {

struct Document {
    struct Puzzle {
        const GameDescriptor* game;
        GameParams params;
        GameState state;
        GameState solution;  ///< Null when none is to be printed.
    };

    int across, down;  ///< Puzzles on a page.
    float user_scale;
    std::vector<Puzzle> puzzles;
};

Document document_new(int across, int down, float user_scale);
void document_add_puzzle(Document& doc, const GameDescriptor& game, GameParams params, GameState state,
                         GameState solution);
void document_print(const Document& doc, Drawing& dr);

}  // namespace corvinta
