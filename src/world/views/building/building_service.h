#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/util/notification_listener.h"
#include "world/views/building/building_slot_provider.h"
#include "world/views/building/building_view.h"

namespace wardwell {

class AudioManager;
class BuildingEntity;
class CameraService;
class ISceneObjectInstantiator;

/// Shows the model's building, with its camera limits and its music. The rooms move along into a new one.
class BuildingService final : public IBuildingSlotProvider {
public:
    BuildingService(const BuildingEntity& buildingEntity, ISceneObjectInstantiator& instantiator,
                    INotificationListenerFactory& listenerFactory, CameraService& cameraService,
                    AudioManager& audioManager)
        : _buildingEntity(buildingEntity),
          _instantiator(instantiator),
          _buildingListener(listenerFactory.Create()),
          _cameraService(cameraService),
          _audioManager(audioManager) {}

    void Start();
    void Dispose();

    /// Null without a building.
    const BuildingCameraConfig* GetBuildingCameraConfig() const {
        return _buildingView ? &_buildingView->CameraConfig : nullptr;
    }
    SceneObject* GetSlotForIndex(int slotIndex) const override;

private:
    void SyncView();
    void SavePreviousContent();
    void RestorePreviousContent();

    const BuildingEntity& _buildingEntity;
    ISceneObjectInstantiator& _instantiator;
    std::unique_ptr<NotificationListener> _buildingListener;
    CameraService& _cameraService;
    AudioManager& _audioManager;
    Handle<BuildingView> _buildingView;
    /// The rooms by slot, and the object that holds them while there is no building.
    std::map<int, std::vector<Handle<SceneObject>>> _prevSlotsContent;
    Handle<SceneObject> _buffer;
};

} // namespace wardwell
