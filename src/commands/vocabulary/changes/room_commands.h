#pragma once

#include "commands/vocabulary/content_command.h"
#include "commands/vocabulary/logic/flow_commands.h"
#include "model/parking/parking_entity.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/drug_store_entity.h"
#include "model/rooms/reception_entity.h"

namespace wardwell {

/// Adds nothing: each kind of room has a command of its own.
using AddRoomCommand = NothingCommand;

/// Builds a cabinet, in place of whatever stands in its slot.
class AddCabinetCommand final : public ServiceCommand<const CabinetEntity::IFactory> {
    using ServiceCommand::ServiceCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Builds a drug store.
class AddDrugStoreCommand final : public ServiceCommand<const DrugStoreEntity::IFactory> {
    using ServiceCommand::ServiceCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Builds a parking, at level 1 unless told otherwise.
class AddParkingCommand final : public ServiceCommand<const ParkingEntity::IFactory> {
    using ServiceCommand::ServiceCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Builds a reception with its first desk; the player buys the others.
class AddReceptionCommand final : public ContentCommand<> {
public:
    AddReceptionCommand(const IConfigManager& configManager, const ReceptionEntity::IFactory& receptionFactory,
                        const CabinetEntity::IFactory& cabinetFactory)
        : ContentCommand(configManager), _receptionFactory(receptionFactory), _cabinetFactory(cabinetFactory) {}

private:
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;

    const ReceptionEntity::IFactory& _receptionFactory;
    const CabinetEntity::IFactory& _cabinetFactory;
};

/// Makes the running treatments in the cabinets of a type follow a changed work speed.
class RecalculateCabinetCommand final : public UserCommand {
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Removes the room of a room type.
class RemoveCabinet final : public ContentCommand<> {
    using ContentCommand::ContentCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Removes every room and every unit.
class ResetHospitalCommand final : public UserCommand {
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

} // namespace wardwell
