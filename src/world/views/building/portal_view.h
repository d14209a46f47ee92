#pragma once

#include "base/event.h"
#include "world/views/abstract_entity_view.h"

namespace wardwell {

class ConstructionsAvailabilityService;
class IRoomWindows;

/// The way to the next location, which a tap takes once it is open.
class PortalEntityView final : public AbstractEntityView {
public:
    PortalEntityView(const CameraService& camera, IRoomWindows& windows)
        : AbstractEntityView(camera), _windows(windows) {}
    void Read(FieldReader& read) override;

    void SetInteractable(bool interactable);
    void OnEntityClicked() override;

private:
    IRoomWindows& _windows;
    Handle<SceneObject> _portalView;
    bool _interactable = false;
};

/// Opens the portal when little is left to build here.
class PortalView final : public Component {
public:
    explicit PortalView(const ConstructionsAvailabilityService& constructions) : _constructions(constructions) {}
    void Read(FieldReader& read) override;

private:
    void Awake() override;
    void OnDestroy() override { _countChanged.Reset(); }

    const ConstructionsAvailabilityService& _constructions;
    Handle<PortalEntityView> _entityView;
    Subscription _countChanged;
};

} // namespace wardwell
