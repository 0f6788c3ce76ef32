#pragma once

#include "graphics/image.h"
#include "graphics/sprite.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace corvinta::graphics {

/// Thrown by every decoder for a file that is damaged, or too large.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The most memory that an image may need when decoded, at four bytes a pixel.
inline constexpr std::size_t IMAGE_SIZE_LIMIT = std::size_t{4} << 20;

[[nodiscard]] Image LoadPNG(std::span<const std::uint8_t> file, std::size_t limit = IMAGE_SIZE_LIMIT);

/// The first picture of a GIF. Only the colour `SEE_THROUGH` makes holes: the file's own transparent index
/// shows in its palette colour.
[[nodiscard]] SpriteImage XF_GifToSprite(std::span<const std::uint8_t> file);

/// The raw sprite form: rows of `width` little-endian pixels, in which `SEE_THROUGH` makes holes.
[[nodiscard]] SpriteImage raw_to_sprite(std::span<const std::uint8_t> file, int width);

}  // namespace corvinta::graphics
