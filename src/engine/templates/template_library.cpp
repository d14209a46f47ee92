/*
 * Turns template files into objects kept by path. Find answers from the kept templates first; for
 * a new path it has the expander produce the JSON, reads the object tree from it recursively, and
 * stores the result. Load relies on Find and turns its null into an error.
 */
#include "engine/templates/template_library.h"

#include "base/text.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template.h"
#include "engine/templates/template_expander.h"
#include "engine/templates/template_fields.h"
#include "platform/resources.h"

namespace wardwell {
namespace {

// The value of "enabled" must be read before the erase, because the pointer leads into the same
// JSON. Taking it out leaves just the component's own fields.
ComponentTemplate ReadComponentTemplate(const std::string& key, Json fields, const ComponentKind& kind) {
    ComponentTemplate component{.Name = key, .Kind = &kind};
    if (const Json* enabled = FindMember(fields, "enabled")) component.Enabled = ReadJson<bool>(*enabled);
    fields.erase("enabled");
    component.Fields = std::move(fields);
    return component;
}

ObjectTemplate ReadObjectTemplate(std::string name, const Json& json, const ComponentRegistry& components) {
    ObjectTemplate object{.Name = std::move(name)};
    Json own = Json::object();
    // Child keys recurse without their first character, and component keys are kept with their
    // fields unread. The rest is gathered in `own`, so that the strict reader below meets only the
    // object's own fields.
    ForEachMember(json, [&](const std::string& key, const Json& value) {
        if (IsChildKey(key))
            object.Children.push_back(ReadObjectTemplate(key.substr(1), value, components));
        else if (!IsComponentKey(key))
            own[key] = value;
        else if (const ComponentKind* kind = components.Find(ComponentNameOf(key)))
            object.Components.push_back(ReadComponentTemplate(key, value, *kind));
    });

    StrictReadContext context;
    FieldReader read(own, context);
    read("name", object.Name)("active", object.Active)("layer", object.OwnLayer);
    object.Place.Read(read);
    read.Finish();
    return object;
}

} // namespace

TemplateLibrary::TemplateLibrary(const IResources& resources, const ComponentRegistry& components)
    : _resources(resources),
      _components(components),
      _expander(std::make_unique<TemplateExpander>(resources, components)) {}

TemplateLibrary::~TemplateLibrary() = default;

TemplateRef TemplateLibrary::Find(std::string_view path) {
    if (const auto* known = _templates.Find(path)) return known->get();
    if (!_resources.Exists(path, ".json")) return nullptr;

    auto loaded = std::make_unique<Template>(Template{std::string(path)});
    const Json expanded = _expander->Expand(loaded->Path);
    try {
        // The object is named after the last part of the path: "ui/shop/button" gives "button".
        // Without a slash, `npos + 1` wraps to 0 and the whole path is the name.
        loaded->Root = ReadObjectTemplate(loaded->Path.substr(path.rfind('/') + 1), expanded, _components);
    } catch (const Error& error) {
        FieldReader::ThrowAt(loaded->Path + ".json", error);
    }
    // Stored only once reading has succeeded, so a template that failed is read afresh at the next
    // Find.
    return _templates.Add(std::string(path), std::move(loaded)).get();
}

const Template& TemplateLibrary::Load(std::string_view path) {
    if (const TemplateRef found = Find(path)) return *found;
    throw FileNotFoundError("There is no template " + Quote(path));
}

} // namespace wardwell
