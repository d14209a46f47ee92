/*
 * Declares the commands for buying a room at the reception and for collecting a drug store's
 * income. Both work on the user's rooms and wallet and report through the notification center.
 */
#pragma once

#include "commands/actions/action_records.h"
#include "model/game/model_command.h"
#include "model/rooms/cabinet_entity.h"

namespace wardwell {

class INotificationCenterSender;
class ReceptionChecker;
class TriggerService;
class UserEntity;

/// Buys the next nurse desk.
class BuyRoomAtReceptionCommand final : public IModelCommand<BuyRoomAtReceptionCommandDto> {
public:
    // The factory is a type nested in CabinetEntity, which is why that header is included and not
    // replaced by a forward declaration.
    BuyRoomAtReceptionCommand(UserEntity& user, const ReceptionChecker& checker,
                              const CabinetEntity::IFactory& cabinetFactory, INotificationCenterSender& notifications)
        : _user(user), _checker(checker), _cabinetFactory(cabinetFactory), _notifications(notifications) {}

    void Execute(const BuyRoomAtReceptionCommandDto& argument) override;

private:
    UserEntity& _user;
    const ReceptionChecker& _checker;
    const CabinetEntity::IFactory& _cabinetFactory;
    INotificationCenterSender& _notifications;
};

/// Pays out a drug store that is done. The store's view restarts it on hearing of the profit.
class TakeIncomeDrugStoreCommand final : public IModelCommand<TakeIncomeDrugStoreCommandDto> {
public:
    TakeIncomeDrugStoreCommand(UserEntity& user, INotificationCenterSender& notifications, TriggerService& triggers)
        : _user(user), _notifications(notifications), _triggers(triggers) {}

    // Throws if the id is unknown, the room is not a drug store or the store is not done.
    void Execute(const TakeIncomeDrugStoreCommandDto& argument) override;

private:
    UserEntity& _user;
    INotificationCenterSender& _notifications;
    TriggerService& _triggers;
};

} // namespace wardwell
