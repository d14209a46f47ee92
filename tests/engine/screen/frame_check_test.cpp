#include "engine/screen/frame_check.h"

#include <gtest/gtest.h>

namespace wardwell {
namespace {

/// Two grey pictures, of which one has a line of white pixels away from any edge: on a larger screen the same seam is
/// a longer line, and only a larger screen allows it.
TEST(FrameCheck, AllowsAsManyMorePixelsOffTheEdgesAsTheScreenIsLarger) {
    const struct {
        glm::ivec2 Size;
        int Line;
        bool Within;
    } cases[] = {{{540, 960}, 12, true},   {{540, 960}, 13, false},   {{480, 800}, 13, false},
                 {{1536, 2048}, 29, true}, {{1536, 2048}, 30, false}, {{720, 1560}, 17, true}};
    for (const auto& [size, line, within] : cases) {
        Bitmap plain(size), kept(size);
        for (std::size_t byte = 0; byte < plain.Pixels.size(); ++byte) plain.Pixels[byte] = kept.Pixels[byte] = 128;
        for (int step = 0; step < line; ++step) std::fill_n(kept.At(size.x / 2, 10 + 3 * step), 3, 255);
        const PictureDifference difference = Compare(kept, plain);
        EXPECT_EQ(difference.OffEdges, line) << size.x << "x" << size.y;
        EXPECT_EQ(difference.IsWithinBound(), within) << size.x << "x" << size.y << ", " << line;
    }
}

} // namespace
} // namespace wardwell
