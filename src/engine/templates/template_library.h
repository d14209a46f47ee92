#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/ordered_map.h"

namespace wardwell {

class ComponentRegistry;
class IResources;
class TemplateExpander;
struct Template;

/// A template, or none. As a component's field it is written as a resource path.
using TemplateRef = const Template*;

/// Loads templates by resource path, each once. They last as long as the library.
class TemplateLibrary {
public:
    TemplateLibrary(const IResources& resources, const ComponentRegistry& components);
    ~TemplateLibrary();

    /// Null when there is no such file. A broken one is a JsonError that names the file and the object.
    TemplateRef Find(std::string_view path);
    /// Like `Find`, but a missing file is a FileNotFoundError.
    const Template& Load(std::string_view path);

private:
    const IResources& _resources;
    const ComponentRegistry& _components;
    std::unique_ptr<TemplateExpander> _expander;
    OrderedMap<std::string, std::unique_ptr<Template>> _templates;
};

} // namespace wardwell
