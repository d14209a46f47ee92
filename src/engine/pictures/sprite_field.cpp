/*
 * Turns a picture's path in a template into a sprite from the library that the reading context
 * carries; an empty path gives null.
 */
#include "engine/pictures/sprite_field.h"

#include "engine/pictures/sprite_library.h"
#include "engine/templates/template_fields.h"

namespace wardwell {

void ReadValue(const Json& json, const Sprite*& value, ReadContext& context) {
    const auto path = ReadJson<std::string>(json);
    auto& where = Required(dynamic_cast<TemplateReadContext*>(&context), "template to find a picture for");
    value = path.empty() ? nullptr : &where.Sprites->Get(path);
}

} // namespace wardwell
