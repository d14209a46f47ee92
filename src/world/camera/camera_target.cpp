/*
 * Files camera targets by name, so that CameraService can look them up by id. A target enters on
 * Awake and leaves on OnDestroy; the table holds plain pointers and does not own them.
 */
#include "world/camera/camera_target.h"

#include "base/field_reader.h"

namespace wardwell {

void CameraTargetsContainer::RegisterCameraTarget(CameraTarget* target) {
    if (!target) throw NullReferenceError("Cannot register null CameraTarget!");
    _targets.Set(target->TargetName(), target);
}

void CameraTargetsContainer::UnregisterCameraTarget(const CameraTarget* target) {
    if (!target) throw NullReferenceError("Cannot unregister null CameraTarget!");
    // Another target may have taken the name since, and its entry must survive the removal of the
    // older one.
    if (GetTarget(target->TargetName()) == target) _targets.Remove(target->TargetName());
}

CameraTarget* CameraTargetsContainer::GetTarget(std::string_view targetName) const {
    const auto* target = _targets.Find(targetName);
    return target ? *target : nullptr;
}

void CameraTarget::Read(FieldReader& read) {
    // This name is the key in the container, so it has to be read before Awake registers the
    // target.
    read("targetName", _targetName);
}

} // namespace wardwell
