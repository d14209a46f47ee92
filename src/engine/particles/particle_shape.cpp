/*
 * Holds the outlines of the particle forms in a table that is built on first use and shared from
 * then on. The names, the outlines and the enum follow one order, so a new form needs the same
 * place in all three.
 */
#include "engine/particles/particle_shape.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/templates/template_fields.h"

namespace wardwell {
namespace {

/// A star with its first point up; with an inner radius of a half, a regular polygon.
std::vector<Vec2> StarOutline(int points, float innerRadius) {
    std::vector<Vec2> outline;
    for (int corner = 0; corner < points * 2; ++corner) {
        // Outer and inner corners alternate: five points give ten corners 36 degrees apart, the
        // even ones at radius 0.5.
        const float angle = glm::pi<float>() * static_cast<float>(corner) / static_cast<float>(points);
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (corner % 2 == 0 ? 0.5f : innerRadius));
    }
    return outline;
}

/// Completes an outline from its right half, given from the top down.
std::vector<Vec2> SymmetricOutline(std::vector<Vec2> outline) {
    // Going backwards carries the outline on from the bottom up the left side. A point at x = 0 is
    // its own mirror image and would be doubled, so it is left out.
    for (std::size_t index = outline.size(); index-- > 0;)
        if (const Vec2 point = outline[index]; point.x != 0) outline.emplace_back(-point.x, point.y);
    return outline;
}

} // namespace

void ReadValue(const Json& json, ParticleShape& shape, ReadContext&) {
    ReadName(json, shape, {"dot", "square", "star", "spark", "plus", "heart", "drop"});
}

const std::vector<Vec2>& OutlineOf(ParticleShape shape) {
    static const std::vector<Vec2> outlines[] = {
        StarOutline(6, 0.5f),
        SymmetricOutline({{0.5f, 0.5f}, {0.5f, -0.5f}}),
        StarOutline(5, 0.24f),
        StarOutline(4, 0.15f),
        SymmetricOutline(
            {{0.17f, 0.5f}, {0.17f, 0.17f}, {0.5f, 0.17f}, {0.5f, -0.17f}, {0.17f, -0.17f}, {0.17f, -0.5f}}),
        SymmetricOutline(
            {{0, 0.26f}, {0.12f, 0.42f}, {0.28f, 0.46f}, {0.44f, 0.38f}, {0.5f, 0.2f}, {0.42f, -0.03f}, {0, -0.46f}}),
        SymmetricOutline({{0, 0.5f}, {0.28f, 0}, {0.32f, -0.2f}, {0.21f, -0.42f}, {0, -0.5f}}),
    };
    return outlines[static_cast<int>(shape)];
}

} // namespace wardwell
