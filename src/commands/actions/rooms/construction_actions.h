/*
 * Declares the commands of a construction's life: buy the frame, speed it up with hard currency or
 * an ad, and complete it into a cabinet. Buying and completing consult the checker's current set,
 * while the speed-ups look only at the frames that stand. Three of the four share
 * BuyRoomCommandDto but read different parts of it.
 */
#pragma once

#include "commands/actions/action_records.h"
#include "model/game/model_command.h"

namespace wardwell {

class ConstructionChecker;
class IConfigManager;
class IRoomFactory;
class RoomContainer;
class UserEntity;

/// Puts up the frame of a construction of the current location.
class BuyRoomCommand final : public IModelCommand<BuyRoomCommandDto> {
public:
    BuyRoomCommand(UserEntity& user, const IConfigManager& configManager, const ConstructionChecker& checker,
                   const IRoomFactory& roomFactory)
        : _user(user), _configManager(configManager), _checker(checker), _roomFactory(roomFactory) {}

    // `RoomId` names the frame's config here, and `Price` is charged in hard currency.
    void Execute(const BuyRoomCommandDto& argument) override;

private:
    UserEntity& _user;
    const IConfigManager& _configManager;
    const ConstructionChecker& _checker;
    const IRoomFactory& _roomFactory;
};

/// Replaces a finished frame by its cabinet, which keeps the frame's instance id.
class CompleteFrameCommand final : public IModelCommand<CompleteFrameCommandDto> {
public:
    CompleteFrameCommand(UserEntity& user, const IConfigManager& configManager, const ConstructionChecker& checker,
                         const IRoomFactory& roomFactory)
        : _user(user), _configManager(configManager), _checker(checker), _roomFactory(roomFactory) {}

    // `RoomId` is the cabinet's config key here, not the frame's, and has to be the first room of
    // a construction in the current set.
    void Execute(const CompleteFrameCommandDto& argument) override;

private:
    UserEntity& _user;
    const IConfigManager& _configManager;
    const ConstructionChecker& _checker;
    const IRoomFactory& _roomFactory;
};

/// Ends the running construction for hard currency.
class SpeedUpFrameByGoldCommand final : public IModelCommand<BuyRoomCommandDto> {
public:
    SpeedUpFrameByGoldCommand(UserEntity& user, const IConfigManager& configManager)
        : _user(user), _configManager(configManager) {}

    // Only `Price` is read; the frame is picked from the rooms, not by the id in the argument.
    void Execute(const BuyRoomCommandDto& argument) override;

private:
    UserEntity& _user;
    const IConfigManager& _configManager;
};

/// Shortens the running construction after an ad.
class SpeedUpFrameByAdsCommand final : public IModelCommand<BuyRoomCommandDto> {
public:
    explicit SpeedUpFrameByAdsCommand(RoomContainer& rooms) : _rooms(rooms) {}

    // Nothing in the argument is read.
    void Execute(const BuyRoomCommandDto& argument) override;

private:
    RoomContainer& _rooms;
};

} // namespace wardwell
