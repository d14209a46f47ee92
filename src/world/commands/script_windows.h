#pragma once

#include <memory>

namespace wardwell {

class BuildingEntity;
class CabinetEntity;
class LocationEntity;

/// A page of the management window.
enum class ManagementMode { DoNotChange, BuyRoom, Statistics, Illness, Marketing };

/// What scripts may do to the interface; the subject of their "ui" context.
class IScriptWindows {
public:
    virtual ~IScriptWindows() = default;

    virtual void ShowWindowManagement(BuildingEntity& building, LocationEntity& location, ManagementMode mode) = 0;
    virtual void ShowWindowCabinet(const std::shared_ptr<CabinetEntity>& entity) = 0;
    /// Whether the HUD shows its button for buying rooms.
    virtual bool VisibilityBuildingWindowButton() const = 0;
    virtual void SetVisibilityBuildingWindowButton(bool visible) = 0;
};

} // namespace wardwell
