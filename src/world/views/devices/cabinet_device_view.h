#pragma once

#include <memory>

#include "app/util/notification_listener.h"
#include "world/views/clocked_animation.h"
#include "world/views/devices/device_view.h"
#include "world/views/units/unit_finder.h"

namespace wardwell {

class CabinetDevice;
class ICommandHandler;
class WaypointAdjuster;

/// One device of a department. During a visit the patient shows on it in place of the walking figure.
class CabinetDeviceView final : public DeviceView {
public:
    CabinetDeviceView(const CameraService& camera, ISceneObjectInstantiator& instantiator, AudioManager& audioManager,
                      const IConfigManager& configManager, INotificationListenerFactory& listenerFactory,
                      ICommandHandler& commandHandler, const IUnitFinder& unitFinder, const IClock& clock)
        : DeviceView(camera, instantiator, audioManager, configManager),
          _deviceListener(listenerFactory.Create()),
          _commandHandler(commandHandler),
          _unitFinder(unitFinder),
          _clock(clock),
          _animation(clock) {}
    void Read(FieldReader& read) override;

    void InitWithEntity(std::shared_ptr<CabinetDevice> entity);
    /// Null in a preview.
    const std::shared_ptr<CabinetDevice>& Entity() const { return _entity; }
    /// The unit whose visit it shows.
    std::int64_t UnitInstanceId() const { return _unitInstanceId; }
    bool IsBusy() const { return _unitInstanceId != IUnitFinder::NoUnit; }

    /// Follows the model's device; its cabinet calls this in every frame.
    void Sync();
    /// Gives the patient, if there is one, back to the walking figure.
    void ReturnPatient();

    void OnEntityClicked() override;

private:
    void OnDestroy() override { _deviceListener->Dispose(); }
    void OnNotification(const INotificationContainer& news);
    void TakePatient(std::int64_t unitId);

    std::unique_ptr<NotificationListener> _deviceListener;
    ICommandHandler& _commandHandler;
    const IUnitFinder& _unitFinder;
    const IClock& _clock;
    ClockedAnimation _animation;
    std::vector<Handle<WaypointAdjuster>> _waypointAdjusters;
    std::shared_ptr<CabinetDevice> _entity;
    std::int64_t _unitInstanceId = IUnitFinder::NoUnit;
};

} // namespace wardwell
