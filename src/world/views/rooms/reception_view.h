/*
 * Declares the reception's view, whose boost is driven by a listener on the effect container
 * rather than by Update. The config and the effect shown for it are kept side by side, and
 * UpdateVfx changes them together.
 */
#pragma once

#include "app/util/notification_listener.h"
#include "model/rooms/reception_entity.h"
#include "world/views/rooms/room_view.h"

namespace wardwell {

class BaseVFXView;
class EffectContainer;
class IRoomWindows;
class ISceneObjectInstantiator;
struct EffectRoomVfxConfig;

/// The reception hall, which sparkles while it is boosted.
class ReceptionView final : public RoomView<ReceptionEntity> {
public:
    ReceptionView(const CameraService& camera, ISceneObjectInstantiator& instantiator, IRoomWindows& windows,
                  const EffectContainer& effects, INotificationListenerFactory& listenerFactory)
        : RoomView(camera),
          _instantiator(instantiator),
          _windows(windows),
          _effects(effects),
          _effectContainerListener(listenerFactory.Create()) {}

    void OnEntityClicked() override;

private:
    void InitWithEntity(ReceptionEntity& reception) override;
    // The callback captures this view and must not outlive it.
    void OnDestroy() override { _effectContainerListener->Dispose(); }
    void UpdateVfx();

    ISceneObjectInstantiator& _instantiator;
    IRoomWindows& _windows;
    const EffectContainer& _effects;
    std::unique_ptr<NotificationListener> _effectContainerListener;
    // Empty until a matching boost has been shown.
    Handle<BaseVFXView> _boostVfxView;
    // Not owned; compared by address to tell whether the boost has changed.
    const EffectRoomVfxConfig* _boostVfxConfig = nullptr;
};

} // namespace wardwell
