/*
 * Declares the purchase commands for upgrades to cabinets and the parking. Each takes its DTO
 * through Execute and works on the objects bound at construction: the user, a read-only checker, a
 * notification sender and analytics. No command holds data of its own, so one instance can run for
 * one cabinet after another. The level command also holds a cabinet factory, which its private
 * TierUp step can reach as well as Execute.
 */
#pragma once

#include "commands/actions/action_records.h"
#include "model/game/model_command.h"
#include "model/rooms/cabinet_entity.h"

namespace wardwell {

// Forward declarations are enough here because these types appear only as references.
// cabinet_entity.h is included in full because IFactory is nested in CabinetEntity, and a nested
// type cannot be named through a forward declaration.
class CabinetChecker;
class INotificationCenterSender;
class UserEntity;

/// Buys a cabinet's next timer level.
class UpgradeCabinetTimerCommand final : public IModelCommand<UpgradeCabinetTimerCommandDto> {
public:
    UpgradeCabinetTimerCommand(UserEntity& user, const CabinetChecker& checker,
                               INotificationCenterSender& notifications, IAnalyticsService& analytics)
        : _user(user), _checker(checker), _notifications(notifications), _analytics(analytics) {}

    void Execute(const UpgradeCabinetTimerCommandDto& argument) override;

private:
    // The references are bound once and not owned, so each object passed in must outlive the
    // command.
    UserEntity& _user;
    const CabinetChecker& _checker;
    INotificationCenterSender& _notifications;
    IAnalyticsService& _analytics;
};

/// Buys one more device for a cabinet.
class UpgradeCabinetDevicesCountCommand final : public IModelCommand<UpgradeCabinetDevicesCountCommandDto> {
public:
    UpgradeCabinetDevicesCountCommand(UserEntity& user, const CabinetChecker& checker,
                                      INotificationCenterSender& notifications, IAnalyticsService& analytics)
        : _user(user), _checker(checker), _notifications(notifications), _analytics(analytics) {}

    void Execute(const UpgradeCabinetDevicesCountCommandDto& argument) override;

private:
    UserEntity& _user;
    const CabinetChecker& _checker;
    INotificationCenterSender& _notifications;
    IAnalyticsService& _analytics;
};

/// Buys a cabinet's next level. On reaching its tier's last level it gives way to the next tier.
class UpgradeCabinetLevelCommand final : public IModelCommand<UpgradeCabinetLevelCommandDto> {
public:
    // The factory comes fourth here, before the analytics service, while the other upgrade
    // commands take analytics in that place.
    UpgradeCabinetLevelCommand(UserEntity& user, const CabinetChecker& checker,
                               INotificationCenterSender& notifications, const CabinetEntity::IFactory& cabinetFactory,
                               IAnalyticsService& analytics)
        : _user(user),
          _checker(checker),
          _notifications(notifications),
          _cabinetFactory(cabinetFactory),
          _analytics(analytics) {}

    void Execute(const UpgradeCabinetLevelCommandDto& argument) override;

private:
    // The caller must already have found the next tier: a reference cannot express that there is
    // none, so that case has to be settled before this call.
    void TierUp(CabinetEntity& cabinet, const CabinetConfig& nextTier);

    UserEntity& _user;
    const CabinetChecker& _checker;
    INotificationCenterSender& _notifications;
    const CabinetEntity::IFactory& _cabinetFactory;
    IAnalyticsService& _analytics;
};

/// Buys the parking's next level of lots.
class UpgradeParkingDevicesCountCommand final : public IModelCommand<UpgradeParkingDevicesCountCommandDto> {
public:
    UpgradeParkingDevicesCountCommand(UserEntity& user, const CabinetChecker& checker,
                                      INotificationCenterSender& notifications, IAnalyticsService& analytics)
        : _user(user), _checker(checker), _notifications(notifications), _analytics(analytics) {}

    void Execute(const UpgradeParkingDevicesCountCommandDto& argument) override;

private:
    UserEntity& _user;
    const CabinetChecker& _checker;
    INotificationCenterSender& _notifications;
    IAnalyticsService& _analytics;
};

} // namespace wardwell
