#include "commands/spawning/possible_cabinets.h"

#include <algorithm>

#include "base/error.h"
#include "base/format.h"
#include "config/places/location_configs.h"
#include "config/units/illness_configs.h"
#include "config/units/unit_configs.h"
#include "model/game/user_entity.h"
#include "model/player/location_entity.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "model/rules/illness_helper.h"
#include "model/units/unit_entity.h"

namespace wardwell {

PossibleCabinets::PossibleCabinets(const UnitEntity& unit, const UserEntity& user) : _unit(unit), _user(user) {
    if (unit.IllnessId().empty()) return;

    const auto& location = Required(user.Location().Config(), "The current location");
    const auto& illnesses = Required(location.IllnessSetIdRef(), "The location's illness set").IllnessesIdsList();
    const auto illness = std::ranges::find(illnesses, unit.IllnessId(), &IllnessConfig::Key);
    if (illness == illnesses.end())
        throw Error(Format("Unit {0} illness {1} unsupported in current location!", unit.Id(), unit.IllnessId()));

    _cabinets = IllnessExtensions::GetUnlockedRequiredCabinets(**illness, user);
    if (_cabinets.empty())
        throw Error(Format("Something goes wrong! Possible required cabinets equals 0/{0}",
                           (*illness)->RequiredCabinets.size()));
}

bool PossibleCabinets::IsCabinetIsLast(const std::string& cabinetTypeId) const {
    return GetRequiredCabinetIndex(cabinetTypeId) + 1 == _cabinets.size();
}

bool PossibleCabinets::IsRequiredCabinetOccupied(std::size_t index) const {
    if (index >= _cabinets.size())
        throw Error(Format("Wrong room index! index: {0}/ count: {1}", index, _cabinets.size()));

    const std::string& cabinetTypeId = _cabinets[index]->CabinetTypeId;
    const auto cabinet = _user.RoomContainer().TryFindCabinetByCabinetType(cabinetTypeId);
    if (!cabinet)
        throw Error(Format("Required cabinet {0} of goal {1} by index {2} of unit {3} does not exist", cabinetTypeId,
                           _unit.Goal() ? _unit.Goal()->Key : "", index, _unit.Id()));
    return !cabinet->HasEmptyDevice() && cabinet->CabinetQueue().IsFull();
}

bool PossibleCabinets::IsNextRequiredCabinetOccupied(const std::string& cabinetTypeId) const {
    return IsRequiredCabinetOccupied(GetRequiredCabinetIndex(cabinetTypeId) + 1);
}

std::size_t PossibleCabinets::GetRequiredCabinetIndex(const std::string& cabinetTypeId) const {
    for (std::size_t index = 0; index < _cabinets.size(); ++index)
        if (_cabinets[index]->CabinetTypeId == cabinetTypeId) return index;
    throw Error("Can't find required cabinet, id: " + cabinetTypeId + "!");
}

} // namespace wardwell
