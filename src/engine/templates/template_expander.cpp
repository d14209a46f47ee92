#include "engine/templates/template_expander.h"

#include <cctype>

#include "base/field_reader.h"
#include "base/text.h"
#include "engine/templates/component_registry.h"

namespace wardwell {
namespace {

constexpr auto ThemePath = "UI/theme";
constexpr int DeepestThemeChain = 16;

const Json* FindDotted(const Json& root, std::string_view name) {
    const Json* value = &root;
    for (const auto& key : Split(name, '.'))
        if (value) value = FindMember(*value, key);
    return value;
}

/// Calls `apply` for the one style or each of the styles that a JSON object names.
template <class Apply>
void ForEachStyle(const Json& owner, const Apply& apply) {
    const Json* style = FindMember(owner, "style");
    if (!style) return;
    if (style->is_object())
        apply(*style);
    else
        ForEachElement(*style, apply);
}

void ApplyFields(Json& fields, const Json& changes) {
    ForEachStyle(changes, [&](const Json& style) { ApplyFields(fields, style); });
    ForEachMember(changes, [&](const std::string& key, const Json& value) {
        if (value.is_null())
            fields.erase(key);
        else if (key != "style" && key != "note")
            fields[key] = value;
    });
}

} // namespace

bool IsChildKey(std::string_view key) {
    return key.starts_with('/');
}

bool IsComponentKey(std::string_view key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

std::string_view ComponentNameOf(std::string_view key) {
    return key.substr(0, key.find('#'));
}

TemplateExpander::TemplateExpander(const IResources& resources, const ComponentRegistry& components)
    : _files(resources, ".json"), _components(components) {}

Json TemplateExpander::Expand(const std::string& path, const Json& arguments) {
    Json object = Json::object();
    _files.Open(path, [&](Json file) {
        if (!file.is_object()) ThrowWrongType(file, "an object");
        Json parameters = Substitute(file.value("params", Json::object()), {});
        file.erase("params");
        ForEachMember(arguments, [&](const std::string& name, const Json& value) {
            if (!FindMember(parameters, name)) throw JsonError("there is no such parameter");
            parameters[name] = value;
        });
        ApplyObject(object, Substitute(file, parameters));
    });
    return object;
}

Json TemplateExpander::Substitute(const Json& json, const Json& parameters, int depth) {
    if (json.is_structured()) {
        Json copy = json.is_object() ? Json::object() : Json::array();
        if (json.is_object())
            ForEachMember(json, [&](const std::string& key, const Json& member) {
                copy[key] = Substitute(member, parameters, depth);
            });
        else
            ForEachElement(json, [&](const Json& element) { copy.push_back(Substitute(element, parameters, depth)); });
        return copy;
    }

    // Only a letter makes a name of it, so a price such as "$4.99" is plain text.
    const std::string_view text = json.is_string() ? json.get_ref<const std::string&>() : std::string_view();
    if (text.size() < 2 || text[0] != '$' || !std::isalpha(static_cast<unsigned char>(text[1]))) return json;
    if (const Json* parameter = FindDotted(parameters, text.substr(1))) return *parameter;
    const Json* themed = FindDotted(Theme(), text.substr(1));
    if (!themed) throw JsonError("there is no parameter or theme value " + Quote(text));
    if (depth == DeepestThemeChain) throw JsonError("the theme value " + Quote(text) + " refers to itself");
    return Substitute(*themed, {}, depth + 1);
}

const Json& TemplateExpander::Theme() {
    if (!_theme && _files.Exists(ThemePath)) _files.Open(ThemePath, [this](const Json& file) { _theme = file; });
    return _theme ? *_theme : _theme.emplace();
}

void TemplateExpander::ApplyObject(Json& object, const Json& changes) {
    if (!changes.is_object()) ThrowWrongType(changes, "an object");
    if (const Json* used = FindMember(changes, "use")) {
        object = Expand(ReadJson<std::string>(*used), changes.value("with", Json()));
        object.erase("name");
    } else if (changes.contains("with")) {
        throw JsonError("\"with\" needs a \"use\" beside it");
    }
    ForEachStyle(changes, [&](const Json& style) { ApplyObject(object, style); });

    ForEachMember(changes, [&](const std::string& key, const Json& value) {
        if (IsChildKey(key))
            ApplyChild(object, key, value);
        else if (IsComponentKey(key))
            ApplyComponent(object, key, value);
        else if (value.is_null())
            object.erase(key);
        else if (key != "use" && key != "with" && key != "style" && key != "note")
            object[key] = value;
    });
}

void TemplateExpander::ApplyChild(Json& parent, const std::string& path, const Json& changes) {
    const auto slash = path.find('/', 1);
    const std::string key = path.substr(0, slash);
    if (slash != std::string::npos) {
        if (!parent.contains(key)) throw JsonError("there is no object " + Quote(key.substr(1)));
        ApplyChild(parent[key], path.substr(slash), changes);
    } else if (changes.is_null()) {
        parent.erase(key);
    } else {
        if (!parent.contains(key)) parent[key] = Json::object();
        ApplyObject(parent[key], changes);
    }
}

void TemplateExpander::ApplyComponent(Json& object, const std::string& key, const Json& changes) {
    const ComponentKind* kind = _components.Find(ComponentNameOf(key));
    if (!kind && !_components.SkipsUnknown()) throw JsonError("unknown component");
    if (!kind || changes.is_null()) {
        object.erase(key);
        return;
    }
    if (!changes.is_object() && kind->MainField.empty()) ThrowWrongType(changes, "an object");
    if (!object.contains(key)) object[key] = Json::object();
    ApplyFields(object[key], changes.is_object() ? changes : Json::object({{kind->MainField, changes}}));
}

} // namespace wardwell
