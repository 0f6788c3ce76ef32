/*
 * Decodes the built-in pictures and a few hand-made or shortened ones, and checks sizes,
 * transparency and colours. Two counting helpers walk a box of an image, so most checks on the
 * artwork come down to comparing a count with an area. The PNG writer is tested by a round trip: a
 * frame goes to a temporary file and back through the decoder.
 */
#include "assets/assets.h"
#include "graphics/decode.h"
#include "tools/png_writer/png_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <utility>
#include <vector>

namespace corvinta::graphics {
namespace {

// The predicate gets the colour and alpha of each pixel, and its true or false is added as 1 or 0.
// The right and bottom edges are exclusive, so a 50 x 50 box gives at most 2500.
int count_pixels(const Image& image, Box box, auto matches) {
    int count = 0;
    for (int y = box.y; y < box.bottom(); ++y)
        for (int x = box.x; x < box.right(); ++x)
            count += matches(image.colour({x, y}), image.alpha({x, y}));
    return count;
}

int count_opaque(const Image& image, Box box) {
    return count_pixels(image, box, [](Pixel, Alpha alpha) { return alpha == OPAQUE; });
}

TEST(Assets, TheBackdropAndTheGifsAreOpaqueAndOfTheirSize) {
    const std::pair<Image, Box> images[] = {
        {LoadPNG(assets::bkg), SCREEN_BOX},
        {*XF_GifToSprite(assets::leftArrow), {0, 0, 32, 32}},
        {*XF_GifToSprite(assets::rightArrow), {0, 0, 32, 32}},
        {*XF_GifToSprite(assets::play), {0, 0, 83, 27}},
        {*XF_GifToSprite(assets::case_select), {0, 0, 16, 64}},
        {*XF_GifToSprite(assets::chiffres), {0, 0, 19, 352}},
        {*XF_GifToSprite(assets::solved), {0, 0, 186, 43}},
    };
    for (const auto& [image, bounds] : images) {
        // Stops the test on a wrong size, since the count below reads pixels by the expected
        // bounds.
        ASSERT_EQ(image.bounds(), bounds);
        EXPECT_EQ(count_opaque(image, bounds), bounds.w * bounds.h);
    }
}

TEST(Assets, MenuPagesAreTransparentButForNineIcons) {
    for (const assets::File file : {assets::icons_0, assets::icons_1, assets::icons_2}) {
        const Image page = LoadPNG(file);
        ASSERT_EQ(page.bounds(), SCREEN_BOX);
        for (const int left : {35, 96, 156})
            for (const int top : {136, 200, 264})
                EXPECT_EQ(count_opaque(page, {left, top, 50, 50}), 50 * 50);
        // The nine icons do not overlap and account for 22500 pixels. Finding the same total over
        // the whole screen proves that nothing else is even faintly visible.
        EXPECT_EQ(count_pixels(page, SCREEN_BOX, [](Pixel, Alpha alpha) { return alpha != TRANSPARENT; }),
                  9 * 50 * 50);
    }
}

TEST(Assets, TheQuitButtonIsRedWithRoundedCorners) {
    const SpriteImage quit = raw_to_sprite(assets::xf_quit, 16);
    ASSERT_EQ(quit->bounds(), (Box{0, 0, 16, 64}));
    EXPECT_EQ(quit->alpha({0, 0}), TRANSPARENT);
    const Rgb face = to_rgb(quit->colour({2, 8}));
    EXPECT_GT(face.r, 2 * std::max(face.g, face.b));
}

TEST(Assets, TheBannerIsBlankWhereTheChronoCoversIt) {
    const Box covered{0, 0, 58, 21};
    EXPECT_EQ(count_pixels(*XF_GifToSprite(assets::solved), covered,
                           [](Pixel colour, Alpha) { return colour != 0; }),
              0);
}

TEST(Decode, AnInterlacedGifComesOutInOrderWithHolesForTheSeeThroughColour) {
    // One column of four pixels, stored as the indices 0, 1, 2, 3.
    // clang-format off
    const std::vector<std::uint8_t> gif{
        'G', 'I', 'F', '8', '9', 'a', 1, 0, 4, 0, 0x81, 0, 0,  // Header
        0, 0, 0,  255, 0, 0,  0, 0, 255,  255, 0, 255,         // Black, red, blue, magenta
        ',', 0, 0, 0, 0, 1, 0, 4, 0, 0x40,                     // An interlaced picture
        2, 3, 0x44, 0x34, 0x05, 0, ';',                        // Its pixels
    };
    // clang-format on
    const SpriteImage image = XF_GifToSprite(gif);
    // Interlacing stores row 0 first, then row 2, then rows 1 and 3. Indices 0, 1, 2, 3 therefore
    // land as 0, 2, 1, 3: black, blue, red, and magenta as the see-through colour.
    EXPECT_TRUE(std::ranges::equal(image->pixels(), std::vector<Pixel>{0, 0x001F, 0xF800, SEE_THROUGH}));
    EXPECT_EQ(count_opaque(*image, image->bounds()), 3);
    EXPECT_EQ(image->alpha({0, 3}), TRANSPARENT);
}

TEST(Decode, RefusesDamagedAndOversizedFiles) {
    for (const std::size_t length : {0, 5, 40, 790, 900}) {
        EXPECT_THROW((void)LoadPNG(assets::bkg.first(length)), DecodeError) << length;
        EXPECT_THROW((void)XF_GifToSprite(assets::play.first(length)), DecodeError) << length;
    }
    // 33 is not a multiple of 16, so these bytes cannot form whole rows of 16 pixels.
    EXPECT_THROW((void)raw_to_sprite(assets::xf_quit.first(33), 16), DecodeError);
    // The limit is one byte less than 240 x 320 pixels of four bytes take up, so the picture just
    // fails to fit.
    EXPECT_THROW((void)LoadPNG(assets::bkg, 240 * 320 * 4 - 1), DecodeError);
}

TEST(PngWriter, EveryColourSurvivesAndAFailureIsReported) {
    std::vector<Pixel> frame(platform::Frame::extent);
    // A frame has 76800 pixels and a Pixel 65536 values, so the count wraps round and each colour
    // occurs at least once.
    std::iota(frame.begin(), frame.end(), Pixel{0});
    const auto path = std::filesystem::path(testing::TempDir()) / "corvinta_png_writer_test.png";
    tools::write_png(path, platform::Frame(frame));
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
    EXPECT_TRUE(std::ranges::equal(LoadPNG(bytes).pixels(), frame));

    // The path runs through a regular file, so it cannot be opened. That file must still exist
    // here, which is why it is removed last.
    EXPECT_THROW(tools::write_png(path / "below_a_file.png", platform::Frame(frame)), std::runtime_error);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace corvinta::graphics
