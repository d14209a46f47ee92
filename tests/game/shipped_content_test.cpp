/*
 * Launches the game on its shipped content and checks that the content holds together. The tables
 * are followed to the files they name, each picture is read, templates are instantiated, and the
 * path graph of each building is searched for missing way points and dead ends. Most checks name
 * the offending key or path and carry on, so one run can list several faults.
 */
#include <gmock/gmock.h>

#include "app/services/config_sets/config_set_check.h"
#include "config/configs.h"
#include "config/i_config_manager.h"
#include "engine/pictures/sprite_library.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiator.h"
#include "platform/resources.h"
#include "support/base/test_configs.h"
#include "support/game/test_game.h"
#include "world/pathfinding/path_file.h"
#include "world/pathfinding/way_point_graph.h"
#include "world/pathfinding/waypoint_adjust_container.h"

namespace wardwell {
namespace {

struct ShippedContent : testing::Test {
    TestGame Game{{.Dev = true}};
    const IResources& Resources = Game.Outside().Resources();
    // Launching happens here, while the fixture is built. Members are initialised in the order
    // they are declared, so Game has to stay first.
    const IConfigManager& Configs = Game.Launch().Get<IConfigManager>();
};

TEST_F(ShippedContent, WouldBeInstalledAsADownloadedSet) {
    EXPECT_THAT(Game.Get<ConfigSetCheck>().Faults(SourceFolderStorage("content/Data/Configs/common")),
                testing::IsEmpty());
}

TEST_F(ShippedContent, EveryResourceRowLeadsToAFile) {
    // A row's path has no extension, and either kind of file satisfies it.
    for (const auto& [key, row] : Configs.ResourceTable())
        EXPECT_TRUE(Resources.Exists(row.PrefabPath, ".json") || Resources.Exists(row.PrefabPath, ".svg")) << key;
    for (const auto& [key, row] : Configs.SoundTable()) EXPECT_TRUE(Resources.Exists(row.ResourcePath, ".wav")) << key;
    for (const auto& [key, row] : Configs.MusicTable()) EXPECT_TRUE(Resources.Exists(row.ResourcePath, ".wav")) << key;
}

TEST_F(ShippedContent, EveryPictureReadsAndEveryTemplateCanBeMade) {
    for (const auto& path : Resources.List("", ".svg")) EXPECT_NO_THROW(Game.Get<SpriteLibrary>().Get(path)) << path;

    // Below an inactive object nothing wakes, so a template that needs an owner does not miss one.
    auto& shelf = Game.Get<Scene>().Create("Shelf");
    shelf.SetActive(false);
    for (const auto& path : Resources.List("", ".json")) {
        // Paths under Data/, the theme and names that contain a dot are passed over, so "UI/a.b"
        // would not be instantiated.
        if (path.starts_with("Data/") || path == "UI/theme" || path.find('.') != std::string::npos) continue;
        EXPECT_NO_THROW(Game.Get<Instantiator>().Instantiate(path, &shelf)) << path;
    }
}

TEST_F(ShippedContent, EveryWayPointIsInEveryBuildingAndNoPathIsADeadEnd) {
    for (const auto& [building, config] : Configs.BuildingTable()) {
        // A building without a path file makes value() throw, which ends the test at that
        // building.
        const auto file = Game.Get<IPathfinderDTOProvider>().LoadDTO(config.PathfinderId).value();
        const WayPointGraph graph(file, Game.Get<WaypointAdjustContainer>());
        for (const auto& name : Configs.WayPointTable().Keys())
            EXPECT_NE(graph.FindNodeByName(name), nullptr) << name << " in " << building;
        for (const auto& point : file.WayPoints) {
            const auto* node = graph.FindNode(point.Id);
            // A point that the graph has no node for is passed over, and the exit and the points
            // ending in "_enter" may lead nowhere. Any other node needs at least one transition.
            if (!node || point.Name == "Exit" || point.Name.ends_with("_enter")) continue;
            EXPECT_FALSE(node->Transitions().empty()) << point.ToString() << " in " << building;
        }
    }
}

} // namespace
} // namespace wardwell
