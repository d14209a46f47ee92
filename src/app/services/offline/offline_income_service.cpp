/*
 * Greets a returning player with the income earned while away. Start listens to the offline reward
 * and then sends the command to take it; the notification that follows is kept as pending. A frame
 * hook looks for a pending reward and opens the welcome window once no other dialog is open. The
 * window's buttons lead back here as commands or as an offer of gold.
 */
#include "app/services/offline/offline_income_service.h"

#include <chrono>
#include <utility>

#include "app/services/offline/welcome_window_opener.h"
#include "app/services/purchases/lack_of_gold_flow.h"
#include "base/log.h"
#include "commands/actions/command_handler.h"
#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "model/game/user_entity.h"
#include "model/player/offline_reward_entity.h"
#include "model/skills/skill_resolver_interfaces.h"

namespace wardwell {

OfflineIncomeService::OfflineIncomeService(UpdateFrameService::IFactory& hookFactory, const UserEntity& user,
                                           IWelcomeWindowOpener& windows, ICommandHandler& commandHandler,
                                           INotificationListenerFactory& listeners, const ISkillResolver& skillResolver,
                                           const IConfigManager& configManager, const LackOfGoldFlow& lackOfGold)
    : _hookFactory(hookFactory),
      _user(user),
      _windows(windows),
      _commandHandler(commandHandler),
      _skillResolver(skillResolver),
      _configManager(configManager),
      _lackOfGold(lackOfGold),
      _listener(listeners.Create()) {
    Log::Info("Creating OfflineIncomeService");
}

void OfflineIncomeService::Start() {
    // The flag is never cleared, so the service cannot be started again after Dispose either.
    if (std::exchange(_isStarted, true)) throw Error("OfflineIncomeService is already started");
    _hook = _hookFactory.Create([this] { TryShowWindow(); }, "OfflineIncomeService");
    _listener->StartListen(&_user.OfflineReward(),
                           [this](const INotificationContainer& container) { OnNotification(container); });
    // Sent last, so that the listener is already in place when the reward is reported.
    _commandHandler.TakeOfflineReward();
}

void OfflineIncomeService::Dispose() {
    _hook.reset();
    _listener.reset();
}

void OfflineIncomeService::OnNotification(const INotificationContainer& container) {
    const auto* reward = container.First<NotificationOfflineReward>();
    // Other notifications are passed over and the listener stays active.
    if (!reward) return;
    _pendingReward.emplace(*reward);
    // Closing the window takes the reward again, and that is no reason for a second greeting.
    _listener->Dispose();
}

void OfflineIncomeService::TryShowWindow() {
    // While the user has a dialog, the reward stays pending and the next call tries again.
    if (!_pendingReward || !_user.DialogId().empty()) return;
    // Cleared before the window opens, so later frames do not open it twice. A reward of zero is
    // dropped here as well, without a window.
    const auto reward = *std::exchange(_pendingReward, std::nullopt);
    if (reward.OfflineReward.Amount <= 0) return;

    // Any level of the skill above zero counts as free of ads.
    const bool adsFree = _skillResolver.GetSkill(_configManager.Constant().WelcomeNoAdsSkillId) > 0;
    // Ticks are milliseconds and are cut to whole seconds: 90500 becomes 90. The callbacks hold
    // this object's address, so it must outlive the window's use of them.
    _windows.ShowWelcomeWindow(
        std::chrono::seconds(reward.OfflineTicks / 1000), reward.OfflineReward,
        [this] { _commandHandler.TakeOfflineReward(); }, [this] { _commandHandler.TakeOfflineAdsReward(); },
        [this] { _commandHandler.TakeOfflineHardReward(); },
        [this](const BigInteger& shortfall) { ProposeGold(shortfall); }, adsFree);
}

void OfflineIncomeService::ProposeGold(const BigInteger& shortfall) const {
    // The price is read when the offer is made, not when the window opens. The pack receives the
    // full price and, separately, the amount that is lacking.
    const auto& price = _configManager.Constant().TripleWelcomeBonusPrice;
    _lackOfGold.ProposePack({price.MoneyId, price.Amount(), "offline_income", "OfflineIncomeService"}, shortfall);
}

} // namespace wardwell
