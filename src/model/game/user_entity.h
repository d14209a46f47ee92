/*
 * Declares the object through which the rest of the model reaches the parts of the player state.
 * It owns the dialog key, the next event time and a loss counter; the parts themselves are built
 * elsewhere and held by reference. The game root asks NextTickAt how far time may run, calls Tick
 * when that time comes and then FinalizeNextTick to get the following one.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "model/clock/tick_loss_counter.h"
#include "model/clock/tickable.h"
#include "model/game/has_quest_container.h"
#include "model/save/encodable.h"

namespace wardwell {

// Forward declarations are enough because the class only refers to these types. A part held by
// value would need its full header here.
class AnalyticsDataStorage;
class BonusCouponContainer;
class BuildingEntity;
class EffectContainer;
class IClock;
class IUserEntityDecoder;
class LocationEntity;
class MinerEntity;
class OfflineRewardEntity;
class ParameterContainer;
class RoomContainer;
class StaffContainer;
class TimerContainer;
class UnitContainer;
class Wallet;

/// The player state: gathers its parts, saves and loads them, and ticks those with timed work.
class UserEntity final : public IEncodable, public ITickable, public IHasQuestContainer {
public:
    UserEntity(const IClock& clock, wardwell::Wallet& wallet, wardwell::RoomContainer& roomContainer,
               BuildingEntity& building, LocationEntity& location, wardwell::UnitContainer& unitContainer,
               wardwell::EffectContainer& effectContainer, wardwell::ParameterContainer& parameterContainer,
               wardwell::QuestContainer& questContainer, wardwell::TimerContainer& timerContainer,
               OfflineRewardEntity& offlineReward, wardwell::MinerEntity& miner,
               wardwell::StaffContainer& staffContainer, wardwell::BonusCouponContainer& bonusCouponContainer,
               wardwell::AnalyticsDataStorage& analyticsDataStorage);

    // Inside the class the name Wallet means this method, so the type has to be written with its
    // namespace. The same goes for each part whose getter shares its type's name; BuildingEntity,
    // with the getter Building, needs no prefix. The getters are const but hand out mutable parts,
    // so a const UserEntity does not protect the state behind it.
    wardwell::Wallet& Wallet() const { return _wallet; }
    wardwell::RoomContainer& RoomContainer() const { return _roomContainer; }
    BuildingEntity& Building() const { return _building; }
    LocationEntity& Location() const { return _location; }
    wardwell::UnitContainer& UnitContainer() const { return _unitContainer; }
    wardwell::EffectContainer& EffectContainer() const { return _effectContainer; }
    wardwell::ParameterContainer& ParameterContainer() const { return _parameterContainer; }
    wardwell::QuestContainer& QuestContainer() const override { return _questContainer; }
    wardwell::TimerContainer& TimerContainer() const { return _timerContainer; }
    OfflineRewardEntity& OfflineReward() const { return _offlineReward; }
    wardwell::MinerEntity& MinerEntity() const { return _miner; }
    wardwell::StaffContainer& StaffContainer() const { return _staffContainer; }
    wardwell::BonusCouponContainer& BonusCouponContainer() const { return _bonusCouponContainer; }
    wardwell::AnalyticsDataStorage& AnalyticsDataStorage() const { return _analyticsDataStorage; }

    /// The key of the open dialog; empty when there is none.
    const std::string& DialogId() const { return _dialogId; }
    void SetDialogId(std::string dialogId) { _dialogId = std::move(dialogId); }

    void Encode(IEncoder& encoder) const override;
    void SetupFromDecoder(const IUserEntityDecoder& decoder);

    void Tick() override;
    // Returns the stored time without asking the containers, so a change to one of them shows only
    // after FinalizeNextTick.
    std::int64_t NextTickAt() const override { return _nextTickAt; }
    void FinalizeNextTick();

private:
    // GameEntity takes a finished UserEntity, so this clock has to exist before the root does;
    // ClockWrapper can stand in and be given the root later. The clock and all the parts must
    // outlive this object.
    const IClock& _clock;
    wardwell::Wallet& _wallet;
    wardwell::RoomContainer& _roomContainer;
    BuildingEntity& _building;
    LocationEntity& _location;
    wardwell::UnitContainer& _unitContainer;
    wardwell::EffectContainer& _effectContainer;
    wardwell::ParameterContainer& _parameterContainer;
    wardwell::QuestContainer& _questContainer;
    wardwell::TimerContainer& _timerContainer;
    OfflineRewardEntity& _offlineReward;
    wardwell::MinerEntity& _miner;
    wardwell::StaffContainer& _staffContainer;
    wardwell::BonusCouponContainer& _bonusCouponContainer;
    wardwell::AnalyticsDataStorage& _analyticsDataStorage;
    std::string _dialogId;
    // Starts at 0 so that the first finalize, in the constructor, sees any positive event time as
    // progress.
    std::int64_t _nextTickAt = 0;
    TickLossCounter _lossTicks;
};

} // namespace wardwell
