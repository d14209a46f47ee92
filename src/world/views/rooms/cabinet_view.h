/*
 * Holds the state that ties a cabinet's devices to their objects in the scene. Start and Update
 * both lead to SyncDevices, which does nothing until the view is bound, while a listener on the
 * effect container leads to UpdateVfx. Both paths work on the same list of entries.
 */
#pragma once

#include <vector>

#include "app/util/notification_listener.h"
#include "engine/templates/template_library.h"
#include "model/rooms/cabinet_entity.h"
#include "world/views/rooms/room_view.h"

namespace wardwell {

class BaseVFXView;
class CabinetDeviceProgressView;
class CabinetDeviceView;
class EffectContainer;
class IRoomWindows;
class ISceneObjectInstantiator;
struct EffectDeviceVfxConfig;

/// What a cabinet shows for one of its devices.
struct CabinetDeviceEntry {
    Handle<CabinetDeviceView> DeviceView;
    Handle<CabinetDeviceProgressView> DeviceProgressView;
    /// These two may be empty.
    Handle<SceneObject> DeviceWorkingHint;
    // UpdateVfx sets this for all entries in one pass, so the devices of a cabinet show the same
    // boost.
    Handle<BaseVFXView> VFXView;
};

/// A department: keeps a device, a progress bar and a boost effect on a place of its own for each device of the model.
class CabinetView final : public RoomView<CabinetEntity> {
public:
    CabinetView(const CameraService& camera, ISceneObjectInstantiator& instantiator, const IClock& clock,
                IRoomWindows& windows, const EffectContainer& effects, INotificationListenerFactory& listenerFactory)
        : RoomView(camera),
          _instantiator(instantiator),
          _clock(clock),
          _windows(windows),
          _effects(effects),
          _effectContainerListener(listenerFactory.Create()) {}
    void Read(FieldReader& read) override;

    const std::vector<CabinetDeviceEntry>& Devices() const { return _devices; }
    void SyncDevices();

    void Unbind() override;
    void OnEntityClicked() override;

private:
    void InitWithEntity(CabinetEntity& cabinet) override;
    void Start() override { SyncDevices(); }
    void Update() override { SyncDevices(); }
    // The listener's callback captures this view, so it is cut off before the view is gone.
    void OnDestroy() override { _effectContainerListener->Dispose(); }
    void AddDevice();
    float ProgressOf(const CabinetDevice& device) const;
    // Pass true after adding entries, since an unchanged boost is otherwise left as it is.
    void UpdateVfx(bool deviceCountChanged);

    ISceneObjectInstantiator& _instantiator;
    const IClock& _clock;
    IRoomWindows& _windows;
    const EffectContainer& _effects;
    std::unique_ptr<NotificationListener> _effectContainerListener;
    // Matched to devices by index; there may be fewer slots than devices.
    std::vector<Handle<SceneObject>> _slots;
    TemplateRef _deviceWorkHintTemplate = nullptr;
    // Entry i belongs to device i of the model. Entries are appended and not removed, so the order
    // must not change.
    std::vector<CabinetDeviceEntry> _devices;
    // The boost shown last, not owned and compared by address; null when none applies.
    const EffectDeviceVfxConfig* _boostVfxConfig = nullptr;
};

} // namespace wardwell
