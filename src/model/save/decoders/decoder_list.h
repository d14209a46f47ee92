#pragma once

#include <memory>
#include <vector>

namespace wardwell {

/// The decoders of a saved list's elements, in saved order.
template <class Decoder>
using DecoderList = std::vector<std::unique_ptr<Decoder>>;

} // namespace wardwell
