#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "engine/scene/layer.h"
#include "engine/templates/placement.h"

namespace wardwell {

struct ComponentKind;

/// One component of a template, with the values of its fields.
struct ComponentTemplate {
    std::string Name;
    const ComponentKind* Kind = nullptr;
    bool Enabled = true;
    Json Fields;
};

/// One object of a template, with its includes, overrides and theme values worked in.
struct ObjectTemplate {
    std::string Name;
    Placement Place;
    bool Active = true;
    /// Without one, an object takes the layer of its parent in the template.
    std::optional<Layer> OwnLayer;
    std::vector<ComponentTemplate> Components;
    std::vector<ObjectTemplate> Children;
};

/// A tree of objects to make copies of.
struct Template {
    std::string Path;
    ObjectTemplate Root;
};

} // namespace wardwell
