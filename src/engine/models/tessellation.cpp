/*
 * Turns one shape into triangles in the space of its model, with as many sides as its size in
 * pixels calls for. Tessellate makes a short-lived ShapeMesher, whose Build drops shapes that are
 * tiny or flattened and picks a builder by form. Rounded boxes and revolved shapes are laid down
 * as rings of vertices for Stitch to join, while flat convex faces go to Fan. The mesh may already
 * hold other shapes, so each builder notes NextVertex before adding its own vertices and counts
 * its indices from there.
 */
#include "engine/models/tessellation.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <numeric>

#include "engine/models/shape.h"
#include "engine/world/mesh.h"

namespace wardwell {
namespace {

constexpr float QuarterTurn = glm::half_pi<float>();
constexpr float SmallestShapePixels = 1.2f;
constexpr float SmallestRoundPixels = 1.5f;
constexpr float ShadowBlur = 0.09f;
constexpr Color ShadowPaint{0.1f, 0.14f, 0.32f, 0.2f};

Vec2 OnCircle(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

float Share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

// Positive when b lies counterclockwise of a: (1, 0) and (0, 1) give 1.
float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

/// A point of a two-dimensional contour, and the way that the contour faces there.
struct ContourPoint {
    Vec2 At;
    // Not always of unit length; Vertex normalises it after the transform.
    Vec2 Normal;
};
using Contour = std::vector<ContourPoint>;

// Adds both ends, so 8 steps give 9 points. At least one step is needed, since Share divides by
// the count.
void AddArc(Contour& contour, const Vec2& center, const Vec2& radii, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vec2 direction = OnCircle(std::lerp(from, to, Share(step, steps)));
        // On an ellipse the normal leans towards the shorter axis, hence the division. Equal radii
        // skip it, which also lets a radius of zero give a sharp corner that still has its
        // normals.
        contour.push_back({center + direction * radii, radii.x == radii.y ? direction : direction / radii});
    }
}

// Runs counterclockwise from the +X side and gives 4 * (steps + 1) points. With a half size of (3,
// 2) and a round of 1, the first arc goes from (3, 1) to (2, 2). The round must not exceed the
// smaller half.
Contour RoundedRectangle(const Vec2& half, float round, int stepsPerCorner) {
    const Vec2 core = half - round;
    const Vec2 corners[] = {core, {-core.x, core.y}, -core, {core.x, -core.y}};
    Contour contour;
    float angle = 0;
    for (const Vec2& corner : corners) {
        AddArc(contour, corner, Vec2(round), angle, angle + QuarterTurn, stepsPerCorner);
        angle += QuarterTurn;
    }
    return contour;
}

/// Cuts a polygon that may be concave into triangles, by clipping one ear after another.
std::vector<glm::uvec3> Triangulate(const std::vector<Vec2>& points, float winding) {
    // Indices of the points not yet cut off. Each pass removes one, so n points give n - 2
    // triangles: a square gives (0, 1, 2), then (0, 2, 3).
    std::vector<unsigned> left(points.size());
    std::iota(left.begin(), left.end(), 0u);
    const auto cornerAt = [&](std::size_t at) {
        return glm::uvec3(left[at], left[(at + 1) % left.size()], left[(at + 2) % left.size()]);
    };
    const auto isEar = [&](const glm::uvec3& corner) {
        const Vec2 &a = points[corner.x], &b = points[corner.y], &c = points[corner.z];
        // The corner must turn the way the polygon winds, or run straight on, and no other point
        // may lie in its triangle. Points that coincide with a corner are passed over, so that
        // repeated ones do not block an ear.
        return Cross(b - a, c - b) * winding >= 0 && std::ranges::none_of(left, [&](unsigned other) {
                   const Vec2& p = points[other];
                   return p != a && p != b && p != c && Cross(b - a, p - a) * winding >= 0 &&
                          Cross(c - b, p - b) * winding >= 0 && Cross(a - c, p - c) * winding >= 0;
               });
    };

    std::vector<glm::uvec3> triangles;
    while (left.size() >= 3) {
        // When no ear turns up, this stops at the last corner and that one is cut, so the outer
        // loop still ends.
        std::size_t at = 0;
        while (at + 1 < left.size() && !isEar(cornerAt(at))) ++at;
        triangles.push_back(cornerAt(at));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>((at + 1) % left.size()));
    }
    return triangles;
}

/// Builds the triangles of one shape.
class ShapeMesher {
public:
    // The inverse transpose keeps normals at right angles to the surface under an uneven scale.
    // The pixel scale follows the longer of the X and Z axes: at 50 pixels per unit, a matrix that
    // doubles X gives 100.
    ShapeMesher(const Shape& shape, float pixelsPerUnit, Mesh& mesh)
        : _shape(shape),
          _mesh(mesh),
          _half(shape.Size / 2.f),
          _normalMatrix(glm::transpose(glm::inverse(glm::mat3(shape.Matrix)))),
          _pixels(pixelsPerUnit * std::max(glm::length(shape.Matrix[0]), glm::length(shape.Matrix[2]))) {}

    void Build() {
        const Vec3 size = _shape.LocalBounds().Size();
        if (std::max({size.x, size.y, size.z}) * _pixels < SmallestShapePixels) return;
        // A matrix without an inverse leaves no usable normal matrix, so this has to come before
        // any vertex is made.
        if (glm::determinant(_shape.Matrix) == 0) return;
        switch (_shape.Kind) {
            case Shape::Form::Box:
                return BuildBox();
            case Shape::Form::Prism:
                return BuildPrism();
            case Shape::Form::Floor:
                return BuildFloor();
            case Shape::Form::Shadow:
                return BuildShadow();
            default:
                return Revolve(Profile());
        }
    }

private:
    /// The sides of a polygon that stays within a pixel of a circle.
    int Sides(float radius) const {
        // The gap between a circle and the middle of a side is about radius * pi² / (2 * sides²),
        // so a count that grows with the square root holds it near 0.73 pixels. A radius of 100
        // pixels gets 26 sides; the cap takes over near 190.
        return std::clamp(static_cast<int>(std::lround(2.6f * std::sqrt(radius * _pixels))), 4, 36);
    }
    // Between 1 and 9, because Sides stays within 4 and 36; AddArc can therefore rely on at least
    // one step.
    int QuarterSteps(float radius) const { return (Sides(radius) + 1) / 4; }
    /// An edge too fine to show is left sharp.
    float VisibleRound(float limit) const {
        const float round = std::min(_shape.Round, limit);
        // Exactly 0 below the limit, which BuildBox tests for. A round of 0.02 at 50 pixels per
        // unit is 1 pixel, and so becomes 0.
        return round * _pixels < SmallestRoundPixels ? 0 : round;
    }

    std::uint32_t Vertex(const Vec3& position, const Vec3& normal) {
        const Vec3 at = TransformPoint(_shape.Matrix, position);
        const Vec3 facing = glm::normalize(_normalMatrix * normal);
        if (_shape.Glows) return _mesh.Add(MeshVertex::Unlit(at, facing, _shape.Paint));

        // Sides darken towards the ground, which seats things on it at no cost per frame.
        const float nearGround = std::clamp(1 - at.y / 0.9f, 0.f, 1.f) * (1 - std::max(facing.y, 0.f));
        // The height is taken in the model's space: a wall at 0.45 gets half the tint, one at 0.9
        // or above gets none, and a face that looks straight up gets none at any height.
        return _mesh.Add(MeshVertex::Lit(at, facing, _shape.Paint * Mix({}, {0.88f, 0.87f, 0.91f}, nearGround)));
    }

    std::uint32_t NextVertex() const { return static_cast<std::uint32_t>(_mesh.Vertices.size()); }

    /// Joins rings of vertices that were added one after the other.
    void Stitch(std::uint32_t first, std::size_t ringSize) {
        const auto size = static_cast<std::uint32_t>(ringSize);
        // Runs to the end of the mesh, so nothing else may be added between the rings and this
        // call. Three rings of 8 make two bands of 16 triangles each.
        for (std::uint32_t ring = first; ring + size < NextVertex(); ring += size) {
            for (std::uint32_t step = 0; step < size; ++step) {
                const std::uint32_t a = ring + step;
                const std::uint32_t b = ring + (step + 1) % size;
                _mesh.AddTriangle(a, b, b + size);
                _mesh.AddTriangle(a, b + size, a + size);
            }
        }
    }

    void Fan(std::uint32_t first, std::size_t count) {
        // Right for convex outlines only. Fewer than three vertices add nothing.
        for (std::uint32_t step = 1; step + 1 < count; ++step) _mesh.AddTriangle(first, first + step, first + step + 1);
    }

    std::uint32_t TaperedVertex(Vec3 position, Vec3 normal) {
        // 1 at the bottom and Taper at the top: a taper of 0.5 gives 0.75 halfway up.
        const float width = std::lerp(1.f, _shape.Taper, position.y / _shape.Size.y + 0.5f);
        // Tilts the normal to match the slope. A side at x = 1 that tapers to 0.5 over a height of
        // 2 leans in by 0.25 per unit, and its normal gains 0.25 in Y. Caps have no sideways
        // normal and stay as they are.
        normal.y += (normal.x * position.x + normal.z * position.z) * (1 - _shape.Taper) / _shape.Size.y;
        return Vertex(position * Vec3(width, 1, width), normal);
    }

    void BuildBox() {
        const float round = VisibleRound(std::min({_half.x, _half.y, _half.z}));
        if (round == 0) return BuildSharpBox();

        const int steps = QuarterSteps(round);
        // The plan is the box without its round, with several points stacked on each corner that
        // differ only in their normals. Moving them along those normals opens the corners into
        // arcs.
        const Contour plan = RoundedRectangle(Vec2(_half.x, _half.z) - round, 0, steps);
        Contour side;
        AddArc(side, {0, round - _half.y}, Vec2(round), -QuarterTurn, 0, steps);
        AddArc(side, {0, _half.y - round}, Vec2(round), 0, QuarterTurn, steps);

        const std::uint32_t first = NextVertex();
        for (const auto& level : side) {
            for (const auto& point : plan) {
                // The section's X is the distance out from the plan. For a half size of 1 and a
                // round of 0.2, the plan lies at 0.8, the walls at 1 and the rims of the caps at
                // 0.8 again.
                const Vec2 at = point.At + point.Normal * level.At.x;
                const Vec2 outward = point.Normal * level.Normal.x;
                TaperedVertex({at.x, level.At.y, at.y}, {outward.x, level.Normal.y, outward.y});
            }
        }
        Stitch(first, plan.size());
        // The first and last rings face straight down and up, so the flat caps can share their
        // vertices.
        Fan(first, plan.size());
        Fan(NextVertex() - static_cast<std::uint32_t>(plan.size()), plan.size());
    }

    void BuildSharpBox() {
        for (int face = 0; face < 6; ++face) {
            Vec3 normal(0), across(0), along(0);
            // Faces 0 to 2 look along +X, +Y and +Z, and 3 to 5 the opposite way. Each has four
            // vertices of its own, which keeps the edges sharp.
            normal[face % 3] = face < 3 ? 1 : -1;
            across[(face + 1) % 3] = 1;
            along[(face + 2) % 3] = 1;
            const std::uint32_t first = NextVertex();
            for (const Vec3& corner : {across + along, along - across, -across - along, across - along})
                TaperedVertex((normal + corner) * _half, normal);
            Fan(first, 4);
        }
    }

    /// The half of a round shape's section that lies along +X, from the bottom up.
    Contour Profile() const {
        const Vec2 half(_half);
        Contour profile;
        if (_shape.Kind == Shape::Form::Ball) {
            AddArc(profile, {0, 0}, half, -QuarterTurn, QuarterTurn, (Sides(std::max(half.x, half.y)) + 1) / 2);
        } else if (_shape.Kind == Shape::Form::Dome) {
            // The rim appears here facing down and again at the start of the arc facing out, so
            // the base keeps a hard edge.
            profile = {{{0, -half.y}, {0, -1}}, {{half.x, -half.y}, {0, -1}}};
            AddArc(profile, {0, -half.y}, {half.x, _shape.Size.y}, 0, QuarterTurn, (Sides(half.x) + 3) / 4);
        } else if (_shape.Kind == Shape::Form::Ring) {
            // Half the height is the tube's radius. A size of 4 by 1 puts the tube's centre at
            // 1.5, reaching from 1 to 2. The full turn repeats its first point, because Stitch
            // does not join the last ring to the first.
            AddArc(profile, {half.x - half.y, 0}, Vec2(half.y), 0, 4 * QuarterTurn, Sides(half.y));
        } else {
            const float limit = std::min(half.x, half.y);
            const float round = _shape.Kind == Shape::Form::Capsule ? limit : VisibleRound(limit);
            const int steps = QuarterSteps(round);
            // The points on the axis close the ends. With a round of 0, each arc shrinks to two
            // points in one place, one facing along the axis and one outward, which leaves a sharp
            // edge.
            profile.push_back({{0, -half.y}, {0, -1}});
            AddArc(profile, {half.x - round, round - half.y}, Vec2(round), -QuarterTurn, 0, steps);
            AddArc(profile, half - round, Vec2(round), 0, QuarterTurn, steps);
            profile.push_back({{0, half.y}, {0, 1}});
        }
        return profile;
    }

    void Revolve(const Contour& profile) {
        const int sides = Sides(std::max(_half.x, _half.z));
        // Squashes the circle into an ellipse: halves of 2 in X and 1 in Z give 0.5. Positions are
        // multiplied by it and normals divided, as an ellipse needs.
        const float depth = _half.z / _half.x;
        const std::uint32_t first = NextVertex();
        for (const auto& point : profile) {
            for (int side = 0; side < sides; ++side) {
                const Vec2 outward = OnCircle(Share(side, sides) * 4 * QuarterTurn + QuarterTurn);
                TaperedVertex({outward.x * point.At.x, point.At.y, outward.y * point.At.x * depth},
                              {outward.x * point.Normal.x, point.Normal.y, outward.y * point.Normal.x / depth});
            }
        }
        Stitch(first, static_cast<std::size_t>(sides));
    }

    void BuildPrism() {
        const auto& points = _shape.Outline;
        // Adds up to twice the signed area, of which only the sign is used: positive for a
        // counterclockwise outline.
        float area = 0;
        for (std::size_t index = 0; index < points.size(); ++index)
            area += Cross(points[index], points[(index + 1) % points.size()]);
        const float winding = area < 0 ? -1 : 1;

        const auto triangles = Triangulate(points, winding);
        for (const float face : {-1.f, 1.f}) {
            const std::uint32_t first = NextVertex();
            for (const Vec2& point : points) Vertex({point, face * _half.z}, {0, 0, face});
            for (const auto& corner : triangles)
                _mesh.AddTriangle(first + corner.x, first + corner.y, first + corner.z);
        }
        for (std::size_t index = 0; index < points.size(); ++index) {
            const Vec2& from = points[index];
            const Vec2& to = points[(index + 1) % points.size()];
            // A repeated point makes a side of no length, whose normal could not be normalised.
            if (from == to) continue;
            const std::uint32_t first = NextVertex();
            for (const Vec3& corner :
                 {Vec3(from, -_half.z), Vec3(to, -_half.z), Vec3(to, _half.z), Vec3(from, _half.z)})
                Vertex(corner, Vec3(to.y - from.y, from.x - to.x, 0) * winding);
            Fan(first, 4);
        }
    }

    void BuildFloor() {
        const float round = VisibleRound(std::min(_half.x, _half.z));
        const Contour plan = RoundedRectangle({_half.x, _half.z}, round, QuarterSteps(round));
        const std::uint32_t first = NextVertex();
        // Lies at height 0 of the shape's own space; Size.y plays no part.
        for (const auto& point : plan) Vertex({point.At.x, 0, point.At.y}, WorldUp);
        Fan(first, plan.size());
    }

    /// An even core and a rim that fades out. The normals point outward, to tell the rim's far side from its near one.
    void BuildShadow() {
        const float narrow = std::min(_half.x, _half.z);
        const float round = std::min(_shape.Round, narrow);
        // Never more than the round, so that moving the arcs inward cannot turn them inside out.
        // The rim stays 0.18 wide either way: a round of 0.05 puts it from -0.05 to 0.13.
        const float inset = std::min(ShadowBlur, round);
        const Contour plan = RoundedRectangle({_half.x, _half.z}, round, std::max(QuarterSteps(round), 1));
        const auto size = static_cast<std::uint32_t>(plan.size());
        const std::uint32_t first = NextVertex();
        for (const bool outer : {false, true}) {
            for (const auto& point : plan) {
                const Vec2 at = point.At + point.Normal * (outer ? 2 * ShadowBlur - inset : -inset);
                const Vec3 outward = glm::normalize(_normalMatrix * Vec3(point.Normal.x, 0, point.Normal.y));
                auto vertex = MeshVertex::Unlit(TransformPoint(_shape.Matrix, {at.x, 0, at.y}), outward,
                                                ShadowPaint * Color{1, 1, 1, outer ? 0.f : 1.f});
                // Something 2 high gives 1.8 at the core and 2.2 at the outer edge.
                vertex.ShadowHeight = _shape.Size.y * (outer ? 1.1f : 0.9f);
                _mesh.Add(vertex);
            }
        }

        // Wound by hand and all kept: a triangle that has no area yet gets one when the shadow is drawn out.
        const bool mirrored = glm::determinant(_shape.Matrix) < 0;
        const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
            _mesh.Indices.insert(_mesh.Indices.end(),
                                 {first + a, first + (mirrored ? b : c), first + (mirrored ? c : b)});
        };
        for (std::uint32_t step = 0; step < size; ++step) {
            const std::uint32_t next = (step + 1) % size;
            // Fans the core from vertex 0, leaving out the two steps that touch it: 8 points give
            // 6 triangles.
            if (step > 0 && next > 0) add(0, step, next);
            add(step, step + size, next + size);
            add(step, next + size, next);
        }
    }

    // Held by reference, as the mesh is, so a mesher must not outlive either.
    const Shape& _shape;
    Mesh& _mesh;
    Vec3 _half;
    glm::mat3 _normalMatrix;
    /// Pixels to one unit of the shape's own space.
    float _pixels;
};

} // namespace

void Tessellate(const Shape& shape, float pixelsPerUnit, Mesh& mesh) {
    ShapeMesher(shape, pixelsPerUnit, mesh).Build();
}

} // namespace wardwell
