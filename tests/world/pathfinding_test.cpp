/*
 * Builds way point graphs from small JSON texts and from damaged copies of the shipped village
 * file, then checks lookup, walking and refusal. A graph takes its nodes and transitions from the
 * listed paths, and a transition turns a share of its length from 0 to 1 into a position and a
 * heading. Adjusters in the shared container can move a way point by name, and the graph has to be
 * invalidated for that name when one comes or goes.
 */
#include <fstream>
#include <random>

#include "base/field_reader.h"
#include "base/json.h"
#include "engine/scene/scene.h"
#include "support/base/paths.h"
#include "support/base/throws.h"
#include "world/pathfinding/path_file.h"
#include "world/pathfinding/way_point_graph.h"
#include "world/pathfinding/waypoint_adjust_container.h"
#include "world/pathfinding/waypoint_adjusters.h"

namespace wardwell {
namespace {

MATCHER_P3(IsNear, x, y, z, "") {
    return glm::distance(arg, glm::vec3(x, y, z)) < 1e-4f;
}

struct Pathfinding : testing::Test {
    WaypointAdjustContainer Adjusters;

    // Wraps the given path list in a file with four fixed way points. Coordinates left out read as
    // zero, so 1 lies at the origin, 2 at (3, 0, 0) and 3 at (3, 0, 5).
    std::unique_ptr<WayPointGraph> Graph(const std::string& paths) const {
        const auto file = ParseJson(R"({"WayPoints": [
            {"Id": 9, "Name": "Exit", "Position": {"X": 7}},
            {"Id": 1, "Name": "Exit"},
            {"Id": 2, "Name": "corner", "Position": {"X": 3}},
            {"Id": 3, "Name": "Slot_4_device_1_enter", "Position": {"X": 3, "Z": 5}}], "Paths": )" +
                                    paths + "}");
        return std::make_unique<WayPointGraph>(ReadJson<WayPointJsonPathCollectionDTO>(file), Adjusters);
    }
};

TEST_F(Pathfinding, OnlyPathEndsAreNodesAndTheFirstOfEachWins) {
    const auto graph =
        Graph(R"([{"Path": [1, 2, 3], "Distance": 80}, {"Path": [1, 3], "Distance": 58}, {"Path": [9]}])");
    EXPECT_EQ(graph->FindNode(2), nullptr);
    // Way point 9 has the same name and stands earlier in the file, but 1 is an end of the first
    // path and 9 only of the last.
    EXPECT_EQ(graph->FindNodeByName("Exit")->WayPointId(), 1);
    EXPECT_EQ(graph->FindTransition(1, 3)->Distance(), 80);
    // Both paths from 1 to 3 stay on the node, though FindTransition returns the first, with
    // distance 80. Paths run one way, and a path of a single point leads from its node to itself.
    EXPECT_EQ(graph->FindNode(1)->Transitions().size(), 2u);
    EXPECT_EQ(graph->FindTransition(3, 1), nullptr);
    EXPECT_NE(graph->FindTransition(9, 9), nullptr);
}

TEST_F(Pathfinding, RefusesBrokenPaths) {
    for (const auto* paths : {R"([{"Path": []}])", R"([{"Path": [1, 77, 3]}])", R"([{"Path": [1], "Distance": -1}])"})
        EXPECT_THROW(Graph(paths), Error) << paths;
}

TEST_F(Pathfinding, WalksAtConstantSpeedAndKeepsItsHeadingOnALastSegmentOfNoLength) {
    // The segments are 3, 5 and 0 long, 8 in all. A share of 0.375 is 3 units, exactly the corner,
    // and 0.6875 is 5.5 units, which is 2.5 past it. On the corner the heading is already that of
    // the next segment, and at the end the segment without length must not replace it.
    const auto graph = Graph(R"([{"Path": [1, 2, 3, 3]}])");
    const auto& path = *graph->FindTransition(1, 3);
    const auto facing = [&](float p) { return path.GetAngleOnPath(p) * glm::vec3(0, 0, 1); };
    EXPECT_THAT(path.GetPositionOnPath(0.375f), IsNear(3, 0, 0));
    EXPECT_THAT(path.GetPositionOnPath(0.6875f), IsNear(3, 0, 2.5));
    EXPECT_THAT(path.GetPositionOnPath(1), IsNear(3, 0, 5));
    EXPECT_THAT(facing(0.37f), IsNear(1, 0, 0));
    EXPECT_THAT(facing(0.375f), IsNear(0, 0, 1));
    EXPECT_THAT(facing(1), IsNear(0, 0, 1));
}

TEST_F(Pathfinding, AnAdjusterMovesItsWayPointWhileItLives) {
    const auto graph = Graph(R"([{"Path": [1, 3]}])");
    const auto& path = *graph->FindTransition(1, 3);
    const auto invalidate = [&](const WaypointAdjuster& adjuster) { graph->Invalidate(adjuster.Name()); };
    const auto registered = Adjusters.OnRegisterAdjuster.Subscribe(invalidate);
    const auto unregistered = Adjusters.OnUnregisterAdjuster.Subscribe(invalidate);
    // Reading the end before an adjuster exists means that a position remembered from this call
    // would show up as stale below.
    EXPECT_THAT(path.GetPositionOnPath(1), IsNear(3, 0, 5));

    Scene scene;
    auto& device = scene.Create("Device");
    device.SetPosition({8, 0, 8});
    // Slot 4 and device 1 match the way point named Slot_4_device_1_enter, which is the end of the
    // path.
    device.Add<DeviceEnterWaypointAdjuster>(Adjusters).SetContent(4, 1);
    auto& rival = scene.Create("Rival");
    EXPECT_THROW(rival.Add<DeviceEnterWaypointAdjuster>(Adjusters).SetContent(4, 1), DuplicateKeyError);
    // The rival never got the name, so destroying it must leave the device's adjuster in place.
    rival.Destroy();
    EXPECT_THAT(path.GetPositionOnPath(1), IsNear(8, 0, 8));

    device.Destroy();
    EXPECT_THAT(path.GetPositionOnPath(1), IsNear(3, 0, 5));
}

TEST_F(Pathfinding, ADamagedPathFileIsRefusedOrCanBeWalked) {
    std::ifstream stream(SourcePath("content/Data/Pathfinder/village.json"));
    const std::string shipped(std::istreambuf_iterator<char>(stream), {});
    ASSERT_FALSE(shipped.empty());
    const std::vector<std::string> damage{"", "0", "-1", "77777", "4294967296", "1e9", "null", "[]", "\"x\"", "}"};
    // The fixed seed makes each run damage the same places.
    std::mt19937 random(1);
    int loaded = 0, refused = 0;
    for (int round = 0; round < 40; ++round) {
        auto text = shipped;
        // The search starts before the last digit, so it always finds one. It may land inside a
        // number: 12.5 hit at the 2 with damage -1 becomes 1-1.
        const auto start = text.find_first_of("0123456789", random() % text.find_last_of("0123456789"));
        text.replace(start, text.find_first_not_of("0123456789.", start) - start, damage[round % damage.size()]);
        WayPointJsonPathCollectionDTO file;
        std::optional<WayPointGraph> graph;
        try {
            file = ReadJson<WayPointJsonPathCollectionDTO>(ParseJson(text));
            graph.emplace(file, Adjusters);
        } catch (const Error& error) {
            EXPECT_FALSE(error.Message().empty()) << "round " << round;
            ++refused;
            continue;
        }
        ++loaded;
        for (const auto& path : file.Paths) {
            // Taking the ends is allowed because the graph refuses empty paths.
            const auto* walk = graph->FindTransition(path.Path.front(), path.Path.back());
            ASSERT_NE(walk, nullptr) << "round " << round;
            for (const float share : {0.f, 0.5f, 1.f})
                ASSERT_TRUE(std::isfinite(glm::length(walk->GetAngleOnPath(share) * walk->GetPositionOnPath(share))))
                    << "round " << round;
        }
    }
    // Both outcomes must occur, or one half of the loop has checked nothing.
    EXPECT_GT(loaded, 0);
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace wardwell
