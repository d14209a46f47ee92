#pragma once

#include <memory>

#include "commands/spawning/possible_cabinets.h"
#include "commands/spawning/unrolling_strategy.h"
#include "model/behaviours/cabinet_behaviour.h"
#include "model/behaviours/visit_behaviours.h"
#include "model/parking/parking_car_cabinet_entity.h"
#include "model/parking/parking_passenger_cabinet_entity.h"
#include "model/rooms/cabinet_entity.h"
#include "model/units/unit_entity.h"

namespace wardwell {

/// Skips the walk of a unit whose behaviour is a `Visit`.
template <class Visit>
class VisitBehaviourUnrollingStrategy final : public IBehaviourUnrollingStrategy {
public:
    bool Handles(const UnitEntity& unit) const override { return VisitOf(unit) != nullptr; }

    UnrollingResult Unroll(const UnrollingSubject& subject) const override {
        VisitOf(subject.Unit)->ForceUnrollPath();
        return UnrollingResult::Completed;
    }

private:
    static std::shared_ptr<Visit> VisitOf(const UnitEntity& unit) {
        return std::dynamic_pointer_cast<Visit>(unit.Behaviour());
    }
};

using VisitRoomBehaviourUnrollingStrategy = VisitBehaviourUnrollingStrategy<VisitRoomBehaviour>;
using VisitWaypointBehaviourUnrollingStrategy = VisitBehaviourUnrollingStrategy<VisitWaypointBehaviour>;

/// Moves a unit on inside a `Room`.
template <class Room>
class RoomBehaviourUnrollingStrategy : public IBehaviourUnrollingStrategy {
public:
    bool Handles(const UnitEntity& unit) const final { return RoomOf(unit) != nullptr; }

    UnrollingResult Unroll(const UnrollingSubject& subject) const final {
        return UnrollIn(*RoomOf(subject.Unit), subject, PossibleCabinets(subject.Unit, subject.UserContext));
    }

private:
    static std::shared_ptr<Room> RoomOf(const UnitEntity& unit) {
        const auto* inside = dynamic_cast<const CabinetBehaviour*>(unit.Behaviour().get());
        return inside ? std::dynamic_pointer_cast<Room>(inside->RoomEntity()) : nullptr;
    }

    virtual UnrollingResult UnrollIn(Room& room, const UnrollingSubject& subject,
                                     const PossibleCabinets& cabinets) const = 0;
};

/// Takes a patient through a cabinet's line and treatment, unpaid.
class CabinetRoomBehaviourUnrollingStrategy final : public RoomBehaviourUnrollingStrategy<CabinetEntity> {
public:
    /// A cabinet whose room type's id contains this is a nurse desk.
    static constexpr std::string_view ReceptionIdPartCaseInsensitive = "reception";

private:
    UnrollingResult UnrollIn(CabinetEntity& cabinet, const UnrollingSubject& subject,
                             const PossibleCabinets& cabinets) const override;
    static bool MustStayOnDevice(const CabinetConfig& cabinet, const PatientUnitBehaviourUnrollerParams& parameters,
                                 const PossibleCabinets& cabinets);
};

/// Parks a car and unrolls its passenger. The car goes on only if the passenger's whole visit could be played.
class ParkingCarRoomBehaviourUnrollingStrategy final : public RoomBehaviourUnrollingStrategy<ParkingCarCabinetEntity> {
public:
    ParkingCarRoomBehaviourUnrollingStrategy(IUnitBehaviourUnroller& unroller, INotificationObserver& observers)
        : _unroller(unroller), _observers(observers) {}

private:
    UnrollingResult UnrollIn(ParkingCarCabinetEntity& cars, const UnrollingSubject& subject,
                             const PossibleCabinets& cabinets) const override;
    UnrollingResult ParkFrontCar(ParkingCarCabinetEntity& cars, UserEntity& user) const;

    IUnitBehaviourUnroller& _unroller;
    INotificationObserver& _observers;
};

/// Puts a passenger back into its car.
class ParkingPassengerRoomBehaviourUnrollingStrategy final
    : public RoomBehaviourUnrollingStrategy<ParkingPassengerCabinetEntity> {
    UnrollingResult UnrollIn(ParkingPassengerCabinetEntity& passengers, const UnrollingSubject& subject,
                             const PossibleCabinets& cabinets) const override;
};

/// One strategy of each kind.
class StrategiesContainer {
public:
    StrategiesContainer(IUnitBehaviourUnroller& unroller, INotificationObserver& observers)
        : _carCabinetStrategy(unroller, observers) {}

    /// The strategy for the unit's present behaviour; fails when there is none.
    const IBehaviourUnrollingStrategy& Get(const UnitEntity& unit) const;

private:
    VisitRoomBehaviourUnrollingStrategy _visitRoomStrategy;
    VisitWaypointBehaviourUnrollingStrategy _visitWaypointStrategy;
    CabinetRoomBehaviourUnrollingStrategy _cabinetStrategy;
    ParkingCarRoomBehaviourUnrollingStrategy _carCabinetStrategy;
    ParkingPassengerRoomBehaviourUnrollingStrategy _passengerCabinetStrategy;
};

} // namespace wardwell
