/*
 * Checks how a font is picked for a size, how text is wrapped by measured width, and which lines
 * of a text slot get painted.
 */
#include "graphics/text_layer.h"

#include <gmock/gmock.h>

namespace corvinta::graphics {
namespace {

using testing::ElementsAre;

TEST(Fonts, TheLargestThatFitsIsChosen) {
    // A size below the smallest font still yields font 0 rather than a failure.
    EXPECT_EQ(font_for_size(-1), 0);
    EXPECT_EQ(font_for_size(1000), FONT_COUNT - 1);
    for (int font = 1; font < FONT_COUNT; ++font) {
        EXPECT_EQ(font_for_size(fonts[font].size), font);
        EXPECT_EQ(font_for_size(fonts[font].size - 1), font - 1);
    }
}

TEST(TextLayer, WrapsBetweenWordsOnly) {
    const Font& font = fonts[2];
    EXPECT_THAT(wrap_text("Up to  3", font, font.width("Up to  3")), ElementsAre("Up to  3"));
    // One pixel too narrow moves the last word down, and both spaces at the break disappear.
    EXPECT_THAT(wrap_text("Up to  3", font, font.width("Up to  3") - 1), ElementsAre("Up to", "3"));
    EXPECT_THAT(wrap_text("Orientable rows ", font, 1), ElementsAre("Orientable", "rows"));
    EXPECT_THAT(wrap_text("", font, 100), ElementsAre());
}

TEST(TextLayer, ShowsTheLastTextOfASlotAsFarAsItsLinesStartInTheBox) {
    const Font& font = fonts[2];
    TextLayer layer;
    layer.write(7, {0, 0}, {100, 100}, "replaced", 1, 4);
    // The box is 5 pixels wide, so each word gets its own line. The second line starts exactly on
    // the bottom edge and is still shown; the third starts below it.
    layer.write(7, {10, 20}, {15, 20 + font.line_height}, "first second third", 1, 2);

    Image shown(100, 100), expected(100, 100);
    layer.paint_on(shown);
    paint_text(expected, expected.bounds(), {10, 20 + font.ascent}, "first", font, {}, 1);
    paint_text(expected, expected.bounds(), {10, 20 + font.ascent + font.line_height}, "second", font, {}, 1);
    EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace corvinta::graphics
