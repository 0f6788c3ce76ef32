/*
 * Writes a picture to disk as a PNG, a GIF or raw pixels of two bytes. The GIF and raw forms are
 * built whole in a string and then written by one shared function, so a GIF that fails to encode
 * leaves its file untouched. Both also reduce colours to the screen's pixels, while the PNG skips
 * that step and is left to a separate writer.
 */
#include "tools/artwork/parts/files.h"

#include "tools/png_writer/png_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace corvinta::artwork {
namespace {

using graphics::Pixel;
using Palette = std::array<GifColorType, 256>;

// The last entry of the palette, used for black, for transparency and as the GIF's background.
// choose_palette fills only the entries below it.
constexpr int BLACK_INDEX = 255;

void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closed before the check, so that a failure to flush the last buffered bytes is caught as
    // well.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

/// The commonest colours as the screen will show them. The one that would make holes is never among them.
Palette choose_palette(const Picture& picture) {
    // Counted after reduction to screen pixels, so shades that the screen cannot tell apart share
    // one entry.
    std::map<Pixel, int> uses;
    for (const Colour colour : picture.colours())
        ++uses[graphics::to_pixel(to_rgb(colour))];
    // Black needs no ranked entry, since the last one stays zero and serves it.
    uses.erase(graphics::to_pixel(to_rgb(BLACK)));
    uses.erase(graphics::SEE_THROUGH);

    std::vector<std::pair<Pixel, int>> ranked(uses.begin(), uses.end());
    // The map lists pixels in ascending order and the sort is stable, so equal counts rank the
    // same way on each run.
    std::ranges::stable_sort(ranked, std::greater{}, &std::pair<Pixel, int>::second);
    Palette palette{};
    for (int i = 0; i < BLACK_INDEX && i < std::ssize(ranked); ++i) {
        const auto [r, g, b] = graphics::to_rgb(ranked[i].first);
        palette[i] = {r, g, b};
    }
    return palette;
}

/// Searched from the end, so that black is `black_index` and not an unused entry.
GifPixelType nearest(const Palette& palette, Colour colour) {
    // Both sides are compared as the screen would show them, so a colour that has an entry matches
    // it with an error of 0.
    const auto error = [wanted = graphics::to_rgb(graphics::to_pixel(to_rgb(colour)))](GifColorType entry) {
        const int r = entry.Red - wanted.r, g = entry.Green - wanted.g, b = entry.Blue - wanted.b;
        return r * r + g * g + b * b;
    };
    const auto best = std::ranges::min_element(palette.rbegin(), palette.rend(), {}, error);
    // A reverse iterator counts from the end: for the last entry `rend() - best` is 256, which
    // gives index 255.
    return static_cast<GifPixelType>(palette.rend() - best - 1);
}

struct GifCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};

int append_gif_bytes(GifFileType* gif, const GifByteType* bytes, int count) {
    // UserData is the string's address as passed to EGifOpen. Returning the full count tells the
    // library that the write succeeded.
    static_cast<std::string*>(gif->UserData)->append(bytes, bytes + count);
    return count;
}

/// Appends the file to `bytes`; closing the encoder completes it.
void encode_gif(const Picture& picture, std::string& bytes) {
    const auto require = [](bool succeeded) {
        if (!succeeded)
            throw std::runtime_error("cannot encode a GIF");
    };
    Palette palette = choose_palette(picture);
    // The map only points into `palette`, which must outlive its use below.
    const ColorMapObject map{.ColorCount = Palette{}.size(), .BitsPerPixel = 8, .Colors = palette.data()};
    std::vector<GifPixelType> indices;
    for (const Colour colour : picture.colours())
        indices.push_back(nearest(palette, colour));
    const GraphicsControlBlock control{.TransparentColor = BLACK_INDEX};
    std::array<GifByteType, 4> extension{};
    EGifGCBToExtension(&control, extension.data());

    int error = 0;
    // The closer also runs when a later `require` throws, so the encoder is released on each path.
    const std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, append_gif_bytes, &error));
    require(gif != nullptr);
    // Must come before the screen descriptor, which writes the version into the header.
    EGifSetGifVersion(gif.get(), true);
    require(EGifPutScreenDesc(gif.get(), picture.width(), picture.height(), 8, BLACK_INDEX, &map) == GIF_OK);
    // A graphics control extension applies to the image that follows it, so it goes before the
    // image descriptor.
    require(EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, extension.size(), extension.data()) ==
            GIF_OK);
    require(EGifPutImageDesc(gif.get(), 0, 0, picture.width(), picture.height(), false, nullptr) == GIF_OK);
    // One call takes all the rows, since the indices lie end to end and the image is not
    // interlaced.
    require(EGifPutLine(gif.get(), indices.data(), static_cast<int>(indices.size())) == GIF_OK);
}

}  // namespace

void save_png(const std::filesystem::path& path, const Picture& picture) {
    std::vector<tools::Rgba> pixels;
    for (const Colour colour : picture.colours()) {
        const auto [r, g, b] = to_rgb(colour);
        pixels.push_back({r, g, b, colour.visible ? graphics::OPAQUE : graphics::TRANSPARENT});
    }
    tools::write_png(path, pixels, picture.width());
}

void save_gif(const std::filesystem::path& path, const Picture& picture) {
    std::string bytes;
    encode_gif(picture, bytes);
    write_file(path, bytes);
}

void save_raw(const std::filesystem::path& path, const Picture& picture) {
    std::string bytes;
    for (const Colour colour : picture.colours()) {
        const Pixel pixel = colour.visible ? graphics::to_pixel(to_rgb(colour)) : graphics::SEE_THROUGH;
        // Low byte first, whatever the machine's own order: 0x1234 is written as 34 12.
        bytes += {static_cast<char>(pixel & 0xFF), static_cast<char>(pixel >> 8)};
    }
    write_file(path, bytes);
}

}  // namespace corvinta::artwork
