/*
 * Declares a service that borrows all its collaborators by reference, so each of them has to
 * outlive it, and owns just a frame hook and a notification listener. What it remembers between
 * calls is a started flag and a reward held by value.
 */
#pragma once

#include <memory>
#include <optional>

#include "app/clock/update_frame_service.h"
#include "app/util/notification_listener.h"
#include "model/notifications/notifications.h"

namespace wardwell {

// These types appear here only by reference, so a forward declaration is enough.
// UpdateFrameService cannot join them, because its nested IFactory can be named only once the
// class is defined.
class ICommandHandler;
class IConfigManager;
class ISkillResolver;
class IWelcomeWindowOpener;
class LackOfGoldFlow;
class UserEntity;

/// Pays what the hospital earned while the app was closed, and greets the player with it, once for each start.
class OfflineIncomeService {
public:
    OfflineIncomeService(UpdateFrameService::IFactory& hookFactory, const UserEntity& user,
                         IWelcomeWindowOpener& windows, ICommandHandler& commandHandler,
                         INotificationListenerFactory& listeners, const ISkillResolver& skillResolver,
                         const IConfigManager& configManager, const LackOfGoldFlow& lackOfGold);

    void Start();
    void Dispose();

private:
    void OnNotification(const INotificationContainer& container);
    void TryShowWindow();
    void ProposeGold(const BigInteger& shortfall) const;

    UpdateFrameService::IFactory& _hookFactory;
    const UserEntity& _user;
    IWelcomeWindowOpener& _windows;
    ICommandHandler& _commandHandler;
    const ISkillResolver& _skillResolver;
    const IConfigManager& _configManager;
    const LackOfGoldFlow& _lackOfGold;
    std::unique_ptr<UpdateFrameService> _hook;
    std::unique_ptr<NotificationListener> _listener;
    bool _isStarted = false;
    // An optional stores its value inside itself, which is why the full notifications header is
    // included above.
    std::optional<NotificationOfflineReward> _pendingReward;
};

} // namespace wardwell
