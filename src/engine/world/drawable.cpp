/*
 * Lists a drawable in its world from OnEnable until OnDisable.
 */
#include "engine/world/drawable.h"

#include "engine/world/world.h"

namespace wardwell {

void Drawable::OnEnable() {
    _world.Add(*this);
}

void Drawable::OnDisable() {
    _world.Remove(*this);
}

} // namespace wardwell
