#include "engine/templates/template_fields.h"

#include "base/json.h"
#include "base/text.h"

namespace wardwell {
namespace {

template <class Vector>
void ReadComponents(const Json& json, Vector& value, std::size_t fewest, ReadContext& context) {
    const auto most = static_cast<std::size_t>(Vector::length());
    if (json.is_number()) {
        ReadValue(json, value.x, context);
        value = Vector(value.x);
        return;
    }
    if (!json.is_array() || json.size() < fewest || json.size() > most)
        ThrowWrongType(json, "a number or " + std::to_string(most) + " numbers");
    for (std::size_t index = 0; index < json.size(); ++index)
        ReadValue(json[index], value[static_cast<int>(index)], context);
}

TemplateReadContext& TemplateContextOf(ReadContext& context) {
    return Required(dynamic_cast<TemplateReadContext*>(&context), "template to resolve a reference in");
}

} // namespace

void ReadValue(const Json& json, Vec2& value, ReadContext& context) {
    ReadComponents(json, value, 2, context);
}

void ReadValue(const Json& json, Vec3& value, ReadContext& context) {
    ReadComponents(json, value, 2, context);
}

void ReadValue(const Json& json, Vec4& value, ReadContext& context) {
    ReadComponents(json, value, 4, context);
}

void ReadValue(const Json& json, Color& value, ReadContext& context) {
    if (json.is_string()) {
        value = Color::Parse(json.get_ref<const std::string&>());
        return;
    }
    if (!json.is_array() || json.size() != 2) ThrowWrongType(json, "a colour");
    ReadValue(json[0], value, context);
    ReadValue(json[1], value.A, context);
}

void ReadValue(const Json& json, Layer& value, ReadContext&) {
    ReadName(json, value, {"Default", "EntityView", "WorldUi", "Ui", "UiPreview"});
}

void ReadValue(const Json& json, TemplateRef& value, ReadContext& context) {
    value = json.is_null() ? nullptr : &TemplateContextOf(context).Templates->Load(ReadJson<std::string>(json));
}

TakenMembers::TakenMembers(FieldReader& read, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (const Json* value = read.Take(key)) _members.emplace_back(key, value);
}

std::string TakenMembers::Text() const {
    std::string text = "{";
    for (const auto& [key, value] : _members)
        text += (text.size() > 1 ? "," : "") + WriteJson(key) + ":" + WriteJson(*value);
    return text + "}";
}

Json TakenMembers::Copy() const {
    Json members = Json::object();
    for (const auto& [key, value] : _members) members[key] = *value;
    return members;
}

int ReadNameIndex(const Json& json, std::initializer_list<std::string_view> names) {
    const auto text = ReadJson<std::string>(json);
    for (const std::string_view& name : names)
        if (EqualsIgnoreCase(name, text)) return static_cast<int>(&name - names.begin());
    ThrowWrongType(json, "one of " + Join({names.begin(), names.end()}, ", "));
}

SceneObject* ReadObjectReference(const Json& json, ReadContext& context) {
    if (json.is_null()) return nullptr;
    if (!json.is_string()) ThrowWrongType(json, "the name of an object");
    const auto& path = json.get_ref<const std::string&>();
    const TemplateReadContext& where = TemplateContextOf(context);

    if (path == ".") return where.Owner;
    if (path == "/") return where.Root;
    if (path == ".." && where.Owner != where.Root) return where.Owner->Parent();
    for (SceneObject* scope = where.Owner; scope != where.Root->Parent(); scope = scope->Parent())
        if (SceneObject* found = scope->Search(path)) return found;
    throw JsonError("there is no object " + Quote(path));
}

} // namespace wardwell
