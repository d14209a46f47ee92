#include "ui/framework/window_preparation.h"

#include <gmock/gmock.h>

#include "app/services/localization/language_manager.h"
#include "config/configs.h"
#include "engine/canvas/canvas_system.h"
#include "engine/graphics/gl.h"
#include "engine/graphics/render_target.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/idle_work.h"
#include "engine/world/preview_surfaces.h"
#include "engine/world/world.h"
#include "support/game/test_game.h"
#include "ui/framework/windows_manager.h"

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
        }
        for (auto& work = Game.Get<IdleWork>(); Prepared && !work.IsDone();)
            Game.GetEngine().Idle(std::chrono::steady_clock::now() + std::chrono::milliseconds(10));
    }
    /// The interface alone, once the window is at rest. The world beneath is left out, as figures are drawn at the
    /// levels of detail that are baked by then, on a thread of their own.
    Bitmap Opened(void (UIWindowsManager::*open)()) {
        (Game.Get<UIWindowsManager>().*open)();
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

/// What the idle time of frames builds ahead is what a first opening would build for itself, also in a language that
/// the game changes to after it was built.
TEST(WindowPreparation, AWindowOpenedFromWhatWasPreparedLooksAsOneBuiltAnew) {
    DrawnGame prepared(true), anew(false);
    ASSERT_TRUE(prepared.Game.Get<IdleWork>().IsDone());
    ASSERT_FALSE(anew.Game.Get<IdleWork>().IsDone());

    const auto windows = {&UIWindowsManager::ShowWindowSettings, &UIWindowsManager::ShowWindowShop,
                          &UIWindowsManager::ShowWindowQuests};
    for (const auto open : windows) EXPECT_EQ(prepared.Opened(open).Pixels, anew.Opened(open).Pixels);

    for (DrawnGame* game : {&prepared, &anew}) {
        auto& languages = game->Game.Get<ILanguageManager>();
        languages.SetLanguageConfig(game->Game.Get<IConfigManager>().LocalizationLanguageTable().At("es"));
        game->Frames(60);
    }
    EXPECT_EQ(prepared.Opened(&UIWindowsManager::ShowWindowLocation).Pixels,
              anew.Opened(&UIWindowsManager::ShowWindowLocation).Pixels);
}

/// The first preview of each size that the templates use takes a surface made ahead, and no other is made.
TEST(WindowPreparation, MakesASurfaceAheadForEachSizeOfPreview) {
    DrawnGame prepared(true), anew(false);
    EXPECT_EQ(anew.Game.Get<World>().Surfaces().lock()->KeptCount(), 0u);

    PreviewSurfaces& surfaces = *prepared.Game.Get<World>().Surfaces().lock();
    EXPECT_EQ(surfaces.KeptCount(), 2u);
    // Those of a department's pages and of the parking.
    for (const int size : {448, 512}) {
        const std::size_t kept = surfaces.KeptCount();
        std::optional<std::uint64_t> picture;
        const auto surface = surfaces.Take(glm::ivec2(size), picture);
        EXPECT_EQ(surfaces.KeptCount(), kept - 1) << size;
        EXPECT_FALSE(picture) << size;
    }
}

} // namespace
} // namespace wardwell
