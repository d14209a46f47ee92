#pragma once

namespace wardwell {

class FieldReader;

/// How far the camera may go over one building, and how fast. A zoom is half the view's height in metres.
struct BuildingCameraConfig {
    float MinX = -100;
    float MaxX = 100;
    float MinZ = -100;
    float MaxZ = 100;
    float MinZoom = 5;
    float MaxZoom = 36;
    float DefaultZoom = 20;
    float ZoomSpeed = 10;
    /// The share of the remaining way to a target that one frame covers, and the most that it covers.
    float FollowDeltaPercentPerFrame = .5f;
    float FollowMaxSpeed = 5;
    /// The distance at which a target counts as reached.
    float FocusTriggerDeltaThreshold = .1f;

    void Read(FieldReader& read);
};

} // namespace wardwell
