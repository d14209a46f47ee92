#pragma once

#include <cstdint>
#include <memory>

#include "base/event.h"
#include "base/ordered_map.h"
#include "engine/scene/handle.h"

namespace wardwell {

class FrameEntity;
class IBuildingSlotProvider;
class ICommandHandler;
class ILogger;
class INotificationContainer;
class INotificationListenerFactory;
class IRoomEntity;
class ISceneObjectInstantiator;
class NotificationListener;
class RoomContainer;
class SceneObject;
class UserEntity;

/// Keeps one object in the building for each room of the model, and completes a building site when its time is up.
class RoomService {
public:
    /// Raised when a building site appears, and when one has become its room.
    Event<> OnBuildingStart;
    Event<> OnBuildingComplete;

    RoomService(const RoomContainer& roomContainer, const IBuildingSlotProvider& buildingSlotProvider,
                ISceneObjectInstantiator& instantiator, INotificationListenerFactory& listenerFactory, ILogger& logger,
                ICommandHandler& commandHandler, const UserEntity& userEntity);
    ~RoomService();

    void Start();
    void Dispose();

    /// Null when nothing is being built.
    std::shared_ptr<FrameEntity> FindFrame() const;
    /// Null for a room that is not shown.
    SceneObject* GetRoomInstanceById(std::int64_t instanceId) const;

private:
    void OnNotification(const INotificationContainer& news);
    void CreateRoomInSlot(const std::shared_ptr<IRoomEntity>& room);
    void DestroyRoom(std::int64_t instanceId);
    void DestroyAllRooms();
    void ListenFrame();
    void OnFrameComplete();

    const RoomContainer& _roomContainer;
    const IBuildingSlotProvider& _buildingSlotProvider;
    ISceneObjectInstantiator& _instantiator;
    std::unique_ptr<NotificationListener> _roomListener;
    std::unique_ptr<NotificationListener> _frameListener;
    ILogger& _logger;
    ICommandHandler& _commandHandler;
    const UserEntity& _userEntity;
    OrderedMap<std::int64_t, Handle<SceneObject>> _roomInstances;
};

} // namespace wardwell
