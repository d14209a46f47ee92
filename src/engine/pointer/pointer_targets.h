#pragma once

#include "engine/pointer/pointer.h"
#include "engine/scene/component.h"

namespace wardwell {

inline bool Listens(const IPressHandler& handler) {
    return handler.HearsPresses();
}
inline bool Listens(const IDragHandler& handler) {
    return handler.HearsDrags();
}

/// The component as a handler, if it is one and is ready to hear.
template <class Handler>
Handler* AsListening(Component& component) {
    auto* handler = component.Running() ? dynamic_cast<Handler*>(&component) : nullptr;
    return handler && Listens(*handler) ? handler : nullptr;
}

template <class Handler>
bool HasListening(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (AsListening<Handler>(*component)) return true;
    return false;
}

/// The object itself or its nearest ancestor with such a handler; null when there is none.
template <class Handler>
SceneObject* NearestListening(SceneObject* object) {
    while (object && !HasListening<Handler>(*object)) object = object->Parent();
    return object;
}

/// What a point of the screen touches.
struct PointerHit {
    SceneObject* Object = nullptr;
    /// Whether a screen canvas caught it, which keeps it from the world.
    bool OnInterface = false;
};

} // namespace wardwell
