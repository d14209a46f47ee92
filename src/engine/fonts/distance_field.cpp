/*
 * Measures how deep each pixel lies inside or outside a shape. Two full-resolution grids are
 * seeded from alpha, one with squared distances to the inside and one to the outside. Both are
 * spread, their roots subtracted, and each block of 2 by 2 averaged into one pixel of the result.
 */
#include "engine/fonts/distance_field.h"

#include <algorithm>
#include <cmath>

namespace wardwell {
namespace {

constexpr float FarAway = 1e12f;

/// Spreads squared distances over a grid, by Felzenszwalb and Huttenlocher's lower envelope of parabolas.
void SpreadSquaredDistances(std::vector<float>& grid, glm::ivec2 size) {
    const int longest = std::max(size.x, size.y);
    std::vector<float> floats(2 * longest + 1);
    std::vector<int> integers(longest);
    float* height = floats.data();
    float* takesOverAt = height + longest;
    int* apex = integers.data();

    const auto spreadLine = [=](float* line, int stride, int length) {
        int count = 0;
        for (int i = 0; i < length; ++i) {
            // Copied, because the results overwrite the line while the heights are still needed.
            height[i] = line[i * stride];
            // A cell without a known distance adds no parabola. A line of nothing else stays as it
            // is, and the pass over the rows may still fill it.
            if (height[i] >= FarAway) continue;
            float crossing = -FarAway;
            for (; count > 0; --count) {
                const int last = apex[count - 1];
                // Where the new parabola becomes the lower one: for two of height 0 at 0 and 4
                // this is 16 / 8 = 2. If that is no later than where the last one took over, the
                // last is nowhere lowest and is dropped.
                crossing = (height[i] - height[last] + i * i - last * last) / (2 * (i - last));
                if (crossing > takesOverAt[count - 1]) break;
            }
            apex[count] = i;
            takesOverAt[count++] = crossing;
        }
        for (int i = 0, lowest = 0; i < length && count > 0; ++i) {
            while (lowest + 1 < count && takesOverAt[lowest + 1] < i) ++lowest;
            // In that example cell 3 lies beyond the crossing at 2, so it takes the apex at 4 and
            // gets 1.
            line[i * stride] = height[apex[lowest]] + (i - apex[lowest]) * (i - apex[lowest]);
        }
    };
    // Squared distances along the two axes add up, so columns followed by rows give the true
    // distance in the plane.
    for (int x = 0; x < size.x; ++x) spreadLine(&grid[x], size.x, size.y);
    for (int y = 0; y < size.y; ++y) spreadLine(&grid[y * size.x], 1, size.x);
}

} // namespace

Bitmap HalfSizeDistanceField(const Bitmap& shape, int reach) {
    // A shape 5 wide with a reach of 8 gives 3 + 16 = 19 pixels, worked out on a grid of 38 where
    // the shape starts at 16.
    Bitmap field((shape.Size + 1) / 2 + 2 * reach);
    const glm::ivec2 size = field.Size * 2;
    std::vector<float> toInside(size.x * size.y, FarAway), toOutside(size.x * size.y, 0);
    for (int y = 0; y < shape.Size.y; ++y) {
        for (int x = 0; x < shape.Size.x; ++x) {
            const int alpha = shape.At(x, y)[3];
            if (alpha == 0) continue;
            // A partly covered pixel tells how far its centre is from the edge.
            const float depth = alpha / 255.f - .5f;
            const int cell = (y + 2 * reach) * size.x + x + 2 * reach;
            toInside[cell] = depth < 0 ? depth * depth : 0;
            // An alpha of 204 is a depth of .3, so .09 goes here and 0 into the other grid; 51
            // does the reverse.
            toOutside[cell] = alpha == 255 ? FarAway : depth > 0 ? depth * depth : 0;
        }
    }
    SpreadSquaredDistances(toInside, size);
    SpreadSquaredDistances(toOutside, size);

    for (int y = 0; y < field.Size.y; ++y) {
        for (int x = 0; x < field.Size.x; ++x) {
            float sum = 0;
            const int first = 2 * y * size.x + 2 * x;
            for (const int cell : {first, first + 1, first + size.x, first + size.x + 1})
                sum += std::sqrt(toOutside[cell]) - std::sqrt(toInside[cell]);
            // Four samples are averaged, and halved again because a pixel of the result is two of
            // the shape's wide.
            const float depth = sum / 8;
            // With a reach of 8, a depth of 4 gives .5 + 4 / 16 = .75, stored as 191.
            field.At(x, y)[3] = static_cast<std::uint8_t>(std::clamp(.5f + depth / (2 * reach), 0.f, 1.f) * 255 + .5f);
        }
    }
    return field;
}

} // namespace wardwell
