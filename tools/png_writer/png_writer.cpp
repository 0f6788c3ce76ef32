/*
 * Encodes pixels as PNG in memory with libpng, then writes the bytes to the file in one go. The
 * screenshot form converts each pixel with rgba_of and hands the result to the general form, so
 * both share its checks and errors.
 */
#include "tools/png_writer/png_writer.h"

#include "graphics/colour.h"

#include <png.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace corvinta::tools {

Rgba rgba_of(platform::Pixel pixel) {
    const auto [r, g, b] = graphics::to_rgb(pixel);
    return {r, g, b, graphics::OPAQUE};
}

void write_png(const std::filesystem::path& path, std::span<const Rgba> pixels, int width) {
    static_assert(sizeof(Rgba) == 4, "libpng reads the pixels as bytes");
    // The height below is a whole-number division, so a partial last row would be dropped.
    assert(width > 0 && pixels.size() % width == 0);
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(pixels.size() / width),
                  .format = PNG_FORMAT_RGBA};

    // Not libpng's own file writer, which deletes the path when a write fails, even if it is a device.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    // size starts as an upper bound and the encoder sets it to the bytes used, so only that many
    // are written.
    std::vector<char> bytes(size);
    if (png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr) == 0)
        throw std::runtime_error("cannot encode " + path.string() + ": " + png.message);

    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(size));
    // Closing flushes the buffer, so a late failure, such as a full disk, shows in the check
    // below.
    file.close();
    if (!file)
        throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());
}

void write_png(const std::filesystem::path& path, platform::Frame frame) {
    std::vector<Rgba> pixels;
    pixels.reserve(frame.size());
    std::ranges::transform(frame, std::back_inserter(pixels), rgba_of);
    write_png(path, pixels, platform::SCREEN_WIDTH);
}

}  // namespace corvinta::tools
