#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/templates/template_library.h"

namespace wardwell {

class Container;

/// Makes scene objects from templates, with their components' services injected and their fields read.
class Instantiator {
public:
    Instantiator(Container& container, Scene& scene, TemplateLibrary& templates)
        : _container(container), _scene(scene), _templates(templates) {}

    /// The copy is awake on return, if it is active. When it cannot be made, nothing is left of it and the error names
    /// the file and the object.
    SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);
    SceneObject& Instantiate(TemplateRef source, SceneObject* parent = nullptr);
    SceneObject& Instantiate(std::string_view path, SceneObject* parent = nullptr);

    /// The component `T` on the root of a new copy.
    template <class T, class Source>
    T& Instantiate(const Source& source, SceneObject* parent = nullptr) {
        return Instantiate(source, parent).template Require<T>();
    }

private:
    Container& _container;
    Scene& _scene;
    TemplateLibrary& _templates;
};

} // namespace wardwell
