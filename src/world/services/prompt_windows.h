#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/big_integer.h"

namespace wardwell {

class CabinetEntity;
struct DialogReplicaConfig;

/// What the services that prompt the player put on the screen.
class IPromptWindows {
public:
    virtual ~IPromptWindows() = default;

    virtual int OpenWindowsCount() const = 0;
    virtual void ShowHud(bool show) = 0;

    /// Does nothing while the dialog window is open.
    virtual void ShowDialog() = 0;
    virtual void HideDialog() = 0;
    /// Fails without a dialog window.
    virtual void SetDialogReplica(const DialogReplicaConfig& replica) = 0;

    virtual void ShowRateUsPopup(std::function<void()> handleDecline, std::function<void()> handleAccept) = 0;
    virtual void ShowPopupCompensation(const BigInteger& currencyAmount, bool isHardCurrency) = 0;

    /// Puts the offer on the HUD, unless too many are waiting there or the player has lately ignored its like.
    virtual void TryShowBoostPopup(const std::shared_ptr<CabinetEntity>& entity, std::function<void()> adCallback,
                                   std::function<void()> goldCallback, bool adsFree) = 0;
    virtual void ClearBoosts() = 0;
    /// The game time at which a boost was last turned down; 0 before the first.
    virtual std::int64_t LastBoostRejectTime() const = 0;
};

} // namespace wardwell
