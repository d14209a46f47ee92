#pragma once

#include <functional>

namespace wardwell {

class IAdPlayback;

/// What the ads put in front of the player.
class IAdsWindows {
public:
    virtual ~IAdsWindows() = default;

    virtual void ShowGDPRDialog(std::function<void(bool consented)> callback) = 0;
    virtual void ShowPopupWaiting(std::function<void()> buttonAction) = 0;
    /// Does nothing when it is not shown.
    virtual void HidePopupWaiting() = 0;

    /// Covers the whole game with the countdown of `ad`, whose close button and back key call `Dismiss`.
    virtual void ShowAdPlaceholder(IAdPlayback& ad) = 0;
    /// Does nothing when it is not shown.
    virtual void HideAdPlaceholder() = 0;
};

} // namespace wardwell
