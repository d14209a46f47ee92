/*
 * Plays a unit forward by one step, without waiting. The container picks the first strategy that
 * handles the unit's present behaviour, and a room strategy then goes by where the unit stands:
 * from the front of the line it is started, from a device it is finished, from further back it is
 * moved up. Stuck reports that the unit has to wait after all. Parking a car calls the shared
 * unroller again for the passenger, so one step can nest others.
 */
#include "commands/spawning/unrolling_strategies.h"

#include <algorithm>
#include <initializer_list>

#include "base/format.h"
#include "base/text.h"
#include "model/game/user_entity.h"
#include "model/notifications/notification_observers.h"
#include "model/units/unit_container.h"

namespace wardwell {
namespace {

UnrollingResult StuckIf(bool isStuck) {
    return isStuck ? UnrollingResult::Stuck : UnrollingResult::Completed;
}

/// The step for a unit that a room holds, but neither on a device nor at the front of its line.
UnrollingResult MoveUpInLine(ICabinetQueue& line, const UnitEntity& unit, const IRoomConfig& room) {
    const auto waiting = line.WaitingUnits();
    // Compares addresses, so only this very unit object counts as waiting here.
    if (std::ranges::find(waiting, &unit, &UnitPtr::get) == waiting.end())
        throw Error(Format("Unit {0} is not in {1} cabinet!", unit.Id(), room.Key));
    // Without a place the unit waits for the back one, behind someone who is still walking in.
    if (line.IndexOf(unit) < 0) return UnrollingResult::Stuck;

    line.ForceQueueFlattening();
    // Flattening may bring the unit only part of the way: at index 2 it is still Stuck, while at
    // index 0 the step is Completed and the next one can start it.
    return StuckIf(line.IndexOf(unit) > 0);
}

} // namespace

UnrollingResult CabinetRoomBehaviourUnrollingStrategy::UnrollIn(CabinetEntity& cabinet, const UnrollingSubject& subject,
                                                                const PossibleCabinets& cabinets) const {
    const UnitEntity& unit = subject.Unit;
    // A negative result means that nobody could be started, so the patient stays at the front.
    if (cabinet.CabinetQueue().IndexOf(unit) == 0) return StuckIf(cabinet.ForceToStartProcessingUnit() < 0);
    if (std::ranges::none_of(cabinet.Devices(), [&](const auto& device) { return device->Holds(unit.Id()); }))
        return MoveUpInLine(cabinet.CabinetQueue(), unit, cabinet.Config());

    // Asked before finishing, so that a patient who must stay keeps its device.
    if (MustStayOnDevice(cabinet.Config(), subject.UnrollingParams, cabinets)) return UnrollingResult::Stuck;
    cabinet.ForceToFinishProcessingUnit(unit.Id());
    return UnrollingResult::Completed;
}

// The last required cabinet goes by IsUnlessLastCabinet alone. Elsewhere the patient stays only if
// the next cabinet is occupied and IsOccupiedQueueUnroll is off; with that flag on, it goes on
// regardless.
bool CabinetRoomBehaviourUnrollingStrategy::MustStayOnDevice(const CabinetConfig& cabinet,
                                                             const PatientUnitBehaviourUnrollerParams& parameters,
                                                             const PossibleCabinets& cabinets) {
    const bool isReception = ToLower(cabinet.RoomTypeId).find(ReceptionIdPartCaseInsensitive) != std::string::npos;
    if (!isReception && cabinets.IsCabinetIsLast(cabinet.CabinetTypeId)) return parameters.IsUnlessLastCabinet;

    // A reception looks at the required cabinet with index 0, another cabinet at the one that
    // follows its own type.
    const bool isNextOccupied = isReception ? cabinets.IsRequiredCabinetOccupied(0)
                                            : cabinets.IsNextRequiredCabinetOccupied(cabinet.CabinetTypeId);
    return isNextOccupied && !parameters.IsOccupiedQueueUnroll;
}

UnrollingResult ParkingCarRoomBehaviourUnrollingStrategy::UnrollIn(ParkingCarCabinetEntity& cars,
                                                                   const UnrollingSubject& subject,
                                                                   const PossibleCabinets&) const {
    const UnitEntity& car = subject.Unit;
    if (cars.CabinetQueue().IndexOf(car) == 0) return ParkFrontCar(cars, subject.UserContext);
    if (!cars.FindDeviceOf(car.Id())) return MoveUpInLine(cars.CabinetQueue(), car, cars.Config());

    // A car on a device is finished whatever the parameters say; they hold back only patients in
    // cabinets.
    cars.ForceToFinishProcessingUnit(car.Id());
    return UnrollingResult::Completed;
}

UnrollingResult ParkingCarRoomBehaviourUnrollingStrategy::ParkFrontCar(ParkingCarCabinetEntity& cars,
                                                                       UserEntity& user) const {
    // Has to be listening before the car is started, because the start bears the passenger and
    // this observer is the only source of its id here.
    NotificationObserverBornUnit born(_observers);
    if (cars.ForceToStartProcessingUnit() < 0) return UnrollingResult::Stuck;

    const auto passenger = user.UnitContainer().GetById(born.UnitId());
    passenger->Behave();
    _unroller.Unroll(*passenger);
    // Suspension is taken as the sign that the passenger's visit was played to its end; otherwise
    // the car waits.
    return StuckIf(!passenger->IsSuspended());
}

UnrollingResult ParkingPassengerRoomBehaviourUnrollingStrategy::UnrollIn(ParkingPassengerCabinetEntity& passengers,
                                                                         const UnrollingSubject& subject,
                                                                         const PossibleCabinets&) const {
    passengers.ForceToFinishProcessingUnit(subject.Unit.Id());
    return UnrollingResult::Completed;
}

const IBehaviourUnrollingStrategy& StrategiesContainer::Get(const UnitEntity& unit) const {
    const std::initializer_list<const IBehaviourUnrollingStrategy*> strategies{
        &_visitRoomStrategy, &_visitWaypointStrategy, &_cabinetStrategy, &_carCabinetStrategy,
        &_passengerCabinetStrategy};
    for (const auto* strategy : strategies)
        if (strategy->Handles(unit)) return *strategy;
    // Reached when the behaviour is neither a visit nor a stay in one of the three supported kinds
    // of room.
    throw NotImplementedError("Unsupported Behaviour or Room!");
}

} // namespace wardwell
