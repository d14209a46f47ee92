/*
 * Reads the camera limits and speeds of one building and rejects reversed limits, because
 * CameraService hands these pairs to std::clamp, whose behaviour is undefined when the lower bound
 * is above the upper.
 */
#include "world/camera/building_camera_config.h"

#include "base/field_reader.h"

namespace wardwell {

void BuildingCameraConfig::Read(FieldReader& read) {
    read("minX", MinX)("maxX", MaxX)("minZ", MinZ)("maxZ", MaxZ);
    read("minZoom", MinZoom)("maxZoom", MaxZoom)("defaultZoom", DefaultZoom)("zoomSpeed", ZoomSpeed);
    read("followDeltaPercentPerFrame", FollowDeltaPercentPerFrame)("followMaxSpeed", FollowMaxSpeed);
    read("focusTriggerDeltaThreshold", FocusTriggerDeltaThreshold);
    // Equal limits pass and pin that axis or the zoom to one value.
    if (MinX > MaxX || MinZ > MaxZ || MinZoom > MaxZoom)
        throw ArgumentError("A camera limit's minimum is above its maximum");
}

} // namespace wardwell
