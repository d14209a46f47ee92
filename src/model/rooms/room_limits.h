#pragma once

namespace wardwell {

// Tables and saves are outside input. Beyond these counts a room would only fill the memory.
inline constexpr int MaxDeviceCount = 1'000;
inline constexpr int MaxLineLength = 10'000;

} // namespace wardwell
