/*
 * Creates scene objects through the engine's instantiator. The overload for a resource row first
 * turns the row into a template through the resource manager, then continues in the template
 * overload.
 */
#include "app/util/scene_object_instantiator.h"

#include "app/util/resource_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "config/assets/resource_configs.h"
#include "engine/templates/instantiator.h"

namespace wardwell {

SceneObject& SceneObjectInstantiator::Instantiate(TemplateRef source, SceneObject* parent) {
    return _instantiator.Instantiate(source, parent);
}

SceneObject& SceneObjectInstantiator::Instantiate(std::string_view path, SceneObject* parent) {
    return _instantiator.Instantiate(path, parent);
}

SceneObject& SceneObjectInstantiator::Instantiate(const ResourceConfig* resourceConfig, SceneObject* parent) {
    try {
        // Inside the `try`, so that a null row, which fails here as "Missing resource", is logged
        // as well.
        const auto& resource = Required(resourceConfig, "resource");
        if (const auto source = _resources.GetResource<Template>(resource)) return Instantiate(source, parent);
        throw Error(Format("Prefab for resource '{0}' at path '{1}' is not found", resource.Key, resource.PrefabPath));
    } catch (const std::exception& error) {
        Log::Error(error.what());
        // A bare `throw` passes on the original exception with its own type.
        throw;
    }
}

} // namespace wardwell
