/*
 * Draws the palette, the rows of guesses with their markers, the solution and a peg under the
 * pointer. Each redraw first removes the dragged peg, repaints the whole scene only if it differs
 * from the one last shown, and then puts the dragged peg on top. The draw state carries the last
 * scene and the pixels under the dragged peg from one redraw to the next. All drawing names
 * colours by their place in the palette that game_colours fills.
 */
#include "games/guess/layout.h"

namespace corvinta {
namespace {

using Layout = Guess::Layout;
using Row = Guess::Row;
using Scene = Guess::Scene;

// Colour 1 of the rules is the first entry here, so indices are one lower than peg colours.
constexpr std::array<Rgb, Guess::MAX_COLOURS> PEG_COLOURS{{
    {1, 0, 0},
    {1, 1, 0},
    {0, 1, 0},
    {0.2F, 0.3F, 1},
    {1, 0.5F, 0},
    {0.5F, 0, 0.7F},
    {0.5F, 0.3F, 0.3F},
    {0.4F, 0.8F, 1},
    {0.7F, 1, 0.7F},
    {1, 0.6F, 1},
}};

// The peg colours take up a run of MAX_COLOURS entries, which is why the black marker's value is
// computed. NCOLOURS must stay last, as it sizes the palette.
enum Colour {
    COL_BACKGROUND,
    COL_FRAME,
    COL_CURSOR,
    COL_MARKABLE,
    COL_HOLD,
    COL_EMPTY,
    COL_FIRST_PEG,
    COL_BLACK_MARKER = COL_FIRST_PEG + Guess::MAX_COLOURS,
    COL_WHITE_MARKER,
    NCOLOURS
};

/// The thickness of the bars that mark a held peg, the current row and the end of the rows.
constexpr int BAR = 2;

// Leaves room for a centre pixel: a square 33 wide gives radius 16, and so does one 34 wide.
// Widths of two or less give zero, which draw_disc handles apart.
constexpr int disc_radius(Rect square) {
    return (square.w - 1) / 2;
}

constexpr Point disc_centre(Rect square) {
    return square.corner() + Point{1, 1} * disc_radius(square);
}

void draw_disc(Drawing& dr, Rect square, int fill, int outline) {
    // A square too small for a circle is filled whole, without its outline.
    if (disc_radius(square) > 0)
        draw_circle(dr, disc_centre(square), disc_radius(square), fill, outline);
    else
        draw_rect(dr, square, fill);
}

void draw_peg(Drawing& dr, Rect square, int colour, bool labelled) {
    if (colour == Guess::HOLE) {
        draw_disc(dr, square, COL_EMPTY, COL_EMPTY);
        return;
    }
    // Peg colours count from one, so colour 3 is the third peg entry and is labelled "c".
    draw_disc(dr, square, COL_FIRST_PEG + colour - 1, COL_FRAME);
    if (labelled)
        draw_text(dr, disc_centre(square), FONT_PROPORTIONAL, disc_radius(square), ALIGN_CENTRE, COL_FRAME,
                  std::string(1, nth_char('a', colour - 1)));
}

/// Paints a whole scene. On a small screen bars and cursors reach into their neighbours, so no part of it
/// could be repainted alone.
class Painter {
public:
    // Only references are kept, two of them into the scene, so layout and scene must outlive the
    // painter.
    Painter(Drawing& dr, const Layout& layout, const Scene& scene)
        : dr_(dr), layout_(layout), scene_(scene), state_(scene.state), params_(scene.state.params) {}

    void paint() const {
        draw_rect(dr_, layout_.board.bounds(), COL_BACKGROUND);
        paint_palette();
        // From the bottom up, so that the bar under a held peg lies over the next row.
        for (int row = params_.nguesses - 1; row >= 0; --row) {
            // With three guesses out of ten made, rows 0 to 2 show guesses, row 3 the one being
            // composed and rows 4 to 9 are empty. Once the game is over no row is current.
            if (row < isize(state_.guesses))
                paint_row(row, state_.guesses[row], Guess::feedback(state_.guesses[row], state_.solution));
            else if (row == isize(state_.guesses) && !state_.is_over())
                paint_current_row(row);
            else
                paint_row(row, Row(params_.npegs), {});
        }
        paint_solution();
        draw_update(dr_, layout_.board.bounds());
    }

private:
    // The ring is wider than the peg by half the gap, so it reaches outside the peg's own square.
    void paint_cursor(Rect peg) const {
        draw_circle(dr_, disc_centre(peg), disc_radius(peg) + layout_.gap / 2, COLOUR_NONE, COL_CURSOR);
    }

    void paint_palette() const {
        for (int colour = 1; colour <= params_.ncolours; ++colour)
            draw_peg(dr_, layout_.palette_peg(colour), colour, scene_.show_labels);
        if (scene_.cursor.shown)
            paint_cursor(layout_.palette_peg(scene_.cursor.colour));
    }

    // Markers are filled from the first on, black before white, and do not tell which peg earned
    // them. One black and two white among four pegs give black, white, white and one in the
    // no_marker colour.
    void paint_row(int row, const Row& pegs, Guess::Feedback feedback, int no_marker = COL_EMPTY) const {
        for (int i = 0; i < params_.npegs; ++i) {
            draw_peg(dr_, layout_.row_peg(row, i), pegs[i].colour, scene_.show_labels);
            if (i < feedback.black)
                draw_disc(dr_, layout_.marker(row, i), COL_BLACK_MARKER, COL_BLACK_MARKER);
            else if (i < feedback.black + feedback.white)
                draw_disc(dr_, layout_.marker(row, i), COL_WHITE_MARKER, COL_FRAME);
            else
                draw_disc(dr_, layout_.marker(row, i), no_marker, no_marker);
        }
    }

    void paint_current_row(int row) const {
        const Row& pegs = scene_.curr_pegs;
        const int size = layout_.pegsz;
        // With no feedback yet every marker takes the last colour, so the whole marker area shows
        // whether the row can be submitted.
        paint_row(row, pegs, {}, Guess::is_markable(params_, pegs) ? COL_MARKABLE : COL_EMPTY);
        // For pegs 32 wide the bar starts 9 pixels left of the rows.
        draw_rect(dr_, {layout_.rows.x - size / 4 - 1, layout_.row_y(row), BAR, size}, COL_HOLD);
        for (int i = 0; i < params_.npegs; ++i)
            if (const Rect peg = layout_.row_peg(row, i); pegs[i].held)
                draw_rect(dr_, {peg.x, peg.y + size + layout_.gap / 2, size, BAR}, COL_HOLD);

        const Guess::Cursor cursor = scene_.cursor;
        // A place past the last peg stands for the marker area, which gets an outline instead of a
        // ring.
        if (cursor.shown && cursor.place < params_.npegs)
            paint_cursor(layout_.row_peg(row, cursor.place));
        else if (cursor.shown)
            draw_rect_outline(dr_, layout_.marker_area(row).inset(layout_.gap / 2), COL_CURSOR);
    }

    void paint_solution() const {
        const Rect rows = layout_.rows;
        draw_rect(dr_, {rows.x, rows.y + rows.h + 1, rows.w, BAR}, COL_FRAME);
        // The solution's colours are drawn only after the game ends; until then a plain block
        // covers their place.
        if (!state_.is_over())
            draw_rect(dr_, layout_.solution, COL_EMPTY);
        else
            for (int i = 0; i < params_.npegs; ++i)
                draw_peg(dr_, layout_.solution_peg(i), state_.solution[i].colour, scene_.show_labels);
    }

    Drawing& dr_;
    const Layout& layout_;
    const Scene& scene_;
    const Guess::State& state_;
    const Guess::Params& params_;
};

void draw_dragged_peg(Drawing& dr, Guess::DrawState& ds, const Guess::Drag& drag, bool labelled) {
    const Rect square = Rect::square(drag.at - Point{1, 1} * (ds.tilesize / 2), ds.tilesize);
    // The pixels must be saved before the peg is drawn, or the next restore would bring the peg
    // back.
    ds.under_peg.save(dr, square);
    // Nothing may be drawn outside the saved square, since restoring it could not remove that.
    clip(dr, square);
    draw_peg(dr, square, drag.colour, labelled);
    unclip(dr);
    draw_update(dr, square);
}

}  // namespace

Size Guess::game_compute_size(const Params& params, int tilesize) {
    return Layout{params, tilesize}.board;
}

Palette Guess::game_colours(Frontend* fe) {
    // The background is darkened as for a highlight, so that white markers stand out.
    Palette colours(NCOLOURS);
    // The highlight and lowlight written to the last two entries are replaced just below; this
    // call has to come first.
    game_mkhighlight(fe, colours, COL_BACKGROUND, COL_WHITE_MARKER, COL_EMPTY);
    colours[COL_WHITE_MARKER] = RGB_WHITE;
    colours[COL_EMPTY] = colours[COL_BACKGROUND] * 2 / 3;
    colours[COL_FRAME] = colours[COL_CURSOR] = colours[COL_BLACK_MARKER] = RGB_BLACK;
    colours[COL_MARKABLE] = {0.5F, 1, 1};
    colours[COL_HOLD] = {1, 0.5F, 0.5F};
    std::ranges::copy(PEG_COLOURS, colours.begin() + COL_FIRST_PEG);
    return colours;
}

void Guess::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                        const Animation<State>& /*animation*/) {
    // The saved pixels belong to the scene last shown, so they go back before any repaint; later
    // they would overwrite the new picture.
    ds.under_peg.restore(dr);
    if (Scene scene{state, ui.curr_pegs, ui.cursor, ui.show_labels}; ds.shown != scene) {
        const Layout layout{state.params, ds.tilesize};
        Painter(dr, layout, scene).paint();
        // Moved from only after painting, because the painter reads the scene by reference.
        ds.shown = std::move(scene);
    }
    // The drag is not part of the scene, so moving the pointer alone does not repaint the board.
    if (ui.drag)
        draw_dragged_peg(dr, ds, *ui.drag, ui.show_labels);
}

}  // namespace corvinta
