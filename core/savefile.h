// The save-file format: a sequence of records "KEY     :length:value\n".
#pragma once

#include "core/history.h"

#include <iosfwd>

namespace corvinta {

/// What a save file says. Whether it makes a game is for the mid-end to judge.
struct SaveFile {
    std::optional<std::string> params, cparams, seed, desc, privdesc, ui;
    Aux auxinfo;
    std::optional<float> time;
    std::vector<Step> past;   ///< The steps that can no longer be undone.
    std::vector<Step> steps;  ///< One for each history entry after the first.
    int statepos = 1;
};

void write_savefile(std::ostream& out, std::string_view game_name, const SaveFile& file);

/// Reads no further than the last record that it needs.
Result<SaveFile> read_savefile(std::istream& in, std::string_view game_name);

}  // namespace corvinta
