#pragma once

#include "base/json_fwd.h"
#include "engine/models/shape.h"

namespace wardwell {

class ContentFiles;

/// Flattens a model's description, and the files that it uses, into its pieces and shapes.
ModelShapes ReadModel(const Json& description, ContentFiles& files);

} // namespace wardwell
