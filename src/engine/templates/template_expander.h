#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/templates/content_files.h"

namespace wardwell {

class ComponentRegistry;

// The keys of an object in a template: "/Title" is a child, "Text" a component ("Text#2" a second of that kind),
// and anything else belongs to the object itself.
bool IsChildKey(std::string_view key);
bool IsComponentKey(std::string_view key);
std::string_view ComponentNameOf(std::string_view key);

/// Turns a template file into plain objects and components: fills in parameters and theme values, pulls in what it
/// uses, and lays styles and overrides over that.
class TemplateExpander {
public:
    TemplateExpander(const IResources& resources, const ComponentRegistry& components);

    Json Expand(const std::string& path, const Json& arguments = {});

private:
    Json Substitute(const Json& json, const Json& parameters, int depth = 0);
    const Json& Theme();
    void ApplyObject(Json& object, const Json& changes);
    void ApplyChild(Json& parent, const std::string& path, const Json& changes);
    void ApplyComponent(Json& object, const std::string& key, const Json& changes);

    ContentFiles _files;
    const ComponentRegistry& _components;
    std::optional<Json> _theme;
};

} // namespace wardwell
