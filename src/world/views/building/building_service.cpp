/*
 * Keeps one building view in step with the model's building. Each change runs the same path: the
 * rooms are parked under a buffer object, the old view is destroyed, a new one is made from the
 * config, and the rooms return to the slots of the same number. If the model has no config, the
 * rooms stay parked until a later change brings one.
 */
#include "world/views/building/building_service.h"

#include "app/util/scene_object_instantiator.h"
#include "config/places/location_configs.h"
#include "engine/scene/scene.h"
#include "model/notifications/notifications.h"
#include "model/player/building_entity.h"
#include "world/audio/audio_manager.h"
#include "world/camera/camera_service.h"
#include "world/camera/camera_target.h"

namespace wardwell {

void BuildingService::Start() {
    SyncView();
    _buildingListener->StartListen(&_buildingEntity, [this](const INotificationContainer& news) {
        if (news.First<NotificationChanged>()) SyncView();
    });
}

void BuildingService::Dispose() {
    if (_buildingView) _buildingView->Object().Destroy();
    _buildingListener->Dispose();
}

SceneObject* BuildingService::GetSlotForIndex(int slotIndex) const {
    const auto* slot = _buildingView ? _buildingView->Config->Slots().Find(slotIndex) : nullptr;
    return slot ? slot->Get() : nullptr;
}

void BuildingService::SyncView() {
    if (_buildingView) {
        // The rooms are children of the old view's slots, so they must leave before the view is
        // destroyed.
        SavePreviousContent();
        _buildingView->Object().Destroy();
    }
    const BuildingConfig* config = _buildingEntity.Config();
    if (!config) return;
    _buildingView = _instantiator.InstantiateWithComponent<BuildingView>(config->ResourceIdRef(), nullptr);
    _cameraService.SetCameraParams(GetBuildingCameraConfig(), config->CameraTarget);
    RestorePreviousContent();
    _audioManager.PlayMusic(config->AmbientMusicRef(), true);
}

void BuildingService::SavePreviousContent() {
    _buffer = _buildingView->GetScene().Create("buffer");
    for (const auto& [slotId, container] : _buildingView->Config->Slots()) {
        // Moving a child changes the container's children, so the loop walks a snapshot. Camera
        // targets stay behind and go with the old building.
        for (SceneObject* child : container->ChildrenSnapshot()) {
            if (child->Get<CameraTarget>()) continue;
            child->SetParent(_buffer.Get(), true);
            _prevSlotsContent[slotId].emplace_back(child);
        }
    }
}

void BuildingService::RestorePreviousContent() {
    for (const auto& [slotId, rooms] : std::exchange(_prevSlotsContent, {})) {
        SceneObject* container = GetSlotForIndex(slotId);
        for (const auto& room : rooms) {
            // A room that was destroyed while parked is skipped. One whose slot the new building
            // lacks stays in the buffer and is destroyed with it below.
            if (!container || !room) continue;
            room->SetParent(container, true);
            room->SetLocalPosition(Vec3(0));
        }
    }
    if (_buffer) _buffer->Destroy();
}

} // namespace wardwell
