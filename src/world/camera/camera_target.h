#pragma once

#include <string>
#include <string_view>

#include "base/ordered_map.h"
#include "engine/scene/component.h"

namespace wardwell {

class CameraTarget;

/// The camera targets that are in the scene, by name.
class CameraTargetsContainer {
public:
    /// Takes the place of another target of the same name.
    void RegisterCameraTarget(CameraTarget* target);
    void UnregisterCameraTarget(const CameraTarget* target);
    /// Null when there is none.
    CameraTarget* GetTarget(std::string_view targetName) const;
    bool ContainsId(std::string_view targetName) const { return _targets.Contains(targetName); }

private:
    OrderedMap<std::string, CameraTarget*> _targets;
};

/// A named place that scripts and quests can send the camera to.
class CameraTarget final : public Component {
public:
    explicit CameraTarget(CameraTargetsContainer& container) : _container(container) {}
    void Read(FieldReader& read) override;

    const std::string& TargetName() const { return _targetName; }

private:
    void Awake() override { _container.RegisterCameraTarget(this); }
    void OnDestroy() override { _container.UnregisterCameraTarget(this); }

    CameraTargetsContainer& _container;
    std::string _targetName = "Set Me Name Yer Salty Dog!";
};

} // namespace wardwell
