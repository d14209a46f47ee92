#pragma once

#include <span>

#include "engine/scene/frame_time.h"

namespace wardwell {

/// Small helpers of the interface.
struct UILib {
    /// For what is refreshed twice a second: `if (UILib::IsFrame30(Time())) Refresh();`.
    static bool IsFrame30(const FrameTime& time) { return time.Frame % 30 == 0; }
};

/// One of the small records with which a caller adjusts an element.
struct IUIOption {
    virtual ~IUIOption() = default;
};

/// The first option that is a `T`, or else a `T` with its defaults.
template <class T>
T ProcessOptions(std::span<const IUIOption* const> options) {
    for (const auto* option : options)
        if (const auto* found = dynamic_cast<const T*>(option)) return *found;
    return {};
}

} // namespace wardwell
