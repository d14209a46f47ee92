/*
 * Joins the parts of the player state into one object that is saved, loaded and ticked as a whole.
 * Only rooms, units and effects have timed work here: FinalizeNextTick asks them for their next
 * event times and keeps the earliest, and Tick passes control to those that are due. Tick does not
 * refresh that time itself, so the game root must finalize after each step.
 */
#include "model/game/user_entity.h"

#include <algorithm>

#include "model/clock/clock.h"
#include "model/effects/effect_container.h"
#include "model/player/analytics_data_storage.h"
#include "model/player/bonus_coupon_container.h"
#include "model/player/building_entity.h"
#include "model/player/location_entity.h"
#include "model/player/miner_entity.h"
#include "model/player/offline_reward_entity.h"
#include "model/player/parameter_container.h"
#include "model/player/timer_container.h"
#include "model/quests/quest_container.h"
#include "model/rooms/room_container.h"
#include "model/save/decoders/game_decoders.h"
#include "model/save/encoder.h"
#include "model/staff/staff_container.h"
#include "model/units/unit_container.h"
#include "model/wallet/wallet.h"

namespace wardwell {

UserEntity::UserEntity(const IClock& clock, wardwell::Wallet& wallet, wardwell::RoomContainer& roomContainer,
                       BuildingEntity& building, LocationEntity& location, wardwell::UnitContainer& unitContainer,
                       wardwell::EffectContainer& effectContainer, wardwell::ParameterContainer& parameterContainer,
                       wardwell::QuestContainer& questContainer, wardwell::TimerContainer& timerContainer,
                       OfflineRewardEntity& offlineReward, wardwell::MinerEntity& miner,
                       wardwell::StaffContainer& staffContainer, wardwell::BonusCouponContainer& bonusCouponContainer,
                       wardwell::AnalyticsDataStorage& analyticsDataStorage)
    : _clock(clock),
      _wallet(wallet),
      _roomContainer(roomContainer),
      _building(building),
      _location(location),
      _unitContainer(unitContainer),
      _effectContainer(effectContainer),
      _parameterContainer(parameterContainer),
      _questContainer(questContainer),
      _timerContainer(timerContainer),
      _offlineReward(offlineReward),
      _miner(miner),
      _staffContainer(staffContainer),
      _bonusCouponContainer(bonusCouponContainer),
      _analyticsDataStorage(analyticsDataStorage) {
    // Calls into the room, unit and effect containers, so these must be fully built before the
    // user state is.
    FinalizeNextTick();
}

// The next event time is left out, since FinalizeNextTick derives it again from the parts. The
// keys are independent of the class names: the coupon container is written under "BonusContainer".
void UserEntity::Encode(IEncoder& encoder) const {
    encoder.Encode("RoomContainer", _roomContainer);
    encoder.Encode("Building", _building);
    encoder.Encode("Location", _location);
    encoder.Encode("Wallet", _wallet);
    encoder.Encode("EffectContainer", _effectContainer);
    encoder.Encode("QuestContainer", _questContainer);
    encoder.Encode("ParameterContainer", _parameterContainer);
    encoder.EncodeOptionalId("DialogId", _dialogId);
    encoder.Encode("TimerContainer", _timerContainer);
    encoder.Encode("OfflineReward", _offlineReward);
    encoder.Encode("MinerEntity", _miner);
    encoder.Encode("StaffContainer", _staffContainer);
    encoder.Encode("BonusContainer", _bonusCouponContainer);
    encoder.Encode("Analytics", _analyticsDataStorage);
}

// The decoder must supply every part; only the dialog may be absent, which then reads as empty.
// Effects can load before the timers because creating one does not look at its timer. Finalizing
// does, and throws if the timer is missing, so it has to wait until this whole method is done.
void UserEntity::SetupFromDecoder(const IUserEntityDecoder& decoder) {
    _wallet.SetupFromDecoder(*decoder.Wallet());
    _building.SetupFromDecoder(*decoder.BuildingEntity());
    _location.SetupFromDecoder(*decoder.LocationEntity());
    _roomContainer.SetupFromDecoder(*decoder.RoomContainer());
    _effectContainer.SetupFromDecoder(*decoder.EffectContainer());
    _parameterContainer.SetupFromDecoder(*decoder.ParameterContainer());
    _questContainer.SetupFromDecoder(*decoder.QuestContainer());
    _dialogId = decoder.DialogId().value_or("");
    _timerContainer.SetupFromDecoder(*decoder.TimerContainer());
    _offlineReward.SetupFromDecoder(*decoder.OfflineReward());
    _miner.SetupFromDecoder(*decoder.MinerEntity());
    _staffContainer.SetupFromDecoder(*decoder.StaffContainer());
    _bonusCouponContainer.SetupFromDecoder(*decoder.BonusCouponContainer());
    _analyticsDataStorage.SetupFromDecoder(*decoder.AnalyticsDataDecoder());
}

void UserEntity::Tick() {
    const auto now = _clock.NowTicks();
    // Each container is checked against its own time, because the stored minimum only says that
    // one of them is due. With units at 1500, rooms at 2000 and no timed effects, time 1500 ticks
    // the units alone.
    if (now >= _unitContainer.NextTickAt()) _unitContainer.Tick();
    if (now >= _roomContainer.NextTickAt()) _roomContainer.Tick();
    if (now >= _effectContainer.NextTickAt()) _effectContainer.Tick();
}

void UserEntity::FinalizeNextTick() {
    _roomContainer.FinalizeNextTick();
    _unitContainer.FinalizeNextTick();
    _effectContainer.FinalizeNextTick();

    // Set last: were it "never" when a container fails, nothing would be ticked again.
    const auto before = std::exchange(_nextTickAt, std::min({_roomContainer.NextTickAt(), _unitContainer.NextTickAt(),
                                                             _effectContainer.NextTickAt()}));
    // Going from 1500 to 2000 is progress and clears all the loss counters. Staying at 2000, or
    // falling back to 1800 because something earlier was scheduled, counts as a loss. The counter
    // logs from the 52nd loss in a row, when it already holds 51.
    if (_nextTickAt <= before) {
        _lossTicks.Count(_nextTickAt, "UserEntity");
        return;
    }
    _lossTicks.Reset();
    _roomContainer.ResetLoss();
    _unitContainer.ResetLoss();
    _effectContainer.ResetLoss();
}

} // namespace wardwell
