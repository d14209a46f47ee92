#pragma once

namespace wardwell {

class SceneObject;

/// Tells where in the building the rooms go.
class IBuildingSlotProvider {
public:
    virtual ~IBuildingSlotProvider() = default;

    /// Null without a building, and for a slot that it lacks.
    virtual SceneObject* GetSlotForIndex(int slotIndex) const = 0;
};

} // namespace wardwell
