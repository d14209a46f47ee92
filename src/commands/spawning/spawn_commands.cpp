#include "commands/spawning/spawn_commands.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "commands/language/vars.h"
#include "commands/spawning/unit_spawner.h"
#include "config/i_config_manager.h"
#include "config/scripts/script_configs.h"
#include "config/units/illness_configs.h"
#include "config/units/unit_configs.h"
#include "model/game/user_entity.h"
#include "model/notifications/notifications.h"
#include "model/player/parameter_container.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "model/scripting/way_point_context.h"
#include "model/units/unit_container.h"

namespace wardwell {
namespace {

std::string OptionalId(const Arguments& arguments, std::string_view key) {
    return arguments.EvaluateOptional(key)->AsString();
}

/// The arguments that the commands which name a way point have in common.
UnitBirth BirthAtWayPoint(const Arguments& arguments) {
    return {.WayPointId = arguments.String("wayPointId"), .GoalId = arguments.String("goalId")};
}

/// Finds rows by the numeric codes that the player's parameters hold.
struct RowsByParameter {
    const IConfigManager& Tables;
    const UserEntity& User;

    std::string Illness(std::string_view parameterId) const {
        return Last(Tables.IllnessTable(), &IllnessConfig::EpidemicType, parameterId, "No valid epidemic set");
    }

    std::string UnitType(std::string_view parameterId) const {
        return Last(Tables.UnitTypeTable(), &UnitTypeConfig::UnitTypeId, parameterId, "No valid unit type set");
    }

    template <class Row>
    std::string Last(const ConfigTable<Row>& table, std::int32_t Row::*code, std::string_view parameterId,
                     const char* failure) const {
        const auto wanted = User.ParameterContainer().GetParameterValue(&Tables.ParameterTable().At(parameterId));
        const Row* last = nullptr;
        for (const Row& row : table.Values())
            if (row.*code == wanted) last = &row;
        if (!last) throw Error(failure);
        return last->Key;
    }
};

} // namespace

VarPtr BornUnitCommand::Run(UserEntity& user, const Arguments& arguments) const {
    auto birth = BirthAtWayPoint(arguments);
    birth.UnitTypeId = arguments.String("unitTypeId");
    birth.IllnessId = OptionalId(arguments, "illnessId");
    _spawner.BornUnitInWaypoint(user.UnitContainer(), birth);
    return NullVar::Instance();
}

VarPtr BornUnitEpidemicCommand::Run(UserEntity& user, const Arguments& arguments) const {
    auto birth = BirthAtWayPoint(arguments);
    birth.UnitTypeId = arguments.String("unitTypeId");
    birth.IllnessId = RowsByParameter{_configManager, user}.Illness(arguments.String("epidemicParameterId"));
    _spawner.BornUnitInWaypoint(user.UnitContainer(), birth);
    return NullVar::Instance();
}

VarPtr BornUnitVipCommand::Run(UserEntity& user, const Arguments& arguments) const {
    const RowsByParameter rows{_configManager, user};
    auto birth = BirthAtWayPoint(arguments);
    birth.ExitGoalId = arguments.String("exitGoalId");
    birth.IllnessId = rows.Illness(arguments.String("illnessParameterId"));
    birth.UnitTypeId = rows.UnitType(arguments.String("unitTypeParameterId"));
    _spawner.BornUnitInWaypoint(user.UnitContainer(), birth);
    return NullVar::Instance();
}

VarPtr BornUnitInCabinetDeviceCommand::Run(UserEntity& user, const Arguments& arguments) const {
    const auto unitTypeId = arguments.String("unitTypeId");
    const auto cabinetTypeId = arguments.String("cabinetTypeId");
    const auto goalId = arguments.String("goalId");
    const auto illnessId = OptionalId(arguments, "illnessId");

    const auto cabinet = user.RoomContainer().TryFindCabinetByCabinetType(cabinetTypeId);
    if (!cabinet) throw Error("\u0421annot find room in container by CabinetTypeId " + cabinetTypeId + "!");
    const auto device = std::ranges::find_if(cabinet->Devices(), &CabinetDevice::IsFree);
    if (device == cabinet->Devices().end()) {
        const auto message =
            Format("There are 0 empty devices out of {0} in cabinet {1}!", cabinet->DevicesCount(), cabinetTypeId);
        Log::Error(message);
        throw InvalidOperationError(message);
    }

    const UnitBirth birth{.WayPointId = Format(CabinetEntity::DeviceEnterSlotFormatString,
                                               SlotIndexOf(cabinet->Config()), (*device)->DeviceIndex() + 1),
                          .GoalId = _configManager.UnitGoalTable().At(goalId).NextGoalId,
                          .UnitTypeId = unitTypeId,
                          .IllnessId = illnessId,
                          .FinishAt = NeverTick};
    cabinet->ForcePutUnitIntoEmptyDevice(_spawner.BornUnitInWaypoint(user.UnitContainer(), birth));
    return NullVar::Instance();
}

VarPtr BornPatientWithRandomIllnessAndUnroll::Run(UserEntity& user, const Arguments& arguments) const {
    const UnitBirth birth{.WayPointId = "carSpawn",
                          .GoalId = "car_goal_1_any_parking",
                          .UnitTypeId = OptionalId(arguments, "unitTypeId")};
    if (arguments.Has("isUnlessLastCabinet"))
        _parameters.IsUnlessLastCabinet = arguments.Boolean("isUnlessLastCabinet");
    if (arguments.Has("isOccupiedQueueUnroll"))
        _parameters.IsOccupiedQueueUnroll = arguments.Boolean("isOccupiedQueueUnroll");

    const auto car = _spawner.BornUnitInWaypoint(user.UnitContainer(), birth);
    _unroller.Setup(user, _parameters);
    _unroller.Unroll(*car);
    return NullVar::Instance();
}

VarPtr BornUnitInWayPointContextCommand::Run(WayPointContext& context, const Arguments& arguments) const {
    const auto unit =
        _spawner.BornUnitInWaypoint(context.UnitContainer, {.WayPointId = context.WayPointName,
                                                            .GoalId = arguments.String("goalId"),
                                                            .UnitTypeId = arguments.String("unitTypeId"),
                                                            .IllnessId = arguments.String("illnessId"),
                                                            .ExitGoalId = arguments.String("exitGoalId")});
    _notifications.Post<NotificationBornUnit>(context.UnitContainer, unit->Id());
    return NullVar::Instance();
}

} // namespace wardwell
