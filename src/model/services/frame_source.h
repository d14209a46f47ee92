#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "base/event.h"

namespace wardwell {

/// The app's frames, for the few headless services that refresh once in each.
class IFrameSource {
public:
    virtual ~IFrameSource() = default;

    virtual std::int64_t FrameNumber() const = 0;
    /// Calls `update` once a frame for as long as the subscription lives.
    virtual Subscription EveryFrame(std::string_view purpose, std::function<void()> update) = 0;
};

} // namespace wardwell
