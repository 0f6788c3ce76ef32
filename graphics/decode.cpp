/*
 * Decodes PNG, GIF and raw sprite bytes into images of 16-bit pixels with an alpha each. Each
 * decoder learns the size first, passes it through require_within, and only then allocates the
 * pixels. Failed checks throw DecodeError, and the library handles are released by their owners on
 * the way out. PNG keeps the alpha of the file, while the two sprite forms get their holes from
 * set_keyed.
 */
#include "graphics/decode.h"

#include <gif_lib.h>
#include <png.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace corvinta::graphics {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::size_t RGBA_SIZE = 4;

void require(bool condition, const char* complaint) {
    if (!condition)
        throw DecodeError(complaint);
}

void require_within(std::size_t limit, std::uint64_t width, std::uint64_t height) {
    // Counted in pixels: the default limit of 4 MiB allows 1048576, so 1024 by 1024 passes and
    // 1025 by 1024 does not.
    require(width * height <= limit / RGBA_SIZE, "the image is too large");
}

void set_keyed(Image& image, Point p, Pixel colour) {
    // The comparison is made after the reduction to 16 bits, so near misses become holes too: red
    // 250, green 3, blue 249 also gives 0xF81F.
    image.set(p, colour, colour == SEE_THROUGH ? TRANSPARENT : OPAQUE);
}

struct GifCloser {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

int read_gif_bytes(GifFileType* gif, GifByteType* out, int wanted) {
    // UserData points to the decoder's own span, which shrinks from the front as bytes are used.
    // At the end of the file the count falls short of `wanted`, which giflib takes as a failed
    // read.
    Bytes& unread = *static_cast<Bytes*>(gif->UserData);
    const std::size_t count = std::min<std::size_t>(wanted, unread.size());
    std::copy_n(unread.begin(), count, out);
    unread = unread.subspan(count);
    return static_cast<int>(count);
}

void require_gif(bool condition) {
    require(condition, "the GIF image is damaged");
}

/// Reads up to the pixels of the first picture, so that its size is known before memory is spent on it.
void seek_picture(GifFileType& gif) {
    for (;;) {
        GifRecordType record{};
        // A file that ends before its first picture counts as damaged.
        require_gif(DGifGetRecordType(&gif, &record) == GIF_OK && record != TERMINATE_RECORD_TYPE);
        if (record == IMAGE_DESC_RECORD_TYPE)
            break;
        int code = 0;
        GifByteType* block = nullptr;
        require_gif(DGifGetExtension(&gif, &code, &block) == GIF_OK);
        // An extension is a chain of blocks, and a null block marks its end. All must be read to
        // reach the next record.
        while (block != nullptr)
            require_gif(DGifGetExtensionNext(&gif, &block) == GIF_OK);
    }
    require_gif(DGifGetImageDesc(&gif) == GIF_OK);
}

/// The rows of a picture in the order in which the file holds them.
std::vector<int> stored_rows(const GifImageDesc& picture) {
    std::vector<int> rows;
    const auto add_pass = [&](int first, int step) {
        for (int y = first; y < picture.Height; y += step)
            rows.push_back(y);
    };
    if (picture.Interlace) {
        add_pass(0, 8);
        // The later passes start halfway between the rows already stored. A height of 10 gives 0,
        // 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
        for (const int step : {8, 4, 2})
            add_pass(step / 2, step);
    } else {
        add_pass(0, 1);
    }
    return rows;
}

}  // namespace

Image LoadPNG(Bytes file, std::size_t limit) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> cleanup(&png, png_image_free);
    const auto require_png = [&](int succeeded) {
        if (succeeded == 0)
            throw DecodeError(std::string("the PNG image is damaged: ") + png.message);
    };

    require_png(png_image_begin_read_from_memory(&png, file.data(), file.size()));
    require_within(limit, png.width, png.height);
    // Set after the header is read, because that call fills in the file's own format. libpng then
    // converts whatever it finds to four bytes a pixel.
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(RGBA_SIZE * png.width * png.height);
    require_png(png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr));

    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    auto in = rgba.cbegin();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x, in += RGBA_SIZE)
            image.set({x, y}, to_pixel({in[0], in[1], in[2]}), in[3]);
    return image;
}

SpriteImage XF_GifToSprite(Bytes file) {
    int error = 0;
    const std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&file, read_gif_bytes, &error));
    require_gif(gif != nullptr);
    seek_picture(*gif);

    const GifImageDesc& picture = gif->Image;
    // A picture's own palette takes precedence over the one shared by the whole file.
    const ColorMapObject* palette = picture.ColorMap != nullptr ? picture.ColorMap : gif->SColorMap;
    require_gif(palette != nullptr && picture.Width > 0 && picture.Height > 0);
    require_within(IMAGE_SIZE_LIMIT, picture.Width, picture.Height);

    Image image(picture.Width, picture.Height);
    std::vector<GifPixelType> row(picture.Width);
    for (const int y : stored_rows(picture)) {
        require_gif(DGifGetLine(gif.get(), row.data(), picture.Width) == GIF_OK);
        for (int x = 0; x < picture.Width; ++x) {
            // A palette may hold fewer colours than the pixel bits can number, so each index is
            // checked before it is used.
            require_gif(row[x] < palette->ColorCount);
            const GifColorType colour = palette->Colors[row[x]];
            set_keyed(image, {x, y}, to_pixel({colour.Red, colour.Green, colour.Blue}));
        }
    }
    return std::make_shared<const Image>(std::move(image));
}

SpriteImage raw_to_sprite(Bytes file, int width) {
    // The width is tested first, as zero would make the remainder undefined. At width 16 a row
    // takes 32 bytes: 64 bytes make two rows, 70 are refused, and an empty file gives an image
    // without rows.
    require(width > 0 && file.size() % (width * sizeof(Pixel)) == 0, "the raw sprite has a partial row");
    const std::size_t height = file.size() / (width * sizeof(Pixel));
    require_within(IMAGE_SIZE_LIMIT, width, height);

    Image image(width, static_cast<int>(height));
    auto in = file.begin();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < width; ++x, in += sizeof(Pixel))
            set_keyed(image, {x, y}, static_cast<Pixel>(in[0] | in[1] << 8));
    return std::make_shared<const Image>(std::move(image));
}

}  // namespace corvinta::graphics
