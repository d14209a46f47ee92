#pragma once

#include "commands/actions/action_records.h"
#include "model/game/model_command.h"

namespace wardwell {

class IProcessor;
class RoomContainer;
class UserEntity;

/// Switches on the time boost of all cabinets of a type.
class BoostCabinetCommand final : public IModelCommand<BoostCabinetCommandDto> {
public:
    BoostCabinetCommand(RoomContainer& rooms, IProcessor& processor) : _rooms(rooms), _processor(processor) {}

    void Execute(const BoostCabinetCommandDto& argument) override;

private:
    RoomContainer& _rooms;
    IProcessor& _processor;
};

/// Switches on the time boost of all cabinets of a type, for its price.
class BoostCabinetForPriceCommand final : public IModelCommand<BoostCabinetForPriceCommandDto> {
public:
    BoostCabinetForPriceCommand(UserEntity& user, IProcessor& processor, IAnalyticsService& analytics)
        : _user(user), _processor(processor), _analytics(analytics) {}

    void Execute(const BoostCabinetForPriceCommandDto& argument) override;

private:
    UserEntity& _user;
    IProcessor& _processor;
    IAnalyticsService& _analytics;
};

} // namespace wardwell
