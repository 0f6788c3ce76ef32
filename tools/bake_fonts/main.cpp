// Renders an outline font at the screen's five sizes and writes the C++ definition of `graphics::fonts`.

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H

#include <fmt/format.h>
#include <fmt/os.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

/// The em square in pixels. One that is narrower than it is high condenses the font.
struct Em {
    int width, height;
};

// Two digits of font 0 fit a 12-pixel tile. Fonts 2 and 4 are as wide as the longest label and title allow.
constexpr std::array<Em, 5> SIZES{{{8, 8}, {10, 10}, {11, 12}, {16, 16}, {19, 20}}};

constexpr int SUBPIXELS = 64;

void check(FT_Error error, const std::string& what) {
    if (error != 0)
        throw std::runtime_error(fmt::format("cannot {} (FreeType error {})", what, error));
}

class Typeface {
public:
    explicit Typeface(const std::string& path) {
        FT_Library library = nullptr;
        check(FT_Init_FreeType(&library), "start FreeType");
        library_.reset(library);
        // Later interpreters ignore horizontal hints, which leaves every stem blurred over two pixels.
        const FT_UInt interpreter = TT_INTERPRETER_VERSION_35;
        check(FT_Property_Set(library, "truetype", "interpreter-version", &interpreter),
              "choose full hinting");
        check(FT_New_Face(library, path.c_str(), 0, &face_), "open " + path);
    }

    const FT_Size_Metrics& set_size(Em em) {
        check(FT_Set_Pixel_Sizes(face_, em.width, em.height), "set the size");
        return face_->size->metrics;
    }

    /// Good until the next glyph is rendered.
    const FT_GlyphSlotRec& render(char c) {
        check(FT_Load_Char(face_, c, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP), fmt::format("render '{}'", c));
        return *face_->glyph;
    }

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
    FT_Face face_ = nullptr;  // Owned by library_.
};

/// The definition of a constant `font_N`.
std::string bake(Typeface& typeface, std::size_t number) {
    const FT_Size_Metrics metrics = typeface.set_size(SIZES[number]);
    std::vector<std::string> glyphs;
    std::vector<int> coverage;
    for (char c = ' '; c <= '~'; ++c) {
        const FT_GlyphSlotRec& glyph = typeface.render(c);
        const FT_Bitmap& bitmap = glyph.bitmap;
        glyphs.push_back(fmt::format("{{{{{}, {}, {}, {}}}, {}, {}}}", glyph.bitmap_left, -glyph.bitmap_top,
                                     bitmap.width, bitmap.rows, glyph.advance.x / SUBPIXELS,
                                     coverage.size()));
        for (unsigned y = 0; y < bitmap.rows; ++y)
            for (unsigned x = 0; x < bitmap.width; ++x)
                coverage.push_back(bitmap.buffer[y * bitmap.pitch + x]);
    }
    return fmt::format(
        "constexpr Alpha coverage_{0}[] = {{{1}}};\n"
        "constexpr Font font_{0}{{.size = {2}, .cap_height = {3}, .ascent = {4}, .line_height = {5},\n"
        "    .glyphs = {{{{{6}}}}},\n"
        "    .coverage = coverage_{0}}};\n\n",
        number, fmt::join(coverage, ","), SIZES[number].height, typeface.render('X').bitmap_top,
        metrics.ascender / SUBPIXELS, metrics.height / SUBPIXELS, fmt::join(glyphs, ", "));
}

void write_fonts(const std::string& font_path, const std::string& output_path) {
    Typeface typeface(font_path);
    std::string definitions, names;
    for (std::size_t number = 0; number < SIZES.size(); ++number) {
        definitions += bake(typeface, number);
        names += fmt::format("font_{}, ", number);
    }
    auto output = fmt::output_file(output_path);
    output.print("// Made by tools/bake_fonts.\n\n"
                 "#include \"graphics/font.h\"\n\n"
                 "namespace corvinta::graphics {{\n\n"
                 "{}constinit const std::array<Font, {}> fonts{{{}}};\n\n"
                 "}}\n",
                 definitions, SIZES.size(), names);
    output.close();
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3)
        throw std::runtime_error("usage: bake_fonts FONT.ttf OUTPUT.cpp");
    write_fonts(argv[1], argv[2]);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake_fonts: {}\n", error.what());
    return EXIT_FAILURE;
}
