#pragma once

#include <vector>

#include "base/json_fwd.h"
#include "engine/scene/geometry.h"

namespace wardwell {

struct ReadContext;

enum class ParticleShape { Dot, Square, Star, Spark, Plus, Heart, Drop };

void ReadValue(const Json& json, ParticleShape& shape, ReadContext& context);

/// The corners of a shape one unit wide. All of them can be seen from its centre, so a fan fills it.
const std::vector<Vec2>& OutlineOf(ParticleShape shape);

} // namespace wardwell
