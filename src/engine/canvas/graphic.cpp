/*
 * Reads the fields that graphics share from templates.
 */
#include "engine/canvas/graphic.h"

#include "engine/canvas/canvas_fields.h"

namespace wardwell {

void Outline::Read(FieldReader& read) {
    read("color", Tint)("width", Width);
}

void Shadow::Read(FieldReader& read) {
    read("color", Tint)("offset", Offset)("blur", Blur);
}

void FilledGraphic::Read(FieldReader& read) {
    read("fill", _fill.Direction)("amount", _fill.Amount);
    // Storing the amount again limits it: a template's 1.5 becomes 1.
    SetFillAmount(_fill.Amount);
}

} // namespace wardwell
