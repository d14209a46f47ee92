#pragma once

#include <initializer_list>
#include <string_view>
#include <type_traits>

#include "base/field_reader.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"
#include "engine/templates/template_library.h"

namespace wardwell {

class SpriteLibrary;

/// Rejects unknown fields, as all hand-written engine content does.
struct StrictReadContext : ReadContext {
    StrictReadContext() { RejectsUnknownFields = true; }
};

/// What references are resolved against while a template's components read their fields.
struct TemplateReadContext final : StrictReadContext {
    TemplateLibrary* Templates = nullptr;
    SpriteLibrary* Sprites = nullptr;
    SceneObject* Root = nullptr;
    /// The object whose component is being read.
    SceneObject* Owner = nullptr;
};

/// A single number fills every component. A `Vec3` of two numbers keeps its Z.
void ReadValue(const Json& json, Vec2& value, ReadContext& context);
void ReadValue(const Json& json, Vec3& value, ReadContext& context);
void ReadValue(const Json& json, Vec4& value, ReadContext& context);
/// "#40c080", or a colour and an opacity: ["#40c080", 0.5].
void ReadValue(const Json& json, Color& value, ReadContext& context);
void ReadValue(const Json& json, Layer& value, ReadContext& context);
/// The resource path of another template, which must exist.
void ReadValue(const Json& json, TemplateRef& value, ReadContext& context);

/// The named members of the object being read, for a reader of their own. They count as read, and stay where they
/// are until a copy is asked for, so that what was made from equal members before is found without one.
class TakenMembers {
public:
    TakenMembers(FieldReader& read, std::initializer_list<const char*> keys);

    /// The text of the copy, without making it.
    std::string Text() const;
    /// The members, in the order of the keys, as an object of their own.
    Json Copy() const;

private:
    std::vector<std::pair<const char*, const Json*>> _members;
};

/// The place of a name in a list, without regard to case.
int ReadNameIndex(const Json& json, std::initializer_list<std::string_view> names);

/// For the `ReadValue` of an enum that counts from 0: `ReadName(json, value, {"left", "center", "right"})`.
template <class Enum>
void ReadName(const Json& json, Enum& value, std::initializer_list<std::string_view> names) {
    value = static_cast<Enum>(ReadNameIndex(json, names));
}

/// The object that a reference names, or null for the JSON null: "." is the reading object, ".." its parent, and a
/// name or path is searched below the reading object, then below each of its ancestors within the template.
SceneObject* ReadObjectReference(const Json& json, ReadContext& context);

/// An object of the same template, or its first component of the handle's type.
template <class T>
void ReadValue(const Json& json, Handle<T>& value, ReadContext& context) {
    SceneObject* object = ReadObjectReference(json, context);
    if constexpr (std::is_same_v<T, SceneObject>)
        value = object;
    else
        value = object ? &object->Require<T>() : nullptr;
}

} // namespace wardwell
