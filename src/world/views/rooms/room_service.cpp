/*
 * Mirrors the room container in the scene, with objects kept by the room's instance id. Start
 * builds the rooms that already exist and then listens for entries being added or removed. A
 * second listener follows the building site found by FindFrame; when it reports, OnFrameComplete
 * looks up the construction that uses this frame and sends the command to complete it.
 */
#include "world/views/rooms/room_service.h"

#include "app/util/notification_listener.h"
#include "app/util/scene_object_instantiator.h"
#include "base/format.h"
#include "commands/actions/command_handler.h"
#include "config/places/construction_configs.h"
#include "config/places/location_configs.h"
#include "model/game/user_entity.h"
#include "model/notifications/notifications.h"
#include "model/player/location_entity.h"
#include "model/rooms/frame_entity.h"
#include "model/rooms/room_container.h"
#include "model/services/logger.h"
#include "world/views/building/building_slot_provider.h"
#include "world/views/rooms/frame_view.h"

namespace wardwell {

RoomService::RoomService(const RoomContainer& roomContainer, const IBuildingSlotProvider& buildingSlotProvider,
                         ISceneObjectInstantiator& instantiator, INotificationListenerFactory& listenerFactory,
                         ILogger& logger, ICommandHandler& commandHandler, const UserEntity& userEntity)
    : _roomContainer(roomContainer),
      _buildingSlotProvider(buildingSlotProvider),
      _instantiator(instantiator),
      _roomListener(listenerFactory.Create()),
      _frameListener(listenerFactory.Create()),
      _logger(logger),
      _commandHandler(commandHandler),
      _userEntity(userEntity) {}

// Defined here because destroying the listeners needs the full NotificationListener type, which
// the header only declares.
RoomService::~RoomService() = default;

void RoomService::Start() {
    for (const auto& room : _roomContainer.Rooms()) CreateRoomInSlot(room);
    _roomListener->StartListen(&_roomContainer, [this](const auto& news) { OnNotification(news); });
    ListenFrame();
}

void RoomService::Dispose() {
    // Both listeners go first, so that no news can create a room while the objects are being torn
    // down.
    _roomListener->Dispose();
    _frameListener->Dispose();
    DestroyAllRooms();
}

std::shared_ptr<FrameEntity> RoomService::FindFrame() const {
    return _roomContainer.FindFirst<FrameEntity>();
}

SceneObject* RoomService::GetRoomInstanceById(std::int64_t instanceId) const {
    const auto* instance = _roomInstances.Find(instanceId);
    return instance ? instance->Get() : nullptr;
}

void RoomService::OnNotification(const INotificationContainer& news) {
    for (const auto& notification : news.List()) {
        if (const auto* removed = dynamic_cast<const NotificationEntryRemoved*>(notification.get())) {
            DestroyRoom(removed->InstanceId);
        } else if (const auto* added = dynamic_cast<const NotificationEntryAdded*>(notification.get())) {
            const auto room = _roomContainer.Find(added->InstanceId);
            // The news carries only an id, and the room may have left the container by the time it
            // is handled.
            if (!room) continue;
            CreateRoomInSlot(room);
            // The added room may itself be a building site, so the frame listener is pointed at
            // the current one again.
            ListenFrame();
        }
    }
}

void RoomService::CreateRoomInSlot(const RoomPtr& room) {
    const IRoomConfig& config = room->Config();
    const int slotIndex = SlotIndexOf(config);
    SceneObject* slot = _buildingSlotProvider.GetSlotForIndex(slotIndex);
    // Returns before anything is destroyed, so an object already held under this id stays in place
    // when the slot is missing.
    if (!slot) {
        _logger.Error(Format("RoomService.CreateRoomInSlot: Couldn't find slot for index {0}, roomConfigId: {1}",
                             slotIndex, config.Key));
        return;
    }
    // An id that is added twice replaces its object instead of leaving a stray one in the slot.
    DestroyRoom(room->InstanceId());
    SceneObject& instance = _instantiator.Instantiate(config.ResourceIdRef(), slot);
    _roomInstances.Add(room->InstanceId(), instance);
    // The root may carry several room views, and each gets the same room.
    for (IRoomView* view : instance.GetAll<IRoomView>()) view->Bind(room);
    // Rooms built by Start pass through here too, so a site already under way raises the event as
    // well.
    if (instance.Get<FrameView>()) OnBuildingStart.Invoke();
}

void RoomService::DestroyRoom(std::int64_t instanceId) {
    if (SceneObject* instance = GetRoomInstanceById(instanceId)) {
        for (IRoomView* view : instance->GetAll<IRoomView>()) view->Unbind();
        instance->Destroy();
    }
    // Stands outside the test because the handle may be empty while its entry remains. Without it,
    // DestroyAllRooms would meet the same first entry forever.
    _roomInstances.Remove(instanceId);
}

void RoomService::DestroyAllRooms() {
    while (!_roomInstances.empty()) DestroyRoom(_roomInstances.begin()->first);
}

void RoomService::ListenFrame() {
    _frameListener->StartListen(FindFrame().get(), [this](const auto&) { OnFrameComplete(); });
}

void RoomService::OnFrameComplete() {
    const auto frame = FindFrame();
    // The frame is looked up afresh, so news that arrives after the site is gone does nothing.
    if (!frame) return;
    const auto& location = Required(_userEntity.Location().Config(), "The current location");
    for (const ConstructionConfig* construction :
         Required(location.ConstructionSetIdRef(), "The location's constructions").ConstructionsList()) {
        if (construction->ConstructionFrame != frame->Config().Key) continue;
        // The construction's first room is the one sent, so its list of rooms must not be empty.
        _commandHandler.CompleteFrame(construction->Rooms.at(0), frame->InstanceId());
        _frameListener->StopListen();
        OnBuildingComplete.Invoke();
    }
}

} // namespace wardwell
