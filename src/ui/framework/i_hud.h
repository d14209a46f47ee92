#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace wardwell {

/// The HUD as the window manager sees it.
class IHud : public Component {
public:
    /// Takes a cabinet type id.
    using BoostHandler = std::function<void(const std::string&)>;

    bool HudEnabled = true;

    /// The button removes itself, and then calls `open` when it was tapped or `reject` when its time ran out.
    virtual void SpawnBoostButton(const std::string& cabinetTypeId, BoostHandler open, BoostHandler reject) = 0;
    virtual void ClearBoostButtons() = 0;
};

} // namespace wardwell
