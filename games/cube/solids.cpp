// The four solids, with edges of length 1, and how they roll.
#include "games/cube/cube.h"

#include <algorithm>
#include <cmath>

namespace corvinta {
namespace {

using Cell = Cube::Cell;
using Solid = Cube::Solid;
using Vec = Cube::Vec;

/// From the centre of a triangular face to a corner, and to an edge.
constexpr float A = 0.57735026F;
constexpr float B = 0.28867513F;

// clang-format off
Solid s_tetrahedron() {
    constexpr float C = 0.20412415F, E = 0.61237244F;
    return {.vertices = {{0, -A, -C}, {-0.5F, B, -C}, {0, 0, E}, {0.5F, B, -C}},
            .faces = {{0, 2, 1}, {3, 1, 2}, {2, 0, 3}, {1, 3, 0}},
            .shear = 0,
            .border = 0.3F};
}

Solid s_cube() {
    constexpr float H = 0.5F;
    return {.vertices = {{-H, -H, -H}, {-H, -H, H}, {-H, H, -H}, {-H, H, H},
                         {H, -H, -H}, {H, -H, H}, {H, H, -H}, {H, H, H}},
            .faces = {{0, 1, 3, 2}, {1, 5, 7, 3}, {5, 4, 6, 7}, {4, 0, 2, 6}, {0, 4, 5, 1}, {3, 7, 6, 2}},
            .shear = 0.3F,
            .border = 0.5F};
}

Solid s_octahedron() {
    constexpr float G = 0.40824829F;
    return {.vertices = {{-0.5F, -B, G}, {0.5F, B, -G}, {-0.5F, B, -G}, {0.5F, -B, G}, {0, -A, -G}, {0, A, G}},
            .faces = {{4, 0, 2}, {0, 5, 2}, {0, 4, 3}, {5, 0, 3}, {1, 4, 2}, {5, 1, 2}, {4, 1, 3}, {1, 5, 3}},
            .shear = 0,
            .border = 0.5F};
}

Solid s_icosahedron() {
    constexpr float P = 0.75576133F, Q = 0.93417233F, R = 0.17841105F, S = 0.80901700F, T = 0.46708617F;
    return {.vertices = {{0, A, P}, {0, -Q, R}, {0, Q, -R}, {0, -A, -P},
                         {-0.5F, -B, P}, {-0.5F, B, -P}, {0.5F, -B, P}, {0.5F, B, -P},
                         {-S, T, R}, {S, T, R}, {-S, -T, -R}, {S, -T, -R}},
            .faces = {{8, 0, 2}, {0, 9, 2}, {1, 10, 3}, {11, 1, 3}, {0, 4, 6},
                      {4, 1, 6}, {5, 2, 7}, {3, 5, 7}, {4, 8, 10}, {8, 5, 10},
                      {9, 6, 11}, {7, 9, 11}, {0, 8, 4}, {9, 0, 6}, {10, 1, 4},
                      {1, 11, 6}, {8, 2, 5}, {2, 9, 7}, {3, 10, 5}, {11, 3, 7}},
            .shear = 0,
            .border = 0.8F};
}
// clang-format on

/// The unit vector from the centre of the vertices through the centre of each face.
std::vector<Vec> normals(const std::vector<Solid::Face>& faces, const std::vector<Vec>& vertices) {
    Vec centre;
    for (const Vec vertex : vertices)
        centre = centre + vertex / to_float(vertices.size());

    std::vector<Vec> result;
    for (const Solid::Face& face : faces) {
        Vec sum;
        for (const int corner : face)
            sum = sum + (vertices[corner] - centre);
        result.push_back(sum / std::sqrt(sum.dot(sum)));
    }
    return result;
}

/// The index of the vector that reaches furthest in `direction`.
int furthest(const std::vector<Vec>& vectors, Vec direction) {
    int best = 0;
    for (int i = 1; i < isize(vectors); ++i)
        if (vectors[i].dot(direction) > vectors[best].dot(direction))
            best = i;
    return best;
}

/// The vertices of the solid as it stands on the cell, still centred on the origin.
std::vector<Vec> flip_poly(const Solid& solid, const Cell& cell) {
    std::vector<Vec> vertices = solid.vertices;
    if (cell.shape == Cube::Shape::pointing_down)
        for (Vec& v : vertices)
            v = {-v.x, -v.y, v.z};
    return vertices;
}

/// The vertex that stands on a corner of the cell.
int align_poly(const std::vector<Vec>& vertices, const Cell& cell, int corner) {
    const float floor = std::ranges::min(vertices, {}, &Vec::z).z;
    const Vec target = cell.corners()[corner] - cell.centre + Vec{.z = floor};
    const int vertex = furthest(vertices, target);
    CORVINTA_ASSERT(vertices[vertex].coincides(target));
    return vertex;
}

/// Turns the vertices about a level axis of length 1 through the origin.
void transform_poly(std::vector<Vec>& vertices, Vec axis, float angle) {
    const float cos = to_float(std::cos(to_double(angle)));
    const float sin = to_float(std::sin(to_double(angle)));
    for (Vec& v : vertices) {
        const Vec along{axis.x * v.x + axis.y * v.y, axis.turn_to(v), v.z};
        const Vec turned{along.x, cos * along.y + sin * along.z, cos * along.z - sin * along.y};
        v = {axis.x * turned.x - axis.y * turned.y, axis.y * turned.x + axis.x * turned.y, turned.z};
    }
}

}  // namespace

const Solid& Cube::solid_of(const Params& params) {
    static const std::array solids{s_tetrahedron(), s_cube(), s_octahedron(), s_icosahedron()};
    return solids.at(to_index(params.solid));
}

int Solid::bottom_face() const {
    return furthest(normals(faces, vertices), {.z = -1});
}

float Solid::roll_angle() const {
    // Of all the other faces, those next to one point most nearly its way.
    std::vector<Vec> others = normals(faces, vertices);
    const Vec one = others.back();
    others.pop_back();
    return to_float(std::acos(to_double(others[furthest(others, one)].dot(one))));
}

std::vector<Vec> Solid::tipped(const Cell& cell, Keys edge, float angle) const {
    std::vector<Vec> result = flip_poly(*this, cell);
    const int k0 = align_poly(result, cell, edge[0]);
    const int k1 = align_poly(result, cell, edge[1]);
    transform_poly(result, result[k1] - result[k0], angle);

    const Vec shift = ((cell.corners()[edge[0]] - result[k0]) + (cell.corners()[edge[1]] - result[k1])) / 2;
    for (Vec& v : result)
        v = v + shift;
    return result;
}

std::vector<int> Solid::faces_before(const Cell& from, Keys edge, float angle, const Cell& to) const {
    const std::vector<Vec> rolled = normals(faces, tipped(from, edge, angle));
    std::vector<int> result;
    for (const Vec normal : normals(faces, flip_poly(*this, to))) {
        result.push_back(furthest(rolled, normal));
        CORVINTA_ASSERT(rolled[result.back()].coincides(normal));
    }
    return result;
}

}  // namespace corvinta
