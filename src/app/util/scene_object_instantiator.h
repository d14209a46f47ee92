#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"
#include "engine/templates/template_library.h"

namespace wardwell {

class Instantiator;
class ResourceManager;
struct ResourceConfig;

/// Makes scene objects whose components have their services, from a template, its path or its resource row.
/// Where there is no such template, it fails and nothing is made.
class ISceneObjectInstantiator {
public:
    virtual ~ISceneObjectInstantiator() = default;
    virtual SceneObject& Instantiate(TemplateRef source, SceneObject* parent) = 0;
    virtual SceneObject& Instantiate(std::string_view path, SceneObject* parent) = 0;
    virtual SceneObject& Instantiate(const ResourceConfig* resourceConfig, SceneObject* parent) = 0;

    /// The component `T` on the root of the new object.
    template <class T, class Source>
    T& InstantiateWithComponent(const Source& source, SceneObject* parent) {
        return Instantiate(source, parent).template Require<T>();
    }
};

/// Instantiates through the engine.
class SceneObjectInstantiator final : public ISceneObjectInstantiator {
public:
    SceneObjectInstantiator(Instantiator& instantiator, const ResourceManager& resources)
        : _instantiator(instantiator), _resources(resources) {}

    SceneObject& Instantiate(TemplateRef source, SceneObject* parent) override;
    SceneObject& Instantiate(std::string_view path, SceneObject* parent) override;
    SceneObject& Instantiate(const ResourceConfig* resourceConfig, SceneObject* parent) override;

private:
    Instantiator& _instantiator;
    const ResourceManager& _resources;
};

/// Makes top objects of one template, whose root carries a `T`.
template <class T>
class SceneObjectFactory {
public:
    SceneObjectFactory(std::string_view path, ISceneObjectInstantiator& instantiator)
        : _path(path), _instantiator(instantiator) {}

    T& Create() const { return _instantiator.InstantiateWithComponent<T>(_path, nullptr); }

private:
    std::string _path;
    ISceneObjectInstantiator& _instantiator;
};

} // namespace wardwell
