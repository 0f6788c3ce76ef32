#pragma once

#include "tools/artwork/parts/picture.h"

#include <filesystem>

// Each throws std::runtime_error if it cannot write its file.
namespace corvinta::artwork {

void save_png(const std::filesystem::path& path, const Picture& picture);

/// A GIF89a of 256 colours, of which the last is black and is marked transparent.
void save_gif(const std::filesystem::path& path, const Picture& picture);

/// The form that `graphics::raw_to_sprite` reads.
void save_raw(const std::filesystem::path& path, const Picture& picture);

}  // namespace corvinta::artwork
