#pragma once

#include <nlohmann/json_fwd.hpp>

namespace wardwell {

/// A JSON tree whose objects keep the order of the file.
using Json = nlohmann::ordered_json;

} // namespace wardwell
