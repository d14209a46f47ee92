#pragma once

#include "base/ordered_map.h"
#include "engine/scene/component.h"
#include "world/camera/building_camera_config.h"

namespace wardwell {

/// The numbered places of a building that rooms are put in. Nothing but camera targets may be authored inside one.
class BuildingViewConfig final : public Component {
public:
    void Read(FieldReader& read) override;

    const OrderedMap<int, Handle<SceneObject>>& Slots() const { return _slots; }

private:
    OrderedMap<int, Handle<SceneObject>> _slots;
};

/// The root of a building's template.
class BuildingView final : public Component {
public:
    /// By default the one on the same object.
    Handle<BuildingViewConfig> Config;
    BuildingCameraConfig CameraConfig;

    void Read(FieldReader& read) override;
};

} // namespace wardwell
