#include "ui/framework/window_preparation.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <vector>

#include "app/services/localization/language_manager.h"
#include "config/configs.h"
#include "engine/canvas/canvas_system.h"
#include "engine/graphics/gl.h"
#include "engine/graphics/render_target.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/idle_work.h"
#include "engine/world/preview_surfaces.h"
#include "engine/world/world.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "support/game/rich_city.h"
#include "support/game/test_game.h"
#include "ui/framework/windows_manager.h"
#include "ui/windows/cabinet/department_lookup.h"

namespace wardwell {
namespace {

/// A game that draws its frames, and with `prepared` has done all the work that waits for the idle time of frames.
struct DrawnGame {
    explicit DrawnGame(bool prepared) : Prepared(prepared) {
        Game.Launch().SkipDialogs();
        Frames(60);
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            Game.Frames();
            Game.GetEngine().Draw();
            // Time enough for all the work that waits, in the frames that it needs.
            if (Prepared) Game.GetEngine().Idle(std::chrono::steady_clock::now() + std::chrono::milliseconds(50));
        }
    }
    /// The interface alone, once the window is at rest. The world beneath is left out, as figures are drawn at the
    /// levels of detail that are baked by then, on a thread of their own.
    Bitmap Opened(const std::function<void(UIWindowsManager&)>& open) {
        open(Game.Get<UIWindowsManager>());
        Frames(30);
        const glm::ivec2 size(540, 960);
        const RenderTarget surface(size);
        surface.Bind();
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        Game.Get<CanvasSystem>().Draw(std::array{PixelRect{{0, 0}, size}});
        Bitmap picture = ReadPixels(size);
        Game.Get<UIWindowsManager>().CloseAllWindows();
        Frames(30);
        return picture;
    }

    bool Prepared;
    TestGame Game{{.Graphics = true}};
};

/// The interface of each window in turn, in a game played alone, as each game draws in the graphics context that it
/// made, and the last in a language that the game changes to after it was built.
std::vector<Bitmap> Openings(bool prepared) {
    DrawnGame game(prepared);
    EXPECT_EQ(game.Game.Get<IdleWork>().IsDone(), prepared);
    std::vector<Bitmap> seen;
    for (const auto open : {&UIWindowsManager::ShowWindowSettings, &UIWindowsManager::ShowWindowShop,
                            &UIWindowsManager::ShowWindowQuests})
        seen.push_back(game.Opened([&](UIWindowsManager& windows) { (windows.*open)(); }));
    auto& languages = game.Game.Get<ILanguageManager>();
    languages.SetLanguageConfig(game.Game.Get<IConfigManager>().LocalizationLanguageTable().At("es"));
    game.Frames(60);
    seen.push_back(game.Opened([](UIWindowsManager& windows) { windows.ShowWindowLocation(); }));
    return seen;
}

/// What the idle time of frames builds ahead is what a first opening would build for itself.
TEST(WindowPreparation, AWindowOpenedFromWhatWasPreparedLooksAsOneBuiltAnew) {
    const std::vector<Bitmap> prepared = Openings(true), anew = Openings(false);
    ASSERT_EQ(prepared.size(), anew.size());
    for (std::size_t window = 0; window < prepared.size(); ++window)
        EXPECT_EQ(prepared[window].Pixels, anew[window].Pixels) << window;
}

/// The department's device drawn ahead is the picture that its page draws for itself.
TEST(WindowPreparation, TheDeviceDrawnAheadIsWhatTheDepartmentsPageDraws) {
    DrawnGame game(true);
    PreviewSurfaces& surfaces = *game.Game.Get<World>().Surfaces().lock();
    const auto takePicture = [&] {
        std::optional<std::uint64_t> picture;
        const auto surface = surfaces.Take(glm::ivec2(448), picture);
        surface->BindPicture();
        return std::pair(picture, ReadPixels(surface->Size()));
    };
    const auto [ahead, drawnAhead] = takePicture();
    ASSERT_TRUE(ahead);

    // The page draws its own now, as nothing is kept to trade for.
    game.Opened([&](UIWindowsManager& windows) {
        windows.ShowWindowCabinet(game.Game.Get<RoomContainer>().TryFindCabinetByCabinetType("checkup"));
    });
    const auto [own, drawnByThePage] = takePicture();
    EXPECT_EQ(own, ahead);
    EXPECT_EQ(drawnByThePage.Pixels, drawnAhead.Pixels);
}

/// The first preview of each size that the templates use takes a surface made ahead, and no other is made. The one
/// of a department's pages shows the device of the game's department.
TEST(WindowPreparation, MakesASurfaceAheadForEachSizeOfPreview) {
    DrawnGame prepared(true), anew(false);
    EXPECT_EQ(anew.Game.Get<World>().Surfaces().lock()->KeptCount(), 0u);

    PreviewSurfaces& surfaces = *prepared.Game.Get<World>().Surfaces().lock();
    EXPECT_EQ(surfaces.KeptCount(), 2u);
    // Those of a department's pages and of the parking.
    for (const auto& [size, shown] : {std::pair(448, true), std::pair(512, false)}) {
        const std::size_t kept = surfaces.KeptCount();
        std::optional<std::uint64_t> picture;
        const auto surface = surfaces.Take(glm::ivec2(size), picture);
        EXPECT_EQ(surfaces.KeptCount(), kept - 1) << size;
        EXPECT_EQ(picture.has_value(), shown) << size;
    }
}

/// Each department's device is drawn on a surface of its own, which none of the others draws over.
TEST(WindowPreparation, KeepsAPictureOfTheDeviceOfEveryDepartment) {
    RichCity city(true);
    for (auto& work = city.Get<IdleWork>(); !work.IsDone();) {
        city.DrawnFrame();
        city.GetEngine().Idle(std::chrono::steady_clock::now() + std::chrono::milliseconds(10));
    }
    city.DrawnFrame();
    PreviewSurfaces& surfaces = *city.Get<World>().Surfaces().lock();
    std::set<std::uint64_t> pictures;
    for (std::size_t left = surfaces.KeptCount(); left > 0; --left) {
        std::optional<std::uint64_t> picture;
        surfaces.Take(glm::ivec2(448), picture);
        if (picture) pictures.insert(*picture);
    }
    EXPECT_EQ(pictures.size(), ListedCabinets(city.Get<IConfigManager>(), city.Get<RoomContainer>()).size());
    EXPECT_EQ(pictures.size(), 6u);
}

} // namespace
} // namespace wardwell
