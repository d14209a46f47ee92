#pragma once

#include <atomic>
#include <cstdint>

namespace wardwell {

/// A number that no other call has returned, to know contents on the graphics device by: an address may be refilled,
/// or come back for something else.
inline std::uint64_t NewStamp() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

} // namespace wardwell
