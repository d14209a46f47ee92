#include <gtest/gtest.h>

#include <algorithm>

#include "commands/actions/command_handler.h"
#include "engine/runtime/engine.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "support/game/scripted_game.h"
#include "ui/framework/windows_manager.h"

namespace wardwell {
namespace {

using namespace std::chrono_literals;

/// A game in which every frame that is drawn is checked against the same frame drawn plainly.
struct KeptFrames : ScriptedGame {
    KeptFrames() : ScriptedGame({.Graphics = true, .Dev = true, .CheckFrames = true}) {}

    long Logged(std::string_view text) const {
        return std::ranges::count_if(Game.Logged.Lines,
                                     [&](const std::string& line) { return line.find(text) != line.npos; });
    }
    /// The frames that the check found wrong so far.
    long WrongFrames() const { return Logged("is not the plain picture"); }

    void Draw(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Game.Frames();
            Game.GetEngine().Draw();
        }
    }
    /// Fingers that move in straight lines, a frame at a time, each frame drawn; then a frame after they let go.
    void Stroke(std::initializer_list<std::pair<Vec2, Vec2>> fingers, int frames) {
        ScreenDriver screen = Game.Screen();
        int finger = 0;
        for (const auto& [from, by] : fingers) screen.Touch(TouchPhase::Down, from, finger++);
        for (int frame = 1; frame <= frames; ++frame) {
            finger = 0;
            for (const auto& [from, by] : fingers)
                screen.Touch(TouchPhase::Move, from + by * (float(frame) / float(frames)), finger++);
            Draw(1);
        }
        finger = 0;
        for (const auto& [from, by] : fingers) screen.Touch(TouchPhase::Up, from + by, finger++);
        Draw(1);
    }
};

/// A player pans, flings and pinches over a moving world, opens and closes windows over it, changes the language, and
/// buys and upgrades a room, and no frame on the way is other than the plain picture.
TEST_F(KeptFrames, EveryFrameOfAGameIsThePlainPicture) {
    Begin();
    Run("addMoney", "user", {{"moneyId", "coins"}, {"amount", "100000000"}});
    const Vec2 middle(270, 480);
    Draw(20);

    Stroke({{middle, {60, 40}}}, 20);
    Draw(15);
    Stroke({{middle, {-160, -90}}}, 4);
    Draw(40);
    Stroke({{middle - Vec2(40, 0), {-80, 0}}, {middle + Vec2(40, 0), {80, 0}}}, 15);
    Draw(20);
    Stroke({{middle - Vec2(120, 0), {80, 0}}, {middle + Vec2(120, 0), {-80, 0}}}, 15);
    Draw(20);
    EXPECT_EQ(WrongFrames(), 0) << "pans, a fling and pinches";

    ScreenDriver screen = Game.Screen();
    Tap("UIHud/Shop");
    Draw(15);
    screen.PressBack();
    Draw(15);
    Game.Get<UIWindowsManager>().ShowWindowCabinet(Game.Get<RoomContainer>().TryFindCabinetByCabinetType("checkup"));
    Draw(15);
    Stroke({{middle - Vec2(40, 0), {-60, 0}}, {middle + Vec2(40, 0), {60, 0}}}, 10);
    screen.PressBack();
    Draw(20);
    EXPECT_EQ(WrongFrames(), 0) << "windows that open and close";

    Tap("UIHud/Settings");
    Tap("Language/Select");
    screen.Wait(.3f);
    screen.Tap(*screen.FindAll("UILanguageToggle").back());
    Tap("Language/Confirm");
    Draw(15);
    EXPECT_EQ(WrongFrames(), 0) << "a change of language";

    Game.Get<ICommandHandler>().BuyRoom("xray_site");
    Draw(5);
    ASSERT_TRUE(Game.PlayUntil([&] { return Game.Get<RoomContainer>().ContainsCabinet("xray"); }, 120s));
    Draw(15);
    const auto checkup = Game.Get<RoomContainer>().TryFindCabinetByCabinetType("checkup");
    for (int level = 0; level < 3; ++level) {
        Game.Get<ICommandHandler>().UpgradeCabinetLevel(checkup->InstanceId());
        Draw(15);
    }
    EXPECT_EQ(WrongFrames(), 0) << "a room bought and upgraded";
    EXPECT_EQ(Logged("each frame is checked"), 1);
}

} // namespace
} // namespace wardwell
