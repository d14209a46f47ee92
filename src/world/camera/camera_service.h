#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/clock/update_frame_service.h"
#include "engine/scene/geometry.h"
#include "engine/scene/handle.h"
#include "world/camera/building_camera_config.h"

namespace wardwell {

class Camera;
class CameraTargetsContainer;
struct Pointer;
class IDisplay;
class Input;
class World;

/// Pans and zooms the view under the player's fingers, or glides it to a named target.
class CameraService {
public:
    CameraService(UpdateFrameService::IFactory& hookFactory, const CameraTargetsContainer& targets, const World& world,
                  const Input& input, const IDisplay& display)
        : _hookFactory(hookFactory), _targets(targets), _world(world), _input(input), _display(display) {}

    void Start();
    void Dispose() { _hook.reset(); }

    /// The first building sets the zoom; each later one draws the camera to `target`.
    void SetCameraParams(const BuildingCameraConfig* config, std::string_view target);

    /// Follows the target until told otherwise.
    void SetCameraTarget(std::string_view cameraTargetId, std::int64_t zoom);
    /// Follows the target until it is reached, and then hands the camera back to the player.
    void FocusCameraOnTarget(std::string_view cameraTargetId, std::int64_t zoom);
    void ClearCameraTarget() { SetCameraTarget({}, ReleasedZoom); }
    /// Empty while the player has the camera.
    const std::string& CameraTargetId() const { return _cameraTargetId; }
    void SetCameraTargetId(std::string_view cameraTargetId) { _cameraTargetId = cameraTargetId; }
    /// Goes there without gliding.
    void JumpToTarget(std::string_view cameraTargetId, std::int64_t zoom);

    /// Whether a released pointer tapped the world: one that strayed from its press, or whose touch panned the view,
    /// did not.
    bool IsTap(const Pointer& pointer) const;

    /// The nearest point of the ground that the player may pan to.
    Vec3 ClampToBounds(const Vec3& position) const;

    /// Null before `Start`, and in a scene without one.
    wardwell::Camera* Camera() const { return _camera.Get(); }
    wardwell::Camera* UICamera();

private:
    static constexpr std::int64_t ReleasedZoom = 20;

    /// One finger that holds the ground.
    struct Drag {
        Vec2 LastPosition;
        bool ThresholdPassed = false;
    };

    void Update();
    void HandleTouches();
    void ContinueDrag(Drag& drag, Vec2 position);
    void Follow();
    std::optional<Vec3> FindTargetPosition(std::string_view cameraTargetId) const;
    void SetZoom(float zoom);
    void SetSize(float size);

    UpdateFrameService::IFactory& _hookFactory;
    const CameraTargetsContainer& _targets;
    const World& _world;
    const Input& _input;
    const IDisplay& _display;
    std::unique_ptr<UpdateFrameService> _hook;
    Handle<wardwell::Camera> _camera;
    Handle<wardwell::Camera> _uiCamera;
    Handle<SceneObject> _pivot;
    BuildingCameraConfig _settings{.ZoomSpeed = 5};
    bool _initialized = false;
    /// The size that the view eases towards.
    float _currentZoom = 20;
    std::string _cameraTargetId;
    std::int64_t _targetZoom = 0;
    /// A focus leaves this set until the camera arrives somewhere, even if it is sent elsewhere meanwhile.
    bool _releaseOnArrival = false;
    std::optional<Drag> _drag;
    /// Whether the touch that is down, or was the last, has panned: it stays so until the next touch begins.
    bool _touchPanned = false;
};

} // namespace wardwell
