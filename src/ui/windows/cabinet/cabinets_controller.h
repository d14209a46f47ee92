#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/handle.h"

namespace wardwell {

class IConfigManager;
class ISceneObjectInstantiator;
class RoomContainer;
class SceneObject;
class UICabinetView;

/// Makes and finds the pages of the cabinet window, one for each department that is built.
class CabinetsController {
public:
    CabinetsController(ISceneObjectInstantiator& instantiator, const IConfigManager& configManager,
                       const RoomContainer& rooms)
        : _instantiator(instantiator), _configManager(configManager), _rooms(rooms) {}

    void InstantiateCabinetViews(SceneObject& parent);
    int GetCabinetsCount() const { return static_cast<int>(_views.size()); }
    UICabinetView& GetCabinetView(int index) const;
    /// -1 for a room type that has no page.
    int GetCabinetIndex(std::string_view roomTypeId) const;

private:
    ISceneObjectInstantiator& _instantiator;
    const IConfigManager& _configManager;
    const RoomContainer& _rooms;
    std::vector<Handle<UICabinetView>> _views;
};

} // namespace wardwell
