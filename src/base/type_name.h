#pragma once

#include <string>
#include <typeindex>

namespace wardwell {

/// A type's name as it is written in the code, without our namespaces. For diagnostics only.
std::string TypeName(std::type_index type);

} // namespace wardwell
