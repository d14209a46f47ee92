#pragma once

#include <gtest/gtest.h>

#include "config/i_config_manager.h"
#include "config/scripts/script_configs.h"
#include "engine/scene/scene.h"
#include "model/game/game_entity.h"
#include "model/notifications/notification_interfaces.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "model/scripting/processor.h"
#include "model/wallet/wallet.h"
#include "support/game/test_game.h"
#include "world/camera/camera_service.h"
#include "world/views/room_windows.h"
#include "world/views/rooms/room_service.h"

namespace wardwell {

/// Notes the windows that taps in the world ask for, so that none covers the view.
class RecordingRoomWindows final : public IRoomWindows {
public:
    std::vector<std::string> Opened;

    void ShowWindowCabinet(const std::shared_ptr<CabinetEntity>& entity) override {
        // The key names the tier too, as in "checkup_1".
        Opened.push_back(entity->Config().Key);
    }
    void ShowWindowReception(const std::shared_ptr<ReceptionEntity>&) override { Opened.emplace_back("reception"); }
    void ShowWindowParking(const std::shared_ptr<ParkingEntity>&) override { Opened.emplace_back("parking"); }
    void ShowMoveToElement() override { Opened.emplace_back("move"); }
    void HandleOpenPopupWindow(const std::string& offerId) override { Opened.push_back(offerId); }
};

/// A new game in the village, with the welcome over and the camera in the player's hands. Nothing may log an error.
class WorldTest : public testing::Test {
protected:
    enum Slot { Checkup = 1, Xray = 2, Reception = 100, Parking = 200, Pharmacy = 300, AmbulanceBay = 301 };

    WorldTest() {
        Game.Launch().SkipDialogs();
        LookAt("hospital", 18);
    }
    // The game is a member and so still alive here, which lets the check cover the whole test.
    ~WorldTest() override { EXPECT_EQ(Game.Logged.Errors, std::vector<std::string>{}); }

    void LookAt(std::string_view target, int zoom = 12) {
        auto& camera = Game.Get<CameraService>();
        // The target is both set and jumped to, and three frames run, so that taps which follow
        // meet a camera at rest.
        camera.FocusCameraOnTarget(target, zoom);
        camera.JumpToTarget(target, zoom);
        Game.Frames(3);
    }

    void RunBonus(std::string_view key) {
        Game.Get<IProcessor>().Execute(&Game.Get<IConfigManager>().BonusTable().At(key));
        // Closes the tick and sends out the notices at once, so callers see the bonus's results
        // without running a frame.
        Game.Get<GameEntity>().FinalizeNextTick();
        Game.Get<INotificationCenter>().FireAll();
    }

    void GiveCoins() { Game.Get<Wallet>().Change("coins", BigInteger::Parse("1000000000000")); }

    template <class Room = CabinetEntity>
    std::shared_ptr<Room> RoomIn(Slot slot) {
        // Null if the slot holds a room of another type.
        return std::dynamic_pointer_cast<Room>(Game.Get<RoomContainer>().FindRoomInSlot(slot));
    }

    SceneObject& ObjectIn(Slot slot) {
        return Required(Game.Get<RoomService>().GetRoomInstanceById(RoomIn<IRoomEntity>(slot)->InstanceId()),
                        "room object");
    }

    // Leaves an empty list behind, so a window is reported once.
    std::vector<std::string> TakeOpenedWindows() { return std::exchange(Game.Get<RecordingRoomWindows>().Opened, {}); }

    TestGame Game{{}, [](TestGame& game) { game.Services().Bind<RecordingRoomWindows, IRoomWindows>(); }};
};

} // namespace wardwell
