#pragma once

#include "engine/canvas/length.h"
#include "engine/painting/pen.h"
#include "engine/pictures/sprite_field.h"
#include "engine/templates/template_fields.h"

namespace wardwell {

/// Reads a point of a rectangle by name ("top-left", "center") or as [x, y] from 0 to 1, where y runs up.
void ReadAlignment(FieldReader& read, std::string_view key, Vec2& point);

/// A number, "auto", "fit", "fill" or "50%".
void ReadValue(const Json& json, Length& value, ReadContext& context);
/// One rule for both axes, or [width, height].
void ReadValue(const Json& json, Lengths& value, ReadContext& context);
/// One number for all edges, [horizontal, vertical], or [left, top, right, bottom].
void ReadValue(const Json& json, Insets& value, ReadContext& context);
void ReadValue(const Json& json, Fill::Way& value, ReadContext& context);

} // namespace wardwell
