/*
 * Moves the camera by shifting its pivot and easing its size, once per call of the update hook. An
 * empty target id means that touches steer the view; otherwise Follow draws the pivot to the
 * target. Both ways go through SetZoom, which stores the clamped goal and takes the size one step
 * nearer. Start has to come first, since it finds the camera and the pivot.
 */
#include "world/camera/camera_service.h"

#include <algorithm>

#include "base/log.h"
#include "engine/input/input.h"
#include "engine/pointer/pointer.h"
#include "engine/world/camera.h"
#include "engine/world/world.h"
#include "platform/display.h"
#include "world/camera/camera_target.h"
#include "world/camera/main_camera.h"

namespace wardwell {
namespace {

/// In squared pixels.
constexpr float PanThreshold = 50;
// Stands in when the display reports a density of zero or less.
constexpr float DefaultDpi = 264;
constexpr float EasingFramesPerZoomSpeed = 10;

/// How many pixels two fingers have come closer in this frame.
float Closing(const Pointer& first, const Pointer& second) {
    // Positive when the fingers close: a gap that shrinks from 300 to 200 pixels gives 100, which
    // enlarges the view.
    return glm::distance(first.Position - first.Delta, second.Position - second.Delta) -
           glm::distance(first.Position, second.Position);
}

} // namespace

void CameraService::Start() {
    _hook = _hookFactory.Create([this] { Update(); }, "cameraService");
    _camera = _world.MainCamera();
    if (_camera) _pivot = _camera->Object().Require<MainCamera>().CameraPivot;
}

Camera* CameraService::UICamera() {
    // The search is repeated on each call until it finds a camera.
    if (!_uiCamera) _uiCamera = _world.FindCamera("WorldUiCamera");
    return _uiCamera.Get();
}

void CameraService::SetCameraParams(const BuildingCameraConfig* config, std::string_view target) {
    if (!config) return;
    // The settings must be in place before the zoom is set, as SetZoom clamps to them.
    _settings = *config;
    // The first call ignores the target. Later ones keep the current zoom but lose its fraction,
    // so 20.7 becomes 20.
    if (std::exchange(_initialized, true))
        FocusCameraOnTarget(target, static_cast<std::int64_t>(_currentZoom));
    else
        SetZoom(config->DefaultZoom);
}

void CameraService::SetCameraTarget(std::string_view cameraTargetId, std::int64_t zoom) {
    _cameraTargetId = cameraTargetId;
    _targetZoom = zoom;
}

void CameraService::FocusCameraOnTarget(std::string_view cameraTargetId, std::int64_t zoom) {
    SetCameraTarget(cameraTargetId, zoom);
    _releaseOnArrival = true;
}

void CameraService::JumpToTarget(std::string_view cameraTargetId, std::int64_t zoom) {
    const auto position = FindTargetPosition(cameraTargetId);
    if (!position) return;
    _pivot->SetPosition(*position);
    SetZoom(static_cast<float>(zoom));
    // SetZoom alone would move the size by one easing step; this takes it the rest of the way, to
    // the clamped zoom.
    SetSize(_currentZoom);
}

bool CameraService::IsTap(const Pointer& pointer) const {
    // The flag catches a finger that panned and then came back to where it was pressed, which the
    // distance alone would miss.
    return !_touchPanned && glm::distance(pointer.PressPosition, pointer.Position) <= _input.DragThreshold();
}

Vec3 CameraService::ClampToBounds(const Vec3& position) const {
    return {std::clamp(position.x, _settings.MinX, _settings.MaxX), 0,
            std::clamp(position.z, _settings.MinZ, _settings.MaxZ)};
}

void CameraService::Update() {
    if (!_camera) return;
    // This runs before Follow, so in the frame where a focus arrives picking is still off; it
    // returns with the next update.
    _camera->SetPicks(_cameraTargetId.empty());
    if (_cameraTargetId.empty())
        HandleTouches();
    else
        Follow();
}

void CameraService::HandleTouches() {
    const auto& touches = _input.Touches();
    const bool pinching = touches.size() == 2;
    const float dpi = _display.Dpi() > 0 ? _display.Dpi() : DefaultDpi;
    // Called without a pinch as well, adding 0, so that the size keeps easing towards its goal. At
    // 264 dots per inch and a zoom speed of 10, closing by 264 pixels adds 10.
    SetZoom(_currentZoom + (pinching ? Closing(touches[0], touches[1]) / dpi * _settings.ZoomSpeed : 0));

    // Ending the drag here makes the finger left over from a pinch start a new one where it is, so
    // the view does not jump.
    if (pinching || touches.empty())
        _drag.reset();
    else if (_drag)
        ContinueDrag(*_drag, touches[0].Position);
    else if (touches.size() == 1) {
        _drag = Drag{touches[0].Position};
        _touchPanned = false;
    }
}

void CameraService::ContinueDrag(Drag& drag, Vec2 position) {
    if (!drag.ThresholdPassed) {
        const Vec2 moved = position - drag.LastPosition;
        // The start point stays put until this passes, so slow movement adds up: 5 by 5 pixels
        // gives 50 and is not enough, 7 by 2 gives 53 and is. The drag then restarts from the
        // present position, which leaves the first few pixels out of the pan.
        if (glm::dot(moved, moved) > PanThreshold) {
            drag = {position, true};
            _touchPanned = true;
        }
        return;
    }
    // The pivot moves against the finger's way over the ground, which keeps the same spot under
    // it: from x 10 to x 12 moves the pivot by -2. If either ray misses the ground, the pivot gets
    // no shift.
    const auto from = _camera->ScreenRay(std::exchange(drag.LastPosition, position)).HitGround();
    const auto to = _camera->ScreenRay(position).HitGround();
    _pivot->SetPosition(ClampToBounds(_pivot->Position() - (from && to ? *to - *from : Vec3(0))));
}

void CameraService::Follow() {
    // A finger that is down when the camera comes back must take hold anew, or the view would jump.
    _drag.reset();
    const auto target = FindTargetPosition(_cameraTargetId);
    // The target id is kept, so the lookup is tried again in the next update; until then the
    // touches stay without effect.
    if (!target) return;
    SetZoom(static_cast<float>(_targetZoom));

    const Vec3 way = *target - _pivot->Position();
    // The distance is tested first, so the flag is used up only on arrival. After a plain
    // SetCameraTarget with no focus pending, the camera goes on following.
    if (glm::length(way) <= _settings.FocusTriggerDeltaThreshold && std::exchange(_releaseOnArrival, false))
        ClearCameraTarget();
    Vec3 step = way * _settings.FollowDeltaPercentPerFrame;
    // With the default settings a way of 30 would give a step of 15, which is cut to 5, while a
    // way of 4 gives 2.
    if (glm::length(step) > _settings.FollowMaxSpeed) step = glm::normalize(step) * _settings.FollowMaxSpeed;
    _pivot->SetPosition(_pivot->Position() + _pivot->Rotation() * step);
}

std::optional<Vec3> CameraService::FindTargetPosition(std::string_view cameraTargetId) const {
    if (const CameraTarget* target = _targets.GetTarget(cameraTargetId)) return target->Object().Position();
    Log::Error("CameraTargetsContainer does not contain target " + std::string(cameraTargetId) +
               "! Check what you're trying to focus at!");
    return std::nullopt;
}

void CameraService::SetZoom(float zoom) {
    _currentZoom = std::clamp(zoom, _settings.MinZoom, _settings.MaxZoom);
    if (!_camera) return;
    // A zoom speed of 10 allows a change of 1 per call, so a size of 20 with a goal of 36 goes to
    // 21. The absolute value keeps the clamp bounds in order when the speed is negative.
    const float step = std::abs(_settings.ZoomSpeed) / EasingFramesPerZoomSpeed;
    SetSize(std::clamp(_currentZoom, _camera->Size() - step, _camera->Size() + step));
}

void CameraService::SetSize(float size) {
    _camera->SetSize(size);
    if (auto* uiCamera = UICamera()) uiCamera->SetSize(size);
}

} // namespace wardwell
