/*
 * Resolves a resource row to its template or sprite by looking up the row's prefab path in the
 * matching library, with one explicit specialization for each asset type.
 */
#include "app/util/resource_manager.h"

#include "config/assets/resource_configs.h"
#include "engine/pictures/sprite_library.h"
#include "engine/templates/template_library.h"

namespace wardwell {

template <>
const Template* ResourceManager::GetResource<Template>(const ResourceConfig& resourceConfig) const {
    return _templates.Find(resourceConfig.PrefabPath);
}

template <>
const Sprite* ResourceManager::GetResource<Sprite>(const ResourceConfig& resourceConfig) const {
    return _sprites.Find(resourceConfig.PrefabPath);
}

} // namespace wardwell
