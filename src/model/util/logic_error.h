#pragma once

#include "base/error.h"

namespace wardwell {

/// A rule of the game was broken.
using LogicError = ErrorKind<"LogicError">;

} // namespace wardwell
