#pragma once

#include "base/field_reader.h"

namespace wardwell {

class Sprite;

/// A template field that is the resource path of a picture, which must exist; "" is none.
void ReadValue(const Json& json, const Sprite*& value, ReadContext& context);

} // namespace wardwell
