/*
 * Declares the command that answers a lack of money with a popup. Execute takes the currency, the
 * amount and the analytics parameters from its argument, so the command keeps no state between
 * calls beyond its collaborators.
 */
#pragma once

#include "base/lazy.h"
#include "commands/actions/action_records.h"
#include "commands/actions/offers/lack_of_gold_popup_opener.h"
#include "model/game/model_command.h"

namespace wardwell {

class IAnalyticsService;
class IConfigManager;
struct PackWithHard;

/// Proposes the shop pack that covers what the player is short of.
class ShowLackOfGoldPopupCommand final : public IModelCommand<ShowLackOfGoldPopupCommandDto> {
public:
    ShowLackOfGoldPopupCommand(const IConfigManager& configManager, IAnalyticsService& analytics,
                               Lazy<ILackOfGoldPopupOpener> popupOpener)
        : _configManager(configManager), _analytics(analytics), _popupOpener(std::move(popupOpener)) {}

    void Execute(const ShowLackOfGoldPopupCommandDto& argument) override;

private:
    // Takes the pack that Execute has chosen, so that the event describes the same offer as the
    // popup.
    void Report(const PackWithHard& pack, const AnalyticsParameters& reason) const;

    // Held by reference, like the analytics below, so both must outlive the command.
    const IConfigManager& _configManager;
    IAnalyticsService& _analytics;
    Lazy<ILackOfGoldPopupOpener> _popupOpener;
};

} // namespace wardwell
