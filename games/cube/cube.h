// Vuredevu: roll a solid over a grid until every face is blue. Each face that lands on a cell swaps colours
// with it.
//
// Parameters   the solid (t, c, o or i) and two dimensions: "c4x4"
// Description  the blue cells as bits in hexadecimal, then the cell that the solid starts on: "5A30,2"
// Moves        "L", "R", "U" and "D" roll the solid over that edge of its cell
#pragma once

#include "core/game.h"

#include <array>

namespace corvinta {

struct Cube : GameDefaults {
    static constexpr GameInfo info{
        .name = "Vova",
        .help_topic = "games.cube",
        .short_name = "cube",
        .preferred_tilesize = 48,
        .wants_statusbar = true,
    };

    enum class SolidType { tetrahedron, cube, octahedron, icosahedron };

    /// The cube has a rectangle of d1 x d2 squares. The others have a hexagon of triangles whose top side is
    /// d1 long and whose bottom side is d2 long.
    struct Params {
        SolidType solid = SolidType::cube;
        int d1 = 4, d2 = 4;
    };

    /// In edge lengths; z points up out of the board.
    struct Vec {
        float x = 0, y = 0, z = 0;

        friend constexpr Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
        friend constexpr Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
        friend constexpr Vec operator/(Vec v, float k) { return {v.x / k, v.y / k, v.z / k}; }

        [[nodiscard]] constexpr float dot(Vec v) const { return x * v.x + y * v.y + z * v.z; }

        /// Positive if `v` points clockwise of this one on the screen.
        [[nodiscard]] constexpr float turn_to(Vec v) const { return x * v.y - y * v.x; }

        /// The tolerance is far above any rounding error and far below the gap between two different points.
        [[nodiscard]] constexpr bool coincides(Vec v) const { return (*this - v).dot(*this - v) < 0.1F; }
    };

    /// An edge of a cell or of a solid, as the indices of its two ends.
    using Keys = std::array<int, 2>;

    enum class Direction { left, right, up, down };
    enum class Shape { square, pointing_up, pointing_down };

    struct Cell {
        Shape shape;
        Vec centre;
        std::array<Vec, 4> corner_store;
        int colour_class;  ///< A face can only ever land on the cells of one class.

        [[nodiscard]] std::span<const Vec> corners() const {
            return std::span(corner_store).first(shape == Shape::square ? 4 : 3);
        }

        /// The edge on that side; a triangle has none on the side that it points to.
        [[nodiscard]] std::optional<Keys> edge(Direction direction) const;
    };
    using Cells = std::vector<Cell>;

    struct Bounds {
        float left, right, top, bottom;
    };

    /// A solid with its centre at the origin, standing as it does on a square or a triangle that points up.
    struct Solid {
        using Face = std::vector<int>;

        std::vector<Vec> vertices;
        std::vector<Face> faces;
        float shear;   ///< How far the drawing leans, for each unit of height.
        float border;  ///< The room that the solid needs around the grid.

        [[nodiscard]] int bottom_face() const;

        /// The angle of one roll.
        [[nodiscard]] float roll_angle() const;

        /// The vertices after standing on `cell` and tipping by `angle` over `edge`, in board coordinates.
        [[nodiscard]] std::vector<Vec> tipped(const Cell& cell, Keys edge, float angle) const;

        /// For each face of the solid on `to`, which face it was before it rolled there.
        [[nodiscard]] std::vector<int> faces_before(const Cell& from, Keys edge, float angle,
                                                    const Cell& to) const;
    };

    struct Roll {
        int from = 0;  ///< A cell.
        Keys edge{0, 1};
        float angle = 0;
    };

    /// The solid itself never turns: the colours move from face to face.
    struct State {
        Params params;
        std::shared_ptr<const Cells> cells;
        std::vector<bool> blue_cells, blue_faces;
        int current = 0;  ///< The cell that the solid stands on.
        Roll last_roll;
        int movecount = 0;
        int completed = 0;  ///< The move count at which every face became blue; 0 until then.

        [[nodiscard]] const Cell& cell() const { return (*cells)[current]; }

        /// The cell across that edge of the current one.
        [[nodiscard]] std::optional<int> find_move_dest(Direction direction) const;
    };

    struct DrawState {
        float scale = 0;  ///< Pixels to an edge.
        Point origin;
        Size size;
    };

    /// In the order of Direction.
    static constexpr std::string_view MOVE_LETTERS = "LRUD";

    // solids.cpp
    static const Solid& solid_of(const Params& params);

    // cells.cpp
    static int grid_area(const Params& params);
    static int colour_classes(const Params& params);
    static Cells enum_grid_squares(const Params& params);
    static Bounds find_bbox(const Params& params);

    // rules.cpp
    static std::vector<Preset<Params>> presets();
    static void decode_params(Params& params, std::string_view text);
    static std::string encode_params(const Params& params, bool full);
    static Error validate_params(const Params& params, bool full);
    static Config game_configure(const Params& params);
    static Params custom_params(const Config& config);
    static Generated new_game_desc(const Params& params, RandomState& rs);
    static Result<State> parse_desc(const Params& params, std::string_view desc);
    static std::optional<State> execute_move(const State& state, std::string_view move);

    // view.cpp
    static Move interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button);
    static Size game_compute_size(const Params& params, int tilesize);
    static Palette game_colours(Frontend* fe);
    static void game_set_size(Drawing& dr, DrawState& ds, const Params& params, int tilesize);
    static void game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                            const Animation<State>& animation);
    static float game_anim_length(const State& oldstate, const State& newstate, int dir, Ui& ui);
};

extern const GameDescriptor cube;

}  // namespace corvinta
