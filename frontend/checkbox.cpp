/*
 * Lays out the option boxes of each game, lets the player tick them with the stylus and turns the
 * ticks into one preset index. A constant table maps a game to its groups of boxes, which are
 * built from column positions and labels. displayCheckBoxes puts up the title and the play button,
 * hands the groups to a Choices object and then loops: refresh, test for quitting, test for play,
 * pass on a new press. Choices keeps one number for each group, and the weighted sum of these is
 * the result.
 */
#include "frontend/checkbox.h"

#include "assets/assets.h"
#include "core/numeric.h"
#include "frontend/list.h"
#include "graphics/decode.h"

#include <map>

namespace corvinta {
namespace {

constexpr graphics::Point PLAY_CENTRE{194, 305};
constexpr Size PLAY_SIZE{83, 27};

using Labels = std::vector<std::string_view>;

/// Where the boxes of a group stand, and where their labels start and end.
struct Column {
    // All three are screen positions: the centre of the box, then the two edges of the label,
    // which are not measured from the box.
    int box_x, label_left, label_right;
    // The centre of the top box. Each row adds one pitch, so five rows of LEFT_CLOSE stand at 184,
    // 214, 244, 274 and 304.
    int first_y = 184;
    int pitch = 40;
    int label_height = 17;
};

constexpr Column LEFT{30, 50, 180};
constexpr Column LEFT_CLOSE{.box_x = 30, .label_left = 50, .label_right = 180, .pitch = 30};
constexpr Column MIDDLE{50, 70, 180};
// A label runs from 7 above its box's centre to 30 below it, and the next starts at 33 below, so a
// height of 37 just fits the pitch of 40.
constexpr Column RIGHT{.box_x = 130, .label_left = 150, .label_right = 200, .label_height = 37};
constexpr Column RIGHT_WIDE{110, 130, 280};
constexpr Column RIGHT_NARROW{110, 130, 180};
constexpr Column FAR_LEFT{20, 40, 180};
constexpr Column FAR_RIGHT{170, 190, 240};
// Level with the third box of LEFT_CLOSE: 184 + 2 * 30 = 244.
constexpr Column TOGGLE{.box_x = 110, .label_left = 130, .label_right = 280, .first_y = 244};

// A group made from a single label counts as a toggle by is_toggle, so a choice of one among
// several needs at least two labels.
BoxGroup group(const Column& column, const Labels& labels, int weight = 1) {
    constexpr int LABEL_RISE = 7;
    BoxGroup made{.weight = weight};
    for (int row = 0; row < isize(labels); ++row) {
        const int y = column.first_y + row * column.pitch;
        const int top = y - LABEL_RISE;
        made.boxes.push_back(
            {{column.box_x, y},
             {labels[row], {column.label_left, top}, {column.label_right, top + column.label_height}}});
    }
    return made;
}

/// The presets run through all the kinds of one size before the next size.
std::vector<BoxGroup> sizes_and_kinds(const Labels& sizes, const Labels& kinds = {"Easy", "Medium", "Hard"},
                                      const Column& kind_column = RIGHT, const Column& size_column = LEFT) {
    // A step in size must skip a whole run of kinds. With three kinds, the second size and the
    // third kind give 1 * 3 + 2 = 5.
    return {group(size_column, sizes, isize(kinds)), group(kind_column, kinds)};
}

/// For a last label that is too long to pass the play button: it takes two lines, level with its box.
BoxGroup clear_of_play(BoxGroup group) {
    // The top rises by half a line while the bottom stays, and the right edge moves to that of the
    // button's left side: 194 - 83 / 2 = 153. The group must not be empty, as back() needs an
    // element.
    Caption& label = group.boxes.back().label;
    label.top_left.y -= graphics::fonts[label.font].line_height / 2;
    label.bottom_right.x = PLAY_CENTRE.x - PLAY_SIZE.w / 2;
    return group;
}

// The order of the labels carries meaning: the index made from them picks the preset in
// Frontend::choose_params, or the string in FIFTEEN_SIZES. Moving a label without its preset would
// start a different game from the one shown. Each game needs an entry, since at() throws for a
// missing key.
const std::map<GameIndex, std::vector<BoxGroup>> LAYOUTS{
    {GAME_BRIDGES, sizes_and_kinds({"7x7", "10x10", "15x15"})},
    {GAME_ZAVIDADE, {group(MIDDLE, {"Up to double  3", "Up to double  6", "Up to double  8"})}},
    {GAME_LIGHTUP, sizes_and_kinds({"7x7", "10x10", "14x14"})},
    {GAME_MINES, {group(LEFT, {"9x9, 10  Mines", "9x9, 35  Mines", "16x16, 40  Mines", "16x16, 99  Mines"})}},
    {GAME_PATTERN, {group(MIDDLE, {"8x8", "10x10", "13x13"})}},
    {GAME_TENTS, sizes_and_kinds({"8x8", "10x10", "12x12"}, {"Easy", "Tricky"}, RIGHT_WIDE)},
    {GAME_NET,
     {group(LEFT_CLOSE, {"5x5", "7x7", "9x9", "11x11", "13x11"}), group(TOGGLE, {"Walls wrap around"}, 5)}},
    {GAME_UNTANGLE, {group(MIDDLE, {"6 points", "10 points", "15 points"})}},
    {GAME_SOLO, {group(MIDDLE, {"Easy", "Medium", "Hard"})}},
    {GAME_GALAXIES,
     {clear_of_play(
         group(LEFT, {"7x7, Normal", "7x7, Unreasonable", "10x10, Normal", "10x10, Unreasonable"}))}},
    {GAME_ZAVOD, sizes_and_kinds({"4x4", "7x7", "10x10"})},
    {GAME_GUESS, {group(MIDDLE, {"Standard", "Super", "Crazy"})}},
    {GAME_BLACKBOX,
     {group(LEFT_CLOSE,
            {"5x5 3 balls", "8x8 5 balls", "8x8 3-6 balls", "10x10 5 balls", "10x10 4-10 balls"})}},
    {GAME_MAP, sizes_and_kinds({"16x18, 30 regions", "20x24, 50 regions", "24x27, 75 regions"},
                               {"Easy", "Medium", "Hard"}, FAR_RIGHT, FAR_LEFT)},
    {GAME_FILLING, {group(MIDDLE, {"7x7", "9x9", "11x11"})}},
    {GAME_PEGS, {group(LEFT_CLOSE, {"Cross", "Octagon", "Random 5x5", "Random 7x7", "Random 9x9"})}},
    {GAME_SLANT, sizes_and_kinds({"5x5", "8x8", "10x10"}, {"Easy", "Hard"}, RIGHT_WIDE)},
    {GAME_UNEQUAL, sizes_and_kinds({"4x4", "5x5", "6x6"})},
    {GAME_SAMEGAME,
     {group(LEFT, {"5x5, 3 colors", "10x10, 3 colors", "15x15, 4 colors", "20x20, 5 colors"})}},
    {GAME_RECT, {group(LEFT, {"7x7", "9x9", "11x11", "13x13"})}},
    {GAME_FLIP, sizes_and_kinds({"3x3", "4x4"}, {"Crosses", "Random"}, RIGHT_NARROW)},
    {GAME_FIFTEEN, {group(LEFT, {FIFTEEN_SIZES.begin(), FIFTEEN_SIZES.end()})}},
    {GAME_VAVEDAZI, sizes_and_kinds({"3x3", "4x4", "5x5"})},
    {GAME_SIXTEEN, {group(MIDDLE, {"3x3", "4x4", "5x5"})}},
    {GAME_INERTIA, {group(MIDDLE, {"8x8", "10x10", "12x12"})}},
    {GAME_TWIDDLE, sizes_and_kinds({"3x3", "4x4", "5x5"}, {"Rows only", "Normal", "Orientable"})},
    {GAME_CUBE, {group(MIDDLE, {"Small", "Normal", "Big"})}},
};

/// The boxes on the screen and which of them are ticked.
class Choices {
public:
    // The length of chosen_ comes from groups_, which must therefore stay declared before it. All
    // entries start at 0, so the first row of a group is ticked and a toggle is off.
    Choices(graphics::Screen& screen, int game)
        : screen_(screen), groups_(options_layout(game)), chosen_(groups_.size()) {
        const graphics::SpriteImage image = graphics::XF_GifToSprite(assets::case_select);
        // Caption 0 holds the title, so the captions of the boxes start at 1.
        for_each_box([&](int g, int row, int number) {
            const CheckBox& box = groups_[g].boxes[row];
            screen_.XF_CreateSprite(SPRITE_FIRST_BOX + number, image, 16, 32, box.centre);
            show_caption(screen_, 1 + number, box.label);
        });
        show_ticks();
    }

    /// Boxes that stand close overlap by two pixels. There a ticked upper box stays, and else the lower wins.
    void press() {
        bool settled = false;
        for_each_box([&](int g, int row, int number) {
            if (settled || !screen_.XF_SpriteTouched(SPRITE_FIRST_BOX + number))
                return;
            // Read before the choice changes, or the upper of two touched rows would always count
            // as ticked. With row 1 ticked and rows 0 and 1 both touched, row 0 is chosen for a
            // moment and row 1 then replaces it; with row 0 ticked, row 1 is passed over.
            settled = is_ticked(g, row);
            chosen_[g] = groups_[g].is_toggle() ? 1 - chosen_[g] : row;
        });
        show_ticks();
    }

    // For Net at 13x11 with the walls wrapped, this gives 4 * 1 + 1 * 5 = 9.
    [[nodiscard]] int preset_index() const {
        int index = 0;
        for (int g = 0; g < isize(groups_); ++g)
            index += chosen_[g] * groups_[g].weight;
        return index;
    }

private:
    /// Calls `visit(group, row, number)`, where the numbers run on from one group to the next.
    void for_each_box(const auto& visit) const {
        // Sprites, captions and touches are all matched by this number, so they must share this
        // one walk. After three sizes, the first kind has number 3.
        int number = 0;
        for (int g = 0; g < isize(groups_); ++g)
            for (int row = 0; row < isize(groups_[g].boxes); ++row)
                visit(g, row, number++);
    }

    // The only row of a toggle is 0, which is also its value for off, hence the comparison with 1.
    [[nodiscard]] bool is_ticked(int g, int row) const {
        return chosen_[g] == (groups_[g].is_toggle() ? 1 : row);
    }

    // Sets the frame of each box, not just the touched one, because a new tick must also clear the
    // old one in its group.
    void show_ticks() {
        for_each_box([&](int g, int row, int number) {
            screen_.xf_sprites[SPRITE_FIRST_BOX + number].frame = is_ticked(g, row) ? 1 : 0;
        });
    }

    graphics::Screen& screen_;
    std::vector<BoxGroup> groups_;
    std::vector<int> chosen_;  ///< For each group the ticked row; for a toggle, 1 while it is on.
};

}  // namespace

std::vector<BoxGroup> options_layout(int game) {
    return LAYOUTS.at(from_index<GameIndex>(game));
}

int displayCheckBoxes(graphics::Screen& screen, int game) {
    show_caption(screen, 0, {noms.at(game), {80, 120}, {190, 140}, FONT_TITLE});
    screen.XF_CreateSprite(SPRITE_PLAY, graphics::XF_GifToSprite(assets::play), PLAY_SIZE.w, PLAY_SIZE.h,
                           PLAY_CENTRE);
    Choices choices(screen, game);

    // Until the first press here, the stylus's position is still that of the tap on the menu.
    for (bool pressed_here = false;;) {
        screen.XF_Refresh();
        pressed_here = pressed_here || screen.Stylus.newpress;
        if (wants_to_quit(screen))
            return 0;
        // Tested before the boxes, so that the press which starts the game leaves the ticks as
        // they are.
        if (pressed_here && screen.XF_SpriteTouched(SPRITE_PLAY))
            return choices.preset_index();
        if (screen.Stylus.newpress)
            choices.press();
    }
}

}  // namespace corvinta
