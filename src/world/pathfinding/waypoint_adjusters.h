#pragma once

#include <string>

#include "base/fixed_string.h"
#include "base/format.h"
#include "engine/scene/component.h"

namespace wardwell {

class WaypointAdjustContainer;

/// Moves the way point of its name to its own place in the world, from `Register` until it is destroyed.
class WaypointAdjuster : public Component {
public:
    explicit WaypointAdjuster(WaypointAdjustContainer& container) : _container(container) {}

    /// The way point that it moves; by default the name of its object.
    virtual std::string Name() const;
    void Register();

protected:
    void Unregister();

private:
    void OnDestroy() override { Unregister(); }

    WaypointAdjustContainer& _container;
};

/// Moves one of the two way points of a device.
template <FixedString NamePattern>
class DeviceWaypointAdjuster final : public WaypointAdjuster {
public:
    using WaypointAdjuster::WaypointAdjuster;

    std::string Name() const override { return Format(NamePattern.View(), _slotIndex, _deviceNumber); }

    /// Devices are numbered from 1.
    void SetContent(int slotIndex, int deviceNumber) {
        Unregister();
        _slotIndex = slotIndex;
        _deviceNumber = deviceNumber;
        Register();
    }

private:
    int _slotIndex = 0;
    int _deviceNumber = 0;
};

using DeviceEnterWaypointAdjuster = DeviceWaypointAdjuster<"Slot_{0}_device_{1}_enter">;
using DeviceExitWaypointAdjuster = DeviceWaypointAdjuster<"Slot_{0}_device_{1}_exit">;

} // namespace wardwell
